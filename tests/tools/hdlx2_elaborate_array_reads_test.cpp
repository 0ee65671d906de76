// RTL elaboration of reads from unpacked arrays through `hdlx2 --elaborate -o`: members of
// elements of constant tables of structures chosen by loop and signal indices (in processes
// and functions, nested members, ranges of `inside`), words of tables and memories of two
// unpacked dimensions read with variable indices (also formals of functions), elements of
// packed arrays of two dimensions chosen by computed indices, members of elements of
// memories of two dimensions of structures, default patterns by level, memories connected
// to instances implicitly. Yosys proves each netlist equal to a reference written with plain
// vectors and refuses a mutant of each.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Each design reads an input a; its reference is the same function written with vectors and
// case tables.
using ReadDesign = ModuleDesign;

const ReadDesign kReadDesigns[] = {
    // A table of structures searched by a loop index, then read at a signal index.
    {"struct_table_members", "input logic [1:0] i, input logic [3:0] a, output logic [8:0] y", false,
     "typedef struct packed { logic [3:0] addr; logic [7:0] rst; } d_t;\n"
     "  localparam d_t DESC [4] = '{'{4'h1, 8'h11}, '{4'h3, 8'h22}, '{4'h7, 8'h33}, '{4'hc, 8'h44}};\n"
     "  always_comb begin\n    y = '0;\n"
     "    for (int k = 0; k < 4; k++) if (DESC[k].addr == a) y = {1'b1, DESC[k].rst};\n"
     "    if (!y[8]) y[7:0] = DESC[i].rst ^ {4'h0, DESC[i].addr};\n  end",
     "always @* case (a)\n    4'h1: y = 9'h111; 4'h3: y = 9'h122; 4'h7: y = 9'h133; 4'hc: y = 9'h144;\n"
     "    default: case (i) 2'd0: y = 9'h010; 2'd1: y = 9'h021; 2'd2: y = 9'h034; default: y = 9'h048; endcase\n"
     "  endcase"},
    // Functions returning an element found by foreach, and a port of the route whose nested
    // member range holds the value.
    {"struct_table_in_functions", "input logic [3:0] a, input logic [2:0] op, output logic [7:0] y", false,
     "typedef struct packed { logic [1:0] x; logic [1:0] z; } pt_t;\n"
     "  typedef struct packed { pt_t lo; pt_t hi; logic [1:0] port; } route_t;\n"
     "  localparam route_t ROUTES [3] = '{'{'{2'd0, 2'd0}, '{2'd1, 2'd3}, 2'd1},\n"
     "                                    '{'{2'd2, 2'd1}, '{2'd2, 2'd3}, 2'd2},\n"
     "                                    '{'{2'd3, 2'd0}, '{2'd3, 2'd3}, 2'd3}};\n"
     "  typedef struct packed { logic [2:0] opcode; logic [4:0] hint; } hint_t;\n"
     "  localparam hint_t HINTS [4] = '{'{3'd1, 5'd7}, '{3'd2, 5'd9}, '{3'd5, 5'd17}, '{3'd6, 5'd30}};\n"
     "  function automatic hint_t lookup(input logic [2:0] opcode);\n"
     "    foreach (HINTS[i]) if (HINTS[i].opcode == opcode) return HINTS[i];\n    return '0;\n  endfunction\n"
     "  function automatic logic [1:0] route(input logic [1:0] x);\n"
     "    for (int r = 0; r < 3; r++) if (x inside {[ROUTES[r].lo.x : ROUTES[r].hi.x]}) return ROUTES[r].port;\n"
     "    return 2'd0;\n  endfunction\n"
     "  hint_t h;\n  always_comb begin\n    h = lookup(op);\n    y = {h.hint, 1'b0, route(a[1:0])} ^ {a, 4'b0};\n  end",
     "reg [4:0] h;\n  reg [1:0] p;\n  always @* begin\n"
     "    case (op) 3'd1: h = 5'd7; 3'd2: h = 5'd9; 3'd5: h = 5'd17; 3'd6: h = 5'd30; default: h = 5'd0; endcase\n"
     "    case (a[1:0]) 2'd2: p = 2'd2; 2'd3: p = 2'd3; default: p = 2'd1; endcase\n"
     "    y = {h, 1'b0, p} ^ {a, 4'b0};\n  end"},
    // An element of a table of structures at a signal index, masked and compared per slave.
    {"struct_table_signal_index", "input logic [1:0] s, input logic [7:0] a, output logic [2:0] y", false,
     "typedef struct packed { logic [7:0] base; logic [7:0] mask; } map_t;\n"
     "  localparam map_t MAP [3] = '{'{8'h00, 8'hc0}, '{8'h40, 8'hc0}, '{8'h80, 8'h80}};\n"
     "  always_comb begin\n    y = '0;\n    for (int k = 0; k < 3; k++) y[k] = (a & MAP[k].mask) == MAP[k].base;\n"
     "    if (s != 2'd3 && (MAP[s].base[6] ^ a[0])) y = ~y;\n  end",
     "reg [2:0] t;\n  always @* begin\n    t = {a[7], a[7:6] == 2'b01, a[7:6] == 2'b00};\n"
     "    y = (s == 2'd1) != a[0] && s != 2'd3 ? ~t : t;\n  end"},
    // A table of unpacked structures (laid out as packed ones) at a signal index.
    {"unpacked_struct_table", "input logic [1:0] s, input logic [3:0] a, output logic [7:0] y", false,
     "typedef struct { logic [3:0] k; logic [3:0] v; } u_t;\n"
     "  localparam u_t U [3] = '{'{k: 4'd1, v: 4'd2}, '{k: 4'd3, v: 4'd4}, '{k: 4'd5, v: 4'd6}};\n"
     "  assign y = s == 2'd3 ? {a, a} : {U[s].k ^ a, U[s].v};",
     "reg [7:0] t;\n  always @* case (s) 2'd0: t = 8'h12; 2'd1: t = 8'h34; 2'd2: t = 8'h56; default: t = 8'h00; endcase\n"
     "  assign y = s == 2'd3 ? {a, a} : t ^ {a, 4'h0};"},
    // A table of two dimensions read at a signal row and a loop column, signed products.
    {"two_dim_table", "input logic signed [3:0] a, input logic signed [3:0] b, input logic [1:0] u, "
                      "output logic signed [9:0] y", false,
     "localparam logic signed [3:0] TAB [2][2] = '{'{4'sd3, -4'sd2}, '{-4'sd5, 4'sd7}};\n"
     "  logic signed [3:0] x [2];\n  assign x[0] = a;\n  assign x[1] = b;\n"
     "  always_comb begin\n    y = '0;\n    for (int k = 0; k < 2; k++) y += $signed(x[k]) * TAB[u[0]][k];\n"
     "    y = y + TAB[u[1]][u[0]];\n  end",
     "wire signed [9:0] r0 = a * 10'sd3 + b * -10'sd2, r1 = a * -10'sd5 + b * 10'sd7;\n"
     "  reg signed [3:0] t;\n  always @* case (u) 2'd0: t = 4'sd3; 2'd1: t = -4'sd2; 2'd2: t = -4'sd5; default: t = 4'sd7; endcase\n"
     "  always @* y = (u[0] ? r1 : r0) + t;"},
    // A table of three dimensions at signal indices (one computed), members of a table of
    // structures of two dimensions at two signal indices.
    {"three_dim_and_struct_row_tables", "input logic [1:0] i, input logic [1:0] j, input logic k, input logic [3:0] a, "
                                        "output logic [7:0] y", false,
     "localparam logic [3:0] T3 [2][3][2] = '{'{'{1, 2}, '{3, 4}, '{5, 6}}, '{'{7, 8}, '{9, 10}, '{11, 12}}};\n"
     "  typedef struct packed { logic [1:0] lo; logic [1:0] hi; } r_t;\n"
     "  localparam r_t R [2][2] = '{'{'{2'd0, 2'd1}, '{2'd2, 2'd3}}, '{'{2'd1, 2'd1}, '{2'd3, 2'd0}}};\n"
     "  assign y = {T3[k][i == 2'd3 ? 2'd0 : i][j[0]], R[i[0]][j[0]].hi, R[j[1]][k].lo} ^ {a, 4'h0};",
     "wire [1:0] ii = i == 2'd3 ? 2'd0 : i;\n  wire [3:0] t = 4'd1 + k * 4'd6 + ii * 4'd2 + j[0];\n"
     "  reg [1:0] hi, lo;\n  always @* begin\n"
     "    case ({i[0], j[0]}) 2'd0: hi = 2'd1; 2'd1: hi = 2'd3; 2'd2: hi = 2'd1; default: hi = 2'd0; endcase\n"
     "    case ({j[1], k}) 2'd0: lo = 2'd0; 2'd1: lo = 2'd2; 2'd2: lo = 2'd1; default: lo = 2'd3; endcase\n  end\n"
     "  assign y = {t, hi, lo} ^ {a, 4'h0};"},
    // A memory of two dimensions filled by loops, read at signal indices (one word's bit too).
    {"two_dim_memory_comb", "input logic [1:0] r, input logic [1:0] c, input logic [3:0] a, output logic [3:0] y", false,
     "logic [3:0] m [2][4];\n  always_comb begin\n"
     "    for (int i = 0; i < 2; i++) for (int j = 0; j < 4; j++) m[i][j] = a + 4'(i * 4 + j);\n"
     "    y = m[r[1]][c] ^ {3'b0, m[c[1]][r][2]};\n  end",
     "wire [3:0] p = a + {1'b0, r[1], c};\n  wire [3:0] q = a + {1'b0, c[1], r};\n  assign y = p ^ {3'b0, q[2]};"},
    // The same memory written on a clock.
    {"two_dim_memory_clocked", "input logic clk, input logic [1:0] r, input logic [1:0] c, input logic [3:0] a, "
                               "output logic [3:0] y", true,
     "logic [3:0] m [2][4];\n  always_ff @(posedge clk) m[r[0]][c] <= a;\n"
     "  assign y = m[r[1]][c] ^ {3'b0, m[c[1]][r][2]};",
     "reg [3:0] m0 [0:3];\n  reg [3:0] m1 [0:3];\n  always @(posedge clk) if (r[0]) m1[c] <= a; else m0[c] <= a;\n"
     "  wire [3:0] p = r[1] ? m1[c] : m0[c];\n  wire [3:0] q = c[1] ? m1[r] : m0[r];\n  assign y = p ^ {3'b0, q[2]};"},
    // Formals of two unpacked dimensions in a function: a matrix-vector product by loops and a
    // word at signal indices.
    {"two_dim_formals", "input logic signed [3:0] a, input logic signed [3:0] b, input logic [1:0] s, "
                        "output logic [11:0] y", false,
     "typedef logic signed [3:0] s_t;\n  typedef s_t vec_t [2];\n  typedef s_t mat_t [2][2];\n"
     "  function automatic vec_t mat_vec(input mat_t m, input vec_t v);\n    logic signed [7:0] acc;\n"
     "    for (int r = 0; r < 2; r++) begin\n      acc = '0;\n"
     "      for (int c = 0; c < 2; c++) acc += m[r][c] * v[c];\n      mat_vec[r] = acc[5:2];\n    end\n"
     "  endfunction\n"
     "  function automatic s_t pick(input mat_t m, input logic [1:0] k);\n    return m[k[1]][k[0]];\n  endfunction\n"
     "  mat_t m;\n  vec_t v, o;\n"
     "  assign m[0][0] = a;\n  assign m[0][1] = b;\n  assign m[1][0] = -a;\n  assign m[1][1] = 4'sd3;\n"
     "  assign v[0] = b;\n  assign v[1] = a;\n  assign o = mat_vec(m, v);\n  assign y = {o[0], o[1], pick(m, s)};",
     "wire signed [3:0] na = -a;\n  wire signed [7:0] acc0 = a * b + b * a, acc1 = na * b + 4'sd3 * a;\n"
     "  reg [3:0] p;\n  always @* case (s) 2'd0: p = a; 2'd1: p = b; 2'd2: p = na; default: p = 4'd3; endcase\n"
     "  assign y = {acc0[5:2], acc1[5:2], p};"},
    // A packed formal of two dimensions read at computed indices and at signal indices.
    {"packed_two_dim_formal", "input logic [63:0] a, input logic [1:0] i, input logic [1:0] j, output logic [67:0] y",
     false,
     "typedef logic [3:0] nib_t;\n  typedef nib_t [3:0] col_t;\n  typedef col_t [3:0] st_t;\n"
     "  function automatic st_t rotate(input st_t s);\n"
     "    for (int c = 0; c < 4; c++) for (int r = 0; r < 4; r++) rotate[c][r] = s[(c + r) % 4][r] ^ 4'(c);\n"
     "  endfunction\n"
     "  function automatic nib_t pick(input st_t s, input logic [1:0] p, input logic [1:0] q);\n"
     "    return s[p][q];\n  endfunction\n"
     "  assign y = {rotate(a), pick(a, i, j)};",
     "genvar c, r;\n  for (c = 0; c < 4; c = c + 1) begin : gc\n    for (r = 0; r < 4; r = r + 1) begin : gr\n"
     "      assign y[4 + c * 16 + r * 4 +: 4] = a[((c + r) % 4) * 16 + r * 4 +: 4] ^ c;\n    end\n  end\n"
     "  assign y[3:0] = a[{i, j} * 4 +: 4];"},
    // Members of elements of a memory of two dimensions of structures: a foreach reset, writes
    // in loops, reads at signal indices.
    {"two_dim_struct_memory", "input logic clk, input logic rst, input logic [1:0] s, input logic j, "
                              "input logic [2:0] a, output logic [3:0] y", true,
     "typedef struct packed { logic used; logic [2:0] m; } e_t;\n  e_t t [4][2];\n"
     "  always_ff @(posedge clk)\n    if (rst) foreach (t[w, k]) t[w][k].used <= 1'b0;\n"
     "    else for (int w = 0; w < 4; w++) for (int k = 0; k < 2; k++)\n"
     "      if (s == w && j == k) begin t[w][k].used <= 1'b1; t[w][k].m <= a; end\n"
     "  assign y = {t[s][j].used, t[s][!j].m};",
     "reg u [0:7];\n  reg [2:0] mm [0:7];\n  integer q;\n"
     "  always @(posedge clk)\n    if (rst) for (q = 0; q < 8; q = q + 1) u[q] <= 1'b0;\n"
     "    else begin u[{s, j}] <= 1'b1; mm[{s, j}] <= a; end\n"
     "  assign y = {u[{s, j}], mm[{s, ~j}]};"},
    // A nested default pattern into an array of unpacked structures, then members written at
    // a signal index.
    {"nested_default_into_struct_array", "input logic [1:0] s, input logic [7:0] a, output logic [7:0] y", false,
     "typedef struct { int hits; int misses; } stat_t;\n  stat_t bank [4];\n  always_comb begin\n"
     "    bank = '{default: '{hits: 0, misses: 0}};\n    bank[s].hits = a;\n    bank[s].misses = a + 1;\n"
     "    y = bank[1].hits[7:0] ^ bank[2].misses[7:0];\n  end",
     "assign y = (s == 2'd1 ? a : 8'd0) ^ (s == 2'd2 ? a + 8'd1 : 8'd0);"},
    // A default of a plain value fills each member of unpacked structures and each word of
    // rows; a default that is a pattern fills the level it is written for (both filled whole
    // elements with the value's bits before).
    {"defaults_by_level", "input logic [1:0] s, input logic [7:0] a, output logic [7:0] y", false,
     "typedef struct { int hits; int misses; } stat_t;\n  stat_t bank [2];\n  int g [2][2];\n  always_comb begin\n"
     "    bank = '{default: 5};\n    g = '{default: '{default: 2}};\n    g[1] = '{default: a};\n"
     "    y = bank[s[0]].hits[7:0] + bank[s[1]].misses[7:0] + g[s[0]][s[1]][7:0];\n  end",
     "assign y = 8'd10 + (s[0] ? a : 8'd2);"},
    // Nested defaults, a replicated row and keyed indices into an array of three dimensions.
    {"patterns_into_three_dims", "input logic [7:0] a, output int y", false,
     "int grid [2][3][4];\n  always_comb begin\n    grid = '{default: '{default: '{default: 1}}};\n"
     "    grid[1] = '{3{'{4{7}}}};\n    grid[0][2] = '{0: 5, 3: 9, default: -1};\n"
     "    y = grid[a[0]][2][a[2:1]] + grid[0][a[4:3] == 2'd3 ? 2'd0 : a[4:3]][0] + a;\n  end",
     "reg signed [31:0] t1, t2;\n  always @* begin\n"
     "    if (a[0]) t1 = 7; else case (a[2:1]) 2'd0: t1 = 5; 2'd3: t1 = 9; default: t1 = -1; endcase\n"
     "    t2 = a[4:3] == 2'd2 ? 5 : 1;\n    y = t1 + t2 + a;\n  end"},
    // Memories connected to instance outputs by .* and .name (they were taken for RAMs and
    // refused as such).
    {"memories_by_implicit_connections", "input logic clk, input logic [1:0] n, input logic [3:0] a, output logic [3:0] y",
     true,
     "logic [3:0] bar [2];\n  logic [3:0] q [2];\n  implicit_bar u0 (.*);\n  implicit_q u1 (.clk, .n, .a, .q);\n"
     "  assign y = bar[0] ^ bar[1] ^ q[1];\nendmodule\n"
     "module implicit_bar (input logic clk, input logic [1:0] n, input logic [3:0] a, output logic [3:0] bar [2]);\n"
     "  always_ff @(posedge clk) bar[n[0]] <= a + {2'b0, n};\nendmodule\n"
     "module implicit_q (input logic clk, input logic [1:0] n, input logic [3:0] a, output logic [3:0] q [2]);\n"
     "  always_ff @(posedge clk) q[n[1]] <= ~a;",
     "reg [3:0] b0, b1, q0, q1;\n  always @(posedge clk) begin\n"
     "    if (n[0]) b1 <= a + {2'b0, n}; else b0 <= a + {2'b0, n};\n    if (n[1]) q1 <= ~a; else q0 <= ~a;\n  end\n"
     "  assign y = b0 ^ b1 ^ q1;"},
    // An assignment pattern as an instance's input takes the formal's type (it was refused).
    {"pattern_as_port_actual", "input logic [3:0] a, input logic [2:0] r, output logic [7:0] y", false,
     "pattern_port u (.e('{valid: 1'b1, dest: r, pc: a}), .k(a), .y);\nendmodule\n"
     "module pattern_port (input struct packed { logic valid; logic [2:0] dest; logic [3:0] pc; } e,\n"
     "                     input logic [3:0] k, output logic [7:0] y);\n"
     "  assign y = {e.pc ^ k, e.dest, e.valid};",
     "assign y = {4'b0000, r, 1'b1};"},
    // Positional patterns into a port whose element count the instance's parameter sets (the
    // unsized items were concatenated whole and the port took their low bits).
    // Elements narrowed by the instance's parameter take the items' low bits.
    {"pattern_into_port_of_parameter_count", "input logic [3:0] a, output logic [15:0] y", false,
     "counted_port #(.N(2)) u0 (.x('{1, 2}), .k(a), .y(y[7:0]));\n"
     "  counted_port #(.N(1)) u1 (.x('{a}), .k(a), .y(y[11:8]));\n"
     "  narrowed_port #(.W(2)) u2 (.x('{4'hd, a}), .y(y[15:12]));\nendmodule\n"
     "module counted_port #(parameter int N = 3) (input logic [3:0] x [N], input logic [3:0] k,\n"
     "                                            output logic [4 * N - 1:0] y);\n"
     "  for (genvar i = 0; i < N; i++) begin : g\n    assign y[4 * i +: 4] = x[i] ^ k;\n  end\nendmodule\n"
     "module narrowed_port #(parameter int W = 8) (input logic [W-1:0] x [2], output logic [2 * W - 1:0] y);\n"
     "  assign y = {x[0], x[1]};",
     "assign y = {2'b01, a[1:0], 4'b0000, 4'd2 ^ a, 4'd1 ^ a};"},
};

TEST(Hdlx2ElaborateArrayReads, ReadsProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ExpectModulesProvenAndMutantsRefused(kReadDesigns, sizeof kReadDesigns / sizeof kReadDesigns[0]);
}

// Reads and patterns that cannot be built or are wrong for the declared shape: each gives its
// message, exit 1.
TEST(Hdlx2ElaborateArrayReads, Refusals)
{
    struct Case {
        const char *name;
        const char *body;
        const char *message;
    };
    const Case cases[] = {
        // A row of [3][4] takes three rows of four, not two.
        {"replicated_row_of_wrong_count", "int grid [2][3][4];\n  always_comb begin\n"
         "    grid = '{default: '{default: '{default: 1}}};\n    grid[1] = '{2{'{4{7}}}};\n"
         "    y = grid[1][0][0] + a;\n  end", "expression has 2 elements; expected 3"},
        {"default_pattern_beside_type_key", "int g [2][2];\n  always_comb begin\n"
         "    g = '{int: 3, default: '{default: 2}};\n    y = g[a[0]][a[1]];\n  end",
         "a default pattern beside type keys is not yet supported"},
        {"nested_default_with_real_member", "typedef struct { int hits; real ratio; } stat_t;\n  stat_t bank [4];\n"
         "  always_comb begin\n    bank = '{default: '{hits: 0, ratio: 0.0}};\n    y = bank[a[1:0]].hits + a;\n  end",
         "an assignment pattern of a type holding real values is not yet supported"},
        // A member of a table element outside the table at a constant index.
        {"table_member_outside", "typedef struct packed { logic [3:0] k; logic [3:0] v; } e_t;\n"
         "  localparam e_t T [2] = '{'{4'd1, 4'd2}, '{4'd3, 4'd4}};\n  assign y = T[2].v + a;",
         "index 2 is out of range [0:1] for 'T'"},
        // An increment inside an expression was once only warned about and its value dropped:
        // the netlist was written with the word or the sum undriven. One that runs only under
        // a condition is refused.
        {"increment_in_an_index", "logic [7:0] w [4];\n  int i;\n  always_comb begin\n    i = a[1:0];\n"
         "    w = '{default: '0};\n    w[a[7] ? i++ : 0] = a;\n    y = w[a[1:0]];\n  end",
         "an assignment under a condition in an expression is not yet supported for synthesis"},
        {"increment_in_an_operand", "int i;\n  always_comb begin\n    i = 0;\n    y = a[7] && i++;\n  end",
         "an assignment under a condition in an expression is not yet supported for synthesis"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, ModuleText(c.name, "input logic [7:0] a, output int y", c.body));
        const ToolRun run = RunElaborate(file, c.name, dir.File(std::string(c.name) + "_net.v"));
        EXPECT_EQ(run.status, 1) << c.name << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.name << "\n" << run.out << run.err;
    }
}

} // namespace
