// Guards on single bins, on arrays of bins, on transition bins and on ignore bins.
module ze_bins_iff (input logic clk, en, mode, input logic [3:0] v);
  covergroup cg @(posedge clk);
    coverpoint v {
      bins low = {[0:3]} iff (en);
      bins each[] = {[4:7]} iff (en && !mode);
      bins up = (1 => 2 => 3) iff (mode);
      ignore_bins skip = {8} iff (!en);
      bins rest = default iff (en);
    }
  endgroup
  cg g = new;
endmodule
