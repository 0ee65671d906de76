// RTL elaboration of values through `hdlx2 --elaborate -o`: unpacked parameters of a
// dynamic dimension sized by their values (own or given by the instance), read at signal
// indices, measured with size(), walked by foreach and searched by inside; sums of constant
// table members whose adders fold; patterns into ports the instance's parameters size;
// streams of ranges of an array's elements; memory files into memories of several
// dimensions. Yosys proves each netlist equal to a reference written with plain vectors and
// refutes a changed reference of each; Icarus simulates the memories filled from files
// against their sources. -G values of every literal form set the top's parameters; one
// naming nothing constant is an error, and so is a real one an untyped parameter takes into
// a shift. Concatenations given to unpacked parameters are their elements. Enumeration
// literals counted on from a parameter take each run's values, a long list of them in
// linear time.
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each design's reference is the same function written with vectors; the change of each
// reference must be refuted.
const std::vector<ProofDesign> &ValueDesigns()
{
    static const std::vector<ProofDesign> designs = {
        // A dynamic-array parameter of a package read by a function (inside), at a signal
        // index, by size() and summed by foreach.
        {"dynamic_param_reads",
         "package dyn_pkg;\n  localparam int unsigned Lens [] = '{64, 128, 256};\n"
         "  function automatic bit is_long(int unsigned len);\n"
         "    return len inside {Lens, [300:400]};\n  endfunction\nendpackage\n"
         "module top (input logic [8:0] a, input logic [1:0] s, output logic [31:0] y);\n"
         "  logic hit;\n  logic [8:0] pick;\n  logic [3:0] n;\n  logic [9:0] sum;\n"
         "  assign hit = dyn_pkg::is_long(a);\n  assign pick = dyn_pkg::Lens[s];\n"
         "  assign n = dyn_pkg::Lens.size();\n"
         "  always_comb begin\n    sum = 0;\n    foreach (dyn_pkg::Lens[k]) sum = sum + dyn_pkg::Lens[k];\n  end\n"
         "  assign y = {8'd0, hit, pick, n, sum};\nendmodule\n",
         "module top (input [8:0] a, input [1:0] s, output [31:0] y);\n"
         "  wire hit = a == 9'd64 || a == 9'd128 || a == 9'd256 || (a >= 9'd300 && a <= 9'd400);\n"
         "  wire [8:0] pick = s == 2'd0 ? 9'd64 : s == 2'd1 ? 9'd128 : s == 2'd2 ? 9'd256 : 9'bx;\n"
         "  assign y = {8'd0, hit, pick, 4'd3, 10'd448};\nendmodule\n"},
        // The same unit with its own value (two elements), one the instance gives (four) and
        // a replicated one (three): each cell takes the size of its value.
        {"dynamic_param_overrides",
         "module dyn_sub #(parameter int unsigned L [] = '{1, 2}) (input logic [1:0] i, output logic [7:0] v,\n"
         "                                                        output logic [3:0] n);\n"
         "  assign v = i < L.size() ? 8'(L[i]) : 8'hee;\n  assign n = L.size();\nendmodule\n"
         "module top (input logic [1:0] a, output logic [35:0] y);\n"
         "  dyn_sub u0 (.i(a), .v(y[7:0]), .n(y[11:8]));\n"
         "  dyn_sub #(.L('{5, 6, 7, 8})) u1 (.i(a), .v(y[19:12]), .n(y[23:20]));\n"
         "  dyn_sub #(.L('{3{9}})) u2 (.i(a), .v(y[31:24]), .n(y[35:32]));\nendmodule\n",
         "module top (input [1:0] a, output [35:0] y);\n"
         "  assign y = {4'd3, a == 2'd3 ? 8'hee : 8'd9, 4'd4, 8'd5 + {6'd0, a}, 4'd2,\n"
         "              a[1] ? 8'hee : {6'd0, a} + 8'd1};\nendmodule\n"},
        // A pattern for an array parameter the instance's other value sizes, written before or
        // after it (it was counted against the default size and refused).
        {"pattern_param_sized_by_instance",
         "module arr_sub #(parameter int N = 4, parameter logic [7:0] ARR [N] = '{default: 0})\n"
         "    (output logic [7:0] o, output logic [3:0] n);\n"
         "  assign o = ARR[1];\n  assign n = $size(ARR);\nendmodule\n"
         "module top (output logic [23:0] y);\n"
         "  arr_sub #(.N(2), .ARR('{8'd1, 8'd2})) u0 (.o(y[7:0]), .n(y[11:8]));\n"
         "  arr_sub #(.ARR('{8'd5, 8'd6, 8'd7}), .N(3)) u1 (.o(y[19:12]), .n(y[23:20]));\nendmodule\n",
         "module top (output [23:0] y);\n  assign y = {4'd3, 8'd6, 4'd2, 8'd2};\nendmodule\n"},
        // A positional default of the size the default value of the other parameter gives:
        // instances that size the array otherwise and give their own value (the default was
        // counted against their size and refused).
        {"pattern_param_default_of_other_size",
         "module arr_pos #(parameter int N = 2, parameter logic [7:0] B [N] = '{8'h1, 8'h2})\n"
         "    (output logic [7:0] o, output logic [3:0] n);\n"
         "  always_comb begin\n    o = '0;\n    for (int j = 0; j < N; j++) o = o ^ B[j];\n  end\n"
         "  assign n = $size(B);\nendmodule\n"
         "module top (output logic [35:0] y);\n"
         "  arr_pos #(.N(3), .B('{8'h4, 8'h8, 8'h10})) u0 (.o(y[7:0]), .n(y[11:8]));\n"
         "  arr_pos #(.B('{8'h40}), .N(1)) u1 (.o(y[19:12]), .n(y[23:20]));\n"
         "  arr_pos u2 (.o(y[31:24]), .n(y[35:32]));\nendmodule\n",
         "module top (output [35:0] y);\n  assign y = {4'd2, 8'h03, 4'd1, 8'h40, 4'd3, 8'h1c};\nendmodule\n"},
        // A structure parameter with unpacked members given by the instance: its members size
        // ports, cast and choose generate loops (the instance's value had lost the unpacked
        // members: the port's width was refused).
        {"struct_param_unpacked_members",
         "package cp;\n  typedef struct {\n    int unsigned N;\n    int unsigned Widths [4];\n"
         "    logic [15:0] Bases [2];\n  } cfg_t;\n"
         "  localparam cfg_t Default = '{N: 2, Widths: '{8, 16, 24, 32}, Bases: '{16'h10, 16'h20}};\nendpackage\n"
         "module cfg_dec #(parameter cp::cfg_t Cfg = cp::Default) (input logic [31:0] a,\n"
         "    output logic [Cfg.Widths[1]-1:0] o, output logic [Cfg.N-1:0] h);\n"
         "  assign o = Cfg.Widths[1]'(a);\n"
         "  for (genvar i = 0; i < Cfg.N; i++) begin : g\n    assign h[i] = a[15:0] >= Cfg.Bases[i];\n  end\n"
         "endmodule\n"
         "module top (input logic [31:0] a, output logic [15:0] o1, output logic [7:0] o2, output logic [1:0] h1,\n"
         "            output logic [1:0] h2, output logic [7:0] o3, output logic h3);\n"
         "  localparam cp::cfg_t C2 = '{N: 2, Widths: '{4, 8, 12, 16}, Bases: '{16'h5, 16'h6}};\n"
         "  cfg_dec u1 (.a(a), .o(o1), .h(h1));\n"
         "  cfg_dec #(.Cfg(C2)) u2 (.a(a), .o(o2), .h(h2));\n"
         "  cfg_dec #(.Cfg('{N: 1, Widths: C2.Widths, Bases: '{16'h7, 16'h0}})) u3 (.a(a), .o(o3), .h(h3));\n"
         "endmodule\n",
         "module top (input [31:0] a, output [15:0] o1, output [7:0] o2, output [1:0] h1, output [1:0] h2,\n"
         "            output [7:0] o3, output h3);\n"
         "  assign o1 = a[15:0];\n  assign o2 = a[7:0];\n  assign o3 = a[7:0];\n"
         "  assign h1 = {a[15:0] >= 16'h20, a[15:0] >= 16'h10};\n"
         "  assign h2 = {a[15:0] >= 16'h6, a[15:0] >= 16'h5};\n  assign h3 = a[15:0] >= 16'h7;\nendmodule\n"},
        // Keyed and default patterns into ports whose types the instance's parameters size:
        // each takes the formal's type under the instance's values (they were refused).
        {"patterns_into_parameter_sized_ports",
         "module psub #(parameter int N = 2, parameter int W = 4) (input logic [W-1:0] x [N],\n"
         "                                                        output logic [W*N-1:0] y);\n"
         "  for (genvar g = 0; g < N; g++) begin : b\n    assign y[g*W +: W] = x[g];\n  end\nendmodule\n"
         "module pvec #(parameter int W = 4) (input logic [W-1:0] e, output int y);\n  assign y = e;\nendmodule\n"
         "module top (input logic [3:0] a, output logic [15:0] y, output logic [11:0] z, output int v);\n"
         "  psub #(.N(2), .W(8)) u0 (.x('{default: 8'h5a}), .y(y));\n"
         "  psub #(.N(3), .W(4)) u1 (.x('{0: a, default: 4'h3}), .y(z));\n"
         "  pvec #(.W(8)) u2 (.e('{default: 1'b1}), .y(v));\nendmodule\n",
         "module top (input [3:0] a, output [15:0] y, output [11:0] z, output [31:0] v);\n"
         "  assign y = 16'h5a5a;\n  assign z = {4'h3, 4'h3, a};\n  assign v = 32'd255;\nendmodule\n"},
        // Streams of a range of an array's elements (`with [..]`): constant and variable bases,
        // a single element, a range and a descending part-select.
        {"stream_with_ranges",
         "module top (input logic [7:0] a, input logic [2:0] s, output logic [31:0] y, output logic [15:0] z,\n"
         "            output logic [7:0] u, output logic [15:0] v, output logic [23:0] w);\n"
         "  logic [7:0] q [8];\n"
         "  always_comb begin\n    for (int i = 0; i < 8; i++) q[i] = a + 8'(i);\n"
         "    y = {>>{q with [2+:4]}};\n    z = {>>{q with [s+:2]}};\n    u = {<<{q with [s]}};\n"
         "    v = {>>{q with [5:6]}};\n    w = {>>{q with [6-:3]}};\n  end\nendmodule\n",
         "module top (input [7:0] a, input [2:0] s, output [31:0] y, output [15:0] z, output [7:0] u,\n"
         "            output [15:0] v, output [23:0] w);\n"
         "  wire [7:0] qs = a + {5'd0, s};\n"
         "  assign y = {a + 8'd2, a + 8'd3, a + 8'd4, a + 8'd5};\n"
         "  // A range reaching outside the array reads x.\n"
         "  assign z = s == 3'd7 ? 16'bx : {qs, qs + 8'd1};\n"
         "  assign u = {qs[0], qs[1], qs[2], qs[3], qs[4], qs[5], qs[6], qs[7]};\n"
         "  assign v = {a + 8'd5, a + 8'd6};\n  assign w = {a + 8'd4, a + 8'd5, a + 8'd6};\nendmodule\n"},
        // Reads through three variable indices: a memory word's element and bit, a member's
        // element and bit, elements of a packed array of three dimensions, and members of
        // elements of a packed array of structures.
        {"three_variable_indices",
         "typedef struct packed { logic [3:0] hi; logic signed [3:0] lo; } pair_t;\n"
         "typedef struct packed { pair_t [1:0] p; } q_t;\n"
         "module top (input logic [1:0] i, j, input logic [2:0] k, input logic [7:0] d, input q_t [3:0] a,\n"
         "            output logic y1, y2, y3, y4);\n"
         "  typedef struct packed { logic [3:0][7:0] f; logic v; } e_t;\n"
         "  logic [3:0][7:0] m [4];\n  e_t s [4];\n  logic [3:0][3:0][7:0] p;\n"
         "  always_comb begin\n"
         "    for (int n = 0; n < 4; n++) begin m[n] = {4{d}} ^ 32'(n); s[n] = {m[n], 1'b1}; p[n] = m[n]; end\n"
         "    y1 = m[i][j][k];\n    y2 = s[i].f[j][k];\n    y3 = p[i][j][k];\n  end\n"
         "  assign y4 = a[j].p[j[0]].hi[j];\nendmodule\n",
         "module top (input [1:0] i, j, input [2:0] k, input [7:0] d, input [63:0] a, output y1, y2, y3, y4);\n"
         "  wire [31:0] w = {4{d}} ^ {30'd0, i};\n"
         "  wire [6:0] at = {1'b0, j, 4'b0000} + {3'b000, j[0], 3'b000} + 7'd4 + {5'b00000, j};\n"
         "  assign y1 = w[{j, k}];\n  assign y2 = w[{j, k}];\n  assign y3 = w[{j, k}];\n"
         "  assign y4 = a[at];\nendmodule\n"},
        // Sums of table members at indices that hold constants: the adder of a run whose other
        // operand becomes 0 once the selects fold leaves its carry out as a constant 0 (the
        // carry out had been left without a driver: bits of the sum undriven).
        {"folded_adder_carry_out",
         "module top (input logic [1:0] s, output logic [9:0] y, output logic [9:0] z);\n"
         "  typedef struct packed { logic [9:0] v; } e_t;\n"
         "  localparam e_t T [3] = '{'{10'd64}, '{10'd128}, '{10'd256}};\n"
         "  always_comb begin\n    y = 0;\n    for (int k = 0; k < 3; k++) y = y + T[k].v;\n  end\n"
         "  always_comb begin\n    int k;\n    k = 2;\n    z = 10'd192 + T[k].v + T[s].v;\n  end\nendmodule\n",
         "module top (input [1:0] s, output [9:0] y, output [9:0] z);\n"
         "  assign y = 10'd448;\n"
         "  assign z = s == 2'd0 ? 10'd512 : s == 2'd1 ? 10'd576 : s == 2'd2 ? 10'd704 : 10'bx;\nendmodule\n"},
    };
    return designs;
}

TEST(Hdlx2ElaborateValues, ProvenAndChangesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::vector<ReferenceChange> changes = {
        {"10'd448", "10'd449"},
        {"4'd4, 8'd5", "4'd3, 8'd5"},
        {"4'd2, 8'd2", "4'd4, 8'd2"},
        {"4'd1, 8'h40", "4'd1, 8'h41"},
        {"16'h20, a", "16'h21, a"},
        {"{4'h3, 4'h3, a}", "{4'h3, 4'h2, a}"},
        {"{qs, qs + 8'd1}", "{qs + 8'd1, qs}"},
        {"assign y3 = w[{j, k}]", "assign y3 = w[{k[1:0], j, k[2]}]"},
        {"10'd448", "10'd384"},
    };
    ExpectProvenAndChangesRefuted(ValueDesigns(), changes);
}

// Memories of several unpacked dimensions filled by $readmemh or $readmemb: the file's words
// go word after word, each dimension from its smaller index up, the last fastest. Icarus
// simulates every source against its netlist in one run over every address.
TEST(Hdlx2ElaborateValues, MultiDimensionalMemoryFilesMatchIcarus)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    struct Case {
        const char *name;
        const char *decl;      // the memory rom
        const char *task;      // its initial task
        const char *read;      // the word the address a reads
        unsigned address_bits;
    };
    const Case cases[] = {
        {"ascending", "reg [7:0] rom [0:1][0:3];", "$readmemh(\"rom.mem\", rom);", "rom[a[2]][a[1:0]]", 3},
        {"descending", "reg [7:0] rom [1:0][3:0];", "$readmemh(\"rom.mem\", rom);", "rom[a[2]][a[1:0]]", 3},
        {"mixed_directions", "reg [7:0] rom [0:1][3:0];", "$readmemh(\"rom.mem\", rom);", "rom[a[2]][a[1:0]]", 3},
        {"offset_bounds", "reg [7:0] rom [2:3][5:4];", "$readmemh(\"rom.mem\", rom);",
         "rom[{1'b1, a[1]}][{2'b10, a[0]}]", 2},
        {"three_dims", "reg [7:0] rom [0:1][1:0][0:1];", "$readmemh(\"rom.mem\", rom);", "rom[a[2]][a[1]][a[0]]", 3},
        {"binary_words", "reg [3:0] rom [0:1][0:1];", "$readmemb(\"rom.bin\", rom);", "rom[a[1]][a[0]]", 2},
        // Fewer words than the memory holds: the rest stay unset.
        {"short_file", "reg [7:0] rom [0:3][0:1];", "$readmemh(\"short.mem\", rom);", "rom[a[2:1]][a[0]]", 3},
    };
    ToolDir dir;
    WriteFile(dir.File("rom.mem"), "11 22 33 44\n// the second row\n55 66 77 88\n");
    WriteFile(dir.File("rom.bin"), "0001 0010\n0100 1000\n");
    WriteFile(dir.File("short.mem"), "a1 a2 a3\n");
    std::string sources, gates, bench = "module tb;\n  reg [2:0] a;\n  integer i;\n";
    for (const Case &c : cases) {
        const std::string name = c.name;
        const std::string ports = "input [" + std::to_string(c.address_bits - 1) + ":0] a, output [7:0] y";
        const std::string source = "module " + name + " (" + ports + ");\n  " + c.decl + "\n  initial " + c.task +
                                   "\n  assign y = " + c.read + ";\nendmodule\n";
        WriteFile(dir.File(name + ".sv"), source);
        sources += source;
        const ToolRun run = RunElaborate(dir.File(name + ".sv"), name, dir.File(name + "_net.v"));
        ASSERT_EQ(run.status, 0) << name << "\n" << run.out << run.err;
        std::string net = ReadFile(dir.File(name + "_net.v"));
        const std::string head = "module " + name + " ";
        ASSERT_NE(net.find(head), std::string::npos) << net;
        net.replace(net.find(head), head.size(), "module " + name + "_gate ");
        gates += net;
        const std::string address = "a[" + std::to_string(c.address_bits - 1) + ":0]";
        bench += "  wire [7:0] " + name + "_s, " + name + "_n;\n  " + name + " " + name + "_src(.a(" + address +
                 "), .y(" + name + "_s));\n  " + name + "_gate " + name + "_net(.a(" + address + "), .y(" + name +
                 "_n));\n";
    }
    bench += "  initial for (i = 0; i < 8; i = i + 1) begin\n    a = i;\n    #1;\n";
    for (const Case &c : cases)
        bench += std::string("    $display(\"") + c.name + " %0d %b %b\", i, " + c.name + "_s, " + c.name + "_n);\n";
    bench += "  end\nendmodule\n";
    WriteFile(dir.File("sources.sv"), sources);
    WriteFile(dir.File("gates.v"), gates);
    WriteFile(dir.File("tb.v"), bench);
    std::string log;
    ASSERT_EQ(::RunTool(dir.Path(), "iverilog -g2012 -o sim tb.v sources.sv gates.v && vvp -n sim", &log), 0) << log;
    unsigned compared = 0;
    for (const std::string &line : Lines(log)) {
        const size_t second = line.rfind(' '), first = second == std::string::npos ? second : line.rfind(' ', second - 1);
        if (first == std::string::npos || line.size() != second + 9) continue;
        std::string source = line.substr(first + 1, 8), netlist = line.substr(second + 1);
        if (source.find_first_not_of("01x") != std::string::npos) continue;
        // Words the file leaves out are x in the source and undriven (z) in the netlist.
        for (char &bit : netlist)
            if (bit == 'z') bit = 'x';
        EXPECT_EQ(source, netlist) << line;
        // A word the file fills is known in the source.
        if (line.rfind("short_file", 0) != 0) {
            EXPECT_EQ(source.find('x'), std::string::npos) << line;
        }
        compared++;
    }
    EXPECT_EQ(compared, 8u * (sizeof cases / sizeof cases[0])) << log;
}

// What a memory file of a memory of several dimensions cannot do: each gives its message,
// exit 1.
TEST(Hdlx2ElaborateValues, MultiDimensionalMemoryFileRefusals)
{
    struct Case {
        const char *task;
        const char *file;
        const char *message;
    } cases[] = {
        {"$readmemh(\"m.mem\", rom);", "@2 11 22\n",
         "an address in the file of a memory of several dimensions is not yet supported for synthesis"},
        {"$readmemh(\"m.mem\", rom, 0, 1);", "11 22\n",
         "a start or finish address into a memory of several dimensions is not yet supported for synthesis"},
    };
    for (const auto &c : cases) {
        ToolDir dir;
        WriteFile(dir.File("m.mem"), c.file);
        WriteFile(dir.File("m.sv"), std::string("module t (input [1:0] a, output [7:0] y);\n  reg [7:0] rom [0:1][0:1];\n"
                                                "  initial ") + c.task + "\n  assign y = rom[a[1]][a[0]];\nendmodule\n");
        const ToolRun run = RunElaborate(dir.File("m.sv"), "t", "");
        EXPECT_EQ(run.status, 1) << c.task << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.task << "\n" << run.out << run.err;
    }
}

// A range of the elements of a descending array in a stream is refused (its elements would
// stream in the other order than a select reads them).
TEST(Hdlx2ElaborateValues, StreamRangeOfDescendingArrayRefused)
{
    ToolDir dir;
    WriteFile(dir.File("d.sv"), "module d (input logic [7:0] a, output logic [15:0] z);\n  logic [7:0] r [7:0];\n"
                                "  always_comb begin\n    for (int i = 0; i < 8; i++) r[i] = a ^ 8'(i);\n"
                                "    z = {>>{r with [3+:2]}};\n  end\nendmodule\n");
    const ToolRun run = RunElaborate(dir.File("d.sv"), "d", "");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("a range of the elements of a descending array is not yet supported for synthesis"),
              std::string::npos)
        << run.out << run.err;
}

// A -G value of each literal form (sized, unsized based, signed, negative, real with and
// without exponent, string, and the VHDL character, bit-string and aggregate forms) reaches
// its parameter as the same value written in the source would, on both roads: Yosys proves
// the netlist of the cell named after the override equal to the source with that value as
// the default, and refutes it against the source's own defaults.
TEST(Hdlx2ElaborateValues, OverrideValuesOfEveryLiteralForm)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::string head = "module top #(parameter [7:0] P = @P@, parameter real R = @R@, parameter integer N = @N@,\n"
                             "    parameter Q = @Q@, parameter S = @S@)\n"
                             "  (input [7:0] a, output [7:0] y, output [31:0] r, n, q, output [23:0] s);\n"
                             "  assign y = a ^ P;\n  assign r = R * 4;\n  assign n = N + a;\n  assign q = Q;\n"
                             "  assign s = S;\nendmodule\n";
    const std::vector<std::pair<std::string, std::string>> defaults = {
        {"P", "1"}, {"R", "1.0"}, {"N", "2"}, {"Q", "0"}, {"S", "\"ab\""}};
    auto text = [&](const std::string &name, const std::string &value) {
        std::string t = head;
        for (const auto &[n, v] : defaults) t.replace(t.find("@" + n + "@"), n.size() + 2, n == name ? value : v);
        return t;
    };
    struct Row {
        const char *name, *value, *cell;
        const char *source;  // the value written in the source, when the override is no Verilog
    } rows[] = {
        {"P", "8'hff", "top(P=8'hff)", nullptr}, {"P", "'h1f", "top(P='h1f)", nullptr},
        {"P", "-3", "top(P=-3)", nullptr}, {"P", "4'b1010", "top(P=4'b1010)", nullptr},
        {"Q", "-8'sd3", "top(Q=-8'sd3)", nullptr}, {"Q", "2.5", "top(Q=2.5)", nullptr},
        {"Q", "1e1", "top(Q=10.0)", nullptr}, {"Q", "16'hffff", "top(Q=16'hffff)", nullptr},
        {"R", "2.5", "top(R=2.5)", nullptr}, {"R", "-1.25", "top(R=-1.25)", nullptr},
        {"N", "-5", "top(N=-5)", nullptr}, {"S", "\"xyz\"", "top(S=\"xyz\")", nullptr},
        {"P", "X\"F0\"", "top(P=8'hF0)", "8'hf0"},
        {"P", "B\"1010\"", "top(P=4'b1010)", "4'b1010"},
        {"P", "D\"5\"", "top(P=3'd5)", "3'd5"},
        {"Q", "SX\"F\"", "top(Q=4'shF)", "-4'sd1"},
        {"Q", "O\"17\"", "top(Q=6'o17)", "6'd15"},
        {"S", "'z'", "top(S=\"z\")", "\"z\""},
        {"Q", "(X\"4\", B\"01\")", "top(Q={4'h4,2'b01})", "6'b010001"},
    };
    const char *const roads[] = {"hierarchy_tree_based_elaboration=1", "hierarchy_tree_based_elaboration=0"};
    ToolDir dir;
    WriteText(dir.File("src.v"), text("", ""));
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < std::size(rows); i++) {
        const Row &r = rows[i];
        const std::string gold = dir.File("g" + std::to_string(i) + "_gold.v");
        WriteText(gold, text(r.name, r.source ? r.source : r.value));
        for (int road = 0; road < 2; road++) {
            const std::string stem = "g" + std::to_string(i) + "_" + std::to_string(road);
            EquivCase c;
            c.name = stem;
            c.gold = gold;
            c.gate = dir.File(stem + "_net.v");
            c.top = "top";
            c.gate_top = std::string("\\") + r.cell;
            const ToolRun run = RunElaborate(dir.File("src.v"), "top", c.gate,
                                             {"-G", std::string(r.name) + "=" + r.value, "--set", roads[road]});
            EXPECT_EQ(run.status, 0) << roads[road] << " " << r.name << "=" << r.value << "\n" << run.out << run.err;
            EXPECT_NE(ReadFile(c.gate).find(std::string("module \\") + r.cell + " "), std::string::npos)
                << roads[road] << " " << r.name << "=" << r.value << "\n" << ReadFile(c.gate).substr(0, 400);
            proofs.push_back(c);
        }
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    for (EquivCase c : proofs) {
        c.gold = dir.File("src.v");
        std::string refuted;
        EXPECT_FALSE(ProveEquivalent(dir, {c}, &refuted)) << c.name << " equals the defaults";
    }
    // A value naming nothing constant, and texts that are no value in either language, are
    // errors on both roads (the parameter kept its default without a word, under a cell
    // named after the value; unit by unit the VHDL forms were syntax errors).
    const struct {
        const char *override, *message;
    } refusals[] = {
        {"N=nosuch", "value for parameter 'N' is not constant (VERI-1159)"},
        {"P=X\"FG\"", "syntax error near 'G' (VERI-1137)"},
        {"Q=F\"1.5\"", "syntax error near '\"1.5\"' (VERI-1137)"},
    };
    for (const char *road : roads) {
        for (const auto &refusal : refusals) {
            const std::string net = dir.File("named_net.v");
            std::remove(net.c_str());
            const ToolRun run = RunElaborate(dir.File("src.v"), "top", net, {"-G", refusal.override, "--set", road});
            EXPECT_EQ(run.status, 1) << road << " " << refusal.override << "\n" << run.out << run.err;
            EXPECT_EQ(CountOf(run.out + run.err, refusal.message), 1u) << road << "\n" << run.out << run.err;
            EXPECT_TRUE(ReadFile(net).empty()) << road << " " << refusal.override;
        }
    }
}

// A concatenation given to a parameter of unpacked dimensions is an unpacked one: its items
// are the elements ({1, 2, 3} for `logic [3:0] P [3]` was taken as 96 bits cut to 12, so the
// elements were 0, 0, 3). Through an instance on both roads and as a -G value of the top,
// proven equal to the elements written out; static elaboration gives both instances the
// copy of the pattern '{1, 2, 3}.
TEST(Hdlx2ElaborateValues, ConcatenationsGivenToUnpackedParameters)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const char *const kSub = "module sub #(parameter logic [3:0] P [3] = '{0, 0, 0}) (input [3:0] a, output [3:0] y0, y1, y2);\n"
                             "  assign y0 = a ^ P[0]; assign y1 = a + P[1]; assign y2 = P[2];\n"
                             "endmodule\n";
    const std::string source = std::string(kSub) +
                               "module top(input [3:0] a, output [3:0] p0, p1, p2, q0, q1, q2, r0, r1, r2);\n"
                               "  sub #(.P({1, 2, 3})) u1(a, p0, p1, p2);\n"
                               "  sub #(.P({4'd5, 4'd6 + 4'd1, 4'd7})) u2(a, q0, q1, q2);\n"
                               "  sub #(.P('{1, 2, 3})) u3(a, r0, r1, r2);\n"
                               "endmodule\n";
    const std::string reference = "module top(input [3:0] a, output [3:0] p0, p1, p2, q0, q1, q2, r0, r1, r2);\n"
                                  "  assign p0 = a ^ 4'd1; assign p1 = a + 4'd2; assign p2 = 4'd3;\n"
                                  "  assign q0 = a ^ 4'd5; assign q1 = a + 4'd7; assign q2 = 4'd7;\n"
                                  "  assign r0 = a ^ 4'd1; assign r1 = a + 4'd2; assign r2 = 4'd3;\n"
                                  "endmodule\n";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const char *tree : {"0", "1"}) {
        designs.push_back({std::string("instances_") + tree, source, reference, false,
                           {"--set", std::string("hierarchy_tree_based_elaboration=") + tree}});
        changes.push_back({"assign p0 = a ^ 4'd1; assign p1 = a + 4'd2;", "assign p0 = a ^ 4'd0; assign p1 = a + 4'd0;"});
    }
    ExpectProvenAndChangesRefuted(designs, changes);

    ToolDir dir;
    const std::string top = dir.File("top.sv");
    WriteFile(top, "module top #(parameter logic [3:0] P [3] = '{0, 0, 0}) (input [3:0] a, output [3:0] y0, y1, y2);\n"
                   "  assign y0 = a ^ P[0]; assign y1 = a + P[1]; assign y2 = P[2];\n"
                   "endmodule\n");
    const std::string gold = dir.File("top_gold.sv");
    WriteFile(gold, "module top(input [3:0] a, output [3:0] y0, y1, y2);\n"
                    "  assign y0 = a ^ 4'd1; assign y1 = a + 4'd2; assign y2 = 4'd3;\n"
                    "endmodule\n");
    std::vector<EquivCase> proofs;
    for (const char *tree : {"0", "1"}) {
        EquivCase c;
        c.name = std::string("given_") + tree;
        c.gold = gold;
        c.gate = dir.File(c.name + "_net.v");
        c.top = "top";
        c.gate_top = "\\top(P={1,2,3})";
        c.sv = true;
        const ToolRun run = RunElaborate(top, "top", c.gate, {"-G", "P={1,2,3}", "--set", std::string("hierarchy_tree_based_elaboration=") + tree});
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.out << run.err;
        proofs.push_back(c);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);

    const std::string file = dir.File("instances.sv");
    WriteFile(file, source);
    const std::string printed = dir.File("instances_print.sv");
    const ToolRun run = RunKernel({"--elaborate-static", file, "--print", printed});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::string text = ReadFile(printed);
    EXPECT_EQ(CountOf(text, "\\sub(P='{4'b0001,4'b0010,4'b0011})  u"), 2u) << text;
    EXPECT_EQ(CountOf(text, "\\sub(P='{4'b0101,4'b0111,4'b0111})  u2"), 1u) << text;
}

// A real value given to an untyped parameter makes a shift of it illegal, as a real typed one
// is at analysis: each shift below is refused with the type checks' message on both RTL roads
// and, where its value is a constant, by static elaboration; an integer value elaborates.
TEST(Hdlx2ElaborateValues, RealOverrideIntoShift)
{
    const struct {
        const char *name, *body;
        bool constant;  // evaluated by static elaboration too
    } shifts[] = {
        {"signal_by_param", "assign y = x << W;", false},
        {"constant_by_param", "assign y = 16'd3 >>> W;", false},
        {"param_by_constant", "localparam [15:0] P = W >> 1;\n  assign y = x ^ P;", true},
        {"localparam_of_shift", "localparam [15:0] P = 1 << W;\n  assign y = x + P;", true},
    };
    const std::string illegal = "illegal context for real expression (VERI-1340)";
    const char *const roads[] = {"hierarchy_tree_based_elaboration=1", "hierarchy_tree_based_elaboration=0"};
    ToolDir dir;
    for (const auto &shift : shifts) {
        SCOPED_TRACE(shift.name);
        const std::string src = dir.File(std::string(shift.name) + ".v");
        WriteText(src, std::string("module top #(parameter W = 2) (input [15:0] x, output [15:0] y);\n  ") + shift.body +
                           "\nendmodule\n");
        for (const char *road : roads) {
            const std::string net = dir.File(std::string(shift.name) + "_net.v");
            std::remove(net.c_str());
            const ToolRun refused = RunElaborate(src, "top", net, {"-G", "W=8.0", "--set", road});
            EXPECT_EQ(refused.status, 1) << road << "\n" << refused.out << refused.err;
            EXPECT_EQ(CountOf(refused.out + refused.err, illegal), 1u) << road << "\n" << refused.out << refused.err;
            EXPECT_TRUE(ReadFile(net).empty()) << road;
            const ToolRun integral = RunElaborate(src, "top", net, {"-G", "W=3", "--set", road});
            EXPECT_EQ(integral.status, 0) << road << "\n" << integral.out << integral.err;
        }
        const ToolRun stat = RunTool({"--elaborate-static", "--top", "top", "-G", "W=8.0", src});
        EXPECT_EQ(CountOf(stat.out + stat.err, illegal), shift.constant ? 1u : 0u) << stat.out << stat.err;
        EXPECT_EQ(stat.status, shift.constant ? 1 : 0) << stat.out << stat.err;
    }
}

// The constant an output holds in a written module, from its bits' assignments of 1'b0 and
// 1'b1; -1 when a bit of it is not such a constant.
long long OutputConstant(const std::string &netlist, const std::string &module, const std::string &port, int width)
{
    const std::string::size_type begin = netlist.find("module " + module);
    if (begin == std::string::npos) return -1;
    const std::string::size_type end = netlist.find("endmodule", begin);
    const std::string text = netlist.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    long long value = 0;
    for (int k = 0; k < width; k++) {
        const std::string bit = "assign " + port + "[" + std::to_string(k) + "] = 1'b";
        const std::string::size_type at = text.find(bit);
        if (at == std::string::npos) return -1;
        const char v = text[at + bit.size()];
        if (v != '0' && v != '1') return -1;
        if (v == '1') value |= 1LL << k;
    }
    return value;
}

// Enumeration literals counted on from a parameter take the values of each run's parameters:
// the top's from -G, an instance's from its override list, read between assignments that
// change the block's values. A long list read literal by literal in a case is read in linear
// time.
TEST(Hdlx2ElaborateValues, EnumLiteralsCountedFromParameters)
{
    const std::string body = "  typedef enum logic [7:0] {A = P, B, C, D = P * 2, E} e_t;\n"
                             "  always_comb begin b = C; d = E; b = b + B; end\n";
    ToolDir dir;
    const std::string src = dir.File("enum_params.sv");
    WriteText(src, "module sub #(parameter logic [7:0] P = 8'd1) (output logic [7:0] b, d);\n" + body +
                       "endmodule\nmodule top #(parameter logic [7:0] P = 8'd1) (output logic [7:0] b, d, t, u);\n"
                       "  sub #(.P(P + 8'd1)) s (.b(t), .d(u));\n" +
                       body + "endmodule\n");
    // b = C + B = 2P + 3, d = E = 2P + 1; the instance's with P + 1.
    const struct {
        const char *value, *top, *sub;
        long long b, d, t, u;
    } rows[] = {
        {"5", "\\top(P=5)", "\\sub(P=8'b00000110)", 13, 11, 15, 13},
        {"20", "\\top(P=20)", "\\sub(P=8'b00010101)", 43, 41, 45, 43},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.value);
        const std::string net = dir.File(std::string("enum_params_") + r.value + "_net.v");
        const ToolRun run = RunElaborate(src, "top", net, {"-G", std::string("P=") + r.value});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const std::string text = ReadFile(net);
        EXPECT_EQ(OutputConstant(text, r.top, "b", 8), r.b) << text;
        EXPECT_EQ(OutputConstant(text, r.top, "d", 8), r.d) << text;
        EXPECT_EQ(OutputConstant(text, r.sub, "b", 8), r.t) << text;
        EXPECT_EQ(OutputConstant(text, r.sub, "d", 8), r.u) << text;
    }
    constexpr int kLiterals = 4000;
    std::string list = "L0 = P", items;
    for (int k = 1; k < kLiterals; k++) list += ", L" + std::to_string(k);
    for (int k = 0; k < kLiterals; k++) items += "      L" + std::to_string(k) + ": y = 16'd" + std::to_string(k) + ";\n";
    const std::string long_src = dir.File("enum_long.sv");
    WriteText(long_src, "module top #(parameter P = 16'd3) (input [15:0] s, output reg [15:0] y, output [15:0] z);\n"
                        "  typedef enum logic [15:0] {" + list + "} e_t;\n  assign z = L" + std::to_string(kLiterals - 1) +
                            ";\n  always @* begin\n    y = 16'd0;\n    case (s)\n" + items + "    endcase\n  end\nendmodule\n");
    const std::string long_net = dir.File("enum_long_net.v");
    const double start = ChildProcessorSeconds();
    const ToolRun run = RunElaborate(long_src, "top", long_net, {"-G", "P=16'd7"});
    const double seconds = ChildProcessorSeconds() - start;
    ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000) << run.err.substr(0, 2000);
    EXPECT_EQ(OutputConstant(ReadFile(long_net), "\\top(P=16'd7)", "z", 16), 7 + kLiterals - 1);
    // A hang guard, not a timing: the optimised build takes about 0.2 s, the sanitizer build
    // about 2 s; when each read evaluated the whole list before it, 8 s optimised.
    EXPECT_LT(seconds, 30.0);
}

} // namespace
