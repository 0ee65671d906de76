// Names that cross instances, elaborated through the hierarchy tree (`--set
// hierarchy_tree_based_elaboration=1`): Icarus gives each written netlist the trace of its
// source over 200 random cycles, and tells a changed source apart.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kTree = {"--set", "hierarchy_tree_based_elaboration=1"};

// A counter with a synchronous reset, one wrapped in another unit, and a unit reading the
// counter beside it by an upward name.
const char *const kUnits = R"(module cnt (input clk, input rst, input [3:0] d, output [3:0] q);
  reg [3:0] r;
  always @(posedge clk) if (rst) r <= 4'd0; else r <= r + d;
  assign q = r;
endmodule
module wrap (input clk, input rst, input [3:0] d, output [3:0] q);
  cnt c(.clk(clk), .rst(rst), .d(d), .q(q));
endmodule
module peek (output [3:0] o);
  assign o = c.r;
endmodule
module pair (input clk, input rst, input [3:0] d, output [3:0] o);
  cnt c(.clk(clk), .rst(rst), .d(d), .q());
  peek p(.o(o));
endmodule
)";

const char *const kBench = R"(module tb;
  reg clk = 0, rst = 1;
  reg [3:0] d = 0;
  wire [7:0] y;
  integer i, seed = 7;
  top dut (.clk(clk), .rst(rst), .d(d), .y(y));
  initial begin
    for (i = 0; i < 200; i = i + 1) begin
      d = $random(seed);
      if (i == 2) rst = 0;
      #1 clk = 1;
      #1 clk = 0;
      $display("%0d %h", i, y);
    end
  end
endmodule
)";

struct Design {
    const char *name;
    const char *body;  // of top (input clk, input rst, input [3:0] d, output [7:0] y)
};

std::string Source(const char *body)
{
    return std::string(kUnits) + "module top (input clk, input rst, input [3:0] d, output [7:0] y);\n" + body + "endmodule\n";
}

// Reads two levels down into two folded instances, upward from inside a unit instantiated
// twice (each copy reads its own neighbour), by the top's name, into iterations of a
// generate loop and into elements of an instance array; with external nets allowed
// (db_allow_external_nets, the default) and not, the netlists trace alike.
TEST(Hdlx2TreeHierNames, IcarusTracesMatchSource)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    ToolDir dir;
    const Design designs[] = {
        {"two_levels_down", "  wrap u1(.clk(clk), .rst(rst), .d(d), .q());\n  wrap u2(.clk(clk), .rst(rst), .d(d ^ 4'h3), .q());\n"
                            "  assign y = {u2.c.r, u1.c.r};\n"},
        {"upward_in_shared_units", "  pair w1(.clk(clk), .rst(rst), .d(d), .o(y[3:0]));\n"
                                   "  pair w2(.clk(clk), .rst(rst), .d(d ^ 4'h5), .o(y[7:4]));\n"},
        {"by_the_top_name", "  wrap u1(.clk(clk), .rst(rst), .d(d), .q());\n  wrap u2(.clk(clk), .rst(rst), .d(d + 4'h1), .q());\n"
                            "  assign y = {top.u2.c.r, top.u1.c.r};\n"},
        {"generate_loop", "  genvar i;\n  for (i = 0; i < 3; i = i + 1) begin : g\n"
                          "    cnt l(.clk(clk), .rst(rst), .d(d + 4'(i)), .q());\n  end\n  assign y = {g[2].l.r, g[0].l.r};\n"},
        {"instance_array", "  cnt arr[1:0] (.clk(clk), .rst(rst), .d({d, ~d}), .q());\n  assign y = {arr[1].r, arr[0].r};\n"},
    };
    WriteText(dir.File("tb.sv"), kBench);
    std::string command = "cd '" + dir.Path() + "'";
    for (const Design &d : designs) {
        const std::string name = d.name;
        WriteText(dir.File(name + ".sv"), Source(d.body));
        const ToolRun run = RunElaborate(dir.File(name + ".sv"), "top", dir.File(name + "_net.v"), kTree);
        ASSERT_EQ(run.status, 0) << name << run.out << run.err;
        const ToolRun closed = RunElaborate(dir.File(name + ".sv"), "top", dir.File(name + "_closed.v"),
                                            {"--set", "hierarchy_tree_based_elaboration=1", "--set", "db_allow_external_nets=0"});
        ASSERT_EQ(closed.status, 0) << name << closed.out << closed.err;
        for (const char *side : {"", "_net", "_closed"}) {
            const std::string file = name + (*side ? std::string(side) + ".v" : std::string(".sv"));
            command += " && echo '=== " + name + side + "' && iverilog -g2012 -o " + name + side + ".vvp tb.sv " + file +
                       " && vvp -n " + name + side + ".vvp";
        }
    }
    // The negative control: the first netlist against its source with one constant changed.
    std::string changed = Source(designs[0].body);
    changed.replace(changed.find("4'h3"), 4, "4'h6");
    WriteText(dir.File("changed.sv"), changed);
    command += " && echo '=== changed' && iverilog -g2012 -o changed.vvp tb.sv changed.sv && vvp -n changed.vvp";
    const ToolRun traces = RunShell(command);
    ASSERT_EQ(traces.status, 0) << traces.out << traces.err;
    std::map<std::string, std::string> sections = OutputSections(traces.out);
    for (const Design &d : designs) {
        const std::string &gold = sections[d.name];
        EXPECT_EQ(CountOf(gold, "\n"), 200u) << d.name << gold;
        EXPECT_EQ(sections[std::string(d.name) + "_net"], gold) << d.name;
        EXPECT_EQ(sections[std::string(d.name) + "_closed"], gold) << d.name;
    }
    EXPECT_NE(sections["changed"], sections["two_levels_down_net"]);
}

// A name that leads nowhere through the tree is reported once, by what is wrong with it, on
// --hier and on the tree road's --elaborate (no tree printed, no netlist); names that do lead
// somewhere build and are proven equal to their flattened sources.
const char *const kNamed = R"(module leaf (input [3:0] d, output [3:0] q);
  reg [3:0] r;
  always @* r = d + 4'd1;
  assign q = d;
endmodule
module spare (input [3:0] d);
  reg [3:0] r;
  always @* r = d;
endmodule
module up (output [3:0] o);
  assign o = u1.r;
endmodule
)";

std::string NamedTop(const char *body)
{
    return std::string(kNamed) + "module top (input [3:0] d, output [3:0] y);\n" + body + "endmodule\n";
}

TEST(Hdlx2TreeHierNames, WrongNamesReported)
{
    ToolDir dir;
    struct Case {
        const char *name;
        const char *body;
        const char *message;
    };
    const Case cases[] = {
        {"undeclared_first", "  leaf u1(.d(d), .q());\n  assign y = u9.r;\n", "ERROR: 'u9' is not declared (VERI-1128)"},
        {"undeclared_member", "  leaf u1(.d(d), .q());\n  assign y = u1.nosuch;\n",
         "ERROR: 'nosuch' is not declared under prefix 'u1' (VERI-1187)"},
        {"undeclared_two_down", "  leaf u1(.d(d), .q());\n  assign y = top.u1.nosuch;\n",
         "ERROR: 'nosuch' is not declared under prefix 'u1' (VERI-1187)"},
        {"no_such_child_of_top", "  leaf u1(.d(d), .q());\n  assign y = top.u2.r;\n",
         "ERROR: 'u2' is not declared under prefix 'top' (VERI-1187)"},
        {"loop_index_outside", "  genvar i;\n  for (i = 0; i < 4; i = i + 1) begin : g\n    leaf l(.d(d), .q());\n  end\n"
                               "  assign y = g[7].l.r;\n",
         "ERROR: illegal index value for 'for-generate' (VERI-1896)"},
        {"array_index_outside", "  leaf arr[1:0] (.d({d, d}), .q());\n  assign y = arr[2].r;\n",
         "ERROR: illegal index value for 'array instance' (VERI-1896)"},
        {"index_into_instance", "  leaf inst(.d(d), .q());\n  assign y = inst[0].r;\n",
         "cannot index into non-array type instance for 'inst' (VERI-1011)"},
        {"not_in_the_iteration", "  genvar i;\n  for (i = 0; i < 4; i = i + 1) begin : g\n    leaf l(.d(d), .q());\n  end\n"
                                 "  assign y = g[1].m.r;\n",
         "ERROR: 'm' is not declared under prefix 'g' (VERI-1187)"},
        {"root_without_top", "  leaf u1(.d(d), .q());\n  assign y = $root.nosuch.u1.r;\n",
         "ERROR: 'nosuch' is not declared under prefix '$root' (VERI-1187)"},
        {"upward_nowhere", "  up p(.o(y));\n", "ERROR: 'u1' is not declared (VERI-1128)"},
        {"unit_without_instance", "  leaf u1(.d(d), .q());\n  assign y = spare.r;\n",
         "ERROR: failed to resolve 'spare' in hierarchical name 'spare.r' (VERI-2077)"},
    };
    for (const Case &c : cases) {
        const std::string source = NamedTop(c.body);
        const ToolRun hier = RunHier(dir, std::string(c.name) + ".sv", source, {"--top", "top"});
        EXPECT_EQ(hier.status, 1) << c.name << hier.out << hier.err;
        EXPECT_EQ(CountOf(hier.out + hier.err, c.message), 1u) << c.name << hier.out << hier.err;
        EXPECT_TRUE(HierNodeLines(hier.out).empty()) << c.name << hier.out;
        EXPECT_EQ(CountOf(hier.out + hier.err, "VERI-1333"), 0u) << c.name << hier.out << hier.err;
        const std::string file = dir.File(std::string(c.name) + "_e.sv");
        WriteText(file, source);
        const std::string output = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = RunElaborate(file, "top", output, kTree);
        EXPECT_EQ(run.status, 1) << c.name << run.out << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, c.message), 1u) << c.name << run.out << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, "VERI-1333"), 0u) << c.name << run.out << run.err;
        EXPECT_TRUE(ReadFile(output).empty()) << c.name;
    }
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // Names of the same forms that lead somewhere.
    const std::string gold = "module top (input [3:0] d, output [3:0] y);\n  assign y = d + 4'd1;\nendmodule\n";
    std::vector<ProofDesign> designs = {
        {"by_root", NamedTop("  leaf u1(.d(d), .q());\n  assign y = $root.top.u1.r;\n"), gold},
        {"by_top_name", NamedTop("  leaf u1(.d(d), .q());\n  assign y = top.u1.r;\n"), gold},
        {"upward", NamedTop("  leaf u1(.d(d), .q());\n  up p(.o(y));\n"), gold},
        {"loop_iteration", NamedTop("  genvar i;\n  for (i = 0; i < 4; i = i + 1) begin : g\n    leaf l(.d(d), .q());\n  end\n"
                                    "  assign y = g[3].l.r;\n"),
         gold},
        {"array_element", NamedTop("  leaf arr[1:0] (.d({d, d}), .q());\n  assign y = arr[0].r;\n"), gold},
        // A port typed by an interface's modport: the type name is no name into the tree.
        {"interface_port_type",
         "interface bus_if;\n  logic [3:0] v;\n  modport dev(input v);\nendinterface\n"
         "module rd (bus_if.dev p, output [3:0] o);\n  assign o = p.v + 4'd1;\nendmodule\n" +
             NamedTop("  bus_if b();\n  assign b.v = d;\n  rd r(.p(b), .o(y));\n"),
         gold},
        {"block_without_instances", NamedTop("  if (1) begin : c\n    wire [3:0] t = d + 4'd1;\n  end\n  assign y = c.t;\n"), gold},
        // A name in an if-generate branch that one copy of its unit does not choose (there the
        // scope it names does not exist either).
        {"branch_not_chosen_by_every_copy",
         "module sub #(parameter W = 4) (input [3:0] d);\n  if (W > 2) begin : g\n    leaf l(.d(d), .q());\n  end\nendmodule\n"
         "module mid #(parameter W = 4) (input [3:0] d, output [3:0] o);\n  sub #(W) s(.d(d));\n"
         "  if (W > 2) begin : h\n    assign o = s.g.l.r;\n  end else begin : k\n    assign o = d + 4'd1;\n  end\nendmodule\n" +
             NamedTop("  wire [3:0] o1, o2;\n  mid #(2) m1(.d(d), .o(o1));\n  mid #(4) m2(.d(d), .o(o2));\n  assign y = o1 & o2;\n"),
         gold},
    };
    for (ProofDesign &design : designs) design.options = kTree;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    EXPECT_EQ(proofs.size(), designs.size());
}

} // namespace
