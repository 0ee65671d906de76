// Bit-vector functions with several argument widths and kinds: $isunknown, $onehot, $onehot0,
// $countones, $countbits with one and many control bits, $clog2 of edge values, in constants.
module zv_bvf_top;
  localparam int C0 = $clog2(0), C1 = $clog2(1), C2 = $clog2(2), C5 = $clog2(5);
  localparam int CB = $countbits(8'b1x0z_1100, 1'b1, 1'bx);
  logic [7:0] v = 8'b0001_0000;
  logic [3:0] x = 4'b10x1;
  int n;
  initial begin
    n = $isunknown(x) + $isunknown(v) + $onehot(v) + $onehot0('0) + $onehot(x);
    n += $countones(v) + $countones(x);
    n += $countbits(x, '1) + $countbits(x, 1'bz, 1'bx) + $countbits(x, 0, 1, 'x, 'z);
    if ($onehot0(v[3:0]) && !$onehot(8'h3)) n++;
    $display("%0d %0d %0d %0d %0d %0d", C0, C1, C2, C5, CB, n);
  end
endmodule
