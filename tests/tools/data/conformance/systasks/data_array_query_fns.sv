// Data query and array query functions over packed and unpacked arrays, queues, dynamic and
// associative arrays, types and expressions, with the optional dimension argument.
module sy_query_fns;
  typedef logic [3:0][7:0] word_t;
  word_t w;
  bit [1:0][2:0] pk [4][5];
  int dyn [];
  int q [$:7];
  int aa [string];
  parameter int P = 3;
  int n;
  string s;
  initial begin
    n = $bits(word_t) + $bits(w[1]) + $bits(int) + $bits(pk);
    n = $dimensions(pk) + $unpacked_dimensions(pk) + $dimensions(int) + $dimensions(dyn);
    n = $left(pk, 1) + $right(pk, 2) + $low(pk, 3) + $high(pk, 4) + $increment(pk, 2) + $size(pk, 1);
    n = $left(word_t) + $size(q) + $size(dyn) + $size(aa) + $high(dyn) + $low(q);
    if ($isunbounded(P)) n = 0;
    s = {$typename(w), $typename(pk), $typename(word_t), $typename(q), $typename(aa)};
  end
endmodule
