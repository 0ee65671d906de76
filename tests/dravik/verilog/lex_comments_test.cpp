// Token locations, comments, pragma comments and translate_off regions.
#include <gtest/gtest.h>

#include "Map.h"
#include "Message.h"
#include "Array.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriTreeNode.h"
#include "lex_helpers.h"
#include "veri_file.h"
#include "veri_lex.h"

namespace {

constexpr unsigned V2K = 1, SV05 = 2;

// Drops the "Analyzing Verilog file" comment, whose text would differ with the file scanned, and
// ends each remaining message with a newline. An empty result therefore means that the scan gave
// no other message.
std::string WithoutAnalyzing(const LexResult &r)
{
    std::string out;
    for (const std::string &m : r.messages)
        if (m.find("Analyzing Verilog file") == std::string::npos) out += m + "\n";
    return out;
}

}  // namespace

TEST(LexLocations, MultiLineFixture)
{
    ResetReader();
    LexResult r = LexFile(std::string(HDLX2_TEST_DATA_DIR) + "/locations.v", V2K);
    struct Expected {
        const char *token;
        int fl, fc, ll, lc;
    };
    // Lines and columns count from 1, and the last column is the one after the token's final
    // character: "module" has six characters and runs from 1 to 7. A token that takes in a newline
    // ends on the next line, as the string does at 3.4 after "cd" and its closing quote.
    static const Expected expected[] = {
        {"module", 1, 1, 1, 7},
        {"<identifier>=m", 1, 8, 1, 9},
        {";", 1, 9, 1, 10},
        {"assign", 2, 3, 2, 9},
        {"<identifier>=s", 2, 10, 2, 11},
        {"=", 2, 12, 2, 13},
        {"<string>=ab\\\ncd", 2, 14, 3, 4},   // a backslash-newline continues the string
        {";", 3, 4, 3, 5},
        {"wire", 4, 3, 4, 7},
        {"<identifier>=esc", 4, 8, 5, 1},     // the escaped name consumes its newline
        {"<identifier>=x", 5, 2, 5, 3},
        {";", 5, 3, 5, 4},
        {"<identifier>=y", 7, 15, 7, 16},     // after a block comment over two lines
        {"endmodule", 8, 1, 8, 10},
    };
    // This must stop the test, because the loop below indexes expected by the token's number and
    // would run past its end if there were extra tokens.
    ASSERT_EQ(r.tokens.size(), sizeof(expected) / sizeof(expected[0])) << r.Summary();
    for (size_t i = 0; i < r.tokens.size(); i++) {
        const LexToken &t = r.tokens[i];
        std::string shown = t.name + (t.value.empty() ? "" : "=" + t.value);
        EXPECT_EQ(shown, expected[i].token) << "token " << i;
        EXPECT_EQ(t.first_line, expected[i].fl) << "token " << i << " " << shown;
        EXPECT_EQ(t.first_column, expected[i].fc) << "token " << i << " " << shown;
        EXPECT_EQ(t.last_line, expected[i].ll) << "token " << i << " " << shown;
        EXPECT_EQ(t.last_column, expected[i].lc) << "token " << i << " " << shown;
    }
    EXPECT_EQ(WithoutAnalyzing(r), "");
}

TEST(LexLocations, PushedBackTextKeepsTheLocationOfItsCause)
{
    ResetReader();
    // "[", blanks and "=" are one match; the "=" read again from pushed-back text carries
    // the location of the whole text, while a newline between them gives each its own.
    LexResult r = LexText("[  = x\n[\n=", SV05);
    ASSERT_EQ(r.Summary(), "[ = <identifier>=x [ =");
    // The match "[  =" covers columns 1 to 4, so both of its tokens report 1 to 5, although the
    // "=" itself stands in column 4. The x after it is at its true column, 6.
    EXPECT_EQ(r.tokens[0].first_column, 1);
    EXPECT_EQ(r.tokens[0].last_column, 5);
    EXPECT_EQ(r.tokens[1].first_column, 1);
    EXPECT_EQ(r.tokens[1].last_column, 5);
    EXPECT_EQ(r.tokens[2].first_column, 6);
    EXPECT_EQ(r.tokens[4].first_line, 3);
    EXPECT_EQ(r.tokens[4].first_column, 1);
}

// A line end and the indentation after it are matched as one; every token after them
// starts where it stands, in read text and in macro text pushed back over several lines.
TEST(LexLocations, IndentedLinesKeepTheirColumns)
{
    struct Case {
        const char *text;
        const char *locations;  // "line.column-line.column" of each token
    };
    // A tab counts as one column, so c after two tabs starts at 3.3. For a macro without arguments
    // the location is that of the name: `M in columns 3 and 4 gives 4.3-4.5 for p, q and r alike.
    // With arguments it is that of the closing parenthesis: in "  `F(b)" this is column 7, so b, +
    // and b all show 3.7-3.8.
    static const Case cases[] = {
        {"a\n   b\n\t\tc", "1.1-1.2 2.4-2.5 3.3-3.4"},
        {"a\n\n  b \n    c", "1.1-1.2 3.3-3.4 4.5-4.6"},
        {"a  \n  b", "1.1-1.2 2.3-2.4"},
        {"\n  \n  a", "3.3-3.4"},
        {"a // c\n   b", "1.1-1.2 2.4-2.5"},
        {"a /* c\n */\n  b", "1.1-1.2 3.3-3.4"},
        // Macro text keeps the location of the use; the tokens after it, their own.
        {"`define M p \\\n   q \\\n      r\nx `M\n   y\n  `M z", "4.1-4.2 4.3-4.5 4.3-4.5 4.3-4.5 5.4-5.5 6.3-6.5 6.3-6.5 6.3-6.5 6.6-6.7"},
        {"`define F(a) a \\\n  + a\n  `F(b)\n    c", "3.7-3.8 3.7-3.8 3.7-3.8 4.5-4.6"},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult r = LexText(c.text, SV05);
        std::string shown;
        for (const LexToken &t : r.tokens)
            shown += (shown.empty() ? "" : " ") + std::to_string(t.first_line) + "." + std::to_string(t.first_column) +
                     "-" + std::to_string(t.last_line) + "." + std::to_string(t.last_column);
        EXPECT_EQ(shown, c.locations) << c.text << "\n" << r.Summary();
        EXPECT_EQ(WithoutAnalyzing(r), "") << c.text;
    }
}

TEST(LexComments, PragmasAndTranslateOffRegions)
{
    struct Case {
        const char *text;
        const char *tokens;
        const char *pragmas;
        const char *messages;   // all messages but the "Analyzing" comment
    };
    static const Case cases[] = {
        {"// synopsys translate_off\n`define X 1\n`ifdef Y\nwire a;\n// synopsys translate_on\nwire b;",
         "wire <identifier>=b ;", "", ""},
        {"// Synopsys translate_off\nwire a;", "wire <identifier>=a ;", "", ""},
        {"/* synthesis translate_off */ wire a; /* synthesis translate_on */ wire b;", "wire <identifier>=b ;", "", ""},
        {"// pragma synthesis_off\nx\n// pragma synthesis_on\ny", "<identifier>=y", "", ""},
        {"// synopsys translate_off\nx\n// pragma translate_on\ny\n// synopsys translate_on\nz", "<identifier>=z", "",
         "W VERI-1201 unmatched pragma 'translate/synthesis off' pragma found; expected a matching pair with the "
         "same keywords\n"},
        {"// synopsys translate_off\n// synopsys translate_off\nx\n// synopsys translate_on\ny", "<identifier>=y", "",
         "W VERI-1201 unmatched synopsys 'translate/synthesis off' pragma found; expected a matching pair with the "
         "same keywords\n"},
        // A string or an escaped name in a region holds no comment and no pragma.
        {"// synopsys translate_off\n$display(\"logs/*.log\");\n// synopsys translate_on\ny", "<identifier>=y", "", ""},
        {"// synopsys translate_off\nwire \\a/*b ;\n// synopsys translate_on\ny", "<identifier>=y", "", ""},
        {"// synopsys translate_off\ns = \"// synopsys translate_on\";\nx\n// synopsys translate_on\ny", "<identifier>=y",
         "", ""},
        {"// synopsys translate_on\nx", "<identifier>=x", "", ""},
        {"// synopsys translate_offs\nx", "<identifier>=x", "translate_offs=1", ""},
        {"// synopsys full_case parallel_case\ncase", "case", "full_case=1 parallel_case=1", ""},
        {"/* synopsys full_case, parallel_case */ case", "case", "full_case=1 parallel_case=1", ""},
        {"/*synopsys*/ wire", "wire", "", ""},
        {"// synopsys\nwire", "wire", "", ""},
        {"// synthesis loop_limit = 200\n", "", "loop_limit=200", ""},
        {"// synthesis keep = \"yes\"\n", "", "keep=\"yes\"", ""},
        {"// synthesis map_to_module cell\n", "", "map_to_module=cell", ""},
        {"// synthesis KEEP\n// synthesis keep = 0\n", "", "keep=0", ""},
        {"// synthesis keep =\n", "", "keep=1", "W VERI-2356 unrecognized value for pragma 'keep'\n"},
        {"// synthesis verilog_input_version\n", "", "",
         "E VERI-9000 synthesis directive \"verilog_input_version\" is not supported\n"},
        {"// synthesis infer_mux sel\n", "", "",
         "W VERI-1407 attribute target identifier 'sel' not found in this scope\n"},
        {"/* a /* b */ wire", "wire", "", "W VERI-1049 /* is inside a comment\n"},
        {"wire /* unterminated", "wire", "", "E VERI-1202 block comment was not closed\n"},
        {"a */ b", "<identifier>=a <identifier>=b", "", "E VERI-1189 */ is outside a comment\n"},
    };
    // The loop counts rows because several texts look alike; the number in a failure leads
    // straight to the row.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        const Case &c = cases[i];
        ResetReader();
        LexResult r = LexText(c.text, V2K);
        EXPECT_EQ(r.Summary(), c.tokens) << "row " << i << ": " << c.text;
        EXPECT_EQ(TakePragmas(), c.pragmas) << "row " << i << ": " << c.text;
        EXPECT_EQ(WithoutAnalyzing(r), c.messages) << "row " << i << ": " << c.text;
    }
}

TEST(LexComments, EverythingButTheSixTriggerWordsIsAnOrdinaryComment)
{
    struct Case {
        const char *word;
        bool trigger;
    };
    // The trigger word must match whole and in lower case: "Synopsys" differs in one letter's case
    // and "synopsys_x" merely begins with a trigger, and both leave an ordinary comment.
    static const Case cases[] = {
        {"dravik", true}, {"exemplar", true}, {"synopsys", true}, {"mervel", true}, {"pragma", true},
        {"synthesis", true}, {"Synopsys", false}, {"PRAGMA", false}, {"synopsys_x", false}, {"vendor", false},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult r = LexText(std::string("// ") + c.word + " full_case\nx", V2K);
        EXPECT_EQ(r.Summary(), "<identifier>=x") << c.word;
        EXPECT_EQ(TakePragmas(), c.trigger ? "full_case=1" : "") << c.word;
        // Asks the scanner's own test for trigger words directly, so that it and the scan of a
        // real comment cannot drift apart unnoticed.
        EXPECT_EQ(veri_lex::IsPragmaTrigger(c.word), c.trigger ? 1u : 0u) << c.word;
    }
}

TEST(LexComments, TranslateOffLeftOpenAtEndOfFile)
{
    ResetReader();
    LexResult r = LexText("x\n// synthesis translate_off\ny\n", V2K);
    EXPECT_EQ(r.Summary(), "<identifier>=x");
    // The end of the file closes the region with a warning that names the word that opened it,
    // here synthesis. The hidden y gives no token.
    EXPECT_TRUE(r.HasMessage("W VERI-1201 unmatched synthesis 'translate/synthesis off' pragma found")) << r.Messages();
}

TEST(LexComments, IgnoredTranslateOffAndPragmasAsComments)
{
    ResetReader();
    // With the directive ignored, the x between the two comments is read as code. The setting is
    // global, so it goes back to 0 before the checks.
    veri_file::SetIgnoreTranslateOff(1);
    LexResult r = LexText("// synopsys translate_off\nx\n// synopsys translate_on\n", V2K);
    veri_file::SetIgnoreTranslateOff(0);
    EXPECT_EQ(r.Summary(), "<identifier>=x");

    ResetReader();
    RuntimeVariables::SetInt("veri_process_pragmas_as_comments", 1);
    r = LexText("// synopsys keep\nx\n// synopsys full_case\n", V2K);
    RuntimeVariables::SetInt("veri_process_pragmas_as_comments", 0);
    EXPECT_EQ(r.Summary(), "<identifier>=x");
    EXPECT_EQ(TakePragmas(), "full_case=1");
}

TEST(LexComments, CommentsReadAsHdl)
{
    ResetReader();
    LexResult r = LexText("// synthesis read_comments_as_HDL on\n// assign a = b;\n// synopsys full_case\n"
                          "// synthesis read_comments_as_HDL off\n// c\n",
                          V2K);
    EXPECT_EQ(r.Summary(), "assign <identifier>=a = <identifier>=b ;");
    EXPECT_EQ(TakePragmas(), "full_case=1");
    EXPECT_TRUE(r.HasMessage("E VERI-9001 synthesis directive \"read_comments_as_HDL\" is not supported"));
}

// The callback gets no context argument, so it can reach its results through a file-level variable
// and no other way; the test must clear it before the scan.
static std::vector<std::string> g_off_ids;
static void RecordOff(const char *id) { g_off_ids.push_back(id); }

TEST(LexComments, MessageDirectivePragma)
{
    ResetReader();
    g_off_ids.clear();
    MessagePrinter::SetMessageOffCallback(RecordOff);
    LexResult r = LexText("// mervel message_off 1234 5678\nx", V2K);
    MessagePrinter::SetMessageOffCallback(nullptr);
    EXPECT_EQ(r.Summary(), "<identifier>=x");
    // One directive can list several ids. The callback runs once for each, in the order written,
    // and gets the number without a "VERI-" prefix.
    EXPECT_EQ(g_off_ids, (std::vector<std::string>{"1234", "5678"}));
}

TEST(LexComments, PragmaNamesIgnoreCaseAndKeepTheLaterValue)
{
    ResetReader();
    // Both spellings fall on one entry. The later call replaces the value 1 by 2 and also the
    // spelling, so the table shows KEEP and not Keep.
    veri_lex::AddPragmaAttribute("Keep", "1");
    veri_lex::AddPragmaAttribute("KEEP", "2");
    EXPECT_EQ(TakePragmas(), "KEEP=2");
}

TEST(LexComments, PreservedCommentNodes)
{
    ResetReader();
    RuntimeVariables::SetInt("veri_preserve_comments", 1);
    LexResult r = LexText("// one\nx /* two */ y\n// synopsys translate_off\n// hidden\n// synopsys translate_on\n"
                          "// synopsys full_case\n/* synthesis keep */ // last\n",
                          V2K);
    RuntimeVariables::SetInt("veri_preserve_comments", 0);
    EXPECT_EQ(r.Summary(), "<identifier>=x <identifier>=y");
    // The array now belongs to the test. The texts are copied into strings first, because the
    // nodes they come from are deleted together with the array.
    Array *comments = veri_lex::TakeComments();
    ASSERT_NE(comments, nullptr);
    std::vector<std::string> texts;
    for (unsigned i = 0; i < comments->Size(); i++)
        texts.push_back(((VeriCommentNode *)comments->At(i))->GetCommentString());
    VeriNode::DeleteNodeArray(comments);
    // Pragma comments and the translate_on comment leave no node.
    ASSERT_EQ(texts.size(), 3u) << texts.back();
    // A line comment's text includes its newline, while a block comment's text stops at its
    // closing mark.
    EXPECT_EQ(texts[0], "// one\n");
    EXPECT_EQ(texts[1], "/* two */");
    EXPECT_EQ(texts[2], "// last\n");
    // The comment inside the translate_off region must not turn up even as a part of another
    // node's text.
    for (const std::string &t : texts) EXPECT_EQ(t.find("hidden"), std::string::npos) << t;
}
