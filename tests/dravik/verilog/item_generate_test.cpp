// Instantiations, generate constructs and bind directives as the parser builds them: their
// identifier links, the internal labels of generate scopes, the dissolving of a loop body
// block, the library binding of instantiations and deep if-generate chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriUserLibrary.h"
#include "items_helpers.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

// Adds nothing to the base fixture; the separate name keeps these tests apart from the library
// tests below, which need their own reader state.
class ItemGenerateTest : public ItemTest {};

using B = ItemBuilder;

// Reads the scope's own table and does not walk to enclosing scopes, so a null result means the
// name was not declared right here. A null scope or a scope without a table also gives null, which
// lets callers compare the result directly.
VeriIdDef *Own(const VeriScope *scope, const char *name)
{
    const Map *decls = scope ? scope->GetDeclarations() : nullptr;
    return decls ? static_cast<VeriIdDef *>(decls->GetValue(name)) : nullptr;
}

// Each call builds a new tree for 'assign target = value', so the result can be handed to one
// owner and must not be placed in two trees.
VeriModuleItem *Assign(const char *target, const char *value)
{
    return new VeriContinuousAssign(nullptr, nullptr, B::Nodes({new VeriNetRegAssign(B::Ref(target), B::Ref(value))}));
}

TEST_F(ItemGenerateTest, GenerateCaseReportsEveryExtraDefault)
{
    ItemBuilder b;
    // AtLine runs before the item and its assignment are created, so both carry the given line.
    // The conditions array is an argument and therefore already exists by then.
    auto item = [&b](Array *conditions, unsigned line) {
        AtLine(line);
        return new VeriGenerateCaseItem(conditions, Assign("a", "b"), b.NewScope());
    };
    Array *items = B::Nodes({item(B::Nodes({B::Int(0)}), 2), item(nullptr, 3), item(new Array(1), 4), item(nullptr, 5)});
    AtLine(1);
    VeriGenerateCase *gen = new VeriGenerateCase(VERI_CASE, B::Ref("s"), items);
    b.Add(gen);
    // 'case (s) 0: ...; default: ...; default: ...; default: ...; endcase'
    ASSERT_EQ(Ids(), (std::vector<std::string>{"VERI-1020", "VERI-1020"}));
    EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), 4u);
    EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[1].location), 5u);
    EXPECT_TRUE(gen->IsGenerateConditional());
    EXPECT_TRUE(gen->IsHierarchyItem());
    const VeriGenerateCaseItem *first = static_cast<VeriGenerateCaseItem *>(items->At(0));
    EXPECT_TRUE(first->LocalScope()->GetFlags() & 2u);   // a generate scope
}

TEST_F(ItemGenerateTest, GenerateBlocksDeclareTheirInternalLabel)
{
    ItemBuilder b;
    VeriBlockId *label = b.Declare(new VeriBlockId(Strings::dup("g")));
    VeriScope *scope = b.NewScope();
    VeriGenerateBlock *block = new VeriGenerateBlock(label, B::Nodes({Assign("a", "b")}), scope);
    b.Add(block);
    // Building the block ties three objects together: the label leads to the block, the scope is
    // owned by the label, and the label leads back to the scope.
    EXPECT_EQ(label->GetModuleItem(), block);
    EXPECT_EQ(scope->Owner(), label);
    EXPECT_EQ(label->ScopeOfDeclaredItem(), scope);
    // The internal label starts with a space, which a Verilog identifier cannot contain, so it
    // never collides with a name from the source. It is declared inside the block's scope, while
    // the visible label 'g' lives in the unit scope.
    VeriIdDef *hidden = Own(scope, " gen_block_label");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetModuleItem(), block);
    // The internal label has no place in the source, hence the zero location.
    EXPECT_EQ(hidden->Linefile(), 0u);
    EXPECT_TRUE(scope->GetFlags() & 2u);
    // The block was built with one item, so an accepted add returns 1 and leaves two.
    EXPECT_EQ(block->AddModuleItem(Assign("c", "d"), 0, 1), 1u);
    EXPECT_EQ(block->GetItems()->Size(), 2u);
    b.DeleteUnit();
}

// 'for (genvar i = 0; i < 4; i++) <body>' with the body scope the parser gives.
struct LoopCase {
    // Only shown in the trace when a row fails; nothing parses it. The tree is built from the
    // other fields and must be kept in step with this text by hand.
    const char *source;
    unsigned body;          // 0 a labelled block, 1 an unlabelled block, 2 an empty unlabelled block, 3 one item
    unsigned naming;        // veri_create_name_for_unnamed_gen_block
    unsigned warned_at;     // 0 none, 1 the loop, 2 the body item
};

TEST_F(ItemGenerateTest, LoopsTakeTheirBodyBlockApart)
{
    // Rows two and three have the same source and differ only in the naming setting: with 0 the
    // missing label is reported, with 1 it is not. The last row has no block at all, and its
    // message is placed on the item instead of the loop.
    const LoopCase cases[] = {
        {"for (...) begin : blk assign a = b; end", 0, 0, 0},
        {"for (...) begin assign a = b; end", 1, 0, 1},
        {"for (...) begin assign a = b; end", 1, 1, 0},
        {"for (...) begin end", 2, 0, 1},
        {"for (...) assign a = b;", 3, 0, 2},
    };
    for (const LoopCase &c : cases) {
        SCOPED_TRACE(std::string(c.source) + (c.naming ? " with naming" : ""));
        // Messages accumulate across rows otherwise, and the exact comparisons below would see
        // those of earlier rows.
        ResetMessagePrinterForTest();
        // The setting is global, so each row writes it, including rows that want 0; the last row
        // leaves it at 0.
        RuntimeVariables::SetInt("veri_create_name_for_unnamed_gen_block", c.naming);
        ItemBuilder b;
        VeriScope *loop_scope = b.NewScope();
        // The same body scope is given to the block and to the loop. It therefore stays in use
        // after the block is taken apart, with its parent still being the loop scope.
        VeriScope *body_scope = new VeriScope(loop_scope, nullptr);
        VeriBlockId *label = c.body == 0 ? b.Declare(new VeriBlockId(Strings::dup("blk")), loop_scope) : nullptr;
        AtLine(3);
        VeriModuleItem *inner = c.body == 2 ? nullptr : Assign("a", "b");
        VeriModuleItem *body = inner;
        if (c.body < 3) {
            body = new VeriGenerateBlock(label, inner ? B::Nodes({inner}) : nullptr, body_scope);
            // A single comment is attached to the block so that the test can see where it ends up
            // once the block is gone.
            body->AddComments(B::Nodes({new VeriCommentNode(0)}), 0);
        }
        AtLine(2);
        VeriGenerateFor *loop = new VeriGenerateFor(new VeriGenVarAssign(Strings::dup("i"), B::Int(0), 0), B::Ref("c"),
                                                    new VeriGenVarAssign(Strings::dup("i"), B::Int(1), VERI_PLUS_ASSIGN),
                                                    nullptr, B::Nodes({body}), body_scope, loop_scope);
        b.Add(loop);
        // The loop takes over the label of the dissolved block. Without a label this compares null
        // with null, so an unlabelled loop must not invent an identifier.
        EXPECT_EQ(loop->GetId(), label);
        if (label) {
            EXPECT_EQ(label->GetModuleItem(), loop);
        }
        // The loop must hold the assignment directly, not the block around it: one item when there
        // is a body, none for 'begin end'. For the empty body a null array and an empty one are
        // equally accepted.
        ASSERT_EQ(loop->GetItems() ? loop->GetItems()->Size() : 0u, inner ? 1u : 0u);
        if (inner) {
            EXPECT_EQ(loop->GetItems()->At(0), inner);
        }
        // A generate block declares this label in its scope when it is built, so taking the block
        // apart has to remove it again. In its place the scope gets a loop label that leads to the
        // loop.
        EXPECT_EQ(Own(body_scope, " gen_block_label"), nullptr);
        ASSERT_NE(Own(body_scope, " gen_loop_label"), nullptr);
        EXPECT_EQ(Own(body_scope, " gen_loop_label")->GetModuleItem(), loop);
        EXPECT_TRUE(body_scope->GetFlags() & 2u);
        EXPECT_TRUE(loop_scope->GetFlags() & 2u);
        if (c.body < 3) {
            // The block's comments go to its first item, or to the loop when it has none.
            const VeriTreeNode *holder = inner ? static_cast<VeriTreeNode *>(inner) : loop;
            ASSERT_NE(holder->GetComments(), nullptr);
            EXPECT_EQ(holder->GetComments()->Size(), 1u);
        }
        if (!c.warned_at) {
            EXPECT_TRUE(Ids().empty());
            continue;
        }
        // Asserting the exact list also guarantees that there is an element 0 for the location
        // check that follows.
        ASSERT_EQ(Texts(), (std::vector<std::string>{"VERI-1212 block identifier is required on this block"}));
        EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), c.warned_at == 1 ? 2u : 3u);
        // No identifier 'i' was declared in the scopes built here, so the loop has none to report.
        EXPECT_EQ(loop->GetLoopIndexId(), nullptr);
    }
}

TEST_F(ItemGenerateTest, ConditionalsMarkTheirBranchScopes)
{
    ItemBuilder b;
    VeriScope *then_scope = b.NewScope(), *else_scope = b.NewScope();
    VeriGenerateConditional *gen =
        new VeriGenerateConditional(B::Ref("c"), Assign("a", "b"), Assign("a", "c"), then_scope, else_scope);
    b.Add(gen);
    // Bit 2 is the same generate scope mark that case items, blocks and loops set. Both branches
    // must get it, not just the one that is tried first.
    EXPECT_TRUE(then_scope->GetFlags() & 2u);
    EXPECT_TRUE(else_scope->GetFlags() & 2u);
    EXPECT_TRUE(gen->IsHierarchyItem());
}

// 'if (c) ... else if (c) ... else if ...' as deep as the parser accepts.
TEST_F(ItemGenerateTest, DeepElseIfGenerateChainsDelete)
{
    ItemBuilder b;
    VeriModuleItem *chain = nullptr;
    // The chain grows from the innermost 'if' outwards: the first pass has no else branch and no
    // scope, and each later pass wraps the chain so far as its else branch.
    for (unsigned i = 0; i < 100000; i++) {
        VeriScope *else_scope = chain ? b.NewScope() : nullptr;
        chain = new VeriGenerateConditional(nullptr, nullptr, chain, nullptr, else_scope);
    }
    Set names(STRING_HASH);
    // The result set is not examined, since the chain instantiates nothing. What counts is that
    // the walk returns: a walk with one nested call per level would need 100000 stack frames here.
    chain->CollectInstantiatedUnits(&names, nullptr, nullptr);
    // The chain was never added to the unit, so the test deletes it. Deletion has the same depth
    // problem as the walk above.
    delete chain;
    SUCCEED();
}

TEST_F(ItemGenerateTest, InstantiationsLinkTheirInstances)
{
    ItemBuilder b;
    VeriInstId *u1 = b.Declare(new VeriInstId(Strings::dup("u1"), nullptr, nullptr));
    VeriInstId *u2 = b.Declare(new VeriInstId(Strings::dup("u2"), nullptr, nullptr));
    // The first instance is passed on its own and the rest as an array. The constructor joins them
    // in source order, so 'u1' comes at index 0 and 'u2' after it.
    VeriModuleInstantiation *inst =
        new VeriModuleInstantiation(Strings::dup("sub"), nullptr, B::Nodes({B::Int(4)}), u1, B::Nodes({u2}));
    b.Add(inst);
    EXPECT_EQ(inst->GetInstances()->Size(), 2u);
    EXPECT_EQ(inst->GetInstances()->At(0), u1);
    EXPECT_EQ(u1->GetModuleInstantiation(), inst);
    EXPECT_TRUE(inst->IsMultipleInstantiation());
    EXPECT_STREQ(inst->GetInstantiatedUnitName(), "sub");
    EXPECT_EQ(inst->AsModuleInstantiation(), inst);
    EXPECT_EQ(inst->GetParameterValues()->Size(), 1u);

    VeriInstId *g1 = b.Declare(new VeriInstId(Strings::dup("g1"), nullptr, nullptr));
    VeriInstId *g2 = b.Declare(new VeriInstId(Strings::dup("g2"), nullptr, nullptr));
    // This gate is not added to the unit, unlike 'bare', because the test deletes it below.
    VeriGateInstantiation *gate = new VeriGateInstantiation(VERI_AND, nullptr, nullptr, g1, B::Nodes({g2}));
    VeriGateInstantiation *bare = new VeriGateInstantiation(VERI_OR, nullptr, nullptr, nullptr, nullptr);
    b.Add(bare);
    EXPECT_EQ(gate->GetInstances()->At(0), g1);
    EXPECT_EQ(g2->GetModuleInstantiation(), gate);
    EXPECT_TRUE(gate->IsMultipleGateInstantiation());
    EXPECT_EQ(gate->GetGateType(), static_cast<unsigned>(VERI_AND));
    EXPECT_EQ(bare->GetIds(), nullptr);   // no array of its own
    // The unit scope holds the instance identifiers, so they outlive the gate. Its deletion must
    // clear their link back to it, or 'g1' would point to freed memory.
    delete gate;
    EXPECT_EQ(g1->GetModuleInstantiation(), nullptr);
    EXPECT_EQ(b.UnitScope()->FindLocal("g1"), g1);
}

// Libraries and the work library are global reader state, so the reader is reset both before and
// after each test. The work library is fetched after the reset, and teardown runs in the opposite
// order of setup.
class InstantiationLibraryTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        ResetReader();
        work = veri_file::GetLibrary("work", 1);
        veri_file::SetWorkLibrary(work);
    }
    void TearDown() override
    {
        ResetReader();
        ItemTest::TearDown();
    }

    // A unit 'top' instantiating 'sub' (and, nested in it, a unit 'inner' that it also
    // instantiates), built while the present user library is in force.
    VeriModule *MakeTop()
    {
        VeriModuleId *id = new VeriModuleId(Strings::dup("top"));
        VeriScope *scope = new VeriScope(static_cast<VeriScope *>(nullptr), id);
        // Just the identifier is declared, without a module body. That is enough for the name to
        // count as declared in the unit.
        VeriModuleId *inner = new VeriModuleId(Strings::dup("inner"));
        scope->Declare(inner);
        VeriInstId *u1 = new VeriInstId(Strings::dup("u1"), nullptr, nullptr);
        VeriInstId *u2 = new VeriInstId(Strings::dup("u2"), nullptr, nullptr);
        scope->Declare(u1);
        scope->Declare(u2);
        // Both instantiations have the same form, so a difference in how they are recorded comes
        // from 'inner' being declared in the scope. The tests read 'sub' at index 0, so keep this
        // order.
        Array *items = B::Nodes({new VeriModuleInstantiation(Strings::dup("sub"), nullptr, nullptr, u1, nullptr),
                                 new VeriModuleInstantiation(Strings::dup("inner"), nullptr, nullptr, u2, nullptr)});
        return new VeriModule(id, nullptr, nullptr, items, scope);
    }

    VeriLibrary *work = nullptr;
};

TEST_F(InstantiationLibraryTest, UnitsAddedUnderAUselibLibraryRecordWhatTheyInstantiate)
{
    VeriUserLibrary *user = new VeriUserLibrary(1);
    user->AddUselibDir("nowhere");
    veri_file::AddLibrary(user);
    // An instantiation takes the present user library when it is built, so this must come before
    // MakeTop.
    VeriUserLibrary::SetPresent(user);
    VeriModule *top = MakeTop();
    const VeriModuleItem *first = static_cast<VeriModuleItem *>(top->GetItems()->At(0));
    EXPECT_EQ(first->GetLibrary(), user);
    // Once added, the module is left to the library; deleting it here as well would free it twice.
    ASSERT_EQ(work->AddModule(top), 1u);
    EXPECT_TRUE(user->IsPending("sub"));
    EXPECT_FALSE(user->HasPendingEntry("inner"));   // declared in the unit itself
    // Names are compared by content and visited libraries by address. Unlike the pending entries,
    // the collected names include 'inner', since it is instantiated even though no library has to
    // supply it.
    Set names(STRING_HASH), visited(POINTER_HASH);
    top->CollectInstantiatedUnits(&names, &visited, nullptr);
    EXPECT_TRUE(names.Get("sub"));
    EXPECT_TRUE(names.Get("inner"));
    EXPECT_TRUE(visited.Get(user));
}

TEST_F(InstantiationLibraryTest, OptionlessUserLibrariesAreRebound)
{
    VeriUserLibrary *user = new VeriUserLibrary(1);   // no options: rebound to the given library
    veri_file::AddLibrary(user);
    VeriUserLibrary::SetPresent(user);
    VeriModule *top = MakeTop();
    VeriUserLibrary *target = new VeriUserLibrary(1);
    target->AddUselibDir("elsewhere");
    veri_file::AddLibrary(target);
    // The instantiation was built under 'user'. The update must move its reference to 'target' and
    // put the pending entry there, leaving none behind in 'user'.
    top->UpdateLibraryReference(target, top->LocalScope());
    const VeriModuleItem *first = static_cast<VeriModuleItem *>(top->GetItems()->At(0));
    EXPECT_EQ(first->GetLibrary(), target);
    EXPECT_TRUE(target->IsPending("sub"));
    EXPECT_FALSE(user->HasPendingEntry("sub"));
    // This module was not added to a library, so the test still owns it.
    delete top;
}

TEST_F(ItemGenerateTest, BindDirectives)
{
    ItemBuilder b;
    VeriInstId *c1 = b.Declare(new VeriInstId(Strings::dup("c1"), nullptr, nullptr));
    VeriModuleInstantiation *inst = new VeriModuleInstantiation(Strings::dup("chk"), nullptr, nullptr, c1, nullptr);
    // The long form gives the target's name and a list of its instances separately, here 'top' and
    // 'i1'.
    VeriBindDirective *bind = new VeriBindDirective(Strings::dup("top"), B::Nodes({B::Ref("i1")}), inst, b.NewScope());
    b.Add(bind);
    EXPECT_STREQ(bind->GetBindTargetName(), "top");
    EXPECT_EQ(bind->GetTargetInstances()->Size(), 1u);
    EXPECT_FALSE(bind->IsProcessed());
    bind->SetProcessed();
    EXPECT_TRUE(bind->IsProcessed());
    Set names(STRING_HASH);
    // The walk has to go through the directive into the instantiation it holds to find 'chk'.
    bind->CollectInstantiatedUnits(&names, nullptr, nullptr);
    EXPECT_TRUE(names.Get("chk"));
    // The short form has a single name, which is kept as the one target instance, so there is no
    // separate target name to return.
    VeriBindDirective *short_form = new VeriBindDirective(B::Ref("top.i1"), nullptr, nullptr);
    b.Add(short_form);
    EXPECT_EQ(short_form->GetBindTargetName(), nullptr);
    EXPECT_EQ(short_form->GetTargetInstances()->Size(), 1u);
}

} // namespace
