// Four-state bit strings of constant evaluation: literal reading, conversions, texts,
// bitwise, reductions, arithmetic, relations and case matching as one table of cases;
// the arithmetic against 128-bit machine arithmetic on random operands and against the
// division identity on wide ones; the bounded power; and the width limit.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriUtil_Stat.h"

namespace {

using u128 = unsigned __int128;
using i128 = __int128;

// Copies a returned C string into a std::string and frees the original, so a test can compare it
// without keeping the pointer. A null result becomes "<null>", which no bit string can equal. The
// copy ends at the first NUL, so text with embedded NULs can't go through here.
std::string Take(char *text)
{
    std::string s = text ? text : "<null>";
    Strings::free(text);
    return s;
}

std::string Num(long long v) { return std::to_string(v); }

// 'n' copies of c.
std::string Rep(size_t n, char c) { return std::string(n, c); }

// The call is stored as a function so that it runs inside the loop, under its own trace label.
// Results are plain strings, which lets one case join bits, counts and flags into a single
// expected text.
struct Case {
    const char *what;
    std::function<std::string()> run;
    std::string expected;
};

TEST(BitStrings, EdgeCases)
{
    using B = BitStrings;
    // 7 is neither 0 nor 1, so a case can tell a sign that was written from one that was left
    // alone.
    unsigned is_signed = 7;
    // For Power a last argument of 0 asks for the exact result. 2 to the 3 then has 7 digits, two
    // significant base bits times 3 plus one, giving 0001000; widths 5 and 3 keep the low digits
    // 01000 and 000. Divide truncates toward zero, so -7 by 2 is 1101, which is -3, and Modulo
    // leaves -1.
    const std::vector<Case> cases = {
        // Reading literals.
        {"4'b1_0_1", [] { return Take(B::LiteralToBin("4'b1_0_1", nullptr, 0)); }, "0101"},
        {"4'sb1_0_1 zero-extends before the sign",
         [&] {
             // The last character of the expected text is the sign flag and not a bit: 0101
             // followed by 1.
             const std::string bits = Take(B::LiteralToBin("4'sb1_0_1", &is_signed, 0));
             return bits + Num(is_signed);
         }, "01011"},
        {"8'sb1", [] { return Take(B::LiteralToBin("8'sb1", nullptr, 0)); }, "00000001"},
        {"'sh8 at hint 64", [] { return Take(B::LiteralToBin("'sh8", nullptr, 64)); }, Rep(60, '0') + "1000"},
        {"8'bx", [] { return Take(B::LiteralToBin("8'bx", nullptr, 0)); }, "xxxxxxxx"},
        {"8'bx1", [] { return Take(B::LiteralToBin("8'bx1", nullptr, 0)); }, "xxxxxxx1"},
        {"4'hz", [] { return Take(B::LiteralToBin("4'hz", nullptr, 0)); }, "zzzz"},
        {"2'hF keeps the low bits", [] { return Take(B::LiteralToBin("2'hF", nullptr, 0)); }, "11"},
        {"'b? unsized", [] { return Take(B::LiteralToBin("'b?", nullptr, 0)); }, Rep(32, 'z')},
        {"'1 at hint 5 leaves the sign", [&] {
             // Set again because the signed literal case writes to the same variable. The expected
             // text ends in 7, which shows that '1 does not touch it.
             is_signed = 7;
             const std::string bits = Take(B::LiteralToBin("'1", &is_signed, 5));
             return bits + Num(is_signed);
         }, "111117"},
        {"'x unsized", [] { return Take(B::LiteralToBin("'x", nullptr, 0)); }, Rep(32, 'x')},
        {"8'dx", [] { return Take(B::LiteralToBin("8'dx", nullptr, 0)); }, "xxxxxxxx"},
        {"8'd2_55", [] { return Take(B::LiteralToBin("8'd2_55", nullptr, 0)); }, "11111111"},
        {"12 is no literal", [] { return Take(B::LiteralToBin("12", nullptr, 0)); }, "<null>"},
        {"'2 is no literal", [] { return Take(B::LiteralToBin("'2", nullptr, 0)); }, "<null>"},
        {"size 2^31", [] { return Take(B::LiteralToBin("2147483648'b1", nullptr, 0)); }, "<null>"},
        {"size above the width limit", [] { return Take(B::LiteralToBin("16777216'b1", nullptr, 0)); }, "<null>"},
        // Digits.
        {"hex a_?X", [] {
             // The underscore adds no digits: a gives 1010, ? gives zzzz and X gives xxxx, so the
             // length is 12 and not 16.
             unsigned length = 0;
             const std::string bits = Take(B::HexToBin("a_?X", &length));
             return bits + " " + Num(length);
         }, "1010zzzzxxxx 12"},
        {"octal 7z", [] { return Take(B::OctToBin("7z", nullptr)); }, "111zzz"},
        // Characters are bytes as they are: a backslash before 0 or n is two characters, a
        // NUL is one (counted, so it is no end).
        {"ascii a\\0", [] { return Take(B::AsciiToBin("a\\0", 3)); }, "01100001" "01011100" "00110000"},
        {"ascii \\n", [] { return Take(B::AsciiToBin("\\n", 0)); }, "01011100" "01101110"},
        {"ascii NUL counted", [] { return Take(B::AsciiToBin("a\0b", 3)); }, "01100001" + Rep(8, '0') + "01100010"},
        {"ascii up to NUL", [] { return Take(B::AsciiToBin("a\0b", 0)); }, "01100001"},
        {"ascii back with NUL", [] {
             // Starts at 9 so that a count which was never written would show.
             unsigned long count = 9;
             // The input has 23 digits, as the first character comes without its leading zero:
             // 1100001 is still read as 97. The pointer is kept raw here because Take would stop
             // at the NUL in the middle.
             char *text = B::BinToAscii(("1100001" + Rep(8, '0') + "01011100").c_str(), &count);
             std::string shown;
             // The loop is bounded by the count and not by a NUL. The cast keeps bytes above 127
             // from printing as negative numbers.
             for (unsigned long i = 0; text && i < count; i++) shown += Num((unsigned char)text[i]) + " ";
             Strings::free(text);
             return shown + "count " + Num((long long)count);
         }, "97 0 92 count 3"},
        {"ascii of x", [] {
             // An x can't be part of a character, so there is no text, and the count has to be set
             // to 0 rather than keep its 9.
             unsigned long count = 9;
             const std::string text = Take(B::BinToAscii("1x", &count));
             return text + " " + Num((long long)count);
         }, "<null> 0"},
        // Numbers from bits.
        {"BinToLong of signed 1", [] { return Num(B::BinToLong("1", 1)); }, "-1"},
        {"BinToInt of 40 bits", [] { return Num(B::BinToInt(("11111111" + Rep(31, '0') + "1").c_str(), 0)); }, "1"},
        {"BinToULong of 70 bits", [] { return Num((long long)B::BinToULong(("111111" + Rep(63, '0') + "1").c_str())); }, "1"},
        {"BinToInt of 1x", [] { return Num(B::BinToInt("1x", 0)); }, "3"},
        {"BinToLong of 1x", [] { return Num(B::BinToLong("1x", 0)); }, "2"},
        {"BinToInt counts x and z", [] { return Num(B::BinToInt("1x0z", 0)); }, "13"},
        {"BinToInt of null", [] { return Num(B::BinToInt(nullptr, 1)); }, "0"},
        {"BinToReal signed", [] { return Num((long long)B::BinToReal("1010", 1)); }, "-6"},
        {"BitsToReal", [] { return Num((long long)(B::BitsToReal(Take(B::RealToBits(2.5)).c_str()) * 2)); }, "5"},
        {"Clog2", [] {
             // The logarithm is rounded up: 4 gives 2 and 5 gives 3, while 8 gives 3 whatever
             // zeros stand before it. 0, 1 and a string with an x give 0.
             std::string s;
             for (const char *bits : {"0", "1", "10", "11", "100", "101", "0001000", "1x"}) s += Num(B::Clog2(bits));
             return s;
         }, "00122330"},
        // Numbers to bits.
        {"UIntToBin 10", [] { return Take(B::UIntToBin(10)); }, Rep(28, '0') + "1010"},
        {"UIntToBin INT_MIN", [] { return Take(B::UIntToBin((uint32_t)INT32_MIN)); }, "1" + Rep(31, '0')},
        {"LongToBin -1", [] { return Take(B::LongToBin(-1)); }, Rep(64, '1')},
        // Texts.
        {"hex xxxxzzzz0101", [] { return Take(B::BinToHex("xxxxzzzz0101")); }, "xz5"},
        {"hex 1xxx", [] { return Take(B::BinToHex("1xxx")); }, "X"},
        {"hex xz", [] { return Take(B::BinToHex("xz")); }, "X"},
        {"hex zz11", [] { return Take(B::BinToHex("zz11")); }, "Z"},
        {"hex 10", [] { return Take(B::BinToHex("10")); }, "2"},
        {"hex zzzzzz", [] { return Take(B::BinToHex("zzzzzz")); }, "zz"},
        {"hex 0z and x0", [] { return Take(B::BinToHex("0z")) + Take(B::BinToHex("x0")); }, "ZX"},
        {"hex 11111010", [] { return Take(B::BinToHex("11111010")); }, "FA"},
        {"hex empty and null", [] { return Take(B::BinToHex("")) + Take(B::BinToHex(nullptr)); }, "<null>"},
        {"octal groups", [] {
             // Digits are grouped in threes from the right, so xxxxzzzz0101 splits into xxx, xzz,
             // zz0 and 101 and reads xXZ5. A group of one unknown kind gives a small letter and a
             // mixed group a capital, where x wins over z. A short group on the left is judged by
             // the bits it has: 1xxx is 1x.
             std::string s;
             for (const char *bits : {"xxxxzzzz0101", "1xxx", "xz", "zz11", "10", "zzzzzz", "0z", "x0", "11111010"})
                 s += Take(B::BinToOct(bits)) + " ";
             return s;
         }, "xXZ5 1x X zZ 2 zz Z X 372 "},
        // Display widths.
        {"fit widths", [] {
             std::string s;
             // The second value is the width, and 0 asks for the shortest form. That drops leading
             // zeros and shortens a leading run of x or z to one letter: 0xx0 becomes x0. A larger
             // width pads with blanks, as 101 at 5 does. A smaller one cuts off leading zeros but
             // no significant digit, so 000101 stays 101 at 2.
             const std::pair<const char *, unsigned> fits[] = {
                 {"000101", 0}, {"0xx0", 0}, {"0000", 0}, {"101", 5},  {"000101", 2}, {"000101", 4},
                 {"zzz1", 0},   {"0000000a", 0}, {"xxx", 1}, {"", 0}, {"", 2},      {"12", 2}};
             // The function gets a heap copy that the test does not free itself; just the returned
             // text is freed, through Take.
             for (const auto &f : fits) s += "[" + Take(B::FitToWidth(Strings::dup(f.first), f.second)) + "]";
             return s + Take(B::FitToWidth(nullptr, 3));
         }, "[101][x0][0][  101][101][0101][z1][a][x][][  ][12]<null>"},
        {"classes", [] {
             std::string s;
             // Three flags for each string, in the order of the calls: zZ gives 011, since it is
             // all z and has a z without an x, while zx gives 000, since the x rules out the last
             // flag as well.
             for (const char *bits : {"xX", "zZ", "z1", "zx", "01", ""})
                 s += Num(B::IsAllX(bits)) + Num(B::IsAllZ(bits)) + Num(B::HasZWithoutX(bits)) + " ";
             return s + Num(B::IsAllX(nullptr)) + Num(B::IsZero(nullptr)) + Num(B::HasXZ("0?"));
         }, "100 011 001 000 000 110 011"},
        // Width and sign.
        {"resize 1x extended", [] { return Take(B::Resize("1x", 4, 1)); }, "111x"},
        {"resize 1x zero-filled", [] { return Take(B::Resize("1x", 4, 0)); }, "001x"},
        {"resize 0101 to 2", [] { return Take(B::Resize("0101", 2, 1)); }, "01"},
        {"negate", [] { return Take(B::Negate("0000")) + Take(B::Negate("1000")) + Take(B::Negate("0001")); },
         "000010001111"},
        {"increment of nothing", [] { return Take(B::Increment("")); }, "<null>"},
        // Bitwise.
        {"and or xor xnor merge", [] {
             // The columns pair known and unknown bits, and z counts as x. A known bit that
             // settles the result wins: x and 0 is 0, 1 or z is 1. Merge keeps a bit where both
             // sides have the same known value and gives x elsewhere.
             const char *a = "0011xx1x", *b = "01010x0z";
             return Take(B::BitAnd(a, b)) + " " + Take(B::BitOr(a, b)) + " " + Take(B::BitXor(a, b)) + " " +
                    Take(B::BitXnor(a, b)) + " " + Take(B::Merge(a, b)) + " " + Take(B::BitNot("01xz"));
         }, "00010x0x 0111xx1x 0110xx1x 1001xx0x 0xx1xxxx 10xx"},
        {"bitwise widths differ", [] { return Take(B::BitAnd("01", "1")); }, "<null>"},
        {"shift 1011", [] {
             // The second argument is 1 for left and 0 for right, the last one the fill. Shifting
             // 1011 by 9 pushes out every bit: right with fill 1 gives 1111, but left gives 0000,
             // so the fill does not apply to left shifts.
             return Take(B::Shift("1011", 1, 1, '0')) + " " + Take(B::Shift("1011", 0, 1, '1')) + " " +
                    Take(B::Shift("1011", 1, 9, '1')) + " " + Take(B::Shift("1011", 0, 9, '1'));
         }, "0110 1101 0000 1111"},
        // Reductions and logical operators.
        {"reductions", [] {
             // An unknown bit makes the result x unless a known bit decides: the 0 in 1x0 settles
             // the and, the 1 in 01 settles the logical or, and 1z leaves the xor open.
             return Take(B::ReduceXor("1101")) + Take(B::ReduceXor("1z")) + Take(B::ReduceAnd("1x0")) +
                    Take(B::ReduceOr("0x")) + Take(B::LogicalAnd("0x", "00")) + Take(B::LogicalOr("0x", "01")) +
                    Take(B::LogicalNot("0x")) + Take(B::ReduceAnd(""));
         }, "1x0x01x1"},
        // Addition and subtraction.
        {"add wraps", [] { return Take(B::Add("1111", "0001", '0')); }, "0000"},
        {"add with carry", [] { return Take(B::Add("0001", "0001", '1')); }, "0011"},
        {"subtract wraps", [] { return Take(B::Subtract("0000", "0001", '0')); }, "1111"},
        {"add widths differ", [] { return Take(B::Add("111", "1", '0')); }, "<null>"},
        // Products.
        {"multiply by zero", [] { return Take(B::Multiply("000", "101")); }, "0"},
        {"multiply 3 by 3", [] { return Take(B::Multiply("11", "11")); }, "1001"},
        {"signed multiply -1 by 1", [] { return Take(B::SignedMultiply("11", "01")); }, "1111"},
        // Quotients and remainders.
        {"divide 7 by 2", [] { return Take(B::Divide("0111", "0010", 0)); }, "0011"},
        {"divide -7 by 2", [] { return Take(B::Divide("1001", "0010", 1)); }, "1101"},
        {"divide -8 by -1", [] { return Take(B::Divide("1000", "1111", 1)); }, "1000"},
        {"divide by zero", [] { return Take(B::Divide("0101", "0000", 0)); }, "xxxx"},
        {"divide 1 by 4", [] { return Take(B::Divide("01", "0100", 0)); }, "0000"},
        {"modulo -7 by 2", [] { return Take(B::Resize(Take(B::Modulo("1001", "0010", 1)).c_str(), 4, 1)); }, "1111"},
        {"modulo by zero", [] { return Take(B::Modulo("0101", "000", 0)); }, "xxxx"},
        // Powers.
        {"0 to the 0", [] { return Take(B::Power("0", "0", 0, 0, 0)); }, "01"},
        {"0 to the 3", [] { return Take(B::Power("00", "11", 0, 0, 0)); }, "0"},
        {"0 to the -1", [] { return Take(B::Power("00", "11", 0, 1, 0)); }, "x"},
        {"3 to the -1", [] { return Take(B::Power("011", "11", 1, 1, 0)); }, "0"},
        {"-1 to the -3", [] { return Take(B::Power("1111", "1101", 1, 1, 0)); }, "1111"},
        {"2 to the 3", [] { return Take(B::Power("10", "11", 0, 0, 0)); }, "0001000"},
        {"2 to the 3 at 5 bits", [] { return Take(B::Power("10", "11", 0, 0, 5)); }, "01000"},
        {"2 to the 3 at 3 bits", [] { return Take(B::Power("10", "11", 0, 0, 3)); }, "000"},
        {"-2 to the 3", [] { return Take(B::Power("110", "011", 1, 0, 0)); }, "1111000"},
        {"powers of narrow operands", [] {
             // 3^5 and (-3)^3 from 4-bit operands.
             return Take(B::PowerBySquaring("0011", "101", 0, 5)) + " " +
                    Num(B::BinToLong(Take(B::PowerBySquaring("1101", "11", 1, 3)).c_str(), 1));
         }, "011110011 -27"},
        // Relations.
        {"less than signed and unsigned", [] {
             // 1000 is -8 when signed and 8 when not, so the same pair with 0111 gives 1 and then
             // 0 for less than. The equal pair 0101 separates the strict relation from the one
             // that includes equality.
             return Take(B::LessThan("1000", "0111", 1)) + Take(B::LessThan("1000", "0111", 0)) +
                    Take(B::LessThan("0101", "0101", 0)) + Take(B::GreaterEqual("0101", "0101", 0)) +
                    Take(B::LessEqual("1000", "0111", 0)) + Take(B::GreaterThan("1000", "0111", 1));
         }, "100100"},
        {"relations widths differ", [] { return Take(B::LessThan("10", "1", 0)); }, "<null>"},
        // Known bits that differ decide whatever unknown bits stand beside them.
        {"== x1 x0", [] { return Take(B::Equal("x1", "x0", 272)); }, "0"},
        {"== x1 x1", [] { return Take(B::Equal("x1", "x1", 272)); }, "x"},
        {"==? x1 00", [] { return Take(B::Equal("x1", "00", 551)); }, "0"},
        {"== 1x 0x", [] { return Take(B::Equal("1x", "0x", 272)); }, "0"},
        {"=== 1X 1x", [] { return Take(B::Equal("1X", "1x", 270)); }, "1"},
        {"==? 1x 10", [] { return Take(B::Equal("1x", "10", 551)); }, "x"},
        {"==? 10 1x", [] { return Take(B::Equal("10", "1x", 551)); }, "1"},
        {"equal token", [] { return Take(B::Equal("1", "1", 262)); }, "<null>"},
        {"!= 1 11", [] { return Take(B::NotEqual("1", "11", 273)); }, "0"},
        {"!== x", [] { return Take(B::NotEqual("0x", "0X", 271)) + Take(B::NotEqual("1x", "0x", 273)); }, "01"},
        // Case items.
        {"case items", [] {
             // The last argument selects the rule. For 1x0 against 100, 300 accepts the x while
             // 301 and 299 refuse it; 301 takes z against ?, and 299 treats z and Z as the same. 1
             // against 1 under 587 answers 0, and so do operands of different widths under 300.
             return Num(B::CaseMatch("1x0", "100", 300)) + Num(B::CaseMatch("1x0", "100", 301)) +
                    Num(B::CaseMatch("1x0", "100", 299)) + Num(B::CaseMatch("1z", "1?", 301)) +
                    Num(B::CaseMatch("1z", "1Z", 299)) + Num(B::CaseMatch("1", "1", 587)) +
                    Num(B::CaseMatch("", "", 299)) + Num(B::CaseMatch("1", "01", 300));
         }, "10011010"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), c.expected);
    }
}

// ---- Against 128-bit machine arithmetic ----

std::string Bits(u128 value, unsigned width)
{
    // The first character is the most significant, so bit k goes to position width - 1 - k: 5 at
    // width 4 is 0101. Higher bits of the value are dropped. The width may be at most 128, because
    // a longer shift of the 128-bit type is undefined.
    std::string s(width, '0');
    for (unsigned k = 0; k < width; k++)
        if ((value >> k) & 1) s[width - 1 - k] = '1';
    return s;
}

// The value of a binary string of at most 128 characters (x counts as 0).
u128 Value(const std::string &bits)
{
    u128 v = 0;
    for (char c : bits) v = (v << 1) | (c == '1' ? 1 : 0);
    return v;
}

// Reads the low width bits as two's complement by flipping the sign bit and taking its weight off
// again. At width 4, 1001 becomes 0001, and 1 - 8 is -7; 0111 becomes 1111, and 15 - 8 is 7. The
// value must have no bits above the width, and the width must be at least 1.
i128 SignedOf(u128 value, unsigned width)
{
    const u128 sign = (u128)1 << (width - 1);
    return (i128)(value ^ sign) - (i128)sign;
}

// The full width is a case of its own because shifting by 128 is undefined. It does occur:
// products of 64-bit operands are masked at 2 * w = 128.
u128 Mask(unsigned width) { return width >= 128 ? ~(u128)0 : (((u128)1 << width) - 1); }

// Operands stop at 64 bits so that even the full product fits the 128-bit type, and machine
// results can serve as the expected values.
TEST(BitStrings, ArithmeticMatchesMachineArithmetic)
{
    // The fixed seed gives the same operands in every run, so a failing round can be repeated.
    std::mt19937_64 random(20240617);
    for (unsigned round = 0; round < 4000; round++) {
        // The width goes through 1 to 64 and the sign changes after each such pass, so every width
        // is tested both signed and unsigned.
        const unsigned w = 1 + round % 64;
        const unsigned s = (round / 64) % 2;
        const u128 mask = Mask(w);
        u128 a = random() & mask, b = random() & mask;
        // These three overrides may meet, and the later one wins for b. When round is a multiple
        // of 143, a is the most negative value and b is all ones, which when signed is the
        // overflowing quotient: -8 by -1 at 4 bits wraps back to 1000.
        if (round % 7 == 0) b &= Mask(1 + random() % w);   // short divisors
        if (round % 11 == 0) a = (u128)1 << (w - 1);         // the most negative value
        if (round % 13 == 0) b = mask;                        // minus one
        const std::string A = Bits(a, w), B = Bits(b, w);
        // Unsigned operands of at most 64 bits stay non-negative in the signed 128-bit type, so
        // the same division, remainder and comparisons serve both kinds.
        const i128 sa = s ? SignedOf(a, w) : (i128)a, sb = s ? SignedOf(b, w) : (i128)b;
        SCOPED_TRACE(A + (s ? " signed " : " unsigned ") + B);

        EXPECT_EQ(Take(BitStrings::Add(A.c_str(), B.c_str(), '0')), Bits((a + b) & mask, w));
        EXPECT_EQ(Take(BitStrings::Subtract(A.c_str(), B.c_str(), '0')), Bits((a - b) & mask, w));
        const std::string product = Take(BitStrings::Multiply(A.c_str(), B.c_str()));
        // A zero operand gives the single digit 0, not 2 * w zeros. All other products have the
        // full double width.
        EXPECT_EQ(product, a && b ? Bits(a * b, 2 * w) : "0");
        const std::string signed_product = Take(BitStrings::SignedMultiply(A.c_str(), B.c_str()));
        // SignedOf is used whatever s is, since this multiplication is signed by itself. The
        // largest magnitude, 2^63 times 2^63, is 2^126 and still fits.
        EXPECT_EQ(signed_product, a && b ? Bits((u128)(SignedOf(a, w) * SignedOf(b, w)) & Mask(2 * w), 2 * w) : "0");

        const std::string quotient = Take(BitStrings::Divide(A.c_str(), B.c_str(), s));
        const std::string remainder = Take(BitStrings::Modulo(A.c_str(), B.c_str(), s));
        // Split off first because dividing by zero is undefined for the machine types; the bit
        // strings answer with w digits of x instead.
        if (!b) {
            EXPECT_EQ(quotient, Rep(w, 'x'));
            EXPECT_EQ(remainder, Rep(w, 'x'));
        } else {
            EXPECT_EQ(quotient, Bits((u128)(sa / sb) & mask, w));
            // The remainder may be longer than w, so its low w digits are compared. The size check
            // is fatal because a shorter string would make the start position of substr wrap
            // around.
            ASSERT_GE(remainder.size(), w);
            EXPECT_EQ(remainder.substr(remainder.size() - w), Bits((u128)(sa % sb) & mask, w));
        }

        // Amounts run from 0 to w + 2, so shifts by the whole width and beyond are covered too.
        const unsigned n = random() % (w + 3);
        EXPECT_EQ(Take(BitStrings::Shift(A.c_str(), 1, n, '0')), Bits((a << n) & mask, w));
        EXPECT_EQ(Take(BitStrings::Shift(A.c_str(), 0, n, '0')), Bits(a >> n, w));
        // Filling with the leading digit makes this an arithmetic shift. The machine amount is
        // held at w - 1, where the sign alone is left, as for every larger amount.
        EXPECT_EQ(Take(BitStrings::Shift(A.c_str(), 0, n, A[0])), Bits((u128)(SignedOf(a, w) >> (n < w ? n : w - 1)) & mask, w));

        EXPECT_EQ(Take(BitStrings::LessThan(A.c_str(), B.c_str(), s)), sa < sb ? "1" : "0");
        EXPECT_EQ(Take(BitStrings::GreaterThan(A.c_str(), B.c_str(), s)), sa > sb ? "1" : "0");
        EXPECT_EQ(Take(BitStrings::LessEqual(A.c_str(), B.c_str(), s)), sa <= sb ? "1" : "0");
        EXPECT_EQ(Take(BitStrings::GreaterEqual(A.c_str(), B.c_str(), s)), sa >= sb ? "1" : "0");
        EXPECT_EQ(Take(BitStrings::Equal(A.c_str(), B.c_str(), 272)), a == b ? "1" : "0");
        // A 64-bit unsigned value with its top bit set doesn't fit int64_t, so the expected value
        // is cast to the same wrapped number.
        EXPECT_EQ(BitStrings::BinToLong(A.c_str(), s), (int64_t)sa);
    }
}

// The magnitude of a two's complement string, one character wider so that the most
// negative value has one.
std::string MagnitudeOf(const std::string &bits, unsigned is_signed)
{
    // At four digits, negating 1000 gives 1000 again. With the extra digit, -8 is 11000 and its
    // negation 01000, which is 8. Unsigned strings are widened as well, so that all magnitudes of
    // one round have equal widths, which LessThan requires.
    const std::string wide = Take(BitStrings::Resize(bits.c_str(), bits.size() + 1, is_signed));
    return is_signed && bits[0] == '1' ? Take(BitStrings::Negate(wide.c_str())) : wide;
}

// No machine type holds operands of up to 2000 bits, so the results are checked against each
// other: quotient and remainder are right when they rebuild a and the remainder is small enough
// and has the right sign.
TEST(BitStrings, WideDivisionSatisfiesTheDivisionIdentity)
{
    std::mt19937_64 random(7);
    for (unsigned round = 0; round < 120; round++) {
        const unsigned w = 1 + (unsigned)(random() % 2000);
        const unsigned s = round % 2;
        std::string a(w, '0'), b(w, '0');
        for (char &c : a) c = (random() & 1) ? '1' : '0';
        // The divisor gets a random number of low digits and zeros above them, which gives
        // quotients of very different lengths.
        const unsigned divisor_bits = 1 + (unsigned)(random() % w);
        for (unsigned i = w - divisor_bits; i < w; i++) b[i] = (random() & 1) ? '1' : '0';
        // A divisor with leading zeros is positive, so negating about half of the signed ones
        // brings in negative divisors of small magnitude too.
        if (s && (random() & 1)) b = Take(BitStrings::Negate(b.c_str()));
        // A zero divisor would give digits of x, for which the identity can't hold.
        if (BitStrings::IsZero(b.c_str())) b[w - 1] = '1';
        SCOPED_TRACE(std::to_string(w) + (s ? " signed" : " unsigned"));

        const std::string q = Take(BitStrings::Divide(a.c_str(), b.c_str(), s));
        const std::string r_full = Take(BitStrings::Modulo(a.c_str(), b.c_str(), s));
        ASSERT_EQ(q.size(), w);
        ASSERT_GE(r_full.size(), w);
        const std::string r = r_full.substr(r_full.size() - w);
        // a = q * b + r modulo 2^w.
        const std::string qb = Take(BitStrings::Resize(Take(BitStrings::Multiply(q.c_str(), b.c_str())).c_str(), w, 0));
        // Add gives nothing for different widths, so qb was brought to w digits first, from the
        // single digit of a zero product or the 2 * w digits of others. The unsigned product
        // serves signed operands as well, because the low w digits are the same for both.
        EXPECT_EQ(Take(BitStrings::Add(qb.c_str(), r.c_str(), '0')), a);
        // |r| < |b|, and r has the sign of a.
        EXPECT_EQ(Take(BitStrings::LessThan(MagnitudeOf(r, s).c_str(), MagnitudeOf(b, s).c_str(), 0)), "1");
        // A zero remainder starts with 0 even when a is negative, so it has no sign to compare.
        if (s && !BitStrings::IsZero(r.c_str())) {
            EXPECT_EQ(r[0], a[0]);
        }
    }
}

// Squares the base for every exponent bit and multiplies it in where the bit is 1. For 3 to the 5
// at width 4: the result becomes 3, the base goes 9, then 81 masked to 1, and 3 * 1 is 3, which is
// 243 modulo 16. Products of 65-bit factors may overflow 128 bits, but the wrap leaves the low
// bits kept by the mask unchanged.
u128 PowerModulo(u128 base, uint64_t exponent, unsigned width)
{
    const u128 mask = Mask(width);
    u128 result = 1 & mask;
    base &= mask;
    for (; exponent; exponent >>= 1) {
        if (exponent & 1) result = (result * base) & mask;
        base = (base * base) & mask;
    }
    return result;
}

TEST(BitStrings, PowerKeepsToTheResultWidth)
{
    // 3^65535 modulo 2^65: the exact power would need more than four million bits.
    EXPECT_EQ(Take(BitStrings::Power("11", Rep(16, '1').c_str(), 0, 0, 65)), Bits(PowerModulo(3, 65535, 65), 65));
    // A 65-bit base to a 64-bit exponent.
    const std::string base = "1" + Rep(63, '0') + "11";
    // 64 ones are UINT64_MAX, the largest exponent PowerModulo can take.
    EXPECT_EQ(Take(BitStrings::Power(base.c_str(), Rep(64, '1').c_str(), 0, 0, 65)),
              Bits(PowerModulo(Value(base), UINT64_MAX, 65), 65));
    // A negative base with an odd exponent is negated at the width.
    EXPECT_EQ(Take(BitStrings::Power("1101", "0111", 1, 0, 12)), Bits((u128)(-2187) & Mask(12), 12));
    // A width above the exact one gives the exact power: 15 bits for a 2-bit base to the 7.
    EXPECT_EQ(Take(BitStrings::Power("1101", "0111", 1, 0, 16)), Bits((u128)(-2187) & Mask(15), 15));

    std::mt19937_64 random(99);
    for (unsigned round = 0; round < 300; round++) {
        const unsigned w = 1 + round % 64;
        const u128 base_value = random() & Mask(w);
        // The exponent is never 0 and at most 65535, which needs 16 digits; the 17 digits used
        // below therefore start with a 0.
        const uint64_t exponent = 1 + random() % 65535;
        const std::string exponent_bits = Bits(exponent, 17);
        SCOPED_TRACE(Bits(base_value, w) + " ** " + std::to_string(exponent));
        // As with products, a zero base gives the single digit 0 and not 64 of them.
        EXPECT_EQ(Take(BitStrings::Power(Bits(base_value, w).c_str(), exponent_bits.c_str(), 0, 0, 64)),
                  base_value ? Bits(PowerModulo(base_value, exponent, 64), 64) : "0");
    }
    // Without a width, beyond the width limit: nothing.
    EXPECT_EQ(Take(BitStrings::Power(("1" + base).c_str(), Rep(17, '1').c_str(), 0, 0, 0)), "<null>");
}

TEST(BitStrings, WidthsBeyondTheLimitGiveNothing)
{
    const unsigned long limit = BitStrings::WidthLimit();
    // The setting is an exponent of two and not a width, so raising it by one doubles the limit.
    EXPECT_EQ(limit, 1ul << RuntimeVariables::GetInt("veri_max_array_size"));
    EXPECT_EQ(Take(BitStrings::AllX(limit + 1)), "<null>");
    EXPECT_EQ(Take(BitStrings::Resize("1", limit + 1, 0)), "<null>");
    EXPECT_EQ(Take(BitStrings::Resize("1", 3, 0)), "001");
    // Each factor is within the limit, but the product would need twice its length, limit + 2
    // digits.
    const std::string half(limit / 2 + 1, '1');
    EXPECT_EQ(Take(BitStrings::Multiply(half.c_str(), half.c_str())), "<null>");
    // The operand is as long as the limit allows and all ones, so adding one carries out of the
    // top and needs one digit more.
    EXPECT_EQ(Take(BitStrings::Increment(std::string(limit, '1').c_str())), "<null>");

    // A smaller limit takes effect at once.
    const unsigned saved = RuntimeVariables::GetInt("veri_max_array_size");
    // 4 makes the limit 16: a size of 17 is refused and 16 accepted. An unsized literal is refused
    // too, since it would be 32 digits wide.
    RuntimeVariables::SetInt("veri_max_array_size", 4);
    EXPECT_EQ(Take(BitStrings::LiteralToBin("17'b1", nullptr, 0)), "<null>");
    EXPECT_EQ(Take(BitStrings::LiteralToBin("16'b1", nullptr, 0)), Rep(15, '0') + "1");
    EXPECT_EQ(Take(BitStrings::LiteralToBin("'b1", nullptr, 0)), "<null>");
    // The setting outlives this test, so it has to be put back. The checks in between are
    // non-fatal, so a failure there still reaches this line.
    RuntimeVariables::SetInt("veri_max_array_size", saved);
}

} // namespace
