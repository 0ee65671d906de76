// The VHDL scanner through the reader: literal values and lexical errors, locations, comments,
// bounded work on huge literals and tokens, push back, failing streams, string inputs and the
// wording of syntax errors.
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VhdlTokens.h"
#include "dravik_stream.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"
#include "vhdl_scan_helpers.h"

namespace {

class VhdlScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        vhdl_file::RegisterInputStreamFactory(nullptr);
        RuntimeVariables::SetInt("dravik_produce_verbose_syntax_error_message", 0);
        vhdl_lex::Cleanup();
        vhdl_file::Reset();
        MessagePrinter::SetMessageCallback(nullptr);
    }
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(VhdlScannerTest, LiteralValuesAndErrors)
{
    // One literal a line, so that every message stands apart (the printer drops a repeated
    // message at one location).
    const struct {
        const char *text;
        int dialect;
        const char *tokens;
        const char *messages;
    } rows[] = {
        {"16#FF#", 3, "380:255", ""},
        {"16:ff:", 3, "380:255", ""},
        {"2#1#E3", 3, "380:8", ""},
        {"1E3", 3, "380:1000", ""},
        {"1_000", 3, "380:1000", ""},
        {"8#777#", 3, "380:511", ""},
        {"16#0.8#", 3, "381:0.5", ""},
        {"2#1.1#E1", 3, "381:3", ""},
        {"16#0.123456789#", 3, "381:0.071111111101345159", ""},
        {"1.5E-3", 3, "381:0.0015", ""},
        {"2#1.0#E-3", 3, "381:0.125", ""},
        {"0.0", 3, "381:0", ""},
        {"17#1#", 3, "380:1", "VHDL-1469 base value 17 must be at least two and at most sixteen\n"},
        {"1#1#", 3, "380:1", "VHDL-1469 base value 1 must be at least two and at most sixteen\n"},
        {"2#102#", 3, "380:2", "VHDL-1053 digit '2' is larger than the base of 2#102#\n"},
        {"16#fg#", 3, "380:15", "VHDL-1053 digit 'G' is larger than the base of 16#FG#\n"},
        {"2#1.2#", 3, "381:1", "VHDL-1053 digit '2' is larger than the base of 2\n"},
        {"1E-3", 3, "380:1", "VHDL-1076 exponent of integer literal cannot be negative\n"},
        {"2147483647", 3, "380:2147483647", ""},
        {"2147483648", 3, "380:2147483648", "VHDL-1431 literal 2147483648 exceeds maximum integer value\n"},
        {"- 2147483648", 3, "264 380:2147483648", ""},
        {"-2147483649", 3, "264 380:2147483649", "VHDL-1431 literal 2147483649 exceeds maximum integer value\n"},
        {"4294967296", 3, "380:4294967295", "VHDL-1431 literal 4294967296 exceeds maximum integer value\n"},
        {"16#8000_0000#", 3, "380:2147483648", "VHDL-1431 literal 16#80000000# exceeds maximum integer value\n"},
        {"2147483648", 4, "380:2147483648", ""},
        {"9223372036854775807", 4, "380:9223372036854775807", ""},
        {"-9223372036854775808", 4, "264 380:9223372036854775808", ""},
        {"9223372036854775808", 4, "380:9223372036854775808",
         "VHDL-1431 literal 9223372036854775808 exceeds maximum integer value\n"},
        {"18446744073709551617", 4, "380:1", "VHDL-1431 literal 18446744073709551617 exceeds maximum integer value\n"},
        {"3E19", 4, "380:11553255926290448384", "VHDL-1431 literal 3E19 exceeds maximum integer value\n"},
        {"16#1#E8", 4, "380:4294967295", "VHDL-1431 literal 16#1#E8 exceeds maximum integer value\n"},
        {"a__b", 3, "384:a__b", "VHDL-1392 illegal identifier 'a__b'\n"},
        {"_a", 3, "384:_a", "VHDL-1392 illegal identifier '_a'\n"},
        {"a_", 3, "384:a_", "VHDL-1392 illegal identifier 'a_'\n"},
        {"1__0", 3, "380:1 384:__0", "VHDL-1392 illegal identifier '__0'\n"},
        {"\\abc\\", 1, "384:\\abc\\", "VHDL-1420 construct '\\abc\\' is not allowed in VHDL'87; use VHDL'93 mode instead\n"},
        {"\\a\\\\b\\", 0, "384:\\a\\\\b\\", ""},
        {"%a%%b%", 3, "382:\"a%b\"", ""},
        {"\"a%b\"", 3, "382:\"a%b\"", ""},
        {"\"a\"\"b\"", 3, "382:\"a\"b\"", ""},
        {"X\"F_F\"", 0, "383:X\"FF\"", ""},
        {"b\"1_0%", 3, "383:b\"10%", ""},
        // A word runs on into a character beyond ASCII, and a base letter into the percent
        // sign of a bit string.
        {"caf\xE9 x", 3, "384:caf\xE9 384:x", ""},
        {"b%1_0% x", 3, "383:b%10% 384:x", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.text) + " in dialect " + std::to_string(row.dialect));
        ScanResult result = Scan(row.text, row.dialect);
        EXPECT_EQ(Codes(result), row.tokens);
        EXPECT_EQ(MessageLines(result.messages), row.messages);
        EXPECT_EQ(result.ok, row.messages[0] ? 0u : 1u);
    }
}

// A word is reserved in the edition states its table entry names and an identifier in the
// others; each input reads its words in its own edition, whatever the one before read.
TEST_F(VhdlScannerTest, ReservedWordsFollowTheEditionOfEachInput)
{
    // The dialects in turn: VHDL-87, 93, 2000, 2008 and 2019.
    const int dialects[] = {1, 0, 2, 3, 4};
    const struct {
        const char *word;
        int token;
        const char *reserved;  // per dialect above: R reserved, - an identifier
    } rows[] = {
        {"entity", VHDL_ENTITY, "RRRRR"},
        {"XNOR", VHDL_XNOR, "-RRRR"},
        {"protected", VHDL_PROTECTED, "--RRR"},
        {"Context", VHDL_CONTEXT, "---RR"},
        {"view", VHDL_VIEW, "----R"},
    };
    for (const auto &row : rows) {
        for (unsigned i = 0; i < sizeof dialects / sizeof dialects[0]; i++) {
            SCOPED_TRACE(std::string(row.word) + " in dialect " + std::to_string(dialects[i]));
            ScanResult result = Scan(row.word, dialects[i]);
            const std::string expected =
                row.reserved[i] == 'R' ? std::to_string(row.token) : std::to_string(VHDL_IDENTIFIER) + ":" + row.word;
            EXPECT_EQ(Codes(result), expected);
            EXPECT_EQ(result.ok, 1u);
        }
    }
}

// An identifier's value is its text as written, at every length: short words around the sizes
// of the blocks their copies take (7, 8, 15, 16, 23, 24, 31, 32 characters with the NUL) and
// longer ones. No two characters of a word agree, so that a piece copied to the wrong place
// shows.
TEST_F(VhdlScannerTest, IdentifierValuesAtEveryLength)
{
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (const bool at_end : {false, true}) {
        std::string text, expected;
        for (size_t length = 1; length <= 70; length++) {
            std::string word;
            for (size_t i = 0; i < length; i++) word += letters[(i + length) % (i ? letters.size() : 52)];
            text += word + (at_end && length == 70 ? "" : " ");
            expected += (length > 1 ? " " : "") + std::to_string(VHDL_IDENTIFIER) + ":" + word;
        }
        SCOPED_TRACE(at_end ? "the last word ends the text" : "a blank after each word");
        ScanResult result = Scan(text);
        EXPECT_EQ(Codes(result), expected);
        EXPECT_EQ(MessageLines(result.messages), "");
    }
}

TEST_F(VhdlScannerTest, TheStandardLibraryReadsDecimalsAt64Bits)
{
    // STANDARD declares 64-bit ranges in every edition; elsewhere 2008 keeps 32 bits.
    const char *text = "type universal_integer is range -9223372036854775808 to 9223372036854775807;";
    for (int dialect : {0, 1, 2, 3}) {
        SCOPED_TRACE(dialect);
        ScanResult in_std = Scan(text, dialect, "STD");
        EXPECT_EQ(MessageLines(in_std.messages), "");
        EXPECT_EQ(in_std.ok, 1u);
        ScanResult in_work = Scan(text, dialect, "work");
        EXPECT_EQ(in_work.ok, 0u);
    }
}

TEST_F(VhdlScannerTest, Locations)
{
    ScanResult result = Scan("a\n\n  bc ;\n");
    ASSERT_EQ(result.tokens.size(), 3u);
    const ScannedToken &bc = result.tokens[1];
    EXPECT_EQ(bc.first_line, 3);
    EXPECT_EQ(bc.first_column, 3);
    EXPECT_EQ(bc.last_line, 3);
    EXPECT_EQ(bc.last_column, 5);
    EXPECT_EQ(result.tokens[2].first_column, 6);

    // The scanner's own messages carry the line it is on: after a block comment over lines 2 to 4,
    // a bad literal on line 5.
    result = Scan("x\n/* one\ntwo\nthree */\n17#1#\n", 3);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(LineFile::LineNumber(result.messages[0].location), 5u);
    EXPECT_EQ(result.tokens.back().first_line, 5);
    // In 93 the opener is two delimiters.
    result = Scan("/**/", 0);
    EXPECT_EQ(Codes(result), "266 277 266");
    // Line comments, and a comment left open.
    result = Scan("a -- b /* c\nd");
    EXPECT_EQ(Codes(result), "384:a 384:d");
    result = Scan("a\n/* b\nc", 3);
    EXPECT_EQ(MessageLines(result.messages), "VHDL-1620 block comment was not closed\n");
    EXPECT_EQ(LineFile::LineNumber(result.messages[0].location), 3u);
    result = Scan("/* a /* b */ c", 3);
    EXPECT_EQ(MessageLines(result.messages), "VHDL-1586 /* is inside a comment\n");
    EXPECT_EQ(Codes(result), "384:c");
}

// The scan gives the codes, and its token number `token` stands on one line at the columns given.
static void ExpectTokenAt(const ScanResult &result, const char *codes, unsigned token, int line, int first_column,
                          int last_column)
{
    EXPECT_EQ(Codes(result), codes);
    ASSERT_GT(result.tokens.size(), token);
    const ScannedToken &found = result.tokens[token];
    EXPECT_EQ(found.first_line, line);
    EXPECT_EQ(found.last_line, line);
    EXPECT_EQ(found.first_column, first_column);
    EXPECT_EQ(found.last_column, last_column);
}

// Runs of blanks between tokens move the column by their length, wherever they stand: after a
// token, after text given back, across the end of the buffer, before other white space, a
// comment or a line end.
TEST_F(VhdlScannerTest, BlankRunsMoveTheColumn)
{
    const std::string wide(20000, ' ');
    const struct {
        std::string text;
        const char *codes;
        unsigned token;  // the token whose location is checked
        int line, first_column, last_column;
    } rows[] = {
        {"a \t  b", "384:a 384:b", 1, 1, 6, 7},
        {" \r\v b;", "384:b 268", 1, 1, 6, 7},
        {"\t\tb  ;", "384:b 268", 1, 1, 6, 7},
        {"x'a'  (1)", "384:x 258 384:a 258 259 380:1 260", 4, 1, 7, 8},
        {"x  'a' ;", "384:x 258 384:a 258 268", 4, 1, 8, 9},
        {"a" + wide + "b ;", "384:a 384:b 268", 2, 1, 20004, 20005},
        {"a   -- c\n  b", "384:a 384:b", 1, 2, 3, 4},
        {"a  /* c */  b", "384:a 384:b", 1, 1, 13, 14},
        {"a  \n \t b", "384:a 384:b", 1, 2, 4, 5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.size() > 40 ? row.text.substr(0, 40) : row.text);
        ExpectTokenAt(Scan(row.text), row.codes, row.token, row.line, row.first_column, row.last_column);
    }
}

// Line ends move the token after them to the next line and its first column, the blanks after
// a line end move the column on, and the scanner's own messages name the line they are on:
// runs of line ends, blank lines, a carriage return, indentation longer than a buffer, a line
// end before a comment, a delimiter or the end of the text.
TEST_F(VhdlScannerTest, LineEndsMoveTheLine)
{
    const std::string deep(20000, ' ');
    const struct {
        std::string text;
        const char *codes;
        unsigned token;  // the token whose location is checked
        int line, first_column, last_column;
        unsigned message_line;  // of the one message, 0 for none
    } rows[] = {
        {"a\nb", "384:a 384:b", 1, 2, 1, 2, 0},
        {"a\n\n\n\nbc", "384:a 384:bc", 1, 5, 1, 3, 0},
        {"a\n \t\n\t b", "384:a 384:b", 1, 3, 3, 4, 0},
        {"a\r\n  b", "384:a 384:b", 1, 2, 3, 4, 0},
        {"a\n" + deep + "b", "384:a 384:b", 1, 2, 20001, 20002, 0},
        {"a\n-- c\n\n  ;", "384:a 268", 1, 4, 3, 4, 0},
        {"a\n  (\n)", "384:a 259 260", 2, 3, 1, 2, 0},
        {"x\n\n  17#1#\n", "384:x 380:1", 1, 3, 3, 8, 3},
        {"x\n\n\n  17#2#;\n", "384:x 380:2 268", 2, 4, 8, 9, 4},
        {"a;\n\n", "384:a 268", 1, 1, 2, 3, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.size() > 40 ? row.text.substr(0, 40) : row.text);
        ScanResult result = Scan(row.text);
        ExpectTokenAt(result, row.codes, row.token, row.line, row.first_column, row.last_column);
        if (!row.message_line) continue;
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(LineFile::LineNumber(result.messages[0].location), row.message_line);
    }
}

// Every kind of token at every place of a buffer's end: the input is read in blocks of 8192
// characters, and a token cut by the end of one is matched again with the next. Behind a
// line of blanks the tokens are those of the text alone, one line lower, with their values.
TEST_F(VhdlScannerTest, TokensCutByTheEndOfABuffer)
{
    const std::string text = "entity top_e is generic (w : integer := 16#1F#; r : real := 1.5e3; k : integer := 2E3;\n"
                             "  v : bit_vector := x\"0F\" & b\"1_0\"; s : string := \"say \"\"hi\"\"\";\n"
                             "  c : character := 'e'; n : natural := 1_000 + 42 ** 2 / 7 * 3 - 1);\n"
                             "end; -- a comment\n"
                             "architecture rtl of top_e is begin\n"
                             "  u_one : entity work.leaf port map (p => a'length, q => open);\n"
                             "  n <= 2 when c = '''' and m /= 3 and m >= 4 and m <= 5 else 3; t := a(1 to 2) <> [x|y] ! q;\n"
                             "end;\n";
    for (int dialect : {0, 3}) {
        SCOPED_TRACE(dialect);
        const ScanResult alone = Scan(text, dialect);
        ASSERT_GT(alone.tokens.size(), 100u);
        for (size_t pad = 8192 - text.size() - 2; pad <= 8194; pad++) {
            SCOPED_TRACE(pad);
            const ScanResult cut = Scan(std::string(pad, ' ') + "\n" + text, dialect);
            ASSERT_EQ(cut.tokens.size(), alone.tokens.size());
            for (size_t i = 0; i < alone.tokens.size(); i++) {
                const ScannedToken &a = alone.tokens[i], &b = cut.tokens[i];
                ASSERT_EQ(b.code, a.code) << i;
                ASSERT_EQ(b.value, a.value) << i;
                ASSERT_EQ(b.first_line, a.first_line + 1) << i;
                ASSERT_EQ(b.last_line, a.last_line + 1) << i;
                ASSERT_EQ(b.first_column, a.first_column) << i;
                ASSERT_EQ(b.last_column, a.last_column) << i;
            }
            EXPECT_EQ(MessageLines(cut.messages), MessageLines(alone.messages));
        }
    }
}

TEST_F(VhdlScannerTest, HugeLiteralsAndTokensTakeBoundedWork)
{
    const struct {
        std::string text;
        const char *tokens;
        unsigned errors;
    } rows[] = {
        {"1E2000000000", "380:4294967295", 1},
        {"0E2000000000", "380:0", 0},
        {"16#0#E99999999999999999999999", "380:0", 0},
        {"2#1.0#E2000000000", "381:inf", 0},
        {"2#1.0#E-2000000000", "381:0", 0},
        {"1.0E2000000000", "381:inf", 0},
        {"1E2000000000", "380:0", 1},  // 2019: the low 64 bits of 10^2000000000
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        const auto &row = rows[i];
        SCOPED_TRACE(row.text);
        const auto start = std::chrono::steady_clock::now();
        ScanResult result = Scan(row.text, i + 1 == sizeof rows / sizeof rows[0] ? 4 : 3);
        EXPECT_LT(Seconds(start), 5.0);
        EXPECT_EQ(Codes(result), row.tokens);
        EXPECT_EQ(result.messages.size(), row.errors) << MessageLines(result.messages);
    }
    // Single tokens of many megabytes read whole.
    const std::string identifier = "x" + std::string(16 << 20, 'a');
    const std::string string_literal = "\"" + std::string(300 << 10, 's') + "\"";
    for (const std::string *text : {&identifier, &string_literal}) {
        const auto start = std::chrono::steady_clock::now();
        ScanResult result = Scan(*text + " ;");
        EXPECT_LT(Seconds(start), 10.0);
        ASSERT_EQ(result.tokens.size(), 2u);
        EXPECT_EQ(result.tokens[0].value, *text);
        EXPECT_EQ(result.tokens[1].first_column, (int)text->size() + 2);
        EXPECT_EQ(result.messages.size(), 0u);
    }
}

// Scans the file with the scanner alone, pushing the text back after the first token.
std::vector<std::string> ScanWithPushBack(const std::string &path, const std::string &pushed)
{
    std::vector<std::string> tokens;
    EXPECT_EQ(vhdl_lex::StartFile(path.c_str()), 1u);
    for (int code; (code = vhdl_lex::NextToken()) > 0;) {
        tokens.push_back(vhdl_lex::HasStringValue(code) ? vhdllval.str : std::to_string(code));
        if (vhdl_lex::HasStringValue(code)) Strings::free(vhdllval.str);
        if (tokens.size() == 1) vhdl_lex::PushBack(pushed.c_str());
    }
    vhdl_lex::Cleanup();
    return tokens;
}

TEST_F(VhdlScannerTest, PushedBackTextIsReadNext)
{
    const std::string path = WriteScanFile("pushed.vhd", "first; last\n");
    EXPECT_EQ(ScanWithPushBack(path, " ab"), (std::vector<std::string>{"first", "ab", "268", "last"}));
    // The pushed-back text joins the unread input: "ab" and "yz" make one identifier.
    const std::string joined = WriteScanFile("joined.vhd", "(yz)");
    EXPECT_EQ(ScanWithPushBack(joined, "ab"), (std::vector<std::string>{"259", "abyz", "260"}));
    // A megabyte of pushed-back words, more than the buffer holds.
    std::string words;
    while (words.size() < (1u << 20)) words += " w" + std::to_string(words.size());
    std::vector<std::string> tokens = ScanWithPushBack(path, words);
    ASSERT_GT(tokens.size(), 4u);
    EXPECT_EQ(tokens[1], "w0");
    EXPECT_EQ(tokens[tokens.size() - 3], words.substr(words.rfind(' ') + 1));
    EXPECT_EQ(tokens[tokens.size() - 2], "268");
    EXPECT_EQ(tokens.back(), "last");
    // A tick after a name gives its two characters back: they cost no columns again.
    ScanResult result = Scan("x'a'(1)");
    EXPECT_EQ(Codes(result), "384:x 258 384:a 258 259 380:1 260");
    EXPECT_EQ(result.tokens[4].first_column, 5);
}

// A stream that gives up after some bytes, as a file whose read fails midway.
class FailingStream : public dravik_stream {
public:
    explicit FailingStream(unsigned good) : _good(good) {}
    bool read(char *buffer, int32_t count) override
    {
        if (_bad || !_good) {
            _bad = true;
            _got = 0;
            return false;
        }
        _got = count < (int32_t)_good ? count : (int32_t)_good;
        memset(buffer, 'a', (size_t)_got);
        buffer[0] = ' ';
        _good -= (unsigned)_got;
        return true;
    }
    int64_t gcount() override { return _got; }
    bool eof() override { return false; }
    bool fail() override { return _bad; }
    bool bad() override { return _bad; }

private:
    unsigned _good;
    int64_t _got = 0;
    bool _bad = false;
};

dravik_stream *FailingFactory(const char *path)
{
    return strstr(path, "failing") ? new FailingStream(20000) : nullptr;
}

TEST_F(VhdlScannerTest, AFailingStreamEndsItsFileOnly)
{
    const std::string failing = WriteScanFile("failing.vhd", "");
    const std::string good = WriteScanFile("good.vhd", "entity e is end;\n");
    vhdl_file::RegisterInputStreamFactory(FailingFactory);
    EXPECT_EQ(vhdl_file::Analyze(failing.c_str(), "work", 3), 0u);
    // The word the stream gave before it failed is no design unit: a syntax error, then the failure.
    unsigned failures = 0;
    for (const RecordedMessage &m : RecordedMessages())
        if (m.type == MESSAGE_ERROR && m.text == "input in flex scanner failed") {
            failures++;
            EXPECT_EQ(LineFile::LineNumber(m.location), 1u);
        }
    EXPECT_EQ(failures, 1u);
    RecordedMessages().clear();
    EXPECT_EQ(vhdl_file::Analyze(good.c_str(), "work", 3), 1u);
    EXPECT_EQ(MessageLines(RecordedMessages()),
              "VHDL-1481 Analyzing VHDL file '" + good + "'\nVHDL-1012 analyzing entity 'e'\n");
}

TEST_F(VhdlScannerTest, StringInputs)
{
    const LineFileWord at = LineFile::Encode("f.vhd", 7);
    ASSERT_EQ(vhdl_lex::StartString("a\n17#1#", at, 0), 1u);
    EXPECT_EQ(vhdl_lex::NextToken(), VHDL_BEGIN_EXPR);
    const VhdlTokenLocation &start = vhdl_lex::TokenLocation();
    EXPECT_EQ(start.first_line, 7);
    EXPECT_EQ(start.last_line, 7);
    EXPECT_EQ(start.first_column, 0);
    EXPECT_EQ(start.last_column, 0);
    EXPECT_EQ(vhdl_lex::NextToken(), VHDL_IDENTIFIER);
    Strings::free(vhdllval.str);
    EXPECT_EQ(vhdl_lex::NextToken(), VHDL_INTEGER);
    EXPECT_EQ(vhdl_lex::NextToken(), 0);
    vhdl_lex::Cleanup();
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].location, LineFile::Encode("f.vhd", 8));
    const struct {
        unsigned kind;
        int token;
    } kinds[] = {{1, VHDL_BEGIN_UNIT}, {2, VHDL_BEGIN_SEQUENTIAL_STMT}, {3, VHDL_BEGIN_CONCURRENT_STMT}};
    for (const auto &k : kinds) {
        ASSERT_EQ(vhdl_lex::StartString(" x", 0, k.kind), 1u);
        EXPECT_EQ(vhdl_lex::NextToken(), k.token);
        EXPECT_EQ(vhdl_lex::NextToken(), VHDL_IDENTIFIER);
        Strings::free(vhdllval.str);
        EXPECT_EQ(vhdl_lex::NextToken(), 0);
        vhdl_lex::Cleanup();
    }
    EXPECT_EQ(vhdl_lex::StartString(nullptr, 0, 0), 0u);
}

// The messages of a syntax-error report, texts of any length.
std::string s_report;

void RecordReport(MessageType, const char *id, LineFileWord location, const char *format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    std::string text(vsnprintf(nullptr, 0, format, copy) + 1, '\0');
    va_end(copy);
    vsnprintf(text.data(), text.size(), format, args);
    text.pop_back();
    s_report += std::to_string(LineFile::LineNumber(location)) + " " + (id ? id : "") + " [" + text + "]\n";
}

// Scans the file to the count-th token (0: to the end) and reports a syntax error there.
std::string SyntaxErrorAt(const std::string &text, unsigned count, const char *message)
{
    static unsigned count_of_files = 0;
    const std::string path = WriteScanFile("syntax" + std::to_string(count_of_files++) + ".vhd", text);
    MessagePrinter::ResetErrorCount();
    EXPECT_EQ(vhdl_lex::StartFile(path.c_str()), 1u);
    for (unsigned i = 0; !count || i < count; i++) {
        const int code = vhdl_lex::NextToken();
        if (code <= 0) break;
        if (vhdl_lex::HasStringValue(code)) Strings::free(vhdllval.str);
    }
    s_report.clear();
    MessagePrinter::SetMessageCallback(RecordReport);
    vhdl_lex::ReportSyntaxError(message);
    MessagePrinter::SetMessageCallback(RecordMessage);
    vhdl_lex::Cleanup();
    return s_report;
}

TEST_F(VhdlScannerTest, SyntaxErrorTexts)
{
    const char *expecting = "syntax error, unexpected <identifier>, expecting ; or is";
    EXPECT_EQ(SyntaxErrorAt("a\n\x01", 2, "syntax error"),
              "2 VHDL-1261 [syntax error near 'non-printable character with the hex value '0x1'']\n");
    EXPECT_EQ(SyntaxErrorAt("a b", 0, "syntax error"), "1 VHDL-1283 [unexpected EOF]\n");
    EXPECT_EQ(SyntaxErrorAt("a\n\tfoo  bar\n", 3, expecting), "2 VHDL-1261 [syntax error near 'bar']\n");
    RuntimeVariables::SetInt("dravik_produce_verbose_syntax_error_message", 1);
    EXPECT_EQ(SyntaxErrorAt("a\n\tfoo  bar\n", 3, expecting),
              "2 VHDL-1750 [ foo  bar]\n"
              "2 VHDL-1750 [         ^]\n"
              "2 VHDL-1261 [syntax error near 'bar', expecting ';' or 'is']\n");
    // A line of a megabyte keeps its first 4 KiB; a caret beyond them is left out.
    const std::string long_line = std::string(1 << 20, 'x') + " y\n";
    const std::string lines = SyntaxErrorAt(long_line, 2, "syntax error");
    EXPECT_EQ(lines, "1 VHDL-1750 [" + std::string(4096, 'x') + "]\n1 VHDL-1261 [syntax error near 'y']\n");
}

}  // namespace
