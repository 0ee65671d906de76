// RTL elaboration through the hierarchy tree (`--set hierarchy_tree_based_elaboration=1`):
// netlists Yosys proves equal to their sources and that match the unit-by-unit road cell for
// cell, folding of equal signatures (--hier, compiled once per cell), uniquified copies,
// instance arrays, black boxes of units that are not analysed, type parameters, the tops
// refused before the tree is built, recursion and depth limits, constructs the tree road
// refuses, and the names of copies with long or blank-holding actuals.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kTree = {"--set", "hierarchy_tree_based_elaboration=1"};
// The unit-by-unit road the tree road is compared with (`--elaborate` takes the tree road).
const std::vector<std::string> kUnitRoad = {"--set", "hierarchy_tree_based_elaboration=0"};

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
    // Instance arrays: actuals as wide as all elements are sliced (the left element takes the
    // top slice), a one-bit actual goes to every element, ascending and descending bounds,
    // a bound and a value from the parent's parameter.
    {"instance_arrays",
     "module add #(parameter K = 1) (input [1:0] a, input c, output [1:0] y);\n  assign y = c ? a + K : a;\nendmodule\n"
     "module top #(parameter N = 3) (input [7:0] a, input c, output [7:0] y, output [5:0] z, output [1:0] w);\n"
     "  add #(N) arr [3:0] (.a(a), .c(c), .y(y));\n  add #(.K(N - 2)) up [0:2] (.a(a[7:2]), .c(1'b1), .y(z));\n"
     "  add #(N) one (.a(a[1:0]), .c(c), .y(w));\nendmodule\n",
     "module top (input [7:0] a, input c, output [7:0] y, output [5:0] z, output [1:0] w);\n"
     "  assign y = c ? {a[7:6] + 2'd3, a[5:4] + 2'd3, a[3:2] + 2'd3, a[1:0] + 2'd3} : a;\n"
     "  assign z = {a[7:6] + 2'd1, a[5:4] + 2'd1, a[3:2] + 2'd1};\n  assign w = c ? a[1:0] + 2'd3 : a[1:0];\nendmodule\n"},
    // Names into an instance read it under its own copy's values (two copies of one unit
    // with different ranges).
    {"names_into_copies",
     "module sync #(parameter N = 2) (input clk, input d, output q);\n  reg [N-1:0] chain;\n"
     "  always @(posedge clk) chain <= {chain[N-2:0], d};\n  assign q = chain[N-1];\nendmodule\n"
     "module p #(parameter N = 2) (input clk, input d, output q, output [N-1:0] taps);\n"
     "  sync #(.N(N)) u (.clk(clk), .d(d), .q(q));\n  genvar i;\n"
     "  for (i = 0; i < N; i = i + 1) begin : g\n    assign taps[i] = u.chain[i];\n  end\nendmodule\n"
     "module top (input clk, input a, output q2, output q3, output [1:0] t2, output [2:0] y);\n"
     "  p #(2) p2 (.clk(clk), .d(a), .q(q2), .taps(t2));\n  p #(3) p3 (.clk(clk), .d(a), .q(q3), .taps(y));\n"
     "endmodule\n",
     "module top (input clk, input a, output q2, output q3, output [1:0] t2, output [2:0] y);\n"
     "  reg [1:0] c2;\n  reg [2:0] c3;\n  always @(posedge clk) begin\n    c2 <= {c2[0], a};\n    c3 <= {c3[1:0], a};\n"
     "  end\n  assign q2 = c2[1];\n  assign q3 = c3[2];\n  assign t2 = c2;\n  assign y = c3;\nendmodule\n",
     true},
    // A type actual written over several lines names its copy on one line.
    {"type_over_lines",
     "module s #(parameter type T = logic) (input T a, output T y);\n  assign y = ~a;\nendmodule\n"
     "module top (input [5:0] a, output [5:0] y);\n  s #(.T(struct packed {\n      logic [3:0] tag;\n"
     "      logic [1:0] kind;\n    })) u (.a(a), .y(y));\nendmodule\n",
     "module top (input [5:0] a, output [5:0] y);\n  assign y = ~a;\nendmodule\n"},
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
        const ToolRun unit_road = RunElaborate(source, "top", dir.File(d.name + "_unit.v"), kUnitRoad);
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

// One compilation per copy: an override equal to the default shares the default's copy;
// the netlist defines one module per copy, folded nodes or not, and Yosys proves both equal
// to the source (a changed one refuted).
TEST(Hdlx2ElaborateTree, OneCompilationPerCopy)
{
    ToolDir dir;
    const std::string ports =
        "module top (input [15:0] a, output [3:0] y1, output [3:0] y2, output [15:0] y3, output [7:0] y4, output [7:0] y);\n";
    const std::string source =
        "module mid #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y);\n  assign y = a + 1'b1;\nendmodule\n" + ports +
        "  mid #(4) u1 (.a(a[3:0]), .y(y1));\n  mid #(4) u2 (.a(a[7:4]), .y(y2));\n  mid #(16) u3 (.a(a), .y(y3));\n"
        "  mid #(.W(8)) u4 (.a(a[7:0]), .y(y4));\n  mid u5 (.a(a[15:8]), .y(y));\nendmodule\n";
    const std::string reference = ports + "  assign y1 = a[3:0] + 4'd1;\n  assign y2 = a[7:4] + 4'd1;\n  assign y3 = a + 16'd1;\n"
                                          "  assign y4 = a[7:0] + 8'd1;\n  assign y = a[15:8] + 8'd1;\nendmodule\n";
    const std::vector<std::string> not_folded = {"--set", "hier_fold_hier_tree_nodes=0"};
    const std::vector<ProofDesign> designs = {{"folded", source, reference, false, kTree},
                                              {"not_folded", source, reference, false, With(kTree, not_folded)}};
    if (HasProgram("yosys")) {
        const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
        const std::string port_list = ports.substr(ports.find('(') + 1, ports.find(')') - ports.find('(') - 1);
        const std::vector<int> refused =
            MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", port_list, gate); });
        for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << designs[i].name << ": mutant proven equal";
    }
    const std::string file = dir.File("copies.sv");
    WriteText(file, source);
    std::string texts[2];
    for (int fold = 0; fold < 2; fold++) {
        const std::string output = dir.File(fold ? "copies_folded.v" : "copies_not_folded.v");
        const ToolRun run = RunElaborate(file, "top", output, With(fold ? kTree : With(kTree, not_folded), {"--hier"}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, "compiling module 'mid' (VERI-1018)"), 3u) << fold << run.err;
        for (const char *line : {"inst top.u1 cell='mid(W=4)' uses=2", "inst top.u2 cell='mid(W=4)' uses=2",
                                 "inst top.u3 cell='mid(W=16)' uses=1", "inst top.u4 cell='mid' uses=2", "inst top.u5 cell='mid' uses=2"})
            EXPECT_TRUE(HasLine(run.out, line)) << fold << ": " << line << "\n" << run.out;
        texts[fold] = ReadText(output);
        EXPECT_EQ(CountOf(texts[fold], "\nmodule \\mid(W=4) "), 1u) << texts[fold];
        EXPECT_EQ(CountOf(texts[fold], "\nmodule \\mid(W=16) "), 1u);
        EXPECT_EQ(CountOf(texts[fold], "\nmodule mid "), 1u);
    }
    EXPECT_EQ(texts[0], texts[1]);
}

// An instance array gives one instance per element, named by the index, left bound first,
// all of one cell compiled once, whether nodes fold or not (each element its own copy when
// every instance is uniquified); arrays the instance elaboration cannot build are refused
// as on the unit-by-unit road.
TEST(Hdlx2ElaborateTree, InstanceArrays)
{
    ToolDir dir;
    const std::string source = dir.File("arrays.sv");
    WriteText(source, "module leaf #(parameter K = 1) (input [1:0] a, output [1:0] y);\n  assign y = a ^ K;\nendmodule\n"
                      "module top (input [7:0] a, input [1:0] b, output [7:0] y, output [1:0] z);\n"
                      "  leaf #(3) arr [3:0] (.a(a), .y(y));\n  leaf #(.K(3)) one (.a(b), .y(z));\nendmodule\n");
    struct Case {
        const char *name;
        std::vector<std::string> settings;
        std::vector<std::string> cells;  // of arr[3] .. arr[0], one
        size_t compiled;
    };
    const Case cases[] = {
        {"folded", {}, {"leaf(K=3)", "leaf(K=3)", "leaf(K=3)", "leaf(K=3)", "leaf(K=3)"}, 1},
        {"not_folded", {"--set", "hier_fold_hier_tree_nodes=0"}, {"leaf(K=3)", "leaf(K=3)", "leaf(K=3)", "leaf(K=3)", "leaf(K=3)"}, 1},
        {"uniquified", {"--set", "veri_uniquify_all_instances=1"},
         {"leaf(K=3)_0", "leaf(K=3)_1", "leaf(K=3)_2", "leaf(K=3)_3", "leaf(K=3)_4"}, 5},
    };
    const char *const paths[] = {"top.arr[3]", "top.arr[2]", "top.arr[1]", "top.arr[0]", "top.one"};
    const char *const instances[] = {"\\arr[3] ", "\\arr[2] ", "\\arr[1] ", "\\arr[0] ", " one "};
    for (const Case &c : cases) {
        const std::string output = dir.File(std::string(c.name) + ".v");
        const ToolRun run = RunElaborate(source, "top", output, With(With(kTree, c.settings), {"--hier"}));
        ASSERT_EQ(run.status, 0) << c.name << run.err;
        size_t at = 0;
        for (size_t k = 0; k < 5; k++) {
            const std::string line = std::string("inst ") + paths[k] + " cell='" + c.cells[k] + "' uses=" +
                                     (c.compiled == 1 ? "5" : "1");
            const size_t found = run.out.find(line + "\n");
            EXPECT_NE(found, std::string::npos) << c.name << ": " << line << "\n" << run.out;
            if (found == std::string::npos) continue;
            EXPECT_GT(found, at) << c.name << ": " << line;
            at = found;
        }
        EXPECT_EQ(CountOf(run.out + run.err, "compiling module 'leaf'"), c.compiled) << c.name << run.err;
        // The elements in index order in the parent, before the next instance.
        const std::string netlist = ReadText(output);
        size_t previous = 0;
        for (const char *instance : instances) {
            const size_t found = netlist.find(instance);
            ASSERT_NE(found, std::string::npos) << c.name << ": " << instance << "\n" << netlist;
            EXPECT_GT(found, previous) << c.name << ": " << instance;
            previous = found;
        }
    }
    struct Refused {
        const char *items;
        const char *message;
    };
    const Refused refused[] = {
        {"leaf arr [1:0][1:0] (.a(a), .y(y));", "this instance array range is not yet supported for synthesis (VERI-1333)"},
        {"nosuch arr [3:0] (.a(a), .y(y));", "an instance array of an unknown unit is not yet supported for synthesis (VERI-1333)"},
    };
    for (const Refused &r : refused) {
        const std::string file = dir.File("refused.sv");
        WriteText(file, std::string("module leaf (input [1:0] a, output [1:0] y);\n  assign y = ~a;\nendmodule\n"
                                    "module top (input [7:0] a, output [7:0] y);\n  ") +
                            r.items + "\nendmodule\n");
        for (const bool tree : {true, false}) {
            const std::string output = dir.File(tree ? "refused_tree.v" : "refused_unit.v");
            const ToolRun run = RunElaborate(file, "top", output, tree ? kTree : std::vector<std::string>{});
            EXPECT_EQ(run.status, 1) << r.items << run.err;
            EXPECT_EQ(CountOf(run.err, r.message), 1u) << r.items << "\n" << run.err;
            EXPECT_TRUE(ReadText(output).empty()) << r.items;
        }
    }
}

// An instance of a unit that is not analysed is a black box carrying its evaluated parameter
// values: one cell per set of values (written as the unit with them), reported once; a value
// that is not constant is reported once for the instantiation and nothing is written. Both
// roads alike.
TEST(Hdlx2ElaborateTree, UnknownUnits)
{
    ToolDir dir;
    const std::string ports = "module top (input [3:0] a, output [3:0] y, output [3:0] z, output [3:0] w, output [3:0] v);\n";
    struct Case {
        const char *name;
        const char *items;
        int status;
        std::vector<std::string> messages;  // each exactly once
        std::vector<std::string> lines;     // of --hier
    };
    const Case cases[] = {
        {"values",
         "  nosuch #(.W(4), .S(\"ab\")) u (.a(a), .y(y));\n  nosuch #(.W(2 + 3)) u2 (.a(a), .y(z));\n"
         "  nosuch #(.W(4), .S({\"a\", \"b\"})) u3 (.a(a), .y(w));\n  nosuch u4 (.a(a), .y(v));\n",
         0, {"WARNING: instantiating unknown module 'nosuch' (VERI-1063)"},
         {"inst top.u cell='nosuch(W=4,S=\"ab\")' uses=2", "inst top.u2 cell='nosuch(W=5)' uses=1",
          "inst top.u3 cell='nosuch(W=4,S=\"ab\")' uses=2", "inst top.u4 cell='nosuch' uses=1"}},
        {"not_constant", "  nosuch #(.W($random)) u (.a(a), .y(y)), u2 (.a(a), .y(z));\n  assign w = a;\n  assign v = a;\n", 1,
         {"ERROR: value for parameter 'W' is not constant (VERI-1159)"}, {}},
        {"second_not_constant", "  nosuch #(.W(4), .V($random)) u (.a(a), .y(y));\n  assign {z, w, v} = 0;\n", 1,
         {"ERROR: value for parameter 'V' is not constant (VERI-1159)"}, {}},
        {"positional_not_constant", "  nosuch #(4, $random) u (.a(a), .y(y));\n  assign {z, w, v} = 0;\n", 1,
         {"ERROR: value for parameter '' is not constant (VERI-1159)"}, {}},
    };
    std::string texts[2];
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteText(source, ports + c.items + "endmodule\n");
        for (int road = 0; road < 2; road++) {
            const std::string output = dir.File(std::string(c.name) + (road ? "_tree.v" : "_unit.v"));
            std::vector<std::string> args = {"--message-type", "VERI-1063=warning", "--set",
                                             "db_verilog_writer_use_param_map_for_bbox_inst=1", "--hier"};
            if (road) args = With(args, kTree);
            const ToolRun run = RunElaborate(source, "top", output, args);
            EXPECT_EQ(run.status, c.status) << c.name << road << run.err;
            const std::string all = run.out + run.err;
            for (const std::string &message : c.messages) EXPECT_EQ(CountOf(all, message), 1u) << c.name << road << all;
            EXPECT_EQ(CountOf(all, "(VERI-1159)"), c.status ? 1u : 0u) << c.name << road << all;
            for (const std::string &line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << c.name << road << ": " << line << "\n" << run.out;
            texts[road] = ReadText(output);
            EXPECT_EQ(texts[road].empty(), c.status != 0) << c.name << road;
        }
        EXPECT_EQ(texts[0], texts[1]) << c.name;
    }
    // The values reach the netlist: Yosys reads it with the unit as a black box.
    if (HasProgram("yosys")) {
        const std::string stub = dir.File("stub.v");
        WriteText(stub, "(* blackbox *) module nosuch #(parameter W = 1, parameter S = \"\") (input [3:0] a, output [3:0] y);\n"
                        "endmodule\n");
        const ToolRun read = RunShell("yosys -q -p 'read_verilog -sv " + stub + "; read_verilog " + dir.File("values_tree.v") +
                                      "; hierarchy -top top; select -assert-count 2 top/r:W=4; select -assert-count 1 top/r:W=5; "
                                      "select -assert-count 2 top/r:S=ab; select -assert-count 4 top/t:nosuch; "
                                      "select -assert-count 1 top/u4 top/r:W %d'");
        EXPECT_EQ(read.status, 0) << read.out << read.err;
    }
}

// Type parameters: a copy per type the actual denotes, whatever names it (a typedef of each
// parent under that parent's values, two type parameters of one unit passed on, a written
// type), one copy for equal types (a package type through an import and by its name); every
// netlist proven equal to its source and a changed one refuted.
TEST(Hdlx2ElaborateTree, TypeParameters)
{
    ToolDir dir;
    const std::string units =
        "package pk;\n  typedef logic [5:0] w_t;\nendpackage\n"
        "module m #(parameter type T = logic) (input T a, output T y);\n  assign y = ~a;\nendmodule\n"
        "module p #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n  typedef logic [W-1:0] t;\n"
        "  m #(.T(t)) u (.a(a), .y(y));\nendmodule\n"
        "module q (input [5:0] a, output [5:0] y);\n  import pk::*;\n  m #(.T(w_t)) u (.a(a), .y(y));\nendmodule\n"
        "module sub #(parameter type T = logic) (input T a, output T y);\n  assign y = a + 1'b1;\nendmodule\n"
        "module two #(parameter type T1 = logic [7:0], parameter type T2 = logic [15:0])\n"
        "    (input [7:0] a, input [15:0] b, output [7:0] y, output [15:0] z);\n"
        "  sub #(.T(T1)) s1 (.a(a), .y(y));\n  sub #(.T(T2)) s2 (.a(b), .y(z));\nendmodule\n"
        // A struct type handed down a recursion: each level's value is a struct declared anew.
        "module chain #(parameter int N = 1, parameter type T = logic) (input T a, output T y);\n"
        "  if (N > 1) begin : g\n    chain #(.N(N - 1), .T(T)) u (.a(a), .y(y));\n"
        "  end else begin : l\n    m #(.T(T)) u (.a(a), .y(y));\n  end\nendmodule\n";
    const std::string ports = "module top (input [7:0] a, input [3:0] b, input [15:0] c, output [7:0] y, output [3:0] z,\n"
                              "    output [7:0] w, output [3:0] x, output [7:0] q, output [15:0] r, output [5:0] s, output [5:0] t,\n"
                              "    output [4:0] e);\n";
    const ProofDesign design = {
        "type_parameters",
        units + ports +
            "  p #(8) p1 (.a(a), .y(y));\n  p #(4) p2 (.a(b), .y(z));\n  m #(.T(logic [7:0])) m1 (.a(a), .y(w));\n"
            "  m #(.T(logic [3:0])) m3 (.a(b), .y(x));\n  two t2 (.a(a), .b(c), .y(q), .z(r));\n"
            "  q q1 (.a(a[5:0]), .y(s));\n  m #(.T(pk::w_t)) m4 (.a(c[5:0]), .y(t));\n"
            "  typedef struct packed { logic [3:0] tag; logic par; } meta_t;\n"
            "  chain #(.N(3), .T(meta_t)) c3 (.a(a[4:0]), .y(e));\nendmodule\n",
        ports + "  assign y = ~a;\n  assign z = ~b;\n  assign w = ~a;\n  assign x = ~b;\n  assign q = a + 8'd1;\n"
                "  assign r = c + 16'd1;\n  assign s = ~a[5:0];\n  assign t = ~c[5:0];\n  assign e = ~a[4:0];\nendmodule\n"};
    if (HasProgram("yosys")) {
        const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {design}, kTree);
        const std::string port_list = design.reference.substr(design.reference.find('(') + 1,
                                                              design.reference.find(')') - design.reference.find('(') - 1);
        const std::vector<int> refused =
            MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", port_list, gate); });
        for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << "mutant proven equal";
    }
    const std::string source = dir.File("types.sv");
    WriteText(source, design.source);
    const ToolRun run = RunElaborate(source, "top", dir.File("types_net.v"), With(kTree, {"--hier"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string all = run.out + run.err;
    struct Cells {
        const char *unit;
        size_t compiled;
        std::vector<std::string> lines;
    };
    const Cells cells[] = {
        {"m", 4, {"inst top.p1.u cell='m(T=logic_[7:0])' uses=2", "inst top.m1 cell='m(T=logic_[7:0])' uses=2",
                  "inst top.p2.u cell='m(T=logic_[3:0])' uses=2", "inst top.q1.u cell='m(T=logic_[5:0])' uses=2",
                  "inst top.m4 cell='m(T=logic_[5:0])' uses=2"}},
        {"sub", 2, {"inst top.t2.s1 cell='sub(T=logic_[7:0])' uses=1", "inst top.t2.s2 cell='sub(T=logic_[15:0])' uses=1"}},
        {"p", 2, {"inst top.p1 cell='p(W=8)' uses=1", "inst top.p2 cell='p' uses=1"}},
    };
    for (const Cells &c : cells) {
        EXPECT_EQ(CountOf(all, std::string("compiling module '") + c.unit + "'"), c.compiled) << c.unit << all;
        for (const std::string &line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
    }
    // The same cells on the unit-by-unit road.
    const ToolRun unit_road = RunElaborate(source, "top", dir.File("types_unit.v"), kUnitRoad);
    ASSERT_EQ(unit_road.status, 0) << unit_road.err;
    EXPECT_EQ(ReadText(dir.File("types_unit.v")), ReadText(dir.File("types_net.v")));
}

// Type parameters standing for classes: a class handed on through a parent's type parameter
// is the parent's actual (not the parameter's default), and one class name imported from two
// packages names two classes, so each instance gets the copy of its own class. Yosys proves
// the netlist equal to a design written with the class constants; one changed is refuted.
TEST(Hdlx2ElaborateTree, ClassTypeParameters)
{
    ToolDir dir;
    const std::string ports = "input [7:0] a, output [7:0] y0, output [7:0] y1, output [7:0] y2, output [7:0] y";
    const ProofDesign design = {
        "class_types",
        "package pa;\n  class P;\n    localparam int K = 3;\n  endclass\nendpackage\n"
        "package pb;\n  class P;\n    localparam int K = 5;\n  endclass\nendpackage\n"
        "class A;\n  localparam int K = 1;\nendclass\nclass B;\n  localparam int K = 2;\nendclass\n"
        "module leaf #(parameter type C = A) (input [7:0] a, output [7:0] y);\n  assign y = a + 8'(C::K);\nendmodule\n"
        "module mid #(parameter type C = A) (input [7:0] a, output [7:0] y);\n  leaf #(.C(C)) u (.a(a), .y(y));\n"
        "endmodule\n"
        "module ua (input [7:0] a, output [7:0] y);\n  import pa::*;\n  leaf #(.C(P)) u (.a(a), .y(y));\nendmodule\n"
        "module ub (input [7:0] a, output [7:0] y);\n  import pb::*;\n  leaf #(.C(P)) u (.a(a), .y(y));\nendmodule\n"
        "module top (" + ports + ");\n  mid m0 (.a(a), .y(y0));\n  mid #(.C(B)) m1 (.a(a), .y(y1));\n"
        "  ua x (.a(a), .y(y2));\n  ub z (.a(a), .y(y));\nendmodule\n",
        "module top (" + ports + ");\n  assign y0 = a + 8'd1;\n  assign y1 = a + 8'd2;\n  assign y2 = a + 8'd3;\n"
        "  assign y = a + 8'd5;\nendmodule\n"};
    const std::vector<std::string> options = With(kTree, {"-m", "sv2017", "--message-type", "VERI-9009=warning"});
    if (HasProgram("yosys")) {
        const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {design}, options);
        const std::vector<int> refused =
            MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
        EXPECT_TRUE(refused[0]) << "mutant proven equal";
    }
    const std::string source = dir.File("classes.sv");
    WriteText(source, design.source);
    const ToolRun run = RunElaborate(source, "top", dir.File("classes_net.v"), With(options, {"--hier"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(CountOf(run.out + run.err, "compiling module 'leaf'"), 4u) << run.out << run.err;
    for (const char *line : {"inst top.m0.u cell='leaf(C=A)' uses=1", "inst top.m1.u cell='leaf(C=B)' uses=1",
                             "inst top.x.u cell='leaf(C=P)' uses=1", "inst top.z.u cell='leaf(C=P)_1' uses=1"})
        EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
}

// A parameter value read through another instance (a module or interface instance, an
// element of an array, an instance in a loop iteration or a chosen block, a sibling in the
// same iteration) takes that instance's own values: its overrides, its defaults computed
// from them, a defparam into it; so do the conditions of if and case generates. An instance
// whose values read one made later, or one that itself reads another, waits for it. Both roads build each design, Yosys proves both
// netlists equal to the source. What has no value in the tree (a net, a name through an
// instance below the instance) is refused once at the value, nothing written.
TEST(Hdlx2ElaborateTree, ParameterValuesThroughInstances)
{
    ToolDir dir;
    const std::string units = "interface lif #(parameter int P = 6) ();\n  logic [P-1:0] d;\nendinterface\n"
                              "module leaf #(parameter int P = 3, parameter int Q = P * 2) (output logic [P-1:0] o);\n"
                              "  wire w = 1'b0;\n  assign o = '1;\nendmodule\n"
                              "module sub #(parameter int W = 4) (output logic [7:0] y);\n  assign y = W;\nendmodule\n"
                              "module pair #(parameter int P = 2) (output logic [7:0] y);\n  leaf #(P) j (.o());\n"
                              "  sub #(.W(j.Q)) s (.y(y));\nendmodule\n";
    const std::string ports = "module top (output logic [7:0] y, output logic [7:0] z);\n";
    const struct {
        const char *name;
        const char *items;
        int y, z;
    } built[] = {
        {"interface_instance", "  lif #(.P(8)) k ();\n  sub #(.W(k.P)) v (.y(y));\n  sub #(k.P - 1) x (.y(z));\n", 8, 7},
        {"module_instance", "  leaf #(5) b (.o());\n  sub #(b.P + 1) v (.y(y));\n  sub #(.W(b.Q)) x (.y(z));\n", 6, 10},
        {"array_elements", "  lif #(.P(7)) k [1:0] ();\n  leaf #(2) a [0:2] (.o());\n  sub #(.W(k[1].P)) v (.y(y));\n"
                           "  sub #(.W(a[2].Q)) x (.y(z));\n", 7, 4},
        {"loop_iteration_and_block",
         "  for (genvar i = 0; i < 3; i++) begin : g\n    leaf #(i + 2) k (.o());\n  end\n"
         "  if (1) begin : b\n    leaf #(9) k (.o());\n  end\n  sub #(.W(g[2].k.P)) v (.y(y));\n  sub #(.W(b.k.Q)) x (.y(z));\n",
         4, 18},
        {"sibling_in_iteration",
         "  wire [15:0] t;\n  for (genvar i = 1; i < 3; i++) begin : g\n    leaf #(i * 3) k (.o());\n"
         "    sub #(.W(k.P + i)) s (.y(t[8*i-1 -: 8]));\n  end\n  assign y = t[15:8];\n  assign z = t[7:0];\n", 8, 4},
        {"defparam_into_instance", "  leaf b (.o());\n  defparam b.P = 7;\n  sub #(.W(b.P)) v (.y(y));\n  sub #(.W(b.Q)) x (.y(z));\n",
         7, 14},
        {"inside_a_unit", "  pair #(3) p (.y(y));\n  pair q (.y(z));\n", 6, 4},
        {"generate_choices",
         "  leaf #(5) b (.o());\n  if (b.P > 4) begin : big\n    sub #(9) s (.y(y));\n  end else begin : narrow\n"
         "    sub #(1) s (.y(y));\n  end\n  case (b.Q)\n    10: begin : ten\n      sub #(2) s (.y(z));\n    end\n"
         "    default: begin : other\n      sub #(3) s (.y(z));\n    end\n  endcase\n",
         9, 2},
    };
    std::vector<ProofDesign> designs;
    for (const auto &c : built) {
        const std::string reference = "module top (output logic [7:0] y, output logic [7:0] z);\n  assign y = 8'd" + std::to_string(c.y) +
                                      ";\n  assign z = 8'd" + std::to_string(c.z) + ";\nendmodule\n";
        designs.push_back({std::string(c.name) + "_tree", units + ports + c.items + "endmodule\n", reference, false, kTree});
        designs.push_back({std::string(c.name) + "_unit", units + ports + c.items + "endmodule\n", reference, false, kUnitRoad});
    }
    if (HasProgram("yosys")) {
        const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs, {"-m", "sv2017"});
        const std::vector<int> refused = MutantsRefused(proofs, [&](size_t, const std::string &gate) {
            return ParityMutant("top", "output logic [7:0] y, output logic [7:0] z", gate);
        });
        for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << designs[i].name << ": mutant proven equal";
    }
    // The tree alone builds an instance reading one declared after it, and one reading an
    // instance whose own values read another.
    const struct {
        const char *name;
        const char *items;
        const char *line;
    } later[] = {
        {"declared_later", "  sub #(.W(b.P)) v (.y(y));\n  leaf #(5) b (.o());\n  assign z = 0;\n", "inst top.v cell='sub(W=5)' uses=1"},
        {"chain", "  sub #(.W(c.P)) v (.y(y));\n  leaf #(.P(b.Q)) c (.o());\n  leaf #(3) b (.o());\n  assign z = 0;\n",
         "inst top.v cell='sub(W=6)' uses=1"},
    };
    for (const auto &c : later) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteText(file, units + ports + c.items + "endmodule\n");
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(c.name) + "_net.v"), With(kTree, {"-m", "sv2017", "--hier"}));
        EXPECT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_TRUE(HasLine(run.out, c.line)) << c.name << ": " << c.line << "\n" << run.out;
    }
    const struct {
        const char *name;
        const char *items;
    } refused[] = {
        {"net", "  leaf #(5) b (.o());\n  sub #(.W(b.w)) v (.y(y));\n  assign z = 0;\n"},
        {"two_levels", "  pair p (.y(z));\n  sub #(.W(p.j.P)) v (.y(y));\n"},
        {"not_an_instance", "  if (1) begin : b\n    wire w;\n  end\n  sub #(.W(b.k.P)) v (.y(y));\n  assign z = 0;\n"},
    };
    for (const auto &c : refused) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteText(file, units + ports + c.items + "endmodule\n");
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = RunElaborate(file, "top", net, With(kTree, {"-m", "sv2017"}));
        EXPECT_EQ(run.status, 1) << c.name << run.err;
        EXPECT_EQ(CountOf(run.err, "ERROR: value for parameter 'W' is not constant (VERI-1159)"), 1u) << c.name << run.err;
        EXPECT_EQ(CountOf(run.err, "ERROR"), 1u) << c.name << run.err;
        EXPECT_TRUE(ReadText(net).empty()) << c.name;
    }
}

// `--elaborate` takes the tree road unless `--set hierarchy_tree_based_elaboration=0` asks
// for the unit-by-unit road: the tree's node lines come before the instance lines only on
// the tree road, the cells are the same on both, and so is the netlist.
TEST(Hdlx2ElaborateTree, TreeRoadIsTheDefault)
{
    ToolDir dir;
    const std::string file = dir.File("roads.v");
    WriteText(file, std::string(kInv) + "module top (input [7:0] a, output [7:0] y, output [3:0] z);\n"
                                        "  inv #(8) u1 (.a(a), .y(y));\n  inv u2 (.a(a[3:0]), .y(z));\nendmodule\n");
    const struct {
        const char *name;
        std::vector<std::string> args;
        bool tree;
    } roads[] = {{"default", {}, true}, {"tree", kTree, true}, {"unit", kUnitRoad, false}};
    std::string netlists[3];
    for (size_t i = 0; i < 3; i++) {
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(roads[i].name) + ".v"), With(roads[i].args, {"--hier"}));
        ASSERT_EQ(run.status, 0) << roads[i].name << run.err;
        EXPECT_EQ(HasLine(run.out, "node top.u1 instance inv inv(W=8) params: W=8"), roads[i].tree) << roads[i].name << run.out;
        EXPECT_TRUE(HasLine(run.out, "inst top.u1 cell='inv(W=8)' uses=1")) << roads[i].name << run.out;
        EXPECT_TRUE(HasLine(run.out, "inst top.u2 cell='inv' uses=1")) << roads[i].name << run.out;
        netlists[i] = ReadText(dir.File(std::string(roads[i].name) + ".v"));
        EXPECT_FALSE(netlists[i].empty()) << roads[i].name;
    }
    EXPECT_EQ(netlists[0], netlists[1]);
    EXPECT_EQ(netlists[0], netlists[2]);
}

// Tops that cannot stand alone are refused before the tree is built; a run with no top left
// reports that it found none (without a location) and fails; a package top says it gives no netlist; two tops give two netlists. A
// parameter without a default stands once -G sets it under any key the top takes.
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
        std::vector<std::string> overrides = {};  // -G texts
    };
    const char *const no_default = "module p #(parameter N) (output [3:0] y);\n  assign y = N;\nendmodule\n";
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
        {"package", "package pk;\n  localparam int W = 4;\nendpackage\n", {"pk"}, 1,
         {"hdlx2: top unit 'pk' is a package and gives no netlist"}, false},
        {"two_tops",
         "module t1 (input a, output y);\n  assign y = a;\nendmodule\nmodule t2 (input a, output y);\n  assign y = ~a;\nendmodule\n",
         {"t2", "t1"}, 0, {"inst t2 cell='t2' uses=1", "inst t1 cell='t1' uses=1"}, true},
        {"given_by_name", no_default, {"p"}, 0, {"inst p cell='p(N=5)' uses=1"}, true, {"N=5"}},
        {"given_by_top_and_name", no_default, {"p"}, 0, {"inst p cell='p(N=5)' uses=1"}, true, {"p.N=5"}},
        {"given_by_library_top_and_name", no_default, {"p"}, 0, {"inst p cell='p(N=5)' uses=1"}, true, {"work.p.N=5"}},
        {"given_by_top_slash_name", no_default, {"p"}, 0, {"inst p cell='p(N=5)' uses=1"}, true, {"p/N=5"}},
        {"given_by_name_in_another_case", no_default, {"p"}, 0, {"inst p cell='p(N=5)' uses=1"}, true, {"n=5"}},
        {"given_to_another_unit", no_default, {"p"}, 1,
         {"ERROR: module 'p' having uninitialized parameter 'N' cannot be elaborated by itself (VERI-2492)"}, false, {"q.N=5"}},
    };
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        const std::string output = dir.File(std::string(c.name) + ".v");
        WriteText(source, c.source);
        std::vector<std::string> args = With({"--elaborate", "--hier"}, kTree);
        for (const std::string &top : c.tops) args.insert(args.end(), {"--top", top});
        for (const std::string &text : c.overrides) args.insert(args.end(), {"-G", text});
        args.insert(args.end(), {"-o", output, source});
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, c.status) << c.name << run.out << run.err;
        const std::string all = run.out + run.err;
        if (c.written) {
            EXPECT_EQ(CountOf(all, "VERI-2492"), 0u) << c.name << all;
        }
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

// What the tree road once refused (VERI-1333, nothing written) builds as the unit-by-unit
// road builds it, into the same netlist: an interface holding an instance (its error,
// InterfacesInstantiateNoModules, downgraded), binds into chosen instances; a bind path
// without a unit name binds only through the tree (the unit-by-unit road warns that it does
// not).
TEST(Hdlx2ElaborateTree, Refusals)
{
    ToolDir dir;
    const std::string units = "module leaf (input a, output y);\n  assign y = a;\nendmodule\n"
                              "module wide #(parameter W = 1) (input [1:0] a, output [1:0] y);\n  assign y = a;\nendmodule\n";
    struct Case {
        const char *units;
        const char *items;
        bool tree_only_bind;
    };
    const Case cases[] = {
        {"interface bus (input a);\n  wire y;\n  leaf l(.a(a), .y(y));\nendinterface\n", "bus b(.a(a[0]));\n  assign y = {a[1], b.y};", false},
        {"", "wide w(.a(a), .y(y));\n  bind top.w leaf b(.a(a[0]), .y());", true},
        {"", "wide w(.a(a), .y(y));\n  bind wide: top.w leaf b(.a(a[0]), .y());", false},
    };
    for (const Case &c : cases) {
        const std::string file = dir.File("built.sv");
        WriteText(file, units + c.units + "module top (input [1:0] a, output [1:0] y);\n  " + c.items + "\nendmodule\n");
        const std::vector<std::string> downgraded = {"--message-type", "VERI-1681=warning"};
        const ToolRun tree = RunElaborate(file, "top", dir.File("built_tree.v"), With(kTree, downgraded));
        const ToolRun unit_road = RunElaborate(file, "top", dir.File("built_unit.v"), With(kUnitRoad, downgraded));
        EXPECT_EQ(tree.status, 0) << c.items << tree.err;
        EXPECT_EQ(CountOf(tree.err, "VERI-1333"), 0u) << c.items << tree.err;
        EXPECT_EQ(unit_road.status, 0) << c.items << unit_road.err;
        const std::string tree_net = ReadText(dir.File("built_tree.v")), unit_net = ReadText(dir.File("built_unit.v"));
        EXPECT_FALSE(tree_net.empty()) << c.items;
        if (c.tree_only_bind) {
            EXPECT_EQ(CountOf(tree_net, "leaf b "), 1u) << c.items;
            EXPECT_EQ(CountOf(unit_net, "leaf b "), 0u) << c.items;
            EXPECT_EQ(CountOf(unit_road.err + unit_road.out, "(VERI-1789)"), 1u) << unit_road.err;
            EXPECT_EQ(CountOf(tree.err + tree.out, "(VERI-1789)"), 0u) << tree.err;
            continue;
        }
        EXPECT_EQ(tree_net, unit_net) << c.items;
    }
}

// Enumeration literals past their base type's range are refused on both roads, under the
// instantiating unit's parameter values: only the instance whose W is too narrow faults.
TEST(Hdlx2ElaborateTree, EnumRangeOnBothRoads)
{
    ToolDir dir;
    const std::string range_error = "enum member 'B' has a value that is outside the representable range of the enum (VERI-1628)";
    struct Case {
        const char *type;
        const char *instances;
        bool refused;
    };
    const Case cases[] = {
        {"bit [1:0] {A = 3, B}", "m u();", true},
        {"logic [W-1:0] {A = W + 1, B}", "m #(8) u8();", false},
        {"logic [W-1:0] {A = W + 1, B}", "m #(8) u8();\n  m #(2) u2();", true},
        {"logic [W-1:0] {A = 2 ** W - 1, B}", "m #(3) u3();", true},
        {"logic signed [3:0] {A = 6, B}", "m u();", false},
        // Without a value the first literal is 0: B is past a signed bit's range [-1, 0].
        {"logic signed [0:0] {A, B}", "m u();", true},
        {"logic signed [1:0] {A, B}", "m u();", false},
    };
    for (const Case &c : cases) {
        const std::string file = dir.File("enum.sv");
        WriteText(file, std::string("module m #(parameter W = 4) ();\n  typedef enum ") + c.type +
                            " e_t;\n  e_t v;\nendmodule\nmodule top;\n  " + c.instances + "\nendmodule\n");
        for (const std::vector<std::string> &road : {kTree, kUnitRoad}) {
            const ToolRun run = RunElaborate(file, "top", dir.File("enum_net.v"), road);
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, c.refused ? 1 : 0) << c.type << " " << Show(road) << "\n" << all;
            EXPECT_EQ(CountOf(all, range_error), c.refused ? 1u : 0u) << c.type << " " << Show(road) << "\n" << all;
        }
    }
}

// A program instantiates checkers only: a module instance in a program top is refused once
// (an array once, not per element) on both roads and by --hier, and nothing is written; a
// checker instance is not refused (its refusal for synthesis downgraded).
TEST(Hdlx2ElaborateTree, ProgramsInstantiateCheckersOnly)
{
    ToolDir dir;
    const std::string refusal = "ERROR: 'leaf' is not a checker and cannot be instantiated in program 'p' (VERI-2403)";
    struct Case {
        const char *name;
        const char *source;
        bool refused;
    };
    const Case cases[] = {
        {"module_instance", "module leaf;\nendmodule\nprogram p;\n  leaf u();\nendprogram\n", true},
        {"module_array", "module leaf (input a);\nendmodule\nprogram p (input [1:0] x);\n  leaf u[1:0] (.a(x));\nendprogram\n",
         true},
        {"checker_instance", "checker leaf (input logic a);\nendchecker\nprogram p (input logic x);\n  leaf u(x);\nendprogram\n",
         false},
    };
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteText(file, c.source);
        for (const std::vector<std::string> &road : {kTree, kUnitRoad}) {
            const std::string net = dir.File(std::string(c.name) + "_net.v");
            RunShell("rm -f '" + net + "'");
            const ToolRun run = RunElaborate(file, "p", net, With({"--message-type", "VERI-9009=warning"}, road));
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, c.refused ? 1 : 0) << c.name << " " << Show(road) << "\n" << all;
            EXPECT_EQ(CountOf(all, refusal), c.refused ? 1u : 0u) << c.name << " " << Show(road) << "\n" << all;
            EXPECT_EQ(ReadText(net).empty(), c.refused) << c.name << " " << Show(road);
        }
        const ToolRun hier = RunTool({"--hier", "--top", "p", file});
        EXPECT_EQ(hier.status, c.refused ? 1 : 0) << c.name << hier.err;
        EXPECT_EQ(CountOf(hier.out + hier.err, refusal), c.refused ? 1u : 0u) << c.name << hier.out << hier.err;
    }
}

// An interface instantiates no modules: a module instance in an interface (an array once, one
// in a generated scope of the interface) is refused once on both roads and by --hier, and
// nothing is written; an interface instance in an interface is not refused. Downgraded to a
// warning, the instance is built.
TEST(Hdlx2ElaborateTree, InterfacesInstantiateNoModules)
{
    ToolDir dir;
    const std::string refusal = "ERROR: module instantiation of 'leaf' is not allowed in interface 'ifc' (VERI-1681)";
    const char *const top = "module top (input a, output y);\n  ifc i(a);\n  assign y = i.z;\nendmodule\n";
    struct Case {
        const char *name;
        const char *source;
        bool refused;
    };
    const Case cases[] = {
        {"module_instance",
         "module leaf (input a, output y);\n  assign y = ~a;\nendmodule\n"
         "interface ifc (input logic a);\n  logic z;\n  leaf u(.a(a), .y(z));\nendinterface\n",
         true},
        {"module_array",
         "module leaf (input a, output y);\n  assign y = ~a;\nendmodule\n"
         "interface ifc (input logic a);\n  logic z;\n  logic [1:0] w;\n  leaf u[1:0] (.a(a), .y(w));\n"
         "  assign z = ^w;\nendinterface\n",
         true},
        {"module_in_generated_scope",
         "module leaf (input a, output y);\n  assign y = ~a;\nendmodule\n"
         "interface ifc (input logic a);\n  logic z;\n  if (1) begin : g\n    leaf u(.a(a), .y(z));\n  end\n"
         "endinterface\n",
         true},
        {"interface_instance",
         "interface leaf;\n  logic d;\nendinterface\n"
         "interface ifc (input logic a);\n  logic z;\n  leaf u();\n  assign z = a;\nendinterface\n",
         false},
    };
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteText(file, std::string(c.source) + top);
        for (const std::vector<std::string> &road : {kTree, kUnitRoad}) {
            const std::string net = dir.File(std::string(c.name) + "_net.v");
            RunShell("rm -f '" + net + "'");
            const ToolRun run = RunElaborate(file, "top", net, road);
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, c.refused ? 1 : 0) << c.name << " " << Show(road) << "\n" << all;
            EXPECT_EQ(CountOf(all, refusal), c.refused ? 1u : 0u) << c.name << " " << Show(road) << "\n" << all;
            EXPECT_EQ(ReadText(net).empty(), c.refused) << c.name << " " << Show(road);
        }
        const ToolRun hier = RunTool({"--hier", "--top", "top", file});
        EXPECT_EQ(hier.status, c.refused ? 1 : 0) << c.name << hier.err;
        EXPECT_EQ(CountOf(hier.out + hier.err, refusal), c.refused ? 1u : 0u) << c.name << hier.out << hier.err;
        // Downgraded, the instance is built: warned once, a netlist written on each road.
        for (const std::vector<std::string> &road : {kTree, kUnitRoad}) {
            const std::string net = dir.File(std::string(c.name) + "_warned.v");
            RunShell("rm -f '" + net + "'");
            const ToolRun run = RunElaborate(file, "top", net, With(road, {"--message-type", "VERI-1681=warning"}));
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, 0) << c.name << " " << Show(road) << "\n" << all;
            EXPECT_EQ(CountOf(all, "WARNING: module instantiation of 'leaf' is not allowed in interface 'ifc' (VERI-1681)"),
                      c.refused ? 1u : 0u)
                << c.name << " " << Show(road) << "\n" << all;
            EXPECT_NE(ReadText(net).find("module top"), std::string::npos) << c.name << " " << Show(road);
        }
    }
}

// A checker instantiates checkers only: a module instance in a checker (also through a checker
// it instantiates, in a generated scope) is refused once, with the instance's name, where the
// tree is built (--hier, the tree road), and nothing is written; checkers in checkers and in
// interfaces are not refused (a checker's refusal for synthesis downgraded).
TEST(Hdlx2ElaborateTree, CheckersInstantiateCheckersOnly)
{
    ToolDir dir;
    struct Case {
        const char *name;
        const char *source;
        const char *refusal;  // empty: none
    };
    const char *const leaf = "module leaf (input a);\nendmodule\n";
    const Case cases[] = {
        {"module_in_checker", "checker ck (input logic a);\n  leaf l(.a(a));\nendchecker\nmodule top (input a);\n  ck c(a);\nendmodule\n",
         "(4): ERROR: checker 'ck' cannot instantiate 'l' because it is not a checker (VERI-2069)"},
        {"module_in_nested_checker",
         "checker inner (input logic a);\n  if (1) begin : g\n    leaf l(.a(a));\n  end\nendchecker\n"
         "checker outer (input logic a);\n  inner n(a);\nendchecker\nmodule top (input a);\n  outer c(a);\nendmodule\n",
         "(5): ERROR: checker 'inner' cannot instantiate 'l' because it is not a checker (VERI-2069)"},
        {"checker_in_checker",
         "checker inner (input logic a);\nendchecker\nchecker outer (input logic a);\n  inner n(a);\nendchecker\n"
         "module top (input a);\n  outer c(a);\nendmodule\n",
         ""},
        {"interface_and_checker_in_interface",
         "interface sub_if;\n  logic z;\nendinterface\nchecker ck (input logic a);\nendchecker\n"
         "interface ifc (input logic a);\n  sub_if si();\n  ck c(a);\nendinterface\nmodule top (input a);\n  ifc i(a);\nendmodule\n",
         ""},
    };
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteText(file, std::string(leaf) + c.source);
        const bool refused = *c.refusal != 0;
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = RunElaborate(file, "top", net, With({"--message-type", "VERI-9009=warning"}, kTree));
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, refused ? 1 : 0) << c.name << "\n" << all;
        EXPECT_EQ(CountOf(all, "ERROR"), refused ? 1u : 0u) << c.name << "\n" << all;
        if (refused) {
            EXPECT_EQ(CountOf(all, c.refusal), 1u) << c.name << "\n" << all;
        }
        EXPECT_EQ(ReadText(net).empty(), refused) << c.name;
        const ToolRun hier = RunTool({"--hier", "--top", "top", file});
        EXPECT_EQ(hier.status, refused ? 1 : 0) << c.name << hier.err;
        EXPECT_EQ(CountOf(hier.out + hier.err, "ERROR"), refused ? 1u : 0u) << c.name << hier.out << hier.err;
        if (refused) {
            EXPECT_EQ(CountOf(hier.out + hier.err, c.refusal), 1u) << c.name << hier.out << hier.err;
        }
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
