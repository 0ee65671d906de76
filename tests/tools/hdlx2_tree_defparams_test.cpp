// Defparams and dotted -G overrides through the hierarchy tree (`--set
// hierarchy_tree_based_elaboration=1`, and `--hier` alone): netlists Yosys proves equal to
// hand-flattened references (a changed netlist refuted), the nodes the overrides unshare and
// the values they print, the priorities of command-line overrides and defparams, and the
// messages of overrides that reach nothing or may not be applied.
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

// A leaf adding its parameter, and a unit holding one leaf.
const char *const kUnits = "module leaf #(parameter W = 2) (input [7:0] a, output [7:0] y);\n"
                           "  localparam LP = 1;\n  assign y = a + W;\nendmodule\n"
                           "module mid #(parameter M = 1) (input [7:0] a, output [7:0] y);\n"
                           "  leaf s(.a(a), .y(y));\nendmodule\n";
const char *const kPorts = "module top (input [7:0] a, output [31:0] y);\n";

std::string Design(const std::string &body) { return std::string(kUnits) + kPorts + body + "endmodule\n"; }

// y's four bytes: a plus each value.
std::string Reference(int b0, int b1, int b2, int b3)
{
    return std::string(kPorts) + "  assign y = {a + 8'd" + std::to_string(b3) + ", a + 8'd" + std::to_string(b2) + ", a + 8'd" +
           std::to_string(b1) + ", a + 8'd" + std::to_string(b0) + "};\nendmodule\n";
}

// Each defparam reaches its instance, and only it: two equal instances of which one is
// overridden, paths two levels down, an element of an instance array, an iteration of a
// generate loop, defparams written in generated scopes, paths from the top's name and from $root, a value from the top's
// parameters, a path from the top's name written in a unit below it (the tree is built
// again), escaped names, dotted -G keys and their priority over a defparam.
TEST(Hdlx2TreeDefparams, ProvenAgainstFlattenedReferences)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    const std::string two = "  leaf u1(.a(a), .y(y[7:0]));\n  leaf u2(.a(a), .y(y[15:8]));\n";
    const std::string mids = "  mid m1(.a(a), .y(y[23:16]));\n  mid m2(.a(a), .y(y[31:24]));\n";
    const std::vector<ProofDesign> designs = {
        {"one_of_two", Design(two + mids + "  defparam u2.W = 5;\n"), Reference(2, 5, 2, 2)},
        {"two_levels", Design(two + mids + "  defparam m2.s.W = 7, m1.M = 4;\n"), Reference(2, 2, 2, 7)},
        {"array_element",
         Design("  leaf arr[1:0] (.a(a), .y(y[15:0]));\n" + mids + "  defparam arr[0].W = 6;\n  defparam m1.s.W = 3;\n"),
         Reference(6, 2, 3, 2)},
        {"generate_iteration",
         Design("  genvar i;\n  for (i = 0; i < 2; i = i + 1) begin : g\n    leaf l(.a(a), .y(y[8*i+7:8*i]));\n  end\n" +
                mids + "  defparam g[1].l.W = 9;\n"),
         Reference(2, 9, 2, 2)},
        {"in_generated_scopes",
         Design("  genvar i;\n  for (i = 0; i < 2; i = i + 1) begin : g\n    leaf l(.a(a), .y(y[8*i+7:8*i]));\n"
                "    defparam l.W = i + 5;\n  end\n  if (1) begin : c\n    mid m(.a(a), .y(y[23:16]));\n    defparam m.s.W = 9;\n"
                "  end\n  leaf o(.a(a), .y(y[31:24]));\n"),
         Reference(5, 6, 9, 2)},
        // Written in generated scopes, paths that name the scope itself first (its label, the
        // top's name and the labels down to it) and the label of a block generated in it.
        {"within_generated_scopes",
         Design("  if (1) begin : g\n    leaf u(.a(a), .y(y[7:0]));\n    defparam g.u.W = 3;\n"
                "    if (1) begin : h\n      leaf w(.a(a), .y(y[15:8]));\n    end\n    defparam h.w.W = 4;\n  end\n"
                "  genvar j;\n  for (j = 0; j < 1; j = j + 1) begin : f\n    mid m(.a(a), .y(y[23:16]));\n"
                "    defparam top.f[0].m.s.W = 5;\n  end\n  leaf o(.a(a), .y(y[31:24]));\n"),
         Reference(3, 4, 5, 2)},
        {"from_names_of_the_top",
         Design(two + mids + "  defparam top.u1.W = 4;\n  defparam $root.top.m2.s.W = 8;\n"), Reference(4, 2, 2, 8)},
        {"value_of_a_parameter",
         std::string(kUnits) + "module top #(parameter N = 3) (input [7:0] a, output [31:0] y);\n" + two + mids +
             "  defparam u1.W = N * 2, m1.s.W = N + 1;\nendmodule\n",
         Reference(6, 2, 4, 2)},
        {"from_below_the_top",
         std::string(kUnits) + "module side (input [7:0] a, output [7:0] y);\n  mid n(.a(a), .y(y));\n"
                               "  defparam top.m1.s.W = 11;\nendmodule\n" + kPorts +
             "  side d(.a(a), .y(y[7:0]));\n  leaf u2(.a(a), .y(y[15:8]));\n" + mids + "endmodule\n",
         Reference(2, 2, 11, 2)},
        // An escaped name holding brackets is no element of an array of the name before them.
        {"escaped_names",
         Design("  leaf \\u/q (.a(a), .y(y[7:0]));\n  leaf \\u/q[1]_i (.a(a), .y(y[15:8]));\n" + mids +
                "  defparam \\u/q .W = 3;\n"),
         Reference(3, 2, 2, 2)},
        // The copy of its own takes a name no unit of the design has.
        {"copy_named_like_a_unit",
         std::string(kUnits) + "module mid_1 (input [7:0] a, output [7:0] y);\n  assign y = ~a;\nendmodule\n" + kPorts +
             "  mid_1 k(.a(a), .y(y[7:0]));\n  leaf u(.a(a), .y(y[15:8]));\n" + mids + "  defparam m2.s.W = 7;\nendmodule\n",
         std::string(kPorts) + "  assign y = {a + 8'd7, a + 8'd2, a + 8'd2, ~a};\nendmodule\n"},
        // Copies of their own: one alone in its signature, two sharing theirs.
        {"lone_copy", Design(two + "  mid m1(.a(a), .y(y[23:16]));\n  leaf u3(.a(a), .y(y[31:24]));\n  defparam m1.s.W = 4;\n"),
         Reference(2, 2, 4, 2)},
        {"two_copies", Design(two + mids + "  defparam m1.s.W = 3, m2.s.W = 5;\n"), Reference(2, 2, 3, 5)},
        {"command_line_paths", Design(two + mids + "  defparam u2.W = 5;\n"), Reference(2, 7, 3, 2), false,
         {"-G", "m1.s.W=3", "-G", "top.u2.W=7"}},
        {"command_line_unit", Design(two + mids), Reference(12, 12, 12, 12), false, {"-G", "leaf.W=12"}},
    };
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs, kTree);
    const std::vector<int> refused = MutantsRefused(
        proofs, [](size_t, const std::string &gate) { return ParityMutant("top", "input [7:0] a, output [31:0] y", gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << designs[i].name << ": mutant proven equal";
    // The paths written in generated scopes reach the same instances on the unit road.
    for (const ProofDesign &d : designs) {
        if (std::string(d.name) != "within_generated_scopes") continue;
        ProofDesign unit_road = d;
        unit_road.name = "within_generated_scopes_unit_road";
        ElaborateAndProve(dir, {unit_road}, {"--set", "hierarchy_tree_based_elaboration=0"});
    }
}

// The nodes an override reaches: the overridden one loses its sharing and prints its value,
// a unit holding one becomes a copy of its own; command-line overrides beat defparams in
// either order unless remove_command_generic_priority is set, which keeps the first of two
// command-line overrides.
TEST(Hdlx2TreeDefparams, NodesAndPriorities)
{
    ToolDir dir;
    const std::string before = Design("  defparam u2.W = 5;\n  leaf u1(.a(a), .y(y[7:0]));\n  leaf u2(.a(a), .y(y[15:8]));\n"
                                      "  mid m1(.a(a), .y(y[23:16]));\n  mid m2(.a(a), .y(y[31:24]));\n");
    const std::string after = Design("  leaf u1(.a(a), .y(y[7:0]));\n  leaf u2(.a(a), .y(y[15:8]));\n"
                                     "  mid m1(.a(a), .y(y[23:16]));\n  mid m2(.a(a), .y(y[31:24]));\n  defparam u2.W = 5;\n");
    const std::string plain = Design("  leaf u1(.a(a), .y(y[7:0]));\n  leaf u2(.a(a), .y(y[15:8]));\n"
                                     "  mid m1(.a(a), .y(y[23:16]));\n  mid m2(.a(a), .y(y[31:24]));\n");
    const std::vector<std::string> no_priority = {"--set", "remove_command_generic_priority=1"};
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"defparam", after, {},
         {"node top.u1 instance leaf leaf params: W=2", "node top.u2 instance leaf leaf(W=5) params: W=5",
          "node top.m1 instance mid mid params: M=1", "node top.m2 instance mid mid shared=top.m1 params: M=1"}},
        {"below_a_unit", plain, {"-G", "m2.s.W=3"},
         {"node top.m1 instance mid mid params: M=1", "node top.m1.s instance leaf leaf shared=top.u1 params: W=2",
          "node top.m2 instance mid mid index=1 params: M=1", "node top.m2.s instance leaf leaf(W=3) params: W=3"}},
        {"command_line_after", after, {"-G", "u2.W=7"}, {"node top.u2 instance leaf leaf(W=7) params: W=7"}},
        {"command_line_before", before, {"-G", "u2.W=7"}, {"node top.u2 instance leaf leaf(W=7) params: W=7"}},
        {"from_the_top_name", before, {"-G", "top.u2.W=7"}, {"node top.u2 instance leaf leaf(W=7) params: W=7"}},
        {"defparam_first", after, With(no_priority, {"-G", "u2.W=7"}), {"node top.u2 instance leaf leaf(W=5) params: W=5"}},
        {"defparam_first_before", before, With(no_priority, {"-G", "u2.W=7"}),
         {"node top.u2 instance leaf leaf(W=5) params: W=5"}},
        {"first_command_line", plain, With(no_priority, {"-G", "u2.W=7", "-G", "top.u2.W=8"}),
         {"node top.u2 instance leaf leaf(W=7) params: W=7"}},
        {"last_command_line", plain, {"-G", "u2.W=7", "-G", "top.u2.W=8"}, {"node top.u2 instance leaf leaf(W=8) params: W=8"}},
        {"unit_then_defparam", after, {"-G", "leaf.W=6"},
         {"node top.u1 instance leaf leaf(W=6) params: W=6", "node top.u2 instance leaf leaf(W=6) shared=top.u1 params: W=6"}},
    };
    for (const Case &c : cases) {
        const ToolRun run = RunHier(dir, std::string(c.name) + ".v", c.source, With({"--top", "top"}, c.args));
        ASSERT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(CountOf(run.out, "WARNING"), CountOf(run.out, "VERI-1209")) << c.name << run.out;
        for (const std::string &line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << c.name << ": " << line << "\n" << run.out;
    }
    // Elaborated, a copy of its own is written under its copy number, once, when another node
    // has its unit and signature; a copy alone in its signature keeps no number.
    const std::string lone = Design("  leaf u1(.a(a), .y(y[7:0]));\n  mid m2(.a(a), .y(y[15:8]));\n");
    const Case copies[] = {
        {"beside_a_shared_node", plain, {"-G", "m2.s.W=3"},
         {"inst top.m1 cell='mid' uses=1", "inst top.m2 cell='mid_1' uses=1", "inst top.m2.s cell='leaf(W=3)' uses=1"}},
        {"alone", lone, {"-G", "m2.s.W=3"}, {"inst top.m2 cell='mid' uses=1", "inst top.m2.s cell='leaf(W=3)' uses=1"}},
        {"two_copies", plain, {"-G", "m1.s.W=3", "-G", "m2.s.W=4"},
         {"inst top.m1 cell='mid_1' uses=1", "inst top.m2 cell='mid_2' uses=1", "inst top.m1.s cell='leaf(W=3)' uses=1",
          "inst top.m2.s cell='leaf(W=4)' uses=1"}},
        {"alone_by_defparam", Design("  leaf u1(.a(a), .y(y[7:0]));\n  mid m2(.a(a), .y(y[15:8]));\n  defparam m2.s.W = 6;\n"), {},
         {"inst top.m2 cell='mid' uses=1", "inst top.m2.s cell='leaf(W=6)' uses=1"}},
        // The unit is also a top of its own signature: the copy keeps its number, the top its leaf.
        {"beside_a_top", Design("  leaf u1(.a(a), .y(y[7:0]));\n  mid m2(.a(a), .y(y[15:8]));\n  defparam m2.s.W = 6;\n"),
         {"--top", "mid"},
         {"inst top.m2 cell='mid_1' uses=1", "inst top.m2.s cell='leaf(W=6)' uses=1", "inst mid cell='mid' uses=1",
          "inst mid.s cell='leaf' uses=2"}},
    };
    for (const Case &c : copies) {
        const std::string file = dir.File(std::string("copies_") + c.name + ".v");
        WriteText(file, c.source);
        const std::string output = dir.File(std::string("copies_") + c.name + "_net.v");
        const ToolRun run = RunElaborate(file, "top", output, With(kTree, With({"--hier"}, c.args)));
        ASSERT_EQ(run.status, 0) << c.name << run.err;
        for (const std::string &line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << c.name << ": " << line << "\n" << run.out;
        // Every cell is written once.
        const std::string net = ReadFile(output);
        for (const char *cell : {"module mid ", "module mid_1 ", "module mid_2 "})
            EXPECT_LE(CountOf(net, cell), 1u) << c.name << ": " << cell << "\n" << net;
    }
}

// Overrides that may not be applied or reach nothing: each reported once (at its line where
// it has one), the rest of the design built; errors stop the run without a netlist, and
// defparams that keep changing each other's values end.
TEST(Hdlx2TreeDefparams, Messages)
{
    ToolDir dir;
    const std::string package = "package pkg;\n  parameter P = 3;\nendpackage\n";
    const std::string typed = "module typed #(parameter type T = logic [1:0]) (output [7:0] y);\n  assign y = $bits(T);\nendmodule\n";
    const std::string spare = "module spare #(parameter W = 1) (input a);\nendmodule\n";
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> args;
        int status;
        std::string message;  // once
        std::string line;     // a node line that shows the value kept ("" none)
    };
    const std::string two = "  leaf u1(.a(a), .y(y[7:0]));\n  leaf u2(.a(a), .y(y[15:8]));\n";
    const Case cases[] = {
        {"localparam", Design(two + "  defparam u1.LP = 3;\n"), {}, 0,
         "illegal defparam 'u1.LP' in module 'top' (VERI-1238)", "node top.u1 instance leaf leaf params: W=2"},
        {"type_parameter", std::string(kUnits) + typed + kPorts + "  typed t(.y(y[7:0]));\n  defparam t.T = 3;\nendmodule\n", {}, 0,
         "type parameter 'T' cannot be overridden with a defparam statement (VERI-2012)", ""},
        {"no_instance", Design(two + "\n  defparam nosuch.W = 3;\n"), {}, 1, "(12): ERROR: 'nosuch' is not declared (VERI-1128)", ""},
        {"no_parameter", Design(two + "  defparam u1.NOPE = 3;\n"), {}, 1,
         "(11): ERROR: 'NOPE' is not declared under prefix 'u1' (VERI-1187)", ""},
        {"no_instance_below", Design("  mid m(.a(a), .y(y[7:0]));\n  defparam m.x.W = 3;\n"), {}, 1,
         "ERROR: 'x' is not declared under prefix 'm' (VERI-1187)", ""},
        {"upward", std::string(kUnits) + "module side (input [7:0] a, output [7:0] y);\n  assign y = a;\n  defparam u1.W = 4;\n"
                                         "endmodule\n" + kPorts + two + "  side d(.a(a), .y(y[23:16]));\nendmodule\n",
         {}, 1, "an upward defparam under hierarchy-tree elaboration is not yet supported for synthesis (VERI-1333)", ""},
        {"generate_outward",
         Design("  leaf o(.a(a), .y(y[15:8]));\n  if (1) begin : c\n    leaf l(.a(a), .y(y[7:0]));\n    defparam o.W = 9;\n  end\n"),
         {}, 1, "defparam under generate scope cannot change parameter values outside of its hierarchy (VERI-1218)", ""},
        // Into a branch of the block that is not generated: the message names the branch, not
        // the block the path starts at.
        {"generate_branch_not_generated",
         Design("  if (1) begin : g\n    if (0) begin : h\n      leaf w(.a(a), .y(y[7:0]));\n    end\n    defparam h.w.W = 4;\n  end\n"),
         {}, 1, "ERROR: 'h' is not declared under prefix 'g' (VERI-1187)", ""},
        {"package_parameter", package + Design(two), {"-G", "pkg.P=8"}, 0,
         "WARNING: missing scope operator in command line parameter override using 'pkg.P' for package 'pkg' (VERI-2554)", ""},
        {"package_parameter_first", package + Design(two), {"-G", "pkg.P=8"}, 0,
         "WARNING: illegal Verilog package parameter override from the command line (VERI-2438)", ""},
        {"top_parameter", Design(two), {"-G", "top.NOPE=1"}, 0,
         "module 'top' does not have a parameter named 'NOPE' to override (VERI-1928)", ""},
        {"command_line_nowhere", Design(two), {"-G", "u9.W=1"}, 0,
         "WARNING: illegal command line parameter override 'u9.W' in design element 'top' (VERI-2299)", ""},
        {"command_line_localparam", Design(two), {"-G", "u1.LP=1"}, 0,
         "WARNING: illegal command line parameter override 'u1.LP' in design element 'top' (VERI-2299)",
         "node top.u1 instance leaf leaf params: W=2"},
        {"feeding_back",
         std::string(kUnits) + "module loop #(parameter W = 1) (input [7:0] a, output [7:0] y);\n  assign y = a + W;\n"
                               "  defparam top.l.W = W + 1;\nendmodule\n" + kPorts + "  loop l(.a(a), .y(y[7:0]));\nendmodule\n",
         {}, 1, "ERROR: hierarchy tree construction did not settle after 1100 passes (VERI-2615)", ""},
        {"feeding_back_lower_depth",
         std::string(kUnits) + "module loop #(parameter W = 1) (input [7:0] a, output [7:0] y);\n  assign y = a + W;\n"
                               "  defparam top.l.W = W + 1;\nendmodule\n" + kPorts + "  loop l(.a(a), .y(y[7:0]));\nendmodule\n",
         {"--set", "veri_max_hierarchy_depth=20"}, 1, "ERROR: hierarchy tree construction did not settle after 120 passes (VERI-2615)", ""},
    };
    for (const Case &c : cases) {
        const ToolRun run = RunHier(dir, std::string(c.name) + ".sv", c.source, With({"--top", "top"}, c.args));
        EXPECT_EQ(run.status, c.status) << c.name << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, c.message), 1u) << c.name << "\n" << run.out << run.err;
        if (!c.line.empty()) {
            EXPECT_TRUE(HasLine(run.out, c.line)) << c.name << "\n" << run.out;
        }
        // Elaborated, the same message, and a netlist only without errors.
        const std::string file = dir.File(std::string(c.name) + "_e.sv");
        WriteText(file, c.source);
        const std::string output = dir.File(std::string(c.name) + "_net.v");
        const ToolRun elaborated = RunElaborate(file, "top", output, With(kTree, c.args));
        EXPECT_EQ(elaborated.status, c.status) << c.name << elaborated.err;
        EXPECT_EQ(CountOf(elaborated.out + elaborated.err, c.message), 1u) << c.name << "\n" << elaborated.out << elaborated.err;
        EXPECT_EQ(ReadFile(output).empty(), c.status != 0) << c.name;
    }
    // A package's parameter: VERI-2438 comes before VERI-2554; a unit without nodes takes its
    // override silently.
    const ToolRun run = RunHier(dir, "order.sv", package + spare + Design(two), {"--top", "top", "-G", "pkg.P=8", "-G", "spare.W=2"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_NE(run.out.find("VERI-2554"), std::string::npos) << run.out;
    EXPECT_LT(run.out.find("VERI-2438"), run.out.find("VERI-2554")) << run.out;
    EXPECT_EQ(CountOf(run.out, "WARNING"), 2u + CountOf(run.out, "VERI-1209") + CountOf(run.out, "VERI-2418")) << run.out;
}

} // namespace
