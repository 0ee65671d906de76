// Array query functions over packed, fixed unpacked, dynamic, queue and associative arrays,
// with and without the dimension argument.
module zt_ag_array_queries;
  logic [7:0][3:0] pk;
  int fixed [2:5][0:1];
  int dyn [];
  int q [$];
  int aa [string];
  bit [3:0] r [int];
  int n;
  initial begin
    dyn = new[6];
    q = {1, 2, 3};
    aa["x"] = 1;
    n = $left(pk) + $right(pk, 2) + $low(pk) + $high(pk, 1) + $increment(pk);
    n = $size(fixed) + $size(fixed, 2) + $dimensions(fixed) + $unpacked_dimensions(fixed);
    n = $left(fixed, 1) + $increment(fixed, 2);
    n = $size(dyn) + $left(dyn) + $right(dyn) + $high(dyn);
    n = $size(q) + $right(q) + $dimensions(q);
    n = $size(aa) + $dimensions(aa) + $unpacked_dimensions(r);
    n = $bits(pk) + $bits(fixed) + $dimensions(pk);
    n = $size(pk[0]) + $left(fixed[3]);
  end
endmodule
