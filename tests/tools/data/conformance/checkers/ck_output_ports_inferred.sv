// Checker output ports with initial values, driven from an always_ff and a continuous
// assignment; checker formals defaulting to the inferred clock and disable; a let inside
// a checker; checkers instantiated at module level and in an always procedure.
module ck_opi_top (input logic clk, rst, a, b);
  checker ck_opi_count (input logic c, input logic en, output int hits = 0, output bit saw);
    always_ff @(posedge c) if (en) hits <= hits + 1;
    assign saw = hits > 0;
    c_en : cover property (@(posedge c) en ##1 en);
  endchecker
  checker ck_opi_pair (logic x, logic y, event ev = $inferred_clock, untyped rs = $inferred_disable);
    a_pair : assert property (@ev disable iff (rs) x |=> y);
    let both = x && y;
    c_both : cover property (@ev both);
  endchecker
  int n;
  bit s;
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  ck_opi_count u_cnt (clk, a, n, s);
  ck_opi_pair u_pair (a, b);
  always @(posedge clk) begin
    ck_opi_pair u_proc (b, a);
  end
endmodule
