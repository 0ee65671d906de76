// Checker and program instances in RTL elaboration through `hdlx2 --elaborate`: a checker
// instance reports that checkers are not synthesizable; with that error downgraded its logic
// is elaborated into the instantiating netlist, once per instance (proven by Yosys against a
// design written without checkers); the arguments that cannot be bound and the formals that
// cannot be built are reported. Program instances are not elaborated; classes and checkers
// declared inside a module are no logic of it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kDowngraded = {"-m", "sv2017", "--message-type", "VERI-9009=warning"};

const char *const kStepChecker =
    "checker ck_step(input logic clk, input logic [3:0] v, output bit ok, input int lim = 3);\n"
    "  bit [3:0] prev;\n"
    "  always_ff @(posedge clk) prev <= v;\n"
    "  assign ok = (v != prev) && (v < lim);\n"
    "endchecker\n";

// Netlists of checker instances equal designs written without them: positional, named and .*
// arguments, a default taken by an argument left out, two instances of one checker each with
// its own state, instances inside a generate loop and a checker instantiating another one.
TEST(Hdlx2ElaborateCheckers, InstancesProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::string step_ports = "input clk, input [3:0] a, output y, output ok2, output ok3";
    const std::string loop_ports = "input [3:0] a, output [1:0] y, output z";
    const std::string clock_ports = "input clk, input a, input b, output y, output z";
    const std::vector<ProofDesign> designs = {
        {"step",
         std::string(kStepChecker) + "module top(" + step_ports + ");\n"
             "  ck_step k1(clk, a, y);\n"
             "  ck_step k2(.clk(clk), .v(~a), .ok(ok2), .lim(9));\n"
             "  logic [3:0] v;\n  bit ok;\n  int lim;\n"
             "  assign v = a ^ 4'h5;\n  assign lim = 12;\n  assign ok3 = ok;\n"
             "  ck_step k3(.*);\n"
             "endmodule\n",
         "module top(" + step_ports + ");\n"
             "  wire [3:0] na = ~a, x = a ^ 4'h5;\n"
             "  reg [3:0] p1, p2, p3;\n"
             "  always @(posedge clk) begin p1 <= a; p2 <= na; p3 <= x; end\n"
             "  assign y = (a != p1) && (a < 3);\n"
             "  assign ok2 = (na != p2) && (na < 9);\n"
             "  assign ok3 = (x != p3) && (x < 12);\n"
             "endmodule\n",
         true, kDowngraded},
        {"loop",
         "checker ck_par(input logic [1:0] d, output logic p);\n"
         "  logic t;\n  assign t = ^d;\n  assign p = ~t;\n"
         "endchecker\n"
         "checker ck_pair(input logic [3:0] x, output logic q);\n"
         "  logic lo, hi;\n  ck_par c0(x[1:0], lo);\n  ck_par c1(.d(x[3:2]), .p(hi));\n  assign q = lo & hi;\n"
         "endchecker\n"
         "module top(" + loop_ports + ");\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    ck_par c(.d(a[2*i+:2]), .p(y[i]));\n"
         "  end\n"
         "  ck_pair pr(a, z);\n"
         "endmodule\n",
         "module top(" + loop_ports + ");\n"
         "  assign y = {~^a[3:2], ~^a[1:0]};\n"
         "  assign z = ~^a[1:0] & ~^a[3:2];\n"
         "endmodule\n",
         false, kDowngraded},
        // An input defaulting to $inferred_clock left without argument takes the clock of the
        // default clocking where the instance stands (its falling edge here); given one, the
        // argument.
        {"inferred_clock",
         "checker ck_reg(input logic d, output bit q, input logic c = $inferred_clock);\n"
         "  always_ff @(posedge c) q <= d;\n"
         "endchecker\n"
         "module top(" + clock_ports + ");\n"
         "  default clocking cb @(negedge clk); endclocking\n"
         "  ck_reg k1(a, y);\n"
         "  ck_reg k2(.d(b), .q(z), .c(clk));\n"
         "endmodule\n",
         "module top(" + clock_ports + ");\n"
         "  reg q1, q2;\n"
         "  always @(negedge clk) q1 <= a;\n"
         "  always @(posedge clk) q2 <= b;\n"
         "  assign y = q1;\n  assign z = q2;\n"
         "endmodule\n",
         true, kDowngraded},
    };
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    // Each instance has logic of its own, named by its instance path.
    const std::string step = ReadFile(dir.File("step_net.v"));
    for (const char *name : {"\\k1.prev[0]", "\\k2.prev[0]", "\\k3.prev[0]"}) EXPECT_NE(step.find(name), std::string::npos) << name;
    const std::string loop = ReadFile(dir.File("loop_net.v"));
    for (const char *name : {"\\g[1].c.t"}) EXPECT_NE(loop.find(name), std::string::npos) << name << "\n" << loop;
    // The proof does not tell clock edges apart: the inferred clock is the inverted clock.
    const std::string clocked = ReadFile(dir.File("inferred_clock_net.v"));
    for (const char *text : {"not (\\k1.c , clk)", "\\k1.q  (.d(a), .clk(\\k1.c )", "\\k2.q  (.d(b), .clk(clk)"})
        EXPECT_NE(clocked.find(text), std::string::npos) << text << "\n" << clocked;
    const std::vector<std::string> ports = {step_ports, loop_ports, clock_ports};
    const std::vector<int> refused =
        MutantsRefused(proofs, [&](size_t i, const std::string &gate) { return ParityMutant("top", ports[i], gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << "mutant of " << proofs[i].name << " proven equal";
}

// What an instance reports: the error for every checker instance (the unit then keeps no
// logic), the arguments that do not bind and the formals that have no nets.
TEST(Hdlx2ElaborateCheckers, InstanceMessages)
{
    struct Case {
        const char *name;
        const char *body;
        bool downgraded;
        std::vector<std::string> messages;  // each shown once
        bool fails;
    };
    const char *const found = "Found a non-synthesizable construct \"checker\"";
    const Case cases[] = {
        {"as_given", "ck_step k1(clk, a, y);", false, {std::string("ERROR: ") + found}, true},
        {"twice_downgraded", "bit t;\n  ck_step k1(clk, a, y);\n  ck_step k2(clk, ~a, t);", true,
         {"b.sv(16): WARNING: " + std::string(found), "b.sv(17): WARNING: " + std::string(found)}, false},
        {"too_many", "ck_step k1(clk, a, y, 4, 5);", true, {"ERROR: 'ck_step' requires 4 arguments (VERI-1182)"}, true},
        {"star_missing", "logic [3:0] v;\n  bit ok;\n  assign v = a;\n  assign y = ok;\n  ck_step k1(.*);", true,
         {"ERROR: 'lim' is not found for implicit .* port connection (VERI-2367)"}, true},
        {"event_formal", "ck_ev k1(a[0], posedge clk);", true,
         {"ERROR: this kind of checker formal is not yet supported for synthesis (VERI-1333)"}, true},
        {"untyped_formal", "ck_un k1(a);", true,
         {"ERROR: this kind of checker formal is not yet supported for synthesis (VERI-1333)"}, true},
        // $inferred_clock without a clock where the instance stands.
        {"no_clock_to_infer", "ck_clk k1(a[0], y);", true, {"is not sensitive to clock (VERI-1841)"}, true},
        {"array", "ck_step k[1:0](clk, a, y);", true,
         {"ERROR: an array of checker instances is not yet supported for synthesis (VERI-1333)"}, true},
        // A checker placed in a process builds nothing and only warns; the process is built.
        {"in_a_process", "logic q;\n  always @(posedge clk) begin\n    q <= a[0];\n    ck_ev k1(a[1], posedge clk);\n  end\n"
         "  assign y = q;", false,
         {"WARNING: procedural checker instance is not yet supported for synthesis (VERI-1333)"}, false},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + "_b.sv");
        const std::string text = std::string(kStepChecker) +
                                 "checker ck_ev(input logic d, event e);\n  logic q;\n  always_ff @e q <= d;\nendchecker\n"
                                 "checker ck_un(untyped u);\n  logic q;\n  assign q = u;\nendchecker\n"
                                 "module top(input clk, input [3:0] a, output y);\n  " +
                                 c.body + "\nendmodule\n"
                                 "checker ck_clk(input logic d, output bit q, input logic c = $inferred_clock);\n"
                                 "  always_ff @(posedge c) q <= d;\nendchecker\n";
        WriteFile(source, text);
        std::vector<std::string> args = {"-m", "sv2017", "--elaborate", "--top", "top", "-o", dir.File(std::string(c.name) + "_net.v")};
        if (c.downgraded) args.insert(args.end(), {"--message-type", "VERI-9009=warning"});
        args.push_back(source);
        const ToolRun run = RunTool(args);
        std::string shown = run.out + run.err;
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << shown;
        for (std::string message : c.messages) {
            const size_t at = message.find("b.sv(");
            if (at != std::string::npos) message.replace(at, 4, std::string(c.name) + "_b.sv");
            EXPECT_EQ(CountOf(shown, message), 1u) << c.name << ": " << message << "\n" << shown;
        }
        if (!c.fails) {
            EXPECT_EQ(shown.find("ERROR"), std::string::npos) << c.name << "\n" << shown;
        }
    }
}

// A program instance is the test of the design, not part of it: nothing of it is elaborated
// and nothing is reported; a class or checker declared inside a module adds no logic (a
// constant of the class is read, after the error that classes are not synthesizable).
TEST(Hdlx2ElaborateCheckers, ProgramsAndDeclarationsProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::string ports = "input clk, input [3:0] a, output [3:0] y";
    const std::vector<ProofDesign> designs = {
        {"program",
         "program automatic stim(input logic clk, output logic [3:0] d);\n"
         "  initial begin d = 4'd1; @(posedge clk); d = 4'd2; end\n"
         "endprogram\n"
         "module top(" + ports + ");\n"
         "  logic [3:0] d;\n"
         "  stim s(.clk, .d);\n"
         "  class cfg;\n    localparam int K = 3;\n    int count;\n  endclass\n"
         "  checker local_ck(input logic c);\n    logic seen;\n    always_ff @(posedge c) seen <= 1'b1;\n  endchecker\n"
         "  assign y = a + 4'(cfg::K);\n"
         "endmodule\n",
         "module top(" + ports + ");\n  assign y = a + 4'd3;\nendmodule\n", false, kDowngraded},
    };
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    // The class constant is the one construct reported.
    const ToolRun run = RunTool({"-m", "sv2017", "--elaborate", "--top", "top", "-o", dir.File("again.v"), dir.File("program.sv")});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_EQ(CountOf(run.out + run.err, "ERROR"), 1u) << run.out << run.err;
    EXPECT_EQ(CountOf(run.out + run.err, "ERROR: Found a non-synthesizable construct \"class\""), 1u) << run.out << run.err;
    const std::vector<int> refused =
        MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    EXPECT_TRUE(refused[0]) << "mutant of program proven equal";
}

} // namespace
