// Built-in name tables of the Verilog tree base and the escaped-name rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "HashKinds.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriTreeNode.h"

namespace {

// Checks the static name tables and name rules of VeriNode: system task names, edge codes of
// primitive tables, resolve contexts, indentation, and how identifiers are escaped, unescaped and
// unquoted. Most tests walk a local array of inputs and expected answers and name the failing row
// in the message. The escaped-name tests on the VeriNamesTest fixture depend on two process-wide
// settings, the analysis mode and veri_preserve_true_escaped_names, so these are set before the
// calls that need them and put back afterwards. Show makes a null text printable, since streaming
// a null char pointer is undefined.
const char *Show(const char *text) { return text ? text : "(null)"; }

// Restores the analysis mode and the escaped-name setting that the tests change.
class VeriNamesTest : public ::testing::Test {
protected:
    // Both settings are static and outlive the fixture, so a test that left mode 6 behind would
    // change the answers of whichever test runs next.
    void TearDown() override
    {
        VeriNode::SetAnalysisMode(1);
        RuntimeVariables::SetInt("veri_preserve_true_escaped_names", 0);
    }
    static void Configure(unsigned mode, unsigned preserve)
    {
        VeriNode::SetAnalysisMode(mode);
        RuntimeVariables::SetInt("veri_preserve_true_escaped_names", preserve);
    }
};

// ---- System task names ----

TEST(VeriSystemTasks, TableHoldsEachNameOnce)
{
    std::set<std::string> names;
// Each entry of the list becomes one EXPECT statement in this function body. The second member of
// the insert result is false when the name was already in the set, which is how a duplicate shows.
#define VERI_SYSTEM_TASK(name) EXPECT_TRUE(names.insert(name).second) << name;
#include "VeriNameTables.def"
    // The count is fixed on purpose: a name added to or dropped from the list must be matched
    // here.
    EXPECT_EQ(names.size(), 102u);
    for (const std::string &name : names) EXPECT_EQ(VeriNode::IsSystemTaskName(name.c_str()), 1u) << name;
}

TEST(VeriSystemTasks, Lookups)
{
    // The match is exact: no leading dollar sign, no change of case and no trailing blank is
    // forgiven, and null or empty text answers 0 like any unknown name.
    const struct {
        const char *name;
        unsigned expected;
    } rows[] = {
        {"display", 1}, {"setuphold", 1}, {"writememh", 1}, {"async$nor$plane", 1}, {"dumpportsflush", 1},
        {"sformat", 0}, {"fopen", 0}, {"fgets", 0},         // system functions, not tasks
        {"$display", 0}, {"Display", 0}, {"display ", 0}, {"", 0}, {nullptr, 0},
    };
    for (const auto &row : rows) EXPECT_EQ(VeriNode::IsSystemTaskName(row.name), row.expected) << Show(row.name);
}

// ---- Primitive-table symbols ----

TEST(VeriUdpSymbols, EdgeCodesFollowTheirLevels)
{
    // The order of these five characters defines the codes, so it cannot be rearranged without
    // changing every expected letter.
    const char levels[] = "01x?b";
    unsigned count = 0;
    for (const char *from = levels; *from; from++) {
        for (const char *to = levels; *to; to++) {
            char text[5] = {'(', *from, *to, ')', '\0'};
            // The code is a two-digit number in base five counted from 'A'. For (1x), from is at
            // index 1 and to at index 2, so 5 * 1 + 2 = 7 gives 'H'; the last pair, (bb), gives
            // 24, which is 'Y'.
            char expected = static_cast<char>('A' + 5 * (from - levels) + (to - levels));
            EXPECT_EQ(VeriNode::GetUdpEdgeCode(text), expected) << text;
            EXPECT_STREQ(VeriNode::PrintUdpEdge(expected), text) << expected;
            count++;
        }
    }
    EXPECT_EQ(count, 25u);
    // The text must be exactly four characters from the known levels. An inner blank, a missing
    // parenthesis, a trailing character or a capital X gives code 0.
    const struct {
        const char *text;
        char code;
    } rows[] = {
        {"(01)", 'B'}, {"(bb)", 'Y'}, {"(0 1)", 0}, {"(0z)", 0}, {"(01", 0}, {"(10)x", 0}, {"(X1)", 0}, {"", 0}, {nullptr, 0},
    };
    for (const auto &row : rows) EXPECT_EQ(VeriNode::GetUdpEdgeCode(row.text), row.code) << Show(row.text);
    // Characters just outside 'A' to 'Y', and ones far from it, answer null instead of a text.
    for (char code : {'Z', '@', 'a', '0', '\0'}) EXPECT_EQ(VeriNode::PrintUdpEdge(code), nullptr) << code;
}

// Collects the expansion of one symbol as a sorted string, so that the expected values do not
// depend on the order in which the set hands out its items.
std::string Expansion(char symbol)
{
    Set symbols(NUMBER_HASH);
    VeriNode::ExpandUdpSymbol(symbol, &symbols);
    std::string result;
    for (unsigned i = 0; i < symbols.Size(); i++) {
        // The set holds the characters themselves in pointer-sized items, not pointers to them.
        // The value must go through an integer of pointer width first, because a pointer cannot be
        // cast straight to char.
        result += static_cast<char>(reinterpret_cast<unsigned long>(symbols.GetAt(i)));
    }
    std::sort(result.begin(), result.end());
    return result;
}

TEST(VeriUdpSymbols, Expansions)
{
    // The covered letters are the edge codes tested above: B is (01), C is (0x), F is (10), H is
    // (1x), K is (x0) and L is (x1). So 'p' covers (01), (0x) and (x1). 'D' is the code of (0?)
    // and covers B and C only, leaving out (00), which is no change.
    const struct {
        char symbol;
        const char *covers; // sorted
    } rows[] = {
        {'?', "01x"}, {'b', "01"}, {'*', "BCFHKL"}, {'S', "BCFHKL"}, {'D', "BC"}, {'E', "B"}, {'V', "B"},
        {'r', "B"}, {'I', "FH"}, {'J', "F"}, {'U', "F"}, {'f', "F"}, {'N', "KL"}, {'O', "KL"}, {'P', "FK"},
        {'Q', "BL"}, {'R', "CH"}, {'W', "CH"}, {'T', "BFKL"}, {'X', "BCFH"}, {'Y', "BF"}, {'n', "FHK"},
        {'p', "BCL"},
        // Elementary symbols and the no-change edges cover themselves.
        {'0', "0"}, {'1', "1"}, {'x', "x"}, {'-', "-"}, {'A', "A"}, {'G', "G"}, {'M', "M"}, {'B', "B"},
        {'L', "L"},
    };
    for (const auto &row : rows) EXPECT_EQ(Expansion(row.symbol), row.covers) << row.symbol;

    // Adds to what the set holds already; a null set is ignored.
    Set symbols(NUMBER_HASH);
    VeriNode::ExpandUdpSymbol('r', &symbols);
    VeriNode::ExpandUdpSymbol('f', &symbols);
    // 'r' adds B and 'f' adds F; a call that cleared the set first would leave one item.
    EXPECT_EQ(symbols.Size(), 2u);
    VeriNode::ExpandUdpSymbol('p', nullptr);
}

TEST(VeriUdpSymbols, EdgesWithX)
{
    for (char code = 'A'; code <= 'Y'; code++) {
        EXPECT_EQ(VeriNode::IsUdpEdgeWithX(code), strchr("CHKLMNORW", code) ? 1u : 0u) << code;
    }
    // The terminator is tested here and not through strchr, which would find it at the end of any
    // string.
    for (char code : {'x', '?', 'Z', '*', '\0'}) EXPECT_EQ(VeriNode::IsUdpEdgeWithX(code), 0u) << code;
}

// ---- Resolve contexts and indentation ----

TEST(VeriNameTables, ResolveContexts)
{
    // A number without a name answers an empty string and not null, both for gaps inside the range
    // and for values beyond 64.
    const struct {
        unsigned context;
        const char *name;
    } rows[] = {
        {0, "expression"}, {1, "expression"}, {4, "expression"}, {5, "lvalue"}, {11, "param_initial_expression_from_command"},
        {12, "data_type"}, {27, "data_type"}, {31, "fork join_none"}, {32, "fork join"}, {34, "always"}, {44, "always"},
        {56, "sequence_property_default_actual_argument"}, {63, "system_task_arg"}, {64, "delay_or_param_expression"},
        {7, ""}, {33, ""}, {52, ""}, {62, ""}, {65, ""}, {200, ""}, {0xFFFFFFFFu, ""},
    };
    for (const auto &row : rows) EXPECT_STREQ(VeriNode::PrintResolveContext(row.context), row.name) << row.context;

    unsigned named = 0;
    // Reads the first character of each answer, so every context from 0 to 64 must give a non-null
    // text. Of these 65 numbers, 57 have a name and 8 are empty.
    for (unsigned context = 0; context <= 64; context++) named += *VeriNode::PrintResolveContext(context) ? 1 : 0;
    EXPECT_EQ(named, 57u);
}

TEST(VeriNameTables, Indentation)
{
    // Four blanks per level, held at 80 from level 20 on. Level 0x40000001 shows that the limit
    // must apply before multiplying: four times that value wraps to 4 in 32 bits and would give a
    // short indent.
    const struct {
        unsigned level;
        unsigned blanks;
    } rows[] = {{0, 0}, {1, 4}, {3, 12}, {20, 80}, {21, 80}, {25, 80}, {0x40000001u, 80}, {0xFFFFFFFFu, 80}};
    for (const auto &row : rows) {
        const char *text = VeriNode::PrintLevel(row.level);
        EXPECT_EQ(strlen(text), row.blanks) << row.level;
        // Equal results from strlen and strspn prove that the text holds nothing but blanks.
        EXPECT_EQ(strspn(text, " "), row.blanks) << row.level;
    }
}

// ---- Escaped names ----

TEST_F(VeriNamesTest, NeedsEscaping)
{
    // The answer depends on the mode because keywords do: logic needs escaping in mode 2, but not
    // in modes 1 and 6. A blank alone is no reason to escape, as it separates the parts of a path.
    // With preserve set, a name that starts with a backslash and ends with a blank counts as
    // escaped already; without the final blank it does not.
    const struct {
        const char *name;
        unsigned mode;
        unsigned preserve;
        unsigned expected;
    } rows[] = {
        {"abc", 1, 0, 0}, {"a$b", 1, 0, 0}, {"_x", 1, 0, 0}, {"a b", 1, 0, 0}, {"a9_$", 0, 0, 0},
        {"9a", 1, 0, 1}, {"a-b", 1, 0, 1}, {"$a", 1, 0, 1}, {"a.b", 1, 0, 1}, {"a\\b", 1, 0, 1},
        {"module", 0, 0, 1}, {"module", 6, 0, 1}, {"Module", 1, 0, 0},
        {"logic", 1, 0, 0}, {"logic", 2, 0, 1}, {"logic", 6, 0, 0},
        {"wreal", 5, 0, 0}, {"wreal", 6, 0, 1},
        {"$mfactor", 6, 0, 0}, {"$vflip", 6, 0, 0}, {"$mfactor", 5, 0, 1}, {"$mfactors", 6, 0, 1},
        {"\\a+b ", 1, 1, 0}, {"\\a+b ", 1, 0, 1}, {"\\a+b", 1, 1, 1}, {"\\ ", 1, 1, 0},
        {"", 1, 0, 0}, {nullptr, 1, 0, 0},
    };
    for (const auto &row : rows) {
        Configure(row.mode, row.preserve);
        EXPECT_EQ(VeriNode::NeedsEscaping(row.name), row.expected)
            << "'" << Show(row.name) << "' mode " << row.mode << " preserve " << row.preserve;
    }
}

TEST_F(VeriNamesTest, CreateLegalIdentifier)
{
    // Blanks split the name into parts, each part is escaped by itself, and dots join them. With
    // preserve set, a part that starts with a backslash runs through its closing blank: in "\a+b
    // x" the first blank belongs to the name and the second becomes the dot.
    const struct {
        const char *name;
        unsigned mode;
        unsigned preserve;
        const char *expected;
    } rows[] = {
        {"abc", 1, 0, "abc"},
        {"a+b", 1, 0, "\\a+b "},
        {"module", 1, 0, "\\module "},
        {"logic", 1, 0, "logic"},
        {"logic", 2, 0, "\\logic "},
        {"9a", 1, 0, "\\9a "},
        {"top u1 a+b", 1, 0, "top.u1.\\a+b "},
        {"top module", 1, 0, "top.\\module "},
        {"$mfactor", 6, 0, "$mfactor"},
        {"$mfactor", 1, 0, "\\$mfactor "},
        {"top $angle", 6, 0, "top.$angle"},
        {"wreal", 6, 0, "\\wreal "},
        {"a b", 1, 0, "a.b"},
        {"\\a+b", 1, 0, "\\\\a+b "},         // a leading backslash is part of the name
        {"\\a+b", 1, 1, "\\\\a+b "},
        {"\\a+b ", 1, 1, "\\a+b "},          // preserved escaped name stays as it is
        {"\\a b ", 1, 1, "\\a b "},
        {"\\a+b x", 1, 1, "\\\\a+b\\x "},    // one name: its inner blank cannot stay
        {"\\a+b  x", 1, 1, "\\a+b .x"},      // a preserved part, then the next one
        {"top \\a+b  u1 c-d", 1, 1, "top.\\a+b .u1.\\c-d "},
        {"top \\a+b", 1, 1, "top.\\\\a+b "}, // no final blank: the rest is the last part
        {"\\a+b  x", 1, 0, "\\\\a+b ..x"},   // without the setting every blank separates
        {"", 1, 0, nullptr},
        {nullptr, 1, 0, nullptr},
    };
    for (const auto &row : rows) {
        Configure(row.mode, row.preserve);
        char *legal = VeriNode::CreateLegalIdentifier(row.name);
        EXPECT_STREQ(legal, row.expected) << "'" << Show(row.name) << "' preserve " << row.preserve;
        // The caller owns the returned text and releases it with Strings::free, which here also
        // receives the null result of the empty and null names.
        Strings::free(legal);
    }
}

TEST_F(VeriNamesTest, UnescapeName)
{
    // Only text with both the leading backslash and the final blank is unescaped; anything else
    // answers null, not a copy. In the second row the two inner blanks come back as one.
    const struct {
        const char *text;
        const char *expected;
    } rows[] = {
        {"\\a+b ", "a+b"}, {"\\a  b ", "a b"}, {"\\ ", ""}, {"\\module ", "module"},
        {"a+b", nullptr}, {"\\a+b", nullptr}, {"a+b ", nullptr}, {"\\", nullptr}, {" ", nullptr}, {"", nullptr},
        {nullptr, nullptr},
    };
    for (const auto &row : rows) {
        char *plain = VeriNode::UnescapeName(row.text);
        EXPECT_STREQ(plain, row.expected) << "'" << Show(row.text) << "'";
        Strings::free(plain);
    }
    // Escaping and unescaping give the name back.
    for (const char *name : {"a+b", "module", "9a", "x[3]"}) {
        char *legal = VeriNode::CreateLegalIdentifier(name);
        char *plain = VeriNode::UnescapeName(legal);
        EXPECT_STREQ(plain, name);
        Strings::free(plain);
        Strings::free(legal);
    }
}

TEST(VeriNameTables, StripQuotes)
{
    const struct {
        const char *text;
        const char *expected;
        int offset; // of the result within the text
    } rows[] = {
        {"\"abc\"", "abc", 1}, {"\"\"", "", 1}, {"\"a\"b\"", "a\"b", 1},
        {"abc", "abc", 0}, {"\"abc", "\"abc", 0}, {"abc\"", "abc\"", 0}, {"\"", "\"", 0}, {"", "", 0},
    };
    for (const auto &row : rows) {
        // StripQuotes works in place: it ends the text at the closing quote and returns a pointer
        // one past the opening one. The argument must therefore be writable, so each literal is
        // copied first; 16 bytes hold the longest row.
        char buffer[16];
        strcpy(buffer, row.text);
        char *result = VeriNode::StripQuotes(buffer);
        // Offset 0 means the text came back untouched. That happens unless there are two separate
        // quotes, one at each end, so a lone quote stays.
        EXPECT_EQ(result - buffer, row.offset) << row.text;
        EXPECT_STREQ(result, row.expected) << row.text;
    }
    EXPECT_EQ(VeriNode::StripQuotes(nullptr), nullptr);
}

} // namespace
