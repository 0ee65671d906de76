// The RTL value classes: sizes, bits and flags, conversions and texts, resizing and initial
// values, owner links of containers, and a long random run of consuming operations.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "Instance.h"
#include "Library.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "lex_helpers.h"
#include "rtl_helpers.h"

namespace {

// Runs the value classes through tables and single cases: constant bit strings, values held as
// nets, integers, reals and containers. Many rows go through a constant and a net value alike, and
// both must give the same answer. Ownership decides how calls may be combined: conversions,
// operators and CreateConstExpr consume the value they are called on, so a test deletes the result
// alone, while Resize, Minimize and Image leave the value with its holder. The last test mixes
// such calls at random against the shared top netlist.
class RtlValueClassesTest : public RtlFixture {
protected:
    // For texts the caller has to free, such as those of Image; GetBits returns a text that stays
    // with its value and must not come here. Null turns into a visible word.
    static std::string Take(char *text)
    {
        std::string s = text ? text : "(null)";
        Strings::free(text);
        return s;
    }
    static std::string ExprText(VeriExpression *expr)
    {
        std::string text = expr ? Take(expr->ToString()) : "(null)";
        delete expr;
        return text;
    }
};

TEST_F(RtlValueClassesTest, SizesBitsAndFlags)
{
    VeriNonConstVal *v = Bits("1011", 1);
    // Index 6 lies beyond the four bits and reads the extension: power for a set sign bit, ground
    // once the value is unsigned.
    EXPECT_EQ(v->GetNet(6), Top()->Pwr());
    v->ClearSigned();
    EXPECT_EQ(v->GetNet(6), Top()->Gnd());
    delete v;
    VeriNonConstVal empty(static_cast<Array *>(nullptr));
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_EQ(empty.MinimumSize(), 0u);
    EXPECT_TRUE(empty.IsConstant() && empty.IsAllZero() && empty.IsAllX());
    // Leading bits that extension would restore are not counted: unsigned 00101 needs 3, signed
    // 11101 needs 3 with its sign (101), signed 0101 needs all 4, and zero still needs 1.
    struct MinimumSize {
        const char *bits;
        unsigned is_signed, minimum;
    } sizes[] = {{"00101", 0, 3}, {"11101", 1, 3}, {"00000", 0, 1}, {"0101", 1, 4}, {"1x", 0, 2}};
    for (const MinimumSize &m : sizes) {
        VeriConstValue constant(m.bits, m.is_signed);
        EXPECT_EQ(constant.MinimumSize(), m.minimum) << m.bits;
        VeriNonConstVal *nets = Bits(m.bits, m.is_signed);
        EXPECT_EQ(nets->MinimumSize(), m.minimum) << m.bits;
        delete nets;
    }
    VeriConstValue signed_0101("0101", 1);
    // As a signed number 0101 needs its leading 0, so 3 bits are too few; with the second argument
    // set, 101 is enough.
    EXPECT_EQ(signed_0101.IsWithinSize(3, 0), 0u);
    EXPECT_EQ(signed_0101.IsWithinSize(3, 1), 1u);
    // A number from 0 up is counted without a sign bit, a negative one with it: 5 needs 3, -8
    // needs 4. The lowest int is written as a difference because 2147483648 does not fit an int.
    struct IntSize {
        int n;
        unsigned minimum;
    } ints[] = {{0, 1}, {5, 3}, {-1, 2}, {-8, 4}, {2147483647, 31}, {-2147483647 - 1, 32}};
    for (const IntSize &i : ints) EXPECT_EQ(VeriIntValue(i.n).MinimumSize(), i.minimum) << i.n;
    // The unsized flag is not copied with a net value, but with a constant.
    VeriConstValue unsized("x1", 0);
    unsized.SetUnsized();
    // ToNonConstVal consumes its value, and unsized lives on the stack, so a copy is converted.
    VeriNonConstVal *nets = static_cast<VeriNonConstVal *>(unsized.Copy()->ToNonConstVal());
    EXPECT_TRUE(nets->IsUnsized());
    VeriNonConstVal *copy = static_cast<VeriNonConstVal *>(nets->Copy());
    EXPECT_FALSE(copy->IsUnsized());
    delete copy;
    delete nets;
    VeriConstValue *constant_copy = static_cast<VeriConstValue *>(unsized.Copy());
    EXPECT_TRUE(constant_copy->GetFlags() & VeriConstValue::UNSIZED);
    delete constant_copy;
    // HasPortRefs stops at bit 0 without a net; a RAM value appends its RAM net only.
    Array *holes = new Array(2);
    holes->InsertLast(Top()->Pwr());
    holes->InsertLast(nullptr);
    VeriNonConstVal with_hole(holes);
    EXPECT_EQ(with_hole.HasPortRefs(), 0u);
    RamNet *ram = static_cast<RamNet *>(Top()->AddNet(new RamNet("mem", 16, 0)));
    VeriMultiPortVal ram_value(new Array(2), ram);
    Array appended(2);
    ram_value.AppendNets(&appended);
    ASSERT_EQ(appended.Size(), 1u);
    EXPECT_EQ(appended.At(0), ram);
    // With db_add_id_vs_netbus_map the netlist records the buses of the value's nets.
    VeriConstraint *type = new VeriArrayConstraint(new VeriRangeConstraint(1, 0), new VeriScalarTypeConstraint(VERI_LOGIC));
    VeriVariable id(Strings::dup("bv"));
    id.SetLinefile(7);  // a declared identifier: its nets and bus are user-declared
    Array *declared = new Array(2);
    type->CreateNets(declared, &id, nullptr);
    VeriNonConstVal bus_value(declared);
    bus_value.RegisterNetBus("bv");
    EXPECT_EQ(Top()->GetIdVsNetBus("bv"), nullptr);
    RuntimeVariables::SetInt("db_add_id_vs_netbus_map", 1);
    bus_value.RegisterNetBus("bv");
    ASSERT_TRUE(Top()->GetIdVsNetBus("bv") && Top()->GetIdVsNetBus("bv")->Size() == 1);
    EXPECT_EQ(Top()->GetIdVsNetBus("bv")->GetAt(0), Top()->GetNetBus("bv"));
    RuntimeVariables::SetInt("db_add_id_vs_netbus_map", 0);
    delete type;
}

TEST_F(RtlValueClassesTest, NumbersTextsAndConversions)
{
    // The same bits read as 251 unsigned and as 251 - 256 = -5 signed.
    VeriConstValue minus5("11111011", 1), unsigned251("11111011", 0);
    EXPECT_EQ(minus5.Integer(), -5);
    EXPECT_EQ(Take(minus5.Image()), "8'sb11111011");
    EXPECT_EQ(unsigned251.Integer(), 251);
    EXPECT_EQ(Take(unsigned251.Image()), "8'b11111011");
    // A signed constant of 32 bits prints as a decimal number here; the same bits held as nets
    // print in binary.
    VeriConstValue all_ones(std::string(32, '1').c_str(), 1);
    EXPECT_EQ(Take(all_ones.Image()), "-1");
    VeriNonConstVal *net_ones = Bits(std::string(32, '1'), 1);
    EXPECT_EQ(Take(net_ones->Image()), "32'sb" + std::string(32, '1'));
    delete net_ones;
    // The zero byte in front is skipped and 01000001 is the letter A.
    VeriConstValue quoted("0000000001000001", 0);
    quoted.SetString();
    EXPECT_EQ(Take(quoted.Image()), "\"A\"");
    // The second byte, 1, has no printable form, so the whole value falls back to binary.
    VeriConstValue unprintable("0100000100000001", 0);
    unprintable.SetString();
    EXPECT_EQ(Take(unprintable.Image()), "16'b0100000100000001");
    VeriConstValue escapes("000010100101110000100010", 0);
    escapes.SetString();
    EXPECT_EQ(Take(escapes.Image()), "\"\\n\\\\\\\"\"");
    Array *elements = new Array(2);
    elements->InsertLast(new VeriConstValue("0001", 0));
    elements->InsertLast(new VeriConstValue("0010", 0));
    VeriCompositeValue composite(elements, 0);
    EXPECT_EQ(composite.Integer(), 18);
    EXPECT_EQ(Take(composite.Image()), "{4'b0001,4'b0010}");
    VeriMinTypMaxVal triple(new VeriIntValue(1), nullptr, new VeriRealValue(2.5));
    EXPECT_EQ(Take(triple.Image()), "(1::2.500000)");
    // Reals: rounded half away from zero; out of range the low bits, NaN 0.
    EXPECT_EQ(VeriRealValue(-2.5).Integer(), -3);
    // 4294967301 is 2**32 + 5, which leaves 5 in the low 32 bits.
    EXPECT_EQ(VeriRealValue(4294967301.0).Integer(), 5);
    EXPECT_EQ(VeriRealValue(std::nan("")).Integer(), 0);
    VeriNonConstVal *minus3 = (new VeriRealValue(-2.5))->ToNonConstVal();
    EXPECT_EQ(Text(minus3), std::string(62, '1') + "01");
    delete minus3;
    // Infinity has no bits, so null comes back; the value is consumed all the same, as the caller
    // holds no pointer to it.
    EXPECT_EQ((new VeriRealValue(INFINITY))->ToNonConstVal(), nullptr);
    // Literals: string values are minimized and widened to bytes unless literals are kept.
    VeriConstValue *string5 = new VeriConstValue("01000", 0);
    string5->SetString();
    EXPECT_EQ(ExprText(string5->CreateConstExpr()), "5'b01000");
    RuntimeVariables::SetInt("veri_do_not_resize_string_literals", 0);
    string5 = new VeriConstValue("01000", 0);
    string5->SetString();
    EXPECT_EQ(ExprText(string5->CreateConstExpr()), "8'b00001000");
    RuntimeVariables::SetInt("veri_do_not_resize_string_literals", 1);
    VeriNonConstVal *empty_string = Bits("00000000");
    empty_string->SetString();
    EXPECT_EQ(ExprText(empty_string->CreateConstExpr()), "\"\"");
    EXPECT_EQ(ExprText((new VeriIntValue(-7))->CreateConstExpr()), "-7");
    EXPECT_EQ(ExprText(Bits("1x0", 1)->CreateConstExpr()), "3'sb1x0");
    // Casts keep a value whose width differs from the type's.
    VeriNonConstVal *twelve = Input("t", 12);
    VeriRangeConstraint *index = new VeriRangeConstraint(15, 0);
    VeriArrayConstraint type(index, new VeriScalarTypeConstraint(VERI_LOGIC));
    EXPECT_EQ(twelve->CastTo(&type), twelve);
    delete twelve;
}

TEST_F(RtlValueClassesTest, ResizingAndInitialValues)
{
    // Extension fills with 0 by default. An unsized value with x on top fills with x at 40 bits,
    // though not at 20, and an unbased unsized one repeats its bit. Shrinking keeps the low bits,
    // even of a signed value: 10110 cut to 3 is 110.
    struct Resize {
        const char *bits;
        unsigned flags;  // 1 signed, 2 unsized, 4 unbased unsized
        unsigned width;
        const char *result;
    } rows[] = {
        {"x1", 0, 8, "000000x1"},
        {"x1", 2, 40, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx1"},
        {"x1", 2, 20, "000000000000000000x1"},
        {"1", 4, 6, "111111"},
        {"10110", 1, 3, "110"},
    };
    for (const Resize &r : rows) {
        VeriConstValue constant(r.bits, r.flags & 1);
        if (r.flags & 2) constant.SetUnsized();
        if (r.flags & 4) constant.SetUnbasedUnsized();
        constant.Resize(r.width);
        EXPECT_EQ(constant.GetBits(), std::string(r.result)) << r.bits;
        VeriNonConstVal *nets = Bits(r.bits, r.flags & 1);
        if (r.flags & 2) nets->SetUnsized();
        if (r.flags & 4) nets->SetUnbasedUnsized();
        nets->Resize(r.width);
        EXPECT_EQ(Text(nets), r.result) << r.bits;
        nets->Resize(r.width + 2);
        delete nets;
    }
    // Resizing clears the unbased unsized mark: a second extension fills with 0.
    VeriConstValue unbased("1", 0);
    unbased.SetUnbasedUnsized();
    unbased.Resize(6);
    unbased.Resize(8);
    EXPECT_EQ(unbased.GetBits(), std::string("00111111"));
    // A one-hot value has a net for each state, so added nets would mean added states: the width
    // stays 2, while the unsized mark is still cleared.
    VeriNonConstVal *one_hot = Bits("01");
    one_hot->SetOnehot();
    one_hot->SetUnsized();
    one_hot->Resize(4);
    EXPECT_EQ(one_hot->Size(), 2u);
    EXPECT_FALSE(one_hot->IsUnsized());
    delete one_hot;
    // Beyond the widest vector a value keeps its width (its caller reports the size).
    VeriNonConstVal *four = Bits("0101");
    four->Resize(1u << 31);
    EXPECT_EQ(four->Size(), 4u);
    delete four;
    VeriIntValue minus7(-7), seven(7);
    // -7 fits 4 bits as 1001 and survives; 7 cut to 2 bits is 11, which is 3.
    minus7.Resize(4);
    seven.Resize(2);
    EXPECT_EQ(minus7.Integer(), -7);
    EXPECT_EQ(seven.Integer(), 3);
    // Minimize drops leading bits that carry nothing but keeps one bit of a zero, a 0 in front of
    // an x, and one sign bit: signed 11110 becomes 10.
    struct Minimize {
        const char *bits;
        unsigned is_signed;
        const char *result;
    } minimums[] = {{"0001", 0, "1"}, {"0000", 0, "0"}, {"000x1", 0, "0x1"}, {"11110", 1, "10"}};
    for (const Minimize &m : minimums) {
        VeriConstValue constant(m.bits, m.is_signed);
        constant.Minimize();
        EXPECT_EQ(constant.GetBits(), std::string(m.result)) << m.bits;
        VeriNonConstVal *nets = Bits(m.bits, m.is_signed);
        nets->Minimize();
        EXPECT_EQ(Text(nets), m.result) << m.bits;
        delete nets;
    }
    // Initial values: the initial-value characters of the nets, and back.
    MessageCollector messages;
    VeriNonConstVal *variable = Input("q", 4);
    VeriNonConstVal *initial = Bits("1z");
    // The two bits of 1z go to the low nets and the upper ones get 0. The characters are stored on
    // the nets, from where CreateInitialValue reads them back.
    variable->CheckInitialValue(initial, nullptr, nullptr);
    std::string chars;
    for (unsigned i = 4; i-- > 0;) chars += variable->GetNet(i)->InitValue();
    EXPECT_EQ(chars, "001z");
    VeriValue *back = variable->CreateInitialValue();
    EXPECT_EQ(Text(back), "001z");
    delete back;
    VeriVariable id(Strings::dup("q"));
    VeriNonConstVal *other = Input("o", 4);
    // The nets of variable are inputs and have no constant value, so the initial value is ignored;
    // id supplies the name in the message.
    other->CheckInitialValue(variable, &id, Op(VERI_ASSIGN));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"W VERI-2087 ignoring non-constant initial value of 'q'"});
    delete other;
    delete initial;
    delete variable;
}

// Two nets meet a port bus of four bits: bits 0 and 1 are joined to the nets of the same index and
// port p[3] stays open.
TEST_F(RtlValueClassesTest, PortConnections)
{
    Netlist *child = NewUserNetlist("child");
    Array *child_nets = AddBusPorts(child, "p", 4, DIR_OUT);
    delete child_nets;
    NewTop("parent");
    Instance *inst = Top()->AddInst(new Instance("u", child, 0));
    VeriNonConstVal *two = Input("t", 2);
    two->ConnectPortBus(inst, child->GetPortBus("p"));
    EXPECT_EQ(inst->GetNet(child->GetPort("p[0]")), two->GetNet(0));
    EXPECT_EQ(inst->GetNet(child->GetPort("p[1]")), two->GetNet(1));
    EXPECT_EQ(inst->GetNet(child->GetPort("p[3]")), nullptr);
    delete two;
}

TEST_F(RtlValueClassesTest, OwnerLinksOfContainers)
{
    VeriVariable member(Strings::dup("m")), other(Strings::dup("o"));
    // A member destroyed directly takes its owner with it; the owner destroys a member once.
    VeriScopeValue *scope = new VeriScopeValue(nullptr);
    scope->SetValue(&member, new VeriIntValue(1));
    scope->SetValue(&other, new VeriIntValue(2));
    VeriValue *m = scope->GetValue(&member);
    EXPECT_EQ(m->GetOwnerValue(), nullptr);  // plain values keep no owner link
    VeriScopeValue *inner = new VeriScopeValue(nullptr);
    scope->SetValue(&member, inner);
    EXPECT_EQ(inner->GetOwnerValue(), scope);
    delete inner;  // deletes scope as well
    VeriScopeValue *outer = new VeriScopeValue(nullptr);
    outer->SetValue(&member, new VeriScopeValue(nullptr));
    // The other direction: outer frees its member, which must not delete outer again through its
    // owner link.
    delete outer;
    // Copies of an owned member copy the owner and answer the counterpart.
    VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
    loop->AddIteration(0, new VeriScopeValue(nullptr));
    loop->AddIteration(1, new VeriScopeValue(nullptr));
    VeriValue *second = loop->GetIterationValue(1);
    VeriValue *copied = second->Copy();
    ASSERT_TRUE(copied && copied != second);
    // second was iteration 1, so the copy answers with iteration 1 of the copied loop, not with a
    // value standing alone.
    EXPECT_EQ(copied->GetOwnerValue()->GetIterationIndexOfValue(copied), 1);
    delete copied;  // and its copied owner
    delete loop;
}

// Results are not compared with expected values: the point is that each operand is freed once,
// whatever classes meet. The fixed seed lets a failing run be repeated.
TEST_F(RtlValueClassesTest, RandomConsumingOperationsAreClean)
{
    MessageCollector messages;
    std::mt19937 random(20260101);
    VeriNonConstVal *ports = Input("r", 6);
    const unsigned ops[] = {VERI_PLUS, VERI_MINUS, VERI_MUL, VERI_DIV, VERI_MOD, VERI_POWER, VERI_LT, VERI_GEQ,
                            VERI_LOGEQ, VERI_CASEEQ, VERI_WILDEQUALITY, VERI_REDAND, VERI_REDOR, VERI_REDXOR,
                            VERI_LOGAND, VERI_LOG_EQUIVALENCE, VERI_LSHIFT, VERI_ARITRSHIFT, VERI_COMMA, VERI_REDXNOR};
    const unsigned unary[] = {VERI_MINUS, VERI_REDNOT, VERI_LOGNOT, VERI_REDAND, VERI_REDXOR, VERI_INC_OP, VERI_DEC_OP};
    // Half of the cases make net values of 1 to 5 bits, the rest integers, reals and constants
    // with x and z. ports is captured by reference, so the lambda follows when the netlist is
    // changed.
    auto operand = [&]() -> VeriValue * {
        switch (random() % 6) {
        case 0: return new VeriIntValue((int)(random() % 64) - 32);
        case 1: return new VeriRealValue((double)(random() % 1000) / 8.0);
        case 2: {
            std::string bits;
            for (unsigned i = 1 + random() % 6; i-- > 0;) bits += "01xz01"[random() % 6];
            return new VeriConstValue(bits.c_str(), random() & 1);
        }
        default: {
            Array *nets = new Array(4);
            for (unsigned i = 1 + random() % 5; i-- > 0;) {
                const unsigned pick = random() % 8;
                nets->InsertLast(pick < 6 ? ports->GetNet(pick) : pick == 6 ? VeriNode::Gnd() : VeriNode::Pwr());
            }
            VeriNonConstVal *value = new VeriNonConstVal(nets);
            if (random() & 1) value->SetSigned();
            return value;
        }
        }
    };
    unsigned results = 0;
    for (unsigned step = 0; step < 100000; step++) {
        VeriValue *value = operand();
        // Of ten kinds, 0 to 5 are binary, 6 and 7 unary, 8 merges two values, and 9 selects a
        // range.
        const unsigned kind = random() % 10;
        if (kind < 6) {
            value = value->BinaryOperation(Op(ops[random() % (sizeof ops / sizeof ops[0])]), operand());
        } else if (kind < 8) {
            value = value->UnaryOperation(Op(unary[random() % (sizeof unary / sizeof unary[0])]));
        } else if (kind == 8) {
            value = VeriValue::MergeUnderCondition(ports->GetNet(random() % 6), value, operand(), Op(VERI_QUESTION));
        } else if (value->Size()) {
            // SelectRange leaves its source alive, unlike the operations above, so the source is
            // deleted here. Left may be below right: 1 and 3 can come up together.
            VeriValue *part = value->SelectRange(1 + random() % 4, random() % 4, Top()->X());
            delete value;
            value = part;
        }
        if (value) {
            results++;
            value->Resize(1 + random() % 8);
            Take(value->Image());
        }
        delete value;
        messages.Take();
        // Now and then a fresh netlist, so that the cells do not pile up.
        if (step % 2000 == 1999) {
            // Order matters: ports refers to nets of the old netlist and goes first, the old cell
            // is fetched before NewTop changes Top(), and it leaves its library before it is
            // deleted.
            delete ports;
            Cell *old = Top()->Owner();
            NewTop("random" + std::to_string(step));
            old->Owner()->RemoveCell(old);
            delete old;
            ports = Input("r", 6);
        }
    }
    // Guards against a run in which most operations answer null and little is tested.
    EXPECT_GT(results, 50000u);
    delete ports;
    // The cells go with their netlist (the primitives keep no references to walk).
    Cell *last = Top()->Owner();
    last->Owner()->RemoveCell(last);
    delete last;
}

} // namespace
