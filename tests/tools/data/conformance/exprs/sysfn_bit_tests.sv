// Bit-level tests and counts on vectors with x and z.
module ex_bit_tests;
  logic [7:0] v = 8'b0001_x0z0;
  bit t;
  int n;
  initial begin
    t = $isunknown(v);
    t = $onehot(8'b0001_0000);
    t = $onehot0(v);
    n = $countones(v);
    n = $countbits(v, 1'b1, 1'bx);
    n = $countbits(v, 'z);
  end
endmodule
