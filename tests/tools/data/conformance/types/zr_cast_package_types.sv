// Casts to types named through packages and classes: a package enum and struct type in a
// cast, a class-scope typedef of a specialisation in a cast, a size cast from a package
// parameter, signing casts of package-typed values, and a const cast of an expression.
package zr_cp_pkg;
  localparam int W = 6;
  typedef enum logic [1:0] { CP_OFF, CP_ON, CP_AUTO } mode_t;
  typedef struct packed { logic [2:0] a; logic [2:0] b; } pair_t;
endpackage

class zr_cp_cls #(int N = 4);
  typedef logic [N-1:0] word_t;
endclass

module zr_cp_top;
  zr_cp_pkg::mode_t m;
  zr_cp_pkg::pair_t p;
  zr_cp_cls #(8)::word_t w;
  logic [zr_cp_pkg::W-1:0] raw = 6'h2d;
  int i;
  initial begin
    m = zr_cp_pkg::mode_t'(raw[1:0]);
    p = zr_cp_pkg::pair_t'(raw);
    w = zr_cp_cls #(8)::word_t'(raw);
    raw = zr_cp_pkg::W'(p.a + p.b);
    i = signed'(p) + unsigned'(m);
    i += const'(i * 2);
    $display("%s %h %h %h %0d", m.name(), p, w, raw, i);
  end
endmodule
