/*
 * Pins down how the Strings helpers treat null, empty, malformed and overflowing input, and the
 * exact texts they produce. Results returned as kernel strings go through Take, which copies and
 * releases them and turns null into a visible marker, so that null and empty text stay apart in
 * the expectations. Larger groups of cases are tables of rows walked by a loop, with the input
 * streamed into the failure text to identify the row. Out-arguments start with a value the call
 * would not produce, which tells a written result from an untouched one. The process locale is the
 * one piece of global state changed here, and the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Strings.h"

namespace {

// Takes over a kernel string and gives it as std::string ("<null>" for null).
std::string Take(char *s)
{
    // The null test has to come first, because building a std::string from a null pointer is
    // undefined. The copy is made before the release below, so the caller never holds the kernel
    // pointer.
    std::string r = s ? s : "<null>";
    Strings::free(s);
    return r;
}

// Passes 0 as the total length, so join has to work the length out from the elements. The cases
// with a total given by the caller are in the test itself.
std::string Join(std::vector<const char *> elems, const char *separator)
{
    Array a(1);
    for (const char *e : elems) a.InsertLast(e);
    return Take(Strings::join(&a, 0, separator));
}

} // namespace

TEST(StringsTest, MakingAndJoining)
{
    // Null counts as length 0, but dup keeps the difference: null stays null and "" becomes an
    // empty string.
    EXPECT_EQ(Strings::len(nullptr), 0u);
    EXPECT_EQ(Strings::len("abc"), 3u);
    EXPECT_EQ(Take(Strings::dup(nullptr)), "<null>");
    EXPECT_EQ(Take(Strings::dup("")), "");
    // A fresh allocation already reads as an empty string, so its first byte must be the
    // terminator.
    EXPECT_EQ(Take(Strings::allocate(10)), "");
    Strings::free(nullptr);

    // A null first argument makes the whole result null, while a null further on is skipped. That
    // is why concat("", nullptr) below gives an empty string and not null.
    EXPECT_EQ(Take(Strings::concat(nullptr, "b")), "<null>");
    EXPECT_EQ(Take(Strings::concat("a", nullptr, "b")), "ab");
    EXPECT_EQ(Take(Strings::concat("1", "2", "3", "4", "5", "6", "7", "8", "9")), "123456789");
    EXPECT_EQ(Take(Strings::concat("", nullptr)), "");

    // The rows fit one rule: an element that is not null gets the separator in front unless it is
    // at index 0. So {"a", null, "b"} gives "a,b" with a single comma, while {null, "b"} gives
    // ",b". When nothing at all would be written, as for two nulls or two empty strings without a
    // separator, the result is null and not "".
    struct Row {
        std::vector<const char *> elems;
        const char *separator;
        const char *expected;
    } rows[] = {
        {{"a", nullptr, "b"}, ",", "a,b"},
        {{nullptr, "b"}, ",", ",b"},
        {{"a", "b", "c"}, ", ", "a, b, c"},
        {{"a", "b"}, nullptr, "ab"},
        {{nullptr, nullptr}, ",", "<null>"},
        {{"", ""}, nullptr, "<null>"},
        {{"only"}, ",", "only"},
        {{}, ",", "<null>"},
    };
    for (const Row &row : rows) {
        std::string label;
        for (const char *e : row.elems) label += std::string(e ? e : "null") + " ";
        EXPECT_EQ(Join(row.elems, row.separator), row.expected) << label;
    }
    EXPECT_EQ(Take(Strings::join(nullptr, 0, ",")), "<null>");
    // A total given by the caller is honoured when right and cannot overrun when wrong.
    Array a(2);
    a.InsertLast("ab");
    a.InsertLast("cd");
    // The exact total is 2 + 1 + 2 = 5. The next call claims 1, which is too small for the text,
    // and must still return all five characters.
    EXPECT_EQ(Take(Strings::join(&a, 5, "-")), "ab-cd");
    EXPECT_EQ(Take(Strings::join(&a, 1, "-")), "ab-cd");
}

TEST(StringsTest, Comparisons)
{
    const char *same = "x";
    // The field n goes to equal_n alone. With n = 2 "abc" and "abd" agree on "ab", and with 3 they
    // differ. A count of 0 or -1 does not make them equal either. With n = 9 two texts "abc" are
    // equal, so the comparison ends at the terminator and does not run on to the count. Null
    // equals null but not "".
    struct Row {
        const char *a, *b;
        int n;
        int equal, equal_n, equal_nocase;
    } rows[] = {
        {nullptr, nullptr, 0, 1, 1, 1},
        {"", nullptr, 0, 0, 0, 0},
        {nullptr, "", 0, 0, 0, 0},
        {same, same, 0, 1, 1, 1},
        {"abc", "abd", 2, 0, 1, 0},
        {"abc", "abd", 0, 0, 0, 0},
        {"abc", "abd", -1, 0, 0, 0},
        {"abc", "abd", 3, 0, 0, 0},
        {"ab", "abc", 5, 0, 0, 0},
        {"abc", "abc", 9, 1, 1, 1},
        {"Clk", "cLK", 0, 0, 0, 1},
        {"\xc9", "\xe9", 0, 0, 0, 0}, // Latin-1 letters are not folded here
    };
    for (const Row &row : rows) {
        const std::string label = std::string(row.a ? row.a : "null") + " / " + (row.b ? row.b : "null");
        EXPECT_EQ(Strings::equal(row.a, row.b), row.equal) << label;
        EXPECT_EQ(Strings::equal_n(row.a, row.b, row.n), row.equal_n) << label << " n " << row.n;
        EXPECT_EQ(Strings::equal_nocase(row.a, row.b), row.equal_nocase) << label;
    }

    // The empty string is both all digits and all lower case, since no character breaks the
    // condition, yet it has no upper-case letter. Null answers 0 to all three questions. is_lower
    // asks for letters, not just for the absence of capitals: "0129" fails it. The byte 0xc9
    // belongs to none of the classes.
    struct Class {
        const char *s;
        int has_upper, is_digits, is_lower;
    } classes[] = {
        {nullptr, 0, 0, 0}, {"", 0, 1, 1}, {"abc", 0, 0, 1}, {"aBc", 1, 0, 0},
        {"0129", 0, 1, 0},  {"a1", 0, 0, 0}, {"\xc9", 0, 0, 0},
    };
    for (const Class &c : classes) {
        const std::string label = c.s ? c.s : "null";
        EXPECT_EQ(Strings::has_upper(c.s), c.has_upper) << label;
        EXPECT_EQ(Strings::is_digits(c.s), c.is_digits) << label;
        EXPECT_EQ(Strings::is_lower(c.s), c.is_lower) << label;
    }
}

TEST(StringsTest, CaseMappingInPlace)
{
    // The texts are arrays because the mapping writes into its argument, and a string literal must
    // not be modified. Unlike equal_nocase, the mapping covers Latin-1: 0xc0 becomes 0xe0, an
    // offset of 0x20 as in ASCII. The multiplication sign 0xd7 and the sharp s 0xdf lie in or next
    // to that range and must stay as they are.
    char lower[] = "AbZ\xc0\xc9\xd7\xde\xdf";
    // EXPECT_EQ on two char pointers compares addresses, so this checks that the argument itself
    // is returned. EXPECT_STREQ then compares the characters.
    EXPECT_EQ(Strings::to_lower(lower), lower);
    EXPECT_STREQ(lower, "abz\xe0\xe9\xd7\xfe\xdf");
    // In the other direction the division sign 0xf7 and 0xff stay unchanged, since Latin-1 has no
    // capital for 0xff.
    char upper[] = "aBz\xe0\xe9\xf7\xfe\xff";
    EXPECT_EQ(Strings::to_upper(upper), upper);
    EXPECT_STREQ(upper, "ABZ\xc0\xc9\xf7\xde\xff");
    EXPECT_EQ(Strings::to_lower(nullptr), nullptr);
    EXPECT_EQ(Strings::to_upper(nullptr), nullptr);
}

TEST(StringsTest, NumberTexts)
{
    EXPECT_EQ(Take(Strings::itoa(0)), "0");
    EXPECT_EQ(Take(Strings::itoa(-42)), "-42");
    // The magnitude 2147483648 does not fit in a signed 32-bit integer, so an implementation that
    // simply negates the value would overflow here.
    EXPECT_EQ(Take(Strings::itoa(INT32_MIN)), "-2147483648");

    // The precision counts significant digits, not decimals: 123456789.0 with 3 gives "1.23e+08".
    // A finite result always shows a point with a digit after it in these rows, so 1e20 becomes
    // "1.0e+20" and 3.0 with precision 0 becomes "3.0". Infinity gets no such ending. The upper
    // flag changes both the exponent letter and the spelling of infinity.
    struct Row {
        double value;
        unsigned precision;
        int upper;
        const char *expected;
    } rows[] = {
        {2.0, 6, 0, "2.0"},
        {1e20, 3, 1, "1.0E+20"},
        {1e20, 3, 0, "1.0e+20"},
        {0.0001, 6, 0, "0.0001"},
        {1.5, 6, 0, "1.5"},
        {100.0, 6, 0, "100.0"},
        {1.05, 6, 0, "1.05"},
        {-0.5, 6, 0, "-0.5"},
        {1.25e-7, 6, 1, "1.25E-07"},
        {1.0005e10, 6, 0, "1.0005e+10"},
        {123456789.0, 3, 0, "1.23e+08"},
        {0.0, 6, 0, "0.0"},
        {3.0, 0, 0, "3.0"},
        {1e10, 1, 0, "1.0e+10"}, // a point directly before the exponent gets its digit
        {1e100, 2, 1, "1.0E+100"},
        {1.0e-5, 6, 0, "1.0e-05"},
        {INFINITY, 6, 0, "inf"},
        {-INFINITY, 6, 1, "-INF"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Take(Strings::dtoa(row.value, row.precision, row.upper)), row.expected)
            << row.value << " precision " << row.precision;
    // Very long texts keep at most 511 characters.
    EXPECT_LE(Strings::len(Take(Strings::dtoa(1e300, 4000000000u, 0)).c_str()), 511u);
}

TEST(StringsTest, ShortestRealTextsReadBack)
{
    // The exponent is written without a plus sign or padding zeros, "1.0E10" where dtoa writes
    // "1.0e+10". Size alone does not select the form: 1e10 uses an exponent, while the larger
    // 1234567890123.0 is written out in full.
    struct Row {
        double value;
        const char *expected;
    } rows[] = {
        {0.0, "0.0"},
        {2.5, "2.5"},
        {100.0, "100.0"},
        {0.001, "0.001"},
        {0.1, "0.1"},
        {1e10, "1.0E10"},
        {1.5e-7, "1.5E-7"},
        {-0.5, "-0.5"},
        {1e22, "1.0E22"},
        {123456.0, "123456.0"},
        {1234567890123.0, "1234567890123.0"},
        // Past fifteen digits the value needs sixteen or seventeen to come back.
        {3.141592653589793, "3.141592653589793"},
        {0.30000000000000004, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1.7976931348623157e308, "1.7976931348623157E308"},
        {5e-324, "5.0E-324"},
        {2.2250738585072014e-308, "2.2250738585072014E-308"},
        {INFINITY, "INF"},
    };
    for (const Row &row : rows) {
        const std::string text = Take(Strings::dtoa_shortest(row.value));
        EXPECT_EQ(text, row.expected) << row.value;
        // The infinity row is compared as text only; the finite rows must also read back to the
        // identical double, hence the exact comparison.
        if (std::isfinite(row.value)) {
            EXPECT_EQ(Strings::strtod(text.c_str()), row.value) << text;
        }
    }
    // Every value of a spread reads back from its text, and one digit fewer would not do.
    for (double value = 1e-30; value < 1e30; value *= 7.77) {
        // Dividing by 3 and multiplying by 1.1 give values with long digit strings besides the
        // loop value itself. The factor 7.77 takes about 68 steps from 1e-30 to 1e30, so many
        // exponents are covered.
        const double values[] = {value, value / 3.0, value * 1.1};
        for (double v : values) {
            const std::string text = Take(Strings::dtoa_shortest(v));
            // A fatal check, so that a broken conversion stops the test at the first value and
            // does not report hundreds.
            ASSERT_EQ(Strings::strtod(text.c_str()), v) << text;
            // The digits between the sign and the exponent, without the point and leading zeros.
            std::string digits;
            // Without an 'E' find gives npos and substr keeps the whole text. Zeros are dropped
            // while no other digit has been seen, and trailing zeros are removed afterwards:
            // "0.00125" leaves "125", and "100.0" leaves "1".
            for (char c : text.substr(0, text.find('E'))) {
                if (c == 'E') break;
                if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
            }
            while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
            char fewer[64];
            // "%.*e" prints one digit before the point and the given number after it, so size - 2
            // yields size - 1 digits in total. For the digits "125" the precision is 1 and the
            // text has two digits. A single digit would give -1, which printf treats as no
            // precision, and so that case is left out by the test below.
            std::snprintf(fewer, sizeof fewer, "%.*e", (int)digits.size() - 2, v);
            if (digits.size() > 1) {
                // The shorter text is the value correctly rounded to one digit fewer. If it read
                // back to the same double, the text from dtoa_shortest would not have been the
                // shortest.
                EXPECT_NE(Strings::strtod(fewer), v) << text << " " << fewer;
            }
        }
    }
}

TEST(StringsTest, Strtod)
{
    // The end offset shows how much was consumed. In "  -2e3x" two blanks and four characters of
    // number give 6, leaving the x. "7." takes the point along and ends at 2. When no number is
    // found, the error is 1 and the end stays at the start of the text.
    struct Row {
        const char *text;
        double value;
        int error;
        long end; // offset of the end pointer
    } rows[] = {
        {"1.5", 1.5, 0, 3},
        {"  -2e3x", -2000.0, 0, 6},
        {"+4", 4.0, 0, 2},
        {".5", 0.5, 0, 2},
        {"abc", 0.0, 1, 0},
        {"", 0.0, 1, 0},
        {"7.", 7.0, 0, 2},
    };
    for (const Row &row : rows) {
        // Neither 0 nor 1, so the comparison below fails if the call does not write the flag.
        int error = -1;
        const char *end = nullptr;
        EXPECT_EQ(Strings::strtod(row.text, &end, &error), row.value) << row.text;
        EXPECT_EQ(error, row.error) << row.text;
        EXPECT_EQ(end - row.text, row.end) << row.text;
        int atof_error = -1;
        EXPECT_EQ(Strings::atof(row.text, &atof_error), row.value) << row.text;
        EXPECT_EQ(atof_error, row.error) << row.text;
    }
    // Infinity and not-a-number by their short names leave the out-arguments untouched.
    int error = 7;
    const char *end = "untouched";
    // The mixed case of "-Inf" and of "-NaN" below shows that the names are matched without regard
    // to case.
    const double neg_inf = Strings::strtod("-Inf", &end, &error);
    EXPECT_TRUE(std::isinf(neg_inf) && neg_inf < 0);
    EXPECT_EQ(error, 7);
    EXPECT_STREQ(end, "untouched");
    // Not-a-number is unequal even to itself, so it is tested with isnan. The sign has to be read
    // with signbit, which shows that the minus of "-NaN" is kept.
    const double nan = Strings::strtod("nan", &end, &error);
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_FALSE(std::signbit(nan));
    EXPECT_TRUE(std::signbit(Strings::strtod("-NaN")));
    EXPECT_TRUE(std::isinf(Strings::strtod("infinity")));
    // Null input reads as 0.0 without raising the error flag, so a caller cannot tell it from a
    // real zero through the out-arguments.
    EXPECT_EQ(Strings::strtod(nullptr, &end, &error), 0.0);
    EXPECT_EQ(error, 7);
    EXPECT_EQ(Strings::atof(nullptr, &error), 0.0);
    EXPECT_EQ(error, 7);
}

TEST(StringsTest, NumberTextsIgnoreTheProcessLocale)
{
    // With a null name setlocale only reports the current setting. The text it points to may be
    // overwritten by the next setlocale call, so it is copied before the loop tries the
    // candidates.
    const char *saved = std::setlocale(LC_ALL, nullptr);
    const std::string previous = saved ? saved : "C";
    const char *candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"};
    const char *chosen = nullptr;
    for (const char *c : candidates)
        if (std::setlocale(LC_ALL, c)) {
            chosen = c;
            break;
        }
    // A locale may exist under a candidate name without using a comma, which would make the test
    // prove nothing. The previous locale is restored first because GTEST_SKIP leaves the function.
    if (!chosen || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // Both conversions run while the comma locale is active, and the expectations wait until the
    // old one is back. A conversion that followed the locale would write "1,5" and would stop
    // reading "2.25" after the 2.
    const std::string text = Take(Strings::dtoa(1.5, 6, 0));
    int error = -1;
    const double value = Strings::strtod("2.25", nullptr, &error);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, "1.5") << chosen;
    EXPECT_EQ(value, 2.25) << chosen;
    EXPECT_EQ(error, 0) << chosen;
}

TEST(StringsTest, XmlEscape)
{
    std::ostringstream os;
    // The ampersand has to be escaped as well, and the ones introduced by other entities must not
    // be escaped again. The null call that follows adds nothing to the stream.
    Strings::xml_escape("a<b>&\"c\"'d'", os);
    Strings::xml_escape(nullptr, os);
    EXPECT_EQ(os.str(), "a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;");
}

TEST(StringsTest, BinaryTexts)
{
    // A width of 0 means the full 64 digits: 61 zeros and "101" for 5. A narrow width keeps the
    // low bits, so 5 in two digits is "01", and -6 in eight is 256 - 6 = 250, "11111010". Beyond
    // 64 the sign is extended, which gives -2 in 66 digits 65 ones and a zero.
    struct IntRow {
        int64_t value;
        unsigned bits;
        std::string expected;
    } int_rows[] = {
        {-1, 4, "1111"},
        {-6, 8, "11111010"},
        {5, 0, std::string(61, '0') + "101"},
        {5, 2, "01"},
        {INT64_MIN, 64, std::string("1") + std::string(63, '0')},
        {-2, 66, std::string(65, '1') + "0"},
        {3, 66, std::string(64, '0') + "11"},
    };
    for (const IntRow &row : int_rows)
        EXPECT_EQ(Take(Strings::int_to_bin(row.value, row.bits)), row.expected) << row.value << " " << row.bits;

    // Hex and octal digits come from groups counted from the right, so "11111" splits into 1 and
    // 1111 for "1F". Leading zeros keep their groups there, "0000" being "00" in octal, but vanish
    // in decimal. An x makes hex and octal null, counts as 1 in decimal and as 0 in the integer:
    // "10x1" is read as 1011 = 11 and as 1001 = 9.
    struct BinRow {
        const char *bin;
        const char *hex, *oct, *dec;
        uint64_t value;
    } bin_rows[] = {
        {"11111", "1F", "37", "31", 31},
        {"1000", "8", "10", "8", 8},
        {"10x1", "<null>", "<null>", "11", 9},
        {"1x", "<null>", "<null>", "3", 2},
        {"", "", "", "<null>", 0},
        {"0000", "0", "00", "0", 0},
        {"101010111100110111101111", "ABCDEF", "52746757", "11259375", 0xABCDEF},
        {nullptr, "<null>", "<null>", "<null>", 0},
    };
    for (const BinRow &row : bin_rows) {
        const char *label = row.bin ? row.bin : "null";
        EXPECT_EQ(Take(Strings::bin_to_hex(row.bin)), row.hex) << label;
        EXPECT_EQ(Take(Strings::bin_to_oct(row.bin)), row.oct) << label;
        EXPECT_EQ(Take(Strings::bin_to_dec(row.bin)), row.dec) << label;
        EXPECT_EQ(Strings::bin_to_uint64(row.bin), row.value) << label;
    }
    // Only the last 64 digits count; 2^70 in decimal.
    EXPECT_EQ(Strings::bin_to_uint64((std::string("11") + std::string(64, '0')).c_str()), 0u);
    // The decimal text is not limited to 64 bits, unlike the integer result above.
    EXPECT_EQ(Take(Strings::bin_to_dec((std::string("1") + std::string(70, '0')).c_str())), "1180591620717411303424");
}

TEST(StringsTest, DecimalTexts)
{
    // Leading zeros are stripped from the sum down to the last one, so "0" + "0" is the empty
    // string, while two empty operands give null. "999" with "1" needs a carry that makes the
    // result longer than either operand, tried in both orders.
    struct AddRow {
        const char *a, *b, *sum;
    } add_rows[] = {
        {"999", "1", "1000"}, {"1", "999", "1000"}, {"0", "0", ""},   {"", "", "<null>"},
        {"", "5", "5"},       {"007", "3", "10"},    {nullptr, "1", "<null>"}, {"1", nullptr, "<null>"},
        {"18446744073709551615", "1", "18446744073709551616"},
    };
    for (const AddRow &row : add_rows)
        EXPECT_EQ(Take(Strings::add_dec(row.a, row.b)), row.sum)
            << (row.a ? row.a : "null") << " + " << (row.b ? row.b : "null");

    // The small values carry one leading zero, "0110" for 6, but 2^31 and 2^32 come without it,
    // and "0" stays a single digit. One character that is not a digit replaces the whole result by
    // 32 copies of itself, as "12z4" shows.
    struct BinRow {
        const char *dec;
        std::string bin;
    } bin_rows[] = {
        {"6", "0110"},
        {"5", "0101"},
        {"0", "0"},
        {"1", "01"},
        {"4", "0100"},
        {"100", "01100100"},
        {"", ""},
        {"12z4", std::string(32, 'z')},
        {"X", std::string(32, 'X')},
        {"2147483648", std::string("1") + std::string(31, '0')},
        {"4294967296", std::string("1") + std::string(32, '0')},
    };
    for (const BinRow &row : bin_rows) {
        unsigned length = 99;
        EXPECT_EQ(Take(Strings::dec_to_bin(row.dec, &length)), row.bin) << row.dec;
        EXPECT_EQ(length, row.bin.size()) << row.dec;
    }
    unsigned length = 99;
    // The result is compared directly, as there is nothing to release. The length is still
    // written, as 0.
    EXPECT_EQ(Strings::dec_to_bin(nullptr, &length), nullptr);
    EXPECT_EQ(length, 0u);

    // On overflow the low 32 bits are returned along with the flag: 4294967297 is 2^32 + 1 and
    // gives 1. The number of characters does not decide the flag, since "0000000001" has ten and
    // sets none. For "-4294967295" the low 32 bits of the negative value are 1.
    struct U32Row {
        const char *dec;
        uint32_t value;
        int overflow;
    } u32_rows[] = {
        {"4294967296", 0, 1},
        {"4294967295", 0xFFFFFFFFu, 0},
        {"4294967297", 1, 1},
        {"123", 123, 0},
        {"  42", 42, 0},
        {"12ab", 12, 0},
        {"99999999999999999999999", 0xF67FFFFFu, 1}, // low 32 bits of the exact value
        {"4294967296x", 0, 1},
        {"-1", 0xFFFFFFFFu, 0},         // a short text converts in 32 bits
        {"-4294967295", 1, 1},          // a long one in 64 bits
        {"0000000001", 1, 0},
        {"", 0, 0},
    };
    for (const U32Row &row : u32_rows) {
        int overflow = -1;
        EXPECT_EQ(Strings::dec_to_uint32(row.dec, &overflow), row.value) << row.dec;
        EXPECT_EQ(overflow, row.overflow) << row.dec;
    }

    // Differs from the 32-bit version on leading blanks: " 5" stops at the blank and gives 0,
    // where "  42" above gives 42. Overflow keeps the low 64 bits, so 2^64 + 1 gives 1.
    struct U64Row {
        const char *dec;
        uint64_t value;
        int overflow;
    } u64_rows[] = {
        {"18446744073709551616", 0, 1},
        {"18446744073709551615", UINT64_MAX, 0},
        {"18446744073709551617", 1, 1},
        {"36893488147419103233", 1, 1}, // 2^65 + 1
        {"184467440737095516160", 0, 1},
        {"18446744073709551616z", 0, 1}, // stops at the digit that overflowed
        {"123x9", 123, 0},
        {" 5", 0, 0},
        {"", 0, 0},
    };
    for (const U64Row &row : u64_rows) {
        int overflow = -1;
        EXPECT_EQ(Strings::dec_to_uint64(row.dec, &overflow), row.value) << row.dec;
        EXPECT_EQ(overflow, row.overflow) << row.dec;
    }
    // Null text returns 0 from both functions and leaves the flag alone, so callers must set it
    // beforehand.
    int overflow = 7;
    EXPECT_EQ(Strings::dec_to_uint32(nullptr, &overflow), 0u);
    EXPECT_EQ(Strings::dec_to_uint64(nullptr, &overflow), 0u);
    EXPECT_EQ(overflow, 7);
}

TEST(StringsTest, FloatingPointBitPatterns)
{
    // 1.0 has the biased exponent 1023, which is 0x3FF, and an empty fraction. For -2.0f the sign
    // bit 0x80000000 and the exponent 128 shifted by 23 make 0xC0000000.
    EXPECT_EQ(Strings::double_bits(1.0), 0x3FF0000000000000ull);
    EXPECT_EQ(Strings::float_bits(-2.0f), 0xC0000000u);
    EXPECT_EQ(Strings::bits_to_double(0x4000000000000000ull), 2.0);
    EXPECT_EQ(Strings::bits_to_float(0x3F800000u), 1.0f);
    // Compared as bits because not-a-number never equals itself. The lowest bit must survive the
    // way there and back.
    EXPECT_EQ(Strings::double_bits(Strings::bits_to_double(0x7FF8000000000001ull)), 0x7FF8000000000001ull);
}
