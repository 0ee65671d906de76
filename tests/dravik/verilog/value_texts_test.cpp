// Constant values as texts, literals and expressions, and their equality: print and source
// images of every kind, patterns made from default-only arrays, numbers that read back
// from the literal they print as, and strict and loose equality.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Array.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriUtil_Stat.h"
#include "value_helpers.h"

namespace {

using namespace value_test;

// Builds constant values by hand or from literal text and compares what they turn into: print
// images, source images, expressions, literals and the values those evaluate to. Raw pointers from
// the value and expression calls go straight into Value or Expression holders, and returned texts
// go through Take into std::string. Two tests alter runtime variables and one alters the process
// locale; this state outlives a test, so each puts the old setting back before it ends. The random
// tests use fixed seeds, and a failing case is named by its trace text.
class ValueTexts : public ValueUnit {};

// A null expression becomes the text "<null>", so a creation that gave nothing shows up as a text
// mismatch instead of a crash. The callers pass the pointer of a temporary Expression, which lives
// until the full statement ends.
std::string Printed(const VeriExpression *expr) { return expr ? Take(expr->PrettyPrintToString()) : "<null>"; }

TEST_F(ValueTexts, PrintAndSourceImages)
{
    const struct {
        const char *what;
        // The objects are created while the table is built, and the loop gives each pointer to one
        // Value, so a row must not be used twice or share its pointer with another row.
        VeriBaseValue *value;
        const char *type;   // the declaration whose type the source image is for, "" for none
        // The print image keeps the bits, while the source image reduces a number to its value.
        // Unknown digits follow a case rule: 4'bxxxx gives x but 4'b10x1 gives X, since only some
        // bits are unknown, and z works the same way. For 70 ones the value is 2^70 - 1, so the
        // decimal text must not pass through a 64-bit integer.
        std::string print, source, pattern;
    } cases[] = {
        {"integer", new VeriInteger(-7), "", "-7", "-7", "-7"},
        {"real", new VeriReal(2.5), "", "2.5", "2.5", "2.5"},
        {"string escapes", new VeriAsciiString("a\t\"b"), "", "a\\t\\\"b", "\"a\\t\\\"b\"", "\"a\\t\\\"b\""},
        {"string NUL and bell", new VeriAsciiString("\a\\", 2), "", "\\a\\\\", "\"\\a\\\\\"", "\"\\a\\\\\""},
        {"x and known bits", Number("4'b10x1"), "", "4'b10x1", "X", "X"},
        {"all x", Number("4'bxxxx"), "", "4'bxxxx", "x", "x"},
        {"z and known bits", Number("4'bzz01"), "", "4'bzz01", "Z", "Z"},
        {"all z", Number("4'bzzzz"), "", "4'bzzzz", "z", "z"},
        {"70 bits", Number("70'h3FFFFFFFFFFFFFFFFF"), "", "70'h3FFFFFFFFFFFFFFFFF", "1180591620717411303423",
         "1180591620717411303423"},
        {"signed minus one", Number("8'sb11111111"), "", "8'sb11111111", "-1", "-1"},
        {"array of integers", ArrayOf({new VeriInteger(1), new VeriInteger(2), new VeriInteger(3)}), "a3",
         "'{1,2,3}", "{1 2 3}", "'{1,2,3}"},
        {"packed array", ArrayOf({Number("2'b01"), Number("2'b10")}, 1), "", "{2'b01,2'b10}", "<null>", "<null>"},
        {"a number for a union", Number("4'b0101"), "un", "4'b0101", "5 5", "'{a:5, b:5}"},
        {"a packed two-dimensional number", Number("8'b00010010"), "p24", "8'b00010010", "{1 2}", "'{1,2}"},
        {"structure members", ArrayOf({new VeriInteger(4), new VeriInteger(5)}), "pair", "'{4,5}", "{4 5}",
         "'{x:4,y:5}"},
        {"enumeration literal", new VeriEnumVal(Id("B"), new VeriInteger(1)), "", "B", "B", "B"},
        {"min:typ:max", new VeriMinTypMaxValue(Value(new VeriInteger(1)).get(), Value(new VeriInteger(2)).get(),
                                               Value(new VeriInteger(3)).get()),
         "", "1:2:3", "2", "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Value value(c.value);
        // The type decides how the same bits are split: 8'b00010010 read as p24 becomes the two
        // elements 0001 and 0010, hence {1 2}. Rows without a type pass null.
        const VeriConstraint *type = *c.type ? TypeOf(c.type) : nullptr;
        EXPECT_EQ(Take(value->CreatePrintImage()), c.print);
        EXPECT_EQ(Take(value->CreateSourceImage(type, 0)), c.source);
        // The second argument switches from the space-separated form to the assignment pattern:
        // the pair 4 and 5 gives {4 5} with 0 and '{x:4,y:5} with 1, where the member names come
        // from the type.
        EXPECT_EQ(Take(value->CreateSourceImage(type, 1)), c.pattern);
    }

    // An enumeration value without a literal prints as a cast of its type.
    VeriMapForCopy map(POINTER_HASH, 2);
    Value cast(new VeriEnumVal(nullptr, new VeriInteger(2)));
    // The value is given a copy of the declared type rather than the type node that belongs to the
    // declaration of s.
    cast->SetEnumType(Id("s")->GetEffectiveDataType()->CopyDataType(map));
    EXPECT_EQ(PrintOf(cast.get()), "state_t'(2)");
    // With neither a literal nor a value there is still a type to cast to, and the unknown content
    // is written as `x.
    Value unknown(new VeriEnumVal(nullptr, nullptr));
    unknown->SetEnumType(Id("s")->GetEffectiveDataType()->CopyDataType(map));
    EXPECT_EQ(PrintOf(unknown.get()), "state_t'(`x)");
    Value copied(cast->Copy());
    EXPECT_EQ(PrintOf(copied.get()), "state_t'(2)");
    // The expression printer puts a space between the type and the quote, which the print image
    // does not, so the two texts are not interchangeable.
    EXPECT_EQ(Printed(Expression(cast->CreateExpression(nullptr)).get()), "state_t '(2)");
    // The literal alone is enough here: the value is null, yet the expression is the literal's
    // name.
    EXPECT_EQ(Printed(Expression(Value(new VeriEnumVal(Id("C"), nullptr))->CreateExpression(nullptr)).get()), "C");
}

TEST_F(ValueTexts, ExpressionsOfArrays)
{
    // Positions served by the default element only.
    auto default_only = [](unsigned positions, unsigned packed) {
        Array *elements = new Array(positions);
        // A null entry marks a position that the default element serves. The array must still hold
        // one entry per position, because that count becomes the repeat count or the number of
        // elements written out.
        for (unsigned i = 0; i < positions; i++) elements->InsertLast(nullptr);
        VeriBaseValue *array = new VeriArrayValue(elements, packed);
        array->SetDefaultElement(Number("4'b0000"));
        return Value(array);
    };
    // The array value is a temporary that is gone after this statement, so the expression checked
    // below has to stand without it.
    Expression twenty(default_only(20, 0)->CreateExpression(nullptr));
    ASSERT_NE(twenty, nullptr);
    EXPECT_EQ(twenty->GetClassId(), (unsigned)ID_VeriMultiAssignmentPattern);
    // Twenty positions are over the limit in force, so the pattern holds the default once with a
    // repeat of 20. The ten positions below stay under it and are written out one by one.
    EXPECT_EQ(twenty->GetRepeat()->Integer(), 20);
    EXPECT_EQ(twenty->GetExpressions()->Size(), 1u);
    EXPECT_EQ(Printed(twenty.get()), "'{20{4'b0000}}");
    Expression ten(default_only(10, 0)->CreateExpression(nullptr));
    EXPECT_EQ(ten->GetClassId(), (unsigned)ID_VeriAssignmentPattern);
    EXPECT_EQ(ten->GetExpressions()->Size(), 10u);
    // A packed array becomes a concatenation, and its 20 elements are written out although the
    // same count is collapsed for the unpacked array above.
    Expression packed(default_only(20, 1)->CreateExpression(nullptr));
    EXPECT_EQ(packed->GetClassId(), (unsigned)ID_VeriConcat);
    EXPECT_EQ(packed->GetExpressions()->Size(), 20u);
    // The limit is the runtime variable.
    const unsigned saved = RuntimeVariables::GetInt("veri_max_element_count_in_expanded_assignment_pattern");
    // Raising the limit to 25 makes the same 20 positions expand, which shows that the count is
    // compared with the variable at the time of the call.
    RuntimeVariables::SetInt("veri_max_element_count_in_expanded_assignment_pattern", 25);
    EXPECT_EQ(Expression(default_only(20, 0)->CreateExpression(nullptr))->GetClassId(), (unsigned)ID_VeriAssignmentPattern);
    // The variable is shared by the whole process, so later tests would see 25 if it were not
    // restored.
    RuntimeVariables::SetInt("veri_max_element_count_in_expanded_assignment_pattern", saved);

    // A union default, an empty literal, mixed elements and the concatenation literal.
    Value union_default(default_only(3, 0));
    // With this flag the three positions are not written out; a single default entry stands for
    // them.
    union_default->SetArrayFlag4();
    EXPECT_EQ(Printed(Expression(union_default->CreateExpression(nullptr)).get()), "'{default : 4'b0000}");
    Value empty(new VeriArrayValue(nullptr, 0));
    // The flag is what makes a value with no element array yield an expression: a concatenation
    // whose expression list is null, not an empty list, so callers must test it before use.
    empty->SetArrayFlag3();
    Expression empty_concat(empty->CreateExpression(nullptr));
    ASSERT_NE(empty_concat, nullptr);
    EXPECT_EQ(empty_concat->GetClassId(), (unsigned)ID_VeriConcat);
    EXPECT_EQ(empty_concat->GetExpressions(), nullptr);
    // The null in the middle is filled from the default, giving 1, 0.5, "a". The concatenation
    // literal has the same elements and differs only in lacking the apostrophe.
    Value mixed(ArrayOf({new VeriInteger(1), nullptr, new VeriAsciiString("a")}));
    mixed->SetDefaultElement(new VeriReal(0.5));
    EXPECT_EQ(Printed(Expression(mixed->CreateExpression(nullptr)).get()), "'{1,0.5,\"a\"}");
    EXPECT_EQ(Printed(Expression(mixed->CreateConcatLiteral(nullptr)).get()), "{1,0.5,\"a\"}");
    Value triple(new VeriMinTypMaxValue(Value(new VeriInteger(1)).get()));
    EXPECT_EQ(Printed(Expression(triple->CreateExpression(nullptr)).get()), "(1:1:1)");
}

TEST_F(ValueTexts, NumbersReadBackFromTheirLiterals)
{
    // The standard fixes the output sequence of mt19937 for a given seed, and the draws use plain
    // remainders rather than a library distribution, so the same cases come up on every platform.
    std::mt19937 random(2024);
    const char digits[] = {'0', '1', 'x', 'z'};
    for (unsigned round = 0; round < 400; round++) {
        const unsigned width = 1 + random() % 100;
        std::string bits(width, '0');
        // Two rounds in three draw from the first two digits only. With x and z in the mix, a wide
        // number would hardly ever be fully known.
        for (char &c : bits) c = digits[random() % (round % 3 ? 2 : 4)];
        const unsigned is_signed = random() % 2;
        Value number(VeriBasedNumber::FromBits(Strings::dup(bits.c_str()), is_signed));
        const std::string text = Printed(Expression(number->CreateExpression(nullptr)).get());
        SCOPED_TRACE(text);
        Value again(new VeriBasedNumber(text.c_str()));
        // Strict equality also compares widths, as the Equality test shows for 4'b0101 and
        // 8'b00000101, so the literal must carry the size as well as the digits.
        EXPECT_EQ(again->IsEqual(number.get(), 0), 1u);
        EXPECT_EQ(again->IsSigned(), is_signed);
    }
    // Strings and integers read back too.
    Value string(new VeriAsciiString("a\"\\\t\n\x01"));
    Expression literal(string->CreateExpression(nullptr));
    ASSERT_NE(literal, nullptr);
    EXPECT_TRUE(literal->IsStringLiteral());
    // A NUL followed by a digit stays one NUL and the digit.
    Value with_nul(new VeriAsciiString("a\0" "1", 3));
    Expression nul_literal(with_nul->CreateConstLiteral(nullptr));
    ASSERT_NE(nul_literal, nullptr);
    // Three characters of 8 bits give 24. If the NUL were written as a bare \0 before the 1, the
    // two would read as one octal escape and the size would drop to 16.
    EXPECT_EQ(nul_literal->EvaluateSize(), 24u);
    // The bytes are stored last character first: index 0 holds '1', index 1 the NUL and index 2
    // the 'a'.
    EXPECT_EQ(static_cast<const VeriConst *>(nul_literal.get())->GetValueBits()[1], 0);
    EXPECT_EQ(static_cast<const VeriConst *>(nul_literal.get())->GetValueBits()[0], '1');
}

// A based number's literal is written with its size and every digit, and evaluates back to
// the number in any context exactly as the same literal written with underscores between its
// digits (a text of digits alone is read directly, one with underscores through the reader of
// any literal text).
TEST_F(ValueTexts, BasedLiteralsEvaluateAsTheirDigitsWithUnderscores)
{
    std::mt19937 random(55);
    const char digits[] = {'0', '1', 'x', 'z'};
    for (unsigned round = 0; round < 300; round++) {
        const unsigned width = 1 + random() % 80;
        std::string bits(width, '0');
        for (char &c : bits) c = digits[random() % (round % 5 ? 2 : 4)];
        const unsigned is_signed = random() % 2;
        Value number(VeriBasedNumber::FromBits(Strings::dup(bits.c_str()), is_signed));
        Expression plain(number->CreateConstLiteral(nullptr));
        ASSERT_NE(plain, nullptr);
        const std::string base = is_signed ? "'sb" : "'b";
        EXPECT_EQ(Take(plain->ToString()), std::to_string(width) + base + bits);
        std::string spaced;
        // The digits 101 become 1_0_1. A one-digit number gets no underscore, so at width 1 both
        // literals have the same text.
        for (unsigned i = 0; i < width; i++) spaced += std::string(i ? "_" : "") + bits[i];
        Expression underscored(new VeriConstVal((int)width, base.c_str(), spaced.c_str()));
        const int w = (int)width;
        // The sizes cover no context, the exact width, widening and narrowing, in both signs. For
        // width 10 they are 0, 10, 17, 7, 32 and 64 with their negatives. Widths up to 3 use 1 as
        // the narrow size, since subtracting 3 would reach zero or change the sign.
        for (const int size : {0, w, -w, w + 7, -(w + 7), w > 3 ? w - 3 : 1, -(w > 3 ? w - 3 : 1), 32, -32, 64, -64}) {
            SCOPED_TRACE(bits + (is_signed ? " signed" : "") + " at " + std::to_string(size));
            Value a(plain->StaticEvaluate(size, nullptr, nullptr, 0));
            Value b(underscored->StaticEvaluate(size, nullptr, nullptr, 0));
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(Bits(a.get()), Bits(b.get()));
            EXPECT_EQ(a->IsSigned(), b->IsSigned());
            EXPECT_EQ(a->IsEqual(b.get(), 0), 1u);
        }
    }
    // Past the array size limit neither form has a value.
    const unsigned saved = RuntimeVariables::GetInt("veri_max_array_size");
    // At a limit of 4 the 16-bit literal still evaluates and the 20-bit ones do not, which fits a
    // bound of 2^4 = 16 bits.
    RuntimeVariables::SetInt("veri_max_array_size", 4);
    Value wide(VeriBasedNumber::FromBits(Strings::dup("00000000000000000101"), 0));
    Expression plain(wide->CreateConstLiteral(nullptr));
    Expression underscored(new VeriConstVal(20, "'b", "0000_0000_0000_0000_0101"));
    Expression narrow(new VeriConstVal(16, "'b", "0000000000000101"));
    // Size 8 would fit the limit, yet the result is still null: the literal's own 20 bits count,
    // not the width asked for.
    for (const int size : {0, 20, 8}) {
        EXPECT_EQ(Value(plain->StaticEvaluate(size, nullptr, nullptr, 0)), nullptr) << size;
        EXPECT_EQ(Value(underscored->StaticEvaluate(size, nullptr, nullptr, 0)), nullptr) << size;
    }
    EXPECT_EQ(Bits(Value(narrow->StaticEvaluate(0, nullptr, nullptr, 0)).get()), "0000000000000101");
    RuntimeVariables::SetInt("veri_max_array_size", saved);
}

TEST_F(ValueTexts, Equality)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *what;
        VeriBaseValue *a, *b;
        // Strict is the result with flag 0 and loose with flag 1. Loose equality compares numeric
        // values across kinds and widths: 5 matches 4'b0101, and 4'sb1101 is sign-extended to
        // 11111101. It does not turn strings into numbers, so "a" differs from 8'b01100001
        // although the bits agree.
        unsigned strict, loose;
    } cases[] = {
        {"integer and number", new VeriInteger(5), Number("4'b0101"), 0, 1},
        {"number and integer", Number("4'b0101"), new VeriInteger(5), 0, 1},
        {"numbers of two widths", Number("4'b0101"), Number("8'b00000101"), 0, 1},
        {"wider first", Number("8'b00000101"), Number("4'b0101"), 0, 1},
        {"signed extension", Number("4'sb1101"), Number("8'sb11111101"), 0, 1},
        {"x only matches x", Number("2'b1x"), Number("2'b1X"), 0, 0},
        {"integer and x", new VeriInteger(0), Number("1'bx"), 0, 0},
        {"reals", new VeriReal(1.5), new VeriReal(1.5), 1, 1},
        {"not a number", new VeriReal(nan), new VeriReal(nan), 0, 0},
        {"real and integer", new VeriReal(2.0), new VeriInteger(2), 0, 1},
        {"strings", new VeriAsciiString("ab"), new VeriAsciiString("ab"), 1, 1},
        {"string and number", new VeriAsciiString("a"), Number("8'b01100001"), 0, 0},
        {"string lengths", new VeriAsciiString("ab"), new VeriAsciiString("abc"), 0, 0},
        {"enumeration literals", new VeriEnumVal(Id("A"), new VeriInteger(0)), new VeriEnumVal(Id("A"), nullptr), 1, 1},
        {"enumeration and value", new VeriEnumVal(Id("B"), new VeriInteger(1)), new VeriInteger(1), 0, 1},
        {"enumerations without literals", new VeriEnumVal(nullptr, new VeriInteger(1)),
         new VeriEnumVal(nullptr, new VeriInteger(2)), 0, 0},
        {"arrays", ArrayOf({new VeriInteger(1), new VeriInteger(2)}), ArrayOf({new VeriInteger(1), new VeriInteger(2)}), 1, 1},
        {"array sizes", ArrayOf({new VeriInteger(1)}), ArrayOf({new VeriInteger(1), new VeriInteger(2)}), 0, 0},
        {"min:typ:max", new VeriMinTypMaxValue(Value(new VeriInteger(1)).get()),
         new VeriMinTypMaxValue(Value(new VeriInteger(1)).get()), 1, 1},
        {"alias", new VeriAliasValue(new VeriInteger(3), 1), new VeriInteger(3), 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Value a(c.a), b(c.b);
        EXPECT_EQ(a->IsEqual(b.get(), 0), c.strict);
        EXPECT_EQ(a->IsEqual(b.get(), 1), c.loose);
        // A null operand is unequal to any of these values, even loosely, and callers may pass it.
        EXPECT_EQ(a->IsEqual(nullptr, 1), 0u);
    }
    // Arrays of equal elements and different signedness differ.
    Value a(ArrayOf({new VeriInteger(1)})), b(ArrayOf({new VeriInteger(1)}));
    // The elements stay equal and only the array's own sign changes, which is enough to fail even
    // the loose comparison.
    b->SetSigned();
    EXPECT_EQ(a->IsEqual(b.get(), 1), 0u);
    // An array's default element stands for the other's missing elements.
    Value defaulted(ArrayOf({nullptr, nullptr}));
    defaulted->SetDefaultElement(new VeriInteger(4));
    Value explicit_elements(ArrayOf({new VeriInteger(4), new VeriInteger(4)}));
    EXPECT_EQ(explicit_elements->IsEqual(defaulted.get(), 0), 1u);
}

// Real texts do not depend on the process locale.
TEST_F(ValueTexts, RealTextsIgnoreACommaLocale)
{
    const VeriReal real(1234.5);
    // The reference texts are taken before the locale changes, so the comparison below is between
    // two locales and not between two calls under the same one.
    const std::string image = Take(real.Image()), source = Take(real.CreateSourceImage(nullptr, 0));
    const std::string dtoa = Take(Strings::dtoa(0.25, 6, 0));
    const char *saved = std::setlocale(LC_ALL, nullptr);
    // The text returned by setlocale may be overwritten by the next call to it, so it is copied
    // before another locale is tried.
    const std::string previous = saved ? saved : "C";
    const char *chosen = nullptr;
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    // A locale that was accepted but does not use a comma would make the test pass without proving
    // anything. The old locale is restored first because GTEST_SKIP returns from the test.
    if (!chosen || std::strcmp(std::localeconv()->decimal_point, ",")) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/install-deps.sh generates it)";
    }
    const std::string comma_image = Take(real.Image()), comma_source = Take(real.CreateSourceImage(nullptr, 0));
    const std::string comma_dtoa = Take(Strings::dtoa(0.25, 6, 0));
    const std::string print = Take(Value(new VeriMinTypMaxValue(&real))->CreatePrintImage());
    // The locale is put back before the checks, so a failing one cannot leave the comma in force
    // for its own message or for later tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(comma_image, image);
    EXPECT_EQ(comma_source, source);
    // A fixed text is needed as well: the comparisons between locales would also pass if both
    // texts were wrong in the same way.
    EXPECT_EQ(source, "1234.5");
    EXPECT_EQ(comma_dtoa, dtoa);
    EXPECT_EQ(print, image + ":" + image + ":" + image);
}

} // namespace
