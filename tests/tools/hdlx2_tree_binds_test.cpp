// Bind directives through the hierarchy tree (`--set hierarchy_tree_based_elaboration=1`,
// and `--hier` alone): a bind into every instance of a unit gives each instance's node the
// bound instance, and the netlist is proven equal to the design with the instance written
// into the unit (the design left unbound refuted); a bind into chosen instances gives those
// instances copies of their own.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kTree = {"--set", "hierarchy_tree_based_elaboration=1"};
// The unit-by-unit road (`--elaborate` takes the tree road).
const std::vector<std::string> kUnitRoad = {"--set", "hierarchy_tree_based_elaboration=0"};

const char *const kUnits = "module drv (input [3:0] a, output [3:0] o);\n  assign o = a ^ 4'h9;\nendmodule\n"
                           "module sub (input [3:0] a, output [3:0] y);\n  wire [3:0] w;\n  assign y = w + a;\nendmodule\n";
const char *const kTop = "module top (input [3:0] a, output [7:0] y);\n  sub s1(.a(a), .y(y[3:0]));\n  sub s2(.a(~a), .y(y[7:4]));\n";
// The design with the bound instance written into sub.
const char *const kWritten = "module top (input [3:0] a, output [7:0] y);\n"
                             "  assign y = {(~a ^ 4'h9) + ~a, (a ^ 4'h9) + a};\nendmodule\n";

// The bind written in the top, at the compilation-unit level before the units, and naming a
// single unit as its target; a second bind into a unit never instantiated changes nothing.
TEST(Hdlx2TreeBinds, ProvenAgainstTheWrittenInstance)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::string in_top = std::string(kUnits) + kTop + "  bind sub drv d (.o(w), .a(a));\nendmodule\n";
    const std::string at_unit_level = std::string("bind sub drv d (.o(w), .a(a));\n") + kUnits + kTop + "endmodule\n";
    const std::string with_spare = std::string(kUnits) + "module spare (input [3:0] a);\n  wire [3:0] w;\nendmodule\n" + kTop +
                                   "  bind sub drv d (.o(w), .a(a));\n  bind spare drv e (.o(w), .a(a));\nendmodule\n";
    const std::vector<ProofDesign> designs = {
        {"bound_in_the_top", in_top, kWritten, false, kTree},
        {"bound_at_unit_level", at_unit_level, kWritten, false, kTree},
        {"bound_beside_a_spare_unit", with_spare, kWritten, false, kTree},
        // A unit with no items of its own: the bound instance is all it holds.
        {"bound_into_an_empty_unit",
         std::string(kUnits) + "module hole (input [3:0] a, output [3:0] y);\nendmodule\n"
                               "module top (input [3:0] a, output [7:0] y);\n  hole h1(.a(a), .y(y[3:0]));\n"
                               "  hole h2(.a(~a), .y(y[7:4]));\nendmodule\nbind hole drv d (.o(y), .a(a));\n",
         "module top (input [3:0] a, output [7:0] y);\n  assign y = {~a ^ 4'h9, a ^ 4'h9};\nendmodule\n", false, kTree},
    };
    // Without the bound instance (w as 0) the proof fails: the instance is what it sees.
    const ReferenceChange unbound = {"(~a ^ 4'h9) + ~a, (a ^ 4'h9) + a", "~a, a"};
    ExpectProvenAndChangesRefuted(designs, {unbound, unbound, unbound, {"~a ^ 4'h9, a ^ 4'h9", "~a ^ 4'h9, a ^ 4'h6"}});
}

// --hier shows the bound instance under the node of sub (which the second instance shares).
TEST(Hdlx2TreeBinds, NodesAndRefusals)
{
    ToolDir dir;
    const std::string source = std::string(kUnits) + kTop + "  bind sub drv d (.o(w), .a(a));\nendmodule\n";
    const ToolRun hier = RunHier(dir, "bound.sv", source, {"--top", "top"});
    ASSERT_EQ(hier.status, 0) << hier.err;
    const std::vector<std::string> lines = HierNodeLines(hier.out);
    const std::vector<std::string> expected = {"node top top top top", "node top.s1 instance sub sub",
                                               "node top.s1.d instance drv drv", "node top.s2 instance sub sub shared=top.s1"};
    EXPECT_EQ(lines, expected) << hier.out;
    EXPECT_EQ(CountOf(hier.out, "WARNING"), 0u) << hier.out;
}

// Binds into chosen instances: by instance name, by a path from the top, by a path below the
// unit holding the directive, and into an instance below another one (whose unit then gets a
// copy of its own). Only the chosen instances drive z; the others leave it open.
const char *const kChosenUnits = "module drv (input [3:0] a, output [3:0] o);\n  assign o = a ^ 4'h9;\nendmodule\n"
                                 "module sub (input [3:0] a, output [3:0] y, output [3:0] z);\n  wire [3:0] w;\n"
                                 "  assign y = a;\n  assign z = w;\nendmodule\n"
                                 "module mid (input [3:0] a, output [3:0] z);\n  sub s(.a(a), .y(), .z(z));\nendmodule\n";
const char *const kChosenTop = "module top (input [3:0] a, output [7:0] y);\n  sub s1(.a(a), .y(y[3:0]), .z());\n"
                               "  sub s2(.a(~a), .y(), .z(y[7:4]));\n";
const char *const kChosenGold = "module top (input [3:0] a, output [7:0] y);\n  assign y = {~a ^ 4'h9, a};\nendmodule\n";
// The same through two instances of mid: the second's s is chosen.
const char *const kDeepTop = "module top (input [3:0] a, output [7:0] y);\n  mid m1(.a(a), .z());\n  mid m2(.a(~a), .z(y[7:4]));\n"
                             "  assign y[3:0] = a;\n";

TEST(Hdlx2TreeBinds, ChosenInstancesProven)
{
    ToolDir dir;
    // --hier: the chosen instance is a copy of its own with the bound instance below it; a
    // node above a chosen one is a copy of its own too.
    struct Nodes {
        const char *name;
        std::string source;
        std::vector<std::string> lines;
    };
    const Nodes trees[] = {
        {"by_name", std::string(kChosenUnits) + kChosenTop + "  bind sub: s2 drv d (.o(w), .a(a));\nendmodule\n",
         {"node top top top top", "node top.s1 instance sub sub", "node top.s2 instance sub sub index=1",
          "node top.s2.d instance drv drv"}},
        {"below_another", std::string(kChosenUnits) + kDeepTop + "  bind sub: top.m2.s drv d (.o(w), .a(a));\nendmodule\n",
         {"node top top top top", "node top.m1 instance mid mid", "node top.m1.s instance sub sub",
          "node top.m2 instance mid mid index=1", "node top.m2.s instance sub sub index=1", "node top.m2.s.d instance drv drv"}},
        {"every_one_chosen", std::string(kChosenUnits) + kChosenTop + "  bind sub: s1, s2 drv d (.o(w), .a(a));\nendmodule\n",
         {"node top top top top", "node top.s1 instance sub sub", "node top.s1.d instance drv drv",
          "node top.s2 instance sub sub shared=top.s1"}},
        // A target scope without a unit name: the instance at the path.
        {"path_without_unit", std::string(kChosenUnits) + kChosenTop + "  bind top.s2 drv d (.o(w), .a(a));\nendmodule\n",
         {"node top top top top", "node top.s1 instance sub sub", "node top.s2 instance sub sub index=1",
          "node top.s2.d instance drv drv"}},
    };
    for (const Nodes &t : trees) {
        const ToolRun hier = RunHier(dir, std::string(t.name) + ".sv", t.source, {"--top", "top"});
        ASSERT_EQ(hier.status, 0) << t.name << hier.err;
        EXPECT_EQ(HierNodeLines(hier.out), t.lines) << t.name << hier.out;
    }

    // Targets that choose nothing, or that cannot be taken: one message, no tree, no netlist.
    struct Refusal {
        const char *name;
        const char *bind;
        const char *message;
    };
    const Refusal refusals[] = {
        {"missing_path", "  bind sub: top.s9 drv d (.o(w), .a(a));\n", "ERROR: 'top.s9' is not declared (VERI-1128)"},
        {"missing_name", "  bind sub: s9 drv d (.o(w), .a(a));\n",
         "ERROR: 's9' is not a valid instance of 'sub' in bind directive (VERI-2272)"},
        {"another_unit", "  bind mid: top.s2 drv d (.o(z), .a(a));\n", "ERROR: 'top.s2' is not an instance of 'mid'"},
    };
    for (const Refusal &r : refusals) {
        const std::string source = std::string(kChosenUnits) + kChosenTop + r.bind + "endmodule\n";
        const ToolRun hier = RunHier(dir, std::string(r.name) + ".sv", source, {"--top", "top"});
        EXPECT_EQ(hier.status, 1) << r.name << hier.err;
        EXPECT_EQ(CountOf(hier.out + hier.err, r.message), 1u) << r.name << hier.out << hier.err;
        EXPECT_TRUE(HierNodeLines(hier.out).empty()) << r.name << hier.out;
        const std::string file = dir.File(std::string(r.name) + "_e.sv");
        WriteText(file, source);
        const std::string output = dir.File(std::string(r.name) + "_net.v");
        const ToolRun run = RunElaborate(file, "top", output, kTree);
        EXPECT_EQ(run.status, 1) << r.name << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, r.message), 1u) << r.name << run.out << run.err;
        EXPECT_TRUE(ReadFile(output).empty()) << r.name;
    }

    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::string deep_gold = kChosenGold;
    const std::vector<ProofDesign> designs = {
        {"proof_by_name", trees[0].source, kChosenGold, false, kTree},
        {"proof_by_path", std::string(kChosenUnits) + kChosenTop + "  bind sub: top.s2 drv d (.o(w), .a(a));\nendmodule\n",
         kChosenGold, false, kTree},
        {"proof_by_root_path",
         std::string(kChosenUnits) + kChosenTop + "  bind sub: $root.top.s2 drv d (.o(w), .a(a));\nendmodule\n", kChosenGold,
         false, kTree},
        {"proof_below_another", trees[1].source, deep_gold, false, kTree},
        {"proof_scope_path", trees[3].source, kChosenGold, false, kTree},
        {"proof_scope_name", std::string(kChosenUnits) + kChosenTop + "  bind s2 drv d (.o(w), .a(a));\nendmodule\n",
         kChosenGold, false, kTree},
        {"proof_scope_at_unit_level",
         std::string("bind $root.top.s2 drv d (.o(w), .a(a));\n") + kChosenUnits + kChosenTop + "endmodule\n", kChosenGold,
         false, kTree},
        // Written in mid, below it: every instance of mid chooses its own s.
        {"proof_below_the_holder",
         std::string(kChosenUnits) + "module wrap (input [3:0] a, output [3:0] z);\n  mid m(.a(a), .z(z));\n"
                                     "  bind sub: m.s drv d (.o(w), .a(a));\nendmodule\n"
                                     "module top (input [3:0] a, output [7:0] y);\n  wrap w(.a(~a), .z(y[7:4]));\n"
                                     "  mid m(.a(a), .z());\n  assign y[3:0] = a;\nendmodule\n",
         kChosenGold, false, kTree},
    };
    // The bound instance is what drives the chosen z: without it the proof fails.
    const ReferenceChange unbound = {"~a ^ 4'h9", "~a"};
    ExpectProvenAndChangesRefuted(designs, {unbound, unbound, unbound, unbound, unbound, unbound, unbound, unbound});
}

// A target scope without a unit name off the tree: warned about wherever the directive
// stands, nothing bound; through the tree no warning (the bind is made).
TEST(Hdlx2TreeBinds, TargetScopesOffTheTreeWarned)
{
    ToolDir dir;
    const char *const kWarning = "WARNING: only simple module names as bind targets are supported for synthesis (VERI-1789)";
    struct Row {
        const char *name;
        std::string source;
    };
    const Row rows[] = {
        {"in_the_top", std::string(kChosenUnits) + kChosenTop + "  bind top.s2 drv d (.o(w), .a(a));\nendmodule\n"},
        {"plain_name", std::string(kChosenUnits) + kChosenTop + "  bind s2 drv d (.o(w), .a(a));\nendmodule\n"},
        {"at_unit_level", std::string("bind top.s2 drv d (.o(w), .a(a));\n") + kChosenUnits + kChosenTop + "endmodule\n"},
        // Through a generate block analysis cannot follow, into an instance of an interface
        // (no node of its own): warned on both roads.
        {"through_generate", std::string("bind top.g.s drv d (.o(w), .a(a));\n") + kChosenUnits + kChosenTop +
                                 "  if (1) begin : g\n    sub s(.a(a), .y(), .z());\n  end\nendmodule\n"},
        {"into_an_interface", std::string(kChosenUnits) + "interface ifc;\n  wire [3:0] w, a;\nendinterface\n" + kChosenTop +
                                  "  ifc i();\n  bind top.i drv d (.o(w), .a(a));\nendmodule\n"},
    };
    for (const Row &r : rows) {
        const std::string file = dir.File(std::string(r.name) + ".sv");
        WriteText(file, r.source);
        for (const bool tree : {false, true}) {
            const std::string output = dir.File(std::string(r.name) + (tree ? "_tree.v" : "_unit.v"));
            const ToolRun run = RunElaborate(file, "top", output, tree ? kTree : kUnitRoad);
            ASSERT_EQ(run.status, 0) << r.name << run.err;
            const std::string name = r.name;
            const bool warned = !tree || name == "through_generate" || name == "into_an_interface";
            EXPECT_EQ(CountOf(run.out + run.err, kWarning), warned ? 1u : 0u) << r.name << tree << run.out << run.err;
            EXPECT_EQ(CountOf(ReadFile(output), "drv d "), warned ? 0u : 1u) << r.name << tree;
        }
    }
}

// Binds into elements of an instance array: one element, a range of them (in either
// direction, by `+:`, from `$root`, relative to the unit holding the directive); the chosen
// elements share one copy, the others keep the unbound one. Element k of arr drives zz
// from bit 15 - 4k down and takes a different input.
const char *const kArrayTop = "module top (input [3:0] a, output [7:0] y);\n  wire [15:0] zz;\n"
                              "  sub arr[0:3] (.a({a, ~a, a + 4'd1, a ^ 4'h5}), .y(), .z(zz));\n";

TEST(Hdlx2TreeBinds, ArrayElementsChosen)
{
    ToolDir dir;
    struct Nodes {
        const char *name;
        const char *bind;
        std::vector<std::string> chosen;  // the elements with the bound instance
    };
    const Nodes trees[] = {
        {"one_element", "bind sub: top.arr[1] drv d (.o(w), .a(a));", {"1"}},
        {"relative_element", "bind sub: arr[2] drv d (.o(w), .a(a));", {"2"}},
        {"range_up", "bind sub: top.arr[1:3] drv d (.o(w), .a(a));", {"1", "2", "3"}},
        {"range_down", "bind sub: top.arr[3:2] drv d (.o(w), .a(a));", {"2", "3"}},
        {"indexed_up", "bind sub: $root.top.arr[0+:2] drv d (.o(w), .a(a));", {"0", "1"}},
        {"relative_range", "bind sub: arr[2:2] drv d (.o(w), .a(a));", {"2"}},
    };
    for (const Nodes &t : trees) {
        const std::string source = std::string(kChosenUnits) + kArrayTop + "  " + t.bind + "\n  assign y = zz[7:0];\nendmodule\n";
        const ToolRun hier = RunHier(dir, std::string(t.name) + ".sv", source, {"--top", "top"});
        ASSERT_EQ(hier.status, 0) << t.name << hier.err;
        // The chosen elements: one numbered copy (the first made), the others sharing it;
        // every other element shares the unbound copy of the first unchosen one.
        std::vector<std::string> expected = {"node top top top top", "node top.arr array sub -"};
        std::string first_chosen, first_other;
        for (const char *k : {"0", "1", "2", "3"}) {
            const std::string element = std::string("top.arr[") + k + "]";
            const bool chosen = std::find(t.chosen.begin(), t.chosen.end(), k) != t.chosen.end();
            std::string &first = chosen ? first_chosen : first_other;
            std::string line = "node " + element + " instance sub sub" + (chosen ? " index=1" : "");
            if (!first.empty()) line += " shared=" + first;
            expected.push_back(line);
            if (first.empty()) {
                first = element;
                if (chosen) expected.push_back("node " + element + ".d instance drv drv");
            }
        }
        EXPECT_EQ(HierNodeLines(hier.out), expected) << t.name << hier.out;
    }

    // Targets that cannot be taken: one message, nothing bound, no tree, no netlist.
    struct Refusal {
        const char *name;
        const char *bind;
        const char *message;
    };
    const Refusal refusals[] = {
        {"past_the_array", "bind sub: top.arr[2:5] drv d (.o(w), .a(a));", "ERROR: index 4 is out of range [2:5] for 'arr' (VERI-1216)"},
        {"below_the_array", "bind sub: top.arr[1:-1] drv d (.o(w), .a(a));",
         "ERROR: index -1 is out of range [1:-1] for 'arr' (VERI-1216)"},
        {"two_indices", "bind sub: top.arr[1][2] drv d (.o(w), .a(a));",
         "ERROR: multiple dimensions in instance 'arr' is not supported yet (VERI-2001)"},
        {"variable_bound", "bind sub: top.arr[a:1] drv d (.o(w), .a(a));", "ERROR: illegal index value for 'array instance' (VERI-1896)"},
        {"no_such_array", "bind sub: top.nosuch[1:2] drv d (.o(w), .a(a));",
         "ERROR: target could not be found; bind is not performed (VERI-2094)"},
        {"no_such_element", "bind sub: top.arr[7] drv d (.o(w), .a(a));",
         "ERROR: target could not be found; bind is not performed (VERI-2094)"},
    };
    for (const Refusal &r : refusals) {
        const std::string source = std::string(kChosenUnits) + kArrayTop + "  " + r.bind + "\n  assign y = zz[7:0];\nendmodule\n";
        const ToolRun hier = RunHier(dir, std::string(r.name) + ".sv", source, {"--top", "top"});
        EXPECT_EQ(hier.status, 1) << r.name << hier.err;
        EXPECT_EQ(CountOf(hier.out + hier.err, r.message), 1u) << r.name << hier.out << hier.err;
        EXPECT_TRUE(HierNodeLines(hier.out).empty()) << r.name << hier.out;
        const std::string file = dir.File(std::string(r.name) + "_e.sv");
        WriteText(file, source);
        const std::string output = dir.File(std::string(r.name) + "_net.v");
        const ToolRun run = RunElaborate(file, "top", output, kTree);
        EXPECT_EQ(run.status, 1) << r.name << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, r.message), 1u) << r.name << run.out << run.err;
        EXPECT_TRUE(ReadFile(output).empty()) << r.name;
    }

    // A path through a bound instance is warned about and still taken.
    {
        const std::string source = std::string(kChosenUnits) + "module chk (input [3:0] a);\nendmodule\n" + kArrayTop +
                                   "  bind sub drv d (.o(w), .a(a));\n  bind drv: top.arr[1].d chk c (.a(a));\n"
                                   "  assign y = zz[7:0];\nendmodule\n";
        const ToolRun hier = RunHier(dir, "through_bound.sv", source, {"--top", "top"});
        ASSERT_EQ(hier.status, 0) << hier.err;
        EXPECT_EQ(CountOf(hier.out + hier.err, "WARNING: illegal bind instance underneath the scope of another bind instance (VERI-2265)"),
                  1u)
            << hier.out << hier.err;
        const std::vector<std::string> lines = HierNodeLines(hier.out);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "node top.arr[1].d.c instance chk chk"), lines.end()) << hier.out;
        EXPECT_EQ(CountOf(hier.out, " instance chk "), 1u) << hier.out;
    }

    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // The chosen elements' z is the bound instance's output on the element's own input.
    const auto design = [](const char *bind, const char *out) {
        return std::string(kChosenUnits) + kArrayTop + "  " + bind + "\n  assign y = " + out + ";\nendmodule\n";
    };
    const auto gold = [](const char *value) {
        return std::string("module top (input [3:0] a, output [7:0] y);\n  assign y = ") + value + ";\nendmodule\n";
    };
    const std::vector<ProofDesign> designs = {
        {"proof_one_element", design("bind sub: top.arr[1] drv d (.o(w), .a(a));", "{zz[11:8], zz[11:8]}"),
         gold("{~a ^ 4'h9, ~a ^ 4'h9}"), false, kTree},
        {"proof_range", design("bind sub: top.arr[1:2] drv d (.o(w), .a(a));", "zz[11:4]"),
         gold("{~a ^ 4'h9, (a + 4'd1) ^ 4'h9}"), false, kTree},
        {"proof_range_down", design("bind sub: arr[3:2] drv d (.o(w), .a(a));", "zz[7:0]"),
         gold("{(a + 4'd1) ^ 4'h9, a ^ 4'h5 ^ 4'h9}"), false, kTree},
        // Below a holder instantiated twice: each of its arrays chooses its own elements.
        {"proof_below_the_holder",
         std::string(kChosenUnits) + "module wrap (input [3:0] a, output [7:0] y);\n  wire [15:0] zz;\n"
                                     "  sub arr[0:3] (.a({a, ~a, a + 4'd1, a ^ 4'h5}), .y(), .z(zz));\n"
                                     "  bind sub: arr[0+:1] drv d (.o(w), .a(a));\n  assign y = {zz[15:12], zz[15:12]};\nendmodule\n"
                                     "module top (input [3:0] a, output [7:0] y);\n  wrap w1(.a(a), .y(y));\n"
                                     "  wrap w2(.a(~a), .y());\nendmodule\n",
         gold("{a ^ 4'h9, a ^ 4'h9}"), false, kTree},
    };
    const ReferenceChange unbound = {"4'h9", "4'h6"};
    ExpectProvenAndChangesRefuted(designs, {unbound, unbound, unbound, unbound});
}

} // namespace
