// Values of scopes (interface instances, modport views, generate blocks and loops): owner
// links when members are deleted or copied, look-ups through generate labels, hidden ids,
// hierarchical names with parameter values, iterations installed one after another on the ids
// of their members and collected back from them. Leaks and double deletions are the
// sanitizers' to report.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Net.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriTokens.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriValue_Elab.h"
#include "lex_helpers.h"
#include "rtl_helpers.h"
#include "veri_file.h"

namespace {

class ScopeValues : public RtlFixture {
protected:
    void SetUp() override
    {
        RtlFixture::SetUp();
        ResetReader();
        const char *text =
            "interface bus_if #(parameter WIDTH = 4); logic [WIDTH-1:0] d; logic r; modport dst(input d);\n"
            "  if (1) begin : gb logic z; end\n"
            "  function automatic logic f(input logic a); logic t, u; t = a; u = t; return u; endfunction\n"
            "  initial begin logic hid; hid = 1'b0; end\n"
            "endinterface\n"
            "module m; if (1) begin : g wire w; end for (genvar i = 0; i < 2; i++) begin : l wire v; end endmodule\n";
        MessageCollector analysis;
        ASSERT_TRUE(veri_file::Analyze(WriteTempFile("scope_values.sv", text).c_str(), SYSTEM_VERILOG, "work", 0));
        _bus = veri_file::GetModule("bus_if", 1, "work");
        _unit = veri_file::GetModule("m", 1, "work");
        ASSERT_TRUE(_bus && _unit && _bus->LocalScope() && _unit->LocalScope());
    }
    void TearDown() override
    {
        ResetReader();
        RtlFixture::TearDown();
    }
    VeriIdDef *Member(const char *name) const { return _bus->LocalScope()->FindLocal(name); }
    VeriIdDef *Own(const char *name) const { return _unit->LocalScope()->FindLocal(name); }

    VeriModule *_bus = nullptr;
    VeriModule *_unit = nullptr;
};

TEST_F(ScopeValues, MembersAndOwnersAreDeletedOnce)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst");
    ASSERT_TRUE(d && r && dst && dst->LocalScope());
    // A member of a member of an interface value, deleted: every owner goes with it, once.
    VeriScopeValue *outer = new VeriScopeValue(_bus->LocalScope());
    VeriScopeValue *middle = new VeriScopeValue(_bus->LocalScope());
    VeriScopeValue *inner = new VeriScopeValue(_bus->LocalScope());
    middle->SetValue(r, inner);
    outer->SetValue(d, middle);
    outer->SetValue(r, new VeriIntValue(3));
    EXPECT_EQ(inner->GetOwnerValue(), middle);
    EXPECT_EQ(middle->GetOwnerValue(), outer);
    delete inner;
    // The modport of an interface value keeps the interface; a copy of the modport copies the
    // interface and answers the copy's modport, which owns that copy.
    VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
    bus->SetValue(d, new VeriIntValue(5));
    VeriModportValue *view = new VeriModportValue(dst->LocalScope(), bus);
    bus->SetValue(dst, view);
    VeriValue *copy = view->CopyWithOwner(nullptr);
    ASSERT_TRUE(copy && copy != view && copy->IsModportValue());
    VeriValue *copied_bus = copy->GetOwnerValue();
    ASSERT_TRUE(copied_bus && copied_bus != bus);
    EXPECT_EQ(copied_bus->GetValue(dst), copy);
    EXPECT_EQ(copied_bus->GetValue(d)->Integer(), 5);
    delete copy;  // and the copied interface
    delete view;  // and the interface
}

TEST_F(ScopeValues, LookupsThroughLabelsAndHiddenIds)
{
    // The block of the if generate (its label is declared in the branch), the loop's label.
    VeriIdDef *g = nullptr, *l = Own("l");
    for (unsigned i = 0; _unit->GetItems() && i < _unit->GetItems()->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(_unit->GetItems()->At(i));
        if (item && item->GetClassId() == ID_VeriGenerateConditional) {
            const VeriModuleItem *branch = static_cast<const VeriGenerateConditional *>(item)->GetThenItem();
            if (branch && branch->GetClassId() == ID_VeriGenerateBlock) g = static_cast<const VeriGenerateBlock *>(branch)->GetId();
        }
    }
    ASSERT_TRUE(g && l && g->GetModuleItem() && l->GetModuleItem());
    VeriScope *block_scope = g->GetModuleItem()->LocalScope(), *loop_scope = l->GetModuleItem()->LocalScope();
    ASSERT_TRUE(block_scope && loop_scope);
    VeriIdDef *block_label = static_cast<VeriIdDef *>(block_scope->GetDeclarations()->GetValue(" gen_block_label"));
    VeriIdDef *loop_label = static_cast<VeriIdDef *>(loop_scope->GetDeclarations()->GetValue(" gen_loop_label"));
    ASSERT_TRUE(block_label && loop_label);
    VeriScopeValue *unit = new VeriScopeValue(_unit->LocalScope());
    VeriScopeValue *block = new VeriScopeValue(block_scope);
    VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
    unit->SetValue(block_label, block);
    unit->SetValue(loop_label, loop);
    // The block's and the loop's ids find the values stored under their labels.
    EXPECT_EQ(unit->GetValue(g), block);
    EXPECT_EQ(unit->GetValue(l), loop);
    // A hidden id is not found by name although it has a value; the others are.
    VeriIdDef *d = Member("d"), *r = Member("r");
    VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
    bus->SetValue(d, new VeriIntValue(1));
    bus->SetValue(r, new VeriIntValue(2));
    bus->HideId(d);
    EXPECT_EQ(bus->FindIdByName("d"), nullptr);
    EXPECT_EQ(bus->FindIdByName("r"), r);
    EXPECT_EQ(bus->GetValue(d)->Integer(), 1);
    EXPECT_FALSE(bus->IsIdVisible(d));
    // A name of a block without a name of its own is found through the value, unless hidden;
    // a name of a named scope (the function's) is not.
    VeriIdDef *hid = bus->FindIdByName("hid");
    ASSERT_TRUE(hid);
    EXPECT_STREQ(hid->Name(), "hid");
    EXPECT_EQ(_bus->LocalScope()->FindLocal("hid"), nullptr);
    EXPECT_EQ(bus->FindIdByName("t"), nullptr);
    bus->HideId(hid);
    EXPECT_EQ(bus->FindIdByName("hid"), nullptr);
    // The copy hides the same ids.
    VeriValue *copy = bus->Copy();
    EXPECT_EQ(copy->FindIdByName("d"), nullptr);
    EXPECT_EQ(copy->FindIdByName("hid"), nullptr);
    delete copy;
    delete bus;
    delete unit;
}

TEST_F(ScopeValues, HierarchicalNamesCarryParameterValues)
{
    VeriIdDef *width = Member("WIDTH"), *dst = Member("dst");
    ASSERT_TRUE(width && width->GetInitialValue());
    VeriVariable u(Strings::dup("u"));
    VeriScope scope(_bus->LocalScope(), &u);
    struct Case {
        const char *name;
        int value;        // the parameter's stored value; < 0: its own default expression
        const char *hier;
    };
    const Case cases[] = {
        {"parameter_value", 8, "u(WIDTH=8)"},
        {"default_expression", -1, "u"},
    };
    for (const Case &c : cases) {
        VeriScopeValue *bus = new VeriScopeValue(&scope);
        if (c.value >= 0) {
            bus->SetOwnsParamValues();
            bus->RecordParamValue(width, new VeriIntVal(c.value));
            bus->SetValue(width, new VeriIntValue(c.value));
        } else {
            bus->RecordParamValue(width, width->GetInitialValue());
        }
        char *name = bus->CreateHierName();
        EXPECT_STREQ(name, c.hier) << c.name;
        Strings::free(name);
        // A modport view of it: the interface's name, "_", the modport's.
        VeriModportValue *view = new VeriModportValue(dst->LocalScope(), bus);
        bus->SetValue(dst, view);
        name = view->CreateHierName();
        EXPECT_EQ(std::string(name ? name : ""), std::string(c.hier) + "_dst") << c.name;
        Strings::free(name);
        delete bus;
    }
    // A value of no scope has no name.
    VeriScopeValue nameless(nullptr);
    EXPECT_EQ(nameless.CreateHierName(), nullptr);
}

TEST_F(ScopeValues, IterationsInstalledOneAfterAnother)
{
    VeriIdDef *r = Member("r");
    VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
    for (int k = 0; k < 3; k++) {
        VeriScopeValue *iteration = new VeriScopeValue(_bus->LocalScope());
        iteration->SetValue(r, new VeriIntValue(10 + k));
        loop->AddIteration(k, iteration);
    }
    std::vector<int> installed;
    for (int call = 0; call < 5; call++) {
        loop->InstallNextIteration();
        const VeriValue *value = r->GetElaboratedValue();
        installed.push_back(value ? value->Integer() : -1);
    }
    EXPECT_EQ(installed, (std::vector<int>{10, 11, 12, 12, 12}));
    // The iteration before the cursor installs itself again; the ids hold copies.
    r->AssignValue(nullptr);
    loop->InstallOnIds(0, 0);
    ASSERT_TRUE(r->GetElaboratedValue());
    EXPECT_EQ(r->GetElaboratedValue()->Integer(), 12);
    EXPECT_NE(r->GetElaboratedValue(), loop->GetIterationValue(2)->GetValue(r));
    r->AssignValue(nullptr);
    delete loop;
}

// Members by position: a modport's plain item changes the interface's member with it (the
// one handed back is the caller's), an expression port only itself; a walk over many
// members by position takes time in proportion to their count.
TEST_F(ScopeValues, ElementsByPosition)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst");
    ASSERT_TRUE(d && r && dst && dst->LocalScope());
    VeriIdDef *item = dst->LocalScope()->FindLocal("d");
    ASSERT_TRUE(item && item->GetActualId() == d);
    struct Row {
        const char *name;
        bool interface_has_member;  // the interface value holds d before
    };
    const Row rows[] = {{"shared_member", true}, {"member_the_interface_lacks", false}};
    for (const Row &row : rows) {
        VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
        VeriValue *before = row.interface_has_member ? new VeriIntValue(1) : nullptr;
        if (before) bus->SetValue(d, before);
        bus->SetValue(r, new VeriIntValue(2));
        VeriModportValue *view = new VeriModportValue(dst->LocalScope(), bus);
        bus->SetValue(dst, view);
        view->SetValue(item, nullptr);
        view->RebindTo(bus);
        EXPECT_EQ(view->GetValue(item), before) << row.name;
        VeriValue *old = view->SetElement(0, new VeriIntValue(7));
        EXPECT_EQ(old, before) << row.name;
        delete old;
        ASSERT_TRUE(bus->GetValue(d)) << row.name;
        EXPECT_EQ(bus->GetValue(d)->Integer(), 7) << row.name;
        EXPECT_EQ(view->GetValue(item), bus->GetValue(d)) << row.name;
        EXPECT_EQ(bus->GetValue(r)->Integer(), 2) << row.name;
        delete bus;  // and its modport
    }
    // 200,000 members replaced one by one through their positions.
    std::vector<VeriVariable *> ids;
    VeriScopeValue *wide = new VeriScopeValue(_bus->LocalScope());
    for (unsigned k = 0; k < 200000; k++) {
        ids.push_back(new VeriVariable(Strings::dup("m")));
        wide->SetValue(ids.back(), new VeriIntValue((int)k));
    }
    const std::clock_t start = std::clock();
    long long sum = 0;
    for (unsigned k = 0; k < wide->NumOfElements(); k++) {
        sum += wide->GetElementAt(k)->Integer();
        delete wide->SetElement(k, new VeriIntValue((int)k + 1));
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(sum, 199999LL * 200000LL / 2);
    EXPECT_EQ(wide->GetElementAt(199999)->Integer(), 200000);
    EXPECT_LT(seconds, 5.0);
    delete wide;
    for (VeriVariable *id : ids) delete id;
}

// What the ids hold goes back into a value shaped like the template: member values, nested
// members of a scope member whose id holds nothing (a marked empty value), the declarations
// of a scope an id opens, parameter expressions and member types; installing a marked value
// over a marked one leaves the id empty.
TEST_F(ScopeValues, IdsCollectedIntoTheTemplatesShape)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst"), *width = Member("WIDTH"), *f = Member("f");
    ASSERT_TRUE(d && r && dst && width && f && f->LocalScope());
    VeriIdDef *t = f->LocalScope()->FindLocal("t"), *u = f->LocalScope()->FindLocal("u");
    ASSERT_TRUE(t && u);
    VeriScopeValue *tmpl = new VeriScopeValue(_bus->LocalScope());
    tmpl->SetValue(d, new VeriIntValue(0));
    VeriScopeValue *nested = new VeriScopeValue(f->LocalScope());
    nested->SetValue(t, new VeriIntValue(0));
    tmpl->SetValue(r, nested);
    tmpl->SetValue(f, nullptr);
    tmpl->SetValue(dst, nullptr);
    VeriIntVal eight(8);
    tmpl->RecordParamValue(width, &eight);
    tmpl->RecordMemberConstraint(d, new VeriArrayConstraint(new VeriRangeConstraint(3, 0), new VeriScalarTypeConstraint(VERI_LOGIC)));
    // Installed: the parameter reads the stored expression, d has its type.
    tmpl->InstallOnIds(0, 0);
    EXPECT_EQ(width->GetActualType(), &eight);
    ASSERT_TRUE(d->GetConstraint());
    EXPECT_EQ(d->GetConstraint()->NumOfBits(), 4u);
    // What each id holds before the collection; -1 for nothing.
    struct Row {
        const char *name;
        VeriIdDef *id;
        int held;
    };
    const Row held[] = {{"member", d, 5}, {"scope_member_without_value", r, -1}, {"nested_member", t, 9},
                        {"declaration_of_opened_scope", u, 11}, {"scope_id_without_value", f, -1},
                        {"modport_without_value", dst, -1}};
    for (const Row &row : held) row.id->AssignValue(row.held < 0 ? nullptr : new VeriIntValue(row.held));
    VeriScopeValue *target = new VeriScopeValue(_bus->LocalScope());
    tmpl->CollectFromIds(target);
    for (const Row &row : held) EXPECT_EQ(row.id->GetElaboratedValue(), nullptr) << row.name << ": taken from the id";
    ASSERT_TRUE(target->GetValue(d));
    EXPECT_EQ(target->GetValue(d)->Integer(), 5);
    struct Scoped {
        const char *name;
        VeriIdDef *id;         // the member of the target
        VeriIdDef *inner;      // its one collected member
        int value;
    };
    const Scoped scoped[] = {{"nested_template", r, t, 9}, {"opened_scope", f, u, 11}};
    for (const Scoped &c : scoped) {
        const VeriValue *member = target->GetMemberValues()->GetItem(c.id) ? static_cast<const VeriValue *>(
                                      target->GetMemberValues()->GetValue(c.id)) : nullptr;
        ASSERT_TRUE(member && member->IsScopeValue()) << c.name;
        EXPECT_TRUE(member->GetScopeFlag()) << c.name;
        EXPECT_EQ(member->GetOwnerValue(), target) << c.name;
        ASSERT_TRUE(member->GetMemberValues()) << c.name;
        EXPECT_EQ(member->GetMemberValues()->Size(), 1u) << c.name;
        ASSERT_TRUE(member->GetValue(c.inner)) << c.name;
        EXPECT_EQ(member->GetValue(c.inner)->Integer(), c.value) << c.name;
    }
    EXPECT_TRUE(target->GetMemberValues()->GetItem(dst));
    EXPECT_EQ(target->GetMemberValues()->GetValue(dst), nullptr);
    EXPECT_EQ(target->GetParamValue(width), &eight);
    EXPECT_EQ(width->GetActualType(), nullptr);
    ASSERT_TRUE(target->GetMemberConstraint(d));
    EXPECT_EQ(target->GetMemberConstraint(d)->NumOfBits(), 4u);
    EXPECT_EQ(d->GetConstraint(), nullptr);
    // Marked over marked: the id gets nothing back; over a plain value it gets the copy.
    VeriScopeValue *marked = new VeriScopeValue(f->LocalScope());
    marked->SetScopeFlag();
    r->AssignValue(marked);
    f->AssignValue(new VeriIntValue(1));
    target->InstallOnIds(0, 0);
    EXPECT_EQ(r->GetElaboratedValue(), nullptr);
    ASSERT_TRUE(f->GetElaboratedValue() && f->GetElaboratedValue()->IsScopeValue());
    EXPECT_TRUE(f->GetElaboratedValue()->GetScopeFlag());
    EXPECT_EQ(d->GetElaboratedValue()->Integer(), 5);
    for (VeriIdDef *id : {d, r, f, dst, t, u}) id->AssignValue(nullptr);
    width->SetActualType(nullptr);
    delete d->TakeConstraint();
    delete target;
    delete tmpl;
}

// The type of an array of interface values: an array of the element's record when every
// element has the same shape, an instance array of each element's record otherwise (interfaces
// of other parameter values); a modport's record is of its own kind.
TEST_F(ScopeValues, ConstraintsOfInterfaceArrays)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst");
    struct Case {
        const char *name;
        std::vector<unsigned> widths;  // of member d in each element
        unsigned instance_array;
    };
    const Case cases[] = {
        {"equal_elements", {4, 4, 4}, 0},
        {"other_parameter_values", {4, 8, 4}, 1},
    };
    for (const Case &c : cases) {
        VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
        for (size_t k = 0; k < c.widths.size(); k++) {
            VeriScopeValue *element = new VeriScopeValue(_bus->LocalScope());
            element->RecordMemberConstraint(d, new VeriArrayConstraint(new VeriRangeConstraint((int)c.widths[k] - 1, 0),
                                                                       new VeriScalarTypeConstraint(VERI_LOGIC)));
            element->RecordMemberConstraint(r, new VeriScalarTypeConstraint(VERI_LOGIC));
            loop->AddIteration(2 - (int)k, element);
        }
        VeriConstraint *type = loop->CreateConstraint();
        ASSERT_TRUE(type && type->IsArrayConstraint()) << c.name;
        EXPECT_EQ(type->IsInstanceArrayConstraint(), c.instance_array) << c.name;
        ASSERT_TRUE(type->GetIndexConstraint()) << c.name;
        EXPECT_EQ(type->GetIndexConstraint()->Left(), 2) << c.name;
        EXPECT_EQ(type->GetIndexConstraint()->Right(), 0) << c.name;
        const VeriConstraint *element = type->GetElementConstraintAt(0);
        ASSERT_TRUE(element && element->IsRecordConstraint()) << c.name;
        EXPECT_EQ(element->GetRecordToken(), (unsigned)VERI_INTERFACE) << c.name;
        EXPECT_EQ(element->GetMemberConstraintByName("d")->NumOfBits(), c.widths[0]) << c.name;
        delete type;
        delete loop;
    }
    VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
    VeriModportValue *view = new VeriModportValue(dst->LocalScope(), bus);
    bus->SetValue(dst, view);
    view->RecordMemberConstraint(d, new VeriScalarTypeConstraint(VERI_LOGIC));
    VeriConstraint *modport = view->CreateConstraint();
    ASSERT_TRUE(modport && modport->IsRecordConstraint());
    EXPECT_EQ(modport->GetRecordToken(), (unsigned)VERI_MODPORT);
    EXPECT_EQ(bus->CreateConstraint(), nullptr);  // no member types recorded
    delete modport;
    delete bus;
}

// The netlist types of interface values: a structure of the members' types, of kind interface
// (2), modport (3) or block (5), named after its interface or modport; an array of them over
// the iteration indices.
TEST_F(ScopeValues, TypeRangesOfInterfaceValues)
{
    VeriIdDef *d = Member("d"), *dst = Member("dst");
    VeriScope *block_scope = nullptr;
    for (unsigned i = 0; _bus->GetItems() && i < _bus->GetItems()->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(_bus->GetItems()->At(i));
        if (item && item->GetClassId() == ID_VeriGenerateConditional) {
            const VeriModuleItem *branch = static_cast<const VeriGenerateConditional *>(item)->GetThenItem();
            if (branch) block_scope = branch->LocalScope();
        }
    }
    ASSERT_TRUE(block_scope && block_scope->Owner());
    auto logic4 = [] { return new VeriArrayConstraint(new VeriRangeConstraint(3, 0), new VeriScalarTypeConstraint(VERI_LOGIC)); };
    VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
    bus->RecordMemberConstraint(d, logic4());
    VeriModportValue *view = new VeriModportValue(dst->LocalScope(), bus);
    bus->SetValue(dst, view);
    view->RecordMemberConstraint(d, logic4());
    VeriScopeValue *block = new VeriScopeValue(block_scope);
    struct Case {
        const char *name;
        const VeriValue *value;
        unsigned kind;
        const char *type_name;
    };
    const Case cases[] = {
        {"interface", bus, 2, "bus_if"},
        {"modport", view, 3, "dst"},
        {"block", block, 5, "gb"},
    };
    for (const Case &c : cases) {
        TypeRange *type = c.value->CreateTypeRange(nullptr, 0);
        ASSERT_TRUE(type && type->IsStructured()) << c.name;
        EXPECT_EQ(static_cast<TypeRangeStruct *>(type)->Kind(), c.kind) << c.name;
        EXPECT_STREQ(type->TypeName(), c.type_name) << c.name;
        EXPECT_EQ(type->Direction(), 3u) << c.name;
        if (c.value != block) {
            EXPECT_TRUE(type->Members() && type->Members()->GetValue("d")) << c.name;
        }
        delete type;
    }
    // The modport's name carries its interface's after it.
    TypeRange *modport = view->CreateTypeRange(nullptr, 1);
    const char *both = modport->TypeName();
    EXPECT_STREQ(both + strlen(both) + 1, "bus_if");
    EXPECT_EQ(modport->Direction(), 0u);
    delete modport;
    delete block;
    // An array of interface values: one level over the iteration indices around the structure.
    VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
    for (int k = 3; k >= 2; k--) {
        VeriScopeValue *element = new VeriScopeValue(_bus->LocalScope());
        element->RecordMemberConstraint(d, logic4());
        loop->AddIteration(k, element);
    }
    TypeRange *array = loop->CreateTypeRange(nullptr, 0);
    ASSERT_TRUE(array && array->IsArray());
    EXPECT_EQ(array->LeftBound(), 3);
    EXPECT_EQ(array->RightBound(), 2);
    ASSERT_TRUE(array->ElementType() && array->ElementType()->IsInterface());
    delete array;
    delete loop;
    delete bus;
}

// A choice between arrays of interface values of different lengths (c ? ifa : ifb) is
// reported, and nothing is built; of equal lengths, element by element.
TEST_F(ScopeValues, ChoicesBetweenInterfaceArrays)
{
    VeriIdDef *r = Member("r");
    auto array = [&](unsigned count) {
        VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
        for (unsigned k = 0; k < count; k++) {
            VeriScopeValue *element = new VeriScopeValue(_bus->LocalScope());
            element->SetValue(r, Input("r" + std::to_string(count) + "_" + std::to_string(k), 1));
            loop->AddIteration((int)k, element);
        }
        return loop;
    };
    Net *c = Signal("c");
    MessageCollector messages;
    EXPECT_EQ(VeriValue::MergeUnderCondition(c, array(2), array(3), Op(VERI_QUESTION)), nullptr);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"E VERI-1350 incompatible unpacked dimensions in assignment"});
    VeriValue *merged = VeriValue::MergeUnderCondition(c, array(2), array(2), Op(VERI_QUESTION));
    ASSERT_TRUE(merged && merged->IsGenerateForValue());
    EXPECT_EQ(merged->NumOfElements(), 2u);
    ASSERT_TRUE(merged->GetElementAt(1) && merged->GetElementAt(1)->GetValue(r));
    EXPECT_EQ(merged->GetElementAt(1)->GetValue(r)->Size(), 1u);
    EXPECT_TRUE(messages.Take().empty());
    delete merged;
}

// A long random run of the operations that move and share members (copies of values and of
// members, choices between values, iterations installed, values collected back from the ids,
// members deleted in place of their owners): the sanitizers see every value deleted once and nothing left.
TEST_F(ScopeValues, RandomStepsLeaveNothingBehind)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst");
    Net *c = Signal("c");
    VeriNonConstVal *nets = Input("n", 5);
    std::mt19937 random(62);
    auto bus = [&]() {
        VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
        value->SetValue(d, nets->SelectRange(4, 1, nullptr));
        value->SetValue(r, nets->SelectRange(1, 0, nullptr));
        if (random() % 2) value->SetValue(dst, new VeriModportValue(dst->LocalScope(), value));
        return value;
    };
    auto loop = [&]() {
        VeriGenerateForValue *value = new VeriGenerateForValue(nullptr);
        for (int k = 0; k < 2; k++) value->AddIteration(k, bus());
        return value;
    };
    std::vector<VeriValue *> pool;
    unsigned merged = 0, installed = 0, through_members = 0, collected = 0;
    for (unsigned step = 0; step < 100000; step++) {
        const unsigned op = random() % 9;
        if (pool.size() < 4 || op == 0) {
            pool.push_back(random() % 3 ? static_cast<VeriValue *>(bus()) : loop());
            continue;
        }
        const size_t i = random() % pool.size(), j = random() % pool.size();
        VeriValue *a = pool[i];
        switch (op) {
        case 1: pool.push_back(a->Copy()); break;
        case 2: {
            // A copy of a member (a modport, an iteration) stands for a copy of its owner.
            VeriValue *member = a->IsGenerateForValue() ? a->GetIterationValue((int)(random() % 2)) : a->GetValue(dst);
            if (member) {
                pool.push_back(member->CopyWithOwner(nullptr));
                through_members++;
            }
            break;
        }
        case 3:
            if (i != j && a->IsGenerateForValue() == pool[j]->IsGenerateForValue() && pool.size() > 8) {
                VeriValue *b = pool[j];
                pool.erase(pool.begin() + (long)std::max(i, j));
                pool.erase(pool.begin() + (long)std::min(i, j));
                if (VeriValue *choice = VeriValue::MergeUnderCondition(c, a, b, Op(VERI_QUESTION))) pool.push_back(choice);
                merged++;
            }
            break;
        case 4:
            if (a->IsGenerateForValue()) {
                a->InstallNextIteration();
                installed++;
                if (random() % 2) r->AssignValue(nullptr);
            }
            break;
        case 6: {
            // What the ids hold after an install goes back into a fresh value of the same shape.
            VeriValue *tmpl = a->IsGenerateForValue() ? a->GetElementAt(0) : a;
            if (!tmpl || tmpl->IsModportValue()) break;
            if (a->IsGenerateForValue()) a->InstallNextIteration();
            else a->InstallOnIds(0, 0);
            VeriScopeValue *target = new VeriScopeValue(tmpl->GetScope());
            a->CollectFromIds(target);
            pool.push_back(target);
            collected++;
            break;
        }
        case 5: {
            // Deleting a member takes its owner with it.
            VeriValue *member = a->IsGenerateForValue() ? a->GetIterationValue((int)(random() % 2)) : a->GetValue(dst);
            pool.erase(pool.begin() + (long)i);
            delete (member ? member : a);
            break;
        }
        default:
            if (pool.size() > 12) {
                pool.erase(pool.begin() + (long)i);
                delete a;
            }
            break;
        }
    }
    EXPECT_GT(merged, 1000u);
    EXPECT_GT(installed, 1000u);
    EXPECT_GT(through_members, 1000u);
    EXPECT_GT(collected, 1000u);
    r->AssignValue(nullptr);
    d->AssignValue(nullptr);
    dst->AssignValue(nullptr);
    for (VeriValue *value : pool) delete value;
    delete nets;
}

} // namespace
