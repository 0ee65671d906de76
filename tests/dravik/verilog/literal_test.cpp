// Literal constants: the four-state reader, its messages, the printed form, the integer
// value, wide values against a reference, the parser's split form, strings, reals and
// time literals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriCopy.h"
#include "VeriTokens.h"
#include "expr_helpers.h"
#include "tree_test_support.h"

using namespace expr_test;

namespace {

// Builds Verilog literal nodes straight from text and compares their printed form, integer value,
// bits, flags and messages with hand-written rows. Messages gather in a shared list, so the loops
// that compare them clear it before each row. The fixture turns veri_preserve_literals off before
// a test and resets the runtime variables after it, so a test may switch it on freely. Wide values
// are checked against two helpers that work on digit strings and share nothing with the literal
// reader. The last test builds each literal from joined text and from separate parts and requires
// equal answers.
class LiteralTest : public TreeBaseTest {
protected:
    void SetUp() override
    {
        TreeBaseTest::SetUp();
        // At 0 a literal prints from its stored bits, as in 8'b11111111; at 1 the same literal
        // prints its source text, 8'hFF. The binary forms in the tables rely on the 0.
        RuntimeVariables::SetInt("veri_preserve_literals", 0);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the variables are reset while the base fixture
        // still stands.
        RuntimeVariables::Reset();
        TreeBaseTest::TearDown();
    }
};

// ToString hands back a buffer that the caller must release with Strings::free, so the text is
// copied into a std::string first. A null result becomes "<null>", since building a std::string
// from a null pointer is undefined.
std::string Printed(const VeriExpression *literal)
{
    char *text = literal->ToString();
    std::string result = text ? text : "<null>";
    Strings::free(text);
    return result;
}

// ---- The golden table ----

struct LiteralRow {
    const char *text;   // as the parser hands it over
    unsigned kind;
    // 0 means that no size was given apart from the text. A based literal then takes at least 32
    // bits, and its printed form has no size in front.
    unsigned size;
    const char *printed;
    // The low 32 bits, with x and z read as 0: 'bz1 in 8 bits gives 1. Signed literals extend
    // their sign, so 'sb1101 in 4 bits gives 13 - 16 = -3.
    int integer;
    // The complete texts in the order reported; an empty list demands silence.
    std::vector<std::string> messages;
};

TEST_F(LiteralTest, GoldenTable)
{
    // A value narrower than its size is filled with 0, or with x or z when its top digit is one.
    // 'b1x in 4 bits is 001x, and the run of leading zeros prints as a single 0, giving 4'b01x.
    // Unsized hexadecimal may grow past 32 bits, as 'h123456789 does, while unsized decimal is cut
    // to 32. A bad digit reads as 0 in the other bases ('o19 gives 8), but a bad decimal digit is
    // dropped ('d1a gives 1, not 10).
    const LiteralRow rows[] = {
        {"'b1x", VERI_BASED_NUM, 4, "4'b01x", 2, {}},
        {"'bz1", VERI_BASED_NUM, 8, "8'bz1", 1, {}},
        {"'b0x", VERI_BASED_NUM, 8, "8'b0x", 0, {}},
        {"'bx", VERI_BASED_NUM, 8, "8'bx", 0, {}},
        {"'hx", VERI_BASED_NUM, 0, "'bx", 0, {}},
        {"'h1F", VERI_BASED_NUM, 0, "'b011111", 31, {}},
        {"'h123456789", VERI_BASED_NUM, 0, "'b0100100011010001010110011110001001", 591751049, {}},
        {"'hF", VERI_BASED_NUM, 2, "2'b11", 3, {"test.v(1): WARNING: literal value 'hF truncated to fit in 2 bits (VERI-1208)"}},
        {"'o7", VERI_BASED_NUM, 2, "2'b11", 3, {}},
        {"'d4294967296", VERI_BASED_NUM, 0, "'b0", 0,
         {"test.v(1): WARNING: literal value 'd4294967296 truncated to fit in 32 bits (VERI-1208)"}},
        {"'d15", VERI_BASED_NUM, 4, "4'b1111", 15, {}},
        {"'d16", VERI_BASED_NUM, 4, "4'b0", 0, {"test.v(1): WARNING: literal value 'd16 truncated to fit in 4 bits (VERI-1208)"}},
        {"'b1_0?1", VERI_BASED_NUM, 6, "6'b010z1", 9, {}},
        {"'b101", VERI_BASED_NUM, 2, "2'b01", 1, {"test.v(1): WARNING: literal value 'b101 truncated to fit in 2 bits (VERI-1208)"}},
        {"'b001", VERI_BASED_NUM, 2, "2'b01", 1, {}},
        {"'hG1", VERI_BASED_NUM, 8, "8'b01", 1,
         {"test.v(1): ERROR: illegal character 'g' in hexadecimal number 8'hG1 (VERI-1043)"}},
        {"'o19", VERI_BASED_NUM, 6, "6'b01000", 8, {"test.v(1): ERROR: illegal character '9' in octal number 6'o19 (VERI-1040)"}},
        {"'b12", VERI_BASED_NUM, 2, "2'b10", 2, {"test.v(1): ERROR: illegal character '2' in binary number 2'b12 (VERI-1038)"}},
        {"'d1a", VERI_BASED_NUM, 8, "8'b01", 1, {"test.v(1): ERROR: illegal character 'a' in decimal number 8'd1a (VERI-1039)"}},
        {"'dx", VERI_BASED_NUM, 8, "8'bx", 0, {}},
        {"'d1x", VERI_BASED_NUM, 8, "8'bx", 0,
         {"test.v(1): ERROR: illegal use of 'x' or 'z' character in a decimal number (VERI-1868)"}},
        {"'sb1101", VERI_BASED_NUM, 4, "4'sb1101", -3, {}},
        {"'sd5", VERI_BASED_NUM, 4, "4'sb0101", 5, {}},
        {"'sh80000001", VERI_BASED_NUM, 32, "32'sb10000000000000000000000000000001", (int)0x80000001u, {}},
        {"8'hFF", VERI_SIZED_BASED_NUM, 0, "8'b11111111", 255, {}},
        {"'h00", VERI_BASED_NUM, 8, "8'b0", 0, {}},
        {"'b00000101", VERI_BASED_NUM, 8, "8'b0101", 5, {}},
        {"'bxxxx0101", VERI_BASED_NUM, 8, "8'bx0101", 5, {}},
        {"'hFF", VERI_BASED_NUM, 0, "'b011111111", 255, {}},
        {"'1", VERI_UNSIZED_LITERAL, 1, "'1", -1, {}},
        {"'0", VERI_UNSIZED_LITERAL, 1, "'0", 0, {}},
        {"'x", VERI_UNSIZED_LITERAL, 1, "'x", 0, {}},
        {"'z", VERI_UNSIZED_LITERAL, 1, "'z", 0, {}},
        {nullptr, VERI_BASED_NUM, 0, "0'b", -1, {}},
    };
    for (const LiteralRow &row : rows) {
        SCOPED_TRACE(row.text ? row.text : "(null)");
        ClearMessages();
        TreeBuilder b(3);
        VeriConstVal literal(row.text, row.kind, row.size);
        EXPECT_EQ(Printed(&literal), row.printed);
        // For 'h123456789 the integer is 0x23456789, or 591751049: the printed form shows the
        // ninth digit, the integer does not.
        EXPECT_EQ(literal.Integer(), row.integer);
        // Joining both lists compares number, order and wording at once and shows them whole when
        // they differ.
        EXPECT_EQ(Join(Messages()), Join(row.messages));
    }
}

TEST_F(LiteralTest, FourStateBitsAndQueries)
{
    TreeBuilder b(3);
    const struct {
        const char *text;
        unsigned kind, size;
        const char *bits;   // from the most significant bit
        // A based literal without a size sets both unsized and based_unsized; a bare 'x or '0 sets
        // unsized and unbased_unsized. is_zero is 1 when no bit is 1 or z, so all x counts as zero
        // but all z does not. has_xz follows the digits as written: 'hx1 in 4 bits keeps 0001 and
        // still answers 1.
        unsigned unsized, based_unsized, unbased_unsized, has_xz, is_zero;
    } rows[] = {
        {"'b1x", VERI_BASED_NUM, 4, "001x", 0, 0, 0, 1, 0},
        {"'bz1", VERI_BASED_NUM, 8, "zzzzzzz1", 0, 0, 0, 1, 0},
        {"'bx", VERI_BASED_NUM, 8, "xxxxxxxx", 0, 0, 0, 1, 1},
        {"'hx", VERI_BASED_NUM, 0, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 1, 1, 0, 1, 1},
        {"'x", VERI_UNSIZED_LITERAL, 1, "x", 1, 0, 1, 1, 1},
        {"'z", VERI_UNSIZED_LITERAL, 1, "z", 1, 0, 1, 1, 0},
        {"'0", VERI_UNSIZED_LITERAL, 1, "0", 1, 0, 1, 0, 1},
        {"'b?", VERI_BASED_NUM, 3, "zzz", 0, 0, 0, 1, 0},
        {"'h0", VERI_BASED_NUM, 16, "0000000000000000", 0, 0, 0, 0, 1},
        {"'hx1", VERI_BASED_NUM, 4, "0001", 0, 0, 0, 1, 0},
        // Both planes, over more than one byte each.
        {"'b1xz0", VERI_BASED_NUM, 4, "1xz0", 0, 0, 0, 1, 0},
        {"'hzx0", VERI_BASED_NUM, 12, "zzzzxxxx0000", 0, 0, 0, 1, 0},
        {"'ox7z", VERI_BASED_NUM, 18, "xxxxxxxxxxxx111zzz", 0, 0, 0, 1, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        ClearMessages();
        VeriConstVal literal(row.text, row.kind, row.size);
        std::string bits;
        // The test comes before the decrement, so i runs from Size() - 1 down to 0 without the
        // unsigned counter wrapping inside the loop. GetBit answers the character 0, 1, x or z.
        for (unsigned i = literal.Size(); i-- > 0;) bits += literal.GetBit(i);
        EXPECT_EQ(bits, row.bits);
        EXPECT_EQ(literal.IsUnsized(), row.unsized);
        EXPECT_EQ(literal.IsSized(), !row.unsized);
        EXPECT_EQ(literal.IsBasedUnsized(), row.based_unsized);
        EXPECT_EQ(literal.IsUnbasedUnsized(), row.unbased_unsized);
        EXPECT_EQ(literal.HasXZ(), row.has_xz);
        EXPECT_EQ(literal.IsZero(), row.is_zero);
        // For these constants the need for a context type goes together with being unsized, even
        // for '0, whose value is fully known.
        EXPECT_EQ(literal.NeedsContextType(0), row.unsized);
        // A copy holds the same bits.
        VeriMapForCopy map(POINTER_HASH, 2);
        // The copy is asked for its flags as well as its bits, because a flag such as has_xz
        // cannot always be worked out again from the bits, as the 'hx1 row shows.
        VeriConstVal copy(literal, map);
        std::string copied;
        for (unsigned i = copy.Size(); i-- > 0;) copied += copy.GetBit(i);
        EXPECT_EQ(copied, row.bits);
        EXPECT_EQ(copy.HasXZ(), row.has_xz);
        EXPECT_EQ(copy.IsZero(), row.is_zero);
    }
    // The parser marks a based literal it sized.
    VeriConstVal sized("'h1", VERI_BASED_NUM, 0);
    sized.SetSized();
    EXPECT_TRUE(sized.IsSized());
    // SetSized changes the mark and not the width: the 32 bits taken for want of a size remain.
    EXPECT_EQ(sized.Size(), 32u);
}

TEST_F(LiteralTest, PreservedTextAndSetLiteralText)
{
    TreeBuilder b(3);
    VeriConstVal literal("'hFF", VERI_BASED_NUM, 8);
    // The variable is read when the question is asked. The literal built here while it is 0 can
    // still give its source text once it becomes 1.
    EXPECT_EQ(literal.GetLiteralText(), nullptr);
    EXPECT_EQ(Printed(&literal), "8'b11111111");
    RuntimeVariables::SetInt("veri_preserve_literals", 1);
    EXPECT_STREQ(literal.GetLiteralText(), "8'hFF");
    EXPECT_EQ(Printed(&literal), "8'hFF");
    literal.SetLiteralText("8'd255");
    // A null text is ignored, so the 8'd255 set just before stays.
    literal.SetLiteralText(nullptr);
    EXPECT_EQ(Printed(&literal), "8'd255");
    VeriConstVal text("ab", VERI_STRING_LITERAL);
    // The constructor takes the characters without quotes; the preserved text puts them back.
    EXPECT_STREQ(text.GetLiteralText(), "\"ab\"");
    EXPECT_EQ(Printed(&text), "\"ab\"");
}

TEST_F(LiteralTest, PreservedTextPutsASeparateSizeInFront)
{
    // The parser scans the size apart from the base and digits; the preserved text has its
    // decimal digits first, in order, and an unsized literal keeps its text alone.
    TreeBuilder b(3);
    RuntimeVariables::SetInt("veri_preserve_literals", 1);
    struct Row {
        const char *text;
        unsigned size;
        const char *preserved;
    } rows[] = {{"'hFF", 16, "16'hFF"}, {"'b1", 1000, "1000'b1"}, {"'sd7", 4096, "4096'sd7"},
                {"'o7", 9, "9'o7"}, {"'h1_F", 0, "'h1_F"}, {"12'd5", 0, "12'd5"}};
    for (const Row &row : rows) {
        VeriConstVal literal(row.text, VERI_BASED_NUM, row.size);
        EXPECT_STREQ(literal.GetLiteralText(), row.preserved) << row.text << " " << row.size;
    }
}

// ---- Sizes beyond the 28-bit field ----

TEST_F(LiteralTest, OversizedSizeWarnsWhenLocatedAndPutsTheFormatBack)
{
    // This message is reported with a format of its own, set for the id while the literal is
    // built. The loops cross a located and an unlocated literal with a format that the host did or
    // did not set beforehand.
    const char *id = "VERI-1401";
    const char *host_format = "size %s too large, %d used";
    for (unsigned located : {1u, 0u}) {
        for (const char *previous : {(const char *)nullptr, host_format}) {
            SCOPED_TRACE(std::to_string(located) + (previous ? " with a host format" : ""));
            ClearMessages();
            if (previous) MessagePrinter::SetFormatOfId(id, previous);
            TreeBuilder b(3);
            b.At(located ? 4 : 0);
            VeriConstVal literal("'h1", VERI_BASED_NUM, 300000000);
            // The size wraps at 28 bits: 300000000 - 268435456 = 31564544.
            EXPECT_EQ(literal.Size(), 31564544u);
            std::vector<std::string> expected;
            if (located)
                expected.push_back(
                    "test.v(4): WARNING: decimal constant 300000000 is too large; using 31564544 instead (VERI-1401)");
            EXPECT_EQ(Join(Messages()), Join(expected));
            // The wording above must be the literal's own even when the host has set a format, and
            // afterwards the host's format must be back, or none if there was none.
            const char *after = MessagePrinter::GetFormatOfId(id);
            if (previous) {
                EXPECT_STREQ(after, previous);
            } else {
                EXPECT_EQ(after, nullptr);
            }
            // Formats outlive the literal and the builder. Without this the host format would
            // still be set when the next pass expects none.
            MessagePrinter::ClearFormatOfId(id);
        }
    }
    TreeBuilder b(3);
    // 268435456 is exactly 2^28, so its low 28 bits are 0. A width of 0 is not kept; the literal
    // gets one bit.
    VeriConstVal exact("'h1", VERI_BASED_NUM, 268435456);
    EXPECT_EQ(exact.Size(), 1u);
    EXPECT_EQ(exact.Integer(), 1);
}

// ---- Wide values ----

// Decimal digits to binary by repeated halving of the digit string.
std::string DecimalToBinary(std::string digits)
{
    std::string bits;
    // Each pass yields one bit, the lowest first. For "6" the remainders are 0, 1 and 1 while the
    // digits go 6, 3, 1 and empty, so the bits grow from "0" to "10" to "110".
    while (!digits.empty() && digits != "0") {
        std::string half;
        int carry = 0;
        for (char c : digits) {
            // Long division by 2: the remainder of the digit to the left counts as ten here. For
            // "13" the values are 1 and 13, which give half "06" and a last remainder of 1.
            int value = carry * 10 + (c - '0');
            half += (char)('0' + value / 2);
            carry = value % 2;
        }
        bits.insert(bits.begin(), (char)('0' + carry));
        // Leading zeros must go, or the digit string would never become empty and the loop would
        // not end.
        size_t first = half.find_first_not_of('0');
        digits = first == std::string::npos ? "" : half.substr(first);
    }
    return bits.empty() ? "0" : bits;
}

// The printed digits of a known value: a leading run of zeros shows one zero.
std::string Compressed(std::string bits, unsigned size)
{
    // With size 8, "101" is first filled to 00000101 and then shortened to 0101. With size 3 its
    // top bit is 1 and it comes back unchanged. Bits longer than the size are not cut here; the
    // caller does that.
    if (bits.size() < size) bits.insert(0, size - bits.size(), '0');
    if (bits[0] == '1') return bits;
    size_t first = bits.find_first_not_of('0');
    return first == std::string::npos ? "0" : "0" + bits.substr(first);
}

TEST_F(LiteralTest, WideValuesMatchAReference)
{
    TreeBuilder b(3);
    // 1,233 decimal digits (just below 2^4096) of size 4096.
    std::string digits;
    // A fixed seed gives the same digits on each run, so a failure can be repeated.
    unsigned seed = 12345;
    for (unsigned i = 0; i < 1233; i++) {
        seed = seed * 1103515245u + 12345u;
        // The first digit is fixed at 1 so that the number really has 1,233 digits. The others
        // come from the upper half of the generator, whose low bits repeat after short periods.
        digits += (char)('0' + (i ? (seed >> 16) % 10 : 1));
    }
    VeriConstVal decimal(("'d" + digits).c_str(), VERI_BASED_NUM, 4096);
    EXPECT_EQ(Printed(&decimal), "4096'b" + Compressed(DecimalToBinary(digits), 4096));
    EXPECT_TRUE(Messages().empty());

    // 65,536 bits of hexadecimal digits.
    static const char *const nibbles[] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                          "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    // The leading 8 sets the top bit, and 16,384 digits of 4 bits fill the 65,536 exactly. There
    // is then no run of zeros to shorten, and the bits are compared without Compressed.
    std::string hex = "8", bits = "1000";
    for (unsigned i = 1; i < 16384; i++) {
        seed = seed * 1103515245u + 12345u;
        unsigned nibble = (seed >> 16) & 15;
        hex += "0123456789abcdef"[nibble];
        bits += nibbles[nibble];
    }
    VeriConstVal wide(("'h" + hex).c_str(), VERI_BASED_NUM, 65536);
    EXPECT_EQ(Printed(&wide), "65536'b" + bits);

    // A decimal value with bits above its size keeps the bits below it.
    std::string big = digits + digits;
    VeriConstVal cut(("'d" + big).c_str(), VERI_BASED_NUM, 100);
    std::string all = DecimalToBinary(big);
    // The reference keeps its last 100 characters, which are the low 100 bits.
    EXPECT_EQ(Printed(&cut), "100'b" + Compressed(all.substr(all.size() - 100), 100));
    // The list was not cleared after the earlier literals, so the single message also shows that
    // the hexadecimal one gave none.
    EXPECT_EQ(Messages().size(), 1u);
}

// ---- Strings ----

TEST_F(LiteralTest, StringLiterals)
{
    TreeBuilder b(3);
    // Escapes are read before the size is counted. The third row yields A from octal 101, A from
    // hex 41, the byte 4, then x, g and q with their backslashes dropped: six characters, 48 bits.
    // A backslash before a newline removes both, and \400 is 256, which leaves 0 in one byte.
    const struct {
        const char *text;
        // When 1, an octal escape only loses its backslash, so \101 becomes three characters of 24
        // bits, while \n is still read as a newline.
        unsigned raw;
        // Control characters print as escapes, the byte 255 prints as itself, and a string holding
        // a single zero byte prints as empty although its size is 8.
        const char *printed;
        unsigned size;
    } rows[] = {
        {"ab", 0, "\"ab\"", 16},
        {"", 0, "\"\"", 0},
        {"\\101\\x41\\x4\\xg\\q", 0, "\"AA\\004xgq\"", 48},
        {"\\101", 1, "\"101\"", 24},
        {"\\n\\101", 1, "\"\\n101\"", 32},
        {"a\\\nb", 0, "\"ab\"", 16},
        {"\\t\\\"\\\\", 0, "\"\\t\\\"\\\\\"", 24},
        {"\\0", 0, "\"\"", 8},
        {"\\001\\377", 0, "\"\\001\xff\"", 16},
        {"\\400", 0, "\"\"", 8},
        {"\\x7fZ", 0, "\"\\177Z\"", 16},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        VeriConstVal literal(row.text, VERI_STRING_LITERAL, 0, row.raw);
        EXPECT_TRUE(literal.IsStringLiteral());
        EXPECT_EQ(literal.Size(), row.size);
        EXPECT_EQ(Printed(&literal), row.printed);
        // An empty string has Size 0 but evaluates to 8 bits, the width of one character.
        EXPECT_EQ(literal.EvaluateSize(), row.size ? row.size : 8u);
    }
    // The first character is the most significant byte.
    VeriConstVal ab("ab", VERI_STRING_LITERAL);
    EXPECT_EQ(ab.GetValueBits()[0], 'b');
    EXPECT_EQ(ab.GetValueBits()[1], 'a');
    // A zero byte follows the last character in the value.
    EXPECT_EQ(ab.GetValueBits()[2], 0);
    EXPECT_EQ(ab.Integer(), ('a' << 8) | 'b');
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LiteralTest, OverlongStringKeepsItsLowOrderEnd)
{
    TreeBuilder b(3);
    // The most characters whose bits fit a 28-bit size: 33554431 * 8 = 268435448, where one more
    // would make 268435456, or 2^28.
    const unsigned long limit = (1ul << 25) - 1;
    std::string text(limit + 5, 'a');
    // HEAD! covers exactly the five characters too many, and tail marks the end that must survive.
    text.replace(0, 5, "HEAD!");
    text.replace(text.size() - 4, 4, "tail");
    VeriConstVal literal(text.c_str(), VERI_STRING_LITERAL);
    EXPECT_EQ(literal.Size(), limit * 8);
    EXPECT_EQ(literal.GetValueBits()[0], 'l');
    EXPECT_EQ(literal.GetValueBits()[limit - 1], 'a');   // the first five characters are gone
    // The message quotes the first 40 characters, HEAD! and 35 times a, and then an ellipsis.
    EXPECT_EQ(Join(Messages()), Join({std::string("test.v(1): WARNING: literal value HEAD!") + std::string(35, 'a') +
                                      "... truncated to fit in 268435448 bits (VERI-1208)"}));
}

// ---- Integers, reals and time literals ----

TEST_F(LiteralTest, IntegerRealAndTimeLiterals)
{
    TreeBuilder b(3);
    // Halves round away from zero, values outside the int range stop at its ends, and NaN gives 0.
    // The smallest int is written as a difference because 2147483648 does not fit an int.
    const struct {
        double value;
        int integer;
        const char *printed;
    } reals[] = {
        {2.5, 3, "2.5"},
        {-2.5, -3, "-2.5"},
        {1e30, 2147483647, "1.0E+30"},
        {-1e30, -2147483647 - 1, "-1.0E+30"},
        {2147483646.6, 2147483647, "2147483646.6"},
        {std::numeric_limits<double>::quiet_NaN(), 0, nullptr},
        {0.49, 0, "0.49"},
    };
    for (const auto &row : reals) {
        SCOPED_TRACE(row.value);
        VeriRealVal real(row.value);
        EXPECT_EQ(real.Integer(), row.integer);
        // The NaN row has no expected text, so its printed form is not compared.
        if (row.printed) {
            EXPECT_EQ(Printed(&real), row.printed);
        }
        EXPECT_TRUE(real.IsRealVal() && real.IsConst() && real.IsConstExpr());
        EXPECT_EQ(real.EvaluateSize(), 64u);
    }
    VeriIntVal five(5);
    EXPECT_EQ(Printed(&five), "5");
    EXPECT_TRUE(five.IsUnsized());
    // Unlike an unsized based literal, a plain integer asks for a context type only when the
    // argument is 1.
    EXPECT_FALSE(five.NeedsContextType(0));
    EXPECT_TRUE(five.NeedsContextType(1));

    // The number before step is read as digits: 001step passes as 1, while 1.0step and a missing
    // number are reported. Reported literals remain step literals and print as written.
    const struct {
        const char *text;
        unsigned step;
        std::vector<std::string> messages;
    } times[] = {
        {"1step", 1, {}},
        {"001step", 1, {}},
        {"10ns", 0, {}},
        {"2step", 1, {"test.v(1): ERROR: time unit 'step' should appear as '1step' (VERI-2551)"}},
        {"1.0step", 1, {"test.v(1): ERROR: time unit 'step' should appear as '1step' (VERI-2551)"}},
        {"step", 1, {"test.v(1): ERROR: time unit 'step' should appear as '1step' (VERI-2551)"}},
    };
    for (const auto &row : times) {
        SCOPED_TRACE(row.text);
        ClearMessages();
        VeriTimeLiteral time(b.Str(row.text));
        EXPECT_EQ(time.IsStepLiteral(), row.step);
        EXPECT_EQ(Printed(&time), row.text);
        EXPECT_EQ(Join(Messages()), Join(row.messages));
    }
}

// ---- The parser's form: size, base and digits apart ----

TEST_F(LiteralTest, ScannedPartsReadAsTheJoinedText)
{
    // The common forms are built straight from their value; every literal must still come
    // out as the joined base and digits read with the size: bits, marks, printed and
    // preserved text and messages. The rows sit at the edges of that path (64 bits,
    // truncation of a whole or a partial digit, decimal values past 64 bits) and just
    // outside it (x and z, bad digits, more than 64 bits, a size of 0).
    const struct {
        // -1 stands for no size and 0 for a size written as 0.
        int size;
        const char *base, *digits;
    } rows[] = {
        {8, "'h", "FF"},       {2, "'h", "F"},          {3, "'h", "F"},          {4, "'h", "0F"},
        {4, "'h", "1F"},       {16, "'H", "aB"},        {2, "'o", "7"},          {3, "'o", "17"},
        {6, "'O", "0_77"},     {1, "'b", "1"},          {2, "'b", "0001"},       {8, "'b", "1_0000_0001"},
        {4, "'SB", "1101"},    {32, "'sh", "80000001"}, {4, "'sd", "5"},         {8, "'d", "255"},
        {8, "'d", "256"},      {8, "'d", "0_000"},      {64, "'h", "FFFF_FFFF_FFFF_FFFF"},
        {64, "'h", "1_0000_0000_0000_0000"},            {63, "'h", "8000000000000000"},
        {64, "'d", "18446744073709551615"},             {64, "'d", "18446744073709551616"},
        {64, "'d", "99999999999999999999999"},          {33, "'d", "8589934591"},
        {64, "'o", "1777777777777777777777"},           {64, "'o", "2777777777777777777777"},
        {-1, "'h", "123456789"},                        {-1, "'h", "1_2345_6789_abcd_ef01"},
        {-1, "'h", "12345678901234567"},                {-1, "'b", "1"},
        {-1, "'o", "7"},       {-1, "'d", "4294967296"}, {-1, "'sd", "4294967295"},
        // Outside the direct path.
        {65, "'h", "1"},       {8, "'b", "x1"},         {8, "'h", "z?"},         {8, "'h", "G1"},
        {8, "'d", "1a"},       {8, "'o", "19"},         {2, "'b", "12"},         {8, "'d", "x"},
        {0, "'h", "F"},        {0, "'sd", "3"},
    };
    TreeBuilder b(3);
    for (const auto &row : rows) {
        const std::string joined = std::string(row.base) + row.digits;
        SCOPED_TRACE(std::to_string(row.size) + joined);
        RuntimeVariables::SetInt("veri_preserve_literals", 0);
        ClearMessages();
        // The joined constructor has one value for a missing size, so -1 and 0 both become 0 here.
        VeriConstVal whole(joined.c_str(), VERI_BASED_NUM, row.size > 0 ? (unsigned)row.size : 0);
        // Kept as a string now, because the list is cleared before the second literal reports into
        // it.
        const std::string whole_messages = Join(Messages());
        ClearMessages();
        VeriConstVal parts(row.size, row.base, row.digits);
        EXPECT_EQ(Join(Messages()), whole_messages);
        EXPECT_EQ(parts.Size(), whole.Size());
        EXPECT_EQ(Printed(&parts), Printed(&whole));
        EXPECT_EQ(parts.Integer(), whole.Integer());
        EXPECT_EQ(parts.IsSignedLiteral(), whole.IsSignedLiteral());
        EXPECT_EQ(parts.IsBasedUnsized(), whole.IsBasedUnsized());
        EXPECT_EQ(parts.HasXZ(), whole.HasXZ());
        EXPECT_EQ(parts.IsZero(), whole.IsZero());
        RuntimeVariables::SetInt("veri_preserve_literals", 1);
        EXPECT_STREQ(parts.GetLiteralText(), whole.GetLiteralText());
        // The value plane holds nothing at or above the size.
        const unsigned char *bits = parts.GetValueBits();
        // The check reads up to byte Size() / 8 + 2, so the buffer must reach that far. For 8 bits
        // it looks at bits 8 to 31.
        for (unsigned i = parts.Size(); i < (parts.Size() / 8 + 3) * 8; i++) EXPECT_EQ((bits[i / 8] >> (i % 8)) & 1, 0) << i;
    }
    // Known values at the 64-bit edge, so that an error shared with the joined reader shows.
    RuntimeVariables::SetInt("veri_preserve_literals", 0);
    // 18446744073709551617 is 2^64 + 1, so 64 bits keep the value 1, printed as 01. The message
    // column holds just the middle of the warning.
    const struct {
        int size;
        const char *base, *digits, *printed, *message;
    } known[] = {
        {64, "'h", "8000_0000_0000_0001", "64'b1000000000000000000000000000000000000000000000000000000000000001", nullptr},
        {64, "'d", "18446744073709551617", "64'b01", "'d18446744073709551617 truncated to fit in 64 bits"},
        {3, "'h", "F", "3'b111", "'hF truncated to fit in 3 bits"},
    };
    for (const auto &row : known) {
        SCOPED_TRACE(row.digits);
        ClearMessages();
        VeriConstVal literal(row.size, row.base, row.digits);
        EXPECT_EQ(Printed(&literal), row.printed);
        std::vector<std::string> expected;
        if (row.message) expected.push_back(std::string("test.v(1): WARNING: literal value ") + row.message + " (VERI-1208)");
        EXPECT_EQ(Join(Messages()), Join(expected));
    }
}

} // namespace
