// The constant value kinds: integers and reals with their conversions (no undefined
// behaviour for reals out of range or not a number), four-state numbers and strings
// (resize, select, split, add, assign bits), arrays, aliases, enumeration and min:typ:max
// values, and the program errors of operations a value cannot answer.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Array.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriUtil_Stat.h"
#include "dravik/util/message_recorder.h"
#include "value_helpers.h"

namespace {

using namespace value_test;

TEST(ConstantScalars, IntegersAndReals)
{
    // Significant bits of integers.
    const std::pair<int, unsigned> widths[] = {{0, 1}, {1, 1}, {2, 2}, {255, 8}, {-1, 2}, {-128, 8},
                                               {-129, 9}, {INT_MAX, 31}, {INT_MIN, 32}};
    // Zero still counts one bit, and a negative integer counts its sign: -128 fits in 8 bits as
    // 10000000, -129 needs a ninth, and -1 counts 2.
    for (const auto &w : widths) EXPECT_EQ(VeriInteger(w.first).NumOfBits(), w.second) << w.first;

    // Adding wraps at 32 bits in the same object.
    VeriBaseValue *integer = new VeriInteger(INT_MAX);
    // AddInteger takes over its receiver. For an integer it answers that same object, so the one
    // delete of sum below is the only one allowed.
    VeriBaseValue *sum = integer->AddInteger(1);
    EXPECT_EQ(sum, integer);
    EXPECT_EQ(sum->Integer(), INT_MIN);
    EXPECT_EQ(sum->AddInteger(-1)->Integer(), INT_MAX);
    delete sum;

    // Reals round half away from zero; the integer readers keep the low bits.
    const struct {
        double real;
        // Also the expected UnsignedLong() once cast: -3 is compared as 2^64 - 3.
        int64_t long_value;
        // Low 32 bits of the rounded value: 4294967301 is 2^32 + 5, so 5 is left. The literal
        // 9223372036854775807.0 is stored as 2^63, whose low 32 bits are 0, and -1e300 is a
        // multiple of a power of two far above 2^64, so both readers give 0.
        int integer;
    } reals[] = {{2.5, 3, 3}, {-2.5, -3, -3}, {2.4999, 2, 2}, {4294967301.0, 4294967301LL, 5},
                 {9223372036854775807.0, INT64_MIN, 0}, {-1e300, 0, 0}};
    for (const auto &r : reals) {
        SCOPED_TRACE(r.real);
        const VeriReal real(r.real);
        EXPECT_EQ(real.Long(), r.long_value);
        EXPECT_EQ(real.Integer(), r.integer);
        EXPECT_EQ(real.UnsignedLong(), (uint64_t)r.long_value);
        EXPECT_EQ(real.HasXZ(), 0u);
    }
    // 1e20 is exact in its bits and its low 32 bits are its integer.
    const VeriReal big(1e20);
    const std::string bits = Bits(&big);
    // 1e20 needs 67 bits, so 70 cuts nothing off, and the decimal text must give back every digit.
    EXPECT_EQ(Take(Strings::bin_to_dec(Take(BitStrings::Resize(bits.c_str(), 70, 1)).c_str())), "100000000000000000000");
    // 1e20 is beyond uint64_t, so the expected value is held in 128 bits. The casts below then
    // keep its low 32 or 64 bits by modulo, without undefined behaviour.
    const unsigned __int128 exact = (unsigned __int128)100000000000000000000.0L;
    EXPECT_EQ(big.Integer(), (int)(uint32_t)exact);
    EXPECT_EQ(big.UnsignedLong(), (uint64_t)exact);
    Value negative((new VeriReal(-1e20))->ToBasedNumber(0));
    // 67 bits for the magnitude and one for the sign.
    EXPECT_EQ(Bits(negative.get()).size(), 68u);
    // The low 64 bits of 1e20 are 0x6BC75E2D63100000, positive as int64_t, so negating them here
    // cannot overflow.
    EXPECT_EQ(negative->Long(), -(int64_t)(uint64_t)exact);
    // Not a number and infinities: all-x bits, 0 from the readers.
    for (double odd : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(odd);
        const VeriReal real(odd);
        EXPECT_EQ(Bits(&real), std::string(64, 'x'));
        EXPECT_EQ(real.HasXZ(), 1u);
        EXPECT_EQ(real.IsInfOrNan(), 1u);
        EXPECT_EQ(real.Long(), 0);
        EXPECT_EQ(real.Integer(), 0);
        EXPECT_EQ(real.UnsignedLong(), 0u);
        // The conversions take over their receiver, and real lives on the stack, so each one is
        // given a heap copy.
        Value number(real.Copy()->ToBasedNumber(0));
        EXPECT_EQ(number->HasXZ(), 1u);
        Value character(real.Copy()->ToAsciiString());
        EXPECT_EQ(character->NumOfChars(), 1u);
    }

    // Integral reals become integers; others stay.
    Value three(new VeriReal(3.0));
    Consume(three, [](VeriBaseValue *v) { return v->ToIntegerValue(); });
    EXPECT_EQ(three->Type(), (unsigned)VeriBaseValue::INTEGER);
    EXPECT_EQ(three->Integer(), 3);
    // 2147483648.0 and -2147483649.0 are the first integral reals just past INT_MAX and INT_MIN,
    // so they have no 32-bit integer to become.
    for (double stays : {3.5, 2147483648.0, -2147483649.0}) {
        Value real(new VeriReal(stays));
        Consume(real, [](VeriBaseValue *v) { return v->ToIntegerValue(); });
        EXPECT_EQ(real->Type(), (unsigned)VeriBaseValue::REAL) << stays;
    }
    // A short real plus one is a real.
    Value short_real(new VeriShortReal(1.5));
    // The magnitude of SizeSign is the width and a negative sign marks a signed value, so a short
    // real answers -32 and a full real -64.
    EXPECT_EQ(short_real->SizeSign(), -32);
    Value copy(short_real->Copy());
    EXPECT_EQ(copy->SizeSign(), -32);
    Consume(short_real, [](VeriBaseValue *v) { return v->AddInteger(1); });
    EXPECT_EQ(short_real->SizeSign(), -64);
    EXPECT_EQ(short_real->Real(), 2.5);

    // Characters.
    const struct {
        // Handed over to ToAsciiString in the loop, so a row can be used only once.
        VeriBaseValue *value;
        // A std::string with an explicit length, because the expected characters may contain NUL.
        std::string chars;
    } strings[] = {{new VeriReal(65.7), "A"}, {new VeriInteger(65), "A"}, {new VeriInteger(16706), "AB"},
                   {new VeriInteger(0), std::string(1, '\0')}, {new VeriInteger(0x41004200), std::string("A\0B\0", 4)},
                   {new VeriInteger(0x5c30), "\\0"}, {new VeriInteger(0x5c6e), "\\n"}};
    // The characters are the bytes (NUL included), and an integer's characters have its bits
    // again.
    for (const auto &s : strings) {
        // The kind and the bits are read before the conversion, which takes over s.value and
        // leaves the pointer unusable.
        const unsigned integer = s.value->Type() == VeriBaseValue::INTEGER;
        const std::string bits = Bits(s.value);
        // 65.7 gives "A", character 65: the fraction is dropped here, while Long() and Integer()
        // round.
        Value string(s.value->ToAsciiString());
        ASSERT_NE(string, nullptr);
        char *image = string->Image();
        // The length has to come from NumOfChars, since 0x41004200 gives A, NUL, B, NUL and a
        // search for the terminator would stop after the first character.
        EXPECT_EQ(std::string(image, string->NumOfChars()), s.chars);
        Strings::free(image);
        const std::string back = Bits(string.get());
        if (integer) {
            // The characters may cover fewer bits than the integer, as leading zero bytes give
            // none, so only the low end of the integer's bits is compared.
            EXPECT_EQ(bits.substr(bits.size() - back.size()), back) << s.chars;
        }
    }

    // Reals are neither selected nor resized.
    VeriReal real(1.5);
    // Width 0 at offset 0 asks for the whole value. The answer is an object of its own, as its
    // owner deletes it while real is on the stack.
    Value whole(real.SelectBits(0, 0, 0, 0, 0));
    EXPECT_EQ(whole->Real(), 1.5);
    EXPECT_EQ(Value(real.SelectBits(1, 0, 0, 0, 0)), nullptr);
    VeriBaseValue *resized = new VeriReal(1.5);
    EXPECT_EQ(resized->Adjust(8, 0, 0, 0), resized);
    delete resized;
}

struct NumberCase {
    const char *what;
    // Lambdas without captures convert to this plain pointer, so a row's value is built only when
    // the loop reaches it, and the caller owns the result.
    VeriBaseValue *(*make)();
    const char *image;   // Image of the result, "<none>" for no value
};

TEST(ConstantNumbers, ResizeSelectSplitAndAdd)
{
    // Adjust takes the width, the signedness of the result, a flag to extend by the value's own
    // sign instead, and a flag that turns x and z into 0. So 4'b10x1 made signed by its own sign
    // fills with 0, while 4'sb10x1 fills with 1. Adjust and AddInteger take over their receiver
    // and are chained on a fresh object; SelectBits and ToArrayValue leave theirs, so those rows
    // wrap the source in a Value that frees it.
    const NumberCase cases[] = {
        {"4'b10x1 to 8 signed by its own sign",
         [] { return Number("4'b10x1")->Adjust(8, 1, 1, 0); }, "8'sb000010x1"},
        {"4'sb10x1 to 8 signed by its own sign",
         [] { return Number("4'sb10x1")->Adjust(8, 1, 1, 0); }, "8'sb111110x1"},
        {"4'bx011 to 6 extended", [] { return Number("4'bx011")->Adjust(6, 1, 0, 0); }, "6'sbxxx011"},
        {"4'bx011 to 6 zero-filled", [] { return Number("4'bx011")->Adjust(6, 0, 0, 0); }, "6'b00x011"},
        {"4'b1z0x two-state", [] { return Number("4'b1z0x")->Adjust(4, 0, 0, 1); }, "4'b1000"},
        {"5 to 8 bits", [] { return (new VeriInteger(5))->Adjust(8, 0, 0, 0); }, "8'b00000101"},
        {"-3 to 4 bits", [] { return (new VeriInteger(-3))->Adjust(4, 0, 0, 0); }, "4'b1101"},
        {"-3 to 36 signed", [] { return (new VeriInteger(-3))->Adjust(36, 1, 0, 0); }, "36'sb111111111111111111111111111111111101"},
        {"-3 to 36 unsigned", [] { return (new VeriInteger(-3))->Adjust(36, 0, 0, 0); }, "36'b000011111111111111111111111111111101"},
        {"-3 to 36 unsigned by its own sign", [] { return (new VeriInteger(-3))->Adjust(36, 0, 1, 0); }, "36'b111111111111111111111111111111111101"},
        {"6 to 34 signed", [] { return (new VeriInteger(6))->Adjust(34, 1, 0, 0); }, "34'sb0000000000000000000000000000000110"},
        {"-1 to 32 unsigned", [] { return (new VeriInteger(-1))->Adjust(32, 0, 0, 0); }, "32'b11111111111111111111111111111111"},
        {"abc to 16 bits", [] { return (new VeriAsciiString("abc"))->Adjust(16, 0, 0, 0); }, "bc"},
        {"abc to 32 bits", [] { return (new VeriAsciiString("abc"))->Adjust(32, 0, 0, 0); }, "abc"},
        {"abc to 12 bits", [] { return (new VeriAsciiString("abc"))->Adjust(12, 0, 0, 0); }, "12'b001001100011"},
        {"a width beyond the limit", [] { return Number("4'b1")->Adjust(1u << 30, 0, 0, 0); }, "<none>"},
        {"select 4 at 2", [] { return Value(Number("8'b10110011"))->SelectBits(4, 2, 0, 0, 0); }, "4'b1100"},
        {"select cut at the top", [] { return Value(Number("8'b10110011"))->SelectBits(4, 6, 0, 0, 0); }, "2'b10"},
        {"select above", [] { return Value(Number("8'b10110011"))->SelectBits(4, 9, 0, 0, 0); }, "4'bxxxx"},
        {"select above, zero fill", [] { return Value(Number("8'b10110011"))->SelectBits(4, 9, 0, 0, 1); }, "4'b0000"},
        {"select of no bits above", [] { return Value(Number("8'b10110011"))->SelectBits(0, 9, 0, 0, 0); }, "<none>"},
        {"select beyond the width limit", [] { return Value(Number("8'b1"))->SelectBits(1u << 30, 9, 0, 0, 0); }, "<none>"},
        {"split beyond the width limit", [] { return Value(Number("8'b1"))->ToArrayValue(2, 1u << 30); }, "<none>"},
        {"select with fill", [] { return Value(Number("3'b101"))->SelectBits(3, 0, 1, 2, 0); }, "6'bxx101x"},
        {"1111 + 1", [] { return Number("4'b1111")->AddInteger(1); }, "5'b10000"},
        {"0011 + 1", [] { return Number("4'b0011")->AddInteger(1); }, "4'b0100"},
        {"signed 1000 - 1", [] { return Number("4'sb1000")->AddInteger(-1); }, "5'sb10111"},
        {"0000 - 1", [] { return Number("4'b0000")->AddInteger(-1); }, "5'b11111"},
        {"0001 + 100, the whole amount", [] { return Number("4'b0001")->AddInteger(100); }, "7'b1100101"},
        {"signed 0111 + 1 stays positive", [] { return Number("4'sb0111")->AddInteger(1); }, "5'sb01000"},
        {"x stays", [] { return Number("4'b1x11")->AddInteger(1); }, "4'b1x11"},
        {"string plus one", [] { return (new VeriAsciiString("ab"))->AddInteger(1); }, "ac"},
        {"signed and two-state", [] {
             VeriBaseValue *v = Number("4'b1x01");
             // Done in place: the first flag makes the number signed, the second makes it
             // two-state, so its x reads as 0.
             v->SetSignedness(1, 1);
             return v;
         }, "4'sb1001"},
    };
    // SelectBits takes width and offset, counted from the least significant bit: 4 bits at 2 of
    // 10110011 are 1100. A selection running past the top is cut to the bits that exist, so 4 at 6
    // gives 2'b10, while one wholly above gives x bits, or zeros when the last flag is set. The
    // third and fourth arguments add x bits below and above: 101 with 1 and 2 becomes xx101x.
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.what);
        // For numbers AddInteger widens the result when the sum does not fit: 1111 + 1 becomes
        // 10000, signed 1000 - 1 is -9 and becomes 10111, and 0001 + 100 is 101 in 7 bits. A
        // number holding x is answered unchanged.
        Value value(c.make());
        EXPECT_EQ(ImageOf(value.get()), c.image);
    }

    // Whole-value answers: an integer already of the size, a real, a string not shortened.
    VeriBaseValue *five = new VeriInteger(5);
    EXPECT_EQ(five->Adjust(32, 1, 0, 0), five);
    delete five;
    Value huge(Number("32'sb0"));
    // INT_MIN has no positive counterpart in an int, so adding it checks that the amount is not
    // negated on the way. The sum fits 32 bits and the number does not grow.
    Consume(huge, [](VeriBaseValue *v) { return v->AddInteger(INT_MIN); });
    EXPECT_EQ(huge->Integer(), INT_MIN);
    EXPECT_EQ(ImageOf(huge.get()), "32'sb1" + std::string(31, '0'));

    // Splits into packed arrays, most significant slice first.
    Value halves(Value(Number("8'b10110011"))->ToArrayValue(2, 8));
    EXPECT_EQ(PrintOf(halves.get()), "{4'b1011,4'b0011}");
    EXPECT_EQ(halves->IsPacked(), 1u);
    // 8 bits over 3 elements give 2 bits each, taken from the top: 10, 11 and 00. The low two bits
    // are left out.
    Value thirds(Value(Number("8'b10110011"))->ToArrayValue(3, 8));
    EXPECT_EQ(PrintOf(thirds.get()), "{2'b10,2'b11,2'b00}");
    // A count of 0 answers null, as there is no slice width to compute.
    EXPECT_EQ(Value(Value(Number("8'b1"))->ToArrayValue(0, 8)), nullptr);

    // Characters of a number, the top one padded with 0 bits.
    Value characters(Number("12'b010000010100")->ToAsciiString());
    ASSERT_EQ(characters->NumOfChars(), 2u);
    const std::string codes = Take(characters->Image());
    EXPECT_EQ((int)codes[0], 4);
    EXPECT_EQ((int)codes[1], 20);

    // Sizes from the literal text.
    Value unsized(Number("'hff"));
    // Size 0 marks a literal written without a width, although its bits are still laid out over
    // 32.
    EXPECT_EQ(unsized->SizeSign(), 0);
    EXPECT_EQ(Bits(unsized.get()).size(), 32u);
    Value empty(new VeriAsciiString(""));
    // The empty string still occupies one 8-bit character.
    EXPECT_EQ(empty->NumOfChars(), 1u);
    EXPECT_EQ(empty->SizeSign(), 8);
    // Leading sign bits are not counted: 00000101 leaves 101, and signed 11111010 leaves 010.
    EXPECT_EQ(Value(Number("8'b00000101"))->NumOfBits(), 3u);
    EXPECT_EQ(Value(Number("8'sb11111010"))->NumOfBits(), 3u);
}

TEST(ConstantNumbers, AssignBits)
{
    const struct {
        const char *what;
        VeriBaseValue *target;
        VeriBaseValue *value;
        // Width 0 assigns the whole target, extending the value by its sign, so 2'sb10 becomes
        // 1110. The answer is 1 even when the offset lies above the target and nothing changes; it
        // is 0 when the value has no bits, like an array holding only a hole.
        unsigned width, offset, answer;
        // In a string, offsets count from the last character: 8 bits at 8 replace the c of "abcd",
        // and setting bit 0 of "ab" turns b (0x62) into c (0x63).
        std::string image;
    } cases[] = {
        {"2 bits at 1", Number("4'b0000"), Number("2'b11"), 2, 1, 1, "4'b0110"},
        {"above the number", Number("4'b0000"), Number("2'b11"), 2, 4, 1, "4'b0000"},
        {"cut at the top", Number("4'b0000"), Number("4'b1111"), 4, 2, 1, "4'b1100"},
        {"whole", Number("4'b0000"), Number("2'sb10"), 0, 0, 1, "4'b1110"},
        {"a real", Number("8'b0"), new VeriReal(3.0), 8, 0, 1, "8'b00000011"},
        {"no bits", Number("4'b0000"), ArrayOf({nullptr}), 2, 0, 0, "4'b0000"},
        {"a character", new VeriAsciiString("abcd"), new VeriAsciiString("x"), 8, 8, 1, "abxd"},
        {"two characters", new VeriAsciiString("abcd"), new VeriAsciiString("xy"), 16, 8, 1, "axyd"},
        {"bits of a character", new VeriAsciiString("ab"), Number("1'b1"), 1, 0, 1, "ac"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Value target(c.target);
        // The value is taken over whatever the answer.
        EXPECT_EQ(target->AssignBits(c.value, c.width, c.offset), c.answer);
        EXPECT_EQ(ImageOf(target.get()), c.image);
    }
    VeriBaseValue *none = nullptr;
    EXPECT_EQ(Value(Number("4'b0"))->AssignBits(none, 1, 0), 0u);
}

TEST(ConstantNumbers, ConcatenatedStrings)
{
    // The array only borrows the pointers; a, b and c own the values and must outlive the joins.
    Array values(3);
    Value a(new VeriAsciiString("ab")), b(new VeriInteger(7)), c(new VeriAsciiString("cd"));
    values.InsertLast(a.get());
    values.InsertLast(b.get());
    values.InsertLast(c.get());
    // The integer in the middle is skipped, and a width of 0 sets no limit.
    Value joined(VeriAsciiString::ConcatStrings(&values, 0));
    EXPECT_EQ(ImageOf(joined.get()), "abcd");
    // 16 bits hold two characters, and the low end is kept, so "cd" remains.
    Value cut(VeriAsciiString::ConcatStrings(&values, 16));
    EXPECT_EQ(ImageOf(cut.get()), "cd");
    Array none(1);
    EXPECT_EQ(Value(VeriAsciiString::ConcatStrings(&none, 0)), nullptr);
}

class ConstantAggregates : public ValueUnit {};

TEST_F(ConstantAggregates, ArraysAndTheirHoles)
{
    // ArrayOf takes over its elements, the first being the most significant: 1010 and 0011 make
    // 10100011, which is 163.
    Value pair(ArrayOf({Number("4'b1010"), Number("4'b0011")}));
    EXPECT_EQ(Bits(pair.get()), "10100011");
    EXPECT_EQ(pair->SizeSign(), 8);
    EXPECT_EQ(pair->Integer(), 163);
    Value number(pair->Copy());
    Consume(number, [](VeriBaseValue *v) { return v->Adjust(8, 0, 0, 0); });
    EXPECT_EQ(number->Type(), (unsigned)VeriBaseValue::BASED_NUMBER);
    EXPECT_EQ(ImageOf(number.get()), "8'b10100011");

    // A hole served by the default element, and one that nothing serves.
    Value holed(ArrayOf({Number("4'b1010"), nullptr}));
    // One unserved hole leaves the whole array without bits, and the integer reader then answers
    // 0.
    EXPECT_EQ(Bits(holed.get()), "<null>");
    EXPECT_EQ(holed->Integer(), 0);
    EXPECT_EQ(holed->HasMissingElement(), 1u);
    holed->SetDefaultElement(Number("4'b1111"));
    EXPECT_EQ(Bits(holed.get()), "10101111");
    EXPECT_EQ(holed->HasMissingElement(), 0u);
    // Position 1 is served by the default. The caller gets a value it owns, while the default
    // stays with the array, as the check below shows.
    Value taken(holed->TakeElement(1));
    EXPECT_EQ(ImageOf(taken.get()), "4'b1111");
    EXPECT_NE(holed->GetDefaultElement(), nullptr);
    holed->SetElement(Number("4'b0001"), 5);   // beyond the array: deleted
    // An element set at a position wins over the default, so the low half is now 0001.
    holed->SetElement(Number("4'b0001"), 1);
    EXPECT_EQ(Bits(holed.get()), "10100001");

    // Missing elements at any depth.
    const struct {
        const char *what;
        VeriBaseValue *array;
        // missing is 1 as soon as one position at any depth has no value, while no_value needs
        // every position to be without one. An empty array counts as both.
        unsigned missing, no_value;
    } holes[] = {
        {"two unset", ArrayOf({nullptr, nullptr}), 1, 1},
        {"one set, one unset", ArrayOf({Number("1'b1"), nullptr}), 1, 0},
        {"all set", ArrayOf({Number("1'b1"), Number("1'b0")}), 0, 0},
        {"a nested hole", ArrayOf({ArrayOf({Number("1'b1")}), ArrayOf({nullptr, Number("1'b1")})}), 1, 0},
        {"empty", ArrayOf({}), 1, 1},
    };
    for (const auto &h : holes) {
        SCOPED_TRACE(h.what);
        Value array(h.array);
        EXPECT_EQ(array->HasMissingElement(), h.missing);
        EXPECT_EQ(array->HasNoElementValue(), h.no_value);
        // An expression or a concatenation can be built only when every position has a value;
        // otherwise the answer is null.
        EXPECT_EQ(Expression(array->CreateExpression(nullptr)) == nullptr, h.missing == 1);
        EXPECT_EQ(Expression(array->CreateConcatLiteral(nullptr)) == nullptr, h.missing == 1);
    }
    // A default that has holes of its own serves none.
    Value defaulted(ArrayOf({nullptr, Number("1'b1")}));
    defaulted->SetDefaultElement(ArrayOf({nullptr}));
    EXPECT_EQ(defaulted->HasMissingElement(), 1u);
    Value empty_literal(ArrayOf({nullptr}));
    // With this flag set, an array whose only position is null no longer counts as having a hole.
    empty_literal->SetArrayFlag3();
    EXPECT_EQ(empty_literal->HasMissingElement(), 0u);

    // Pruning drops defaults that no position needs, at every depth.
    Value full(ArrayOf({ArrayOf({Number("1'b1")}), Number("1'b0")}));
    full->SetDefaultElement(Number("1'b1"));
    full->GetElement(0)->SetDefaultElement(Number("1'b0"));
    full->PruneDefaultElement();
    EXPECT_EQ(full->GetDefaultElement(), nullptr);
    EXPECT_EQ(full->GetElement(0)->GetDefaultElement(), nullptr);
    Value partial(ArrayOf({nullptr, Number("1'b0")}));
    partial->SetDefaultElement(Number("1'b1"));
    partial->PruneDefaultElement();
    // Position 0 is still null and relies on the default, so pruning has to leave it.
    EXPECT_NE(partial->GetDefaultElement(), nullptr);

    // Elementwise conversion keeps the array.
    Value elementwise(ArrayOf({new VeriInteger(1), nullptr}));
    elementwise->SetDefaultElement(new VeriInteger(2));
    // The default is converted along with the elements, and the hole prints as the converted
    // default: 2, as 30 zeros and "10".
    Consume(elementwise, [](VeriBaseValue *v) { return v->ToBasedNumber(1); });
    const std::string zeros(30, '0');
    EXPECT_EQ(PrintOf(elementwise.get()), "'{32'sb" + zeros + "01,32'sb" + zeros + "10}");
}

TEST_F(ConstantAggregates, FitToDeclaredTypes)
{
    // A one-element array fitted to an enumeration answers its element.
    VeriBaseValue *element = new VeriInteger(1);
    Value single(ArrayOf({element}));
    // The same pointer must come back, so the element is moved out of the array rather than
    // copied, and must survive the array.
    Consume(single, [&](VeriBaseValue *v) { return v->ConvertToDataType(TypeOf("s"), nullptr, nullptr); });
    EXPECT_EQ(single.get(), element);

    // Four bits fitted to a packed vector: a number of the vector's signedness.
    for (const char *name : {"v4", "s4"}) {
        SCOPED_TRACE(name);
        Value bits(ArrayOf({Number("1'b1"), Number("1'b0"), Number("1'bx"), Number("1'b1")}));
        Consume(bits, [&](VeriBaseValue *v) { return v->ConvertToDataType(TypeOf(name), nullptr, nullptr); });
        ASSERT_NE(bits, nullptr);
        EXPECT_EQ(bits->Type(), (unsigned)VeriBaseValue::BASED_NUMBER);
        EXPECT_EQ(Bits(bits.get()), "10x1");
        EXPECT_EQ(bits->IsSigned(), TypeOf(name)->IsSigned());
    }
    // Elements of an unpacked array fitted one by one: extended by their own sign for a
    // target identifier, else by the type's.
    const std::string zeros(30, '0');
    // With a target, the unsigned 2'b11 is extended with zeros to 3, the integer -1 stays as it
    // is, and the 40-bit number is cut to 32 bits.
    Value integers(ArrayOf({Number("2'b11"), new VeriInteger(-1), Number("40'b1")}));
    Consume(integers, [&](VeriBaseValue *v) { return v->ConvertToDataType(TypeOf("a3"), Id("a3"), nullptr); });
    EXPECT_EQ(PrintOf(integers.get()), "'{32'sb" + zeros + "11,-1,32'sb" + zeros + "01}");
    // Without a target the signed element type decides, so 11 is extended with ones to all 32
    // bits.
    Value untargeted(ArrayOf({Number("2'b11")}));
    Consume(untargeted, [&](VeriBaseValue *v) { return v->ConvertToDataType(TypeOf("a3"), nullptr, nullptr); });
    EXPECT_EQ(PrintOf(untargeted.get()), "'{32'sb" + std::string(32, '1') + "}");
    // Scalars: a number at the width and signedness of the type; an integer left for int.
    Value narrow(new VeriInteger(-3));
    Consume(narrow, [&](VeriBaseValue *v) { return v->ConvertToDataType(TypeOf("v4"), nullptr, nullptr); });
    EXPECT_EQ(ImageOf(narrow.get()), "4'b1101");
    VeriBaseValue *kept = new VeriInteger(7);
    Value integer(kept);
    Consume(integer, [&](VeriBaseValue *v) { return v->ConvertToDataType(TypeOf("i"), nullptr, nullptr); });
    EXPECT_EQ(integer.get(), kept);
}

TEST_F(ConstantAggregates, EnumerationAliasAndMinTypMax)
{
    // An enumeration value adds as its value.
    Value literal(new VeriEnumVal(Id("C"), new VeriInteger(2)));
    EXPECT_EQ(ImageOf(literal.get()), "C");
    // Copied before the addition, which takes over the literal and answers a plain integer without
    // its identifier.
    Value copy(literal->Copy());
    EXPECT_EQ(copy->GetEnumId(), Id("C"));
    Consume(literal, [](VeriBaseValue *v) { return v->AddInteger(1); });
    EXPECT_EQ(literal->Type(), (unsigned)VeriBaseValue::INTEGER);
    EXPECT_EQ(literal->Integer(), 3);
    Value enum_integer(new VeriEnumVal(Id("B"), new VeriInteger(1)));
    Consume(enum_integer, [](VeriBaseValue *v) { return v->ToIntegerValue(); });
    EXPECT_EQ(enum_integer->Integer(), 1);
    // Literals remapped through maps.
    Map first(POINTER_HASH, 2), second(POINTER_HASH, 2);
    // Identifiers are keyed by address. The first map stays empty, so the new literal has to be
    // found in the second.
    second.Insert(Id("A"), Id("B"));
    Value remapped(ArrayOf({new VeriEnumVal(Id("A"), new VeriInteger(0))}));
    remapped->RemapEnumLiterals(&first, &second);
    EXPECT_EQ(remapped->GetElement(0)->GetEnumId(), Id("B"));

    // A borrowing alias leaves the value it borrows bit-identical.
    Value table_value(Number("4'b10x1"));
    const std::string before = ImageOf(table_value.get()) + Bits(table_value.get());
    // The second argument tells whether the alias owns its value: 0 borrows, 1 owns. A signedness
    // change through a borrowing alias must therefore not be written into table_value.
    VeriBaseValue *alias = new VeriAliasValue(table_value.get(), 0);
    alias->SetSignedness(1, 1);
    EXPECT_EQ(ImageOf(alias), "4'sb1001");
    EXPECT_EQ(ImageOf(table_value.get()) + Bits(table_value.get()), before);
    delete alias;
    VeriBaseValue *borrowing = new VeriAliasValue(table_value.get(), 0);
    EXPECT_EQ(borrowing->Type(), (unsigned)VeriBaseValue::BASED_NUMBER);
    // Adjust takes over and deletes the alias, but a borrowed value must be neither deleted nor
    // changed, since table_value still owns it.
    Value adjusted(borrowing->Adjust(8, 0, 0, 0));   // the alias is gone
    EXPECT_EQ(ImageOf(adjusted.get()), "8'b000010x1");
    EXPECT_EQ(ImageOf(table_value.get()) + Bits(table_value.get()), before);
    Value owning(new VeriAliasValue(Number("2'b01"), 1));
    Value owning_copy(owning->Copy());
    EXPECT_EQ(owning_copy->IsAlias(), 1u);
    // Copying an owning alias copies its value too; sharing it would have both aliases delete one
    // object.
    EXPECT_NE(owning_copy->GetAliasedValue(), owning->GetAliasedValue());

    // A min:typ:max value of one value answers as it.
    Value one(new VeriInteger(9));
    // one keeps its value, so the triple must not delete what it is given.
    Value triple(new VeriMinTypMaxValue(one.get()));
    EXPECT_EQ(triple->Integer(), 9);
    EXPECT_EQ(ImageOf(triple.get()), "<null>");
    EXPECT_EQ(PrintOf(triple.get()), "9:9:9");
    Consume(triple, [](VeriBaseValue *v) { return v->AddInteger(1); });
    // The addition reaches only the typ value, which shows that the three do not share one object.
    EXPECT_EQ(triple->GetTyp()->Integer(), 10);
    EXPECT_EQ(triple->GetMin()->Integer(), 9);
}

TEST(ConstantValues, OperationsAValueCannotAnswer)
{
    // The recorded messages are compared as a whole at the end, so anything left from earlier
    // tests has to be cleared first.
    ResetMessagePrinterForTest();
    VeriAliasValue empty(nullptr, 1);
    EXPECT_EQ(empty.Type(), (unsigned)VeriBaseValue::NO_KIND);
    EXPECT_EQ(empty.Integer(), 0);
    EXPECT_EQ(Bits(&empty), "<null>");
    EXPECT_EQ(Expression(empty.CreateExpression(nullptr)), nullptr);
    // The value is taken over although the answer is 0, so it is not deleted here.
    EXPECT_EQ(empty.AssignBits(new VeriInteger(1), 1, 0), 0u);
    Value copy(empty.Copy());
    EXPECT_EQ(copy->GetAliasedValue(), nullptr);
    // AddInteger takes over its receiver, hence a heap alias rather than the stack object. With
    // nothing to add to, it answers null.
    EXPECT_EQ((new VeriAliasValue(nullptr, 0))->AddInteger(1), nullptr);

    VeriInteger integer(5);
    EXPECT_EQ(integer.AssignBits(new VeriInteger(1), 1, 0), 0u);
    EXPECT_EQ(integer.Integer(), 5);

    std::vector<std::string> seen;
    for (const RecordedMessage &m : RecordedMessages())
        seen.push_back(std::string(m.type == MESSAGE_PROGRAM_ERROR ? "P " : "? ") + m.id + " " + m.text);
    // The order and the number of messages count too: all the calls on empty aliases together
    // leave a single VERI-2612, followed by one VERI-2613 for the integer.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "P VERI-2612 alias of a constant value stands for no value",
                        "P VERI-2613 bits cannot be assigned into a constant value of kind 0",
                    }));
    // The callback belongs to the shared printer, so it is removed before other tests run.
    MessagePrinter::SetMessageCallback(nullptr);
}

} // namespace
