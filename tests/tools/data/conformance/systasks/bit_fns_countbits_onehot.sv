// Bit-vector functions over four-state values with several control bits, in constant and
// procedural contexts, and over a struct and an enum.
module r44_bf_top;
  typedef enum logic [2:0] {R44_A = 3'b001, R44_B = 3'b010, R44_C = 3'b100} r44_bf_e;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } r44_bf_t;
  localparam int ONES = $countones(8'b1011_0001);
  localparam int XZ = $countbits(8'b1x0z_10x1, 1'bx, 1'bz);
  logic [7:0] v = 8'b10z1_x001;
  r44_bf_t s;
  r44_bf_e e = R44_B;
  int n;
  bit b;
  initial begin
    n = $countbits(v, '1, '0) + $countones(s) + ONES + XZ;
    b = $onehot(e) && $onehot0(s.lo) && !$isunknown(e) && $isunknown(v);
    n += $clog2(n + 1) + $bits(e);
  end
endmodule
