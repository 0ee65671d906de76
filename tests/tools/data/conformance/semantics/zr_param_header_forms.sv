// Parameters in unit headers: a package function and a package type in default values, a
// type parameter then a value parameter of that type with a cast default, an unpacked array
// parameter overridden by a pattern, a vector parameter sized by an earlier one, and
// overrides by order and by name.
package zr_ph_pkg;
  function automatic int twice(int a); return a * 2; endfunction
  typedef struct packed { logic a; logic [2:0] b; } nib_t;
endpackage

module zr_ph_cell #(parameter int P = zr_ph_pkg::twice(3), parameter type T = int,
                    parameter T D = T'(3), parameter int A [2] = '{1, 2},
                    parameter int N = 2, parameter logic [N-1:0] INIT = '1)
  (input logic [P-1:0] a, input zr_ph_pkg::nib_t n, output zr_ph_pkg::nib_t m);
  localparam int S = A[0] + A[1];
  T x = D;
  logic [N-1:0] r = INIT;
  assign m = n;
endmodule

module zr_ph_top;
  zr_ph_pkg::nib_t x, y, z;
  logic [5:0] a6;
  logic [9:0] a10;
  zr_ph_cell u1 (.a(a6), .n(x), .m(y));
  zr_ph_cell #(10, byte, 5, '{3, 4}, 4, 4'b1010) u2 (.a(a10), .n(y), .m(z));
  zr_ph_cell #(.T(shortint), .D(-2), .A('{5, 6}), .N(3)) u3 (.a(a6), .n(z), .m());
endmodule
