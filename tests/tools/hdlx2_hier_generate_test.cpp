// Generate constructs in the hierarchy tree (`hdlx2 --hier`): loops become a "for" node with
// one "iteration" node per genvar value, if and case generates make the chosen alternative's
// "generate" node, under each node's own parameter values; the faults of non-constant
// conditions, runaway loops and one budget for nested loops; recursion through a parameter
// countdown; the paths and values Icarus shows for the same designs, and their netlists
// proven equal to the sources by Yosys.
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

const char *const kLeaf = "module leaf #(parameter D = 0) (input a);\nendmodule\n";
// The unit-by-unit road the tree road is compared with (`--elaborate` takes the tree road).
const std::vector<std::string> kUnitRoad = {"--set", "hierarchy_tree_based_elaboration=0"};
// Both roads with the error of a module instance in an interface (VERI-1681) downgraded: they
// build the instance then.
const std::vector<std::string> kUnitRoadModulesInInterfaces = {"--set", "hierarchy_tree_based_elaboration=0", "--message-type",
                                                               "VERI-1681=warning"};
const std::vector<std::string> kTreeModulesInInterfaces = {"--set", "hierarchy_tree_based_elaboration=1", "--message-type",
                                                           "VERI-1681=warning"};

// The nodes of loops, iterations and chosen alternatives, exactly and in order, with the
// values each instance receives.
TEST(Hdlx2HierGenerate, NodesOfGenerateConstructs)
{
    ToolDir dir;
    const std::string leaf = kLeaf;
    const std::string branches = leaf + "module top #(parameter W = 16) (input a);\n"
                                        "  if (W > 8) begin : big\n    leaf #(1) x(.a(a));\n"
                                        "  end else begin : narrow\n    leaf #(2) x(.a(a));\n  end\nendmodule\n";
    const std::string chain = leaf + "module top #(parameter S = 2) (input a);\n"
                                     "  if (S == 0) begin : zero leaf #(0) l(.a(a)); end\n"
                                     "  else if (S == 1) begin : one leaf #(1) l(.a(a)); end\n"
                                     "  else if (S == 2) begin : two leaf #(2) l(.a(a)); end\n"
                                     "  else begin : many leaf #(9) l(.a(a)); end\nendmodule\n";
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"loop_counts_up",
         leaf + "module top (input a);\n  for (genvar i = 0; i < 4; i++) begin : g\n    leaf #(.D(i)) l(.a(a));\n  end\nendmodule\n",
         {},
         {"node top top top top", "node top.g for - -", "node top.g[0] iteration - -", "node top.g[0].l instance leaf leaf params: D=0",
          "node top.g[1] iteration - -", "node top.g[1].l instance leaf leaf(D=1) params: D=1", "node top.g[2] iteration - -",
          "node top.g[2].l instance leaf leaf(D=2) params: D=2", "node top.g[3] iteration - -",
          "node top.g[3].l instance leaf leaf(D=3) params: D=3"}},
        {"loop_counts_down_through_negative_values",
         leaf + "module top (input a);\n  genvar i;\n  for (i = 1; i >= -2; i = i - 1) begin : g\n    leaf #(i * 2) l(.a(a));\n"
                "  end\nendmodule\n",
         {},
         {"node top top top top", "node top.g for - -", "node top.g[1] iteration - -",
          "node top.g[1].l instance leaf leaf(D=2) params: D=2", "node top.g[0] iteration - -",
          "node top.g[0].l instance leaf leaf params: D=0", "node top.g[-1] iteration - -",
          "node top.g[-1].l instance leaf leaf(D=-2) params: D=-2", "node top.g[-2] iteration - -",
          "node top.g[-2].l instance leaf leaf(D=-4) params: D=-4"}},
        {"loop_false_at_once_leaves_no_node",
         leaf + "module top #(parameter N = 0) (input a);\n  for (genvar i = 0; i < N; i++) begin : g\n    leaf l(.a(a));\n"
                "  end\n  leaf k(.a(a));\nendmodule\n",
         {},
         {"node top top top top params: N=0", "node top.k instance leaf leaf params: D=0"}},
        {"nested_loop_bound_by_outer_genvar",
         leaf + "module top (input a);\n  for (genvar i = 1; i < 3; i++) begin : r\n"
                "    for (genvar j = 0; j < i; j++) begin : c\n      leaf #(10 * i + j) l(.a(a));\n    end\n  end\nendmodule\n",
         {},
         {"node top top top top", "node top.r for - -", "node top.r[1] iteration - -", "node top.r[1].c for - -",
          "node top.r[1].c[0] iteration - -", "node top.r[1].c[0].l instance leaf leaf(D=10) params: D=10",
          "node top.r[2] iteration - -", "node top.r[2].c for - -", "node top.r[2].c[0] iteration - -",
          "node top.r[2].c[0].l instance leaf leaf(D=20) params: D=20", "node top.r[2].c[1] iteration - -",
          "node top.r[2].c[1].l instance leaf leaf(D=21) params: D=21"}},
        {"if_takes_then", branches, {},
         {"node top top top top params: W=16", "node top.big generate - -", "node top.big.x instance leaf leaf(D=1) params: D=1"}},
        {"if_takes_else", branches, {"-G", "W=4"},
         {"node top top top top(W=4) params: W=4", "node top.narrow generate - -",
          "node top.narrow.x instance leaf leaf(D=2) params: D=2"}},
        {"else_if_chain", chain, {},
         {"node top top top top params: S=2", "node top.two generate - -", "node top.two.l instance leaf leaf(D=2) params: D=2"}},
        {"else_if_chain_falls_through", chain, {"-G", "S=7"},
         {"node top top top top(S=7) params: S=7", "node top.many generate - -",
          "node top.many.l instance leaf leaf(D=9) params: D=9"}},
        {"case_matches_at_the_common_width",
         leaf + "module top #(parameter [1:0] K = 2'b01) (input a);\n  case (K)\n    2'b00: begin : zero leaf #(0) l(.a(a)); end\n"
                "    1: begin : one leaf #(1) l(.a(a)); end\n    default: begin : other leaf #(3) l(.a(a)); end\n  endcase\nendmodule\n",
         {},
         {"node top top top top params: K=1", "node top.one generate - -", "node top.one.l instance leaf leaf(D=1) params: D=1"}},
        {"case_default",
         leaf + "module top #(parameter K = 5) (input a);\n  case (K)\n    0, 1: begin : low leaf #(0) l(.a(a)); end\n"
                "    default: begin : other leaf #(3) l(.a(a)); end\n  endcase\nendmodule\n",
         {},
         {"node top top top top params: K=5", "node top.other generate - -", "node top.other.l instance leaf leaf(D=3) params: D=3"}},
        {"loop_in_chosen_alternative_of_child",
         leaf + "module mid #(parameter N = 1) (input a);\n  if (N > 1) begin : many\n"
                "    for (genvar i = 0; i < N; i++) begin : g leaf #(N + i) l(.a(a)); end\n"
                "  end else begin : single\n    leaf #(N) l(.a(a));\n  end\nendmodule\n"
                "module top (input a);\n  mid #(2) p(.a(a));\n  mid q(.a(a));\nendmodule\n",
         {},
         {"node top top top top", "node top.p instance mid mid(N=2) params: N=2", "node top.p.many generate - -",
          "node top.p.many.g for - -", "node top.p.many.g[0] iteration - -", "node top.p.many.g[0].l instance leaf leaf(D=2) params: D=2",
          "node top.p.many.g[1] iteration - -", "node top.p.many.g[1].l instance leaf leaf(D=3) params: D=3",
          "node top.q instance mid mid params: N=1", "node top.q.single generate - -",
          "node top.q.single.l instance leaf leaf(D=1) params: D=1"}},
        {"array_in_loop_with_bounds_from_genvar",
         leaf + "module top (input a);\n  for (genvar i = 1; i < 3; i++) begin : g\n    leaf #(i) u [i-1:0] (.a(a));\n  end\nendmodule\n",
         {},
         {"node top top top top", "node top.g for - -", "node top.g[1] iteration - -", "node top.g[1].u array leaf -",
          "node top.g[1].u[0] instance leaf leaf(D=1) params: D=1", "node top.g[2] iteration - -", "node top.g[2].u array leaf -",
          "node top.g[2].u[1] instance leaf leaf(D=2) params: D=2",
          "node top.g[2].u[0] instance leaf leaf(D=2) shared=top.g[2].u[1] params: D=2"}},
        {"unnamed_blocks_add_no_path_component",
         leaf + "module top (input a);\n  if (1) begin\n    leaf #(4) q(.a(a));\n  end\nendmodule\n",
         {},
         {"node top top top top", "node top. generate - -", "node top.q instance leaf leaf(D=4) params: D=4"}},
        {"unnamed_blocks_named_by_their_position",
         leaf + "module top (input a);\n  leaf k(.a(a));\n  if (1) begin\n    leaf #(4) q(.a(a));\n  end\n"
                "  for (genvar i = 0; i < 1; i++) begin\n    leaf #(5) r(.a(a));\n  end\nendmodule\n",
         {"--set", "veri_create_name_for_unnamed_gen_block=1"},
         {"node top top top top", "node top.k instance leaf leaf params: D=0", "node top.genblk1 generate - -",
          "node top.genblk1.q instance leaf leaf(D=4) params: D=4", "node top.genblk2 for - -", "node top.genblk2[0] iteration - -",
          "node top.genblk2[0].r instance leaf leaf(D=5) params: D=5"}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = {"--top", "top"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = RunHier(dir, std::string(c.name) + ".sv", c.source, args);
        EXPECT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(JoinLines(HierNodeLines(run.out)), JoinLines(c.lines)) << c.name << "\n" << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, "ERROR"), 0u) << c.name << run.err;
    }
}

// What cannot be expanded is an error at the construct, reported once, and no tree is printed;
// a loop that never ends stops at its limit, at 100 times the default without one, and nested
// loops stop together at one budget. A guard against a hang, not a timing.
TEST(Hdlx2HierGenerate, FaultsAndLimits)
{
    ToolDir dir;
    struct Case {
        const char *name;
        std::string body;  // of module top (input a), after a genvar i
        std::vector<std::string> args;
        std::string message;
    };
    const std::string never = "  for (i = 0; i >= 0; i = i + 0) begin : g\n    leaf #(i) l(.a(a));\n  end\n";
    const Case cases[] = {
        {"same_genvar_nested",
         "  for (i = 0; i < 2; i = i + 1) begin : g\n    for (i = 0; i < 2; i = i + 1) begin : h\n      leaf l(.a(a));\n"
         "    end\n  end\n",
         {}, "nested generate-for loop cannot be controlled by the same genvar 'i' (VERI-1454)"},
        {"loop_limit", never, {"--set", "veri_loop_limit=10"}, "loop count limit of 10 exceeded; condition is never false (VERI-1066)"},
        {"no_loop_limit", "  for (i = 0; i >= 0; i = i + 1) begin : g\n  end\n", {"--set", "veri_loop_limit=0"},
         "loop count exceeds 500000, while no loop limit is set (VERI-2567)"},
        {"nested_loops_share_one_budget",
         "  genvar j, k;\n  for (i = 0; i < 200; i = i + 1) begin : x\n    for (j = 0; j < 200; j = j + 1) begin : y\n"
         "      for (k = 0; k < 200; k = k + 1) begin : z\n      end\n    end\n  end\n",
         {}, "loop count limit of 500000 exceeded; condition is never false (VERI-1066)"},
        {"arrays_in_loops_share_the_budget",
         "  for (i = 0; i < 100; i = i + 1) begin : x\n    leaf u [9999:0] (.a(a));\n  end\n", {"--set", "veri_loop_limit=100"},
         "loop count limit of 10000 exceeded; condition is never false (VERI-1066)"},
        {"loop_condition_not_constant", "  for (i = 0; i < $test$plusargs(\"n\") + 2; i = i + 1) begin : g\n  end\n", {},
         "failed to unroll non-static generate-for loop (VERI-1241)"},
        {"if_condition_not_constant",
         "  if ($test$plusargs(\"n\")) begin : t\n    leaf x(.a(a));\n  end else begin : f\n    leaf y(.a(a));\n  end\n", {},
         "constant expression is required here (VERI-1240)"},
        {"case_expression_not_constant", "  case ($test$plusargs(\"n\"))\n    1: begin : c leaf z(.a(a)); end\n  endcase\n", {},
         "generate-case expression is not constant (VERI-1034)"},
        {"condition_through_an_interface_port",
         "  bus b();\n  user #(1) u(.p(b));\nendmodule\ninterface bus #(parameter N = 2);\nendinterface\n"
         "module user #(parameter M = 1) (bus p);\n  if (p.N > M) begin : wide\n    leaf l(.a(1'b0));\n  end\n",
         {}, "a generate expression with a selected name in the hierarchy tree is not yet supported for synthesis (VERI-1333)"},
        {"case_item_not_constant",
         "  case (2'b01)\n    $test$plusargs(\"n\"): begin : c leaf z(.a(a)); end\n    2'b01: begin : d leaf w(.a(a)); end\n  endcase\n",
         {}, "generate-case item condition is not constant (VERI-1035)"},
        // A bind written in another unit adds its instance to top's scope after analysis: the
        // chosen block of the same name clashes with it in the tree.
        {"if_label_equal_to_a_bound_instance",
         "  if (1) begin : g\n    leaf l(.a(a));\n  end\nendmodule\nmodule binder;\n  bind top leaf g(.a(a));\n", {},
         "multiple declarations of 'g' (VERI-2178)"},
        {"case_label_equal_to_a_bound_instance",
         "  case (2)\n    2: begin : g\n      leaf l(.a(a));\n    end\n  endcase\nendmodule\nmodule binder;\n"
         "  bind top leaf g(.a(a));\n",
         {}, "multiple declarations of 'g' (VERI-2178)"},
    };
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteText(file, std::string(kLeaf) + "module top (input a);\n  genvar i;\n" + c.body + "endmodule\n");
        std::string command = "timeout 120 '" + ToolPath() + "' --hier --top top";
        for (const std::string &arg : c.args) command += " " + arg;
        const ToolRun run = RunShell(command + " '" + file + "'");
        EXPECT_EQ(run.status, 1) << c.name << run.err;
        EXPECT_EQ(CountOf(run.err, c.message), 1u) << c.name << "\n" << run.err.substr(0, 2000);
        EXPECT_EQ(CountOf(run.err, "ERROR"), 1u) << c.name << "\n" << run.err.substr(0, 2000);
        EXPECT_TRUE(HierNodeLines(run.out).empty()) << c.name;
    }
}

// A unit instantiating itself under a parameter countdown builds one level per value; at the
// recursion threshold (100 by default) the unit repeating on the path is reported, and a
// higher threshold builds it. Elaboration through the tree keeps to that threshold; unit by
// unit a countdown is bounded by the hierarchy depth limit alone (1000) and builds: one
// netlist unit per value below the top, or the report and no netlist.
TEST(Hdlx2HierGenerate, RecursiveCountdown)
{
    ToolDir dir;
    const std::string file = dir.File("countdown.v");
    WriteText(file, "module m #(parameter N = 8) (input a);\n  if (N > 0) begin : sub\n    m #(N - 1) u(.a(a));\n  end\nendmodule\n");
    struct Case {
        int n;
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {{8, {}, 0}, {99, {}, 0}, {150, {}, 1}, {150, {"--set", "max_hier_tree_depth_for_recursion=200"}, 0}};
    for (const Case &c : cases) {
        std::vector<std::string> args = {"--hier", "--top", "m", "-G", "N=" + std::to_string(c.n)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(file);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, c.status) << c.n << run.err.substr(0, 2000);
        if (c.status) {
            EXPECT_EQ(CountOf(run.err, "illegal recursive instantiation of instance 'u' (VERI-1236)"), 1u) << run.err.substr(0, 2000);
            EXPECT_EQ(CountOf(run.err, "ERROR"), 1u) << run.err.substr(0, 2000);
            EXPECT_TRUE(HierNodeLines(run.out).empty());
            continue;
        }
        EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << c.n << run.err.substr(0, 2000);
        // One instance and one generate node per level above the last.
        const std::vector<std::string> lines = HierNodeLines(run.out);
        ASSERT_EQ(lines.size(), (size_t)(2 * c.n + 1)) << c.n;
        std::string deepest = "m";
        for (int i = 0; i < c.n; i++) deepest += ".sub.u";
        EXPECT_EQ(lines.back(), "node " + deepest + " instance m m(N=0) params: N=0") << c.n;
    }
    for (const Case &c : cases) {
        for (const std::string road : {"0", "1"}) {
            std::vector<std::string> extra = {"-G", "N=" + std::to_string(c.n), "--set",
                                              "hierarchy_tree_based_elaboration=" + road};
            extra.insert(extra.end(), c.args.begin(), c.args.end());
            const std::string output = dir.File("countdown_" + std::to_string(c.n) + "_" + road + ".v");
            const ToolRun run = RunElaborate(file, "m", output, extra);
            const int status = road == "1" ? c.status : 0;
            EXPECT_EQ(run.status, status) << c.n << " road " << road << run.err.substr(0, 2000);
            EXPECT_EQ(CountOf(run.err, "illegal recursive instantiation of instance 'u' (VERI-1236)"), status ? 1u : 0u)
                << c.n << " road " << road << run.err.substr(0, 2000);
            EXPECT_EQ(CountOf(ReadFile(output), "\nmodule \\m(N="), status ? 0u : (size_t)c.n) << c.n << " road " << road;
        }
    }
}

// Designs with nested loops, loops inside if generates, instance arrays sized by a parameter,
// loops bounded by a parent's parameter, a case generate and a recursive countdown: the tree (shared entries
// expanded) shows exactly the paths and first parameter values Icarus displays with %m, a
// changed design is told apart; through --elaborate (also through the tree) each netlist is
// proven equal to its source by Yosys, and the changed source is refuted.
TEST(Hdlx2HierGenerate, PathsMatchSimulationAndNetlistsProven)
{
    const std::string leaf = "module leaf #(parameter P = 1) (input [7:0] a, output [7:0] y);\n  assign y = a + P;\n"
                             "`ifdef SIM\n  initial $display(\"%m P=%0d\", P);\n`endif\nendmodule\n";
    const std::string shows_top = "`ifdef SIM\n  initial $display(\"%m P=0\");\n`endif\n";
    struct Design {
        const char *name;
        std::string source;
    };
    const Design designs[] = {
        {"nested_loops",
         leaf + "module top (input [7:0] a, output [7:0] y);\n  wire [47:0] s;\n"
                "  for (genvar i = 0; i < 3; i++) begin : row\n    for (genvar j = 0; j < 2; j++) begin : col\n"
                "      leaf #(.P(i * 10 + j)) u(.a(a), .y(s[(i * 2 + j) * 8 +: 8]));\n    end\n  end\n"
                "  assign y = s[7:0] ^ s[15:8] ^ s[23:16] ^ s[31:24] ^ s[39:32] ^ s[47:40];\n" +
                    shows_top + "endmodule\n"},
        {"loops_in_if_generates",
         leaf + "module mid #(parameter N = 2, parameter USE = 1) (input [7:0] a, output [7:0] y);\n  wire [8 * N - 1:0] s;\n"
                "  if (USE) begin : on\n    for (genvar i = 0; i < N; i++) begin : g\n"
                "      leaf #(.P(N + i)) u(.a(a), .y(s[8 * i +: 8]));\n    end\n"
                "  end else begin : off\n    assign s = {N{a}};\n  end\n  assign y = s[7:0] ^ s[8 * N - 1 -: 8];\n"
                "`ifdef SIM\n  initial $display(\"%m P=%0d\", N);\n`endif\nendmodule\n"
                "module top (input [7:0] a, output [7:0] y);\n  wire [7:0] p, q;\n  mid #(3) m1(.a(a), .y(p));\n"
                "  mid #(.N(2), .USE(0)) m2(.a(a), .y(q));\n  mid m3(.a(a), .y());\n  assign y = p + q;\n" +
                    shows_top + "endmodule\n"},
        {"array_sized_by_parameter",
         leaf + "module mid #(parameter W = 2) (input [7:0] a, output [7:0] y);\n  wire [8 * W - 1:0] s;\n"
                "  leaf #(W) u [W-1:0] (.a(a), .y(s));\n"
                "  for (genvar k = 0; k < W; k++) begin : b\n    leaf #(k + 5) v(.a(s[8 * k +: 8]), .y());\n  end\n"
                "  assign y = s[7:0] - s[8 * W - 1 -: 8];\n"
                "`ifdef SIM\n  initial $display(\"%m P=%0d\", W);\n`endif\nendmodule\n"
                "module top (input [7:0] a, output [7:0] y);\n  wire [7:0] p;\n  mid #(3) x(.a(a), .y(p));\n  mid z(.a(p), .y(y));\n" +
                    shows_top + "endmodule\n"},
        {"case_at_the_common_width",
         leaf + "module top #(parameter [1:0] K = 2'b10) (input [7:0] a, output [7:0] y);\n  case (K)\n"
                "    2'b01: begin : one\n      leaf #(1) u(.a(a), .y(y));\n    end\n    2: begin : two\n      leaf #(2) u(.a(a), .y(y));\n"
                "    end\n    default: begin : other\n      assign y = a;\n    end\n  endcase\n"
                "`ifdef SIM\n  initial $display(\"%m P=%0d\", K);\n`endif\nendmodule\n"},
        {"recursive_countdown",
         "module m #(parameter N = 4) (input [7:0] a, output [7:0] y);\n  if (N > 0) begin : sub\n    wire [7:0] t;\n"
         "    m #(N - 1) u(.a(a), .y(t));\n    assign y = t + N;\n  end else begin : base\n    assign y = a;\n  end\n"
         "`ifdef SIM\n  initial $display(\"%m P=%0d\", N);\n`endif\nendmodule\n"
         "module top (input [7:0] a, output [7:0] y);\n  m #(5) r(.a(a), .y(y));\n" +
             shows_top + "endmodule\n"},
    };
    // "PATH P=VALUE" of every instance: from the tree (the first parameter, 0 without one) and
    // from the simulation.
    auto tree_view = [](const std::string &out) {
        std::vector<std::string> view;
        for (const std::string &line : UnfoldHierNodes(HierNodeLines(out))) {
            std::istringstream fields(line);
            std::string node, path, kind;
            fields >> node >> path >> kind;
            if (kind != "instance" && kind != "top") continue;
            std::string value = "0";
            const size_t params = line.find(" params: ");
            if (params != std::string::npos) {
                std::istringstream named(line.substr(params + 9));
                std::string first;
                named >> first;
                value = first.substr(first.find('=') + 1);
            }
            view.push_back(path + " P=" + value);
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
    const std::string mutant =
        std::string(designs[0].source).replace(designs[0].source.find("i * 10 + j"), 10, "i * 10 + 1");
    if (HasProgram("iverilog") && HasProgram("vvp")) {
        ToolDir dir;
        std::string command = "cd '" + dir.Path() + "'";
        std::vector<std::string> names;
        for (const Design &d : designs) names.push_back(d.name);
        names.push_back("mutant");
        for (size_t i = 0; i < names.size(); i++) {
            WriteText(dir.File(names[i] + ".sv"), i < std::size(designs) ? designs[i].source : mutant);
            command += " && echo '=== " + names[i] + "' && iverilog -g2012 -DSIM -o " + names[i] + ".vvp " + names[i] +
                       ".sv && vvp -n " + names[i] + ".vvp";
        }
        const ToolRun sim = RunShell(command);
        ASSERT_EQ(sim.status, 0) << sim.out << sim.err;
        std::map<std::string, std::string> outputs = OutputSections(sim.out);
        for (const Design &d : designs) {
            const ToolRun run = RunTool({"--hier", "--top", "top", dir.File(std::string(d.name) + ".sv")});
            ASSERT_EQ(run.status, 0) << d.name << run.err;
            const std::vector<std::string> expected = sim_view(outputs[d.name]);
            EXPECT_GE(expected.size(), 2u) << d.name;
            EXPECT_EQ(tree_view(run.out), expected) << d.name << "\n" << run.out << "\n" << outputs[d.name];
        }
        const ToolRun original = RunTool({"--hier", "--top", "top", dir.File(std::string(designs[0].name) + ".sv")});
        EXPECT_NE(tree_view(original.out), sim_view(outputs["mutant"]));
    }
    // Through the unit-by-unit road, and through the tree, where each generated instance and
    // each element of an instance array elaborates from its node.
    const ReferenceChange changes[] = {{"i * 10 + j", "i * 10 + 1"}, {"N + i", "N * i"}, {"s[7:0] - s", "s[7:0] + s"}, {"#(2) u", "#(3) u"}, {"t + N", "t - N"}};
    std::vector<ProofDesign> proofs;
    std::vector<ReferenceChange> refuted;
    for (size_t i = 0; i < std::size(designs); i++) {
        proofs.push_back({designs[i].name, designs[i].source, designs[i].source, false, kUnitRoad});
        refuted.push_back(changes[i]);
        proofs.push_back({std::string(designs[i].name) + "_tree", designs[i].source, designs[i].source, false,
                          {"--set", "hierarchy_tree_based_elaboration=1"}});
        refuted.push_back(changes[i]);
    }
    ExpectProvenAndChangesRefuted(proofs, refuted);
}

// Port connections are checked against the instantiated unit while the tree is built, also
// inside generated scopes (which analysis leaves to elaboration): a named connection to no
// port is an error, positional ones beyond the ports a warning (the tree is still printed),
// an implicit '.name' of an interface port that the instantiating unit does not declare an
// error; a checker's connections against its formals, by position and through '.*'.
TEST(Hdlx2HierGenerate, PortConnectionsChecked)
{
    ToolDir dir;
    const std::string units = "interface bus;\n  logic d;\nendinterface\n"
                              "module leaf (input a, output y);\n  wire w;\n  assign y = a;\nendmodule\nmodule none;\nendmodule\n"
                              "module user (bus p, input a, output y);\n  assign y = a & p.d;\nendmodule\n"
                              "checker chk(logic a, logic b, logic c = 1'b1);\n  assert property (a |-> b);\nendchecker\n";
    struct Case {
        const char *name;
        const char *body;  // of module top (input a, output y)
        int status;
        std::vector<std::string> messages;  // each exactly once
    };
    const Case cases[] = {
        {"named_to_no_port_in_generate", "  if (1) begin : g\n    leaf u(.nosuch(a), .y(y));\n  end\n", 1,
         {"cannot find port 'nosuch' on this module (VERI-1010)"}},
        {"named_to_no_port_in_loop", "  for (genvar i = 0; i < 2; i++) begin : g\n    leaf u(.a(a), .q(y));\n  end\n", 1,
         {"cannot find port 'q' on this module (VERI-1010)"}},
        {"too_many_positional", "  leaf u2(a, y, a);\n", 0, {"too many ports for module instance 'u2' (VERI-2051)"}},
        {"positional_on_a_portless_unit", "  none u3(a);\n", 0, {"too many ports for module instance 'u3' (VERI-2051)"}},
        {"implicit_interface_port_not_declared", "  user u4(.p, .a(a), .y(y));\n", 1,
         {"'p' is not found for implicit .name port connection (VERI-2367)"}},
        {"implicit_interface_port_declared", "  bus p();\n  user u5(.p, .a(a), .y(y));\n", 0, {}},
        {"implicit_interface_port_declared_in_the_block", "  if (1) begin : g\n    bus p();\n    user u8(.p, .a(a), .y(y));\n  end\n",
         0, {}},
        {"implicit_interface_port_declared_around_the_loop",
         "  bus p();\n  for (genvar i = 0; i < 2; i++) begin : g\n    user u9(.p, .a(a), .y());\n  end\n", 0, {}},
        {"implicit_interface_port_not_declared_in_generate",
         "  if (1) begin : g\n    bus q();\n    user u10(.p, .a(a), .y(y));\n  end\n", 1,
         {"'p' is not found for implicit .name port connection (VERI-2367)"}},
        {"named_to_no_port_in_a_unit", "  leaf u11(.a(a), .nosuch(y));\n", 1, {"cannot find port 'nosuch' on this module (VERI-1010)"}},
        {"named_to_a_declaration_that_is_no_port", "  leaf u12(.a(a), .w(y));\n", 1, {"'w' is not a port (VERI-2227)"}},
        {"checker_wildcard_and_default", "  wire b;\n  chk c1(.a(a), .*);\n  chk c2(a, b);\n", 0, {}},
        {"checker_too_many_arguments", "  chk c3(a, a, a, a);\n", 1, {"'chk' expects 3 arguments (VERI-1725)"}},
        {"checker_implicit_not_declared", "  chk c4(.b, .a(a));\n", 1, {"'b' is not found for implicit .name port connection (VERI-2367)"}},
        {"checker_wildcard_not_declared", "  chk c5(.a(a), .*);\n", 1, {"'b' is not found for implicit .* port connection (VERI-2367)"}},
        {"open_and_named_connections", "  leaf u6(.a(a), .y());\n  leaf u7(a, );\n", 0, {}},
    };
    for (const Case &c : cases) {
        const ToolRun run = RunHier(dir, std::string(c.name) + ".sv", units + "module top (input a, output y);\n" + c.body + "endmodule\n",
                                 {"--top", "top"});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.status) << c.name << all;
        for (const std::string &message : c.messages) EXPECT_EQ(CountOf(all, message), 1u) << c.name << ": " << message << "\n" << all;
        EXPECT_EQ(CountOf(all, "ERROR"), c.status ? 1u : 0u) << c.name << all;
        EXPECT_EQ(CountOf(all, "WARNING"), c.status ? 0u : c.messages.size()) << c.name << all;
        EXPECT_EQ(HierNodeLines(run.out).empty(), c.status != 0) << c.name << run.out;
    }
}

// Interface ports connected by name, '.name' and '.*' (the actual found in the instantiating
// unit or, inside a generate block, in the block), to interfaces of other parameter values and
// through a unit's own interface port: on both roads every instance of the user takes its own
// actual's interface (its instances are kept apart, none folded into another), proven equal to
// flat references; a changed reference is refuted.
TEST(Hdlx2HierGenerate, InterfacePortsTakeTheirActualsInterfaces)
{
    const std::string units = "interface bus #(parameter W = 4);\n  logic [W-1:0] d;\nendinterface\n"
                              "module user (bus p, input [7:0] a, output [7:0] y);\n  assign y = a & p.d;\nendmodule\n";
    struct Design {
        const char *name;
        std::string body;       // of module top (input [7:0] a, input [7:0] d, output [7:0] y, output [7:0] z)
        std::string reference;  // the same function, flat
        ReferenceChange change;
    };
    const std::string both = "  assign y = a & d;\n  assign z = a & {5'b0, d[2:0]};\n";
    const Design designs[] = {
        {"named_other_parameters",
         "  bus #(8) p();\n  bus #(3) q();\n  assign p.d = d;\n  assign q.d = d[2:0];\n"
         "  user u(.p(p), .a(a), .y(y));\n  user v(.p(q), .a(a), .y(z));\n",
         both, {"5'b0, d[2:0]", "5'b0, d[3:1]"}},
        {"wildcard_and_implicit_in_generate",
         "  bus #(8) p();\n  assign p.d = d;\n  user u(.*);\n"
         "  if (1) begin : g\n    bus #(3) p();\n    assign p.d = d[2:0];\n    user v(.a, .y(z), .*);\n  end\n",
         both, {"a & d;", "a | d;"}},
        {"implicit_name_same_parameters",
         "  bus #(8) p();\n  bus #(8) q();\n  assign p.d = d;\n  assign q.d = ~d;\n"
         "  user u(.p, .a, .y);\n  user v(.p(q), .a(a), .y(z));\n",
         "  assign y = a & d;\n  assign z = a & ~d;\n", {"a & ~d", "a & d"}},
        {"through_a_units_interface_port",
         "  bus #(8) p();\n  bus #(2) q();\n  assign p.d = d;\n  assign q.d = d[7:6];\n"
         "  mid m1(.p(p), .a(a), .y(y));\n  mid m2(.a(a), .y(z), .p(q));\n",
         "  assign y = ~(a & d);\n  assign z = ~(a & {6'b0, d[7:6]});\n", {"d[7:6]", "d[1:0]"}},
    };
    const std::string mid = "module mid (bus p, input [7:0] a, output [7:0] y);\n  wire [7:0] t;\n"
                            "  user u(.*, .y(t));\n  assign y = ~t;\nendmodule\n";
    const std::string header = "module top (input [7:0] a, input [7:0] d, output [7:0] y, output [7:0] z);\n";
    std::vector<ProofDesign> proofs;
    std::vector<ReferenceChange> changes;
    for (const Design &d : designs) {
        const std::string source = units + mid + header + d.body + "endmodule\n";
        const std::string reference = header + d.reference + "endmodule\n";
        proofs.push_back({d.name, source, reference, false, kUnitRoad});
        changes.push_back(d.change);
        proofs.push_back({std::string(d.name) + "_tree", source, reference, false, {"--set", "hierarchy_tree_based_elaboration=1"}});
        changes.push_back(d.change);
    }
    ExpectProvenAndChangesRefuted(proofs, changes);
    // The tree keeps the users of interfaces of other values apart.
    ToolDir dir;
    const ToolRun run = RunHier(dir, "apart.sv", units + header + designs[0].body + "endmodule\n", {"--top", "top"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(HasLine(run.out, "node top.v instance user user")) << run.out;
}

// An interface whose generate constructs hold only assignments and assertions elaborates
// with its instance on the tree road as on the unit road, each instance under its own
// parameter values (proven equal to flat references, a changed one refuted).
TEST(Hdlx2HierGenerate, InterfacesWithGenerateConstructs)
{
    const std::string chan = "interface chan #(parameter W = 4, parameter INV = 0);\n  logic [W-1:0] d;\n  logic [W-1:0] q;\n"
                             "  if (INV) begin : g_inv\n    assign q = ~d;\n  end else begin : g_pass\n    assign q = d;\n  end\n"
                             "  for (genvar i = 0; i < 2; i++) begin : g_chk\n    always_comb assert (W > i);\n  end\nendinterface\n"
                             "module drive (chan p, input [7:0] x, output [7:0] y);\n  assign p.d = x[3:0];\n  assign y = p.q;\nendmodule\n";
    const std::string source = chan + "module top (input [7:0] x, output [7:0] y, output [7:0] z);\n  chan #(8, 1) a();\n"
                                      "  chan #(4, 0) b();\n  drive u(.p(a), .x(x), .y(y));\n  drive v(.p(b), .x(x), .y(z));\nendmodule\n";
    const std::string reference = "module top (input [7:0] x, output [7:0] y, output [7:0] z);\n  assign y = ~{4'b0, x[3:0]};\n"
                                  "  assign z = {4'b0, x[3:0]};\nendmodule\n";
    ExpectProvenAndChangesRefuted({{"interface_generate", source, reference, false, kUnitRoad},
                                   {"interface_generate_tree", source, reference, false, {"--set", "hierarchy_tree_based_elaboration=1"}}},
                                  {{"~{4'b0", "{4'b0"}, {"~{4'b0", "{4'b0"}});
}

// Interfaces that instantiate units (in their own scope, in if and for generates on their
// parameters, inside other interfaces, in arrays and loops of interface instances, passed
// through modport ports, read by hierarchical names) build on the tree road once the error of
// a module instance in an interface is downgraded: each instance's node takes the values of
// its interface instance. Both roads write the same netlist, proven equal to a flat reference
// in one Yosys run; a changed reference is refuted.
TEST(Hdlx2HierGenerate, InterfacesHoldingInstances)
{
    const std::string units = "module leaf #(parameter W = 1) (input [7:0] a, output [7:0] y);\n  wire [7:0] r = a ^ W;\n"
                              "  assign y = r + 8'd1;\nendmodule\n"
                              "module pair #(parameter W = 1) (input [7:0] a, output [7:0] y);\n  wire [7:0] t;\n"
                              "  leaf #(W) p0(.a(a), .y(t));\n  leaf #(W + 1) p1(.a(t), .y(y));\nendmodule\n";
    const std::string header = "module top (input [7:0] a, output [7:0] y1, output [7:0] y2, output [7:0] y3, output [7:0] y4);\n";
    struct Design {
        const char *name;
        const char *interfaces;  // and modules between them and the top
        const char *body;        // of the top
        const char *reference;   // body of the flat reference
        ReferenceChange change;
    };
    const Design designs[] = {
        {"generates_on_parameters",
         "interface hold #(parameter N = 1, parameter W = 2);\n  logic [7:0] a, y;\n  logic [7:0] b [N];\n  logic [7:0] z [N];\n"
         "  if (N > 1) begin : g\n    leaf #(W) l(.a(a), .y(y));\n  end else begin : s\n    assign y = a;\n  end\n"
         "  for (genvar i = 0; i < N; i++) begin : f\n    leaf #(W + i) k(.a(b[i]), .y(z[i]));\n  end\nendinterface\n",
         "  hold #(2, 4) h();\n  hold #(1, 3) h2();\n  assign h.a = a;\n  assign y1 = h.y;\n  assign h.b[0] = a;\n"
         "  assign h.b[1] = ~a;\n  assign y2 = h.z[0] ^ h.z[1];\n  assign h2.a = a;\n  assign y3 = h2.y;\n  assign h2.b[0] = a;\n"
         "  assign y4 = h2.z[0];\n",
         "  assign y1 = (a ^ 8'd4) + 8'd1;\n  assign y2 = ((a ^ 8'd4) + 8'd1) ^ ((~a ^ 8'd5) + 8'd1);\n  assign y3 = a;\n"
         "  assign y4 = (a ^ 8'd3) + 8'd1;\n",
         {"~a ^ 8'd5", "~a ^ 8'd4"}},
        {"own_scope_and_arrays",
         "interface direct #(parameter W = 2);\n  logic [7:0] a, y;\n  pair #(W) u(.a(a), .y(y));\nendinterface\n",
         "  direct #(2) d();\n  direct #(3) arr [1:0] ();\n  assign d.a = a;\n  assign y1 = d.y;\n  assign arr[0].a = a;\n"
         "  assign arr[1].a = ~a;\n  assign y2 = arr[1].y;\n  assign y3 = arr[0].y;\n  assign y4 = 8'd0;\n",
         "  assign y1 = ((((a ^ 8'd2) + 8'd1) ^ 8'd3) + 8'd1);\n  assign y2 = ((((~a ^ 8'd3) + 8'd1) ^ 8'd4) + 8'd1);\n"
         "  assign y3 = ((((a ^ 8'd3) + 8'd1) ^ 8'd4) + 8'd1);\n  assign y4 = 8'd0;\n",
         {"(~a ^ 8'd3)", "(~a ^ 8'd2)"}},
        {"nested_and_in_loops",
         "interface inner #(parameter K = 1);\n  logic [7:0] a, y;\n  if (K == 1) begin : one\n    leaf #(4) l(.a(a), .y(y));\n"
         "  end else begin : many\n    pair #(K) l(.a(a), .y(y));\n  end\nendinterface\n"
         "interface outer #(parameter K = 1);\n  logic [7:0] a, y;\n  inner #(K) n();\n  assign n.a = a;\n  assign y = n.y;\n"
         "endinterface\n",
         "  for (genvar i = 0; i < 2; i++) begin : g\n    inner #(i + 1) n();\n    assign n.a = a + i;\n  end\n"
         "  assign y1 = g[0].n.y;\n  assign y2 = g[1].n.y;\n  outer #(2) o();\n  assign o.a = a;\n  assign y3 = o.y;\n"
         "  outer #(1) o1();\n  assign o1.a = ~a;\n  assign y4 = o1.y;\n",
         "  assign y1 = (a ^ 8'd4) + 8'd1;\n  assign y2 = (((((a + 8'd1) ^ 8'd2) + 8'd1) ^ 8'd3) + 8'd1);\n"
         "  assign y3 = ((((a ^ 8'd2) + 8'd1) ^ 8'd3) + 8'd1);\n  assign y4 = (~a ^ 8'd4) + 8'd1;\n",
         {"(~a ^ 8'd4)", "(~a ^ 8'd5)"}},
        {"modport_ports_and_names",
         "interface hold #(parameter W = 2);\n  logic [7:0] a, y;\n  if (W > 2) begin : g\n    leaf #(W) l(.a(a), .y(y));\n"
         "  end else begin : n\n    assign y = a;\n  end\n  modport user (input y, output a);\nendinterface\n"
         "module drive (hold.user p, input [7:0] x, output [7:0] q);\n  assign p.a = x;\n  assign q = p.y;\nendmodule\n"
         "module mid #(parameter W = 4) (input [7:0] x, output [7:0] q, output [7:0] r);\n  hold #(W) h();\n"
         "  drive u(.p(h), .x(x), .q(q));\n  assign r = h.g.l.r;\nendmodule\n",
         "  mid #(4) m1(.x(a), .q(y1), .r(y2));\n  mid #(3) m2(.x(~a), .q(y3), .r(y4));\n",
         "  assign y1 = (a ^ 8'd4) + 8'd1;\n  assign y2 = a ^ 8'd4;\n  assign y3 = (~a ^ 8'd3) + 8'd1;\n  assign y4 = ~a ^ 8'd3;\n",
         {"~a ^ 8'd3;", "~a ^ 8'd2;"}},
    };
    std::vector<ProofDesign> proofs;
    for (const Design &d : designs) {
        const std::string source = units + d.interfaces + header + d.body + "endmodule\n";
        const std::string reference = header + d.reference + "endmodule\n";
        ASSERT_NE(reference.find(d.change.from), std::string::npos) << d.name;
        proofs.push_back({d.name, source, reference, false, kUnitRoadModulesInInterfaces});
        proofs.push_back({std::string(d.name) + "_tree", source, reference, false, kTreeModulesInInterfaces});
    }
    ToolDir dir;
    const std::vector<EquivCase> proven = ElaborateAndProve(dir, proofs);
    ASSERT_EQ(proven.size(), proofs.size());
    for (size_t i = 0; i + 1 < proofs.size(); i += 2) {
        const std::string unit = ReadFile(dir.File(proofs[i].name + "_net.v"));
        EXPECT_FALSE(unit.empty()) << proofs[i].name;
        // The same text but for the source file's name in the line comments.
        std::string tree = ReadFile(dir.File(proofs[i + 1].name + "_net.v"));
        const std::string from = proofs[i + 1].name + ".sv", to = proofs[i].name + ".sv";
        for (size_t at = tree.find(from); at != std::string::npos; at = tree.find(from, at + to.size())) tree.replace(at, from.size(), to);
        EXPECT_EQ(unit, tree) << proofs[i].name << ": the roads differ";
    }
    std::vector<EquivCase> changed = proven;
    for (EquivCase &proof : changed) std::swap(proof.gold, proof.gate);
    const std::vector<int> refuted = MutantsRefused(changed, [&](size_t i, const std::string &model) {
        const ReferenceChange &c = designs[i / 2].change;
        std::string text = model;
        return text.replace(text.find(c.from), c.from.size(), c.to);
    });
    for (size_t i = 0; i < refuted.size(); i++) EXPECT_TRUE(refuted[i]) << "changed reference of " << proofs[i].name << " proven equal";
    // Recursion through an interface: a countdown ends and builds the same netlist on both
    // roads; a unit that holds itself through an interface is refused once, nothing written.
    const std::string countdown = "interface ifc #(parameter N = 3);\n  logic a;\n  if (N > 0) begin : g\n    m #(N - 1) u();\n  end\n"
                                  "endinterface\nmodule m #(parameter N = 3) ();\n  ifc #(N) x();\nendmodule\n"
                                  "module top;\n  m #(3) t();\nendmodule\n";
    const std::string file = dir.File("countdown.sv");
    WriteText(file, countdown);
    const ToolRun unit_road = RunElaborate(file, "top", dir.File("countdown_unit.v"), kUnitRoadModulesInInterfaces);
    const ToolRun tree_road = RunElaborate(file, "top", dir.File("countdown_tree.v"), kTreeModulesInInterfaces);
    EXPECT_EQ(unit_road.status, 0) << unit_road.err;
    EXPECT_EQ(tree_road.status, 0) << tree_road.err;
    // top, m, m(N=2), m(N=1) and the empty m(N=0) at the end of the countdown.
    EXPECT_EQ(CountOf(ReadFile(dir.File("countdown_tree.v")), "\nmodule "), 5u);
    EXPECT_EQ(ReadFile(dir.File("countdown_unit.v")), ReadFile(dir.File("countdown_tree.v")));
    const std::string self = dir.File("self.sv");
    WriteText(self, "interface ring;\n  logic a;\n  mm u();\nendinterface\nmodule mm;\n  ring s();\nendmodule\n"
                    "module top;\n  mm z();\nendmodule\n");
    const ToolRun refused = RunElaborate(self, "top", dir.File("self_net.v"), kTreeModulesInInterfaces);
    EXPECT_EQ(refused.status, 1) << refused.err;
    EXPECT_EQ(CountOf(refused.err, "illegal recursive instantiation of instance 'u' (VERI-1236)"), 1u) << refused.err;
    EXPECT_EQ(CountOf(refused.err, "ERROR"), 1u) << refused.err;
    EXPECT_TRUE(ReadFile(dir.File("self_net.v")).empty());
    // An interface that instantiates itself: a countdown builds the same netlist on both
    // roads; without one the instance is refused once on each road (the unit road used to
    // copy the interface until the stack ran out, and at times crashed after the error).
    const std::string own_countdown = "interface ifc #(parameter N = 3) (input logic i);\n  logic a;\n"
                                      "  if (N > 0) begin : g\n    ifc #(N - 1) x (.i(i));\n    assign a = ~x.a;\n"
                                      "  end else begin : l\n    assign a = i;\n  end\nendinterface\n"
                                      "module top(input logic i, output logic y);\n  ifc #(3) t (.i(i));\n  assign y = t.a;\nendmodule\n";
    WriteText(dir.File("own_countdown.sv"), own_countdown);
    const ToolRun own_unit = RunElaborate(dir.File("own_countdown.sv"), "top", dir.File("own_unit.v"), kUnitRoad);
    const ToolRun own_tree = RunElaborate(dir.File("own_countdown.sv"), "top", dir.File("own_tree.v"),
                                          {"--set", "hierarchy_tree_based_elaboration=1"});
    EXPECT_EQ(own_unit.status, 0) << own_unit.err;
    EXPECT_EQ(own_tree.status, 0) << own_tree.err;
    EXPECT_EQ(ReadFile(dir.File("own_unit.v")), ReadFile(dir.File("own_tree.v")));
    // Three inversions of i.
    EXPECT_NE(ReadFile(dir.File("own_unit.v")).find("not (y, i)"), std::string::npos) << ReadFile(dir.File("own_unit.v"));
    struct Holder {
        const char *name, *source;
    };
    const Holder holders[] = {
        {"direct", "interface ifc;\n  logic a;\n  ifc l ();\nendinterface\n"},
        {"in_generate", "interface ifc #(parameter N = 2);\n  logic a;\n  if (N > 0) begin : g\n    ifc #(N) l ();\n  end\nendinterface\n"},
    };
    for (const Holder &h : holders) {
        const std::string path = dir.File(std::string(h.name) + ".sv");
        WriteText(path, std::string(h.source) + "module top(output logic y);\n  ifc l ();\n  assign y = l.a;\nendmodule\n");
        const struct {
            std::vector<std::string> args;
            const char *message;
        } roads[] = {{kUnitRoad, "illegal recursive interface instantiation of 'ifc' (VERI-1261)"},
                     {{"--set", "hierarchy_tree_based_elaboration=1"}, "illegal recursive instantiation of instance 'l' (VERI-1236)"}};
        for (const auto &road : roads) {
            const ToolRun run = RunElaborate(path, "top", dir.File(std::string(h.name) + "_net.v"), road.args);
            EXPECT_EQ(run.status, 1) << h.name << run.err;
            EXPECT_EQ(CountOf(run.err, road.message), 1u) << h.name << run.err.substr(0, 2000);
            EXPECT_EQ(CountOf(run.err, "stack overflow"), 0u) << h.name << run.err.substr(0, 2000);
        }
    }
}

// Defparams reach the instances of interfaces on both roads (a module instance in an
// interface downgraded from its error): those written in the interface
// and those aimed into it from outside (into an element of an array of interface instances
// too); a defparam passed down from an instantiating unit beats the unit's own defparam of
// the same parameter (of a module or an interface); a path may start at the label of an if
// or case generate branch. Proven equal to flat references in one
// Yosys run (a changed one refuted); the roads write the same netlist where they name the
// copies alike.
TEST(Hdlx2HierGenerate, DefparamsIntoInterfacesAndFromAbove)
{
    const std::string units = "module leaf #(parameter W = 1) (input [7:0] a, output [7:0] y);\n  assign y = (a ^ W) + 8'd1;\nendmodule\n"
                              "interface hold #(parameter W = 2);\n  logic [7:0] a, y, b, z;\n"
                              "  if (W > 1) begin : g\n    leaf #(W) l(.a(a), .y(y));\n  end\n"
                              "  leaf k(.a(b), .y(z));\n  defparam k.W = 7;\nendinterface\n"
                              "module unit (input [7:0] b, output [7:0] z);\n  leaf k(.a(b), .y(z));\n  defparam k.W = 5;\nendmodule\n"
                              "module branches #(parameter C = 1) (input [7:0] a, output [7:0] b, output [7:0] c);\n"
                              "  if (C) begin : on\n    leaf w(.a(a), .y(b));\n  end else begin : off\n    leaf w(.a(a), .y(b));\n  end\n"
                              "  case (C)\n    1: begin : one leaf k(.a(~a), .y(c)); end\n    default: begin : other leaf k(.a(a), .y(c)); end\n"
                              "  endcase\n  defparam on.w.W = 4;\n  defparam one.k.W = 6;\nendmodule\n";
    const std::string header = "module top (input [7:0] a, output [7:0] y1, output [7:0] y2, output [7:0] y3, output [7:0] y4);\n";
    struct Design {
        const char *name;
        const char *body;
        const char *reference;
        ReferenceChange change;
        bool same_text;  // both roads name every copy alike
    };
    const Design designs[] = {
        {"own_defparam_of_an_interface",
         "  hold #(4) h();\n  assign h.a = a;\n  assign h.b = ~a;\n  assign y1 = h.y;\n  assign y2 = h.z;\n"
         "  assign y3 = 8'd0;\n  assign y4 = 8'd0;\n",
         "  assign y1 = (a ^ 8'd4) + 8'd1;\n  assign y2 = (~a ^ 8'd7) + 8'd1;\n  assign y3 = 8'd0;\n  assign y4 = 8'd0;\n",
         {"(~a ^ 8'd7)", "(~a ^ 8'd1)"}, true},
        {"defparams_into_interfaces",
         "  hold #(4) h();\n  hold #(3) e [1:0] ();\n  defparam h.g.l.W = 9;\n  defparam e[1].k.W = 3;\n"
         "  assign h.a = a;\n  assign y1 = h.y;\n  assign e[1].b = a;\n  assign y2 = e[1].z;\n  assign e[0].b = ~a;\n"
         "  assign y3 = e[0].z;\n  assign e[0].a = a;\n  assign y4 = e[0].y;\n",
         "  assign y1 = (a ^ 8'd9) + 8'd1;\n  assign y2 = (a ^ 8'd3) + 8'd1;\n  assign y3 = (~a ^ 8'd7) + 8'd1;\n"
         "  assign y4 = (a ^ 8'd3) + 8'd1;\n",
         {"(a ^ 8'd9)", "(a ^ 8'd4)"}, true},
        {"defparam_from_above_beats_the_units_own",
         "  unit u1(.b(a), .z(y1));\n  unit u2(.b(~a), .z(y2));\n  defparam u2.k.W = 3;\n  assign y3 = 8'd0;\n  assign y4 = 8'd0;\n",
         "  assign y1 = (a ^ 8'd5) + 8'd1;\n  assign y2 = (~a ^ 8'd3) + 8'd1;\n  assign y3 = 8'd0;\n  assign y4 = 8'd0;\n",
         {"(~a ^ 8'd3)", "(~a ^ 8'd5)"}, false},
        {"defparams_into_generated_branches",
         "  branches #(1) b(.a(a), .b(y1), .c(y2));\n  assign y3 = 8'd0;\n  assign y4 = 8'd0;\n",
         "  assign y1 = (a ^ 8'd4) + 8'd1;\n  assign y2 = (~a ^ 8'd6) + 8'd1;\n  assign y3 = 8'd0;\n  assign y4 = 8'd0;\n",
         {"(~a ^ 8'd6)", "(~a ^ 8'd1)"}, true},
    };
    std::vector<ProofDesign> proofs;
    for (const Design &d : designs) {
        const std::string source = units + header + d.body + "endmodule\n";
        const std::string reference = header + d.reference + "endmodule\n";
        ASSERT_NE(reference.find(d.change.from), std::string::npos) << d.name;
        proofs.push_back({d.name, source, reference, false, kUnitRoadModulesInInterfaces});
        proofs.push_back({std::string(d.name) + "_tree", source, reference, false, kTreeModulesInInterfaces});
    }
    ToolDir dir;
    const std::vector<EquivCase> proven = ElaborateAndProve(dir, proofs);
    ASSERT_EQ(proven.size(), proofs.size());
    for (size_t i = 0; i + 1 < proofs.size(); i += 2) {
        if (!designs[i / 2].same_text) continue;
        std::string tree = ReadFile(dir.File(proofs[i + 1].name + "_net.v"));
        const std::string from = proofs[i + 1].name + ".sv", to = proofs[i].name + ".sv";
        for (size_t at = tree.find(from); at != std::string::npos; at = tree.find(from, at + to.size())) tree.replace(at, from.size(), to);
        EXPECT_EQ(ReadFile(dir.File(proofs[i].name + "_net.v")), tree) << proofs[i].name << ": the roads differ";
    }
    std::vector<EquivCase> changed = proven;
    for (EquivCase &proof : changed) std::swap(proof.gold, proof.gate);
    const std::vector<int> refuted = MutantsRefused(changed, [&](size_t i, const std::string &model) {
        const ReferenceChange &c = designs[i / 2].change;
        std::string text = model;
        return text.replace(text.find(c.from), c.from.size(), c.to);
    });
    for (size_t i = 0; i < refuted.size(); i++) EXPECT_TRUE(refuted[i]) << "changed reference of " << proofs[i].name << " proven equal";
}

// Each parameterised class the declarations of a unit use becomes one specialisation on the
// node that declares the class, printed after the node's children as PATH::SIGNATURE: equal
// parameter texts share it, positional and named ones alike; a derived class stands below its
// base's specialisation; wrong actuals are errors, once each.
TEST(Hdlx2HierGenerate, ClassSpecializations)
{
    ToolDir dir;
    const std::string classes = "  class Cls #(parameter W = 4, parameter V = 1);\n    int x;\n  endclass\n"
                                "  class P;\n    int y;\n  endclass\n"
                                "  class B #(parameter W = 2);\n  endclass\n  class D extends B#(4);\n  endclass\n";
    struct Case {
        const char *name;
        const char *uses;
        std::vector<std::string> lines;  // exactly, when no error
        std::string message;             // the one error, when there is one
    };
    const Case cases[] = {
        {"shared_by_parameter_text", "  Cls#(8) a;\n  Cls#(8) b;\n  Cls#(.W(8)) c;\n",
         {"node top top top top", "node top::Cls#(W=8) class Cls Cls#(W=8)"}, ""},
        {"defaults_once", "  Cls a;\n  Cls b;\n", {"node top top top top", "node top::Cls class Cls Cls"}, ""},
        {"two_parameters", "  Cls#(8, 2) a;\n  Cls#(.V(2)) b;\n  typedef Cls#(8, 2) t;\n",
         {"node top top top top", "node top::Cls#(W=8,V=2) class Cls Cls#(W=8,V=2)", "node top::Cls#(V=2) class Cls Cls#(V=2)"}, ""},
        {"derived_below_its_base", "  D d;\n", {"node top top top top", "node top::B#(W=4) class B B#(W=4)", "node top::B#(W=4).D class D D"},
         ""},
        {"type_parameter_given_a_class", "  class H #(type T = int);\n  endclass\n  H#(Cls # (2)) h;\n  H#(.T(Cls#(2))) i;\n",
         {"node top top top top", "node top::H#(T=Cls#(2)) class H H#(T=Cls#(2))", "node top::Cls#(W=2) class Cls Cls#(W=2)"}, ""},
        {"uses_in_generated_scopes_and_subprograms",
         "  if (1) begin : g\n    Cls#(5) c;\n  end\n  for (genvar i = 0; i < 2; i++) begin : l\n    Cls#(5) k;\n  end\n"
         "  function automatic int f();\n    Cls#(6) k;\n    return 0;\n  endfunction\n  if (0) begin : n\n    Cls#(7) z;\n  end\n",
         {"node top top top top", "node top.g generate - -", "node top.l for - -", "node top.l[0] iteration - -",
          "node top.l[1] iteration - -", "node top::Cls#(W=6) class Cls Cls#(W=6)", "node top::Cls#(W=5) class Cls Cls#(W=5)"},
         ""},
        {"uses_in_class_members", "  class M;\n    Cls#(7) m;\n    M next;\n  endclass\n  M x;\n",
         {"node top top top top", "node top::M class M M", "node top::Cls#(W=7) class Cls Cls#(W=7)"}, ""},
        {"too_many_actuals", "  Cls#(1, 2, 3) e;\n", {}, "class 'Cls' does not have 3 parameters (VERI-1185)"},
        {"no_such_parameter", "  Cls#(.NOPE(1)) f;\n", {}, "class 'Cls' does not have a parameter named 'NOPE' (VERI-1533)"},
        {"class_without_parameters", "  P#(1) g;\n", {}, "class 'P' does not expect any parameter (VERI-1532)"},
    };
    for (const Case &c : cases) {
        const ToolRun run = RunHier(dir, std::string(c.name) + ".sv", "module top;\n" + classes + c.uses + "endmodule\n", {"--top", "top"});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.message.empty() ? 0 : 1) << c.name << all;
        if (c.message.empty()) {
            EXPECT_EQ(JoinLines(HierNodeLines(run.out)), JoinLines(c.lines)) << c.name << all;
            EXPECT_EQ(CountOf(all, "ERROR"), 0u) << c.name << all;
        } else {
            EXPECT_EQ(CountOf(all, c.message), 1u) << c.name << all;
            EXPECT_EQ(CountOf(all, "ERROR"), 1u) << c.name << all;
        }
    }
    // A class of a package: its specialisations stand on the package's node.
    const ToolRun run = RunHier(dir, "package.sv",
                             "package pk;\n  class Q #(parameter int N = 1);\n  endclass\nendpackage\n"
                             "module top;\n  pk::Q#(3) q1;\n  pk::Q#(.N(3)) q2;\n  typedef pk::Q t;\nendmodule\n",
                             {"--top", "top"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(JoinLines(HierNodeLines(run.out)),
              "node top top top top\nnode pk package pk pk\nnode pk::Q#(N=3) class Q Q#(N=3)\nnode pk::Q class Q Q\n");
    // A long chain of derived classes, each with a member of its base's class under other
    // values: every specialisation below its base's, under a 1 MB stack (the top, two
    // specialisations of every class but the last, and the last).
    const int n = 3000;
    std::string chain = "module top;\n  class c0 #(parameter W = 1);\n  endclass\n";
    for (int i = 1; i <= n; i++)
        chain += "  class c" + std::to_string(i) + " #(parameter W = 1) extends c" + std::to_string(i - 1) + "#(" + std::to_string(i) +
                 ");\n    c" + std::to_string(i - 1) + "#(" + std::to_string(i + 1) + ") m;\n  endclass\n";
    chain += "  c" + std::to_string(n) + " x;\nendmodule\n";
    const std::string file = dir.File("chain.sv");
    WriteText(file, chain);
    const ToolRun deep = RunShell("ulimit -s 1024 && '" + ToolPath() + "' --hier --top top '" + file + "'");
    ASSERT_EQ(deep.status, 0) << deep.err.substr(0, 2000);
    const std::vector<std::string> lines = HierNodeLines(deep.out);
    ASSERT_EQ(lines.size(), (size_t)(2 * n + 2));
    EXPECT_EQ(lines[1], "node top::c0#(W=1) class c0 c0#(W=1)");
    EXPECT_EQ(lines[2], "node top::c0#(W=1).c1#(W=2) class c1 c1#(W=2)");
    EXPECT_TRUE(HasLine(deep.out, "node top::c2999#(W=3000).c3000 class c3000 c3000")) << deep.out.substr(deep.out.size() - 2000);
    EXPECT_TRUE(HasLine(deep.out, "node top::c2997#(W=2998).c2998#(W=3000) class c2998 c2998#(W=3000)"));
}

// A type parameter given a struct type (printed on several lines) names the cell of a
// generated instance through the tree exactly as on the unit-by-unit road: no line break in a
// written name, the same netlist text; the instance's node line stays one line.
TEST(Hdlx2HierGenerate, TreeRoadNamesCellsAsTheUnitRoad)
{
    ToolDir dir;
    const std::string file = dir.File("struct_param.sv");
    WriteText(file, "module hold #(parameter type T = logic) (input T d, output T q);\n  assign q = d;\nendmodule\n"
                    "module top (input [9:0] d, output [9:0] q);\n"
                    "  typedef struct packed { logic [1:0] src; logic [7:0] payload; } beat_t;\n"
                    "  if (1) begin : g\n    hold #(.T(beat_t)) h(.d(d), .q(q));\n  end\nendmodule\n");
    const ToolRun tree = RunElaborate(file, "top", dir.File("tree_net.v"), {"--set", "hierarchy_tree_based_elaboration=1"});
    const ToolRun unit = RunElaborate(file, "top", dir.File("unit_net.v"), kUnitRoad);
    ASSERT_EQ(tree.status, 0) << tree.err;
    ASSERT_EQ(unit.status, 0) << unit.err;
    auto body = [](const std::string &text) {
        std::string out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out += line.substr(0, line.find("//")) + "\n";
        return out;
    };
    const std::string written = body(ReadFile(dir.File("tree_net.v")));
    EXPECT_NE(written.find("\\hold(T=struct_packed_{_logic_[1:0]_src_;_logic_[7:0]_payload_;_})"), std::string::npos) << written;
    EXPECT_EQ(written, body(ReadFile(dir.File("unit_net.v"))));
    // The tree's line of that instance stays one line.
    const ToolRun hier = RunTool({"--hier", "--top", "top", file});
    ASSERT_EQ(hier.status, 0) << hier.err;
    EXPECT_TRUE(HasLine(hier.out, "node top.g.h instance hold hold(T=struct packed { logic [1:0] src ; logic [7:0] payload ; })"))
        << hier.out;
}

// A hierarchical name that reads into a unit elaborates that unit again through its node, so
// a generated instance in it finds its node: built (no internal error), equal to the design.
TEST(Hdlx2HierGenerate, TreeRoadReadsIntoUnitsWithGeneratedInstances)
{
    ToolDir dir;
    const std::string source = "module leaf (input a, output y);\n  assign y = ~a;\nendmodule\n"
                               "module mid (input a, output y);\n  wire w;\n  if (1) begin : g\n    leaf l(.a(a), .y(w));\n  end\n"
                               "  assign y = w;\nendmodule\n"
                               "module top (input a, output y, output z);\n  mid m(.a(a), .y(y));\n  assign z = m.w;\nendmodule\n";
    const std::string file = dir.File("apart.v");
    WriteText(file, source);
    const ToolRun tree = RunElaborate(file, "top", dir.File("tree_net.v"), {"--set", "hierarchy_tree_based_elaboration=1"});
    EXPECT_EQ(tree.status, 0) << tree.err;
    EXPECT_EQ(CountOf(tree.err, "PROGRAM ERROR"), 0u) << tree.err;
    const ToolRun unit = RunElaborate(file, "top", dir.File("unit_net.v"), kUnitRoad);
    EXPECT_EQ(unit.status, 0) << unit.err;
    if (HasProgram("yosys")) {
        ElaborateAndProve(dir, {{"apart_proof", source, "module top (input a, output y, output z);\n  assign y = ~a;\n  assign z = ~a;\nendmodule\n",
                                 false, {"--set", "hierarchy_tree_based_elaboration=1"}}});
    }
}

} // namespace
