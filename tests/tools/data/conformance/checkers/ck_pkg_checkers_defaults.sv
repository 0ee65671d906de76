// Checkers declared in a package and instantiated through the package scope and by import,
// with formal defaults: a default event from $inferred_clock, a disable from
// $inferred_disable, and typed formals with constant defaults.
package k45_ck_pkg;
  checker k45_onehot (logic [7:0] sig, event clk = $inferred_clock,
                      untyped rst = $inferred_disable, int unsigned min_ones = 1);
    a_onehot: assert property (@clk disable iff (rst) $countones(sig) inside {[min_ones:1]});
  endchecker

  checker k45_stable_for (logic sig, int n = 2, event clk = $inferred_clock);
    a_stable: assert property (@clk $rose(sig) |=> $stable(sig) [*n]);
  endchecker
endpackage

module k45_ck_pkg_use (input logic clk, rst, input logic [7:0] grant, input logic lock);
  import k45_ck_pkg::k45_stable_for;
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  k45_ck_pkg::k45_onehot c_grant (grant);
  k45_ck_pkg::k45_onehot c_grant0 (.sig(grant), .min_ones(0));
  k45_stable_for c_lock (lock, 3);
  k45_stable_for c_lock_neg (.sig(lock), .clk(negedge clk));
endmodule
