// Nets of a user type with a delay, of a package-scoped or compilation-unit type, and of a
// type declared in a specialised class.
typedef logic [3:0] nntd_t;
package nntd_pkg;
  typedef logic [1:0] pair_t;
endpackage
class nntd_c #(int W = 2);
  typedef logic [W-1:0] word_t;
endclass
module nntd_top (input nntd_t a);
  wire nntd_t #2 w1 = a;
  wire nntd_t #(1, 2) w2;
  tri nntd_t #(1:2:3) w3;
  wire $unit::nntd_t w4 = ~a;
  wire nntd_pkg::pair_t w5 = a[1:0];
  wire nntd_c#(4)::word_t w6 = a;
  wire nntd_c#(.W(3))::word_t w7;
  assign w2 = w1, w3 = w4, w7 = w6[2:0];
endmodule
