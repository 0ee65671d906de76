// Parts of values, the selectors (binary index, one-hot, case), decoders and the case-item
// matches: results, cell counts, and Yosys proofs of the selectors and decoders built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "rtl_helpers.h"

namespace {

class RtlSelectorsTest : public RtlFixture {
protected:
    // An Array of values (taken over by the fixture's list, deleted at the end).
    Array *Inputs(std::initializer_list<VeriValue *> values)
    {
        Array *inputs = new Array((unsigned)values.size());
        for (VeriValue *v : values) {
            inputs->InsertLast(v);
            _owned.push_back(v);
        }
        _arrays.push_back(inputs);
        return inputs;
    }
    void TearDown() override
    {
        for (VeriValue *v : _owned) delete v;
        for (Array *a : _arrays) delete a;
        RtlFixture::TearDown();
    }
    static VeriNonConstVal *Copy(const VeriNonConstVal *v) { return static_cast<VeriNonConstVal *>(v->Copy()); }
    // A value of width nets of x (the selector's receiver).
    static VeriNonConstVal *Receiver(unsigned width) { return Bits(std::string(width, 'x')); }

    std::vector<VeriValue *> _owned;
    std::vector<Array *> _arrays;
};

TEST_F(RtlSelectorsTest, PartsOfValues)
{
    VeriNonConstVal *v = Input("v", 8, 1);
    // Four bits at offset 6: the top two and two fill nets above.
    VeriValue *part = v->SelectRange(4, 6, Top()->X());
    EXPECT_EQ(Text(part), "xx..");
    EXPECT_EQ(part->GetNet(0), v->GetNet(6));
    EXPECT_FALSE(part->IsSigned());
    delete part;
    EXPECT_EQ(Text(part = v->SelectRange(4, 8, Top()->Gnd())), "0000");
    delete part;
    part = v->SelectRange(0, 0, nullptr);
    EXPECT_TRUE(part->IsSigned());
    EXPECT_EQ(part->Size(), 8u);
    delete part;
    EXPECT_EQ(v->SelectRange(0, 3, nullptr), nullptr);
    // Bits 30 and up of an integer: two constant bits, clipped.
    VeriIntValue number(-1);
    EXPECT_EQ(Text(part = number.SelectRange(4, 30, Top()->X())), "11");
    delete part;
    VeriConstValue constant("10x1", 0);
    part = constant.SelectRange(2, 1, nullptr);
    ASSERT_TRUE(part && !part->IsNonConst());
    EXPECT_EQ(Text(part), "0x");
    delete part;
    // Eight bits written at offset 4 of an eight-bit value: its low four into bits 4 to 7.
    VeriNonConstVal *target = Bits("00000000");
    target->SetRange(Bits("10110011"), 8, 4);
    EXPECT_EQ(Text(target), "00110000");
    target->SetRange(Bits("1"), 1, 9);  // beyond the value: dropped
    target->SetRange(Bits("11111111"), 0, 0);
    EXPECT_EQ(Text(target), "11111111");
    delete target;
    delete v;
}

TEST_F(RtlSelectorsTest, BinarySelectorsAndDecodersProven)
{
    std::vector<EquivCase> proofs;
    // {a, a, b, b} by a two-bit index: the index LSB is dropped, one multiplexer.
    NewTop("sel_aabb");
    VeriNonConstVal *a = Input("a", 1), *b = Input("b", 1), *i = Input("i", 2);
    VeriNonConstVal *y = Receiver(1);
    y->CreateSelector(i, Inputs({Copy(a), Copy(a), Copy(b), Copy(b)}), Op(VERI_LBRACK));
    EXPECT_EQ(Cells(), 1u);
    EXPECT_EQ(Count(PRIM_MUX), 1u);
    Output(y);
    proofs.push_back(Case(RefModule("sel_aabb", {{"a", 1, 'i'}, {"b", 1, 'i'}, {"i", 2, 'i'}, {"y", 1, 'o'}},
                                    "  assign y = i[1] ? a : b;")));
    delete a;
    delete b;
    delete i;
    // Four inputs of four bits, bit by bit and word level; an absent input reads as x.
    for (unsigned wide = 0; wide < 2; wide++) {
        const std::string name = std::string("sel_abcd") + (wide ? "w" : "b");
        NewTop(name);
        RuntimeVariables::SetInt("db_infer_wide_operators", wide);
        VeriNonConstVal *p = Input("p", 4), *q = Input("q", 4), *r = Input("r", 4), *s = Input("s", 3);
        VeriNonConstVal *out = Receiver(4);
        out->CreateSelector(s, Inputs({Copy(p), Copy(q), Copy(r), Copy(p), nullptr}), Op(VERI_LBRACK));
        EXPECT_EQ(Count(wide ? OPER_WIDE_NTO1_MUX : OPER_NTO1_MUX), wide ? 1u : 4u) << name;
        RuntimeVariables::SetInt("db_infer_wide_operators", 0);
        Output(out);
        proofs.push_back(Case(RefModule(name, {{"p", 4, 'i'}, {"q", 4, 'i'}, {"r", 4, 'i'}, {"s", 3, 'i'}, {"y", 4, 'o'}},
                                        "  assign y = s == 4 ? p : s == 3 ? q : s == 2 ? r : s == 1 ? p : 4'bx;")));
        delete p;
        delete q;
        delete r;
        delete s;
    }
    // The decoder of the product i * 3 of a two-bit i: one decoder of i, its outputs ORed into
    // the outputs 0, 3, 2 and 1.
    NewTop("dec_mul");
    VeriNonConstVal *index = Input("i", 2);
    VeriNonConstVal *product = static_cast<VeriNonConstVal *>(Copy(index)->BinaryOperation(Op(VERI_MUL), Bits("11")));
    ASSERT_EQ(Count(OPER_MULT), 1u);
    product->Resize(2);
    VeriNonConstVal *decoded = Receiver(1);
    ASSERT_EQ(decoded->CreateDecoder(product->GetNets(), Op(VERI_LBRACK)), 1u);
    EXPECT_EQ(Count(OPER_DECODER), 1u);
    EXPECT_EQ(decoded->Size(), 4u);
    Output(decoded);
    proofs.push_back(Case(RefModule("dec_mul", {{"i", 2, 'i'}, {"y", 4, 'o'}},
                                    "  wire [1:0] p = i * 2'd3;\n  assign y = 4'b0001 << p;")));
    delete product;
    delete index;
    // A decoder with a constant input: outputs it rules out are 0.
    NewTop("dec_const");
    VeriNonConstVal *d = Input("d", 2);
    Array in(3);
    in.InsertLast(d->GetNet(1));
    in.InsertLast(Top()->Pwr());
    in.InsertLast(d->GetNet(0));
    VeriNonConstVal *outputs = Receiver(1);
    ASSERT_EQ(outputs->CreateDecoder(&in, Op(VERI_LBRACK)), 1u);
    Output(outputs);
    proofs.push_back(Case(RefModule("dec_const", {{"d", 2, 'i'}, {"y", 8, 'o'}},
                                    "  assign y = 8'b1 << {d[1], 1'b1, d[0]};")));
    delete d;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
    // The judge refuses the outputs in the wrong order.
    EXPECT_FALSE(ProveEquivalent(
        _dir, {Case(RefModule("dec_const", {{"d", 2, 'i'}, {"y", 8, 'o'}}, "  assign y = 8'b1 << {d[0], 1'b1, d[1]};"))},
        &log));
}

TEST_F(RtlSelectorsTest, ConstantIndicesAndDecoderLimits)
{
    VeriNonConstVal *a = Input("a", 2), *b = Input("b", 2);
    // A constant index 3 of four inputs takes the input at position 0; past the inputs, x.
    VeriNonConstVal *y = Receiver(2);
    Array *four = Inputs({Copy(a), Copy(b), Copy(b), Copy(b)});
    VeriNonConstVal *index = Bits("11");
    y->CreateSelector(index, four, Op(VERI_LBRACK));
    EXPECT_EQ(y->GetNet(1), a->GetNet(1));
    delete index;
    y->CreateSelector(index = Bits("111"), four, Op(VERI_LBRACK));
    EXPECT_EQ(Text(y), "xx");
    delete index;
    delete y;
    EXPECT_EQ(Cells(), 0u);
    // The decoder of 2'b10 is 0100; a decoder of 40 inputs is refused.
    VeriNonConstVal *outputs = Receiver(1);
    Array two(2);
    two.InsertLast(Top()->Pwr());
    two.InsertLast(Top()->Gnd());
    ASSERT_EQ(outputs->CreateDecoder(&two, Op(VERI_LBRACK)), 1u);
    EXPECT_EQ(Text(outputs), "0100");
    VeriNonConstVal *wide = Input("w", 40);
    EXPECT_EQ(outputs->CreateDecoder(wide->GetNets(), Op(VERI_LBRACK)), 0u);
    EXPECT_EQ(Text(outputs), "0100");
    EXPECT_EQ(Cells(), 0u);
    delete outputs;
    delete wide;
    delete a;
    delete b;
}

TEST_F(RtlSelectorsTest, OneHotAndCaseSelectors)
{
    VeriNonConstVal *a = Input("a", 2), *b = Input("b", 2), *c = Input("c", 2), *s = Input("s", 3);
    Array selects(3);
    // The first constant 1 among the leading constant selects takes its input.
    selects.InsertLast(Top()->Gnd());
    selects.InsertLast(Top()->Pwr());
    selects.InsertLast(s->GetNet(0));
    VeriNonConstVal *y = Receiver(2);
    y->CreateOneHotSelector(&selects, Inputs({Copy(a), Copy(b), Copy(c)}), Op(VERI_CASE));
    EXPECT_EQ(y->GetNet(0), b->GetNet(0));
    EXPECT_EQ(Cells(), 0u);
    // Three different inputs: one selector cell per bit; {a, a, b}: a multiplexer per bit
    // under the select of b.
    selects.Reset();
    for (unsigned k = 0; k < 3; k++) selects.InsertLast(s->GetNet(k));
    y->CreateOneHotSelector(&selects, Inputs({Copy(a), Copy(b), Copy(c)}), Op(VERI_CASE));
    EXPECT_EQ(Count(OPER_SELECTOR), 2u);
    y->CreateOneHotSelector(&selects, Inputs({Copy(a), Copy(a), Copy(c)}), Op(VERI_CASE));
    EXPECT_EQ(Count(PRIM_MUX), 2u);
    EXPECT_EQ(Count(PRIM_OR), 0u);
    // Word level: one wide selector.
    RuntimeVariables::SetInt("db_infer_wide_operators", 1);
    y->CreateOneHotSelector(&selects, Inputs({Copy(a), Copy(b), Copy(c)}), Op(VERI_CASE));
    EXPECT_EQ(Count(OPER_WIDE_SELECTOR), 1u);
    RuntimeVariables::SetInt("veri_optimize_wide_selector", 1);
    y->CreateOneHotSelector(&selects, Inputs({Copy(a), Copy(c), Copy(a)}), Op(VERI_CASE));
    EXPECT_EQ(Count(OPER_WIDE_MUX), 1u);
    RuntimeVariables::SetInt("veri_optimize_wide_selector", 0);
    RuntimeVariables::SetInt("db_infer_wide_operators", 0);
    // A case whose items are all x: the default's nets.
    Array select_nets(1), choices(1), branches(1);
    select_nets.InsertLast(s->GetNet(0));
    y->CreateCaseSelector(0, &select_nets, &choices, Inputs({Bits("xx"), Bits("xx")}), b, &branches, Op(VERI_CASE));
    EXPECT_EQ(y->GetNet(1), b->GetNet(1));
    delete y;
    delete a;
    delete b;
    delete c;
    delete s;
}

TEST_F(RtlSelectorsTest, CaseItemMatches)
{
    struct Fit {
        const char *item;
        unsigned case_width;
        const char *fitted;
    } fits[] = {{"000101", 4, "0101"}, {"000101", 3, "101"}, {"010101", 3, "10101"}, {"11", 4, "0011"}};
    for (const Fit &f : fits) {
        VeriNonConstVal *item = Bits(f.item), *case_value = Bits(std::string(f.case_width, '0'));
        EXPECT_EQ(item->FitToCaseExpression(case_value, 0, 0), 1u);
        EXPECT_EQ(Text(item), f.fitted) << f.item;
        delete item;
        delete case_value;
    }
    VeriNonConstVal *with_x = Bits("01x1"), *four = Bits("0000");
    EXPECT_EQ(with_x->FitToCaseExpression(four, 0, 0), 0u);
    EXPECT_EQ(with_x->FitToCaseExpression(four, 1, 0), 1u);
    VeriNonConstVal *m1 = Bits("10x1"), *m2 = Bits("1011");
    EXPECT_EQ(m1->MatchesNets(m2, 1, 0, 0), 1u);
    EXPECT_EQ(m1->MatchesNets(m2, 0, 0, 0), 0u);
    EXPECT_EQ(m1->MatchesNets(m2, 0, 0, 1), 1u);
    VeriNonConstVal *other = Bits("1110");
    EXPECT_EQ(m1->CannotMatch(other, 1, 0), 1u);
    delete other;
    EXPECT_EQ(m1->CannotMatch(m2, 1, 0), 0u);
    EXPECT_EQ(m1->GetXMask(), 2u);
    VeriNonConstVal *masks = Bits("1x0x");
    EXPECT_EQ(masks->GetXMask(), 5u);
    VeriNonConstVal *zs = Bits("z00z");
    EXPECT_EQ(zs->GetZMask(), 9u);
    delete zs;
    // a <= b with don't-care bits.
    struct Less {
        const char *a, *b;
        char result;
    } lesses[] = {{"0011", "0101", '1'}, {"0101", "0011", '0'}, {"0011", "0011", '1'},
                  {"0x00", "0100", '1'}, {"0x11", "0100", 'z'}, {"0011", "0x00", 'z'}};
    for (const Less &l : lesses) {
        VeriNonConstVal *x = Bits(l.a), *y = Bits(l.b);
        VeriNonConstVal result(VeriNonConstVal::LessOrEqualNet(x, y));
        EXPECT_EQ(Text(&result), std::string(1, l.result)) << l.a << " <= " << l.b;
        delete x;
        delete y;
    }
    // [0:6] may hold 0 1 s 1 (5 or 7).
    VeriNonConstVal *s = Input("s", 1);
    Array *nets = new Array(4);
    nets->InsertLast(Top()->Gnd());
    nets->InsertLast(Top()->Pwr());
    nets->InsertLast(s->GetNet(0));
    nets->InsertLast(Top()->Pwr());
    VeriNonConstVal *five_or_seven = new VeriNonConstVal(nets);
    VeriRangeValue zero_to_six(new VeriIntValue(0), new VeriIntValue(6));
    VeriRangeValue eight_to_nine(new VeriIntValue(8), new VeriIntValue(9));
    EXPECT_EQ(zero_to_six.MayContain(five_or_seven), 1u);
    EXPECT_EQ(eight_to_nine.MayContain(five_or_seven), 0u);
    // The cubes of ranges.
    struct Cubes {
        const char *low, *high;
        std::vector<std::string> cubes;
    } ranges[] = {{"0001", "0110", {"0001", "001x", "010x", "0110"}}, {"0000", "1111", {"xxxx"}}, {"0110", "0111", {"011x"}}};
    for (const Cubes &r : ranges) {
        VeriNonConstVal *low = Bits(r.low), *high = Bits(r.high);
        Set cubes(POINTER_HASH);
        VeriNonConstVal::CreateRangeCubes(low, high, &cubes);
        std::vector<std::string> texts;
        SetIterator iter;
        for (iter.First(&cubes); SetItem *item = iter.Item(); iter.Next()) {
            texts.push_back(Text(static_cast<VeriValue *>(item->Key())));
            delete static_cast<VeriValue *>(item->Key());
        }
        EXPECT_EQ(texts, r.cubes) << r.low << ".." << r.high;
        delete low;
        delete high;
    }
    delete five_or_seven;
    delete s;
    delete masks;
    delete m1;
    delete m2;
    delete with_x;
    delete four;
}

} // namespace
