// Initial values through `hdlx2 --elaborate -o`: declaration initial values and initial
// constructs give the registers of processes their power-up values (an init attribute on
// the written nets), a variable that only an initial construct assigns becomes constant.
// Yosys proves every netlist equal to its source from the initial state, and refuses the
// netlist once its initial values are taken away; the messages of initial values.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct InitDesign {
    const char *name;
    const char *ports;  // ANSI port list; every design reads an input a and drives an output y
    const char *body;
    bool by_induction = true;  // else a bounded check (memories: their state has no induction)
    // The same behaviour for the judge where it cannot read the body (initial values computed
    // from other variables); null: the body itself.
    const char *reference = nullptr;
};

const InitDesign kInitDesigns[] = {
    {"declared_value", "input clk, input [3:0] a, output [3:0] y",
     "reg [3:0] q = 4'd5;\n  always @(posedge clk) q <= q + a;\n  assign y = q;"},
    {"header_output_value", "input clk, input [3:0] a, output reg [3:0] y = 4'd10",
     "always @(posedge clk) y <= y ^ a;"},
    {"initial_assignment", "input clk, input [3:0] a, output reg [3:0] y", "initial y = 4'd9;\n  always @(posedge clk) y <= y - a;"},
    {"initial_loop_bits", "input clk, input [7:0] a, output reg [7:0] y",
     "integer i;\n  initial for (i = 0; i < 8; i = i + 1) y[i] = i[0];\n  always @(posedge clk) y <= {y[6:0], y[7]} ^ a;"},
    {"initial_block_two_registers", "input clk, input [3:0] a, output [3:0] y",
     "reg [3:0] p, q;\n  initial begin p = 4'h3; q = p + 4'h8; end\n  always @(posedge clk) begin p <= a; q <= q ^ p; end\n"
     "  assign y = q;",
     true,
     "reg [3:0] p, q;\n  initial begin p = 4'h3; q = 4'hb; end\n  always @(posedge clk) begin p <= a; q <= q ^ p; end\n"
     "  assign y = q;"},
    {"reset_differs_from_initial", "input clk, input rst, input [3:0] a, output reg [3:0] y",
     "initial y = 4'd6;\n  always @(posedge clk or posedge rst) if (rst) y <= 0; else y <= a + y;"},
    {"some_bits_initial", "input clk, input [3:0] a, output reg [3:0] y",
     "initial y[1:0] = 2'b11;\n  always @(posedge clk) y <= y + a;"},
    {"later_assignment_wins", "input clk, input [3:0] a, output reg [3:0] y",
     "initial begin y = 4'd1; if (y == 4'd1) y = 4'd12; end\n  always @(posedge clk) y <= {y[2:0], a[0]};",
     true,
     "initial y = 4'd12;\n  always @(posedge clk) y <= {y[2:0], a[0]};"},
    {"only_initial_constant", "input [3:0] a, output [3:0] y", "reg [3:0] k;\n  initial k = 4'd3;\n  assign y = a + k;"},
    {"memory_words", "input clk, input we, input [1:0] wa, input [1:0] ra, input [3:0] a, output [3:0] y",
     "reg [3:0] mem [0:3];\n  integer i;\n  initial for (i = 0; i < 4; i = i + 1) mem[i] = i * 3;\n"
     "  always @(posedge clk) if (we) mem[wa] <= a;\n  assign y = mem[ra];",
     false},
    // A specparam's value is no initial value of a variable.
    {"specparam_beside", "input clk, input [3:0] a, output [3:0] y",
     "specparam t_rise = 0.45, t_fall = 2;\n  reg [3:0] q = 4'd5;\n  always @(posedge clk) q <= q + a;\n  assign y = q;", true,
     "reg [3:0] q = 4'd5;\n  always @(posedge clk) q <= q + a;\n  assign y = q;"},
    // Reads of an initial construct start from the declared initial values.
    {"declared_value_read", "input clk, input [3:0] a, output reg [3:0] y",
     "reg [3:0] k = 4'd3;\n  initial y = k + 4'd1;\n  always @(posedge clk) y <= y + a;", true,
     "initial y = 4'd4;\n  always @(posedge clk) y <= y + a;"},
    {"declared_then_initial", "input [3:0] a, output [3:0] y", "reg [3:0] k = 4'd3;\n  initial k = 4'd9;\n  assign y = a + k;",
     true, "assign y = a + 4'd9;"},
    {"declared_then_initial_bit", "input [3:0] a, output [3:0] y",
     "reg [3:0] k = 4'hf;\n  initial k[0] = 1'b0;\n  assign y = a ^ k;", true, "assign y = a ^ 4'he;"},
    // Event controls are passed over: the final values are the initial values.
    {"after_event_controls", "input clk, input [3:0] a, output [3:0] y",
     "reg [3:0] k = 4'd2;\n"
     "  initial begin k = 4'd4; repeat (2) @(posedge clk); @(negedge clk or posedge a[0]) k = 4'd6; @(clk); end\n"
     "  assign y = a + k;",
     true, "assign y = a + 4'd6;"},
    {"register_after_event_control", "input clk, input [3:0] a, output reg [3:0] y",
     "initial begin y = 4'd5; repeat (2) @(posedge clk); y = 4'd7; end\n  always @(posedge clk) y <= y + a;", true,
     "initial y = 4'd7;\n  always @(posedge clk) y <= y + a;"},
};

std::string InitDesignText(const InitDesign &d, bool reference = false)
{
    const char *body = reference && d.reference ? d.reference : d.body;
    return std::string("module ") + d.name + "(" + d.ports + ");\n  " + body + "\nendmodule\n";
}

// The netlist without its initial values; a netlist that has none, inverted under a.
std::string WithoutInitialValues(const InitDesign &d, const std::string &netlist)
{
    static const std::regex init(R"(\(\* init = [^*]*\*\) )");
    if (std::regex_search(netlist, init)) return std::regex_replace(netlist, init, "");
    return ParityMutant(d.name, d.ports, netlist);
}

TEST(Hdlx2ElaborateInitial, PowerUpValuesProvenAndNeeded)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::string source, reference;
    for (const InitDesign &d : kInitDesigns) {
        source += InitDesignText(d);
        reference += InitDesignText(d, true);
    }
    const std::string sources = dir.File("designs.v"), gold = dir.File("reference.v");
    WriteFile(sources, source);
    WriteFile(gold, reference);
    const size_t count = sizeof kInitDesigns / sizeof kInitDesigns[0];
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        runs[i] = RunElaborate(sources, kInitDesigns[i].name, dir.File(std::string(kInitDesigns[i].name) + "_net.v"));
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        const InitDesign &d = kInitDesigns[i];
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("WARNING"), std::string::npos) << d.name << runs[i].out;
        EquivCase proof;
        proof.name = d.name;
        proof.gold = gold;
        proof.gate = dir.File(std::string(d.name) + "_net.v");
        proof.top = d.name;
        proof.steps = d.by_induction ? 20 : 12;
        proof.induction = d.by_induction;
        proof.strict_x = d.by_induction;
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(
        proofs, [](size_t i, const std::string &gate) { return WithoutInitialValues(kInitDesigns[i], gate); });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refused[i]) << "mutant of " << kInitDesigns[i].name << " proven equal";
}

class Hdlx2ElaborateInitialMessages : public ToolDirTest {};

TEST_F(Hdlx2ElaborateInitialMessages, MessagesOfInitialValues)
{
    struct Row {
        const char *body;
        std::vector<std::string> extra;
        const char *expected;  // a text of the output
        bool fails;
        const char *init = nullptr;  // the init attribute of the netlist; null: none
    };
    const Row rows[] = {
        {"reg [3:0] q; initial q = a; always @(posedge clk) q <= q + 1; assign y = q;", {},
         "WARNING: ignoring non-constant initial value of 'q' (VERI-2087)", false},
        {"reg [3:0] q; initial q = 1; always @(posedge clk) q <= q + a; assign y = q;",
         {"--set", "veri_ignore_initial_constructs=1"}, "WARNING: 'initial' construct is ignored", false},
        {"reg [3:0] q; initial begin q = 1; @(posedge clk) q = 2; end\n  always @(posedge clk) q <= a; assign y = q;", {},
         "Writing netlist", false, "(* init = 4'b0010 *)"},
        // After an event or a delay control a read sees the nets, no longer the declared value.
        {"reg [3:0] q = 4'd3; initial begin @(posedge clk); q = q + 4'd1; end\n  always @(posedge clk) q <= a; assign y = q;",
         {}, "WARNING: ignoring non-constant initial value of 'q' (VERI-2087)", false, "(* init = 4'b0011 *)"},
        {"reg [3:0] q = 4'd3; initial begin #1 q = q + 4'd1; end\n  always @(posedge clk) q <= a; assign y = q;", {},
         "WARNING: ignoring non-constant initial value of 'q' (VERI-2087)", false, "(* init = 4'b0011 *)"},
        {"reg [3:0] q = 4'd3; initial begin q = q + 4'd1; @(posedge clk); end\n  always @(posedge clk) q <= a; assign y = q;",
         {}, "Writing netlist", false, "(* init = 4'b0100 *)"},
        // A memory's contents with a word that is no constant are dropped as a whole (they
        // were written with the word's nets as unknown characters).
        {"reg [3:0] m [0:3]; initial begin m[0] = 4'd1; m[1] = a; end assign y = m[a[1:0]];", {},
         "WARNING: ignoring non-constant initial value of 'm' (VERI-2087)", false},
        // A subprogram waiting for an edge, called from either kind of process.
        {"task tick; @(posedge clk); endtask\n  reg [3:0] q; always begin tick; q = a; end\n  assign y = q;", {},
         "ERROR: event control statement inside subprogram is not supported for synthesis (VERI-2383)", true},
        {"task tick; @(negedge clk); endtask\n  reg [3:0] q; initial begin q = 4'd1; tick; q = 4'd2; end\n"
         "  always @(posedge clk) q <= a; assign y = q;",
         {}, "ERROR: event control statement inside subprogram is not supported for synthesis (VERI-2383)", true},
        {"reg [3:0] q; initial begin q = 4'd7; #5 q = 4'd2; end\n  always @(posedge clk) q <= a; assign y = q;", {},
         "WARNING: delay control is not supported for synthesis", false, "(* init = 4'b0010 *)"},
        {"reg [3:0] m [0:1]; initial $readmemh(\"m.hex\", m); assign y = m[a[0]];", {},
         "ERROR: cannot open file 'm.hex' (VERI-1012)", true},
        // A variable read but only given a value by its declaration or an initial construct
        // is that constant (the host keeps the message quiet unless asked for it).
        {"reg [3:0] q; initial q = 4'd5; assign y = q;", {"--message-type", "VERI-1220=warning"},
         "WARNING: using initial value of 'q' since it is never assigned (VERI-1220)", false, "(* init = 4'b0101 *)"},
        {"reg [3:0] q = 4'd9; assign y = q ^ a;", {"--message-type", "VERI-1220=warning"},
         "WARNING: using initial value of 'q' since it is never assigned (VERI-1220)", false},
    };
    for (const Row &row : rows) {
        const std::string file =
            Write("m.v", std::string("module m(input clk, input [3:0] a, output [3:0] y);\n  ") + row.body + "\nendmodule\n");
        const ToolRun run = RunElaborate(file, "m", dir + "/m_net.v", row.extra);
        EXPECT_NE((run.out + run.err).find(row.expected), std::string::npos) << row.body << "\n" << run.out << run.err;
        EXPECT_EQ(run.status != 0, row.fails) << row.body << "\n" << run.out << run.err;
        if (!row.fails) {
            const std::string netlist = ReadFile(dir + "/m_net.v");
            if (row.init) {
                EXPECT_NE(netlist.find(row.init), std::string::npos) << row.body << "\n" << netlist;
            } else {
                EXPECT_EQ(netlist.find("(* init"), std::string::npos) << row.body << "\n" << netlist;
            }
        }
    }
}

// An output that no statement assigns holds its initial value for good: it is driven by it,
// not left undriven with a power-up value; an initial construct's constants override it.
TEST_F(Hdlx2ElaborateInitialMessages, OutputsOnlyTheirInitialValueSetsAreDriven)
{
    const std::string file = Write("o.sv", "module o(clk, d, q, r);\n  input logic clk, d;\n  output logic q = 1'b1;\n"
                                           "  output logic [1:0] r = 2'd2;\nendmodule\n"
                                           "module h(input clk, d, output logic q = 1'b0, output logic p = 1'b1);\n"
                                           "  always @(posedge clk) q <= d;\nendmodule\n"
                                           "module i(output logic [3:0] q = 4'd1);\n  initial q[3] = 1'b1;\nendmodule\n");
    for (const char *top : {"o", "h", "i"}) {
        const ToolRun run = RunElaborate(file, top, dir + "/net.v", {"-m", "sv2017"});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const std::string netlist = ReadFile(dir + "/net.v");
        // An initial construct's value overrides the declared one.
        const std::vector<std::string> texts =
            std::string(top) == "o"   ? std::vector<std::string>{"assign q = 1'b1;", "assign r[1] = 1'b1;"}
            : std::string(top) == "h" ? std::vector<std::string>{"assign p = 1'b1;", "(* init = 1'b0 *)"}
                                      : std::vector<std::string>{"assign q[3] = 1'b1;", "assign q[0] = 1'b1;", "assign q[1] = 1'b0;"};
        for (const std::string &text : texts) EXPECT_NE(netlist.find(text), std::string::npos) << text << "\n" << netlist;
    }
}

// A variable that only an initial construct sets holds its constants: its nets carry their
// power-up value, and no other net driven by the same constant takes it on.
TEST_F(Hdlx2ElaborateInitialMessages, PowerUpValuesStayOnTheirOwnNets)
{
    struct Row {
        const char *body;
        const char *init;  // the variable's own init attribute and declaration
    };
    const Row rows[] = {
        {"reg v; initial v = 1'b1; assign y = v;", "(* init = 2'bx1 *) wire [1:0]y;"},
        {"reg v; initial v = 1'b0; assign y = v;", "(* init = 2'bx0 *) wire [1:0]y;"},
        {"reg [1:0] v; initial v = 2'b11; assign y = v;", "(* init = 2'b11 *) wire [1:0]y;"},
        {"reg [1:0] v; initial begin v = 2'b00; v[1] = 1'b1; end assign y = v;", "(* init = 2'b10 *) wire [1:0]y;"},
        {"reg [1:0] v; initial v = 2'b01; assign y = {v[0], v[1]};", "(* init = 2'b10 *) wire [1:0]y;"},
    };
    for (const Row &row : rows) {
        const std::string file = Write("p.v", std::string("module m(input clk, input d, output one, output zero, "
                                                          "output [1:0] both, output reg q, output [1:0] y);\n  ") +
                                                  row.body +
                                                  "\n  assign one = 1'b1;\n  assign zero = 1'b0;\n  assign both = 2'b10;\n"
                                                  "  always @(posedge clk) q <= d;\nendmodule\n");
        const ToolRun run = RunElaborate(file, "m", dir + "/p_net.v", {});
        ASSERT_EQ(run.status, 0) << row.body << "\n" << run.out << run.err;
        const std::string netlist = ReadFile(dir + "/p_net.v");
        EXPECT_NE(netlist.find(row.init), std::string::npos) << row.body << "\n" << netlist;
        EXPECT_EQ(CountOf(netlist, "(* init"), 1u) << row.body << "\n" << netlist;
    }
}

// The default of an input (its value when left unconnected) is no initial value: an initial
// construct reads the input itself.
TEST_F(Hdlx2ElaborateInitialMessages, InputDefaultIsNotReadAsInitialValue)
{
    const std::string file = Write("d.sv", "module d(input logic clk, input logic [3:0] a = 4'd2, output logic [3:0] y);\n"
                                           "  initial y = a;\n  always_ff @(posedge clk) y <= y + 4'd1;\nendmodule\n");
    const ToolRun run = RunElaborate(file, "d", dir + "/net.v", {"-m", "sv2017"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("ignoring non-constant initial value of 'y' (VERI-2087)"), std::string::npos)
        << run.out << run.err;
    EXPECT_EQ(ReadFile(dir + "/net.v").find("(* init"), std::string::npos) << ReadFile(dir + "/net.v");
}

} // namespace
