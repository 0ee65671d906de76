// What the parser builds for loops over arrays and generates, patterns and statement labels:
// foreach loops split their last selects into loop variables declared in the loop's scope;
// "matches" patterns declare their identifiers in a scope of their own; assignment patterns
// and value ranges keep their elements; loop generates give their body a scope of its own
// that a labelled block adopts; statement labels own a scope in SystemVerilog 2009 and later.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "parse_fixture.h"
#include "tree_dump.h"

namespace {

class ParseLoopsPatterns : public ParseFixture {
protected:
    ParseLoopsPatterns() : ParseFixture("loops") {}

    // The statements of the first initial block of the unit (its begin-end block's).
    static std::vector<VeriStatement *> InitialStatements(VeriModule *unit)
    {
        std::vector<VeriStatement *> stmts;
        const Array *items = unit ? unit->GetItems() : nullptr;
        for (unsigned i = 0; items && i < items->Size(); i++) {
            auto *item = static_cast<VeriModuleItem *>(items->At(i));
            if (!item || item->GetClassId() != ID_VeriInitialConstruct) continue;
            VeriStatement *body = item->GetStatement();
            const Array *inner = body ? body->GetStatements() : nullptr;
            for (unsigned j = 0; inner && j < inner->Size(); j++) stmts.push_back(static_cast<VeriStatement *>(inner->At(j)));
            break;
        }
        return stmts;
    }

    static VeriModuleItem *Item(VeriModule *unit, unsigned index)
    {
        const Array *items = unit ? unit->GetItems() : nullptr;
        return items && index < items->Size() ? static_cast<VeriModuleItem *>(items->At(index)) : nullptr;
    }
};

}  // namespace

// Each foreach form: the array name left over and the loop variables, declared in the
// loop's own scope (a skipped position is none).
TEST_F(ParseLoopsPatterns, ForeachSplitsTheLastSelectsIntoLoopVariables)
{
    auto messages = Analyse("module m;\n"
                            "  logic [7:0] mem [4][8];\n"
                            "  typedef struct { int arr[4]; } s_t;\n"
                            "  s_t s;\n"
                            "  int k;\n"
                            "  initial begin\n"
                            "    foreach (mem[i, j]) mem[i][j] = 0;\n"
                            "    foreach (mem[k][j]) mem[k][j] = 1;\n"
                            "    foreach (mem[, j]) mem[0][j] = 2;\n"
                            "    foreach (s.arr[n]) s.arr[n] = n;\n"
                            "  end\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    std::vector<VeriStatement *> stmts = InitialStatements(Unit("m"));
    ASSERT_EQ(stmts.size(), 4u);
    struct Expect {
        const char *array;
        std::vector<const char *> vars;  // "" for a skipped position
    };
    const Expect expected[] = {
        {"(IdRef mem)", {"i", "j"}},
        {"(IndexedId (IdRef mem) (IdRef k))", {"j"}},
        {"(IdRef mem)", {"", "j"}},
        {"(SelectedName arr (IdRef s))", {"n"}},
    };
    for (unsigned i = 0; i < stmts.size(); i++) {
        SCOPED_TRACE(i);
        ASSERT_EQ(stmts[i]->GetClassId(), (unsigned)ID_VeriForeach);
        auto *loop = static_cast<VeriForeach *>(stmts[i]);
        EXPECT_EQ(DumpTree(loop->GetArrayName()), expected[i].array);
        const Array *vars = loop->GetLoopIndexes();
        ASSERT_NE(vars, nullptr);
        ASSERT_EQ(vars->Size(), expected[i].vars.size());
        VeriScope *scope = loop->LocalScope();
        ASSERT_NE(scope, nullptr);
        for (unsigned v = 0; v < vars->Size(); v++) {
            auto *var = static_cast<VeriIdDef *>(vars->At(v));
            if (!*expected[i].vars[v]) {
                EXPECT_EQ(var, nullptr);
                continue;
            }
            ASSERT_NE(var, nullptr);
            EXPECT_STREQ(var->Name(), expected[i].vars[v]);
            EXPECT_EQ(scope->FindLocal(expected[i].vars[v]), var);
        }
    }
    // The loop variables stay out of the unit's scope.
    EXPECT_EQ(Unit("m")->LocalScope()->FindLocal("i"), nullptr);
}

TEST_F(ParseLoopsPatterns, WrongForeachSelectsAreRefused)
{
    struct Case {
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {"module m; int a[4]; initial foreach (a[i+1]) a[0] = 1; endmodule\n",
         "E VERI-1663 expected simple identifier as loop variable"},
        {"module m; int a[4]; initial foreach (a[i:2]) a[0] = 1; endmodule\n", "E VERI-1137 syntax error near ':'"},
        {"module m; int a[4][4]; initial foreach (a[i, i]) a[0][0] = 1; endmodule\n",
         "E VERI-1116 'i' is already declared"},
        {"module m; wire [3, b] x; endmodule\n", "E VERI-1137 syntax error near '['"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        auto messages = Analyse(c.text, SYSTEM_VERILOG);
        EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
    }
}

// "matches" in if conditions and case items: the pattern identifiers live in the scope of
// the match (of the case item); assignment patterns keep their keys and values.
TEST_F(ParseLoopsPatterns, PatternsKeepTheirPartsAndScopes)
{
    auto messages = Analyse("module m;\n"
                            "  typedef union tagged { void Invalid; int Valid; } maybe_t;\n"
                            "  typedef struct { int a; int b; } pair_t;\n"
                            "  maybe_t v;\n"
                            "  pair_t p;\n"
                            "  int y;\n"
                            "  initial begin\n"
                            "    if (v matches tagged Valid .x &&& (x > 2)) y = x; else y = 0;\n"
                            "    case (v) matches\n"
                            "      tagged Valid .n &&& (n > 1): y = n;\n"
                            "      tagged Invalid: y = 0;\n"
                            "      default: y = -1;\n"
                            "    endcase\n"
                            "    p = '{a: 1, default: 0};\n"
                            "    case (y) inside\n"
                            "      [0:3], 7: y = 1;\n"
                            "      default: y = 2;\n"
                            "    endcase\n"
                            "  end\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *unit = Unit("m");
    std::vector<VeriStatement *> stmts = InitialStatements(unit);
    ASSERT_EQ(stmts.size(), 4u);

    // if: a predicate of the match and the guard; x is declared in the match's scope.
    auto *cond = static_cast<VeriConditionalStatement *>(stmts[0]);
    VeriExpression *predicate = cond->GetIfExpr();
    ASSERT_NE(predicate, nullptr);
    ASSERT_TRUE(predicate->IsCondPredicate()) << DumpTree(predicate);
    VeriExpression *match = predicate->GetLeft();
    ASSERT_TRUE(match->IsPatternMatch());
    ASSERT_NE(match->LocalScope(), nullptr);
    VeriIdDef *x = match->LocalScope()->FindLocal("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->GetClassId(), (unsigned)ID_VeriPatternId);
    EXPECT_EQ(unit->LocalScope()->FindLocal("x"), nullptr);

    // case matches: style, items with scopes of their own, the guarded item a predicate.
    auto *matches_case = static_cast<VeriCaseStatement *>(stmts[1]);
    EXPECT_EQ(matches_case->GetCaseType(), (unsigned)VERI_MATCHES);
    const Array *items = matches_case->GetCaseItems();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Size(), 3u);
    auto *first = static_cast<VeriCaseItem *>(items->At(0));
    ASSERT_NE(first->LocalScope(), nullptr);
    EXPECT_NE(first->LocalScope()->FindLocal("n"), nullptr);
    ASSERT_NE(first->GetConditions(), nullptr);
    EXPECT_TRUE(static_cast<VeriExpression *>(first->GetConditions()->At(0))->IsCondPredicate());
    EXPECT_EQ(static_cast<VeriCaseItem *>(items->At(2))->GetConditions(), nullptr);

    // The assignment pattern.
    ASSERT_EQ(stmts[2]->GetClassId(), (unsigned)ID_VeriBlockingAssign);
    auto *assign = static_cast<VeriBlockingAssign *>(stmts[2]);
    EXPECT_EQ(DumpTree(assign->GetValue()),
              "(AssignmentPattern (ConcatItem (IdRef a) (IntVal 1)) (ConcatItem (IntVal 0)))");

    // case inside: the value ranges.
    auto *inside_case = static_cast<VeriCaseStatement *>(stmts[3]);
    EXPECT_EQ(inside_case->GetCaseType(), (unsigned)VERI_INSIDE);
    auto *ranges = static_cast<VeriCaseItem *>(inside_case->GetCaseItems()->At(0));
    ASSERT_NE(ranges->GetConditions(), nullptr);
    EXPECT_EQ(ranges->GetConditions()->Size(), 2u);
}

// A conditional whose predicate is a pattern match without parentheses: the pattern ends
// before "?" (an expression pattern too), its identifiers are seen in the first branch only,
// and the member of a tagged union expression and of an assignment pattern may still be a
// conditional.
TEST_F(ParseLoopsPatterns, ConditionalOnAPatternMatchWithoutParentheses)
{
    struct Case {
        const char *assignment;
        const char *tree;      // of the assigned value, or null when analysis refuses it
        const char *message;   // the one error then
    } cases[] = {
        {"x = u matches tagged Valid .v ? v : 0",
         "(QuestionColon (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) (DotName (IdRef v)))) (IdRef v) (IntVal 0))", nullptr},
        {"x = u matches tagged Valid 5 ? 1 : 2",
         "(QuestionColon (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) (IntVal 5))) (IntVal 1) (IntVal 2))", nullptr},
        {"x = a + 1 matches 3 ? 1 : 2",
         "(QuestionColon (PatternMatch (BinaryOperator + (IdRef a) (IntVal 1)) (IntVal 3)) (IntVal 1) (IntVal 2))", nullptr},
        {"x = a ? u matches tagged Invalid ? 1 : 2 : 3",
         "(QuestionColon (IdRef a) (QuestionColon (PatternMatch (IdRef u) (TaggedUnion (IdRef Invalid))) (IntVal 1) "
         "(IntVal 2)) (IntVal 3))", nullptr},
        {"x = u matches tagged Valid .v ? (v matches 3 ? 4 : 5) : 6",
         "(QuestionColon (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) (DotName (IdRef v)))) "
         "(QuestionColon (PatternMatch (IdRef v) (IntVal 3)) (IntVal 4) (IntVal 5)) (IntVal 6))", nullptr},
        {"u = tagged Valid a ? 1 : 2",
         "(TaggedUnion (IdRef Valid) (QuestionColon (IdRef a) (IntVal 1) (IntVal 2)))", nullptr},
        {"p = '{a: x ? 1 : 2, b: 3}",
         "(AssignmentPattern (ConcatItem (IdRef a) (QuestionColon (IdRef x) (IntVal 1) (IntVal 2))) "
         "(ConcatItem (IdRef b) (IntVal 3)))", nullptr},
        {"p = '{x ? 1 : 2, a}",
         "(AssignmentPattern (QuestionColon (IdRef x) (IntVal 1) (IntVal 2)) (IdRef a))", nullptr},
        {"x = u matches tagged Valid .v ? 1 : v", nullptr, "E VERI-1128 'v' is not declared"},
        // A chain of "&&&" after the match is the predicate; its operands end before "?" and
        // hold every tighter operator; a later match is the chain's right operand.
        {"x = u matches tagged Valid .v &&& v > 2 ? v : 0",
         "(QuestionColon (CondPredicate (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) (DotName (IdRef v)))) "
         "(BinaryOperator > (IdRef v) (IntVal 2))) (IdRef v) (IntVal 0))", nullptr},
        {"x = u matches tagged Valid .v &&& v > 2 || a == 1 &&& a ? 1 : 2",
         "(QuestionColon (CondPredicate (CondPredicate (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) "
         "(DotName (IdRef v)))) (BinaryOperator || (BinaryOperator > (IdRef v) (IntVal 2)) (BinaryOperator == "
         "(IdRef a) (IntVal 1)))) (IdRef a)) (IntVal 1) (IntVal 2))", nullptr},
        {"x = u matches tagged Valid .v &&& u matches tagged Valid 3 &&& v < 9 ? v : 0",
         "(QuestionColon (CondPredicate (CondPredicate (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) "
         "(DotName (IdRef v)))) (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) (IntVal 3)))) "
         "(BinaryOperator < (IdRef v) (IntVal 9))) (IdRef v) (IntVal 0))", nullptr},
        {"x = a ? u matches tagged Valid .v &&& v > 2 ? v : 1 : 3",
         "(QuestionColon (IdRef a) (QuestionColon (CondPredicate (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) "
         "(DotName (IdRef v)))) (BinaryOperator > (IdRef v) (IntVal 2))) (IdRef v) (IntVal 1)) (IntVal 3))", nullptr},
        {"x = u matches tagged Valid .v &&& v > 2 ? 1 : v", nullptr, "E VERI-1128 'v' is not declared"},
        {"x = u matches tagged Valid .v &&& v > 2", nullptr, "E VERI-1137 syntax error near ';'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.assignment);
        auto messages = Analyse(std::string("module m;\n"
                                            "  typedef union tagged { void Invalid; int Valid; } maybe_t;\n"
                                            "  typedef struct { int a; int b; } pair_t;\n"
                                            "  maybe_t u; pair_t p; int a, x;\n"
                                            "  initial begin ") + c.assignment + "; end\nendmodule\n",
                                SYSTEM_VERILOG);
        if (!c.tree) {
            EXPECT_EQ(Errors(messages), 1u) << Join(messages);
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
            continue;
        }
        ASSERT_EQ(Errors(messages), 0u) << Join(messages);
        std::vector<VeriStatement *> stmts = InitialStatements(Unit("m"));
        ASSERT_EQ(stmts.size(), 1u);
        EXPECT_EQ(DumpTree(static_cast<VeriBlockingAssign *>(stmts[0])->GetValue()), c.tree);
    }
}

// The predicate of an if statement: "&&&" chains that start with a match or with a plain
// expression, group to the left, and take later matches whose identifiers the statement sees.
// A conditional operator after a chain that starts with a match is a conditional on the chain.
TEST_F(ParseLoopsPatterns, IfPredicateChains)
{
    struct Case {
        const char *condition;
        const char *tree;
    } cases[] = {
        {"u matches tagged Valid .v &&& v > 2",
         "(CondPredicate (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) (DotName (IdRef v)))) "
         "(BinaryOperator > (IdRef v) (IntVal 2)))"},
        {"a &&& u matches tagged Valid .v",
         "(CondPredicate (IdRef a) (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) (DotName (IdRef v)))))"},
        {"a &&& u matches tagged Valid .v &&& v != a",
         "(CondPredicate (CondPredicate (IdRef a) (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) "
         "(DotName (IdRef v))))) (BinaryOperator != (IdRef v) (IdRef a)))"},
        {"a &&& a > 1 ? 1 : 0",
         "(CondPredicate (IdRef a) (QuestionColon (BinaryOperator > (IdRef a) (IntVal 1)) (IntVal 1) (IntVal 0)))"},
        {"u matches tagged Valid .v &&& v > 2 ? 1 : 0",
         "(QuestionColon (CondPredicate (PatternMatch (IdRef u) (TaggedUnion (IdRef Valid) (DotName (IdRef v)))) "
         "(BinaryOperator > (IdRef v) (IntVal 2))) (IntVal 1) (IntVal 0))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.condition);
        auto messages = Analyse(std::string("module m;\n"
                                            "  typedef union tagged { void Invalid; int Valid; } maybe_t;\n"
                                            "  maybe_t u; int a, x;\n"
                                            "  initial begin if (") + c.condition + ") x = 1; else x = 0; end\nendmodule\n",
                                SYSTEM_VERILOG);
        ASSERT_EQ(Errors(messages), 0u) << Join(messages);
        std::vector<VeriStatement *> stmts = InitialStatements(Unit("m"));
        ASSERT_EQ(stmts.size(), 1u);
        ASSERT_EQ(stmts[0]->GetClassId(), (unsigned)ID_VeriConditionalStatement);
        EXPECT_EQ(DumpTree(static_cast<VeriConditionalStatement *>(stmts[0])->GetIfExpr()), c.tree);
    }
}

// A loop generate's body has a scope of its own: the labelled block adopts it, its label
// names it from the unit, and in SystemVerilog the loop index is a localparam there.
TEST_F(ParseLoopsPatterns, LoopGenerateBodiesHaveTheirScope)
{
    auto messages = Analyse("module m;\n"
                            "  for (genvar i = 0; i < 2; i++) begin : g\n"
                            "    wire w;\n"
                            "  end\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    EXPECT_EQ(Count(messages, "VERI-1212"), 0u) << Join(messages);
    VeriModule *unit = Unit("m");
    VeriModuleItem *loop = Item(unit, 0);
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(loop->GetClassId(), (unsigned)ID_VeriGenerateFor);
    VeriIdDef *label = loop->GetId();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->Name(), "g");
    EXPECT_EQ(unit->LocalScope()->FindLocal("g"), label);
    VeriScope *body = loop->LocalScope();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Owner(), label);
    EXPECT_NE(body->FindLocal("w"), nullptr);
    VeriIdDef *index = body->FindLocal("i");
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->IsParam());
    EXPECT_TRUE(index->IsGenerateLoopIndexParam());

    // Verilog 2001: no localparam for the index.
    messages = Analyse("module n; genvar i;\n"
                       "  generate for (i = 0; i < 2; i = i + 1) begin : g wire w; end endgenerate\n"
                       "endmodule\n",
                       VERILOG_2K);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
}

// SystemVerilog 2009 and later: a label on a statement without a scope of its own owns one
// (a block named inside lands there); on a block, the block's scope takes its place.
TEST_F(ParseLoopsPatterns, StatementLabelsOwnAScopeFrom2009)
{
    auto messages = Analyse("module m;\n"
                            "  int y;\n"
                            "  initial begin\n"
                            "    l1: if (y > 0) begin : blk y = 1; end\n"
                            "    l2: if (y < 0) begin : blk y = 2; end\n"
                            "    l3: begin int t; t = 3; end\n"
                            "  end\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    std::vector<VeriStatement *> stmts = InitialStatements(Unit("m"));
    ASSERT_EQ(stmts.size(), 3u);
    VeriIdDef *l1 = stmts[0]->GetLabel();
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l1->LocalScope(), nullptr);
    EXPECT_NE(l1->LocalScope()->FindLocal("blk"), nullptr);
    VeriIdDef *l3 = stmts[2]->GetLabel();
    ASSERT_NE(l3, nullptr);
    EXPECT_EQ(l3->LocalScope(), nullptr);
    ASSERT_NE(stmts[2]->LocalScope(), nullptr);
    EXPECT_NE(stmts[2]->LocalScope()->FindLocal("t"), nullptr);

    // Before 2009 the two blocks clash in the unit's block.
    messages = Analyse("module n; int y; initial begin\n"
                       "  l1: if (y > 0) begin : blk y = 1; end\n"
                       "  l2: if (y < 0) begin : blk y = 2; end\n"
                       "end endmodule\n",
                       SYSTEM_VERILOG_2005);
    EXPECT_EQ(Count(messages, "'blk' is already declared"), 1u) << Join(messages);
}

// Sources that once left the parser in a freed scope after a syntax error: each analyses to
// its end, refused, with the reader able to go on.
TEST_F(ParseLoopsPatterns, BrokenLoopsPatternsAndModportsAnalyseToTheirEnd)
{
    const char *const texts[] = {
        // A modport port written twice, then more ports: the continued-subprogram form began.
        "interface i; logic v, d, r;\n  modport m (input v, d d, output r);\nendinterface\n",
        "interface i; logic v, r; function automatic logic f(); return 1; endfunction\n"
        "  modport m (import function logic f(), g(, output r);\nendinterface\n",
        // A pattern match abandoned with its scope present.
        "module m; int v; initial if (v matches .p + ) v = p; int q; endmodule\n",
        "module m; int v; initial if (v matches .p &&& v matches .q + ) v = p; int q; endmodule\n",
        "module m; int v; int w = (v matches .p) ? p + : 0; int q; endmodule\n",
        "module m; int v; int w = v matches .p ? p + : 0; int q; endmodule\n",
        "module m; int v; initial begin case (v) matches .x: v = x + ; .y: v = y; endcase int z; end endmodule\n",
        // Foreach headers and loop generates cut short.
        "module m; int a[4]; initial begin foreach (a[i, j) ; end int k; endmodule\n",
        "module m; for (genvar i = 0; i < 2; i++ +) begin : g wire w; end wire x; endmodule\n",
        "module m; l: for (genvar i = 0; i < 2; i++) begin : g wire w; end wire x; endmodule\n",
        "module m; initial begin l1: if (1) begin : b end l1: ; end endmodule\n",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        auto messages = Analyse(text, SYSTEM_VERILOG);
        EXPECT_GE(Errors(messages), 1u) << Join(messages);
        // The reader goes on with the next file.
        messages = Analyse("module after; wire w; endmodule\n", SYSTEM_VERILOG);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        EXPECT_NE(Unit("after"), nullptr);
    }
}

// The RTL corpus of the host-program tests, damaged at positions a fixed seed picks (cut
// short, a token deleted or doubled): every variant analyses to its end.
TEST_F(ParseLoopsPatterns, DamagedCorpusAnalysesToItsEnd)
{
    const std::string corpus = std::string(HDLX2_SOURCE_DIR) + "/tests/tools/data/realcode/";
    auto tokens_of = [](const std::string &text) {
        std::vector<std::string> tokens;
        for (size_t i = 0; i < text.size();) {
            auto word = [](char c) { return isalnum((unsigned char)c) || c == '_' || c == '$' || c == '\''; };
            size_t j = i + 1;
            if (word(text[i]))
                while (j < text.size() && word(text[j])) j++;
            tokens.push_back(text.substr(i, j - i));
            i = j;
        }
        return tokens;
    };
    std::mt19937 random(20261218u);
    unsigned analysed = 0;
    for (const char *name : {"bus_fabric.sv", "axi_lite.sv", "soc_top.sv", "alu_pkg.sv"}) {
        std::ifstream in(corpus + name, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        ASSERT_FALSE(text.empty()) << name;
        const std::vector<std::string> tokens = tokens_of(text);
        for (unsigned round = 0; round < 8; round++) {
            std::vector<std::string> variants{text.substr(0, random() % text.size())};
            for (unsigned doubled = 0; doubled < 2; doubled++) {
                const size_t at = random() % tokens.size();
                std::string damaged;
                for (size_t i = 0; i < tokens.size(); i++)
                    damaged += i != at ? tokens[i] : doubled ? tokens[i] + " " + tokens[i] : std::string();
                variants.push_back(damaged);
            }
            for (const std::string &variant : variants) {
                Analyse(variant, SYSTEM_VERILOG);
                veri_file::RegisterTopUnits();
                ResetReader();
                analysed++;
            }
        }
    }
    EXPECT_EQ(analysed, 4u * 8u * 3u);
}
