// The fixed tables of the file scan (keywords, directives, pragma triggers, messages) and
// the scan's macro table.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Set.h"
#include "VeriTokens.h"
#include "VhdlTokens.h"
#include "file_sort_helpers.h"

namespace {

class TablesTest : public FileSortTest {};

TEST_F(TablesTest, VerilogKeywordTable)
{
    // The ordering's table: 315 words by level; the scanner knows 14 more.
    unsigned per_level[8] = {};
    std::set<std::string> words;
    unsigned count = 0;
// The .def file holds one SORT_VERI_KEYWORD entry for each word, and each expands into these
// checks. Level 0 marks the words that only the scanner knows: the ordering's lookup must answer 0
// for them instead of their token. The family is not checked here.
#define SORT_VERI_KEYWORD(text, token, level, family)                       \
    count++;                                                                \
    EXPECT_TRUE(words.insert(text).second) << "repeated " << text;          \
    per_level[level]++;                                                     \
    EXPECT_EQ(hdl_file_sort::GetVerilogToken(text), level ? (int)token : 0) << text;
#include "FileSortVeriKeywords.def"
#undef SORT_VERI_KEYWORD
    EXPECT_EQ(count, 329u);
    EXPECT_EQ(per_level[0], 14u);
    EXPECT_EQ(per_level[1], 102u);
    EXPECT_EQ(per_level[2], 10u);
    EXPECT_EQ(per_level[3], 99u);
    EXPECT_EQ(per_level[4], 22u);
    EXPECT_EQ(per_level[5], 4u);
    // Level 6 has no check of its own, but the counts listed add up to 329, the whole table, so it
    // must be empty.
    EXPECT_EQ(per_level[7], 78u);

    struct Case {
        const char *word;
        const char *modes;  // the modes 1..7 in which the word is a keyword, as digits
    };
    // The test is by exact case, so "Module" is a keyword in no mode. A word can also drop out
    // again: "logic" counts in modes 3 to 6 but not in 7.
    const Case cases[] = {{"logic", "3456"},   {"generate", "234567"}, {"checker", "456"}, {"interconnect", "56"},
                          {"analog", "7"},     {"cross", "3456"},      {"string", "3456"}, {"uwire", "3456"},
                          {"module", "1234567"}, {"Module", ""},       {"cell", ""},       {"ifdef", ""}};
    for (const Case &c : cases) {
        std::string modes;
        // The accepted modes are appended in rising order, so the digits in the table must rise
        // too.
        for (unsigned mode = 1; mode <= 7; mode++)
            if (hdl_file_sort::IsVerilogKeyword(c.word, mode)) modes += std::to_string(mode);
        EXPECT_EQ(modes, c.modes) << c.word;
    }
    EXPECT_EQ(hdl_file_sort::IsVerilogKeyword("always", 9), 1u);  // level 1 counts everywhere
    EXPECT_EQ(hdl_file_sort::GetVerilogToken(""), 0);
    EXPECT_EQ(hdl_file_sort::GetVerilogToken(nullptr), 0);
    // GetVerilogToken takes no mode, so it answers the token of "analog" although that word is a
    // keyword in mode 7 alone.
    EXPECT_EQ(hdl_file_sort::GetVerilogToken("analog"), (int)VERI_ANALOG);

    // The scanner looks words up in its buffer by length: the characters after them count not.
    static const char kLong[] = "always_ff_always_ff_always_ff_always_ff_always_ff_always_ff_always";
    struct Span {
        const char *text;
        unsigned long length;
        const char *word;  // the keyword found, or null
    };
    // The length decides, not the end of the string: "modules" with 6 is module, "module" with 5
    // is the unknown "modul", and "endmodule;" with 3 is end. The long text has 66 characters, so
    // the lengths 62 to 64 stay inside it.
    const Span spans[] = {{"modules", 6, "module"}, {"module", 5, nullptr},     {"endmodule;", 3, "end"},
                          {"always_ff", 6, "always"}, {"always_ff(", 9, "always_ff"}, {"if", 0, nullptr},
                          {"Module", 6, nullptr},     {"logicx", 5, "logic"},
                          // One letter, and words of 62 to 64 letters (no keyword is so long).
                          {"a", 1, nullptr},          {"or", 2, "or"},            {"o", 1, nullptr},
                          {kLong, 62, nullptr},       {kLong, 63, nullptr},       {kLong, 64, nullptr}};
    for (const Span &s : spans) {
        const VeriKeywordInfo *info = hdl_file_sort::GetVerilogKeywordInfo(s.text, s.length);
        // EXPECT_STREQ takes two null pointers as equal and a null against a string as different,
        // so the cases without a keyword need no branch of their own.
        EXPECT_STREQ(info ? info->text : nullptr, s.word) << s.text << " " << s.length;
    }
}

TEST_F(TablesTest, DirectivesTriggersAndMessages)
{
    unsigned directives = 0;
    std::set<std::string> names;
// Each directive must be known by name. Where the entry has an argument text, GetMacroValue must
// answer that text for the directive, as it does for "timescale" in the macro test.
#define SORT_DIRECTIVE(name, argument)                                        \
    directives++;                                                             \
    EXPECT_TRUE(names.insert(name).second) << name;                           \
    EXPECT_TRUE(hdl_file_sort::IsDirective(name)) << name;                    \
    if (argument) {                                                           \
        EXPECT_STREQ(hdl_file_sort::GetMacroValue(name), (const char *)argument) << name; \
    }
#include "FileSortDirectives.def"
#undef SORT_DIRECTIVE
    EXPECT_EQ(directives, 30u);
    // A conditional directive such as elsif is not part of this table.
    EXPECT_FALSE(hdl_file_sort::IsDirective("elsif"));
    EXPECT_FALSE(hdl_file_sort::IsDirective(nullptr));

    struct Trigger {
        const char *word;
        unsigned verilog, vhdl;
    };
    // Verilog compares triggers with their case and VHDL without it, so "Synthesis" counts in VHDL
    // only. "rtl_synthesis" is a VHDL trigger only, and "translate" is none in either language.
    const Trigger triggers[] = {{"synthesis", 1, 1}, {"Synthesis", 0, 1}, {"rtl_synthesis", 0, 1}, {"pragma", 1, 1},
                                {"dravik", 1, 1},    {"exemplar", 1, 1},  {"mervel", 1, 1},        {"synopsys", 1, 1},
                                {"translate", 0, 0}};
    for (const Trigger &t : triggers) {
        EXPECT_EQ(hdl_file_sort::IsVeriPragmaTrigger(t.word), t.verilog) << t.word;
        EXPECT_EQ(hdl_file_sort::IsVhdlPragmaTrigger(t.word), t.vhdl) << t.word;
    }

    unsigned messages = 0;
    std::set<std::string> formats;
// #number turns the number into text, so entry 1013 must answer "SORT-1013". The id is looked up
// by the format, which is why two messages may not share one.
#define SORT_MSG(number, kind, format)                                                \
    messages++;                                                                       \
    EXPECT_TRUE(formats.insert(format).second) << number;                             \
    EXPECT_STREQ(hdl_file_sort::GetMessageId(format), "SORT-" #number);
#include "FileSortMessages.def"
#undef SORT_MSG
    EXPECT_EQ(messages, 17u);
    EXPECT_EQ(hdl_file_sort::GetMessageId("other text"), nullptr);

    unsigned vhdl_words = 0;
    std::set<std::string> vhdl;
// Only the number of words and their uniqueness are checked; token and editions are left unused.
#define SORT_VHDL_WORD(text, token, editions) \
    vhdl_words++;                             \
    EXPECT_TRUE(vhdl.insert(text).second) << text;
#include "FileSortVhdlWords.def"
#undef SORT_VHDL_WORD
    EXPECT_EQ(vhdl_words, 106u);
}

TEST_F(TablesTest, MacroTable)
{
    // A source definition of a command-line macro is refused.
    EXPECT_EQ(hdl_file_sort::DefineCommandLineMacro("C", "cmd", "(a)"), 0u);
    // The result is 1 when an earlier definition was replaced and 0 otherwise. A refusal therefore
    // looks like a first definition, and only the value and formals read afterwards show that
    // nothing changed.
    EXPECT_EQ(hdl_file_sort::DefineMacro("C", "src", nullptr), 0u);
    EXPECT_STREQ(hdl_file_sort::GetMacroValue("C"), "cmd");
    EXPECT_STREQ(hdl_file_sort::GetMacroFormals("C"), "(a)");
    // A second command-line definition does replace the first, formals included: passing null
    // takes "(a)" away.
    EXPECT_EQ(hdl_file_sort::DefineCommandLineMacro("C", "again", nullptr), 1u);
    EXPECT_EQ(hdl_file_sort::GetMacroFormals("C"), nullptr);
    // Source macros: redefinition, names, removal.
    EXPECT_EQ(hdl_file_sort::DefineMacro("S", "one", "x"), 0u);
    EXPECT_EQ(hdl_file_sort::DefineMacro("S", "two", nullptr), 1u);
    EXPECT_STREQ(hdl_file_sort::GetMacroValue("S"), "two");
    EXPECT_EQ(hdl_file_sort::GetMacroFormals("S"), nullptr);
    EXPECT_TRUE(hdl_file_sort::IsDefined("S"));
    EXPECT_TRUE(hdl_file_sort::IsDefined("celldefine"));
    EXPECT_FALSE(hdl_file_sort::IsDefined("nothing"));
    // The name of a directive counts as defined from the start and cannot be taken by a source
    // macro, so the value stays the directive's argument text.
    EXPECT_EQ(hdl_file_sort::DefineMacro("timescale", "mine", nullptr), 0u);
    EXPECT_STREQ(hdl_file_sort::GetMacroValue("timescale"), "<timeunit>/<time_precision>");
    EXPECT_EQ(hdl_file_sort::UndefineMacro("S"), 1u);
    EXPECT_EQ(hdl_file_sort::UndefineMacro("S"), 0u);
    EXPECT_EQ(hdl_file_sort::DefineMacro(nullptr, "x", nullptr), 0u);
    // Ordering forgets every macro, command-line macros too.
    ServeFile("m.v", "module m; endmodule");
    ASSERT_TRUE(hdl_file_sort::AddFile("m.v", nullptr, 0, 2));
    ASSERT_TRUE(hdl_file_sort::Sort());
    // This differs from hdl_file_sort::Reset, which keeps the command-line macros.
    EXPECT_FALSE(hdl_file_sort::IsCommandLineMacro("C"));
}

TEST_F(TablesTest, MacroRecursionCheck)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, const char *>> macros;  // name, body
        const char *checked;
        unsigned answer;
    };
    // Answer 1 means that the expansion ends, 0 that it comes back to a name still being expanded.
    // "harmless_twice" uses H two times side by side, which is no recursion. In "below" the walk
    // goes A, B, C, B: A is not on the cycle itself but leads into it, so it fails too. References
    // inside a string or an escaped name are not followed, and an undefined name has no body to
    // walk.
    const Case cases[] = {
        {"harmless_twice", {{"H", "h"}, {"A", "`H `H"}}, "A", 1},
        {"direct", {{"R", "x `R"}}, "R", 0},
        {"mutual", {{"A", "`B"}, {"B", "`A"}}, "A", 0},
        {"below", {{"A", "`B"}, {"B", "`C"}, {"C", "`B"}}, "A", 0},
        {"in_comment", {{"R", "/* `R */"}}, "R", 1},
        {"comment_slash", {{"R", "/*/ `R"}}, "R", 0},
        {"in_string", {{"R", "\"`R\""}}, "R", 1},
        {"escaped_quote_in_string", {{"R", "\"a\\\" `R\""}}, "R", 1},
        {"in_escaped_name", {{"R", "\\a`R b"}}, "R", 1},
        {"undefined_reference", {{"A", "`U"}}, "A", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use the same names again, so a definition left over from the case before could
        // close a cycle.
        hdl_file_sort::ResetMacros();
        for (const auto &[name, body] : c.macros) hdl_file_sort::DefineMacro(name, body, nullptr);
        // Asked twice: the second answer comes from what the first one kept.
        for (int i = 0; i < 2; i++)
            EXPECT_EQ(hdl_file_sort::CheckMacroRecursion(c.checked, hdl_file_sort::GetMacroValue(c.checked), nullptr),
                      c.answer);
    }
    // A kept answer does not outlive a change of the definitions.
    hdl_file_sort::ResetMacros();
    hdl_file_sort::DefineMacro("A", "`B", nullptr);
    hdl_file_sort::DefineMacro("B", "b", nullptr);
    // A leads to B, whose body is plain text, so the answer is 1 and may be kept.
    EXPECT_EQ(hdl_file_sort::CheckMacroRecursion("A", hdl_file_sort::GetMacroValue("A"), nullptr), 1u);
    hdl_file_sort::DefineMacro("B", "`A", nullptr);
    // A's own definition is unchanged here. Only B now points back to A, so a change to one macro
    // must drop the answers kept for others as well.
    EXPECT_EQ(hdl_file_sort::CheckMacroRecursion("A", hdl_file_sort::GetMacroValue("A"), nullptr), 0u);
    // Names being expanded already, given by the caller.
    hdl_file_sort::DefineMacro("B", "`C", nullptr);
    Set visited(STRING_HASH);
    visited.Insert("C");
    // The walk goes from A to B to C and finds C in the caller's set, so it fails although C has
    // no definition.
    EXPECT_EQ(hdl_file_sort::CheckMacroRecursion("A", hdl_file_sort::GetMacroValue("A"), &visited), 0u);
    // The same question without the set must answer 1, so an answer that depended on the caller's
    // names must not be kept for later calls.
    EXPECT_EQ(hdl_file_sort::CheckMacroRecursion("A", hdl_file_sort::GetMacroValue("A"), nullptr), 1u);
    EXPECT_EQ(hdl_file_sort::CheckMacroRecursion(nullptr, "x", nullptr), 0u);
}

// Forty macros each naming the one before twice: the check walks each macro once, and a
// chain of 100,000 is walked on an explicit stack.
TEST_F(TablesTest, MacroRecursionCheckIsLinear)
{
    hdl_file_sort::DefineMacro("M0", "x", nullptr);
    for (unsigned i = 1; i < 40; i++) {
        // M1 becomes "`M0 `M0". Following each reference separately would reach M0 2 to the power
        // of 39 times from M39.
        std::string body = std::string("`M") + std::to_string(i - 1) + " `M" + std::to_string(i - 1);
        hdl_file_sort::DefineMacro((std::string("M") + std::to_string(i)).c_str(), body.c_str(), nullptr);
    }
    EXPECT_EQ(hdl_file_sort::CheckMacroRecursion("M39", hdl_file_sort::GetMacroValue("M39"), nullptr), 1u);
    hdl_file_sort::ResetMacros();
    const unsigned count = 100000;
    // C0 names the last macro and each other one names the macro before it, which closes a ring.
    // From C5 the walk goes down to C0, jumps to C99999 and passes all the rest before it meets C5
    // again.
    hdl_file_sort::DefineMacro("C0", "`C99999", nullptr);
    for (unsigned i = 1; i < count; i++) {
        std::string body = std::string("`C") + std::to_string(i - 1);
        hdl_file_sort::DefineMacro((std::string("C") + std::to_string(i)).c_str(), body.c_str(), nullptr);
    }
    EXPECT_EQ(hdl_file_sort::CheckMacroRecursion("C5", hdl_file_sort::GetMacroValue("C5"), nullptr), 0u);
    // C77 lies on the same ring, so the answer must be 0 from this start too, whatever the first
    // walk has kept.
    EXPECT_EQ(hdl_file_sort::CheckMacroRecursion("C77", hdl_file_sort::GetMacroValue("C77"), nullptr), 0u);
}

} // namespace
