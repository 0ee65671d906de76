// Bind directives into chosen instances of a unit (`bind m : top.u1, u3 chk c (...)`) in RTL
// elaboration through `hdlx2 --elaborate`: targets by a path from the top (also from
// `$root`), by an instance name, by a path below the unit holding the directive and through
// generated scopes; only the chosen instances get the bound instance (read back through
// hierarchical names and proven by Yosys equal to plain-Verilog models, a changed model
// refuted), the others keep the plain cell; targets the design does not have, or cannot be
// built, are refused at the target.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// A register unit, a checker-like unit bound into some of its instances, and a unit holding
// one register instance.
const char *const kUnits =
    "module sub(input clk, input [3:0] d, output reg [3:0] q);\n"
    "  always @(posedge clk) q <= d;\n"
    "endmodule\n"
    "module chk(input [3:0] v, output o);\n"
    "  assign o = ^v;\n"
    "endmodule\n"
    "module mid(input clk, input [3:0] d, output [3:0] q);\n"
    "  sub u(.clk(clk), .d(d), .q(q));\n"
    "endmodule\n";

struct Design {
    const char *name;
    const char *top;        // the top and the directives, after kUnits
    const char *reference;  // the same behaviour in plain Verilog
    const char *mutate_from;
    const char *mutate_to;
};

const Design kDesigns[] = {
    // Paths from the top: one below a unit that is instantiated twice, one at the top level.
    {"paths_from_the_top",
     "module top(input clk, input [3:0] d, output [3:0] q1, q2, q3, output p1, p3);\n"
     "  mid m1(.clk(clk), .d(d), .q(q1));\n"
     "  mid m2(.clk(clk), .d(~d), .q(q2));\n"
     "  sub u3(.clk(clk), .d(d ^ 4'h4), .q(q3));\n"
     "  assign p1 = m1.u.c.o;\n"
     "  assign p3 = u3.c.o;\n"
     "endmodule\n"
     "bind sub : top.m1.u, $root.top.u3 chk c (.v(q), .o());\n",
     "module top(input clk, input [3:0] d, output reg [3:0] q1, q2, q3, output p1, p3);\n"
     "  always @(posedge clk) begin q1 <= d; q2 <= ~d; q3 <= d ^ 4'h4; end\n"
     "  assign p1 = ^q1;\n"
     "  assign p3 = ^q3;\n"
     "endmodule\n",
     "assign p3 = ^q3;", "assign p3 = ^q1;"},
    // An instance name: every instance of that name of the unit (in both mids, not u3), each
    // bound instance reading its own register.
    {"instance_name",
     "module top(input clk, input [3:0] d, output [3:0] q1, q2, q3, output p1, p2);\n"
     "  mid m1(.clk(clk), .d(d), .q(q1));\n"
     "  mid m2(.clk(clk), .d(~d), .q(q2));\n"
     "  sub u3(.clk(clk), .d(d ^ 4'h4), .q(q3));\n"
     "  assign p1 = m1.u.c.o;\n"
     "  assign p2 = m2.u.c.o;\n"
     "endmodule\n"
     "bind sub : u chk c (.v(q), .o());\n",
     "module top(input clk, input [3:0] d, output reg [3:0] q1, q2, q3, output p1, p2);\n"
     "  always @(posedge clk) begin q1 <= d; q2 <= ~d; q3 <= d ^ 4'h4; end\n"
     "  assign p1 = ^q1;\n"
     "  assign p2 = ^q2;\n"
     "endmodule\n",
     "assign p2 = ^q2;", "assign p2 = ~^q2;"},
    // A path below the unit that holds the directive, and one into an instance of a loop.
    {"below_the_holder_and_through_a_loop",
     "module top(input clk, input [3:0] d, output [3:0] q1, q2, output [7:0] g, output p2, pg);\n"
     "  mid m1(.clk(clk), .d(d), .q(q1));\n"
     "  mid m2(.clk(clk), .d(~d), .q(q2));\n"
     "  for (genvar i = 0; i < 2; i++) begin : gl\n"
     "    sub u(.clk(clk), .d(d + 4'(i)), .q(g[4*i +: 4]));\n"
     "  end\n"
     "  bind sub : m2.u chk c (.v(q), .o());\n"
     "  assign p2 = m2.u.c.o;\n"
     "  assign pg = gl[1].u.k.o;\n"
     "endmodule\n"
     "bind sub : top.gl[1].u chk k (.v(~q), .o());\n",
     "module top(input clk, input [3:0] d, output reg [3:0] q1, q2, output reg [7:0] g, output p2, pg);\n"
     "  always @(posedge clk) begin q1 <= d; q2 <= ~d; g <= {d + 4'd1, d}; end\n"
     "  assign p2 = ^q2;\n"
     "  assign pg = ^(~g[7:4]);\n"
     "endmodule\n",
     "assign pg = ^(~g[7:4]);", "assign pg = ^(~g[3:0]);"},
};

TEST(Hdlx2ElaborateChosenBinds, DesignsProvenAndChangedModelsRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kDesigns) {
        designs.push_back({d.name, std::string(kUnits) + d.top, d.reference, true});
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// The chosen instances and the units above them get cells of their own; instances the same
// directive chooses share one; the others keep the plain cells.
TEST(Hdlx2ElaborateChosenBinds, CellsOfTheChosenInstances)
{
    ToolDir dir;
    const std::string source = dir.File("cells.sv");
    WriteFile(source, std::string(kUnits) +
                          "module top(input clk, input [3:0] d, output [3:0] q1, q2, q3, q4);\n"
                          "  mid m1(.clk(clk), .d(d), .q(q1));\n"
                          "  mid m2(.clk(clk), .d(d), .q(q2));\n"
                          "  sub u3(.clk(clk), .d(d), .q(q3));\n"
                          "  sub u4(.clk(clk), .d(d), .q(q4));\n"
                          "endmodule\n"
                          "bind sub : top.m1.u, top.u3 chk c (.v(q), .o());\n");
    const std::string net = dir.File("cells_net.v");
    const ToolRun run = RunElaborate(source, "top", net);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string text = ReadFile(net);
    // One register cell with the bound instance (m1.u and u3), one without (m2.u and u4).
    EXPECT_EQ(CountOf(text, "    chk c ("), 1u) << text;
    EXPECT_EQ(CountOf(text, "\nmodule sub"), 2u) << text;
    EXPECT_EQ(CountOf(text, "\nmodule mid"), 2u) << text;
    const auto cell_of = [&](const std::string &instance) {
        const size_t at = text.find(" " + instance + " (");
        if (at == std::string::npos) return std::string();
        const size_t start = text.rfind('\n', at) + 1;
        return text.substr(start, at - start);
    };
    EXPECT_EQ(cell_of("u3"), cell_of("u"));  // the instance inside m1 is written first
    EXPECT_NE(cell_of("u3"), cell_of("u4"));
    EXPECT_NE(cell_of("m1"), cell_of("m2"));
}

// What the design does not have, or what cannot be built, is refused at the target.
TEST(Hdlx2ElaborateChosenBinds, Refusals)
{
    struct Case {
        const char *name;
        const char *top;
        const char *expect;  // with the line: "(N): ERROR: ..."
        bool unit_road = false;
    };
    const Case cases[] = {
        {"no_such_path",
         "module top(input clk, input [3:0] d, output [3:0] q);\n"
         "  sub u(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n"
         "bind sub : top.v chk c (.v(q), .o());\n",
         "(13): ERROR: 'top.v' is not declared"},
        {"instance_of_another_unit",
         "module top(input clk, input [3:0] d, output [3:0] q);\n"
         "  mid m(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n"
         "bind sub : top.m chk c (.v(q), .o());\n",
         "(13): ERROR: 'top.m' is not an instance of 'sub'"},
        {"no_instance_of_that_name",
         "module top(input clk, input [3:0] d, output [3:0] q);\n"
         "  sub u(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n"
         "bind sub : w chk c (.v(q), .o());\n",
         "(13): ERROR: 'w' is not a valid instance of 'sub' in bind directive"},
        {"element_of_an_instance_array",
         "module top(input clk, input [3:0] d, output [7:0] q);\n"
         "  sub u [1:0] (.clk(clk), .d(d), .q(q));\n"
         "endmodule\n"
         "bind sub : top.u[1] chk c (.v(q), .o());\n",
         "(13): ERROR: a bind directive into an element of an instance array is not yet supported for synthesis "
         "(VERI-1333)",
         true},
        {"below_an_element_of_an_instance_array",
         "module top(input clk, input [3:0] d, output [7:0] q);\n"
         "  mid m [1:0] (.clk(clk), .d(d), .q(q));\n"
         "endmodule\n"
         "bind sub : top.m[0].u chk c (.v(q), .o());\n",
         "(13): ERROR: a bind directive into an element of an instance array is not yet supported for synthesis "
         "(VERI-1333)",
         true},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, std::string(kUnits) + c.top);
        // Binds into elements of instance arrays are the tree road's (Hdlx2TreeBinds.ArrayElementsChosen).
        const std::vector<std::string> road = {"--set", std::string("hierarchy_tree_based_elaboration=") + (c.unit_road ? "0" : "1")};
        const ToolRun run = RunElaborate(file, "top", dir.File(std::string(c.name) + "_net.v"), road);
        const std::string out = run.out + run.err;
        EXPECT_NE(run.status, 0) << c.name << "\n" << out;
        EXPECT_EQ(CountOf(out, c.expect), 1u) << c.name << "\n" << out;
    }
}

// A directive whose one plain target names no unit of any library and no instance of the
// unit around it binds nowhere: refused once on both elaboration roads, wherever it stands
// (a unit holding it instantiated twice reports it once). Twins: a target unit analysed
// after the directive, a holder the design does not instantiate, a VHDL entity as target.
TEST(Hdlx2ElaborateChosenBinds, TargetsNamingNothing)
{
    struct Case {
        const char *name;
        const char *top;      // after kUnits (9 lines)
        const char *expect;   // null: elaborates
    };
    const Case cases[] = {
        {"among_the_items_of_the_top",
         "module top(input clk, input [3:0] d, output [3:0] q);\n"
         "  bind nosuch chk c (.v(q), .o());\n"
         "  sub u(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n",
         "(11): ERROR: no valid target 'nosuch' exists for this bind instance (VERI-2276)"},
        {"in_the_compilation_unit",
         "module top(input clk, input [3:0] d, output [3:0] q);\n"
         "  sub u(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n"
         "bind nosuch chk c (.v(q), .o());\n",
         "(13): ERROR: no valid target 'nosuch' exists for this bind instance (VERI-2276)"},
        {"with_instances_of_the_unit_named",
         "module top(input clk, input [3:0] d, output [3:0] q);\n"
         "  bind nosuch : u chk c (.v(q), .o());\n"
         "  sub u(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n",
         "(11): ERROR: no valid target 'nosuch' exists for this bind instance (VERI-2276)"},
        {"in_a_unit_instantiated_twice",
         "module holder(input clk, input [3:0] d, output [3:0] q);\n"
         "  bind nosuch chk c (.v(q), .o());\n"
         "  sub u(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n"
         "module top(input clk, input [3:0] d, output [3:0] q, r);\n"
         "  holder h1(.clk(clk), .d(d), .q(q));\n"
         "  holder h2(.clk(clk), .d(~d), .q(r));\n"
         "endmodule\n",
         "(11): ERROR: no valid target 'nosuch' exists for this bind instance (VERI-2276)"},
        {"target_unit_analysed_later",
         "bind later chk c (.v(q), .o());\n"
         "module later(input clk, input [3:0] d, output [3:0] q);\n"
         "  sub u(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n"
         "module top(input clk, input [3:0] d, output [3:0] q);\n"
         "  later l(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n",
         nullptr},
        {"holder_not_in_the_design",
         "module other(input [3:0] d, output [3:0] q);\n"
         "  bind nosuch chk c (.v(q), .o());\n"
         "  assign q = d;\n"
         "endmodule\n"
         "module top(input clk, input [3:0] d, output [3:0] q);\n"
         "  sub u(.clk(clk), .d(d), .q(q));\n"
         "endmodule\n",
         nullptr},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".sv");
        WriteFile(file, std::string(kUnits) + c.top);
        for (const char *tree : {"0", "1"}) {
            const std::string net = dir.File(std::string(c.name) + "_" + tree + "_net.v");
            const ToolRun run =
                RunElaborate(file, "top", net, {"--set", std::string("hierarchy_tree_based_elaboration=") + tree});
            const std::string out = run.out + run.err;
            EXPECT_EQ(run.status, c.expect ? 1 : 0) << c.name << " tree=" << tree << "\n" << out;
            EXPECT_EQ(CountOf(out, "ERROR:"), c.expect ? 1u : 0u) << c.name << " tree=" << tree << "\n" << out;
            if (c.expect) {
                EXPECT_EQ(CountOf(out, c.expect), 1u) << c.name << " tree=" << tree << "\n" << out;
            }
        }
    }
    // A VHDL entity as the target is a unit: not refused (it takes no bind here).
    const std::string vhdl = dir.File("vsub.vhd");
    WriteFile(vhdl, "entity vsub is port (d : in bit_vector(3 downto 0); q : out bit_vector(3 downto 0)); end;\n"
                    "architecture a of vsub is begin q <= d; end;\n");
    const std::string file = dir.File("vhdl_target.sv");
    WriteFile(file, std::string(kUnits) +
                        "module top(input [3:0] d, output [3:0] q);\n"
                        "  bind vsub chk c (.v(q), .o());\n"
                        "  vsub u(.d(d), .q(q));\n"
                        "endmodule\n");
    for (const char *tree : {"0", "1"}) {
        const ToolRun run = RunTool({"--elaborate", "--top", "top", "--set", std::string("hierarchy_tree_based_elaboration=") + tree,
                                     "-o", dir.File(std::string("vhdl_target_") + tree + ".v"), vhdl, file});
        EXPECT_EQ(run.status, 0) << "tree=" << tree << "\n" << run.out << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, "ERROR:"), 0u) << "tree=" << tree << "\n" << run.out << run.err;
    }
}

} // namespace
