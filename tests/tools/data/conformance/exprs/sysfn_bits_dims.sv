// Array query and size functions on packed, unpacked, dynamic and type arguments.
module ex_bits_dims;
  logic [7:0][3:0] pk [2][0:4];
  int d [];
  typedef bit [5:1] t5;
  int n;
  initial begin
    n = $bits(pk);
    n = $bits(t5);
    n = $dimensions(pk);
    n = $unpacked_dimensions(pk);
    n = $left(pk, 3) + $right(pk, 2) + $low(pk, 1) + $high(pk, 4);
    n = $increment(pk, 2);
    n = $size(pk, 1);
    n = $size(t5);
    d = new[3];
    n = $size(d) + $high(d);
    n = $clog2(1000);
  end
endmodule
