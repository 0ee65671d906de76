// Array assignment between arrays of equivalent element types and sizes in different
// directions, dynamic and queue sources, whole-array equality and inequality, and slices.
module zv_aac_top;
  typedef int word_t;
  int a [0:3];
  word_t b [4:1];
  int c [4];
  int dyn [];
  int q [$];
  bit [7:0] p8 [2], p8b [1:0];
  bit same;
  initial begin
    a = '{1, 2, 3, 4};
    b = a;
    c = b;
    dyn = c;
    q = dyn;
    c = q;
    a = dyn;
    p8 = '{8'h1, 8'h2};
    p8b = p8;
    same = (a == c) && (b != '{4, 3, 2, 1}) && (p8 == p8b);
    same &= a[1:2] == c[1:2];
    $display("%b %p %p", same, b, p8b);
  end
endmodule
