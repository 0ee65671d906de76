// Checkers with rand free variables, const rand, assumptions over them and assertions that use
// them, instantiated from a module.
checker za_ck_rand_assume (logic clk, logic [3:0] data, logic valid);
  default clocking @(posedge clk); endclocking
  rand bit [3:0] idx;
  rand const bit [1:0] lane;
  rand bit flag;
  za_m_idx: assume property (idx < 4'd8);
  assume property ($stable(idx));
  assume property (flag |=> !flag);
  za_a_lane: assert property (valid && data[lane] |-> ##1 valid);
  assert property (valid && idx == data |=> data != idx || flag);
  cover property (valid ##1 data[lane]);
endchecker
module za_ck_rand_user (input logic clk, v, input logic [3:0] d);
  za_ck_rand_assume u_chk (clk, d, v);
  za_ck_rand_assume u_chk2 (.clk(clk), .data(d ^ 4'h5), .valid(!v));
endmodule
