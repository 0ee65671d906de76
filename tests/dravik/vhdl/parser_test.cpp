// The VHDL parser: the trees of expressions and names, the locations nodes take, implicit
// labels, syntax errors and recovery, the bounded parser stack, and the suppression of messages
// inside the block configuration of a converted Verilog module.
#include <pthread.h>

#include <string>

#include <gtest/gtest.h>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

class VhdlParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        RuntimeVariables::SetInt("vhdl_create_implicit_labels", 0);
        RuntimeVariables::SetInt("vhdl_use_starting_linefile_info", 0);
        RuntimeVariables::SetInt("dravik_produce_verbose_syntax_error_message", 0);
        vhdl_file::Reset();
        MessagePrinter::SetMessageCallback(nullptr);
    }

    static VhdlPrimaryUnit *Unit(const char *name) { return vhdl_file::GetLibrary("work", 1)->GetPrimUnit(name); }
    // The messages of one id.
    static std::string WithId(const char *id)
    {
        std::string lines;
        for (const RecordedMessage &m : RecordedMessages())
            if (m.id == id) lines += m.text + "\n";
        return lines;
    }
};

// The tag of a node, the tag of its first child when it is an operator, a name or an aggregate.
unsigned Tag(const VhdlTreeNode *node) { return node ? node->GetClassId() : 0; }

constexpr unsigned kIdRef = 0xc0000080u, kOperator = 0xc0000016u, kAggregate = 0xc0000098u,
                   kAttributeName = 0xc00000a5u, kIndexedName = 0xc0000009u, kExternalName = 0xc00000c7u,
                   kAssocElement = 0xc000001cu, kElementAssoc = 0xc000009bu;

TEST_F(VhdlParserTest, ExpressionAndNameTrees)
{
    // Parentheses around an expression leave no node; a comma or a choice makes an aggregate.
    VhdlExpression *e = vhdl_file::AnalyzeExpr("(a)", 3, 0);
    EXPECT_EQ(Tag(e), kIdRef);
    VhdlTreeNode::DeleteNode(e);
    e = vhdl_file::AnalyzeExpr("(a, b)", 3, 0);
    ASSERT_EQ(Tag(e), kAggregate);
    EXPECT_EQ(static_cast<VhdlAggregate *>(e)->GetElementAssocList()->Size(), 2u);
    VhdlTreeNode::DeleteNode(e);
    e = vhdl_file::AnalyzeExpr("(x => a)", 3, 0);
    ASSERT_EQ(Tag(e), kAggregate);
    EXPECT_EQ(Tag((VhdlTreeNode *)static_cast<VhdlAggregate *>(e)->GetElementAssocList()->At(0)), kElementAssoc);
    VhdlTreeNode::DeleteNode(e);

    // A chain of "and" nests to the left; a leading minus takes the whole product.
    e = vhdl_file::AnalyzeExpr("a and b and c", 3, 0);
    ASSERT_EQ(Tag(e), kOperator);
    VhdlOperator *op = static_cast<VhdlOperator *>(e);
    EXPECT_EQ(op->GetOperatorToken(), 288u);
    EXPECT_EQ(Tag(op->GetLeftExpression()), kOperator);
    EXPECT_EQ(Tag(op->GetRightExpression()), kIdRef);
    VhdlTreeNode::DeleteNode(e);
    e = vhdl_file::AnalyzeExpr("-a * b", 3, 0);
    ASSERT_EQ(Tag(e), kOperator);
    op = static_cast<VhdlOperator *>(e);
    EXPECT_EQ(op->GetOperatorToken(), 264u);
    EXPECT_EQ(op->GetRightExpression(), nullptr);
    ASSERT_EQ(Tag(op->GetLeftExpression()), kOperator);
    EXPECT_EQ(static_cast<VhdlOperator *>(op->GetLeftExpression())->GetOperatorToken(), 261u);
    VhdlTreeNode::DeleteNode(e);

    // A predefined attribute takes its one argument as its parameter; two make an indexed name.
    e = vhdl_file::AnalyzeExpr("s'image(x)", 3, 0);
    ASSERT_EQ(Tag(e), kAttributeName);
    EXPECT_EQ(Tag(static_cast<VhdlAttributeName *>(e)->GetExpression()), kIdRef);
    VhdlTreeNode::DeleteNode(e);
    e = vhdl_file::AnalyzeExpr("s'image(x, y)", 3, 0);
    ASSERT_EQ(Tag(e), kIndexedName);
    EXPECT_EQ(Tag(static_cast<VhdlIndexedName *>(e)->GetPrefix()), kAttributeName);
    VhdlTreeNode::DeleteNode(e);

    // External names record their path kind and the number of "^".
    const struct {
        const char *text;
        unsigned object_class, kind, count;
    } paths[] = {{"<< signal ^.^.a.b : bit >>", 358, 570, 2},
                 {"<< constant @lib.p.c : integer >>", 301, 569, 0},
                 {"<< variable .top.v : integer >>", 373, 265, 0},
                 {"<< signal a.b : bit >>", 358, 0, 0}};
    for (const auto &row : paths) {
        SCOPED_TRACE(row.text);
        e = vhdl_file::AnalyzeExpr(row.text, 3, 0);
        ASSERT_EQ(Tag(e), kExternalName);
        const VhdlExternalName *name = static_cast<VhdlExternalName *>(e);
        EXPECT_EQ(name->GetObjectClass(), row.object_class);
        EXPECT_EQ(name->GetPathKind(), row.kind);
        EXPECT_EQ(name->GetHatCount(), row.count);
        VhdlTreeNode::DeleteNode(e);
    }

    // A named association whose actual is a range keeps no actual.
    e = vhdl_file::AnalyzeExpr("f(x => 1 to 2)", 3, 0);
    ASSERT_EQ(Tag(e), kIndexedName);
    const Array *assoc = static_cast<VhdlIndexedName *>(e)->GetAssocList();
    ASSERT_EQ(Tag((VhdlTreeNode *)assoc->At(0)), kAssocElement);
    EXPECT_EQ(static_cast<VhdlAssocElement *>(assoc->At(0))->ActualPart(), nullptr);
    VhdlTreeNode::DeleteNode(e);
    EXPECT_EQ(MessageLines(RecordedMessages()), "");

    // A range as the parameter of a predefined attribute is refused.
    EXPECT_EQ(vhdl_file::AnalyzeExpr("t'pos(1 to 2)", 3, 0), nullptr);
    EXPECT_EQ(WithId("VHDL-1841"), "parameter of predefined attribute 'pos' must be an expression\n");
}

// A node built by a production takes its last line (its first under
// vhdl_use_starting_linefile_info); a labelled statement that of its label then.
TEST_F(VhdlParserTest, NodesTakeTheLineOfTheirProduction)
{
    const std::string text = "entity e is end;\n"
                             "architecture a of e is\n"
                             "begin\n"
                             "  lbl :\n"
                             "  process\n"
                             "  begin\n"
                             "    wait;\n"
                             "  end process;\n"
                             "end;\n";
    for (unsigned starting : {0u, 1u}) {
        SCOPED_TRACE(starting);
        vhdl_file::Reset();
        RuntimeVariables::SetInt("vhdl_use_starting_linefile_info", starting);
        ASSERT_EQ(AnalyzeText("lines.vhd", text), 1u);
        const VhdlSecondaryUnit *architecture = Unit("e")->GetSecondaryUnit("a");
        ASSERT_NE(architecture, nullptr);
        const VhdlStatement *process = (const VhdlStatement *)architecture->GetStmtPart()->At(0);
        EXPECT_EQ(process->LineNumber(), starting ? 4u : 8u);
        const VhdlStatement *wait = (const VhdlStatement *)static_cast<const VhdlProcessStatement *>(process)
                                        ->GetStatementPart()
                                        ->At(0);
        EXPECT_EQ(wait->LineNumber(), 7u);
    }
}

// A node of an empty production (the iteration scheme of a plain loop) spans from the start of
// the lookahead to the end of the symbol below it: under vhdl_use_starting_linefile_info it
// takes the line of the "loop" read after it, else the last line of the statement before. A
// loop without a label starts with an empty symbol, so it starts at that "loop" too.
TEST_F(VhdlParserTest, EmptyProductionsTakeTheLineOfTheLookahead)
{
    const std::string text = "entity e is end;\n"
                             "architecture a of e is\n"
                             "begin\n"
                             "  process\n"
                             "  begin\n"
                             "    wait for 1 ns;\n"
                             "\n"
                             "    loop\n"
                             "      exit;\n"
                             "    end loop;\n"
                             "  end process;\n"
                             "end;\n";
    for (unsigned starting : {0u, 1u, 0u, 1u}) {
        SCOPED_TRACE(starting);
        vhdl_file::Reset();
        RuntimeVariables::SetInt("vhdl_use_starting_linefile_info", starting);
        ASSERT_EQ(AnalyzeText("empty.vhd", text), 1u);
        const VhdlSecondaryUnit *architecture = Unit("e")->GetSecondaryUnit("a");
        ASSERT_NE(architecture, nullptr);
        const VhdlStatement *process = (const VhdlStatement *)architecture->GetStmtPart()->At(0);
        const Array *statements = static_cast<const VhdlProcessStatement *>(process)->GetStatementPart();
        ASSERT_EQ(statements->Size(), 2u);
        const VhdlIterScheme *scheme = static_cast<const VhdlLoopStatement *>(statements->At(1))->GetScheme();
        ASSERT_NE(scheme, nullptr);
        EXPECT_EQ(scheme->LineNumber(), starting ? 8u : 6u);
        EXPECT_EQ(((const VhdlStatement *)statements->At(1))->LineNumber(), starting ? 8u : 10u);
    }
}

// With vhdl_create_implicit_labels an architecture numbers its statements after its entity's,
// a block numbers its own from 0, and the loops of a process are _l0, _l1.
TEST_F(VhdlParserTest, ImplicitLabels)
{
    RuntimeVariables::SetInt("vhdl_create_implicit_labels", 1);
    ASSERT_EQ(AnalyzeText("labels.vhd",
                          "entity e is\n"
                          "begin\n"
                          "  assert true;\n"
                          "  assert true;\n"
                          "end;\n"
                          "architecture a of e is\n"
                          "  signal s : bit;\n"
                          "begin\n"
                          "  s <= '1';\n"
                          "  b : block\n"
                          "  begin\n"
                          "    assert true;\n"
                          "    process begin wait; end process;\n"
                          "  end block;\n"
                          "  process\n"
                          "  begin\n"
                          "    for i in 0 to 1 loop end loop;\n"
                          "    named : loop exit; end loop;\n"
                          "    while false loop end loop;\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end;\n"),
              1u);
    const VhdlPrimaryUnit *entity = Unit("e");
    ASSERT_NE(entity, nullptr);
    auto label = [](const Array *statements, unsigned i) {
        const VhdlStatement *statement = statements ? (const VhdlStatement *)statements->At(i) : nullptr;
        return std::string(statement && statement->GetLabel() ? statement->GetLabel()->Name() : "");
    };
    EXPECT_EQ(label(entity->GetStmtPart(), 0), "_p0");
    EXPECT_EQ(label(entity->GetStmtPart(), 1), "_p1");
    const Array *statements = entity->GetSecondaryUnit("a")->GetStmtPart();
    EXPECT_EQ(label(statements, 0), "_p2");
    EXPECT_EQ(label(statements, 1), "b");
    EXPECT_EQ(label(statements, 2), "_p3");
    const VhdlBlockStatement *block = (const VhdlBlockStatement *)statements->At(1);
    EXPECT_EQ(label(block->GetStatementPart(), 0), "_p0");
    EXPECT_EQ(label(block->GetStatementPart(), 1), "_p1");
    const Array *loops = ((const VhdlProcessStatement *)statements->At(2))->GetStatementPart();
    EXPECT_EQ(label(loops, 0), "_l0");
    EXPECT_EQ(label(loops, 1), "named");
    EXPECT_EQ(label(loops, 2), "_l2");
}

// Syntax errors: one message at the token, then analysis goes on; the file is ignored.
TEST_F(VhdlParserTest, SyntaxErrorsAndRecovery)
{
    const struct {
        const char *what;
        const char *text;
        const char *messages;  // the error and info ids with their texts
    } rows[] = {
        {"a missing ';' after a signal declaration",
         "entity e is end;\n"
         "architecture a of e is\n"
         "  signal s : bit\n"
         "  signal t : bit;\n"
         "begin\n"
         "end;\n"
         "package q is end;\n",
         "VHDL-1012 analyzing entity 'e'\n"
         "VHDL-1010 analyzing architecture 'a'\n"
         "VHDL-1261 syntax error near 'signal'\n"
         "VHDL-1284 unit 'a' is ignored due to previous errors\n"
         "VHDL-1014 analyzing package 'q'\n"
         "VHDL-1284 unit 'q' is ignored due to previous errors\n"},
        // Inside the value the parser resumes at the identifier list of the declaration and
        // finds no ':' before the end of the file.
        {"a second error inside a constant's value",
         "entity e is end;\n"
         "architecture a of e is\n"
         "  signal s : bit\n"
         "  signal t : bit;\n"
         "  constant c : integer := 1 2;\n"
         "begin\n"
         "end;\n"
         "package q is end;\n",
         "VHDL-1012 analyzing entity 'e'\n"
         "VHDL-1010 analyzing architecture 'a'\n"
         "VHDL-1261 syntax error near 'signal'\n"
         "VHDL-1261 syntax error near '2'\n"},
        {"the end of the file inside a process",
         "entity e is end;\n"
         "architecture a of e is\n"
         "begin\n"
         "  process\n"
         "  begin\n",
         "VHDL-1012 analyzing entity 'e'\n"
         "VHDL-1010 analyzing architecture 'a'\n"
         "VHDL-1283 unexpected EOF\n"},
        {"two errors within three tokens",
         "package p is\n"
         "  constant c : integer := ) ) 1;\n"
         "end;\n",
         "VHDL-1014 analyzing package 'p'\n"
         "VHDL-1261 syntax error near ')'\n"},
        {"a discarded type definition",
         "package p is\n"
         "  type t is record\n"
         "  signal s : t;\n"
         "end;\n",
         "VHDL-1014 analyzing package 'p'\n"
         "VHDL-1261 syntax error near 'signal'\n"
         "VHDL-1261 syntax error near ';'\n"
         "VHDL-1432 missing full type definition for 't'\n"},
        // The list thrown away holds a package instance that the use clause after it names.
        {"a discarded package instance named by a use clause",
         "architecture rtl of e is\n"
         "  package word8 is new work.gen_pkg generic map (width => 8);\n"
         "  use word8.all;\n"
         "  component c is\n"
         "  attribute keep : boolean;\n",
         "VHDL-1059 entity 'e' is not yet compiled\n"
         "VHDL-1010 analyzing architecture 'rtl'\n"
         "VHDL-1485 Unit 'gen_pkg' is not yet analyzed\n"
         "VHDL-1261 syntax error near 'attribute'\n"
         "VHDL-1283 unexpected EOF\n"},
        {"\"and\" mixed with \"or\"",
         "package p is constant c : boolean := a and b or c; end;\n",
         "VHDL-1014 analyzing package 'p'\n"
         "VHDL-1261 syntax error near 'or'\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        const std::string path = WriteScanFile("recover.vhd", row.text);
        EXPECT_EQ(vhdl_file::Analyze(path.c_str(), "work", 3), 0u);
        std::string lines;
        for (const RecordedMessage &m : RecordedMessages())
            if (m.type == MESSAGE_ERROR || m.type == MESSAGE_INFO) lines += m.id + " " + m.text + "\n";
        EXPECT_EQ(lines, row.messages);
        EXPECT_EQ(RecordedMessages().back().id, "VHDL-1482");
    }
}

// The declarations after a recovered error are still read: their names are declared.
TEST_F(VhdlParserTest, DeclarationsAfterAnErrorAreStillRead)
{
    const std::string path = WriteScanFile("after.vhd",
                                           "package p is\n"
                                           "  signal s : bit\n"
                                           "  signal t : bit;\n"
                                           "  constant c : integer := 1;\n"
                                           "  constant c : integer := 2;\n"
                                           "end;\n");
    EXPECT_EQ(vhdl_file::Analyze(path.c_str(), "work", 3), 0u);
    EXPECT_EQ(WithId("VHDL-1223"), "'c' is already declared in this region\n");
}

// Verbose mode names the expected tokens, quoted and joined, and none where five or more fit.
TEST_F(VhdlParserTest, VerboseSyntaxErrorsNameTheExpectedTokens)
{
    RuntimeVariables::SetInt("dravik_produce_verbose_syntax_error_message", 1);
    const struct {
        const char *text;
        const char *message;
    } rows[] = {
        {"library a x;\n", "syntax error near 'x', expecting ',' or ';'"},
        {"package p is\n  signal s, t : bit x\nend;\n", "syntax error near 'end', expecting ';'"},
        {"package p is\n  signal s t : bit;\nend;\n", "syntax error near 't', expecting ',' or ':'"},
        {"package p is\n  constant c : integer := 1 +;\nend;\n", "syntax error near ';'"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        ResetMessagePrinterForTest();
        AnalyzeText("verbose.vhd", row.text);
        std::string errors;
        for (const RecordedMessage &m : RecordedMessages())
            if (m.id == "VHDL-1261") errors += m.text;
        EXPECT_EQ(errors, row.message);
    }
}

// A file of comments only is accepted and files nothing.
TEST_F(VhdlParserTest, AnEmptyFileIsAcceptedAndFilesNothing)
{
    EXPECT_EQ(AnalyzeText("empty.vhd", "-- nothing\n"), 1u);
    EXPECT_EQ(vhdl_file::GetLibrary("work", 1)->NumOfPrimUnits(), 0u);
}

struct DeepRun {
    std::string text;
    VhdlExpression *result = nullptr;
};

void *AnalyzeDeep(void *argument)
{
    DeepRun *run = (DeepRun *)argument;
    run->result = vhdl_file::AnalyzeExpr(run->text.c_str(), 3, 0);
    VhdlTreeNode::DeleteNode(run->result);
    return nullptr;
}

// Runs one expression text on a thread of 8 MB of stack; answers whether it parsed.
bool ParsesOnAnEightMegabyteStack(const std::string &text)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 8u << 20);
    DeepRun run{text};
    pthread_t thread;
    EXPECT_EQ(pthread_create(&thread, &attributes, AnalyzeDeep, &run), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return run.result != nullptr;
}

std::string Nested(unsigned depth)
{
    std::string text;
    for (unsigned i = 0; i < depth; i++) text += "a+(";
    text += "a";
    text += std::string(depth, ')');
    return text;
}

// The deepest a+(a+(...)) the parser stack admits is built and freed on an 8 MB stack; one
// level more is one error at the token read last that names the stack's limit, as are 200,000
// nested parentheses, and so are blocks, loops and subprograms nested past it.
TEST_F(VhdlParserTest, DeepNestingIsBounded)
{
    unsigned good = 1, bad = 50000;
    while (good + 1 < bad) {
        const unsigned middle = (good + bad) / 2;
        ResetMessagePrinterForTest();
        if (ParsesOnAnEightMegabyteStack(Nested(middle))) good = middle;
        else bad = middle;
    }
    EXPECT_GT(good, 30000u);
    ResetMessagePrinterForTest();
    EXPECT_TRUE(ParsesOnAnEightMegabyteStack(Nested(good)));
    EXPECT_FALSE(ParsesOnAnEightMegabyteStack(Nested(good + 1)));
    const std::string limit = "; limit of 100000 was exceeded\n";
    EXPECT_EQ(WithId("VHDL-1252"), "stack overflow from recursion of ')'" + limit);
    EXPECT_EQ(WithId("VHDL-1261"), "");

    ResetMessagePrinterForTest();
    const std::string parentheses = std::string(200000, '(') + "1" + std::string(200000, ')');
    EXPECT_FALSE(ParsesOnAnEightMegabyteStack(parentheses));
    EXPECT_EQ(WithId("VHDL-1252"), "stack overflow from recursion of '('" + limit);
    EXPECT_EQ(WithId("VHDL-1261"), "");

    // Statements and subprograms nested past the limit; what the recovery then deletes is freed
    // without a search through every enclosing scope for each name.
    const auto repeat = [](unsigned n, const std::string &text) {
        std::string all;
        for (unsigned i = 0; i < n; i++) all += text;
        return all;
    };
    std::string blocks;
    for (unsigned i = 0; i < 10000; i++) blocks += "b" + std::to_string(i) + " : block begin\n";
    const struct {
        const char *what;
        std::string text;
        const char *near;
    } rows[] = {
        {"blocks", "entity e is end;\narchitecture a of e is\nbegin\n" + blocks + repeat(10000, "end block;\n") + "end;\n",
         "block"},
        {"if statements", "entity e is end;\narchitecture a of e is\nbegin\n  process\n  begin\n" +
                              repeat(25000, "if true then\n") + repeat(25000, "end if;\n") + "wait;\n  end process;\nend;\n",
         "then"},
        {"procedures", "package p is end;\npackage body p is\n" + repeat(25000, "procedure q is\n") +
                           repeat(25000, "begin end;\n") + "end;\n",
         "is"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ResetMessagePrinterForTest();
        EXPECT_EQ(AnalyzeText("deep.vhd", row.text), 0u);
        EXPECT_EQ(WithId("VHDL-1252"), "stack overflow from recursion of '" + std::string(row.near) + "'" + limit);
        EXPECT_EQ(WithId("VHDL-1261"), "");
    }
}

// A name read inside 3,000 nested if-generates is looked up through every enclosing region,
// whose searches keep where they stopped: the two constants of that name that use clauses make
// visible still conflict there, and one declared by a generate halfway in still hides them.
TEST_F(VhdlParserTest, NamesDeepInNestedGeneratesSeeEveryEnclosingRegion)
{
    const auto nest = [](unsigned depth, unsigned declaring) {
        std::string text = "package p1 is constant k : integer := 1; end;\n"
                           "package p2 is constant k : integer := 2; end;\n"
                           "use work.p1.all; use work.p2.all;\n"
                           "entity e is end;\narchitecture a of e is\n  signal s : integer;\nbegin\n";
        for (unsigned i = 0; i < depth; i++)
            text += "g" + std::to_string(i) + ": if true generate" +
                    (i == declaring ? " constant k : integer := 3; begin\n" : "\n");
        text += "s <= k;\n";
        for (unsigned i = 0; i < depth; i++) text += "end generate;\n";
        return text + "end;\n";
    };
    const struct {
        const char *what;
        unsigned declaring;
        const char *conflict;
    } rows[] = {
        {"both packages", ~0u, "multiple conflicting declarations of 'k' possibly from multiple 'use' clauses\n"},
        {"a generate declares it", 1500, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ResetMessagePrinterForTest();
        AnalyzeText("nest.vhd", nest(3000, row.declaring));
        EXPECT_EQ(WithId("VHDL-1391"), row.conflict);
        EXPECT_EQ(WithId("VHDL-1252"), "");
    }
}

// Inside the block configuration of an entity converted from a Verilog module nothing is
// reported, but a syntax error there still fails the file, and the next file reports all.
TEST_F(VhdlParserTest, SuppressionInsideABoundBlockConfigurationEnds)
{
    ASSERT_EQ(AnalyzeText("vmod.vhd", "entity vmod is end;\narchitecture v of vmod is begin end;\n"), 1u);
    Unit("vmod")->SetConvertedFromVerilog();
    const std::string top = "entity top is end;\n"
                            "architecture a of top is\n"
                            "  component vmod end component;\n"
                            "begin\n"
                            "  u : vmod;\n"
                            "end;\n";
    ASSERT_EQ(AnalyzeText("top.vhd", top), 1u);
    ResetMessagePrinterForTest();
    EXPECT_EQ(AnalyzeText("cfg.vhd",
                          "configuration c of top is\n"
                          "  for a\n"
                          "    for u : vmod use entity work.vmod;\n"
                          "      for v\n"
                          "        for x : y use entity work.missing )\n"
                          "      end for;\n"
                          "    end for;\n"
                          "  end for;\n"
                          "end;\n"),
              0u);
    EXPECT_EQ(WithId("VHDL-1261"), "syntax error near ')'\n");
    ResetMessagePrinterForTest();
    const std::string next = WriteScanFile("next.vhd", "entity n is end;\narchitecture a of missing is begin end;\n");
    EXPECT_EQ(vhdl_file::Analyze(next.c_str(), "work", 3), 0u);
    EXPECT_EQ(MessageLines(RecordedMessages()), "VHDL-1481 Analyzing VHDL file '" + next +
                                                    "'\n"
                                                    "VHDL-1012 analyzing entity 'n'\n"
                                                    "VHDL-1059 entity 'missing' is not yet compiled\n"
                                                    "VHDL-1010 analyzing architecture 'a'\n"
                                                    "VHDL-1482 VHDL file '" + next + "' is ignored due to errors\n");
    // Without a syntax error the block configuration is ignored with a warning.
    ResetMessagePrinterForTest();
    EXPECT_EQ(AnalyzeText("cfg2.vhd",
                          "configuration c2 of top is\n"
                          "  for a\n"
                          "    for u : vmod use entity work.vmod;\n"
                          "      for v\n"
                          "        for x : y use entity work.missing; end for;\n"
                          "      end for;\n"
                          "    end for;\n"
                          "  end for;\n"
                          "end;\n"),
              1u);
    EXPECT_EQ(WithId("VHDL-1770"), "ignoring block configuration for Verilog module 'vmod'\n");
}

} // namespace
