// Checks written inside the procedures of a design, as checker libraries embed them: concurrent
// assertions under if, loop and case taking the procedure's clock; a clocked assumption of its
// own and a disable iff on the reset in an always_ff with an asynchronous reset (its clock is
// still the one edge the body reads only within assertions); the event of a clocking
// block as the clock of a procedure; immediate assertions after a wait.
module chk44p_proc(input logic clk, rst_n, en, a, b, input logic [3:0] v);
  always @(posedge clk) begin
    if (en) begin
      a_in_if: assert property (a |=> b) else $error("a not followed by b");
      c_in_if: cover property (a ##1 b);
    end
    for (int i = 0; i < 4; i++) begin
      if (v[i]) a_loop: assert property (v[i] |-> ##[1:2] !v[i]);
    end
    case (v)
      4'h0: a_case: assert property (!a);
      default: ;
    endcase
  end
  always_ff @(posedge clk or negedge rst_n) begin : blk
    logic q;
    if (!rst_n) q <= 1'b0;
    else begin
      q <= a;
      a_ff: assert property (disable iff (!rst_n) q |=> $past(a, 2));
      assume property (@(posedge clk) !(a && b));
    end
  end
  clocking mon_cb @(posedge clk);
    input a, b, v;
  endclocking
  // The procedure of a clocking block's event gives its assertions that clock.
  always @(mon_cb) begin
    a_cb: assert property (mon_cb.a |=> mon_cb.b);
    if (v == 4'hf) c_cb: cover property (a ##1 !a);
  end
  initial begin
    wait (rst_n);
    a_imm: assert (!$isunknown(v)) else $fatal(2, "v unknown");
  end
endmodule
