checker checker_formals_vars_chk(logic a, b, event clk = $inferred_clock, untyped c = 1);
  default clocking @clk; endclocking
  logic [1:0] cnt = 0;
  always_ff @clk cnt <= cnt + 1;
  a1: assert property (a |=> b);
  let both = a && b;
  rand bit free;
  cv: cover property (both);
endchecker
module checker_formals_vars_m(input clk, a, b); checker_formals_vars_chk u(a, b, posedge clk); always @(posedge clk) checker_formals_vars_chk c2(a, b, posedge clk); endmodule
