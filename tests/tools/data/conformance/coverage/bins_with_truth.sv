// Bins filtered by with clauses whose expression is used as a truth value, over ranges, lists and a default range.
module ze_bins_with (input logic clk, input logic [4:0] v);
  covergroup cg @(posedge clk);
    coverpoint v {
      bins odd[] = {[0:15]} with (item % 2);
      bins fours = {[0:31]} with (!(item & 3));
      illegal_bins high_odd = {[16:31]} with (item[0] && item > 28);
      ignore_bins set_bit = {1, 2, 4, 8, 16} with (item > 8);
      bins capped[4] = {[0:$]} with (item < 20);
    }
  endgroup
  cg g = new;
endmodule
