// Array query and bit functions on packed, unpacked, dynamic and queue operands and types:
// $bits, $size, $left, $right, $low, $high, $increment, $dimensions, $unpacked_dimensions,
// $countones, $countbits, $onehot, $onehot0, $isunknown, $clog2.
module ex_sysfn_queries;
  logic [7:0][3:0] pk;
  int un [2:5][3];
  int dyn [];
  byte q [$];
  typedef logic [15:0] w_t;
  int r;
  initial begin
    r = $bits(pk) + $bits(w_t) + $bits(un);
    r = $size(un) + $size(un, 2) + $size(pk, 1);
    r = $left(un) + $right(un, 2) + $low(pk) + $high(pk, 2);
    r = $increment(un) + $increment(pk, 1);
    r = $dimensions(pk) + $unpacked_dimensions(un) + $dimensions(w_t);
    dyn = new[3];
    r = $size(dyn) + $right(q);
    r = $countones(pk) + $countbits(pk, '1, 'x) + $clog2(r + 1);
    if ($onehot(pk[0]) || $onehot0(pk[1]) || $isunknown(pk)) r = 0;
  end
endmodule
