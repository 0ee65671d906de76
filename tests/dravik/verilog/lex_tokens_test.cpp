// Scanner tokens by language mode: operators, keywords, literals with their values and
// messages, UDP table entries.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "RuntimeVariables.h"
#include "lex_helpers.h"
#include "veri_file.h"
#include "veri_lex.h"

namespace {

// Analysis modes.
constexpr unsigned V95 = 0, V2K = 1, SV05 = 2, SV09 = 3, SV12 = 4, SV17 = 5, AMS = 6;

// One row of a table, scanned as a file of its own. An empty message is a strict claim, that
// nothing but the opening comment was reported. A message with text only has to appear, and others
// may come with it.
struct TokenCase {
    const char *text;
    unsigned mode;
    const char *tokens;    // LexResult::Summary
    const char *message;   // a message that must appear, or "" for none at all
};

// Runs every row even after one fails, and names the row, its text and its mode in the failure.
void RunCases(const TokenCase *cases, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        const TokenCase &c = cases[i];
        // Each row starts from a fresh reader, so a keyword set left open or a message already
        // given in one row does not reach the next.
        ResetReader();
        LexResult r = LexText(c.text, c.mode);
        EXPECT_EQ(r.Summary(), c.tokens) << "row " << i << ": \"" << c.text << "\" mode " << c.mode;
        // The file's own "Analyzing" comment is always there.
        std::vector<std::string> others;
        for (const std::string &m : r.messages)
            if (m.find("Analyzing Verilog file") == std::string::npos) others.push_back(m);
        // Looks at the first character, so a row must give "" and not a null pointer when it
        // expects no message.
        if (!*c.message) {
            EXPECT_TRUE(others.empty()) << "row " << i << ": \"" << c.text << "\"\n" << r.Messages();
        } else {
            EXPECT_TRUE(r.HasMessage(c.message)) << "row " << i << ": \"" << c.text << "\" lacks " << c.message
                                                 << "\n" << r.Messages();
        }
    }
}

}  // namespace

TEST(LexOperators, SplitByMode)
{
    // Two spellings can share one terminal: ^~ prints as ~^, =?= as ==?, and [= as [*=, where only
    // the older spelling warns. A operator unknown to the mode falls apart into the longest ones
    // it knows, so ==? in mode V2K gives == and ?. From V2K on, @(*) reads as @, the attribute
    // opener (* and a closing parenthesis; V95 has no attributes and gives single characters.
    static const TokenCase cases[] = {
        {"<<<=", SV05, "<<<=", ""},
        {"<<<=", SV17, "<<<=", ""},
        {"<<<=", V2K, "<<< =", ""},
        // Longest match at every position: "<<" then "<=".
        {"<<<=", V95, "<< <=", ""},
        {"**", V95, "* *", ""},
        {"**", V2K, "**", ""},
        {"|->", V2K, "| ->", ""},
        {"|->", SV09, "|->", ""},
        {"<+", SV12, "< +", ""},
        {"<+", AMS, "<+", ""},
        {"'", AMS, "'", ""},
        {"'", V2K, "<other>", ""},
        {"++ :: $", AMS, "+ + : : <other>", ""},
        {"<<< **", AMS, "<<< **", ""},
        {"+: -:", V95, "+: -:", ""},
        {"^~ ~^", V2K, "~^ ~^", ""},
        {"==? =?= !=? !?=", SV05, "==? ==? !=? !=?", ""},
        {"$", SV05, "$", ""},
        {"$", V2K, "<other>", ""},
        {"[=", SV05, "[*=", ""},
        {"[*=", SV05, "[*=", "W VERI-2093 syntax for non-consecutive repetition has been changed from [*= to [="},
        {"[*->", SV12, "[*->", "W VERI-2093 syntax for go-to repetition has been changed from [*-> to [->"},
        {"[ =", SV05, "[ =", ""},
        {"[ \t*->", SV05, "[ * ->", ""},
        {"@(*)", V2K, "@ (* )", ""},
        {"@(* )", SV05, "@ (* )", ""},
        {"@(*)", V95, "@ ( * )", ""},
        {"(* a *)", V95, "( * <identifier>=a * )", ""},
        // Two-character operators before a third character that makes a longer one.
        {"=== ==? ->> &&& !==", V2K, "=== == ? -> > &&& !==", ""},
        {"=== ==? ->> <<= >>>", SV05, "=== ==? ->> <<= >>>", ""},
        {"a>=b&&c!=d||e~&f^~g", V95,
         "<identifier>=a >= <identifier>=b && <identifier>=c != <identifier>=d || <identifier>=e ~& <identifier>=f ~^ "
         "<identifier>=g",
         ""},
    };
    // The row count comes from the array itself, so a row can be added without touching this line.
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(LexOperators, IgnoredAttributesAreSkipped)
{
    // The attribute ends at the first *) that counts. One inside a string, an escaped name or a
    // line comment does not. Attributes do not nest: in (* a (* b *) c *) the skip ends after b
    // and leaves c and *) as tokens. The event control @(*) is not taken for an attribute and
    // stays.
    static const TokenCase cases[] = {
        {"(* full_case *) case", V2K, "case", ""},
        {"(* s = \"*)\" *) case", SV05, "case", ""},
        {"(* \\a*) *) case", SV05, "case", ""},
        {"(* a (* b *) c *)", V2K, "<identifier>=c *)", ""},
        {"@(*)", V2K, "@ (* )", ""},
        {"(* a // *)\n *) x", V2K, "<identifier>=x", ""},
    };
    // A global switch that has to survive the ResetReader before each row. It is turned off again
    // below because other tests expect attribute tokens.
    RuntimeVariables::SetInt("veri_ignore_attributes", 1);
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
    RuntimeVariables::SetInt("veri_ignore_attributes", 0);
}

TEST(LexKeywords, ByMode)
{
    // A word outside its mode is an ordinary identifier, and case counts, so Module is no keyword.
    // A system name that is no keyword splits into $ and the rest. The word library takes the name
    // after it as its own value, and the file names that follow become strings; with no name after
    // it, it is an identifier with a warning. The edge list in brackets becomes one token without
    // its blanks, so [01, x0] gives 01,x0.
    static const TokenCase cases[] = {
        {"generate", V95, "<identifier>=generate", ""},
        {"generate", V2K, "generate", ""},
        {"generate", SV17, "generate", ""},
        {"logic", V2K, "<identifier>=logic", ""},
        {"logic", SV05, "logic", ""},
        {"logic", AMS, "<identifier>=logic", ""},
        {"module Module module1", V95, "module <identifier>=Module <identifier>=module1", ""},
        {"module", AMS, "module", ""},
        {"s_until_with", SV05, "<identifier>=s_until_with", ""},
        {"s_until_with", SV09, "s_until_with", ""},
        {"nettype", SV09, "<identifier>=nettype", ""},
        {"nettype", SV12, "nettype", ""},
        {"uwire", V2K, "<identifier>=uwire", ""},
        {"uwire", SV05, "uwire", ""},
        {"uwire string cross $root", AMS, "uwire string cross $root", ""},
        {"$unit", AMS, "$<system task>=unit", ""},
        {"$unit", V2K, "$<system task>=unit", ""},
        {"$unit $root", SV05, "$unit $root", ""},
        {"$roots $ROOT", SV05, "$<system task>=roots $<system task>=ROOT", ""},
        {"char", SV17, "<identifier>=char", ""},
        {"sin ddt", AMS, "sin ddt", ""},
        {"sin", SV12, "<identifier>=sin", ""},
        {"sin", V2K, "<identifier>=sin", ""},
        {"atan2 atan2x", AMS, "atan2 <identifier>=atan2x", ""},
        {"noise_table_log absdelta", AMS, "noise_table_log absdelta", ""},
        {"$mfactor", AMS, "<identifier>=$mfactor", ""},
        {"$mfactor", SV05, "$<system task>=mfactor", ""},
        {"library work", V95, "<identifier>=library <identifier>=work", ""},
        {"library work a.v, -incdir d;", V2K, "library=work <string>=a.v , incdir <string>=d ;", ""},
        {"library \\lib  x.v;", V2K, "library=lib <string>=x.v ;", ""},
        {"library\nwork;", SV05, "library=work ;", ""},
        {"library;", V2K, "<identifier>=library ;", "W VERI-2495 keyword 'library' cannot be used as an identifier"},
        {"config endconfig endconfig", V2K, "config endconfig endconfig", ""},
        {"config", V95, "<identifier>=config", ""},
        {"edge [01, x0] edge (", V2K, "edge [edge descriptor]=01,x0 edge (", ""},
        {"edge\n [ 10 ]", SV05, "edge [edge descriptor]=10", ""},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(LexKeywords, ConfigAndExtendsPushKeywordSets)
{
    ResetReader();
    // "extends" outside a class pushes the class-extension set: later editions' words
    // become keywords in a 1800-2005 file.
    LexResult r = LexText("until extends until", SV05);
    EXPECT_EQ(r.Summary(), "<identifier>=until extends until");
    ResetReader();
    // Inside the configuration logic is still a keyword, so the configuration's words are added to
    // the mode's and do not replace them.
    r = LexText("logic config logic endconfig", SV12);
    EXPECT_EQ(r.Summary(), "logic config logic endconfig");
    // A configuration inside the class-extension set keeps its words and adds its own.
    ResetReader();
    // The last word shows that endconfig removes only the configuration's set: until is still a
    // keyword through the one that extends pushed.
    r = LexText("extends config design until endconfig until", SV05);
    EXPECT_EQ(r.Summary(), "extends config design until endconfig until");
}

TEST(LexLiterals, ValuesAndMessages)
{
    // Decimal values are kept to 32 bits: 2147483648 wraps to -2147483648 with a warning, while
    // 4294967297 keeps the remainder 1 and is an error. Underscores do not count, so 1_0.e3 is 10
    // times 1000. Based digits stay text. The mode decides on 10ns: a time literal in SV05, a
    // number and a name in V2K, and in AMS a scaled 10n followed by s. A unit is cut off as soon
    // as it matches, so 10sec gives 10s and ec.
    static const TokenCase cases[] = {
        {"2147483647", V2K, "<number>=2147483647", ""},
        {"2147483648", V2K, "<number>=-2147483648",
         "W VERI-2271 overflow of 32-bit signed integer 2147483648; using -2147483648 instead"},
        {"4294967296", V2K, "<number>=0",
         "E VERI-1401 decimal constant 4294967296 should be smaller than 2147483648; using 0 instead"},
        {"4_294_967_297", V2K, "<number>=1",
         "E VERI-1401 decimal constant 4294967297 should be smaller than 2147483648; using 1 instead"},
        {"1_000", V2K, "<number>=1000", ""},
        {"1.5e3 1e3 2.5E-1", V2K, "<real number>=1500 <real number>=1000 <real number>=0.25", ""},
        {"1e", V2K, "<number>=1 <identifier>=e", ""},
        {"1.", V2K, "<real number>=1", "E VERI-1819 digits must follow decimal point in real 1."},
        {"1_0.e3", V2K, "<real number>=10000", "E VERI-1819 digits must follow decimal point in real 1_0.e3"},
        {"'hFF", V2K, "<base>='h <based number>=FF", ""},
        {"'sb101", V2K, "<base>='sb <based number>=101", ""},
        {"'D 9", V2K, "<base>='D <based number>=9", ""},
        {"'h;", V2K, "<base>='h ;", ""},
        {"8'hFF", SV05, "<number>=8 <base>='h <based number>=FF", ""},
        {"4'b1x_z?", V2K, "<number>=4 <base>='b <based number>=1x_z?", ""},
        {"'h_1", V2K, "<base>='h <based number>=_1",
         "W VERI-2490 illegal leading underscore character in based number '_1'"},
        {"10ns", SV05, "<time literal>=10ns", ""},
        {"1.5step", SV17, "<time literal>=1.5step", ""},
        {"10ns", V2K, "<number>=10 <identifier>=ns", ""},
        {"10ns", AMS, "<AMS real number>=10n <identifier>=s", ""},
        {"1_0.5k", AMS, "<AMS real number>=10.5k", ""},
        {"10sec", SV05, "<time literal>=10s <identifier>=ec", ""},
        {"'0 'x 'Z", SV09, "<unsized literal>='0 <unsized literal>='x <unsized literal>='Z", ""},
        {"'0", V2K, "<other> <number>=0", ""},
        {"\\esc rest", V2K, "<identifier>=esc <identifier>=rest", ""},
        {"\\a+b;c ;", V2K, "<identifier>=a+b;c ;", ""},
        {"\\a\x01" "b x", V2K, "<identifier>=a\x01" "b <identifier>=x",
         "E VERI-2162 non-printable character 0x1 in escaped identifier"},
        {"$display $ x", V2K, "$<system task>=display <other> <identifier>=x", ""},
        {"\"a\\tb\\\"c\"", V2K, "<string>=a\\tb\\\"c", ""},
        {"\"ab\ncd\"", V2K, "<other> <identifier>=ab <identifier>=cd <other>", ""},
        {"a_1$b _x", V2K, "<identifier>=a_1$b <identifier>=_x", ""},
    };
    // String values keep their escapes as written, backslash included. A string broken by a
    // newline is no string: both quotes come out as other characters and its words as identifiers.
    // In the row with the control character the literal is in two pieces, because a b directly
    // after \x01 would be read as one more hex digit.
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
}

// An identifier's value is its text as written, at every length: words around the sizes of
// the blocks their copies take (7, 8, 15, 16, 23, 24, 31, 32 characters with the NUL) and
// longer ones, after a blank or at the end of the text. No two characters of a word agree, so
// that a piece copied to the wrong place shows.
TEST(LexLiterals, IdentifierValuesAtEveryLength)
{
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The second round has no blank after the last word, so the scanner must end it at the end of
    // the input.
    for (const bool at_end : {false, true}) {
        std::string text, expected;
        for (size_t length = 1; length <= 70; length++) {
            std::string word;
            // The first character is taken from the 52 letters only, since a word that began with
            // a digit would scan as a number. For length 60 it is index 60 % 52 = 8, the letter i,
            // where index 60 itself would be 8. Length 3 gives def.
            for (size_t i = 0; i < length; i++) word += letters[(i + length) % (i ? letters.size() : 52)];
            text += word + (at_end && length == 70 ? "" : " ");
            expected += (length > 1 ? " <identifier>=" : "<identifier>=") + word;
        }
        SCOPED_TRACE(at_end ? "the last word ends the text" : "a blank after each word");
        ResetReader();
        LexResult r = LexText(text, SV17);
        // The whole summary is compared at once, so a word that is cut, joined to its neighbour or
        // lost shows as well.
        EXPECT_EQ(r.Summary(), expected);
    }
}

TEST(LexLiterals, PreserveTrueEscapedNames)
{
    ResetReader();
    // Stays on for the one scan and is off again before the check.
    RuntimeVariables::SetInt("veri_preserve_true_escaped_names", 1);
    LexResult r = LexText("\\a+b  \\plain ", V2K);
    RuntimeVariables::SetInt("veri_preserve_true_escaped_names", 0);
    // The name a+b needs its escape, so its value keeps the backslash and the blank that ends it;
    // the second blank is the summary's separator. The name plain would be valid without the
    // escape and loses it.
    EXPECT_EQ(r.Summary(), "<identifier>=\\a+b  <identifier>=plain");
}

TEST(LexUdpTable, Entries)
{
    // Inside a table single characters are tokens, and a pair in parentheses is one edge token
    // with a one-letter value: (0 1) gives B, (?b) T and (10) F. Upper case becomes lower case, as
    // R gives r. An illegal entry is reported but still gives a token: 2 and Z become x, and (0z)
    // becomes *. Comments are skipped, and after endtable words are identifiers again.
    static const TokenCase cases[] = {
        {"table 0 1 : ? : - ; endtable", V2K,
         "table <udp value>=0 <udp value>=1 <udp IO separator :> <udp value>=? <udp IO separator :> "
         "<udp value>=- <udp line separator ;> endtable",
         ""},
        {"table (0 1) (?b) (10) endtable", V95, "table <udp edge>=B <udp edge>=T <udp edge>=F endtable", ""},
        {"table (0z) endtable", V2K, "table <udp edge>=* endtable", "E VERI-1041 illegal character (0z) in UDP table"},
        {"table Z endtable", V2K, "table <udp value>=x endtable",
         "W VERI-1583 'z' value in UDP table entry is illegal and will be treated as 'x'"},
        {"table 2 endtable", V2K, "table <udp value>=x endtable", "E VERI-1041 illegal character 2 in UDP table"},
        {"table R * f P N B X endtable", SV05,
         "table <udp wild edge>=r <udp wild edge>=* <udp wild edge>=f <udp wild edge>=p <udp wild edge>=n "
         "<udp value>=b <udp value>=x endtable",
         ""},
        {"table 1 // c\n 0 /* d */ ; endtable x", V2K,
         "table <udp value>=1 <udp value>=0 <udp line separator ;> endtable <identifier>=x", ""},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(LexKeywords, ParamsetMemberNames)
{
    // Between paramset and endparamset a dot and the name after it are one token, whose value is
    // the name. Outside, they are two, and in a mode without paramset that word is an identifier
    // itself.
    static const TokenCase cases[] = {
        {"paramset .W = 4; endparamset .W", AMS,
         "paramset .<identifier>=W = <number>=4 ; endparamset . <identifier>=W", ""},
        {".W", AMS, ". <identifier>=W", ""},
        {"paramset .W", SV05, "<identifier>=paramset . <identifier>=W", ""},
    };
    RunCases(cases, sizeof(cases) / sizeof(cases[0]));
}

namespace {

// The keyword flag word while a file of the mode is open, after pushing the sets.
unsigned FlagsWith(unsigned mode, std::initializer_list<unsigned> sets, std::vector<std::string> *messages)
{
    ResetReader();
    MessageCollector collector;
    veri_file::SetAnalysisMode(mode);
    std::string path = WriteTempFile("keyword_sets.v", "x\n");
    EXPECT_EQ(veri_lex::OpenFile(path.c_str()), 1u);
    // The sets are pushed in the order given, on top of the one the open file's mode has.
    for (unsigned set : sets) veri_lex::BeginKeywords(set, 0);
    // Read before EndScan, because the flags wanted are those in force while the file is open. No
    // token is read from it.
    unsigned flags = veri_lex::KeywordFlags();
    veri_file::EndScan();
    // A null pointer means that the caller does not want the messages.
    if (messages) *messages = collector.Take();
    return flags;
}

}  // namespace

TEST(LexKeywords, KeywordSetFlags)
{
    struct Case {
        unsigned mode;
        std::initializer_list<unsigned> sets;
        unsigned flags;
        bool upgrade_info;
    };
    // Modes 0 to 5 set the lowest mode + 1 bits, so SV05 gives 0x7; AMS gives 0x42. A pushed set
    // from 1 to 32 replaces this with its own bit and all below it, so 4 gives 0x7 in any mode.
    // Set 64 is added: 0x1F becomes 0x5F. Set 128 also brings in the six lowest bits, so 0x7
    // becomes 0xBF. In the row with two sets, 2 first cuts the flags to 0x3 and 256 then makes
    // 0x103.
    const Case cases[] = {
        {V95, {}, 0x1, false},      {V2K, {}, 0x3, false},       {SV05, {}, 0x7, false},
        {SV09, {}, 0xF, false},     {SV12, {}, 0x1F, false},     {SV17, {}, 0x3F, false},
        {AMS, {}, 0x42, false},     {V95, {4}, 0x7, true},       {AMS, {1}, 0x1, false},
        {SV12, {64}, 0x5F, false},  {AMS, {4}, 0x7, false},      {SV05, {128}, 0xBF, false},
        {SV12, {2, 256}, 0x103, false}, {V2K, {32}, 0x3F, true}, {SV17, {2}, 0x3, false},
    };
    for (const Case &c : cases) {
        std::vector<std::string> messages;
        EXPECT_EQ(FlagsWith(c.mode, c.sets, &messages), c.flags) << "mode " << c.mode;
        bool info = false;
        for (const std::string &m : messages)
            info |= m == "I VERI-1729 `begin_keywords used to upgrade the language mode";
        // Checked both ways. The information appears when a V95 or V2K file moves up to a later
        // set, but not for AMS with set 4, nor for SV05 with set 128.
        EXPECT_EQ(info, c.upgrade_info) << "mode " << c.mode;
    }
    // After the matching end the mode's own set is in force again.
    ResetReader();
    veri_file::SetAnalysisMode(V95);
    std::string path = WriteTempFile("keyword_sets.v", "generate\n");
    MessageCollector collector;
    ASSERT_EQ(veri_lex::OpenFile(path.c_str()), 1u);
    // Pushed before the first token is read, since the set in force at that moment decides what
    // the word becomes. In V95 alone generate is an identifier.
    veri_lex::BeginKeywords(4, 0);
    EXPECT_EQ(verilex(), 438);
    veri_lex::EndKeywords(0);
    // The pushed set is gone and the flags are those of plain V95 again.
    EXPECT_EQ(veri_lex::KeywordFlags(), 0x1u);
    veri_file::EndScan();
}
