// Usage marks of identifiers: one-hot and RAM candidates, linked rings with their tables
// of assigned constants, the evaluating mark, constraints, renaming, and what a
// prototype identifier forwards to its actual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "tree_test_support.h"

namespace {

class IdMarksTest : public TreeBaseTest {
protected:
    void TearDown() override
    {
        RuntimeVariables::SetInt("veri_create_onehot_fsms", 1);
        TreeBaseTest::TearDown();
    }
};

std::vector<std::string> Table(const Map *table)
{
    std::vector<std::string> pairs;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next())
        pairs.push_back(std::string(static_cast<char *>(item->Key())) + "=" +
                        (item->Value() ? static_cast<char *>(item->Value()) : "-"));
    return pairs;
}

TEST_F(IdMarksTest, OnehotAndRamCandidatesStayClearOnceCleared)
{
    VeriVariable v(Strings::dup("v"));
    v.CheckOnehotEncoding();
    EXPECT_EQ(v.CanBeOnehot(), 1u);
    RuntimeVariables::SetInt("veri_create_onehot_fsms", 0);
    EXPECT_EQ(v.CanBeOnehot(), 0u);
    VeriVariable off(Strings::dup("off"));
    off.CheckOnehotEncoding();
    RuntimeVariables::SetInt("veri_create_onehot_fsms", 1);
    EXPECT_EQ(off.CanBeOnehot(), 0u);   // left untouched while switched off

    VeriVariable cleared(Strings::dup("c"));
    cleared.ClearOnehotCandidate();
    cleared.CheckOnehotEncoding();
    EXPECT_EQ(cleared.CanBeOnehot(), 0u);

    struct Case {
        void (VeriIdDef::*set)();
        void (VeriIdDef::*clear)();
        unsigned (VeriIdDef::*is)() const;
    } cases[] = {
        {&VeriIdDef::SetDualPortRamCandidate, &VeriIdDef::ClearDualPortRamCandidate, &VeriIdDef::IsDualPortRamCandidate},
        {&VeriIdDef::SetMultiPortRamCandidate, &VeriIdDef::ClearMultiPortRamCandidate,
         &VeriIdDef::IsMultiPortRamCandidate},
    };
    for (const Case &c : cases) {
        VeriVariable ram(Strings::dup("m"));
        (ram.*c.set)();
        EXPECT_EQ((ram.*c.is)(), 1u);
        (ram.*c.clear)();
        (ram.*c.set)();
        EXPECT_EQ((ram.*c.is)(), 0u);
        EXPECT_EQ(ram.IsRamCandidateVetoed(), 1u);
    }

    // Usage bits and their reset; the one-hot decision survives the reset.
    v.SetUsedBoth();
    v.SetAssignedBit19();
    v.SetUsageBit21();
    EXPECT_EQ(v.IsUsed() + v.IsUsedSecondBit() + v.IsAssigned() + v.IsAssignedBit19() + v.IsUsageBit21(), 5u);
    v.ResetVarUsageFlags();
    EXPECT_EQ(v.IsUsed() + v.IsUsedSecondBit() + v.IsAssigned() + v.IsAssignedBit19() + v.IsUsageBit21(), 0u);
    EXPECT_EQ(v.CanBeOnehot(), 1u);
}

TEST_F(IdMarksTest, MergedRingsShareOneTable)
{
    VeriVariable a(Strings::dup("a")), b(Strings::dup("b")), c(Strings::dup("c")), d(Strings::dup("d"));
    for (VeriVariable *v : {&a, &b, &c, &d}) v->CheckOnehotEncoding();
    VeriIntVal zero(0), one(1), two(2);
    a.SetValueExpression(&zero);
    a.SetValueExpression(&one);
    c.SetValueExpression(&one);
    c.SetValueExpression(&two);
    a.MergeVariableInfo(&b);   // ring a-b holding a's table
    c.MergeVariableInfo(&d);   // ring c-d holding c's table
    b.MergeVariableInfo(&d);
    // One table with the union, the first value winning, seen from every member.
    ASSERT_NE(a.GetAssignedConstants(), nullptr);
    EXPECT_EQ(Table(a.GetAssignedConstants()), (std::vector<std::string>{"0=-", "1=-", "2=-"}));
    for (VeriVariable *v : {&b, &c, &d}) EXPECT_EQ(v->GetAssignedConstants(), a.GetAssignedConstants());
    // One ring of four: merging with a member changes nothing.
    a.MergeVariableInfo(&c);
    unsigned members = 1;
    for (VeriVariable *v = a.GetLinkedVariable(); v && v != &a; v = v->GetLinkedVariable()) members++;
    EXPECT_EQ(members, 4u);

    // Clearing the candidate dissolves the ring.
    b.ClearOnehotCandidate();
    for (VeriVariable *v : {&a, &b, &c, &d}) {
        EXPECT_EQ(v->CanBeOnehot(), 0u) << v->Name();
        EXPECT_EQ(v->GetLinkedVariable(), nullptr) << v->Name();
    }

    // A variable alone, linked to itself, answers without looping; a member that goes
    // leaves the ring closed behind it.
    VeriVariable self(Strings::dup("s"));
    self.SetLinkedVariable(&self);
    EXPECT_EQ(self.GetAssignedConstants(), nullptr);
    self.SetLinkedVariable(nullptr);
    VeriVariable x(Strings::dup("x")), y(Strings::dup("y"));
    x.CheckOnehotEncoding();
    y.CheckOnehotEncoding();
    {
        VeriVariable z(Strings::dup("z"));
        z.CheckOnehotEncoding();
        x.MergeVariableInfo(&y);
        x.MergeVariableInfo(&z);
    }
    EXPECT_EQ(x.GetLinkedVariable(), &y);
    EXPECT_EQ(y.GetLinkedVariable(), &x);
}

TEST_F(IdMarksTest, AssignedEnumLiteralsAndLiteralsAreRecorded)
{
    VeriNode::SetAnalysisMode(5);
    VeriParamId *s0 = new VeriParamId(Strings::dup("S0"));
    VeriParamId *s1 = new VeriParamId(Strings::dup("S1"));
    s1->SetInitialValueField(new VeriIntVal(5));
    VeriParamId *s2 = new VeriParamId(Strings::dup("S2"));
    Array *ids = new Array(3);
    for (VeriParamId *p : {s0, s1, s2}) ids->InsertLast(p);
    VeriEnum *type = new VeriEnum(0, 0, nullptr, ids, nullptr);
    ASSERT_TRUE(s2->IsEnumLiteral());

    VeriVariable state(Strings::dup("state"));
    state.CheckOnehotEncoding();
    VeriIdRef r0(Strings::dup("S0")), r1(Strings::dup("S1")), r2(Strings::dup("S2"));
    r0.SetId(s0);
    r1.SetId(s1);
    r2.SetId(s2);
    for (VeriIdRef *r : {&r2, &r0, &r1}) state.SetValueExpression(r);
    VeriConstVal xs("4'bx1x0", 399);
    state.SetValueExpression(&xs);
    EXPECT_EQ(Table(state.GetAssignedConstants()), (std::vector<std::string>{"6=S2", "0=S0", "5=S1"}));
    EXPECT_EQ(state.CanBeOnehot(), 1u);
    // Another variable assigned: no state machine.
    VeriVariable other(Strings::dup("other"));
    VeriIdRef ro(Strings::dup("other"));
    ro.SetId(&other);
    state.SetValueExpression(&ro);
    EXPECT_EQ(state.CanBeOnehot(), 0u);
    delete type;
    for (VeriParamId *p : {s0, s1, s2}) delete p;
}

TEST_F(IdMarksTest, ParameterMarksAndConstraints)
{
    VeriParamId plain(Strings::dup("P"));
    EXPECT_EQ(plain.CanBeOnehot(), 1u);
    VeriParamId literal(Strings::dup("L"));
    literal.SetInitialValueField(new VeriIntVal(3));
    EXPECT_EQ(literal.CanBeOnehot(), 1u);
    VeriParamId name(Strings::dup("N"));
    name.SetInitialValueField(new VeriIdRef(Strings::dup("q")));
    EXPECT_EQ(name.CanBeOnehot(), 0u);

    plain.SetEvaluating();
    EXPECT_EQ(plain.IsEvaluating(), 1u);
    plain.ClearEvaluating();
    EXPECT_EQ(plain.IsEvaluating(), 0u);

    // A type parameter is marked per actual: a later actual is not under evaluation.
    VeriParamId type(Strings::dup("T"));
    type.SetTypeParam();
    type.ClearEvaluating();   // nothing to clear
    VeriDataType *a = new VeriDataType(VERI_LOGIC);
    VeriDataType *b = new VeriDataType(VERI_BIT);
    type.SetActualType(a);
    type.SetEvaluating();
    EXPECT_EQ(type.IsEvaluating(), 1u);
    type.SetActualType(b);
    EXPECT_EQ(type.IsEvaluating(), 0u);
    type.SetActualType(a);
    type.ClearEvaluating();
    EXPECT_EQ(type.IsEvaluating(), 0u);
    type.SetActualType(nullptr);
    delete a;
    delete b;

    // Identifiers that keep a constraint own it; a prototype hands none out.
    VeriGenVarId genvar(Strings::dup("g"));
    VeriConstraint *c = new VeriConstraint;
    genvar.SetConstraint(c);
    genvar.SetConstraint(new VeriConstraint);   // the first is deleted
    delete genvar.TakeConstraint();
    EXPECT_EQ(genvar.GetConstraint(), nullptr);
}

TEST_F(IdMarksTest, ReplaceNameRekeysTheScope)
{
    VeriScope scope(nullptr, nullptr);
    VeriVariable *v = new VeriVariable(Strings::dup("old"));
    ASSERT_TRUE(scope.Declare(v));
    EXPECT_EQ(v->ReplaceName(Strings::dup("new")), 1u);
    EXPECT_STREQ(v->Name(), "new");
    EXPECT_EQ(scope.FindLocal("new"), v);
    EXPECT_EQ(scope.FindLocal("old"), nullptr);

    // An identifier that opens a scope keeps its name; the caller keeps the string.
    VeriBlockId block(Strings::dup("blk"));
    VeriScope inner(nullptr, &block);
    ASSERT_EQ(block.ScopeOfDeclaredItem(), &inner);
    char *name = Strings::dup("other");
    EXPECT_EQ(block.ReplaceName(name), 0u);
    EXPECT_STREQ(block.Name(), "blk");
    Strings::free(name);
}

TEST_F(IdMarksTest, PrototypeForwardsToItsActual)
{
    VeriPrototypeId proto(Strings::dup("a"));
    proto.SetDir(VERI_INPUT);
    // Unbound: queries answer 0 or null, actions do nothing, its own direction answers.
    EXPECT_EQ(proto.GetEffectiveDataType(), nullptr);
    EXPECT_EQ(proto.GetType(), 0u);
    EXPECT_EQ(proto.DimensionCount(), 0u);
    EXPECT_EQ(proto.GetAssignedConstants(), nullptr);
    proto.SetUsed();
    proto.SetAssigned();
    EXPECT_EQ(proto.IsAssigned(), 0u);
    EXPECT_EQ(proto.IsPort(), 1u);
    EXPECT_EQ(proto.IsInput(), 1u);

    VeriVariable a(Strings::dup("a"));
    VeriDataType *logic = new VeriDataType(VERI_LOGIC);
    a.SetDataType(logic);
    a.SetType(VERI_LOGIC);
    proto.SetActualId(&a);
    EXPECT_EQ(proto.GetDataType(), nullptr);   // not forwarded
    EXPECT_EQ(proto.GetEffectiveDataType(), logic);
    EXPECT_EQ(proto.GetType(), static_cast<unsigned>(VERI_LOGIC));
    proto.SetAssigned();
    EXPECT_EQ(a.IsAssigned(), 1u);
    EXPECT_EQ(proto.IsAssigned(), 1u);
    proto.SetDualPortRamCandidate();
    EXPECT_EQ(a.IsDualPortRamCandidate(), 1u);
    // Its own bit 26, else the actual's.
    EXPECT_EQ(proto.IsVariableBit26(), 0u);
    a.SetVariableBit26();
    EXPECT_EQ(proto.IsVariableBit26(), 1u);
    VeriVariable b(Strings::dup("b"));
    VeriPrototypeId own(Strings::dup("b"));
    own.SetActualId(&b);
    own.SetVariableBit26();
    EXPECT_EQ(own.IsVariableBit26(), 1u);
    EXPECT_EQ(b.IsVariableBit26(), 0u);
    // Ranges handed to a prototype are deleted without a message; unbinding forgets.
    proto.SetDimensions(new VeriRange(new VeriIntVal(3), new VeriIntVal(0)));
    EXPECT_TRUE(RecordedMessages().empty());
    proto.ResetModuleItem();
    EXPECT_EQ(proto.IsAssigned(), 0u);
    a.SetDataType(nullptr);
    delete logic;
}

} // namespace
