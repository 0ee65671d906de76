// The coverage methods given the covered and total bin counts to fill, on an instance, a
// coverpoint of it and the covergroup type.
module cov_gcr_top (input logic clk, input logic [1:0] a);
  covergroup cg @(posedge clk);
    cp : coverpoint a;
  endgroup
  cg c = new;
  int covered, total;
  real pct;
  initial begin
    pct = c.get_coverage(covered, total);
    pct = c.get_inst_coverage(covered, total);
    pct = c.cp.get_coverage(covered, total);
    pct = cg::get_coverage(covered, total);
  end
endmodule
