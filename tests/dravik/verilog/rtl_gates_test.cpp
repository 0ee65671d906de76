// The one-bit gates of RTL elaboration: their folding tables (constants, equal and
// complementary inputs, x and z), proven by Yosys for every pair of the 2-state operands;
// the matching of nets, the joining of nets and the saved elaboration globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"
#include "rtl_helpers.h"

namespace {

// Each test starts on the fresh netlist that the base fixture's SetUp makes; this class adds the
// operand set and the one-bit output that the folding proofs share.
class RtlGatesTest : public RtlFixture {
protected:
    // The operands of one netlist: 0, 1, n, ~n (an inverter of n) and m, with their texts.
    struct Operands {
        // The two vectors run in parallel: texts[i] is the Verilog expression for nets[i], so one
        // index picks both a net and its reference text.
        std::vector<Net *> nets;
        std::vector<std::string> texts;
    };
    // Adds two ports and a real inverter to the present netlist, so it belongs after NewTop and
    // before any cell count is taken. Callers rely on the order 0, 1, n, ~n, m, for example
    // nets[2] for n.
    Operands Make()
    {
        Net *n = AddScalarPort(Top(), "n", DIR_IN), *m = AddScalarPort(Top(), "m", DIR_IN);
        return {{Top()->Gnd(), Top()->Pwr(), n, Top()->Inv(n, 0), m}, {"1'b0", "1'b1", "n", "~n", "m"}};
    }
    // Wraps the net in a one-bit value because Output takes a value and deletes it; the port bus y
    // it creates has the width 1 that the reference modules declare.
    Net *OneBit(Net *net)
    {
        Output(new VeriNonConstVal(net));
        return net;
    }
};

// Builds one netlist for each operand combination: 4 * 25 for the two-input gates, 5 for the
// inverter and 125 for the mux, so 230 a pass and 460 in both. Case writes its files at once, so
// NewTop can move on to the next netlist while the proofs wait to run in one batch.
TEST_F(RtlGatesTest, FoldingTablesProven)
{
    enum Kind { AND, OR, XOR, XNOR, INV, MUX };
    struct Gate {
        const char *name;
        Kind kind;
        // The mux text picks b when s is 1, which fixes the argument order of MuxNets as data0,
        // data1, select.
        const char *format;  // reference with %a, %b, %s
        unsigned inputs;
    } gates[] = {{"and", AND, "%a & %b", 2}, {"or", OR, "%a | %b", 2},  {"xor", XOR, "%a ^ %b", 2},
                 {"xnor", XNOR, "%a ~^ %b", 2}, {"inv", INV, "~%a", 1}, {"mux", MUX, "%s ? %b : %a", 3}};
    std::vector<EquivCase> proofs;
    unsigned folded = 0;
    for (unsigned preserve_user = 0; preserve_user < 2; preserve_user++) {
        for (const Gate &g : gates) {
            const unsigned count = g.inputs == 1 ? 5 : g.inputs == 2 ? 25 : 125;
            for (unsigned k = 0; k < count; k++) {
                // The name must be unique over both passes, because Case derives its file names
                // from it; the "p" keeps the second pass from overwriting the first.
                const std::string name = std::string("g_") + g.name + std::to_string(k) + (preserve_user ? "p" : "");
                NewTop(name);
                RuntimeVariables::SetInt("veri_preserve_user_nets", preserve_user);
                Operands ops = Make();
                // k is read as a base-5 number with one digit per input. For k = 38, ia is 3, ib
                // is 2 and is is 1, so the mux gets a = ~n, b = n and s = 1.
                const unsigned ia = k % 5, ib = (k / 5) % 5, is = k / 25;
                Net *a = ops.nets[ia], *b = ops.nets[ib], *s = ops.nets[is];
                const VeriTreeNode *at = Op(VERI_REDAND);
                // Taken after Make, so that the inverter behind ~n is not counted as a product of
                // the gate under test.
                const unsigned before = Cells();
                Net *y = nullptr;
                switch (g.kind) {
                case AND: y = at->AndNets(a, b); break;
                case OR: y = at->OrNets(a, b); break;
                case XOR: y = at->XorNets(a, b); break;
                case XNOR: y = at->XnorNets(a, b); break;
                case INV: y = at->InvertNet(a); break;
                case MUX: y = at->MuxNets(a, b, s); break;
                }
                RuntimeVariables::SetInt("veri_preserve_user_nets", 0);
                // An unchanged cell count means that the call returned a net without creating an
                // instance, whichever net that was.
                folded += Cells() == before;
                OneBit(y);
                std::string reference = g.format;
                // Each key is two characters long and no operand text contains a '%', so the loop
                // ends. The parentheses keep an operand whole: "%a ~^ %b" with n and ~n becomes
                // "(n) ~^ (~n)".
                auto put = [&](const char *key, const std::string &text) {
                    for (size_t at_key; (at_key = reference.find(key)) != std::string::npos;)
                        reference.replace(at_key, 2, "(" + text + ")");
                };
                put("%a", ops.texts[ia]);
                put("%b", ops.texts[ib]);
                put("%s", ops.texts[is]);
                proofs.push_back(Case(RefModule(name, {{"n", 1, 'i'}, {"m", 1, 'i'}, {"y", 1, 'o'}},
                                                "  assign y = " + reference + ";")));
            }
        }
    }
    // Equivalence alone would also hold if a plain gate were built every time; this bound demands
    // that more than 300 of the 460 calls really fold.
    EXPECT_GT(folded, 300u);
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
    // The judge refuses a gate folded the wrong way: n & ~n as n.
    NewTop("g_mutant");
    // The netlist drives y with n while the reference is constant 0, so the two differ when n is 1
    // and the proof has to fail.
    Operands ops = Make();
    OneBit(ops.nets[2]);
    EXPECT_FALSE(ProveEquivalent(
        _dir, {Case(RefModule("g_mutant", {{"n", 1, 'i'}, {"m", 1, 'i'}, {"y", 1, 'o'}}, "  assign y = n & ~n;"))}, &log));
}

TEST_F(RtlGatesTest, XAndZOperands)
{
    const VeriTreeNode *at = Op(VERI_REDAND);
    Net *n = AddScalarPort(Top(), "n", DIR_IN);
    Net *zero = Top()->Gnd(), *one = Top()->Pwr(), *x = Top()->X(), *z = Top()->Z();
    // With a z operand or an x select the result is the same under both settings: a controlling
    // constant decides (z & 0 is 0, z | 1 is 1), otherwise the result is x.
    for (unsigned preserve = 0; preserve < 2; preserve++) {
        RuntimeVariables::SetInt("veri_preserve_x", preserve);
        EXPECT_EQ(at->AndNets(z, zero), zero);
        EXPECT_EQ(at->AndNets(z, one), x);
        EXPECT_EQ(at->AndNets(one, z), x);
        EXPECT_EQ(at->OrNets(z, one), one);
        EXPECT_EQ(at->OrNets(z, zero), x);
        EXPECT_EQ(at->XorNets(z, n), x);
        EXPECT_EQ(at->XnorNets(n, z), x);
        EXPECT_EQ(at->InvertNet(z), x);
        EXPECT_EQ(at->MuxNets(n, one, x), x);
    }
    RuntimeVariables::SetInt("veri_preserve_x", 0);
    // Without preservation, x takes whichever value makes the gate vanish: 0 for AND, 1 for OR,
    // and the other data input for the mux. XOR and inversion have no such value and stay x.
    EXPECT_EQ(at->AndNets(x, n), zero);
    EXPECT_EQ(at->OrNets(n, x), one);
    EXPECT_EQ(at->XorNets(x, n), x);
    EXPECT_EQ(at->InvertNet(x), x);
    EXPECT_EQ(at->MuxNets(x, n, Signal("s")), n);
    // Covers the calls in the loop too: none of them made a cell other than constant drivers.
    EXPECT_EQ(Cells(), 0u);
    // With preservation the same kinds of operation on x must be built as gates. The returned nets
    // are ignored, since the count of exactly one instance per call is what matters.
    RuntimeVariables::SetInt("veri_preserve_x", 1);
    at->AndNets(x, n);
    at->OrNets(n, x);
    at->XorNets(x, n);
    at->InvertNet(x);
    EXPECT_EQ(Count(PRIM_AND) + Count(PRIM_OR) + Count(PRIM_XOR) + Count(PRIM_INV), 4u);
    RuntimeVariables::SetInt("veri_preserve_x", 0);
    // An inverter of an inverter's output is its input; a buffer is always made.
    Net *inverted = at->InvertNet(n);
    EXPECT_EQ(at->InvertNet(inverted), n);
    EXPECT_NE(at->BufNet(n), n);
}

TEST_F(RtlGatesTest, NetsMatchAndNetClasses)
{
    const VeriTreeNode *at = Op(VERI_REDAND);
    Net *n = AddScalarPort(Top(), "n", DIR_IN), *k = AddScalarPort(Top(), "k", DIR_IN);
    Net *not_n = Top()->Inv(n, 0);
    // The last argument is the polarity: 1 asks whether one net is the complement of the other, 0
    // whether they are the same signal.
    EXPECT_TRUE(VeriNode::NetsMatch(not_n, n, 1));
    EXPECT_TRUE(VeriNode::NetsMatch(n, not_n, 1));
    EXPECT_FALSE(VeriNode::NetsMatch(not_n, n, 0));
    // A comparison with 0 inverts, with 1 passes.
    Array left(1), zero(1), one(1);
    left.InsertLast(n);
    zero.InsertLast(Top()->Gnd());
    one.InsertLast(Top()->Pwr());
    Net *is_zero = nullptr, *is_one = nullptr;
    // AddEqual hands the result net back through its third argument. For a single bit, n == 0 is
    // ~n and n == 1 is n, which the polarities below check.
    Top()->AddEqual(&left, &zero, &is_zero, 0);
    Top()->AddEqual(&left, &one, &is_one, 0);
    EXPECT_TRUE(VeriNode::NetsMatch(is_zero, n, 1));
    EXPECT_TRUE(VeriNode::NetsMatch(is_one, n, 0));
    // A mux of constant data: n ? 1 : 0 is n, n ? 0 : 1 its inverse; other data do not reduce.
    struct MuxCase {
        Net *data0, *data1;
        unsigned matches_n, matches_not_n;
    };
    // With both data 0 the output is constant, and with data 0 and k it is n & k, so neither row
    // may match n in either polarity.
    const MuxCase muxes[] = {
        {Top()->Gnd(), Top()->Pwr(), 1, 0},
        {Top()->Pwr(), Top()->Gnd(), 0, 1},
        {Top()->Gnd(), Top()->Gnd(), 0, 0},
        {Top()->Gnd(), k, 0, 0},
    };
    for (const MuxCase &c : muxes) {
        Net *selected = Top()->Mux(c.data0, c.data1, n, 0);
        EXPECT_EQ(VeriNode::NetsMatch(selected, n, 0), c.matches_n);
        EXPECT_EQ(VeriNode::NetsMatch(selected, n, 1), c.matches_not_n);
        EXPECT_EQ(VeriNode::NetsMatch(n, selected, 1), c.matches_not_n);
    }
    // An OR matches either input on both sides; an AND only on side a with " GATE_TYPE".
    Net *either = Top()->Or(n, k, 0);
    EXPECT_TRUE(VeriNode::NetsMatch(either, n, 0));
    EXPECT_TRUE(VeriNode::NetsMatch(k, either, 0));
    Net *both = Top()->And(n, k, 0);
    EXPECT_FALSE(VeriNode::NetsMatch(both, n, 0));
    // The attribute goes on the driving instance, and the same query that failed just before now
    // succeeds. With the operands swapped it still fails, so the rule is not symmetric.
    both->Driver()->AddAtt(new Att(" GATE_TYPE", "gated_clock"));
    EXPECT_TRUE(VeriNode::NetsMatch(both, n, 0));
    EXPECT_FALSE(VeriNode::NetsMatch(n, both, 0));
    // Structurally equal drivers match; constants match themselves and their complements.
    EXPECT_TRUE(VeriNode::NetsMatch(Top()->Xor(n, k, 0), Top()->Xor(n, k, 0), 0));
    EXPECT_TRUE(VeriNode::NetsMatch(Top()->Pwr(), Top()->Gnd(), 1));
    Array candidates(3);
    candidates.InsertLast(k);
    candidates.InsertLast(not_n);
    // A null entry in the list must be tolerated by the search.
    candidates.InsertLast(nullptr);
    // Only ~n in the list relates to n, so polarity 1 finds it and 0 does not; 2 succeeds on the
    // same list as well.
    EXPECT_TRUE(VeriNode::AnyNetMatches(&candidates, n, 1));
    EXPECT_TRUE(VeriNode::AnyNetMatches(&candidates, n, 2));
    EXPECT_FALSE(VeriNode::AnyNetMatches(&candidates, n, 0));
    // Net classes.
    EXPECT_TRUE(VeriNode::IsConstantNet(Top()->Z()));
    EXPECT_FALSE(VeriNode::IsConstantNet(n));
    EXPECT_TRUE(VeriNode::IsXOrZNet(Top()->X()));
    Net *q = Top()->Dff(n, k, Top()->X(), Top()->Gnd(), 0);
    EXPECT_TRUE(VeriNode::IsDrivenByFlipFlop(q));
    EXPECT_FALSE(VeriNode::IsDrivenByFlipFlop(n));
    EXPECT_FALSE(VeriNode::IsDrivenByFlipFlop(nullptr));
    (void)at;
}

TEST_F(RtlGatesTest, JoiningNetsAndGlobals)
{
    Net *a = Signal("a"), *b = Signal("b");
    // Joining two undriven nets returns the first and chains the second behind it; a null first
    // net gives null.
    EXPECT_EQ(VeriNode::ConnectNets(a, b, 0), a);
    EXPECT_EQ(a->WiredNext(), b);
    EXPECT_EQ(VeriNode::ConnectNets(nullptr, b, 0), nullptr);
    // A net of another netlist is driven through a buffer of the present one.
    Netlist *here = Top();
    // Created with NewUserNetlist and not NewTop, so "top" stays the present netlist and Count
    // below still looks there for the buffer.
    Netlist *other = NewUserNetlist("other");
    Net *outside = other->AddNet(new Net("outside", 0));
    RuntimeVariables::SetInt("db_allow_external_nets", 1);
    Net *inside = here->AddNet(new Net("inside", 0));
    EXPECT_EQ(VeriNode::ConnectNets(outside, inside, 0), outside);
    EXPECT_EQ(Count(PRIM_BUF), 1u);
    EXPECT_EQ(outside->Driver()->Type(), (unsigned)PRIM_BUF);
    // Saving and installing the five globals.
    db_node_static_object_type saved;
    db_node_static_object_type::SaveGlobals(&saved);
    EXPECT_EQ(saved._netlist, here);
    EXPECT_EQ(saved._gnd, here->Gnd());
    // A default-constructed object holds null globals, so restoring it leaves elaboration without
    // a present netlist until the saved set is put back.
    db_node_static_object_type none;
    db_node_static_object_type::RestoreGlobals(&none);
    EXPECT_EQ(VeriNode::PresentNetlist(), nullptr);
    db_node_static_object_type::RestoreGlobals(&saved);
    EXPECT_EQ(VeriNode::Z(), here->Z());
    // Null arguments must do nothing: the present netlist is unchanged afterwards.
    db_node_static_object_type::SaveGlobals(nullptr);
    db_node_static_object_type::RestoreGlobals(nullptr);
    EXPECT_EQ(VeriNode::PresentNetlist(), here);
}

} // namespace
