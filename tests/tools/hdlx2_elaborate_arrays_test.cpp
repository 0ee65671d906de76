// RTL elaboration of unpacked arrays as values through `hdlx2 --elaborate -o`: rows and
// slices of memories read and written (constant and variable leading indices, processes and
// continuous assignments), whole arrays assigned between arrays of one shape, concatenations
// of elements and arrays into an array, patterns into rows, declaration initial values of
// memories. Yosys proves each netlist equal to a reference written with single words and
// refuses a mutant of each; forms that cannot be built give their messages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Each reference is the same function written with words and vectors.
using ArrayDesign = ModuleDesign;

// Each row gives a name, a port list, a flag that is true in the rows with a clk input, the body
// under test and the reference body. Bodies leave out the last endmodule, so one that adds a
// second module closes the first itself. Many outputs rotate one word, as in sr[3] ^ {sr[1][0],
// sr[1][3:1]}: a plain XOR of two words would give the same y if the netlist swapped them. For d[j
// -: 2] with j = 1 the reference writes a to d1 and ~a to d0; for j = 0, where the slice would
// reach index -1, it writes nothing.
const ArrayDesign kArrayDesigns[] = {
    {"shift_by_unpacked_concat", "input clk, input [3:0] a, output [3:0] y", true,
     "logic [3:0] sr [4];\n  always_ff @(posedge clk) sr <= {a, sr[0:2]};\n  assign y = sr[3] ^ {sr[1][0], sr[1][3:1]};",
     "reg [3:0] s0, s1, s2, s3;\n  always @(posedge clk) begin s0 <= a; s1 <= s0; s2 <= s1; s3 <= s2; end\n"
     "  assign y = s3 ^ {s1[0], s1[3:1]};"},
    {"narrow_element_last_in_concat", "input clk, input [1:0] a, output [3:0] y", true,
     "logic [3:0] sr [3];\n  always_ff @(posedge clk) sr <= {sr[1:2], a};\n  assign y = sr[0] + {sr[1][1:0], sr[1][3:2]};",
     "reg [3:0] s0, s1, s2;\n  always @(posedge clk) begin s0 <= s1; s1 <= s2; s2 <= {2'b00, a}; end\n"
     "  assign y = s0 + {s1[1:0], s1[3:2]};"},
    {"unpacked_concat_in_a_condition", "input clk, input en, input [1:0] a, output [3:0] y", true,
     "logic [3:0] sr [3];\n  always_ff @(posedge clk) sr <= en ? {sr[1:2], a} : sr;\n"
     "  assign y = sr[0] + {sr[1][1:0], sr[1][3:2]};",
     "reg [3:0] s0, s1, s2;\n  always @(posedge clk) if (en) begin s0 <= s1; s1 <= s2; s2 <= {2'b00, a}; end\n"
     "  assign y = s0 + {s1[1:0], s1[3:2]};"},
    {"slice_to_slice_descending", "input clk, input [3:0] a, output [3:0] y", true,
     "logic [3:0] w [3:0];\n  always_ff @(posedge clk) begin w[3:1] <= w[2:0]; w[0] <= a; end\n"
     "  assign y = w[3] - w[1];",
     "reg [3:0] w0, w1, w2, w3;\n  always @(posedge clk) begin w3 <= w2; w2 <= w1; w1 <= w0; w0 <= a; end\n"
     "  assign y = w3 - w1;"},
    {"indexed_slices_ascending", "input clk, input [3:0] a, output [3:0] y", true,
     "logic [3:0] w [0:3];\n  always_ff @(posedge clk) begin w[0+:3] <= w[1+:3]; w[3] <= ~a; end\n"
     "  assign y = w[0] ^ {w[2][2:0], w[2][3]};",
     "reg [3:0] w0, w1, w2, w3;\n  always @(posedge clk) begin w0 <= w1; w1 <= w2; w2 <= w3; w3 <= ~a; end\n"
     "  assign y = w0 ^ {w2[2:0], w2[3]};"},
    {"slices_at_variable_bases", "input clk, input i, input [1:0] j, input [3:0] a, output [3:0] y, output [3:0] z", true,
     "logic [3:0] w [0:3];\n  logic [3:0] d [3:0];\n  logic [3:0] k [2];\n  logic [3:0] r [2];\n"
     "  assign k[0] = a;\n  assign k[1] = ~a;\n"
     "  always_ff @(posedge clk) begin w[{1'b0, i} +: 2] <= k; d[j -: 2] <= k; end\n"
     "  assign r = w[{i, 1'b0} +: 2];\n  assign y = r[0] ^ {r[1][0], r[1][3:1]} ^ w[2];\n"
     "  assign z = d[3] ^ {d[1][1:0], d[1][3:2]} ^ d[0];",
     "reg [3:0] w0, w1, w2, w3, d0, d1, d2, d3;\n  always @(posedge clk) begin\n"
     "    if (i) begin w1 <= a; w2 <= ~a; end else begin w0 <= a; w1 <= ~a; end\n"
     "    case (j) 2'd1: begin d1 <= a; d0 <= ~a; end 2'd2: begin d2 <= a; d1 <= ~a; end\n"
     "      2'd3: begin d3 <= a; d2 <= ~a; end default: ; endcase\n  end\n"
     "  wire [3:0] r0 = i ? w2 : w0, r1 = i ? w3 : w1;\n  assign y = r0 ^ {r1[0], r1[3:1]} ^ w2;\n"
     "  assign z = d3 ^ {d1[1:0], d1[3:2]} ^ d0;"},
    {"rows_by_continuous_assign", "input [3:0] a, input [3:0] b, output [3:0] y", false,
     "logic [3:0] k [2];\n  logic [3:0] lane [3][2];\n  assign k[0] = a;\n  assign k[1] = b;\n"
     "  assign lane[0] = k;\n  assign lane[1] = lane[0];\n  assign lane[2][0] = lane[1][1];\n"
     "  assign lane[2][1] = lane[1][0] + 4'd1;\n  assign y = {lane[2][0][1:0], lane[2][1][3:2]};",
     "wire [3:0] t = a + 4'd1;\n  assign y = {b[1:0], t[3:2]};"},
    {"rows_as_instance_ports", "input [3:0] a, input [3:0] b, output [3:0] y", false,
     "logic [3:0] lane [3][2];\n  assign lane[0] = {a, b};\n  rows_swap u0 (.i(lane[0]), .o(lane[1]));\n"
     "  rows_swap u1 (.i(lane[1]), .o(lane[2]));\n  assign y = lane[2][0] ^ {lane[2][1][0], lane[2][1][3:1]};\n"
     "endmodule\nmodule rows_swap (input logic [3:0] i [2], output logic [3:0] o [2]);\n"
     "  assign o[0] = i[1];\n  assign o[1] = i[0] + 4'd1;",
     "wire [3:0] t = b + 4'd1, u = a + 4'd1;\n  assign y = u ^ {t[0], t[3:1]};"},
    {"row_read_variable_index", "input clk, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y", true,
     "logic [3:0] m [4][2];\n  logic [3:0] r [2];\n"
     "  always_ff @(posedge clk) begin m[wa][0] <= a; m[wa][1] <= ~a ^ {2'b0, wa}; end\n"
     "  always_comb r = m[ra];\n  assign y = r[0] + {r[1][2:0], 1'b1};",
     "reg [3:0] m0 [0:3];\n  reg [3:0] m1 [0:3];\n"
     "  always @(posedge clk) begin m0[wa] <= a; m1[wa] <= ~a ^ {2'b0, wa}; end\n"
     "  assign y = m0[ra] + {m1[ra][2:0], 1'b1};"},
    {"row_write_variable_index_pattern",
     "input clk, input rst, input s, input r, input [3:0] a, output [3:0] y", true,
     "logic [3:0] d [2][2];\n  always_ff @(posedge clk)\n    if (rst) d[s] <= '{default: '0};\n"
     "    else begin d[s][0] <= a; d[s][1] <= d[s][0]; end\n  assign y = d[r][1] ^ {d[r][0][0], d[r][0][3:1]};",
     "reg [3:0] d00, d01, d10, d11;\n  always @(posedge clk)\n"
     "    if (rst) begin if (s) begin d10 <= 0; d11 <= 0; end else begin d00 <= 0; d01 <= 0; end end\n"
     "    else if (s) begin d10 <= a; d11 <= d10; end else begin d00 <= a; d01 <= d00; end\n"
     "  assign y = r ? d11 ^ {d10[0], d10[3:1]} : d01 ^ {d00[0], d00[3:1]};"},
    {"whole_array_copy", "input clk, input [3:0] a, output [3:0] y", true,
     "logic [3:0] p [3], q [3];\n  always_ff @(posedge clk) begin p[0] <= a; p[1] <= p[0]; p[2] <= p[1]; q <= p; end\n"
     "  assign y = q[2] + {q[0][0], q[0][3:1]};",
     "reg [3:0] p0, p1, p2, q0, q2;\n"
     "  always @(posedge clk) begin p0 <= a; p1 <= p0; p2 <= p1; q0 <= p0; q2 <= p2; end\n"
     "  assign y = q2 + {q0[0], q0[3:1]};"},
    {"blocking_row_copy_of_two_dims", "input [3:0] a, output reg [3:0] y", false,
     "logic [3:0] m2 [2][3];\n  always_comb begin\n    m2 = '{'{a, ~a, a ^ 4'd3}, '{default: 4'd0}};\n"
     "    m2[1] = m2[0];\n    m2[1][2] = 4'd5;\n    y = m2[1][0] + m2[1][2] + {m2[0][1][0], m2[0][1][3:1]} + m2[1][1];\n  end",
     "wire [3:0] n = ~a;\n  always @* y = a + 4'd5 + {n[0], n[3:1]} + n;"},
    {"replicated_patterns_into_rows", "input [3:0] a, output reg [3:0] y", false,
     "logic [3:0] g [2][2][2];\n  always_comb begin\n    g[0] = '{2{'{2{4'd7}}}};\n"
     "    g[1] = '{'{a, 4'd1}, '{4'd2, ~a}};\n    y = g[0][1][1] + g[1][0][0] + {g[1][1][1][1:0], g[1][1][1][3:2]}"
     " + g[1][0][1] + g[1][1][0];\n  end",
     "wire [3:0] n = ~a;\n  always @* y = 4'd7 + a + {n[1:0], n[3:2]} + 4'd1 + 4'd2;"},
    {"rows_and_slices_compared", "input clk, input [1:0] wa, input [3:0] a, output [1:0] y", true,
     "logic [3:0] m [4][2];\n  always_ff @(posedge clk) m[wa][wa[0]] <= a;\n"
     "  assign y = {m[0] == m[1], m[2][0:1] != m[3][0:1]};",
     "reg [3:0] m0 [0:3];\n  reg [3:0] m1 [0:3];\n  always @(posedge clk) if (wa[0]) m1[wa] <= a; else m0[wa] <= a;\n"
     "  assign y = {m0[0] == m0[1] && m1[0] == m1[1], m0[2] != m0[3] || m1[2] != m1[3]};"},
    {"patterns_into_unpacked_structures", "input [7:0] a, output reg [7:0] y, output reg [15:0] z", false,
     "typedef struct { logic [7:0] hi; logic [7:0] lo; logic [15:0] crc; } fr_t;\n  fr_t f, frames [2];\n"
     "  always_comb begin\n    f = '{hi: a, lo: ~a, crc: {a, 8'h5a}};\n    frames = '{f, '{default: 0}};\n"
     "    frames[1] = '{crc: 16'h1234, default: 8'hf0};\n    y = frames[0].lo ^ frames[1].hi;\n"
     "    z = frames[1].crc ^ frames[0].crc ^ {frames[0].hi, frames[1].lo};\n  end",
     "always @* begin y = ~a ^ 8'hf0; z = 16'h1234 ^ {a, 8'h5a} ^ {a, 8'hf0}; end"},
    {"array_members_of_unpacked_structures", "input [7:0] a, input [3:0] b, output reg [7:0] y, output reg [15:0] z", false,
     "typedef struct { int count; logic [7:0] bytes [2]; logic [3:0] flags; } st_t;\n  st_t st;\n  logic [7:0] t;\n"
     "  always_comb begin\n    st = '{int: 1, default: '0};\n    st.bytes = '{default: a};\n    st.bytes[1] = ~a;\n"
     "    st.flags = b;\n    t = st.bytes[1];\n    y = st.bytes[0] ^ {t[3:0], st.flags};\n"
     "    z = st.count[15:0] ^ {st.bytes[0], st.bytes[1]};\n  end",
     "wire [7:0] n = ~a;\n  always @* begin y = a ^ {n[3:0], b}; z = 16'd1 ^ {a, n}; end"},
    {"initial_values_read_only", "input [1:0] s, output [7:0] y", false,
     "logic [7:0] mins [3] = '{default: 8'h10};\n  int unsigned w [3] = '{5, 3, 2};\n"
     "  assign y = mins[s] + w[s][7:0];",
     "assign y = s == 2'd0 ? 8'h15 : s == 2'd1 ? 8'h13 : s == 2'd2 ? 8'h12 : 8'hxx;"},
    {"initial_values_power_up", "input clk, input s, input [3:0] a, output [3:0] y", true,
     "logic [3:0] lv [2] = '{4'd1, 4'd6};\n  always_ff @(posedge clk) lv[s] <= a;\n"
     "  assign y = lv[0] ^ {lv[1][1:0], lv[1][3:2]};",
     "reg [3:0] l0 = 4'd1, l1 = 4'd6;\n  always @(posedge clk) if (s) l1 <= a; else l0 <= a;\n"
     "  assign y = l0 ^ {l1[1:0], l1[3:2]};"},
    // Byte-enable writes into a memory kept as word nets: the part-select's base is a loop
    // index, constant in each iteration (refused as a second variable index before).
    {"loop_part_writes_into_words", "input clk, input [1:0] we, input wa, input s, input [7:0] a, output [7:0] y", true,
     "reg [7:0] mem [0:1] = '{8'h12, 8'h34};\n  initial mem[1] = 8'h56;\n  integer b;\n"
     "  always @(posedge clk)\n    for (b = 0; b < 2; b = b + 1)\n      if (we[b]) mem[wa][4*b +: 4] <= a[4*b +: 4];\n"
     "  assign y = mem[s];",
     "reg [7:0] m0 = 8'h12, m1 = 8'h56;\n  always @(posedge clk) begin\n"
     "    if (we[0] && !wa) m0[3:0] <= a[3:0];\n    if (we[1] && !wa) m0[7:4] <= a[7:4];\n"
     "    if (we[0] && wa) m1[3:0] <= a[3:0];\n    if (we[1] && wa) m1[7:4] <= a[7:4];\n  end\n"
     "  assign y = s ? m1 : m0;"},
};

// Hands the whole table to the shared helper in one call, so a failure has to be traced to its row
// by the design's name. A new form of array value needs no more than a new row, with a reference
// that avoids the construct under test; a reference using the same construct could hide an error
// common to both sides.
TEST(Hdlx2ElaborateArrays, ArrayValuesProvenAndMutantsRefused)
{
    // GTEST_SKIP leaves the test at once, so without Yosys these designs are not even elaborated
    // and the result reads as skipped, not passed.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // Dividing the two sizes gives the row count, so added rows are picked up without another
    // edit. This works because kArrayDesigns is a true array here; through a pointer the division
    // would give a wrong count.
    ExpectModulesProvenAndMutantsRefused(kArrayDesigns, sizeof kArrayDesigns / sizeof kArrayDesigns[0]);
}

// RAMs with initial contents, from the declaration or from the statements of an initial
// construct (a loop too; words it leaves unwritten are x): each stays one RAM net whose
// initial value the netlist gives; Yosys proves each netlist equal to the source written
// with an initial construct of single words, and refuses a mutant of each.
struct RamInitialDesign {
    // Serves as module name in both the source and the reference file, as the top to elaborate and
    // as the stem of the netlist's file name. It must be unique in the table: a duplicate would
    // define a module twice in one file and make two jobs write the same netlist.
    const char *name;
    // Shared by source, reference and mutant, so the proof compares modules with identical ports.
    const char *ports;
    // The memory must be called ram, because the test looks for that identifier in the tool's log
    // and in the netlist's initial statement.
    const char *body;
    // A null suits a body whose contents already come from an initial construct. Bodies that use a
    // declaration pattern, a foreach or a packed table spell out their words here as constants
    // instead.
    const char *reference;  // null: the source itself
    // The default fits the memories of four words of four bits, 16 bits in all, which are written
    // as one binary literal. Longer memories name the start of their first chunk or of their
    // replication. Text after this prefix is not compared; the proof covers the values.
    const char *written = "16'b";  // how the netlist's initial value begins
    // Being the last member with a default, it can be set in a row only when the prefix before it
    // is given too; rows that stop at the reference get 8 steps.
    unsigned steps = 8;             // clock steps of the proof (few for the long memories)
};

// Contents follow the declared order and wrap to the word's width. With [3:0] the first pattern
// item, 9, belongs to ram[3], not ram[0]. The loop i * 5 + 2 gives 2, 7, 12 and 17, and 17 in four
// bits is 1, hence the last constant of those references. In the design with two ports, we_a &&
// !we_b keeps both processes from writing on the same edge, so their order cannot matter. The
// partly filled memory sets 64 of 128 words, and its expected text still starts with a hexadecimal
// chunk, that is, with known words.
const RamInitialDesign kRamInitialDesigns[] = {
    {"ram_declaration_initial", "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y",
     "reg [3:0] ram [0:3] = '{4'd9, 4'd3, 4'd12, 4'd6};\n  always @(posedge clk) if (we) ram[wa] <= a;\n"
     "  assign y = ram[ra];",
     "reg [3:0] ram [0:3];\n  initial begin ram[0] = 4'd9; ram[1] = 4'd3; ram[2] = 4'd12; ram[3] = 4'd6; end\n"
     "  always @(posedge clk) if (we) ram[wa] <= a;\n  assign y = ram[ra];"},
    {"ram_descending_declaration_initial",
     "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y",
     "reg [3:0] ram [3:0] = '{4'd9, 4'd3, 4'd12, 4'd6};\n  always @(posedge clk) if (we) ram[wa] <= a;\n"
     "  assign y = ram[ra];",
     "reg [3:0] ram [3:0];\n  initial begin ram[3] = 4'd9; ram[2] = 4'd3; ram[1] = 4'd12; ram[0] = 4'd6; end\n"
     "  always @(posedge clk) if (we) ram[wa] <= a;\n  assign y = ram[ra];"},
    {"ram_initial_loop_two_ports",
     "input clk, input we_a, input we_b, input [1:0] wa, input [1:0] wb, input [3:0] a, output reg [3:0] y,"
     " output reg [3:0] z",
     "reg [3:0] ram [0:3];\n  initial begin : fill\n    integer i;\n    for (i = 0; i < 4; i = i + 1) ram[i] = i * 3 + 1;\n  end\n"
     "  always @(posedge clk) begin y <= ram[wa]; if (we_a && !we_b) ram[wa] <= a; end\n"
     "  always @(posedge clk) if (we_b) begin ram[wb] <= ~a; z <= ~a; end else z <= ram[wb];",
     nullptr},
    {"ram_initial_some_words", "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y",
     "reg [3:0] ram [0:3];\n  initial begin ram[1] = 4'd5; ram[2] = ram[1] + 4'd2; end\n"
     "  always @(posedge clk) if (we) ram[wa] <= a;\n  assign y = ram[ra];",
     "reg [3:0] ram [0:3];\n  initial begin ram[1] = 4'd5; ram[2] = 4'd7; end\n"
     "  always @(posedge clk) if (we) ram[wa] <= a;\n  assign y = ram[ra];"},
    // A ROM: contents from an initial loop, no write port (it was written as a wire, its
    // contents lost).
    {"rom_initial_loop_no_writes", "input [1:0] ra, input [3:0] a, output [3:0] y",
     "reg [3:0] ram [0:3];\n  initial begin : fill\n    integer i;\n    for (i = 0; i < 4; i = i + 1) ram[i] = i * 5 + 2;\n"
     "  end\n  assign y = ram[ra] ^ a;",
     "reg [3:0] ram [0:3];\n  initial begin ram[0] = 4'd2; ram[1] = 4'd7; ram[2] = 4'd12; ram[3] = 4'd1; end\n"
     "  assign y = ram[ra] ^ a;"},
    // Filled by a foreach over a typedef'd array type: every word, not those of a one-bit index.
    {"rom_typedef_foreach_fill", "input [1:0] ra, input [3:0] a, output [3:0] y",
     "typedef logic [3:0] rom_t [0:3];\n  rom_t ram;\n  initial foreach (ram[i]) ram[i] = 4'(i * 5 + 2);\n"
     "  assign y = ram[ra] ^ a;",
     "reg [3:0] ram [0:3];\n  initial begin ram[0] = 4'd2; ram[1] = 4'd7; ram[2] = 4'd12; ram[3] = 4'd1; end\n"
     "  assign y = ram[ra] ^ a;"},
    // Filled from a packed constant table read at the loop index: every word a constant (the
    // read built selector logic, whose nets were written into the contents).
    {"rom_packed_table_fill", "input [1:0] ra, input [3:0] a, output [3:0] y",
     "localparam logic [0:3][3:0] T = {4'd2, 4'd7, 4'd12, 4'd1};\n  reg [3:0] ram [0:3];\n"
     "  initial for (int i = 0; i < 4; i++) ram[i] = T[i];\n  assign y = ram[ra] ^ a;",
     "reg [3:0] ram [0:3];\n  initial begin ram[0] = 4'd2; ram[1] = 4'd7; ram[2] = 4'd12; ram[3] = 4'd1; end\n"
     "  assign y = ram[ra] ^ a;"},
    // Long contents are written as chunks: hexadecimal ones, binary ones where words are x,
    // runs of equal chunks repeated.
    {"rom_long_mixed_contents", "input [6:0] ra, input [19:0] a, output [19:0] y",
     "reg [19:0] ram [0:127];\n  initial begin : fill\n    integer i;\n"
     "    for (i = 0; i < 128; i = i + 1) ram[i] = i * 977 + 13;\n  end\n  assign y = ram[ra] ^ a;",
     nullptr, "{256'h", 2},
    {"ram_long_zero_contents", "input clk, input we, input [5:0] wa, input [5:0] ra, input [7:0] a, output [7:0] y",
     "reg [7:0] ram [0:63];\n  initial begin : fill\n    integer i;\n    for (i = 0; i < 64; i = i + 1) ram[i] = 0;\n"
     "  end\n  always @(posedge clk) if (we) ram[wa] <= a;\n  assign y = ram[ra];",
     nullptr, "{512{1'b0}}", 2},
    {"ram_long_partial_contents", "input clk, input we, input [6:0] wa, input [6:0] ra, input [7:0] a, output [7:0] y",
     "reg [7:0] ram [0:127];\n  initial begin : fill\n    integer i;\n    for (i = 0; i < 64; i = i + 1) ram[i] = i;\n"
     "  end\n  always @(posedge clk) if (we) ram[wa] <= a;\n  assign y = ram[ra];",
     nullptr, "{256'h", 2},
};

// Works in phases: all sources go into one file and all references into another, each design is
// elaborated from the shared source by its name, the log and netlist text are checked, then all
// netlists are proven together and a mutant of each is tried. The text checks matter beside the
// proof, since a netlist that split the memory into separate words could be equal and still not be
// the single RAM expected here.
TEST(Hdlx2ElaborateArrays, RamInitialContentsProvenAndMutantsRefused)
{
    // Leaves before any file is written, so the checks of the log and of the initial text are
    // skipped along with the proofs.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    // Both strings gather one module per row under the same names, so a single top name selects
    // the matching pair in the two files.
    std::string source, reference;
    for (const RamInitialDesign &d : kRamInitialDesigns) {
        source += ModuleText(d.name, d.ports, d.body);
        // With a null reference the same text lands in both files: the proof then compares the
        // netlist with the prover's own reading of the source.
        reference += ModuleText(d.name, d.ports, d.reference ? d.reference : d.body);
    }
    const std::string file = dir.File("rams.sv"), gold = dir.File("rams_reference.sv");
    // Both files have to be complete before the jobs below start, since each job reads the shared
    // source.
    WriteFile(file, source);
    WriteFile(gold, reference);
    const size_t count = sizeof kRamInitialDesigns / sizeof kRamInitialDesigns[0];
    // Sized in advance so that each job assigns its own element. Appending from several threads
    // would need a lock and could move the elements while others write them.
    std::vector<ToolRun> runs(count);
    // The lambda captures locals by reference and the loop after it reads runs straight away, so
    // all jobs must be finished when this call returns.
    RunOnThreads(count, 4, [&](size_t i) {
        const RamInitialDesign &d = kRamInitialDesigns[i];
        // The output name comes from the design's name, which keeps parallel jobs from overwriting
        // each other's netlists.
        runs[i] = RunElaborate(file, d.name, dir.File(std::string(d.name) + "_net.v"));
    });
    std::vector<EquivCase> proofs;
    // Goes in table order and adds one proof per row, so index i means the same design in runs,
    // proofs and kRamInitialDesigns. The mutant step below depends on that.
    for (size_t i = 0; i < count; i++) {
        const RamInitialDesign &d = kRamInitialDesigns[i];
        const std::string text = runs[i].out + runs[i].err, net = dir.File(std::string(d.name) + "_net.v");
        // An ASSERT ends the whole test, not just this round: one failed elaboration means no
        // proof is run for any design. Going on would hand the prover a netlist that may not
        // exist.
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << text;
        // Checked apart from the status, so a run that exits with 0 but prints an error still
        // fails.
        EXPECT_EQ(text.find("ERROR"), std::string::npos) << d.name << text;
        // Shows that the memory was recognised as a RAM. The ROM rows, which have no write port,
        // must give this message too.
        EXPECT_NE(text.find("extracting RAM for identifier 'ram'"), std::string::npos) << d.name << text;
        // Looks for the start of the initial value only. For example 64 words of 8 zero bits must
        // appear as {512{1'b0}}, and 128 words of 20 bits must open with a chunk of 256 bits.
        EXPECT_NE(ReadFile(net).find(std::string("initial ram = ") + d.written), std::string::npos) << d.name;
        EquivCase proof;
        proof.name = d.name;
        proof.gold = gold;
        // The reference file is common to all proofs while the gate side is this design's own
        // netlist; top picks the module of that name out of the many in the reference.
        proof.gate = net;
        proof.top = d.name;
        proof.sv = true;
        // Taken from the row because the cost grows with the memory: the three rows with 64 or 128
        // words ask for 2 steps instead of 8.
        proof.steps = d.steps;
        proofs.push_back(proof);
    }
    std::string log;
    // An EXPECT, so the mutants are still tried when a proof fails; the prover's log is printed
    // only in that case.
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // Guards against a proof that would accept anything: a changed netlist has to be refused. The
    // index passed in is the position in proofs, used here to find the name and ports in the
    // design table, so the two must stay in step.
    const std::vector<int> refused = MutantsRefused(proofs, [](size_t i, const std::string &gate) {
        return ParityMutant(kRamInitialDesigns[i].name, kRamInitialDesigns[i].ports, gate);
    });
    // Reported per design, so one mutant that slips through does not hide the others.
    for (size_t i = 0; i < count; i++)
        EXPECT_TRUE(refused[i]) << "mutant of " << kRamInitialDesigns[i].name << " proven equal";
}

// The contents of a large ROM written as one literal of 20,480 digits were refused by
// Icarus (a token too long for its scanner); as chunks the netlist compiles.
TEST(Hdlx2ElaborateArrays, LongRamContentsCompileWithIcarus)
{
    // Depends on Icarus alone; a machine without Yosys still runs this test.
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    const std::string file = dir.File("rom.sv"), net = dir.File("rom_net.v");
    // The 1024 words of 20 bits make the 20,480 digits. The last word is 1023 * 977 + 13 = 999484,
    // below 2 to the power 20, so no word wraps and the contents do not collapse into one repeated
    // value. The ten address bits reach each word.
    WriteFile(file, ModuleText("rom", "input [9:0] ra, output [19:0] y",
                               "reg [19:0] ram [0:1023];\n  initial begin : fill\n    integer i;\n"
                               "    for (i = 0; i < 1024; i = i + 1) ram[i] = i * 977 + 13;\n  end\n"
                               "  assign y = ram[ra];"));
    const ToolRun run = RunElaborate(file, "rom", net);
    // Stops here on failure, because the two checks that follow need the netlist.
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // Pins the chunked form itself: 20,480 bits are 80 pieces of 256. Without this check a
    // compiler that accepts longer tokens would let a return to one literal pass unnoticed.
    EXPECT_NE(ReadFile(net).find("initial ram = {256'h"), std::string::npos);
    // Compiles the netlist without simulating it, so this shows that the text is accepted, not
    // that the ROM's values are right. The option -g2012 selects the 2012 edition of
    // SystemVerilog.
    const ToolRun compiled = RunShell("iverilog -g2012 -o " + dir.File("rom.vvp") + " " + net);
    EXPECT_EQ(compiled.status, 0) << compiled.out << compiled.err;
}

// A true dual-port RAM written from two clocks, its contents set by an initial loop: one RAM
// with a write port per clock (its words as nets would have two drivers).
TEST(Hdlx2ElaborateArrays, TwoClockRamWithInitialContents)
{
    // Needs no outside program and so has no skip. It judges the statistics and the netlist's text
    // and makes no equivalence proof.
    ToolDir dir;
    const std::string file = dir.File("tdp.sv");
    // Each process both reads and writes on its own clock. The first returns the old word when it
    // writes, as y <= ram[wa] is nonblocking; the second passes the new value b to z on a write.
    WriteFile(file, ModuleText("tdp",
                               "input clk_a, input clk_b, input we_a, input we_b, input [2:0] wa, input [2:0] wb, "
                               "input [7:0] a, input [7:0] b, output reg [7:0] y, output reg [7:0] z",
                               "reg [7:0] ram [0:7];\n  initial begin : fill\n    integer i;\n"
                               "    for (i = 0; i < 8; i = i + 1) ram[i] = 8'd0;\n  end\n"
                               "  always @(posedge clk_a) begin y <= ram[wa]; if (we_a) ram[wa] <= a; end\n"
                               "  always @(posedge clk_b) if (we_b) begin ram[wb] <= b; z <= b; end else z <= ram[wb];"));
    const std::string net = dir.File("tdp_net.v");
    // The option adds the summary line for each memory that is matched below.
    const ToolRun run = RunElaborate(file, "tdp", net, {"--stats"});
    const std::string text = run.out + run.err;
    ASSERT_EQ(run.status, 0) << text;
    // Eight words of eight bits, a read port each for y and z and a write port each for clk_a and
    // clk_b. A count of one write port would mean the two clocks had been merged; no write is
    // blocking because both use <=.
    EXPECT_TRUE(HasLine(text, "ram ram depth=8 width=8 read_ports=2 write_ports=2 blocking_writes=0")) << text;
    // 8 * 8 = 64 bits, short enough to be expected as one binary literal. The closing semicolon
    // makes this match the whole value, unlike the prefix checks of the table above.
    EXPECT_NE(ReadFile(net).find("initial ram = 64'b" + std::string(64, '0') + ";"), std::string::npos) << ReadFile(net);
}

// Forms of array values that are not built or not legal: each gives its message, exit 1.
TEST(Hdlx2ElaborateArrays, ArrayValueRefusals)
{
    // The name also becomes the module, the source file and the netlist file. Each body must fit
    // the common ports used below: clk, a four-bit a and a four-bit y.
    struct Case {
        const char *name;
        const char *body;
        // Matched as a substring, so the position or severity printed around it may change without
        // breaking the test.
        const char *message;
    };
    // Each case is kept right in other respects so that the intended rule is the one that fires.
    // In w[2:5] <= w[0:3] both sides have four elements and just the index 5 is wrong; in w[2:0]
    // <= w[1:3] both have three and just the direction is. The variable bounds select 1:2 or 0:1,
    // two elements either way, and are refused all the same: a moving slice has to be written with
    // +: or -:. The concatenations count elements: {a, sr[0:1]} has 1 + 2 = 3 where four are
    // expected.
    const Case cases[] = {
        {"slice_with_variable_bounds", "logic [3:0] w [0:3];\n  logic [3:0] k [2];\n  assign k[0] = a;\n  assign k[1] = ~a;\n"
         "  always_ff @(posedge clk) w[a[0] ? 1 : 0 : a[0] ? 2 : 1] <= k;\n  assign y = w[0];",
         "range must be bounded by constant expressions"},
        {"slice_wider_than_the_array", "logic [3:0] w [0:3];\n  logic [3:0] k [5];\n  assign y = w[0];\n"
         "  always_ff @(posedge clk) w[a[1:0] +: 5] <= k;", "a slice of a memory of this width is not yet supported"},
        {"slice_against_declared_direction", "logic [3:0] w [0:3];\n  always_ff @(posedge clk) w[2:0] <= w[1:3];\n"
         "  assign y = w[0];", "part-select direction is opposite from prefix index direction"},
        {"slice_outside_the_array", "logic [3:0] w [0:3];\n  always_ff @(posedge clk) w[2:5] <= w[0:3];\n"
         "  assign y = w[0];", "index 5 is out of range [0:3] for 'w'"},
        {"concatenation_one_element_short", "logic [3:0] sr [4];\n  always_ff @(posedge clk) sr <= {a, sr[0:1]};\n"
         "  assign y = sr[0];", "expression has 3 elements; expected 4"},
        {"concatenation_one_element_long", "logic [3:0] sr [2];\n  assign sr = {a, ~a, a};\n  assign y = sr[0];",
         "expression has 3 elements; expected 2"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        // One file per case, so that an error in one module cannot cause the exit status or the
        // message seen for another.
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, ModuleText(c.name, "input clk, input [3:0] a, output [3:0] y", c.body));
        const ToolRun run = RunElaborate(file, c.name, dir.File(std::string(c.name) + "_net.v"));
        // Compares with exactly 1, so neither a success nor an end by some other status counts as
        // a refusal. As an EXPECT it lets the remaining cases run.
        EXPECT_EQ(run.status, 1) << c.name << "\n" << run.out << run.err;
        // Searches both output streams, so the test does not depend on which one carries the
        // message. The status alone would not do: an unrelated error could give 1 as well.
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.name << "\n" << run.out << run.err;
    }
}

} // namespace
