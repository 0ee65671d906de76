// `hdlx2 --hier` without --elaborate: the hierarchy tree of the tops is built, printed one
// "node PATH KIND UNIT SIG[ shared=FIRST][ params: ...]" line per child-map entry and
// deleted. Folding of equal signatures, array, unknown, implicit and package nodes, the
// parameter association messages, recursion and depth limits, enum literal checks per node,
// the paths and values Icarus shows for the same designs, and a parse tree left as it was.
#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const char *const kFoldDesign =
    "module leaf #(parameter X = 1) (input a, output y);\n  assign y = a;\nendmodule\n"
    "module mid #(parameter W = 8) (input a, output y);\n  leaf #(W) l(.a(a), .y(y));\nendmodule\n"
    "module top (input [4:0] a, output [4:0] y);\n"
    "  mid #(4) u1(.a(a[0]), .y(y[0]));\n  mid #(4) u2(.a(a[1]), .y(y[1]));\n"
    "  mid #(16) u3(.a(a[2]), .y(y[2]));\n  mid #(.W(8)) u4(.a(a[3]), .y(y[3]));\n"
    "  mid u5(.a(a[4]), .y(y[4]));\nendmodule\n";

// Equal signatures share one node (later entries name the first path); the default written
// out is the default. Without folding every entry has its own subtree, with the same paths
// and values.
TEST(Hdlx2HierTree, FoldingOfEqualSignatures)
{
    ToolDir dir;
    const std::vector<std::string> folded = {
        "node top top top top",
        "node top.u1 instance mid mid(W=4) params: W=4",
        "node top.u1.l instance leaf leaf(X=4) params: X=4",
        "node top.u2 instance mid mid(W=4) shared=top.u1 params: W=4",
        "node top.u3 instance mid mid(W=16) params: W=16",
        "node top.u3.l instance leaf leaf(X=16) params: X=16",
        "node top.u4 instance mid mid params: W=8",
        "node top.u4.l instance leaf leaf(X=8) params: X=8",
        "node top.u5 instance mid mid shared=top.u4 params: W=8",
    };
    struct Case {
        const char *name;
        std::vector<std::string> settings;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"folded", {}, folded},
        {"not_folded", {"--set", "hier_fold_hier_tree_nodes=0"}, UnfoldHierNodes(folded)},
        // Every copy of a signature met more than once shows its number.
        {"uniquified",
         {"--set", "veri_uniquify_all_instances=1"},
         {"node top top top top", "node top.u1 instance mid mid(W=4) index=0 params: W=4",
          "node top.u1.l instance leaf leaf(X=4) index=0 params: X=4", "node top.u2 instance mid mid(W=4) index=1 params: W=4",
          "node top.u2.l instance leaf leaf(X=4) index=1 params: X=4", "node top.u3 instance mid mid(W=16) params: W=16",
          "node top.u3.l instance leaf leaf(X=16) params: X=16", "node top.u4 instance mid mid index=0 params: W=8",
          "node top.u4.l instance leaf leaf(X=8) index=0 params: X=8", "node top.u5 instance mid mid index=1 params: W=8",
          "node top.u5.l instance leaf leaf(X=8) index=1 params: X=8"}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = {"--top", "top"};
        args.insert(args.end(), c.settings.begin(), c.settings.end());
        const ToolRun run = RunHier(dir, std::string(c.name) + ".v", kFoldDesign, args);
        EXPECT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(JoinLines(HierNodeLines(run.out)), JoinLines(c.lines)) << c.name;
        // The tree alone compiles nothing.
        EXPECT_EQ(CountOf(run.out + run.err, "compiling module"), 0u) << c.name;
    }
}

// Node kinds and paths: arrays with one element per index (left bound first, nested for a
// second dimension), unknown units, implicit instances of nested units, one node per package,
// interface instances, generate constructs left for their expansion, tops with -G values and
// the tops the listing shows.
TEST(Hdlx2HierTree, NodesOfTheDesign)
{
    ToolDir dir;
    const std::string m = "module m #(parameter W = 1) (input a);\nendmodule\n";
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> args;
        std::vector<std::string> lines;  // the node lines, exactly
        std::vector<std::string> messages;  // each exactly once
    };
    const Case cases[] = {
        {"array", m + "module top (input a);\n  m #(2) u [3:0] (.a(a));\nendmodule\n", {"--top", "top"},
         {"node top top top top", "node top.u array m -", "node top.u[3] instance m m(W=2) params: W=2",
          "node top.u[2] instance m m(W=2) shared=top.u[3] params: W=2",
          "node top.u[1] instance m m(W=2) shared=top.u[3] params: W=2",
          "node top.u[0] instance m m(W=2) shared=top.u[3] params: W=2"},
         {}},
        {"array_two_dimensions", m + "module top (input a);\n  m u [0:1][2:1] (.a(a));\nendmodule\n",
         {"--top", "top", "--set", "hier_fold_hier_tree_nodes=0"},
         {"node top top top top", "node top.u array m -", "node top.u[0] array m -", "node top.u[0][2] instance m m params: W=1",
          "node top.u[0][1] instance m m params: W=1", "node top.u[1] array m -", "node top.u[1][2] instance m m params: W=1",
          "node top.u[1][1] instance m m params: W=1"},
         {}},
        {"array_bounds_from_parameters",
         m + "module mid #(parameter N = 2) (input a);\n  m #(N) u [N-1:0] (.a(a));\nendmodule\n"
             "module top (input a);\n  mid #(3) x(.a(a));\n  mid y(.a(a));\nendmodule\n",
         {"--top", "top"},
         {"node top top top top", "node top.x instance mid mid(N=3) params: N=3", "node top.x.u array m -",
          "node top.x.u[2] instance m m(W=3) params: W=3", "node top.x.u[1] instance m m(W=3) shared=top.x.u[2] params: W=3",
          "node top.x.u[0] instance m m(W=3) shared=top.x.u[2] params: W=3", "node top.y instance mid mid params: N=2",
          "node top.y.u array m -", "node top.y.u[1] instance m m(W=2) params: W=2",
          "node top.y.u[0] instance m m(W=2) shared=top.y.u[1] params: W=2"},
         {}},
        {"unknown_unit", m + "module top (input a);\n  nosuch n(.a(a));\n  m k(.a(a));\nendmodule\n",
         {"--top", "top", "--message-type", "VERI-1063=warning"},
         {"node top top top top", "node top.n unknown nosuch -", "node top.k instance m m params: W=1"},
         {"instantiating unknown module 'nosuch' (VERI-1063)"}},
        {"nested_units",
         m + "module top (input a);\n  module inner;\n    m #(7) k(.a(1'b0));\n  endmodule\n"
             "  module used;\n  endmodule\n  used e();\nendmodule\n",
         {"--top", "top"},
         {"node top top top top", "node top.e instance used used", "node top.inner instance inner inner",
          "node top.inner.k instance m m(W=7) params: W=7"},
         {}},
        {"one_node_per_package",
         "package pk;\n  localparam int P = 3;\nendpackage\n" + m +
             "module p1 (input a);\n  import pk::*;\n  m #(P) x(.a(a));\nendmodule\n"
             "module p2 (input a);\n  import pk::*;\nendmodule\n"
             "module top (input a);\n  p1 b(.a(a));\n  p2 c(.a(a));\nendmodule\n",
         {"--top", "top"},
         {"node top top top top", "node top.b instance p1 p1", "node top.b.x instance m m(W=3) params: W=3",
          "node top.c instance p2 p2", "node pk package pk pk"},
         {}},
        {"package_constant_actuals",
         "package p;\n  typedef enum int unsigned {A, B, C} k_e;\n  localparam int D = 5;\nendpackage\n"
         "module m #(parameter p::k_e K = p::A, parameter int N = 1) ();\nendmodule\n"
         "module top;\n  m #(.K(p::C), .N(p::D)) u();\nendmodule\n",
         {"--top", "top"},
         {"node top top top top", "node top.u instance m m(K=C,N=5) params: K=C N=5", "node p package p p"},
         {}},
        {"interface_instance",
         "interface bus #(parameter N = 2);\n  logic [N-1:0] d;\nendinterface\nmodule top;\n  bus #(4) b();\nendmodule\n",
         {"--top", "top"},
         {"node top top top top", "node top.b instance bus bus(N=4) params: N=4"},
         {}},
        {"generate_after_the_instances",
         m + "module top (input a);\n  genvar i;\n  for (i = 0; i < 2; i = i + 1) begin : g\n    m x(.a(a));\n  end\n"
             "  if (1) begin : h\n    m y(.a(a));\n  end\n  m z(.a(a));\nendmodule\n",
         {"--top", "top"},
         {"node top top top top", "node top.z instance m m params: W=1", "node top.g for - -", "node top.g[0] iteration - -",
          "node top.g[0].x instance m m shared=top.z params: W=1", "node top.g[1] iteration - -",
          "node top.g[1].x instance m m shared=top.z params: W=1", "node top.h generate - -",
          "node top.h.y instance m m shared=top.z params: W=1"},
         {}},
        {"top_overrides_reach_children",
         m + "module top #(parameter W = 4, parameter V = W + 1) (input a);\n  m #(W * 2) c(.a(a));\n"
             "  m #(.W(V)) d(.a(a));\nendmodule\n",
         {"--top", "top", "-G", "W=16"},
         {"node top top top top(W=16) params: W=16 V=17", "node top.c instance m m(W=32) params: W=32",
          "node top.d instance m m(W=17) params: W=17"},
         {}},
        {"tops_of_the_listing",
         m + "module t1 (input a);\n  m #(3) k(.a(a));\nendmodule\nmodule t2;\nendmodule\n", {},
         {"node t1 top t1 t1", "node t1.k instance m m(W=3) params: W=3", "node t2 top t2 t2"},
         {}},
    };
    for (const Case &c : cases) {
        const ToolRun run = RunHier(dir, std::string(c.name) + ".sv", c.source, c.args);
        EXPECT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(JoinLines(HierNodeLines(run.out)), JoinLines(c.lines)) << c.name << "\n" << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, "ERROR"), 0u) << c.name << run.err;
        for (const std::string &message : c.messages)
            EXPECT_EQ(CountOf(run.out + run.err, message), 1u) << c.name << ": " << message << "\n" << run.err;
    }
}

// The actuals of an instantiation against the unit's parameters: each fault reported once
// and no tree printed; two values for one name: the first wins.
TEST(Hdlx2HierTree, ParameterAssociation)
{
    ToolDir dir;
    struct Case {
        const char *actuals;
        int status;
        std::vector<std::string> messages;  // each exactly once
        const char *line;                  // the instance's node line, when printed
    };
    const Case cases[] = {
        {"#(.NOPE(1))", 1, {"module 'mid' does not have a parameter named NOPE (VERI-1184)"}, nullptr},
        {"#(.L(1))", 1, {"localparam 'L' cannot be overwritten (VERI-1196)"}, nullptr},
        {"#(.z(1))", 1, {"'z' is not a parameter (VERI-1262)"}, nullptr},
        {"#(1, 2, 3)", 1, {"too many parameters for module instance 'u3' (VERI-1150)"}, nullptr},
        {"#(.W(logic))", 1, {"value for parameter 'W' is not constant (VERI-1159)"}, nullptr},
        {"#(.W(5))", 1,
         {"parameter 'Q' has no actual or default value (VERI-1794)", "INFO: 'Q' is in instance 'u3' of 'mid' (VERI-2406)"},
         nullptr},
        {"#(.Q(1), .W(2), .W(3))", 0, {}, "node top.u3 instance mid mid(W=2,Q=1) params: W=2 Q=1"},
        {"#(2, 6)", 0, {}, "node top.u3 instance mid mid(W=2,Q=6) params: W=2 Q=6"},
    };
    for (const Case &c : cases) {
        const std::string source = std::string("module mid #(parameter W = 8, parameter Q, localparam L = 2) (input a);\n"
                                               "  wire z;\nendmodule\nmodule top (input a);\n  mid ") +
                                   c.actuals + " u3(.a(a));\nendmodule\n";
        const ToolRun run = RunHier(dir, "assoc.sv", source, {"--top", "top"});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.status) << c.actuals << all;
        for (const std::string &message : c.messages) EXPECT_EQ(CountOf(all, message), 1u) << c.actuals << ": " << message << "\n" << all;
        EXPECT_EQ(CountOf(all, "ERROR"), c.messages.empty() ? 0u : 1u) << c.actuals << all;
        if (c.line) {
            EXPECT_TRUE(HasLine(run.out, c.line)) << c.actuals << "\n" << run.out;
        } else {
            EXPECT_TRUE(HierNodeLines(run.out).empty()) << c.actuals << run.out;
        }
    }
}

// What the tree cannot show is refused with a message and nothing printed: a VHDL top, a
// defparam in a generated scope that holds no instance (it could reach only outside the scope),
// a unit that is not there, a module instance in a program.
TEST(Hdlx2HierTree, RefusedClearly)
{
    ToolDir dir;
    struct Case {
        const char *file;
        const char *source;
        const char *top;
        const char *message;
    };
    const Case cases[] = {
        {"e.vhd", "entity e is\nend entity;\narchitecture a of e is\nbegin\nend architecture;\n", "e",
         "hdlx2: the hierarchy tree of VHDL unit 'e' is not built"},
        {"d.v", "module m #(parameter W = 1) ();\nendmodule\nmodule top;\n  m u();\n  if (1) begin : g\n    defparam u.W = 2;\n  end\nendmodule\n",
         "top", "a defparam reaching no instance of a node under hierarchy-tree elaboration is not yet supported for synthesis (VERI-1333)"},
        {"n.v", "module top;\nendmodule\n", "nosuch", "hdlx2: top unit 'nosuch' not found"},
        {"p.sv", "module leaf;\nendmodule\nprogram p;\n  leaf u();\nendprogram\n", "p",
         "'leaf' is not a checker and cannot be instantiated in program 'p' (VERI-2403)"},
    };
    for (const Case &c : cases) {
        const ToolRun run = RunHier(dir, c.file, c.source, {"--top", c.top});
        EXPECT_EQ(run.status, 1) << c.file << run.err;
        EXPECT_EQ(CountOf(run.err, c.message), 1u) << c.file << run.err;
        EXPECT_TRUE(HierNodeLines(run.out).empty()) << c.file << run.out;
    }
}

// Recursion is reported once at the instance that repeats; a chain of distinct units builds up
// to the depth limit on an 8 MB stack and is refused one level past it; an array of a billion
// elements is refused at once.
TEST(Hdlx2HierTree, RecursionDepthAndArrayBounds)
{
    ToolDir dir;
    struct Recursive {
        const char *source;
        const char *top;
        const char *message;
    };
    const Recursive recursive[] = {
        {"module r (input a);\n  r u(.a(a));\nendmodule\n", "r", "illegal recursive instantiation of instance 'u' (VERI-1236)"},
        {"module a (input x);\n  b u(.x(x));\nendmodule\nmodule b (input x);\n  a u(.x(x));\nendmodule\n", "a",
         "illegal recursive instantiation of instance 'u' (VERI-1236)"},
        {"module a #(parameter N = 1) (input x);\n  b #(N) u(.x(x));\n  b #(N) v(.x(x));\nendmodule\n"
         "module b #(parameter N = 1) (input x);\n  a #(N) w(.x(x));\n  a #(N) u(.x(x));\nendmodule\n",
         "a", "illegal recursive instantiation of instance '"},
        {"module m #(parameter N = 0) (input x);\n  m #(N + 1) u(.x(x));\nendmodule\n", "m",
         "illegal recursive instantiation of instance 'u' (VERI-1236)"},
        {"module m #(parameter N = 0) (input x);\n  m #(N + 1) u(.x(x));\nendmodule\n", "m --set max_hier_tree_depth_for_recursion=2000",
         "stack overflow on recursion of 'm'; limit of 1000 was exceeded (VERI-1244)"},
        {"module m (input x);\nendmodule\nmodule top (input x);\n  m u [0:1000000000] (.x(x));\nendmodule\n", "top",
         "illegal range [0:1000000000] in array instance 'u' (VERI-2494)"},
    };
    // With and without folding (a search on every instance, or from the threshold on); a loop
    // limit that is not positive keeps the default budget.
    for (const char *fold : {"1", "0 --set veri_loop_limit=0"}) {
        for (const Recursive &c : recursive) {
            const std::string file = dir.File("rec.v");
            WriteText(file, c.source);
            // A guard against a hang, not a timing.
            const ToolRun run = RunShell("timeout 60 '" + ToolPath() + "' --hier --set hier_fold_hier_tree_nodes=" + fold +
                                         " --top " + c.top + " '" + file + "'");
            EXPECT_EQ(run.status, 1) << fold << c.source << run.err;
            EXPECT_EQ(CountOf(run.err, c.message), 1u) << fold << c.source << run.err.substr(0, 2000);
            EXPECT_EQ(CountOf(run.err, "ERROR"), 1u) << fold << c.source << run.err.substr(0, 2000);
        }
    }
    struct Chain {
        int levels;
        int status;
    };
    const Chain chains[] = {{300, 0}, {1001, 0}, {1002, 1}};
    for (const Chain &c : chains) {
        std::string text = "module c0 (input a);\nendmodule\n";
        for (int i = 1; i < c.levels; i++)
            text += "module c" + std::to_string(i) + " (input a);\n  c" + std::to_string(i - 1) + " u(.a(a));\nendmodule\n";
        const std::string file = dir.File("chain" + std::to_string(c.levels) + ".v");
        WriteText(file, text);
        const ToolRun run = RunShell("ulimit -s 8192 && '" + ToolPath() + "' --hier --top c" + std::to_string(c.levels - 1) +
                                     " '" + file + "'");
        EXPECT_EQ(run.status, c.status) << c.levels << run.err.substr(0, 2000);
        if (c.status) {
            EXPECT_EQ(CountOf(run.err, "stack overflow on recursion of 'c0'; limit of 1000 was exceeded (VERI-1244)"), 1u)
                << run.err.substr(0, 2000);
            EXPECT_TRUE(HierNodeLines(run.out).empty());
        } else {
            EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << c.levels << run.err.substr(0, 2000);
            const std::vector<std::string> lines = HierNodeLines(run.out);
            ASSERT_EQ(lines.size(), (size_t)c.levels);
            std::string deepest = "c" + std::to_string(c.levels - 1);
            for (int i = 1; i < c.levels; i++) deepest += ".u";
            EXPECT_EQ(lines.back(), "node " + deepest + " instance c0 c0");
        }
    }
}

// Enum literals are valued under each node's parameters: x or z in a 2-state enum, implicit
// values after x or z, a sized literal of another width, values out of range, duplicates;
// a width from a parameter faults in the instance that makes it too narrow only.
TEST(Hdlx2HierTree, EnumValuesPerNode)
{
    ToolDir dir;
    struct Case {
        const char *type;
        const char *instances;
        std::vector<std::string> messages;  // the errors, each once
    };
    const Case cases[] = {
        {"bit [1:0] {A = 2'bx1, B}", "mid u();",
         {"'x' or 'z' value in 2-state enum 'A' is not allowed (VERI-1259)",
          "cannot create implicit enum value for 'B' because previous value contains 'x' or 'z' (VERI-1260)"}},
        {"logic [1:0] {A = 2'bx1, B}", "mid u();",
         {"cannot create implicit enum value for 'B' because previous value contains 'x' or 'z' (VERI-1260)"}},
        {"logic [1:0] {A = 2'bx1, B = 2'b10}", "mid u();", {}},
        {"bit [1:0] {A = 3, B}", "mid u();",
         {"enum member 'B' has a value that is outside the representable range of the enum (VERI-1628)"}},
        {"bit [3:0] {A = 3'd1}", "mid u();", {"enum literal 'A' width (3) must match enum width (4) (VERI-1629)"}},
        {"{A = 1, B = 1}", "mid u();", {"duplicate member values in enum definition for enum literal 'B' (VERI-1319)"}},
        {"{X = 2, Y = 1, Z}", "mid u();", {"duplicate member values in enum definition for enum literal 'Z' (VERI-1319)"}},
        {"logic signed [3:0] {A = -8, B = 7, C}", "mid u();",
         {"enum member 'C' has a value that is outside the representable range of the enum (VERI-1628)"}},
        {"{A, B, C}", "mid u();", {}},
        {"logic [W-1:0] {A = W + 1, B}", "mid #(8) u8();", {}},
        {"logic [W-1:0] {A = W + 1, B}", "mid #(8) u8();\n  mid #(2) u2();",
         {"enum member 'B' has a value that is outside the representable range of the enum (VERI-1628)"}},
    };
    for (const Case &c : cases) {
        const std::string source = std::string("module mid #(parameter W = 4);\n  typedef enum ") + c.type +
                                   " e_t;\n  e_t v;\nendmodule\nmodule top;\n  " + c.instances + "\nendmodule\n";
        const ToolRun run = RunHier(dir, "enum.sv", source, {"--top", "top"});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.messages.empty() ? 0 : 1) << c.type << all;
        EXPECT_EQ(CountOf(all, "ERROR"), c.messages.size()) << c.type << all;
        for (const std::string &message : c.messages) EXPECT_EQ(CountOf(all, message), 1u) << c.type << ": " << message << "\n" << all;
    }
}

// The paths and parameter values of the tree, shared entries expanded, are the ones each
// instance of an Icarus run displays with %m; a design with one actual changed is told apart.
TEST(Hdlx2HierTree, PathsAndValuesMatchSimulation)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "no iverilog";
    ToolDir dir;
    struct Design {
        const char *name;
        std::string source;
    };
    const std::string leaf = "module leaf #(parameter P = 1, parameter Q = P * 2) ();\n"
                             "  initial $display(\"%m P=%0d Q=%0d\", P, Q);\nendmodule\n";
    const Design designs[] = {
        {"positional_named",
         leaf + "module top;\n  leaf #(3) a();\n  leaf #(.Q(5), .P(4)) b();\n  leaf c();\n  leaf #(3) d();\n"
                "  initial $display(\"%m P=0 Q=0\");\nendmodule\n"},
        {"parent_actuals",
         leaf + "module mid #(parameter W = 2, parameter V = W + 10) ();\n  leaf #(W) x();\n  leaf #(.P(V), .Q(W)) y();\n"
                "  initial $display(\"%m P=%0d Q=%0d\", W, V);\nendmodule\n"
                "module top;\n  mid #(5) m1();\n  mid m2();\n  mid #(.W(2)) m3();\n"
                "  initial $display(\"%m P=0 Q=0\");\nendmodule\n"},
        {"arrays",
         leaf + "module top;\n  leaf #(7) arr [1:0] ();\n  leaf #(.P(9)) col [0:3] ();\n"
                "  initial $display(\"%m P=0 Q=0\");\nendmodule\n"},
        {"four_levels",
         leaf + "module l3 #(parameter A = 1) ();\n  leaf #(A + 1) z();\n  initial $display(\"%m P=%0d Q=0\", A);\nendmodule\n"
                "module l2 #(parameter A = 1) ();\n  l3 #(A * 3) y();\n  l3 #(A) w();\n"
                "  initial $display(\"%m P=%0d Q=0\", A);\nendmodule\n"
                "module l1 #(parameter A = 1) ();\n  l2 #(A + 2) x();\n  initial $display(\"%m P=%0d Q=0\", A);\nendmodule\n"
                "module top;\n  l1 #(4) p();\n  l1 q();\n  initial $display(\"%m P=0 Q=0\");\nendmodule\n"},
        {"package_values",
         "package pk;\n  localparam int P = 6;\nendpackage\n" + leaf +
             "module top;\n  import pk::*;\n  leaf #(pk::P) a();\n  leaf #(P + 1, pk::P) b();\n"
             "  initial $display(\"%m P=0 Q=0\");\nendmodule\n"},
    };
    // What each design shows: "PATH P=.. Q=..", from the tree (the unit's first two values)
    // and from the simulation.
    auto tree_view = [](const std::string &out) {
        std::vector<std::string> view;
        for (const std::string &line : UnfoldHierNodes(HierNodeLines(out))) {
            std::istringstream fields(line);
            std::string node, path, kind, unit, sig;
            fields >> node >> path >> kind >> unit >> sig;
            if (kind != "instance" && kind != "top") continue;
            std::string values = " P=0 Q=0";
            const size_t params = line.find(" params: ");
            if (params != std::string::npos) {
                std::istringstream named(line.substr(params + 9));
                std::string first, second;
                named >> first >> second;
                // A unit with one parameter shows 0 for the second.
                values = " P=" + first.substr(first.find('=') + 1) +
                         " Q=" + (second.empty() ? std::string("0") : second.substr(second.find('=') + 1));
            }
            view.push_back(path + values);
        }
        std::sort(view.begin(), view.end());
        return view;
    };
    auto sim_view = [](const std::string &out) {
        std::vector<std::string> view;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.find(" P=") != std::string::npos) view.push_back(line);
        std::sort(view.begin(), view.end());
        return view;
    };
    // One simulation run for every design and the mutant (the second design with one actual
    // changed), each output after a marker line.
    const std::string mutant = std::string(designs[1].source).replace(designs[1].source.find("mid #(5) m1"), 11, "mid #(6) m1");
    std::string command = "cd '" + dir.Path() + "'";
    std::vector<std::string> names;
    for (const Design &d : designs) names.push_back(d.name);
    names.push_back("mutant");
    for (size_t i = 0; i < names.size(); i++) {
        const std::string file = dir.File(names[i] + ".sv");
        WriteText(file, i < std::size(designs) ? designs[i].source : mutant);
        command += " && echo '=== " + names[i] + "' && iverilog -g2012 -o " + names[i] + ".vvp " + names[i] + ".sv && vvp -n " +
                   names[i] + ".vvp";
    }
    const ToolRun sim = RunShell(command);
    ASSERT_EQ(sim.status, 0) << sim.out << sim.err;
    std::map<std::string, std::string> outputs = OutputSections(sim.out);
    for (const Design &d : designs) {
        const ToolRun run = RunTool({"--hier", "--top", "top", dir.File(std::string(d.name) + ".sv")});
        ASSERT_EQ(run.status, 0) << d.name << run.err;
        const std::vector<std::string> expected = sim_view(outputs[d.name]);
        EXPECT_FALSE(expected.empty()) << d.name;
        EXPECT_EQ(tree_view(run.out), expected) << d.name << "\n" << run.out << "\n" << outputs[d.name];
    }
    // The negative control: the tree of the unchanged design does not match the mutant's run.
    const ToolRun original = RunTool({"--hier", "--top", "top", dir.File(std::string(designs[1].name) + ".sv")});
    EXPECT_NE(tree_view(original.out), sim_view(outputs["mutant"]));
    const ToolRun changed = RunTool({"--hier", "--top", "top", dir.File("mutant.sv")});
    EXPECT_EQ(tree_view(changed.out), sim_view(outputs["mutant"]));
}

// The tree is built and deleted without touching the analysed parse trees: what --print writes
// after --hier is what it writes without it. Through tree-based elaboration, --hier prints the
// tree before the instance lines of the netlists.
TEST(Hdlx2HierTree, ParseTreeLeftAsItWas)
{
    ToolDir dir;
    const std::string source =
        "package pk;\n  localparam int P = 3;\nendpackage\n"
        "module leaf #(parameter X = 1, parameter Y = X + 1) (input a, output y);\n"
        "  typedef enum logic [X:0] {A = X, B} e_t;\n  e_t s;\n  assign y = a;\nendmodule\n"
        "module mid #(parameter W = 8) (input a, output y);\n  import pk::*;\n  leaf #(W + P) l(.a(a), .y(y));\nendmodule\n"
        "module top (input [3:0] a, output [3:0] y);\n  mid #(4) u1(.a(a[0]), .y(y[0]));\n  mid #(4) u2(.a(a[1]), .y(y[1]));\n"
        "  mid #(.W(2)) arr [1:0] (.a(a[3:2]), .y(y[3:2]));\nendmodule\n";
    const std::string file = dir.File("design.sv");
    WriteText(file, source);
    const ToolRun with = RunTool({"--hier", "--top", "top", "--print", dir.File("with.txt"), file});
    const ToolRun without = RunTool({"--top", "top", "--print", dir.File("without.txt"), file});
    ASSERT_EQ(with.status, 0) << with.err;
    ASSERT_EQ(without.status, 0) << without.err;
    EXPECT_EQ(HierNodeLines(with.out).size(), 9u) << with.out;
    const std::string printed = ReadFile(dir.File("without.txt"));
    EXPECT_FALSE(printed.empty());
    EXPECT_EQ(ReadFile(dir.File("with.txt")), printed);

    const std::string plain = dir.File("plain.v");
    WriteText(plain, "module leaf (input a, output y);\n  assign y = a;\nendmodule\n"
                     "module top (input a, output y, output z);\n  leaf l1(.a(a), .y(y));\n  leaf l2(.a(a), .y(z));\nendmodule\n");
    const ToolRun tree = RunElaborate(plain, "top", dir.File("plain_net.v"),
                                      {"--set", "hierarchy_tree_based_elaboration=1", "--hier"});
    ASSERT_EQ(tree.status, 0) << tree.err;
    EXPECT_EQ(JoinLines(HierNodeLines(tree.out)),
              "node top top top top\nnode top.l1 instance leaf leaf\nnode top.l2 instance leaf leaf shared=top.l1\n");
    EXPECT_LT(tree.out.find("node top.l2"), tree.out.find("inst top "));
    EXPECT_TRUE(HasLine(tree.out, "inst top.l2 cell='leaf' uses=2")) << tree.out;
}

} // namespace
