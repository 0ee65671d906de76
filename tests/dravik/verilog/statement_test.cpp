// Statement classes as the parser builds them: the dialect checks of their constructors,
// case pragmas, the implicit loop labels, blocks, assertions, calls, and destruction of
// deep else-if chains and of labelled statements.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "items_helpers.h"

namespace {

// Builds statement nodes by hand, in the way the grammar actions would, and checks what their
// constructors and setters leave behind: messages, labels declared in scopes, links from a label
// back to its statement, and marks. Most tests are tables whose rows build one statement and
// compare its answers. The analysis mode, the message printer and the current line are state
// shared between nodes, so they have to be set before the constructor that is to see them runs.
// Statements made on the stack also exercise their destructors at the end of the block they stand
// in.
class StatementTest : public ItemTest {};

using B = ItemBuilder;

// Makes a new assignment with two new references on every call, so one result can go under one
// parent without being shared. The operator is passed as 0, which the node turns into
// VERI_EQUAL_ASSIGN: Assign("x", "y") stands for x = y.
VeriStatement *Assign(const char *target, const char *value)
{
    return new VeriBlockingAssign(B::Ref(target), nullptr, B::Ref(value), 0);
}

// One row: the source a statement stands for, the mode it is read in, how the parser's
// actions build it, and the message ids its constructors give.
struct DialectCase {
    // Used for the failure trace alone and never parsed, so it must be kept in step with build by
    // hand.
    const char *source;
    unsigned mode;
    // A function instead of a ready node, because the constructors give the messages and must run
    // after the row's mode is set.
    std::function<VeriStatement *(ItemBuilder &)> build;
    // The whole expected list, in order; an empty one means that the row must give no message at
    // all.
    std::vector<std::string> ids;
};

TEST_F(StatementTest, ConstructorsCheckTheDialect)
{
    // The array holds nothing: the 1 is room, not a count. An empty event list is how @* is handed
    // over.
    auto at_star = [](ItemBuilder &) { return new VeriEventControlStatement(new Array(1), Assign("x", "y")); };
    auto empty_for = [](ItemBuilder &b) {
        return new VeriFor(Assign("i", "j"), B::Ref("c"), Assign("i", "k"), new VeriNullStatement, b.NewScope());
    };
    // The same block as in named_decl but without a label; the pair shows that VERI-1380 depends
    // on the missing name and not on the declaration.
    auto unnamed_decl = [](ItemBuilder &b) {
        // The scope has to exist first, since b.Var declares i in it and the block then takes the
        // same scope.
        VeriScope *scope = b.NewScope();
        Array *decls = B::Nodes({new VeriDataDecl(VERI_REG, new VeriDataType(VERI_INTEGER), b.Var("i", scope))});
        return new VeriSeqBlock(nullptr, decls, nullptr, scope);
    };
    auto named_decl = [](ItemBuilder &b) {
        VeriBlockId *label = b.Declare(new VeriBlockId(Strings::dup("b")));
        // The label owns the scope and is also handed to the block, so both name the same
        // identifier.
        VeriScope *scope = b.NewScope(nullptr, label);
        Array *decls = B::Nodes({new VeriDataDecl(VERI_REG, new VeriDataType(VERI_INTEGER), b.Var("i", scope))});
        return new VeriSeqBlock(label, decls, nullptr, scope);
    };
    auto empty_statements = [](ItemBuilder &) {
        AtLine(2);
        VeriStatement *empty = new VeriNullStatement;
        AtLine(1);
        // Both forms of an empty statement stand here, a VeriNullStatement and a null entry; each
        // is expected to give its own VERI-1988.
        return new VeriSeqBlock(nullptr, nullptr, B::Nodes({empty, nullptr}), nullptr);
    };
    auto empty_fork = [](ItemBuilder &) {
        return new VeriParBlock(nullptr, nullptr, B::Nodes({new VeriNullStatement}), nullptr, VERI_JOIN);
    };
    auto task_empty_args = [](ItemBuilder &) {
        // An empty argument comes in two forms as well: null for the first, VeriPortOpen for the
        // last.
        return new VeriTaskEnable(B::Ref("t"), B::Nodes({nullptr, B::Ref("b"), new VeriPortOpen}));
    };
    auto loop_variable = [](ItemBuilder &b) {
        VeriScope *scope = b.NewScope();
        // This goes to the VeriFor constructor that takes arrays of initials and steps, while
        // empty_for uses the one with single statements.
        Array *initials = B::Nodes({new VeriDataDecl(VERI_REG, new VeriDataType(VERI_INT), b.Var("i", scope))});
        return new VeriFor(initials, B::Ref("c"), B::Nodes({Assign("i", "j")}), Assign("x", "y"), scope);
    };
    // The body is null here and a VeriNullStatement in empty_for; both count as an empty body and
    // give VERI-1724.
    auto empty_while = [](ItemBuilder &) { return new VeriWhile(B::Ref("c"), nullptr, nullptr); };
    // Rows that share a builder differ in the mode alone. For unnamed_decl the modes 0, 1 and 6
    // give VERI-1380 and mode 2 gives nothing, so a change to a mode check shows up in exactly the
    // rows it touches.
    const DialectCase cases[] = {
        {"always @* x = y;", 0, at_star, {"VERI-1373"}},
        {"always @* x = y;", 1, at_star, {}},
        {"for (i = j; c; i = k) ;", 1, empty_for, {"VERI-1724"}},
        {"for (i = j; c; i = k) ;", 3, empty_for, {}},
        {"while (c) ;", 0, empty_while, {"VERI-1724"}},
        {"begin integer i; end", 1, unnamed_decl, {"VERI-1380"}},
        {"begin integer i; end", 6, unnamed_decl, {"VERI-1380"}},
        {"begin integer i; end", 0, unnamed_decl, {"VERI-1380"}},
        {"begin integer i; end", 2, unnamed_decl, {}},
        {"begin : b integer i; end", 1, named_decl, {}},
        {"begin ; <empty> end", 1, empty_statements, {"VERI-1988", "VERI-1988"}},
        {"begin ; <empty> end", 4, empty_statements, {}},
        {"fork ; join", 1, empty_fork, {"VERI-1988"}},
        // One per empty argument, at the statement: the printer shows the first.
        {"t(, b, );", 1, task_empty_args, {"VERI-1829"}},
        {"t(, b, );", 3, task_empty_args, {}},
        {"for (int i = j; c; i = j) x = y;", 1, loop_variable, {"VERI-1739"}},
        {"for (int i = j; c; i = j) x = y;", 5, loop_variable, {}},
    };
    for (const DialectCase &c : cases) {
        SCOPED_TRACE(std::string(c.source) + " in mode " + std::to_string(c.mode));
        // Ids are compared as a whole list, so messages of the row before would make this one
        // fail.
        ResetMessagePrinterForTest();
        // Must come before build, whose constructors do the checking.
        VeriNode::SetAnalysisMode(c.mode);
        // A new builder for each row keeps the names i and b from meeting a declaration made by an
        // earlier row.
        ItemBuilder b;
        b.Add(c.build(b));
        EXPECT_EQ(Ids(), c.ids);
    }
}

TEST_F(StatementTest, EmptyStatementWarningsNameTheirBlock)
{
    ItemBuilder b;
    b.Add(new VeriSeqBlock(nullptr, nullptr, B::Nodes({nullptr}), nullptr));
    // Puts the second block at a line of its own, apart from the first block's warning.
    AtLine(2);
    b.Add(new VeriParBlock(nullptr, nullptr, B::Nodes({nullptr}), nullptr, VERI_JOIN_NONE));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-1988 empty statement in sequential block",
                                                 "VERI-1988 empty statement in parallel block"}));
}

TEST_F(StatementTest, SystemTaskEnableArgumentsAndIds)
{
    struct Case {
        const char *source;
        const char *name;
        std::vector<int> args;   // 1 an argument, 0 an empty one
        // A lone empty argument means empty parentheses and counts as none: {0} gives 0. Beside
        // another argument the empty one keeps its place: {0, 1} gives 2.
        unsigned arg_count;
        // 0 where the name is not one of the system tasks the node knows; such a call is still
        // built.
        unsigned function_type;
    } cases[] = {
        {"$display();", "display", {0}, 0, VERI_SYS_CALL_DISPLAY},
        {"$display(,a);", "display", {0, 1}, 2, VERI_SYS_CALL_DISPLAY},
        {"$setup(a);", "setup", {1}, 1, VERI_SYS_CALL_SETUP},
        {"$size(a);", "size", {1}, 1, VERI_SYS_CALL_SIZE},
        {"$push_back(a);", "push_back", {1}, 1, 0},   // a built-in method, not a system task
        {"$nosuch();", "nosuch", {0}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        Array *args = new Array(2);
        for (int a : c.args) args->InsertLast(a ? B::Ref("a") : nullptr);
        VeriSystemTaskEnable call(Strings::dup(c.name), args);
        // The array stays even when its one empty entry is dropped. The check is fatal because the
        // next line reads through the pointer.
        ASSERT_NE(call.GetArguments(), nullptr);
        EXPECT_EQ(call.GetArguments()->Size(), c.arg_count);
        EXPECT_EQ(call.GetFunctionType(), c.function_type);
        EXPECT_FALSE(call.IsElaborationTask());
        // The elaboration mark and the function type must not disturb each other, so the type is
        // read again after the mark is set.
        call.SetElaborationTask();
        EXPECT_TRUE(call.IsElaborationTask());
        EXPECT_EQ(call.GetFunctionType(), c.function_type);
    }
    // A user task drops a lone empty argument too, and without a warning, which the last check of
    // this test confirms.
    VeriTaskEnable t(B::Ref("t"), B::Nodes({nullptr}));
    EXPECT_EQ(t.GetArguments()->Size(), 0u);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(StatementTest, SystemTasksWhoseArgumentsMayBeSkipped)
{
    struct Case {
        const char *name;
        // The answer expected with the variable on; with it off, every name must answer 0.
        unsigned ignored;
    } cases[] = {{"display", 1}, {"monitoro", 1}, {"error", 1}, {"info", 1}, {"warning", 1},
                 {"monitoroff", 0}, {"fatal", 0}, {"write", 0}};
    for (unsigned variable : {0u, 1u}) {
        // Set before the call is built, so the test holds whether the variable is read in the
        // constructor or at the query.
        RuntimeVariables::SetInt("veri_ignore_unnecessary_system_task_args", variable);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (variable ? " with" : " without") + " the variable");
            VeriSystemTaskEnable call(Strings::dup(c.name), nullptr);
            EXPECT_EQ(call.IgnoresArguments(), variable ? c.ignored : 0u);
        }
    }
}

TEST_F(StatementTest, CasePragmasSetWhatIsFullAndIsParallelAnswer)
{
    struct Case {
        const char *source;
        std::vector<std::pair<const char *, const char *>> pragmas;
        // The two answers are independent, and infer_onehot_mux sets both.
        unsigned full, parallel;
        std::vector<std::string> messages;
        std::vector<std::string> left;   // entries the statement does not consume
    } cases[] = {
        {"case (s) // pragma parallel_case", {{"parallel_case", nullptr}}, 0, 1, {}, {}},
        {"case (s) // pragma full_case", {{"full_case", nullptr}}, 1, 0, {}, {}},
        {"case (s) // pragma infer_onehot_mux", {{"infer_onehot_mux", nullptr}}, 1, 1, {}, {}},
        {"case (s) // pragma case = parallel", {{"case", "parallel"}}, 0, 1, {}, {}},
        {"case (s) // pragma case = full", {{"case", "full"}}, 1, 0, {}, {}},
        {"case (s) // pragma case = bogus",
         {{"case", "bogus"}},
         0,
         0,
         {"VERI-1752 unknown pragma 'case' with value 'bogus' is ignored"},
         {}},
        {"case (s) // pragma FULL_CASE keep_me", {{"FULL_CASE", nullptr}, {"keep_me", "1"}}, 1, 0, {}, {"keep_me"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        // The map ignores letter case, which is what lets FULL_CASE act as full_case.
        Map *pragmas = new Map(STRING_NOCASE_HASH);
        for (const auto &p : c.pragmas) pragmas->Insert(Strings::dup(p.first), Strings::dup(p.second));
        VeriCaseStatement stmt(VERI_CASE, B::Ref("s"), nullptr);
        stmt.ApplyCasePragmas(pragmas);
        EXPECT_EQ(stmt.IsFullCase(), c.full);
        EXPECT_EQ(stmt.IsParallelCase(), c.parallel);
        EXPECT_EQ(Texts(), c.messages);
        std::vector<std::string> left;
        MapIterator iter;
        // What is left still belongs to the test, so its keys and values are freed here before the
        // map goes. The name is copied into a std::string before its key is freed.
        for (iter.First(pragmas); MapItem *item = iter.Item(); iter.Next()) {
            left.push_back(static_cast<const char *>(item->Key()));
            Strings::free(static_cast<const char *>(item->Key()));
            Strings::free(static_cast<const char *>(item->Value()));
        }
        delete pragmas;
        EXPECT_EQ(left, c.left);
    }
    // Attributes answer as well; the inside/matches token keeps the two marks.
    VeriCaseStatement stmt(VERI_CASE, B::Ref("s"), nullptr);
    stmt.AddAttribute("parallel_case", nullptr);
    // Replaces VERI_CASE as the case type, yet the parallel mark read next must survive it.
    stmt.SetCaseStyle(VERI_INSIDE);
    EXPECT_TRUE(stmt.IsParallelCase());
    EXPECT_FALSE(stmt.IsFullCase());
    EXPECT_EQ(stmt.GetCaseType(), static_cast<unsigned>(VERI_INSIDE));
    // A null map must be accepted; there is nothing to compare, the call just has to return.
    stmt.ApplyCasePragmas(nullptr);
}

TEST_F(StatementTest, LoopsDeclareTheirImplicitLabelsOnce)
{
    ItemBuilder b;
    VeriScope *scope = b.NewScope();
    // The constructor declares both labels in the scope it is given, so the checks below need no
    // further call.
    VeriForever *loop = new VeriForever(Assign("x", "y"), scope);
    b.Add(loop);
    const Map *decls = scope->GetDeclarations();
    ASSERT_NE(decls, nullptr);
    // Both names begin with a space, which no Verilog identifier can contain, so they cannot clash
    // with a name from the source.
    for (const char *name : {" loop_label", " continue_label"}) {
        SCOPED_TRACE(name);
        VeriIdDef *label = static_cast<VeriIdDef *>(decls->GetValue(name));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->IsBlockId());
        EXPECT_EQ(label->GetModuleItem(), loop);
        // The labels are written nowhere in the source and therefore carry no line.
        EXPECT_EQ(label->Linefile(), 0u);
    }
    EXPECT_EQ(loop->LocalScope(), scope);

    // A scope that already holds the labels gets no second pair.
    VeriScope *shared = b.NewScope();
    VeriBlockId *earlier = b.Declare(new VeriBlockId(Strings::dup(" loop_label")), shared);
    // Finding the loop label is enough for the constructor to leave the scope alone: it adds no
    // continue label either, so the size stays 1, and it does not make itself the earlier label's
    // item.
    b.Add(new VeriRepeat(B::Int(3), Assign("x", "y"), shared));
    EXPECT_EQ(shared->GetDeclarations()->Size(), 1u);
    EXPECT_EQ(shared->GetDeclarations()->GetValue(" loop_label"), earlier);
    EXPECT_EQ(earlier->GetModuleItem(), nullptr);
}

TEST_F(StatementTest, AssertionKindsAndMarks)
{
    struct Case {
        const char *source;
        unsigned keyword, property_type, deferred;
        // What the three queries answer straight after construction. The property type VERI_FINAL
        // alone makes an assertion immediate and deferred. With the deferred argument alone, as
        // for assert #0, it is deferred but still answers as concurrent, since SetImmediate has
        // not been called. An expect is none of the three.
        unsigned immediate, is_deferred, concurrent;
    } cases[] = {
        {"assert final (x);", VERI_ASSERT, VERI_FINAL, 0, 1, 1, 0},
        {"assert #0 (x);", VERI_ASSERT, 0, 1, 0, 1, 1},
        {"assert property (p);", VERI_ASSERT, VERI_PROPERTY, 0, 0, 0, 1},
        {"cover sequence (s);", VERI_COVER, VERI_SEQUENCE, 0, 0, 0, 1},
        {"expect (p);", VERI_EXPECT, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        VeriAssertion a(c.keyword, c.property_type, B::Ref("x"), nullptr, nullptr, c.deferred);
        EXPECT_EQ(a.GetAssertCoverProperty(), c.keyword);
        EXPECT_EQ(a.GetPropertyType(), c.property_type);
        EXPECT_EQ(a.IsImmediate(), c.immediate);
        EXPECT_EQ(a.IsDeferredAssertion(), c.is_deferred);
        EXPECT_EQ(a.IsConcurrentAssertion(), c.concurrent);
    }
    // The parser marks an immediate assertion afterwards; the resolve marks stay apart.
    VeriAssertion a(VERI_ASSERT, 0, B::Ref("x"), new VeriNullStatement, new VeriNullStatement, 0);
    a.SetImmediate();
    a.SetAssertionFlag30();
    // A negative tag checks that the sign is kept and that the tag does not spill into the
    // keyword, the marks or the property type read below.
    a.SetTag(-7);
    EXPECT_TRUE(a.IsImmediate());
    EXPECT_FALSE(a.IsConcurrentAssertion());
    EXPECT_EQ(a.GetAssertCoverProperty(), static_cast<unsigned>(VERI_ASSERT));
    EXPECT_TRUE(a.IsAssertionFlag30());
    EXPECT_FALSE(a.IsAssertionFlag29());
    EXPECT_EQ(a.GetPropertyType(), 0u);
    EXPECT_EQ(a.GetTag(), -7);
}

TEST_F(StatementTest, OperatorsAndTheirDefaults)
{
    VeriBlockingAssign plain(B::Ref("a"), nullptr, B::Ref("b"), 0);
    VeriBlockingAssign add(B::Ref("a"), nullptr, B::Ref("b"), VERI_PLUS_ASSIGN);
    // Made from a name alone, so it has text to answer but no identifier: GetId stays null.
    VeriGenVarAssign named(Strings::dup("g"), B::Int(0), 0);
    EXPECT_EQ(plain.OperType(), static_cast<unsigned>(VERI_EQUAL_ASSIGN));
    EXPECT_EQ(add.OperType(), static_cast<unsigned>(VERI_PLUS_ASSIGN));
    EXPECT_EQ(named.OperType(), static_cast<unsigned>(VERI_EQUAL_ASSIGN));
    EXPECT_STREQ(named.GetGenVarName(), "g");
    EXPECT_EQ(named.GetId(), nullptr);

    VeriDelayControlStatement delay(B::Int(2), Assign("a", "b"));
    EXPECT_FALSE(delay.IsCycleDelay());
    // A cycle delay is the same node with a mark set after construction, and it goes on answering
    // as a delay control.
    delay.SetCycleDelay();
    EXPECT_TRUE(delay.IsCycleDelay());
    EXPECT_TRUE(delay.IsDelayControlStatement());
    EXPECT_NE(delay.GetStatement(), nullptr);
}

TEST_F(StatementTest, QueriesOfTheStatementRoot)
{
    ItemBuilder b;
    VeriNullStatement null_stmt;
    VeriSeqBlock block(nullptr, nullptr, B::Nodes({Assign("a", "b")}), nullptr);
    VeriWait wait(B::Ref("c"), Assign("a", "b"));
    // Has no else branch. Its then statement is reached through GetThenStatement, while
    // GetStatement answers null for a conditional.
    VeriConditionalStatement cond(B::Ref("c"), Assign("a", "b"), nullptr);
    VeriNonBlockingAssign nba(B::Ref("q"), nullptr, B::Ref("d"));
    EXPECT_TRUE(null_stmt.IsStatement());
    EXPECT_TRUE(null_stmt.IsNullStatement());
    EXPECT_FALSE(block.IsNullStatement());
    // Only controls, loops and waits answer their statement.
    EXPECT_EQ(block.GetStatement(), nullptr);
    EXPECT_EQ(cond.GetStatement(), nullptr);
    EXPECT_NE(wait.GetStatement(), nullptr);
    EXPECT_NE(cond.GetIfExpression(), nullptr);
    EXPECT_NE(cond.GetThenStatement(), nullptr);
    EXPECT_TRUE(nba.IsNonBlockingAssign());
    EXPECT_NE(nba.GetLValue(), nullptr);
    EXPECT_EQ(block.GetStatements()->Size(), 1u);
}

TEST_F(StatementTest, BlocksTakeTheirLabelAndComments)
{
    ItemBuilder b;
    VeriBlockId *label = b.Declare(new VeriBlockId(Strings::dup("blk")));
    VeriScope *scope = b.NewScope();
    VeriStatement *first = Assign("a", "b");
    VeriStatement *last = Assign("c", "d");
    // Built without a label, which SetId supplies afterwards. The null entry at the end makes the
    // last position of the array differ from the last real statement.
    VeriSeqBlock *block = new VeriSeqBlock(nullptr, nullptr, B::Nodes({first, last, nullptr}), scope);
    b.Add(block);
    // One call has to tie all the links checked below: block to label, label to block, scope to
    // its owner, and label to the scope.
    block->SetId(label);
    EXPECT_EQ(block->GetId(), label);
    EXPECT_EQ(label->GetModuleItem(), block);
    EXPECT_EQ(scope->Owner(), label);
    EXPECT_EQ(label->ScopeOfDeclaredItem(), scope);

    Array *comments = B::Nodes({new VeriCommentNode(0)});
    // The comments must pass over the null entry and land on the assignment to c. The answer is 1
    // when they were placed and 0 when there were none to place.
    EXPECT_EQ(block->AddCommentsToLastStatement(comments), 1u);
    ASSERT_NE(last->GetComments(), nullptr);
    EXPECT_EQ(first->GetComments(), nullptr);
    EXPECT_EQ(block->AddCommentsToLastStatement(nullptr), 0u);

    // A fork block marks its scope as a fork scope.
    VeriScope *fork_scope = b.NewScope();
    b.Add(new VeriParBlock(nullptr, nullptr, nullptr, fork_scope, VERI_JOIN_ANY));
    // The bit is set by the VeriParBlock constructor, here for a fork with neither label nor
    // statements.
    EXPECT_TRUE(fork_scope->GetFlags() & 0x100u);

    // Deleting the unit leaves the label in its scope without declaring item.
    b.DeleteUnit();
}

TEST_F(StatementTest, LabelledStatementsLeaveTheirLabelsDetached)
{
    ItemBuilder b;
    VeriScope *unit = b.UnitScope();
    VeriLabelId *label = b.Declare(new VeriLabelId(Strings::dup("lbl")));
    VeriScope *label_scope = new VeriScope(unit, label);
    // From here the label holds the scope. An assignment has no scope of its own, so once labelled
    // it answers with the label's.
    label->SetLocalScope(label_scope);
    VeriStatement *stmt = Assign("a", "b");
    stmt->SetLabel(label);
    EXPECT_EQ(stmt->GetLabel(), label);
    EXPECT_EQ(label->GetModuleItem(), stmt);
    EXPECT_EQ(stmt->LocalScope(), label_scope);
    // The label itself is declared in the unit's scope and must outlive the statement, with both
    // of its links cleared.
    delete stmt;   // the label drops (and deletes) the scope it holds
    EXPECT_EQ(label->GetModuleItem(), nullptr);
    EXPECT_EQ(label->LocalScope(), nullptr);
    EXPECT_EQ(unit->FindLocal("lbl"), label);

    // A loop whose scope is its label's: the scope goes once.
    VeriLabelId *loop_label = b.Declare(new VeriLabelId(Strings::dup("l2")));
    VeriScope *loop_scope = new VeriScope(unit, loop_label);
    loop_label->SetLocalScope(loop_scope);
    // The loop and its label now both point to loop_scope. Deleting the loop must free it once and
    // clear the label's pointer; freeing it through each of them would be a double delete.
    VeriWhile *loop = new VeriWhile(B::Ref("c"), Assign("a", "b"), loop_scope);
    loop->SetLabel(loop_label);
    delete loop;
    EXPECT_EQ(loop_label->LocalScope(), nullptr);
    EXPECT_EQ(loop_label->GetModuleItem(), nullptr);
}

TEST_F(StatementTest, InlineConstraintIdentifierListReportsNonNames)
{
    struct Case {
        const char *source;
        // Builds the list inside the loop, so each statement receives nodes of its own.
        std::function<Array *()> list;
        // The message names the token in front of the entry that is not a name: '(' when it is the
        // first, ',' when it is the second.
        std::vector<std::string> messages;
    } cases[] = {
        {"randomize() with (a, b) {...}", [] { return B::Nodes({B::Ref("a"), B::Ref("b")}); }, {}},
        {"randomize() with (1, b) {...}",
         [] { return B::Nodes({B::Int(1), B::Ref("b")}); },
         {"VERI-1137 syntax error near '('"}},
        {"randomize() with (a, 2) {...}",
         [] { return B::Nodes({B::Ref("a"), B::Int(2)}); },
         {"VERI-1137 syntax error near ','"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        VeriTaskEnable *call = new VeriTaskEnable(B::Ref("randomize"), nullptr);
        VeriInlineConstraintStmt stmt(call, nullptr);
        // A first list is set so that the next call has something to replace; the size of 2 below
        // shows that its entry did not stay.
        stmt.SetWithIdentifiers(B::Nodes({B::Ref("old")}));
        stmt.SetWithIdentifiers(c.list());   // the old list goes
        EXPECT_EQ(Texts(), c.messages);
        EXPECT_TRUE(stmt.IsInlineConstraintStmt());
        EXPECT_EQ(stmt.GetWithTarget(), call);
        // An entry that was reported stays in the list, so the rows with an error also answer 2.
        EXPECT_EQ(stmt.GetIdList()->Size(), 2u);
    }
}

TEST_F(StatementTest, CheckerInstancesRecordTheirLibraryAndInstances)
{
    ItemBuilder b;
    VeriInstId *c1 = b.Declare(new VeriInstId(Strings::dup("c1"), nullptr, nullptr));
    VeriInstId *c2 = b.Declare(new VeriInstId(Strings::dup("c2"), nullptr, nullptr));
    // The first instance is passed by itself and the rest in an array; the node joins them into
    // one list of 2 and sets itself as the instantiation of both.
    VeriSequentialInstantiation *inst = new VeriSequentialInstantiation(B::Ref("chk"), c1, B::Nodes({c2}));
    b.Add(inst);
    EXPECT_EQ(inst->GetInstances()->Size(), 2u);
    EXPECT_EQ(c1->GetModuleInstantiation(), inst);
    EXPECT_EQ(c2->GetModuleInstantiation(), inst);
    EXPECT_STREQ(inst->GetInstantiatedUnitName(), "chk");
    EXPECT_TRUE(inst->IsInstantiation());
    Set names(STRING_HASH);
    inst->CollectInstantiatedUnits(&names, nullptr, nullptr);
    // The set hashes by string, so the unit is found by the text of its name and not by the
    // pointer.
    EXPECT_TRUE(names.Get("chk"));
    b.DeleteUnit();
}

// A chain 'if (c) x = y; else if (c) ... else x = y;' as deep as the parser accepts.
TEST_F(StatementTest, DeepElseIfChainsDelete)
{
    // Deep enough that a destructor calling itself for each else branch would need a million
    // nested calls and could exhaust the stack. Deletion has to take the chain apart in a loop.
    const unsigned depth = 1000000;
    VeriStatement *chain = new VeriNullStatement;
    // The chain grows from the inside out: each new conditional takes everything built so far as
    // its else branch. Condition and then statement are null, so the depth of the else links is
    // all that is tested.
    for (unsigned i = 0; i < depth; i++) chain = new VeriConditionalStatement(nullptr, nullptr, chain);
    delete chain;
    // Getting here at all is the result; a stack overflow would have ended the process in the
    // delete.
    SUCCEED();
}

} // namespace
