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

namespace {

// An entity whose port names differ from the Verilog names in letter case.
const char *const kCased = "entity cased is\n"
                           "  port (A : in bit_vector(3 downto 0); Sel : in bit; y : out bit_vector(3 downto 0));\n"
                           "end entity;\n"
                           "architecture rtl of cased is\nbegin\n  y <= A when Sel = '1' else not A;\nend architecture;\n";

// The lines of a netlist instantiating `cased` or `nosuch`, without their source comments.
std::vector<std::string> InstanceLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t comment = line.find("   //");
        if (comment != std::string::npos) line.erase(comment);
        if (line.rfind("    cased ", 0) == 0 || line.rfind("    nosuch ", 0) == 0) lines.push_back(line.substr(4));
    }
    return lines;
}

} // namespace

// Named, implicit ('.name') and '.*' connections of Verilog instances of a VHDL entity: a
// name takes the entity's port of that name in any letter case (written as the entity writes
// it), '.name' and '.*' the identifier of that name at the instance; a name the entity lacks
// and an implicit connection finding nothing are errors, which the tree alone reports too.
// Both roads write the same netlist.
TEST(Hdlx2HierVhdl, ConnectionsOfEntityInstances)
{
    struct Row {
        const char *name;
        const char *body;
        std::vector<std::string> instances;  // the instance lines, or empty with an error
        const char *error;
        bool unknown_unit = false;  // judged by elaboration alone: the tree has no ports of it
    };
    const Row rows[] = {
        {"named_in_other_case", "cased u (.a(a), .SEL(s), .Y(y));", {"cased u (.A(a), .Sel(s), .y(y));"}, nullptr},
        {"name_of_no_port", "cased u (.a(a), .s(s), .y);", {}, "unit 'cased' does not have a port named 's' (VHDL-1697)"},
        {"dot_name_found", "wire [3:0] A = ~a; wire Sel = s;\n  cased u (.A, .Sel, .y);",
         {"cased u (.A(A), .Sel(s), .y(y));"}, nullptr},
        {"dot_star", "wire sel = s;\n  cased u (.*);", {"cased u (.A(a), .Sel(s), .y(y));"}, nullptr},
        {"dot_star_with_names", "cased u (.Sel(~s), .*);", {"cased u (.Sel(n4), .A(a), .y(y));"}, nullptr},
        {"two_instances", "wire sel = s;\n  cased u (.*);\n  cased v (.A(4'd5), .Sel(1'b1), .y());",
         {"cased u (.A(a), .Sel(s), .y(y));", "cased v (.A({n3, n2, n3, n2}), .Sel(n2));"}, nullptr},
        {"unknown_name", "cased u (.A(a), .Sel(s), .y(y), .nosuch(s));", {},
         "unit 'cased' does not have a port named 'nosuch' (VHDL-1697)"},
        {"dot_name_missing", "cased u (.A(a), .Sel(s), .q);", {},
         "'q' is not found for implicit .name port connection (VERI-2367)"},
        {"dot_star_missing", "cased u (.A(a), .*);", {}, "'Sel' is not found for implicit .* port connection (VERI-2367)"},
        {"dot_name_of_unknown_unit", "wire [3:0] q = a;\n  nosuch n (.q, .r(y));\n  cased u (.A(a), .Sel(s), .y());",
         {"nosuch n (.q(a), .r(y));", "cased u (.A(a), .Sel(s));"}, nullptr},
        {"dot_name_of_unknown_unit_missing", "nosuch n (.q, .r(y));", {},
         "'q' is not found for implicit .name port connection (VERI-2367)", true},
    };
    ToolDir dir;
    const std::string vhdl = dir.File("cased.vhd");
    WriteText(vhdl, kCased);
    for (const Row &row : rows) {
        const std::string verilog = dir.File(std::string(row.name) + ".v");
        WriteText(verilog, std::string("module top(input [3:0] a, input s, output [3:0] y);\n  ") + row.body +
                               "\nendmodule\n");
        std::string netlists[2];
        for (int tree = 0; tree < 2; tree++) {
            const std::string net = dir.File(std::string(row.name) + (tree ? "_tree.v" : "_unit.v"));
            const ToolRun run = RunTool({"-m", "sv2017", vhdl, verilog, "--top", "top", "--set",
                                         std::string("hierarchy_tree_based_elaboration=") + (tree ? "1" : "0"),
                                         "--elaborate", "-o", net});
            const std::string all = run.out + run.err;
            if (row.error) {
                EXPECT_EQ(run.status, 1) << row.name << all;
                EXPECT_EQ(CountOf(all, row.error), 1u) << row.name << all;
                EXPECT_NE(RunShell("test -e '" + net + "'").status, 0) << row.name;
                continue;
            }
            EXPECT_EQ(run.status, 0) << row.name << tree << all;
            netlists[tree] = ReadFile(net);
            EXPECT_EQ(InstanceLines(netlists[tree]), row.instances) << row.name << tree << "\n" << netlists[tree];
        }
        EXPECT_EQ(netlists[0], netlists[1]) << row.name;
        // The tree alone (no elaboration) refuses what elaboration refuses, once.
        const ToolRun hier = RunTool({"-m", "sv2017", vhdl, verilog, "--top", "top", "--hier"});
        const std::string all = hier.out + hier.err;
        const bool refused = row.error && !row.unknown_unit;
        EXPECT_EQ(hier.status, refused ? 1 : 0) << row.name << all;
        EXPECT_EQ(CountOf(all, "ERROR"), refused ? 1u : 0u) << row.name << all;
        if (refused) {
            EXPECT_EQ(CountOf(all, row.error), 1u) << row.name << all;
        }
    }
}

// Parameter values of Verilog instances of a VHDL entity go to its generics: by position in
// the entity's order, by name in any letter case (written as the entity writes it); a name
// the entity lacks is an error (the tree alone reports it too), a position past its generics
// a warning. Both roads alike.
TEST(Hdlx2HierVhdl, OverridesOfEntityInstances)
{
    const char *const vhdl = "entity gen is\n  generic (Width : integer := 4; Depth : natural := 2);\n"
                             "  port (a : in bit; y : out bit);\nend entity;\n"
                             "architecture rtl of gen is\nbegin\n  y <= a;\nend architecture;\n";
    struct Row {
        const char *name;
        const char *instance;
        std::vector<std::string> defparams;  // the netlist's defparam lines, empty with an error
        const char *message;                 // an error or warning, or null
        int status;
    };
    const Row rows[] = {
        {"positional", "gen #(8, 3) u (.a(a), .y(y));", {"defparam u.Width = 8;", "defparam u.Depth = 3;"}, nullptr, 0},
        {"named_in_other_case", "gen #(.DEPTH(5), .width(6)) u (.a(a), .y(y));",
         {"defparam u.Depth = 5;", "defparam u.Width = 6;"}, nullptr, 0},
        {"named_twice", "gen #(.Width(1), .WIDTH(9)) u (.a(a), .y(y));", {"defparam u.Width = 1;"}, nullptr, 0},
        {"named_twice_alike", "gen #(.Width(1), .Width(9)) u (.a(a), .y(y));", {"defparam u.Width = 1;"},
         "multiple overrides for parameter 'Width' (VERI-1402)", 0},
        {"one_positional", "gen #(16) u (.a(a), .y(y));", {"defparam u.Width = 16;"}, nullptr, 0},
        {"too_many", "gen #(8, 3, 1) u (.a(a), .y(y));", {"defparam u.Width = 8;", "defparam u.Depth = 3;"},
         "too many parameters for entity instance 'u' (VERI-1150)", 0},
        {"no_such_generic", "gen #(.Size(8)) u (.a(a), .y(y));", {},
         "unit 'gen' does not have a generic named 'Size' (VHDL-1361)", 1},
    };
    ToolDir dir;
    const std::string entity = dir.File("gen.vhd");
    WriteText(entity, vhdl);
    for (const Row &row : rows) {
        const std::string verilog = dir.File(std::string(row.name) + ".v");
        WriteText(verilog, std::string("module top(input a, output y);\n  ") + row.instance + "\nendmodule\n");
        std::string netlists[2];
        for (int tree = 0; tree < 2; tree++) {
            const std::string net = dir.File(std::string(row.name) + (tree ? "_tree.v" : "_unit.v"));
            const ToolRun run = RunTool({entity, verilog, "--top", "top", "--set",
                                         std::string("hierarchy_tree_based_elaboration=") + (tree ? "1" : "0"),
                                         "--elaborate", "-o", net});
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, row.status) << row.name << all;
            if (row.message) {
                EXPECT_EQ(CountOf(all, row.message), 1u) << row.name << all;
            }
            if (row.status) continue;
            netlists[tree] = ReadFile(net);
            std::vector<std::string> defparams;
            size_t at = 0;
            while ((at = netlists[tree].find("defparam ", at)) != std::string::npos) {
                const size_t end = netlists[tree].find('\n', at);
                defparams.push_back(netlists[tree].substr(at, end - at));
                at = end;
            }
            EXPECT_EQ(defparams, row.defparams) << row.name << tree << "\n" << netlists[tree];
        }
        EXPECT_EQ(netlists[0], netlists[1]) << row.name;
        // The tree alone refuses a generic the entity lacks, once.
        const ToolRun hier = RunTool({entity, verilog, "--top", "top", "--hier"});
        const std::string all = hier.out + hier.err;
        EXPECT_EQ(hier.status, row.status) << row.name << all;
        if (row.status) {
            EXPECT_EQ(CountOf(all, row.message), 1u) << row.name << all;
        }
    }
}
