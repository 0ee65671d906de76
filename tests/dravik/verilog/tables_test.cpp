// The Verilog kernel's fixed tables: message catalogue, analysis modes, keywords, token
// codes and token texts.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "VeriMessageCatalogue.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"

namespace {

// ---- Message catalogue ----

struct CatalogueRow {
    // The bare number of the id; the text form puts "VERI-" in front of it.
    unsigned number;
    const char *format;
};

// The raw list, one row per entry. Reading it directly lets the tests see duplicates that a lookup
// by text would hide.
constexpr CatalogueRow kCatalogueRows[] = {
#define VERI_MSG(number, format) {number, format},
#include "VeriMessages.def"
#undef VERI_MSG
};

// Compares the raw list with the catalogue's own lookup, entry by entry and then by size, so
// neither side can hold an entry that the other lacks.
TEST(VeriMessageCatalogue, HoldsEveryFormatOnceWithItsOwnId)
{
    std::set<unsigned> numbers;
    std::set<std::string> formats;
    for (const CatalogueRow &row : kCatalogueRows) {
        EXPECT_TRUE(numbers.insert(row.number).second) << "id listed twice: " << row.number;
        // Lookup has nothing but the text to go by, so two entries with one format could not both
        // be found under their own ids.
        EXPECT_TRUE(formats.insert(row.format).second) << "format listed twice: " << row.format;
        const char *id = VeriMessageCatalogue::Lookup(row.format);
        // This must stop the test, because the next statement builds a std::string from the
        // pointer and that is undefined for null.
        ASSERT_NE(id, nullptr) << row.format;
        EXPECT_EQ(std::string(id), std::string("VERI-") + std::to_string(row.number)) << row.format;
    }
    EXPECT_EQ(numbers.size(), 1471u);
    EXPECT_EQ(VeriMessageCatalogue::Size(), 1471u);

    // 1454 ids from 1001 to 2605, then 2610 (the enum literal cap), 2611 (the sequence nesting
    // bound), 2612 and 2613 (constant values asked what they cannot answer), 2614 (an instance
    // array naming style not used), 2615 (hierarchy-tree construction that does not settle),
    // 2616 (a walk the stack stopped), 2617 (a port of a definition that its extern declaration
    // leaves out) and 9000 to 9009 without 9007.
    unsigned low = 0, high = 0;
    // The conditional selects one of the two counters and the increment applies to the one
    // selected. The range 1001 to 2605 has 1605 numbers, so 151 of them are unused.
    for (unsigned n : numbers) (n >= 1001 && n <= 2605 ? low : high)++;
    EXPECT_EQ(low, 1454u);
    // The 17 are the eight ids from 2610 to 2617 and the nine from 9000 to 9009 without 9007.
    EXPECT_EQ(high, 17u);
    EXPECT_EQ(numbers.count(9007), 0u);
    // Samples of the gaps in the lower range; giving one of these numbers to a new message fails
    // here.
    for (unsigned unused : {1003u, 1223u, 1555u, 2563u}) EXPECT_EQ(numbers.count(unused), 0u) << unused;
}

// The test above takes number and text from the same list, so two swapped numbers would pass it.
// These pairs are written out by hand and catch that.
TEST(VeriMessageCatalogue, GoldenPairs)
{
    const struct {
        const char *format;
        const char *id;
    } rows[] = {
        {"compiling module '%s'", "VERI-1018"},
        {"assign statement is not supported for synthesis", "VERI-1001"},
        {"      Resolving %s '%s'", "VERI-1489"},
        {"The path \"%s\" does not exist", "VERI-1507"},
        {"use of `\" was not closed by another `\"", "VERI-2307"},
        {"illegal character '%c' in binary number %s", "VERI-1038"},
        {"synthesis directive \"%s\" is not supported", "VERI-9000"},
    };
    for (const auto &row : rows) {
        const char *id = VeriMessageCatalogue::Lookup(row.format);
        ASSERT_NE(id, nullptr) << row.format;
        EXPECT_STREQ(id, row.id) << row.format;
    }
}

// Callers may pass any copy of a format, and may compare the returned ids as pointers.
TEST(VeriMessageCatalogue, LookupIsByTextAndAnswersOneIdPointer)
{
    const char *literal = "compiling module '%s'";
    const char *id = VeriMessageCatalogue::Lookup(literal);
    ASSERT_NE(id, nullptr);
    EXPECT_STREQ(id, "VERI-1018");

    // The same text at another address. A lookup keyed on the pointer instead of the characters
    // would miss it.
    char heap_copy[64];
    strcpy(heap_copy, literal);
    // Guards the test itself: with equal addresses the checks below would prove nothing.
    ASSERT_NE(static_cast<const void *>(heap_copy), static_cast<const void *>(literal));
    // EXPECT_EQ on char pointers compares addresses, not text, so this demands the very same id
    // string and not merely an equal one.
    EXPECT_EQ(VeriMessageCatalogue::Lookup(heap_copy), id);
    EXPECT_EQ(VeriMessageCatalogue::Lookup(literal), id);
    // The node-level lookup answers the catalogue's own pointer.
    EXPECT_EQ(VeriNode::GetMessageId(heap_copy), id);
    EXPECT_EQ(VeriNode::GetMessageId(nullptr), nullptr);
}

TEST(VeriMessageCatalogue, NearMissesAnswerNull)
{
    // Lookup compares the whole text, including case, quotes, and blanks at either end. Each row
    // is off by one such detail, or is null, empty or unknown, and must answer null instead of the
    // nearest entry.
    const char *rows[] = {
        nullptr,
        "",
        "Compiling module '%s'",        // case changed
        "COMPILING MODULE '%s'",
        "compiling module '%s' ",       // trailing blank
        " compiling module '%s'",
        "compiling module %s",
        "Resolving %s '%s'",            // leading blanks of VERI-1489 missing
        "no such message",
    };
    for (const char *format : rows) {
        EXPECT_EQ(VeriMessageCatalogue::Lookup(format), nullptr) << (format ? format : "(null)");
    }
}

// ---- Analysis modes ----

class VeriModeTest : public ::testing::Test {
protected:
    // The mode is static state shared by all tests in the process; 1 is the value that the tests
    // without this fixture count on.
    void TearDown() override { VeriNode::SetAnalysisMode(1); }
};

TEST_F(VeriModeTest, PredicatesOfEveryMode)
{
    // The predicates are static members, so plain function pointers can hold them and one loop can
    // run them all.
    typedef unsigned (*Predicate)();
    const struct {
        const char *name;
        Predicate test;
        // The position in the string is the mode. For IsSystemVerilog, "0011110" means true in
        // modes 2 to 5, and false in 0, 1 and 6.
        const char *true_in; // modes 0..6, '1' where the predicate holds
    } rows[] = {
        {"IsVerilog95", VeriNode::IsVerilog95, "1000000"},
        {"IsVerilog2000", VeriNode::IsVerilog2000, "0100000"},
        {"IsSystemVerilog2005", VeriNode::IsSystemVerilog2005, "0010000"},
        {"IsSystemVerilog2009", VeriNode::IsSystemVerilog2009, "0001000"},
        {"IsSystemVerilog2012", VeriNode::IsSystemVerilog2012, "0000100"},
        {"IsSystemVerilogLatest", VeriNode::IsSystemVerilogLatest, "0000010"},
        {"IsSystemVerilog2017", VeriNode::IsSystemVerilog2017, "0000010"},
        {"IsAms", VeriNode::IsAms, "0000001"},
        {"IsSystemVerilog", VeriNode::IsSystemVerilog, "0011110"},
        {"IsSystemVerilog2009OrLater", VeriNode::IsSystemVerilog2009OrLater, "0001110"},
        {"IsSystemVerilog2012OrLater", VeriNode::IsSystemVerilog2012OrLater, "0000110"},
    };
    for (unsigned mode = 0; mode <= 6; mode++) {
        VeriNode::SetAnalysisMode(mode);
        for (const auto &row : rows) {
            // The whole grid of modes and predicates is checked, so a predicate that is true in
            // one mode too many fails as surely as one that is missing.
            EXPECT_EQ(row.test(), row.true_in[mode] == '1' ? 1u : 0u) << row.name << " in mode " << mode;
        }
    }
}

TEST_F(VeriModeTest, StartsInVerilog2000AndMapsOutOfRangeModesToIt)
{
    // Read before this test sets anything, so it also needs every earlier test to have put mode 1
    // back.
    EXPECT_EQ(VeriNode::GetAnalysisMode(), 1u);
    VeriNode::SetAnalysisMode(7);
    // Mode 7 is stored as given, unlike 9 below, which turns into 1.
    EXPECT_EQ(VeriNode::GetAnalysisMode(), 7u);
    // The predicates return unsigned 0 or 1, so a sum of 0 means that none of the three holds:
    // mode 7 belongs to no language family.
    EXPECT_EQ(VeriNode::IsSystemVerilog() + VeriNode::IsAms() + VeriNode::IsVerilog2000(), 0u);
    VeriNode::SetAnalysisMode(9);
    EXPECT_EQ(VeriNode::GetAnalysisMode(), 1u);
    EXPECT_EQ(VeriNode::IsVerilog2000(), 1u);
}

// ---- Keywords ----

struct KeywordRow {
    const char *word;
    // A number from 0 to 6 that groups words by the modes in which they are keywords.
    unsigned keyword_class;
};

// Expanded from the keyword list, so that the tests can count the entries and find repeated ones.
constexpr KeywordRow kKeywordRows[] = {
#define VERI_KEYWORD(word, keyword_class) {word, keyword_class},
#include "VeriKeywords.def"
#undef VERI_KEYWORD
};

TEST(VeriKeywords, TableSizeAndClasses)
{
    std::set<std::string> words;
    unsigned per_class[7] = {};
    for (const KeywordRow &row : kKeywordRows) {
        EXPECT_TRUE(words.insert(row.word).second) << "keyword listed twice: " << row.word;
        // Must stop the test on a bad class, since the value indexes per_class on the next line.
        ASSERT_LE(row.keyword_class, 6u) << row.word;
        per_class[row.keyword_class]++;
    }
    EXPECT_EQ(words.size(), 316u);
    // The seven counts add up to the 316 words above, and class 5 is empty. A new keyword changes
    // both the total and the count of its class.
    const unsigned expected[7] = {102, 10, 99, 23, 4, 0, 78};
    for (unsigned c = 0; c < 7; c++) EXPECT_EQ(per_class[c], expected[c]) << "class " << c;
}

TEST(VeriKeywords, WordsByMode)
{
    const struct {
        const char *word;
        // One digit per mode, the mode being the index. For generate, "0111111011" reads as a
        // keyword everywhere except in modes 0 and 7.
        const char *keyword_in; // modes 0..9, '1' where the word is a keyword
    } rows[] = {
        {"always", "1111111111"},
        {"Always", "0000000000"},    // case-sensitive
        {"generate", "0111111011"},  // mode 7 admits class 0 only, 8 and 9 act as 1
        {"logic", "0011110000"},
        {"checker", "0001110000"},
        {"s_until_with", "0001110000"},
        {"nettype", "0000110000"},
        {"implements", "0000110000"},
        {"wreal", "0000001000"},
        {"connectrules", "0000001000"},
        {"string", "0011110000"},    // not a keyword of this table in Verilog-AMS
        {"cross", "0011110000"},
        {"uwire", "0011110000"},
        {"char", "0000000000"},      // has a token but no class
        {"longreal", "0000000000"},
        {"$root", "0000000000"},
        {"", "0000000000"},
    };
    for (const auto &row : rows) {
        for (unsigned mode = 0; mode <= 9; mode++) {
            // The mode is an argument here, so this test neither reads nor changes the global
            // analysis mode and needs no fixture.
            EXPECT_EQ(VeriNode::IsKeyword(row.word, mode), row.keyword_in[mode] == '1' ? 1u : 0u)
                << "'" << row.word << "' in mode " << mode;
        }
    }
    EXPECT_EQ(VeriNode::IsKeyword(nullptr, 1), 0u);
    // A mode far out of range still gives an answer: as in mode 1, always is a keyword and logic
    // is not.
    EXPECT_EQ(VeriNode::IsKeyword("always", 1000), 1u);
    EXPECT_EQ(VeriNode::IsKeyword("logic", 1000), 0u);
}

// ---- Tokens ----

struct TokenRow {
    int code;
    // The parser's name for the terminal can differ from the text that is printed: code 291 is "->
    // " with a blank here and "->" as text.
    const char *parser_name;
    // Empty, not null, when the token has no text; the keyword test below reads its first
    // character without a check.
    const char *text;
};

// The terminals as listed, to be held against what VeriTerminalName answers.
constexpr TokenRow kTokenRows[] = {
#define VERI_TOKEN(name, code, parser_name, text) {code, parser_name, text},
#include "VeriTokens.def"
#undef VERI_TOKEN
};

// Checks the terminal list from both sides: each listed code must give its name, and a sweep over
// the codes must find no further names.
TEST(VeriTokens, TerminalCodes)
{
    std::set<int> codes;
    std::set<std::string> names;
    for (const TokenRow &row : kTokenRows) {
        EXPECT_TRUE(codes.insert(row.code).second) << "code listed twice: " << row.code;
        EXPECT_TRUE(names.insert(row.parser_name).second) << "name listed twice: " << row.parser_name;
        EXPECT_STREQ(VeriTerminalName(row.code), row.parser_name) << row.code;
    }
    // 464 terminals in runs, plus end of file and the error terminal.
    EXPECT_EQ(codes.size(), 466u);
    unsigned in_runs[6] = {};
    // Both bounds are inclusive. The first run, 257 to 620, has room for 364 codes and the count
    // below expects 364; as the codes are distinct, that leaves no gap. The same holds for the
    // other five runs.
    const int run_bounds[6][2] = {{257, 620}, {723, 804}, {813, 817}, {819, 819}, {834, 835}, {1000, 1009}};
    for (int code : codes) {
        for (unsigned r = 0; r < 6; r++) {
            if (code >= run_bounds[r][0] && code <= run_bounds[r][1]) in_runs[r]++;
        }
    }
    const unsigned expected_runs[6] = {364, 82, 5, 1, 2, 10};
    for (unsigned r = 0; r < 6; r++) EXPECT_EQ(in_runs[r], expected_runs[r]) << "run from " << run_bounds[r][0];

    unsigned terminals = 0;
    // Goes through listed and unlisted codes alike. A name given to a code outside the list would
    // raise the count above 466, which the loop over the rows could not notice.
    for (int code = 0; code <= 1100; code++) terminals += VeriTerminalName(code) ? 1 : 0;
    EXPECT_EQ(terminals, 466u);
}

TEST(VeriTokens, InvalidCodesAndParserNames)
{
    // Mostly the direct neighbours of the runs, such as 621 after the first and 722 before the
    // second, where a bound that is off by one would show.
    for (int code : {2, 255, 621, 700, 722, 805, 812, 818, 820, 833, 836, 999, 1010, 1466, 100000}) {
        EXPECT_EQ(VeriTerminalName(code), nullptr) << code;
    }
    // These are the parser's names, so 1000 is VERI_MODULE_IGNORED here, while PrintToken gives
    // "display" for the same number. A negative code answers like 0.
    const struct {
        int code;
        const char *name;
    } rows[] = {
        {-1, "end of file"},
        {0, "end of file"},
        {256, "error"},
        {257, "module_item_string"},
        {291, "-> "},
        {292, "always "},
        {290, "VERI_NBASSIGN"},
        {396, "<identifier>"},
        {565, "[*="},
        {725, "inf "},
        {804, ".<identifier>"},
        {819, " "},
        {835, "configuration_rule_string"},
        {1000, "VERI_MODULE_IGNORED"},
        {1002, "veri_no_else"},
        {1009, "VERI_UNARY_OPER"},
    };
    for (const auto &row : rows) EXPECT_STREQ(VeriTerminalName(row.code), row.name) << row.code;
}

TEST(VeriTokens, PrintToken)
{
    // Different tokens may share one text: 412 and 413 both print "=", and 1243 and 1296 both
    // print "size". The text alone therefore does not identify a token.
    const struct {
        unsigned token;
        const char *text;
    } rows[] = {
        {259, "("},
        {290, ""},            // non-blocking assignment has no text
        {269, "<="},
        {291, "->"},
        {292, "always"},
        {336, "module"},
        {408, " ;"},
        {412, "="},
        {413, "="},
        {452, "'"},
        {480, "longreal"},
        {565, "[="},
        {566, "[->"},
        {593, "with default"},
        {620, "implements"},
        {725, "inf"},
        {797, ""},
        {814, "absdelta"},
        {1000, "display"},    // shared with the parser's VERI_MODULE_IGNORED
        {1009, "strobe"},
        {1010, "strobeb"},
        {1060, "async$and$array"},
        {1243, "size"},
        {1296, "size"},
        {1346, "and"},
        {1347, "and"},
        {1456, "/*unconstraint*/"},
        {1459, ""},
        {1466, "psprintf"},
        {0, ""},
        {2, ""},
        {256, ""},
        {258, ""},
        {700, ""},
        {1467, ""},
        {2000, ""},
        {0xFFFFFFFFu, ""},
    };
    for (const auto &row : rows) {
        const char *text = VeriNode::PrintToken(row.token);
        // Tokens without a text and numbers outside the table answer an empty string, so callers
        // can print the result without testing for null.
        ASSERT_NE(text, nullptr) << row.token;
        EXPECT_STREQ(text, row.text) << row.token;
    }
    // Static texts: the same pointer every time.
    EXPECT_EQ(VeriNode::PrintToken(292), VeriNode::PrintToken(292));
}

TEST(VeriTokens, EveryKeywordHasATokenWithItsText)
{
    std::set<std::string> texts;
    for (const TokenRow &row : kTokenRows) {
        // Codes from 1000 on are left out because system calls use the same numbers there.
        // Operators stay in the set and are filtered out further down.
        if (row.code < 1000 && *row.text) texts.insert(row.text);
    }
    // The set holds a text at most once, so this asks only whether some token prints exactly the
    // keyword.
    for (const KeywordRow &row : kKeywordRows) EXPECT_EQ(texts.count(row.word), 1u) << row.word;

    // Word-like token texts without a keyword class are exactly these.
    const std::set<std::string> classless = {
        "none", "design", "instance", "incdir", "include", "cell", "use", "liblist",
        "pulsestyle_onevent", "pulsestyle_ondetect", "showcancelled", "noshowcancelled",
        "changed", "char", "longreal", "public", "$root", "$unit", "with default",
        "noise_table_log", "absdelta"};
    for (const std::string &text : texts) {
        // A lower-case letter or a dollar sign at the start marks a word. The lone "$" passes this
        // test too and is skipped by the next line.
        unsigned word_like = (text[0] >= 'a' && text[0] <= 'z') || text[0] == '$';
        if (!word_like || text == "$") continue;
        unsigned keyword = 0;
        // Being a keyword in a single mode is enough. For wreal only mode 6 contributes a 1, and
        // the result is still 1.
        for (unsigned mode = 0; mode <= 6; mode++) keyword |= VeriNode::IsKeyword(text.c_str(), mode);
        EXPECT_EQ(keyword, classless.count(text) ? 0u : 1u) << text;
    }
}

// These checks run in the compiler, so a renumbered enumerator stops the build before any test
// starts.
TEST(VeriTokens, EnumeratorsCarryTheFileFormatNumbers)
{
    static_assert(VERI_EOF == 0 && VERI_ERROR == 256);
    static_assert(VERI_LPAREN == 259 && VERI_NBASSIGN == 290 && VERI_ALWAYS == 292);
    static_assert(VERI_MODULE == 336 && VERI_IDENTIFIER == 396 && VERI_EQUAL_ASSIGN == 413);
    static_assert(VERI_LOGIC == 478 && VERI_IMPLEMENTS == 620 && VERI_NATURE == 723);
    static_assert(VERI_DOT_IDENTIFIER == 804 && VERI_BLANK == 819 && VERI_CONFIGURATION_RULE_STRING == 835);
    static_assert(VERI_MODULE_IGNORED == 1000 && VERI_UNARY_OPER == 1009);
    // VERI_SYS_CALL_DISPLAY and VERI_MODULE_IGNORED are both 1000: terminals and system calls
    // overlap from there on, and a bare number does not tell which one is meant.
    static_assert(VERI_SYS_CALL_DISPLAY == 1000 && VERI_SYS_CALL_ASSERTKILL == 1200);
    static_assert(VERI_SYS_CALL_SETUP == 1107 && VERI_SYS_CALL_PSPRINTF == 1466);
    // One name can have several ids; the further enumerator carries its number in its name.
    static_assert(VERI_SYS_CALL_AND == 1302 && VERI_SYS_CALL_AND_1346 == 1346);
    EXPECT_STREQ(VeriNode::PrintToken(VERI_SYS_CALL_SIMPARAM_STR), "simparam$str");
}

TEST(VeriTokens, BuiltInTypeSizes)
{
    // A nonzero token that is no known type, such as 2000, counts as one unsigned bit. String and
    // void have size 0 but still report their sign, unlike token 0 below.
    const struct {
        unsigned token;
        unsigned size;
        unsigned is_signed;
    } rows[] = {
        {331, 32, 1}, {476, 32, 1}, {485, 32, 1},                 // integer, int, shortreal
        {356, 64, 1}, {357, 64, 1}, {479, 64, 1}, {729, 64, 1},   // real, realtime, longint, wreal
        {376, 64, 0}, {515, 64, 0},                               // time, chandle
        {462, 8, 1}, {464, 8, 1}, {484, 16, 1},                   // byte, char, shortint
        {450, 0, 0}, {493, 0, 0},                                 // string, void
        {478, 1, 0}, {358, 1, 0}, {460, 1, 0}, {480, 1, 0},       // logic, reg, bit, longreal
        {2000, 1, 0},
    };
    for (const auto &row : rows) {
        // 7 is neither of the two valid answers, so a call that failed to write the sign would be
        // noticed.
        unsigned is_signed = 7;
        EXPECT_EQ(VeriNode::GetBuiltInTypeSize(row.token, &is_signed), row.size) << row.token;
        EXPECT_EQ(is_signed, row.is_signed) << row.token;
        // The sign argument may be left out, and the size must not depend on it.
        EXPECT_EQ(VeriNode::GetBuiltInTypeSize(row.token), row.size) << row.token;
    }
    unsigned untouched = 7;
    // Token 0 gives size 0 and leaves the caller's variable as it was, so callers must set it
    // beforehand if they read it afterwards.
    EXPECT_EQ(VeriNode::GetBuiltInTypeSize(0, &untouched), 0u);
    EXPECT_EQ(untouched, 7u);
}

TEST(VeriTokens, AssignmentOperators)
{
    for (unsigned token = 0; token <= 1466; token++) {
        // Fifteen tokens qualify: 413 and the fourteen from 498 to 511. Token 412 prints the same
        // "=" as 413 but is not one of them.
        unsigned expected = token == 413 || (token >= 498 && token <= 511);
        EXPECT_EQ(VeriNode::IsAssignmentOperatorToken(token), expected) << token;
    }
}

// ---- System call identifiers ----

struct SystemCallRow {
    unsigned code;
    const char *text;
    // Null when the entry cannot be found by name. This is needed for repeated names, because a
    // lookup answers only one id: "and" finds 1302, although 1346 prints "and" as well.
    const char *lookup_name;
};

constexpr SystemCallRow kSystemCallRows[] = {
#define VERI_SYS_CALL(name, code, text, lookup_name) {code, text, lookup_name},
#include "VeriSystemCalls.def"
#undef VERI_SYS_CALL
};

TEST(VeriSystemCalls, EveryLookupNameFindsItsCode)
{
    // Codes must be unique over all rows, names only over the rows that have one.
    std::set<std::string> names;
    std::set<unsigned> codes;
    for (const SystemCallRow &row : kSystemCallRows) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_TRUE(row.code >= 1000 && row.code <= 1466) << row.code;
        // The code checks above still apply to rows without a name; only the checks by name are
        // skipped.
        if (!row.lookup_name) continue;
        EXPECT_TRUE(names.insert(row.lookup_name).second) << row.lookup_name;
        EXPECT_EQ(VeriNode::GetSystemFunctionId(row.lookup_name), row.code) << row.lookup_name;
    }
    EXPECT_EQ(names.size(), 350u);
}

TEST(VeriSystemCalls, Lookups)
{
    const struct {
        const char *name;
        unsigned id;
    } rows[] = {
        {"display", 1000}, {"strobe", 1009}, {"assertkill", 1200}, {"assertoff", 1201}, {"asserton", 1202},
        {"setup", 1107}, {"nochange", 1118}, {"constraint_mode", 1260}, {"randomize", 1293}, {"new", 1315},
        {"abstol", 1335}, {"units", 1339}, {"test$plusargs", 1103}, {"simparam$str", 1423},
        // Names with several ids find the first.
        {"and", 1302}, {"or", 1316}, {"size", 1243}, {"finish", 1057}, {"stop", 1058}, {"get_coverage", 1236},
        // Ids without printable text still have a name.
        {"analog_node_alias", 1459}, {"debug", 1463}, {"psprintf", 1466},
        {"past_glk", 0}, {"/*unconstraint*/", 0}, {"$display", 0}, {"Display", 0}, {"", 0}, {nullptr, 0},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(VeriNode::GetSystemFunctionId(row.name), row.id) << (row.name ? row.name : "(null)");
    }
}

// The system functions a constant function may call: each id once, one of the two kinds,
// and each the id that a call of that name carries.
TEST(VeriSystemCalls, ConstantFunctionCallsAreKnownIdsOnce)
{
    const struct {
        unsigned id;
        unsigned kind;
    } rows[] = {
#define CONST_FUNCTION_SYSTEM_CALL(id, kind) {id, kind},
#include "VeriConstFunctionSystemCalls.def"
#undef CONST_FUNCTION_SYSTEM_CALL
    };
    std::set<unsigned> ids;
    unsigned queries = 0;
    for (const auto &row : rows) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_TRUE(row.kind == 1 || row.kind == 2) << row.id;
        // The comparison adds 1 for each row of kind 2. With 12 of those among 48 ids, 36 are of
        // kind 1.
        queries += row.kind == 2;
        // Goes from id to text and back. An id whose text belongs first to another id cannot be
        // listed: 1296 prints "size", but "size" finds 1243.
        EXPECT_EQ(VeriNode::GetSystemFunctionId(VeriNode::PrintToken(row.id)), row.id) << VeriNode::PrintToken(row.id);
    }
    EXPECT_EQ(ids.size(), 48u);
    EXPECT_EQ(queries, 12u);
}

// The argument counts checked at resolution: each a known system function once, with a
// range that some count fits, and a named count inside that range.
TEST(VeriSystemCalls, ArgumentCountsAreKnownFunctionsOnce)
{
    const struct {
        const char *name;
        // A max of 0 means no upper limit and a named of 0 means that no count is named, as the
        // conditions below treat both.
        unsigned min, max, named;
        bool sv;
    } rows[] = {
#define SYSTEM_CALL_COUNT(name, min, max, named, dialect) {name, min, max, named, std::strcmp(#dialect, "SV") == 0},
#include "VeriSystemCallCounts.def"
#undef SYSTEM_CALL_COUNT
    };
    std::set<std::string> names;
    unsigned sv = 0;
    for (const auto &row : rows) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_NE(VeriNode::GetSystemFunctionId(row.name), 0u) << row.name;
        EXPECT_TRUE(!row.max || row.min <= row.max) << row.name;
        // With min 1 and max 3, a named count of 2 passes and 4 fails. With max 0 only the lower
        // bound is tested, so min 2 and named 5 pass.
        EXPECT_TRUE(!row.named || (row.named >= row.min && (!row.max || row.named <= row.max))) << row.name;
        sv += row.sv;
    }
    EXPECT_EQ(names.size(), 73u);
    EXPECT_EQ(sv, 29u);
}

// The data types of system calls in type positions: each a known system function once, and
// every kind of type in use.
TEST(VeriSystemCalls, TypesOfCallsAreKnownFunctionsOnce)
{
    const struct {
        const char *name;
        const char *kind;
    } rows[] = {
#define TYPE_OF_SYSTEM_CALL(name, kind) {name, #kind},
#include "VeriTypeOfSystemCalls.def"
#undef TYPE_OF_SYSTEM_CALL
    };
    std::set<std::string> names;
    std::set<std::string> kinds;
    for (const auto &row : rows) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_NE(VeriNode::GetSystemFunctionId(row.name), 0u) << row.name;
        kinds.insert(row.kind);
    }
    EXPECT_EQ(names.size(), 64u);
    // Equality of the sets works both ways: an unexpected kind fails, and so does a listed kind
    // that no row uses any more. The outer parentheses are needed because the commas inside the
    // braces would otherwise split the macro's arguments.
    EXPECT_EQ(kinds, (std::set<std::string>{"INTEGER", "REALTIME", "REG64", "REG32", "REAL", "SHORTREAL", "BIT", "STRING"}));
}

} // namespace
