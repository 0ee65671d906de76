// Module items in RTL elaboration through `hdlx2 --elaborate`: defparams (into instances,
// below them, into and inside generate scopes, which wins of two) traced against the source
// by Icarus, with the cell of each parameter set; the defparams that cannot be applied; the
// --message-type option that changes a message's type.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// A bench that gives a 4-bit input a every value and prints the outputs of top for each.
std::string TraceBench(const std::string &outputs_decl, const std::string &ports, const std::string &shown)
{
    return "module tb;\n  reg [3:0] a;\n  " + outputs_decl + "\n  integer k;\n  top dut(" + ports +
           ");\n  initial begin\n    for (k = 0; k < 16; k = k + 1) begin\n      a = k; #1;\n      $display(\"%0d %b\", k, " +
           shown + ");\n    end\n  end\nendmodule\n";
}

// What Icarus prints for the design under the bench, in a directory of its own; empty when it
// does not compile.
std::string Trace(const std::string &design, const std::string &bench)
{
    ToolDir own;
    WriteFile(own.File("design.v"), design);
    WriteFile(own.File("tb.v"), bench);
    const ToolRun sim = RunShell("cd '" + own.Path() + "' && iverilog -g2012 -o sim design.v tb.v && vvp -n sim");
    return sim.status == 0 ? sim.out : std::string();
}

const char *const kDefparamDesign =
    "module leaf #(parameter K = 1, parameter M = 1) (input [3:0] a, output [3:0] y);\n"
    "  assign y = a * M + K;\n"
    "endmodule\n"
    "module mid(input [3:0] a, output [3:0] y);\n"
    "  leaf u(.a(a), .y(y));\n"
    "endmodule\n"
    "module top(input [3:0] a, output [3:0] p, output [3:0] q, output [3:0] r, output [3:0] s, output [3:0] t,\n"
    "           output [3:0] v);\n"
    "  leaf #(.K(7)) u1(.a(a), .y(p));\n"
    "  defparam u1.K = 3, u1.M = 2;\n"
    "  mid m(.a(a), .y(q));\n"
    "  defparam top.m.u.K = 5;\n"
    "  mid m2(.a(a), .y(v));\n"
    "  genvar i;\n"
    "  for (i = 0; i < 2; i = i + 1) begin : g\n"
    "    wire [3:0] w;\n"
    "    leaf u(.a(a), .y(w));\n"
    "    defparam u.K = i + 2;\n"
    "    if (i == 0) begin : lo assign r = w; end else begin : hi assign s = w; end\n"
    "  end\n"
    "  defparam g[1].u.M = 2;\n"
    "  if (1) begin : c\n"
    "    leaf u(.a(a), .y(t));\n"
    "  end\n"
    "  defparam c.u.M = 3;\n"
    "endmodule\n";

// Defparams set the parameters of the instances they name, also below an instance, inside a
// generate loop (each iteration its own value) and into generated scopes from outside; every
// parameter set gets its cell (equal sets share one), and the netlist computes what the
// source does, while a source with one value changed does not.
TEST(Hdlx2ElaborateItems, DefparamsTraceAlike)
{
    ToolDir dir;
    const std::string source = dir.File("dp.v");
    WriteFile(source, kDefparamDesign);
    const ToolRun run = RunTool({"--elaborate", "--top", "top", "--hier", "-o", dir.File("net.v"), source});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::vector<std::string> cells = {"inst top.u1 cell='leaf(K=3,M=2)'", "inst top.m.u cell='leaf(K=5)'",
                                            "inst top.m2.u cell='leaf'",        "inst top.g[0].u cell='leaf(K=2)'",
                                            "inst top.g[1].u cell='leaf(K=3,M=2)'", "inst top.c.u cell='leaf(M=3)'"};
    for (const std::string &cell : cells) EXPECT_NE(run.out.find(cell), std::string::npos) << cell << "\n" << run.out;
    if (!HasProgram("iverilog")) return;
    const std::string bench = TraceBench("wire [3:0] p, q, r, s, t, v;", ".a(a), .p(p), .q(q), .r(r), .s(s), .t(t), .v(v)",
                                         "{p, q, r, s, t, v}");
    const std::string netlist_trace = Trace(ReadFile(dir.File("net.v")), bench);
    ASSERT_NE(netlist_trace.find("15 "), std::string::npos) << netlist_trace;
    const std::vector<std::pair<std::string, std::string>> changes = {
        {"", ""}, {"u1.M = 2", "u1.M = 1"}, {"g[1].u.M = 2", "g[1].u.M = 3"}, {"u.K = i + 2", "u.K = i + 1"}};
    for (const auto &[from, to] : changes) {
        std::string gold = kDefparamDesign;
        if (!from.empty()) gold.replace(gold.find(from), from.size(), to);
        const std::string gold_trace = Trace(gold, bench);
        ASSERT_FALSE(gold_trace.empty()) << from;
        EXPECT_EQ(gold_trace == netlist_trace, from.empty()) << from << "\n" << gold_trace << "\n" << netlist_trace;
    }
}

// Defparams that nothing takes, or that name what cannot be set, are errors; two for one
// parameter keep the later line's with a warning.
TEST(Hdlx2ElaborateItems, DefparamMessages)
{
    struct Case {
        const char *name;
        const char *body;
        const char *message;  // null: no message
        bool fails;
    };
    const Case cases[] = {
        {"later_line_wins", "defparam u.K = 2;\n  defparam u.K = 3;", "overwriting previous value of parameter 'u.K' (VERI-1956)",
         false},
        // The later line wins also when it is collected first (outside the scope).
        {"earlier_line_inside_scope", "if (1) begin : g leaf v(.a(a), .y(z)); defparam v.K = 5; end\n  defparam g.v.K = 6;",
         "ignoring parameter override for 'v.K' since it has already been set (VERI-1296)", false},
        {"no_such_instance", "defparam nope.K = 1;", "defparam 'nope.K' not applied (VERI-2357)", true},
        {"no_such_parameter", "defparam u.Q = 1;", "parameter 'Q' is not defined in this module (VERI-1093)", true},
        {"localparam", "defparam u.L = 1;", "localparam 'L' cannot be overwritten (VERI-1196)", true},
        {"whole_array", "defparam arr.K = 4;", nullptr, false},
        {"one_array_element", "defparam arr[1].K = 4;",
         "a defparam into one element of an instance array is not yet supported for synthesis (VERI-1333)", true},
        {"generate_scope_without_instance", "if (1) begin : g defparam u.K = 5; end",
         "defparam under generate scope cannot be applied (VERI-2309)", true},
        {"generate_scope_instance", "if (1) begin : g leaf v(.a(a), .y(z)); defparam v.K = 5; end", nullptr, false},
        {"into_missing_scope_iteration", "for (genvar i = 0; i < 2; i++) begin : g leaf v(.a(a), .y()); end\n"
                                         "  defparam g[2].v.K = 1;",
         "defparam 'g[2].v.K' not applied (VERI-2357)", true},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string("module leaf #(parameter K = 1) (input [3:0] a, output [3:0] y);\n"
                                      "  localparam L = 2;\n  assign y = a + K;\nendmodule\n"
                                      "module top(input [3:0] a, output [3:0] y, output [3:0] z);\n"
                                      "  leaf u(.a(a), .y(y));\n  leaf arr[1:0] (.a(a), .y());\n  ") +
                              c.body + "\nendmodule\n");
        const ToolRun run = RunElaborate(source, "top", dir.File(std::string(c.name) + ".v"));
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << text;
        EXPECT_EQ(text.find("ERROR") != std::string::npos, c.fails) << c.name << "\n" << text;
        if (c.message) {
            EXPECT_NE(text.find(c.message), std::string::npos) << c.name << "\n" << text;
        }
    }
}

// --message-type changes the type of a kernel message id on both roads: a refused construct
// downgraded to a warning lets the unit elaborate; upgraded, a warning fails the run.
TEST(Hdlx2ElaborateItems, MessageTypeOption)
{
    struct Case {
        const char *name;
        std::vector<std::string> options;
        const char *shown;  // the message as it is shown
        bool fails;
    };
    const char *const refused = "Found a non-synthesizable construct \"specify\"";
    const Case cases[] = {
        {"as_given", {}, "ERROR: ", true},
        {"downgraded", {"--message-type", "VERI-9009=warning"}, "WARNING: ", false},
        {"to_info", {"--message-type=VERI-9009=info"}, "INFO: ", false},
        {"later_wins", {"--message-type", "VERI-9009=warning", "--message-type", "VERI-9009=error"}, "ERROR: ", true},
    };
    ToolDir dir;
    const std::string source = dir.File("spec.sv");
    WriteFile(source, "module top(input a, output y);\n  specify (a => y) = 1; endspecify\n  assign y = a;\nendmodule\n");
    for (const Case &c : cases) {
        std::vector<std::string> args = c.options;
        for (const char *arg : {"--elaborate", "--top", "top", "--stats"}) args.push_back(arg);
        args.push_back(source);
        const ToolRun run = RunTool(args);
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << text;
        EXPECT_NE(text.find(std::string(c.shown) + refused), std::string::npos) << c.name << "\n" << text;
        // Elaborated past the construct: the assignment's buffer is in the netlist.
        if (!c.fails) {
            EXPECT_EQ(text.find("remains a black box"), std::string::npos) << c.name << "\n" << text;
        }
    }
    for (const char *bad : {"VERI-9009", "VERI-9009=fatal", "=warning"}) {
        const ToolRun run = RunTool({"--message-type", bad, source});
        EXPECT_EQ(run.status, 2) << bad << "\n" << run.err;
        EXPECT_NE(run.err.find("needs ID=error|warning|info"), std::string::npos) << bad << "\n" << run.err;
    }
}

} // namespace
