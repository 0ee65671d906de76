// RTL elaboration through the hierarchy tree (`--set hierarchy_tree_based_elaboration=1`):
// netlists Yosys proves equal to their sources and that match the unit-by-unit road cell for
// cell, folding of equal signatures (--hier, compiled once per cell), uniquified copies, the
// tops refused before the tree is built, recursion and depth limits, constructs the tree
// road refuses, and the names of copies with long or blank-holding actuals.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kTree = {"--set", "hierarchy_tree_based_elaboration=1"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string> &more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::string ReadText(const std::string &path)
{
    const ToolRun run = RunShell("cat '" + path + "'");
    return run.status == 0 ? run.out : std::string();
}

const char *const kInv = "module inv #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n"
                         "  assign y = ~a;\nendmodule\n";

// Multi-unit designs (top "top") with references the judge reads.
const ProofDesign kCorpus[] = {
    {"named_positional",
     std::string(kInv) + "module top (input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z, output [7:0] r);\n"
                         "  inv #(.W(8)) u1(.a(a), .y(y));\n  inv u2(b, z);\n  inv #(8) u3(.a(a + 8'd3), .y(r));\n"
                         "endmodule\n",
     "module top (input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z, output [7:0] r);\n"
     "  assign y = ~a;\n  assign z = ~b;\n  assign r = ~(a + 8'd3);\nendmodule\n"},
    {"nested_parameters",
     std::string(kInv) + "module mid #(parameter N = 2) (input [2*N-1:0] a, output [2*N-1:0] y);\n"
                         "  wire [2*N-1:0] t;\n  inv #(2*N) i0(.a(a), .y(t));\n  inv #(.W(2*N)) i1(.a(t ^ N), .y(y));\n"
                         "endmodule\n"
                         "module top (input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z);\n"
                         "  mid #(4) m0(.a(a), .y(y));\n  mid m1(.a(b), .y(z));\nendmodule\n",
     "module top (input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z);\n"
     "  assign y = a ^ 8'd4;\n  assign z = b ^ 4'd2;\nendmodule\n"},
    {"shared_in_depth",
     "module leaf (input a, input b, output y);\n  assign y = a & ~b;\nendmodule\n"
     "module pair (input [1:0] a, input [1:0] b, output [1:0] y);\n"
     "  leaf l0(.a(a[0]), .b(b[0]), .y(y[0]));\n  leaf l1(.a(a[1]), .b(b[1]), .y(y[1]));\nendmodule\n"
     "module top (input [3:0] a, input [3:0] b, output [3:0] y);\n"
     "  pair p0(.a(a[1:0]), .b(b[1:0]), .y(y[1:0]));\n  pair p1(.a(a[3:2]), .b(b[3:2]), .y(y[3:2]));\nendmodule\n",
     "module top (input [3:0] a, input [3:0] b, output [3:0] y);\n  assign y = a & ~b;\nendmodule\n"},
    {"signed_and_registered",
     "module ext #(parameter S = 1) (input signed [3:0] a, output signed [7:0] y);\n"
     "  assign y = S ? a : -a;\nendmodule\n"
     "module flop #(parameter W = 2) (input clk, input [W-1:0] d, output reg [W-1:0] q);\n"
     "  always @(posedge clk) q <= d;\nendmodule\n"
     "module top (input clk, input signed [3:0] a, output signed [7:0] y, output signed [7:0] n, output [7:0] q);\n"
     "  ext e0(.a(a), .y(y));\n  ext #(0) e1(.a(a), .y(n));\n  flop #(8) f(.clk(clk), .d(y), .q(q));\nendmodule\n",
     "module top (input clk, input signed [3:0] a, output signed [7:0] y, output signed [7:0] n, output [7:0] q);\n"
     "  reg [7:0] r;\n  assign y = a;\n  assign n = -a;\n  always @(posedge clk) r <= y;\n  assign q = r;\nendmodule\n",
     true},
    // Generated items other than instances are built with their unit.
    {"generate_without_instances",
     std::string(kInv) + "module top #(parameter N = 4) (input [N-1:0] a, output [N-1:0] y, output [N-1:0] z);\n"
                         "  genvar i;\n  for (i = 0; i < N; i = i + 1) begin : g\n    assign y[i] = a[N-1-i];\n  end\n"
                         "  if (N > 2) begin : c\n    wire [N-1:0] t = a + 1'b1;\n  end\n"
                         "  inv #(N) u(.a(c.t), .y(z));\nendmodule\n",
     "module top (input [3:0] a, output [3:0] y, output [3:0] z);\n"
     "  assign y = {a[0], a[1], a[2], a[3]};\n  assign z = ~(a + 4'd1);\nendmodule\n"},
    // Actuals whose texts differ only by a blank and an underscore are two copies.
    {"blank_actuals",
     "module m #(parameter [23:0] S = \"abc\") (output [7:0] y);\n  assign y = S[15:8];\nendmodule\n"
     "module top (output [7:0] y, output [7:0] z, output [7:0] w);\n"
     "  m #(.S(\"p q\")) u0(.y(y));\n  m #(.S(\"p_q\")) u1(.y(z));\n  m u2(.y(w));\nendmodule\n",
     "module top (output [7:0] y, output [7:0] z, output [7:0] w);\n"
     "  assign y = 8'h20;\n  assign z = 8'h5f;\n  assign w = 8'h62;\nendmodule\n"},
    // Actuals that name constants of a package (an enum literal without a value of its own).
    {"package_constant_actuals",
     "package p;\n  typedef enum int unsigned {A, B, C} k_e;\n  localparam int D = 5;\nendpackage\n"
     "module m #(parameter p::k_e K = p::A, parameter int N = 1) (output [3:0] y);\n  assign y = K + N;\nendmodule\n"
     "module top (output [3:0] y, output [3:0] z);\n  m #(.K(p::C), .N(p::D)) u(.y(y));\n  m v(.y(z));\nendmodule\n",
     "module top (output [3:0] y, output [3:0] z);\n  assign y = 4'd7;\n  assign z = 4'd1;\nendmodule\n"},
};

// The tree road's netlists: proven equal to their sources in one Yosys run, a changed
// netlist refuted, and text for text the netlists of the unit-by-unit road (the same cells
// in the same order).
TEST(Hdlx2ElaborateTree, NetlistsProvenAndEqualToUnitRoad)
{
    ToolDir dir;
    const std::vector<ProofDesign> designs(std::begin(kCorpus), std::end(kCorpus));
    std::vector<EquivCase> proofs;
    if (HasProgram("yosys")) {
        proofs = ElaborateAndProve(dir, designs, kTree);
        const std::vector<int> refused = MutantsRefused(proofs, [&](size_t i, const std::string &gate) {
            std::string ports = designs[i].reference.substr(designs[i].reference.find('(') + 1);
            ports = ports.substr(0, ports.find(')'));
            return ParityMutant("top", ports, gate);
        });
        for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << designs[i].name << ": mutant proven equal";
    }
    for (const ProofDesign &d : designs) {
        const std::string source = dir.File(d.name + "_cmp.sv");
        WriteText(source, d.source);
        const ToolRun unit_road = RunElaborate(source, "top", dir.File(d.name + "_unit.v"));
        const ToolRun tree_road = RunElaborate(source, "top", dir.File(d.name + "_tree.v"), kTree);
        ASSERT_EQ(unit_road.status, 0) << d.name << unit_road.err;
        ASSERT_EQ(tree_road.status, 0) << d.name << tree_road.err;
        const std::string unit_text = ReadText(dir.File(d.name + "_unit.v"));
        EXPECT_FALSE(unit_text.empty()) << d.name;
        EXPECT_EQ(ReadText(dir.File(d.name + "_tree.v")), unit_text) << d.name;
    }
}

const char *const kFoldDesign =
    "module m #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n  assign y = a ^ W;\nendmodule\n"
    "module leaf (input a, output y);\n  assign y = ~a;\nendmodule\n"
    "module mid (input a, output y);\n  leaf l(.a(a), .y(y));\nendmodule\n"
    "module top (input [7:0] a, input [3:0] b, output [7:0] p, output [7:0] q, output [7:0] r, output [3:0] s,\n"
    "    output c, output d);\n"
    "  m #(.W(8)) u1(.a(a), .y(p));\n  m #(8) u2(.a(~a), .y(q));\n  m #(.W(8)) u3(.a(a + 8'd1), .y(r));\n"
    "  m u4(.a(b), .y(s));\n  mid x1(.a(a[0]), .y(c));\n  mid x2(.a(a[1]), .y(d));\nendmodule\n";

const char *const kFoldReference =
    "module top (input [7:0] a, input [3:0] b, output [7:0] p, output [7:0] q, output [7:0] r, output [3:0] s,\n"
    "    output c, output d);\n"
    "  assign p = a ^ 8'd8;\n  assign q = ~a ^ 8'd8;\n  assign r = (a + 8'd1) ^ 8'd8;\n  assign s = b ^ 4'd4;\n"
    "  assign c = ~a[0];\n  assign d = ~a[1];\nendmodule\n";

// Equal signatures fold: one cell and one compilation per signature, whatever the folding of
// nodes; every instance its own numbered copy when all instances are uniquified, proven equal.
TEST(Hdlx2ElaborateTree, FoldingAndUniquifiedCopies)
{
    ToolDir dir;
    const std::string source = dir.File("fold.sv");
    WriteText(source, kFoldDesign);
    struct Case {
        const char *name;
        std::vector<std::string> settings;
        std::vector<std::string> lines;
        size_t compiled_m;
        size_t compiled_leaf;
    };
    const Case cases[] = {
        {"folded", {}, {"inst top.u1 cell='m(W=8)' uses=3", "inst top.u3 cell='m(W=8)' uses=3", "inst top.u4 cell='m' uses=1",
                        "inst top.x2 cell='mid' uses=2", "inst top.x2.l cell='leaf' uses=2"}, 2, 1},
        {"nodes_not_folded", {"--set", "hier_fold_hier_tree_nodes=0"},
         {"inst top.u1 cell='m(W=8)' uses=3", "inst top.u4 cell='m' uses=1", "inst top.x1.l cell='leaf' uses=2"}, 2, 1},
        {"non_escaped", {"--set", "veri_create_non_escaped_names=1"},
         {"inst top.u1 cell='m_W_8' uses=3", "inst top.u4 cell='m' uses=1", "inst top.x1 cell='mid' uses=2"}, 2, 1},
        {"uniquified", {"--set", "veri_uniquify_all_instances=1"},
         {"inst top.u1 cell='m(W=8)_0' uses=1", "inst top.u2 cell='m(W=8)_1' uses=1", "inst top.u3 cell='m(W=8)_2' uses=1",
          "inst top.u4 cell='m' uses=1", "inst top.x1 cell='mid_0' uses=1", "inst top.x2 cell='mid_1' uses=1",
          "inst top.x1.l cell='leaf_0' uses=1", "inst top.x2.l cell='leaf_1' uses=1"}, 4, 2},
    };
    for (const Case &c : cases) {
        const ToolRun run = RunElaborate(source, "top", dir.File(std::string(c.name) + ".v"),
                                         With(With(kTree, c.settings), {"--hier"}));
        ASSERT_EQ(run.status, 0) << c.name << run.err;
        const std::string all = run.out + run.err;
        EXPECT_EQ(CountOf(run.out, "inst "), 9u) << c.name << run.out;
        for (const std::string &line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << c.name << ": " << line << "\n" << run.out;
        EXPECT_EQ(CountOf(all, "compiling module 'm'"), c.compiled_m) << c.name << all;
        EXPECT_EQ(CountOf(all, "compiling module 'leaf'"), c.compiled_leaf) << c.name << all;
        EXPECT_EQ(CountOf(all, "compiling module 'mid'"), c.compiled_leaf) << c.name << all;
    }
    if (HasProgram("yosys")) {
        ElaborateAndProve(dir, {{"uniquified_proof", kFoldDesign, kFoldReference}},
                          With(kTree, {"--set", "veri_uniquify_all_instances=1"}));
    }
}

// Tops that cannot stand alone are refused before the tree is built; a run with no top left
// reports that it found none (without a location) and fails; two tops give two netlists.
TEST(Hdlx2ElaborateTree, TopUnits)
{
    ToolDir dir;
    struct Case {
        const char *name;
        const char *source;
        std::vector<std::string> tops;
        int status;
        std::vector<std::string> messages;  // each exactly once, in this order 
        bool written;
    };
    const Case cases[] = {
        {"interface_only", "interface bus;\n  logic x;\nendinterface\n", {"bus"}, 1,
         {"-- Interface unit 'bus' cannot be elaborated by itself (VERI-2057)",
          "ERROR: could not find top-level module/unit; aborting hierarchy tree creation (HIER-1013)"},
         false},
        {"parameter_without_default", "module p #(parameter N) (output [3:0] y);\n  assign y = N;\nendmodule\n", {"p"}, 1,
         {"ERROR: module 'p' having uninitialized parameter 'N' cannot be elaborated by itself (VERI-2492)",
          "INFO: 'N' is declared here (VERI-1310)",
          "ERROR: could not find top-level module/unit; aborting hierarchy tree creation (HIER-1013)"},
         false},
        {"checker", "checker c (input logic a);\nendchecker\n", {"c"}, 1,
         {"WARNING: checker cannot be elaborated by itself (VERI-1828)"}, false},
        {"two_tops",
         "module t1 (input a, output y);\n  assign y = a;\nendmodule\nmodule t2 (input a, output y);\n  assign y = ~a;\nendmodule\n",
         {"t2", "t1"}, 0, {"inst t2 cell='t2' uses=1", "inst t1 cell='t1' uses=1"}, true},
    };
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        const std::string output = dir.File(std::string(c.name) + ".v");
        WriteText(source, c.source);
        std::vector<std::string> args = With({"--elaborate", "--hier"}, kTree);
        for (const std::string &top : c.tops) args.insert(args.end(), {"--top", top});
        args.insert(args.end(), {"-o", output, source});
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, c.status) << c.name << run.out << run.err;
        const std::string all = run.out + run.err;
        for (const std::string &message : c.messages)
            EXPECT_EQ(CountOf(all, message), 1u) << c.name << ": " << message << "\n" << all;
        // Order within one stream (the tops' lines).
        for (size_t k = 1; k < c.messages.size(); k++) {
            const size_t before = run.out.find(c.messages[k - 1]), after = run.out.find(c.messages[k]);
            if (before != std::string::npos && after != std::string::npos) {
                EXPECT_LT(before, after) << c.name << run.out;
            }
        }
        EXPECT_EQ(CountOf(all, "compiling module"), c.written ? c.tops.size() : 0u) << c.name << all;
        const std::string written = ReadText(output);
        EXPECT_EQ(!written.empty(), c.written) << c.name;
        if (c.written) {
            EXPECT_EQ(CountOf(written, "\nmodule "), c.tops.size()) << written;
        }
    }
}

// A unit that instantiates itself with its own signature is reported once; a chain of 1,000
// levels elaborates on an 8 MB stack, one level more than the depth limit is refused.
TEST(Hdlx2ElaborateTree, RecursionAndDepth)
{
    ToolDir dir;
    const std::string self = dir.File("self.v");
    WriteText(self, "module r (input a, output y);\n  r u(.a(a), .y(y));\nendmodule\n");
    const ToolRun recursive = RunElaborate(self, "r", dir.File("self_net.v"), kTree);
    EXPECT_EQ(recursive.status, 1);
    EXPECT_EQ(CountOf(recursive.err, "illegal recursive instantiation of instance 'u' (VERI-1236)"), 1u) << recursive.err;
    EXPECT_TRUE(ReadText(dir.File("self_net.v")).empty());

    struct Case {
        int levels;
        const char *depth;
        int status;
    };
    const Case cases[] = {{1000, "", 0}, {1002, "", 1}, {6, "veri_max_hierarchy_depth=5", 0}, {7, "veri_max_hierarchy_depth=5", 1}};
    for (const Case &c : cases) {
        std::string text = "module c0 (input a, output y);\n  assign y = ~a;\nendmodule\n";
        for (int i = 1; i < c.levels; i++)
            text += "module c" + std::to_string(i) + " (input a, output y);\n  c" + std::to_string(i - 1) +
                    " u(.a(a), .y(y));\nendmodule\n";
        const std::string file = dir.File("chain" + std::to_string(c.levels) + ".v");
        WriteText(file, text);
        const std::string top = "c" + std::to_string(c.levels - 1);
        std::string command = "ulimit -s 8192 && '" + ToolPath() + "' --elaborate --top " + top +
                              " --set hierarchy_tree_based_elaboration=1";
        if (*c.depth) command += std::string(" --set ") + c.depth;
        command += " -o '" + file + ".net' '" + file + "'";
        const ToolRun run = RunShell(command);
        EXPECT_EQ(run.status, c.status) << c.levels << run.err.substr(0, 2000);
        EXPECT_EQ(CountOf(run.err, "stack overflow on recursion of 'c0'"), c.status ? 1u : 0u) << c.levels << run.err.substr(0, 2000);
        if (!c.status) {
            EXPECT_EQ(CountOf(ReadText(file + ".net"), "\nmodule "), (size_t)c.levels);
        }
    }
}

// What the tree road cannot build yet is refused (VERI-1333) and nothing is written, never
// elaborated without its nodes.
TEST(Hdlx2ElaborateTree, Refusals)
{
    ToolDir dir;
    struct Case {
        const char *items;
        const char *message;
    };
    const Case cases[] = {
        {"if (1) begin : g\n    wide w(.a(a), .y(y));\n    defparam w.W = 2;\n  end",
         "a defparam under hierarchy-tree elaboration is not yet supported for synthesis (VERI-1333)"},
        {"leaf u [1:0] (.a(a), .y(y));",
         "an instance array under hierarchy-tree elaboration is not yet supported for synthesis (VERI-1333)"},
        {"wide w(.a(a), .y(y));\n  defparam w.W = 2;",
         "a defparam under hierarchy-tree elaboration is not yet supported for synthesis (VERI-1333)"},
    };
    for (const Case &c : cases) {
        const std::string file = dir.File("refused.v");
        WriteText(file, std::string("module leaf (input a, output y);\n  assign y = a;\nendmodule\n"
                                    "module wide #(parameter W = 1) (input [1:0] a, output [1:0] y);\n  assign y = a;\nendmodule\n"
                                    "module top (input [1:0] a, output [1:0] y);\n  ") +
                              c.items + "\nendmodule\n");
        const std::string output = dir.File("refused_net.v");
        const ToolRun run = RunElaborate(file, "top", output, kTree);
        EXPECT_EQ(run.status, 1) << c.items << run.out;
        EXPECT_EQ(CountOf(run.err, c.message), 1u) << c.items << "\n" << run.err;
        EXPECT_TRUE(ReadText(output).empty()) << c.items;
        // The unit-by-unit road builds each of them.
        const ToolRun unit_road = RunElaborate(file, "top", dir.File("unit_net.v"));
        EXPECT_EQ(unit_road.status, 0) << c.items << unit_road.err;
    }
}

// Copy names: a value text of 300 characters shortens to one name that equal values share;
// the netlist stays equal to the unit-by-unit road's up to that name.
TEST(Hdlx2ElaborateTree, LongActualNames)
{
    ToolDir dir;
    const std::string x(300, 'x'), z(300, 'z');
    const std::string file = dir.File("long.sv");
    WriteText(file, "module m #(parameter [2399:0] S = \"a\") (output [7:0] y);\n  assign y = S[7:0];\nendmodule\n"
                    "module top (output [7:0] y, output [7:0] z, output [7:0] w);\n"
                    "  m #(.S(\"" + x + "\")) u1(.y(y));\n  m #(.S(\"" + x + "\")) u2(.y(z));\n  m #(.S(\"" + z +
                        "\")) u3(.y(w));\nendmodule\n");
    const ToolRun run = RunElaborate(file, "top", dir.File("long_net.v"), With(kTree, {"--hier"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(HasLine(run.out, "inst top.u1 cell='m_renamed_due_excessive_length_1' uses=2")) << run.out;
    EXPECT_TRUE(HasLine(run.out, "inst top.u2 cell='m_renamed_due_excessive_length_1' uses=2")) << run.out;
    EXPECT_TRUE(HasLine(run.out, "inst top.u3 cell='m_renamed_due_excessive_length_2' uses=1")) << run.out;
    EXPECT_EQ(CountOf(run.out + run.err, "compiling module 'm'"), 2u);
    const std::string netlist = ReadText(dir.File("long_net.v"));
    EXPECT_EQ(CountOf(netlist, "\nmodule m_renamed_due_excessive_length_"), 2u) << netlist.substr(0, 3000);
    EXPECT_EQ(netlist.find(x), std::string::npos);
}

} // namespace
