// A checker for the credit counter, bound into its instance.
checker ba_credit_chk (logic clk, logic rst_n, logic take, logic avail);
  default clocking @(posedge clk); endclocking
  a_no_take_empty: assert property (disable iff (!rst_n) take |-> avail);
  c_exhausted: cover property (disable iff (!rst_n) !avail);
endchecker
