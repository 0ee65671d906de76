// Sequence names used as values and events: triggered in a procedure and in a property,
// matched across clocks, a sequence waited on by name, formals passed on through nested
// instances, and local variables assigned in one sequence and compared in another's body.
module zr_sm2_top (input logic clk, fast, input logic a, b, input logic [3:0] d);
  sequence s_ab;
    @(posedge clk) a ##1 b;
  endsequence
  sequence s_fast;
    @(posedge fast) b;
  endsequence
  sequence s_pass(x, y);
    x ##[1:2] y;
  endsequence
  sequence s_outer(p, q);
    s_pass(p, q) ##1 s_pass(q, p);
  endsequence
  sequence s_keep;
    logic [3:0] seen;
    @(posedge clk) (a, seen = d) ##1 (d == seen + 4'd1);
  endsequence
  int count;
  always @(posedge clk) if (s_ab.triggered) count++;
  initial begin
    @(s_ab);
    wait (s_keep.triggered);
  end
  a_m: assert property (@(posedge clk) s_fast.matched |-> a);
  a_t: assert property (@(posedge clk) a |-> s_ab.triggered or b);
  c_o: cover property (@(posedge clk) s_outer(a, b));
endmodule
