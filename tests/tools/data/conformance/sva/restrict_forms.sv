// restrict property with a clock, with disable iff, with a named property and in a clocking default.
module ze_restrict (input logic clk, rst, mode, input logic [1:0] sel);
  default clocking @(posedge clk); endclocking
  property legal_sel; sel != 2'b11; endproperty
  r1: restrict property (legal_sel);
  r2: restrict property (@(posedge clk) disable iff (rst) mode |=> !mode);
  restrict property ($onehot0(sel));
endmodule
