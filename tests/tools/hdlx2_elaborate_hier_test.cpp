// RTL elaboration of designs of several units through `hdlx2 --elaborate`: multi-module
// designs whose written netlists Yosys proves equal to their sources (a changed source
// refuted), the cells made per unit and parameter values and shared by their instances, the
// instance tree of --hier, the limits of recursive and deep hierarchies, header port
// expressions, and units with errors kept as black boxes.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Design {
    const char *name;
    const char *top;
    const char *source;
    std::vector<std::string> params;  // -G NAME=VALUE of the top
    const char *chparam;              // the same values for Yosys ("-set N 3"), or ""
    const char *gate_top;             // the top's cell in the netlist when it is not the top's name
    const char *mutate_from;          // a change of the source the netlist must not match
    const char *mutate_to;
    const char *library = "";         // units given to both sides (not to the elaboration)
};

const Design kDesigns[] = {
    {"parameter_values", "top",
     "module inv #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n"
     "  assign y = ~a;\n"
     "endmodule\n"
     "module top #(parameter N = 2) (input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z,\n"
     "    output [3:0] q, output [7:0] r);\n"
     "  inv #(.W(8)) u1(.a(a), .y(y));\n"
     "  inv u2(b, z);\n"
     "  inv #(4) u3(.a(b ^ 4'h3), .y(q));\n"
     "  inv #(8) u4(.a(a + N), .y(r));\n"
     "  inv #(.W(8)) u5(.a(a), .y());\n"
     "endmodule\n",
     {"N=3"}, "-set N 3", "\\top(N=3)", "a + N", "a - N"},
    {"concatenated_actuals", "top",
     "module add #(parameter W = 4) (input [W-1:0] a, input [W-1:0] b, output [W:0] s);\n"
     "  assign s = a + b;\n"
     "endmodule\n"
     "module top(input [5:0] x, input [2:0] c, output [3:0] p, output [6:0] q, output [2:0] t);\n"
     "  add #(.W(5)) u1(.a({x[1:0], c}), .b(5'd9), .s({p[1:0], q[3:0]}));\n"
     "  add #(.W(3)) u2(.a(x[5:3]), .b(c), .s({t, p[3:2]}));\n"
     "  assign q[6:4] = x[2:0] & c;\n"
     "endmodule\n",
     {}, "", "", "5'd9", "5'd8"},
    {"implicit_connections", "top",
     "module mix(input [3:0] a, input [3:0] b, input s, output [3:0] y);\n"
     "  assign y = s ? a : b;\n"
     "endmodule\n"
     "module top(input [3:0] a, input [3:0] b, input s, output [3:0] y, output [3:0] w);\n"
     "  mix u1(.*);\n"
     "  mix u2(.a, .b(a), .s(~s), .y(w));\n"
     "endmodule\n",
     {}, "", "", ".b(a)", ".b(b)"},
    {"nested_parameters", "top",
     "module leaf #(parameter K = 1, parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n"
     "  localparam L = K * 2;\n"
     "  assign y = a + L;\n"
     "endmodule\n"
     "module mid #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y, output [W-1:0] z);\n"
     "  leaf #(.W(W), .K(W - 1)) l1(.a(a), .y(y));\n"
     "  leaf #(3, W) l2(.a(a), .y(z));\n"
     "endmodule\n"
     "module top(input [5:0] a, input [3:0] b, output [5:0] y, output [5:0] z, output [3:0] v, output [3:0] w);\n"
     "  mid #(.W(6)) m1(a, y, z);\n"
     "  mid m2(b, v, w);\n"
     "endmodule\n",
     {}, "", "", "K * 2", "K * 3"},
    {"wired_outputs", "top",
     "module pass(input [1:0] a, output [1:0] y);\n"
     "  assign y = a;\n"
     "endmodule\n"
     "module top(input [1:0] a, input [1:0] b, output [1:0] y, output [1:0] z);\n"
     "  wand [1:0] w;\n"
     "  wor [1:0] v;\n"
     "  pass u1(a, w);\n"
     "  pass u2(b, w);\n"
     "  pass u3(a, v);\n"
     "  pass u4(b, v);\n"
     "  assign y = w;\n"
     "  assign z = v;\n"
     "endmodule\n",
     {}, "", "", "wor [1:0] v", "wand [1:0] v"},
    {"outputs_on_declared_nets", "top",
     "module sub(input [3:0] a, output [3:0] y, output c);\n"
     "  assign y = a + 4'd3;\n"
     "  assign c = &a;\n"
     "endmodule\n"
     "module top(input [3:0] a, input [3:0] b, output [3:0] y, output [3:0] z, output [3:0] t, output c);\n"
     "  wire [3:0] w, v, s;\n"
     "  wire [3:0] r = w ^ b;\n"
     "  wire [0:3] up;\n"
     "  sub u1(.a(a), .y(w), .c(c));\n"
     "  sub u2(.a(r), .y(v), .c());\n"
     "  assign s = v;\n"
     "  sub u3(.a(s), .y(y), .c());\n"
     "  sub u4(b, up);\n"
     "  assign z = {up[3], up[0], up[1], up[2]};\n"
     "  assign t = w | v;\n"
     "endmodule\n",
     {}, "", "", "a + 4'd3", "a + 4'd5"},
    // Wider than a word: each bit of an output vector on its own net, in either bit order.
    {"wide_outputs_on_declared_nets", "top",
     "module sub(input [39:0] a, output [39:0] y);\n"
     "  assign y = {a[38:0], a[39]} + 40'd5;\n"
     "endmodule\n"
     "module top(input [39:0] a, output [39:0] y, output [39:0] z, output [39:0] t);\n"
     "  wire [39:0] w;\n"
     "  wire [0:39] up;\n"
     "  sub u1(.a(a), .y(w));\n"
     "  sub u2(.a(w), .y(up));\n"
     "  sub u3(.a(~a), .y(y));\n"
     "  assign z = {up[39], up[0:38]};\n"
     "  assign t = w ^ up;\n"
     "endmodule\n",
     {}, "", "", "a[39]} + 40'd5", "a[39]} + 40'd9"},
    {"signed_actuals", "top",
     "module ext #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y);\n"
     "  assign y = a;\n"
     "endmodule\n"
     "module top(input signed [3:0] a, input [3:0] b, output [7:0] y, output [7:0] z, output [1:0] t);\n"
     "  ext u1(.a(a), .y(y));\n"
     "  ext u2(.a(b), .y(z));\n"
     "  ext #(.W(4)) u3(.a(a), .y(t));\n"
     "endmodule\n",
     {}, "", "", "input signed [3:0] a", "input [3:0] a"},
    {"signed_outputs", "top",
     "module neg(input [3:0] a, output signed [3:0] y);\n"
     "  assign y = -a;\n"
     "endmodule\n"
     "module top(input [3:0] a, output [7:0] y, output [2:0] z);\n"
     "  neg u1(a, y);\n"
     "  neg u2(.a(~a), .y(z));\n"
     "endmodule\n",
     {}, "", "", "output signed [3:0] y", "output [3:0] y"},
    {"shared_cells_in_depth", "top",
     "module bit_and(input a, input b, output y);\n"
     "  assign y = a & b;\n"
     "endmodule\n"
     "module pair(input [1:0] a, input [1:0] b, output [1:0] y);\n"
     "  bit_and h(a[1], b[1], y[1]);\n"
     "  bit_and l(a[0], b[0], y[0]);\n"
     "endmodule\n"
     "module quad(input [3:0] a, input [3:0] b, output [3:0] y);\n"
     "  pair h(a[3:2], b[3:2], y[3:2]);\n"
     "  pair l(a[1:0], b[1:0], y[1:0]);\n"
     "endmodule\n"
     "module top(input [3:0] a, input [3:0] b, output [3:0] y, output [1:0] z);\n"
     "  quad q(a, b, y);\n"
     "  pair p(.a(a[1:0]), .b(2'b10), .y(z));\n"
     "endmodule\n",
     {}, "", "", "2'b10", "2'b11"},
    {"instance_arrays", "top",
     "module cell2 #(parameter W = 2) (input [W-1:0] a, input c, output [W-1:0] y);\n"
     "  assign y = a ^ {W{c}};\n"
     "endmodule\n"
     "module top(input [7:0] a, input c, input [3:0] cs, output [7:0] y, output [5:0] z);\n"
     "  cell2 u[3:0] (.a(a), .c(cs), .y(y));\n"
     "  cell2 #(3) v[0:1] (.a(a[5:0]), .c(c), .y(z));\n"
     "endmodule\n",
     {}, "", "", ".c(cs)", ".c({cs[0], cs[3:1]})"},
    // A unit that is not found becomes an empty view connected by name; both sides are then
    // given the same unit.
    {"unknown_unit", "top",
     "module top(input a, input [3:0] b, output y, output [3:0] z);\n"
     "  ext u1(.i(a), .o(y));\n"
     "  ext u2(.i(b[0]), .o(z[0]));\n"
     "  assign z[3:1] = b[3:1];\n"
     "endmodule\n",
     {}, "", "", ".i(b[0])", ".i(b[1])",
     "module ext(input i, output o);\n  assign o = ~i;\nendmodule\n"},
    {"unknown_unit_by_position", "top",
     "module top(input a, input [3:0] b, output y, output [3:0] z, output [3:0] w);\n"
     "  ext u1(a, y);\n"
     "  ext u2(b[0], z[0]);\n"
     "  wide u3(b, w);\n"
     "  assign z[3:1] = b[3:1];\n"
     "endmodule\n",
     {}, "", "", "ext u2(b[0]", "ext u2(b[1]",
     "module ext(input i, output o);\n  assign o = ~i;\nendmodule\n"
     "module wide(input [3:0] i, output [3:0] o);\n  assign o = i + 4'd5;\nendmodule\n"},
    // Top overrides written as VHDL literals: a bit-string literal and a character literal.
    {"vhdl_literal_overrides", "top",
     "module top #(parameter W = 4, parameter [7:0] C = 8'd0) (input [W-1:0] a, output [W-1:0] y, output [7:0] c);\n"
     "  assign y = a ^ C[W-1:0];\n"
     "  assign c = C;\n"
     "endmodule\n",
     {"W=X\"6\"", "C='a'"}, "-set W 6 -set C 97", "\\top(W=4'h6,C=\"a\")", "a ^ C[W-1:0]", "a ^ C[W-2:0]"},
};

ToolRun Elaborate(const std::string &source, const std::string &top, const std::string &output,
                  const std::vector<std::string> &extra = {})
{
    std::vector<std::string> args = {"--elaborate", "--top", top};
    args.insert(args.end(), extra.begin(), extra.end());
    if (!output.empty()) args.insert(args.end(), {"-o", output});
    args.push_back(source);
    return RunTool(args);
}

std::vector<std::string> GArgs(const std::vector<std::string> &params)
{
    std::vector<std::string> args;
    for (const std::string &p : params) args.insert(args.end(), {"-G", p});
    return args;
}

// Elaborates top of the file source of dir into net and runs the bench tb.v of dir on each
// under Icarus: their outputs, 1,000 lines each.
void TraceBoth(const ToolDir &dir, const std::string &source, const std::string &net, std::string *gold, std::string *gate)
{
    const ToolRun run = Elaborate(dir.File(source), "top", dir.File(net));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(RunTool(dir.Path(), "iverilog -o gold.vvp tb.v " + source + " && vvp -n gold.vvp", gold), 0) << *gold;
    ASSERT_EQ(RunTool(dir.Path(), "iverilog -o gate.vvp tb.v " + net + " && vvp -n gate.vvp", gate), 0) << *gate;
    EXPECT_EQ(CountOf(*gold, "\n"), 1000u);
}

TEST(Hdlx2ElaborateHier, DesignsProvenAndChangedSourcesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    const size_t count = sizeof kDesigns / sizeof kDesigns[0];
    std::vector<EquivCase> proofs(count);
    for (size_t i = 0; i < count; i++) {
        const Design &d = kDesigns[i];
        const std::string source = dir.File(std::string(d.name) + ".sv");
        ASSERT_TRUE(WriteFile(source, d.source));
        ASSERT_TRUE(WriteFile(dir.File(std::string(d.name) + "_gold.sv"), std::string(d.source) + d.library));
        ASSERT_NE(std::string(d.source).find(d.mutate_from), std::string::npos) << d.name;
        proofs[i].name = d.name;
        proofs[i].gold = dir.File(std::string(d.name) + "_gold.sv");
        proofs[i].gate = dir.File(std::string(d.name) + "_net.v");
        proofs[i].top = d.top;
        proofs[i].gold_chparam = d.chparam;
        proofs[i].gate_top = d.gate_top;
        proofs[i].sv = true;
    }
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        runs[i] = Elaborate(dir.File(std::string(kDesigns[i].name) + ".sv"), kDesigns[i].top, proofs[i].gate,
                            GArgs(kDesigns[i].params));
    });
    for (size_t i = 0; i < count; i++) {
        ASSERT_EQ(runs[i].status, 0) << kDesigns[i].name << "\n" << runs[i].err << runs[i].out;
        ASSERT_TRUE(WriteFile(proofs[i].gate, ReadFile(proofs[i].gate) + kDesigns[i].library));
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // The changed source of each design is refuted against the same netlist.
    std::vector<int> refuted(count, 0);
    RunOnThreads(count, 4, [&](size_t i) {
        ToolDir own;
        EquivCase proof = proofs[i];
        std::string changed = kDesigns[i].source;
        changed.replace(changed.find(kDesigns[i].mutate_from), std::string(kDesigns[i].mutate_from).size(),
                        kDesigns[i].mutate_to);
        proof.gold = own.File("changed.sv");
        WriteFile(proof.gold, changed + kDesigns[i].library);
        std::string mutant_log;
        refuted[i] = !ProveEquivalent(own, {proof}, &mutant_log);
    });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refuted[i]) << "changed source of " << kDesigns[i].name << " proven equal";
}

// Inout ports join the nets of their actuals: two tri-state drivers on one bus, in units of
// their own, and drivers of pulled and supply nets give the same Icarus traces (z and x
// included) from the source and the netlist over 1,000 random vectors.
TEST(Hdlx2ElaborateHier, InoutPortsTraceAlike)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    const std::string source = dir.File("tri.v"), bench = dir.File("tb.v");
    WriteFile(source,
              "module drv(input en, input [1:0] d, inout [1:0] io, output [1:0] r);\n"
              "  assign io = en ? d : 2'bzz;\n"
              "  assign r = io;\n"
              "endmodule\n"
              "module top(input en1, input en2, input [1:0] d1, input [1:0] d2, inout [1:0] bus,\n"
              "    output [1:0] r1, output [1:0] r2, output [1:0] r3, output [1:0] r4, output [1:0] r5);\n"
              "  tri1 [1:0] up;\n  tri0 [1:0] down;\n  supply1 [1:0] high;\n"
              "  drv u1(en1, d1, bus, r1);\n"
              "  drv u2(.en(en2), .d(d2), .io(bus), .r(r2));\n"
              "  drv u3(en1, d2, up, r3);\n"
              "  drv u4(en2, d1, down, r4);\n"
              "  assign r5 = high & d1;\n"
              "endmodule\n");
    WriteFile(bench, "module tb;\n  reg en1, en2; reg [1:0] d1, d2; wire [1:0] bus, r1, r2, r3, r4, r5;\n"
                     "  integer k, seed = 64;\n  top t(en1, en2, d1, d2, bus, r1, r2, r3, r4, r5);\n"
                     "  initial begin\n    for (k = 0; k < 1000; k = k + 1) begin\n"
                     "      {en1, en2, d1, d2} = $random(seed);\n"
                     "      #1 $display(\"%b %b %b %b %b %b %b\", {en1, en2, d1, d2}, bus, r1, r2, r3, r4, r5);\n"
                     "    end\n  end\nendmodule\n");
    std::string gold, gate;
    ASSERT_NO_FATAL_FAILURE(TraceBoth(dir, "tri.v", "tri_net.v", &gold, &gate));
    EXPECT_NE(gold.find(" zz "), std::string::npos);
    EXPECT_NE(gold.find(" xx "), std::string::npos);
    EXPECT_EQ(gold, gate);
}

// One cell per unit and parameter values: the instance tree names each instance's cell and
// counts the instance paths bound to it; each cell is compiled and written once.
TEST(Hdlx2ElaborateHier, CellsPerParameterValues)
{
    ToolDir dir;
    const std::string source = dir.File("cells.v");
    WriteFile(source,
              "module m #(parameter W = 4, parameter S = \"x\") (input [W-1:0] a, output [W-1:0] y);\n"
              "  assign y = a ^ (S == \"a-b\");\n"
              "endmodule\n"
              "module top #(parameter N = 1) (input [7:0] a, input [3:0] b, output [7:0] y1, output [7:0] y2,\n"
              "    output [7:0] y3, output [3:0] y4, output [3:0] y5, output [3:0] y6, output [3:0] y7);\n"
              "  m #(.W(8)) u1(a, y1);\n"
              "  m #(.W(8)) u2(a, y2);\n"
              "  m #(8) u3(a, y3);\n"
              "  m u4(b, y4);\n"
              "  m #(.W(4)) u5(b, y5);\n"
              "  m #(.S(\"a-b\")) u6(b, y6);\n"
              "  m #(.S(\"a.b\")) u7(b, y7);\n"
              "endmodule\n");
    struct Case {
        std::vector<std::string> extra;
        std::vector<std::string> lines;  // --hier lines expected
        std::vector<std::string> modules;  // module headers expected once in the netlist
    };
    const Case cases[] = {
        {{},
         {"inst top cell='top' uses=1", "inst top.u1 cell='m(W=8)' uses=3", "inst top.u2 cell='m(W=8)' uses=3",
          "inst top.u3 cell='m(W=8)' uses=3", "inst top.u4 cell='m' uses=2", "inst top.u5 cell='m' uses=2",
          "inst top.u6 cell='m(S=\"a-b\")' uses=1", "inst top.u7 cell='m(S=\"a.b\")' uses=1"},
         {"module top (", "module \\m(W=8)  (", "module m (", "module \\m(S=\"a-b\")  (", "module \\m(S=\"a.b\")  ("}},
        // Non-escaped names: "a-b" and "a.b" both read a_b, and stay two cells.
        {{"--set", "veri_create_non_escaped_names=1"},
         {"inst top.u1 cell='m_W_8' uses=3", "inst top.u4 cell='m' uses=2", "inst top.u6 cell='m_S__a_b_' uses=1",
          "inst top.u7 cell='m_S__a_b__c' uses=1"},
         {"module m_W_8 (", "module m_S__a_b_ (", "module m_S__a_b__c ("}},
        {{"-G", "N=3"}, {"inst top cell='top(N=3)' uses=1", "inst top.u1 cell='m(W=8)' uses=3"}, {"module \\top(N=3)  ("}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> extra = c.extra;
        extra.push_back("--hier");
        const std::string net = dir.File("cells_net.v");
        const ToolRun run = Elaborate(source, "top", net, extra);
        ASSERT_EQ(run.status, 0) << Show(extra) << run.err;
        for (const std::string &line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
        EXPECT_EQ(CountOf(run.out, "inst "), 8u) << run.out;
        EXPECT_EQ(CountOf(run.out + run.err, "compiling module 'm'"), 4u) << run.out << run.err;
        const std::string written = ReadFile(net);
        for (const std::string &module : c.modules) EXPECT_EQ(CountOf(written, module), 1u) << module << "\n" << written;
    }
}

// What the top-level overrides reach and what they report: a parameter by its name, by the
// top's name or the library's with it, a text in VHDL form, a name no top has, a path to an
// instance's parameter, and a text that is no value.
TEST(Hdlx2ElaborateHier, TopOverrideTexts)
{
    ToolDir dir;
    const std::string source = dir.File("ovr.v");
    WriteFile(source,
              "module sub #(parameter W = 2) (input [W-1:0] a, output [W-1:0] y); assign y = ~a; endmodule\n"
              "module top #(parameter WIDTH = 4, parameter [15:0] C = \"z\") (input [WIDTH-1:0] a, output [15:0] c,\n"
              "    output [3:0] p, output [3:0] q);\n"
              "  assign c = C;\n"
              "  sub u1 (.a(a[1:0]), .y(p[1:0])); sub u2 (.a(a[1:0]), .y(q[1:0]));\n"
              "endmodule\n");
    struct Case {
        std::string override;
        bool fails;
        std::vector<std::string> shown;  // texts of the messages, or of the netlist
    };
    const Case cases[] = {
        {"WIDTH=8", false, {"module \\top(WIDTH=8)  (", "input [7:0]a;"}},
        {"top.WIDTH=8", false, {"module \\top(WIDTH=8)  ("}},
        {"work.top.WIDTH=8", false, {"module \\top(WIDTH=8)  ("}},
        {"top/WIDTH=8", false, {"module \\top(WIDTH=8)  ("}},
        {"WIDTH=X\"0F\"", false, {"input [14:0]a;"}},
        {"WIDTH=(B\"1\", B\"0\")", false, {"input [1:0]a;"}},
        {"C='a'", false, {"assign c[6] = 1'b1;", "assign c[5] = 1'b1;", "assign c[4] = 1'b0;"}},
        {"u1.W=3", false, {"module \\sub(W=3)  (", "module sub ("}},
        {"other/WIDTH=8", false, {"module top (", "input [3:0]a;"}},
        {"NOPE=1", false, {"WARNING: module 'top' does not have a parameter named 'NOPE' to override (VERI-1928)"}},
        {"WIDTH=8'hZ%", true, {"ERROR: unknown literal value '8'hZ%' of parameter 'WIDTH' is ignored (VERI-1186)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.override);
        const std::string net = dir.File("ovr_net.v");
        std::remove(net.c_str());
        const ToolRun run = Elaborate(source, "top", net, {"--set", "hierarchy_tree_based_elaboration=1", "-G", c.override});
        EXPECT_EQ(run.status != 0, c.fails) << run.out << run.err;
        const std::string shown = run.out + run.err + ReadFile(net);
        for (const std::string &text : c.shown) EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    }
}

// A top-level override naming a local parameter, of the parameter port list or of the body:
// the tree reports the name as missing and goes on, elaboration without the tree refuses it.
TEST(Hdlx2ElaborateHier, TopOverridesOfLocalParameters)
{
    ToolDir dir;
    const std::string source = dir.File("local.sv");
    WriteFile(source, "module top #(parameter W = 4, localparam IW = W * 2) (input [W-1:0] a, output [IW-1:0] y);\n"
                      "  localparam BODY = 3;\n  assign y = {a, a};\nendmodule\n");
    struct Case {
        const char *override;
        int tree;
        bool fails;
        std::vector<std::string> shown;  // texts of the messages and the netlist
        const char *absent;
    };
    const Case cases[] = {
        {"W=3", 1, false, {"module \\top(W=3)  (", "output [5:0]y;"}, "VERI-1928"},
        {"W=3", 0, false, {"module \\top(W=3)  (", "output [5:0]y;"}, "VERI-1196"},
        {"IW=3", 1, false, {"WARNING: module 'top' does not have a parameter named 'IW' to override (VERI-1928)", "output [7:0]y;"},
         "VERI-1196"},
        {"BODY=5", 1, false, {"WARNING: module 'top' does not have a parameter named 'BODY' to override (VERI-1928)"},
         "VERI-1196"},
        {"IW=3", 0, true, {"ERROR: localparam 'IW' cannot be overwritten (VERI-1196)"}, "VERI-1928"},
        {"BODY=5", 0, true, {"ERROR: localparam 'BODY' cannot be overwritten (VERI-1196)"}, "VERI-1928"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.override) + (c.tree ? " tree" : " unit"));
        const std::string net = dir.File("local_net.v");
        std::remove(net.c_str());
        const ToolRun run = Elaborate(source, "top", net,
                                      {"--set", std::string("hierarchy_tree_based_elaboration=") + (c.tree ? "1" : "0"), "-G",
                                       c.override});
        EXPECT_EQ(run.status != 0, c.fails) << run.out << run.err;
        const std::string shown = run.out + run.err + ReadFile(net);
        for (const std::string &text : c.shown) EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
        EXPECT_EQ(shown.find(c.absent), std::string::npos) << shown;
    }
}

// A nested unit's cell is named apart from what its enclosing unit declares ("_c", then "_c1"),
// not from the nested unit's own name there; both roads name it alike.
TEST(Hdlx2ElaborateHier, NestedUnitCellsNamedApartFromTheirScope)
{
    struct Row {
        const char *name;
        const char *declared;  // declarations of the enclosing unit
        const char *params;    // of the instance
        const char *cell;      // the nested unit's module in the netlist
    };
    const Row rows[] = {
        {"free", "", "#(4)", "inner_W_4"},
        {"wire_of_that_name", "wire [1:0] inner_W_4 = a[1:0];", "#(4)", "inner_W_4_c"},
        {"suffixed_name_taken_too", "wire inner_W_4 = a[0], inner_W_4_c = a[1];", "#(4)", "inner_W_4_c1"},
        {"own_name", "", "", "inner"},
    };
    ToolDir dir;
    for (const Row &row : rows) {
        const std::string source = dir.File(std::string(row.name) + ".sv");
        WriteFile(source, std::string("module top (input [3:0] a, output [3:0] y);\n"
                                      "  module inner #(parameter W = 2) (input [W-1:0] a, output [W-1:0] y);\n"
                                      "    assign y = ~a;\n  endmodule\n  ") +
                              row.declared + "\n  inner " + row.params + " u (.a(a), .y(y));\nendmodule\n");
        std::string written[2];
        for (int tree = 0; tree < 2; tree++) {
            const std::string net = dir.File(std::string(row.name) + (tree ? "_tree.v" : "_unit.v"));
            const ToolRun run = Elaborate(source, "top", net,
                                          {"--set", "veri_create_non_escaped_names=1", "--set",
                                           std::string("hierarchy_tree_based_elaboration=") + (tree ? "1" : "0")});
            ASSERT_EQ(run.status, 0) << row.name << run.out << run.err;
            written[tree] = ReadFile(net);
            EXPECT_EQ(CountOf(written[tree], std::string("module ") + row.cell + " ("), 1u) << row.name << written[tree];
            EXPECT_EQ(CountOf(written[tree], "\nmodule "), 2u) << row.name << written[tree];
        }
        EXPECT_EQ(written[0], written[1]) << row.name;
    }
}

// A unit that instantiates itself is refused once on each road (the unit-by-unit road names
// the unit, the tree the instance) and nothing is written; a chain of units elaborates up to
// the hierarchy depth limit and is refused beyond it.
TEST(Hdlx2ElaborateHier, RecursionAndDepthLimits)
{
    ToolDir dir;
    const std::string self = dir.File("self.v");
    WriteFile(self, "module r(input a, output y);\n  r u(a, y);\nendmodule\n");
    const struct {
        const char *road;
        const char *message;
    } roads[] = {{"hierarchy_tree_based_elaboration=0", "illegal recursive module instantiation of 'r' (VERI-1261)"},
                 {"hierarchy_tree_based_elaboration=1", "illegal recursive instantiation of instance 'u' (VERI-1236)"}};
    for (const auto &road : roads) {
        const ToolRun recursive = Elaborate(self, "r", dir.File("self_net.v"), {"--set", road.road});
        EXPECT_EQ(recursive.status, 1) << road.road;
        EXPECT_EQ(CountOf(recursive.err, road.message), 1u) << road.road << "\n" << recursive.err;
        EXPECT_EQ(CountOf(recursive.err, "ERROR"), 1u) << road.road << "\n" << recursive.err;
        EXPECT_TRUE(ReadFile(dir.File("self_net.v")).empty()) << road.road;
    }

    // A chain of n units m0 .. m(n-1), the last one a buffer.
    auto chain = [&dir](unsigned n) {
        std::string text;
        for (unsigned i = 0; i + 1 < n; i++)
            text += "module m" + std::to_string(i) + "(input [1:0] a, output [1:0] y);\n  m" + std::to_string(i + 1) +
                    " u(.a(a ^ 2'b01), .y(y));\nendmodule\n";
        text += "module m" + std::to_string(n - 1) + "(input [1:0] a, output [1:0] y);\n  assign y = a;\nendmodule\n";
        const std::string path = dir.File("chain" + std::to_string(n) + ".v");
        WriteFile(path, text);
        return path;
    };
    struct Case {
        unsigned units;
        std::vector<std::string> extra;
        bool passes;
        const char *message;
        int stack_kb = 8192;
        const char *absent = nullptr;  // a text the message must not hold
    };
    const Case cases[] = {
        {1001, {}, true, ""},
        {1002, {}, false, "stack overflow on recursion of 'm1001'; limit of 1000 was exceeded (VERI-1244)"},
        {6, {"--set", "veri_max_hierarchy_depth=5"}, true, ""},
        {7, {"--set", "veri_max_hierarchy_depth=5"}, false, "limit of 5 was exceeded (VERI-1244)"},
        // A 1 MB stack runs short before the limit: the message gives the depth reached, not the limit.
        {1001, {}, false, "stack overflow on recursion of 'm", 1024, "limit of 1000 "},
    };
    for (const Case &c : cases) {
        const std::string net = dir.File("chain_net.v");
        const ToolRun run = RunShell("ulimit -s " + std::to_string(c.stack_kb) + " && '" + ToolPath() + "' --elaborate --top m0 -o '" + net + "' " +
                                     [&] {
                                         std::string s;
                                         for (const std::string &e : c.extra) s += e + " ";
                                         return s;
                                     }() +
                                     "'" + chain(c.units) + "'");
        EXPECT_EQ(run.status, c.passes ? 0 : 1) << c.units << "\n" << run.err.substr(0, 2000);
        if (c.passes) {
            EXPECT_EQ(CountOf(ReadFile(net), "\nmodule "), c.units) << c.units;
        } else {
            EXPECT_EQ(CountOf(run.err, c.message), 1u) << c.units << "\n" << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
            if (c.absent) {
                EXPECT_EQ(CountOf(run.err, c.absent), 0u) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
            }
        }
    }
    // Wherever the 1 MB stack ends within a unit's elaboration (the environment's size moves
    // the frames), the chain is refused at a unit, never in one of the unit's walks.
    const std::string deep = chain(1001);
    for (const unsigned padding : {0u, 200u, 400u, 600u, 800u, 1000u, 1200u, 1400u}) {
        const ToolRun run = RunShell("ulimit -s 1024 && PADDING=" + std::string(padding, 'x') + " '" + ToolPath() +
                                     "' --elaborate --top m0 -o '" + dir.File("chain_net.v") + "' '" + deep + "'");
        EXPECT_EQ(run.status, 1) << padding;
        EXPECT_EQ(CountOf(run.err, "stack overflow on recursion of 'm"), 1u) << padding << "\n"
                                                                           << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
        EXPECT_EQ(CountOf(run.err, "VERI-1244"), 1u) << padding;
    }
}

// Type parameters take the types instances give them (a data type, one sized by a parameter
// of the instantiating unit, a type name of that unit, a signed type): one cell per type,
// named after it; Yosys proves the hierarchy equal to a reference with the widths written
// out and refutes a mutant. A value that is not a type, and types not built, are refused.
TEST(Hdlx2ElaborateHier, TypeParameterValues)
{
    const char *units =
        "module reg_t #(parameter type T = logic [3:0]) (input clk, input T d, output T q);\n"
        "  T r;\n  always @(posedge clk) r <= d;\n  assign q = r;\nendmodule\n"
        "module ext #(parameter type T = logic [3:0]) (input T a, output [7:0] y);\n"
        "  assign y = a;\nendmodule\n";
    const char *ports = "input clk, input [7:0] a, output [7:0] y, output [3:0] z, output [5:0] w, output [7:0] e1, "
                        "output [7:0] e2, output [7:0] e3, output [7:0] e4";
    const std::string source =
        std::string(units) + "module top #(parameter W = 6) (" + ports + ");\n" +
        "  typedef logic [4:0] five_t;\n"
        "  reg_t #(.T(logic [7:0])) u0(.clk(clk), .d(a), .q(y));\n"
        "  reg_t u1(.clk(clk), .d(a[3:0]), .q(z));\n"
        "  reg_t #(logic [W-1:0]) u2(.clk(clk), .d(a[W-1:0]), .q(w));\n"
        "  ext #(.T(logic signed [5:0])) x0(.a(a[5:0]), .y(e1));\n"
        "  ext #(.T(five_t)) x1(.a(a[4:0]), .y(e2));\n"
        "  ext x2(.a(a[3:0]), .y(e3));\n"
        "  ext #(.T(struct packed { logic [1:0] p; logic [2:0] q; })) x3(.a(a[4:0]), .y(e4));\nendmodule\n";
    const std::string reference =
        std::string("module top(") + ports + ");\n" +
        "  reg [7:0] r0;\n  reg [3:0] r1;\n  reg [5:0] r2;\n"
        "  always @(posedge clk) begin r0 <= a; r1 <= a[3:0]; r2 <= a[5:0]; end\n"
        "  assign y = r0;\n  assign z = r1;\n  assign w = r2;\n"
        "  assign e1 = {{2{a[5]}}, a[5:0]};\n  assign e2 = {3'b0, a[4:0]};\n  assign e3 = {4'b0, a[3:0]};\n"
        "  assign e4 = {3'b0, a[4:0]};\nendmodule\n";
    ToolDir dir;
    const std::string file = dir.File("tparams.sv");
    WriteFile(file, source);
    const ToolRun run = Elaborate(file, "top", dir.File("tparams_hier.v"), {"--hier"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    for (const char *line : {"inst top.u0 cell='reg_t(T=logic_[7:0])' uses=1", "inst top.u1 cell='reg_t' uses=1",
                             "inst top.u2 cell='reg_t(T=logic_[5:0])' uses=1",
                             "inst top.x0 cell='ext(T=logic_signed_[5:0])' uses=1",
                             "inst top.x1 cell='ext(T=logic_[4:0])' uses=1", "inst top.x2 cell='ext' uses=1",
                             "inst top.x3 cell='ext(T=struct_packed_{_logic_[1:0]_p_;_logic_[2:0]_q_;_})' uses=1"})
        EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
    if (HasProgram("yosys")) {
        const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {{"tparams", source, reference, true}});
        const std::vector<int> refused = MutantsRefused(
            proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
        EXPECT_TRUE(refused[0]) << "mutant of tparams proven equal";
    }

    struct Case {
        const char *instance;
        const char *message;
    };
    const Case cases[] = {
        {"ext #(.T(4)) u(.a(a[3:0]), .y(y));", "a type parameter value is not yet supported for synthesis"},
        {"ext #(.T(struct { logic [1:0] p; logic [1:0] q; })) u(.a(a[3:0]), .y(y));",
         "a type parameter value is not yet supported for synthesis"},
    };
    for (const Case &c : cases) {
        const std::string refused_file = dir.File("tparam_refused.sv");
        WriteFile(refused_file, std::string(units) + "module top(input [7:0] a, output [7:0] y);\n  " + c.instance +
                                    "\nendmodule\n");
        const ToolRun refused_run = Elaborate(refused_file, "top", dir.File("tparam_refused_net.v"));
        EXPECT_EQ(refused_run.status, 1) << c.instance << "\n" << refused_run.err;
        EXPECT_EQ(CountOf(refused_run.out + refused_run.err, c.message), 1u) << c.instance << "\n" << refused_run.out << refused_run.err;
    }
}

// An enumeration declared under a parameter of the instantiating unit (`X0 = 3'(W)`) and given
// to a type parameter, alone or as a structure member, takes its literal values from that
// unit's W: instances of the unit with different values give the inner unit one cell each, the
// literals as each W makes them (one without a value counting on from the one before), one W
// the default. On both roads Yosys proves each netlist equal to the values written out and
// refutes a mutant.
TEST(Hdlx2ElaborateHier, EnumerationTypeValuesFollowTheirParameters)
{
    struct Case {
        const char *name;
        const char *source;
        const char *ports;
        const char *values;
        const char *mutant;  // the body of a top around the netlist's (top_gate) that changes a bit of a
    };
    const Case cases[] = {
        // First, next and last literal: W=2 gives 2, 3, 5; W=5 5, 6, 0; W=3 3, 4, 6; W=6 6, 7, 1.
        {"enum_tparam",
         "module inner #(parameter type E = logic [1:0]) (output logic [11:0] y);\n"
         "  E v;\n  assign v = v.first();\n  assign y = {4'(v), 4'(v.next()), 4'(v.last())};\nendmodule\n"
         "module outer #(parameter int W = 3) (output logic [11:0] y);\n"
         "  typedef enum logic [2:0] {X0 = 3'(W), X1, X2 = 3'(W + 3)} e;\n"
         "  inner #(.E(e)) u (.y);\nendmodule\n"
         "module top (output logic [11:0] a, output logic [11:0] b, output logic [11:0] c, output logic [11:0] d);\n"
         "  outer #(2) u2 (.y(a));\n  outer #(5) u5 (.y(b));\n  outer u3 (.y(c));\n  outer #(.W(6)) u6 (.y(d));\n"
         "endmodule\n",
         "output [11:0] a, output [11:0] b, output [11:0] c, output [11:0] d",
         "  assign a = 12'h235;\n  assign b = 12'h560;\n  assign c = 12'h346;\n  assign d = 12'h671;\n",
         "  wire [11:0] w;\n  top_gate g(.a(w), .b(b), .c(c), .d(d));\n  assign a = w ^ 12'h010;\n"},
        // The member's first and next literal above a set bit: W=2 gives 2, 3; W=5 5, 6.
        {"enum_member_tparam",
         "module inner #(parameter type S = logic [3:0]) (output logic [7:0] y);\n"
         "  S v;\n  assign v = '{k: v.k.first(), b: 1'b1};\n  assign y = {v, 4'(v.k.next())};\nendmodule\n"
         "module outer #(parameter int W = 3) (output logic [7:0] y);\n"
         "  typedef enum logic [2:0] {X0 = 3'(W), X1} e;\n  typedef struct packed { e k; logic b; } s;\n"
         "  inner #(.S(s)) u (.y);\nendmodule\n"
         "module top (output logic [7:0] a, output logic [7:0] b);\n"
         "  outer #(2) u2 (.y(a));\n  outer #(5) u5 (.y(b));\nendmodule\n",
         "output [7:0] a, output [7:0] b", "  assign a = 8'h53;\n  assign b = 8'hb6;\n",
         "  wire [7:0] w;\n  top_gate g(.a(w), .b(b));\n  assign a = w ^ 8'h10;\n"},
    };
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    for (const Case &c : cases)
        designs.push_back({c.name, c.source, std::string("module top(") + c.ports + ");\n" + c.values + "endmodule\n", false});
    // Both elaboration roads: through the hierarchy tree (the default) and unit by unit.
    for (const char *road : {"1", "0"}) {
        ToolDir dir;
        const std::vector<EquivCase> proofs =
            ElaborateAndProve(dir, designs, {"--set", std::string("hierarchy_tree_based_elaboration=") + road});
        const std::vector<int> refused = MutantsRefused(proofs, [&](size_t i, const std::string &gate) {
            std::string changed = gate;
            const size_t at = changed.find("\nmodule top ");
            if (at == std::string::npos) return std::string();
            return changed.replace(at, 11, "\nmodule top_gate") + "module top(" + cases[i].ports + ");\n" + cases[i].mutant +
                   "endmodule\n";
        });
        for (size_t i = 0; i < refused.size(); i++)
            EXPECT_TRUE(refused[i]) << "mutant of " << cases[i].name << " proven equal on road " << road;
    }
}

// Parameter values the instantiated unit cannot take are refused with a message, and the run fails.
TEST(Hdlx2ElaborateHier, ParameterValueRefusals)
{
    ToolDir dir;
    struct Case {
        const char *instance;
        const char *message;
    };
    const Case cases[] = {
        {"two #(1, 2, 3) u(a, y);", "too many parameters for module instance 'u' (VERI-1150)"},
        {"two #(.C(1)) u(a, y);", "module 'two' does not have a parameter named C"},
        {"two #(.L(1)) u(a, y);", "localparam 'L' cannot be overwritten"},
        {"none #(1) u(a, y);", "module does not expect any parameters"},
    };
    for (const Case &c : cases) {
        const std::string source = dir.File("refusal.v");
        WriteFile(source, std::string("module two #(parameter A = 1, parameter B = 2) (input a, output y);\n"
                                      "  localparam L = 3;\n  assign y = a;\nendmodule\n"
                                      "module none(input a, output y);\n  assign y = a;\nendmodule\n"
                                      "module top(input a, output y);\n  ") +
                              c.instance + "\nendmodule\n");
        const ToolRun run = Elaborate(source, "top", dir.File("refusal_net.v"));
        EXPECT_EQ(run.status, 1) << c.instance << "\n" << run.err;
        EXPECT_EQ(CountOf(run.err, c.message), 1u) << c.instance << "\n" << run.err;
    }
}

// Header ports .n(e) of a unit connect the nets of e: a select, a concatenation of outputs,
// one bit, an open port. Icarus gives the same traces for source and netlist; a port
// expression of constant nets is refused.
TEST(Hdlx2ElaborateHier, HeaderPortExpressions)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    const std::string source = dir.File("hp.v"), bench = dir.File("tb.v");
    WriteFile(source,
              "module sub(.a(x[4:1]), .b({y, z}), .c(w));\n"
              "  input [5:0] x; output [1:0] y; output z; input w;\n"
              "  assign {y, z} = x[4:2] ^ {3{w}} ^ x[1];\n"
              "endmodule\n"
              "module top(input [3:0] x, input w, output [2:0] q, output [2:0] r);\n"
              "  sub u(.a(x), .b(q), .c(w));\n"
              "  sub v(.a(~x), .b(r), .c(x[0]));\n"
              "endmodule\n");
    WriteFile(bench, "module tb;\n  reg [3:0] x; reg w; wire [2:0] q, r;\n  integer k, seed = 64;\n"
                     "  top t(x, w, q, r);\n"
                     "  initial begin\n    for (k = 0; k < 1000; k = k + 1) begin\n"
                     "      {x, w} = $random(seed);\n      #1 $display(\"%b %b %b %b\", x, w, q, r);\n"
                     "    end\n  end\nendmodule\n");
    std::string gold, gate;
    ASSERT_NO_FATAL_FAILURE(TraceBoth(dir, "hp.v", "hp_net.v", &gold, &gate));
    EXPECT_EQ(gold, gate);
    // Empty positions of the port list name nothing; an instance by position skips them.
    WriteFile(dir.File("hpe.v"), "module sub(.a(x[4:1]), , .b({y, z}), .c(w), );\n"
                                 "  input [5:0] x; output [1:0] y; output z; input w;\n"
                                 "  assign {y, z} = x[4:2] ^ {3{w}} ^ x[1];\n"
                                 "endmodule\n"
                                 "module top(input [3:0] x, input w, output [2:0] q, output [2:0] r);\n"
                                 "  sub u(.a(x), .b(q), .c(w));\n"
                                 "  sub v(~x, , r, x[0], );\n"
                                 "endmodule\n");
    std::string empty_gold, empty_gate;
    ASSERT_NO_FATAL_FAILURE(TraceBoth(dir, "hpe.v", "hpe_net.v", &empty_gold, &empty_gate));
    EXPECT_EQ(empty_gold, empty_gate);
    EXPECT_EQ(empty_gold, gold);

    const std::string constant = dir.File("const.v");
    WriteFile(constant, "module sub(.p({x, s}), .a(x));\n  input x, s;\n  supply1 s;\nendmodule\n"
                        "module top(input a);\n  sub u(.a(a));\nendmodule\n");
    const ToolRun refused = Elaborate(constant, "top", dir.File("const_net.v"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(CountOf(refused.err, "non-ANSI port expression '{x,s}' is not valid here (VERI-2534)"), 1u) << refused.err;
    EXPECT_TRUE(ReadFile(dir.File("const_net.v")).empty());
}

// Unnamed entries of a port list, a concatenation (of outputs, of inputs) or a select of an
// identifier, are ports in their positions: instances by position connect them, a select of
// all of an identifier's bits keeps its name, and units of other parameter values get their
// own. Icarus gives the same traces for source and netlist.
TEST(Hdlx2ElaborateHier, UnnamedPortExpressions)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    WriteFile(dir.File("up.v"), "module addc #(parameter W = 2) (a[W:1], {cin, b}, {co, s}, w[W-1:0]);\n"
                                "  input [W+1:0] a; input [W-1:0] b; input cin;\n"
                                "  output co; output [W-1:0] s; input [W-1:0] w;\n"
                                "  assign {co, s} = a[W:1] + b - w + cin;\n"
                                "endmodule\n"
                                "module top(input [3:0] x, input c, output [2:0] q, output [4:0] r);\n"
                                "  addc #(2) u2(x[2:1], {c, x[3:2]}, q, x[1:0]);\n"
                                "  addc #(4) u4({x[0], x[3:1]}, {x[1], x[0], x[3:1]}, r, {c, 3'd1});\n"
                                "endmodule\n");
    WriteFile(dir.File("tb.v"), "module tb;\n  reg [3:0] x; reg c; wire [2:0] q; wire [4:0] r;\n  integer k, seed = 7;\n"
                                "  top t(x, c, q, r);\n"
                                "  initial begin\n    for (k = 0; k < 1000; k = k + 1) begin\n"
                                "      {x, c} = $random(seed);\n      #1 $display(\"%b %b %b %b\", x, c, q, r);\n"
                                "    end\n  end\nendmodule\n");
    std::string gold, gate;
    ASSERT_NO_FATAL_FAILURE(TraceBoth(dir, "up.v", "up_net.v", &gold, &gate));
    EXPECT_EQ(gold, gate);
    const std::string net = ReadFile(dir.File("up_net.v"));
    EXPECT_NE(net.find(".w(x[1:0])"), std::string::npos) << net;
    EXPECT_EQ(net.find("not yet supported"), std::string::npos);
}

// On the unit-by-unit road a unit whose contents have errors stays a black box shared by its
// instances (compiled once), and the instantiating unit goes on with its other items: every
// faulty unit is reported, the run fails and writes nothing. (The tree road refuses such
// parameter values while it builds the tree, before anything is compiled.)
TEST(Hdlx2ElaborateHier, UnitsWithErrorsBecomeBlackBoxes)
{
    ToolDir dir;
    struct Case {
        const char *name;
        const char *top_items;
        std::vector<std::string> once;    // messages reported exactly once
        std::vector<std::string> absent;  // messages not reported
    };
    const Case cases[] = {
        {"two_faulty_units", "  m u1(a, y1);\n  m u2(a, y2);\n  n u3(a, y3);\n  ok u4(a, y4);\n",
         {"compiling module 'm'", "compiling module 'n'", "compiling module 'ok'",
          "module 'ok' does not have a parameter named C", "localparam 'K' cannot be overwritten"},
         {}},
        // An error of the top's own ends its items.
        {"faulty_top", "  ok #(.Q(1)) u1(a, y1);\n  m u2(a, y2);\n",
         {"module 'ok' does not have a parameter named Q"},
         {"compiling module 'm'", "does not have a parameter named C"}},
    };
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".v");
        WriteFile(source, std::string("module ok #(parameter L = 0) (input a, output y);\n  localparam K = 1;\n"
                                      "  assign y = a ^ L;\nendmodule\n"
                                      "module m(input a, output y);\n  ok #(.C(1)) u(a, y);\nendmodule\n"
                                      "module n(input a, output y);\n  ok #(.K(1)) u(a, y);\nendmodule\n"
                                      "module top(input a, output y1, output y2, output y3, output y4);\n") +
                              c.top_items + "endmodule\n");
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = Elaborate(source, "top", net, {"--set", "hierarchy_tree_based_elaboration=0"});
        EXPECT_EQ(run.status, 1) << c.name << "\n" << run.err;
        const std::string messages = run.out + run.err;
        for (const std::string &m : c.once) EXPECT_EQ(CountOf(messages, m), 1u) << c.name << ": " << m << "\n" << messages;
        for (const std::string &m : c.absent) EXPECT_EQ(CountOf(messages, m), 0u) << c.name << ": " << m << "\n" << messages;
        EXPECT_TRUE(ReadFile(net).empty()) << c.name;
    }
}

// Actuals of another width than their port: a single instance warns and takes the low bits of
// a wider actual or zero-extends a narrower one; an array splits an actual as wide as all its
// elements and gives an actual as wide as the port to each, any other width is an error. An
// actual that takes its width from the port ('1, a pattern) and the default of an omitted
// input are of its width.
TEST(Hdlx2ElaborateHier, PortWidthsOfInstances)
{
    const std::string units =
        "module m(input [3:0] a, output [3:0] b);\n  assign b = a ^ 4'd5;\nendmodule\n"
        "module d(input [3:0] a = 4'd3, output [3:0] b);\n  assign b = a;\nendmodule\n"
        "module top(input [5:0] x6, input [1:0] t2, input [3:0] x4, input [11:0] v12, input [15:0] w16,\n"
        "           output [3:0] o4, output [11:0] o12, output [15:0] q16);\n";
    struct Case {
        const char *name;
        const char *items;
        const char *message;  // once, or "" for no width message
        int status;
    };
    const Case cases[] = {
        {"wider_named", "  m u(.a(x6), .b(o4));\n", "WARNING: actual bit length 6 differs from formal bit length 4 for port 'a' (VERI-1330)", 0},
        {"wider_positional", "  m u(x6, o4);\n", "WARNING: actual bit length 6 differs from formal bit length 4 for port 'a' (VERI-1330)", 0},
        {"narrower", "  m u(.a(t2), .b(o4));\n", "WARNING: actual bit length 2 differs from formal bit length 4 for port 'a' (VERI-1330)", 0},
        {"unsized_integer", "  m u(.a(7), .b(o4));\n", "WARNING: actual bit length 32 differs from formal bit length 4 for port 'a' (VERI-1330)", 0},
        {"same_width", "  m u(.a(x4), .b(o4));\n", "", 0},
        {"unbased_unsized", "  m u(.a('1), .b(o4));\n", "", 0},
        {"pattern", "  m u(.a('{1'b1, 1'b0, 1'b1, 1'b0}), .b(o4));\n", "", 0},
        {"omitted_default", "  d u(.b(o4));\n", "", 0},
        {"array_split", "  m u[3:0] (.a(w16), .b(q16));\n", "", 0},
        {"array_shared", "  m u[3:0] (.a(x4), .b(q16));\n", "", 0},
        {"array_input_12", "  m u[3:0] (.a(v12), .b(q16));\n", "ERROR: width 12 of actual differs from width 4 of formal port 'a' (VERI-1903)", 1},
        {"array_output_12", "  m u[3:0] (.a(w16), .b(o12));\n", "ERROR: width 12 of actual differs from width 4 of formal port 'b' (VERI-1903)", 1},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv"), net = dir.File(std::string(c.name) + "_net.v");
        WriteFile(source, units + c.items + "endmodule\n");
        const ToolRun run = Elaborate(source, "top", net);
        const std::string messages = run.out + run.err;
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << messages;
        EXPECT_EQ(CountOf(messages, "(VERI-1330)") + CountOf(messages, "(VERI-1903)"), *c.message ? 1u : 0u)
            << c.name << "\n" << messages;
        if (*c.message) {
            EXPECT_EQ(CountOf(messages, c.message), 1u) << c.name << "\n" << messages;
        }
        EXPECT_EQ(ReadFile(net).empty(), c.status != 0) << c.name;
    }
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // What the warned connections connect.
    const std::string source = units +
        "  m u1(.a(x6), .b(o4));\n  m u2(.a(t2), .b(o12[3:0]));\n  m u3(.a(7), .b(o12[7:4]));\n"
        "  m u4[3:0] (.a(w16), .b(q16));\n  d u5(.b(o12[11:8]));\nendmodule\n";
    const std::string reference =
        "module top(input [5:0] x6, input [1:0] t2, input [3:0] x4, input [11:0] v12, input [15:0] w16,\n"
        "           output [3:0] o4, output [11:0] o12, output [15:0] q16);\n"
        "  assign o4 = x6[3:0] ^ 4'd5;\n  assign o12 = {4'd3, 4'd2, {2'b0, t2} ^ 4'd5};\n"
        "  assign q16 = w16 ^ 16'h5555;\nendmodule\n";
    ExpectProvenAndChangesRefuted({{"port_widths", source, reference}}, {{"x6[3:0]", "x6[4:1]"}});
}

// Messages and names of units and instances: a pulled input (a pull per bit), an input of a
// supply net type (the port disconnected, the unit reading the supply), instances without a
// name, unknown units without connections (one message for two instances), and the naming
// style of array elements (a style that is no format of one %s and one %d is reported once
// and not used).
TEST(Hdlx2ElaborateHier, UnitMessagesAndInstanceNames)
{
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> extra;
        std::vector<std::string> once;  // messages
        std::vector<std::string> lines; // parts of the netlist, each present
        size_t pulls;                   // pullup gates of the netlist
    };
    const std::string unit = "module m(input a, output y);\n  assign y = a;\nendmodule\n";
    const Case cases[] = {
        {"pulled_input",
         "module p(input tri1 [2:0] a, output [2:0] y);\n  assign y = a;\nendmodule\n"
         "module top(output [2:0] y);\n  p u(.a(), .y(y));\nendmodule\n",
         {"--message-type", "VERI-2118=warning"},
         {"WARNING: tri1 is synthesized as pullup : might cause synthesis - simulation differences (VERI-2118)"}, {}, 3},
        {"supply_input",
         "module s(input supply1 a, output [1:0] y);\n  assign y = {a, ~a};\nendmodule\n"
         "module top(input x, output [1:0] y);\n  s u(.a(x), .y(y));\nendmodule\n",
         {}, {"WARNING: disconnecting input port 'a' from 'supply1' (VERI-9008)"}, {"s u (.a(x), .y(y))"}, 0},
        {"unnamed_instances", unit + "module top(input x, output y, z);\n  m (x, y);\n  m (x, z);\nendmodule\n", {},
         {"(5): WARNING: module instantiation should have an instance name (VERI-1229)",
          "(6): WARNING: module instantiation should have an instance name (VERI-1229)"}, {"m unnamed_instance_m_0 (.a(x), .y(y))", "m unnamed_instance_m_1 (.a(x), .y(z))"}, 0},
        {"unknown_empty", "module top(input x, output y);\n  nosuch u1();\n  nosuch u2();\n  assign y = x;\nendmodule\n",
         {"--message-type", "VERI-1207=warning"}, {"WARNING: instantiating unknown empty module 'nosuch' (VERI-1207)"},
         {"nosuch u1 ()", "nosuch u2 ()"}, 0},
        {"style_used", unit + "module top(input [1:0] x, output [1:0] y);\n  m u[1:0] (x, y);\nendmodule\n",
         {"--set", "db_instance_array_naming_style=%s_%d"}, {}, {"m u_1 (.a(x[1])", "m u_0 (.a(x[0])"}, 0},
        {"style_not_a_format", unit + "module top(input [3:0] x, output [3:0] y);\n  m u[1:0] (x[1:0], y[1:0]);\n"
         "  m v[1:0] (x[3:2], y[3:2]);\nendmodule\n",
         {"--set", "db_instance_array_naming_style=%n%s"},
         {"WARNING: instance array naming style \"%n%s\" is not used; elements are named as \"%s[%d]\" (VERI-2614)"},
         {"m \\u[1]  (.a(x[1])", "m \\v[0]  (.a(x[2])"}, 0},
        {"style_with_a_third_conversion", unit + "module top(input [1:0] x, output [1:0] y);\n  m u[1:0] (x, y);\nendmodule\n",
         {"--set", "db_instance_array_naming_style=%s_%d%d"},
         {"WARNING: instance array naming style \"%s_%d%d\" is not used; elements are named as \"%s[%d]\" (VERI-2614)"},
         {"m \\u[0]  (.a(x[0])"}, 0},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".v"), net = dir.File(std::string(c.name) + "_net.v");
        WriteFile(source, c.source);
        const ToolRun run = Elaborate(source, "top", net, c.extra);
        const std::string messages = run.out + run.err, text = ReadFile(net);
        EXPECT_EQ(run.status, 0) << c.name << "\n" << messages;
        EXPECT_EQ(CountOf(messages, "WARNING"), c.once.size()) << c.name << "\n" << messages;
        for (const std::string &m : c.once) EXPECT_EQ(CountOf(messages, m), 1u) << c.name << ": " << m << "\n" << messages;
        for (const std::string &l : c.lines) EXPECT_NE(text.find(l), std::string::npos) << c.name << ": " << l << "\n" << text;
        EXPECT_EQ(CountOf(text, "pullup "), c.pulls) << c.name << "\n" << text;
    }
    // The unit of a supply input reads the supply, whatever the port is given.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ExpectProvenAndChangesRefuted(
        {{"supply_input", cases[1].source,
          "module top(input x, output [1:0] y);\n  assign y = 2'b10;\nendmodule\n"}},
        {{"2'b10", "{1'b1, x}"}});
}

// A declared vector inside a unit is one bus of the netlist: declared once, its bits read as
// selects of it, a whole connection by its name alone; a flip-flop named after a bit takes
// that name unchanged; a bus one of whose bits an optimisation merged away keeps its range.
TEST(Hdlx2ElaborateHier, DeclaredVectorsAsBuses)
{
    struct Case {
        const char *name;
        std::string source;
        bool has_state;
        std::vector<std::string> lines;  // parts of the top's netlist, each present
        std::vector<std::string> absent; // parts absent from it
        ReferenceChange change;          // of the source, for the refuted proof
    };
    const std::string leaf = "module leaf(input [3:0] a, output [3:0] y);\n  assign y = ~a;\nendmodule\n";
    const Case cases[] = {
        {"whole_and_bits",
         leaf + "module top(input [3:0] x, output [3:0] z, output [3:0] w);\n  wire [3:0] t;\n"
                "  leaf u1(.a(x), .y(t));\n  leaf u2(.a(t), .y(z));\n  leaf u3(.a(t ^ x), .y(w));\nendmodule\n",
         false,
         {"wire [3:0]t;", "leaf u1 (.a(x), .y(t));", "leaf u2 (.a(t), .y(z));", "xor (n4, t[0], x[0])",
          "xor (n7, t[3], x[3])"},
         {"\\t[", "{t[3]"},
         {"t ^ x", "t ^ {x[2:0], x[3]}"}},
        {"register_bits",
         "module top(input [3:0] x, input clk, output [1:0] r);\n  reg [1:0] q;\n"
         "  always @(posedge clk) q <= x[1:0];\n  assign r = q ^ x[3:2];\nendmodule\n",
         true,
         {"wire [1:0]q;", "\\q[1]  (.d(x[1])", ".q(q[1])", "\\q[0]  (.d(x[0])", "xor (r[0], q[0], x[2])"},
         {"_c ", "\\q[0] ;"},
         {"q <= x[1:0]", "q <= x[2:1]"}},
        {"scope_vector_with_a_merged_bit",
         "module leaf(input [1:0] a, output [1:0] y);\n  assign y = {a[0], a[1]};\nendmodule\n"
         "module top(input [3:0] x, output [3:0] z);\n"
         "  for (genvar i = 0; i < 2; i = i + 1) begin : g\n    wire [1:0] t;\n"
         "    leaf u(.a(x[2*i+1:2*i]), .y(t));\n    assign z[2*i+1:2*i] = t ^ 2'b01;\n  end\nendmodule\n",
         false,
         {"wire [1:0]\\g[0].t ;", "wire [1:0]\\g[1].t ;", ".y({z[1], \\g[0].t [0]})", "not (z[2], \\g[1].t [0])"},
         {"\\g[0].t[0] "},
         {"t ^ 2'b01", "t ^ 2'b11"}},
    };
    ToolDir dir;
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".v"), net = dir.File(std::string(c.name) + "_net.v");
        WriteFile(source, c.source);
        const ToolRun run = Elaborate(source, "top", net);
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.out << run.err;
        const std::string text = ReadFile(net);
        const size_t top = text.find("module top ");
        ASSERT_NE(top, std::string::npos) << c.name << "\n" << text;
        const std::string body = text.substr(top);
        for (const std::string &l : c.lines) EXPECT_NE(body.find(l), std::string::npos) << c.name << ": " << l << "\n" << body;
        for (const std::string &a : c.absent) EXPECT_EQ(body.find(a), std::string::npos) << c.name << ": " << a << "\n" << body;
        ProofDesign design{c.name, c.source, c.source};
        design.has_state = c.has_state;
        design.extension = ".v";
        designs.push_back(design);
        changes.push_back(c.change);
    }
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ExpectProvenAndChangesRefuted(designs, changes);
}

}  // namespace
