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
// generate loop and into elements of an instance array.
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
        for (const char *side : {"", "_net"}) {
            const std::string file = name + (*side ? "_net.v" : ".sv");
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
    }
    EXPECT_NE(sections["changed"], sections["two_levels_down_net"]);
}

} // namespace
