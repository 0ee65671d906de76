// Conversion functions and $cast between integers, enums and reals, and $typename of
// enums, structs, class handles of default and given specialisations, a queue of them, a
// specialisation named by a typedef and a type operator.
module sy_conv_cast;
  typedef enum bit [1:0] { IDLE, RUN, HALT } mode_e;
  typedef struct packed { bit [3:0] hi; bit [3:0] lo; } pair_t;
  class box #(type T = int); T v; endclass
  typedef box #(shortint) box_si;
  mode_e m;
  pair_t p;
  box #(byte) b8;
  box bi;
  box #(byte) bq [$];
  int n;
  real r;
  shortreal sr;
  string s;
  bit [63:0] bits64;
  bit [31:0] bits32;
  initial begin
    if (!$cast(m, 2)) $error("cast");
    $cast(m, n + 1);
    n = int'(m) + $rtoi(2.7) + $unsigned(-1) + $signed(4'b1000);
    r = $itor(n) + $bitstoreal(bits64);
    bits64 = $realtobits(r);
    bits32 = $shortrealtobits(sr);
    sr = $bitstoshortreal(bits32);
    p = pair_t'(8'h5a);
    s = {$typename(m), " ", $typename(p), " ", $typename(b8), " ", $typename(bi), " ", $typename(bq)};
    s = {s, $typename(mode_e), $typename(box_si), $typename(type(b8))};
  end
endmodule
