// Transition bins between value sets and ranges, a transition with a repeated range,
// arrays of transition bins, and transitions in ignore and illegal bins with iff guards.
module cov_ts_top (input logic clk, en, input logic [3:0] v);
  covergroup cg_tr @(posedge clk);
    coverpoint v {
      bins sets = (1, 2 => 3, 4);
      bins ranges = ([0:1] => [2:3] => [4:5]);
      bins held[] = (6 [*2:3] => 7), (8 => 9 [*2]);
      bins loose = (10 [= 2] => 11);
      ignore_bins quiet = (12 => 12) iff (!en);
      illegal_bins jump = (0 => 15);
    }
  endgroup
  cg_tr c = new;
endmodule
