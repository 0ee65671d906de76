// Types reached through scopes other than packages: typedefs taken from an interface port,
// types and enums declared in parameterised classes and named through a specialisation
// typedef, type() of declared objects as local types, and packed array types built from a
// type parameter with packed dimensions added at the use.
package tsb_lib_pkg;
  class Fmt #(parameter int W = 8);
    typedef logic [W-1:0] word_t;
    typedef struct packed { word_t lo; word_t hi; } pair_t;
    typedef enum logic [1:0] { F_RAW, F_SWAP, F_SUM } mode_e;
  endclass

  class Conv #(type T = Fmt#(4)::word_t, int N = $bits(T));
    static function T clip(input logic [N+3:0] v);
      return T'(v);
    endfunction
    static function T swap_halves(input T v);
      return {v[N/2-1:0], v[N-1:N/2]};
    endfunction
  endclass
endpackage

interface tsb_bus_if #(parameter type T = logic [7:0]) (input logic clk);
  typedef T elem_t;
  typedef elem_t [1:0] elem_pair_t;
  elem_t data;
  logic  valid;
  modport src  (output data, valid, input clk);
  modport sink (input data, valid, clk);
endinterface

module tsb_consumer (tsb_bus_if.sink bus, output logic [15:0] o, output int unsigned bits);
  typedef bus.elem_t      et;
  typedef bus.elem_pair_t ept;
  et  last;
  ept hist;

  always_ff @(posedge bus.clk)
    if (bus.valid) begin
      last <= bus.data;
      hist <= {hist[0], bus.data};
    end

  assign o    = 16'(hist);
  assign bits = $bits(et);
endmodule

module tsb_fmt_unit #(parameter int W = 12) (
  input  logic [W-1:0] a,
  input  logic [W-1:0] b,
  input  logic [1:0]   mode,
  output logic [W-1:0] y,
  output logic [2*W-1:0] pair_bits
);
  import tsb_lib_pkg::*;
  typedef Fmt#(W) fw;

  fw::pair_t p;
  fw::mode_e m;

  assign p = '{lo: a, hi: b};
  assign m = fw::mode_e'(mode);
  assign pair_bits = p;

  always_comb begin
    unique case (m)
      fw::F_RAW:  y = p.lo;
      fw::F_SWAP: y = Conv#(fw::word_t)::swap_halves(p.hi);
      fw::F_SUM:  y = p.lo + p.hi;
      default:    y = '0;
    endcase
  end
endmodule

module tsb_top (
  input  logic        clk,
  input  logic [7:0]  d8,
  input  logic        v,
  input  logic [11:0] a,
  input  logic [11:0] b,
  input  logic [1:0]  mode,
  output logic [15:0] hist8,
  output int unsigned bits8,
  output logic [11:0] y,
  output logic [23:0] pair_bits,
  output logic [3:0]  clipped
);
  tsb_bus_if #(.T(logic [7:0])) bus8 (.clk);
  assign bus8.data  = d8;
  assign bus8.valid = v;

  tsb_consumer u_c (.bus(bus8), .o(hist8), .bits(bits8));
  tsb_fmt_unit #(.W(12)) u_f (.a, .b, .mode, .y, .pair_bits);

  assign clipped = tsb_lib_pkg::Conv#()::clip(8'hF3);

  // Local types taken from objects.
  typedef type(pair_bits) pair_bits_t;
  localparam type hist_t = type(hist8);
  pair_bits_t pb_copy;
  hist_t      h_copy;
  var type(y) y_copy;

  always_ff @(posedge clk) begin
    pb_copy <= pair_bits;
    h_copy  <= hist8;
    y_copy  <= y;
  end

  initial begin
    if ($bits(pair_bits_t) != 24) $error("pair width");
    $display("%0d %0d %0d", $left(h_copy), $right(h_copy), $size(pb_copy));
  end
endmodule
