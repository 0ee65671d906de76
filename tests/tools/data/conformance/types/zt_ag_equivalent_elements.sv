// Unpacked array assignments whose element types are equivalent without being the same:
// int and signed 32-bit vectors, byte and signed 8-bit bit vectors, 4-state vectors and
// packed structs or multi-dimensional packed arrays of the same width and signedness.
module zt_ag_equivalent_elements;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } nib2_t;
  typedef logic [1:0][3:0] grid_t;
  int i4 [4];
  bit signed [31:0] s4 [4];
  byte b3 [3];
  bit signed [7:0] sb3 [3];
  logic [7:0] l2 [2];
  logic [0:7] r2 [2];
  nib2_t n2 [2];
  grid_t g2 [2];
  int dyn [];
  bit signed [31:0] q [$];
  initial begin
    i4 = s4;
    s4 = i4;
    b3 = sb3;
    sb3 = b3;
    l2 = n2;
    n2 = g2;
    g2 = r2;
    r2 = l2;
    dyn = s4;
    q = i4;
    q = dyn;
    i4 = q;
  end
endmodule
