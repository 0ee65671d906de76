// Package constants built from constants of other packages by qualified names, package types
// in struct members and packed dimensions, and a package function called in a constant
// expression of a module's parameter.
package nqp_pc_a;
  localparam int W = 8;
  function automatic int log2c(int v); int r = 0; while ((1 << r) < v) r++; return r; endfunction
endpackage
package nqp_pc_b;
  localparam int W2 = nqp_pc_a::W * 2;
  typedef logic [nqp_pc_a::W-1:0] word_t;
  typedef struct packed { word_t lo; logic [W2-1:0] hi; } pair_t;
endpackage
module nqp_pc_use #(parameter int DEPTH = 16, localparam int AW = nqp_pc_a::log2c(DEPTH))
  (input logic [AW-1:0] addr, output nqp_pc_b::pair_t p);
  assign p = '{lo: nqp_pc_b::word_t'(addr), hi: '1};
endmodule
