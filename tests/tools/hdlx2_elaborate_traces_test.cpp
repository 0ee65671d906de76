// Structured values whose sources Yosys cannot read (interfaces, assignment patterns, methods
// of enumerations and arrays, members selected through variable indices, package names): the
// source runs in Verilator and the netlists `hdlx2 --elaborate` writes run in Icarus, under
// one random stimulus (a fixed seed), and the traces must be the same; a netlist changed on
// one input's parity is told apart. Interface designs (interface and modport ports, instance
// arrays, processes and instances inside interfaces) are run so on both elaboration roads.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// The types, package and interface the designs share.
const char kShared[] =
    "typedef struct packed { logic [3:0] f; logic [3:0] g; } fg_t;\n"
    "typedef struct packed { logic [7:0] x; logic [7:0] y; } xy_t;\n"
    "typedef enum logic [1:0] {A, B, C, D} e_t;\n"
    "package pk;\n"
    "  localparam int W = 6;\n"
    "  localparam logic [3:0] K = 4'hA;\n"
    "  function automatic logic [W-1:0] f(input logic [W-1:0] v); return {v[0], v[W-1:1]} ^ W'(3); endfunction\n"
    "endpackage\n"
    "interface bus_if(input logic clk);\n"
    "  logic req;\n"
    "  logic [7:0] data;\n"
    "  modport dst(input req, input data);\n"
    "endinterface\n"
    "module take(bus_if.dst b, output logic [7:0] o);\n"
    "  assign o = b.req ? b.data : 8'h5a;\n"
    "endmodule\n";

// A design: module NAME(input clk, input [width-1:0] a, output [outputs-1:0] y), whose
// registers a[0] resets (the first cycle holds every input bit at 1).
struct TraceDesign {
    const char *name;
    unsigned width;
    unsigned outputs;
    const char *body;
};

const std::vector<TraceDesign> kDesigns = {
    // A member of an element picked by a variable index: only the member's bits.
    {"member_of_variable_element", 34, 8,
     "  fg_t arr [0:3];\n"
     "  assign arr[0] = a[7:0];\n"
     "  assign arr[1] = a[15:8];\n"
     "  assign arr[2] = a[23:16];\n"
     "  assign arr[3] = a[31:24];\n"
     "  assign y = {arr[a[33:32]].f, arr[a[32:31]].g};\n"},
    // Members written through variable indices in a process.
    {"member_writes_through_variable_indices", 10, 16,
     "  fg_t arr [0:1];\n"
     "  always_comb begin\n"
     "    arr[0] = '0;\n"
     "    arr[1] = 8'hff;\n"
     "    arr[a[8]].f = a[3:0];\n"
     "    arr[a[9]].g = a[7:4];\n"
     "  end\n"
     "  assign y = {arr[0], arr[1]};\n"},
    // Named members of a pattern and a default.
    {"patterns", 17, 32,
     "  xy_t s, t;\n"
     "  assign s = '{y: a[15:8], x: a[7:0]};\n"
     "  always_comb begin\n"
     "    t = '{default: 0};\n"
     "    if (a[16]) t.y = a[7:0];\n"
     "  end\n"
     "  assign y = {s, t};\n"},
    // Steps of constant states: the last literal's next is the first, the first's prev(2) the
    // one before the last.
    {"enum_constant_steps", 2, 6,
     "  localparam e_t L = D;\n"
     "  localparam e_t F = A;\n"
     "  e_t w, u;\n"
     "  assign w = L.next();\n"
     "  assign u = F.prev(2);\n"
     "  assign y = {w, u, a};\n"},
    // Steps of states that are not constant; a step count beyond the literal count.
    {"enum_state_steps", 3, 8,
     "  e_t s, r, n, p, q;\n"
     "  assign s = e_t'(a[2:1]);\n"
     "  assign n = s.next();\n"
     "  assign p = s.prev(2);\n"
     "  assign q = s.next(13);\n"
     "  always_ff @(posedge clk) if (a[0]) r <= A; else r <= r.next();\n"
     "  assign y = {n, p, q, r};\n"},
    // Reductions of an unpacked array (Verilator takes no with clause on one).
    {"array_reductions", 32, 16,
     "  logic [7:0] m [0:3];\n"
     "  assign m[0] = a[7:0];\n"
     "  assign m[1] = a[15:8];\n"
     "  assign m[2] = a[23:16];\n"
     "  assign m[3] = a[31:24];\n"
     "  assign y = {m.sum(), m.xor()};\n"},
    // Members of an interface instance and of an instance array, written and read back.
    {"interface_instances", 9, 16,
     "  bus_if u(.clk(clk));\n"
     "  bus_if v [1:0] (.clk(clk));\n"
     "  assign u.data = a[7:0];\n"
     "  assign u.req = a[8];\n"
     "  assign v[1].data = u.data + 8'd1;\n"
     "  assign v[0].data = ~u.data;\n"
     "  assign y = {u.req ? u.data : v[1].data, v[0].data};\n"},
    // An interface instance passed to a child through a modport.
    {"interface_port_of_a_child", 9, 8,
     "  bus_if u(.clk(clk));\n"
     "  assign u.data = a[7:0];\n"
     "  assign u.req = a[8];\n"
     "  take t(.b(u.dst), .o(y));\n"},
    // A width from a package, a package function of a variable, an imported constant.
    {"package_names", 6, 10,
     "  import pk::*;\n"
     "  logic [pk::W-1:0] v;\n"
     "  assign v = pk::f(a);\n"
     "  assign y = {v, K};\n"},
};

// Interfaces on their own: a parameterised one reached through interface ports, one with
// processes of its own, modports, an instance array bound element by element (also through a
// loop), a modport port passed down, and an interface holding an interface.
const char kInterfaceShared[] =
    "interface pbus_if #(parameter int W = 4) (input logic clk);\n"
    "  logic [W-1:0] data;\n"
    "  logic valid;\n"
    "endinterface\n"
    "module producer(pbus_if p, input logic [11:0] v);\n"
    "  assign p.data = v;\n"
    "  assign p.valid = ^v;\n"
    "endmodule\n"
    "module consumer(pbus_if c, output logic [12:0] o);\n"
    "  assign o = {c.valid, c.data + 12'd5};\n"
    "endmodule\n"
    "interface bus_if(input logic clk);\n"
    "  logic req;\n"
    "  logic [7:0] data;\n"
    "  modport src(output req, output data);\n"
    "  modport dst(input req, input data);\n"
    "endinterface\n"
    "module drive(bus_if.src b, input logic [8:0] v);\n"
    "  assign b.data = v[7:0];\n"
    "  assign b.req = v[8];\n"
    "endmodule\n"
    "module take(bus_if.dst b, output logic [7:0] o);\n"
    "  assign o = b.req ? b.data : ~b.data;\n"
    "endmodule\n"
    "module relay(bus_if.dst b, output logic [7:0] o);\n"
    "  take t(.b(b), .o(o));\n"
    "endmodule\n"
    "interface cnt_if(input logic clk, input logic rst);\n"
    "  logic [7:0] d, q, n;\n"
    "  assign n = d + 8'd3;\n"
    "  always_ff @(posedge clk) if (rst) q <= '0; else q <= n ^ q;\n"
    "endinterface\n"
    "interface inner_if;\n"
    "  logic [3:0] x, z;\n"
    "  assign z = x ^ 4'h5;\n"
    "endinterface\n"
    "interface outer_if(input logic clk);\n"
    "  inner_if i();\n"
    "  logic [3:0] w;\n"
    "endinterface\n";

const std::vector<TraceDesign> kInterfaceDesigns = {
    {"parameterised_interface_ports", 12, 13,
     "  pbus_if #(.W(12)) b(.clk(clk));\n"
     "  producer p(.p(b), .v(a));\n"
     "  consumer q(.c(b), .o(y));\n"},
    {"instance_array_by_element", 27, 24,
     "  bus_if v [0:2] (.clk(clk));\n"
     "  drive d0(.b(v[0]), .v(a[8:0]));\n"
     "  drive d1(.b(v[1]), .v(a[17:9]));\n"
     "  drive d2(.b(v[2]), .v(a[26:18]));\n"
     "  take t0(.b(v[0]), .o(y[7:0]));\n"
     "  for (genvar k = 1; k < 3; k++) begin : g\n"
     "    take t(.b(v[k]), .o(y[8*k+7:8*k]));\n"
     "  end\n"},
    {"modport_port_passed_down", 9, 8,
     "  bus_if u(.clk(clk));\n"
     "  drive d(.b(u), .v(a));\n"
     "  relay r(.b(u), .o(y));\n"},
    {"interface_with_processes", 9, 16,
     "  cnt_if k(.clk(clk), .rst(a[0]));\n"
     "  assign k.d = a[8:1];\n"
     "  assign y = {k.q, k.n};\n"},
    {"nested_interfaces", 8, 12,
     "  outer_if o(.clk(clk));\n"
     "  assign o.i.x = a[3:0];\n"
     "  assign o.w = a[7:4];\n"
     "  assign y = {o.i.z, o.w, o.i.x};\n"},
};

std::string Header(const TraceDesign &d)
{
    return std::string("input clk, input [") + std::to_string(d.width - 1) + ":0] a, output [" +
           std::to_string(d.outputs - 1) + ":0] y";
}

std::string Source(const char *shared, const std::vector<TraceDesign> &designs)
{
    std::string text = shared;
    for (const TraceDesign &d : designs) text += std::string("module ") + d.name + "(" + Header(d) + ");\n" + d.body + "endmodule\n";
    return text;
}

// A top driving the designs (their module names with the suffix) from one xorshift sequence
// and printing the cycle and every output after each rising clock edge; with `only` set, that
// design alone, on the stimulus it gets among all of them.
std::string Bench(const std::vector<TraceDesign> &designs, const std::string &suffix, int only = -1)
{
    std::string text = "module top;\n  reg clk = 0;\n  reg [31:0] s0 = 32'd62, s1 = 32'd1919;\n  integer c;\n";
    std::string drive, shown, values;
    for (size_t i = 0; i < designs.size(); i++) {
        if (only >= 0 && i != (size_t)only) continue;
        const TraceDesign &d = designs[i];
        const std::string k = std::to_string(i);
        text += "  reg [" + std::to_string(d.width - 1) + ":0] a" + k + ";\n  wire [" + std::to_string(d.outputs - 1) +
                ":0] y" + k + ";\n  " + d.name + suffix + " u" + k + "(.clk(clk), .a(a" + k + "), .y(y" + k + "));\n";
        drive += "      a" + k + " = c == 0 ? {" + std::to_string(d.width) + "{1'b1}} : " + std::to_string(d.width) +
                 "'({s1, s0} >> " + std::to_string(i) + ");\n";
        shown += " %h";
        values += ", y" + k;
    }
    text += "  function [31:0] step(input [31:0] v);\n    reg [31:0] t;\n    begin\n"
            "      t = v ^ (v << 13);\n      t = t ^ (t >> 17);\n      step = t ^ (t << 5);\n    end\n  endfunction\n"
            "  initial begin\n    for (c = 0; c < 120; c = c + 1) begin\n      s0 = step(s0);\n      s1 = step(s1 ^ s0);\n" +
            drive + "      #1 clk = 1;\n      #1 $display(\"%0d" + shown + "\", c" + values +
            ");\n      clk = 0;\n      #1;\n    end\n    $finish;\n  end\nendmodule\n";
    return text;
}

// The numbered lines of an Icarus run of the bench over the gates; empty on failure.
std::string IcarusLines(const ToolDir &dir, const std::string &stem, const std::string &gates, const std::string &bench,
                        std::string *log)
{
    WriteFile(dir.File(stem + "_gates.v"), gates);
    WriteFile(dir.File(stem + "_bench.v"), bench);
    std::string out;
    const std::string command = "iverilog -g2012 -o " + stem + "_sim " + stem + "_bench.v " + stem + "_gates.v > " + stem +
                                "_build.log 2>&1 && vvp -n " + stem + "_sim | grep '^[0-9]'";
    if (RunTool(dir.Path(), command, &out) != 0) {
        *log = out + ReadFile(dir.File(stem + "_build.log"));
        return {};
    }
    return out;
}

TEST(Hdlx2ElaborateTraces, NetlistsRunLikeTheirSources)
{
    if (!HasProgram("verilator") || !HasProgram("iverilog")) GTEST_SKIP() << "verilator and iverilog are needed";
    ToolDir dir;
    std::string log;
    const std::string source_trace = VerilatorLines(dir, "source", Source(kShared, kDesigns) + Bench(kDesigns, ""), &log);
    ASSERT_FALSE(source_trace.empty()) << log;
    ASSERT_EQ(CountOf(source_trace, "\n"), 120u) << source_trace;
    const std::string design = dir.File("designs.sv");
    WriteFile(design, Source(kShared, kDesigns));
    std::vector<std::string> tops, netlists;
    for (const TraceDesign &d : kDesigns) {
        const std::string net = dir.File(std::string(d.name) + "_net.v");
        const ToolRun run = RunElaborate(design, d.name, net);
        ASSERT_EQ(run.status, 0) << d.name << "\n" << run.out << run.err;
        tops.push_back(d.name);
        netlists.push_back(ReadFile(net));
    }
    const std::string netlist_trace = IcarusLines(dir, "netlists", RenamedGateModules(tops, netlists), Bench(kDesigns, "_gate"), &log);
    ASSERT_FALSE(netlist_trace.empty()) << log;
    // Line by line, so that a difference names its cycle.
    std::vector<std::string> expected, got;
    for (const auto &[text, lines] : {std::pair{&source_trace, &expected}, std::pair{&netlist_trace, &got}}) {
        size_t at = 0;
        for (size_t end; (end = text->find('\n', at)) != std::string::npos; at = end + 1) lines->push_back(text->substr(at, end - at));
    }
    EXPECT_EQ(got, expected);
    // One design's netlist changed where its input's parity is 1: another trace.
    for (size_t i = 0; i < kDesigns.size(); i++) {
        SCOPED_TRACE(kDesigns[i].name);
        std::vector<std::string> changed = netlists;
        changed[i] = ParityMutant(kDesigns[i].name, Header(kDesigns[i]), netlists[i]);
        ASSERT_FALSE(changed[i].empty());
        const std::string mutant_trace =
            IcarusLines(dir, "mutant" + std::to_string(i), RenamedGateModules(tops, changed), Bench(kDesigns, "_gate"), &log);
        ASSERT_FALSE(mutant_trace.empty()) << log;
        EXPECT_NE(mutant_trace, source_trace);
    }
}

// The "cycle value" lines of one design's column in a trace of all designs.
std::string ColumnOf(const std::string &trace, size_t column)
{
    std::string lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        if (words.size() > column + 1) lines += words[0] + " " + words[column + 1] + "\n";
    }
    return lines;
}

// Interface designs on both roads: each netlist, alone in its bench, runs in Icarus like its
// source in Verilator (all designs in one run, under the same stimulus each gets there); the
// netlist changed on one input's parity runs otherwise.
TEST(Hdlx2ElaborateTraces, InterfaceNetlistsRunLikeTheirSources)
{
    if (!HasProgram("verilator") || !HasProgram("iverilog")) GTEST_SKIP() << "verilator and iverilog are needed";
    ToolDir dir;
    std::string log;
    const std::string source_trace =
        VerilatorLines(dir, "interfaces", Source(kInterfaceShared, kInterfaceDesigns) + Bench(kInterfaceDesigns, ""), &log);
    ASSERT_FALSE(source_trace.empty()) << log;
    ASSERT_EQ(CountOf(source_trace, "\n"), 120u) << source_trace;
    const std::string design = dir.File("interface_designs.sv");
    WriteFile(design, Source(kInterfaceShared, kInterfaceDesigns));
    const std::vector<std::vector<std::string>> roads = {{}, {"--set", "hierarchy_tree_based_elaboration=0"}};
    for (size_t road = 0; road < roads.size(); road++) {
        for (size_t i = 0; i < kInterfaceDesigns.size(); i++) {
            const TraceDesign &d = kInterfaceDesigns[i];
            const std::string stem = std::string(d.name) + "_" + std::to_string(road);
            SCOPED_TRACE(stem);
            const std::string net = dir.File(stem + "_net.v");
            const ToolRun run = RunElaborate(design, d.name, net, roads[road]);
            ASSERT_EQ(run.status, 0) << run.out << run.err;
            const std::string netlist = ReadFile(net);
            const std::string bench = Bench(kInterfaceDesigns, "_gate", (int)i);
            const std::string expected = ColumnOf(source_trace, i);
            ASSERT_EQ(CountOf(expected, "\n"), 120u) << source_trace;
            const std::string got = IcarusLines(dir, stem, RenamedGateModules({d.name}, {netlist}), bench, &log);
            ASSERT_FALSE(got.empty()) << log << netlist;
            EXPECT_EQ(ColumnOf(got, 0), expected) << netlist;
            const std::string mutant = ParityMutant(d.name, Header(d), netlist);
            ASSERT_FALSE(mutant.empty());
            const std::string changed = IcarusLines(dir, stem + "_mutant", RenamedGateModules({d.name}, {mutant}), bench, &log);
            ASSERT_FALSE(changed.empty()) << log;
            EXPECT_NE(ColumnOf(changed, 0), expected);
        }
    }
}

} // namespace
