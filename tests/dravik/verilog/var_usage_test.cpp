// The variable-usage pass on analysed units: the unit's error mark, the driver tables
// across a nested unit, long let chains, deep else-if chains and what their branches
// assign, the type checks of their conditions, cycle-delayed drives and the reads and
// writes of $cast, streams wider than the other side of their assignment.
#include <string>

#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTreeNode.h"
#include "parse_fixture.h"

namespace {

class VarUsage : public ParseFixture {
protected:
    VarUsage() : ParseFixture("var_usage") {}
    void TearDown() override
    {
        VeriNode::SetRtlElabMode();
        ParseFixture::TearDown();
    }
    // Runs the pass over the unit and answers the messages it gave.
    static std::vector<std::string> Pass(VeriModule *unit)
    {
        MessageCollector collector;
        if (unit) unit->AnalyzeVarUsage();
        return collector.Take();
    }
    // Unit chk after the pass, its always_comb block running the chain in a loop and then
    // 'z = d;' (inputs c[3:0] and r, variables d and e); null when analysis or the pass fails.
    VeriModule *ChainInLoop(const char *chain)
    {
        ResetReader();
        const std::string text = std::string("module chk(input [3:0] c, input r, output int z);\n  int d, e;\n"
                                             "  always_comb begin\n    z = 0;\n"
                                             "    for (int i = 0; i < 2; i++) begin\n      ") +
                                 chain + "\n      z = d;\n    end\n  end\nendmodule\n";
        EXPECT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u);
        VeriNode::SetRtlElabMode();
        VeriModule *unit = Unit("chk");
        const std::vector<std::string> messages = Pass(unit);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        return unit && !Errors(messages) ? unit : nullptr;
    }
};

TEST_F(VarUsage, ErrorsMarkTheUnitEvenPastThePrinterLimit)
{
    // 25 implicit connections that find nothing: more errors than the printer counts.
    std::string text = "module leaf(";
    for (int i = 0; i < 25; i++) text += (i ? ", input p" : "input p") + std::to_string(i);
    text += "); endmodule\nmodule top; leaf u(";
    for (int i = 0; i < 25; i++) text += (i ? ", .p" : ".p") + std::to_string(i);
    text += "); endmodule\nmodule clean(input a, output y); assign y = a; endmodule\n";
    ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u);
    VeriNode::SetRtlElabMode();
    const struct {
        const char *unit;
        unsigned marked;
    } cases[] = {{"top", 1}, {"clean", 0}, {"leaf", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        VeriModule *unit = Unit(c.unit);
        ASSERT_NE(unit, nullptr);
        Pass(unit);
        EXPECT_EQ(unit->HasVarUsageErrors(), c.marked);
        EXPECT_EQ(unit->IsVarUsageDone(), 1u);
        // Without a tree a unit is analysed once: a second call reports nothing.
        EXPECT_TRUE(Pass(unit).empty());
    }
}

TEST_F(VarUsage, NestedUnitKeepsTheOuterDrivers)
{
    // always_ff and always writing one variable, split by a nested unit with drivers of
    // its own: in static mode the pair is still reported.
    const std::string text = "module outer(input clk, a, b, output y);\n"
                             "  logic x;\n"
                             "  always_ff @(posedge clk) x <= a;\n"
                             "  module inner(input c, d);\n"
                             "    logic z;\n"
                             "    always_ff @(posedge c) z <= d;\n"
                             "  endmodule\n"
                             "  always @(posedge clk) x <= b;\n"
                             "  assign y = x;\n"
                             "endmodule\n";
    ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u);
    VeriModule *outer = Unit("outer");
    ASSERT_NE(outer, nullptr);
    const Array *items = outer->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && item->IsModule()) item->SetProcessed();
    }
    VeriNode::SetStaticElabMode();
    const std::vector<std::string> messages = Pass(outer);
    EXPECT_EQ(Count(messages, "VERI-1924"), 1u) << Join(messages);
    EXPECT_EQ(Count(messages, "VERI-1971"), 1u) << Join(messages);
    EXPECT_EQ(Count(messages, "VERI-1972"), 1u) << Join(messages);
}

TEST_F(VarUsage, LongLetChainsStayCheap)
{
    // Forty lets, each using the one before twice, used by a continuous assignment: were
    // every reference to analyse its body afresh this would cost 2^40 body walks.
    std::string text = "module lets(input logic a, output logic y);\n  let l0 = a;\n";
    for (int i = 1; i < 40; i++) {
        const std::string before = "l" + std::to_string(i - 1);
        text += "  let l" + std::to_string(i) + " = " + before + " & " + before + ";\n";
    }
    text += "  assign y = l39;\nendmodule\n";
    ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u);
    VeriNode::SetRtlElabMode();
    const std::vector<std::string> messages = Pass(Unit("lets"));
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
}

// A let call in the actual of another let's formal, at the top of a body and deeper: the
// inner call's scope bookkeeping leaves the outer call's intact (the sanitizer build
// reports a use after free otherwise), and the reads through the actuals still count.
TEST_F(VarUsage, LetCallsInsideLetActuals)
{
    static const char *const uses[] = {
        "  always_ff @(posedge clk) m[idx(a)] <= merged(m[idx(a)], d, d);\n",
        "  assign y = merged(idx(merged(a, d, idx(d))), a, d);\n",
        "  always_comb begin y = 8'(merged(idx(a), idx(d), a)); end\n",
    };
    for (const char *use : uses) {
        for (int mode = 0; mode < 2; mode++) {
            ResetReader();
            const std::string text = std::string("module lets(input logic clk, input logic [7:0] a, d, output logic [7:0] y);\n"
                                                 "  logic [7:0] m [4];\n"
                                                 "  let idx(v) = v[1:0];\n"
                                                 "  let merged(o, n, k) = (o & ~k) | (n & k);\n") +
                                     use + "endmodule\n";
            ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u) << text;
            if (mode) VeriNode::SetStaticElabMode();
            else VeriNode::SetRtlElabMode();
            const std::vector<std::string> messages = Pass(Unit("lets"));
            EXPECT_EQ(Errors(messages), 0u) << text << Join(messages);
        }
    }
}

TEST_F(VarUsage, DeepElseIfChainsAreWalkedWithoutRecursion)
{
    // A 100,000-level else-if chain (deeper than the parser takes) grafted in place of the
    // else branch of a parsed process; its innermost else is the parsed branch.
    const std::string text = "module deep(input c, a, output logic y);\n"
                             "  always_comb if (c) y = a; else y = 1'b0;\n"
                             "endmodule\n";
    ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u);
    VeriModule *unit = Unit("deep");
    ASSERT_NE(unit, nullptr);
    VeriModuleItem *process = nullptr;
    for (unsigned i = 0; unit->GetItems() && i < unit->GetItems()->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(unit->GetItems()->At(i));
        if (item && item->GetStatement()) process = item;
    }
    ASSERT_NE(process, nullptr);
    VeriStatement *top = process->GetStatement();
    ASSERT_EQ(top->GetClassId(), ID_VeriConditionalStatement);
    VeriStatement *innermost = top->GetElseStatement();
    VeriStatement *chain = innermost;
    for (unsigned i = 0; i < 100000; i++) chain = new VeriConditionalStatement(nullptr, nullptr, chain);
    ASSERT_TRUE(top->ReplaceChildStatement(innermost, chain, 0));
    VeriNode::SetRtlElabMode();
    const std::vector<std::string> messages = Pass(unit);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
}

// A cycle-delayed drive needs a default clocking unless it drives a clocking block, which
// has a clock of its own; through a virtual interface (its type named directly or by a
// typedef), an instance path or a member of a class with parameters the block stays
// unbound at analysis.
TEST_F(VarUsage, CycleDelayedDrivesThroughUnboundClockingBlocks)
{
    const struct {
        const char *decl;
        const char *target;
        unsigned errors;
    } cases[] = {
        {"virtual cd_if v;", "v.sb.c", 0},
        {"cd_vi v;", "v.sb.c", 0},
        {"cd_vi v [2];", "v[1].sb.c", 0},
        {"holder #(cd_vi) h;", "h.v.sb.c", 0},
        {"sub u ();", "u.cb.s", 0},
        {"holder #(logic) h;", "h.v", 1},  // a class member is no clocking signal
    };
    for (const auto &c : cases) {
        ResetReader();
        const std::string text = std::string("interface cd_if (input logic clk);\n"
                                             "  logic c;\n"
                                             "  clocking sb @(posedge clk); inout c; endclocking\n"
                                             "endinterface\n"
                                             "typedef virtual cd_if cd_vi;\n"
                                             "class holder #(type T = int); T v; endclass\n"
                                             "module sub; logic clk, s; clocking cb @(posedge clk); output s; endclocking endmodule\n"
                                             "module cd;\n  ") +
                                 c.decl + "\n  task t(); " + c.target + " <= ##1 1; endtask\nendmodule\n";
        SCOPED_TRACE(text);
        ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u);
        VeriNode::SetRtlElabMode();
        const std::vector<std::string> messages = Pass(Unit("cd"));
        EXPECT_EQ(Errors(messages), c.errors) << Join(messages);
    }
}

// The target of $cast is written, never read: a combinational block that casts into a
// variable and then reads it reads no value from before the block; one that reads the
// variable before any write still does.
TEST_F(VarUsage, CastTargetsAreWrittenNotRead)
{
    const struct {
        const char *body;  // of an always_comb block with 'col_e d;' declared first
        unsigned warned;   // VERI-2336 given
    } cases[] = {
        {"if (!$cast(d, code)) d = RED; z = d;", 0},
        {"if ($cast(d, code)) z = d; else begin d = GREEN; z = 0; end", 0},
        {"$cast(d, code); z = d;", 0},
        {"d = RED; void'($cast(d, code + 1)); z = d;", 0},
        {"z = d; d = RED;", 1},
    };
    for (const auto &c : cases) {
        ResetReader();
        const std::string text = std::string("module cst(input int code, output int z);\n"
                                             "  typedef enum {RED, GREEN} col_e;\n"
                                             "  always_comb begin\n    col_e d;\n    ") +
                                 c.body + "\n  end\nendmodule\n";
        SCOPED_TRACE(c.body);
        ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u);
        VeriNode::SetRtlElabMode();
        const std::vector<std::string> messages = Pass(Unit("cst"));
        EXPECT_EQ(Count(messages, "VERI-2336"), c.warned) << Join(messages);
    }
}

// A variable read after an else-if chain counts as assigned there (and stays the process's
// own, no value kept from before) only where every branch that completes assigns it;
// branches left by a jump do not count, wherever in the chain they stand.
TEST_F(VarUsage, ElseIfChainsAssignWhereEveryCompletingBranchDoes)
{
    const struct {
        const char *chain;  // in a loop of an always_comb block, then 'z = d;'
        unsigned local;     // d is still the process's own after the pass
    } cases[] = {
        {"if (c[0]) d = 1; else if (c[1]) d = 2; else if (c[2]) d = 3; else d = 4;", 1},
        {"if (c[0]) d = 1; else if (c[1]) ; else if (c[2]) d = 3; else d = 4;", 0},
        {"if (c[0]) d = 1; else if (c[1]) d = 2; else if (c[2]) d = 3; else ;", 0},
        {"if (c[0]) d = 1; else if (c[1]) d = 2; else if (c[2]) d = 3;", 0},
        {"if (c[0]) d = 1; else if (c[1]) break; else if (c[2]) d = 3; else d = 4;", 1},
        {"if (c[0]) break; else if (c[1]) d = 2; else d = 4;", 1},
        {"if (c[0]) d = 1; else if (c[1]) d = 2; else if (c[2]) break; else ;", 0},
        {"if (c[0]) ; else if (c[1]) d = 2; else if (c[2]) break; else d = 4;", 0},
        {"if (c[0]) d = 1; else if (c[1]) d = 2; else if (c[2]) break; else break;", 1},
        {"if (c[0]) begin if (c[3]) d = 1; else d = 5; end else if (c[1]) d = 2; else d = 4;", 1},
        {"if (c[0]) begin if (c[3]) d = 1; end else if (c[1]) d = 2; else d = 4;", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chain);
        VeriModule *unit = ChainInLoop(c.chain);
        ASSERT_NE(unit, nullptr);
        const VeriIdDef *d = unit->LocalScope() ? unit->LocalScope()->FindLocal("d") : nullptr;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->IsUsageBit20(), c.local);
    }
}

// What an else-if chain leaves with every branch walked: a variable definitely assigned
// where each completing branch assigns it, its condition included (a later condition that
// assigns it does not count for the branches before it), through if statements nested in a
// branch, and wherever in the chain a branch is left by a jump; a variable that one branch
// assigns or reads is marked so, whichever branch it is.
TEST_F(VarUsage, ElseIfChainsKeepWhatEachBranchChanges)
{
    const struct {
        const char *chain;  // in a loop of an always_comb block, then 'z = d;'
        unsigned local;     // d is still the process's own after the pass
        unsigned assigned;  // e is marked assigned in a process
        unsigned read;      // r is marked read
    } cases[] = {
        {"if (c[0]) d = 1; else if ((d = c[1])) z = 1; else d = 4;", 1, 0, 0},
        {"if (c[0]) z = 1; else if ((d = c[1])) z = 2; else d = 4;", 0, 0, 0},
        {"if (c[0]) z = 1; else if (c[1]) z = 2; else if ((d = c[2])) z = 3; else d = 4;", 0, 0, 0},
        {"if (c[0]) d = 1; else if (c[1]) begin if (c[3]) d = 2; else e = 1; end else d = 4;", 0, 1, 0},
        {"if (c[0]) d = 1; else if (c[1]) begin if (c[3]) d = 2; else d = 3; end else d = 4;", 1, 0, 0},
        {"if (c[0]) d = 1; else if (c[1]) begin if (c[3]) d = 2; else d = 3; end else if (c[2]) z = 1; else d = 4;", 0, 0, 0},
        {"if (c[0]) d = 1; else if (c[1]) begin d = 2; e = 0; end else if (c[2]) d = 3; else d = 4;", 1, 1, 0},
        {"if (c[0]) d = 1; else if (c[1]) d = 2; else if (c[2]) z = r; else d = 4;", 0, 0, 1},
        {"if (c[0]) d = 1; else if (c[1]) z = 2; else if (c[2]) d = 3; else d = 4;", 0, 0, 0},
        {"if (c[0]) begin d = 1; e = 1; end else if (c[1]) d = 2; else if (c[2]) break; else d = 4;", 1, 1, 0},
        {"if (c[0]) d = 1; else if (c[1]) z = r; else if (c[2]) break; else d = 4;", 0, 0, 1},
        {"if (c[0]) break; else if (c[1]) begin d = 2; e = 2; end else d = 4;", 1, 1, 0},
        {"if (c[0]) d = 1; else if (r) d = 2; else d = 4;", 1, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chain);
        VeriModule *unit = ChainInLoop(c.chain);
        ASSERT_NE(unit, nullptr);
        const VeriScope *scope = unit->LocalScope();
        const VeriIdDef *d = scope ? scope->FindLocal("d") : nullptr;
        const VeriIdDef *e = scope ? scope->FindLocal("e") : nullptr;
        const VeriIdDef *r = scope ? scope->FindLocal("r") : nullptr;
        ASSERT_TRUE(d && e && r);
        EXPECT_EQ(d->IsUsageBit20(), c.local);
        EXPECT_EQ(e->IsAssignedBit18(), c.assigned);
        EXPECT_EQ(r->IsUsed(), c.read);
    }
}

// Every condition of a chain is type-checked where the pass reads it, on each of the roads
// it walks (every branch completing, or one left by a jump): empty() of a queue warns
// there once per call, and a condition without a method call gives nothing.
TEST_F(VarUsage, ChainConditionsAreTypeCheckedOnEveryRoad)
{
    const struct {
        const char *chain;  // in a loop of an always_comb block; q is a queue of int
        unsigned warnings;  // "illegal method empty() for queues"
    } cases[] = {
        {"if (q.empty()) d = 1;", 1},
        {"if (c[0]) d = 1; else if (q.empty()) d = 2; else d = 3;", 1},
        {"if (c[0]) break; else if (c[1]) d = 2; else if (q.empty()) d = 3;", 1},
        {"if (q.empty()) break;\n      else if (q.empty()) d = 2;\n      else if (q.empty()) d = 3;", 3},
        {"if (c[0]) d = 1; else if (q.size() > 1) d = 2;", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chain);
        ResetReader();
        const std::string text = std::string("module chk(input [3:0] c, output int z);\n  int d;\n  int q[$];\n"
                                             "  always_comb begin\n    z = 0;\n"
                                             "    for (int i = 0; i < 2; i++) begin\n      ") +
                                 c.chain + "\n      z = d;\n    end\n  end\nendmodule\n";
        const std::vector<std::string> analysed = Analyse(text, SYSTEM_VERILOG);
        ASSERT_EQ(Errors(analysed), 0u) << Join(analysed);
        EXPECT_EQ(Count(analysed, "VERI-2319"), 0u) << Join(analysed);
        VeriNode::SetRtlElabMode();
        const std::vector<std::string> messages = Pass(Unit("chk"));
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        EXPECT_EQ(Count(messages, "W VERI-2319 illegal method empty() for queues"), c.warnings) << Join(messages);
    }
}

// A disable of a named block it stands in ends the flow there and goes on at the block's
// end: a variable read later in the block counts as assigned where every other path assigns
// it, one read after the block only where the disabling paths assign it too. A disable of a
// block it does not stand in changes nothing.
TEST_F(VarUsage, DisabledBlocksGoOnAtTheirEnd)
{
    const struct {
        const char *body;  // of an always_comb block after 'z = 0;'
        unsigned local;    // d is still the process's own after the pass
    } cases[] = {
        {"begin : blk if (c[0]) d = 1; else disable blk; z = d; end", 1},
        {"begin : blk if (c[0]) d = 1; else disable blk; end z = d;", 0},
        {"begin : blk if (c[0]) disable blk; d = 1; end z = d;", 0},
        {"begin : blk if (c[0]) begin d = 1; disable blk; end d = 2; end z = d;", 1},
        {"begin : blk case (c) 0: disable blk; 1: d = 1; default: d = 2; endcase z = d; end", 1},
        {"begin : outer begin : inner if (c[0]) d = 1; else disable inner; end z = d; end", 0},
        {"begin : outer begin : inner if (c[0]) d = 1; else disable outer; end z = d; end", 1},
        {"begin : blk for (int i = 0; i < 2; i++) begin if (c[i]) d = i; else disable blk; z = d; end end", 1},
        {"begin : other end if (c[0]) d = 1; else disable other; z = d;", 0},
    };
    for (const auto &c : cases) {
        ResetReader();
        const std::string text = std::string("module dsb(input [3:0] c, output int z);\n  int d;\n"
                                             "  always_comb begin\n    z = 0;\n    ") +
                                 c.body + "\n  end\nendmodule\n";
        SCOPED_TRACE(c.body);
        ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u);
        VeriNode::SetRtlElabMode();
        VeriModule *unit = Unit("dsb");
        ASSERT_NE(unit, nullptr);
        const std::vector<std::string> messages = Pass(unit);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        const VeriIdDef *d = unit->LocalScope() ? unit->LocalScope()->FindLocal("d") : nullptr;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->IsUsageBit20(), c.local);
    }
}

} // namespace

// Where each identifier is written and read: in analog code (and there under an analog event
// control) or in digital code.
TEST_F(VarUsage, AnalogAndDigitalWritesAndReadsAreMarked)
{
    const std::string text = "discipline electrical; potential Voltage; flow Current; enddiscipline\n"
                             "nature Voltage; units = \"V\"; access = V; abstol = 1e-6; endnature\n"
                             "nature Current; units = \"A\"; access = I; abstol = 1e-12; endnature\n"
                             "module mix(inout electrical p, input clk);\n"
                             "  real ra, re, rd, k;\n"
                             "  wire w;\n"
                             "  analog begin\n"
                             "    ra = V(p) * k;\n"
                             "    @(cross(V(p))) re = 1.0;\n"
                             "  end\n"
                             "  always @(posedge clk) rd = re;\n"
                             "  assign w = rd > 0.0;\n"
                             "endmodule\n";
    ASSERT_EQ(Errors(Analyse(text, VERILOG_AMS)), 0u);
    VeriNode::SetRtlElabMode();
    VeriModule *unit = Unit("mix");
    ASSERT_NE(unit, nullptr);
    Pass(unit);
    const struct {
        const char *name;
        unsigned analog_write, analog_event_write, digital_write, analog_read, digital_read;
    } cases[] = {
        {"ra", 1, 0, 0, 0, 0}, {"re", 1, 1, 0, 0, 1}, {"rd", 0, 0, 1, 0, 1},
        {"k", 0, 0, 0, 1, 0},  {"w", 0, 0, 1, 0, 0},
        // An input port is written from outside, in digital code.
        {"clk", 0, 0, 1, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VeriIdDef *id = unit->LocalScope()->FindLocal(c.name);
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->IsAssignedInAnalog(), c.analog_write);
        EXPECT_EQ(id->IsAssignedInAnalogEvent(), c.analog_event_write);
        EXPECT_EQ(id->IsAssignedInDigital(), c.digital_write);
        EXPECT_EQ(id->IsUsedInAnalog(), c.analog_read);
        EXPECT_EQ(id->IsUsedInDigital(), c.digital_read);
    }
}

// A streaming concatenation wider than the other side of its assignment is refused in
// static mode (the RTL elaboration refuses it when it builds the stream): in a procedural
// assignment on either side, a continuous assignment, a variable's and a net's initial
// value. A narrower stream into a packed target is padded and passes, as does an operator
// assignment, which does not stream.
TEST_F(VarUsage, StreamsWiderThanTheirOtherSideInStaticMode)
{
    const char *const target = "width of stream is larger than width of target";
    const char *const value = "width of stream is larger than width of value";
    const struct {
        const char *item;
        const char *error;  // null: clean
    } cases[] = {
        {"initial n = {>>{w}};", target},
        {"initial n = {<<2{w}};", target},
        {"initial {>>{w}} = n;", value},
        {"initial {<<{n, w}} = w;", value},
        {"assign wn = {<<{w}};", target},
        {"logic [3:0] d = {>>{w}};", target},
        {"wire [3:0] e = {>>{w, n}};", target},
        {"initial w = {>>{n}};", nullptr},
        {"initial w = {<<4{w}};", nullptr},
        {"initial {>>{n, n}} = w;", nullptr},
        {"initial {>>{n}} = w;", nullptr},
        {"wire [11:0] f = {>>{w}};", nullptr},
        {"initial w += {>>{n}};", nullptr},
    };
    for (const auto &c : cases) {
        for (int mode = 0; mode < 2; mode++) {
            SCOPED_TRACE(std::string(c.item) + (mode ? " static" : " rtl"));
            ResetReader();
            const std::string text = std::string("module s;\n  logic [3:0] n;\n  logic [7:0] w;\n  wire [3:0] wn;\n  ") +
                                     c.item + "\nendmodule\n";
            ASSERT_EQ(Errors(Analyse(text, SYSTEM_VERILOG)), 0u) << text;
            if (mode) VeriNode::SetStaticElabMode();
            else VeriNode::SetRtlElabMode();
            VeriModule *unit = Unit("s");
            ASSERT_NE(unit, nullptr);
            const std::vector<std::string> messages = Pass(unit);
            const std::string expected = mode && c.error ? std::string("VERI-1467 ") + c.error : std::string();
            EXPECT_EQ(Errors(messages), expected.empty() ? 0u : 1u) << Join(messages);
            EXPECT_NE(Join(messages).find(expected), std::string::npos) << Join(messages);
            EXPECT_EQ(unit->HasVarUsageErrors(), expected.empty() ? 0u : 1u);
        }
    }
}
