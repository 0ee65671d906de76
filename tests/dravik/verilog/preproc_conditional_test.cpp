// Conditional compilation: which branch survives, nesting inside skipped branches, stray
// and unterminated conditionals, branches after an `else, and the events the macro callback
// handler sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_file.h"

namespace {

constexpr unsigned V2K = 1;

TEST(PreprocConditional, TruthTable)
{
    struct Case {
        const char *defines;  // prefix of `define lines
        const char *text;
        const char *tokens;
    };
    const char *chain = "`ifdef A a `elsif B b `else c `endif";
    const Case cases[] = {
        {"`define A\n", "`ifdef A a `else b `endif", "a"},
        {"", "`ifdef A a `else b `endif", "b"},
        {"`define A\n", "`ifndef A a `else b `endif", "b"},
        {"", "`ifndef A a `else b `endif", "a"},
        {"`define B\n", chain, "b"},
        {"`define A\n`define B\n", chain, "a"},
        {"", chain, "c"},
        {"`define A\n", "`ifdef A `elsif B b `elsif C c `else d `endif e", "e"},
        {"`define C\n", "`ifdef A a `elsif B b `elsif C c `else d `endif", "c"},
        // A conditional inside a skipped branch is skipped whole, whatever its names.
        {"`define B\n", "`ifdef A `ifdef B x `else y `endif z `else w `endif v", "w v"},
        {"`define B\n", "`ifdef A `ifndef B x `elsif B y `else q `endif z `endif v", "v"},
        {"`define A\n", "`ifdef A `ifndef B x `else y `endif `endif v", "x v"},
        // The name may stand on the next line; comments may come between.
        {"`define A\n", "`ifdef\nA a `endif", "a"},
        {"`define A\n", "`ifdef /* c */ A a `endif", "a"},
        // `undef makes the name undefined for later tests.
        {"`define A\n", "`undef A\n`ifdef A a `else b `endif", "b"},
        // A directive name is a defined macro; `ifdefX is a macro use, not `ifdef.
        {"", "`ifdef define a `endif", "a"},
        // Strings, comments and escapes in a skipped branch cannot end it.
        {"", "`ifdef A \"`endif\" // `endif\n /* `endif */ \\`endif x `endif y", "y"},
        // Nor can an escaped name whose characters would open a comment.
        {"", "`ifdef A \\a/*b \\c//d `endif y", "y"},
        // The name of an `elsif tested while skipping may come from a macro.
        {"`define N B\n`define B\n", "`ifdef A a `elsif `N b `else c `endif", "b"},
        {"`define N(x) x\n", "`ifdef A a `elsif `N(B) b `else c `endif", "c"},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult result = LexText(std::string(c.defines) + c.text, V2K);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.defines << c.text;
        EXPECT_TRUE(MessagesWith(result, "E ").empty()) << c.text << "\n" << result.Messages();
    }
}

TEST(PreprocConditional, StrayDirectivesKeepLevelZero)
{
    struct Case {
        const char *text;
        const char *tokens;
        const char *message;
    };
    const Case cases[] = {
        {"`endif a `ifdef X b `else c `endif d", "a c d", "E VERI-1026 `endif without matching `ifdef or `ifndef"},
        {"`else a", "a", "E VERI-1023 `else without matching `ifdef or `ifndef"},
        {"`elsif X a", "X a", "E VERI-1024 `elsif without matching `ifdef or `ifndef"},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult result = LexText(c.text, V2K);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.text;
        EXPECT_EQ(MessagesWith(result, "E "), std::vector<std::string>{c.message}) << c.text;
    }
}

TEST(PreprocConditional, BranchAfterElseRefused)
{
    // An `else ends the branches of its conditional: a second `else or an `elsif after it is
    // refused, in active and in skipped text, and its branch is skipped. The mark belongs to
    // its level: the next conditional, or one nested in the `else branch, starts afresh.
    struct Case {
        const char *defines;
        const char *text;
        const char *tokens;
        const char *message;  // the one error, or "" for none
    };
    const char *twice = "`ifdef A a `else b `else c `endif d";
    const char *elsif = "`ifdef A a `else b `elsif B c `endif d";
    const Case cases[] = {
        {"", twice, "b d", "E VERI-1023 `else without matching `ifdef or `ifndef"},
        {"`define A\n", twice, "a d", "E VERI-1023 `else without matching `ifdef or `ifndef"},
        {"`define B\n", elsif, "b d", "E VERI-1024 `elsif without matching `ifdef or `ifndef"},
        {"`define A\n`define B\n", elsif, "a d", "E VERI-1024 `elsif without matching `ifdef or `ifndef"},
        // A conditional nested in a skipped branch is judged as well.
        {"", "`ifdef A `ifdef B x `else y `else z `endif `endif w", "w",
         "E VERI-1023 `else without matching `ifdef or `ifndef"},
        {"", "`ifdef A a `else b `endif `ifdef A c `else d `endif e", "b d e", ""},
        {"", "`ifdef A a `else `ifdef B b `else c `endif `endif d", "c d", ""},
        {"`define A\n", "`ifdef A a `elsif B b `else c `endif d", "a d", ""},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult result = LexText(std::string(c.defines) + c.text, V2K);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.defines << c.text;
        const std::vector<std::string> expected = *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(MessagesWith(result, "E "), expected) << c.defines << c.text;
    }
}

TEST(PreprocConditional, EndOfFileInsideConditional)
{
    ResetReader();
    // The last conditional directive stands on line 3.
    LexResult result = LexText("`ifdef A\na\n`else\nb\n", V2K);
    EXPECT_EQ(CompactTokens(result), "b");
    std::vector<std::string> expected = {
        "E VERI-1154 unexpected EOF; expected `else, `elsif, or matching `endif",
        "I VERI-2487 unterminated preprocessor directive was used here"};
    std::vector<std::string> found = MessagesWith(result, "VERI-1154");
    std::vector<std::string> info = MessagesWith(result, "VERI-2487");
    found.insert(found.end(), info.begin(), info.end());
    EXPECT_EQ(found, expected);
    ASSERT_EQ(result.tokens.size(), 1u);
    EXPECT_EQ(result.tokens[0].first_line, 4);
    // The next file starts at level 0.
    LexResult next = LexText("`endif", V2K);
    EXPECT_EQ(MessagesWith(next, "VERI-1026").size(), 1u);
}

TEST(PreprocConditional, NameMissingAtEndOfFile)
{
    // A conditional keyword that ends the input reports the missing name, not silence.
    struct Case {
        const char *text;
        const char *directive;
    };
    const Case cases[] = {
        {"a `ifdef", "ifdef"},
        {"a `ifndef  \n", "ifndef"},
        {"`ifdef A\na\n`elsif", "elsif"},
        {"`ifdef A\na\n`elsif // no name\n", "elsif"},
        {"`define A\n`ifdef A\na\n`elsif", "elsif"},
        {"`ifdef A\n`ifndef", "ifndef"},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult result = LexText(c.text, V2K);
        std::string expected = std::string("E VERI-1055 incorrect use of predefined macro '") + c.directive +
                               "'; expected '<macro_name>'";
        EXPECT_EQ(MessagesWith(result, "VERI-1055"), std::vector<std::string>{expected})
            << c.text << "\n" << result.Messages();
        // The conditional stays open, so the end of input reports it as unterminated.
        EXPECT_EQ(MessagesWith(result, "VERI-1154").size(), 1u) << c.text << "\n" << result.Messages();
    }
}

TEST(PreprocConditional, DirectiveWhereTheNameIsLookedFor)
{
    // The name may stand on a later line, but a directive met first means the name is missing:
    // one error naming the directive that lacks it, and the directive met acts as one (an
    // `endif closes the conditional, an `else opens its branch). A macro's text may still
    // give the name, and a skipped `ifdef or a taken branch's `elsif does not read its name.
    struct Case {
        const char *defines;
        const char *text;
        const char *tokens;
        const char *directive;  // the one whose name is missing, "" for no error
    };
    const Case cases[] = {
        {"", "`ifdef\n`endif a", "a", "ifdef"},
        {"", "`ifndef\n`endif a", "a", "ifndef"},
        {"", "`ifdef\n`else a `endif b", "a b", "ifdef"},
        {"", "`ifndef\n`else a `endif b", "b", "ifndef"},
        {"", "`ifdef A a `elsif\n`else b `endif c", "b c", "elsif"},
        {"", "`ifdef A a `elsif\n`endif b", "b", "elsif"},
        {"`define B\n", "`ifdef A a `elsif\n`elsif B b `endif c", "b c", "elsif"},
        {"`define B\n", "`ifdef\n`elsif B b `endif c", "b c", "ifdef"},
        {"", "`ifdef A `else `undef\n`endif a", "a", "undef"},
        {"", "`ifdef\n`ifdef A a `endif b `endif c", "c", "ifdef"},
        {"`define N A\n`define A\n", "`ifdef\n`N a `endif", "a", ""},
        {"", "`ifdef A `ifdef\n`endif a `endif b", "b", ""},
        {"`define A\n", "`ifdef A a `elsif\n`endif b", "a b", ""},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult result = LexText(std::string(c.defines) + c.text, V2K);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.defines << c.text;
        std::vector<std::string> expected;
        if (*c.directive)
            expected.push_back(std::string("E VERI-1055 incorrect use of predefined macro '") + c.directive +
                               "'; expected '<macro_name>'");
        EXPECT_EQ(MessagesWith(result, "E "), expected) << c.defines << c.text << "\n" << result.Messages();
    }
}

TEST(PreprocConditional, CallbackEvents)
{
    ResetReader();
    MacroRecorder recorder;
    LexResult result = LexText("`define A 1\n`ifdef A\nx\n`elsif B\ny\n`else\nz\n`endif\n`ifndef C\n`ifdef D\n`endif\n`endif\n", V2K);
    EXPECT_EQ(CompactTokens(result), "x");
    std::vector<std::string> want = {
        "def A value=1 formals=- line=1",
        "dir ifdef active=1 line=2",
        "ref A args=- cond=1 eval=1 line=2",
        "dir elsif active=1 line=4",
        "ref B args=- cond=1 eval=0 line=4",
        "dir else active=0 line=6",
        "dir endif active=0 line=8",
        "dir ifndef active=1 line=9",
        "ref C args=- cond=1 eval=1 line=9",
        "dir ifdef active=1 line=10",
        "ref D args=- cond=1 eval=1 line=10",
        "dir endif active=0 line=11",
        "dir endif active=1 line=12",
    };
    EXPECT_EQ(recorder.events, want);
}

TEST(PreprocConditional, SkippedTextCannotEndTheBranch)
{
    // Directive text inside comments, strings, comment-form protected envelopes and
    // backtick forms that only name a macro leaves the skipped branch open.
    struct Case {
        const char *text;
        const char *tokens;
    };
    const Case cases[] = {
        {"`ifdef U\n// `else\n/* `elsif U */ a\n`endif b", "b"},
        {"`ifdef U\n\"`else \\\" `endif\" a\n`else c `endif", "c"},
        // A translate_off comment in a skipped branch is an ordinary comment: nothing to close.
        {"`ifdef U\n// synopsys translate_off\n`endif a\n// synopsys translate_on\nb", "a b"},
        // The envelope body may hold "/*", which must not start a comment there.
        {"`ifdef U\n// pragma protect begin_protected\n// pragma protect data_block\nQU/*JD\n`endif\n"
         "// pragma protect end_protected\nx\n`endif\nc /* */ d", "c d"},
        {"`ifdef U\n/* pragma protect begin_protected */\n/* pragma protect data_block */\nab/*\n`else\n"
         "/* pragma protect end_protected */\nx\n`else\ny\n`endif\nz", "y z"},
        // A pragma comment that opens no envelope is an ordinary comment there.
        {"`ifdef U\n// pragma protect data_block /*\n`endif a", "a"},
        {"`ifdef U\n` endif\n`\\endif \n`\\else \na\n`endif b", "b"},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult result = LexText(c.text, V2K);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.text << "\n" << result.Messages();
        EXPECT_TRUE(MessagesWith(result, "E ").empty()) << c.text << "\n" << result.Messages();
    }
}

TEST(PreprocConditional, SkippedNameEvents)
{
    // What the macro callback handler hears from names met while a branch is skipped.
    struct Case {
        const char *text;
        const char *tokens;
        std::vector<std::string> events;  // after the first "dir ifdef" and "ref U" lines
    };
    const Case cases[] = {
        // Escaped and blank-separated names report as plain ones; a predefined name is a
        // directive that changes nothing.
        {"`ifdef U\n`\\FOO \n` BAR\n`\\ifdef \n`  endif\n`endif\n", "",
         {"ref FOO args=- cond=0 eval=0 line=2", "ref BAR args=- cond=0 eval=0 line=3",
          "dir ifdef active=0 line=4", "dir endif active=0 line=5", "dir endif active=0 line=6"}},
        // Names of a nested conditional are not evaluated; an `elsif of the skipped level is.
        {"`define N3\n`ifdef U\n`ifdef \\N1 \n`elsif \\N2 \n`endif\n`elsif \\N3 \ny\n`endif\n", "y",
         {"dir ifdef active=0 line=3", "ref N1 args=- cond=1 eval=0 line=3", "dir elsif active=0 line=4",
          "ref N2 args=- cond=1 eval=0 line=4", "dir endif active=0 line=5", "dir elsif active=0 line=6",
          "ref N3 args=- cond=1 eval=1 line=6", "dir endif active=1 line=8"}},
        // A nested conditional without a name reports no name and is still counted.
        {"`ifdef U\n`ifdef (\n`endif\nq\n`endif\nr", "r",
         {"dir ifdef active=0 line=2", "dir endif active=0 line=3", "dir endif active=0 line=5"}},
    };
    for (const Case &c : cases) {
        ResetReader();
        MacroRecorder recorder;
        LexResult result = LexText(c.text, V2K);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.text << "\n" << result.Messages();
        std::vector<std::string> events;
        for (const std::string &e : recorder.events)
            if (e.rfind("def ", 0) != 0) events.push_back(e);
        ASSERT_GE(events.size(), 2u) << c.text;
        events.erase(events.begin(), events.begin() + 2);
        EXPECT_EQ(events, c.events) << c.text;
        EXPECT_TRUE(MessagesWith(result, "E ").empty()) << c.text << "\n" << result.Messages();
    }
}

}  // namespace
