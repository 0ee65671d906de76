// Concurrent assertions, property and sequence declarations and let declarations as the
// parser builds them: operator grouping, the clocking-event rule, the declarations with their
// scopes and formals, the dialect checks, deep input and damaged input.
#include <gtest/gtest.h>


#include <functional>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "lex_helpers.h"
#include "parse_fixture.h"
#include "tree_dump.h"

namespace {

// Each test analyses source text held in strings and checks the messages, the nodes of the
// resulting tree, or its dump. Tests that analyse more than once call ResetReader between the
// runs, because the texts reuse names such as m, p and s.
class ParseAssertions : public ParseFixture {
protected:
    ParseAssertions() : ParseFixture("sva") {}

    // The items of unit m.
    static std::vector<VeriModuleItem *> Items(const char *unit = "m")
    {
        std::vector<VeriModuleItem *> items;
        VeriModule *module = Unit(unit);
        // A missing unit or a unit without an item list gives an empty vector, so a size check in
        // the caller fails instead of a null pointer being followed. Entries are passed on as they
        // are, null included, which is why the loops over the result test each item first.
        Array *list = module ? module->GetItems() : nullptr;
        for (unsigned i = 0; list && i < list->Size(); i++) items.push_back(static_cast<VeriModuleItem *>(list->At(i)));
        return items;
    }

    // The property of the only assertion of unit m, as the dumper writes it ("" when none).
    // With clean unset the property may be one that analysis rejects (a grouping that puts a
    // property where a sequence is required); only its tree matters then.
    std::string AssertedProperty(const std::string &property, unsigned mode = SYSTEM_VERILOG, bool clean = true)
    {
        // The helper runs several times within one test, and each text declares a unit m again. It
        // returns a string rather than a node so that the result can be compared with that of a
        // later call.
        ResetReader();
        // The default clocking clocks the properties that have no clock of their own.
        auto messages = Analyse("module m(input clk, a, b, c, d, e);\n  default clocking cb @(posedge clk); endclocking\n"
                                "  localparam int n = 2;\n"
                                "  assert property (" + property + ");\nendmodule\n",
                                mode);
        if (clean) {
            EXPECT_EQ(Errors(messages), 0u) << property << "\n" << Join(messages);
        }
        // The default clocking and the localparam are items of m too, so the assertion is found by
        // its class id and not by position.
        for (VeriModuleItem *item : Items())
            if (item && item->GetClassId() == ID_VeriAssertion)
                return DumpTree(static_cast<VeriAssertion *>(item)->GetPropertySpec());
        return "";
    }
};

// Counts the VisitTreeNode calls of one traversal. The deep-input test compares the total with a
// lower bound to show that the whole tree was built and walked.
class NodeCounter : public VeriVisitor {
public:
    unsigned long nodes = 0;
    void VisitTreeNode(VeriTreeNode &) override { nodes++; }
};

}  // namespace

// Each property groups as the explicitly parenthesised one does (the dumper does not show
// parentheses), and not as the other grouping.
TEST_F(ParseAssertions, OperatorsGroupByPrecedence)
{
    // Neighbouring rows pin an operator from both sides. In "not a and b" the not takes a alone,
    // while in "not a intersect b" it takes the whole intersect, so its precedence lies between
    // those of and and intersect.
    const struct {
        const char *source, *grouped, *other;
    } cases[] = {
        {"a |-> b or c", "a |-> (b or c)", "(a |-> b) or c"},
        {"a or b |-> c", "(a or b) |-> c", "a or (b |-> c)"},
        {"a |-> b |=> c", "a |-> (b |=> c)", "(a |-> b) |=> c"},
        {"a and b or c", "(a and b) or c", "a and (b or c)"},
        {"a intersect b and c", "(a intersect b) and c", "a intersect (b and c)"},
        {"a within b intersect c", "(a within b) intersect c", "a within (b intersect c)"},
        {"a ##1 b ##1 c", "(a ##1 b) ##1 c", "a ##1 (b ##1 c)"},
        {"a or b ##1 c", "a or (b ##1 c)", "(a or b) ##1 c"},
        {"a throughout b ##1 c", "a throughout (b ##1 c)", "(a throughout b) ##1 c"},
        {"a throughout b within c", "(a throughout b) within c", "a throughout (b within c)"},
        {"not a and b", "(not a) and b", "not (a and b)"},
        {"not a intersect b", "not (a intersect b)", "(not a) intersect b"},
        {"a iff b iff c", "a iff (b iff c)", "(a iff b) iff c"},
        {"a implies b until c", "a implies (b until c)", "(a implies b) until c"},
        {"always a |-> b", "always (a |-> b)", "(always a) |-> b"},
        {"if (c) a else b |-> d", "if (c) a else (b |-> d)", "(if (c) a else b) |-> d"},
        {"a [*2] ##1 b", "(a [*2]) ##1 b", "(a ##1 b) [*2]"},
        {"a or b [*2]", "a or (b [*2])", "(a or b) [*2]"},
        {"a ##1 b [*1:3] ##2 c", "(a ##1 (b [*1:3])) ##2 c", "(a ##1 b) [*1:3] ##2 c"},
        {"s_eventually a until b", "s_eventually (a until b)", "(s_eventually a) until b"},
        {"nexttime a and b", "(nexttime a) and b", "nexttime (a and b)"},
        {"accept_on (e) a |-> b", "accept_on (e) (a |-> b)", "(accept_on (e) a) |-> b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        const std::string tree = AssertedProperty(c.source);
        // An empty tree stops the test here, as two properties that both failed to build would
        // otherwise compare equal in the next check.
        ASSERT_NE(tree, "");
        EXPECT_EQ(tree, AssertedProperty(c.grouped));
        // Errors are let through for this form only: "(a |-> b) |=> c", for example, has a
        // property where the left side of |=> needs a sequence. The check also shows that the dump
        // tells the two groupings apart, without which the equality above would prove nothing.
        EXPECT_NE(tree, AssertedProperty(c.other, SYSTEM_VERILOG, false));
    }
}

TEST_F(ParseAssertions, ClockingEventGovernsTheWholeImplication)
{
    // The clock over the implication, its operand taken out and put under the implication.
    EXPECT_EQ(AssertedProperty("@(posedge clk) a |-> b"),
              "(ClockedSequence @ (BinaryOperator |-> (IdRef a) (IdRef b)) (DelayOrEventControl posedge (EventExpression "
              "posedge (IdRef clk))))");
    // Parentheses keep the clock with a alone, so the implication stays at the root and the
    // ClockedSequence is only its left operand.
    EXPECT_EQ(AssertedProperty("(@(posedge clk) a) |-> b"),
              "(BinaryOperator |-> (ClockedSequence @ (IdRef a) (DelayOrEventControl posedge (EventExpression posedge "
              "(IdRef clk)))) (IdRef b))");
    // Through a chain of implications and after a sequence: one clock at the top.
    EXPECT_EQ(AssertedProperty("@(posedge clk) a ##1 b |=> c |-> d"),
              AssertedProperty("@(posedge clk) (a ##1 b |=> (c |-> d))"));
    // The followed-by operator #-# is treated as the implications are: the clock ends up above it,
    // not on its left operand.
    EXPECT_EQ(AssertedProperty("@(posedge clk) a #-# b"), AssertedProperty("@(posedge clk) (a #-# b)"));
    // With disable iff the clock is over the disable operator.
    EXPECT_EQ(AssertedProperty("@(posedge clk) disable iff (e) a |-> b"),
              "(ClockedSequence @ (BinaryOperator disable (IdRef e) (BinaryOperator |-> (IdRef a) (IdRef b))) "
              "(DelayOrEventControl posedge (EventExpression posedge (IdRef clk))))");
}

TEST_F(ParseAssertions, OperatorNodesCarryTheirOperands)
{
    // Absent children are left out of the dump: a leading ##[1:$] shows one operand before its
    // range, and the default item of a case shows only its property. A delay or repetition count
    // comes after the operands, but the bounds or count of nexttime, always and eventually come
    // before the operand. Both [*] and [+] print an empty Range, so the dump cannot tell them
    // apart.
    const struct {
        const char *property, *tree;
    } cases[] = {
        {"##[1:$] a", "(SequenceConcat ## (IdRef a) (Range (IntVal 1) (Dollar)))"},
        {"a [=2] ##1 b", "(SequenceConcat ## (BinaryOperator [= (IdRef a) (IntVal 2)) (IdRef b) (IntVal 1))"},
        {"a [->1:2]", "(BinaryOperator [-> (IdRef a) (Range (IntVal 1) (IntVal 2)))"},
        {"a [*]", "(BinaryOperator [* (IdRef a) (Range))"},
        {"a [+] ##[*] b", "(SequenceConcat ## (BinaryOperator [* (IdRef a) (Range)) (IdRef b) (Range))"},
        {"a or posedge b", "(BinaryOperator or (IdRef a) (EventExpression posedge (IdRef b)))"},
        {"first_match(a ##[1:2] b)",
         "(UnaryOperator first_match (SequenceConcat ## (IdRef a) (IdRef b) (Range (IntVal 1) (IntVal 2))))"},
        {"first_match(a ##1 b, $display(a))",
         "(UnaryOperator first_match (AssignInSequence , (SequenceConcat ## (IdRef a) (IdRef b) (IntVal 1)) "
         "(SystemTaskEnable display (IdRef a))))"},
        {"strong(a) and weak(b)", "(BinaryOperator and (UnaryOperator strong (IdRef a)) (UnaryOperator weak (IdRef b)))"},
        {"nexttime [2] a", "(BinaryOperator nexttime (IntVal 2) (IdRef a))"},
        {"always [1:$] a", "(BinaryOperator always (Range (IntVal 1) (Dollar)) (IdRef a))"},
        {"s_always [1:2] a", "(BinaryOperator s_always (Range (IntVal 1) (IntVal 2)) (IdRef a))"},
        {"eventually [1:2] a", "(BinaryOperator eventually (Range (IntVal 1) (IntVal 2)) (IdRef a))"},
        // An unbounded range of eventually and s_always is read; elaboration refuses it.
        {"eventually [2:$] a", "(BinaryOperator eventually (Range (IntVal 2) (Dollar)) (IdRef a))"},
        {"s_always [1:$] a", "(BinaryOperator s_always (Range (IntVal 1) (Dollar)) (IdRef a))"},
        {"reject_on (e) a", "(BinaryOperator reject_on (IdRef e) (IdRef a))"},
        {"a s_until_with b", "(BinaryOperator s_until_with (IdRef a) (IdRef b))"},
        {"if (c) a", "(IfOperator (IdRef c) (IdRef a))"},
        {"case (c) 0, 1: a; default b; endcase",
         "(CaseOperator (IdRef c) (CaseOperatorItem (IntVal 0) (IntVal 1) (IdRef a)) (CaseOperatorItem (IdRef b)))"},
        {"@clk a", "(ClockedSequence @ (IdRef a) (DelayOrEventControl (IdRef clk)))"},
        {"a ##(n) b", "(SequenceConcat ## (IdRef a) (IdRef b) (IdRef n))"},
    };
    // AssertedProperty runs with clean set here, so each row must also analyse without errors, the
    // unbounded eventually and s_always ranges included.
    for (const auto &c : cases) EXPECT_EQ(AssertedProperty(c.property), c.tree) << c.property;
}

// The shorthand repetitions came with SystemVerilog 2009: before it they are built and refused.
TEST_F(ParseAssertions, ShorthandRepetitionsBySystemVerilogEdition)
{
    // The error names the opening token of the repetition, so ##[*] is reported at '[*' and not at
    // '##'.
    const struct {
        const char *property, *error;
    } cases[] = {{"a [*]", "syntax error near '[*'"}, {"a [+]", "syntax error near '[+'"},
                 {"##[*] a", "syntax error near '[*'"}, {"##[+] b", "syntax error near '[+'"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.property);
        // The same text goes through both editions, so the mode alone decides between one error
        // and none.
        const std::string text = std::string("module m(input a, b);\n  sequence s; ") + c.property + "; endsequence\nendmodule\n";
        auto old = Analyse(text, SYSTEM_VERILOG_2005);
        EXPECT_EQ(Count(old, c.error), 1u) << Join(old);
        // VERI-1137 is the id of the syntax errors. Counting it as well as the text shows that the
        // refused shorthand does not set off a second syntax error further on.
        EXPECT_EQ(Count(old, "VERI-1137"), 1u) << Join(old);
        // Clears the first run's module m before the same module is analysed under the newer
        // edition.
        ResetReader();
        auto newer = Analyse(text, SYSTEM_VERILOG_2009);
        EXPECT_EQ(Errors(newer), 0u) << Join(newer);
        ResetReader();
    }
}

TEST_F(ParseAssertions, PropertyOperatorsOutsideSystemVerilog)
{
    // A clocked sequence as a port actual in Verilog 2001 is built and reported.
    auto messages = Analyse("module m(input clk, a); sub u(@(posedge clk) a); endmodule\n", VERILOG_2K);
    // The whole message is matched, with its severity letter and id. The text does not define sub,
    // but only this message is counted, so others would not affect the result.
    EXPECT_EQ(Count(messages, "E VERI-1385 '@' is not allowed in this dialect; use SystemVerilog mode instead"), 1u)
        << Join(messages);
}

// The shorthand ranges of [*], [+], ##[*] and ##[+] have no bounds and the token of "*" or "+".
TEST_F(ParseAssertions, ShorthandRangesCarryTheirToken)
{
    auto messages = Analyse("module m(input a, b);\n  default clocking cb @(posedge a); endclocking\n"
                            "  assert property (a [*] ##[+] b [+] ##[*] a);\nendmodule\n",
                            SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    std::vector<unsigned> tokens;
    for (VeriModuleItem *item : Items()) {
        // The default clocking is an item of the module as well and is passed over here.
        if (!item || item->GetClassId() != ID_VeriAssertion) continue;
        // ((a [*] ##[+] b [+]) ##[*] a)
        VeriExpression *outer = static_cast<VeriAssertion *>(item)->GetPropertySpec();
        ASSERT_TRUE(outer && outer->IsSequenceConcat());
        // Concatenation groups to the left, so the first two terms and the ##[+] between them form
        // the left operand of the outer node.
        VeriExpression *inner = outer->GetLeft();
        ASSERT_TRUE(inner && inner->IsSequenceConcat());
        // The four ranges are listed in source order: the [*] of a, the ##[+], the [+] of b, and
        // the last ##[*]. The repetition ranges are the right operands of their BinaryOperator
        // nodes, while the delay ranges hang on the concatenations.
        for (VeriExpression *range : {inner->GetLeft()->GetRight(), inner->GetCycleDelayRange(),
                                      inner->GetRight()->GetRight(), outer->GetCycleDelayRange()}) {
            ASSERT_TRUE(range && range->IsRange());
            // With both bounds null, the range token is all that separates "zero or more" from
            // "one or more".
            EXPECT_EQ(range->GetLeft(), nullptr);
            EXPECT_EQ(range->GetRight(), nullptr);
            tokens.push_back(range->GetRangeToken());
        }
    }
    // Comparing the whole vector also fails when no assertion was found, since tokens would then
    // be empty.
    EXPECT_EQ(tokens, (std::vector<unsigned>{VERI_MUL, VERI_PLUS, VERI_PLUS, VERI_MUL}));
}

TEST_F(ParseAssertions, SemicolonBeforeEndproperty)
{
    // What counts is the outermost construct after any clock and disable iff. A body that is an if
    // or a case may end without a semicolon, while an implication needs one.
    const struct {
        const char *body;
        unsigned errors;
    } cases[] = {
        {"a |-> b", 1},
        {"@(posedge clk) disable iff (c) a |-> b", 1},
        {"if (c) a else b", 0},
        {"@(posedge clk) disable iff (d) if (c) a", 0},
        {"case (c) 1: a; default: b; endcase", 0},
        {"a |-> b;", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        ResetReader();
        // The property stands outside any module here, with its signals declared beside it.
        auto messages = Analyse(std::string("logic a, b, c, d, clk;\nproperty p; ") + c.body + " endproperty\n",
                                SYSTEM_VERILOG);
        EXPECT_EQ(Count(messages, "syntax error near 'endproperty'"), c.errors) << Join(messages);
        // The total equals the count of the expected error, so a missing semicolon must not bring
        // follow-up errors with it.
        EXPECT_EQ(Errors(messages), c.errors) << Join(messages);
    }
    // The declaration is built in either case: with the syntax error made a warning the unit
    // is kept and holds it.
    ResetReader();
    MessagePrinter::SetTypeOfId("VERI-1137", MESSAGE_WARNING);
    auto messages = Analyse("module m(input clk, a, b); property p; a |-> b endproperty endmodule\n", SYSTEM_VERILOG);
    // The override is taken back before the first ASSERT, which leaves the test at once on failure
    // and would otherwise let the changed severity reach later tests.
    MessagePrinter::ClearTypeOfId("VERI-1137");
    // As a warning the message is still issued and counted; only its severity changed.
    EXPECT_EQ(Count(messages, "syntax error near 'endproperty'"), 1u) << Join(messages);
    std::vector<VeriModuleItem *> items = Items();
    ASSERT_EQ(items.size(), 1u) << Join(messages);
    ASSERT_TRUE(items[0] && items[0]->IsPropertyDecl());
    ASSERT_NE(items[0]->GetId(), nullptr);
    EXPECT_STREQ(items[0]->GetId()->Name(), "p");
    EXPECT_EQ(DumpTree(items[0]->GetPropertySpec()), "(BinaryOperator |-> (IdRef a) (IdRef b))");
}

TEST_F(ParseAssertions, DeclarationsOwnScopesAndFormals)
{
    // The sequence mixes an untyped formal, a local variable formal and a body variable, because
    // each is recorded differently in the checks below.
    auto messages = Analyse("module m(input clk, a, b, c);\n"
                            "  sequence s(x, local input int n, untyped y);\n"
                            "    int k;\n"
                            "    (x, k = n) ##1 y;\n"
                            "  endsequence\n"
                            "  property p(sequence q, r = 1'b1);\n"
                            "    @(posedge clk) q |=> r;\n"
                            "  endproperty\n"
                            "  lbl: assert property (p(s(a, 3, b))) else $error(\"p\");\n"
                            "  cover property (@(posedge clk) a) (* keep *) ;\n"
                            "  restrict property (@(posedge clk) a);\n"
                            "  cover sequence (@(posedge clk) a ##1 b) $display(\"seen\");\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    std::vector<VeriModuleItem *> items = Items();
    // The items come in source order: the sequence, the property, then four assertions. The fixed
    // indices and casts below depend on this order.
    ASSERT_EQ(items.size(), 6u);

    auto *s = static_cast<VeriSequenceDecl *>(items[0]);
    ASSERT_TRUE(s && s->IsSequenceDecl());
    // The identifier of a sequence answers IsFunction, so code that tests for functions will meet
    // sequences too.
    ASSERT_TRUE(s->GetId() && s->GetId()->IsFunction());
    EXPECT_STREQ(s->GetId()->Name(), "s");
    VeriScope *scope = s->LocalScope();
    ASSERT_NE(scope, nullptr);
    // The identifier and the declaration must share one scope object, whose parent is the scope of
    // the module.
    EXPECT_EQ(s->GetId()->LocalScope(), scope);
    EXPECT_EQ(scope->Upper(), Unit("m")->LocalScope());
    ASSERT_NE(scope->FindLocal("x"), nullptr);
    EXPECT_TRUE(scope->FindLocal("x")->IsSeqPropertyFormal());
    ASSERT_NE(scope->FindLocal("n"), nullptr);
    EXPECT_FALSE(scope->FindLocal("n")->IsSeqPropertyFormal());   // a local variable formal
    ASSERT_NE(scope->FindLocal("k"), nullptr);
    // The body variable k is found in the sequence's own scope and must not leak into the module.
    EXPECT_EQ(Unit("m")->LocalScope()->FindLocal("k"), nullptr);
    ASSERT_NE(s->GetPorts(), nullptr);
    // The local formal n counts as a port along with x and y. The declarations below therefore
    // hold only one entry, for k.
    EXPECT_EQ(s->GetPorts()->Size(), 3u);
    ASSERT_NE(s->GetDecls(), nullptr);
    EXPECT_EQ(s->GetDecls()->Size(), 1u);
    // The assignment attached to a match is wrapped with its sequence: (x, k = n) becomes an
    // AssignInSequence of x and the assignment, and that node is the left operand of ##1.
    EXPECT_EQ(DumpTree(s->GetPropertySpec()),
              "(SequenceConcat ## (AssignInSequence , (IdRef x) (BlockingAssign = (IdRef k) (IdRef n))) (IdRef y) (IntVal 1))");

    auto *p = static_cast<VeriPropertyDecl *>(items[1]);
    ASSERT_TRUE(p && p->IsPropertyDecl());
    EXPECT_STREQ(p->GetId()->Name(), "p");
    ASSERT_NE(p->GetPorts(), nullptr);
    EXPECT_EQ(p->GetPorts()->Size(), 2u);
    ASSERT_NE(p->GetPropertySpec(), nullptr);
    // The clock written before q |=> r is the root of the property, above the implication.
    EXPECT_TRUE(p->GetPropertySpec()->IsClockedSequence());

    // The label in the unit's scope; the fail statement kept.
    auto *a = static_cast<VeriAssertion *>(items[2]);
    ASSERT_EQ(a->GetClassId(), (unsigned)ID_VeriAssertion);
    EXPECT_EQ(a->GetAssertCoverProperty(), (unsigned)VERI_ASSERT);
    EXPECT_EQ(a->GetPropertyType(), (unsigned)VERI_PROPERTY);
    ASSERT_NE(a->GetLabel(), nullptr);
    EXPECT_STREQ(a->GetLabel()->Name(), "lbl");
    EXPECT_EQ(Unit("m")->LocalScope()->FindLocal("lbl"), a->GetLabel());
    // With nothing between the closing parenthesis and else, the pass statement is null rather
    // than an empty statement node.
    EXPECT_EQ(a->GetThenStatement(), nullptr);
    EXPECT_NE(a->GetElseStatement(), nullptr);

    // A cover with a null statement keeps no statement, but its attributes.
    auto *cover = static_cast<VeriAssertion *>(items[3]);
    EXPECT_EQ(cover->GetAssertCoverProperty(), (unsigned)VERI_COVER);
    EXPECT_EQ(cover->GetThenStatement(), nullptr);
    ASSERT_NE(cover->GetAttributes(), nullptr);
    EXPECT_EQ(cover->GetAttributes()->Size(), 1u);

    auto *restrict_ = static_cast<VeriAssertion *>(items[4]);
    EXPECT_EQ(restrict_->GetAssertCoverProperty(), (unsigned)VERI_RESTRICT);
    EXPECT_EQ(restrict_->GetPropertyType(), (unsigned)VERI_PROPERTY);
    auto *cover_seq = static_cast<VeriAssertion *>(items[5]);
    // Both cover forms carry VERI_COVER; the property type is what separates cover sequence from
    // cover property.
    EXPECT_EQ(cover_seq->GetPropertyType(), (unsigned)VERI_SEQUENCE);
    EXPECT_NE(cover_seq->GetThenStatement(), nullptr);

    // Declaring a name twice refuses the second identifier; the declaration is still built.
    ResetReader();
    messages = Analyse("module m(input a); sequence s; a; endsequence property s; a; endproperty endmodule\n",
                       SYSTEM_VERILOG);
    EXPECT_EQ(Count(messages, "'s' is already declared"), 1u) << Join(messages);
}

TEST_F(ParseAssertions, ExpectAndClockingDrives)
{
    // The default clocking gives the cycle delay of the last statement its clock.
    auto messages = Analyse("module m(input clk, a, b);\n"
                            "  logic q, d;\n"
                            "  default clocking cb @(posedge clk); output q; endclocking\n"
                            "  initial begin\n"
                            "    expect (@(posedge clk) a ##1 b) else $error(\"late\");\n"
                            "    cb.q <= ##2 d;\n"
                            "    ##1 q = 0;\n"
                            "  end\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModuleItem *initial = nullptr;
    for (VeriModuleItem *item : Items())
        if (item && item->IsAlwaysOrInitial()) initial = item;
    ASSERT_NE(initial, nullptr);
    // The body of the initial is a begin-end block, and its list holds the expect, the clocking
    // drive and the delayed assignment in that order.
    Array *stmts = initial->GetStatement() ? initial->GetStatement()->GetStatements() : nullptr;
    ASSERT_NE(stmts, nullptr);
    ASSERT_EQ(stmts->Size(), 3u);

    auto *expect = static_cast<VeriAssertion *>(stmts->At(0));
    ASSERT_EQ(expect->GetClassId(), (unsigned)ID_VeriAssertion);
    EXPECT_EQ(expect->GetAssertCoverProperty(), (unsigned)VERI_EXPECT);
    // An expect has neither the property nor the sequence keyword, so its property type is zero.
    EXPECT_EQ(expect->GetPropertyType(), 0u);
    EXPECT_NE(expect->GetElseStatement(), nullptr);

    auto *drive = static_cast<VeriStatement *>(stmts->At(1));
    ASSERT_EQ(drive->GetClassId(), (unsigned)ID_VeriNonBlockingAssign);
    EXPECT_EQ(DumpTree(drive), "(NonBlockingAssign (SelectedName q (IdRef cb)) (DelayOrEventControl (IntVal 2)) (IdRef d))");
    // The dump shows ##2 as a DelayOrEventControl with the bare count 2, so the cycle-delay flag
    // has to be read from the node itself.
    auto *control = static_cast<VeriDelayOrEventControl *>(static_cast<VeriNonBlockingAssign *>(drive)->GetControl());
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->IsCycleDelay());

    auto *delayed = static_cast<VeriDelayControlStatement *>(stmts->At(2));
    // A ##1 in front of a statement builds a delay control statement around it, unlike the ##2
    // inside the drive, which is a control of the assignment.
    ASSERT_EQ(delayed->GetClassId(), (unsigned)ID_VeriDelayControlStatement);
    EXPECT_TRUE(delayed->IsCycleDelay());
}

TEST_F(ParseAssertions, LetDeclarationsGroupTheirFormals)
{
    // In max the type int is written once, before z, and also covers w. The declaration none has
    // an empty formal list, while one has no list at all.
    auto messages = Analyse("module m(input [3:0] a, b);\n"
                            "  let max(x, y, int z, w) = x > y ? x : z + w;\n"
                            "  let one = 1'b1;\n"
                            "  let none() = a;\n"
                            "  let u(untyped t, (* mark *) bit [1:0] v) = t & v;\n"
                            "  wire [3:0] y = max(a, b, 1, 2);\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    std::vector<VeriLetDecl *> lets;
    for (VeriModuleItem *item : Items())
        if (item && item->IsLetDecl()) lets.push_back(static_cast<VeriLetDecl *>(item));
    ASSERT_EQ(lets.size(), 4u);

    // Two bare names in one untyped declaration, then int for z and w.
    VeriLetDecl *let = lets[0];
    ASSERT_TRUE(let->GetId() && let->GetId()->IsLetId());
    EXPECT_EQ(let->GetId()->GetModuleItem(), let);
    Array *decls = let->GetPortDecls();
    ASSERT_NE(decls, nullptr);
    ASSERT_EQ(decls->Size(), 2u);
    EXPECT_EQ(DumpTree(static_cast<VeriTreeNode *>(decls->At(0))), "(AnsiPortDecl (SeqPropertyFormal x) (SeqPropertyFormal y))");
    EXPECT_EQ(DumpTree(static_cast<VeriTreeNode *>(decls->At(1))),
              "(AnsiPortDecl (DataType int) (SeqPropertyFormal z) (SeqPropertyFormal w))");
    ASSERT_NE(let->GetPorts(), nullptr);
    // GetPorts lists single formals and GetPortDecls lists declarations: max has four formals in
    // two declarations.
    EXPECT_EQ(let->GetPorts()->Size(), 4u);
    VeriScope *scope = let->LocalScope();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(let->GetId()->LocalScope(), scope);
    ASSERT_NE(scope->FindLocal("w"), nullptr);
    EXPECT_EQ(Unit("m")->LocalScope()->FindLocal("w"), nullptr);
    ASSERT_NE(let->GetExpression(), nullptr);

    // No parentheses gives a null list and empty parentheses give an empty one, so code reading
    // the list has to handle both.
    EXPECT_EQ(lets[1]->GetPortDecls(), nullptr);
    ASSERT_NE(lets[2]->GetPortDecls(), nullptr);
    EXPECT_EQ(lets[2]->GetPortDecls()->Size(), 0u);

    Array *typed = lets[3]->GetPortDecls();
    ASSERT_NE(typed, nullptr);
    ASSERT_EQ(typed->Size(), 2u);
    // Writing untyped produces a DataType child, while the bare names x and y of max have none.
    EXPECT_EQ(DumpTree(static_cast<VeriTreeNode *>(typed->At(0))), "(AnsiPortDecl (DataType untyped) (SeqPropertyFormal t))");
    auto *marked = static_cast<VeriTreeNode *>(typed->At(1));
    // The attribute before the formal v is kept on its port declaration.
    ASSERT_NE(marked->GetAttributes(), nullptr);
    EXPECT_EQ(marked->GetAttributes()->Size(), 1u);

    // A let name taken already: the declaration is built without an identifier.
    ResetReader();
    messages = Analyse("module m(input a); wire x; let x = a; endmodule\n", SYSTEM_VERILOG);
    EXPECT_EQ(Count(messages, "'x' is already declared"), 1u) << Join(messages);
}

// A 10,000-term sequence chain analyses and is walked on an 8 MB stack; nesting of other
// operators deeper than 10,000 levels is refused with one error.
TEST_F(ParseAssertions, DeepSequencesStayWithinTheStack)
{
    // The text goes in, and run fills in the node count and the messages. The count stays 0 when
    // the unit was not built.
    struct Deep {
        std::string text;
        unsigned long nodes = 0;
        std::vector<std::string> messages;
    };
    auto run = [this](Deep &deep) {
        // Parsing, walking and the closing reset all run on the limited stack, so recursion in any
        // of the three is held to the same bound.
        OnEightMegabyteStack([&] {
            ResetReader();
            deep.messages = Analyse(deep.text, SYSTEM_VERILOG);
            if (VeriModule *m = Unit("m")) {
                NodeCounter counter;
                counter.TraverseNode(m);
                deep.nodes = counter.nodes;
            }
            ResetReader();
        });
    };
    Deep chain;
    chain.text = "module m(input clk, a, b);\n  assert property (@(posedge clk) a";
    // Counting from 1 adds 9,999 links to the first a, which makes 10,000 terms; the or chain is
    // built the same way.
    for (unsigned i = 1; i < 10000; i++) chain.text += " ##1 b";
    chain.text += ");\n  sequence s; a";
    for (unsigned i = 1; i < 10000; i++) chain.text += " or b";
    chain.text += "; endsequence\nendmodule\n";
    run(chain);
    EXPECT_EQ(Errors(chain.messages), 0u) << Join(chain.messages);
    // Each ##1 b adds a concatenation, an operand and a delay count, and each or b adds an
    // operator and an operand. The bound is therefore 29,997 + 19,998 = 49,995 nodes.
    EXPECT_GE(chain.nodes, 3u * 9999 + 2 * 9999);

    const char *prefixes[] = {"not ", "a |-> ", "always ", "if (a) ", "a and ("};
    for (const char *prefix : prefixes) {
        SCOPED_TRACE(prefix);
        // The two depths lie on either side of the 10,000-level limit: the first must analyse
        // cleanly, the second must be refused.
        for (unsigned levels : {9990u, 10001u}) {
            Deep nested;
            nested.text = "module m(input clk, a, b);\n  default clocking cb @(posedge clk); endclocking\n  assert property (";
            for (unsigned i = 0; i < levels; i++) nested.text += prefix;
            nested.text += "b";
            // Only "a and (" opens a parenthesis, so it alone needs one closing parenthesis per
            // level after the innermost b.
            if (prefix[std::string(prefix).size() - 1] == '(') nested.text += std::string(levels, ')');
            nested.text += ");\nendmodule\n";
            run(nested);
            if (levels < 10000) {
                EXPECT_EQ(Errors(nested.messages), 0u) << Join(nested.messages);
                // Each prefix adds at least one node, so a clean run must reach at least as many
                // nodes as levels.
                EXPECT_GE(nested.nodes, (unsigned long)levels);
            } else {
                // The count must be exactly one, so the error may not be repeated for the levels
                // that enclose the refused one.
                EXPECT_EQ(Count(nested.messages, "sequence or property expression nested deeper than 10000 levels"), 1u)
                    << Join(nested.messages);
            }
        }
    }
}

// Every fixture cut short at fixed positions, and with one character left out there: each
// damaged text analyses without a crash, a leak or a use of a freed scope (the sanitizers
// watch), and a unit after it is still read.
TEST_F(ParseAssertions, DamagedSourcesRecover)
{
    const std::string fixtures[] = {
        "module m(input clk, rst, req, ack, [7:0] data);\n"
        "  sequence s_req(x, local input int n); int k; (x, k = n) ##[1:3] ack; endsequence\n"
        "  property p_hold(sig); @(posedge clk) disable iff (rst) req && !ack |=> $stable(sig) until ack; endproperty\n"
        "  let both(a, b, int w = 1) = a & b;\n"
        "  a1: assert property (p_hold(data)) else $error(\"hold\");\n"
        "  cover property (@(posedge clk) s_req(req, 2)) ;\n"
        "  assume property (@(posedge clk) if (rst) !req else case (data) 0: 1; default: ack [->1]; endcase);\n"
        "  initial begin expect (@(posedge clk) req ##1 ack); end\n"
        "endmodule\n",
    };
    for (const std::string &text : fixtures) {
        for (size_t cut = 1; cut < text.size(); cut += 5) {
            for (unsigned form = 0; form < 2; form++) {
                // Form 0 keeps the text before the cut and form 1 drops just the character at it.
                // At cut 6 the first gives "module" and the second "modulem(input clk". As cut
                // stays below the size, cut + 1 is a valid start for substr even at the last
                // character.
                std::string damaged = form ? text.substr(0, cut) + text.substr(cut + 1) : text.substr(0, cut);
                ResetReader();
                auto messages = Analyse(damaged + "\nmodule after_it; wire w; endmodule\n", SYSTEM_VERILOG);
                (void)messages;
            }
        }
    }
    // An abandoned property header does not leave its formal mode on: a later port is an
    // ordinary variable (the syntax error made a warning keeps the units).
    ResetReader();
    // The property header in m never closes its formal list, so the parser leaves it by error
    // recovery. Module n then follows in the same analysis, where leftover parser state could
    // reach it.
    MessagePrinter::SetTypeOfId("VERI-1137", MESSAGE_WARNING);
    Analyse("module m; property p(x; endproperty endmodule\nmodule n(input int v); endmodule\n", SYSTEM_VERILOG);
    MessagePrinter::ClearTypeOfId("VERI-1137");
    VeriModule *n = Unit("n");
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->LocalScope()->FindLocal("v"), nullptr);
    // If the formal mode were still on, the port v would have been created as a property formal.
    EXPECT_FALSE(n->LocalScope()->FindLocal("v")->IsSeqPropertyFormal());
}
