// Covergroup formals used in bin ranges, option values, iff guards and with filters, with a ref formal sampled by the group.
module ze_cg_formals (input logic clk, input logic [7:0] d);
  covergroup cg (ref logic [7:0] sig, input int lo, input int hi, input bit strict) @(posedge clk);
    option.at_least = strict ? 4 : 1;
    option.name = $sformatf("range_%0d_%0d", lo, hi);
    coverpoint sig iff (!strict || sig != 0) {
      bins in_range[4] = {[lo:hi]};
      bins above = {[hi+1:$]};
      bins stepped[] = {[lo:hi]} with (item % (hi - lo + 1) == 0);
    }
  endgroup
  logic [7:0] watched;
  assign watched = d;
  cg g1 = new(watched, 0, 15, 1'b0);
  cg g2 = new(watched, 16, 63, 1'b1);
endmodule
