// Casts of every kind: to built-in types, to signed and unsigned, to a size given by a
// literal, a parameter and a constant expression, to typedefs, const casts and $cast forms.
module zv_cek_top;
  localparam int W = 6;
  typedef enum {LO, HI} lvl_t;
  typedef logic [3:0] nib_t;
  logic [7:0] u = 8'hf0;
  int i;
  real r;
  shortint s;
  lvl_t l;
  initial begin
    i = int'(u);
    i = int'(2.6);
    r = real'(i);
    s = shortint'(r);
    i = signed'(u);
    i = unsigned'(-8'sd1);
    u = 10'(u);
    u = W'(u);
    u = (W + 2)'(i);
    u = nib_t'(u);
    l = lvl_t'(1);
    u = const'(u);
    i = shortreal'(1.5) > 1.0;
    $cast(l, i);
    if ($cast(l, 0)) i++;
    u = type(u)'(string'("A"));
    $display("%0d %f %0d %h %s", i, r, s, u, l.name());
  end
endmodule
