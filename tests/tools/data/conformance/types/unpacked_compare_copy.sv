// Equality of whole unpacked arrays and structs, copies between arrays of one shape but other bounds.
module ty_unpacked_cmp;
  typedef struct { int a; byte b; } s_t;
  int x [0:3], y [4:7], z [1:4];
  s_t p, r;
  logic [7:0] m1 [2][3], m2 [2][3];
  bit same;
  initial begin
    y = x;
    z = y;
    same = x == y;
    same = x != z;
    same = p == r;
    same = m1 == m2;
    m2 = m1;
    same = (x == '{0, 1, 2, 3});
  end
endmodule
