module ty_casting;
  typedef enum { E0, E1 } e_t;
  typedef logic [15:0] h_t;
  int i;
  shortint s;
  real r;
  e_t e;
  logic [7:0] b;
  h_t h;
  initial begin
    i = int'(3.7);
    r = real'(i);
    s = shortint'(i);
    b = 8'(i);
    b = signed'(b);
    b = unsigned'(b);
    e = e_t'(1);
    h = h_t'(b);
    i = $cast(e, 1);
    if (!$cast(e, i)) i = 0;
    i = type(i)'(r);
    b = (4+4)'(i);
    r = $itor(i);
    i = $rtoi(r);
    b = $signed(b) >>> 1;
    i = const'(i);
  end
endmodule
