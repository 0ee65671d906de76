// Expressions of RTL elaboration through `hdlx2 --elaborate`: streaming concatenations as
// assignment targets (continuous and procedural, of packed items and of unpacked arrays,
// sources wider than the stream), automatic variables of blocks that start at their type's
// default, static locals of initial blocks read before any write, variables read with their
// declared sign, the constant methods of enumerations, constants taking their context's width
// and sign, conditional predicates (`&&&`) and the refusal of pattern matching;
// proven equal by Yosys to references written in plain Verilog, and a changed reference
// refuted.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct ExprDesign {
    const char *name;
    const char *source;
    const char *reference;
    bool has_state;
    const char *mutate_from;  // a piece of the reference, changed into mutate_to
    const char *mutate_to;
};

const ExprDesign kExprDesigns[] = {
    // A '>>' target splits like a concatenation; a '<<' target puts the slices back where
    // the stream took them (ten bits in slices of four: the two-bit remainder last); a wider
    // source gives its leftmost bits. Constant functions (the parameters) unpack alike.
    {"stream_targets",
     "module top(input logic [15:0] p, input logic [9:0] q, input logic [11:0] w,\n"
     "           output logic [7:0] hi, lo, output logic [3:0] x, output logic [5:0] y, output logic [3:0] m, n,\n"
     "           output logic [9:0] k, output logic [7:0] kw);\n"
     "  function automatic logic [9:0] unstream(input logic [9:0] v);\n"
     "    logic [3:0] a; logic [5:0] b;\n"
     "    {<<4{a, b}} = v;\n"
     "    return {a, b};\n"
     "  endfunction\n"
     "  function automatic logic [7:0] leftmost(input logic [11:0] v);\n"
     "    logic [3:0] a, b;\n"
     "    {>>{a, b}} = v;\n"
     "    return {a, b};\n"
     "  endfunction\n"
     "  localparam logic [9:0] K = unstream(10'b1011001110);\n"
     "  localparam logic [7:0] KW = leftmost(12'habc);\n"
     "  assign {>>{hi, lo}} = p;\n"
     "  assign {<<4{x, y}} = q;\n"
     "  assign {>>{m, n}} = w;\n"
     "  assign k = K;\n"
     "  assign kw = KW;\n"
     "endmodule\n",
     "module top(input [15:0] p, input [9:0] q, input [11:0] w,\n"
     "           output [7:0] hi, lo, output [3:0] x, output [5:0] y, output [3:0] m, n, output [9:0] k, output [7:0] kw);\n"
     "  assign k = 10'b1000111011;\n"
     "  assign kw = 8'hab;\n"
     "  assign hi = p[15:8];\n"
     "  assign lo = p[7:0];\n"
     "  assign x = {q[1:0], q[5:4]};\n"
     "  assign y = {q[3:2], q[9:6]};\n"
     "  assign m = w[11:8];\n"
     "  assign n = w[7:4];\n"
     "endmodule\n",
     false, "q[3:2], q[9:6]", "q[9:6], q[3:2]"},
    // In processes: words of memories unpacked from a stream and streamed again, a '<<'
    // stream of bytes as the source of a '>>' target, a stream of one bit slices.
    {"stream_memories_in_process",
     "module top(input logic [31:0] h, input logic [7:0] r, output logic [15:0] o0, o1,\n"
     "           output logic [31:0] back, output logic [7:0] rev);\n"
     "  typedef logic [15:0] half_t;\n"
     "  half_t halves [2];\n"
     "  logic [15:0] words [0:1];\n"
     "  always_comb begin\n"
     "    {>>{words}} = h;\n"
     "    {>>{halves}} = {<<byte{h}};\n"
     "    back = {<<16{halves}};\n"
     "    {<<{rev}} = r;\n"
     "  end\n"
     "  assign o0 = words[0];\n"
     "  assign o1 = words[1];\n"
     "endmodule\n",
     "module top(input [31:0] h, input [7:0] r, output [15:0] o0, o1, output [31:0] back, output [7:0] rev);\n"
     "  assign o0 = h[31:16];\n"
     "  assign o1 = h[15:0];\n"
     "  wire [31:0] swapped = {h[7:0], h[15:8], h[23:16], h[31:24]};\n"
     "  assign back = {swapped[15:0], swapped[31:16]};\n"
     "  assign rev = {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};\n"
     "endmodule\n",
     false, "swapped[15:0], swapped[31:16]", "swapped[31:16], swapped[15:0]"},
    // A source whose width is known only from its value: a member of a value of a type
    // parameter.
    {"stream_of_type_parameter_member",
     "package p;\n"
     "  typedef union packed { logic [15:0] dword; logic [1:0][7:0] word; } data_t;\n"
     "  typedef struct packed { logic [3:0] op; data_t data; } req_t;\n"
     "endpackage\n"
     "module top import p::*; #(parameter type T = req_t) (input logic [19:0] d, output logic [7:0] hi, lo);\n"
     "  T cur;\n"
     "  assign cur = d;\n"
     "  always_comb {>>{hi, lo}} = cur.data.dword;\n"
     "endmodule\n",
     "module top(input [19:0] d, output [7:0] hi, lo);\n"
     "  assign hi = d[15:8];\n"
     "  assign lo = d[7:0];\n"
     "endmodule\n",
     false, "assign lo = d[7:0]", "assign lo = d[11:4]"},
    // Automatic variables of a block: a memory filled word by word and streamed, a two-state
    // counter that starts at 0 each time the block runs, a vector written in parts.
    {"automatic_locals",
     "module top(input logic clk, input logic [7:0] b0, b1, b2, input logic [3:0] a,\n"
     "           output logic [23:0] eth, output logic [2:0] ones, output logic [7:0] parts, output logic [7:0] q);\n"
     "  always_comb begin\n"
     "    automatic logic [7:0] eb [3];\n"
     "    automatic int cnt;\n"
     "    automatic logic [7:0] t;\n"
     "    foreach (eb[i]) eb[i] = i == 0 ? b0 : i == 1 ? b1 : b2;\n"
     "    eth = {<<8{eb}};\n"
     "    for (int i = 0; i < 4; i++) cnt += a[i];\n"
     "    ones = cnt[2:0];\n"
     "    t[3:0] = a;\n"
     "    t[7:4] = ~a;\n"
     "    parts = t;\n"
     "  end\n"
     "  always_ff @(posedge clk) begin\n"
     "    automatic bit [7:0] acc;\n"
     "    acc[0] = a[0];\n"
     "    q <= acc + b0;\n"
     "  end\n"
     "endmodule\n",
     "module top(input clk, input [7:0] b0, b1, b2, input [3:0] a,\n"
     "           output [23:0] eth, output [2:0] ones, output [7:0] parts, output reg [7:0] q);\n"
     "  assign eth = {b2, b1, b0};\n"
     "  assign ones = a[0] + a[1] + a[2] + a[3];\n"
     "  assign parts = {~a, a};\n"
     "  always @(posedge clk) q <= {7'b0, a[0]} + b0;\n"
     "endmodule\n",
     true, "{7'b0, a[0]} + b0", "{7'b1, a[0]} + b0"},
    // A variable reads with its declared sign: a signed loop index set from an unsigned
    // parameter counts below zero (it ran on to index -1), a signed local compares as signed.
    {"variables_keep_their_sign",
     "module top(input logic [7:0] v, output int unsigned lz, output logic [3:0] hi);\n"
     "  localparam int unsigned W = 7;\n"
     "  function automatic int unsigned lead_zeros(input logic [W:0] x);\n"
     "    for (int i = W; i >= 0; i--)\n"
     "      if (x[i]) return unsigned'(W - i);\n"
     "    return W + 1;\n"
     "  endfunction\n"
     "  assign lz = lead_zeros(v);\n"
     "  always_comb begin\n"
     "    automatic int k = W;\n"
     "    hi = k - 8 < 0 ? v[3:0] : v[7:4];\n"
     "  end\n"
     "endmodule\n",
     "module top(input [7:0] v, output [31:0] lz, output [3:0] hi);\n"
     "  function [31:0] lz_f(input [7:0] x);\n"
     "    integer i; reg found;\n"
     "    begin\n"
     "      lz_f = 8; found = 0;\n"
     "      for (i = 7; i >= 0; i = i - 1) if (!found && x[i]) begin lz_f = 7 - i; found = 1; end\n"
     "    end\n"
     "  endfunction\n"
     "  assign lz = lz_f(v);\n"
     "  assign hi = v[3:0];\n"
     "endmodule\n",
     false, "assign hi = v[3:0]", "assign hi = v[7:4]"},
    // The constant methods of an enumeration beside its stepping: first(), last(), num().
    {"enum_first_last_num",
     "module top(input logic clk, rst, go, output logic [2:0] y, f, l, output int n);\n"
     "  typedef enum logic [2:0] {A = 3'd1, B = 3'd2, C = 3'd5, D = 3'd6} st_e;\n"
     "  st_e st;\n"
     "  function automatic st_e wrap(st_e p);\n"
     "    return (p == p.last()) ? p.first() : p.next();\n"
     "  endfunction\n"
     "  always_ff @(posedge clk) if (rst) st <= st.first(); else if (go) st <= wrap(st);\n"
     "  assign y = st;\n"
     "  assign f = st.first();\n"
     "  assign l = st.last();\n"
     "  assign n = st.num() - 1;\n"
     "endmodule\n",
     "module top(input clk, rst, go, output reg [2:0] y, output [2:0] f, l, output [31:0] n);\n"
     "  always @(posedge clk)\n"
     "    if (rst) y <= 3'd1;\n"
     "    else if (go) y <= y == 3'd6 ? 3'd1 : y == 3'd1 ? 3'd2 : y == 3'd2 ? 3'd5 : y == 3'd5 ? 3'd6 : y;\n"
     "  assign f = 3'd1;\n"
     "  assign l = 3'd6;\n"
     "  assign n = 3;\n"
     "endmodule\n",
     true, "3'd6 ? 3'd1", "3'd6 ? 3'd2"},
    // Static variables of an initial block's blocks start at their type's default when read
    // or written in part before any write: $cast into an enumeration reads the old value,
    // a two-state vector is built bit by bit, an int accumulates from 0.
    {"initial_block_locals_start_at_default",
     "module top(output logic [1:0] y, output logic [7:0] k, output logic ok);\n"
     "  typedef enum logic [1:0] {IDLE, RUN, HALT} st_e;\n"
     "  logic [1:0] r0;\n"
     "  logic [7:0] r1;\n"
     "  logic r2;\n"
     "  initial begin\n"
     "    st_e e;\n"
     "    int cnt;\n"
     "    bit [3:0] acc;\n"
     "    r2 = $cast(e, 3);\n"
     "    if (!$cast(e, 2)) r0 = 2'd0;\n"
     "    else r0 = e;\n"
     "    for (int i = 0; i < 3; i++) begin\n"
     "      acc[i] = 1'b1;\n"
     "      cnt += i;\n"
     "    end\n"
     "    r1 = {acc, cnt[3:0]};\n"
     "  end\n"
     "  assign y = r0;\n"
     "  assign k = r1;\n"
     "  assign ok = r2;\n"
     "endmodule\n",
     "module top(output [1:0] y, output [7:0] k, output ok);\n"
     "  assign y = 2'd2;\n"
     "  assign k = 8'b0111_0011;\n"
     "  assign ok = 1'b0;\n"
     "endmodule\n",
     false, "8'b0111_0011", "8'b0111_0010"},
    // Logical operators in one chain: `&&`, `||` and `->` mixed, vector operands taken by
    // their truth, a constant left operand deciding the step without the right one, and a
    // logical result widened into a wider context.
    {"logical_chains",
     "module top #(parameter P = 0) (input logic [3:0] v, w, input logic a, b, c, output logic y, z, t, output logic [3:0] k);\n"
     "  assign y = v && w || a && !b || c;\n"
     "  assign z = P && v || (1'b1 || a) && w;\n"
     "  assign t = (a -> b) && v || (w[1:0] -> c);\n"
     "  assign k = (v && w) + (a || b) + 4'd2;\n"
     "endmodule\n",
     "module top(input [3:0] v, w, input a, b, c, output y, z, t, output [3:0] k);\n"
     "  assign y = ((|v) & (|w)) | (a & ~b) | c;\n"
     "  assign z = |w;\n"
     "  assign t = ((~a | b) & (|v)) | (~(|w[1:0]) | c);\n"
     "  assign k = ((|v) & (|w)) + (a | b) + 4'd2;\n"
     "endmodule\n",
     false, "assign z = |w", "assign z = |v"},
    // Casts to four-state types of values that hold x bits beside nets keep the x bits.
    {"four_state_casts_of_unknown_bits",
     "module top(input logic [3:0] a, b, output logic [7:0] y, output logic [5:0] z);\n"
     "  typedef logic [7:0] byte_t;\n"
     "  assign y = byte_t'({a, 4'bx});\n"
     "  assign z = 6'({2'bx, b});\n"
     "endmodule\n",
     "module top(input [3:0] a, b, output [7:0] y, output [5:0] z);\n"
     "  assign y = {a, 4'bx};\n"
     "  assign z = {2'bx, b};\n"
     "endmodule\n",
     false, "assign z = {2'bx, b}", "assign z = {2'bx, ~b}"},
    // The truth of a logical operator, a reduction or `!` is one bit, zero-extended in a wider
    // context, also when a fill literal is its operand (not replicated like the literal).
    {"fill_literal_truths",
     "module top(input logic [3:0] a, input logic [7:0] b, output logic [3:0] o0, o1, o2, o3, o4, o5, o6);\n"
     "  assign o0 = ('0 || a);\n"
     "  assign o1 = (!'0);\n"
     "  assign o2 = (&'1);\n"
     "  assign o3 = ('1 && a && b);\n"
     "  assign o4 = (|'1) + a;\n"
     "  assign o5 = ~('1 && a);\n"
     "  assign o6 = (a || '0);\n"
     "endmodule\n",
     "module top(input [3:0] a, input [7:0] b, output [3:0] o0, o1, o2, o3, o4, o5, o6);\n"
     "  assign o0 = {3'b000, |a};\n"
     "  assign o1 = 4'd1;\n"
     "  assign o2 = 4'd1;\n"
     "  assign o3 = {3'b000, (|a) & (|b)};\n"
     "  assign o4 = a + 4'd1;\n"
     "  assign o5 = {3'b111, ~(|a)};\n"
     "  assign o6 = {3'b000, |a};\n"
     "endmodule\n",
     false, "assign o3 = {3'b000, (|a) & (|b)};", "assign o3 = {4{(|a) & (|b)}};"},
    // An integral value given to a real parameter is made at its own width, then converted:
    // no wider context widens `~1'b0` or `-(4'd1)`, and a 4-bit sum wraps.
    {"real_parameters_of_integral_values",
     "module top(input [3:0] a, output [7:0] o0, o1, o2, o3, o4, o5);\n"
     "  localparam real B = ~1'b0;\n"
     "  localparam real E = -(4'd1);\n"
     "  localparam real F = ~4'd0;\n"
     "  localparam real G = 4'd15 + 4'd1;\n"
     "  localparam real S = 4'sd7 + 4'sd1;\n"
     "  localparam integer I = 4'd15 + 4'd1;\n"
     "  assign o0 = B;\n"
     "  assign o1 = E;\n"
     "  assign o2 = F;\n"
     "  assign o3 = G;\n"
     "  assign o4 = S;\n"
     "  assign o5 = I;\n"
     "endmodule\n",
     "module top(input [3:0] a, output [7:0] o0, o1, o2, o3, o4, o5);\n"
     "  assign o0 = 8'd1;\n"
     "  assign o1 = 8'd15;\n"
     "  assign o2 = 8'd15;\n"
     "  assign o3 = 8'd0;\n"
     "  assign o4 = 8'hf8;\n"
     "  assign o5 = 8'd16;\n"
     "endmodule\n",
     false, "assign o1 = 8'd15;", "assign o1 = 8'd0;"},
    // A real condition is true when it is not 0.0: 0.25 and an infinite quotient choose the
    // first branch, in constant and RTL conditions, an if and a parameter's value.
    {"real_conditions",
     "module top(input [3:0] a, b, input d, output [3:0] o0, o1, o2, o4, output reg [3:0] o3);\n"
     "  localparam real Q = 0.25;\n"
     "  localparam real R = 2.5 / 0;\n"
     "  localparam integer K = Q ? 3 : 4;\n"
     "  assign o0 = Q ? a : b;\n"
     "  assign o1 = R ? 4'd3 : 4'd4;\n"
     "  assign o2 = d ? (Q ? a : b) : 4'd5;\n"
     "  always @* if (-Q) o3 = b; else o3 = a;\n"
     "  assign o4 = K;\n"
     "endmodule\n",
     "module top(input [3:0] a, b, input d, output [3:0] o0, o1, o2, o3, o4);\n"
     "  assign o0 = a;\n"
     "  assign o1 = 4'd3;\n"
     "  assign o2 = d ? a : 4'd5;\n"
     "  assign o3 = b;\n"
     "  assign o4 = 4'd3;\n"
     "endmodule\n",
     false, "assign o2 = d ? a : 4'd5;", "assign o2 = d ? b : 4'd5;"},
    // A conditional with a real operand is real: its integral operand is made at its own
    // width and sign, then converted (`~40'd8` stays 40 bits, a 4-bit sum wraps).
    {"real_conditional_operands",
     "module top(input d, input signed [3:0] a, input [3:0] b, output [70:0] o0, output [63:0] o1,\n"
     "           output [7:0] o2, o3);\n"
     "  localparam signed [70:0] P = 2.5 ? ~40'd8 : 1.5;\n"
     "  assign o0 = P;\n"
     "  assign o1 = d ? ~40'd8 : 1.5;\n"
     "  assign o2 = d ? a : 2.0;\n"
     "  assign o3 = d ? (b + 4'd15) : 2.0;\n"
     "endmodule\n",
     "module top(input d, input signed [3:0] a, input [3:0] b, output [70:0] o0, output [63:0] o1,\n"
     "           output [7:0] o2, o3);\n"
     "  wire [3:0] s = b + 4'd15;\n"
     "  assign o0 = 71'h00fffffffff7;\n"
     "  assign o1 = d ? 64'h000000fffffffff7 : 64'd2;\n"
     "  assign o2 = d ? {{4{a[3]}}, a} : 8'd2;\n"
     "  assign o3 = d ? {4'b0000, s} : 8'd2;\n"
     "endmodule\n",
     false, "assign o3 = d ? {4'b0000, s} : 8'd2;", "assign o3 = d ? {4'b0000, b} + 8'd15 : 8'd2;"},
    // The argument of $signed and $unsigned is self-determined, so an unsized literal in it
    // has its own width ('1 is one bit), extended by the result's sign, never filled again
    // to the width of the comparison or the target.
    {"sign_functions_of_unsized_literals",
     "module top(input [1:0] a, output y0, y1, y2, y3, output [3:0] y4, output [39:0] y5);\n"
     "  localparam P = 2'b01 == $signed('1);\n"
     "  assign y0 = a == $signed('1);\n"
     "  assign y1 = a == $unsigned('1);\n"
     "  assign y2 = a == '1;\n"
     "  assign y3 = P;\n"
     "  assign y4 = $signed('1);\n"
     "  assign y5 = $unsigned('1) + a;\n"
     "endmodule\n",
     "module top(input [1:0] a, output y0, y1, y2, y3, output [3:0] y4, output [39:0] y5);\n"
     "  assign y0 = a == 2'b01;\n"
     "  assign y1 = a == 2'b01;\n"
     "  assign y2 = a == 2'b11;\n"
     "  assign y3 = 1'b1;\n"
     "  assign y4 = 4'b1111;\n"
     "  assign y5 = {38'd0, a} + 40'd1;\n"
     "endmodule\n",
     false, "assign y0 = a == 2'b01;", "assign y0 = a == 2'b11;"},
    // A comparison with a fill literal is one bit, zero-extended to a wider target, in a
    // process as in a continuous assignment.
    {"comparisons_with_fill_literals",
     "module top(input [3:0] a, output logic [5:0] y0, output [5:0] y1, y2, y3, y4);\n"
     "  always @* y0 = a[3] >= '1;\n"
     "  assign y1 = a[2] < '1;\n"
     "  assign y2 = '1 === a[1];\n"
     "  assign y3 = a[0] != '0;\n"
     "  assign y4 = ('1 == a) + 6'd2;\n"
     "endmodule\n",
     "module top(input [3:0] a, output [5:0] y0, y1, y2, y3, y4);\n"
     "  assign y0 = {5'd0, a[3]};\n"
     "  assign y1 = {5'd0, ~a[2]};\n"
     "  assign y2 = {5'd0, a[1]};\n"
     "  assign y3 = {5'd0, a[0]};\n"
     "  assign y4 = {5'd0, &a} + 6'd2;\n"
     "endmodule\n",
     false, "assign y0 = {5'd0, a[3]};", "assign y0 = {6{a[3]}};"},
    // Constants take the width and sign of their context before an operator applies: '1
    // under ~ fills the target first, a size cast evaluates its operand at the cast's width
    // (so ~3'b101 is inverted at 8 bits), a negated signed literal in an unsigned
    // comparison is extended as unsigned, a negated signed literal sign-extends before the
    // minus.
    {"constants_take_their_context",
     "module top(input [3:0] a, output [7:0] y0, y1, y2, output y3, output [7:0] y4);\n"
     "  assign y0 = ~('1) | a;\n"
     "  assign y1 = 8'(~3'b101);\n"
     "  assign y2 = 3'('1) + a;\n"
     "  assign y3 = a == ((-1) * -8'sd5);\n"
     "  assign y4 = -(4'sb1010) >>> a[1:0];\n"
     "endmodule\n",
     "module top(input [3:0] a, output [7:0] y0, y1, y2, output y3, output [7:0] y4);\n"
     "  wire signed [7:0] six = 8'sd6;\n"
     "  assign y0 = {4'd0, a};\n"
     "  assign y1 = 8'b11111010;\n"
     "  assign y2 = 8'd7 + {4'd0, a};\n"
     "  assign y3 = a == 4'd5;\n"
     "  assign y4 = six >>> a[1:0];\n"
     "endmodule\n",
     false, "assign y1 = 8'b11111010;", "assign y1 = 8'b00000010;"},
    // `&&&` in an if condition and in a conditional operator: both sides hold, of vectors
    // too (their truth), and a side that is constant zero makes the condition false.
    {"conditional_predicates",
     "module top(input [3:0] a, input s, output logic [3:0] y0, output [3:0] y1, y2);\n"
     "  always_comb if (s &&& a[0]) y0 = a; else y0 = ~a;\n"
     "  assign y1 = (a[3:2] &&& a[1:0]) ? 4'd5 : a;\n"
     "  assign y2 = (s &&& 1'b0) ? a : 4'd9;\n"
     "endmodule\n",
     "module top(input [3:0] a, input s, output [3:0] y0, y1, y2);\n"
     "  assign y0 = (s & a[0]) ? a : ~a;\n"
     "  assign y1 = ((|a[3:2]) & (|a[1:0])) ? 4'd5 : a;\n"
     "  assign y2 = 4'd9;\n"
     "endmodule\n",
     false, "assign y1 = ((|a[3:2]) & (|a[1:0]))", "assign y1 = ((|a[3:2]) | (|a[1:0]))"},
};

// The netlist of each design equals its reference, and a changed reference is refuted.
TEST(Hdlx2ElaborateExpr, DesignsProvenAndChangedReferencesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kExprDesigns) {
        designs.push_back({d.name, d.source, d.reference, d.has_state});
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// Pattern matching is refused with one message at the match, in an if condition, beside
// `&&&` and in a conditional operator; a case statement with `matches` is refused as such.
TEST(Hdlx2ElaborateExpr, PatternMatchingRefused)
{
    struct Case {
        const char *name;
        const char *item;
        const char *message;
    };
    const char *const refusal = "(3): ERROR: pattern matching is not supported for synthesis (VERI-1685)";
    const Case cases[] = {
        {"if_matches_constant", "always_comb if (a matches 8'd3) y = 8'd1; else y = 8'd0;", refusal},
        {"if_matches_with_predicate", "always_comb if (a matches .n &&& n > 8'd3) y = n; else y = 8'd0;", refusal},
        {"conditional_operator", "assign y = (a matches .n) ? n : 8'd0;", refusal},
        {"case_matches", "always_comb case (a) matches\n    8'b1???????: y = 8'd1;\n    default: y = 8'd0;\n  endcase",
         "ERROR: case matches statement is not supported for synthesis (VERI-1685)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string("module top(input logic [7:0] a, output logic [7:0] y);\n\n  ") + c.item +
                              "\nendmodule\n");
        const ToolRun run = RunElaborate(source, "top", dir.File(std::string(c.name) + "_net.v"), {"-m", "sv2017"});
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 1) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "ERROR"), 1u) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, c.message), 1u) << c.name << "\n" << text;
    }
}

// Chains of thousands of logical operators are built in a loop, in time linear in
// their length and within a 1 MB stack; the netlist equals the reduction the chain spells,
// also of a chain of conditional predicates (`&&&`) in an if condition.
// So is a conditional chain (c ? x : d ? y : ...) as long as the parser takes: after its
// first 16 links the conditions repeat, so it equals those 16.
TEST(Hdlx2ElaborateExpr, LongLogicalChainsOnASmallStack)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::string all, any, pick, pick16, both;
    for (int i = 0; i < 5000; ++i) {
        const std::string bit = "a[" + std::to_string(i % 16) + "]";
        all += (i ? " && " : "") + bit;
        any += (i ? " || " : "") + bit;
        both += (i ? " &&& " : "") + bit;
    }
    for (int i = 0; i < 19000; ++i) {
        const std::string link = "c[" + std::to_string(i % 16) + "] ? a[" + std::to_string((i + 3) % 16) + "] : ";
        pick += link;
        if (i < 16) pick16 += link;
    }
    const std::string source = dir.File("chain.sv"), gold = dir.File("chain_gold.v"), net = dir.File("chain_net.v");
    WriteText(source, "module top(input logic [15:0] a, input logic [15:0] c, output logic y, z, w, v);\n  assign y = " + all +
                          ";\n  assign z = " + any + ";\n  assign w = " + pick + "1'b0;\n  always_comb if (" + both +
                          ") v = 1'b1; else v = 1'b0;\nendmodule\n");
    WriteText(gold, "module top(input [15:0] a, input [15:0] c, output y, z, w, v);\n  assign y = &a;\n  assign z = |a;\n"
                    "  assign w = " + pick16 + "1'b0;\n  assign v = &a;\nendmodule\n");
    const ToolRun run =
        RunShell("ulimit -s 1024 && '" + ToolPath() + "' -m sv2017 --elaborate --top top -o '" + net + "' '" + source + "'");
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    EquivCase c;
    c.name = "chain";
    c.gold = gold;
    c.gate = net;
    c.top = "top";
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, {c}, &log)) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}

// Left-deep chains of comparisons, of shifts and of powers (`a ** b ** c` is `(a ** b) ** c`)
// elaborate in a loop within a 1 MB stack (4,000 links overflowed it): 50 links of operands
// of mixed widths and signs equal what Yosys reads of the source, and 4,000 links over every
// input equal the chain's value worked out here (a comparison below is one unsigned bit, sized
// against the next operand; a shift or power keeps the 4-bit context and takes the operand's
// bits as its amount or exponent). Yosys proves no power of a variable exponent: those rows
// are simulated only, with unsigned exponents (a negative one has rules of its own).
TEST(Hdlx2ElaborateExpr, ComparisonAndShiftChainsOnASmallStack)
{
    if (!HasProgram("yosys") || !HasProgram("iverilog")) GTEST_SKIP() << "yosys or iverilog is not installed";
    struct Row {
        const char *name;
        std::vector<const char *> ops; // taken in turn along the chain
    };
    const Row rows[] = {
        {"eq", {"=="}}, {"ne", {"!="}}, {"lt", {"<"}}, {"le", {"<="}}, {"gt", {">"}}, {"ge", {">="}},
        {"case_eq", {"==="}}, {"case_ne", {"!=="}}, {"shl", {"<<"}}, {"shr", {">>"}}, {"ashl", {"<<<"}},
        {"ashr", {">>>"}}, {"equalities", {"==", "!==", "!=", "==="}}, {"relations", {"<", ">=", "<=", ">"}}, {"shifts", {"<<", ">>>", ">>", "<<<"}},
        {"pow", {"**"}},
    };
    const auto has_power = [](const Row &row) {
        return std::find_if(row.ops.begin(), row.ops.end(), [](const char *op) { return std::string(op) == "**"; }) != row.ops.end();
    };
    const char *const operands[] = {"b", "c", "d"}, *const unsigned_operands[] = {"b[1:0]", "c", "d[2:0]"};
    auto chain = [&](const Row &row, int n) {
        std::string text = "a";
        const char *const *names = has_power(row) ? &unsigned_operands[0] : &operands[0];
        for (int i = 0; i < n; ++i) text += std::string(" ") + row.ops[(size_t)i % row.ops.size()] + " " + names[i % 3];
        return text;
    };
    const std::string ports = "(input [2:0] a, input signed [1:0] b, input c, input signed [2:0] d, output [" +
                              std::to_string(4 * std::size(rows) - 1) + ":0] z);\n";
    auto module = [&](const char *name, int n, bool provable) {
        std::string text = std::string("module ") + name + ports;
        for (size_t k = 0; k < std::size(rows); ++k)
            text += "  assign z[" + std::to_string(4 * k + 3) + ":" + std::to_string(4 * k) + "] = " +
                    (provable && has_power(rows[k]) ? std::string("4'd0") : chain(rows[k], n)) + ";\n";
        return text + "endmodule\n";
    };
    ToolDir dir;
    auto elaborate = [&dir](const std::string &source, const std::string &net) {
        return RunShell("ulimit -s 1024 && '" + ToolPath() + "' --elaborate --top top -o '" + net + "' '" + source + "'");
    };
    const std::string short_source = dir.File("short.v"), short_net = dir.File("short_net.v");
    WriteText(short_source, module("top", 50, true));
    const ToolRun short_run = elaborate(short_source, short_net);
    ASSERT_EQ(short_run.status, 0) << short_run.err.substr(0, 2000);
    EquivCase c;
    c.name = "short";
    c.gold = short_source;
    c.gate = short_net;
    c.top = "top";
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, {c}, &log)) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);

    const int n = 4000;
    const std::string long_source = dir.File("long.v"), long_net = dir.File("long_net.v"), bench = dir.File("long_tb.v");
    WriteText(long_source, module("top", n, false));
    const ToolRun long_run = elaborate(long_source, long_net);
    ASSERT_EQ(long_run.status, 0) << long_run.err.substr(0, 2000);
    EXPECT_EQ(long_run.err.find("ERROR"), std::string::npos) << long_run.err.substr(0, 2000);
    // Inputs v: a = v[2:0], b = v[4:3], c = v[5], d = v[8:6]; the expected z of each, in hex.
    std::string table;
    for (unsigned v = 0; v < 512; ++v) {
        const unsigned value[] = {(v >> 3) & 3, (v >> 5) & 1, (v >> 6) & 7};
        std::string word(std::size(rows), '0');
        for (size_t k = 0; k < std::size(rows); ++k) {
            unsigned x = v & 7;
            for (int i = 0; i < n; ++i) {
                const std::string op = rows[k].ops[(size_t)i % rows[k].ops.size()];
                const unsigned y = value[i % 3];
                if (op == "==" || op == "===") x = x == y;
                else if (op == "!=" || op == "!==") x = x != y;
                else if (op == "<") x = x < y;
                else if (op == "<=") x = x <= y;
                else if (op == ">") x = x > y;
                else if (op == ">=") x = x >= y;
                else if (op == "<<" || op == "<<<") x = (x << y) & 15;
                else if (op == "**") {
                    unsigned power = 1;
                    for (unsigned j = 0; j < y; ++j) power = (power * x) & 15;
                    x = power;
                } else x = x >> y;
            }
            word[std::size(rows) - 1 - k] = "0123456789abcdef"[x];
        }
        table += "    z_of[" + std::to_string(v) + "] = 'h" + word + ";\n";
    }
    WriteText(bench, "module tb;\n  reg [8:0] v;\n  wire [" + std::to_string(4 * std::size(rows) - 1) +
                         ":0] z;\n  reg [" + std::to_string(4 * std::size(rows) - 1) + ":0] z_of [0:511];\n"
                         "  top u(.a(v[2:0]), .b(v[4:3]), .c(v[5]), .d(v[8:6]), .z(z));\n  integer i;\n  initial begin\n" +
                         table +
                         "    for (i = 0; i < 512; i = i + 1) begin\n      v = i;\n      #1;\n"
                         "      if (z !== z_of[i][" + std::to_string(4 * std::size(rows) - 1) +
                         ":0]) $display(\"FAIL %0d: %h %h\", i, z, z_of[i]);\n    end\n  end\nendmodule\n");
    EXPECT_TRUE(IcarusSimulates(dir, {bench, long_net}, &log)) << log.substr(0, 3000);
}

// Parameters and enumeration literals each naming the one before several times elaborate in
// time linear in the chain (each was evaluated, sized and typed again along every path
// through the chain: 16 took minutes), with the values the chain spells; a literal list
// nests one evaluation deep (5,000 crashed a 1 MB stack); a parameter chain deeper than the
// nesting bound is its one error (it crashed past 5,000).
TEST(Hdlx2ElaborateExpr, ParameterChainsOnASmallStack)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::string text = "module top(input [7:0] a, output [15:0] y, output [31:0] z, output [7:0] w);\n"
                       "  localparam p0 = 5;\n  localparam real r0 = 1.0;\n  localparam [7:0] q0 = 8'd7;\n";
    unsigned q = 7;
    for (int i = 1; i < 40; ++i) {
        const std::string n = std::to_string(i), m = std::to_string(i - 1);
        text += "  localparam p" + n + " = (p" + m + " + p" + m + " + p" + m + ") / 3 + 1;\n";
        text += "  localparam real r" + n + " = r" + m + " * 2 - r" + m + " + 0.5;\n";
        text += "  localparam [7:0] q" + n + " = q" + m + " + q" + m + " + q" + m + ";\n";
        q = (q * 3) & 0xff;
    }
    text += "  assign y = p39 * a;\n  assign z = r39;\n  assign w = q39 ^ a;\nendmodule\n";
    const std::string source = dir.File("chain.v"), gold = dir.File("chain_gold.v"), net = dir.File("chain_net.v");
    WriteText(source, text);
    WriteText(gold, "module top(input [7:0] a, output [15:0] y, output [31:0] z, output [7:0] w);\n"
                    "  assign y = 44 * a;\n  assign z = 21;\n  assign w = 8'd" + std::to_string(q) + " ^ a;\nendmodule\n");
    const ToolRun run = RunShell("ulimit -s 1024 && '" + ToolPath() + "' --elaborate --top top -o '" + net + "' '" + source + "'");
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    // Enumeration literals each valued from the one before (three times, then once 3,000
    // long), and 3,000 literals counting on from a parameter.
    std::string literals = "module top #(parameter P = 3) (input [31:0] a, output [31:0] y, z, output u, v);\n"
                           "  typedef enum int {T0 = 5";
    for (int i = 1; i < 30; ++i) {
        const std::string m = "T" + std::to_string(i - 1);
        literals += ", T" + std::to_string(i) + " = (" + m + " + " + m + " + " + m + ") / 3 + 1";
    }
    literals += "} t_e;\n  typedef enum int {A0 = 1";
    for (int i = 1; i < 3000; ++i) literals += ", A" + std::to_string(i) + " = A" + std::to_string(i - 1) + " + 2";
    literals += "} a_e;\n  typedef enum int {B0 = P";
    for (int i = 1; i <= 3000; ++i) literals += ", B" + std::to_string(i);
    literals += "} b_e;\n  assign y = T29 + A2999;\n  assign z = B3000;\n  assign u = a == A1500;\n  assign v = a == B7;\n"
                "endmodule\n";
    const std::string enums = dir.File("enums.sv"), enums_gold = dir.File("enums_gold.v"), enums_net = dir.File("enums_net.v");
    WriteText(enums, literals);
    WriteText(enums_gold, "module top(input [31:0] a, output [31:0] y, z, output u, v);\n  assign y = 34 + 5999;\n"
                          "  assign z = 3003;\n  assign u = a == 3001;\n  assign v = a == 10;\nendmodule\n");
    const ToolRun enums_run = RunShell("ulimit -s 1024 && '" + ToolPath() + "' -m sv2017 --elaborate --top top -o '" +
                                       enums_net + "' '" + enums + "'");
    ASSERT_EQ(enums_run.status, 0) << enums_run.err.substr(0, 2000);
    std::vector<EquivCase> proofs(2);
    proofs[0].name = "chain", proofs[0].gold = gold, proofs[0].gate = net, proofs[0].top = "top";
    proofs[1].name = "enums", proofs[1].gold = enums_gold, proofs[1].gate = enums_net, proofs[1].top = "top";
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);

    std::string deep = "module top(output [31:0] y);\n  localparam p0 = 1;\n";
    for (int i = 1; i < 6000; ++i) deep += "  localparam p" + std::to_string(i) + " = p" + std::to_string(i - 1) + " + 1;\n";
    WriteText(dir.File("deep.v"), deep + "  assign y = p5999;\nendmodule\n");
    const ToolRun refused = RunShell("ulimit -s 1024 && '" + ToolPath() + "' --elaborate -o '" + dir.File("deep_net.v") +
                                     "' '" + dir.File("deep.v") + "'");
    EXPECT_EQ(refused.status, 1) << refused.err.substr(0, 2000);
    EXPECT_NE(refused.err.find("stack overflow on recursion of 'expression'; the stack of 1024 KB has no room for a deeper level (VERI-2616)"),
              std::string::npos)
        << refused.err.substr(0, 2000);
}

// Structure types each holding the one before, on a 1 MB stack: a chain of 100 is a 4-bit
// variable like any other; one of 2,500 is refused with its error where it crashed. Analysis
// alone takes a chain of 1,000 structures and refuses a longer one at its 1,001st (each level's
// type was walked through all the levels below it, and 40,000 crashed the analysis).
TEST(Hdlx2ElaborateExpr, NestedStructureTypesOnASmallStack)
{
    ToolDir dir;
    struct Case {
        int depth;
        bool elaborate;
        int status;
        const char *message;  // in the errors, "" for none
    } const cases[] = {
        {100, true, 0, ""},
        {2500, true, 1, "stack overflow on recursion of 'data type'"},
        {1001, false, 0, ""},
        {40000, false, 1, "(1003): ERROR: stack overflow on recursion of 'data type'; limit of 1000 was exceeded (VERI-1244)"},
    };
    for (const Case &c : cases) {
        std::string text = "module top(input logic [3:0] a, output logic [3:0] y);\n  typedef logic [3:0] t0;\n";
        for (int i = 1; i < c.depth; ++i)
            text += "  typedef struct packed { t" + std::to_string(i - 1) + " m; } t" + std::to_string(i) + ";\n";
        text += "  t" + std::to_string(c.depth - 1) + " v;\n  assign v = a;\n  assign y = v;\nendmodule\n";
        const std::string stem = "nested" + std::to_string(c.depth);
        WriteText(dir.File(stem + ".sv"), text);
        const std::string elaborate = c.elaborate ? "--elaborate --top top -o '" + dir.File(stem + "_net.v") + "' " : "";
        const ToolRun run =
            RunShell("ulimit -s 1024 && '" + ToolPath() + "' -m sv2017 " + elaborate + "'" + dir.File(stem + ".sv") + "'");
        EXPECT_EQ(run.status, c.status) << c.depth << "\n" << run.err.substr(0, 2000);
        if (*c.message) {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << c.depth << "\n" << run.err.substr(0, 2000);
        } else {
            EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << c.depth << "\n" << run.err.substr(0, 2000);
            if (c.elaborate) {
                EXPECT_NE(ReadFile(dir.File(stem + "_net.v")).find("assign y[3] = a[3];"), std::string::npos) << c.depth;
            }
        }
    }
}

// Long chains whose every level asked about its whole subtree again (whether an operand is
// real, whether the operands are signed) elaborate in time linear in their length: 9,000
// powers and comparisons equal the functions they spell, a real at the end of such a
// power chain is still found (one refusal), and 200,000 levels elaborate or give the
// nesting bound's one error at once (they took minutes). So does a logical chain of one vector, whose
// gates all join one net (each join stepped over the references the joins before freed).
TEST(Hdlx2ElaborateExpr, PowerAndComparisonChains)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    // Operand i of a chain: a[0] first, then a[1] to a[3] in turn for powers (so that the
    // chain is no constant), a[i % 4] for comparisons.
    auto leaf = [](bool power, int i) { return power ? (i ? 1 + (i - 1) % 3 : 0) : i % 4; };
    auto chain = [&leaf](const char *op, int n, const char *last) {
        const bool power = std::string(op) == " ** ";
        std::string text;
        for (int i = 0; i < n; ++i) text += (i ? op : "") + std::string("a[") + std::to_string(leaf(power, i)) + "]";
        return last ? text + op + last : text;
    };
    // The value over the 16 inputs: both operators group from the left; x ** y of single
    // bits is y ? x : 1.
    const int n = 9000;
    std::string powers(16, '0'), compares(16, '0');
    for (int v = 0; v < 16; ++v) {
        auto bit = [&leaf, v](bool power, int i) { return (v >> leaf(power, i)) & 1; };
        int p = bit(true, 0), c = bit(false, 0);
        for (int i = 1; i < n; ++i) {
            p = bit(true, i) ? p : 1;
            c = c == bit(false, i);
        }
        powers[15 - v] = (char)('0' + p);
        compares[15 - v] = (char)('0' + c);
    }
    // The netlist keeps power cells, which Yosys cannot prove: Icarus checks the 16 inputs.
    const std::string source = dir.File("chains.sv"), bench = dir.File("chains_tb.v"), net = dir.File("chains_net.v");
    std::string all = "a";
    for (int i = 1; i < 100000; ++i) all += " && a";
    WriteText(source, "module top(input logic [3:0] a, output logic y, z, w);\n  assign y = " + chain(" ** ", n, nullptr) +
                          ";\n  assign z = " + chain(" == ", n, nullptr) + ";\n  assign w = " + all + ";\nendmodule\n");
    WriteText(bench, "module tb;\n  reg [3:0] a;\n  wire y, z, w;\n  wire [15:0] p = 16'b" + powers + ", c = 16'b" + compares +
                         ";\n  top u(.a(a), .y(y), .z(z), .w(w));\n  integer v;\n"
                         "  initial for (v = 0; v < 16; v = v + 1) begin\n    a = v;\n    #1;\n"
                         "    if (y !== p[v] || z !== c[v] || w !== |a) $display(\"FAIL %0d: %b %b %b\", v, y, z, w);\n"
                         "  end\nendmodule\n");
    const ToolRun run = RunShell("'" + ToolPath() + "' -m sv2017 --elaborate --top top -o '" + net + "' '" + source + "'");
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    std::string log;
    EXPECT_TRUE(IcarusSimulates(dir, {bench, net}, &log)) << log.substr(0, 3000);

    // How deep a chain may go before the nesting bound stops it depends on the build's frames
    // and the stack: a row that may elaborate either writes its netlist without an error or is
    // refused with the bound's one error (the depth's, or the stack's where that ran out first),
    // never taking long either way.
    struct Refused {
        const char *name;
        std::string expr;
        const char *message;
        bool may_elaborate;
    };
    const Refused refused[] = {
        {"real_last", chain(" ** ", n, "R"), "real operand is not yet supported for synthesis (VERI-1333)", false},
        {"powers_deep", chain(" ** ", 200000, nullptr), "stack overflow on recursion of 'expression'", true},
        {"compares_deep", chain(" == ", 200000, nullptr), "stack overflow on recursion of 'expression'", true},
    };
    for (const Refused &r : refused) {
        const std::string file = dir.File(std::string(r.name) + ".sv");
        WriteText(file, "module top(input logic [3:0] a, output logic [7:0] y);\n  localparam real R = 1.5;\n  assign y = " +
                            r.expr + ";\nendmodule\n");
        const ToolRun bad = RunShell("'" + ToolPath() + "' -m sv2017 --elaborate --top top -o '" +
                                     dir.File(std::string(r.name) + "_net.v") + "' '" + file + "'");
        if (r.may_elaborate && bad.status == 0) {
            EXPECT_EQ(bad.err.find("ERROR"), std::string::npos) << r.name << ": " << bad.err.substr(0, 2000);
            EXPECT_NE(ReadFile(dir.File(std::string(r.name) + "_net.v")).find("module top"), std::string::npos) << r.name;
            continue;
        }
        EXPECT_EQ(bad.status, 1) << r.name << ": " << bad.err.substr(0, 2000);
        const size_t at = bad.err.find(r.message);
        EXPECT_NE(at, std::string::npos) << r.name << ": " << bad.err.substr(0, 2000);
        EXPECT_EQ(bad.err.find(r.message, at + 1), std::string::npos) << r.name << ": reported once";
    }
}

// One input of a design run over every input value: its declaration ("signed [7:0]"), name
// and width.
struct SideInput {
    const char *decl;
    const char *name;
    unsigned bits;
};

// Icarus runs a module of one 8-bit output per row (assign oI = row) and its netlist side by
// side over every value of the inputs (their bits together at most 16) and compares each bit
// the source knows.
void ExpectNetlistAgreesOverEveryInput(const std::string &stem, const std::vector<SideInput> &inputs,
                                       const std::vector<std::string> &rows)
{
    std::string ports, regs, conn, all;
    unsigned bits = 0;
    for (const SideInput &in : inputs) {
        bits += in.bits;
        ports += std::string(ports.empty() ? "" : ", ") + "input " + in.decl + " " + in.name;
        regs += std::string("  reg ") + in.decl + " " + in.name + ";\n";
        conn += std::string(conn.empty() ? "" : ", ") + "." + in.name + "(" + in.name + ")";
        all += std::string(all.empty() ? "" : ", ") + in.name;
    }
    std::string body, tb = "module tb;\n" + regs + "  integer k, b;\n", gold_conn = conn, gate_conn = conn, checks;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string o = "o" + std::to_string(i);
        ports += ", output [7:0] " + o;
        body += "  assign " + o + " = " + rows[i] + ";\n";
        tb += "  wire [7:0] g" + o + ", n" + o + ";\n";
        gold_conn += ", ." + o + "(g" + o + ")";
        gate_conn += ", ." + o + "(n" + o + ")";
        checks += "      for (b = 0; b < 8; b = b + 1)\n        if ((g" + o + "[b] === 1'b0 || g" + o + "[b] === 1'b1) && g" + o +
                  "[b] !== n" + o + "[b]) $display(\"FAIL " + rows[i] + " at %0d: %b, netlist %b\", k, g" + o + ", n" + o + ");\n";
    }
    ToolDir dir;
    const std::string source = dir.File(stem + ".v"), net = dir.File(stem + "_net.v"), gate = dir.File(stem + "_gate.v"),
                      bench = dir.File(stem + "_tb.v");
    WriteText(source, "module top(" + ports + ");\n" + body + "endmodule\n");
    const ToolRun run = RunShell("'" + ToolPath() + "' --elaborate --top top -o '" + net + "' '" + source + "'");
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    std::string text = ReadFile(net);
    const size_t at = text.find("module top ");
    ASSERT_NE(at, std::string::npos) << text.substr(0, 2000);
    text.replace(at, 11, "module top_gate ");
    WriteText(gate, text);
    tb += "  top gold(" + gold_conn + ");\n  top_gate gate(" + gate_conn + ");\n";
    tb += "  initial for (k = 0; k < " + std::to_string(1u << bits) + "; k = k + 1) begin\n      {" + all + "} = k;\n      #1;\n" + checks +
          "    end\nendmodule\n";
    WriteText(bench, tb);
    std::string log;
    EXPECT_TRUE(IcarusSimulates(dir, {bench, source, gate}, &log)) << log.substr(0, 3000);
}

// Powers whose operands are one or two bits wide: a signed result keeps a sign bit beside its
// magnitude (0 ** 0 and (-1) ** 0 are 1, not a one-bit -1 sign-extended). Icarus runs the
// source and the netlist side by side over every input and compares each bit the source knows.
TEST(Hdlx2ElaborateExpr, PowersOfNarrowOperands)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    const char *const rows[] = {
        "2'sh0 ** s1", "2'sh0 ** u1", "2'sh0 ** u2", "sa ** u1", "sa ** s1", "sa ** u2",
        "1'sb1 ** u1", "4'sh2 ** s1", "(2'sh0 ** 3'sd3) ** s1", "u1 ** s1",
    };
    ExpectNetlistAgreesOverEveryInput("powers",
                                      {{"signed", "sa", 1}, {"", "u1", 1}, {"signed", "s1", 1}, {"[1:0]", "u2", 2}},
                                      std::vector<std::string>(std::begin(rows), std::end(rows)));
}

// Quotients, remainders and products by constants built as shifts: the most negative
// dividend over -2 gives the largest positive quotient, which needs the whole width (it
// came out negative). Yosys's proof takes the wrong form too, so Icarus is the judge.
TEST(Hdlx2ElaborateExpr, ConstantDivisorsOverEveryInput)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ExpectNetlistAgreesOverEveryInput(
        "quotients", {{"signed [7:0]", "sa", 8}, {"signed [3:0]", "sc", 4}, {"[3:0]", "u", 4}},
        {"sa / -8'sd2", "sa / -2", "sa / -8'sd4", "sa / -8'sd128", "sa / 8'sd2", "sa / 2'sd2", "sc / -4'sd2",
         "sc / -4'sd8", "sc / -1", "sa % -8'sd2", "sa % 8'sd64", "sa * -8'sd2", "u / -2", "u / 4'd8", "{sc / -4'sd2}",
         "(sa / -8'sd2) >>> 1"});
}

// Powers of a constant base of plus or minus a power of two are shifts; their sign is the
// base's whatever the exponent's (it was unsigned under an unsigned exponent, so that
// comparisons and shifts of a negative power took it as a large positive number).
TEST(Hdlx2ElaborateExpr, PowersOfConstantBasesOverEveryInput)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ExpectNetlistAgreesOverEveryInput(
        "powers", {{"[1:0]", "u", 2}, {"signed [1:0]", "s", 2}, {"[4:0]", "n", 5}},
        {"2 >= ((-128) ** u)", "2 >= ((-128) ** s)", "((-2) ** u) < 0", "((-8'sd4) ** u) >>> 1", "(8'd2 ** u) >>> 1",
         "((-2) ** n) >>> 24", "(2 ** n) < 0", "(4'd2 ** u) > 4'd3", "((-1) ** n) < 0", "(8'sd4 ** s) >>> 1"});
}

} // namespace
