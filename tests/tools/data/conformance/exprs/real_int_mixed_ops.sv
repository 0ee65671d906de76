// Mixed real and integral operands: arithmetic, comparison, conditional, power, conversion
// functions, real literals with integers in concatenation-free contexts, shortreal and
// realtime, and real in case and loop bounds.
module ex_real_mixed;
  real r = 2.5, q;
  shortreal s = 1.5;
  realtime rt;
  int i = 3;
  logic [7:0] v = 8'd10;
  initial begin
    q = r * i + v / 4.0 - s;
    q = r ** 2 + 2 ** r + i ** 0.5;
    q = i > r ? r : i;
    i = $rtoi(r) + int'(r + 0.5) + $realtobits(r) % 7;
    q = $itor(i) + $bitstoreal($realtobits(r));
    s = shortreal'(q);
    s = $bitstoshortreal($shortrealtobits(s));
    rt = r * 1ns;
    if (r == 2.5 && s != 0.0 && q >= -1.0e3) i++;
    for (real x = 0.0; x < r; x += 0.5) i++;
    q = -r;
    q = r++;
  end
endmodule
