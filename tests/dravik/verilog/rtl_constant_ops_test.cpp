// Operators on integer and real constants and the dispatch over the operand kinds: the
// results, the x results and the messages of the edge cases, and the time of a huge power.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "RuntimeVariables.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "lex_helpers.h"
#include "rtl_helpers.h"

namespace {

// Tests operator evaluation on constants by building operands, applying one operator token and
// comparing a text form of the result. Int and Real cover operands of one kind, while mixed and
// unary cases call BinaryOperation or UnaryOperation directly; the value results go through
// Describe, except for one sum that is inspected as an object. Tests that care about diagnostics
// create a MessageCollector before the first operation and compare its messages as an ordered
// list, so moving or adding an operation changes the expected list.
class RtlConstantOpsTest : public RtlFixture {
protected:
    // l OP r on integers: the integer result, or the bits of a net result as text.
    std::string Int(int l, unsigned op, int r)
    {
        // Both operands are created on the heap and handed to the operation; the helper keeps no
        // pointer to them and releases only the result, through Describe.
        VeriValue *result = (new VeriIntValue(l))->BinaryOperation(Op(op), new VeriIntValue(r));
        return Describe(result);
    }
    // Same path for two reals. The text shows the kind of the result as well: a sum reads
    // "r3.750000", a comparison "1" or "0" without the r, and a division by zero "x".
    std::string Real(double l, unsigned op, double r)
    {
        VeriValue *result = (new VeriRealValue(l))->BinaryOperation(Op(op), new VeriRealValue(r));
        return Describe(result);
    }
    // Takes ownership of the result and deletes it, so a caller must not use the pointer
    // afterwards. Null is tested first because the other tests dereference it. Reals get the
    // prefix r and the six decimals of std::to_string, which keeps a real 3 ("r3.000000") apart
    // from the integer "3"; what is neither integer nor real is written as its bits.
    static std::string Describe(VeriValue *result)
    {
        std::string text = !result ? "null"
                           : result->IsIntValue() ? std::to_string(result->Integer())
                           : result->IsReal()     ? "r" + std::to_string(result->Real())
                                                  : Text(result);
        delete result;
        return text;
    }
};

TEST_F(RtlConstantOpsTest, IntegerArithmeticTable)
{
    MessageCollector messages;
    // Results wrap to 32 signed bits: 3 ** 21 is 10460353203, less 2 * 2^32 leaves 1870418611. The
    // reduction tokens act bitwise with two operands, so 12 ~^ 10 is ~6 = -7. A logical right
    // shift fills with zeros (-8 becomes 0x7ffffffc), an arithmetic one with the sign, even for a
    // count of 40. A negative left shift count gives 0, like one of 32.
    struct Row {
        int l;
        unsigned op;
        int r;
        const char *result;
    } rows[] = {
        {7, VERI_PLUS, 5, "12"},           {7, VERI_PLUS_ASSIGN, 5, "12"},    {INT_MAX, VERI_PLUS, 1, "-2147483648"},
        {7, VERI_MINUS, 9, "-2"},          {-3, VERI_MUL, 5, "-15"},          {65536, VERI_MUL, 65536, "0"},
        {-7, VERI_DIV, 2, "-3"},           {INT_MIN, VERI_DIV, -1, "-2147483648"},
        {-7, VERI_MOD, 3, "-1"},           {7, VERI_MOD, -3, "1"},            {-7, VERI_MOD, -3, "-1"},
        {INT_MIN, VERI_MOD, -1, "0"},      {12, VERI_REDAND, 10, "8"},        {12, VERI_REDOR, 10, "14"},
        {12, VERI_REDXOR, 10, "6"},        {12, VERI_REDXNOR, 10, "-7"},      {1, VERI_LSHIFT, 31, "-2147483648"},
        {1, VERI_LSHIFT, 32, "0"},         {1, VERI_LSHIFT, -1, "0"},         {-8, VERI_RSHIFT, 1, "2147483644"},
        {-8, VERI_ARITRSHIFT, 1, "-4"},    {-1, VERI_ARITRSHIFT, 40, "-1"},   {5, VERI_ARITRSHIFT, 40, "0"},
        {1, VERI_ARITLSHIFT, 4, "16"},     {3, VERI_POWER, 21, "1870418611"}, {2, VERI_POWER, -1, "0"},
        {-1, VERI_POWER, -3, "-1"},        {-1, VERI_POWER, -2, "1"},         {1, VERI_POWER, -5, "1"},
        {5, VERI_POWER, 0, "1"},           {0, VERI_POWER, 5, "0"},           {-2, VERI_POWER, 31, "-2147483648"},
        {3, VERI_LT, 5, "1"},              {-3, VERI_GT, 5, "0"},             {5, VERI_GEQ, 5, "1"},
        {6, VERI_LEQ, 5, "0"},             {3, VERI_CASEEQ, 3, "1"},          {3, VERI_LOGNEQ, 3, "0"},
        {3, VERI_WILDEQUALITY, 4, "0"},    {2, VERI_LOGAND, 0, "0"},          {2, VERI_LOGOR, 0, "1"},
        {0, VERI_RIGHTARROW, 0, "1"},      {1, VERI_RIGHTARROW, 0, "0"},      {2, VERI_LOG_EQUIVALENCE, 5, "1"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Int(row.l, row.op, row.r), row.result) << row.l << " " << VeriNode::PrintToken(row.op) << " " << row.r;
    // No row may report anything, not even those that wrap. Element 0 is read only when the check
    // fails, so an empty list is never indexed.
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages()[0];
}

TEST_F(RtlConstantOpsTest, DivisionByZeroOverflowAndIllegalOperators)
{
    MessageCollector messages;
    EXPECT_EQ(Int(7, VERI_DIV, 0), std::string(32, 'x'));
    EXPECT_EQ(Int(7, VERI_MOD, 0), std::string(32, 'x'));
    // Zero to a negative power is x as well, but without a message: the list below has four
    // entries for these five operations.
    EXPECT_EQ(Int(0, VERI_POWER, -1), std::string(32, 'x'));
    // 2 ** 32 has only zeros in its low 32 bits, and here the overflow is reported.
    EXPECT_EQ(Int(2, VERI_POWER, 32), "0");
    EXPECT_EQ(Int(3, VERI_LOGNOT, 4), "0");
    const std::vector<std::string> expected = {
        "W VERI-1190 attempt to divide by 0; returning x",
        "W VERI-1190 attempt to divide by 0; returning x",
        "W VERI-2145 result of this ** operation does not fit in 32 bits",
        "E VERI-1046 illegal operator on integer number",
    };
    // Take also empties the collector, so the second list below holds just the messages of the
    // real and unary operations.
    EXPECT_EQ(messages.Take(), expected);
    EXPECT_EQ(Real(7.0, VERI_DIV, 0.0), "x");
    // The "0" is what a refused operator returns, not a comparison: the operands are equal and an
    // error is expected.
    EXPECT_EQ(Real(1.5, VERI_CASEEQ, 1.5), "0");
    EXPECT_EQ(Real(1.5, VERI_MOD, 1.0), "0");
    // A refused unary operator on a real gives the operand's value back, whereas the refused unary
    // ** on an integer in the next check gives 0.
    EXPECT_EQ(Describe((new VeriRealValue(2.0))->UnaryOperation(Op(VERI_REDNOT))), "r2.000000");
    EXPECT_EQ(Describe((new VeriIntValue(2))->UnaryOperation(Op(VERI_POWER))), "0");
    const std::vector<std::string> real_messages = {
        "W VERI-1190 attempt to divide by 0; returning x",
        "E VERI-1047 illegal operator on real number",
        "E VERI-1047 illegal operator on real number",
        "E VERI-1045 illegal operator for real numbers",
        "E VERI-1255 operator '**' is not yet supported for synthesis",
    };
    EXPECT_EQ(messages.Take(), real_messages);
}

TEST_F(RtlConstantOpsTest, IntegerUnaryAndReals)
{
    // Reductions work over all 32 bits: the AND is 1 for -1 but 0 for 5, and the XOR of 7 is 1
    // because three bits are set. Negation, increment and decrement wrap at the ends of the range.
    struct Row {
        int n;
        unsigned op;
        const char *result;
    } rows[] = {
        {5, VERI_PLUS, "5"},     {INT_MIN, VERI_MINUS, "-2147483648"}, {5, VERI_REDNOT, "-6"},
        {INT_MAX, VERI_INC_OP, "-2147483648"}, {INT_MIN, VERI_DEC_OP, "2147483647"},
        {0, VERI_LOGNOT, "1"},   {0, VERI_REDNOR, "1"},  {-1, VERI_REDAND, "1"}, {5, VERI_REDAND, "0"},
        {5, VERI_REDOR, "1"},    {-1, VERI_REDNAND, "0"}, {7, VERI_REDXOR, "1"},  {7, VERI_REDXNOR, "0"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Describe((new VeriIntValue(row.n))->UnaryOperation(Op(row.op))), row.result)
            << VeriNode::PrintToken(row.op) << row.n;
    // The operands and results here are exact in binary, so comparing decimal text is not
    // disturbed by rounding.
    EXPECT_EQ(Real(1.5, VERI_PLUS, 2.25), "r3.750000");
    EXPECT_EQ(Real(2.0, VERI_POWER, 10.0), "r1024.000000");
    EXPECT_EQ(Real(1.5, VERI_LT, 2.0), "1");
    EXPECT_EQ(Real(1.5, VERI_LOGNEQ, 1.5), "0");
    EXPECT_EQ(Describe((new VeriRealValue(0.0))->UnaryOperation(Op(VERI_LOGNOT))), "1");
    EXPECT_EQ(Describe((new VeriRealValue(1.5))->UnaryOperation(Op(VERI_MINUS))), "r-1.500000");
    // Integer and real operands meet as reals.
    EXPECT_EQ(Describe((new VeriIntValue(3))->BinaryOperation(Op(VERI_MUL), new VeriRealValue(0.5))), "r1.500000");
    EXPECT_EQ(Describe((new VeriRealValue(0.5))->BinaryOperation(Op(VERI_PLUS), new VeriIntValue(3))), "r3.500000");
}

TEST_F(RtlConstantOpsTest, OperandKindsMeet)
{
    MessageCollector messages;
    // A real and a constant net value: the nets become a real.
    EXPECT_EQ(Describe((new VeriRealValue(0.5))->BinaryOperation(Op(VERI_PLUS), Bits("0011"))), "r3.500000");
    // A real and a non-constant net value: refused, unless reals are synthesized as integers.
    EXPECT_EQ(Describe((new VeriRealValue(0.5))->BinaryOperation(Op(VERI_PLUS), Input("a", 4))), "null");
    // A single message also shows that the constant net value before it was accepted silently.
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"E VERI-1044 illegal operation with real number"});
    RuntimeVariables::SetInt("veri_synthesize_real_as_integer", 1);
    VeriValue *sum = (new VeriRealValue(2.4))->BinaryOperation(Op(VERI_PLUS), Input("b", 4));
    ASSERT_TRUE(sum && sum->IsNonConst());
    // The sum has 64 bits, not the 4 of the input net value.
    EXPECT_EQ(sum->Size(), 64u);
    delete sum;
    // The setting is global, so it is put back before the remaining checks.
    RuntimeVariables::SetInt("veri_synthesize_real_as_integer", 0);
    // Constants of bits, integers and composites compute as net values.
    EXPECT_EQ(Describe((new VeriIntValue(5))->BinaryOperation(Op(VERI_PLUS), new VeriConstValue("0011", 0))),
              std::string(28, '0') + "1000");
    // The first element supplies the upper bits: 01 and 10 form 0110, and negating 6 in four bits
    // gives 1010. The opposite order would give 0111.
    Array *elements = new Array(2);
    elements->InsertLast(new VeriConstValue("01", 0));
    elements->InsertLast(new VeriConstValue("10", 0));
    EXPECT_EQ(Describe((new VeriCompositeValue(elements, 0))->UnaryOperation(Op(VERI_MINUS))), "1010");
    // A min:typ:max value works as its typ, an access value as a copy of what it refers to.
    EXPECT_EQ(Describe((new VeriMinTypMaxVal(new VeriIntValue(1), new VeriIntValue(2), new VeriIntValue(3)))
                           ->BinaryOperation(Op(VERI_PLUS), new VeriIntValue(10))),
              "12");
    // Unlike the other operands this one is a local object, so the operation must neither free nor
    // change it; it still has to read 40 after 40 + 2 was computed.
    VeriIntValue referred(40);
    EXPECT_EQ(Describe(referred.CreateAccessValue()->BinaryOperation(Op(VERI_PLUS), new VeriIntValue(2))), "42");
    EXPECT_EQ(referred.Integer(), 40);
    // A scope value is no operand.
    EXPECT_EQ(Describe((new VeriScopeValue(nullptr))->BinaryOperation(Op(VERI_PLUS), new VeriIntValue(1))), "null");
    // A scope value is refused on the right side too, and the message names the operator that was
    // applied.
    EXPECT_EQ(Describe((new VeriIntValue(1))->BinaryOperation(Op(VERI_MINUS), new VeriScopeValue(nullptr))), "null");
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{"E VERI-1419 illegal operand for operator +",
                                                         "E VERI-1419 illegal operand for operator -"}));
    // A missing operand leaves the other.
    EXPECT_EQ(Describe((new VeriIntValue(3))->BinaryOperation(Op(VERI_PLUS), nullptr)), "3");
}

// The power is computed by squaring (its time is measured by scripts/bench/rtl-values.sh).
TEST_F(RtlConstantOpsTest, HugePowerByRepeatedSquaring)
{
    MessageCollector messages;
    // INT_MAX is 2^31 - 1, so squaring needs about 31 rounds instead of some two billion
    // multiplications. Every power of 2 from 2 ** 32 on is 0 in 32 bits.
    EXPECT_EQ(Int(2, VERI_POWER, INT_MAX), "0");
    // Powers of 3 repeat every 2^30 steps modulo 2^32, so this exponent acts as -1 and the result
    // is the inverse of 3: 2863311531, since three times it is 2 * 2^32 + 1. Read as signed, that
    // is -1431655765.
    EXPECT_EQ(Int(3, VERI_POWER, INT_MAX), "-1431655765");
    EXPECT_EQ(Int(-1, VERI_POWER, INT_MAX), "-1");
    // One warning is expected for the three powers together.
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"W VERI-2145 result of this ** operation does not fit in 32 bits"});
}

} // namespace
