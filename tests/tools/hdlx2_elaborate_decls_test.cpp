// Declarations in RTL elaboration through `hdlx2 --elaborate`: variables whose types come
// from typedefs and type parameters reached through interface ports, ranges computed by lets,
// real variables of blocks and reals only displays read, and the messages of declarations
// that cannot be built. Each netlist is proven
// equal by Yosys to a reference written with plain types, and a changed reference refuted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct DeclDesign {
    const char *name;
    const char *source;
    const char *reference;
    bool has_state;
    const char *mutate_from;  // a piece of the reference, changed into mutate_to
    const char *mutate_to;
    bool class_types = false;  // names types of classes: elaborated with VERI-9009 a warning
};

const DeclDesign kDeclDesigns[] = {
    // A let in a range whose argument is a parameter computed by the same let (and by a let
    // calling it), through a package.
    {"let_in_range",
     "package lp;\n"
     "  let max2(a, b) = (a > b) ? a : b;\n"
     "  let min2(a, b) = (a < b) ? a : b;\n"
     "  let clamp(v, lo = 0, hi = 255) = min2(max2(v, lo), hi);\n"
     "endpackage\n"
     "module top #(parameter int LAT = 3) (input logic clk, input logic d, output logic [11:0] h,\n"
     "                                     output logic [5:0] w);\n"
     "  import lp::*;\n"
     "  localparam int HI = clamp(LAT * 4, 2, 16);\n"
     "  localparam int LO = max2(LAT, 2);\n"
     "  logic [max2(HI, 8)-1:0] history;\n"
     "  logic [max2(LO, 1)+2:0] win;\n"
     "  always_ff @(posedge clk) history <= {history[10:0], d};\n"
     "  always_ff @(posedge clk) win <= {win[4:0], history[11]};\n"
     "  assign h = history;\n"
     "  assign w = win;\n"
     "endmodule\n",
     "module top(input clk, input d, output [11:0] h, output [5:0] w);\n"
     "  reg [11:0] history;\n"
     "  reg [5:0] win;\n"
     "  always @(posedge clk) history <= {history[10:0], d};\n"
     "  always @(posedge clk) win <= {win[4:0], history[11]};\n"
     "  assign h = history;\n"
     "  assign w = win;\n"
     "endmodule\n",
     true, "{win[4:0], history[11]}", "{win[4:0], history[10]}"},
    // A local type sized by reductions of a constant array (sum, product, and, or, xor at the
    // elements' width: the byte sum wraps).
    {"array_reductions_size_types",
     "module top (input logic clk, input logic [9:0] d, output logic [9:0] q, output int s,\n"
     "            output logic [7:0] r);\n"
     "  localparam int W [4] = '{1, 2, 3, 4};\n"
     "  localparam byte B [3] = '{8'd100, 8'd100, 8'd70};\n"
     "  localparam logic [3:0] M [3] = '{4'b1100, 4'b1010, 4'b0110};\n"
     "  localparam int SUM = W.sum();\n"
     "  localparam type LT = logic [SUM-1:0];\n"
     "  LT wide;\n"
     "  always_ff @(posedge clk) wide <= d;\n"
     "  assign q = wide;\n"
     "  assign s = W.product() + B.sum();\n"
     "  assign r = {M.and(), M.or()} ^ {M.xor(), 4'd0};\n"
     "endmodule\n",
     "module top(input clk, input [9:0] d, output [9:0] q, output [31:0] s, output [7:0] r);\n"
     "  reg [9:0] wide;\n"
     "  always @(posedge clk) wide <= d;\n"
     "  assign q = wide;\n"
     "  assign s = 32'd24 + 32'd14;\n"
     "  assign r = {4'b0000, 4'b1110} ^ {4'b0000, 4'd0};\n"
     "endmodule\n",
     true, "32'd24 + 32'd14", "32'd24 + 32'd15"},
    // An array indexed by an enumeration (an associative array by enum) is an array over the
    // enumeration's values (here 1 to 3), read and written by literals and by a cast value.
    {"enum_indexed_array",
     "module top (input logic clk, input logic [3:0] d, input logic s, output logic [3:0] q0, q1, q2, qs);\n"
     "  typedef enum logic [1:0] {FU_ALU = 1, FU_MUL, FU_MEM} fu_e;\n"
     "  logic [3:0] busy_by_fu [fu_e];\n"
     "  always_ff @(posedge clk) begin\n"
     "    busy_by_fu[FU_MEM] <= d;\n"
     "    busy_by_fu[FU_ALU] <= ~d;\n"
     "    busy_by_fu[FU_MUL] <= d ^ 4'h5;\n"
     "  end\n"
     "  always_comb begin\n"
     "    q0 = busy_by_fu[FU_ALU];\n"
     "    q1 = busy_by_fu[FU_MUL];\n"
     "    q2 = busy_by_fu[FU_MEM];\n"
     "    qs = busy_by_fu[fu_e'({s, 1'b1})];\n"
     "  end\n"
     "endmodule\n",
     "module top(input clk, input [3:0] d, input s, output [3:0] q0, q1, q2, qs);\n"
     "  reg [3:0] alu, mul, mem;\n"
     "  always @(posedge clk) begin\n"
     "    mem <= d;\n"
     "    alu <= ~d;\n"
     "    mul <= d ^ 4'h5;\n"
     "  end\n"
     "  assign q0 = alu;\n"
     "  assign q1 = mul;\n"
     "  assign q2 = mem;\n"
     "  assign qs = s ? mem : alu;\n"
     "endmodule\n",
     true, "s ? mem : alu", "s ? mul : alu"},
    // Locals of functions that are unpacked arrays (of a package typedef too), written by
    // element and read by element or whole, and a function returning such an array.
    {"function_array_locals",
     "package ps_pkg;\n"
     "  typedef logic [7:0] bytes4_t [4];\n"
     "endpackage\n"
     "module top (input logic [31:0] w, input logic swap, output logic [7:0] b0, b3, f,\n"
     "            output logic [31:0] all);\n"
     "  import ps_pkg::*;\n"
     "  function automatic bytes4_t split(input logic [31:0] v, input bit sw = 1'b0);\n"
     "    bytes4_t b;\n"
     "    for (int i = 0; i < 4; i++) b[i] = sw ? v[8*(3-i) +: 8] : v[8*i +: 8];\n"
     "    return b;\n"
     "  endfunction\n"
     "  function automatic logic [7:0] second(input logic [31:0] v);\n"
     "    logic [7:0] b [4];\n"
     "    for (int i = 0; i < 4; i++) b[i] = v[8*i +: 8];\n"
     "    return b[1] ^ b[3];\n"
     "  endfunction\n"
     "  function automatic logic [31:0] whole(input logic [31:0] v);\n"
     "    logic [7:0] b [4];\n"
     "    for (int i = 0; i < 4; i++) b[i] = ~v[8*i +: 8];\n"
     "    return {b[0], b[1], b[2], b[3]};\n"
     "  endfunction\n"
     "  bytes4_t r;\n"
     "  assign r = split(w, swap);\n"
     "  assign b0 = r[0];\n"
     "  assign b3 = r[3];\n"
     "  assign f = second(w);\n"
     "  assign all = whole(w);\n"
     "endmodule\n",
     "module top(input [31:0] w, input swap, output [7:0] b0, b3, f, output [31:0] all);\n"
     "  assign b0 = swap ? w[31:24] : w[7:0];\n"
     "  assign b3 = swap ? w[7:0] : w[31:24];\n"
     "  assign f = w[15:8] ^ w[31:24];\n"
     "  assign all = ~{w[7:0], w[15:8], w[23:16], w[31:24]};\n"
     "endmodule\n",
     false, "w[15:8] ^ w[31:24]", "w[15:8] ^ w[23:16]"},
    // Nets of user-defined net types of packed types without a resolution function (one
    // through another) are nets of those types: ports, continuous assignments, selects.
    {"packed_net_types",
     "package np;\n"
     "  nettype logic [7:0] code_net;\n"
     "  nettype code_net code2_net;\n"
     "  typedef struct packed { logic [3:0] hi, lo; } pair_t;\n"
     "  nettype pair_t pair_net;\n"
     "endpackage\n"
     "module leaf (input np::code_net i, output np::code2_net o);\n"
     "  assign o = {i[3:0], i[7:4]};\n"
     "endmodule\n"
     "module top (input logic [7:0] a, b, output logic [7:0] y, z, output logic [3:0] h);\n"
     "  import np::*;\n"
     "  code_net c;\n"
     "  pair_net p;\n"
     "  assign c = a ^ b;\n"
     "  assign p = a;\n"
     "  leaf u (.i(c), .o(y));\n"
     "  assign z = {p.lo, p.hi};\n"
     "  assign h = c[6:3];\n"
     "endmodule\n",
     "module top(input [7:0] a, b, output [7:0] y, z, output [3:0] h);\n"
     "  wire [7:0] c = a ^ b;\n"
     "  assign y = {c[3:0], c[7:4]};\n"
     "  assign z = {a[3:0], a[7:4]};\n"
     "  assign h = c[6:3];\n"
     "endmodule\n",
     false, "assign h = c[6:3]", "assign h = c[5:2]"},
    // Types of a class specialisation (a typedef of one, a structure and an enumeration of
    // it, type() of a port): sized by the specialisation's value (12), not the default (8).
    {"class_specialisation_types",
     "package lib;\n"
     "  class Fmt #(parameter int W = 8);\n"
     "    typedef logic [W-1:0] word_t;\n"
     "    typedef struct packed { word_t lo; word_t hi; } pair_t;\n"
     "    typedef enum logic [1:0] { F_RAW, F_SWAP, F_SUM } mode_e;\n"
     "  endclass\n"
     "endpackage\n"
     "module top (input logic clk, input logic [11:0] a, input logic [1:0] m, output logic [11:0] y,\n"
     "            output logic [23:0] p, output logic [1:0] mo, output logic [11:0] t);\n"
     "  typedef lib::Fmt#(12)::word_t w12_t;\n"
     "  w12_t r;\n"
     "  lib::Fmt#(12)::pair_t pr;\n"
     "  lib::Fmt#(12)::mode_e mode;\n"
     "  var type(a) copy;\n"
     "  always_ff @(posedge clk) begin\n"
     "    r <= a;\n"
     "    pr <= {a, ~a};\n"
     "    mode <= lib::Fmt#(12)::mode_e'(m);\n"
     "    copy <= a ^ 12'h0f0;\n"
     "  end\n"
     "  assign y = r;\n"
     "  assign p = pr;\n"
     "  assign mo = mode;\n"
     "  assign t = copy;\n"
     "endmodule\n",
     "module top(input clk, input [11:0] a, input [1:0] m, output reg [11:0] y, output reg [23:0] p,\n"
     "           output reg [1:0] mo, output reg [11:0] t);\n"
     "  always @(posedge clk) begin\n"
     "    y <= a;\n"
     "    p <= {a, ~a};\n"
     "    mo <= m;\n"
     "    t <= a ^ 12'h0f0;\n"
     "  end\n"
     "endmodule\n",
     true, "p <= {a, ~a}", "p <= {a, a}", true},
    // Types named through a typedef of a specialisation sized by the unit's parameter
    // (typedef Fmt#(W) fw; fw::pair_t), its enumeration's literals as case items.
    {"specialisation_typedef_scope",
     "package lib;\n"
     "  class Fmt #(parameter int W = 8);\n"
     "    typedef logic [W-1:0] word_t;\n"
     "    typedef struct packed { word_t lo; word_t hi; } pair_t;\n"
     "    typedef enum logic [1:0] { F_RAW, F_SWAP, F_SUM } mode_e;\n"
     "  endclass\n"
     "endpackage\n"
     "module unit #(parameter int W = 4) (input logic [W-1:0] a, b, input logic [1:0] mode,\n"
     "                                   output logic [W-1:0] y, output logic [2*W-1:0] pair_bits);\n"
     "  import lib::*;\n"
     "  typedef Fmt#(W) fw;\n"
     "  fw::pair_t p;\n"
     "  fw::mode_e m;\n"
     "  assign p = '{lo: a, hi: b};\n"
     "  assign m = fw::mode_e'(mode);\n"
     "  assign pair_bits = p;\n"
     "  always_comb begin\n"
     "    case (m)\n"
     "      fw::F_RAW: y = p.lo;\n"
     "      fw::F_SUM: y = p.lo + p.hi;\n"
     "      default: y = p.hi;\n"
     "    endcase\n"
     "  end\n"
     "endmodule\n"
     "module top (input logic [11:0] a, b, input logic [1:0] mode, output logic [11:0] y,\n"
     "            output logic [23:0] pb);\n"
     "  unit #(.W(12)) u (.a, .b, .mode, .y, .pair_bits(pb));\n"
     "endmodule\n",
     "module top(input [11:0] a, b, input [1:0] mode, output [11:0] y, output [23:0] pb);\n"
     "  assign pb = {a, b};\n"
     "  assign y = mode == 2'd0 ? a : mode == 2'd2 ? a + b : b;\n"
     "endmodule\n",
     false, "a + b : b", "a - b : b", true},
    // Reductions of a constant array with a with expression (item, a named iterator, the
    // element's index) in parameters of generated scopes, in ranges and in expressions.
    {"array_reductions_with",
     "module top #(parameter int LANES = 3, parameter int WIDTHS [LANES] = '{4, 8, 12})\n"
     "  (input logic [23:0] din, output logic [23:0] dout, output int s, output int t);\n"
     "  localparam int A = WIDTHS.sum() with (item * 2);\n"
     "  localparam int B = WIDTHS.sum(w) with (w.index < 2 ? w : 0);\n"
     "  logic [B-1:0] low;\n"
     "  for (genvar l = 0; l < LANES; l++) begin : g_lane\n"
     "    localparam int LO = l == 0 ? 0 : WIDTHS.sum() with (item.index < l ? item : 0);\n"
     "    assign dout[LO +: WIDTHS[l]] = ~din[LO +: WIDTHS[l]];\n"
     "  end\n"
     "  assign low = din;\n"
     "  assign s = A + $bits(low);\n"
     "  assign t = WIDTHS.product() with (item + 1);\n"
     "endmodule\n",
     "module top(input [23:0] din, output [23:0] dout, output [31:0] s, output [31:0] t);\n"
     "  assign dout = ~din;\n"
     "  assign s = 32'd60;\n"
     "  assign t = 32'd585;\n"
     "endmodule\n",
     false, "32'd585", "32'd584"},
    // Typedefs of an interface reached through a port: the interface's own typedefs and type
    // parameter take the port's actual's type (12 bits, not the default 8).
    {"interface_port_typedefs",
     "interface bus_if #(parameter type T = logic [7:0]) (input logic clk);\n"
     "  typedef T elem_t;\n"
     "  typedef elem_t [1:0] elem_pair_t;\n"
     "  elem_t data;\n"
     "  logic valid;\n"
     "  modport sink (input data, valid, clk);\n"
     "endinterface\n"
     "module cons (bus_if.sink bus, output logic [23:0] o, output logic [11:0] l, output int unsigned bits);\n"
     "  typedef bus.elem_t et;\n"
     "  typedef bus.elem_pair_t ept;\n"
     "  typedef bus.T pt;\n"
     "  et last;\n"
     "  ept hist;\n"
     "  pt other;\n"
     "  always_ff @(posedge bus.clk)\n"
     "    if (bus.valid) begin\n"
     "      last <= bus.data;\n"
     "      hist <= {hist[0], bus.data};\n"
     "      other <= ~last;\n"
     "    end\n"
     "  assign o = hist;\n"
     "  assign l = other;\n"
     "  assign bits = $bits(et) + $bits(ept) + $bits(pt);\n"
     "endmodule\n"
     "module top (input logic clk, input logic v, input logic [11:0] d, output logic [23:0] o,\n"
     "            output logic [11:0] l, output int unsigned bits);\n"
     "  bus_if #(.T(logic [11:0])) b (clk);\n"
     "  assign b.data = d;\n"
     "  assign b.valid = v;\n"
     "  cons u (.bus(b), .o, .l, .bits);\n"
     "endmodule\n",
     "module top(input clk, input v, input [11:0] d, output [23:0] o, output [11:0] l, output [31:0] bits);\n"
     "  reg [11:0] last, other;\n"
     "  reg [23:0] hist;\n"
     "  always @(posedge clk)\n"
     "    if (v) begin\n"
     "      last <= d;\n"
     "      hist <= {hist[11:0], d};\n"
     "      other <= ~last;\n"
     "    end\n"
     "  assign o = hist;\n"
     "  assign l = other;\n"
     "  assign bits = 32'd48;\n"
     "endmodule\n",
     true, "32'd48", "32'd40"},
    // A table computed through real variables of an initial block: the reals are constants
    // in the block's data flow (not rounded where they are held), $rtoi truncates, $itor
    // converts; the variables themselves have no nets.
    {"real_table",
     "module top (input logic [2:0] a, output logic [7:0] y, output logic [7:0] z);\n"
     "  logic [7:0] rom [0:7];\n"
     "  logic [7:0] neg [0:7];\n"
     "  initial begin : fill\n"
     "    real phase, half;\n"
     "    for (int n = 0; n < 8; n++) begin\n"
     "      phase = 6.283185307 * n / 7;\n"
     "      half = $itor(n) / 2;\n"
     "      rom[n] = $rtoi((0.5 - 0.5 * (1.0 - phase * phase / 2.0)) * 127);\n"
     "      if (half > 1.75) neg[n] = $rtoi(-half * 10);\n"
     "      else neg[n] = $rtoi(half * 10);\n"
     "    end\n"
     "  end\n"
     "  assign y = rom[a];\n"
     "  assign z = neg[a];\n"
     "endmodule\n",
     "module top(input [2:0] a, output reg [7:0] y, output reg [7:0] z);\n"
     "  always @* begin\n"
     "    case (a)\n"
     "      3'd0: begin y = 8'd0; z = 8'd0; end\n"
     "      3'd1: begin y = 8'd25; z = 8'd5; end\n"
     "      3'd2: begin y = 8'd102; z = 8'd10; end\n"
     "      3'd3: begin y = 8'd230; z = 8'd15; end\n"
     "      3'd4: begin y = 8'd153; z = -8'd20; end\n"
     "      3'd5: begin y = 8'd127; z = -8'd25; end\n"
     "      3'd6: begin y = 8'd152; z = -8'd30; end\n"
     "      default: begin y = 8'd229; z = -8'd35; end\n"
     "    endcase\n"
     "  end\n"
     "endmodule\n",
     false, "y = 8'd152", "y = 8'd151"},
    // Constant selects of a real parameter array: compared with a block real in an initial
    // block, and turned into bits for a table.
    {"real_parameter_array",
     "module top (input logic a, output logic [2:0] y, output logic [63:0] b);\n"
     "  localparam real G [4] = '{1.0, 0.975, 1.0125, 0.5};\n"
     "  localparam logic [63:0] GB [2] = '{$realtobits(G[0]), $realtobits(G[1])};\n"
     "  logic [1:0] ok;\n"
     "  initial begin\n"
     "    real back;\n"
     "    back = $bitstoreal(GB[1]);\n"
     "    ok[0] = back == G[1];\n"
     "    ok[1] = G[3] * 2.0 > G[2];\n"
     "  end\n"
     "  assign y = {ok, a};\n"
     "  assign b = GB[1];\n"
     "endmodule\n",
     "module top(input a, output [2:0] y, output [63:0] b);\n"
     "  assign y = {2'b01, a};\n"
     "  assign b = 64'h3fef333333333333;\n"
     "endmodule\n",
     false, "64'h3fef333333333333", "64'h3fef333333333334"},
    // A real variable that a process assigns a constant and only a display reads is ignored.
    {"real_display_only",
     "module top (input logic clk, input logic [3:0] a, output logic [3:0] q);\n"
     "  real seen;\n"
     "  always_ff @(posedge clk) begin\n"
     "    seen <= 2.5;\n"
     "    q <= a;\n"
     "    $display(\"%f\", seen);\n"
     "  end\n"
     "endmodule\n",
     "module top(input clk, input [3:0] a, output reg [3:0] q);\n"
     "  always @(posedge clk) q <= a;\n"
     "endmodule\n",
     true, "q <= a", "q <= ~a"},
    // A structure sized by a parameter, in two instances of its unit: the one with the
    // default value is elaborated first, and the other must not keep its members' widths.
    {"struct_per_parameter_set",
     "module m #(parameter int P = 1) (input [P:0] h, output [P-1:0] z, output [P-1:0] y);\n"
     "  typedef struct packed { logic [P-1:0] a; logic b; } s_t;\n"
     "  s_t hc;\n"
     "  struct packed { logic b; logic [P-1:0] a; } hd;\n"
     "  assign hc = h;\n"
     "  assign hd = h;\n"
     "  assign z = hc.a;\n"
     "  assign y = P'(hd.a >> 1);\n"
     "endmodule\n"
     "module top (input [3:0] h, output [0:0] z1, output [2:0] z3, output [0:0] y1, output [2:0] y3);\n"
     "  m u1 (.h(h[1:0]), .z(z1), .y(y1));\n"
     "  m #(.P(3)) u3 (.h(h), .z(z3), .y(y3));\n"
     "endmodule\n",
     "module top(input [3:0] h, output [0:0] z1, output [2:0] z3, output [0:0] y1, output [2:0] y3);\n"
     "  assign z1 = h[1];\n"
     "  assign z3 = h[3:1];\n"
     "  assign y1 = 1'b0;\n"
     "  assign y3 = {1'b0, h[2:1]};\n"
     "endmodule\n",
     false, "assign z3 = h[3:1]", "assign z3 = {1'b0, h[2:1]}"},
    // A structure sized by the index of a generate loop, one per iteration.
    {"struct_per_loop_iteration",
     "module top (input [3:0] h, output [8:0] z);\n"
     "  for (genvar i = 1; i <= 3; i++) begin : g\n"
     "    struct packed { logic [i-1:0] a; logic b; } s;\n"
     "    assign s = h[i:0];\n"
     "    assign z[i*(i+1)/2 + i - 1 -: i] = s.a;\n"
     "  end\n"
     "  assign z[0] = 1'b0;\n"
     "  assign z[2] = 1'b0;\n"
     "  assign z[5] = 1'b0;\n"
     "endmodule\n",
     "module top(input [3:0] h, output [8:0] z);\n"
     "  assign z = {h[3:1], 1'b0, h[2:1], 1'b0, h[1], 1'b0};\n"
     "endmodule\n",
     false, "{h[3:1], 1'b0, h[2:1]", "{1'b0, h[2:1], 1'b0, h[1]"},
};

// The netlist of each design equals its reference, and a changed reference is refuted.
TEST(Hdlx2ElaborateDecls, DeclarationsProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kDeclDesigns) {
        designs.push_back({d.name, d.source, d.reference, d.has_state});
        if (d.class_types) designs.back().options = {"--message-type", "VERI-9009=warning"};
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// A real value that logic would have to carry is refused at the read or write that needs
// it, and so are real ports and reals of the unit that statements read; the design gets no
// netlist.
TEST(Hdlx2ElaborateDecls, RealValuesInLogicRefused)
{
    struct Case {
        const char *name;
        const char *source;
    };
    const Case cases[] = {
        {"compared_port", "module top (input real g, output logic y);\n  assign y = g > 1.0;\nendmodule\n"},
        {"unread_input_port", "module top (input real g, input logic a, output logic y);\n  assign y = a;\nendmodule\n"},
        {"unread_port_below", "module leaf (input real gain, input logic a, output logic y);\n  assign y = ~a;\n"
                              "endmodule\nmodule top (input logic a, output logic y);\n  leaf u (.gain(1.5), .a(a), .y(y));\n"
                              "endmodule\n"},
        {"initial_value_read", "module top (input logic clk, output logic [7:0] y);\n  real k = 2.5;\n"
                               "  always_ff @(posedge clk) y <= $rtoi(k * 2.0);\nendmodule\n"},
        {"accumulated", "module top (input logic clk, input logic [7:0] d, output logic [7:0] y);\n  real acc;\n"
                        "  always_ff @(posedge clk) acc <= acc + d;\n  assign y = 8'd0;\nendmodule\n"},
        {"assigned_from_nets", "module top (input logic clk, input logic [7:0] d, output logic [7:0] y);\n"
                               "  real r;\n  always_ff @(posedge clk) begin r = d; y <= $rtoi(r); end\nendmodule\n"},
        {"output_port", "module top (input logic [7:0] d, output real v);\n  assign v = d;\nendmodule\n"},
        {"real_net_type", "module top (input logic [7:0] d, output logic y);\n  nettype real volt_net;\n"
                          "  volt_net v;\n  assign v = 1.5;\n  assign y = v > 1.0;\nendmodule\n"},
        {"read_in_other_process", "module top (input logic clk, output logic [7:0] y);\n  real k;\n"
                                  "  initial k = 1.5;\n  always_ff @(posedge clk) y <= $rtoi(k);\nendmodule\n"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, c.source);
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(c.name) + "_net.v"));
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 1) << c.name << "\n" << text;
        // The first error names the real value.
        const size_t first = text.find("ERROR");
        ASSERT_NE(first, std::string::npos) << c.name << "\n" << text;
        const std::string expected = "ERROR: synthesis of 'real' values is not supported (VERI-1139)";
        EXPECT_EQ(text.compare(first, expected.size(), expected), 0) << c.name << "\n" << text;
    }
}

// A real variable written in the items of a case statement (the items' values selected by the
// case expression or by one-hot matches) is refused at the case, never selected as bits (an
// item chosen by a constant then read as the wrong number) nor an internal error.
TEST(Hdlx2ElaborateDecls, RealsWrittenInCaseItemsRefused)
{
    struct Case {
        const char *name;
        const char *body;
    };
    const Case cases[] = {
        {"constant_one_hot", "r = 0.5;\n    case (1'b1) 1'b1: r = 1.5; endcase"},
        {"two_items", "r = 0.5;\n    case (a) 0: r = 1.0; 1: r = 2.0; endcase"},
        {"unique_items", "r = 0.5;\n    unique case (a) 0: r = 1.0; 1: r = 2.0; endcase"},
        {"every_value", "r = 0.5;\n    case (a) 0: r = 1.0; 1: r = 2.0; 2: r = 3.0; 3: r = 4.0; endcase"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, std::string("module top(input logic [1:0] a, output logic [7:0] y);\n  real r;\n  always_comb begin\n    ") +
                            c.body + "\n    y = $rtoi(r);\n  end\nendmodule\n");
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(c.name) + "_net.v"), {"-m", "sv2017"});
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 1) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "(5): ERROR: a real variable written in the items of a case statement is not yet supported "
                                "for synthesis (VERI-1333)"),
                  1u)
            << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "INTERNAL"), 0u) << c.name << "\n" << text;
    }
}

// A range bound that is a real value is refused at its range, never rounded into a width
// (packed and unpacked dimensions, ports, named types, real parameters), with one error for
// each such declaration (its uses, which have no nets, report nothing more); an integer made
// from a real builds.
TEST(Hdlx2ElaborateDecls, RealRangeBoundsRefused)
{
    struct Case {
        const char *name;
        const char *source;
        const char *first_error;  // null: the design builds
        unsigned errors = 1;
    };
    const char *real_bound = "ERROR: range index cannot be a real number (VERI-1101)";
    const Case cases[] = {
        {"packed_port", "module top (input logic [2:0] a,\n  output logic [2.5:0] y);\n  assign y = a;\nendmodule\n",
         "(2): "},
        {"unpacked_words", "module top (input logic [3:0] a, output logic [3:0] y);\n  logic [3:0] m [0:1.5];\n"
                           "  assign m[0] = a;\n  assign y = m[0];\nendmodule\n",
         "(2): "},
        {"named_type", "module top #(parameter int W = 3) (input logic [3:0] a, output logic [3:0] y);\n"
                       "  typedef logic [W * 1.5:0] t;\n  t v;\n  assign v = a;\n  assign y = v[3:0];\nendmodule\n",
         "(2): "},
        {"real_parameter", "module top (input logic [3:0] a, output logic [3:0] y);\n  localparam real R = 3.0;\n"
                           "  logic [R:0] v;\n  assign v = a;\n  assign y = v;\nendmodule\n",
         "(3): "},
        {"child_port", "module leaf (input logic [1.5:0] i, output logic o);\n  assign o = ^i;\nendmodule\n"
                       "module top (input logic [1:0] a, output logic y);\n  leaf u (.i(a), .o(y));\nendmodule\n",
         "(1): "},
        {"uses_in_processes_and_selects",
         "module top (input logic clk, input logic [3:0] a, output logic [3:0] y, z, w, v);\n"
         "  logic [2.5:0] t;\n  logic [1:0] u [0:1.5];\n  typedef logic [3.5:0] r_t;\n  r_t q;\n"
         "  assign t = a;\n  assign y = t;\n  always_comb begin z = t[1:0]; u[0] = a[1:0]; end\n"
         "  always_ff @(posedge clk) q <= a;\n  assign w = {u[0], u[1]} ^ q;\n  assign v = t + 1;\nendmodule\n",
         "(2): ", 3},
        {"integer_of_a_real", "module top (input logic [3:0] a, output logic [3:0] y);\n"
                              "  logic [$rtoi(3.5):0] v;\n  assign v = a;\n  assign y = v;\nendmodule\n",
         nullptr},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, c.source);
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(c.name) + "_net.v"));
        const std::string text = run.out + run.err;
        if (!c.first_error) {
            EXPECT_EQ(run.status, 0) << c.name << "\n" << text;
            EXPECT_EQ(text.find("ERROR"), std::string::npos) << c.name << "\n" << text;
            continue;
        }
        EXPECT_EQ(run.status, 1) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "ERROR"), c.errors) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, real_bound), c.errors) << c.name << "\n" << text;
        const size_t first = text.find("ERROR");
        ASSERT_NE(first, std::string::npos) << c.name << "\n" << text;
        EXPECT_EQ(text.compare(first, strlen(real_bound), real_bound), 0) << c.name << "\n" << text;
        // At the line of the range.
        const size_t line_start = text.rfind('\n', first);
        const std::string line = text.substr(line_start == std::string::npos ? 0 : line_start + 1,
                                             first - (line_start == std::string::npos ? 0 : line_start + 1));
        EXPECT_NE(line.find(c.first_error), std::string::npos) << c.name << "\n" << text;
    }
}

// Bounds at the ends of the 64-bit range (their distance is past 2^63): a vector or memory
// that wide is refused at its declaration, a range select reaching past either end is out of
// range (at the end of the 32-bit range); nothing overflows. The base of a +:/-: select is
// read as its low 32 bits, an integer (-1 for both of these).
TEST(Hdlx2ElaborateDecls, BoundsAtTheEndsOfSixtyFourBits)
{
    struct Case {
        const char *name;
        const char *items;
        const char *message;
    };
    const char *wide = "(2): ERROR: a declaration of this type is not yet supported for synthesis (VERI-1333)";
    const Case cases[] = {
        {"descending_from_minus_2_63", "logic [64'h8000_0000_0000_0000:0] p;\n  assign y = p[0];", wide},
        {"ascending_to_minus_2_63", "logic [0:64'h8000_0000_0000_0000] p;\n  assign y = p[0];", wide},
        {"both_ends", "logic [64'h7fff_ffff_ffff_ffff:64'h8000_0000_0000_0000] p;\n  assign y = p[0];", wide},
        {"memory_to_minus_2_63", "logic [7:0] m [0:64'h8000_0000_0000_0000];\n  assign y = m[0][0];",
         "(2): ERROR: memory size is larger than 2**31 bits (VERI-1170)"},
        {"up_select_past_2_63", "logic [7:0] p;\n  assign p = 8'h5a;\n  assign y = p[64'sh7fff_ffff_ffff_ffff +: 2];",
         "(4): ERROR: index -1 is out of range [7:0] for 'p' (VERI-1216)"},
        {"down_select_past_minus_2_63", "logic [7:0] p;\n  assign p = 8'h5a;\n  assign y = p[64'sh8000_0000_0000_0000 -: 2];",
         "(4): ERROR: index -1 is out of range [7:0] for 'p' (VERI-1216)"},
        {"range_select_at_2_63",
         "logic [7:0] p;\n  assign p = 8'h5a;\n  assign y = p[64'sh7fff_ffff_ffff_ffff : 64'sh7fff_ffff_ffff_fffe];",
         "(4): ERROR: index 2147483647 is out of range [7:0] for 'p' (VERI-1216)"},
        {"range_select_at_minus_2_63",
         "logic [7:0] p;\n  assign p = 8'h5a;\n  assign y = p[64'sh8000_0000_0000_0001 : 64'sh8000_0000_0000_0000];",
         "(4): ERROR: index -2147483648 is out of range [7:0] for 'p' (VERI-1216)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, std::string("module top(output logic y);\n  ") + c.items + "\nendmodule\n");
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(c.name) + "_net.v"), {"-m", "sv2017"});
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 1) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, c.message), 1u) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "runtime error"), 0u) << c.name << "\n" << text;
    }
}

// A declaration whose range reads a parameter through an instance or a generated scope
// (`g.k.P`, `k.P`): declarations are made before instances, so the name is reported
// unresolved at the declaration, whether it stands before or after the scope.
TEST(Hdlx2ElaborateDecls, ScopeNamesInRangesReportedUnresolved)
{
    const std::string leaf = "module leaf #(parameter P = 3) (input [P-1:0] a, output [P-1:0] y);\n"
                             "  assign y = a;\nendmodule\n";
    const struct {
        const char *name;
        const char *body;
        const char *error;
    } cases[] = {
        {"block_before", "  wire [g.k.P-1:0] w;\n  if (1) begin : g\n    leaf #(.P(4)) k (a[3:0], z);\n  end\n",
         "(5): ERROR: external reference 'g.k.P' remains unresolved (VERI-1172)"},
        {"block_after", "  if (1) begin : g\n    leaf #(.P(4)) k (a[3:0], z);\n  end\n  wire [g.k.P-1:0] w;\n",
         "(8): ERROR: external reference 'g.k.P' remains unresolved (VERI-1172)"},
        {"instance_before", "  wire [k.P-1:0] w;\n  leaf #(.P(4)) k (a[3:0], z);\n",
         "(5): ERROR: external reference 'k.P' remains unresolved (VERI-1172)"},
    };
    ToolDir dir;
    for (const auto &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, leaf + "module top(input [7:0] a, output [7:0] y, output [3:0] z);\n" + c.body +
                            "  assign w = a[3:0];\n  assign y = {4'b0, w};\nendmodule\n");
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(c.name) + "_net.v"));
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 1) << c.name << "\n" << text;
        EXPECT_NE(text.find(c.error), std::string::npos) << c.name << "\n" << text;
        EXPECT_EQ(text.find("VERI-1333"), std::string::npos) << c.name << "\n" << text;
    }
}

// Arrays without fixed words (dynamic, queues, associative ones not indexed by an
// enumeration) are refused where they are first used, never given a false range of one
// word; unused ones build nothing.
TEST(Hdlx2ElaborateDecls, DynamicArraysRefused)
{
    struct Case {
        const char *decl;
        bool refused;
    };
    const Case cases[] = {
        {"logic [3:0] m [int];", true},     {"logic [3:0] m [*];", true},
        {"logic [3:0] m [$];", true},       {"logic [3:0] m [];", true},
        {"logic [3:0] m [byte];", true},    {"logic [3:0] m [$:3];", true},
        {"logic [3:0] m [4]; logic [3:0] u [int];", false},
    };
    ToolDir dir;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Case &c = cases[i];
        const std::string file = dir.File("dyn" + std::to_string(i) + ".sv");
        WriteFile(file, std::string("module top (input logic clk, input logic [3:0] d, output logic [3:0] q);\n  ") +
                            c.decl + "\n  always_ff @(posedge clk) m[2] <= d;\n  always_comb q = m[2];\nendmodule\n");
        const ToolRun run = RunElaborate(file, "top", dir.File("dyn" + std::to_string(i) + "_net.v"), {"-m", "sv2017"});
        const std::string text = run.out + run.err;
        const std::string message = "ERROR: synthesis of dynamic array datatype is not supported; signal 'm' will be "
                                    "ignored (VERI-2326)";
        EXPECT_EQ(run.status, c.refused ? 1 : 0) << c.decl << "\n" << text;
        // The refusal is the first error, once.
        EXPECT_EQ(text.find("ERROR") != std::string::npos && text.find("ERROR") == text.find(message), c.refused)
            << c.decl << "\n" << text;
        EXPECT_EQ(CountOf(text, message), c.refused ? 1u : 0u) << c.decl << "\n" << text;
        EXPECT_EQ(text.find("out of range"), std::string::npos) << c.decl << "\n" << text;
        if (!c.refused) {
            EXPECT_EQ(text.find("ERROR"), std::string::npos) << c.decl << "\n" << text;
        }
    }
}

// A unit whose parameter port list holds only local parameters has parameters: a value for
// one is refused as overwriting it (not as a unit without parameters), a positional one as one
// too many; a unit without any parameter list takes none.
TEST(Hdlx2ElaborateDecls, HeaderLocalParametersRefuseValues)
{
    struct Case {
        const char *instance;
        const char *message;
    };
    const Case cases[] = {
        {"sub #(.DW(8)) u (.d(a), .q(y));", "ERROR: localparam 'DW' cannot be overwritten (VERI-1196)"},
        {"sub #(.RESVAL(8'h10)) u (.d(a), .q(y));", "ERROR: localparam 'RESVAL' cannot be overwritten (VERI-1196)"},
        {"sub #(8) u (.d(a), .q(y));", "ERROR: too many parameters for module instance 'u' (VERI-1150)"},
        {"bare #(8) u (.d(a), .q(y));", "ERROR: module does not expect any parameters (VERI-1071)"},
    };
    ToolDir dir;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Case &c = cases[i];
        const std::string file = dir.File("lp" + std::to_string(i) + ".sv");
        WriteFile(file, std::string("module sub #(localparam int DW = 4, localparam logic [DW-1:0] RESVAL = '0)\n"
                                    "  (input logic [DW-1:0] d, output logic [DW-1:0] q);\n"
                                    "  assign q = d ^ RESVAL;\nendmodule\n"
                                    "module bare (input logic [3:0] d, output logic [3:0] q);\n  assign q = d;\nendmodule\n"
                                    "module top (input logic [3:0] a, output logic [3:0] y);\n  ") +
                            c.instance + "\nendmodule\n");
        const ToolRun run = RunElaborate(file, "top", dir.File("lp" + std::to_string(i) + "_net.v"), {"-m", "sv2017"});
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 1) << c.instance << "\n" << text;
        EXPECT_EQ(CountOf(text, c.message), 1u) << c.instance << "\n" << text;
        EXPECT_EQ(CountOf(text, "ERROR"), 1u) << c.instance << "\n" << text;
        // Static elaboration refuses the named values alike (it dropped them with a warning).
        if (std::string(c.message).find("VERI-1196") == std::string::npos) continue;
        const ToolRun stat = RunTool({"-m", "sv2017", "--elaborate-static", "--top", "top", "--print",
                                      dir.File("lp" + std::to_string(i) + "_print.sv"), file});
        const std::string stat_text = stat.out + stat.err;
        EXPECT_EQ(stat.status, 1) << c.instance << "\n" << stat_text;
        EXPECT_EQ(CountOf(stat_text, c.message), 1u) << c.instance << "\n" << stat_text;
        EXPECT_EQ(stat_text.find("VERI-1071"), std::string::npos) << c.instance << "\n" << stat_text;
    }
}

// A net whose net type resolves its drivers by a function is refused (its value is the
// function's of all drivers), whether declared in the unit or as a port.
TEST(Hdlx2ElaborateDecls, ResolvedNetTypesRefused)
{
    const std::string package = "package np;\n"
                                "  function automatic logic [7:0] wired_or(input logic [7:0] d []);\n"
                                "    wired_or = '0;\n    foreach (d[i]) wired_or |= d[i];\n  endfunction\n"
                                "  nettype logic [7:0] wor8_t with wired_or;\n  nettype wor8_t again_t;\nendpackage\n";
    const char *const bodies[] = {
        "module top (input logic [7:0] a, b, output logic [7:0] z);\n  np::wor8_t w;\n  assign w = a;\n"
        "  assign w = b;\n  assign z = w;\nendmodule\n",
        "module top (input logic [7:0] a, output logic [7:0] z);\n  np::again_t w;\n  assign w = a;\n"
        "  assign z = w;\nendmodule\n",
        "module top (input logic [7:0] a, output np::wor8_t z);\n  assign z = a;\nendmodule\n",
    };
    ToolDir dir;
    for (size_t i = 0; i < sizeof bodies / sizeof bodies[0]; i++) {
        const std::string file = dir.File("rn" + std::to_string(i) + ".sv");
        WriteFile(file, package + bodies[i]);
        const ToolRun run = RunElaborate(file, "top", dir.File("rn" + std::to_string(i) + "_net.v"), {"-m", "sv2017"});
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 1) << bodies[i] << "\n" << text;
        const std::string expected =
            "ERROR: a net of a net type with a resolution function is not yet supported for synthesis (VERI-1333)";
        const size_t first = text.find("ERROR");
        EXPECT_EQ(first == std::string::npos ? 1 : text.compare(first, expected.size(), expected), 0)
            << bodies[i] << "\n" << text;
    }
}

// A range computed by a chain of lets each calling the one before (deeper than a short
// fixed bound) is evaluated: the width follows the whole chain.
TEST(Hdlx2ElaborateDecls, DeepLetChainSizesADeclaration)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const int depth = 150;
    std::string source = "module top (input logic a, output int y, output logic z);\n  let l0(x) = x + 1;\n";
    for (int i = 1; i < depth; i++)
        source += "  let l" + std::to_string(i) + "(x) = l" + std::to_string(i - 1) + "(x) + 1;\n";
    source += "  localparam int P = l" + std::to_string(depth - 1) + "(0);\n  logic [P-1:0] w;\n"
              "  assign w = {P{a}};\n  assign y = $bits(w);\n  assign z = w[P-1];\nendmodule\n";
    const std::string reference = "module top(input a, output [31:0] y, output z);\n  assign y = 32'd" +
                                  std::to_string(depth) + ";\n  assign z = a;\nendmodule\n";
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {{"let_chain", source, reference, false}});
    ASSERT_EQ(proofs.size(), 1u);
}

} // namespace
