// VHDL entities in the hierarchy tree of a Verilog design: `hdlx2 --hier` shows a node for
// each Verilog instance of an analysed VHDL entity, with the architecture analysed last; a
// name that neither language has stays unknown. Such a tree is not written to a tree file,
// and tree-based elaboration keeps the entity's instance in the netlist.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Two architectures of leaf (rtl analysed last) and an entity of another library.
const char *const kVhdl = "entity leaf is\n  port (a : in bit; y : out bit);\nend entity;\n"
                          "architecture first of leaf is\nbegin\n  y <= a;\nend architecture;\n"
                          "architecture rtl of leaf is\nbegin\n  y <= not a;\nend architecture;\n";
const char *const kOther = "entity far is\n  port (a : in bit; y : out bit);\nend entity;\n"
                           "architecture only of far is\nbegin\n  y <= a;\nend architecture;\n";
const char *const kVerilog = "module sub(input a, output y); leaf k(.a(a), .y(y)); endmodule\n"
                             "module top(input a, output [5:0] y);\n"
                             "  LEAF u(.a(a), .y(y[0]));\n"
                             "  far f(.a(a), .y(y[1]));\n"
                             "  nothere n(.a(a), .y(y[2]));\n"
                             "  sub s(.a(a), .y(y[3]));\n"
                             "  if (1) begin : g\n    leaf w(.a(a), .y(y[4]));\n  end\n"
                             "  if (1) begin : h\n    leaf w(.a(a), .y(y[5]));\n  end\n"
                             "endmodule\n";

std::vector<std::string> Args(const ToolDir &dir)
{
    const std::string vhdl = dir.File("leaf.vhd"), other = dir.File("far.vhd"), verilog = dir.File("top.v");
    WriteText(vhdl, kVhdl);
    WriteText(other, kOther);
    WriteText(verilog, kVerilog);
    return {"-w", "farlib", other, "-w", "work", vhdl, verilog, "--top", "top"};
}

} // namespace

TEST(Hdlx2HierVhdl, EntityNodes)
{
    ToolDir dir;
    std::vector<std::string> args = Args(dir);
    args.push_back("--hier");
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> expected = {"node top top top top",      "node top.u vhdl leaf(rtl) -",
                                               "node top.f vhdl far(only) -", "node top.n unknown nothere -",
                                               "node top.s instance sub sub", "node top.s.k vhdl leaf(rtl) -",
                                               "node top.g generate - -",   "node top.g.w vhdl leaf(rtl) -",
                                               "node top.h generate - -",   "node top.h.w vhdl leaf(rtl) -"};
    EXPECT_EQ(HierNodeLines(run.out), expected) << run.out << run.err;
    // The tree file holds Verilog nodes alone: no file.
    args.insert(args.end(), {"--save-tree", dir.File("t.hdt")});
    const ToolRun saved = RunTool(args);
    EXPECT_EQ(saved.status, 1) << saved.out << saved.err;
    EXPECT_EQ(CountOf(saved.out + saved.err, "save of hierarchy tree failed (HIER-1002)"), 1u) << saved.out << saved.err;
    EXPECT_EQ(HierNodeLines(saved.out), expected) << saved.out;
    EXPECT_NE(RunShell("test -e '" + dir.File("t.hdt") + "'").status, 0);
}

// Through the tree the entity's instances stay instances of the entity, as unit by unit; those
// of generated scopes are named after their scopes (two named w are two instances).
TEST(Hdlx2HierVhdl, TreeElaborationKeepsTheEntityInstances)
{
    ToolDir dir;
    for (const char *tree : {"0", "1"}) {
        std::vector<std::string> args = Args(dir);
        const std::string net = dir.File(std::string("net_") + tree + ".v");
        args.insert(args.end(), {"--set", std::string("hierarchy_tree_based_elaboration=") + tree, "--elaborate", "-o", net});
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << tree << run.out << run.err;
        const std::string text = ReadFile(net);
        for (const char *instance : {"LEAF u (", "far f (", "nothere n (", "leaf k (", "leaf \\g.w  (", "leaf \\h.w  ("})
            EXPECT_EQ(CountOf(text, instance), 1u) << tree << " " << instance << "\n" << text;
    }
}
