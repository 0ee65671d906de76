// inside with singletons, ranges with $ bounds, ranges of variables, unpacked arrays, queues
// and dynamic arrays in the set, wildcard bits in set members, reals and strings.
module zv_isk_top;
  int fixed [3] = '{1, 5, 9};
  int q [$] = {20, 30};
  int dyn [] = '{40};
  logic [3:0] nib = 4'b1010;
  int v = 30, lo = 2, hi = 6, n;
  real r = 2.5;
  string s = "cat";
  initial begin
    if (v inside {fixed, q, dyn}) n++;
    if (v inside {[lo:hi], [25:$]}) n++;
    if (v inside {[$:0]}) n--;
    if (nib inside {4'b1?1?, 4'b0000}) n++;
    if (r inside {[2.0:3.0]}) n++;
    if (s inside {"dog", "cat"}) n++;
    if (!(lo inside {hi, v})) n++;
    n += (hi inside {[lo:hi]}) + (3'd5 inside {3'b1x1});
    $display("%0d", n);
  end
endmodule
