// Value bins as a fixed count of arrays, an open array, open-ended ranges, with-clause
// filters over ranges and over another coverpoint, set expressions and iff on a bin.
module cv_bins_counts (input logic clk, en, input logic [7:0] v, w);
  int picks [] = '{3, 5, 7};
  covergroup cg_counts @(posedge clk);
    cp_v : coverpoint v {
      bins low[4] = {[0:15]};
      bins mid[] = {[16:23]};
      bins high = {[200:$]};
      bins zero_or_max = {0, 255} iff (en);
      bins evens = {[24:63]} with (item % 2 == 0);
      bins chosen = picks;
      bins odd_low[] = cp_v with (item < 10 && item % 2 == 1);
      wildcard bins top_nibble = {8'b1111_????};
      ignore_bins skip = {[100:110]};
      illegal_bins never = {[250:254]} with (item != 252);
      bins rest = default;
    }
    cp_w : coverpoint w {
      bins lo = {[$:10]};
      bins all_others[3] = {[11:$]};
    }
  endgroup
  cg_counts cov = new;
endmodule
