// Array query functions over packed, unpacked, dynamic, queue and associative arrays and over
// types, with and without a dimension argument: $left $right $low $high $increment $size
// $dimensions $unpacked_dimensions.
module zv_aqe_top;
  typedef logic [7:4][0:1] pk_t;
  pk_t arr [3:0][-1:1];
  int dyn [];
  byte q [$];
  int aa [string];
  int r [20];
  string txt = "ab";
  initial begin
    r[0] = $left(arr); r[1] = $right(arr, 2); r[2] = $low(arr, 3); r[3] = $high(arr, 4);
    r[4] = $increment(arr); r[5] = $increment(arr, 4);
    r[6] = $size(arr, 1); r[7] = $dimensions(arr); r[8] = $unpacked_dimensions(arr);
    r[9] = $left(pk_t); r[10] = $dimensions(pk_t); r[11] = $unpacked_dimensions(pk_t);
    dyn = new[5];
    r[12] = $right(dyn); r[13] = $size(dyn); r[14] = $high(q);
    r[15] = $dimensions(int); r[16] = $dimensions(aa); r[17] = $size(aa);
    r[18] = $bits(pk_t); r[19] = $dimensions(txt);
    $display("%p", r);
  end
endmodule
