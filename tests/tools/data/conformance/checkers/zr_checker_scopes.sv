// Names in checkers: formals with defaults and an inferred clock, checker variables assigned
// in always_ff, a let and a sequence local to the checker, a checker instantiated in a
// module and inside a procedure's scope of names, and module signals given as actuals.
checker zr_ck_onehot (logic [3:0] sig, logic en = 1'b1, event clk = $inferred_clock);
  default clocking @clk; endclocking
  let hot(x) = $onehot0(x);
  sequence s_hold; en ##1 en; endsequence
  bit seen;
  always_ff @clk if (en) seen <= 1'b1;
  a_hot: assert property (en |-> hot(sig));
  c_hold: cover property (s_hold);
endchecker

checker zr_ck_pair (logic a, logic b, event clk);
  a_pair: assert property (@clk a |-> ##[0:2] b);
endchecker

module zr_ck_user (input logic clk, input logic [3:0] st, input logic go, done);
  zr_ck_onehot c1 (st, go, posedge clk);
  zr_ck_onehot c2 (.sig(st), .clk(negedge clk));
  zr_ck_pair c3 (.a(go), .b(done), .clk(posedge clk));
  always @(posedge clk) begin
    if (go) $display("%b", c1.seen);
  end
endmodule
