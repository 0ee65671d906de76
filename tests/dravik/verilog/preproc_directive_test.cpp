// Directives that become reader settings: timescale, default_nettype, resetall and the
// optional directives, celldefine, `line, `begin_keywords/`end_keywords, `undefineall.
#include <gtest/gtest.h>

#include <string>

#include "LineFile.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_file.h"
#include "veri_lex.h"

namespace {

// Analysis modes handed to the lexer. The mode decides which words are directives and keywords:
// `undefineall acts under SV09 but is an undefined macro under V2K, and logic is a keyword under
// SV17.
constexpr unsigned V2K = 1, SV09 = 3, SV17 = 5;

// The stored text is a normalised form without blanks and comments, so "10 us / 100 ns" is kept as
// "10us/100ns". A value that parses but breaks a rule, such as 1ns/10ns or 3ns/1ps, is reported
// and still stored, while a syntax error stores nothing.
TEST(PreprocDirective, Timescale)
{
    struct Case {
        const char *text;
        const char *stored;   // null: nothing stored
        const char *message;  // "" none
        // An empty string means the tokens of the row are not compared, not that none are
        // expected.
        const char *tokens;
    };
    const Case cases[] = {
        {"`timescale 1ns/1ps\nx", "1ns/1ps", "", "x"},
        {"`timescale 10 us / 100 ns x", "10us/100ns", "", "x"},
        {"`timescale 1ns /* unit */ /\n 1ps", "1ns/1ps", "", ""},
        {"`timescale 1ns/10ns", "1ns/10ns",
         "E VERI-1661 error in timescale or timeprecision statement; <timeprecision> must be at least as precise as <timeunit>", ""},
        {"`timescale 1 step/1ps", "1step/1ps", "E VERI-1581 step cannot be used in timescale", ""},
        {"`timescale 3ns/1ps", "3ns/1ps", "E VERI-2237 time literal 3ns must have value 1, 10 or 100", ""},
        {"`timescale 1ns;", nullptr, "E VERI-1137 syntax error near ';'", ""},
        // Every unit word is one of the six time units.
        {"`timescale 100 s / 1 fs", "100s/1fs", "", ""},
        {"`timescale 1ms/10us", "1ms/10us", "", ""},
        {"`timescale 1xs/1ps", nullptr, "E VERI-1137 syntax error near 'xs'", ""},
        {"`timescale 1ns/1p", nullptr, "E VERI-1137 syntax error near 'p'", ""},
        {"`timescale 1nss/1ps", nullptr, "E VERI-1137 syntax error near 'nss'", ""},
    };
    for (const Case &c : cases) {
        // Settings outlive a text, so without the reset a row that expects null would still see
        // the timescale stored by the row before it.
        ResetReader();
        LexResult result = LexText(c.text, V2K);
        const char *stored = veri_file::GetTimeScale();
        if (c.stored) {
            EXPECT_STREQ(stored, c.stored) << c.text;
        } else {
            EXPECT_EQ(stored, nullptr) << c.text;
        }
        // A row with a message requires exactly one match for it. The demand that no error at all
        // is reported applies only to rows without one.
        if (*c.message) {
            EXPECT_EQ(MessagesWith(result, c.message).size(), 1u) << c.text << "\n" << result.Messages();
        } else {
            EXPECT_TRUE(MessagesWith(result, "E ").empty()) << c.text << "\n" << result.Messages();
        }
        if (*c.tokens) {
            EXPECT_EQ(CompactTokens(result), c.tokens) << c.text;
        }
    }
}

// The two texts are lexed without a reset between them on purpose: the second must find the
// settings the first one left behind.
TEST(PreprocDirective, SettingsAndResetall)
{
    ResetReader();
    LexResult result = LexText("`default_nettype none\n`delay_mode_zero\n`unconnected_drive pull1\n`celldefine\nx\n", V2K);
    EXPECT_EQ(CompactTokens(result), "x");
    // The default net type has its own getter and is read as a token code, where 0 stands for no
    // setting. The other directives are looked up by name, without the backtick, in the directive
    // map.
    EXPECT_EQ(veri_file::GetDefaultNetTypeSetting(), (unsigned)VERI_NONE);
    Map *map = veri_file::GetDirectiveMap(0);
    ASSERT_NE(map, nullptr);
    EXPECT_NE(veri_file::GetDirective(map, "celldefine"), nullptr);
    EXPECT_NE(veri_file::GetDirective(map, "unconnected_drive"), nullptr);
    // resetall keeps the optional directives in force and removes the others.
    LexResult reset = LexText("`resetall\n", V2K);
    // The map is fetched again after the second text, so the checks below do not depend on the
    // earlier pointer still being valid.
    map = veri_file::GetDirectiveMap(0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(veri_file::GetDefaultNetTypeSetting(), 0u);
    EXPECT_NE(veri_file::GetDirective(map, "delay_mode_zero"), nullptr);
    // `resetall enters itself in the map. HostTextsChangeNothing relies on this entry to tell
    // whether a `resetall took effect.
    EXPECT_NE(veri_file::GetDirective(map, "resetall"), nullptr);
    EXPECT_EQ(veri_file::GetDirective(map, "celldefine"), nullptr);
    EXPECT_EQ(veri_file::GetDirective(map, "unconnected_drive"), nullptr);

    struct Case {
        const char *text;
        const char *message;
    };
    // The last row expects an error, not a warning: a backtick followed by a character that cannot
    // start a name.
    const Case warnings[] = {
        {"`default_nettype wire2", "W VERI-1163 unknown nettype wire2 ignored"},
        {"`unconnected_drive weak", "W VERI-1164 unknown unconnected_drive weak ignored"},
        {"module m; `celldefine endmodule", "W VERI-2542 `celldefine directive should be specified outside of a design unit"},
        {"`undefineall", "W VERI-1158 use of undefined macro 'undefineall'"},
        {"x `; y", "E VERI-1068 missing compiler directive"},
    };
    for (const Case &c : warnings) {
        ResetReader();
        LexResult r = LexText(c.text, V2K);
        EXPECT_EQ(MessagesWith(r, c.message).size(), 1u) << c.text << "\n" << r.Messages();
    }
    // The loop above checks only the message. Here the unknown word must also leave the setting at
    // 0, so that "ignored" holds for the state too.
    ResetReader();
    LexResult nettype = LexText("`default_nettype wire2\n", V2K);
    EXPECT_EQ(veri_file::GetDefaultNetTypeSetting(), 0u);
}

// Under V2K the macro A survives `undefineall and the `ifdef yields a. Under SV09 A is gone, but
// CMD, defined as a command line macro, stays, so only c comes out.
TEST(PreprocDirective, UndefineallByMode)
{
    ResetReader();
    LexResult v2k = LexText("`define A 1\n`undefineall\n`ifdef A a `endif", V2K);
    EXPECT_EQ(CompactTokens(v2k), "a");
    ResetReader();
    // This has to stand between the reset and the text: the reset gives a fresh reader, and the
    // `ifdef CMD in the text needs the macro already defined.
    veri_file::DefineCmdLineMacro("CMD", "1", nullptr);
    LexResult sv = LexText("`define A 1\n`undefineall\n`ifdef A a `endif `ifdef CMD c `endif", SV09);
    EXPECT_EQ(CompactTokens(sv), "c");
    EXPECT_TRUE(MessagesWith(sv, "W ").empty()) << sv.Messages();
    ResetReader();
}

// The tokens of a text with the file name and line of each.
std::vector<std::string> TokensWithPlaces(const std::string &path, unsigned mode, std::vector<std::string> *messages)
{
    // The collector must exist before the file is opened, so that messages from the whole scan
    // reach it.
    MessageCollector collector;
    veri_file::SetAnalysisMode(mode);
    std::vector<std::string> out;
    // A file that cannot be opened gives an empty list, which then fails the comparison in the
    // caller.
    if (veri_lex::OpenFile(path.c_str())) {
        // A code of 0 or below ends the input. verilval and verilloc are globals describing the
        // current token, so they must be read before the next call.
        for (int code; (code = verilex()) > 0;) {
            // The std::string takes its own copy, which is why the token's string can be freed on
            // the next line. Tokens without a string are shown by their numeric code.
            std::string word = veri_lex::TokenHasString(code) ? verilval.str : std::to_string(code);
            if (veri_lex::TokenHasString(code)) Strings::free(verilval.str);
            const char *file = LineFile::GetFileNameOfId(verilloc.file_id);
            std::string name = file ? file : "?";
            // Only the part after the last slash is kept, so expectations do not depend on the
            // temporary directory.
            if (name.find('/') != std::string::npos) name = name.substr(name.rfind('/') + 1);
            // The temporary file carries a process prefix.
            if (name.size() > 10 && name.compare(name.size() - 10, 10, "lex_text.v") == 0) name = "lex_text.v";
            out.push_back(word + "@" + name + ":" + std::to_string(verilloc.first_line));
        }
    }
    // The scan is ended before the messages are taken, so anything reported while it closes is
    // included. It runs even if the file did not open.
    veri_file::EndScan();
    *messages = collector.Take();
    return out;
}

TEST(PreprocDirective, LineDirective)
{
    struct Case {
        const char *text;
        std::vector<std::string> tokens;
        const char *message;
    };
    const Case cases[] = {
        {"a\n`line 10 \"foo.v\" 1\nb\nc\n", {"a@lex_text.v:1", "b@foo.v:10", "c@foo.v:11"}, ""},
        {"`line 0 \"a.v\" 1\nb\n", {"b@a.v:1"}, "W VERI-2518 illegal line number 0; expected a positive integer"},
        {"`line 10 \"a.v\"\nb\n", {"b@a.v:10"}, "W VERI-2519 an integer level should be specified"},
        {"`line 7 \"a.v\" 3\nb\n", {"b@a.v:7"}, "W VERI-2520 illegal level value 3; expected 0, 1 or 2"},
        {"`line 7 \"a.v\" 2 q\nb\n", {"q@a.v:7", "b@a.v:7"}, "W VERI-2521 illegal character 'q' after `line compiler directive"},
        // The largest line numbers are cut so that the lines after them count on (the next
        // line overflowed the location's line).
        {"`line 2147483647 \"a.v\" 0\nb\n\nc\n", {"b@a.v:1073741823", "c@a.v:1073741825"}, ""},
        // `__FILE__ answers the name the directive set.
        {"`line 100 \"z.v\" 0\n`__FILE__ b\n", {"z.v@z.v:100", "b@z.v:100"}, ""},
    };
    for (const Case &c : cases) {
        ResetReader();
        std::vector<std::string> messages;
        // The name given here must stay lex_text.v, since TokensWithPlaces strips the process
        // prefix by matching that ending.
        std::vector<std::string> tokens = TokensWithPlaces(WriteTempFile("lex_text.v", c.text), V2K, &messages);
        EXPECT_EQ(tokens, c.tokens) << c.text;
        // Rows without a message start as found, so their messages are not examined. The others
        // need one message equal to the whole text, not just containing it.
        bool found = !*c.message;
        for (const std::string &m : messages) found |= m == c.message;
        EXPECT_TRUE(found) << c.text;
    }
}

// The same word logic is lexed three times to show the keyword set being switched and restored:
// keyword under SV17, identifier under "1364-2001", keyword again after `end_keywords.
TEST(PreprocDirective, BeginKeywords)
{
    ResetReader();
    LexResult result = LexText("logic\n`begin_keywords \"1364-2001\"\nlogic\n`end_keywords\nlogic\n", SV17);
    ASSERT_EQ(result.tokens.size(), 3u);
    EXPECT_EQ(result.tokens[0].code, VERI_LOGIC);
    EXPECT_EQ(result.tokens[1].code, VERI_IDENTIFIER);
    EXPECT_EQ(result.tokens[2].code, VERI_LOGIC);
    EXPECT_TRUE(MessagesWith(result, "W ").empty()) << result.Messages();

    struct Case {
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {"module m; `begin_keywords \"1364-2001\" endmodule",
         "E VERI-1730 `begin_keywords directives cannot be specified inside a design unit"},
        {"`begin_keywords \"1999\"", "W VERI-1471 unknown version specifier string '1999'; `begin_keywords is ignored"},
        {"`end_keywords", "W VERI-1472 `end_keywords without matching `begin_keywords"},
        {"`begin_keywords \"1364-2001\"\n", "unmatched `begin_keywords directive in compilation unit"},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult r = LexText(c.text, SV17);
        EXPECT_EQ(MessagesWith(r, c.message).size(), 1u) << c.text << "\n" << r.Messages();
    }
    // Outside the unit the directive applies: logic is a word after it.
    ResetReader();
    // `end_keywords yields no token, so the last token is the word logic itself.
    LexResult after = LexText("module m; endmodule `begin_keywords \"1364-2001\" logic `end_keywords", SV17);
    EXPECT_TRUE(MessagesWith(after, "E ").empty()) << after.Messages();
    EXPECT_EQ(after.tokens.back().code, VERI_IDENTIFIER);
    // "interface" opens no unit in an interface class, a virtual interface type, a generic
    // interface port or an extern prototype, nor "config" in a use clause: the directive after
    // them is outside any unit; inside a unit it is refused.
    const struct {
        const char *text;
        // Number of VERI-1730 errors expected, 1 when a unit is still open at the directive. In
        // "module m; interface class c; endclass endmodule", counting interface as a unit would
        // leave one open after endmodule and give 1 instead of 0.
        size_t refused;
    } units[] = {
        {"interface class c; endclass", 0},
        {"module m; interface class c; endclass endmodule", 0},
        {"module m; interface i; endinterface virtual interface i v; endmodule", 0},
        {"extern module e(input a);", 0},
        {"extern interface e(input a);", 0},
        {"module m; virtual interface i v;", 1},
        // generic interface ports, with and without a modport or an attribute
        {"module m(interface a, interface.mp b, (* k *) interface c); endmodule", 0},
        {"module m(input x, interface.mp b);", 1},
        // a use clause naming a configuration, and a configuration left open
        {"config c; design m; instance m.u use work.sub : config; endconfig", 0},
        {"config c; design m; instance m.u use sub : config;", 1},
        {"config c; design m; cell m use work.b:config; endconfig", 0},
    };
    for (const auto &u : units) {
        ResetReader();
        // The same directive is appended to each text, so the error count depends only on the
        // units the text leaves open.
        const std::string text = std::string(u.text) + "\n`begin_keywords \"1364-2001\" logic `end_keywords";
        LexResult r = LexText(text, SV17);
        EXPECT_EQ(MessagesWith(r, "VERI-1730").size(), u.refused) << text << "\n" << r.Messages();
    }
}

TEST(PreprocDirective, HostTextsChangeNothing)
{
    // A parameter value handed over by the host neither reads files nor changes macros or
    // settings; macros already defined are still expanded in it.
    struct Case {
        const char *text;
        // Each result begins with expression_string, the token that LexFragment puts ahead of the
        // text. The number after it shows that a refused directive is skipped together with its
        // operands and that lexing goes on: "`define X 1\n2" leaves just 2.
        const char *tokens;
        const char *message;
    };
    const Case cases[] = {
        {"`define X 1\n2", "expression_string 2", "E VERI-1708 `define is not allowed here"},
        {"`include \"any.vh\" 3", "expression_string 3", "E VERI-1708 `include is not allowed here"},
        {"`timescale 1ns/1ps 4", "expression_string 4", "E VERI-1708 `timescale is not allowed here"},
        {"`default_nettype none 5", "expression_string 5", "E VERI-1708 `default_nettype is not allowed here"},
        {"`undef KEEP 6", "expression_string 6", "E VERI-1708 `undef is not allowed here"},
        {"`resetall 7", "expression_string 7", "E VERI-1708 `resetall is not allowed here"},
        {"`KEEP + 1", "expression_string 9 + 1", ""},
    };
    for (const Case &c : cases) {
        ResetReader();
        // KEEP is defined directly and not by the fragment, because a `define there is refused. It
        // serves both the `undef row, which must not remove it, and the last row, where it expands
        // to 9.
        veri_file::DefineMacro("KEEP", "9", nullptr, 0);
        LexResult result = LexFragment(c.text, V2K, 0, 0);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.text;
        if (*c.message) {
            EXPECT_EQ(MessagesWith(result, c.message).size(), 1u) << c.text << "\n" << result.Messages();
        } else {
            EXPECT_TRUE(MessagesWith(result, "E ").empty()) << c.text << "\n" << result.Messages();
        }
        // The state is checked after every row, whichever directive it holds, and before the next
        // reset would hide a change.
        EXPECT_EQ(veri_file::IsDefinedMacro("X"), 0u) << c.text;
        EXPECT_EQ(veri_file::IsDefinedMacro("KEEP"), 1u) << c.text;
        EXPECT_EQ(veri_file::GetTimeScale(), nullptr) << c.text;
        EXPECT_EQ(veri_file::GetDefaultNetTypeSetting(), 0u) << c.text;
        // The map may be null when no directive was recorded, which counts as no `resetall too.
        EXPECT_EQ(veri_file::GetDirectiveMap(0) ? veri_file::GetDirective(veri_file::GetDirectiveMap(0), "resetall") : nullptr,
                  nullptr);
    }
    // The last row leaves KEEP defined, so the reader is reset once more for tests that run later
    // in the same process.
    ResetReader();
}

}  // namespace
