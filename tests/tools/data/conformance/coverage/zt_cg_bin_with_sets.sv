// Coverpoint bins with a with clause over a range and over the coverpoint itself, bins from
// an array variable and a parameter array, wildcard bins, ranges open at one end, and the
// options of the cross report.
module c46_cg_sets (input logic clk, input logic [3:0] a, b, input logic en);
  int picks[] = '{1, 3, 5};
  localparam int SET[3] = '{2, 4, 6};
  covergroup cg_sets @(posedge clk);
    option.cross_num_print_missing = 4;
    option.detect_overlap = 1;
    type_option.merge_instances = 1;
    type_option.strobe = 0;
    cpa: coverpoint a {
      bins even[] = {[0:15]} with (item % 2 == 0);
      bins sel = cpa with (item > 12);
      wildcard bins w = {4'b1??0};
      bins from_arr[] = picks;
      bins from_par = SET;
      bins upper = {[8:$]};
      ignore_bins ig = {[0:15]} with (item == 7);
    }
    cpb: coverpoint b { bins lo = {[$:3]}; }
    cx: cross cpa, b iff (en) {
      option.weight = 2;
      bins pick = binsof(cpa.even) intersect {[0:4]};
    }
  endgroup
  cg_sets c = new();
endmodule
