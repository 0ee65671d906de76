// Checker output arguments driven from checker variables, functions declared in a checker
// and called from its assertions, covergroups in checkers, and final blocks.
checker k45_counter_ck (logic inc, event clk, output int unsigned count = 0, output bit saw_inc);
  int unsigned n = 0;
  function automatic bit near_wrap(int unsigned v);
    return v > 32'hffff_fff0;
  endfunction
  always_ff @clk if (inc) n <= n + 1;
  assign count = n;
  always_ff @clk saw_inc <= saw_inc | inc;
  a_wrap: assert property (@clk inc |-> !near_wrap(n));
  covergroup cg_inc @clk;
    coverpoint inc;
  endgroup
  cg_inc cov = new();
  final $display("increments: %0d", n);
endchecker

module k45_ck_out_use (input logic clk, inc);
  int unsigned total;
  bit seen;
  k45_counter_ck u_cnt (inc, posedge clk, total, seen);
endmodule
