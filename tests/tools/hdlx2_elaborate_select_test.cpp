// Selects and targets of RTL elaboration through `hdlx2 --elaborate`: part-selects with a
// variable base over arrays of multi-bit elements (reads and writes), memories local to
// subprograms, writes with two and three variable indices, selects of concatenations, $cast into
// enumerations, braced inside items, patterns as port actuals, variable selects nested deep in
// a process; each netlist proven equal by Yosys to a reference in plain Verilog, and a changed
// reference refuted.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct SelectDesign {
    const char *name;
    const char *source;
    const char *reference;
    bool has_state;
    const char *mutate_from;  // a piece of the reference, changed into mutate_to
    const char *mutate_to;
};

const SelectDesign kSelectDesigns[] = {
    // Part-selects of multi-bit elements from a variable base: a read under a loop index
    // (constant there), reads reaching outside the array (those elements x), a write into an
    // ascending array partly outside (the elements inside written).
    {"element_part_selects",
     "module top(input logic [3:0][7:0] wi, input logic [1:0] s, input logic [2:0] t, input logic [15:0][7:0] k,\n"
     "           output logic [15:0] r, output logic [31:0] sw, w0, w3, output logic [0:3][3:0] asc);\n"
     "  typedef logic [31:0] word_t;\n"
     "  function automatic logic [63:0] ends(input logic [15:0][7:0] kk);\n"
     "    word_t w [4];\n"
     "    for (int i = 0; i < 4; i++) w[i] = kk[15 - 4 * i -: 4];\n"
     "    return {w[0], w[3]};\n"
     "  endfunction\n"
     "  always_comb begin\n"
     "    {w0, w3} = ends(k);\n"
     "    sw = 32'h0;\n"
     "    sw[27 -: 12] = 12'(wi[s +: 2]);\n"
     "    r = wi[t -: 2];\n"
     "    asc = 16'h0;\n"
     "    asc[s +: 2] = wi[0];\n"
     "  end\n"
     "endmodule\n",
     "module top(input [31:0] wi, input [1:0] s, input [2:0] t, input [127:0] k,\n"
     "           output reg [15:0] r, output reg [31:0] sw, output [31:0] w0, w3, output reg [15:0] asc);\n"
     "  assign w0 = k[127:96];\n"
     "  assign w3 = k[31:0];\n"
     "  always @* begin\n"
     "    sw = 32'h0;\n"
     "    case (s)\n"
     "      0: sw[27:16] = wi[11:0];\n"
     "      1: sw[27:16] = wi[19:8];\n"
     "      2: sw[27:16] = wi[27:16];\n"
     "      default: sw[27:16] = {4'hx, wi[31:24]};\n"
     "    endcase\n"
     "    case (t)\n"
     "      0: r = {wi[7:0], 8'hxx};\n"
     "      1: r = wi[15:0];\n"
     "      2: r = wi[23:8];\n"
     "      3: r = wi[31:16];\n"
     "      4: r = {8'hxx, wi[31:24]};\n"
     "      default: r = 16'hxxxx;\n"
     "    endcase\n"
     "    asc = 16'h0;\n"
     "    case (s)\n"
     "      0: asc[15:8] = wi[7:0];\n"
     "      1: asc[11:4] = wi[7:0];\n"
     "      2: asc[7:0] = wi[7:0];\n"
     "      default: asc[3:0] = wi[7:4];\n"
     "    endcase\n"
     "  end\n"
     "endmodule\n",
     false, "1: r = wi[15:0];", "1: r = wi[23:8];"},
    // Writes of multi-bit elements at a variable base: +: and -:, the latter partly below
    // the array (only its top elements written).
    {"element_part_select_writes",
     "module top(input logic [7:0][7:0] base, input logic [1:0] b, input logic [2:0] c, input logic [15:0] d, input logic [23:0] e,\n"
     "           output logic [7:0][7:0] hd, hc);\n"
     "  always_comb begin\n"
     "    hd = base;\n"
     "    hd[b * 2 +: 2] = d;\n"
     "    hc = base;\n"
     "    hc[c -: 3] = e;\n"
     "  end\n"
     "endmodule\n",
     "module top(input [63:0] base, input [1:0] b, input [2:0] c, input [15:0] d, input [23:0] e,\n"
     "           output reg [63:0] hd, hc);\n"
     "  always @* begin\n"
     "    hd = base;\n"
     "    case (b)\n"
     "      0: hd[15:0] = d;\n"
     "      1: hd[31:16] = d;\n"
     "      2: hd[47:32] = d;\n"
     "      3: hd[63:48] = d;\n"
     "    endcase\n"
     "    hc = base;\n"
     "    case (c)\n"
     "      0: hc[7:0] = e[23:16];\n"
     "      1: hc[15:0] = e[23:8];\n"
     "      default: hc[c*8 - 16 +: 24] = e;\n"
     "    endcase\n"
     "  end\n"
     "endmodule\n",
     false, "0: hc[7:0] = e[23:16];", "0: hc[7:0] = e[7:0];"},
    // Memories local to a function: written by constant and variable indices, read whole,
    // by a variable word and through a select of a word.
    {"function_local_memories",
     "module top(input logic [31:0] p, q, input logic i, input logic [1:0] j, output logic [7:0] y, output logic [31:0] z, output logic [3:0] n);\n"
     "  function automatic logic [47:0] f(input logic [31:0] a, b, input logic i, input logic [1:0] j);\n"
     "    logic [31:0] w [2];\n"
     "    logic [3:0] m [0:3];\n"
     "    w[0] = a;\n"
     "    w[1] = b;\n"
     "    for (int k = 0; k < 4; k++) m[k] = a[k*4 +: 4] ^ b[k*4 +: 4];\n"
     "    m[j] = 4'hf;\n"
     "    return {w[1][23:16], w[i], m[j & 2'b10]};\n"
     "  endfunction\n"
     "  assign {y, z, n} = f(p, q, i, j);\n"
     "endmodule\n",
     "module top(input [31:0] p, q, input i, input [1:0] j, output [7:0] y, output [31:0] z, output [3:0] n);\n"
     "  assign y = q[23:16];\n"
     "  assign z = i ? q : p;\n"
     "  wire [1:0] r = j & 2'b10;\n"
     "  assign n = j[0] ? p[r*4 +: 4] ^ q[r*4 +: 4] : 4'hf;\n"
     "endmodule\n",
     false, "assign y = q[23:16];", "assign y = q[31:24];"},
    // Elements of an array of packed structures at a variable base, read and written.
    {"struct_element_part_selects",
     "typedef struct packed { logic [3:0] hi; logic signed [3:0] lo; } pair_t;\n"
     "module top(input pair_t [3:0] a, input [1:0] j, input [7:0] v, output [15:0] y, output pair_t [3:0] w);\n"
     "  assign y = a[j +: 2];\n"
     "  always_comb begin\n"
     "    w = a;\n"
     "    w[j -: 2] = {v, ~v};\n"
     "  end\n"
     "endmodule\n",
     "module top(input [31:0] a, input [1:0] j, input [7:0] v, output reg [15:0] y, output reg [31:0] w);\n"
     "  always @* begin\n"
     "    case (j)\n"
     "      0: y = a[15:0];\n"
     "      1: y = a[23:8];\n"
     "      2: y = a[31:16];\n"
     "      default: y = {8'hxx, a[31:24]};\n"
     "    endcase\n"
     "    w = a;\n"
     "    case (j)\n"
     "      0: w[7:0] = v;\n"
     "      1: w[15:0] = {v, ~v};\n"
     "      2: w[23:8] = {v, ~v};\n"
     "      default: w[31:16] = {v, ~v};\n"
     "    endcase\n"
     "  end\n"
     "endmodule\n",
     false, "0: w[7:0] = v;", "0: w[7:0] = ~v;"},
    // Writes through two variable indices, decoded: a bit of a packed two-dimensional array,
    // a byte of a memory word at a variable base (words outside the memory untouched), bits
    // of a memory word at a variable base partly below the word.
    {"two_variable_index_writes",
     "module top(input logic [1:0] i, j, input logic [3:0][3:0] base, input logic [7:0] d, input logic [1:0] a, ln, input logic [2:0] c,\n"
     "           output logic [3:0][3:0] v, output logic [31:0] m0, m1, m2);\n"
     "  logic [31:0] mem [0:2];\n"
     "  always_comb begin\n"
     "    v = base;\n"
     "    v[i][j] = ~base[j][i];\n"
     "    mem[0] = {base, base};\n"
     "    mem[1] = ~{base, base};\n"
     "    mem[2] = 32'h0;\n"
     "    mem[a][ln*8 +: 8] = d;\n"
     "    mem[ln][c -: 4] = d[3:0];\n"
     "  end\n"
     "  assign m0 = mem[0];\n"
     "  assign m1 = mem[1];\n"
     "  assign m2 = mem[2];\n"
     "endmodule\n",
     "module top(input [1:0] i, j, input [15:0] base, input [7:0] d, input [1:0] a, ln, input [2:0] c,\n"
     "           output reg [15:0] v, output reg [31:0] m0, m1, m2);\n"
     "  reg [31:0] w;\n"
     "  always @* begin\n"
     "    v = base;\n"
     "    v[i*4 + j] = ~base[j*4 + i];\n"
     "    m0 = {base, base};\n"
     "    m1 = ~{base, base};\n"
     "    m2 = 32'h0;\n"
     "    if (a == 2'd0) m0[ln*8 +: 8] = d;\n"
     "    if (a == 2'd1) m1[ln*8 +: 8] = d;\n"
     "    if (a == 2'd2) m2[ln*8 +: 8] = d;\n"
     "    w = ln == 2'd0 ? m0 : ln == 2'd1 ? m1 : m2;\n"
     "    case (c)\n"
     "      0: w[0] = d[3];\n"
     "      1: w[1:0] = d[3:2];\n"
     "      2: w[2:0] = d[3:1];\n"
     "      default: w[c - 3 +: 4] = d[3:0];\n"
     "    endcase\n"
     "    if (ln == 2'd0) m0 = w;\n"
     "    if (ln == 2'd1) m1 = w;\n"
     "    if (ln == 2'd2) m2 = w;\n"
     "  end\n"
     "endmodule\n",
     false, "v[i*4 + j] = ~base[j*4 + i];", "v[j*4 + i] = ~base[j*4 + i];"},
    // Writes through three variable indices: a bit of a packed three-dimensional array, a
    // variable part-select of its element, and a bit of a member of a structure two variable
    // elements down.
    {"three_variable_index_writes",
     "typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pair_t;\n"
     "typedef struct packed { pair_t [1:0] p; } q_t;\n"
     "module top(input logic [1:0] i, j, k, input logic b, input logic [63:0] base, output logic [3:0][3:0][3:0] v,\n"
     "           output q_t [3:0] y);\n"
     "  always_comb begin\n"
     "    v = base;\n"
     "    v[i][j][k] = b;\n"
     "    v[k][i][j[0]*2 +: 2] = {b, ~b};\n"
     "    y = ~base;\n"
     "    y[j].p[i[0]].hi[k] = b;\n"
     "  end\n"
     "endmodule\n",
     "module top(input [1:0] i, j, k, input b, input [63:0] base, output reg [63:0] v, output reg [63:0] y);\n"
     "  always @* begin\n"
     "    v = base;\n"
     "    v[i*16 + j*4 + k] = b;\n"
     "    v[k*16 + i*4 + j[0]*2 +: 2] = {b, ~b};\n"
     "    y = ~base;\n"
     "    y[j*16 + i[0]*8 + 4 + k] = b;\n"
     "  end\n"
     "endmodule\n",
     false, "v[i*16 + j*4 + k] = b;", "v[i*16 + k*4 + j] = b;"},
    // Byte enables into a memory of two unpacked dimensions: two variable word indices, a
    // variable element of the word and a loop index; a way index outside the memory writes
    // nothing.
    {"byte_enables_into_memory_words",
     "module top(input logic [1:0] way, input logic idx, aw, input logic [1:0] be, input logic [3:0] wd, input logic [47:0] init,\n"
     "           output logic [47:0] all);\n"
     "  logic [1:0][1:0][1:0] data [3][2];\n"
     "  always_comb begin\n"
     "    for (int x = 0; x < 3; x++)\n"
     "      for (int y = 0; y < 2; y++) data[x][y] = init[(x * 2 + y) * 8 +: 8];\n"
     "    for (int b = 0; b < 2; b++)\n"
     "      if (be[b]) data[way][idx][aw][b] = wd[b*2 +: 2];\n"
     "    for (int x = 0; x < 3; x++)\n"
     "      for (int y = 0; y < 2; y++) all[(x * 2 + y) * 8 +: 8] = data[x][y];\n"
     "  end\n"
     "endmodule\n",
     "module top(input [1:0] way, input idx, aw, input [1:0] be, input [3:0] wd, input [47:0] init, output reg [47:0] all);\n"
     "  integer b;\n"
     "  always @* begin\n"
     "    all = init;\n"
     "    if (way != 2'd3)\n"
     "      for (b = 0; b < 2; b = b + 1)\n"
     "        if (be[b]) all[(way*2 + idx)*8 + aw*4 + b*2 +: 2] = wd[b*2 +: 2];\n"
     "  end\n"
     "endmodule\n",
     false, "if (be[b]) all", "if (be[0]) all"},
    // A member between two variable indices, and a variable part-select of a member of a
    // variable element partly outside the member.
    {"member_between_variable_indices",
     "typedef struct packed { logic [3:0] hi; logic signed [3:0] lo; } pair_t;\n"
     "module top(input logic [1:0] j, k, input logic b, input pair_t [3:0] a, output pair_t [3:0] y);\n"
     "  always_comb begin\n"
     "    y = a;\n"
     "    y[j].hi[k] = b;\n"
     "    y[k].lo[j +: 2] = {b, ~b};\n"
     "  end\n"
     "endmodule\n",
     "module top(input [1:0] j, k, input b, input [31:0] a, output reg [31:0] y);\n"
     "  always @* begin\n"
     "    y = a;\n"
     "    y[j*8 + 4 + k] = b;\n"
     "    if (j == 2'd3) y[k*8 + 3] = ~b;\n"
     "    else y[k*8 + j +: 2] = {b, ~b};\n"
     "  end\n"
     "endmodule\n",
     false, "y[j*8 + 4 + k] = b;", "y[j*8 + 4 + k] = ~b;"},
    // Selects of concatenations: a constant part-select as an instance's actual, a part,
    // a bit and an indexed part at variable positions (reaching outside: x), and of a
    // concatenation holding a sum sized by itself.
    {"concatenation_selects",
     "module sub(input logic [11:0] p, output logic [11:0] y);\n"
     "  assign y = p;\n"
     "endmodule\n"
     "module top #(parameter W = 5) (input logic [W-1:0] pattern, input logic [3:0] a, b, input logic [2:0] k, input logic [1:0] m,\n"
     "                               output logic [11:0] y, output logic [3:0] z, output logic x, output logic [1:0] u, output logic [2:0] t);\n"
     "  sub u_sub (.p({{(12-W){1'b0}}, pattern}[11:0]), .y(y));\n"
     "  assign z = {a, b}[5:2];\n"
     "  assign x = {a, b}[k];\n"
     "  assign u = {a, b}[m * 3 +: 2];\n"
     "  assign t = {a + b, 1'b1}[2:0];\n"
     "endmodule\n",
     "module top(input [4:0] pattern, input [3:0] a, b, input [2:0] k, input [1:0] m,\n"
     "           output [11:0] y, output [3:0] z, output x, output [1:0] u, output [2:0] t);\n"
     "  wire [7:0] ab = {a, b};\n"
     "  wire [3:0] s = a + b;\n"
     "  assign y = {7'b0, pattern};\n"
     "  assign z = ab[5:2];\n"
     "  assign x = ab[k];\n"
     "  assign u = m == 2'd3 ? 2'bxx : ab[m * 3 +: 2];\n"
     "  assign t = {s[1:0], 1'b1};\n"
     "endmodule\n",
     false, "assign t = {s[1:0], 1'b1};", "assign t = {s[2:1], 1'b1};"},
    // Indices of integer arithmetic (32 bits unsigned, `i - 4`) read as integers, negative
    // where i is small: bits, parts up and down reaching out on one side (those bits x), a
    // loop index read and written; a variable write under such an index leaves the bits alone.
    {"integer_arithmetic_indices",
     "module top(input [7:0] n8, input [2:0] i, input [7:0] b, output v, output [3:0] w, d,\n"
     "           output reg [7:0] c, wl, wv);\n"
     "  wire [3:-4] m = n8;\n"
     "  assign v = m[i - 4];\n"
     "  assign w = b[i - 1 +: 4];\n"
     "  assign d = b[i + 1 -: 4];\n"
     "  reg [2:0] k;\n"
     "  reg [3:-4] t, u;\n"
     "  always @* begin c = 0; for (k = 0; k < 7; k = k + 1) c[k] = m[k - 4]; end\n"
     "  always @* begin t = n8; for (k = 0; k < 4; k = k + 1) t[k - 4] = b[k]; wl = t; end\n"
     "  always @* begin u = n8; u[i - 4] = 1'b1; wv = u; end\n"
     "endmodule\n",
     "module top(input [7:0] n8, input [2:0] i, input [7:0] b, output v, output [3:0] w, d, output [7:0] c, wl, wv);\n"
     "  wire [10:0] up = {2'bxx, b, 1'bx};\n"
     "  wire [9:0] down = {b, 2'bxx};\n"
     "  assign v = n8[i];\n"
     "  assign w = up[i +: 4];\n"
     "  assign d = down[i +: 4];\n"
     "  assign c = {1'b0, n8[6:0]};\n"
     "  assign wl = {n8[7:4], b[3:0]};\n"
     "  assign wv = i >= 3'd4 ? n8 | (8'd1 << i) : n8;\n"
     "endmodule\n",
     false, "assign v = n8[i];", "assign v = n8[~i];"},
    // Indices wider than 32 bits read as their low 32 bits: a memory word read and written,
    // a part written, constant bits and parts.
    {"wider_than_integer_indices",
     "module top(input [1:0] i, input [7:0] d, output [7:0] y, output reg [7:0] s, output [7:0] q, output c1,\n"
     "           output [3:0] c2);\n"
     "  wire [7:0] m [0:3];\n"
     "  assign m[0] = d;\n  assign m[1] = ~d;\n  assign m[2] = {d[3:0], d[7:4]};\n  assign m[3] = d + 1;\n"
     "  assign y = m[{1'b1, 32'd0, i}];\n"
     "  always @* begin s = 8'hff; s[{1'b1, 32'd0, i} +: 3] = 3'b010; end\n"
     "  reg [7:0] r [0:3];\n"
     "  always @* begin r[0] = 0; r[1] = 0; r[2] = 0; r[3] = 0; r[{1'b1, 32'd0, i}] = d; end\n"
     "  assign q = r[1] ^ r[2];\n"
     "  assign c1 = d[35'h4_0000_0003];\n"
     "  assign c2 = d[35'h4_0000_0002 +: 4];\n"
     "endmodule\n",
     "module top(input [1:0] i, input [7:0] d, output [7:0] y, output reg [7:0] s, output [7:0] q, output c1,\n"
     "           output [3:0] c2);\n"
     "  assign y = i == 0 ? d : i == 1 ? ~d : i == 2 ? {d[3:0], d[7:4]} : d + 8'd1;\n"
     "  always @* begin s = 8'hff; s[i +: 3] = 3'b010; end\n"
     "  assign q = i == 1 || i == 2 ? d : 8'd0;\n"
     "  assign c1 = d[3];\n"
     "  assign c2 = d[5:2];\n"
     "endmodule\n",
     false, "assign c1 = d[3];", "assign c1 = d[4];"},
    // $cast into an enumeration of scattered values: the answer is whether the value is a
    // literal's, the destination keeps its value otherwise; a constant source, a signed one.
    {"cast_into_enumeration",
     "module top(input logic [3:0] v, input logic signed [3:0] s, output logic [2:0] o, o2, o3, output logic ok, ok2, ok3);\n"
     "  typedef enum logic [2:0] {A = 3'd1, B = 3'd4, C = 3'd6} st_t;\n"
     "  st_t st, st2, st3;\n"
     "  always_comb begin\n"
     "    st = A;\n"
     "    ok = $cast(st, v);\n"
     "    o = st;\n"
     "    st2 = C;\n"
     "    ok2 = 1'b1;\n"
     "    if (!$cast(st2, 3'd4)) ok2 = 1'b0;\n"
     "    o2 = st2;\n"
     "    st3 = B;\n"
     "    ok3 = $cast(st3, s);\n"
     "    o3 = st3;\n"
     "  end\n"
     "endmodule\n",
     "module top(input [3:0] v, input signed [3:0] s, output [2:0] o, o2, o3, output ok, ok2, ok3);\n"
     "  assign ok = v == 4'd1 || v == 4'd4 || v == 4'd6;\n"
     "  assign o = ok ? v[2:0] : 3'd1;\n"
     "  assign ok2 = 1'b1;\n"
     "  assign o2 = 3'd4;\n"
     "  assign ok3 = s == 4'sd1 || s == 4'sd4 || s == 4'sd6;\n"
     "  assign o3 = ok3 ? s[2:0] : 3'd4;\n"
     "endmodule\n",
     false, "v == 4'd4 ||", "v == 4'd5 ||"},
    // Braced items of inside against packed values (a memory word, a packed structure, a
    // part) are packed concatenations: values compared with ==?, beside a range.
    {"inside_concatenation_items",
     "typedef struct packed { logic [1:0] k; logic [3:0] v; } pr_t;\n"
     "module top #(parameter DW = 6) (input logic [DW-1:0] x [3], input pr_t p, input logic [1:0] a, output logic [2:0] clip, output logic hit, near);\n"
     "  for (genvar s = 0; s < 3; s++) begin : g\n"
     "    assign clip[s] = x[s] inside {{1'b0, {(DW-1){1'b1}}}, {1'b1, {(DW-1){1'b0}}}};\n"
     "  end\n"
     "  assign hit = p inside {{2'b01, 4'h3}, {a, 4'hf}};\n"
     "  assign near = x[0][3:0] inside {{a, 2'b1?}, [4'd12:4'd14]};\n"
     "endmodule\n",
     "module top(input [17:0] x, input [5:0] p, input [1:0] a, output [2:0] clip, output hit, near);\n"
     "  assign clip[0] = x[17:12] == 6'b011111 || x[17:12] == 6'b100000;\n"
     "  assign clip[1] = x[11:6] == 6'b011111 || x[11:6] == 6'b100000;\n"
     "  assign clip[2] = x[5:0] == 6'b011111 || x[5:0] == 6'b100000;\n"
     "  assign hit = p == 6'b010011 || p == {a, 4'hf};\n"
     "  assign near = x[15:12] == {a, 2'b10} || x[15:12] == {a, 2'b11} || (x[15:12] >= 4'd12 && x[15:12] <= 4'd14);\n"
     "endmodule\n",
     false, "p == 6'b010011", "p == 6'b010111"},
    // Assignment patterns as instance actuals take the formal's type: members by name,
    // default:, positional elements of a packed array.
    {"pattern_port_actuals",
     "typedef struct packed { logic valid; logic done; logic [3:0] dest; logic [1:0] tag; } ent_t;\n"
     "module sub(input ent_t e, input logic [3:0][1:0] q, output logic [15:0] y);\n"
     "  assign y = {e, q};\n"
     "endmodule\n"
     "module top(input logic [3:0] rd, input logic [1:0] t, output logic [15:0] y, z);\n"
     "  sub u (.e('{valid: 1'b1, done: 1'b0, dest: rd, tag: t}), .q('{t, ~t, 2'b01, t ^ rd[1:0]}), .y(y));\n"
     "  sub v (.e('{dest: ~rd, default: '0}), .q('{default: t}), .y(z));\n"
     "endmodule\n",
     "module top(input [3:0] rd, input [1:0] t, output [15:0] y, z);\n"
     "  assign y = {1'b1, 1'b0, rd, t, t, ~t, 2'b01, t ^ rd[1:0]};\n"
     "  assign z = {2'b00, ~rd, 2'b00, t, t, t, t};\n"
     "endmodule\n",
     false, "2'b01, t ^ rd[1:0]", "2'b10, t ^ rd[1:0]"},
    // Variable selects nested 40 deep in a process: each index is evaluated once (evaluated
    // to look for a constant in the flow and again for the select, they took 2^40 readings).
    {"nested_variable_selects",
     "module top(input logic [1:0] t, input logic a, output logic y);\n"
     "  always_comb y = t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[t[a]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]];\n"
     "endmodule\n",
     "module top(input [1:0] t, input a, output reg y);\n"
     "  integer n;\n"
     "  always @* begin\n"
     "    y = a;\n"
     "    for (n = 0; n < 40; n = n + 1) y = t[y];\n"
     "  end\n"
     "endmodule\n",
     false, "n < 40", "n < 39"},
};

// The netlist of each design equals its reference, and a changed reference is refuted.
TEST(Hdlx2ElaborateSelect, DesignsProvenAndChangedReferencesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kSelectDesigns) {
        designs.push_back({d.name, d.source, d.reference, d.has_state});
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// A random write through a variable element index and a variable bit, +: or -: select of a
// packed two-dimensional array or of a memory, and its reference: the same write spelled out
// bit by bit over every index value on a flat vector.
ProofDesign RandomDecodedWrite(std::mt19937 &rng, int n)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const bool memory = pick(0, 1) == 1;
    const int l1 = pick(0, 4), r1 = pick(0, 4), l2 = pick(0, 5), r2 = pick(0, 5);
    const int form = pick(0, 2);  // 0: a bit, 1: +:, 2: -:
    const int e1 = (l1 > r1 ? l1 - r1 : r1 - l1) + 1, e2 = (l2 > r2 ? l2 - r2 : r2 - l2) + 1;
    const int p = form ? pick(1, e2) : 1;
    // Indices wide enough to reach the top index, sometimes a bit wider (values outside).
    auto bits = [](int v) {
        int b = 1;
        while ((1 << b) <= v) b++;
        return b;
    };
    const int ia = bits(l1 > r1 ? l1 : r1) + pick(0, 1), ib = bits(l2 > r2 ? l2 : r2) + pick(0, 1);
    const int total = e1 * e2;
    const std::string range1 = "[" + std::to_string(l1) + ":" + std::to_string(r1) + "]";
    const std::string range2 = "[" + std::to_string(l2) + ":" + std::to_string(r2) + "]";
    const std::string select = form == 0 ? "[j]" : form == 1 ? "[j +: " + std::to_string(p) + "]"
                                                             : "[j -: " + std::to_string(p) + "]";
    const std::string ports = "input logic [" + std::to_string(ia - 1) + ":0] i, input logic [" + std::to_string(ib - 1) +
                              ":0] j, input logic [" + std::to_string(p - 1) + ":0] d, input logic [" +
                              std::to_string(total - 1) + ":0] base, output logic [" + std::to_string(total - 1) +
                              ":0] o";
    const int lo = l1 < r1 ? l1 : r1, hi = l1 < r1 ? r1 : l1;
    std::string source = "module top(" + ports + ");\n";
    // The flat offset of element a: a packed array's from its right bound, a memory's word
    // (a - lo) as the source lays the words out.
    if (memory) {
        source += "  logic " + range2 + " m " + range1 + ";\n  always_comb begin\n";
        source += "    for (int x = " + std::to_string(lo) + "; x <= " + std::to_string(hi) + "; x++) m[x] = base[(x - " +
                  std::to_string(lo) + ") * " + std::to_string(e2) + " +: " + std::to_string(e2) + "];\n";
        source += "    m[i]" + select + " = d;\n";
        source += "    for (int x = " + std::to_string(lo) + "; x <= " + std::to_string(hi) + "; x++) o[(x - " +
                  std::to_string(lo) + ") * " + std::to_string(e2) + " +: " + std::to_string(e2) + "] = m[x];\n";
        source += "  end\nendmodule\n";
    } else {
        source += "  logic " + range1 + range2 + " v;\n  always_comb begin\n    v = base;\n    v[i]" + select +
                  " = d;\n    o = v;\n  end\nendmodule\n";
    }
    const std::string off1 = memory ? "(a - " + std::to_string(lo) + ")"
                                    : (l1 >= r1 ? "(a - " + std::to_string(r1) + ")" : "(" + std::to_string(r1) + " - a)");
    const std::string off2 = l2 >= r2 ? "(b - " + std::to_string(r2) + ")" : "(" + std::to_string(r2) + " - b)";
    // Bit k of d goes to index b of the element.
    std::string to_index;
    if (form == 0) to_index = "j";
    else if (form == 1) to_index = l2 >= r2 ? "j + k" : "j + " + std::to_string(p - 1) + " - k";
    else to_index = l2 >= r2 ? "j - " + std::to_string(p - 1) + " + k" : "j - k";
    const int blo = l2 < r2 ? l2 : r2, bhi = l2 < r2 ? r2 : l2;
    std::string reference = "module top(input [" + std::to_string(ia - 1) + ":0] i, input [" + std::to_string(ib - 1) +
                            ":0] j, input [" + std::to_string(p - 1) + ":0] d, input [" + std::to_string(total - 1) +
                            ":0] base, output reg [" + std::to_string(total - 1) + ":0] o);\n";
    reference += "  integer a, b, k;\n  always @* begin\n    o = base;\n";
    reference += "    for (a = " + std::to_string(lo) + "; a <= " + std::to_string(hi) + "; a = a + 1)\n";
    reference += "      if (i == a)\n        for (k = 0; k < " + std::to_string(p) + "; k = k + 1) begin\n";
    reference += "          b = " + to_index + ";\n";
    reference += "          if (b >= " + std::to_string(blo) + " && b <= " + std::to_string(bhi) + ") o[" + off1 + " * " +
                 std::to_string(e2) + " + " + off2 + "] = d[k];\n";
    reference += "        end\n  end\nendmodule\n";
    return {"random_write_" + std::to_string(n), source, reference, false};
}

// Random decoded writes equal their bit-by-bit references; a reference whose data bit 0 is
// inverted is refuted.
TEST(Hdlx2ElaborateSelect, RandomDecodedWritesProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::mt19937 rng(60217);
    std::vector<ProofDesign> designs;
    for (int n = 0; n < 16; n++) designs.push_back(RandomDecodedWrite(rng, n));
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    std::vector<EquivCase> changed = proofs;
    for (EquivCase &proof : changed) std::swap(proof.gold, proof.gate);
    const std::vector<int> refuted = MutantsRefused(changed, [](size_t, const std::string &model) {
        std::string text = model;
        const std::string from = "= d[k];";
        text.replace(text.find(from), from.size(), "= k == 0 ? ~d[k] : d[k];");
        return text;
    });
    for (size_t i = 0; i < refuted.size(); i++)
        EXPECT_TRUE(refuted[i]) << "changed reference of " << designs[i].name << " proven equal\n" << designs[i].source;
}

// Lanes of a RAM word written at a variable base stay a RAM: one write port per lane, each
// enabled where the base selects it; proven bounded from zero against the source, a source
// writing inverted data refuted. A base that can put the part partly outside the word is
// refused.
TEST(Hdlx2ElaborateSelect, RamLaneWritesKeepTheRam)
{
    ToolDir dir;
    const std::string source =
        "module top(input clk, we, input [1:0] wa, ra, input [1:0] ln, input [3:0] wd, output reg [15:0] q);\n"
        "  reg [15:0] mem [0:3];\n"
        "  always @(posedge clk) begin\n"
        "    if (we) mem[wa][ln*4 +: 4] <= wd;\n"
        "    q <= mem[ra];\n"
        "  end\n"
        "endmodule\n";
    const std::string file = dir.File("top.sv"), net = dir.File("top_net.v");
    ASSERT_TRUE(WriteFile(file, source));
    const ToolRun run = RunElaborate(file, "top", net, {"--stats", "--setting", "hdlx2_min_ram_size=16"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("ram mem depth=4 width=16 read_ports=1 write_ports=4"), std::string::npos) << run.out;
    const std::string outside = dir.File("outside.sv");
    ASSERT_TRUE(WriteFile(outside, "module top(input clk, input [2:0] wa, ra, input [3:0] b, input [7:0] wd,\n"
                                   "           output reg [31:0] q);\n"
                                   "  reg [31:0] mem [0:7];\n"
                                   "  always @(posedge clk) begin\n"
                                   "    mem[wa][b -: 8] <= wd;\n"
                                   "    q <= mem[ra];\n"
                                   "  end\n"
                                   "endmodule\n"));
    // Lanes that reach below the word write their bits inside it, through ports of the RAM.
    const ToolRun clipped = RunElaborate(outside, "top", dir.File("outside_net.v"), {"--stats"});
    EXPECT_EQ(clipped.status, 0) << clipped.out << clipped.err;
    EXPECT_NE(clipped.out.find("ram mem depth=8 width=32 read_ports=1 write_ports=16"), std::string::npos)
        << clipped.out << clipped.err;
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    EquivCase proof;
    proof.name = "ram_lanes";
    proof.gold = file;
    proof.gate = net;
    proof.top = "top";
    proof.sv = true;
    proof.steps = 4;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, {proof}, &log)) << log;
    EquivCase changed = proof;
    std::swap(changed.gold, changed.gate);
    const std::vector<int> refuted = MutantsRefused({changed}, [](size_t, const std::string &model) {
        std::string text = model;
        text.replace(text.find("<= wd;"), 6, "<= ~wd;");
        return text;
    });
    EXPECT_TRUE(refuted[0]) << "a source writing inverted data proven equal";
}

} // namespace
