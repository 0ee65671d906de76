// Syntax-error reports at the current token, and the text expander.
#include <gtest/gtest.h>

#include <string>

#include "LineFile.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "lex_helpers.h"
#include "veri_file.h"
#include "veri_lex.h"

namespace {

// Drives the scanner by hand to a chosen token, calls the parser's error hook there and checks the
// report; it also checks the expansion of a text on its own. The hook describes the token read
// last, so the number of verilex calls decides what a message names. Strings that come with tokens
// belong to the caller and are freed as they are read. A MessageCollector is emptied just before
// the hook runs, so that messages from opening and scanning do not mix with the report.
constexpr unsigned V2K = 1;

// Scans text up to its n-th token (counted from 1, the starter included), reports the
// parser message there and answers the messages.
std::vector<std::string> ErrorAtToken(const char *text, unsigned n, const char *parser_message)
{
    ResetReader();
    MessageCollector collector;
    veri_file::SetAnalysisMode(V2K);
    std::string path = WriteTempFile("syntax_error.v", text);
    EXPECT_EQ(veri_lex::OpenFile(path.c_str()), 1u);
    for (unsigned i = 0; i < n; i++) {
        // For "a b" and n = 2 the second call returns b, and the report then names b. For "a" and
        // n = 2 the second call meets the end of the file, which gives the "unexpected EOF"
        // report.
        int code = verilex();
        if (veri_lex::TokenHasString(code)) Strings::free(verilval.str);
    }
    collector.Take();
    veri_lex::SyntaxErrorHook(parser_message);
    std::vector<std::string> messages = collector.Take();
    // The messages are already taken, so anything said while the scan is closed stays out of the
    // answer.
    veri_file::EndScan();
    return messages;
}

}  // namespace

TEST(LexSyntaxErrors, Reports)
{
    struct Case {
        const char *text;
        unsigned token;
        const char *parser_message;
        unsigned verbose;
        std::vector<std::string> messages;
    };
    // In verbose rows the source line comes first, then a caret line, then the error. The caret
    // follows as many blanks as there are characters up to the token's end: three for x in "a x",
    // one for a lone x. The parser's "expecting a or b or c" comes back with each name in quotes.
    // At verbose 0 the two extra lines are absent.
    const Case cases[] = {
        {"a b", 2, "syntax error", 0, {"E VERI-1137 syntax error near 'b'"}},
        {"a module", 2, "syntax error", 0,
         {"E VERI-1137 syntax error near 'module'", "E VERI-2344 Verilog 2000 keyword 'module' used in incorrect context"}},
        {"a (*", 2, "syntax error", 0,
         {"E VERI-1137 syntax error near '(*'", "E VERI-1205 previous syntax error may be due to incorrect attribute placement"}},
        {"a x", 2, "syntax error, unexpected x, expecting a or b or c", 1,
         {"I - a x", "I -    ^", "E VERI-1137 syntax error near 'x', expecting 'a' or 'b' or 'c'"}},
        {"x", 1, "syntax error", 1, {"I - x", "I -  ^", "E VERI-1137 syntax error near 'x'"}},
        {"a", 2, "syntax error", 0, {"E VERI-1138 unexpected EOF"}},
    };
    for (const Case &c : cases) {
        RuntimeVariables::SetInt("dravik_produce_verbose_syntax_error_message", c.verbose);
        std::vector<std::string> messages = ErrorAtToken(c.text, c.token, c.parser_message);
        RuntimeVariables::SetInt("dravik_produce_verbose_syntax_error_message", 0);
        // An id for "%s" may exist in the catalogue; compare the texts of the info lines.
        for (std::string &m : messages)
            if (m[0] == 'I') m = "I - " + m.substr(m.find(' ', 2) + 1);
        EXPECT_EQ(messages, c.messages) << c.text;
    }
}

TEST(LexSyntaxErrors, VerboseLineOfALaterBlock)
{
    ResetReader();
    MessageCollector collector;
    RuntimeVariables::SetInt("dravik_produce_verbose_syntax_error_message", 1);
    // The bad byte sits in a line that spans two reads of the file.
    std::string text(8190, ' ');
    // The hex escape ends before z, which is no hex digit, so the bad byte is \x07 alone and z is
    // a character of its own.
    text += "wire \x07z;\n";
    std::string path = WriteTempFile("verbose_late.v", text);
    EXPECT_EQ(veri_file::Analyze(path.c_str(), V2K), 0u);
    RuntimeVariables::SetInt("dravik_produce_verbose_syntax_error_message", 0);
    bool line_shown = false, caret_shown = false;
    std::string shown_line = "I VERI-2124 ";
    shown_line.append(8190, ' ');
    shown_line += "wire \x07z;";
    // The flags gather over all messages, because the order and number of the others do not matter
    // here.
    for (const std::string &m : collector.Messages()) {
        line_shown |= m == shown_line;
        // The caret must be the last character and follow at least 8196 blanks: 8190 of padding,
        // five for "wire " and one for the bad byte itself.
        caret_shown |= m.size() > 2 && m.compare(m.size() - 2, 2, " ^") == 0 &&
                       m.find(std::string(8190 + 6, ' ') + "^") != std::string::npos;
    }
    std::string all;
    // The long line would flood a failure report, so this shows the first 60 characters of each
    // message and its full length.
    for (const std::string &m : collector.Messages()) all += m.substr(0, 60) + "|" + std::to_string(m.size()) + "\n";
    EXPECT_TRUE(line_shown) << all;
    EXPECT_TRUE(caret_shown);
}

TEST(LexExpander, TextIsCopiedOnce)
{
    ResetReader();
    struct Case {
        const char *text;
        unsigned keep;
        const char *result;
    };
    // With keep at 0 the leading blanks go, so "  x + y" becomes "x + y"; with keep at 1 the
    // blanks and newlines come back unchanged. An empty text gives an empty string, not null.
    static const Case cases[] = {
        {"a  b\nc", 1, "a  b\nc"},
        {"  x + y", 0, "x + y"},
        {"  x", 1, "  x"},
        {"", 1, ""},
    };
    for (const Case &c : cases) {
        char *result = veri_lex::ExpandText(c.text, c.keep);
        EXPECT_STREQ(result, c.result) << c.text;
        Strings::free(result);
    }
    // While a file is being read, the expansion leaves its input where it was.
    MessageCollector collector;
    std::string path = WriteTempFile("expand_inside.v", "first second\n");
    veri_file::SetAnalysisMode(V2K);
    ASSERT_EQ(veri_lex::OpenFile(path.c_str()), 1u);
    EXPECT_EQ(verilex(), VERI_IDENTIFIER);
    Strings::free(verilval.str);
    // The expansion runs between two tokens of an open file. The next verilex must then return
    // "second", which shows that the file's read position survived.
    char *result = veri_lex::ExpandText("inner text", 1);
    EXPECT_STREQ(result, "inner text");
    Strings::free(result);
    EXPECT_EQ(verilex(), VERI_IDENTIFIER);
    EXPECT_STREQ(verilval.str, "second");
    Strings::free(verilval.str);
    EXPECT_EQ(verilex(), -1);
    veri_file::EndScan();
}

TEST(LexSyntaxErrors, InsideAMacroExpansion)
{
    ResetReader();
    MessageCollector collector;
    LineFileWord defined = LineFile::Encode("macros.vh", 12);
    veri_file::DefineMacro("M", "x y", nullptr, defined);
    veri_file::SetAnalysisMode(V2K);
    ASSERT_EQ(veri_lex::OpenText("a b", 0, 0), 1u);
    // A text opened with OpenText first gives a starter token, before any token of its own; the a
    // comes with the second call.
    EXPECT_EQ(verilex(), VERI_EXPRESSION_STRING);
    EXPECT_EQ(verilex(), VERI_IDENTIFIER);
    Strings::free(verilval.str);
    // The expansion of M is read from pushed-back text.
    veri_lex::PushBackText("x y");
    // The push comes first, so the note applies to text that is already waiting to be read. The
    // tokens from here on are x and y from the macro, then b from the text that was opened.
    veri_lex::NoteMacroExpansion("M", 1);
    EXPECT_EQ(veri_lex::MacroExpansionCount("M"), 1u);
    EXPECT_EQ(verilex(), VERI_IDENTIFIER);
    Strings::free(verilval.str);
    collector.Take();
    veri_lex::SyntaxErrorHook("syntax error");
    std::vector<std::string> messages = collector.Take();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "E VERI-1137 syntax error near 'x'");
    EXPECT_NE(messages[1].find("previous syntax error may be caused by expansion of macro 'M'"), std::string::npos);
    // Once its text has been read the expansion is over.
    EXPECT_EQ(verilex(), VERI_IDENTIFIER);
    Strings::free(verilval.str);
    EXPECT_EQ(veri_lex::MacroExpansionCount("M"), 0u);
    EXPECT_EQ(verilex(), VERI_IDENTIFIER);
    EXPECT_STREQ(verilval.str, "b");
    Strings::free(verilval.str);
    EXPECT_EQ(veri_lex::LastExpandedMacro(), nullptr);
    veri_file::EndScan();
    ResetReader();
}

TEST(LexSyntaxErrors, AtTheEndOfAText)
{
    ResetReader();
    MessageCollector collector;
    veri_file::SetAnalysisMode(V2K);
    ASSERT_EQ(veri_lex::OpenText("a +", 0, 0), 1u);
    // A code of 0 or less ends the loop, so the hook runs with the end of the text as its current
    // token.
    for (int code = verilex(); code > 0; code = verilex())
        if (veri_lex::TokenHasString(code)) Strings::free(verilval.str);
    collector.Take();
    veri_lex::SyntaxErrorHook("syntax error");
    // At the end of a text the report quotes an empty token, unlike the end of a file, which the
    // Reports test expects as "unexpected EOF".
    std::vector<std::string> expected = {"E VERI-1137 syntax error near ''"};
    EXPECT_EQ(collector.Take(), expected);
    veri_file::EndScan();
}
