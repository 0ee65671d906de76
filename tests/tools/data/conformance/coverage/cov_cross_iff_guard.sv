// A cross guarded by iff, crossing a coverpoint with a variable that gets an implicit
// coverpoint, with a guard on a coverpoint of its own.
module cov_cig_top (input logic clk, en, input logic [1:0] mode, input logic [2:0] lvl);
  covergroup cg_x @(posedge clk);
    cp_mode : coverpoint mode iff (en);
    x_ml : cross cp_mode, lvl iff (en && mode != 0) {
      ignore_bins lvl_top = binsof(lvl) intersect {7};
    }
  endgroup
  cg_x c = new;
endmodule
