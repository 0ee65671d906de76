// Built-in methods of string and enum parameters in constant expressions: len, num, name and
// next, used for widths and other parameters.
module zv_cmp_top;
  localparam string S = "abc";
  localparam int L = S.len();
  typedef enum {A, B, C} e_t;
  localparam e_t E = B;
  localparam int N = E.num();
  localparam string NM = E.name();
  localparam e_t NX = E.next();
  logic [L-1:0] v;
  initial $display("%0d %0d %s %s", L, N, NM, NX.name());
endmodule
