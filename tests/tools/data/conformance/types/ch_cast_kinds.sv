module cast_kinds_m;
  typedef enum {R, G, B} c_t;
  typedef struct packed { logic [3:0] a; } s_t;
  c_t c; s_t s; int i; real r; shortreal sr; logic [7:0] l; byte by; string st;
  initial begin
    i = int'(r); r = real'(i); sr = shortreal'(r); l = 8'(i); c = c_t'(1); s = s_t'(4'h3);
    i = $rtoi(r); r = $itor(i); l = $realtobits(r) ; r = $bitstoreal(64'h0);
    by = byte'("a"); st = string'(l); i = $signed(l) + $unsigned(l);
    if ($cast(c, i)) ; void'($cast(c, 2));
    i = {>>{l}}; {>>{by}} = l;
    st = {st, "x"}; st = {3{"ab"}};
    l = 8'(signed'(4'b1000));
  end
endmodule
