// Bins of every keyword with wildcard and iff: arrays of value and transition bins guarded
// by iff, wildcard ignore and illegal bins, coverpoints on a concatenation and on an
// expression, open-ended ranges on both sides, array-valued bins with a filter, and cross
// options of each kind.
module cv_bins_iff_wildcard (input logic clk);
  logic [3:0] v;
  logic [1:0] w;
  bit en;
  int picks [] = '{1, 2};
  covergroup cg_kinds @(posedge clk);
    cp : coverpoint v {
      bins vals[] = {[0:3]} iff (en);
      bins split[2] = {4, 5, 6, 7} iff (en);
      bins trans[] = (1 => 2 => 3), ([4:5] => 6);
      bins guarded = (7 => 8) iff (en);
      bins lowest = {[$:0]};
      bins highest = {[15:$]};
      bins chosen[] = picks;
      bins filtered = picks with (item > 1);
      wildcard ignore_bins top = {4'b11??};
      wildcard illegal_bins odd_pat = {4'b1010};
      ignore_bins long_run = (9 => 10 [*2:3] => 11);
    }
    cw : coverpoint w;
    cat : coverpoint {v, w} { bins lo = {[0:31]}; }
    sum : coverpoint v[1:0] + w;
    x : cross cp, cw {
      option.weight = 3;
      option.goal = 50;
      option.comment = "cp by cw";
      type_option.weight = 2;
    }
  endgroup
  cg_kinds cov = new;
endmodule
