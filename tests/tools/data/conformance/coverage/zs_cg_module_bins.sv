// Covergroups in a module: expression coverpoints, bins with with clauses, ignore and
// illegal bins naming parameters, crosses with binsof and intersect.
module zs_cm_top #(parameter int MAXV = 12) (input logic clk, input logic [3:0] a, b);
  localparam int SKIP = 7;
  covergroup cg @(posedge clk);
    cp_a : coverpoint a {
      bins even[] = {[0:15]} with (item % 2 == 0);
      ignore_bins skip = {SKIP};
      illegal_bins big = {[MAXV+1:15]};
    }
    cp_s : coverpoint (a + b) { bins lo = {[0:MAXV]}; bins hi = default; }
    cp_b : coverpoint b;
    ab : cross cp_a, cp_b {
      bins both_low = binsof(cp_a) intersect {[0:3]} && binsof(cp_b) intersect {[0:3]};
      ignore_bins no_skip = binsof(cp_b) intersect {SKIP};
    }
  endgroup
  cg inst = new;
  real pct;
  always @(negedge clk) pct = inst.get_coverage() + inst.cp_a.get_coverage();
endmodule
