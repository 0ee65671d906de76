// Conversion functions between reals, integers, bits and signedness, and $cast between enum and int.
module st_conversions;
  typedef enum { ZERO, ONE } e_t;
  real r;
  int i;
  logic [63:0] b64;
  logic [31:0] b32;
  e_t e;
  initial begin
    r = 2.75;
    i = $rtoi(r);
    r = $itor(i);
    b64 = $realtobits(r);
    r = $bitstoreal(b64);
    b32 = $shortrealtobits(1.5);
    r = $bitstoshortreal(b32);
    i = $signed(b32[7:0]);
    b32 = $unsigned(-1);
    void'($cast(e, 1));
  end
endmodule
