// Scanner inputs: source files, texts, included files, push back, and inputs that go wrong.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LineFile.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "dravik_stream.h"
#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_file.h"
#include "veri_lex.h"

namespace {

// Checks how the scanner takes its input: from files, texts, included files, pushed back text and
// a stream that fails, with tokens and locations that must not depend on where a buffer ends. Some
// tests scan a whole input through LexText, LexFile or LexFragment and compare the result. Others
// open the input themselves and step with Next, so that they can include a file, push text back or
// raise a fault between two tokens, and then call EndScan. The reader's state is global, so a test
// calls ResetReader before it scans.
constexpr unsigned V2K = 1, SV05 = 2, SV17 = 5;

// Reads the next token and answers its summary form ("name" or "name=value").
std::string Next()
{
    int code = verilex();
    if (code <= 0) return "<eof>";
    const char *name = VeriTerminalName(code);
    std::string out = name ? name : "?";
    if (veri_lex::TokenHasString(code)) {
        // The string is copied before it is freed, since verilval hands it over to the caller.
        // Unlike the token dump of the helpers, the name is used as it is, with no trimming.
        out += std::string("=") + verilval.str;
        Strings::free(verilval.str);
    }
    return out;
}

// A stream that delivers its text and then turns bad on the next read.
class FailingStream : public dravik_stream {
public:
    // Keeps the pointer and not a copy, so the text must outlive the stream; a literal does.
    explicit FailingStream(const char *text) : _text(text), _done(false), _bad(false), _count(0) {}
    bool read(char *buffer, int32_t count) override
    {
        // The second read is the failing one: it delivers nothing and sets the flag that fail and
        // bad answer from then on.
        if (_done) {
            _bad = true;
            _count = 0;
            return false;
        }
        _count = (int64_t)strlen(_text);
        // A text longer than the caller's buffer is cut to it and its rest is not delivered later,
        // so the text has to be short.
        if (_count > count) _count = count;
        memcpy(buffer, _text, (size_t)_count);
        _done = true;
        return true;
    }
    int64_t gcount() override { return _count; }
    // The stream does not claim to be at its end, so the stop after the text can only be taken for
    // a failure.
    bool eof() override { return false; }
    bool fail() override { return _bad; }
    bool bad() override { return _bad; }

private:
    const char *_text;
    bool _done, _bad;
    int64_t _count;
};

// Gives the same stream for any path. The text breaks off inside a declaration, so the parser
// still wants a token when the read fails.
dravik_stream *FailingFactory(const char *) { return new FailingStream("module m; wire "); }

}  // namespace

TEST(LexInputs, MissingFileIsReportedAndAnalyzeFails)
{
    ResetReader();
    MessageCollector collector;
    std::string path = hdlx2_test::ProcessTempDir() + "/no_such_file.v";
    EXPECT_EQ(veri_file::Analyze(path.c_str(), V2K), 0u);
    // Exactly one message: a file that cannot be opened does not get the "Analyzing" comment
    // either.
    ASSERT_EQ(collector.Messages().size(), 1u);
    EXPECT_EQ(collector.Messages()[0], "E VERI-1517 cannot open Verilog file '" + path + "'");
    EXPECT_EQ(veri_file::Analyze(nullptr, V2K), 0u);
}

TEST(LexInputs, ByteOrderMarkIsSkipped)
{
    ResetReader();
    LexResult r = LexText("\xEF\xBB\xBFmodule m;", V2K);
    ASSERT_EQ(r.Summary(), "module <identifier>=m ;");
    // The three bytes of the mark take no column, so the first word still starts at column 1.
    EXPECT_EQ(r.tokens[0].first_column, 1);
}

TEST(LexInputs, LongSingleLine)
{
    ResetReader();
    // 300 KB on one line: more than one buffer of the file and many refills.
    std::string text;
    for (int i = 0; i < 100000; i++) text += "ab ";
    text += std::string("\\") + std::string(1000, 'e') + " z";
    LexResult r = LexText(text, V2K);
    // The 100000 short words, the escaped identifier and the final z.
    ASSERT_EQ(r.tokens.size(), 100002u);
    // Each "ab " is three columns wide and columns count from 1, so the last short word starts at
    // 299998.
    EXPECT_EQ(r.tokens[99999].first_column, 3 * 99999 + 1);
    // The backslash that starts an escaped identifier is not part of its value.
    EXPECT_EQ(r.tokens[100000].value, std::string(1000, 'e'));
    EXPECT_EQ(r.tokens[100001].value, "z");
    // The short words fill 300000 columns, then come the backslash, 1000 letters and a blank, 1002
    // in all. So z stands at column 301003.
    EXPECT_EQ(r.tokens[100001].first_column, 300000 + 1002 + 1);
}

TEST(LexInputs, LongTokensSpanManyRefills)
{
    // One token of 700000 characters: more than twice the file buffer, so its text is gathered
    // over refills that grow the buffer. The token keeps all of its text, and the identifier
    // after it its line and column.
    const std::string body(700000, 'f');
    // One long token between a short word and z. The value is that of the token just before z,
    // which for the line comment is the leading a, as a comment gives no token.
    struct Case {
        const char *kind;
        std::string token;    // the long token as written, after "a "
        const char *names;    // the terminals of the whole text
        std::string value;    // the value of the token before the last ("" for none)
        int z_line, z_column;  // column 0: after "a ", the token and a blank
    };
    // The letter f is both an identifier character and a hex digit, so one body serves every row.
    // The number row yields three tokens, with the size and the base ahead of the digits.
    const Case cases[] = {
        {"identifier", "a" + body, "<identifier> <identifier> <identifier>", "a" + body, 1, 0},
        {"string", "\"" + body + "\"", "<identifier> <string> <identifier>", body, 1, 0},
        {"based number", "4'h" + body, "<identifier> <number> <base> <based number> <identifier>", body, 1, 0},
        {"escaped identifier", "\\" + body, "<identifier> <identifier> <identifier>", body, 1, 0},
        {"line comment", "// " + body + "\n", "<identifier> <identifier>", "a", 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        ResetReader();
        LexResult r = LexText("a " + c.token + " z", V2K);
        std::string names;
        for (const LexToken &t : r.tokens) names += (names.empty() ? "" : " ") + t.name;
        ASSERT_EQ(names, c.names);
        // Compared inside EXPECT_TRUE so that a failure does not print two strings of 700000
        // characters.
        EXPECT_TRUE(r.tokens[r.tokens.size() - 2].value == c.value) << "value of the token before z";
        const LexToken &z = r.tokens.back();
        EXPECT_EQ(z.value, "z");
        EXPECT_EQ(z.first_line, c.z_line);
        // Two columns for "a ", then the token, then one blank, counted from 1. The identifier row
        // has a token of 700001 characters, so z is at column 700005.
        EXPECT_EQ(z.first_column, c.z_column ? c.z_column : (int)(2 + c.token.size() + 2));
        EXPECT_TRUE(MessagesWith(r, "E ").empty() && MessagesWith(r, "W ").empty()) << r.Messages().substr(0, 500);
    }
}

TEST(LexInputs, TokensAreTheSameWhereverARefillFalls)
{
    // The text after a line comment of adjustable length: every one of its characters in turn
    // is the first of the second block read from the file (the first holds 8192 characters),
    // and every token keeps its kind, value and location, those of the text read in one block.
    const std::string text =
        "`define W 4\nmodule library_m(input logic [7:0] a, output b);\n"
        "  assign b = a <= 8'hF_F ? 1_000 : 12; always_ff @(posedge a) b <<= 10ns;\r\n"
        "\t\t(* k *) wire c`W = a[ 3] == a[+2] ?a.*:b->c; /* x */ library lib p.v;\n"
        "  c >= a && c != 'sb1 >> 2 ~& a[3+:2] || b === c ->> 4'd3;\n"
        "  \n   x1 = 3.5e2 + 2`W; $display(\"s\"); end//c\nendmodule\n";
    auto dump = [](const LexResult &r) {
        std::string out;
        for (const LexToken &t : r.tokens)
            out += t.name + "=" + t.value + "@" + std::to_string(t.first_line) + "." + std::to_string(t.first_column) +
                   "-" + std::to_string(t.last_line) + "." + std::to_string(t.last_column) + "\n";
        return out;
    };
    ResetReader();
    // The short comment line in front gives the text the same line numbers as in the padded runs
    // below, so the two dumps can be compared as they are.
    const LexResult whole = LexText("//\n" + text, SV17);
    const std::string expected = dump(whole);
    // Guards the comparison: if the text stopped scanning early, equal but short dumps would prove
    // little.
    ASSERT_GT(whole.tokens.size(), 60u) << whole.Summary();
    // The last round, with first equal to the text's size, puts the end of the text exactly on the
    // block boundary.
    for (size_t first = 0; first <= text.size(); first++) {
        // Two slashes, the filler and the newline make 8192 - first characters. With first = 10
        // the comment is 8182 long, ten characters of the text complete the first block and
        // character 10 opens the second.
        const std::string comment = "//" + std::string(8192 - first - 3, 'c') + "\n";
        ResetReader();
        const LexResult r = LexText(comment + text, SV17);
        // The dump holds all four location numbers, so a token split by the boundary shows even if
        // only its end column is off. ASSERT stops at the first bad position.
        ASSERT_EQ(dump(r), expected) << "block boundary before character " << first;
        ASSERT_EQ(r.messages.size(), whole.messages.size()) << r.Messages();
    }
}

TEST(LexInputs, TextFragmentsStartWithTheirStarterToken)
{
    struct Case {
        unsigned kind;
        const char *tokens;
    };
    // The kind selects the starter token alone; what follows is the same for all four.
    static const Case cases[] = {
        {0, "expression_string <identifier>=a + <identifier>=b"},
        {1, "module_item_string <identifier>=a + <identifier>=b"},
        {2, "statement_string <identifier>=a + <identifier>=b"},
        {3, "configuration_rule_string <identifier>=a + <identifier>=b"},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult r = LexFragment("a+b", V2K, c.kind, 0);
        EXPECT_EQ(r.Summary(), c.tokens) << "kind " << c.kind;
    }
}

TEST(LexInputs, TextAtALocation)
{
    ResetReader();
    // Packs a file name and a line into one word, which the fragment then uses as the place of its
    // first line.
    LineFileWord at = LineFile::Encode("param_source.v", 42);
    LexResult r = LexFragment("  x + 1", SV05, 0, at);
    ASSERT_EQ(r.Summary(), "expression_string <identifier>=x + <number>=1");
    // Index 0 is the starter token, so x is at index 1. The line comes from the given location,
    // while columns count from the start of the text: two blanks put x at column 3 and 1 at column
    // 7.
    EXPECT_EQ(r.tokens[1].first_line, 42);
    EXPECT_EQ(r.tokens[1].first_column, 3);
    EXPECT_EQ(r.tokens[3].first_column, 7);
    // Messages of the text carry its file and line.
    MessageCollector collector;
    veri_file::SetAnalysisMode(V2K);
    // The number is too large for 32 bits, so it is reported, yet it still arrives as a number
    // token.
    ASSERT_EQ(veri_lex::OpenText("4294967296", at, 0), 1u);
    EXPECT_EQ(verilex(), VERI_EXPRESSION_STRING);
    EXPECT_EQ(verilex(), VERI_NUM);
    // Asked while the text is still open, since it is the current position of the scan that is
    // checked.
    EXPECT_EQ(LineFile::LineNumber(veri_file::GetCurrentLinefile()), 42u);
    veri_file::EndScan();
}

TEST(LexInputs, BadCharactersAreReportedThroughTheReader)
{
    struct Case {
        std::string text;
        const char *message;
    };
    // Each bad character is the first thing the parser cannot take.
    const std::string unit = "module m; endmodule\n";
    // The NUL needs the constructor with a length, as a plain literal would end at it. The
    // two-byte character is reported by its first byte alone, 0xc3, because the scanner works on
    // bytes. A string left open at the line end is not a string token, so the quote itself reaches
    // the parser.
    const Case cases[] = {
        {unit + std::string("\0", 1), "E VERI-1137 syntax error near 'non-printable character with the hex value '0x0''"},
        {unit + "\x07;", "E VERI-1137 syntax error near 'non-printable character with the hex value '0x7''"},
        {unit + "\xC3\xA9;", "E VERI-1137 syntax error near 'non-printable character with the hex value '0xc3''"},
        {unit + "\"open\n;", "E VERI-1137 syntax error near '\"'"},
        // "` y" names macro y; a backtick with only blanks after it reaches the parser.
        {unit + "` ;", "E VERI-1137 syntax error near '`'"},
    };
    for (const Case &c : cases) {
        ResetReader();
        MessageCollector collector;
        std::string path = WriteTempFile("bad_chars.v", c.text);
        // The complete module in front does not save the file: one syntax error makes the whole
        // analysis answer 0.
        EXPECT_EQ(veri_file::Analyze(path.c_str(), V2K), 0u) << c.message;
        bool found = false;
        // The message must match in full, but others may stand beside it.
        for (const std::string &m : collector.Messages()) found |= m == c.message;
        EXPECT_TRUE(found) << c.message;
    }
    // The NUL byte is one character: the tokens after it are all there.
    ResetReader();
    // The length 9 counts the NUL, which comes out as the single other-character token between a
    // and b.
    LexResult r = LexText(std::string("wire a\0b;", 9), V2K);
    EXPECT_EQ(r.Summary(), "wire <identifier>=a <other> <identifier>=b ;");
}

TEST(LexInputs, StreamThatTurnsBadEndsTheAnalysis)
{
    ResetReader();
    MessageCollector collector;
    veri_file::RegisterStreamCallback(FailingFactory);
    // The file on disk is correct. The first analysis fails only because the callback supplies
    // another stream in its place.
    std::string path = WriteTempFile("bad_stream.v", "module m; endmodule\n");
    EXPECT_EQ(veri_file::Analyze(path.c_str(), V2K), 0u);
    // Without this the analysis at the end would get the failing stream again instead of the file.
    veri_file::RegisterStreamCallback(nullptr);
    bool found = false;
    for (const std::string &m : collector.Messages()) found |= m.find("input in flex scanner failed") != std::string::npos;
    EXPECT_TRUE(found);
    // The reader is usable again afterwards.
    EXPECT_EQ(veri_file::Analyze(path.c_str(), V2K), 1u);
}

TEST(LexInputs, PushBackGrowsTheBuffer)
{
    ResetReader();
    MessageCollector collector;
    veri_file::SetAnalysisMode(V2K);
    ASSERT_EQ(veri_lex::OpenText("first last", 0, 0), 1u);
    // The starter token comes first, so it has to be read before the text's own words.
    EXPECT_EQ(Next(), "expression_string");
    EXPECT_EQ(Next(), "<identifier>=first");
    // Far more text than the text buffer holds, read once and in order.
    std::string pushed;
    // The numbers run from one to five digits, which makes 338890 characters in all.
    for (int i = 0; i < 50000; i++) pushed += std::string("p") + std::to_string(i) + " ";
    // Pushed between the two words, so the scanner must read all of it before it returns to the
    // unread " last".
    veri_lex::PushBackText(pushed.c_str());
    // ASSERT ends the test at the first word out of order instead of reporting thousands that
    // follow from it.
    for (int i = 0; i < 50000; i++) ASSERT_EQ(Next(), std::string("<identifier>=p") + std::to_string(i)) << i;
    EXPECT_EQ(Next(), "<identifier>=last");
    EXPECT_EQ(Next(), "<eof>");
    veri_file::EndScan();
}

TEST(LexInputs, IncludedFilesAndRecursion)
{
    ResetReader();
    std::string outer = WriteTempFile("inc_outer.v", "a\nb\n");
    std::string inner = WriteTempFile("inc_inner.v", "c\n");
    MessageCollector collector;
    veri_file::SetAnalysisMode(V2K);
    ASSERT_EQ(veri_lex::OpenFile(outer.c_str()), 1u);
    EXPECT_EQ(Next(), "<identifier>=a");
    // A file on the input stack is not opened again.
    veri_lex::IncludeFile(outer.c_str());
    // The depth counts included files only, so it is 0 in the outer file, and a refused include
    // does not change it.
    EXPECT_EQ(veri_lex::IncludeDepth(), 0u);
    veri_lex::IncludeFile(inner.c_str());
    EXPECT_EQ(veri_lex::IncludeDepth(), 1u);
    // The inner file is now on the stack itself, so this is recursion too, although the outer file
    // is a different one.
    veri_lex::IncludeFile(inner.c_str());
    EXPECT_EQ(veri_lex::IncludeDepth(), 1u);
    EXPECT_EQ(Next(), "<identifier>=c");
    // When the inner file runs out, reading goes on in the outer one right after the a.
    EXPECT_EQ(Next(), "<identifier>=b");
    EXPECT_EQ(Next(), "<eof>");
    veri_file::EndScan();
    std::vector<std::string> messages = collector.Take();
    // A refused include leaves one error. The accepted one leaves a pair, one message on entry and
    // one on the return to the outer file, and the second refusal falls between them.
    std::vector<std::string> expected = {
        "C VERI-1482 Analyzing Verilog file '" + outer + "'",
        "E VERI-1801 recursive `include via file '" + outer + "'",
        "I VERI-1328 analyzing included file '" + inner + "'",
        "E VERI-1801 recursive `include via file '" + inner + "'",
        "I VERI-2320 back to file '" + outer + "'",
    };
    EXPECT_EQ(messages, expected);
}

TEST(LexInputs, IncludeLimitsAndMissingFiles)
{
    ResetReader();
    std::string outer = WriteTempFile("inc_limit_outer.v", "a\n");
    std::string inner = WriteTempFile("inc_limit_inner.v", "b\n");
    MessageCollector collector;
    veri_file::SetAnalysisMode(V2K);
    // A global setting that outlives the scan, so it is put back to 0 further down.
    RuntimeVariables::SetInt("veri_nested_include_file_depth_limit", 1);
    ASSERT_EQ(veri_lex::OpenFile(outer.c_str()), 1u);
    EXPECT_EQ(Next(), "<identifier>=a");
    veri_lex::IncludeFile(inner.c_str());
    // Only b has been read and the end of the inner file has not been reached, so the depth is
    // still 1 for every include that follows.
    EXPECT_EQ(Next(), "<identifier>=b");
    // The printer drops a repeated message at one location; each refusal is reported anew.
    auto include = [](const std::string &name) {
        MessagePrinter::ClearDuplicateTable();
        veri_lex::IncludeFile(name.c_str());
    };
    include(outer);  // depth 1 reached: refused before any search
    include("no_such_include.vh");
    include(std::string(1041, 'n') + ".vh");
    // With 0 the depth no longer stops an include, so from here the names are searched for and the
    // error is that the file cannot be opened.
    RuntimeVariables::SetInt("veri_nested_include_file_depth_limit", 0);
    include("no_such_include.vh");
    // The two lengths lie on either side of a limit: 1041 characters bring the extra hint about a
    // long name, 1040 do not.
    include(std::string(1041, 'n'));
    include(std::string(1040, 'n'));
    EXPECT_EQ(Next(), "<eof>");
    veri_file::EndScan();
    std::vector<std::string> messages = collector.Take();
    std::vector<std::string> expected = {
        "C VERI-1482 Analyzing Verilog file '" + outer + "'",
        "I VERI-1328 analyzing included file '" + inner + "'",
        "E VERI-2589 nested `include file depth limit 1 was exceeded",
        "E VERI-2589 nested `include file depth limit 1 was exceeded",
        "E VERI-2589 nested `include file depth limit 1 was exceeded",
        "E VERI-1245 cannot open include file 'no_such_include.vh'",
        std::string("E VERI-1245 cannot open include file '") + std::string(1041, 'n') + "'",
        "I VERI-2236 previous error may have been caused by a filename that is too long",
        std::string("E VERI-1245 cannot open include file '") + std::string(1040, 'n') + "'",
        "I VERI-2320 back to file '" + outer + "'",
    };
    EXPECT_EQ(messages, expected);
}

TEST(LexInputs, EndOfInputInsideIncludedBlockComment)
{
    ResetReader();
    std::string outer = WriteTempFile("eof_outer.v", "a\nb\n");
    std::string inner = WriteTempFile("eof_inner.v", "c /* open\n");
    MessageCollector collector;
    veri_file::SetAnalysisMode(V2K);
    ASSERT_EQ(veri_lex::OpenFile(outer.c_str()), 1u);
    EXPECT_EQ(Next(), "<identifier>=a");
    veri_lex::IncludeFile(inner.c_str());
    EXPECT_EQ(Next(), "<identifier>=c");
    // The open comment swallows the rest of its own file and no more, so the outer file's b is
    // still a token.
    EXPECT_EQ(Next(), "<identifier>=b");
    EXPECT_EQ(Next(), "<eof>");
    veri_file::EndScan();
    std::vector<std::string> messages = collector.Take();
    // The two messages about opening the files come first, then the error, then the return to the
    // outer file.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2], "E VERI-1202 block comment was not closed");
    EXPECT_EQ(messages[3], "I VERI-2320 back to file '" + outer + "'");
}

TEST(LexInputs, ScannerFaultEndsTheInputNotTheProcess)
{
    ResetReader();
    MessageCollector collector;
    std::string path = WriteTempFile("fault.v", "a b c\n");
    veri_file::SetAnalysisMode(V2K);
    ASSERT_EQ(veri_lex::OpenFile(path.c_str()), 1u);
    EXPECT_EQ(Next(), "<identifier>=a");
    // Raises the fault by hand, in the middle of a line with b and c still unread.
    veri_lex::FatalError("flex scanner push-back overflow");
    EXPECT_EQ(veri_lex::HadFatalError(), 1u);
    // The rest of the line is given up: after a fault the scanner answers end of input.
    EXPECT_EQ(Next(), "<eof>");
    veri_file::EndScan();
    bool reported = false;
    // The fault has no message id, which Collect writes as a dash.
    for (const std::string &m : collector.Messages()) reported |= m == "E - flex scanner push-back overflow";
    EXPECT_TRUE(reported);
    // The next file starts clean.
    LexResult r = LexFile(path, V2K);
    EXPECT_EQ(r.Summary(), "<identifier>=a <identifier>=b <identifier>=c");
}
