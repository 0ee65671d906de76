// Configurations and the hierarchy tree: the tree does not apply a configuration's rules, so
// a configuration as a top or instantiated is refused by --hier and by tree-based
// --elaborate (no node lines, no netlist, status 1) rather than bound as if it had none;
// the unit-by-unit road still elaborates it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const char *const kUnits = "module m (input a, output y);\n  assign y = a;\nendmodule\n"
                           "module m2 (input a, output y);\n  assign y = ~a;\nendmodule\n"
                           "module top (input a, output y);\n  m u1(.a(a), .y(y));\nendmodule\n"
                           "config cfg;\n  design work.top;\n  instance top.u1 use work.m2;\nendconfig\n"
                           "module outer (input a, output y);\n  cfg c(.a(a), .y(y));\nendmodule\n";

TEST(Hdlx2HierConfig, ConfigurationsRefusedByTheTree)
{
    ToolDir dir;
    const std::string source = dir.File("cfg.sv");
    WriteText(source, kUnits);
    struct Case {
        const char *name;
        std::vector<std::string> args;
        const char *message;
    };
    const Case cases[] = {
        {"hier_top", {"--hier", "--top", "cfg"}, "a configuration in hierarchy-tree elaboration is not yet supported for synthesis (VERI-1333)"},
        {"hier_instance", {"--hier", "--top", "outer"},
         "an instance of a configuration in hierarchy-tree elaboration is not yet supported for synthesis (VERI-1333)"},
        {"tree_elaborate_instance",
         {"--set", "hierarchy_tree_based_elaboration=1", "--elaborate", "--top", "outer", "-o", dir.File("tree.v")},
         "an instance of a configuration in hierarchy-tree elaboration is not yet supported for synthesis (VERI-1333)"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(source);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 1) << c.name << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.name << run.out << run.err;
        EXPECT_TRUE(HierNodeLines(run.out).empty()) << c.name;
    }
    EXPECT_NE(RunShell("test -e '" + dir.File("tree.v") + "'").status, 0);
    // Unit by unit, the configuration binds u1 to m2.
    const ToolRun rtl = RunElaborate(source, "outer", dir.File("rtl.v"));
    EXPECT_EQ(rtl.status, 0) << rtl.out << rtl.err;
    EXPECT_NE(ReadFile(dir.File("rtl.v")).find("not "), std::string::npos);
}

} // namespace
