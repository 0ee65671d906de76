// Assertions through `hdlx2 --elaborate`: designs carrying concurrent and immediate
// assertions, property and sequence declarations and default disable conditions elaborate
// to the netlist of the same design without them (proven by Yosys, a changed design
// refuted), and asked to elaborate assertions the concurrent ones are refused. Sampled values
// in processes are refused; with that error lowered, and outside processes, they are registers
// on the process's clock, their own sampling event or the unit's default or global clocking
// (proven against the registers written out, gated ones too); in properties they are SVA cells.
// Concurrent assertions elaborated (their error lowered) are SVA cells of their properties that
// feed directive cells: the design stays as it was (proven), the cells and bounds are listed.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Lines ending in this mark are verification code: the reference is the source without them.
const char kMark[] = "//v";

// Concurrent assertions elaborated: their error lowered, assertions not ignored.
const std::vector<std::string> kAsserted = {"-m", "sv2017", "--set", "veri_ignore_assertion_statements=0",
                                            "--message-type", "VERI-9009=warning"};

struct Design {
    const char *name;
    const char *source;
    bool has_state;
    const char *mutate_from;  // a text of the reference, and what it becomes in a changed one
    const char *mutate_to;
};

const Design kDesigns[] = {
    {"handshake",
     "module top(input clk, input rst_n, input req, input ack, output reg busy, output reg [3:0] count);\n"
     "  default disable iff (!rst_n); //v\n"
     "  sequence s_req_ack; req ##[1:3] ack; endsequence //v\n"
     "  property p_ack_after_req(r, a); @(posedge clk) $rose(r) |-> ##[1:$] a; endproperty //v\n"
     "  property p_count_steps; //v\n"
     "    @(posedge clk) disable iff (!rst_n) busy && !ack |=> count == $past(count) + 4'd1; //v\n"
     "  endproperty //v\n"
     "  always @(posedge clk or negedge rst_n)\n"
     "    if (!rst_n) begin busy <= 1'b0; count <= 4'd0; end\n"
     "    else if (req && !busy) begin busy <= 1'b1; count <= 4'd0; end\n"
     "    else if (busy && ack) busy <= 1'b0;\n"
     "    else if (busy) count <= count + 4'd1;\n"
     "  a_ack: assert property (p_ack_after_req(req, ack)) else $error(\"no ack for %0d\", count); //v\n"
     "  a_steps: assert property (p_count_steps); //v\n"
     "  assume property (@(posedge clk) $fell(ack) |-> !$stable(busy) || $changed(req)); //v\n"
     "  c_pair: cover property (@(posedge clk) s_req_ack); //v\n"
     "  property p_idle_until(r); !busy or (r and nexttime p_idle_until(r)); endproperty //v\n"
     "  a_idle: assert property (@(posedge clk) p_idle_until(req)); //v\n"
     "  restrict property (@(posedge clk) !(req && ack)); //v\n"
     "endmodule\n",
     true, "count <= count + 4'd1", "count <= count + 4'd2"},
    {"procedural",
     "module top(input clk, input [3:0] a, input [3:0] b, output reg [3:0] q, output [4:0] s);\n"
     "  always @(posedge clk) begin\n"
     "    q <= a & b;\n"
     "    assert property (a[0] |=> q[0] == $past(b[0])); //v\n"
     "    c_hit: cover property ($rose(a[1])); //v\n"
     "  end\n"
     "  always_comb begin\n"
     "    assert (s <= 5'd30) else $warning(\"sum %0d\", s); //v\n"
     "    assume (a != 4'hf); //v\n"
     "  end\n"
     "  assign s = a + b;\n"
     "  a_final: assert final (s[4] -> (a[3] | b[3])); //v\n"
     "  initial assert property (@(posedge clk) ##1 q == (a & b)); //v\n"
     "endmodule\n",
     true, "q <= a & b", "q <= a | b"},
    {"generated",
     "module top #(parameter N = 3) (input clk, input [N-1:0] d, input [N-1:0] en, output reg [N-1:0] r);\n"
     "  for (genvar i = 0; i < N; i++) begin : lane\n"
     "    property p_hold; @(posedge clk) !en[i] |=> $stable(r[i]); endproperty //v\n"
     "    always @(posedge clk) if (en[i]) r[i] <= d[i] ^ r[(i + 1) % N];\n"
     "    a_hold: assert property (p_hold); //v\n"
     "    if (i == 0) begin : first //v\n"
     "      sequence s_load; en[i] ##1 r[i] == $past(d[i] ^ r[1]); endsequence //v\n"
     "      c_load: cover property (@(posedge clk) s_load); //v\n"
     "    end //v\n"
     "  end\n"
     "endmodule\n",
     true, "d[i] ^ r[(i + 1) % N]", "d[i] ^ r[i]"},
};

std::string WithoutVerification(const std::string &source)
{
    std::string kept;
    size_t from = 0;
    while (from < source.size()) {
        size_t end = source.find('\n', from);
        end = end == std::string::npos ? source.size() : end + 1;
        const std::string line = source.substr(from, end - from);
        if (line.find(kMark) == std::string::npos) kept += line;
        from = end;
    }
    return kept;
}

TEST(Hdlx2ElaborateAssertions, DesignsKeepTheirLogicAndChangedOnesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    const size_t count = sizeof kDesigns / sizeof kDesigns[0];
    std::vector<ProofDesign> designs;
    for (const Design &d : kDesigns) {
        const std::string reference = WithoutVerification(d.source);
        ASSERT_NE(reference, d.source) << d.name;
        ASSERT_NE(reference.find(d.mutate_from), std::string::npos) << d.name;
        designs.push_back({d.name, d.source, reference, d.has_state});
    }
    // Asked to elaborate assertions (their error lowered), the properties become SVA cells
    // that feed directive cells only: the design's outputs are still those of the reference.
    for (const Design &d : kDesigns)
        designs.push_back({std::string(d.name) + "_sva", d.source, WithoutVerification(d.source), d.has_state, kAsserted});
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    std::vector<int> refuted(count, 0);
    RunOnThreads(count, 4, [&](size_t i) {
        ToolDir own;
        EquivCase proof = proofs[i];
        std::string changed = designs[i].reference;
        changed.replace(changed.find(kDesigns[i].mutate_from), std::string(kDesigns[i].mutate_from).size(),
                        kDesigns[i].mutate_to);
        proof.gold = own.File("changed.sv");
        WriteFile(proof.gold, changed);
        std::string log;
        refuted[i] = !ProveEquivalent(own, {proof}, &log);
    });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refuted[i]) << "changed " << kDesigns[i].name << " proven equal";
    // The elaborated assertions are there, as directive cells.
    for (size_t i = 0; i < count; i++) {
        std::vector<std::string> extra = kAsserted;
        extra.push_back("--stats");
        const ToolRun run = RunElaborate(dir.File(std::string(kDesigns[i].name) + "_sva.sv"), "top", "", extra);
        EXPECT_NE((run.out + run.err).find("cell sva_assert "), std::string::npos) << kDesigns[i].name << "\n" << run.out;
    }
}

// The messages of assertion items by default and when assertions are to be elaborated.
TEST(Hdlx2ElaborateAssertions, Messages)
{
    const std::string temporal = "Found a non-synthesizable construct \"temporal assertion\"";
    struct Case {
        const char *items;
        bool elaborate;  // veri_ignore_assertion_statements=0
        int status;
        std::vector<std::string> texts;
        std::vector<std::string> absent = {};
    } cases[] = {
        {"assert property (@(posedge c) a |=> y);", false, 0, {}, {"ERROR", "sva_"}},
        {"assert property (@(posedge c) a |=> y);", true, 1, {temporal, "(VERI-9009)"}},
        {"cover property (@(posedge c) a ##1 y);", true, 1, {temporal}},
        {"if (1) begin : g assume property (@(posedge c) a); end", true, 1, {temporal}},
        // Declarations alone build nothing, also when assertions are elaborated.
        {"property p; @(posedge c) a |-> y; endproperty sequence s; a ##1 y; endsequence", true, 0, {},
         {"ERROR", "sva_"}},
        {"default disable iff (a);", true, 0, {}, {"ERROR", "sva_"}},
        {"default disable iff (nosuch);", false, 1, {"'nosuch' is not declared"}},
        {"default clocking @(posedge c); endclocking", true, 1, {"\"clocking declaration\"", "(VERI-9009)"}},
        // A deferred immediate assertion outside procedural code is ignored.
        {"assert final (a | y);", true, 0, {}, {"ERROR", "sva_"}},
        {"always @(posedge c) begin y <= a; assert property ($past(a) |-> y); end", false, 0, {}, {"ERROR"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("asserts.sv");
        WriteText(path, std::string("module t(input c, input a, output reg y);\n  always @(posedge c) y <= a;\n  ") +
                            c.items + "\nendmodule\n");
        std::vector<std::string> extra = {"--stats", "-m", "sv2017"};
        if (c.elaborate) extra.insert(extra.end(), {"--set", "veri_ignore_assertion_statements=0"});
        const ToolRun run = RunElaborate(path, "t", "", extra);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.status) << c.items << "\n" << all;
        for (const std::string &text : c.texts) EXPECT_NE(all.find(text), std::string::npos) << c.items << "\n" << all;
        for (const std::string &text : c.absent) EXPECT_EQ(all.find(text), std::string::npos) << c.items << "\n" << all;
    }
}

// Properties of asserted items as SVA cells: their kinds (--stats), the bounds the written
// netlist notes on a cell ("CELL ... sva:low=L, sva:high=H"), and the messages of bad ranges
// and clocks.
TEST(Hdlx2ElaborateAssertions, PropertiesBecomeSvaCells)
{
    const std::string kMultiClock = "illegal sequence operand for multi-clock sequence (VERI-2497)";
    struct Case {
        const char *items;
        int status;
        std::vector<std::string> texts;                             // of the output
        std::vector<std::pair<std::string, std::string>> bounds = {};  // cell, noted bounds
        std::vector<std::string> absent = {};
    } cases[] = {
        {"assert property (@(posedge c) a [*2:4] |-> b);", 0,
         {"cell sva_assert 1", "cell sva_posedge 1", "cell sva_at 1", "cell sva_overlapped_impl 1"},
         {{"sva_consec_repeat", "sva:low=2, sva:high=4"}}},
        {"assert property (@(posedge c) a [*] ##1 b[->2]);", 0, {"cell sva_goto_repeat 1"},
         {{"sva_consec_repeat", "sva:low=0, sva:high=$"}, {"sva_goto_repeat", "sva:low=2, sva:high=2"}}},
        {"cover property (@(posedge c) a [+] ##[1:$] b[=3]);", 0, {"cell sva_cover 1"},
         {{"sva_consec_repeat", "sva:low=1, sva:high=$"}, {"sva_seq_concat", "sva:low=1, sva:high=$"},
          {"sva_non_consec_repeat", "sva:low=3, sva:high=3"}}},
        // A concatenation without a left sequence starts from 1.
        {"assume property (@(negedge c) ##[*] b);", 0, {"cell sva_assume 1", "cell PRIM_INV 1"},
         {{"sva_seq_concat i", ".a0(1'b1), .a1(b)"}, {"sva_seq_concat", "sva:low=0, sva:high=$"}}},
        {"restrict property (@(posedge c) nexttime b and always a);", 0,
         {"cell sva_restrict 1", "cell sva_and 1"},
         {{"sva_nexttime", "sva:low=1, sva:high=1"}, {"sva_always", "sva:low=0, sva:high=$"}}},
        {"assert property (@(posedge c) s_eventually [2:$] b or nexttime [3] a);", 0, {"cell sva_or 1"},
         {{"sva_s_eventually", "sva:low=2, sva:high=$"}, {"sva_nexttime", "sva:low=3, sva:high=3"}}},
        {"assert property (@(posedge c) (a ##1 b) intersect (b ##1 a) |=> not (a until b));", 0,
         {"cell sva_intersect 1", "cell sva_non_overlapped_impl 1", "cell sva_not 1", "cell sva_until 1"}},
        {"assert property (@(posedge c) first_match(a ##[1:2] b) |-> (a throughout b) and (a within b));", 0,
         {"cell sva_first_match 1", "cell sva_throughout 1", "cell sva_within 1", "cell sva_and 1"}},
        {"assert property (@(posedge c) accept_on (b) a implies b);", 0, {"cell sva_accept_on 1", "cell sva_implies 1"}},
        // Sampled values and $past take the property's clock.
        {"always @(posedge c) assert property (a |-> $past(b, 2) && $rose(a) && !$stable(b));", 0,
         {"cell sva_past 2", "cell sva_rose 1", "cell sva_stable 1", "cell sva_posedge 1"}},
        // Instances with their actuals; the default clocking and disable condition.
        {"property p(x, n); @(posedge c) x |-> ##n b; endproperty\n  sequence s; a ##1 b; endsequence\n"
         "  a_p: assert property (p(a, 2)) else $error(\"p\");\n  c_s: cover property (@(posedge c) s);",
         0, {"cell sva_assert 1", "cell sva_cover 1"},
         {{"sva_seq_concat", "sva:low=2, sva:high=2"}, {"sva_seq_concat", "sva:low=1, sva:high=1"},
          {"sva_assert a_p ", "(.c("}, {"sva_cover c_s ", "(.c("}}},
        {"default clocking @(posedge c); endclocking\n  default disable iff (b);\n  assert property (a |=> b);", 0,
         {"cell sva_disable_iff 1", "cell sva_at 1", "cell sva_posedge 1"}},
        {"assert property (@(posedge c) disable iff (a) b);", 0, {"cell sva_disable_iff 1"}},
        // The global clock, the end points of sequences, a property clocked inside only.
        {"global clocking gc @(posedge c); endclocking\n  sequence s; a ##1 b; endsequence\n"
         "  assert property (@$global_clock s.triggered |=> b);\n  assert property (@(posedge c) b |-> s.matched);", 0,
         {"cell sva_triggered 1", "cell sva_matched 1", "cell sva_posedge 1", "cell sva_assert 2"}},
        {"assert property (@$global_clock a);", 1, {"global clocking referenced without declaration"}},
        {"sequence s1; @(posedge c) a; endsequence\n  sequence s2; @(negedge c) b; endsequence\n"
         "  assert property (disable iff (y) s1 |=> s2);",
         0, {"cell sva_disable_iff 1", "cell sva_posedge 2", "cell sva_at 2"}},
        // Formals that default to the inferred clock and disable condition.
        {"default clocking @(posedge c); endclocking\n  default disable iff (b);\n"
         "  property p(x, event ck = $inferred_clock, logic rst = $inferred_disable); @(ck) disable iff (rst) x; endproperty\n"
         "  assert property (p(a));",
         0, {"cell sva_disable_iff 1", "cell sva_at 1", "cell sva_posedge 1"}},
        {"property p(x, event ck = $inferred_clock); @(ck) x; endproperty\n  always @(negedge c) assert property (p(a));", 0,
         {"cell sva_at 1", "cell sva_posedge 1", "cell PRIM_INV 1"}},
        {"sequence s(x); x ##1 b; endsequence\n  assert property (@(posedge c) a |-> s(b).matched);", 0,
         {"cell sva_matched 1", "cell sva_seq_concat 1"}},
        // Sampled values in a property on their own or the global clocking's events.
        {"global clocking @(posedge c); endclocking\n"
         "  assert property (@(posedge c) $rose_gclk(a) |-> $past(b, 1, 1'b1, @(negedge c)));",
         0, {"cell sva_rose 1", "cell sva_past 1", "cell sva_posedge 2", "cell PRIM_INV 1"}},
        // A consequent on a clock of its own is clocked apart.
        {"assert property (@(posedge c) a |=> @(negedge c) b);", 0,
         {"cell sva_at 2", "cell sva_posedge 2", "cell PRIM_INV 1", "cell sva_non_overlapped_impl 1"}},
        // A clock gated by its iff condition: a latch open while the clock is low, AND-ed.
        {"assert property (@(posedge c iff b) a);", 0, {"cell PRIM_DLATCHRS 1", "cell PRIM_AND 1", "cell sva_posedge 1"}},
        {"assert property (@(posedge c) a ##[3:1] b);", 1, {"cycle range must be ascending (VERI-1297)"}},
        {"assert property (@(posedge c) a ##[-1:2] b);", 1, {"expression cannot be negative (VERI-1285)"}},
        {"assert property (@(posedge c) eventually [2:$] b);", 1,
         {"unbounded range is not allowed with eventually operator (VERI-1830)"}},
        {"assert property (@(posedge c) a |-> s_always [1:$] b);", 1,
         {"unbounded range is not allowed with s_always operator (VERI-1830)"}},
        {"property q(n); @(posedge c) a [*n] ##1 b; endproperty\n  assert property (q(c));", 1,
         {"constant expression is required here (VERI-1240)"}},
        {"assert property (@(1'b1) a);", 0,
         {"constant expression cannot be used as event expression (VERI-2119)",
          "unsatisfiable sequence in assertion (VERI-1994)", "no netlist generated for assert (VERI-2234)"}},
        // Operands on other clocks: only ##0 and ##1 may join sequences of two clocks, and the
        // operands of intersect, repetitions and the like must share one clock.
        {"assert property (@(posedge c) a ##2 @(negedge c) b);", 0, {kMultiClock}},
        {"assert property (@(posedge c) a ##[1:$] @(negedge c) b);", 0, {kMultiClock}},
        {"assert property (@(posedge c) a ##1 @(negedge c) b or a ##[0:0] @(negedge c) b);", 0, {"cell sva_at 3"}, {},
         {kMultiClock}},
        {"assert property (@(posedge c) a ##2 @(posedge c) b);", 0, {"cell sva_at 2"}, {}, {kMultiClock}},
        {"assert property (@(posedge c) (a ##1 b) intersect @(negedge c) (b ##1 a));", 0, {kMultiClock}},
        {"assert property (@(posedge c) (a ##1 @(negedge c) b)[*2]);", 0, {kMultiClock}},
        {"assert property (@(posedge c) a ##2 @(posedge c iff b) a);", 0, {kMultiClock}},
        {"assert property (@(posedge c) a |=> @(negedge c) b);", 0, {"cell sva_at 2"}, {}, {kMultiClock}},
        {"global clocking @(posedge c); endclocking\n  assert property (@$global_clock $changing_gclk(a) |-> b);", 1,
         {"the future value of $changing_gclk is not yet supported for synthesis (VERI-1333)"}},
        // A match item's subroutine call is triggered by the sequence's match.
        {"assert property (@(posedge c) (a ##1 b, $display(\"seen\"), $display(\"twice\")) |=> b);", 0,
         {"cell sva_match_item_trigger 1", "cell sva_seq_concat 1", "cell sva_non_overlapped_impl 1"}},
        {"assert property (@(posedge c) (a, y = b) |=> b);", 1,
         {"an assignment in a sequence match item is not yet supported for synthesis (VERI-1333)"}},
        {"property p; logic v; @(posedge c) (a, v = b) |=> y == v; endproperty\n  assert property (p);", 1,
         {"a property or sequence with local variables is not yet supported for synthesis (VERI-1333)"}},
        // In a property a sampling event of any kind is an assertion clock.
        {"assert property (@(posedge c) $rose(a, @(c)) and $fell(b, @(negedge c)));", 0,
         {"cell sva_rose 1", "cell sva_fell 1", "cell sva_posedge 2"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("properties.sv");
        const std::string net = TempPath("properties_net.v");
        WriteText(path, std::string("module t(input c, input a, input b, output reg y);\n  always @(posedge c) y <= a;\n  ") +
                            c.items + "\nendmodule\n");
        std::vector<std::string> extra = kAsserted;
        extra.push_back("--stats");
        const ToolRun run = RunElaborate(path, "t", c.status ? "" : net, extra);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.status) << c.items << "\n" << all;
        for (const std::string &text : c.texts) EXPECT_NE(all.find(text), std::string::npos) << c.items << "\n" << all;
        for (const std::string &text : c.absent) EXPECT_EQ(all.find(text), std::string::npos) << c.items << "\n" << all;
        if (c.bounds.empty()) continue;
        const std::string written = ReadFile(net);
        for (const auto &[cell, noted] : c.bounds) {
            bool found = false;
            for (size_t from = 0; !found && from < written.size();) {
                size_t end = written.find('\n', from);
                if (end == std::string::npos) end = written.size();
                const std::string line = written.substr(from, end - from);
                found = line.find(cell) != std::string::npos && line.find(noted) != std::string::npos;
                from = end + 1;
            }
            EXPECT_TRUE(found) << c.items << ": no " << cell << " with " << noted << "\n" << written;
        }
    }
}

// The net on the named connection of each cell of a kind in a written netlist, in order.
std::vector<std::string> ConnectionsOf(const std::string &netlist, const std::string &cell, const std::string &pin)
{
    std::vector<std::string> nets;
    std::istringstream in(netlist);
    for (std::string line; std::getline(in, line);) {
        if (line.find(cell + " ") == std::string::npos) continue;
        const size_t at = line.find("." + pin + "(");
        if (at == std::string::npos) continue;
        const size_t from = at + pin.size() + 2;
        nets.push_back(line.substr(from, line.find(')', from) - from));
    }
    return nets;
}

// A recursive property instance that passes its formals down unchanged stands for the outer
// instance's result: the recursion closes through one net, the outermost result that the
// clocked assertion reads (two instances in one body share it); any other actual is refused.
TEST(Hdlx2ElaborateAssertions, RecursivePropertiesCloseThroughOneNet)
{
    struct Case {
        const char *name;
        const char *items;
        size_t nexttimes;  // sva_nexttime cells
        size_t closing;    // of them, those reading the outermost result
        const char *error = nullptr;
    } cases[] = {
        {"one_instance", "property p(x); x and nexttime p(x); endproperty\n  assert property (@(posedge c) p(a));",
         1, 1},
        {"two_instances",
         "property p(x); (x and nexttime p(x)) or (b and nexttime [2] p(x)); endproperty\n"
         "  assert property (@(posedge c) p(a));",
         2, 2},
        {"named_actual", "property p(x, y); x and nexttime p(.y(y), .x(x)); endproperty\n"
         "  assert property (@(posedge c) p(a, b));", 1, 1},
        {"through_another", "property q(z); b and nexttime p(z); endproperty\n"
         "  property p(x); x and nexttime q(x); endproperty\n  assert property (@(posedge c) p(a));",
         2, 1},
        {"changed_actual", "property p(x); x and nexttime p(!x); endproperty\n  assert property (@(posedge c) p(a));",
         0, 0, "illegal actual arguments passed in recursive property 'p' (VERI-1562)"},
        {"signal_actual", "property p(x); x and nexttime p(b); endproperty\n  assert property (@(posedge c) p(a));",
         0, 0, "illegal actual arguments passed in recursive property 'p' (VERI-1562)"},
        {"swapped_actuals", "property p(x, y); x and nexttime p(y, x); endproperty\n"
         "  assert property (@(posedge c) p(a, b));", 0, 0,
         "illegal actual arguments passed in recursive property 'p' (VERI-1562)"},
        {"negated", "property p(x); not (x and nexttime p(x)); endproperty\n  assert property (@(posedge c) p(a));",
         0, 0, "'not' operator cannot be applied to a recursive property (VERI-1547)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string path = dir.File(std::string(c.name) + ".sv"), net = dir.File(std::string(c.name) + "_net.v");
        WriteFile(path, std::string("module t(input c, input a, input b, output reg y);\n  always @(posedge c) y <= a;\n  ") +
                            c.items + "\nendmodule\n");
        const ToolRun run = RunElaborate(path, "t", net, kAsserted);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.error ? 1 : 0) << c.name << "\n" << all;
        if (c.error) {
            EXPECT_EQ(CountOf(all, c.error), 1u) << c.name << "\n" << all;
            continue;
        }
        const std::string written = ReadFile(net);
        const std::vector<std::string> result = ConnectionsOf(written, "sva_at", "a1");
        ASSERT_EQ(result.size(), 1u) << c.name << "\n" << written;
        const std::vector<std::string> reads = ConnectionsOf(written, "sva_nexttime", "i");
        EXPECT_EQ(reads.size(), c.nexttimes) << c.name << "\n" << written;
        EXPECT_EQ((size_t)std::count(reads.begin(), reads.end(), result[0]), c.closing) << c.name << "\n" << written;
    }
}

const std::vector<std::string> kLowered = {"-m", "sv2017", "--message-type", "VERI-9009=warning"};

// $past in a clocked process, the error lowered: one flip-flop per tick and bit.
TEST(Hdlx2ElaborateAssertions, PastInProcessesIsAShiftRegister)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    struct Case {
        const char *name;
        const char *body;       // of "module top(input clk, input en, input [1:0] d, output reg [1:0] q)"
        const char *reference;  // the same with registers written out
        bool above_limit = false;  // a tick count above the loop limit, its error lowered
    } cases[] = {
        {"three_ticks", "always @(posedge clk) q <= $past(d, 3);",
         "reg [1:0] p1, p2, p3;\n  always @(posedge clk) begin p1 <= d; p2 <= p1; p3 <= p2; q <= p3; end"},
        {"one_tick_in_branch", "always @(posedge clk) if (en) q <= $past(d) ^ d; else q <= ~$past(d[0]);",
         "reg [1:0] p;\n  always @(posedge clk) begin p <= d; q <= en ? p ^ d : {1'b1, ~p[0]}; end"},
        {"ticks_of_a_parameter", "localparam N = 2; always @(negedge clk) q <= $past(d + 2'd1, N);",
         "reg [1:0] p1, p2;\n  always @(negedge clk) begin p1 <= d + 2'd1; p2 <= p1; q <= p2; end"},
        // A gating expression: every stage keeps its value at the ticks where it is 0.
        {"gated_two_ticks", "always @(posedge clk) q <= $past(d, 2, en);",
         "reg [1:0] p1, p2;\n  always @(posedge clk) begin if (en) begin p1 <= d; p2 <= p1; end q <= p2; end"},
        // The call's own sampling event clocks it, also in a process without a clock.
        {"own_event", "always_comb q = $past(d, 1, en & d[0], @(negedge clk));",
         "always @(negedge clk) if (en & d[0]) q <= d;"},
        {"own_event_iff", "always_comb q = ~$past(d, 1, , @(posedge clk iff en));",
         "reg [1:0] p;\n  always @(posedge clk) if (en) p <= d;\n  always @* q = ~p;"},
        {"default_clocking", "default clocking cb @(posedge clk); endclocking\n  always_comb q = $past(d) ^ d;",
         "reg [1:0] p;\n  always @(posedge clk) p <= d;\n  always @* q = p ^ d;"},
        // A count above the loop limit counts as one tick.
        {"ticks_above_the_limit", "always @(posedge clk) q <= $past(d, 2147483647);",
         "reg [1:0] p;\n  always @(posedge clk) begin p <= d; q <= p; end", true},
    };
    ToolDir dir;
    const std::string head = "module top(input clk, input en, input [1:0] d, output reg [1:0] q);\n  ";
    std::vector<EquivCase> proofs;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, head + c.body + "\nendmodule\n");
        EquivCase proof;
        proof.name = c.name;
        proof.top = "top";
        proof.sv = true;
        proof.steps = 20;
        proof.induction = true;
        proof.gold = dir.File(std::string(c.name) + "_gold.sv");
        proof.gate = dir.File(std::string(c.name) + "_net.v");
        WriteFile(proof.gold, head + c.reference + "\nendmodule\n");
        std::vector<std::string> extra = kLowered;
        if (c.above_limit) extra.insert(extra.end(), {"--message-type", "VERI-1685=warning"});
        const ToolRun run = RunElaborate(source, "top", proof.gate, extra);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("(VERI-9009)"), std::string::npos) << c.name << "\n" << run.out;
        EXPECT_EQ((run.out + run.err).find("$past tick count above the loop limit") != std::string::npos, c.above_limit)
            << c.name << "\n" << run.out;
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // One tick fewer is told apart.
    ToolDir own;
    EquivCase shorter = proofs[0];
    shorter.gold = own.File("shorter.sv");
    WriteFile(shorter.gold, head + "reg [1:0] p1, p2;\n  always @(posedge clk) begin p1 <= d; p2 <= p1; q <= p2; end\nendmodule\n");
    EXPECT_FALSE(ProveEquivalent(own, {shorter}, &log)) << "a shift register one stage short proven equal";
    // Nor is a register that ignores its gating.
    EquivCase ungated = proofs[3];
    ungated.gold = own.File("ungated.sv");
    WriteFile(ungated.gold, head + "reg [1:0] p1, p2;\n  always @(posedge clk) begin p1 <= d; p2 <= p1; q <= p2; end\nendmodule\n");
    EXPECT_FALSE(ProveEquivalent(own, {ungated}, &log)) << "a gated $past proven equal to an ungated one";
}

// Sampled values in design logic are registers sampling the value on the clock: each netlist
// is proven equal to the registers written out, and each reference changed is refuted.
TEST(Hdlx2ElaborateAssertions, SampledValuesInDesignLogicAreRegisters)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    struct Case {
        const char *name;
        const char *ports;
        const char *body;
        const char *reference;
        ReferenceChange change;
    } cases[] = {
        {"rose_default_clocking", "input clk, input a, output y",
         "default clocking @(posedge clk); endclocking\n  assign y = $rose(a);",
         "reg p;\n  always @(posedge clk) p <= a;\n  assign y = a & ~p;", {"a & ~p", "~a & p"}},
        {"fell_own_negedge", "input clk, input [3:0] d, output y", "assign y = $fell(d[1], @(negedge clk));",
         "reg p;\n  always @(negedge clk) p <= d[1];\n  assign y = ~d[1] & p;", {"~d[1] & p", "~d[1] & d[2]"}},
        {"stable_vector", "input clk, input [3:0] d, output y", "assign y = $stable(d, @(posedge clk));",
         "reg [3:0] p;\n  always @(posedge clk) p <= d;\n  assign y = p == d;", {"p == d", "p[2:0] == d[2:0]"}},
        // An iff condition of the event: the register samples only at the ticks it holds.
        {"changed_iff", "input clk, input en, input [3:0] d, output y",
         "assign y = $changed(d[2:1], @(posedge clk iff en));",
         "reg [1:0] p;\n  always @(posedge clk) if (en) p <= d[2:1];\n  assign y = p != d[2:1];", {"if (en) p", "p"}},
        {"edges_in_always_ff", "input clk, input a, input [3:0] d, output logic q",
         "always_ff @(posedge clk) if ($fell(a)) q <= ~q; else if ($rose(d[0])) q <= 1'b0;",
         "reg pa, pd;\n  always @(posedge clk) begin pa <= a; pd <= d[0];\n"
         "    if (!a && pa) q <= ~q; else if (d[0] && !pd) q <= 1'b0; end",
         {"q <= 1'b0", "q <= 1'b1"}},
        {"past_in_always_ff", "input clk, input [3:0] d, output logic [3:0] w",
         "always_ff @(posedge clk) w <= $past(d, 2) ^ $past(d);",
         "reg [3:0] p1, p2;\n  always @(posedge clk) begin p1 <= d; p2 <= p1; w <= p2 ^ p1; end", {"p2 ^ p1", "p2 ^ d"}},
        {"changed_on_negedge", "input clk, input a, output logic q", "always @(negedge clk) q <= $changed(a);",
         "reg p;\n  always @(negedge clk) begin p <= a; q <= a != p; end", {"a != p", "a == p"}},
        // The call's own event, not the process's clock, samples the value.
        {"own_event_in_process", "input clk, input a, output logic q",
         "always @(posedge clk) q <= $rose(a, @(negedge clk));",
         "reg p;\n  always @(negedge clk) p <= a;\n  always @(posedge clk) q <= a & ~p;", {"q <= a & ~p", "q <= a"}},
        {"global_clock_forms", "input clk, input a, input [3:0] d, output y",
         "global clocking @(negedge clk); endclocking\n  assign y = $rose_gclk(a) | $stable_gclk(d[3:2]);",
         "reg p; reg [1:0] s;\n  always @(negedge clk) begin p <= a; s <= d[3:2]; end\n"
         "  assign y = (a & ~p) | (s == d[3:2]);",
         {"s == d[3:2]", "s != d[3:2]"}},
        // A process on $global_clock runs on the global clocking's event.
        {"process_on_global_clock", "input clk, input a, input [3:0] d, output logic [3:0] w",
         "global clocking @(negedge clk); endclocking\n  always @($global_clock) w <= $past(d) ^ {3'd0, a};",
         "reg [3:0] p;\n  always @(negedge clk) begin p <= d; w <= p ^ {3'd0, a}; end", {"p ^ {3'd0, a}", "d ^ {3'd0, a}"}},
        // $sampled is the value itself, with or without a clock.
        {"sampled_value", "input clk, input [3:0] d, output [3:0] w",
         "assign w = $sampled(d) ^ $past(d, 1, , @(posedge clk));",
         "reg [3:0] p;\n  always @(posedge clk) p <= d;\n  assign w = d ^ p;", {"d ^ p", "d | p"}},
    };
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    // Each also with wide registers for vectors.
    std::vector<std::string> wide = kLowered;
    wide.insert(wide.end(), {"--set", "db_infer_wide_operators=1"});
    for (const Case &c : cases) {
        const std::string head = std::string("module top(") + c.ports + ");\n  ";
        const std::string source = head + c.body + "\nendmodule\n", reference = head + c.reference + "\nendmodule\n";
        designs.push_back({c.name, source, reference, true, kLowered});
        designs.push_back({std::string(c.name) + "_wide", source, reference, true, wide});
        changes.push_back(c.change);
        changes.push_back(c.change);
    }
    ExpectProvenAndChangesRefuted(designs, changes);
    // No sampled-value cell is left in design logic.
    for (const Case &c : cases) {
        const std::string path = TempPath("logic.sv");
        WriteText(path, std::string("module top(") + c.ports + ");\n  " + c.body + "\nendmodule\n");
        std::vector<std::string> extra = kLowered;
        extra.push_back("--stats");
        const ToolRun run = RunElaborate(path, "top", "", extra);
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ((run.out + run.err).find("sva_"), std::string::npos) << c.name << "\n" << run.out;
    }
}

// An interface or an instance has no value to sample: the call is refused, not left without
// a value that would leave its target undriven.
TEST(Hdlx2ElaborateAssertions, SampledValuesOfInterfacesRefused)
{
    const std::string warning =
        "on interface port or instance is not supported for synthesis (VERI-2475)";
    const std::string refused = "a sampled value of an interface or instance is not yet supported for synthesis (VERI-1333)";
    struct Case {
        const char *items;
        bool asserted;
    } cases[] = {
        {"assign y = $stable(b, @(posedge clk));", false},
        {"always @(posedge clk) y <= $changed(u);", false},
        {"assign y = $rose(b.d[0], @(posedge clk)) | $fell(u, @(negedge clk));", false},
        {"always @(posedge clk) y <= b.d[1];\n  assert property (@(posedge clk) $stable(b));", true},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("interfaces.sv");
        WriteText(path, std::string("interface bus_if; logic [3:0] d; endinterface\n"
                                    "module leaf(input i); endmodule\n"
                                    "module t(input clk, input a, output reg y);\n  bus_if b();\n  assign b.d = {4{a}};\n"
                                    "  leaf u(.i(a));\n  ") +
                            c.items + "\nendmodule\n");
        std::vector<std::string> extra = c.asserted ? kAsserted : kLowered;
        const ToolRun run = RunElaborate(path, "t", "", extra);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 1) << c.items << "\n" << all;
        EXPECT_NE(all.find(warning), std::string::npos) << c.items << "\n" << all;
        EXPECT_NE(all.find(refused), std::string::npos) << c.items << "\n" << all;
    }
}

// The other sampled values in processes, the error lowered, and what is still refused.
TEST(Hdlx2ElaborateAssertions, SampledValuesInProcesses)
{
    struct Case {
        const char *body;
        int status;
        std::vector<std::string> texts;  // of the output, with --stats
        std::vector<std::string> absent = {"sva_"};
    } cases[] = {
        {"always @(posedge clk) y <= $rose(d[0]);", 0, {"cell PRIM_DFFRS 2", "cell PRIM_AND 1"}},
        {"always @(posedge clk) y <= $fell(d[2]) | en;", 0, {"cell PRIM_DFFRS 2", "cell PRIM_OR 1"}},
        {"always @(posedge clk) y <= $stable(d);", 0, {"cell PRIM_DFFRS 5", "cell PRIM_XOR 4", "cell PRIM_AND 3"}},
        {"always @(posedge clk) y <= $changed(d[1:0]);", 0, {"cell PRIM_DFFRS 3", "cell PRIM_XOR 2"}},
        {"always @(posedge clk) w <= $sampled(d);", 0, {"cell PRIM_DFFRS 4"}, {"sva_", "PRIM_AND", "PRIM_XOR"}},
        {"always_comb y = $past(d[0]);", 1, {"clock for system call '$past' is missing in this context (VERI-1298)"}},
        {"always @(posedge clk) y <= $past(d[0], 1, en);", 0, {"cell PRIM_MUX 1", "cell PRIM_DFFRS 2"}},
        {"always @(posedge clk) y <= $rose(d[0], @(negedge clk));", 0, {"cell PRIM_DFFRS 2", "cell PRIM_INV 2"}},
        // Outside processes: the call's own event, the unit's default or global clocking.
        {"assign y = $rose(d[0], @(posedge clk));", 0, {"cell PRIM_DFFRS 1", "cell PRIM_AND 1"}},
        {"default clocking @(posedge clk); endclocking\n  assign y = $fell(d[1]);", 0, {"cell PRIM_DFFRS 1"}},
        {"clocking cb @(posedge clk); endclocking\n  default clocking cb;\n  assign y = $changed(d[1]);", 0,
         {"cell PRIM_DFFRS 1", "cell PRIM_XOR 1"}},
        {"global clocking @(posedge clk); endclocking\n  assign y = $stable_gclk(d) | $rose_gclk(en);", 0,
         {"cell PRIM_DFFRS 5", "cell PRIM_XOR 4"}},
        {"default clocking @(posedge clk); endclocking\n  assign y = $stable_gclk(d);", 1,
         {"clock for system call '$stable_gclk' is missing in this context (VERI-1298)"}},
        {"assign y = $fell(d[1]);", 1, {"clock for system call '$fell' is missing in this context (VERI-1298)"}},
        {"assign y = $rose(d[0], @(clk));", 1,
         {"a sampling event that is not a rising or falling edge is not yet supported for synthesis (VERI-1333)"}},
        {"assign y = $rose(d[0], @(posedge clk iff en));", 0, {"cell PRIM_DFFRS 1", "cell PRIM_MUX 1"}},
        // The sampled value of a variable the process assigned before is the value before
        // the tick, which the process no longer holds.
        {"reg [3:0] t;\n  always @(posedge clk) begin t = d; w <= $past(t); end", 1,
         {"a sampled value of a variable assigned before it in the process is not yet supported for synthesis "
          "(VERI-1333)"}},
        {"integer i;\n  always @(posedge clk) for (i = 0; i < 4; i = i + 1) w[i] <= $fell(d[i]);", 1,
         {"a sampled value of a variable assigned before it in the process is not yet supported for synthesis "
          "(VERI-1333)"}},
        {"reg [3:0] t;\n  always @(posedge clk) begin t <= d; w <= $past(t) ^ $sampled(t); end", 0,
         {"cell PRIM_DFFRS 12"}},
        {"assign w = $sampled(d);", 0, {}},
        {"always @($global_clock) w <= d;", 1, {"global clocking referenced without declaration (VERI-1870)"}},
        {"global clocking @(posedge clk); endclocking\n  always @($global_clock) w <= d;", 0, {"cell PRIM_DFFRS 4"}},
        {"assign y = $past(d[0], 1, 1'b1, @(posedge clk or negedge en));", 1,
         {"a sampling event of several terms is not yet supported for synthesis (VERI-1333)"}},
        {"global clocking @(posedge clk); endclocking\n  assign y = $future_gclk(d[0]);", 1,
         {"the future value of $future_gclk is not yet supported for synthesis (VERI-1333)"}},
        {"global clocking @(posedge clk); endclocking\n  always @(posedge clk) y <= $rising_gclk(d[0]) | $steady_gclk(d);", 1,
         {"the future value of $rising_gclk is not yet supported for synthesis (VERI-1333)"}},
        {"always @(posedge clk) y <= $past(d[0], 0);", 1, {"number of ticks for $past must be 1 or greater (VERI-1586)"}},
        // A tick count above the loop limit is refused at once, not built register by register.
        {"always @(posedge clk) w <= $past(d, 2147483647);", 1,
         {"$past tick count above the loop limit is not supported for synthesis (VERI-1685)"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("sampled.sv");
        WriteText(path, std::string("module t(input clk, input en, input [3:0] d, output reg y, output reg [3:0] w);\n  ") +
                            c.body + "\nendmodule\n");
        std::vector<std::string> extra = kLowered;
        extra.push_back("--stats");
        const ToolRun run = RunElaborate(path, "t", "", extra);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.status) << c.body << "\n" << all;
        for (const std::string &text : c.texts) EXPECT_NE(all.find(text), std::string::npos) << c.body << "\n" << all;
        for (const std::string &text : c.absent) EXPECT_EQ(all.find(text), std::string::npos) << c.body << "\n" << all;
    }
}

} // namespace
