// Covergroups with ref and input arguments and options, bins with with-filters and iff,
// bins over the coverpoint itself, and cross bins by intersect with a filter, by a
// function returning the cross's queue type, and ignored by a with filter.
module k45cg (input logic clk, en, input logic [3:0] a, b);
  int v;
  covergroup cg_ref (ref int x, input int max, input string nm) @(posedge clk);
    option.name = nm;
    option.goal = 90;
    type_option.strobe = 1;
    cp_x: coverpoint x {
      bins evens[] = {[0:max]} with (item % 2 == 0);
      bins rest = {[max+1:$]} iff (en);
      bins odd[] = cp_x with (item % 2 == 1 && item < 8);
    }
  endgroup
  covergroup cg_x @(posedge clk);
    cp_a: coverpoint a;
    cp_b: coverpoint b { bins lo = {[0:7]}; bins hi = {[8:15]}; }
    x_ab: cross cp_a, cp_b {
      bins low_sum = binsof(cp_a) intersect {[0:3]} with (cp_a + cp_b < 5);
      function CrossQueueType pairs();
        for (int i = 0; i < 4; i++) pairs.push_back('{i, i});
      endfunction
      bins diag = pairs();
      ignore_bins big = x_ab with (cp_a > 12);
    }
  endgroup
  cg_ref c1 = new(v, 10, "c1");
  cg_x c2 = new();
  always @(posedge clk) v <= v + 1;
endmodule
