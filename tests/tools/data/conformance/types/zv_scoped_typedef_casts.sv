// Casts and typed assignment patterns through package-scoped and class-scoped typedefs,
// including typedefs of a parameterised class's specialisations, and $bits of one.
package zv_sct_pkg;
  typedef struct { int a; int b; } pair_t;
  typedef logic [3:0] nib_t;
endpackage
module zv_sct_top;
  class C #(int W = 4);
    typedef logic [W-1:0] word_t;
    typedef struct { word_t lo; word_t hi; } dw_t;
  endclass
  zv_sct_pkg::pair_t p;
  C#(8)::dw_t d;
  logic [7:0] w;
  initial begin
    p = zv_sct_pkg::pair_t'{1, 2};
    w = C#(8)::word_t'(300);
    d = C#(8)::dw_t'{8'h1, 8'h2};
    w = zv_sct_pkg::nib_t'(w);
    w = $bits(C#(16)::word_t);
  end
endmodule
