// Coverage queries that return the covered and total counts through arguments, for the
// instance, the type and a coverpoint; wildcard transition bins, a transition with a goto
// repetition and ignored transitions, a covergroup with a reference argument and bins ranges
// from its arguments.
module c46_cg_counts (input logic clk);
  int level;
  bit [3:0] st;
  covergroup cg_level (ref int lv, input int low, int high) @(posedge clk);
    coverpoint lv { bins in_range = {[low:high]}; bins out[] = default; }
  endgroup
  covergroup cg_st @(posedge clk);
    cp: coverpoint st {
      bins runs = (4 => 5 => 6), ([7:9], 10 => 11, 12);
      bins back = (12 => 3 [-> 1]);
      wildcard bins top_quarter = {4'b11??};
      wildcard bins low_to_high = (4'b00?? => 4'b11??);
      ignore_bins skipped = (1 => 3 => 5);
    }
  endgroup
  cg_level lvl = new(level, 0, 50);
  cg_st sts = new;
  int covered, total;
  real r;
  initial begin
    r = sts.get_coverage(covered, total);
    r = sts.get_inst_coverage(covered, total);
    r = sts.cp.get_coverage(covered, total);
    r = cg_level::get_coverage();
    $display("%0d/%0d %0.2f", covered, total, r);
  end
endmodule
