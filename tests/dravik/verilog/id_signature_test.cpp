// Structural signatures of the identifier classes: the recipes per class, the recursion
// guards that break cycles, and the hierarchy-signature mode with its type-id cache.
#include <gtest/gtest.h>

#include <string>

#include "HashKinds.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "tree_test_support.h"

namespace {

class IdSignatureTest : public TreeBaseTest {
protected:
    void TearDown() override
    {
        VeriNode::_in_hier_tree_signature = 0;
        delete VeriNode::_type_id_signature_cache;
        VeriNode::_type_id_signature_cache = nullptr;
        TreeBaseTest::TearDown();
    }
};

unsigned Mix(unsigned h, unsigned x) { return h * 33u + x; }

// A data type or expression with a chosen signature (both kinds).
class SignedNode : public VeriDataType {
public:
    explicit SignedNode(unsigned signature) : VeriDataType(0), _signature(signature) {}
    unsigned CalculateSignature() const override { return _signature; }
    unsigned CalculateElabSignature() const override { return _signature + 1; }

private:
    unsigned _signature;
};

// An initial value that refers to the identifier it belongs to.
class SelfReference : public VeriDataType {
public:
    SelfReference() : VeriDataType(0) {}
    unsigned CalculateSignature() const override { return id ? id->CalculateSignature() + 7 : 7; }
    unsigned CalculateElabSignature() const override { return id ? id->CalculateElabSignature() + 7 : 7; }
    const VeriIdDef *id = nullptr;
};

TEST_F(IdSignatureTest, StartAndSimpleRecipes)
{
    VeriLetId let(Strings::dup("a"));
    EXPECT_EQ(let.CalculateSignature(), 0xC002CD19u);
    EXPECT_EQ(let.CalculateElabSignature(), 0xC002CD19u);
    // An unnamed identifier mixes no name at all.
    VeriLetId unnamed(nullptr);
    EXPECT_EQ(unnamed.CalculateSignature(), static_cast<unsigned>(ID_VeriLetId));

    // A block without an unsuffixed name mixes only its generated-name flag.
    VeriBlockId block(Strings::dup("b"));
    const unsigned block_start = Mix(ID_VeriBlockId, HashString("b"));
    EXPECT_EQ(block.CalculateSignature(), Mix(block_start, 0));
    block.SetGeneratedName();
    block.SetOriginalName("blk");
    EXPECT_EQ(block.CalculateSignature(), Mix(Mix(block_start, 1), HashString("blk")));

    // A task and an extern fork-join task of one name differ by their class ids only.
    VeriTaskId task(Strings::dup("t"));
    VeriExternForkjoinTaskId forkjoin(Strings::dup("t"));
    unsigned power = 1;
    for (unsigned i = 0; i < 7; i++) power *= 33u;   // the name and six flags
    EXPECT_EQ(task.CalculateSignature() - forkjoin.CalculateSignature(),
              (static_cast<unsigned>(ID_VeriTaskId) - static_cast<unsigned>(ID_VeriExternForkjoinTaskId)) * power);
}

TEST_F(IdSignatureTest, VariablesSignAlikeAcrossDataTypesOutsideHierarchyMode)
{
    SignedNode logic(100), bit(200);
    VeriVariable x(Strings::dup("x")), y(Strings::dup("x"));
    x.SetDataType(&logic);
    y.SetDataType(&bit);
    EXPECT_EQ(x.CalculateSignature(), y.CalculateSignature());
    EXPECT_EQ(x.CalculateElabSignature(), y.CalculateElabSignature());
    VeriNode::_in_hier_tree_signature = 1;
    EXPECT_NE(x.CalculateElabSignature(), y.CalculateElabSignature());
    EXPECT_EQ(x.CalculateSignature(), y.CalculateSignature());

    // The fields that do enter: direction and type token.
    VeriVariable in(Strings::dup("x"));
    in.SetDir(VERI_INPUT);
    EXPECT_NE(in.CalculateSignature(), x.CalculateSignature());
    VeriVariable reg(Strings::dup("x"));
    reg.SetType(VERI_REG);
    EXPECT_NE(reg.CalculateSignature(), x.CalculateSignature());
}

TEST_F(IdSignatureTest, SelfReferenceContributesZeroAndGuardsAreCleared)
{
    VeriNode::_in_hier_tree_signature = 1;
    VeriVariable v(Strings::dup("v"));
    SelfReference *init = new SelfReference;
    init->id = &v;
    v.SetInitialValueField(init);
    const unsigned first = v.CalculateElabSignature();
    EXPECT_EQ(first, v.CalculateElabSignature());
    EXPECT_FALSE(v.HasRecursionGuard());
    // The inner visit answered 0, so the initial value contributed 7.
    const unsigned start = Mix(ID_VeriVariable, HashString("v"));
    EXPECT_EQ(first, Mix(Mix(Mix(Mix(start, 7), 0), 0), 0));
    EXPECT_EQ(v.CalculateSignature(), v.CalculateSignature());
    EXPECT_EQ(v.CalculateSignature(), 0xC4B85B99u);

    VeriParamId p(Strings::dup("P"));
    SelfReference *value = new SelfReference;
    value->id = &p;
    p.SetInitialValueField(value);
    EXPECT_EQ(p.CalculateSignature(), p.CalculateSignature());
    EXPECT_EQ(p.CalculateSignature(), 0xBACA5FDEu);
    EXPECT_FALSE(p.HasRecursionGuard());
}

TEST_F(IdSignatureTest, InstanceConnectionsSkipNulls)
{
    Array *with_nulls = new Array(4);
    with_nulls->InsertLast(new SignedNode(5));
    with_nulls->InsertLast(nullptr);
    with_nulls->InsertLast(new SignedNode(6));
    Array *without = new Array(2);
    without->InsertLast(new SignedNode(5));
    without->InsertLast(new SignedNode(6));
    VeriInstId a(Strings::dup("u"), nullptr, with_nulls);
    VeriInstId b(Strings::dup("u"), nullptr, without);
    EXPECT_EQ(a.CalculateSignature(), b.CalculateSignature());
    EXPECT_EQ(a.CalculateElabSignature(), b.CalculateElabSignature());
}

TEST_F(IdSignatureTest, TypeIdsAreCachedOnlyInHierarchyMode)
{
    VeriTypeId t(Strings::dup("t"));
    const unsigned before = t.CalculateElabSignature();
    t.SetTypeIdFlag2();
    const unsigned after = t.CalculateElabSignature();
    EXPECT_NE(before, after);

    VeriNode::_in_hier_tree_signature = 1;
    VeriNode::_type_id_signature_cache = new Map(POINTER_HASH);
    const unsigned cached = t.CalculateElabSignature();
    t.SetForwardTypedef();
    EXPECT_EQ(t.CalculateElabSignature(), cached);
    EXPECT_NE(t.CalculateSignature(), VeriTypeId(Strings::dup("t")).CalculateSignature());
}

} // namespace
