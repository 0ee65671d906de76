// What the VHDL scanner does after a comment opener: translate regions nested by keyword pair,
// pragma directives (pragma functions of subprograms, unsupported directives, reading comments
// as code, the pragma procedure call), message directives, and the comments it hands to the
// parser's items.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Array.h"
#include "LineFile.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlScope.h"
#include "VhdlStatement.h"
#include "VhdlTreeNode.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"
#include "vhdl_scan_helpers.h"

namespace {

// Runs VHDL text through the shared analyzer and checks what is left behind: units in the work
// library, recorded messages, and comment arrays on tree nodes. The library, the message recorder
// and the runtime switches are process-wide, so state is reset around each test, and the
// table-driven tests reset library and messages again for each row. Without that, entities or
// findings of one row would show up in the next.
class VhdlPragmaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        // These switches outlive the test object. A test that stops early at a failed ASSERT still
        // gets here, so a switch it had set does not leak into the next test.
        RuntimeVariables::SetInt("vhdl_preserve_comments", 0);
        RuntimeVariables::SetInt("vhdl_ignore_pragma_nesting", 0);
        vhdl_file::SetIgnoreTranslateOff(0);
        vhdl_file::Reset();
        MessagePrinter::SetMessageCallback(nullptr);
    }

    // Returns null for a unit the library does not hold. Entities and the null checks in the tests
    // depend on that.
    static VhdlPrimaryUnit *Unit(const char *name) { return vhdl_file::GetLibrary("work", 1)->GetPrimUnit(name); }
    // Which of the entities a to f the work library holds, blank-separated.
    static std::string Entities()
    {
        std::string names;
        // The order of the result is the order of this list, not of the source text. A unit with a
        // name outside the list goes unreported, so new rows must stay within a to f or extend it.
        for (const char *name : {"a", "b", "c", "d", "e", "f"})
            if (Unit(name)) names += std::string(names.empty() ? "" : " ") + name;
        return names;
    }
    // Joins the texts with "|". A null array and an empty array both give "", so a test that needs
    // to know no array exists compares the pointer itself with nullptr. A null node or null text
    // shows as "<null>" instead of crashing.
    static std::string Texts(const Array *comments)
    {
        std::string texts;
        for (unsigned i = 0; comments && i < comments->Size(); i++) {
            const VhdlCommentNode *c = (const VhdlCommentNode *)comments->At(i);
            texts += std::string(texts.empty() ? "" : "|") + (c && c->GetText() ? c->GetText() : "<null>");
        }
        return texts;
    }
};

TEST_F(VhdlPragmaTest, TranslateRegions)
{
    const struct {
        const char *what;
        const char *text;
        unsigned ignore_nesting;
        const char *entities;
        const char *findings;
    } rows[] = {
        {"a region hides its units",
         "entity a is end;\n-- pragma translate_off\nentity b is end;\n-- pragma translate_on\nentity c is end;\n", 0,
         "a c", ""},
        {"another key does not close it",
         "-- synthesis translate_off\nentity a is end;\n-- pragma translate_on\nentity b is end;\n", 0, "",
         "3 VHDL-1376\n1 VHDL-1376\n"},
        {"the same key twice warns at the first",
         "-- pragma translate_off\n-- pragma translate_off\nentity a is end;\n-- pragma translate_on\nentity b is end;\n",
         0, "b", "1 VHDL-1376\n"},
        {"unless nesting is ignored",
         "-- pragma translate_off\n-- pragma translate_off\nentity a is end;\n-- pragma translate_on\nentity b is end;\n",
         1, "b", ""},
        {"nested by keyword pair",
         "-- pragma translate_off\n-- synthesis off\nentity a is end;\n-- pragma translate_on\nentity b is "
         "end;\n-- SYNTHESIS ON\nentity c is end;\n",
         0, "c", ""},
        {"the guard and unknown words are plain comments",
         "-- synthesis translate_offset\nentity a is end;\n-- foo translate_off\nentity b is end;\n", 0, "a b", ""},
        {"a comment in a region cannot end it",
         "-- pragma translate_off\n-- x pragma translate_on\n/* -- pragma translate_on */\nentity a is end;\n"
         "-- pragma translate_on\nentity b is end;\n",
         0, "b", ""},
        {"an empty block comment in a region", "-- pragma translate_off\n/**/ entity a is end;\n-- pragma translate_on\nentity b is end;\n",
         0, "b", ""},
        {"the end of the file in a region",
         "entity a is end;\n-- pragma translate_off\n-- synthesis off\nentity b is end;\n", 0, "a", "3 VHDL-1376\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // Set for each row, because resetting the library and the messages is not relied on to
        // restore it; one row uses 1 and the rows after it need 0.
        RuntimeVariables::SetInt("vhdl_ignore_pragma_nesting", row.ignore_nesting);
        AnalyzeText("t.vhd", row.text, 3);
        EXPECT_EQ(Entities(), row.entities);
        EXPECT_EQ(FindingLines(), row.findings);
    }
    // The end of the file names the trigger of the last key opened.
    vhdl_file::Reset();
    ResetMessagePrinterForTest();
    AnalyzeText("t.vhd", "-- pragma translate_off\n-- synthesis off\n", 3);
    ASSERT_EQ(RecordedMessages().size(), 2u);
    EXPECT_NE(RecordedMessages()[1].text.find("unmatched synthesis "), std::string::npos);
    // With translate_off ignored the code is analysed.
    vhdl_file::Reset();
    ResetMessagePrinterForTest();
    vhdl_file::SetIgnoreTranslateOff(1);
    AnalyzeText("t.vhd", "-- synthesis translate_off\nentity a is end;\n-- synthesis translate_on\n", 3);
    EXPECT_EQ(Entities(), "a");
}

TEST_F(VhdlPragmaTest, PragmaFunctionsOfSubprograms)
{
    // The comment stands inside the parameter list, so the closing parenthesis has to go on a new
    // line or it would be part of the comment. Code 288 is reached in two ways: by the explicit
    // value syn_and, and by builtin_operator, which takes it from the function's own name "and".
    // An unknown value leaves the code at 0 and gives a finding.
    const struct {
        const char *what;
        const char *declaration;
        const char *name;
        unsigned code, is_signed, label_applies_to;
        const char *findings;
    } rows[] = {
        {"built_in", "function f (a, b : bit -- pragma built_in syn_and\n) return bit;\n", "f", 288, 0, 0, ""},
        {"a tab before the value", "function f (a, b : bit -- pragma built_in\tsyn_and\n) return bit;\n", "f", 288, 0,
         0, ""},
        {"a signed operation", "function f (a, b : bit -- synopsys map_to_operator signed_less\n) return bit;\n", "f",
         269, 1, 0, ""},
        {"the operator of the name",
         "function \"and\" (a, b : integer -- pragma built_in builtin_operator\n) return integer;\n", "\"and\"", 288, 0,
         0, ""},
        {"label_applies_to", "procedure f (a : bit -- synthesis label_applies_to x\n);\n", "f", 0, 0, 1, ""},
        {"an unknown value", "function f (a, b : bit -- pragma built_in nosuch\n) return bit;\n", "f", 0, 0, 0,
         "2 VHDL-1094\n"},
        {"outside a subprogram", "-- pragma built_in syn_and\nfunction f (a, b : bit) return bit;\n", "f", 0, 0, 0, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        AnalyzeText("p.vhd", std::string("package p is\n") + row.declaration + "end;\n", 3);
        EXPECT_EQ(FindingLines(), row.findings);
        VhdlPrimaryUnit *p = Unit("p");
        // A failed ASSERT returns from the whole test function, so the remaining rows do not run.
        ASSERT_NE(p, nullptr);
        // An operator is looked up with its quotes, as in "\"and\"", since they belong to the
        // designator.
        VhdlIdDef *f = p->LocalScope()->FindLocal(row.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetPragmaFunction(), row.code);
        EXPECT_EQ(f->IsSignedPragmaFunction(), row.is_signed);
        EXPECT_EQ(f->HasLabelAppliesTo(), row.label_applies_to);
    }
}

TEST_F(VhdlPragmaTest, DirectivesOfPragmaComments)
{
    // The pragma procedure: the rest of the line is a call.
    EXPECT_EQ(Codes(Scan("-- pragma dravik_pragma_procedure(x);\n")),
              "384:dravik_pragma_procedure 259 384:x 260 268");
    // Unsupported directives are errors; read_comments_as_HDL still switches.
    const ScanResult read = Scan("-- pragma library\n-- pragma read_comments_as_HDL on\n-- entity a is end;\n"
                                 "-- pragma read_comments_as_HDL off\n-- entity b is end;\n");
    EXPECT_EQ(Codes(read), "307 384:a 321 306 268");
    // Both the "on" and the "off" directive are reported, although both take effect, and they
    // carry a different code from that of "library".
    EXPECT_EQ(MessageLines(read.messages),
              "VHDL-9000 synthesis directive \"library\" is not supported\n"
              "VHDL-9001 synthesis directive \"read_comments_as_HDL\" is not supported\n"
              "VHDL-9001 synthesis directive \"read_comments_as_HDL\" is not supported\n");
}

TEST_F(VhdlPragmaTest, MessageDirectives)
{
    const std::string off = "-- mervel message_off 1012 1013\n";
    ASSERT_EQ(AnalyzeText("a.vhd", off + "entity a is end;\n", 3), 1u);
    // The ids stand before the entity and are attached to the unit that follows, as strings and in
    // source order.
    const Array *ids = Unit("a")->GetDirectivesOff();
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->Size(), 2u);
    EXPECT_STREQ((const char *)ids->At(0), "1012");
    EXPECT_STREQ((const char *)ids->At(1), "1013");
    // Cleared at the end of the file: the next file's unit holds none.
    ASSERT_EQ(AnalyzeText("b.vhd", "entity b is end;\n", 3), 1u);
    // No Reset runs between the two files, so null here means that analysing a.vhd left no ids
    // behind.
    EXPECT_EQ(Unit("b")->GetDirectivesOff(), nullptr);
    // Inside a unit it is an error; in VHDL-2019 an ordinary pragma comment.
    EXPECT_EQ(AnalyzeText("c.vhd", "entity c is\n" + off + "end;\n", 3), 0u);
    EXPECT_EQ(FindingLines(), "2 VHDL-9003\n3 VHDL-1284\n");
    ResetMessagePrinterForTest();
    // The last argument is the dialect; 4 selects VHDL-2019, where the same text is accepted and
    // the unit gets no ids.
    ASSERT_EQ(AnalyzeText("d.vhd", off + "entity d is end;\n", 4), 1u);
    EXPECT_EQ(Unit("d")->GetDirectivesOff(), nullptr);
}

TEST_F(VhdlPragmaTest, CommentsGoToTheirItems)
{
    const struct {
        const char *what;
        const char *comment;
        int dialect;
        const char *texts;
        const char *findings;
    } rows[] = {
        {"a line comment", "-- hello\n", 3, "-- hello\n", ""},
        {"a directive alone", "--   synthesis   full_case\n", 3, "", ""},
        {"a directive and more", "-- synthesis full_case keep this\n", 3, "--  keep this\n", ""},
        {"another pragma", "-- pragma whatever\n", 3, "-- pragma whatever\n", ""},
        {"a nested opener", "/* a /* b */\n", 3, "/* a /* b */", "1 VHDL-1586\n"},
        {"two comments", "-- one\n/* two */\n", 3, "-- one\n|/* two */", ""},
    };
    RuntimeVariables::SetInt("vhdl_preserve_comments", 1);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // The comment goes in front of the entity, so the unit is the item that receives it.
        AnalyzeText("t.vhd", std::string(row.comment) + "entity a is end;\n", row.dialect);
        ASSERT_NE(Unit("a"), nullptr);
        EXPECT_EQ(Texts(Unit("a")->GetComments()), row.texts);
        EXPECT_EQ(FindingLines(), row.findings);
    }
    // A comment after an element, on its line, belongs to it and not to the next one.
    vhdl_file::Reset();
    AnalyzeText("t.vhd", "entity a is port (x : in bit; -- of x\n y : in bit);\nend;\n", 3);
    const Array *ports = Unit("a")->GetPortClause();
    ASSERT_NE(ports, nullptr);
    ASSERT_EQ(ports->Size(), 2u);
    // The comment comes after the semicolon, when the scanner is already past x, yet being on the
    // same line it still goes to x.
    EXPECT_EQ(Texts(((VhdlTreeNode *)ports->At(0))->GetComments()), "-- of x\n");
    EXPECT_EQ(((VhdlTreeNode *)ports->At(1))->GetComments(), nullptr);
    // The same in an association list: the comment after "x => s," goes to that element.
    AnalyzeText("b.vhd", "entity b is end;\narchitecture r of b is signal s : bit;\nbegin\n"
                         "u : entity work.a port map (x => s, -- to x\n y => s);\nend;\n", 3);
    // The architecture instantiates work.a with ports x and y, so b.vhd is analysed without a
    // Reset after t.vhd; a Reset here would remove that entity.
    VhdlSecondaryUnit *r = Unit("b")->GetSecondaryUnit("r");
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->GetStmtPart(), nullptr);
    const auto *u = (const VhdlComponentInstantiationStatement *)r->GetStmtPart()->At(0);
    ASSERT_NE(u, nullptr);
    const Array *actuals = u->GetPortMapAspect();
    ASSERT_NE(actuals, nullptr);
    ASSERT_EQ(actuals->Size(), 2u);
    EXPECT_EQ(Texts(((VhdlTreeNode *)actuals->At(0))->GetComments()), "-- to x\n");
    EXPECT_EQ(((VhdlTreeNode *)actuals->At(1))->GetComments(), nullptr);
    // Without capture, no node and no text.
    RuntimeVariables::SetInt("vhdl_preserve_comments", 0);
    vhdl_file::Reset();
    AnalyzeText("t.vhd", "-- hello\nentity a is end;\n", 3);
    EXPECT_EQ(Unit("a")->GetComments(), nullptr);
}

// Conditional constructs nest without bound, in included and in excluded text.
// An item with a comment on one side only keeps it; the items around it, without comments,
// get none (ports, concurrent and sequential statements, association elements).
TEST_F(VhdlPragmaTest, CommentsOnOneSideOfAnItem)
{
    // A comment on its own line goes to the item after it, while one behind a separator on the
    // same line goes to the item before it. The source mixes both, leaving items with no comment
    // next to items that have one.
    RuntimeVariables::SetInt("vhdl_preserve_comments", 1);
    AnalyzeText("t.vhd",
                "entity a is port (\n-- before x\nx : in bit;\ny : in bit; -- after y\nz : in bit);\nend;\n"
                "architecture r of a is signal s, t : bit;\nbegin\n"
                "-- before u\nu : entity work.a port map (x => s,\ny => s, -- after y of u\nz => s);\n"
                "t <= s; -- after t\ns <= t;\n"
                "process begin\n-- before wait\nwait;\nend process;\nend;\n",
                3);
    ASSERT_NE(Unit("a"), nullptr);
    const Array *ports = Unit("a")->GetPortClause();
    VhdlSecondaryUnit *r = Unit("a")->GetSecondaryUnit("r");
    // The conditions are evaluated left to right, so each pointer is tested before it is used. The
    // count of 4 covers the instantiation, two assignments and the process; the casts of elements
    // 0 and 3 below rely on that order.
    ASSERT_TRUE(ports && ports->Size() == 3 && r && r->GetStmtPart() && r->GetStmtPart()->Size() == 4);
    const Array *statements = r->GetStmtPart();
    const Array *actuals = ((const VhdlComponentInstantiationStatement *)statements->At(0))->GetPortMapAspect();
    const Array *sequence = ((const VhdlProcessStatement *)statements->At(3))->GetStatementPart();
    ASSERT_TRUE(actuals && actuals->Size() == 3 && sequence && sequence->Size() == 1);
    const struct {
        const char *what;
        const Array *items;
        const char *texts[3];
    } rows[] = {
        {"ports", ports, {"-- before x\n", "-- after y\n", ""}},
        {"actuals", actuals, {"", "-- after y of u\n", ""}},
        {"concurrent statements", statements, {"-- before u\n", "-- after t\n", ""}},
        {"sequential statements", sequence, {"-- before wait\n", "", ""}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The bound of 3 protects texts, which has three entries, while there are four concurrent
        // statements; the process is therefore not compared. The sequence holds one item, so its
        // other two entries are not read.
        for (unsigned i = 0; i < row.items->Size() && i < 3; i++)
            EXPECT_EQ(Texts(((const VhdlTreeNode *)row.items->At(i))->GetComments()), row.texts[i]) << "item " << i;
    }
}

TEST_F(VhdlPragmaTest, DeepConditionalNesting)
{
    // A reader that recursed once per level could run out of stack at this depth.
    const unsigned depth = 100000;
    std::string text;
    // True in dialect 4, so these levels are included text.
    for (unsigned i = 0; i < depth; i++) text += "`if VHDL_VERSION = \"2019\" then\n";
    // False in dialect 4, so the text up to the matching `else is excluded.
    text += "entity a is end;\n`if VHDL_VERSION = \"2008\" then\n";
    // The second pile of levels lies wholly inside the excluded branch. They still have to be
    // counted, or an inner `else or `end would be taken for that of the 2008 condition.
    for (unsigned i = 0; i < depth; i++) text += "`if X then\n";
    text += "entity b is end;\n";
    for (unsigned i = 0; i < depth; i++) text += "`else\n`end\n";
    // This `else belongs to the 2008 condition, so c is included. With the loops on either side,
    // 200001 `if lines meet 200001 `end lines.
    text += "`else\nentity c is end;\n`end\n";
    for (unsigned i = 0; i < depth; i++) text += "`end\n";
    text += "entity d is end;\n";
    EXPECT_EQ(AnalyzeText("t.vhd", text, 4), 1u);
    // b is missing because it sits in the excluded branch; d shows that reading goes on normally
    // once all levels are closed.
    EXPECT_EQ(Entities(), "a c d");
    EXPECT_EQ(FindingLines(), "");
}

} // namespace
