// Bind directives through the hierarchy tree (`--set hierarchy_tree_based_elaboration=1`,
// and `--hier` alone): a bind into every instance of a unit gives each instance's node the
// bound instance, and the netlist is proven equal to the design with the instance written
// into the unit (the design left unbound refuted); binds into chosen instances are refused.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kTree = {"--set", "hierarchy_tree_based_elaboration=1"};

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
    };
    // Without the bound instance (w as 0) the proof fails: the instance is what it sees.
    const ReferenceChange unbound = {"(~a ^ 4'h9) + ~a, (a ^ 4'h9) + a", "~a, a"};
    ExpectProvenAndChangesRefuted(designs, {unbound, unbound, unbound});
}

// --hier shows the bound instance under the node of sub (which the second instance shares);
// a bind into chosen instances is refused once, and nothing is printed or written.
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

    const char *const refusal = "a bind directive into chosen instances under hierarchy-tree elaboration is not yet supported for "
                                "synthesis (VERI-1333)";
    struct Case {
        const char *name;
        const char *bind;
    };
    const Case cases[] = {
        {"one_instance_by_path", "  bind top.s1 drv d (.o(w), .a(a));\n"},
        {"instances_of_a_unit", "  bind sub: s1, s2 drv d (.o(w), .a(a));\n"},
    };
    for (const Case &c : cases) {
        const std::string chosen = std::string(kUnits) + kTop + c.bind + "endmodule\n";
        const ToolRun run = RunHier(dir, std::string(c.name) + ".sv", chosen, {"--top", "top"});
        EXPECT_EQ(run.status, 1) << c.name << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, refusal), 1u) << c.name << run.out << run.err;
        EXPECT_TRUE(HierNodeLines(run.out).empty()) << c.name << run.out;
        const std::string file = dir.File(std::string(c.name) + "_e.sv");
        WriteText(file, chosen);
        const std::string output = dir.File(std::string(c.name) + "_net.v");
        const ToolRun elaborated = RunElaborate(file, "top", output, kTree);
        EXPECT_EQ(elaborated.status, 1) << c.name << elaborated.err;
        EXPECT_EQ(CountOf(elaborated.out + elaborated.err, refusal), 1u) << c.name << elaborated.out << elaborated.err;
        EXPECT_TRUE(ReadFile(output).empty()) << c.name;
    }
}

} // namespace
