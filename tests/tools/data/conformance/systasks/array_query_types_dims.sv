// Array query functions over types, typedefs, dynamic arrays, queues and associative arrays,
// in constant and procedural contexts, with the dimension argument.
module r44_aq_top;
  typedef logic [7:0] r44_aq_bytes_t [0:3][2];
  localparam int D = $dimensions(r44_aq_bytes_t);
  localparam int U = $unpacked_dimensions(r44_aq_bytes_t);
  localparam int L = $left(r44_aq_bytes_t, 1) + $right(r44_aq_bytes_t, 3) + $increment(r44_aq_bytes_t, 2);
  int dyn [];
  int q [$];
  int aa [string];
  int n;
  initial begin
    dyn = new[5];
    q = {1, 2};
    aa["a"] = 1;
    n = $size(dyn) + $high(q) + $low(q) + $size(aa) + $dimensions(q) + $bits(r44_aq_bytes_t);
    n += $left(dyn) + $right(dyn, 1) + $increment(q) + (D + U + L);
  end
endmodule
