// Sequence instances with arguments as events, in waits, with triggered in procedural conditions and properties, and $sampled in disable iff.
module ze_seq_inst_args (input logic clk, a, b, input logic [3:0] d);
  sequence s_eq(logic [3:0] v); @(posedge clk) d == v ##1 a; endsequence
  sequence s_pulse(x); @(posedge clk) x ##1 !x; endsequence
  int n;
  always @(s_eq(4'h3)) n++;
  always @(posedge clk) if (s_pulse(b).triggered || s_eq(4'h1).triggered) n--;
  initial begin
    wait (s_pulse(a).triggered);
    @(s_eq(d + 1'b1) or s_pulse(b));
  end
  assert property (@(posedge clk) s_eq(4'h2).triggered |-> b);
  assert property (@(posedge clk) disable iff ($sampled(b) && d == 0) a |=> !a);
endmodule
