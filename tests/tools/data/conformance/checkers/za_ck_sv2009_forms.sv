// mode: sv2009
// Checkers of the 2009 edition: formals without directions, free variables, always
// procedures over checker variables, and checkers instantiated in an initial procedure.
checker za_ck_v09 (logic clk, logic [1:0] st, en = 1'b1);
  rand bit pick;
  bit toggled;
  always @(posedge clk) toggled <= !toggled;
  assume property (@(posedge clk) pick |=> !pick);
  assert property (@(posedge clk) en && pick |-> st != 2'b11);
  cover property (@(posedge clk) toggled ##1 !toggled);
endchecker
module za_ck_sv2009_user (input logic clk, input logic [1:0] s);
  za_ck_v09 u_a (clk, s);
  initial za_ck_v09 u_b (.clk(clk), .st(~s), .en(s[0]));
endmodule
