// Conversion functions ($rtoi $itor $realtobits $bitstoreal $shortrealtobits $bitstoshortreal
// $signed $unsigned $cast) and $typename of types, variables and expressions.
module zv_cvt_top;
  typedef struct packed { logic [1:0] a; bit b; } s_t;
  typedef enum {A, B} e_t;
  real r = 2.75;
  shortreal sr = 1.5;
  logic [63:0] bits;
  logic [31:0] sbits;
  int i;
  s_t s;
  string n;
  initial begin
    i = $rtoi(r);
    r = $itor(i) + $itor(-3);
    bits = $realtobits(r);
    r = $bitstoreal(bits);
    sbits = $shortrealtobits(sr);
    sr = $bitstoshortreal(sbits);
    i = $signed(4'b1000) + $unsigned(-1);
    n = $typename(s);
    n = {n, $typename(e_t), $typename(logic [3:0]), $typename(i + 1), $typename(r)};
    n = {n, $typename(byte unsigned), $typename(s.a)};
    $display("%0d %f %h %s", i, sr, bits, n);
  end
endmodule
