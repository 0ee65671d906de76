// The fixed name tables of the VHDL node base: keyword names, operator designators, pragma
// functions, reserved words and the symbolic state encodings (against a Python reference).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Strings.h"
#include "VhdlTokens.h"
#include "VhdlTreeNode.h"
#include "test_tmpdir.h"
#include "vhdl_lex.h"

namespace {

// Takes over a text returned by the node base: copies it first, then releases it with
// Strings::free, so the caller holds only the std::string. A null result becomes "(null)", which
// lets a table row expect "no encoding" as an ordinary string.
std::string Owned(char *text)
{
    std::string copy = text ? text : "(null)";
    Strings::free(text);
    return copy;
}

TEST(VhdlNameTablesTest, Encodings)
{
    // The rows pin how an encoding name is matched (any case, with or without its double quotes,
    // "One-Hot" like "onehot") and where "default" changes form: five states still give binary
    // counting, six give one-hot. An unknown name or zero states yields null.
    const struct {
        const char *encoding;
        unsigned long states;
        const char *expected;
    } rows[] = {
        {"default", 5, "\"000 001 010 011 100\""},
        {"default", 6, "\"000001 000010 000100 001000 010000 100000\""},
        {"gray", 4, "\"00 01 11 10\""},
        {"\"GRAY\"", 5, "\"000 001 011 010 110\""},
        {"johnson", 4, "\"00 01 11 10\""},
        {"johnson", 5, "\"001 011 111 110 100\""},
        {"onehot", 3, "\"001 010 100\""},
        {"One-Hot", 2, "\"01 10\""},
        {"sequential", 1, "\"0\""},
        {"\"sequential\"", 3, "\"00 01 10\""},
        {"binary", 4, "(null)"},
        {"gray", 0, "(null)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.encoding) + " " + std::to_string(row.states));
        EXPECT_EQ(Owned(VhdlNode::EncodingValues(row.encoding, row.states)), row.expected);
    }
    // A null name is compared directly, since there is no text to release.
    EXPECT_EQ(VhdlNode::EncodingValues(nullptr, 4), nullptr);
    // "default" of 51 states: Gray codes of width 6.
    std::string gray = Owned(VhdlNode::EncodingValues("default", 51));
    // Two quotes, 51 codes of six digits and the 50 spaces between them: 358 characters.
    EXPECT_EQ(gray.size(), 2 + 51 * 6 + 50u);
    // The opening quote, two six-digit codes and a space after each make exactly 15 characters.
    EXPECT_EQ(gray.substr(0, 15), "\"000000 000001 ");
}

TEST(VhdlNameTablesTest, EncodingsAgreeWithAReference)
{
    // The reference needs an interpreter, so a machine without a working python3 skips the test
    // and does not fail it.
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const std::string dir = hdlx2_test::MakeTempDir("encodings");
    ASSERT_FALSE(dir.empty());
    // The encodings as the language reference of the attribute defines them, written afresh.
    const std::string script = dir + "/reference.py";
    // The stream is a temporary destroyed at the end of this statement, which flushes and closes
    // the script before popen runs it. In the script, Johnson codes are a window of (n + 1) // 2
    // digits sliding round a ring of n // 2 zeros followed by ones: for n = 5 the ring is 00111,
    // giving 001, 011, 111, 110 and 100. Gray codes come from repeatedly mirroring the list, then
    // cutting each code to the width of n.
    std::ofstream(script) << R"py(
def width(n):
    w = 1
    while (n - 1) >> w:
        w += 1
    return w
def codes(kind, n):
    if kind == "default":
        kind = "sequential" if n <= 5 else "onehot" if n <= 50 else "gray"
    if kind == "sequential":
        return [format(i, "0%db" % width(n)) for i in range(n)]
    if kind == "gray":
        seq = ["0", "1"]
        while len(seq) < n:
            seq = ["0" + c for c in seq] + ["1" + c for c in reversed(seq)]
        w = width(n)
        return [c.rjust(w, "0")[-w:] for c in seq[:n]]
    if kind == "johnson":
        w = (n + 1) // 2
        b = [0] * (n // 2) + [1] * (n - n // 2)
        return ["".join(str(b[(i + k) % n]) for k in range(w)) for i in range(n)]
    if kind == "onehot":
        return ["".join("1" if n - 1 - k == i else "0" for k in range(n)) for i in range(n)]
for kind in ("default", "sequential", "gray", "johnson", "onehot"):
    for n in range(1, 71):
        print(kind, n, '"' + " ".join(codes(kind, n)) + '"')
)py";
    // The single quotes keep the script path one shell argument even if the directory contains
    // spaces.
    FILE *pipe = popen(("python3 '" + script + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // The longest line is the one-hot text of 70 states: 70 * 70 digits, 69 spaces, two quotes,
    // the "onehot 70 " prefix and the newline, 4982 characters in all. Raising the script's range
    // makes this grow as the square, and a line that no longer fits would be split by fgets.
    char line[8192];
    unsigned compared = 0;
    while (fgets(line, sizeof line, pipe)) {
        char kind[32];
        unsigned long n = 0;
        int used = 0;
        // %n stores the characters consumed so far and does not count in sscanf's result, hence 2.
        // The blank before it skips the separator, so "used" is the offset of the opening quote.
        ASSERT_EQ(sscanf(line, "%31s %lu %n", kind, &n, &used), 2) << line;
        std::string expected = line + used;
        if (!expected.empty() && expected.back() == '\n') expected.pop_back();
        EXPECT_EQ(Owned(VhdlNode::EncodingValues(kind, n)), expected) << kind << " " << n;
        compared++;
    }
    // pclose returns the exit status of the script, so a Python error part way through is caught
    // here as well as by the count below.
    EXPECT_EQ(pclose(pipe), 0);
    // Five kinds times 70 state counts; without this, an empty output would pass the loop
    // unnoticed.
    EXPECT_EQ(compared, 350u);
    hdlx2_test::RemoveTempDir(dir);
}

TEST(VhdlNameTablesTest, EncodingsAreBounded)
{
    // One-hot and johnson texts grow as the square of the states: beyond 16 MiB there is none.
    const auto start = std::chrono::steady_clock::now();
    // One-hot would need 100000 * 100000 digits, and johnson half of that, both far beyond the
    // limit.
    EXPECT_EQ(VhdlNode::EncodingValues("onehot", 100000), nullptr);
    EXPECT_EQ(VhdlNode::EncodingValues("johnson", 100000), nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The time limit shows that an oversized request is turned down from its size, not after the
    // text has been built.
    EXPECT_LT(seconds, 1.0);
    // Binary codes of as many states stay small.
    const std::string sequential = Owned(VhdlNode::EncodingValues("sequential", 100000));
    // 100000 lies between 2^16 and 2^17, so each code has 17 digits; the quotes and 99999
    // separators bring the text to 1800001 characters.
    EXPECT_EQ(sequential.size(), 2 + 100000 * 17 + 99999u);
    // Above 50 states "default" means Gray codes, which have the same width as sequential ones, so
    // only the digits differ and not the length.
    EXPECT_EQ(Owned(VhdlNode::EncodingValues("default", 100000)).size(), sequential.size());
    // Just inside the limit: 4000 * 4000 digits with separators and quotes are 16004001
    // characters, against 16777216 for 16 MiB.
    EXPECT_NE(Owned(VhdlNode::EncodingValues("onehot", 4000)), "(null)");
}

TEST(VhdlNameTablesTest, PragmaFunctions)
{
    // "known" is kept apart from "code" because zero is ambiguous: "label" is a known name whose
    // code is 0, while "nosuch" gets 0 for being unknown. Signedness likewise belongs to the name
    // and not to the code: "mult" and "MULT_TC_OP" share 261, yet only the latter is signed.
    const struct {
        const char *name;
        unsigned code, known, is_signed;
    } rows[] = {
        {"SYN_AND", 288, 1, 0},        {"syn_and", 288, 1, 0},         {"label", 0, 1, 0},
        {"builtin_operator", 957, 1, 0}, {"\"mult\"", 261, 1, 0},       {"MULT_TC_OP", 261, 1, 1},
        {"signed_less_or_equal", 281, 1, 1}, {"\"dravik_atan2\"", 1122, 1, 0}, {"sread", 994, 1, 0},
        {"nosuch", 0, 0, 0},           {"", 0, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VhdlNode::PragmaFunctionCode(row.name), row.code);
        EXPECT_EQ(VhdlNode::IsPragmaFunctionName(row.name), row.known);
        EXPECT_EQ(VhdlNode::IsSignedPragmaFunction(row.name), row.is_signed);
    }
    EXPECT_EQ(VhdlNode::PragmaFunctionCode(nullptr), 0u);
    EXPECT_EQ(VhdlNode::IsPragmaFunctionName(nullptr), 0u);
    EXPECT_EQ(VhdlNode::IsSignedPragmaFunction(nullptr), 0u);

    // The table holds 188 names, distinct in any case; every signed name is one of them.
    struct Entry {
        const char *name;
        unsigned code;
    };
    // The same .def file is expanded twice, each time with a different macro defined beforehand,
    // so this array takes the name and code pairs and the next one only the signed names.
    static const Entry entries[] = {
#define VHDL_PRAGMA_FUNCTION(name, code) {name, code},
#include "VhdlPragmaFunctions.def"
    };
    static const char *const signed_names[] = {
#define VHDL_SIGNED_PRAGMA(name) name,
#include "VhdlPragmaFunctions.def"
    };
    std::set<std::string> names;
    for (const Entry &e : entries) {
        std::string lower = e.name;
        for (char &c : lower) c = (char)tolower((unsigned char)c);
        // insert reports false for a name already present, so two entries differing only in case
        // fail here.
        EXPECT_TRUE(names.insert(lower).second) << e.name;
        EXPECT_EQ(VhdlNode::PragmaFunctionCode(e.name), e.code) << e.name;
    }
    EXPECT_EQ(names.size(), 188u);
    // The set holds lowered names but the signed name is looked up as written, so signed entries
    // must be spelled in lower case in the .def file.
    for (const char *name : signed_names) EXPECT_TRUE(names.count(name)) << name;
}

TEST(VhdlNameTablesTest, DesignatorsAndKeywordNames)
{
    // The symbol is the designator without its quotes, except for 1106, which keeps them.
    // Designators that carry no quotes, such as "arctan" or "@", are the same in both, and codes
    // with no operator name give "unknown operator".
    const struct {
        unsigned code;
        const char *designator, *symbol;
    } rows[] = {
        {257, "\"&\"", "&"},       {288, "\"and\"", "and"},         {553, "\"?=\"", "?="},
        {558, "\"?<=\"", "?<="},   {1106, "\"mod\"", "\"mod\""},     {1122, "arctan", "arctan"},
        {551, "maximum", "maximum"}, {569, "@", "@"},               {907, "reduce_xnor", "reduce_xnor"},
        {957, "unknown operator", "unknown operator"},              {994, "unknown operator", "unknown operator"},
        {1156, "GETENV", "GETENV"}, {0, "unknown operator", "unknown operator"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_STREQ(VhdlNode::OperatorDesignator(row.code), row.designator);
        EXPECT_STREQ(VhdlNode::OperatorSymbol(row.code), row.symbol);
    }
    // Tokens that are not keywords, here 0 and 999, fall back to "object".
    const struct {
        unsigned token;
        const char *name;
    } keywords[] = {{289, "architecture"}, {318, "in"}, {346, "pure"}, {582, "view"}, {584, "private"},
                    {999, "object"},       {307, "entity"}, {0, "object"}};
    for (const auto &row : keywords) EXPECT_STREQ(VhdlNode::KeywordName(row.token), row.name) << row.token;

    // Every operator designator is recognised in any case, and only those.
    unsigned designators = 0;
    for (unsigned code = 0; code < 1200; code++) {
        const char *designator = VhdlNode::OperatorDesignator(code);
        // A leading quote tells operator designators from plain function names and from "unknown
        // operator". Code 1106 is also quoted but is left out of the count; its text is checked
        // separately below.
        if (designator[0] != '"' || code == 1106) continue;
        designators++;
        std::string upper = designator;
        for (char &c : upper) c = (char)toupper((unsigned char)c);
        EXPECT_EQ(VhdlNode::IsOperatorDesignator(upper.c_str()), 1u) << upper;
    }
    EXPECT_EQ(designators, 36u);
    EXPECT_EQ(VhdlNode::IsOperatorDesignator("\"mod\""), 1u);
    EXPECT_EQ(VhdlNode::IsOperatorDesignator("mod"), 0u);
    EXPECT_EQ(VhdlNode::IsOperatorDesignator("\"xyz\""), 0u);
    EXPECT_EQ(VhdlNode::IsOperatorDesignator(nullptr), 0u);
    unsigned real_math = 0;
    // Summing the results counts the functions only because the predicate returns exactly 0 or 1.
    for (unsigned code = 0; code < 2000; code++) real_math += VhdlNode::IsRealMathFunction(code);
    EXPECT_EQ(real_math, 23u);
}

TEST(VhdlNameTablesTest, ReservedWords)
{
    // Each word once, reserved in the edition states of its group.
    static const struct {
        // "editions" is a bit mask with one bit per edition state, so a word in group 0x3f is
        // reserved in all six and one in 0x02 in a single one.
        unsigned token, editions;
    } keywords[] = {
#define VHDL_WORDS_1987 0x3fu
#define VHDL_WORDS_1993 0x1fu
#define VHDL_WORDS_2000 0x0fu
#define VHDL_WORDS_PSL 0x07u
#define VHDL_WORDS_2008 0x06u
#define VHDL_WORDS_2019 0x02u
#define VHDL_KEYWORD(token, editions) {token, editions},
#include "VhdlKeywords.def"
#undef VHDL_KEYWORD
    };
    static const struct {
        unsigned code;
        const char *text;
    } tokens[] = {
#define VHDL_TOKEN(name, code, parser_name, text) {code, text},
#include "VhdlTokens.def"
#undef VHDL_TOKEN
    };
    std::set<unsigned> seen;
    // Indexed by the mask itself; the largest, 0x3f, is 63, so 64 slots suffice. A group with a
    // seventh bit would need a larger array.
    unsigned per_group[64] = {};
    for (const auto &k : keywords) {
        EXPECT_TRUE(seen.insert(k.token).second) << k.token;
        per_group[k.editions]++;
        std::string text;
        for (const auto &t : tokens)
            if (t.code == k.token) text = t.text;
        // A keyword whose token code has no text in the token table stops the test here, before an
        // empty word is looked up.
        ASSERT_FALSE(text.empty()) << k.token;
        std::string upper = text;
        for (char &c : upper) c = (char)toupper((unsigned char)c);
        unsigned editions = 0;
        // The table texts are looked up in upper case, so this also covers case folding for each
        // keyword.
        EXPECT_EQ(VhdlNode::ReservedWordToken(upper.c_str(), upper.size(), &editions), k.token) << text;
        EXPECT_EQ(editions, k.editions) << text;
    }
    EXPECT_EQ(per_group[0x3f], 81u);
    EXPECT_EQ(per_group[0x1f], 16u);
    EXPECT_EQ(per_group[0x07], 13u);  // the twelve property-language words and "default"
    EXPECT_EQ(per_group[0x0f], 1u);
    EXPECT_EQ(per_group[0x06], 4u);
    EXPECT_EQ(per_group[0x02], 3u);
    // Starts at a non-zero value so that the check after the failed look-up proves the mask is
    // reset to 0 and not merely left alone.
    unsigned editions = 7;
    EXPECT_EQ(VhdlNode::ReservedWordToken("entityx", 7, &editions), 0u);
    EXPECT_EQ(editions, 0u);
    // The length argument decides where the word ends, not the terminating null: five characters
    // of "entity" are no reserved word.
    EXPECT_EQ(VhdlNode::ReservedWordToken("entity", 5, &editions), 0u);  // "entit"
    EXPECT_EQ(VhdlNode::ReservedWordToken("\xc0nd", 3, &editions), 0u);
}

// Every word one letter away from a reserved word (any place changed to any letter or the
// underscore, in each of the words the look-up packs the text into) is a name unless it is
// itself reserved; each reserved word in mixed case is found.
TEST(VhdlNameTablesTest, WordsOneLetterFromAReservedWord)
{
    static const unsigned codes[] = {
#define VHDL_KEYWORD(token, editions) token,
#include "VhdlKeywords.def"
#undef VHDL_KEYWORD
    };
    static const struct {
        unsigned code;
        const char *text;
    } tokens[] = {
#define VHDL_TOKEN(name, code, parser_name, text) {code, text},
#include "VhdlTokens.def"
#undef VHDL_TOKEN
    };
    std::map<std::string, unsigned> reserved;
    for (const unsigned code : codes)
        for (const auto &t : tokens)
            if (t.code == code) reserved[t.text] = code;
    // The sizes agree only if each keyword has a text and no two keywords share one; otherwise the
    // map would be short and the neighbour check below would misjudge words.
    ASSERT_EQ(reserved.size(), sizeof codes / sizeof codes[0]);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz_";
    for (const auto &[text, code] : reserved) {
        std::string mixed = text;
        // Raises every second letter from the first on, so "entity" becomes "EnTiTy".
        for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = (char)toupper((unsigned char)mixed[i]);
        // The edition mask is optional: a null pointer is passed when only the token matters.
        EXPECT_EQ(VhdlNode::ReservedWordToken(mixed.c_str(), mixed.size(), nullptr), code) << mixed;
        for (size_t i = 0; i < text.size(); i++) {
            for (const char c : letters) {
                if (text[i] == c) continue;
                std::string word = text;
                word[i] = c;
                // A changed word can land on another reserved one, as "in" does on "is", so the
                // expected token comes from the map and is not simply 0.
                const auto found = reserved.find(word);
                EXPECT_EQ(VhdlNode::ReservedWordToken(word.c_str(), word.size(), nullptr),
                          found == reserved.end() ? 0u : found->second)
                    << word;
            }
        }
    }
}

// The look-up lowers a word's capitals a machine word at a time: a byte beyond ASCII whose low
// seven bits are a capital, and the characters next to the letters, stay what they are; a
// word is read within its own length, also where its storage ends right after it.
TEST(VhdlNameTablesTest, ReservedWordsLoweredOnlyFromCapitals)
{
    // The punctuation rows use the ASCII neighbours of the letter ranges: '@' and '[' enclose the
    // capitals, '`' and '{' the small letters. A range test that is off by one, or setting the
    // case bit on each byte, would alter some of these characters. The long words place capitals
    // and high bytes in later machine words, beyond the first eight characters.
    const struct {
        std::string text;
        unsigned token;
    } cases[] = {
        {"\xc1nd", 0},  // 'A' | 0x80
        {"\xc1ND", 0},
        {"entit\xd9", 0},  // 'Y' | 0x80
        {"@nd", 0},
        {"[nd", 0},
        {"`nd", 0},
        {"{nd", 0},
        {"en\0ity", 0},
        {"ENTITY", VHDL_ENTITY},
        {"eNtItY", VHDL_ENTITY},
        {"Z\x5a", 0},  // "ZZ"
        {"PROCEDURE", VHDL_PROCEDURE},  // nine characters: the second word holds one
        {"Configuration", VHDL_CONFIGURATION},
        {"RESTRICT_GUARANTEE", VHDL_RESTRICT_GUARANTEE},  // eighteen: the third word holds two
        {"restrict_guarantee\xc5", 0},
        {"restrict_guarante\xc5", 0},
        {"architecturE", VHDL_ARCHITECTURE},
        {"architecture1", 0},
    };
    for (const auto &c : cases) {
        // Exactly the word's characters, with nothing readable after them.
        char *storage = new char[c.text.size()];
        // Copies no terminating null, so the look-up has to rely on the length alone; with a heap
        // block of exactly this size, a memory checker can report any read past the word.
        memcpy(storage, c.text.data(), c.text.size());
        unsigned editions = 0;
        EXPECT_EQ(VhdlNode::ReservedWordToken(storage, c.text.size(), &editions), c.token) << c.text;
        // The mask must be non-zero exactly when a token is found, since a reserved word belongs
        // to at least one edition state.
        EXPECT_EQ(editions != 0, c.token != 0) << c.text;
        delete[] storage;
    }
}

}  // namespace
