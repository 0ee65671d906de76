// mode: v95
// Arrays of gate instances with ranges in either direction and with parameter bounds, whose
// terminals are vectors split across the instances, scalars given to every instance,
// concatenations and selects; multiple-output buffers in arrays.
module zy_gate_arrays_terms (y, z, n, a, b, en);
  parameter W = 4;
  output [W-1:0] y, z;
  output [7:0] n;
  input [W-1:0] a, b;
  input en;
  wire [W-1:0] t;
  wire [1:0] p, q;
  and a0 [W-1:0] (y, a, b);
  or #(1, 2) o0 [0:W-1] (t, a, b);
  xor x0 [3:0] (z, t, en);
  buf b0 [1:0] (p, q, {a[0], b[0]});
  not n0 [7:0] (n, {a, b});
  nand (strong0, strong1) #3 g1 [1:0] (q, a[1:0], b[3:2]), g2 [1:0] (p, a[3:2], en);
  bufif1 tb [W/2-1:0] (t[W/2-1:0], a[1:0], en);
endmodule
