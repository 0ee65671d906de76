// Classes, covergroups, clocking blocks, modports, constraints and operator bindings as
// the parser builds them: their member checks, the walks along 'extends' (cycles
// included) and the identifier links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Map.h"
#include "Strings.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "items_helpers.h"

namespace {

class ItemClassTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        VeriNode::SetAnalysisMode(4);
    }
};

using B = ItemBuilder;

// A class identifier with its scope, as the parser declares them.
struct ClassParts {
    VeriTypeId *id;
    VeriScope *scope;
};

ClassParts DeclareClass(ItemBuilder &b, const char *name)
{
    VeriTypeId *id = b.Declare(new VeriTypeId(Strings::dup(name)));
    return {id, b.NewScope(nullptr, id)};
}

// 'function new(); endfunction' (or another method) declared in the class scope.
VeriFunctionDecl *Method(ItemBuilder &b, VeriScope *class_scope, const char *name, VeriName *written = nullptr)
{
    VeriFunctionId *id = b.Declare(new VeriFunctionId(Strings::dup(name)), class_scope);
    VeriScope *scope = b.NewScope(class_scope, id);
    if (written) return new VeriFunctionDecl(0, nullptr, written, new Array(1), nullptr, nullptr, scope, 0);
    return new VeriFunctionDecl(0, nullptr, id, new Array(1), nullptr, nullptr, scope);
}

VeriDataDecl *ParameterDecl(ItemBuilder &b, VeriScope *scope, const char *name, VeriDataType *type, VeriExpression *value)
{
    return new VeriDataDecl(VERI_PARAMETER, type, b.Param(name, value, scope));
}

TEST_F(ItemClassTest, ClassItemsParametersAndConstructors)
{
    ItemBuilder b;
    ClassParts c = DeclareClass(b, "fifo");
    VeriDataDecl *param_item = ParameterDecl(b, c.scope, "DEPTH", nullptr, B::Int(4));
    VeriFunctionDecl *first_new = Method(b, c.scope, "new");
    AtLine(2);
    VeriFunctionDecl *second_new = Method(b, c.scope, "new");
    VeriFunctionDecl *other = Method(b, c.scope, "put");
    AtLine(1);
    ResetMessagePrinterForTest();
    VeriClass *cls = new VeriClass(c.id, B::Nodes({ParameterDecl(b, c.scope, "N", nullptr, B::Int(4))}), nullptr,
                                   B::Nodes({param_item, first_new, second_new, other}), c.scope, nullptr, 0);
    b.Add(cls);
    // 'class fifo #(N = 4); parameter DEPTH = 4; function new ...; function new ...;'
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "VERI-2419 parameter declared as class-item becomes localparam in class 'fifo'",
                           "VERI-1574 multiple definitions of new() in class 'fifo'; using the first one"}));
    EXPECT_EQ(static_cast<VeriIdDef *>(param_item->GetIds()->At(0))->GetKind(), static_cast<unsigned>(VERI_LOCALPARAM));
    EXPECT_EQ(cls->GetConstructor(), first_new->GetId());
    EXPECT_TRUE(first_new->GetId()->IsAutomatic());
    EXPECT_TRUE(other->GetId()->IsAutomatic());
    ASSERT_EQ(cls->GetParameters()->Size(), 1u);
    EXPECT_STREQ(static_cast<VeriIdDef *>(cls->GetParameters()->At(0))->Name(), "N");
    EXPECT_EQ(c.id->GetModuleItem(), cls);
    EXPECT_TRUE(c.id->IsClassOrInterfaceType());
    EXPECT_EQ(cls->GetKeyword(), static_cast<unsigned>(VERI_CLASS));
    EXPECT_EQ(cls->GetUpperScope(), b.UnitScope());
    EXPECT_FALSE(cls->HasTypeParameter());
    EXPECT_TRUE(cls->HasDefaultTypeParameters());
    EXPECT_EQ(cls->FindMemberItem(other->GetId(), 0), other);
    EXPECT_EQ(cls->FindMemberItem(other->GetId(), VERI_CONSTRAINT), nullptr);
    b.DeleteUnit();
}

TEST_F(ItemClassTest, OutOfBlockConstructorsOfAnotherClassAreNotThisClassesOwn)
{
    ItemBuilder b;
    ClassParts other = DeclareClass(b, "other");
    b.Add(new VeriClass(other.id, nullptr, nullptr, nullptr, other.scope, nullptr, 0));
    ClassParts c = DeclareClass(b, "c");
    // 'function other::new();' among the items of c.
    VeriFunctionId *foreign_id = b.Declare(new VeriFunctionId(Strings::dup("new")), other.scope);
    VeriScopeName *written = new VeriScopeName(B::Ref(other.id), Strings::dup("new"), nullptr);
    written->SetReferencedVariable(foreign_id);
    ASSERT_EQ(written->GetId(), foreign_id);
    VeriFunctionDecl *foreign = new VeriFunctionDecl(0, nullptr, written, new Array(1), nullptr, nullptr,
                                                     b.NewScope(c.scope, foreign_id), 0);
    VeriFunctionDecl *own = Method(b, c.scope, "new");
    VeriClass *cls = new VeriClass(c.id, nullptr, nullptr, B::Nodes({foreign, own}), c.scope, nullptr, 0);
    b.Add(cls);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(cls->GetConstructor(), own->GetId());
}

TEST_F(ItemClassTest, ExtendsChainsAndTypeParameters)
{
    ItemBuilder b;
    // class base #(type T = int); class mid extends base; class leaf extends mid;
    ClassParts base = DeclareClass(b, "base");
    VeriDataDecl *t = ParameterDecl(b, base.scope, "T", new VeriDataType(VERI_TYPE), new VeriDataType(VERI_INT));
    VeriClass *base_class = new VeriClass(base.id, B::Nodes({t}), nullptr, nullptr, base.scope, nullptr, 0);
    b.Add(base_class);
    ClassParts mid = DeclareClass(b, "mid");
    VeriClass *mid_class = new VeriClass(mid.id, nullptr, B::Ref(base.id), nullptr, mid.scope, nullptr, 0);
    b.Add(mid_class);
    ClassParts leaf = DeclareClass(b, "leaf");
    VeriClass *leaf_class = new VeriClass(leaf.id, nullptr, B::Ref(mid.id), nullptr, leaf.scope, nullptr, 0);
    b.Add(leaf_class);
    EXPECT_EQ(leaf.scope->GetBaseClassScope(), mid.scope);
    EXPECT_EQ(leaf_class->GetBaseClassItem(), mid_class);
    EXPECT_TRUE(leaf_class->HasTypeParameter());
    EXPECT_TRUE(base_class->HasDefaultTypeParameters());
    unsigned type_param_end = 0;
    EXPECT_EQ(leaf_class->GetRootClassId(&type_param_end), base.id);
    EXPECT_EQ(type_param_end, 0u);

    // class q #(type T); class r extends T: the chain ends in a type parameter.
    ClassParts q = DeclareClass(b, "q");
    VeriParamId *tq = b.Param("T", nullptr, q.scope);
    VeriDataDecl *tq_decl = new VeriDataDecl(VERI_PARAMETER, new VeriDataType(VERI_TYPE), tq);
    VeriClass *r = new VeriClass(q.id, B::Nodes({tq_decl}), B::Ref(tq), nullptr, q.scope, nullptr, 0);
    b.Add(r);
    EXPECT_FALSE(r->HasDefaultTypeParameters());
    EXPECT_EQ(r->GetRootClassId(&type_param_end), nullptr);
    EXPECT_EQ(type_param_end, 1u);
}

TEST_F(ItemClassTest, CyclicExtendsEndsEveryWalk)
{
    // class a extends b; ... class b extends a; ...
    ItemBuilder b;
    ClassParts a = DeclareClass(b, "a");
    ClassParts bb = DeclareClass(b, "b");
    VeriVariable *member = b.Var("m", a.scope);
    VeriClass *class_a = new VeriClass(a.id, nullptr, B::Ref(bb.id), nullptr, a.scope, nullptr, 0);
    VeriClass *class_b = new VeriClass(bb.id, nullptr, B::Ref(a.id), nullptr, bb.scope, nullptr, 0);
    b.Add(class_a);
    b.Add(class_b);
    EXPECT_FALSE(class_a->HasTypeParameter());
    EXPECT_FALSE(class_b->HasTypeParameter());
    unsigned flag = 0;
    EXPECT_EQ(class_a->GetRootClassId(&flag), nullptr);
    EXPECT_EQ(class_b->FindMemberItem(member, 0), nullptr);
    EXPECT_EQ(flag, 0u);
}

TEST_F(ItemClassTest, InterfaceClassesAndClassFlags)
{
    ItemBuilder b;
    ClassParts c = DeclareClass(b, "ic");
    VeriClass *cls = new VeriClass(c.id, nullptr, nullptr, nullptr, c.scope, B::Nodes({B::Ref("other")}), 1);
    b.Add(cls);
    EXPECT_TRUE(cls->GetQualifier(VERI_INTERFACE));
    EXPECT_EQ(cls->GetInterfaceClassNames()->Size(), 1u);
    cls->SetClassInProcess();
    EXPECT_TRUE(cls->IsClassInProcess());
    cls->ClearClassInProcess();
    EXPECT_FALSE(cls->IsClassInProcess());
    cls->SetClassFlag8(3);
    EXPECT_TRUE(cls->IsClassFlag(8));
    cls->SetClassFlag8(2);   // only the lowest bit is stored
    EXPECT_FALSE(cls->IsClassFlag(8));
}

TEST_F(ItemClassTest, CovergroupChecks)
{
    struct Case {
        const char *source;
        const char *sample_name;    // null: no sample function
        unsigned clash;             // the formal x is declared in the sample function's scope too
        unsigned own_sample;        // the covergroup scope declares 'sample'
        std::vector<std::string> messages;
    } cases[] = {
        {"covergroup cg(int x) with function sample(int y);", "sample", 0, 0, {}},
        {"covergroup cg(int x) with function smp(int y);", "smp", 0, 0,
         {"VERI-2083 only predefined method samples can be overridden in a covergroup"}},
        {"covergroup cg(int x) with function sample(int x);", "sample", 1, 0, {"VERI-1116 'x' is already declared"}},
        {"covergroup cg(int x); ... sample ...", nullptr, 0, 1, {"VERI-1116 'sample' is already declared"}},
        {"covergroup cg(int x);", nullptr, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        ItemBuilder b;
        VeriTypeId *id = b.Declare(new VeriTypeId(Strings::dup("cg")));
        VeriScope *scope = b.NewScope(nullptr, id);
        VeriVariable *x = b.Var("x", scope);
        if (c.own_sample) b.Var("sample", scope);
        VeriFunctionDecl *sample = nullptr;
        if (c.sample_name) {
            VeriFunctionId *fid = b.Declare(new VeriFunctionId(Strings::dup(c.sample_name)), scope);
            VeriScope *fscope = new VeriScope(scope, fid);
            if (c.clash) b.Var("x", fscope);
            sample = new VeriFunctionDecl(0, nullptr, fid, new Array(1), nullptr, nullptr, fscope);
        }
        ResetMessagePrinterForTest();
        VeriCovergroup *cg = new VeriCovergroup(id, B::Nodes({new VeriAnsiPortDecl(VERI_INPUT, new VeriDataType(VERI_INT), x)}),
                                                nullptr, sample, nullptr, scope);
        b.Add(cg);
        EXPECT_EQ(Texts(), c.messages);
        EXPECT_TRUE(x->IsCovergroupFormal());
        EXPECT_EQ(id->GetModuleItem(), cg);
        EXPECT_EQ(id->GetType(), static_cast<unsigned>(VERI_COVERGROUP));
        EXPECT_EQ(cg->GetPorts()->Size(), 1u);
        EXPECT_EQ(cg->GetSampleFunction(), sample);
        if (sample) {
            EXPECT_EQ(scope->GetWithScope(), sample->LocalScope());
        }
    }
}

TEST_F(ItemClassTest, CoverpointsOnTheirExpressions)
{
    struct Case {
        const char *source;
        const char *covered;
        unsigned labelled;
        std::vector<std::string> messages;
    } cases[] = {
        {"c: coverpoint v;", "v", 1, {}},
        {"coverpoint v;", "v", 0, {}},
        {"coverpoint option;", "option", 0, {"VERI-1410 object or type with name 'option' already exists in this covergroup scope"}},
        {"c: coverpoint type_option;", "type_option", 1,
         {"VERI-1410 object or type with name 'type_option' already exists in this covergroup scope"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        ItemBuilder b;
        VeriVariable *covered = b.Var(c.covered);
        VeriCoverageSpecId *label = c.labelled ? b.Declare(new VeriCoverageSpecId(Strings::dup("c"))) : nullptr;
        VeriDataType *type = c.labelled ? new VeriDataType(VERI_BIT) : nullptr;
        VeriCoverageSpec *spec = new VeriCoverageSpec(VERI_COVERPOINT, label, B::Ref(covered), nullptr, nullptr,
                                                      b.NewScope(nullptr, label), type);
        b.Add(spec);
        EXPECT_EQ(Texts(), c.messages);
        EXPECT_EQ(covered->IsSecondaryFlag29(), c.labelled ? 0u : 1u);
        EXPECT_TRUE(spec->IsCoverpoint());
        EXPECT_FALSE(spec->IsCross());
        EXPECT_EQ(spec->GetPointList()->Size(), 1u);
        if (label) {
            EXPECT_EQ(label->GetModuleItem(), spec);
            EXPECT_EQ(label->GetDataType(), type);
        }
        // An unresolved reference to 'option' is reported too.
    }
    ResetMessagePrinterForTest();
    VeriCoverageSpec unresolved(VERI_COVERPOINT, nullptr, B::Ref("option"), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"VERI-1410"}));
    VeriCoverageSpec cross(VERI_CROSS, nullptr, B::Nodes({B::Ref("a"), B::Ref("b")}), nullptr, nullptr, nullptr);
    EXPECT_TRUE(cross.IsCross());
    EXPECT_EQ(cross.GetType(), static_cast<unsigned>(VERI_CROSS));
}

TEST_F(ItemClassTest, ClockingModportConstraintAndOperatorLinks)
{
    ItemBuilder b;
    VeriClockingId *cb = b.Declare(new VeriClockingId(Strings::dup("cb")));
    VeriClockingDecl *clocking = new VeriClockingDecl(cb, B::Ref("clk"), nullptr, b.NewScope(nullptr, cb));
    b.Add(clocking);
    EXPECT_EQ(cb->GetModuleItem(), clocking);
    VeriClockingId *cb2 = b.Declare(new VeriClockingId(Strings::dup("cb2")));
    b.Add(new VeriClockingDecl(cb2, B::Ref("clk"), nullptr, nullptr));   // no scope: no link
    EXPECT_EQ(cb2->GetModuleItem(), nullptr);

    // 'modport mp(input a, output b, import task t);'
    VeriModportId *mp = b.Declare(new VeriModportId(Strings::dup("mp")));
    VeriScope *mp_scope = b.NewScope(nullptr, mp);
    VeriVariable *a = b.Var("a", mp_scope), *bv = b.Var("b", mp_scope);
    VeriTaskId *t = b.Declare(new VeriTaskId(Strings::dup("t")), mp_scope);
    VeriTaskDecl *prototype = new VeriTaskDecl(0, t, new Array(1), nullptr, nullptr, nullptr);
    VeriModportDecl *decl = new VeriModportDecl(
        mp, B::Nodes({new VeriDataDecl(VERI_INPUT, nullptr, a), new VeriDataDecl(VERI_OUTPUT, nullptr, bv), prototype}),
        mp_scope);
    VeriModport *modport = new VeriModport(B::Nodes({decl}));
    b.Add(modport);
    ASSERT_EQ(decl->GetPorts()->Size(), 3u);
    for (VeriIdDef *port : std::vector<VeriIdDef *>{a, bv, t}) EXPECT_TRUE(port->IsVariableBit26() || port == t);
    EXPECT_EQ(mp->GetModuleItem(), decl);
    // The ports take the interface's objects of their names.
    VeriVariable *outer_a = b.Var("a");
    outer_a->SetDataType(new VeriDataType(VERI_LOGIC));
    modport->LinkModportPorts();
    EXPECT_EQ(a->GetDataType(), outer_a->GetDataType());
    delete outer_a->GetDataType();
    outer_a->SetDataType(nullptr);
    a->SetDataType(nullptr);

    VeriVariable *constraint_id = b.Var("c1");
    VeriConstraintDecl *constraint = new VeriConstraintDecl(B::Ref(constraint_id), new Array(1), nullptr);
    b.Add(constraint);
    EXPECT_EQ(constraint->GetId(), constraint_id);
    EXPECT_TRUE(constraint_id->HasConstraintBlock());

    VeriOperatorId *op = b.Declare(new VeriOperatorId(VERI_PLUS));
    VeriOperatorBinding *binding = new VeriOperatorBinding(op, new VeriDataType(VERI_INT), B::Ref("add"), nullptr);
    b.Add(binding);
    EXPECT_EQ(op->GetModuleItem(), binding);
    b.DeleteUnit();
}

} // namespace
