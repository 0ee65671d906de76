// Bins by array: one bin per value of a range, a fixed number of bins spread over a range,
// an open-sized array over a value list, a default bin, a default sequence bin, and ignore
// and illegal bins next to them.
module c46_cg_bins (input logic clk, input logic [5:0] v, input logic [2:0] op);
  covergroup cg_bins @(posedge clk);
    cp_v: coverpoint v {
      bins low[] = {[0:15]};
      bins mid[4] = {[16:47]};
      bins picks[] = {48, 50, 52, [60:62]};
      bins rest = default;
    }
    cp_op: coverpoint op {
      bins ops[3] = {[0:5]};
      ignore_bins unused = {6};
      illegal_bins bad = {7};
      bins seqs = default sequence;
    }
  endgroup

  cg_bins cg = new();
  initial $display("%0.2f %0.2f", cg.cp_v.get_coverage(), cg.get_coverage());
endmodule
