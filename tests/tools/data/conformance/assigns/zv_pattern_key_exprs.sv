// Pattern keys that are package-scoped types, parameters and constant expressions.
package zv_pke_pkg; typedef byte b_t; endpackage
module zv_pke_top;
  localparam int P = 1;
  typedef struct { int a; zv_pke_pkg::b_t b; } s_t;
  s_t s = '{zv_pke_pkg::b_t: 3, default: 0};
  int arr [4] = '{P: 1, P + 1: 2, (P * 3): 3, default: 0};
  initial $display("%p %p", s, arr);
endmodule
