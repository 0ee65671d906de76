// RTL elaboration of memories and initial values through `hdlx2 --elaborate -o`: memories
// written and read in processes and continuous assignments, at variable and constant word
// indices, elaborate into their words' nets, or, where the analysis leaves them RAM
// candidates, into RAM nets with read and clocked write ports; Yosys proves each netlist
// equal to its source and refuses a mutant of each; memories beyond the array size limit
// and selects the words do not have give their messages. Variables never assigned take
// their declaration initial values, proven against the constants they give.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Design {
    const char *name;
    const char *ports;  // ANSI port list; every design reads an input a and drives an output y
    bool has_state;
    const char *body;
};

const Design kDesigns[] = {
    {"write_clocked_read_assign", "input clk, input we, input [2:0] wa, input [2:0] ra, input [3:0] a, output [3:0] y",
     true, "reg [3:0] mem [0:7];\n  always @(posedge clk) if (we) mem[wa] <= a;\n  assign y = mem[ra];"},
    {"registered_read", "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output reg [3:0] y", true,
     "reg [3:0] mem [0:3];\n  always @(posedge clk) begin if (we) mem[wa] <= a; y <= mem[ra]; end"},
    {"descending_words_constant_index", "input clk, input [1:0] a, output [3:0] y", true,
     "reg [1:0] m [3:0];\n  always @(posedge clk) begin m[0] <= a; m[1] <= m[0]; end\n  assign y = {m[1], m[0]};"},
    {"two_writes_one_process",
     "input clk, input we, input we2, input [1:0] wa, input [1:0] wb, input [1:0] ra, input [3:0] a, output [3:0] y",
     true,
     "reg [3:0] mem [0:3];\n  always @(posedge clk) begin if (we) mem[wa] <= a; if (we2) mem[wb] <= ~a; end\n"
     "  assign y = mem[ra];"},
    {"one_bit_words", "input clk, input [2:0] wa, input [2:0] ra, input [1:0] a, output y", true,
     "reg bits [0:7];\n  always @(posedge clk) bits[wa] <= a[0];\n  assign y = bits[ra];"},
    {"loop_reset_then_write", "input clk, input rst, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y",
     true,
     "reg [3:0] mem [0:3];\n  integer i;\n  always @(posedge clk)\n    if (rst) for (i = 0; i < 4; i = i + 1) mem[i] <= i;\n"
     "    else if (we) mem[wa] <= a;\n  assign y = mem[ra];"},
    {"signed_words", "input clk, input [1:0] wa, input [1:0] ra, input signed [3:0] a, output signed [7:0] y", true,
     "reg signed [3:0] mem [0:3];\n  always @(posedge clk) mem[wa] <= a;\n  assign y = mem[ra];"},
    {"table_in_combinational_process", "input [1:0] s, input [3:0] a, output reg [3:0] y", false,
     "reg [3:0] t [0:3];\n  always @* begin t[0] = a; t[1] = ~a; t[2] = a + 1; t[3] = 4'd9; y = t[s]; end"},
    {"words_by_continuous_assign", "input [1:0] s, input [3:0] a, output [3:0] y", false,
     "wire [3:0] t [1:2];\n  assign t[1] = a ^ 4'd5;\n  assign t[2] = a;\n  assign y = s[0] ? t[1] : t[2];"},
};

std::string DesignText(const Design &d)
{
    return std::string("module ") + d.name + "(" + d.ports + ");\n  " + d.body + "\nendmodule\n";
}

EquivCase ProofOf(const Design &d, const std::string &gold, const std::string &gate)
{
    EquivCase proof;
    proof.name = d.name;
    proof.gold = gold;
    proof.gate = gate;
    proof.top = d.name;
    proof.sv = true;
    // The words of a memory are registers the induction cannot match to the source's memory:
    // bounded, from registers at zero on both sides (the memories are small: the bounded
    // proof grows fast with their words).
    if (d.has_state) proof.steps = 12;
    return proof;
}

TEST(Hdlx2ElaborateRam, MemoriesProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::string source;
    for (const Design &d : kDesigns) source += DesignText(d);
    const std::string gold = dir.File("memories.sv");
    WriteFile(gold, source);
    const size_t count = sizeof kDesigns / sizeof kDesigns[0];
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        // Below the host's RAM size these memories take the road of their words' nets.
        runs[i] = RunElaborate(gold, kDesigns[i].name, dir.File(std::string(kDesigns[i].name) + "_net.v"),
                               {"--setting", "hdlx2_min_ram_size=1024"});
    });
    std::vector<EquivCase> proofs, mutants;
    for (size_t i = 0; i < count; i++) {
        ASSERT_EQ(runs[i].status, 0) << kDesigns[i].name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << kDesigns[i].name << runs[i].out;
        proofs.push_back(ProofOf(kDesigns[i], gold, dir.File(std::string(kDesigns[i].name) + "_net.v")));
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused =
        MutantsRefused(proofs, [](size_t i, const std::string &gate) {
            return ParityMutant(kDesigns[i].name, kDesigns[i].ports, gate);
        });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refused[i]) << "mutant of " << kDesigns[i].name << " proven equal";
}

// Memories of several unpacked dimensions, words of several packed ones and selects in
// words, on the road of the words' nets: variable and constant indices of every dimension,
// read and written in processes and continuous assignments; each netlist is proven equal to
// its source (bounded, from zero) and a mutant of each refused.
struct MultiDimDesign {
    Design design;
    // The body the netlist is proven against when not the source's: Yosys reads no
    // declarations of several packed dimensions, so those are written out as vectors.
    const char *reference = nullptr;
};

const MultiDimDesign kMultiDimDesigns[] = {
    {{"two_dims_variable_indices",
     "input clk, input we, input wa, input [1:0] wb, input ra, input [1:0] rb, input [3:0] a, output [3:0] y", true,
     "reg [3:0] m [0:1][0:3];\n  always @(posedge clk) if (we) m[wa][wb] <= a;\n  assign y = m[ra][rb];"}},
    {{"descending_dims_constant_and_variable",
     "input clk, input [1:0] s, input [3:0] a, output [3:0] y", true,
     "reg [3:0] m [1:0][2:1];\n  always @(posedge clk) begin m[0][1] <= a; m[0][2] <= m[0][1]; m[1][s[0] + 1] <= ~a;"
     " if (s == 2'd3) m[1][1] <= a ^ 4'd3; end\n  assign y = m[s[1]][2] ^ m[1][1];"}},
    {{"three_dims_in_combinational_loops", "input [2:0] s, input [3:0] a, output reg [3:0] y", false,
     "reg [3:0] t [0:1][0:1][1:0];\n  integer i, j, k;\n  always @* begin\n"
     "    for (i = 0; i < 2; i = i + 1) for (j = 0; j < 2; j = j + 1) for (k = 0; k < 2; k = k + 1)\n"
     "      t[i][j][k] = a + i * 4 + j * 2 + k;\n    t[s[2]][1][s[0]] = ~a;\n    y = t[s[2]][s[1]][s[0]];\n  end"}},
    {{"continuous_words_of_two_dims", "input [1:0] s, input [3:0] a, output [3:0] y", false,
     "wire [3:0] t [0:1][0:1];\n  assign t[0][0] = a;\n  assign t[0][1] = ~a;\n  assign t[1][0] = a ^ 4'd6;\n"
     "  assign t[1][1][3:2] = a[1:0];\n  assign t[1][1][1:0] = a[3:2];\n  assign y = t[s[1]][s[0]];"}},
    {{"packed_elements_of_words",
     "input clk, input we, input [1:0] wa, input [1:0] ra, input re, input [3:0] a, output [5:0] y", true,
     "logic [1:0][3:0] m [4];\n  always_ff @(posedge clk) if (we) begin m[wa][1] <= a; m[wa][0][2:1] <= ~a[1:0]; end\n"
     "    else m[ra][0] <= {a[0], a[3:1]};\n"
     "  assign y = {m[ra][re], m[ra][0][3], m[ra][1][0]};"},
     "reg [7:0] m [0:3];\n  always @(posedge clk) if (we) m[wa] <= {a, m[wa][3], ~a[1:0], m[wa][0]};\n"
     "    else m[ra] <= {m[ra][7:4], a[0], a[3:1]};\n"
     "  assign y = {re ? m[ra][7:4] : m[ra][3:0], m[ra][3], m[ra][4]};"},
    {{"bits_of_words_variable_and_constant",
     "input clk, input we, input [1:0] wa, input [1:0] ra, input [1:0] b, input [3:0] a, output [3:0] y", true,
     "reg [3:0] mem [0:3];\n  always @(posedge clk) if (we) begin mem[wa][3] <= a[0]; mem[2][b] <= a[1]; end\n"
     "    else mem[ra] <= a;\n"
     "  assign y = {mem[ra][b], mem[ra][2:0]};"}},
    {{"signed_words_of_two_dims",
     "input clk, input wa, input wb, input ra, input rb, input signed [3:0] a, output signed [5:0] y", true,
     "reg signed [3:0] m [0:1][0:1];\n  always @(posedge clk) m[wa][wb] <= a;\n  assign y = m[ra][rb];"}},
    {{"packed_variable_of_two_dims", "input [1:0] s, input [3:0] a, output reg [3:0] y", false,
     "logic [3:0][1:0] v;\n  always @* begin v = {a, ~a}; v[s][1] = a[0]; v[2][0] = a[3];\n"
     "    y = {v[s], v[3][1], v[0][0]}; end"},
     "reg [7:0] v;\n  always @* begin v = {a, ~a}; v[s * 2 + 1] = a[0]; v[4] = a[3];\n"
     "    y = {v[s * 2 +: 2], v[7], v[0]}; end"},
    {{"patterns_reset_two_dims",
      "input clk, input rst, input we, input wa, input [1:0] wb, input ra, input [1:0] rb, input [3:0] a, output [3:0] y",
      true,
      "reg [3:0] m [0:1][0:3];\n  always @(posedge clk)\n"
      "    if (rst) m <= '{'{4'd1, 4'd2, 4'd3, 4'd4}, '{default: 4'd9}};\n    else if (we) m[wa][wb] <= a;\n"
      "  assign y = m[ra][rb];"},
     "reg [3:0] m [0:1][0:3];\n  integer j;\n  always @(posedge clk)\n"
     "    if (rst) begin m[0][0] <= 4'd1; m[0][1] <= 4'd2; m[0][2] <= 4'd3; m[0][3] <= 4'd4;\n"
     "      for (j = 0; j < 4; j = j + 1) m[1][j] <= 4'd9; end\n    else if (we) m[wa][wb] <= a;\n"
     "  assign y = m[ra][rb];"},
    {{"continuous_pattern_two_dims", "input [1:0] s, input [3:0] a, output [3:0] y", false,
      "wire [3:0] t [1:0][0:1];\n  assign t = '{'{a, ~a}, '{default: a ^ 4'd3}};\n  assign y = t[s[1]][s[0]];"},
     "wire [3:0] t [1:0][0:1];\n  assign t[1][0] = a;\n  assign t[1][1] = ~a;\n  assign t[0][0] = a ^ 4'd3;\n"
     "  assign t[0][1] = a ^ 4'd3;\n  assign y = t[s[1]][s[0]];"},
};

TEST(Hdlx2ElaborateRam, MultiDimensionalMemoriesProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::string source, reference;
    for (const MultiDimDesign &m : kMultiDimDesigns) {
        source += DesignText(m.design);
        Design shown = m.design;
        if (m.reference) shown.body = m.reference;
        reference += DesignText(shown);
    }
    const std::string file = dir.File("multi.sv"), gold = dir.File("multi_reference.sv");
    WriteFile(file, source);
    WriteFile(gold, reference);
    const size_t count = sizeof kMultiDimDesigns / sizeof kMultiDimDesigns[0];
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        const Design &d = kMultiDimDesigns[i].design;
        runs[i] = RunElaborate(file, d.name, dir.File(std::string(d.name) + "_net.v"),
                               {"--setting", "hdlx2_min_ram_size=1024"});
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        const Design &d = kMultiDimDesigns[i].design;
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << d.name << runs[i].out;
        proofs.push_back(ProofOf(d, gold, dir.File(std::string(d.name) + "_net.v")));
        if (d.has_state) proofs.back().steps = 8;
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(proofs, [](size_t i, const std::string &gate) {
        return ParityMutant(kMultiDimDesigns[i].design.name, kMultiDimDesigns[i].design.ports, gate);
    });
    for (size_t i = 0; i < count; i++)
        EXPECT_TRUE(refused[i]) << "mutant of " << kMultiDimDesigns[i].design.name << " proven equal";
}

// Memories extracted as RAMs: one RAM net, a read port per word read and a clocked write
// port per word write, each enabled where its process reaches it. The --stats line of the
// RAM gives its shape and ports; Yosys proves each netlist equal to its source (bounded,
// from zero: the netlist's memory is one wide register the induction cannot match to the
// source's words) and refuses a mutant of each.
struct RamDesign {
    Design design;
    const char *ram_line;  // the --stats line of the RAM
    // The body the netlist is proven against when not the source's: Yosys wraps a write
    // index wider than the address around, where the language writes nothing, and reads no
    // words of several packed dimensions.
    const char *reference = nullptr;
};

const RamDesign kRamDesigns[] = {
    {{"single_port_read_first", "input clk, input we, input [2:0] wa, input [3:0] a, output reg [3:0] y", true,
      "reg [3:0] mem [0:7];\n  always @(posedge clk) begin if (we) mem[wa] <= a; y <= mem[wa]; end"},
     "ram mem depth=8 width=4 read_ports=1 write_ports=1 blocking_writes=0"},
    {{"single_port_write_first", "input clk, input we, input [2:0] wa, input [3:0] a, output reg [3:0] y", true,
      "reg [3:0] mem [0:7];\n  always @(posedge clk) begin if (we) mem[wa] = a; y <= mem[wa]; end"},
     "ram mem depth=8 width=4 read_ports=1 write_ports=1 blocking_writes=1"},
    {{"simple_dual_port_async_read",
      "input clk, input we, input [2:0] wa, input [2:0] ra, input [3:0] a, output [3:0] y", true,
      "reg [3:0] mem [7:0];\n  always @(posedge clk) if (we) mem[wa] <= a;\n  assign y = mem[ra];"},
     "ram mem depth=8 width=4 read_ports=1 write_ports=1 blocking_writes=0"},
    {{"registered_read_address",
      "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y", true,
      "reg [3:0] mem [0:3];\n  reg [1:0] ra_q;\n  always @(posedge clk) begin if (we) mem[wa] <= a; ra_q <= ra; end\n"
      "  assign y = mem[ra_q];"},
     "ram mem depth=4 width=4 read_ports=1 write_ports=1 blocking_writes=0"},
    {{"writes_under_case_offset_words",
      "input clk, input [1:0] op, input [2:0] wa, input [2:0] wb, input [3:0] ra, input [3:0] a, output [3:0] y",
      true,
      "reg [3:0] mem [1:6];\n  always @(posedge clk)\n    case (op)\n      2'd1: mem[wa + 3'd1] <= a;\n"
      "      2'd2: if (a[0]) mem[wb] <= ~a; else mem[wa] <= a ^ 4'd5;\n      default: ;\n    endcase\n"
      "  assign y = mem[ra];"},
     "ram mem depth=6 width=4 read_ports=1 write_ports=3 blocking_writes=0"},
    {{"signed_words_extended", "input clk, input we, input [1:0] wa, input [1:0] ra, input signed [3:0] a, output signed [5:0] y",
      true, "reg signed [3:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa] <= a;\n  assign y = mem[ra] + 6'sd1;"},
     "ram mem depth=4 width=4 read_ports=1 write_ports=1 blocking_writes=0"},
    {{"falling_edge_nested_enables",
      "input clk, input en, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output reg [3:0] y", true,
      "reg [3:0] mem [0:3];\n  always_ff @(negedge clk) if (en) begin if (we) mem[wa] <= a; end\n"
      "  always @* y = mem[ra] ^ {4{en}};"},
     "ram mem depth=4 width=4 read_ports=1 write_ports=1 blocking_writes=0"},
    {{"write_in_async_reset_process",
      "input clk, input rst, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output reg [3:0] y", true,
      "reg [3:0] mem [0:3];\n  always @(posedge clk or posedge rst)\n"
      "    if (rst) y <= 4'd0; else begin if (we) mem[wa] <= a; y <= mem[ra]; end"},
     "ram mem depth=4 width=4 read_ports=1 write_ports=1 blocking_writes=0"},
    {{"two_processes_one_ram",
      "input clk, input we, input we2, input [1:0] wa, input [1:0] wb, input [1:0] ra, input [3:0] a, output [3:0] y",
      true,
      "reg [3:0] mem [0:3];\n  always @(posedge clk) if (we && !wa[0]) mem[wa] <= a;\n"
      "  always @(posedge clk) if (we2 && wb[0]) mem[wb] <= ~a;\n  assign y = mem[ra];"},
     "ram mem depth=4 width=4 read_ports=1 write_ports=2 blocking_writes=0"},
    {{"write_index_wider_than_address",
      "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y", true,
      "reg [3:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa + 1] <= a;\n  assign y = mem[ra];"},
     "ram mem depth=4 width=4 read_ports=1 write_ports=1 blocking_writes=0",
     "reg [3:0] mem [0:3];\n  always @(posedge clk) if (we && wa != 2'd3) mem[wa + 2'd1] <= a;\n  assign y = mem[ra];"},
    {{"one_bit_words_bit_selects", "input clk, input we, input [2:0] wa, input [2:0] ra, input [1:0] a, output y", true,
      "reg [0:0] mem [0:7];\n  always @(posedge clk) if (we) mem[wa][0] <= a[0];\n  assign y = mem[ra][0];"},
     "ram mem depth=8 width=1 read_ports=1 write_ports=1 blocking_writes=0"},
    {{"byte_enables", "input clk, input [1:0] we, input [1:0] wa, input [1:0] ra, input [7:0] a, output [7:0] y", true,
      "reg [7:0] mem [0:3];\n  always @(posedge clk) begin\n    if (we[0]) mem[wa][3:0] <= a[3:0];\n"
      "    if (we[1]) mem[wa][7:4] <= a[7:4];\n  end\n  assign y = mem[ra];"},
     "ram mem depth=4 width=8 read_ports=1 write_ports=2 blocking_writes=0"},
    {{"bit_and_part_reads", "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y",
      true,
      "reg [3:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa] <= a;\n"
      "  assign y = {mem[ra][0], mem[ra][3:1]} ^ {3'd0, mem[wa][2]};"},
     "ram mem depth=4 width=4 read_ports=2 write_ports=1 blocking_writes=0"},
};

// Selects in RAM words: variable bits and packed elements read from the word's port, parts
// of words with a low bound other than 0 and elements of words of several packed dimensions
// written through ports addressing them (constant in the data flow: loop indices too), bits
// and elements at variable indices written through a port per element.
const RamDesign kRamWordSelectDesigns[] = {
    {{"variable_bit_reads", "input clk, input we, input [1:0] wa, input [1:0] ra, input [1:0] b, input [3:0] a, output [3:0] y",
      true,
      "reg [3:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa] <= a;\n"
      "  assign y = {mem[ra][b], mem[ra][~b], mem[wa][b], 1'b0};"},
     "ram mem depth=4 width=4 read_ports=2 write_ports=1 blocking_writes=0"},
    {{"packed_element_reads", "input clk, input we, input [1:0] wa, input [1:0] ra, input re, input [3:0] a, output [5:0] y",
      true,
      "logic [1:0][3:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa] <= {a, ~a};\n"
      "  assign y = {mem[ra][re], mem[ra][1][2:1]};"},
     "ram mem depth=4 width=8 read_ports=1 write_ports=1 blocking_writes=0",
     "reg [7:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa] <= {a, ~a};\n"
     "  assign y = {re ? mem[ra][7:4] : mem[ra][3:0], mem[ra][6:5]};"},
    {{"part_writes_of_offset_words",
      "input clk, input we, input [1:0] wa, input [1:0] ra, input [7:0] a, output [7:0] y", true,
      "reg [8:1] mem [0:3];\n  always @(posedge clk) if (we) mem[wa][4:1] <= a[3:0]; else mem[wa][8:5] <= a[7:4];\n"
      "  assign y = mem[ra];"},
     "ram mem depth=4 width=8 read_ports=1 write_ports=2 blocking_writes=0"},
    {{"element_writes_of_packed_words",
      "input clk, input [1:0] be, input [1:0] wa, input [1:0] ra, input [3:0] a, output [7:0] y", true,
      "logic [1:0][3:0] mem [0:3];\n  integer i;\n  always @(posedge clk) begin\n"
      "    for (i = 0; i < 2; i = i + 1) if (be[i]) mem[wa][i] <= a ^ i;\n"
      "    if (be == 2'd0) mem[ra][0][2:1] <= a[1:0];\n  end\n  assign y = mem[ra];"},
     "ram mem depth=4 width=8 read_ports=1 write_ports=3 blocking_writes=0",
     "reg [7:0] mem [0:3];\n  always @(posedge clk) begin\n    if (be[0]) mem[wa][3:0] <= a;\n"
     "    if (be[1]) mem[wa][7:4] <= a ^ 4'd1;\n    if (be == 2'd0) mem[ra][2:1] <= a[1:0];\n  end\n"
     "  assign y = mem[ra];"},
    // A bit at a variable index: a port per bit the index can name (6 and 7 name none), the
    // writes of one bit in the process on one port.
    {{"variable_bit_writes", "input clk, input we, input [1:0] wa, input [1:0] ra, input [2:0] b, input [3:0] a, output [5:0] y",
      true,
      "reg [5:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa][b] <= a[0]; else mem[wa][a[3:2]] <= a[1];\n"
      "  assign y = mem[ra];"},
     "ram mem depth=4 width=6 read_ports=1 write_ports=6 blocking_writes=0"},
    // A base that puts the part partly outside the word writes the elements inside it.
    {{"variable_parts_reaching_outside",
      "input clk, input we, input [1:0] wa, input [1:0] ra, input [1:0] b, input [3:0] a, output [3:0] y", true,
      "reg [3:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa][b +: 2] <= a[1:0]; else mem[wa][b -: 3] <= a[3:1];\n"
      "  assign y = mem[ra];"},
     "ram mem depth=4 width=4 read_ports=1 write_ports=7 blocking_writes=0",
     "reg [3:0] mem [0:3];\n  always @(posedge clk)\n    if (we) case (b)\n      2'd3: mem[wa][3] <= a[0];\n"
     "      default: mem[wa][b +: 2] <= a[1:0];\n    endcase\n    else case (b)\n      2'd0: mem[wa][0] <= a[3];\n"
     "      2'd1: mem[wa][1:0] <= a[3:2];\n      default: mem[wa][b -: 3] <= a[3:1];\n    endcase\n"
     "  assign y = mem[ra];"},
    {{"variable_element_writes", "input clk, input we, input [1:0] wa, input [1:0] ra, input e, input [3:0] a, output [7:0] y",
      true,
      "logic [1:0][3:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa][e] <= a;\n  assign y = mem[ra];"},
     "ram mem depth=4 width=8 read_ports=1 write_ports=2 blocking_writes=0",
     "reg [7:0] mem [0:3];\n  always @(posedge clk) if (we) begin if (e) mem[wa][7:4] <= a; else mem[wa][3:0] <= a; end\n"
     "  assign y = mem[ra];"},
    // Blocking writes of parts (constant, at a variable base, a variable bit) reach the later
    // reads of their process, of the whole word and of a part, where the addresses agree.
    {{"blocking_part_writes_forwarded",
      "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [7:0] y, output reg [7:0] z, "
      "output reg [3:0] w",
      true,
      "reg [7:0] mem [0:3];\n  always @(posedge clk) begin\n    if (we) mem[wa][3:0] = a;\n    mem[ra][7:4] = ~a;\n"
      "    z <= mem[wa];\n    w <= mem[ra][5:2];\n  end\n  assign y = mem[ra];"},
     "ram mem depth=4 width=8 read_ports=3 write_ports=8 blocking_writes=8"},
    {{"blocking_variable_parts_forwarded",
      "input clk, input we, input [1:0] wa, input [1:0] ra, input [1:0] b, input [3:0] a, output [7:0] y, output reg [7:0] z",
      true,
      "reg [7:0] mem [0:3];\n  always @(posedge clk) begin\n    if (we) mem[wa][b*2 +: 2] = a[1:0];\n    mem[ra][b] = a[3];\n"
      "    z <= mem[wa];\n  end\n  assign y = mem[ra];"},
     "ram mem depth=4 width=8 read_ports=2 write_ports=12 blocking_writes=12"},
    // An element at a variable index before the last select: a port per element it can
    // name, blocking or not, also with a variable last index.
    {{"variable_middle_element_writes",
      "input clk, input we, input wa, input ra, input e, input [3:0] a, output [7:0] y, output reg [3:0] z", true,
      "logic [1:0][3:0] mem [0:1];\n  always @(posedge clk) begin\n    if (we) mem[wa][e][1] <= a[0];\n"
      "    else mem[wa][e][3:2] <= a[2:1];\n    mem[ra][e][e] = a[3];\n    z <= mem[ra][e];\n  end\n  assign y = mem[ra];"},
     "ram mem depth=2 width=8 read_ports=2 write_ports=6 blocking_writes=2",
     "reg [7:0] mem [0:1];\n  reg [7:0] t;\n  always @(posedge clk) begin\n    if (we) mem[wa][e*4+1] <= a[0];\n"
     "    else mem[wa][e*4+2 +: 2] <= a[2:1];\n    t = mem[ra];\n    t[e*4+e] = a[3];\n    mem[ra][e*4+e] = a[3];\n"
     "    z <= t[e*4 +: 4];\n  end\n  assign y = mem[ra];"},
};

std::string StatsOf(const std::string &source, const std::string &top, const std::vector<std::string> &extra = {})
{
    std::vector<std::string> args = {"--stats"};
    args.insert(args.end(), extra.begin(), extra.end());
    const ToolRun run = RunElaborate(source, top, "", args);
    return run.out + run.err + "\nstatus " + std::to_string(run.status);
}

void ProveRamDesigns(const RamDesign *designs, size_t count)
{
    ToolDir dir;
    std::string source, reference;
    for (size_t k = 0; k < count; k++) {
        const RamDesign &r = designs[k];
        source += DesignText(r.design);
        Design shown = r.design;
        if (r.reference) shown.body = r.reference;
        reference += DesignText(shown);
    }
    const std::string gold = dir.File("rams.sv"), reference_file = dir.File("references.sv");
    WriteFile(gold, source);
    WriteFile(reference_file, reference);
    std::vector<ToolRun> runs(count);
    std::vector<std::string> stats(count);
    RunOnThreads(count, 4, [&](size_t i) {
        const Design &d = designs[i].design;
        runs[i] = RunElaborate(gold, d.name, dir.File(std::string(d.name) + "_net.v"), {"--stats"});
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        const Design &d = designs[i].design;
        const std::string all = runs[i].out + runs[i].err;
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << all;
        EXPECT_TRUE(HasLine(runs[i].out, designs[i].ram_line)) << d.name << "\n" << all;
        EXPECT_NE(all.find("extracting RAM for identifier 'mem'"), std::string::npos) << d.name << "\n" << all;
        const std::string net = ReadFile(dir.File(std::string(d.name) + "_net.v"));
        EXPECT_NE(net.find("ORIG_DEPTH="), std::string::npos) << d.name << "\n" << net;
        proofs.push_back(ProofOf(d, reference_file, dir.File(std::string(d.name) + "_net.v")));
        proofs.back().steps = 8;
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(proofs, [designs](size_t i, const std::string &gate) {
        return ParityMutant(designs[i].design.name, designs[i].design.ports, gate);
    });
    for (size_t i = 0; i < count; i++)
        EXPECT_TRUE(refused[i]) << "mutant of " << designs[i].design.name << " proven equal";
}

TEST(Hdlx2ElaborateRam, RamPortsProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ProveRamDesigns(kRamDesigns, sizeof kRamDesigns / sizeof kRamDesigns[0]);
}

TEST(Hdlx2ElaborateRam, RamWordSelectsProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ProveRamDesigns(kRamWordSelectDesigns, sizeof kRamWordSelectDesigns / sizeof kRamWordSelectDesigns[0]);
}

// The write ports of one process form one always block in the netlist, in the order the
// process wrote them (a later write wins); each other process writes in a block of its own.
// Yosys proves each netlist equal to its source.
TEST(Hdlx2ElaborateRam, WritePortsGroupedByProcess)
{
    const char *ports =
        "input clk, input we, input we2, input [1:0] wa, input [1:0] wb, input [1:0] ra, input [3:0] a, output [3:0] y";
    struct Row {
        Design design;
        std::vector<size_t> blocks;  // write statements of each always block, in order
    };
    const Row rows[] = {
        {{"two_processes", ports, true,
          "reg [3:0] mem [0:3];\n  always @(posedge clk) if (we) mem[wa] <= a;\n"
          "  always @(posedge clk) if (we2) mem[wb] <= ~a;\n  assign y = mem[ra];"},
         {1, 1}},
        {{"one_process", ports, true,
          "reg [3:0] mem [0:3];\n  always @(posedge clk) begin if (we) mem[wa] <= a; if (we2) mem[wb] <= ~a; end\n"
          "  assign y = mem[ra];"},
         {2}},
        {{"two_writes_then_one", ports, true,
          "reg [3:0] mem [0:3];\n  always @(posedge clk) begin if (we) mem[wa] <= a; if (we2) mem[wb] <= ~a; end\n"
          "  always @(posedge clk) if (we && !we2) mem[ra] <= 4'd0;\n  assign y = mem[ra];"},
         {2, 1}},
        // The processes of one generate block are processes of their own.
        {{"generated_processes", ports, true,
          "reg [3:0] mem [0:3];\n  if (1) begin : w\n    always @(posedge clk) if (we) mem[wa] <= a;\n"
          "    always @(posedge clk) if (we2) mem[wb] <= ~a;\n  end\n  assign y = mem[ra];"},
         {1, 1}},
    };
    ToolDir dir;
    std::string source;
    for (const Row &r : rows) source += DesignText(r.design);
    const std::string gold = dir.File("processes.sv");
    WriteFile(gold, source);
    std::vector<EquivCase> proofs;
    for (const Row &r : rows) {
        const Design &d = r.design;
        const std::string net = dir.File(std::string(d.name) + "_net.v");
        const ToolRun run = RunElaborate(gold, d.name, net);
        ASSERT_EQ(run.status, 0) << d.name << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("extracting RAM for identifier 'mem'"), std::string::npos) << d.name;
        // The always blocks of the top that write mem, and the writes in each.
        std::vector<size_t> blocks;
        const std::vector<std::string> lines = [&] {
            std::vector<std::string> all;
            std::istringstream in(ReadFile(net));
            for (std::string line; std::getline(in, line);) all.push_back(line);
            return all;
        }();
        for (size_t i = 0; i < lines.size(); i++) {
            if (lines[i].find("always @(posedge clk)") == std::string::npos || lines[i].find("Ram[") != std::string::npos)
                continue;
            if (lines[i].find("mem[") != std::string::npos) {
                blocks.push_back(1);
                continue;
            }
            size_t writes = 0;
            for (i++; i < lines.size() && lines[i].find("end") == std::string::npos; i++)
                writes += lines[i].find("mem[") != std::string::npos;
            blocks.push_back(writes);
        }
        EXPECT_EQ(blocks, r.blocks) << d.name << "\n" << ReadFile(net);
        proofs.push_back(ProofOf(d, gold, net));
        proofs.back().steps = 8;
    }
    if (!HasProgram("yosys")) return;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

// RAMs in cells below the top: two instances share one cell and its RAM, another
// parameter set has a RAM of its own; the written hierarchy is proven and a mutant refused.
TEST(Hdlx2ElaborateRam, RamsInSharedAndParameterisedCells)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const char *ports = "input clk, input we, input [1:0] wa, input [1:0] ra, input [7:0] a, output [7:0] y";
    ToolDir dir;
    const std::string gold = dir.File("cells.sv"), net = dir.File("cells_net.v");
    WriteFile(gold, std::string("module ram #(parameter W = 4) (input clk, input we, input [1:0] wa, input [1:0] ra,\n"
                                "    input [W-1:0] d, output [W-1:0] q);\n  reg [W-1:0] mem [0:3];\n"
                                "  always @(posedge clk) if (we) mem[wa] <= d;\n  assign q = mem[ra];\nendmodule\n"
                                "module cells(") + ports + ");\n  wire [3:0] q0, q1;\n  wire [7:0] q2;\n"
                    "  ram u0(.clk(clk), .we(we), .wa(wa), .ra(ra), .d(a[3:0]), .q(q0));\n"
                    "  ram u1(.clk(clk), .we(~we), .wa(ra), .ra(wa), .d(a[7:4]), .q(q1));\n"
                    "  ram #(.W(8)) u2(.clk(clk), .we(we), .wa(wa), .ra(ra), .d(~a), .q(q2));\n"
                    "  assign y = {q1, q0} ^ q2;\nendmodule\n");
    const ToolRun run = RunElaborate(gold, "cells", net, {"--hier"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string all = run.out + run.err;
    size_t extracted = 0;
    for (size_t at = all.find("extracting RAM"); at != std::string::npos; at = all.find("extracting RAM", at + 1))
        extracted++;
    EXPECT_EQ(extracted, 2u) << all;
    EXPECT_TRUE(HasLine(run.out, "inst cells.u0 cell='ram' uses=2")) << run.out;
    EquivCase proof;
    proof.name = "cells";
    proof.gold = gold;
    proof.gate = net;
    proof.top = "cells";
    proof.sv = true;
    proof.steps = 6;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, {proof}, &log)) << log;
    const std::vector<int> refused =
        MutantsRefused({proof}, [&](size_t, const std::string &gate) { return ParityMutant("cells", ports, gate); });
    EXPECT_TRUE(refused[0]) << "mutant of the cells proven equal";
}

// Which memories become RAMs: the minimum size (a host setting), one word, the no_ram and
// force_ram attributes, and the largest RAM of 2^31 bits.
TEST(Hdlx2ElaborateRam, RamDecisions)
{
    struct Case {
        const char *name;
        const char *declaration;
        unsigned address_bits, word_bits;
        const char *expected;  // a line or message of the run; null: no RAM at all
        int status;
    };
    const Case cases[] = {
        {"three_words_below_minimum", "reg [7:0] mem [0:2];", 2, 8, nullptr, 0},
        {"four_words_at_minimum", "reg [7:0] mem [0:3];", 2, 8,
         "ram mem depth=4 width=8 read_ports=1 write_ports=1 blocking_writes=0", 0},
        {"forced_below_minimum", "(* force_ram *) reg [7:0] mem [0:2];", 2, 8,
         "ram mem depth=3 width=8 read_ports=1 write_ports=1 blocking_writes=0", 0},
        {"vetoed", "(* no_ram *) reg [7:0] mem [0:7];", 3, 8, nullptr, 0},
        {"one_word", "reg [31:0] mem [0:0];", 1, 32, nullptr, 0},
        {"largest", "reg [255:0] mem [0:8388607];", 23, 256,
         "ram mem depth=8388608 width=256 read_ports=1 write_ports=1 blocking_writes=0", 0},
        {"beyond_largest", "reg [511:0] mem [0:8388607];", 23, 512, "memory size is larger than 2**31 bits", 1},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        const std::string a = "[" + std::to_string(c.address_bits - 1) + ":0]", w = "[" + std::to_string(c.word_bits - 1) + ":0]";
        WriteFile(file, std::string("module ") + c.name + "(input clk, input we, input " + a + " wa, input " + a +
                            " ra, input " + w + " d, output " + w + " y);\n  " + c.declaration +
                            "\n  always @(posedge clk) if (we) mem[wa] <= d;\n  assign y = mem[ra];\nendmodule\n");
        const std::string out = StatsOf(file, c.name, {"--setting", "hdlx2_min_ram_size=32"});
        EXPECT_NE(out.find("status " + std::to_string(c.status)), std::string::npos) << c.name << "\n" << out;
        if (c.expected) {
            EXPECT_NE(out.find(c.expected), std::string::npos) << c.name << "\n" << out;
        } else {
            EXPECT_EQ(out.find("extracting RAM"), std::string::npos) << c.name << "\n" << out;
            EXPECT_EQ(out.find("\nram "), std::string::npos) << c.name << "\n" << out;
        }
    }
}

// Selects of RAM words the ports cannot express are refused, never built wrong.
TEST(Hdlx2ElaborateRam, RamSelectsRefused)
{
    struct Case {
        const char *name;
        const char *body;
        const char *message;
    };
    const Case cases[] = {
        {"signed_variable_bit_write", "always @(posedge clk) if (we) mem[wa][$signed(b)] <= d[0];\n  assign y = mem[ra];",
         "this select of a RAM word is not yet supported for synthesis"},
        {"wide_variable_bit_write", "always @(posedge clk) if (we) mem[wa][{d, d, d, d}] <= d[0];\n  assign y = mem[ra];",
         "this select of a RAM word is not yet supported for synthesis"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, std::string("module ") + c.name +
                            "(input clk, input we, input [1:0] wa, input [1:0] ra, input [1:0] b, input [3:0] d, "
                            "output [3:0] y);\n  reg [3:0] mem [0:3];\n  " +
                            c.body + "\nendmodule\n");
        const std::string out = StatsOf(file, c.name);
        EXPECT_NE(out.find("status 1"), std::string::npos) << c.name << "\n" << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.name << "\n" << out;
    }
}

// Memories the netlist cannot hold and selects a memory does not have: the message, and
// the exit status of an error.
TEST(Hdlx2ElaborateRam, MemoryMessages)
{
    struct Case {
        const char *name;
        const char *body;
        const char *message;
        int status;
    };
    const Case cases[] = {
        {"beyond_array_limit", "reg m [0:16777215];\n  always @(posedge clk) m[a] <= 1'b1;\n  assign y = m[a];",
         "memory size is larger than 2**23 bits", 1},
        // Bounds past 32 bits: the size is counted from the ranges as written.
        {"bounds_past_32_bits", "reg m [0:40'hFFFFFFFFFF];\n  always @(posedge clk) m[a] <= 1'b1;\n  assign y = m[a];",
         "memory size is larger than 2**", 1},
        {"limit_lowered", "reg [7:0] m [0:15];\n  always @(posedge clk) m[a[3:0]] <= a[7:0];\n  assign y = m[0];",
         "memory size is larger than 2**6 bits", 1},
        {"part_select_of_memory",
         "reg [7:0] m [0:3];\n  always @(posedge clk) m[0] <= a[7:0];\n  assign y = m[1:0] == m[3:2];",
         "part-select direction is opposite from prefix index direction", 1},
        {"memory_port", "memory_port_inner u(.a(a[1:0]));\n  assign y = a[0];\nendmodule\nmodule memory_port_inner(input [1:0] a, output [3:0] m [0:1]);\n"
         "  assign m[0] = a;\n  assign m[1] = ~a;",
         "Writing netlist 'memory_port'", 0},
        {"row_of_two_dims",
         "reg [7:0] m [0:3][0:1];\n  always @(posedge clk) m[a[1:0]][a[2]] <= a[7:0];\n  assign y = m[0] == m[1];",
         "Writing netlist 'row_of_two_dims'", 0},
        {"readmem_of_two_dims", "reg [7:0] m [0:3][0:1];\n  initial $readmemh(\"m.hex\", m, 0, 1);\n  assign y = m[0][0][1];",
         "a start or finish address into a memory of several dimensions is not yet supported for synthesis", 1},
        {"word_and_bit_both_variable",
         "reg [7:0] m [0:3][0:1];\n  always @(posedge clk) m[a[1:0]][a[2]][a[4:3]] <= a[5];\n  assign y = m[0][0][1];",
         "Writing netlist 'word_and_bit_both_variable'", 0},
        // A variable element index followed by a select within the element: a port per
        // element (proven in RamWordSelectsProvenAndMutantsRefused).
        {"ram_variable_element_then_bit_write",
         "logic [1:0][3:0] m [0:3];\n  always @(posedge clk) m[a[1:0]][a[2]][1] <= a[7];\n  assign y = m[a[3:2]][0][0];",
         "Writing netlist 'ram_variable_element_then_bit_write'", 0},
        // A constant part of a word reaching outside it: out of range, an error unless the
        // host makes it a warning; then the bits inside the word are written.
        {"constant_part_reaching_outside",
         "reg [3:0] m [0:3];\n  always @(posedge clk) m[a[1:0]][5:2] <= a[7:4];\n  assign y = m[a[3:2]][3];",
         "index 5 is out of range [3:0] for 'm'", 1},
        {"constant_part_clipped_to_word",
         "reg [3:0] m [0:3];\n  always @(posedge clk) m[a[1:0]][5:2] <= a[7:4];\n  assign y = m[a[3:2]][3];",
         "Writing netlist 'constant_part_clipped_to_word'", 0},
        {"constant_index_outside", "reg [7:0] m [0:3];\n  always @(posedge clk) m[5] <= a[7:0];\n  assign y = m[0];",
         "index 5 is out of range [0:3] for 'm'", 1},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, std::string("module ") + c.name + "(input clk, input [23:0] a, output y);\n  " + c.body +
                            "\nendmodule\n");
        const std::string name = c.name;
        const std::vector<std::string> extra =
            name == "limit_lowered"                   ? std::vector<std::string>{"--set", "veri_max_array_size=6"}
            : name == "constant_part_clipped_to_word" ? std::vector<std::string>{"--setting", "disable_out_of_range_error=1"}
                                                      : std::vector<std::string>{};
        const ToolRun run = RunElaborate(file, c.name, dir.File(std::string(c.name) + "_net.v"), extra);
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.name << "\n" << run.out << run.err;
    }
}

// A variable read and never assigned is the constant of its initial value (fitted to the
// variable: truncated, extended by the sign): each netlist is proven equal to a reference
// with the constant written out, and a mutant is refused.
TEST(Hdlx2ElaborateRam, NeverAssignedVariablesTakeTheirInitialValues)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    struct Case {
        const char *name;
        const char *ports;
        const char *body;
        const char *reference;
    };
    const Case cases[] = {
        {"plain", "input [3:0] a, output [3:0] y", "reg [3:0] q = 4'd5;\n  assign y = q ^ a;", "assign y = a ^ 4'd5;"},
        {"truncated", "input [3:0] a, output [3:0] y", "reg [3:0] q = 8'hA9;\n  assign y = q + a;", "assign y = a + 4'd9;"},
        {"sign_extended", "input [3:0] a, output [7:0] y", "reg signed [3:0] q = -4'sd3;\n  wire signed [7:0] w = q;\n"
         "  assign y = w ^ a;", "assign y = 8'hfd ^ a;"},
        {"read_in_process", "input clk, input [3:0] a, output reg [3:0] y",
         "logic [3:0] k = 4'b1010;\n  always @(posedge clk) y <= a & k;", "always @(posedge clk) y <= a & 4'b1010;"},
    };
    ToolDir dir;
    std::string source, reference;
    for (const Case &c : cases) {
        source += std::string("module ") + c.name + "(" + c.ports + ");\n  " + c.body + "\nendmodule\n";
        reference += std::string("module ") + c.name + "(" + c.ports + ");\n  " + c.reference + "\nendmodule\n";
    }
    const std::string file = dir.File("initial.sv"), gold = dir.File("reference.sv");
    WriteFile(file, source);
    WriteFile(gold, reference);
    std::vector<EquivCase> proofs, mutants;
    for (const Case &c : cases) {
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = RunElaborate(file, c.name, net);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out << run.err;
        EquivCase proof;
        proof.name = c.name;
        proof.gold = gold;
        proof.gate = net;
        proof.top = c.name;
        proof.sv = true;
        proof.strict_x = true;
        if (std::string(c.ports).find("clk") != std::string::npos) proof.steps = 8;
        proofs.push_back(proof);
        proof.gate = dir.File(std::string(c.name) + "_mutant.v");
        WriteFile(proof.gate, ParityMutant(c.name, c.ports, ReadFile(net)));
        mutants.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    for (const EquivCase &m : mutants) EXPECT_FALSE(ProveEquivalent(dir, {m}, &log)) << "mutant of " << m.name;
}

// Declaration initial values: a variable assigned by a statement takes it as its power-up
// value and an unread, unassigned one is no error; a memory's gives its words' power-up
// values (proven in the array value tests).
TEST(Hdlx2ElaborateRam, InitialValuesOfAssignedVariablesRefused)
{
    struct Case {
        const char *name;
        const char *body;
        int status;
    };
    const Case cases[] = {
        {"assigned_in_process", "reg [3:0] q = 4'd5;\n  always @(posedge clk) q <= a;\n  assign y = q;", 0},
        {"assigned_continuously", "reg [3:0] q = 4'd5;\n  always @* q = ~a;\n  assign y = q;", 0},
        {"unused", "reg [3:0] q = 4'd5;\n  assign y = a;", 0},
        {"memory_assigned", "reg [3:0] m [0:1] = '{4'd1, 4'd2};\n  always @(posedge clk) m[0] <= a;\n  assign y = m[1];", 0},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, std::string("module ") + c.name + "(input clk, input [3:0] a, output [3:0] y);\n  " + c.body +
                            "\nendmodule\n");
        const ToolRun run = RunElaborate(file, c.name, dir.File(std::string(c.name) + "_net.v"));
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ((run.out + run.err).find("a variable's initial value is not yet supported") != std::string::npos,
                  c.status == 1)
            << c.name << "\n" << run.out << run.err;
    }
}

// A unit of 4,000 memories, each written in its own process and read by an assignment: each
// becomes a RAM with its two ports, in bounded time (the look for instances taking a memory
// whole walked every process of the unit once per memory: over 40 processor seconds in the
// sanitizer build, now about 7).
TEST(Hdlx2ElaborateRam, ManyMemoriesInBoundedTime)
{
    constexpr int kMemories = 4000;
    std::string text = "module m(input logic clk, input logic we, input logic [3:0] wa, input logic [3:0] ra,\n"
                       "         input logic [7:0] d, output logic [" + std::to_string(8 * kMemories - 1) + ":0] y);\n";
    for (int i = 0; i < kMemories; i++) {
        const std::string n = std::to_string(i);
        text += "  logic [7:0] m" + n + " [0:15];\n  always_ff @(posedge clk) if (we) m" + n + "[wa] <= d ^ 8'd" +
                std::to_string(i % 256) + ";\n  assign y[" + std::to_string(8 * i) + " +: 8] = m" + n + "[ra];\n";
    }
    ToolDir dir;
    const std::string source = dir.File("mems.sv");
    WriteFile(source, text + "endmodule\n");
    const double start = ChildProcessorSeconds();
    const ToolRun run = RunElaborate(source, "m", dir.File("net.v"), {"-m", "sv2017", "--stats"});
    const double seconds = ChildProcessorSeconds() - start;
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    EXPECT_TRUE(HasLine(run.out, "cell OPER_CLOCKED_WRITE_PORT 4000")) << run.out;
    EXPECT_TRUE(HasLine(run.out, "cell OPER_READ_PORT 4000")) << run.out;
    EXPECT_LT(seconds, 25.0);
}

// A unit of 20,000 memories among as many other items: the memories an instance takes whole
// (by position, by name, by '.name', by '.*') or an initial construct loads stay words,
// every other one is a RAM, in bounded time (a look at the unit's items for each memory took
// 118 processor seconds in the sanitizer build; now about 5).
TEST(Hdlx2ElaborateRam, MemoriesAmongManyItemsDecidedInBoundedTime)
{
    constexpr int kMemories = 20000;
    const char *const kWords[] = {"p", "ms", "rom", "whole_by_position", "whole_by_name"};
    std::string text = "module pass(input logic [7:0] p [0:15], output logic o);\n  assign o = p[0][0];\nendmodule\n"
                       "module star(input logic [7:0] ms [0:15], output logic os);\n  assign os = ms[1][0];\nendmodule\n"
                       "module top(input logic [3:0] ra, output logic [3:0] t, output logic [" +
                       std::to_string(kMemories - 1) + ":0] y);\n"
                       "  logic [7:0] p [0:15], ms [0:15], rom [0:15], whole_by_position [0:15], whole_by_name [0:15];\n"
                       "  logic os;\n  pass u0(whole_by_position, t[0]);\n  pass u1(.p(whole_by_name), .o(t[1]));\n"
                       "  pass u2(.p, .o(t[2]));\n  star u3(.*);\n  assign t[3] = os;\n"
                       "  initial $readmemh(\"rom.hex\", rom);\n  assign y[0] = rom[ra][0];\n";
    for (int i = 1; i < kMemories; i++) {
        const std::string n = std::to_string(i);
        text += "  logic [7:0] m" + n + " [0:15];\n  assign y[" + n + "] = ra[" + std::to_string(i % 4) + "];\n";
    }
    ToolDir dir;
    const std::string source = dir.File("mems.sv");
    WriteFile(source, text + "endmodule\n");
    WriteFile(dir.File("rom.hex"), "01\n02\n");
    const double start = ChildProcessorSeconds();
    const ToolRun run = RunElaborate(source, "top", dir.File("net.v"), {"-m", "sv2017"});
    const double seconds = ChildProcessorSeconds() - start;
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::string all = run.out + run.err;
    size_t rams = 0;
    for (size_t at = all.find("extracting RAM for identifier 'm"); at != std::string::npos;
         at = all.find("extracting RAM for identifier 'm", at + 1))
        rams++;
    EXPECT_EQ(rams, (size_t)kMemories - 1);
    for (const char *word : kWords)
        EXPECT_EQ(all.find(std::string("extracting RAM for identifier '") + word + "'"), std::string::npos) << word;
    EXPECT_LT(seconds, 20.0);
}

} // namespace
