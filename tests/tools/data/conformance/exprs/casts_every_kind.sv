// Casts to types, widths, signing, const and by a type parameter, and $cast as function and task.
module ex_cast_kinds #(type T = shortint);
  typedef enum { C0, C1, C2 } c_t;
  typedef logic [11:0] w12_t;
  c_t c;
  int i = -3;
  real r;
  logic [15:0] w;
  initial begin
    w = 16'(i);
    w = w12_t'(i);
    i = signed'(w);
    w = unsigned'(i);
    r = real'(i);
    i = int'(2.7);
    w = T'(i);
    i = const'(i + 1);
    w = type(w)'(i);
    c = c_t'(1);
    $cast(c, 2);
    if (!$cast(c, i)) c = C0;
    w = (4 + 2)'(i);
  end
endmodule
