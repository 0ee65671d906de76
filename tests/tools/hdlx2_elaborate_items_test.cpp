// Module items in RTL elaboration through `hdlx2 --elaborate`: defparams (into instances,
// below them, into and inside generate scopes, which wins of two) traced against the source
// by Icarus, with the cell of each parameter set; the defparams that cannot be applied; the
// --message-type option that changes a message's type.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// A bench that gives a 4-bit input a every value and prints the outputs of top for each.
std::string TraceBench(const std::string &outputs_decl, const std::string &ports, const std::string &shown)
{
    return "module tb;\n  reg [3:0] a;\n  " + outputs_decl + "\n  integer k;\n  top dut(" + ports +
           ");\n  initial begin\n    for (k = 0; k < 16; k = k + 1) begin\n      a = k; #1;\n      $display(\"%0d %b\", k, " +
           shown + ");\n    end\n  end\nendmodule\n";
}

// What Icarus prints for the design under the bench, in a directory of its own; empty when it
// does not compile.
std::string Trace(const std::string &design, const std::string &bench)
{
    ToolDir own;
    WriteFile(own.File("design.v"), design);
    WriteFile(own.File("tb.v"), bench);
    const ToolRun sim = RunShell("cd '" + own.Path() + "' && iverilog -g2012 -o sim design.v tb.v && vvp -n sim");
    return sim.status == 0 ? sim.out : std::string();
}

// hdlx2 --elaborate --top top of the source written as NAME.v (or .sv) in the directory, the
// netlist to NAME_net.v, with the refusal of constructs downgraded to a warning when asked;
// the messages of both streams.
std::string ElaborateCase(const ToolDir &dir, const std::string &name, const std::string &extension,
                          const std::string &text, bool downgraded, int *status,
                          const std::vector<std::string> &extra = {})
{
    const std::string source = dir.File(name + extension);
    WriteFile(source, text);
    std::vector<std::string> args = {"--elaborate", "--top", "top", "-o", dir.File(name + "_net.v")};
    args.insert(args.end(), extra.begin(), extra.end());
    if (downgraded) {
        args.push_back("--message-type");
        args.push_back("VERI-9009=warning");
    }
    args.push_back(source);
    const ToolRun run = RunTool(args);
    *status = run.status;
    return run.out + run.err;
}

const char *const kDefparamDesign =
    "module leaf #(parameter K = 1, parameter M = 1) (input [3:0] a, output [3:0] y);\n"
    "  assign y = a * M + K;\n"
    "endmodule\n"
    "module mid(input [3:0] a, output [3:0] y);\n"
    "  leaf u(.a(a), .y(y));\n"
    "endmodule\n"
    "module top(input [3:0] a, output [3:0] p, output [3:0] q, output [3:0] r, output [3:0] s, output [3:0] t,\n"
    "           output [3:0] v);\n"
    "  leaf #(.K(7)) u1(.a(a), .y(p));\n"
    "  defparam u1.K = 3, u1.M = 2;\n"
    "  mid m(.a(a), .y(q));\n"
    "  defparam top.m.u.K = 5;\n"
    "  mid m2(.a(a), .y(v));\n"
    "  genvar i;\n"
    "  for (i = 0; i < 2; i = i + 1) begin : g\n"
    "    wire [3:0] w;\n"
    "    leaf u(.a(a), .y(w));\n"
    "    defparam u.K = i + 2;\n"
    "    if (i == 0) begin : lo assign r = w; end else begin : hi assign s = w; end\n"
    "  end\n"
    "  defparam g[1].u.M = 2;\n"
    "  if (1) begin : c\n"
    "    leaf u(.a(a), .y(t));\n"
    "  end\n"
    "  defparam c.u.M = 3;\n"
    "endmodule\n";

// Defparams set the parameters of the instances they name, also below an instance, inside a
// generate loop (each iteration its own value) and into generated scopes from outside; every
// parameter set gets its cell (equal sets share one), and the netlist computes what the
// source does, while a source with one value changed does not.
TEST(Hdlx2ElaborateItems, DefparamsTraceAlike)
{
    ToolDir dir;
    const std::string source = dir.File("dp.v");
    WriteFile(source, kDefparamDesign);
    const ToolRun run = RunTool({"--elaborate", "--top", "top", "--hier", "-o", dir.File("net.v"), source});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::vector<std::string> cells = {"inst top.u1 cell='leaf(K=3,M=2)'", "inst top.m.u cell='leaf(K=5)'",
                                            "inst top.m2.u cell='leaf'",        "inst top.g[0].u cell='leaf(K=2)'",
                                            "inst top.g[1].u cell='leaf(K=3,M=2)'", "inst top.c.u cell='leaf(M=3)'"};
    for (const std::string &cell : cells) EXPECT_NE(run.out.find(cell), std::string::npos) << cell << "\n" << run.out;
    if (!HasProgram("iverilog")) return;
    const std::string bench = TraceBench("wire [3:0] p, q, r, s, t, v;", ".a(a), .p(p), .q(q), .r(r), .s(s), .t(t), .v(v)",
                                         "{p, q, r, s, t, v}");
    const std::string netlist_trace = Trace(ReadFile(dir.File("net.v")), bench);
    ASSERT_NE(netlist_trace.find("15 "), std::string::npos) << netlist_trace;
    const std::vector<std::pair<std::string, std::string>> changes = {
        {"", ""}, {"u1.M = 2", "u1.M = 1"}, {"g[1].u.M = 2", "g[1].u.M = 3"}, {"u.K = i + 2", "u.K = i + 1"}};
    for (const auto &[from, to] : changes) {
        std::string gold = kDefparamDesign;
        if (!from.empty()) gold.replace(gold.find(from), from.size(), to);
        const std::string gold_trace = Trace(gold, bench);
        ASSERT_FALSE(gold_trace.empty()) << from;
        EXPECT_EQ(gold_trace == netlist_trace, from.empty()) << from << "\n" << gold_trace << "\n" << netlist_trace;
    }
}

// Defparams that nothing takes, or that name what cannot be set, are errors; two for one
// parameter keep the later line's with a warning. These are the unit-by-unit road's messages
// (the tree road's: Hdlx2TreeDefparams.Messages).
TEST(Hdlx2ElaborateItems, DefparamMessages)
{
    struct Case {
        const char *name;
        const char *body;
        const char *message;  // null: no message
        bool fails;
    };
    const Case cases[] = {
        {"later_line_wins", "defparam u.K = 2;\n  defparam u.K = 3;", "overwriting previous value of parameter 'u.K' (VERI-1956)",
         false},
        // The later line wins also when it is collected first (outside the scope).
        {"earlier_line_inside_scope", "if (1) begin : g leaf v(.a(a), .y(z)); defparam v.K = 5; end\n  defparam g.v.K = 6;",
         "ignoring parameter override for 'v.K' since it has already been set (VERI-1296)", false},
        {"no_such_instance", "defparam nope.K = 1;", "defparam 'nope.K' not applied (VERI-2357)", true},
        {"no_such_parameter", "defparam u.Q = 1;", "parameter 'Q' is not defined in this module (VERI-1093)", true},
        {"localparam", "defparam u.L = 1;", "localparam 'L' cannot be overwritten (VERI-1196)", true},
        {"whole_array", "defparam arr.K = 4;", nullptr, false},
        // One element takes its own value (hdlx2_elaborate_hiernames_test proves the cells).
        {"one_array_element", "defparam arr[1].K = 4;", nullptr, false},
        {"no_such_array_element", "defparam arr[2].K = 4;", "defparam 'arr[2].K' not applied (VERI-2357)", true},
        {"generate_scope_without_instance", "if (1) begin : g defparam w.K = 5; end",
         "defparam under generate scope cannot be applied (VERI-2309)", true},
        // A defparam in a generated scope may not reach an instance outside the generated scopes.
        {"generate_scope_into_unit_level", "if (1) begin : g defparam u.K = 5; end",
         "defparam under generate scope cannot change parameter values outside of its hierarchy (VERI-1218)", true},
        {"loop_scope_into_unit_level", "for (genvar i = 0; i < 2; i++) begin : g defparam u.K = i; end",
         "defparam under generate scope cannot change parameter values outside of its hierarchy (VERI-1218)", true},
        {"generate_scope_instance", "if (1) begin : g leaf v(.a(a), .y(z)); defparam v.K = 5; end", nullptr, false},
        {"into_missing_scope_iteration", "for (genvar i = 0; i < 2; i++) begin : g leaf v(.a(a), .y()); end\n"
                                         "  defparam g[2].v.K = 1;",
         "defparam 'g[2].v.K' not applied (VERI-2357)", true},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string("module leaf #(parameter K = 1) (input [3:0] a, output [3:0] y);\n"
                                      "  localparam L = 2;\n  assign y = a + K;\nendmodule\n"
                                      "module top(input [3:0] a, output [3:0] y, output [3:0] z);\n"
                                      "  leaf u(.a(a), .y(y));\n  leaf arr[1:0] (.a(a), .y());\n  ") +
                              c.body + "\nendmodule\n");
        const ToolRun run =
            RunElaborate(source, "top", dir.File(std::string(c.name) + ".v"), {"--set", "hierarchy_tree_based_elaboration=0"});
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << text;
        EXPECT_EQ(text.find("ERROR") != std::string::npos, c.fails) << c.name << "\n" << text;
        if (c.message) {
            EXPECT_NE(text.find(c.message), std::string::npos) << c.name << "\n" << text;
        }
    }
}

const char *const kUdpDesign =
    "primitive and2(y, a, b);\n"
    "  output y; input a, b;\n"
    "  table 0 0 : 0; 0 1 : 0; 1 0 : 0; 1 1 : 1; endtable\n"
    "endprimitive\n"
    "primitive mux2(y, s, a, b);\n"
    "  output y; input s, a, b;\n"
    "  table 0 0 ? : 0; 0 1 ? : 1; 1 ? 0 : 0; 1 ? 1 : 1; ? 0 0 : 0; ? 1 1 : 1; 0 x ? : x; endtable\n"
    "endprimitive\n"
    "primitive dffsr(q, clk, d, s, r);\n"
    "  output q; reg q; input clk, d, s, r;\n"
    "  table\n"
    "    ? ? 0 1 : ? : 0;\n"
    "    ? ? 1 0 : ? : 1;\n"
    "    ? ? 1 1 : ? : 0;\n"
    "    r 0 0 0 : ? : 0;\n"
    "    r 1 0 0 : ? : 1;\n"
    "    (01) 1 0 0 : 1 : 1;\n"
    "    f ? 0 0 : ? : -;\n"
    "    ? * 0 0 : ? : -;\n"
    "    ? ? (10) 0 : ? : -;\n"
    "    ? ? 0 (10) : ? : -;\n"
    "  endtable\n"
    "endprimitive\n"
    "primitive lat(q, en, d);\n"
    "  output q; reg q; input en, d;\n"
    "  table 1 0 : ? : 0; 1 1 : ? : 1; 0 ? : ? : -; endtable\n"
    "endprimitive\n"
    "module top(input clk, input [3:0] a, output y, output m, output q, output l);\n"
    "  and2 u1(y, a[0], a[1]);\n"
    "  mux2 (m, a[0], a[1], a[2]);\n"
    "  dffsr u3(q, clk, a[0], a[1], a[2]);\n"
    "  lat u4(l, a[3], a[0]);\n"
    "endmodule\n";

// The tables of user-defined primitives become logic: combinational tables their function
// (also over rows that share inputs), a flip-flop table with asynchronous set and reset one
// flip-flop, a level table one latch. Icarus gives the same values to the primitives and to
// the netlist over a random sequence that starts in reset; a source with one row changed
// gives others.
TEST(Hdlx2ElaborateItems, UdpTablesTraceAlike)
{
    ToolDir dir;
    const std::string source = dir.File("udp.v");
    WriteFile(source, kUdpDesign);
    const ToolRun run = RunTool({"--elaborate", "--top", "top", "--message-type", "VERI-9009=warning", "-o",
                                 dir.File("net.v"), source});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string netlist = ReadFile(dir.File("net.v"));
    // One register per sequential table: the flip-flop's in dffsr, the latch's in lat.
    auto module_text = [&](const std::string &name) {
        const size_t at = netlist.find("module " + name + " (");
        return at == std::string::npos ? std::string() : netlist.substr(at, netlist.find("endmodule", at) - at);
    };
    const std::string dff = module_text("dffsr"), latch = module_text("lat"), gate = module_text("and2");
    ASSERT_FALSE(dff.empty() || latch.empty() || gate.empty()) << netlist;
    EXPECT_EQ(dff.find("DRAVIK_DFF"), dff.rfind("DRAVIK_DFF")) << dff;
    EXPECT_NE(dff.find("DRAVIK_DFF"), std::string::npos) << dff;
    EXPECT_EQ(dff.find("LATCH"), std::string::npos) << dff;
    EXPECT_NE(latch.find("DRAVIK_DLATCH"), std::string::npos) << latch;
    EXPECT_EQ(gate.find("DRAVIK_"), std::string::npos) << gate;
    if (!HasProgram("iverilog")) return;
    // One input changes at a time: inputs changing together race in the simulator.
    const std::string bench = "module tb;\n  reg clk; reg [3:0] a;\n  wire y, m, q, l;\n  integer k, seed;\n"
                              "  top dut(.clk(clk), .a(a), .y(y), .m(m), .q(q), .l(l));\n"
                              "  initial begin\n    seed = 5; clk = 0; a = 4'b1100; #1; a = 4'b1000; #1; a = 0; #1;\n"
                              "    for (k = 0; k < 400; k = k + 1) begin\n"
                              "      {clk, a} = {clk, a} ^ (5'b1 << ({$random(seed)} % 5)); #1;\n"
                              "      $display(\"%0d %b%b%b%b\", k, y, m, q, l);\n    end\n  end\nendmodule\n";
    const std::string netlist_trace = Trace(netlist, bench);
    ASSERT_NE(netlist_trace.find("399 "), std::string::npos) << netlist_trace;
    const std::vector<std::pair<std::string, std::string>> changes = {
        {"", ""}, {"1 1 : 1;", "1 1 : 0;"}, {"? 1 1 : 1;", "? 1 1 : 0;"}, {"r 1 0 0 : ? : 1;", "r 1 0 0 : ? : 0;"},
        {"? ? 1 0 : ? : 1;", "? ? 1 0 : ? : 0;"}, {"1 1 : ? : 1;", "1 1 : ? : 0;"}};
    for (const auto &[from, to] : changes) {
        std::string gold = kUdpDesign;
        if (!from.empty()) gold.replace(gold.find(from), from.size(), to);
        const std::string gold_trace = Trace(gold, bench);
        ASSERT_FALSE(gold_trace.empty()) << from;
        EXPECT_EQ(gold_trace == netlist_trace, from.empty()) << from << "\n" << gold_trace << "\n" << netlist_trace;
    }
}

// What the tables of primitives report: every table is refused (the primitive stays a black
// box) unless that message is downgraded; an empty table makes no logic; edges in two
// columns are refused and the table read as levels.
TEST(Hdlx2ElaborateItems, UdpTableMessages)
{
    struct Case {
        const char *name;
        const char *primitive;  // the primitive p(q, c, d, s)
        bool downgraded;
        const char *message;
        bool fails;
    };
    const Case cases[] = {
        {"refused", "output q; input c, d, s; table 0 ? ? : 0; 1 ? ? : 1; endtable", false,
         "ERROR: Found a non-synthesizable construct \"udp table\"", true},
        {"downgraded", "output q; input c, d, s; table 0 ? ? : 0; 1 ? ? : 1; endtable", true,
         "WARNING: Found a non-synthesizable construct \"udp table\"", false},
        {"empty_table", "output q; input c, d, s; table endtable", true,
         "empty UDP table will create a module with no content (VERI-1025)", false},
        {"edges_in_two_columns",
         "output q; reg q; input c, d, s; table r 0 0 : ? : 0; r 1 0 : ? : 1; ? ? r : ? : 1; f ? 0 : ? : -; endtable",
         true, "sequential UDP with edge-sensitive set/reset is not supported for synthesis (VERI-2228)", true},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        int status = 0;
        const std::string text = ElaborateCase(dir, c.name, ".v",
                                               std::string("primitive p(q, c, d, s);\n  ") + c.primitive +
                                                   "\nendprimitive\nmodule top(input [2:0] a, output q);\n  p u(q, a[0], a[1], a[2]);\n"
                                                   "endmodule\n",
                                               c.downgraded, &status);
        EXPECT_EQ(status != 0, c.fails) << c.name << "\n" << text;
        EXPECT_NE(text.find(c.message), std::string::npos) << c.name << "\n" << text;
    }
}

const char *const kStrengthDesign =
    "module top(input [3:0] a, input [3:0] c, output y0, output y1, output y2, output y3, output w, output v,\n"
    "           output u, output x);\n"
    "  nmos n1 (y0, a[0], c[0]);\n"
    "  pmos (y1, a[1], c[1]);\n"
    "  cmos (y2, a[2], c[2], c[3]);\n"
    "  rnmos (y3, a[3], c[0]);\n"
    "  tri t;\n"
    "  bufif1 (weak0, weak1) b (t, a[0], c[2]);\n"
    "  pullup (pull1) pu (t);\n"
    "  assign w = t;\n"
    "  tri s;\n"
    "  assign (pull0, pull1) s = a[1];\n"
    "  bufif0 (s, a[2], c[3]);\n"
    "  assign v = s;\n"
    "  wire p, q;\n"
    "  bufif1 (p, a[3], c[0]);\n"
    "  tranif1 t1 (p, q, c[1]);\n"
    "  assign u = q;\n"
    "  tri k;\n"
    "  assign (weak0, weak1) k = 1'b1;\n"
    "  bufif1 (pull0, pull1) (k, a[3], c[3]);\n"
    "  assign x = k;\n"
    "endmodule\n";

// Switches (MOS switches, a bidirectional tranif), pullup and drive strengths: weak and pull
// drivers (also of a constant) lose against stronger ones on a shared net as they do in the
// source. Icarus gives
// the same values, z and x included, to the source and the netlist for every input; netlists
// that lose a strength or take the other switch do not.
TEST(Hdlx2ElaborateItems, StrengthsAndSwitchesTraceAlike)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    const std::string source = dir.File("strengths.v");
    WriteFile(source, kStrengthDesign);
    const ToolRun run = RunTool({"--elaborate", "--top", "top", "--message-type", "VERI-9009=warning", "-o",
                                 dir.File("net.v"), source});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string bench = "module tb;\n  reg [3:0] a, c;\n  wire y0, y1, y2, y3, w, v, u, x;\n  integer k;\n"
                              "  top dut(.a(a), .c(c), .y0(y0), .y1(y1), .y2(y2), .y3(y3), .w(w), .v(v), .u(u), .x(x));\n"
                              "  initial for (k = 0; k < 256; k = k + 1) begin\n    {a, c} = k; #1;\n"
                              "    $display(\"%0d %b%b%b%b%b%b%b%b\", k, y0, y1, y2, y3, w, v, u, x);\n  end\nendmodule\n";
    const std::string gold = Trace(kStrengthDesign, bench);
    ASSERT_NE(gold.find("255 "), std::string::npos) << gold;
    const std::string netlist = ReadFile(dir.File("net.v"));
    const std::vector<std::pair<std::string, std::string>> changes = {
        {"", ""}, {"(weak0, weak1) ", ""}, {"(pull0, pull1) ", ""}, {"(weak1) ", ""}, {"tranif1", "tranif0"}, {"nmos", "pmos"}};
    for (const auto &[from, to] : changes) {
        std::string gate = netlist;
        if (!from.empty()) {
            ASSERT_NE(gate.find(from), std::string::npos) << from << "\n" << gate;
            gate.replace(gate.find(from), from.size(), to);
        }
        EXPECT_EQ(Trace(gate, bench) == gold, from.empty()) << from << "\n" << gate;
    }
}

// Drive strengths of one driver (a net declaration, a continuous assignment, gates of one
// and two inputs, a highz value) are written so that both judges read the netlist: Yosys,
// which reads no strength, proves it equal to the same logic without strengths (the highz
// value a tri-state) and refutes a changed one; Icarus prints the same values, z included, for
// the source and the netlist.
TEST(Hdlx2ElaborateItems, StrengthsReadByBothJudges)
{
    if (!HasProgram("yosys") || !HasProgram("iverilog")) GTEST_SKIP() << "yosys or iverilog is not installed";
    const std::string design = "module top(input [3:0] a, output y, output z, output v, output u, output t);\n"
                               "  wire (strong0, weak1) w = a[0] & a[1];\n  assign y = w;\n"
                               "  assign (weak0, strong1) z = a[2] | a[3];\n"
                               "  nand (pull0, strong1) (v, a[0], a[2]);\n  not (weak0, weak1) (u, a[3]);\n"
                               "  buf (strong0, highz1) (t, a[1]);\nendmodule\n";
    const std::string reference = "module top(input [3:0] a, output y, output z, output v, output u, output t);\n"
                                  "  assign y = a[0] & a[1];\n  assign z = a[2] | a[3];\n  assign v = ~(a[0] & a[2]);\n"
                                  "  assign u = ~a[3];\n  assign t = a[1] ? 1'bz : 1'b0;\nendmodule\n";
    ToolDir dir;
    WriteFile(dir.File("strengths.v"), design);
    const ToolRun run = RunElaborate(dir.File("strengths.v"), "top", dir.File("net.v"));
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string netlist = ReadFile(dir.File("net.v"));
    for (const std::string &gold : {reference, std::string(reference).replace(reference.find("1'b0;"), 5, "1'b1;")}) {
        ToolDir own;
        EquivCase proof;
        proof.name = "strengths";
        proof.gold = own.File("gold.v");
        proof.gate = dir.File("net.v");
        proof.top = "top";
        WriteFile(proof.gold, gold);
        std::string log;
        EXPECT_EQ(ProveEquivalent(own, {proof}, &log), gold == reference) << log << "\n" << netlist;
    }
    const std::string bench = TraceBench("wire y, z, v, u, t;", ".a(a), .y(y), .z(z), .v(v), .u(u), .t(t)", "{y, z, v, u, t}");
    const std::string source_trace = Trace(design, bench);
    ASSERT_NE(source_trace.find("15 "), std::string::npos) << source_trace;
    EXPECT_EQ(Trace(netlist, bench), source_trace) << netlist;
}

// Gate terminal counts and what synthesis refuses of gates: switches are refused unless that
// message is downgraded, a strength on a reduction cannot be written.
TEST(Hdlx2ElaborateItems, GateMessages)
{
    struct Case {
        const char *name;
        const char *body;
        bool downgraded;
        const char *message;
        bool fails;
    };
    const Case cases[] = {
        {"switch_refused", "nmos (y, a[0], a[1]);", false,
         "ERROR: Found a non-synthesizable construct \"nmos\". If this construct is not required for design elaboration it "
         "must be wrapped in `no_translate synthesis pragmas (VERI-9009)",
         true},
        {"tran_refused", "wire p; tran (p, y);", false, "Found a non-synthesizable construct \"tran\"", true},
        {"tran_three_terminals", "wire p; tran (p, y, a[0]);", true, "need 2 terminals to this gate (VERI-1079)", true},
        {"pullup_downgraded_not_needed", "pullup (y);", false, nullptr, false},
        {"strength_on_reduction", "and (weak0, weak1) (y, a[0], a[1], a[2]);", false,
         "a drive strength on a gate of more than two inputs is not yet supported for synthesis (VERI-1333)", true},
        {"strength_on_two_inputs", "and (weak0, strong1) (y, a[0], a[1]);", false, nullptr, false},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        int status = 0;
        const std::string text = ElaborateCase(dir, c.name, ".v", std::string("module top(input [2:0] a, output y);\n  ") +
                                                                       c.body + "\nendmodule\n",
                                               c.downgraded, &status);
        EXPECT_EQ(status != 0, c.fails) << c.name << "\n" << text;
        EXPECT_EQ(text.find("ERROR") != std::string::npos, c.fails) << c.name << "\n" << text;
        if (c.message) {
            EXPECT_NE(text.find(c.message), std::string::npos) << c.name << "\n" << text;
        }
    }
}

// Aliases join nets: a value assigned through any name of an alias reaches every other, also
// through ports and a chain of three. Yosys proves the netlist equal to the same wiring
// written with assignments, and refutes a changed one.
TEST(Hdlx2ElaborateItems, AliasesProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    const std::string source = dir.File("alias.sv");
    WriteFile(source, "module top(input [3:0] a, input [1:0] b, output [3:0] y, output [1:0] z, output [3:0] x);\n"
                      "  wire [3:0] w, t, r;\n  wire [1:0] v;\n"
                      "  alias w = y;\n  assign w = a ^ 4'b0101;\n"
                      "  alias v = z;\n  assign z = b;\n"
                      "  alias t = r = x;\n  assign r = {a[1:0], v};\n"
                      "endmodule\n");
    const std::string reference = "module top(input [3:0] a, input [1:0] b, output [3:0] y, output [1:0] z, output [3:0] x);\n"
                                  "  assign y = a ^ 4'b0101;\n  assign z = b;\n  assign x = {a[1:0], b};\n"
                                  "endmodule\n";
    const ToolRun run = RunElaborate(source, "top", dir.File("net.v"));
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    for (const std::string &gold : {reference, std::string(reference).replace(reference.find("{a[1:0], b}"), 11, "{b, a[1:0]}")}) {
        ToolDir own;
        EquivCase proof;
        proof.name = "alias";
        proof.gold = own.File("gold.sv");
        proof.gate = dir.File("net.v");
        proof.top = "top";
        proof.sv = true;
        WriteFile(proof.gold, gold);
        std::string log;
        EXPECT_EQ(ProveEquivalent(own, {proof}, &log), gold == reference) << log;
    }
}

// Aliases that cannot join: widths that differ once the parameters are known (the
// instance's width) and a signal joined to itself; each is one error and no netlist.
TEST(Hdlx2ElaborateItems, AliasMessages)
{
    const struct {
        const char *body;
        const char *message;
    } cases[] = {
        {"module sub #(parameter P = 4) (input [3:0] a, output [P-1:0] y);\n  wire [3:0] w;\n  wire [P-1:0] v;\n"
         "  alias w = v;\n  assign w = a;\n  assign y = v;\nendmodule\n"
         "module top(input [3:0] a, output [5:0] y);\n  sub #(6) u(a, y);\nendmodule\n",
         "alias bit length 4 differs from actual bit length 6 (VERI-1345)"},
        {"module top(input [3:0] a, output [3:0] y);\n  wire [3:0] w;\n  alias w = w;\n  assign w = a;\n"
         "  assign y = w;\nendmodule\n",
         "aliasing an individual signal 'w' to itself is not allowed (VERI-1650)"},
    };
    for (const auto &c : cases) {
        const std::string path = TempPath("alias.sv"), net = TempPath("alias_net.v");
        WriteText(path, c.body);
        std::remove(net.c_str());
        const ToolRun run = RunElaborate(path, "top", net, {"-m", "sv2017"});
        EXPECT_EQ(run.status, 1) << c.body << "\n" << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, c.message), 1u) << c.body << "\n" << run.out << run.err;
        EXPECT_TRUE(ReadFile(net).empty()) << c.body;
    }
}

// The initial statement of a sequential user-defined primitive gives its register's
// power-up value (the table drives the output): proven by Yosys from the first cycle against
// a flip-flop with that initial value, and refuted against one starting at the other value.
TEST(Hdlx2ElaborateItems, UdpInitialValueProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    const std::string source = dir.File("udp_init.v");
    WriteFile(source, "primitive dff_one (q, d, clk);\n  output q; reg q;\n  input d, clk;\n  initial q = 1'b1;\n"
                      "  table\n    ? (01) : ? : -;\n    0 (10) : ? : 0;\n    1 (10) : ? : 1;\n    ? (0?) : ? : -;\n"
                      "    * ? : ? : -;\n  endtable\nendprimitive\n"
                      "module top(input d, clk, output q);\n  dff_one u(q, d, clk);\nendmodule\n");
    const ToolRun run = RunTool({"--elaborate", "--top", "top", "--message-type", "VERI-9009=warning", "-o",
                                 dir.File("net.v"), source});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ((run.out + run.err).find("driven from multiple places"), std::string::npos) << run.out << run.err;
    for (const char *start : {"1'b1", "1'b0"}) {
        ToolDir own;
        EquivCase proof;
        proof.name = "udp_init";
        proof.gold = own.File("gold.sv");
        proof.gate = dir.File("net.v");
        proof.top = "top";
        proof.sv = true;
        proof.steps = 4;
        proof.strict_x = true;
        WriteFile(proof.gold, std::string("module top(input d, clk, output reg q = ") + start +
                                  ");\n  always @(negedge clk) q <= d;\nendmodule\n");
        std::string log;
        EXPECT_EQ(ProveEquivalent(own, {proof}, &log), std::string(start) == "1'b1") << start << "\n" << log;
    }
}

// A port list naming an identifier again (`module m(a, a, y)`) gives the unit one port per
// position (the connection by name met the name twice: VDB-1008). An input's positions join
// their outside nets: one left open takes the other's; an output drives every actual. Icarus
// traces the source and the netlist alike over every input value (and a netlist with one
// position left open apart), Yosys proves the netlist equal to the same wiring written
// plainly (strictly: an open input is x) and refutes a changed one; positions connected to
// different values are refused.
TEST(Hdlx2ElaborateItems, PortsNamedTwiceConnectEveryPosition)
{
    const std::string units = "module m1(a, a, y);\n  input a;\n  output y;\n  assign y = ~a;\nendmodule\n"
                              "module m2(a, y, y);\n  input [3:0] a;\n  output [3:0] y;\n  assign y = a + 4'd1;\nendmodule\n"
                              "module m3(a, a_2, a, y);\n  input [1:0] a, a_2;\n  output [1:0] y;\n"
                              "  assign y = a ^ {a_2[0], a_2[1]};\nendmodule\n";
    const std::string ports = "module top(input p, input [3:0] b, input [1:0] c, d, output y1, y2, y3,\n"
                              "           output [3:0] o1, o2, output [1:0] y4, y5);\n";
    const std::string source = units + ports +
                               "  m1 u1(p, p, y1);\n  m1 u2(p, , y2);\n  m1 u3(, p, y3);\n  m2 u4(b, o1, o2);\n"
                               "  m3 u5(c, d, c, y4);\n  m3 u6(.a(c), .a_2(d), .y(y5));\nendmodule\n";
    const std::string reference = ports + "  assign y1 = ~p, y2 = ~p, y3 = ~p;\n  assign o1 = b + 4'd1, o2 = b + 4'd1;\n"
                                          "  assign y4 = c ^ {d[0], d[1]}, y5 = c ^ {d[0], d[1]};\nendmodule\n";
    ToolDir dir;
    WriteFile(dir.File("twice.v"), source);
    const ToolRun run = RunElaborate(dir.File("twice.v"), "top", dir.File("net.v"));
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string net = ReadFile(dir.File("net.v"));
    EXPECT_NE(net.find("m3 u6 (.a(c), .a_2(d), .a_3(c), .y(y5));"), std::string::npos) << net;
    if (HasProgram("iverilog")) {
        // Wires, not registers, reach the ports: Icarus makes an input named twice an inout.
        const std::string bench =
            "module tb;\n  reg [7:0] r;\n  wire p = r[0];\n  wire [3:0] b = r[3:0];\n  wire [1:0] c = r[5:4], d = r[7:6];\n"
            "  wire y1, y2, y3;\n  wire [3:0] o1, o2;\n  wire [1:0] y4, y5;\n  integer k;\n"
            "  top dut(p, b, c, d, y1, y2, y3, o1, o2, y4, y5);\n  initial for (k = 0; k < 256; k = k + 1) begin\n"
            "    r = k; #1;\n    $display(\"%0d %b\", k, {y1, y2, y3, o1, o2, y4, y5});\n  end\nendmodule\n";
        const std::string source_trace = Trace(source, bench);
        ASSERT_NE(source_trace.find("255 "), std::string::npos) << source_trace;
        EXPECT_EQ(Trace(net, bench), source_trace) << net;
        std::string open = net;
        const size_t u3 = open.find("m1 u3 (.a(p), ");
        ASSERT_NE(u3, std::string::npos) << net;
        EXPECT_NE(Trace(open.erase(u3 + 7, 7), bench), source_trace) << open;
    }
    if (HasProgram("yosys")) {
        for (const std::string &gold : {reference, std::string(reference).replace(reference.find("o2 = b + 4'd1"), 13, "o2 = b + 4'd2")}) {
            ToolDir own;
            EquivCase proof;
            proof.name = "twice";
            proof.gold = own.File("gold.v");
            proof.gate = dir.File("net.v");
            proof.top = "top";
            proof.strict_x = true;
            WriteFile(proof.gold, gold);
            std::string log;
            EXPECT_EQ(ProveEquivalent(own, {proof}, &log), gold == reference) << log;
        }
    }
    WriteFile(dir.File("short.v"), units + "module top(input p, q, output y);\n  m1 u(p, q, y);\nendmodule\n");
    const ToolRun shorted = RunElaborate(dir.File("short.v"), "top", dir.File("short_net.v"));
    EXPECT_EQ(shorted.status, 1) << shorted.out << shorted.err;
    EXPECT_NE((shorted.out + shorted.err)
                  .find("short.v(17): ERROR: connecting different values to the positions of a port named twice in the "
                        "port list is not yet supported for synthesis (VERI-1333)"),
              std::string::npos)
        << shorted.out << shorted.err;
}

// Items synthesis refuses (an error) or drops (a warning); a refusal that is downgraded lets
// the unit elaborate on.
TEST(Hdlx2ElaborateItems, RefusedItemMessages)
{
    struct Case {
        const char *name;
        const char *body;
        bool downgraded;
        std::vector<std::string> messages;
        bool fails;
    };
    const Case cases[] = {
        {"dpi_function", "import \"DPI-C\" function int f(int x);", false, {"construct \"DPI Function\""}, true},
        {"dpi_task", "import \"DPI-C\" task t(input int x);", false, {"construct \"DPI Task\""}, true},
        {"specify_downgraded", "specify (a => y) = 1; $setup(a, posedge y, 1); endspecify", true,
         {"WARNING: Found a non-synthesizable construct \"specify\"", "specify block is ignored for synthesis (VERI-2199)"},
         false},
        {"covergroup_downgraded", "covergroup cg @(posedge a); coverpoint y; endgroup", true,
         {"WARNING: Found a non-synthesizable construct \"covergroup\""}, false},
        // A handle of the covergroup and its sampling are part of the refused construct.
        {"covergroup_handle", "covergroup cg @(posedge a); coverpoint y; endgroup\n  cg c = new;", false,
         {"ERROR: Found a non-synthesizable construct \"covergroup\""}, true},
        {"covergroup_handle_downgraded",
         "covergroup cg @(posedge a); coverpoint y; endgroup\n  cg c = new;\n  always @(posedge a) c.sample();", true,
         {"WARNING: Found a non-synthesizable construct \"covergroup\""}, false},
        // Its coverage read in logic has no value: said where it is read, the unit elaborates on.
        {"covergroup_coverage_downgraded",
         "covergroup cg @(posedge a); coverpoint y; endgroup\n  cg c = new;\n  int n;\n"
         "  always @(posedge a) n = c.get_inst_coverage();\n  int m;\n  always @(posedge a) if (c.get_coverage() > 5) m = 0;",
         true,
         {"WARNING: Found a non-synthesizable construct \"covergroup\"",
          "WARNING: method 'get_coverage' is not supported for synthesis (VERI-1302)",
          "WARNING: method 'get_inst_coverage' is not supported for synthesis (VERI-1302)"},
         false},
        {"forkjoin_task", "interface fj_if; extern forkjoin task ping(input int n); endinterface\n  fj_if f();", false,
         {"ERROR: forkjoin task is not supported for synthesis (VERI-1685)"}, true},
        {"extern_task", "interface ex_if; extern task ping(input int n); endinterface\n  ex_if f();", false, {}, false},
    };
    ToolDir dir;
    // Through the hierarchy tree and unit by unit alike.
    for (const char *road : {"1", "0"}) {
        for (const Case &c : cases) {
            int status = 0;
            const std::string name = std::string(c.name) + "_" + road;
            const std::string text =
                ElaborateCase(dir, name, ".sv", std::string("module top(input a, output y);\n  ") + c.body + "\n  assign y = a;\nendmodule\n",
                              c.downgraded, &status, {"--set", std::string("hierarchy_tree_based_elaboration=") + road});
            EXPECT_EQ(status != 0, c.fails) << name << "\n" << text;
            for (const std::string &message : c.messages) EXPECT_NE(text.find(message), std::string::npos) << name << "\n" << text;
            // The construct's own message is the only refusal.
            EXPECT_EQ(text.find("(VERI-1333)"), std::string::npos) << name << "\n" << text;
            if (!c.fails) {
                EXPECT_NE(ReadFile(dir.File(name + "_net.v")).find("assign y = a"), std::string::npos) << name;
            }
        }
    }
}

// Forces are sampled by always blocks in the source: the simulator evaluates the value of a
// force in an initial block once only (a constant value keeps it right).
const char *const kForceDesign =
    "module top(input [3:0] a, output y, output w, output x);\n"
    "  wire t = a[0] & a[1];\n"
    "  assign y = t ^ a[3];\n"
    "  always @* force t = a[2];\n"
    "  reg r;\n"
    "  always @* r = a[0] | a[3];\n"
    "  always @* force r = a[1];\n"
    "  assign w = ~r;\n"
    "  wire k;\n"
    "  and (k, a[2], a[3]);\n"
    "  initial begin\n"
    "    force k = 1'b1;\n"
    "  end\n"
    "  assign x = k ^ a[0];\n"
    "endmodule\n";

// An unconditional force in a process drives its target through force cells that win over
// the target's own drivers, for every reader: Icarus traces the source and the netlist alike
// over all inputs, and a netlist without one of the forces differs.
TEST(Hdlx2ElaborateItems, ForceTracesAlike)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    const std::string source = dir.File("force.v");
    WriteFile(source, kForceDesign);
    const ToolRun run = RunTool({"--elaborate", "--top", "top", "-o", dir.File("net.v"), source});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::string bench = TraceBench("wire y, w, x;", ".a(a), .y(y), .w(w), .x(x)", "{y, w, x}");
    const std::string gold = Trace(kForceDesign, bench);
    ASSERT_NE(gold.find("15 "), std::string::npos) << gold;
    const std::string netlist = ReadFile(dir.File("net.v"));
    EXPECT_EQ(Trace(netlist, bench), gold) << netlist;
    // Each force dropped in turn: the netlist must then differ.
    size_t at = 0;
    unsigned forces = 0;
    while ((at = netlist.find("force ", at)) != std::string::npos) {
        const size_t line = netlist.rfind('\n', at) + 1;
        const size_t end = netlist.find('\n', at);
        std::string gate = netlist;
        gate.erase(line, end - line);
        EXPECT_NE(Trace(gate, bench), gold) << "without " << netlist.substr(line, end - line);
        at = end;
        forces++;
    }
    EXPECT_EQ(forces, 3u) << netlist;
}

// Forces that cannot be one unconditional driver are refused: inside a condition or a loop,
// and on a net that an assignment joined with another signal's or a constant (forcing it
// would force that one too).
TEST(Hdlx2ElaborateItems, ForceMessages)
{
    struct Case {
        const char *name;
        const char *body;
        const char *message;
    };
    const char *const context = "ERROR: use of 'force' in this context is not supported for synthesis (VERI-2602)";
    const char *const joined = "ERROR: a force of a net joined with another signal or a constant is not yet supported";
    const Case cases[] = {
        {"in_if", "initial if (a[0]) force t = a[1];", context},
        {"in_else", "always @* if (a[0]) ; else force t = a[1];", context},
        {"in_loop", "integer i;\n  initial for (i = 0; i < 2; i = i + 1) force t = a[i];", context},
        {"joined_with_reader", "assign y = t;\n  initial force t = a[2];", joined},
        {"joined_with_input", "wire u = a[3];\n  initial force u = a[2];", joined},
        {"joined_with_constant", "wire k = 1'b0;\n  initial force k = a[2];", joined},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        int status = 0;
        const std::string text =
            ElaborateCase(dir, c.name, ".v",
                          std::string("module top(input [3:0] a, output y, output z);\n  wire t = a[0] & a[1];\n  ") + c.body +
                              "\n  assign z = t;\nendmodule\n",
                          false, &status);
        EXPECT_NE(status, 0) << c.name << "\n" << text;
        EXPECT_NE(text.find(c.message), std::string::npos) << c.name << "\n" << text;
    }
}

// --message-type changes the type of a kernel message id: a refused construct downgraded to
// a warning lets the unit elaborate; upgraded, a warning fails the run.
TEST(Hdlx2ElaborateItems, MessageTypeOption)
{
    struct Case {
        const char *name;
        std::vector<std::string> options;
        const char *shown;  // the message as it is shown
        bool fails;
    };
    const char *const refused = "Found a non-synthesizable construct \"specify\"";
    const Case cases[] = {
        {"as_given", {}, "ERROR: ", true},
        {"downgraded", {"--message-type", "VERI-9009=warning"}, "WARNING: ", false},
        {"to_info", {"--message-type=VERI-9009=info"}, "INFO: ", false},
        {"later_wins", {"--message-type", "VERI-9009=warning", "--message-type", "VERI-9009=error"}, "ERROR: ", true},
    };
    ToolDir dir;
    const std::string source = dir.File("spec.sv");
    WriteFile(source, "module top(input a, output y);\n  specify (a => y) = 1; endspecify\n  assign y = a;\nendmodule\n");
    for (const Case &c : cases) {
        std::vector<std::string> args = c.options;
        for (const char *arg : {"--elaborate", "--top", "top", "--stats"}) args.push_back(arg);
        args.push_back(source);
        const ToolRun run = RunTool(args);
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << text;
        EXPECT_NE(text.find(std::string(c.shown) + refused), std::string::npos) << c.name << "\n" << text;
        // Elaborated past the construct: the assignment's buffer is in the netlist.
        if (!c.fails) {
            EXPECT_EQ(text.find("remains a black box"), std::string::npos) << c.name << "\n" << text;
        }
    }
    // A host that does not ask for strictly synthesizable input silences the refusal: the
    // specify block is only warned about as ignored.
    const ToolRun lenient = RunTool({"--setting", "hdlx2_strict_synthesizable_verilog=off", "--elaborate", "--top",
                                     "top", "-o", dir.File("lenient.v"), source});
    const std::string lenient_text = lenient.out + lenient.err;
    EXPECT_EQ(lenient.status, 0) << lenient_text;
    EXPECT_EQ(lenient_text.find(refused), std::string::npos) << lenient_text;
    EXPECT_NE(lenient_text.find("WARNING: specify block is ignored for synthesis (VERI-2199)"), std::string::npos)
        << lenient_text;
    EXPECT_NE(ReadFile(dir.File("lenient.v")).find("module top"), std::string::npos);
    // The kernel's readers alone take the type during analysis too.
    const std::string twice = dir.File("twice.v");
    WriteFile(twice, "module m(input a, output y);\n  assign y = a;\nendmodule\nmodule m(input a, output y); endmodule\n");
    const ToolRun analysed = RunKernel({"--message-type", "VERI-1206=error", twice});
    EXPECT_NE(analysed.status, 0) << analysed.err << analysed.out;
    EXPECT_NE((analysed.out + analysed.err).find("ERROR: overwriting previous definition of module 'm' (VERI-1206)"),
              std::string::npos)
        << analysed.err << analysed.out;
    for (const char *bad : {"VERI-9009", "VERI-9009=fatal", "=warning"}) {
        const ToolRun run = RunTool({"--message-type", bad, source});
        EXPECT_EQ(run.status, 2) << bad << "\n" << run.err;
        EXPECT_NE(run.err.find("needs ID=error|warning|info"), std::string::npos) << bad << "\n" << run.err;
    }
}

} // namespace

// Bind directives into every instance of a unit (written at the file level or inside a
// module): the bound instance is elaborated inside each instance of the target, its
// connections named in the target's scope; a bound unit that drives a net of the target
// changes what the target computes. Proven against the instances written by hand.
TEST(Hdlx2ElaborateItems, BindsIntoUnitsProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::string units = "module flip #(parameter int M = 1) (input logic [3:0] a, output logic [3:0] y);\n"
                              "  assign y = a ^ M[3:0];\nendmodule\n"
                              "module dut(input logic [3:0] a, b, output logic [3:0] q);\n"
                              "  wire [3:0] t;\n  assign q = t & b;\nendmodule\n";
    const std::string hand = "module flip #(parameter int M = 1) (input logic [3:0] a, output logic [3:0] y);\n"
                             "  assign y = a ^ M[3:0];\nendmodule\n"
                             "module dut(input logic [3:0] a, b, output logic [3:0] q);\n"
                             "  wire [3:0] t;\n  assign q = t & b;\n  flip #(.M(5)) f (.a(a), .y(t));\nendmodule\n";
    const std::string top = "module top(input logic [3:0] a, b, c, output logic [3:0] q, r);\n"
                            "  dut u1 (.a(a), .b(b), .q(q));\n  dut u2 (.a(c), .b(a), .q(r));\n";
    std::vector<ProofDesign> designs = {
        {"bind_file_level", units + "bind dut flip #(.M(5)) f (.a, .y(t));\n" + top + "endmodule\n", hand + top + "endmodule\n"},
        {"bind_in_module", units + top + "  bind dut flip #(.M(5)) f (.a(a), .y(t));\nendmodule\n",
         hand + top + "endmodule\n"},
    };
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    ASSERT_EQ(proofs.size(), designs.size());
    // The same designs against a bound parameter of another value are refuted.
    for (const EquivCase &original : proofs) {
        ToolDir own;
        EquivCase proof = original;
        proof.gold = own.File("changed.sv");
        std::string changed = hand + top + "endmodule\n";
        changed.replace(changed.find("#(.M(5))"), 8, "#(.M(6))");
        WriteFile(proof.gold, changed);
        std::string log;
        EXPECT_FALSE(ProveEquivalent(own, {proof}, &log)) << proof.name << " proven against a changed reference";
    }
}

// A bind naming a unit and chosen instances of it puts the bound instance into those (its
// unit compiled once); on the unit-by-unit road a bind naming only an instance is warned
// about and not made (the tree road makes it: Hdlx2ElaborateTree.Refusals).
TEST(Hdlx2ElaborateItems, BindIntoChosenInstancesMessages)
{
    struct Case {
        const char *name;
        const char *directive;
        bool in_module;
        const char *message;
        bool fails;
        std::vector<std::string> road = {};
    };
    const Case cases[] = {
        {"unit_and_instance", "bind dut:u chk c (.a, .b, .y());", true, "INFO: compiling module 'chk' (VERI-1018)", false},
        {"unit_and_instance_file_level", "bind dut:u chk c (.a, .b, .y());", false,
         "INFO: compiling module 'chk' (VERI-1018)", false},
        {"instance_path", "bind top.u chk c (.a, .b, .y());", true,
         "WARNING: only simple module names as bind targets are supported for synthesis (VERI-1789)", false,
         {"--set", "hierarchy_tree_based_elaboration=0"}},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string directive = std::string(c.directive) + "\n";
        const std::string text = "module chk(input logic a, b, output logic y);\n  assign y = a & b;\nendmodule\n"
                                 "module dut(input logic a, b, output logic q);\n  assign q = a ^ b;\nendmodule\n" +
                                 (c.in_module ? "" : directive) +
                                 "module top(input logic a, b, output logic q);\n  dut u (.*);\n" +
                                 (c.in_module ? "  " + directive : "") + "endmodule\n";
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, text);
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(c.name) + "_net.v"), c.road);
        const std::string out = run.out + run.err;
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << out;
        EXPECT_EQ(CountOf(out, c.message), 1u) << c.name << "\n" << out;
    }
}
