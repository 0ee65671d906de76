// Checker instances connected by position to a clocking event and to "$" (an unbounded
// upper limit for an untyped formal used in a range).
module ck_eda_top (input logic clk, a, b);
  checker ck_eda_window (event e, untyped hi, logic x, logic y);
    a_win : assert property (@e x |-> ##[1:hi] y);
    c_win : cover property (@e x ##[0:hi] y);
  endchecker
  ck_eda_window u_open (@(posedge clk), $, a, b);
  ck_eda_window u_closed (@(negedge clk), 3, b, a);
endmodule
