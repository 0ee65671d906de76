// Coverpoint bins of values, ranges with $, arrays of bins, default, wildcard, transitions with repetition and with.
module cv_bins_kinds (input logic clk, input logic [3:0] v);
  covergroup cg @(posedge clk);
    coverpoint v {
      bins zero = {0};
      bins mid [] = {[1:4]};
      bins top [2] = {[12:$]};
      bins odd = {[0:15]} with (item % 2 == 1);
      wildcard bins w = {4'b1??0};
      bins seq = (1 => 2 => 3);
      bins reps = (5 [*2]), (6 [->2]), (7 [=1:2]);
      bins alts = (1, 2 => 3, 4);
      ignore_bins ig = {13};
      illegal_bins il = {14};
      bins rest = default;
      bins later = default sequence;
    }
  endgroup
  cg g = new;
endmodule
