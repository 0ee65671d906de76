// Declaration corners that parameterised IP uses: a compilation-unit typedef and function
// reached with and without $unit::, a value parameter typed by an earlier type parameter,
// parameters without a keyword after typed ones, a two-dimensional unpacked parameter,
// inputs with default values left unconnected, real ports, timeunit and timeprecision
// items, constant array methods and $bits in localparams, a localparam type, type-keyed
// structure patterns, compound shift and modulo assignments, qualified event controls,
// do-while loops with break, a generate loop stepping by multiplication, subroutine
// arguments left to their defaults, let with a default argument, statement and closing
// labels, and upward hierarchical names from a child and from $root.
typedef logic [3:0] nibble_t;
function automatic int unit_twice(int v); return 2 * v; endfunction
module decl_corners #(parameter type T = int, parameter T INIT = T'(3), A = 1, int B = 2,
            parameter logic [7:0] P [2][2] = '{'{1, 2}, '{3, 4}})
  (input logic clk, input logic en = 1'b1, input real r, output nibble_t [1:0] bv);
  timeunit 1ns; timeprecision 1ps;
  localparam int W [4] = '{1, 2, 3, 4};
  localparam int SUM = W.sum();
  localparam int BITS = $bits(W);
  localparam type LT = logic [SUM-1:0];
  localparam int TW = unit_twice(SUM) + $unit::unit_twice(1);
  typedef enum bit [3:0] {I0 = 4'h1, I1 = 4'h2} e_t;
  typedef struct packed signed { e_t st; logic [3:0] v; } s_t;
  localparam s_t S0 = '{e_t: I1, default: 0};
  LT wide;
  s_t s;
  int cnt;
  always_ff @(posedge clk iff (en == 1'b1)) begin : blk
    cnt <<= 1; cnt >>>= 1; cnt %= 7; cnt ^= 3;
    s <= S0;
  end : blk
  always_comb begin
    int i;
    i = 0;
    do begin i++; if (i > 3) break; end while (i < 10);
    bv = {2{nibble_t'(i)}};
  end
  genvar g;
  for (g = 1; g < 16; g = g * 2) begin : gp
    logic [g-1:0] part;
  end
  function automatic void f(input int a = B, output int b);
    b = a;
    if (a > 2) return;
    b = a + 1;
  endfunction
  let mx(a, b = 0) = a > b ? a : b;
  initial begin : ini
    int q;
    f(, q);
    q = mx(q);
    q = mx(q, 3);
    wide = {<<4 {wide}};
    $display("%0d %0d %0d %p", SUM, BITS, TW, P);
  end : ini
endmodule : decl_corners
module dc_child (output logic y);
  assign y = dc_top.u.cnt[0];
endmodule
module dc_top;
  logic clk, y;
  nibble_t [1:0] bv;
  decl_corners #(.T(byte), .INIT(5)) u (.clk, .r(1.5), .bv);
  dc_child c (.y);
  initial $display("%b", $root.dc_top.u.s);
endmodule

// A configuration record computed by a constant function and taken apart in generate code.
module dc_cfg_user #(parameter int LANES = 3, parameter int WIDTHS [LANES] = '{4, 8, 12}) (
  input  logic clk,
  input  logic [31:0] din,
  output logic [31:0] dout
);
  typedef struct packed { logic [7:0] lanes; logic [7:0] total; logic [15:0] mask; } cfg_t;

  function automatic cfg_t make_cfg();
    make_cfg = '{lanes: 8'(LANES), default: '0};
    foreach (WIDTHS[i]) make_cfg.total += 8'(WIDTHS[i]);
    make_cfg.mask = 16'((1 << make_cfg.total) - 1);
  endfunction

  localparam cfg_t CFG = make_cfg();
  initial if (CFG.total > 32) $fatal(1, "lanes wider than the data path");

  for (genvar l = 0; l < LANES; l++) begin : g_lane
    localparam int LO = l == 0 ? 0 : WIDTHS.sum() with (item.index < l ? item : 0);
    always_ff @(posedge clk) dout[LO +: WIDTHS[l]] <= din[LO +: WIDTHS[l]] & CFG.mask[LO +: WIDTHS[l]];
  end
endmodule
