// Constant functions reading module parameters, package constants, enum literals and
// typedefs of their module, calling constant system functions, and given struct parameters.
package zt_cfr_pkg;
  localparam int UNIT = 8;
endpackage

module zt_cfr_top #(parameter int LANES = 3);
  typedef enum {NARROW = 1, WIDE = 2} mode_e;
  typedef logic [zt_cfr_pkg::UNIT-1:0] unit_t;
  localparam int EXTRA = 2;
  function automatic int lane_bits(mode_e m);
    int total;
    total = LANES * $bits(unit_t) * m + EXTRA;
    return total + $clog2(total) + zt_cfr_pkg::UNIT;
  endfunction
  function automatic int widest(int a, int b);
    logic [31:0] v = $unsigned(a);
    return (a > b ? a : b) + $countones(v) + $size(v);
  endfunction
  localparam int BITS = lane_bits(WIDE);
  localparam int MAXB = widest(BITS, lane_bits(NARROW));
  logic [BITS-1:0] bus;
  logic [MAXB-1:0] wide_bus;
  initial wide_bus = {bus, {(MAXB - BITS){1'b0}}};
endmodule
