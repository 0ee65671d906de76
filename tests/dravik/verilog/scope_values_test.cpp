// Values of scopes (interface instances, modport views, generate blocks and loops): owner
// links when members are deleted or copied, look-ups through generate labels, hidden ids,
// hierarchical names with parameter values, iterations installed one after another on the ids
// of their members and collected back from them; member widths, members taken out of
// containers, ports of members, nets nothing uses, and the type caches of copies. Leaks and
// double deletions are the sanitizers' to report.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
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
#include "Port.h"
#include "Set.h"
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
            "interface bus_if #(parameter WIDTH = 4); logic [WIDTH-1:0] d; logic r; modport dst(input d); modport exp(output .e(r));\n"
            "  if (1) begin : gb logic z; end\n"
            "  function automatic logic f(input logic a); logic t, u; t = a; u = t; return u; endfunction\n"
            "  initial begin logic hid; hid = 1'b0; end\n"
            "endinterface\n"
            "module m; if (1) begin : g wire w; end for (genvar i = 0; i < 2; i++) begin : l wire v; end endmodule\n"
            "package pk; logic q; endpackage\n"
            "interface clk_if; logic c; clocking cp @(posedge c); endclocking clocking cn @(negedge c); endclocking endinterface\n"
            "module pm(input logic [3:0] pin); endmodule\n";
        MessageCollector analysis;
        ASSERT_TRUE(veri_file::Analyze(WriteTempFile("scope_values.sv", text).c_str(), SYSTEM_VERILOG, "work", 0));
        _bus = veri_file::GetModule("bus_if", 1, "work");
        _unit = veri_file::GetModule("m", 1, "work");
        _package = veri_file::GetModule("pk", 1, "work");
        _clocked = veri_file::GetModule("clk_if", 1, "work");
        ASSERT_TRUE(_bus && _unit && _package && _bus->LocalScope() && _unit->LocalScope() && _package->LocalScope());
        ASSERT_TRUE(_clocked && _clocked->LocalScope());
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
    VeriModule *_package = nullptr;
    VeriModule *_clocked = nullptr;
};

// The instances of a cell type in the netlist.
std::vector<Instance *> CellsOfType(const Netlist *netlist, unsigned type)
{
    std::vector<Instance *> cells;
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        if (inst->Type() == type) cells.push_back(inst);
    }
    return cells;
}

constexpr unsigned kSvaPosedge = 87;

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
    // The modport of an element of an interface array, deleted: the element goes, and the
    // array with its other elements, each once.
    VeriGenerateForValue *array = new VeriGenerateForValue(nullptr);
    for (int k = 0; k < 2; k++) {
        VeriScopeValue *element = new VeriScopeValue(_bus->LocalScope());
        element->SetValue(d, new VeriIntValue(k));
        element->SetValue(dst, new VeriModportValue(dst->LocalScope(), element));
        array->AddIteration(k, element);
    }
    VeriValue *element_view = array->GetIterationValue(1)->GetValue(dst);
    ASSERT_TRUE(element_view && element_view->GetOwnerValue() == array->GetIterationValue(1));
    delete element_view;
    // A copy of a modport without interface whose expression port holds a value it owns.
    VeriIdDef *exp = Member("exp");
    ASSERT_TRUE(exp && exp->LocalScope());
    VeriModportValue *alone = new VeriModportValue(exp->LocalScope(), nullptr);
    VeriIdDef *port = exp->LocalScope()->FindLocal("e");
    ASSERT_TRUE(port && port->IsNamedPort());
    VeriScopeValue *held = new VeriScopeValue(_bus->LocalScope());
    held->SetOwnerValue(alone);
    alone->SetValue(port, held);
    VeriValue *alone_copy = alone->CopyWithOwner(nullptr);
    ASSERT_TRUE(alone_copy && alone_copy->IsModportValue());
    delete alone_copy;
    delete alone;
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
        // A copy outlives the value: the parameter expressions it holds are its own when the
        // value's were.
        VeriValue *copy = bus->Copy();
        const VeriExpression *stored = bus->GetParamValue(width);
        delete bus;
        const VeriExpression *kept = copy->GetParamValue(width);
        ASSERT_TRUE(kept) << c.name;
        EXPECT_EQ(kept == stored, c.value < 0) << c.name;
        char *text = kept->ToString();
        EXPECT_STREQ(text, c.value >= 0 ? "8" : "4") << c.name;
        Strings::free(text);
        name = copy->CreateHierName();
        EXPECT_STREQ(name, c.hier) << c.name;
        Strings::free(name);
        delete copy;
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

// A copy of one element of an array of two dimensions (a loop inside a loop) copies the
// whole array and answers the counterpart: the row for a row, the element for an element.
TEST_F(ScopeValues, ElementsOfNestedLoopsCopied)
{
    VeriIdDef *r = Member("r");
    VeriGenerateForValue *outer = new VeriGenerateForValue(nullptr);
    for (int row = 0; row < 2; row++) {
        VeriGenerateForValue *inner = new VeriGenerateForValue(nullptr);
        for (int column = 0; column < 3; column++) {
            VeriScopeValue *element = new VeriScopeValue(_bus->LocalScope());
            element->SetValue(r, new VeriIntValue(10 * row + column));
            inner->AddIteration(column, element);
        }
        outer->AddIteration(row, inner);
    }
    struct Row {
        const char *name;
        int row;
        int column;  // < 0: the row itself
    };
    const Row rows[] = {{"row", 1, -1}, {"element_of_first_row", 0, 2}, {"element_of_second_row", 1, 1}};
    for (const Row &c : rows) {
        VeriValue *inner = outer->GetIterationValue(c.row);
        VeriValue *original = c.column < 0 ? inner : inner->GetIterationValue(c.column);
        VeriValue *copy = original->CopyWithOwner(nullptr);
        ASSERT_TRUE(copy && copy != original) << c.name;
        EXPECT_EQ(copy->IsGenerateForValue(), c.column < 0) << c.name;
        const VeriValue *element = c.column < 0 ? copy->GetIterationValue(2) : copy;
        ASSERT_TRUE(element && element->GetValue(r)) << c.name;
        EXPECT_EQ(element->GetValue(r)->Integer(), 10 * c.row + (c.column < 0 ? 2 : c.column)) << c.name;
        // The copied array holds the counterpart at the same place.
        VeriValue *copied_row = c.column < 0 ? copy : copy->GetOwnerValue();
        ASSERT_TRUE(copied_row && copied_row->GetOwnerValue()) << c.name;
        EXPECT_EQ(copied_row->GetOwnerValue()->GetIterationValue(c.row), copied_row) << c.name;
        delete copy;  // and the copied array
    }
    delete outer;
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

// A choice between interface values keeps their modport views working: a view of the chosen
// value shares its new members (not the ones merged away), and an array of views of the
// elements of interface arrays stays an array of views, each of its merged interface.
TEST_F(ScopeValues, ChoicesKeepModportViews)
{
    VeriIdDef *d = Member("d"), *dst = Member("dst");
    ASSERT_TRUE(d && dst && dst->LocalScope());
    VeriIdDef *item = dst->LocalScope()->FindLocal("d");
    ASSERT_TRUE(item);
    unsigned made = 0;
    auto bus = [&]() {
        VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
        value->SetValue(d, Input("d" + std::to_string(made++), 4));
        VeriModportValue *view = new VeriModportValue(dst->LocalScope(), value);
        view->SetValue(item, nullptr);
        view->RebindTo(value);
        value->SetValue(dst, view);
        return value;
    };
    auto views = [&]() {
        VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
        for (int k = 0; k < 2; k++) loop->AddIteration(k, bus()->GetValue(dst));
        return loop;
    };
    Net *c = Signal("c");
    struct Row {
        const char *name;
        bool arrays;
    };
    const Row rows[] = {{"interface_values", false}, {"arrays_of_views", true}};
    for (const Row &row : rows) {
        VeriValue *one = row.arrays ? static_cast<VeriValue *>(views()) : bus();
        VeriValue *zero = row.arrays ? static_cast<VeriValue *>(views()) : bus();
        VeriValue *merged = VeriValue::MergeUnderCondition(c, zero, one, Op(VERI_QUESTION));
        ASSERT_TRUE(merged) << row.name;
        std::vector<const VeriValue *> checked;
        if (row.arrays) {
            ASSERT_EQ(merged->NumOfElements(), 2u) << row.name;
            for (unsigned i = 0; i < 2; i++) checked.push_back(merged->GetElementAt(i));
        } else {
            checked.push_back(merged->GetValue(dst));
        }
        for (const VeriValue *view : checked) {
            ASSERT_TRUE(view && view->IsModportValue()) << row.name;
            const VeriValue *interface_value = view->GetOwnerValue();
            ASSERT_TRUE(interface_value && interface_value->GetValue(d)) << row.name;
            EXPECT_EQ(view->GetValue(item), interface_value->GetValue(d)) << row.name;
            EXPECT_EQ(view->GetValue(item)->Size(), 4u) << row.name;
        }
        delete merged;
    }
}

// An id's value replaced where it lives: a member (a modport view follows the new value), a
// function's own value inside the value of its scope, a member of a nested value, through a
// view to its interface; an id held nowhere is refused and the value stays the caller's. A
// function's type is found in the value of its scope; a view's member nets take the
// locations of its items.
TEST_F(ScopeValues, IdValuesReplacedWhereTheyLive)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst"), *f = Member("f"), *w = Own("w");
    ASSERT_TRUE(d && r && dst && f && f->LocalScope() && dst->LocalScope());
    VeriIdDef *t = f->LocalScope()->FindLocal("t"), *item = dst->LocalScope()->FindLocal("d");
    ASSERT_TRUE(t && item);
    VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
    bus->SetValue(d, Input("d0", 4));
    bus->SetValue(r, new VeriIntValue(0));
    VeriScopeValue *function = new VeriScopeValue(f->LocalScope());
    function->SetValue(f, new VeriIntValue(1));
    function->SetValue(t, new VeriIntValue(2));
    function->RecordMemberConstraint(f, new VeriScalarTypeConstraint(VERI_LOGIC));
    bus->SetValue(f, function);
    VeriModportValue *view = new VeriModportValue(dst->LocalScope(), bus);
    view->SetValue(item, nullptr);
    view->RebindTo(bus);
    bus->SetValue(dst, view);
    // The function's own value is set inside its scope's value.
    bus->SetValue(f, new VeriIntValue(5));
    EXPECT_EQ(bus->GetValue(f), function);
    EXPECT_EQ(function->GetValue(f)->Integer(), 5);
    ASSERT_TRUE(bus->GetMemberConstraint(f));
    EXPECT_EQ(bus->GetMemberConstraint(f)->NumOfBits(), 1u);
    struct Row {
        const char *name;
        VeriValue *through;  // the value asked
        VeriIdDef *id;
        bool done;
        VeriValue *holder;  // where the id's value is found afterwards
    };
    const Row rows[] = {{"member", bus, d, true, bus},
                        {"own_value_of_a_function", bus, f, true, function},
                        {"member_of_a_nested_value", bus, t, true, function},
                        {"through_the_view", view, r, true, bus},
                        {"id_held_nowhere", bus, w, false, nullptr},
                        {"no_id", bus, nullptr, false, nullptr}};
    int next = 10;
    for (const Row &row : rows) {
        VeriValue *value = row.id == d ? static_cast<VeriValue *>(Input("d" + std::to_string(next), 4))
                                       : new VeriIntValue(next);
        EXPECT_EQ(row.through->ReplaceIdValue(row.id, value) != 0, row.done) << row.name;
        if (!row.done) {
            delete value;
            continue;
        }
        const VeriValue *found = row.holder->GetMemberValues()->GetValue(row.id)
                                     ? static_cast<const VeriValue *>(row.holder->GetMemberValues()->GetValue(row.id))
                                     : nullptr;
        EXPECT_EQ(found, value) << row.name;
        // The view's item follows d at once.
        EXPECT_EQ(view->GetValue(item), bus->GetValue(d)) << row.name;
        next++;
    }
    EXPECT_EQ(bus->GetValue(f), function);
    // The view's item shares the new d (the old one is gone).
    EXPECT_EQ(view->GetValue(item), bus->GetValue(d));
    EXPECT_EQ(view->GetValue(item)->Size(), 4u);
    // Locations of a view's members.
    view->SetMemberLocations();
    ASSERT_TRUE(bus->GetValue(d)->GetNet(0));
    EXPECT_EQ(bus->GetValue(d)->GetNet(0)->Linefile(), item->Linefile());
    EXPECT_NE(item->Linefile(), 0u);
    delete bus;
}

// The ids of a scope tree hand their values to one scope value: the scope's own declarations
// as members (a parameter's actual into the parameter values), an unnamed block's into the
// same value, a function's scope as a nested marked value, a generate block under its label
// (found again by the block's id), a modport as a view of the value whose plain items share
// the interface's members; the scope's types go with the value; a skipped id keeps its value,
// and a package's scope gives nothing.
TEST_F(ScopeValues, ScopeTreeCollectedIntoOneValue)
{
    VeriScope *scope = _bus->LocalScope();
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst"), *width = Member("WIDTH"), *f = Member("f");
    VeriIdDef *gb = nullptr;
    for (unsigned i = 0; _bus->GetItems() && i < _bus->GetItems()->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(_bus->GetItems()->At(i));
        if (item && item->GetClassId() == ID_VeriGenerateConditional) {
            const VeriModuleItem *branch = static_cast<const VeriGenerateConditional *>(item)->GetThenItem();
            if (branch && branch->GetClassId() == ID_VeriGenerateBlock) gb = static_cast<const VeriGenerateBlock *>(branch)->GetId();
        }
    }
    ASSERT_TRUE(d && r && dst && width && f && gb && f->LocalScope() && dst->LocalScope() && gb->GetModuleItem());
    VeriIdDef *t = f->LocalScope()->FindLocal("t"), *item = dst->LocalScope()->FindLocal("d");
    VeriScope *block_scope = gb->GetModuleItem()->LocalScope();
    ASSERT_TRUE(t && item && block_scope);
    VeriIdDef *label = static_cast<VeriIdDef *>(block_scope->GetDeclarations()->GetValue(" gen_block_label"));
    VeriIdDef *z = block_scope->FindLocal("z");
    ASSERT_TRUE(label && z);
    VeriScopeValue probe(scope);
    VeriIdDef *hid = probe.FindIdByName("hid");
    ASSERT_TRUE(hid);
    VeriNonConstVal *nets = Input("n", 4);
    VeriIntVal eight(8);
    struct Row {
        const char *name;
        VeriIdDef *skip;
        bool r_collected;  // r's value moves into the collected value
    };
    const Row rows[] = {{"every_id", nullptr, true}, {"r_skipped", r, false}};
    for (const Row &row : rows) {
        d->AssignValue(nets->Copy());
        r->AssignValue(new VeriIntValue(1));
        t->AssignValue(new VeriIntValue(4));
        hid->AssignValue(new VeriIntValue(6));
        item->AssignValue(new VeriIntValue(99));  // a plain item's own value is dropped
        VeriScopeValue *block = new VeriScopeValue(block_scope);
        block->SetValue(z, new VeriIntValue(3));
        label->AssignValue(block);
        width->SetActualType(&eight);
        Array *types = new Array(1);
        types->InsertLast(new VeriScalarTypeConstraint(VERI_LOGIC));
        scope->AddToConstraintCache(d, types);
        VeriScopeValue *value = new VeriScopeValue(scope);
        scope->CollectScopeValue(value, row.skip, 0, nullptr, 0);
        for (VeriIdDef *id : {d, t, hid, item, label})
            EXPECT_EQ(id->GetElaboratedValue(), nullptr) << row.name << ": " << id->Name() << " taken";
        EXPECT_EQ(r->GetElaboratedValue() != nullptr, !row.r_collected) << row.name;
        EXPECT_EQ(value->GetMemberValues()->GetItem(r) != nullptr, row.r_collected) << row.name;
        ASSERT_TRUE(value->GetValue(d)) << row.name;
        EXPECT_EQ(value->GetValue(d)->GetNet(0), nets->GetNet(0)) << row.name;
        ASSERT_TRUE(value->GetValue(hid)) << row.name;
        EXPECT_EQ(value->GetValue(hid)->Integer(), 6) << row.name;
        EXPECT_EQ(value->GetParamValue(width), &eight) << row.name;
        EXPECT_EQ(width->GetActualType(), nullptr) << row.name;
        EXPECT_EQ(value->GetValue(gb), block) << row.name;
        EXPECT_EQ(block->GetOwnerValue(), value) << row.name;
        const VeriValue *function = value->GetValue(f);
        ASSERT_TRUE(function && function->IsScopeValue() && !function->IsModportValue()) << row.name;
        EXPECT_TRUE(function->GetScopeFlag()) << row.name;
        ASSERT_TRUE(function->GetValue(t)) << row.name;
        EXPECT_EQ(function->GetValue(t)->Integer(), 4) << row.name;
        VeriValue *view = value->GetValue(dst);
        ASSERT_TRUE(view && view->IsModportValue()) << row.name;
        EXPECT_EQ(view->GetOwnerValue(), value) << row.name;
        EXPECT_EQ(view->GetValue(item), value->GetValue(d)) << row.name;
        EXPECT_TRUE(value->GetConstraintCache()) << row.name;
        EXPECT_EQ(scope->GetConstraintCache(), nullptr) << row.name;
        delete view;  // takes the interface value with it
        r->AssignValue(nullptr);
    }
    // Package members are not collected.
    VeriIdDef *q = _package->LocalScope()->FindLocal("q");
    ASSERT_TRUE(q);
    q->AssignValue(new VeriIntValue(2));
    VeriScopeValue *package = new VeriScopeValue(_package->LocalScope());
    _package->LocalScope()->CollectScopeValue(package, nullptr, 0, nullptr, 0);
    EXPECT_EQ(package->NumOfElements(), 0u);
    ASSERT_TRUE(q->GetElaboratedValue());
    q->AssignValue(nullptr);
    delete package;
    delete nets;
}

// The nets of a value by identifier: bit members whole, nested scope values and the
// iterations of a loop appended under the same id in order, nothing for parameters and views;
// a member with a bit lacking its net fails AllBitsHaveNets, deep inside too.
TEST_F(ScopeValues, NetsByIdAndMissingNets)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst"), *width = Member("WIDTH"), *f = Member("f");
    ASSERT_TRUE(d && r && dst && width && f && f->LocalScope());
    VeriIdDef *t = f->LocalScope()->FindLocal("t");
    ASSERT_TRUE(t);
    VeriNonConstVal *nets = Input("n", 8);
    auto bits = [&](unsigned width_of, unsigned offset) { return nets->SelectRange(width_of, offset, nullptr); };
    VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
    bus->SetValue(d, bits(4, 0));
    bus->SetValue(width, new VeriIntValue(4));
    bus->SetValue(dst, new VeriModportValue(dst->LocalScope(), bus));
    VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
    for (int k = 0; k < 2; k++) {
        VeriScopeValue *iteration = new VeriScopeValue(f->LocalScope());
        iteration->SetValue(t, bits(1, 4 + (unsigned)k));
        loop->AddIteration(k, iteration);
    }
    bus->SetValue(f, loop);
    bus->SetValue(r, bits(1, 6));
    Map by_id(POINTER_HASH);
    bus->CollectNetsById(&by_id);
    struct Row {
        const char *name;
        VeriIdDef *id;
        unsigned nets;  // 0: no entry
    };
    const Row rows[] = {{"bit_member", d, 4}, {"iterations_appended", t, 2}, {"one_bit", r, 1},
                        {"parameter", width, 0}, {"modport_view", dst, 0}, {"loop_itself", f, 0}};
    for (const Row &row : rows) {
        const Array *found = static_cast<const Array *>(by_id.GetValue(row.id));
        ASSERT_EQ(found != nullptr, row.nets != 0) << row.name;
        if (found) {
            EXPECT_EQ(found->Size(), row.nets) << row.name;
        }
    }
    EXPECT_EQ(by_id.Size(), 3u);
    // The nets themselves: d's in the value's own order, t's those of the iterations one after
    // the other.
    Array expected_d(4);
    bus->GetValue(d)->AppendNets(&expected_d);
    const Array *got_d = static_cast<const Array *>(by_id.GetValue(d));
    for (unsigned i = 0; got_d && i < 4; i++) EXPECT_EQ(got_d->At(i), expected_d.At(i));
    const Array *got_t = static_cast<const Array *>(by_id.GetValue(t));
    ASSERT_TRUE(got_t && got_t->Size() == 2);
    EXPECT_EQ(got_t->At(0), loop->GetIterationValue(0)->GetValue(t)->GetNet(0));
    EXPECT_EQ(got_t->At(1), loop->GetIterationValue(1)->GetValue(t)->GetNet(0));
    MapIterator iter;
    for (iter.First(&by_id); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Array *>(item->Value());
    EXPECT_TRUE(bus->AllBitsHaveNets());
    // A bit without net in an iteration, then at the top.
    Array *holed = new Array(2);
    holed->InsertLast(nets->GetNet(0));
    holed->InsertLast(nullptr);
    delete loop->GetIterationValue(1)->ToScopeValue()->SwapMember(t, new VeriNonConstVal(holed));
    EXPECT_FALSE(bus->AllBitsHaveNets());
    EXPECT_FALSE(loop->AllBitsHaveNets());
    EXPECT_TRUE(loop->GetIterationValue(0)->AllBitsHaveNets());
    delete bus;
    delete nets;
}

// Member storage compacted after removals (order and positions kept); a class member's value
// recorded where its scope is (the base class's members in the child value); a loop given an
// exact number of iterations.
TEST_F(ScopeValues, StorageClassMembersAndIterationCounts)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *width = Member("WIDTH"), *f = Member("f");
    ASSERT_TRUE(d && r && width && f && f->LocalScope());
    VeriIdDef *t = f->LocalScope()->FindLocal("t"), *u = f->LocalScope()->FindLocal("u");
    ASSERT_TRUE(t && u);
    std::vector<VeriVariable *> ids;
    VeriScopeValue *wide = new VeriScopeValue(_bus->LocalScope());
    for (int k = 0; k < 10; k++) {
        ids.push_back(new VeriVariable(Strings::dup("m")));
        wide->SetValue(ids.back(), new VeriIntValue(k));
    }
    Map *members = wide->GetMemberValues();
    for (int k : {1, 4, 5}) {
        delete static_cast<VeriValue *>(members->GetValue(ids[(size_t)k]));
        members->Remove(ids[(size_t)k]);
    }
    ASSERT_TRUE(members->HasGarbage());
    wide->ResizeMembers();
    ASSERT_TRUE(wide->GetMemberValues());
    EXPECT_FALSE(wide->GetMemberValues()->HasGarbage());
    std::vector<int> kept;
    for (unsigned i = 0; i < wide->NumOfElements(); i++) kept.push_back(wide->GetElementAt(i)->Integer());
    EXPECT_EQ(kept, (std::vector<int>{0, 2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(wide->GetValue(ids[6])->Integer(), 6);
    EXPECT_EQ(wide->GetValue(ids[4]), nullptr);
    delete wide;
    for (VeriVariable *id : ids) delete id;

    VeriScopeValue *object = new VeriScopeValue(_bus->LocalScope());
    object->SetChildValue(new VeriScopeValue(f->LocalScope()));
    struct Member {
        const char *name;
        VeriIdDef *id;
        bool in_child;
    };
    const Member placed[] = {{"own_member", d, false}, {"base_member", t, true}, {"own_again", r, false},
                             {"base_again", u, true}};
    for (const Member &m : placed) object->SetClassValue(m.id, new VeriIntValue(7));
    for (const Member &m : placed) {
        EXPECT_EQ(object->GetMemberValues()->GetItem(m.id) != nullptr, !m.in_child) << m.name;
        const Map *child = object->GetChildValue()->GetMemberValues();
        EXPECT_EQ(child && child->GetItem(m.id), m.in_child) << m.name;
        ASSERT_TRUE(object->GetValue(m.id)) << m.name;
        EXPECT_EQ(object->GetValue(m.id)->Integer(), 7) << m.name;
    }
    object->SetClassValue(d, new VeriIntValue(8));
    EXPECT_EQ(object->GetValue(d)->Integer(), 8);
    object->SetClassValue(nullptr, new VeriIntValue(9));  // deleted
    delete object;

    struct Count {
        const char *name;
        std::vector<int> indices;  // before
        unsigned count;
        std::vector<int> after;
    };
    const Count counts[] = {{"from_empty", {}, 3, {0, 1, 2}},
                            {"ascending_grown", {4, 5}, 4, {4, 5, 6, 7}},
                            {"descending_grown", {3, 2}, 4, {3, 2, 1, 0}},
                            {"shrunk", {0, 1, 2, 3}, 1, {0}},
                            {"emptied", {7, 8}, 0, {}},
                            {"unchanged", {2, 9}, 2, {2, 9}}};
    for (const Count &c : counts) {
        VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
        for (int index : c.indices) {
            VeriScopeValue *iteration = new VeriScopeValue(_bus->LocalScope());
            iteration->SetValue(r, new VeriIntValue(index));
            loop->AddIteration(index, iteration);
        }
        for (unsigned k = 0; k < c.indices.size(); k++) loop->InstallNextIteration();
        loop->SetIterationCount(c.count);
        std::vector<int> after;
        for (unsigned i = 0; i < loop->NumOfElements(); i++)
            after.push_back((int)(intptr_t)loop->GetIterationIndices()->At(i));
        EXPECT_EQ(after, c.after) << c.name;
        for (unsigned i = 0; i < loop->NumOfElements(); i++) {
            const VeriValue *iteration = loop->GetElementAt(i);
            EXPECT_EQ(iteration != nullptr, i < c.indices.size()) << c.name << " " << i;
            if (iteration) {
                EXPECT_EQ(iteration->GetValue(r)->Integer(), c.indices[i]) << c.name;
            }
        }
        // The next iteration installed is past the end: nothing, and no fault.
        loop->InstallNextIteration();
        r->AssignValue(nullptr);
        delete loop;
    }
}

// A variable of interface type refers to its instance: a copy over the instance's own nets;
// for an unpacked dimension an array of such copies under the dimension's indices; an array
// of instances renumbered left to right by the formal's dimension, refused (null) for another
// length; a modport view with a copy of its interface.
TEST_F(ScopeValues, InterfacePortValuesReferToTheInstance)
{
    VeriIdDef *d = Member("d"), *dst = Member("dst");
    ASSERT_TRUE(d && dst && dst->LocalScope());
    VeriIdDef *item = dst->LocalScope()->FindLocal("d");
    ASSERT_TRUE(item);
    VeriNonConstVal *nets = Input("n", 4);
    auto bus = [&]() {
        VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
        value->SetValue(d, nets->Copy());
        VeriModportValue *view = new VeriModportValue(dst->LocalScope(), value);
        view->SetValue(item, nullptr);
        view->RebindTo(value);
        value->SetValue(dst, view);
        return value;
    };
    auto range = [](int left, int right) {
        return new VeriArrayConstraint(new VeriRangeConstraint(left, right), new VeriScalarTypeConstraint(VERI_LOGIC));
    };
    // The nets of d reached through a value are n's.
    auto refers = [&](const VeriValue *value) {
        const VeriValue *member = value ? value->GetValue(d) : nullptr;
        return member && member->Size() == 4 && member->GetNet(3) == nets->GetNet(3);
    };
    VeriScopeValue *one = bus();
    VeriValue *plain = one->CreateInterfacePortValue(nullptr, nullptr, "b", nullptr);
    ASSERT_TRUE(plain && plain != one && plain->IsScopeValue());
    EXPECT_TRUE(refers(plain));
    EXPECT_EQ(plain->GetOwnerValue(), nullptr);
    delete plain;
    VeriConstraint *two = range(2, 1);
    VeriValue *spread = one->CreateInterfacePortValue(nullptr, nullptr, "b", two);
    ASSERT_TRUE(spread && spread->IsGenerateForValue());
    ASSERT_EQ(spread->NumOfElements(), 2u);
    for (int index : {2, 1}) {
        EXPECT_TRUE(refers(spread->GetIterationValue(index))) << index;
        EXPECT_EQ(spread->GetIterationValue(index)->GetOwnerValue(), spread) << index;
    }
    delete spread;
    // The modport view: a view of a copy of the interface, sharing the copy's member.
    VeriValue *view = one->GetValue(dst)->CreateInterfacePortValue(nullptr, nullptr, "b", nullptr);
    ASSERT_TRUE(view && view->IsModportValue() && view->GetOwnerValue() && view->GetOwnerValue() != one);
    EXPECT_EQ(view->GetValue(item), view->GetOwnerValue()->GetValue(d));
    EXPECT_TRUE(refers(view->GetOwnerValue()));
    delete view;
    delete one;

    VeriGenerateForValue *array = new VeriGenerateForValue(nullptr);
    array->AddIteration(1, bus());
    array->AddIteration(0, bus());
    VeriValue *first = array->GetIterationValue(1);
    struct Row {
        const char *name;
        VeriConstraint *unpacked;  // owned by the row
        std::vector<int> indices;   // of the result; empty: null
    };
    const Row rows[] = {{"no_dimension", nullptr, {1, 0}},
                        {"ascending_formal", range(0, 1), {0, 1}},
                        {"other_numbers", range(5, 4), {5, 4}},
                        {"other_length", range(0, 3), {}}};
    for (const Row &row : rows) {
        VeriValue *formal = array->CreateInterfacePortValue(nullptr, nullptr, "b", row.unpacked);
        EXPECT_EQ(formal != nullptr, !row.indices.empty()) << row.name;
        if (formal) {
            ASSERT_TRUE(formal->IsGenerateForValue() && formal != array) << row.name;
            std::vector<int> indices;
            for (unsigned i = 0; i < formal->NumOfElements(); i++) {
                indices.push_back((int)(intptr_t)formal->GetIterationIndices()->At(i));
                EXPECT_TRUE(refers(formal->GetElementAt(i))) << row.name;
                EXPECT_NE(formal->GetElementAt(i), first) << row.name;
            }
            EXPECT_EQ(indices, row.indices) << row.name;
        }
        delete formal;
        delete row.unpacked;
    }
    delete two;
    delete array;
    delete nets;
}

// An interface instance made again under another name gets nets of its own named after it:
// "u.d[3]" with the default separator, "u__d[3]" with "__", "u[1].d[3]" for an element of an
// instance array; constants are carried; its modport views the new instance. A generate loop
// keeps its index numbers, and one iteration made alone is the counterpart in a copy of its
// loop.
TEST_F(ScopeValues, FreshNetsNamedAfterTheContainer)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst"), *width = Member("WIDTH");
    ASSERT_TRUE(d && r && dst && width && dst->LocalScope());
    VeriIdDef *item = dst->LocalScope()->FindLocal("d");
    ASSERT_TRUE(item);
    VeriNonConstVal *nets = Input("n", 5);
    auto bus = [&]() {
        VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
        value->SetValue(width, new VeriIntValue(4));
        value->SetValue(d, nets->SelectRange(4, 1, nullptr));
        value->SetValue(r, nets->SelectRange(1, 0, nullptr));
        value->RecordMemberConstraint(d, new VeriArrayConstraint(new VeriRangeConstraint(3, 0),
                                                                 new VeriScalarTypeConstraint(VERI_LOGIC)));
        value->RecordMemberConstraint(r, new VeriScalarTypeConstraint(VERI_LOGIC));
        VeriModportValue *view = new VeriModportValue(dst->LocalScope(), value);
        view->SetValue(item, nullptr);
        view->RebindTo(value);
        value->SetValue(dst, view);
        return value;
    };
    // The names of a member's nets, most significant first.
    auto names = [](const VeriValue *value, const VeriIdDef *id) {
        std::vector<std::string> out;
        const VeriValue *member = value ? value->GetValue(id) : nullptr;
        for (unsigned i = member ? member->Size() : 0; i-- > 0;) {
            const Net *net = member->GetNet(i);
            out.push_back(net && net->Name() ? net->Name() : "?");
        }
        return out;
    };
    struct Row {
        const char *name;
        const char *separator;  // null: the default
        int left, right;        // an instance array when left >= 0
        int element;            // the element looked at
        std::vector<std::string> d_nets, r_nets;
    };
    const Row rows[] = {
        {"instance", nullptr, -1, -1, 0, {"u.d[3]", "u.d[2]", "u.d[1]", "u.d[0]"}, {"u.r"}},
        {"separator", "__", -1, -1, 0, {"u__d[3]", "u__d[2]", "u__d[1]", "u__d[0]"}, {"u__r"}},
        {"instance_array", nullptr, 1, 0, 1, {"u[1].d[3]", "u[1].d[2]", "u[1].d[1]", "u[1].d[0]"}, {"u[1].r"}},
    };
    VeriScopeValue *tmpl = bus();
    for (const Row &row : rows) {
        if (row.separator) RuntimeVariables::SetString("db_interface_modport_field_separator", row.separator);
        VeriConstraint *dimension =
            row.left >= 0 ? new VeriArrayConstraint(new VeriRangeConstraint(row.left, row.right),
                                                    new VeriScalarTypeConstraint(VERI_LOGIC))
                          : nullptr;
        VeriValue *made = tmpl->CreateIdValue(nullptr, nullptr, nullptr, "u", dimension, nullptr, 0, nullptr);
        RuntimeVariables::SetString("db_interface_modport_field_separator", "");
        ASSERT_TRUE(made) << row.name;
        const VeriValue *instance = made;
        if (dimension) {
            ASSERT_TRUE(made->IsGenerateForValue()) << row.name;
            std::vector<int> indices;
            for (unsigned i = 0; i < made->NumOfElements(); i++) indices.push_back((int)(intptr_t)made->GetIterationIndices()->At(i));
            EXPECT_EQ(indices, (std::vector<int>{row.left, row.right})) << row.name;
            instance = made->GetIterationValue(row.element);
        }
        ASSERT_TRUE(instance && instance->IsScopeValue()) << row.name;
        EXPECT_EQ(names(instance, d), row.d_nets) << row.name;
        EXPECT_EQ(names(instance, r), row.r_nets) << row.name;
        EXPECT_NE(instance->GetValue(d)->GetNet(0), tmpl->GetValue(d)->GetNet(0)) << row.name;
        ASSERT_TRUE(instance->GetValue(width)) << row.name;
        EXPECT_EQ(instance->GetValue(width)->Integer(), 4) << row.name;
        const VeriValue *view = instance->GetValue(dst);
        ASSERT_TRUE(view && view->IsModportValue()) << row.name;
        EXPECT_EQ(view->GetOwnerValue(), instance) << row.name;
        EXPECT_EQ(view->GetValue(item), instance->GetValue(d)) << row.name;
        delete made;
        delete dimension;
    }
    delete tmpl;
    // A loop of three iterations, and its middle iteration alone.
    VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
    for (int k = 0; k < 3; k++) loop->AddIteration(k, bus());
    VeriValue *whole = loop->CreateIdValue(nullptr, nullptr, nullptr, "g", nullptr, nullptr, 0, nullptr);
    ASSERT_TRUE(whole && whole->IsGenerateForValue());
    ASSERT_EQ(whole->NumOfElements(), 3u);
    for (int k = 0; k < 3; k++) {
        const std::string prefix = "g[" + std::to_string(k) + "]";
        EXPECT_EQ(names(whole->GetIterationValue(k), r), std::vector<std::string>{prefix + ".r"}) << k;
    }
    delete whole;
    VeriValue *alone = loop->GetIterationValue(1)->CreateIdValue(nullptr, nullptr, nullptr, "h[1]", nullptr, nullptr, 0, nullptr);
    ASSERT_TRUE(alone && alone->IsScopeValue());
    EXPECT_EQ(names(alone, r), std::vector<std::string>{"h[1].r"});
    ASSERT_TRUE(alone->GetOwnerValue() && alone->GetOwnerValue()->IsGenerateForValue());
    EXPECT_EQ(alone->GetOwnerValue()->GetIterationValue(1), alone);
    EXPECT_EQ(alone->GetOwnerValue()->NumOfElements(), 1u);
    delete alone;  // and its loop
    delete loop;
    delete nets;
}

// The fresh nets of a bit value: the template's constant bits stay the shared constants
// outside any container and inside a subprogram, not in an interface; a template net's
// attributes reach the fresh net at the same place.
TEST_F(ScopeValues, FreshNetsOfBitValues)
{
    VeriIdDef *f = Member("f");
    ASSERT_TRUE(f && f->LocalScope());
    Net *plain = Signal("p");
    plain->AddAtt(new Att("keep", "1"));
    VeriConstraint *type =
        new VeriArrayConstraint(new VeriRangeConstraint(3, 0), new VeriScalarTypeConstraint(VERI_LOGIC));
    VeriScopeValue in_interface(_bus->LocalScope()), in_function(f->LocalScope());
    struct Row {
        const char *name;
        VeriValue *owner;
        bool constants_shared;
    };
    const Row rows[] = {{"no_container", nullptr, true}, {"interface", &in_interface, false},
                        {"function", &in_function, true}};
    for (const Row &row : rows) {
        // Most significant first: 1, 0, x and a plain net.
        Array *bits = new Array(4);
        bits->InsertLast(plain);
        bits->InsertLast(VeriNode::X());
        bits->InsertLast(VeriNode::Gnd());
        bits->InsertLast(VeriNode::Pwr());
        VeriNonConstVal tmpl(bits);
        VeriValue *made = tmpl.CreateIdValue(row.owner, type, nullptr, row.name, nullptr, nullptr, 0, nullptr);
        ASSERT_TRUE(made && made->Size() == 4 && made->GetNets()) << row.name;
        const Array *out = made->GetNets();
        const Net *shared[] = {VeriNode::X(), VeriNode::Gnd(), VeriNode::Pwr()};
        for (unsigned position = 1; position < 4; position++) {
            const Net *net = static_cast<const Net *>(out->At(position));
            EXPECT_EQ(net == shared[position - 1], row.constants_shared) << row.name << " position " << position;
            EXPECT_NE(net, nullptr) << row.name;
        }
        const Net *fresh = static_cast<const Net *>(out->At(0));
        ASSERT_TRUE(fresh && fresh != plain) << row.name;
        EXPECT_EQ(std::string(fresh->Name() ? fresh->Name() : ""), std::string(row.name) + "[3]");
        EXPECT_STREQ(fresh->GetAttValue("keep"), "1") << row.name;
        delete made;
    }
    EXPECT_EQ(VeriNonConstVal(new Array(1)).CreateIdValue(nullptr, nullptr, nullptr, "v", nullptr, nullptr, 0, nullptr),
              nullptr);
    // A RAM's value: fresh bits, a RAM net of its own in the netlist, its marks kept.
    Net *ram = Top()->AddNet(new RamNet("mem", 16, 0));
    Array *ram_bits = new Array(4);
    for (unsigned i = 0; i < 4; i++) ram_bits->InsertLast(Signal("m" + std::to_string(i)));
    VeriMultiPortVal memory(ram_bits, ram);
    memory.SetSigned();
    VeriValue *copy = memory.CreateIdValue(nullptr, type, nullptr, "w", nullptr, nullptr, 0, nullptr);
    ASSERT_TRUE(copy && copy->IsMultiPortVal());
    EXPECT_TRUE(copy->IsSigned());
    ASSERT_TRUE(copy->GetRamNet() && copy->GetRamNet() != ram);
    EXPECT_EQ(copy->GetRamNet()->Owner(), Top());
    EXPECT_EQ(copy->Size(), 4u);
    EXPECT_NE(copy->GetNet(0), memory.GetNet(0));
    delete copy;
    delete type;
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

// Member widths: the recorded type's, the held value's for parameters and modports; members
// taken out of an interface, of every element of an interface array (also of an element
// that is a modport of an interface of its own) and through a reference; with detach, the
// member's nets leave the cells reading them, the constant drivers excepted.
TEST_F(ScopeValues, MemberSizesAndMembersTakenOut)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst"), *width = Member("WIDTH"), *hid = nullptr;
    ASSERT_TRUE(d && r && dst && width);
    VeriScopeValue *sizes = new VeriScopeValue(_bus->LocalScope());
    sizes->RecordMemberConstraint(d, new VeriArrayConstraint(new VeriRangeConstraint(5, 0), new VeriScalarTypeConstraint(VERI_LOGIC)));
    sizes->RecordMemberConstraint(r, new VeriScalarTypeConstraint(VERI_LOGIC));
    width->AssignValue(new VeriIntValue(4));
    struct SizeRow {
        const char *name;
        const VeriIdDef *id;
        unsigned size;
    } const size_rows[] = {{"recorded_vector", d, 6}, {"recorded_bit", r, 1}, {"parameter_value", width, 32},
                           {"modport_without_value", dst, 0}, {"no_id", hid, 0}};
    for (const SizeRow &row : size_rows) EXPECT_EQ(sizes->GetMemberSize(row.id), row.size) << row.name;
    width->AssignValue(nullptr);
    delete sizes;

    VeriNonConstVal *nets = Input("n", 5);
    auto bus = [&](unsigned low) {
        VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
        value->SetValue(d, nets->SelectRange(4, low, nullptr));
        value->SetValue(r, nets->SelectRange(1, 4, nullptr));
        return value;
    };
    // Elements taken out: each iteration becomes its d, on the nets it had there.
    VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
    loop->AddIteration(1, bus(1));
    loop->AddIteration(0, bus(0));
    VeriScopeValue *other = bus(1);
    VeriModportValue *view = new VeriModportValue(dst->LocalScope(), other);
    other->SetValue(dst, view);
    loop->AddIteration(2, view);  // the view keeps its interface alive
    std::vector<const Net *> before;
    for (int k : {1, 0, 2}) {
        const VeriValue *iteration = k == 2 ? other : loop->GetIterationValue(k);
        before.push_back(iteration->GetValue(d)->GetNet(0));
    }
    EXPECT_EQ(loop->GetMemberValueOf(d, 0), loop);
    ASSERT_EQ(loop->NumOfElements(), 3u);
    for (unsigned i = 0; i < 3; i++) {
        const VeriValue *element = loop->GetElementAt(i);
        ASSERT_TRUE(element && element->IsNonConst() && element->Size() == 4) << i;
        EXPECT_EQ(element->GetNet(0), before[i]) << i;
    }
    delete loop;
    // A reference refers to the member afterwards.
    VeriScopeValue *held = bus(0);
    VeriAccessValue access(held);
    EXPECT_EQ(access.GetMemberValueOf(r, 0), &access);
    EXPECT_EQ(access.GetAccessedValue(), held->GetValue(r));
    // Detached: d's nets leave the adder that reads them; r's and the constant nets stay.
    VeriValue *sum = held->GetValue(d)->Copy()->BinaryOperation(Op(VERI_PLUS), Bits("0101"));
    ASSERT_TRUE(sum);
    Output(sum, "s");
    const VeriValue *d_value = held->GetValue(d);
    unsigned d_refs = 0;
    for (unsigned b = 0; b < 4; b++) d_refs += d_value->GetNet(b)->NumOfPortRefs();
    ASSERT_GT(d_refs, 0u);
    VeriValue *read_r = held->GetValue(r)->Copy()->UnaryOperation(Op(VERI_REDNOT));
    ASSERT_TRUE(read_r);
    Output(read_r, "t");
    const unsigned r_refs = held->GetValue(r)->GetNet(0)->NumOfPortRefs(), gnd_refs = VeriNode::Gnd()->NumOfPortRefs();
    EXPECT_EQ(held->GetMemberValueOf(d, 0), d_value);
    EXPECT_EQ(held->GetMemberValueOf(d, 1), d_value);
    for (unsigned b = 0; b < 4; b++) EXPECT_EQ(d_value->GetNet(b)->NumOfPortRefs(), 0u) << b;
    EXPECT_EQ(held->GetValue(r)->GetNet(0)->NumOfPortRefs(), r_refs);
    EXPECT_EQ(VeriNode::Gnd()->NumOfPortRefs(), gnd_refs);
    delete held;
    delete nets;
}

// Ports of interface values: one per member with its name after the container's and the
// separator (index suffixes for loops), buses for vectors with the member's nets and their
// attributes; parameters and modports make none; a user-declared bus of the name is refused.
TEST_F(ScopeValues, PortsOfMembers)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst"), *width = Member("WIDTH");
    ASSERT_TRUE(d && r && dst && width);
    struct Row {
        const char *name;
        const char *separator;  // null: the default
        unsigned loop;          // two elements of a loop
        unsigned declared;      // a user-declared bus of d's name first
        std::vector<std::string> ports;  // in netlist order
        const char *error;
    };
    const Row rows[] = {
        {"instance", nullptr, 0, 0, {"b.d[3]", "b.d[2]", "b.d[1]", "b.d[0]", "b.r"}, nullptr},
        {"separator", "__", 0, 0, {"b__d[3]", "b__d[2]", "b__d[1]", "b__d[0]", "b__r"}, nullptr},
        {"loop", nullptr, 1, 0, {"b[0].d[3]", "b[0].d[2]", "b[0].d[1]", "b[0].d[0]", "b[0].r", "b[1].d[3]", "b[1].d[2]", "b[1].d[1]",
                                 "b[1].d[0]", "b[1].r"}, nullptr},
        {"declared_already", nullptr, 0, 1, {"b.r"}, "E VERI-1098 port 'b.d' is already defined"},
    };
    for (const Row &row : rows) {
        Netlist *top = NewTop(std::string("ports_") + row.name);
        std::vector<Net *> bits;
        Array *d_nets = new Array(4);
        for (int b = 0; b < 4; b++) {
            bits.push_back(Signal("n" + std::to_string(b)));
            d_nets->InsertLast(bits.back());
        }
        bits[0]->AddAtt(new Att("keep", "1"));
        Net *r_net = Signal("q");
        auto bus = [&]() {
            VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
            value->SetValue(width, new VeriIntValue(4));
            value->SetValue(d, new VeriNonConstVal(new Array(*d_nets)));
            value->SetValue(r, new VeriNonConstVal(r_net));
            value->SetValue(dst, new VeriModportValue(dst->LocalScope(), value));
            return value;
        };
        VeriValue *value = bus();
        if (row.loop) {
            VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
            loop->AddIteration(0, value);
            loop->AddIteration(1, bus());
            value = loop;
        }
        if (row.declared) top->AddPortBus(new PortBus("b.d", 3, 0, DIR_IN, _bus->Linefile()));
        if (row.separator) RuntimeVariables::SetString("db_interface_modport_field_separator", row.separator);
        MessageCollector messages;
        value->CreatePorts(0, "b", Op(VERI_INTERFACE));
        RuntimeVariables::SetString("db_interface_modport_field_separator", "");
        std::vector<std::string> names;
        MapIterator iter;
        for (iter.First(top->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
            const Port *port = static_cast<const Port *>(item->Value());
            if (std::string(port->Name()).rfind("b", 0) == 0) names.push_back(port->Name());
        }
        EXPECT_EQ(names, row.ports) << row.name;
        const unsigned errors = (unsigned)std::count_if(messages.Messages().begin(), messages.Messages().end(),
                                                        [&](const std::string &m) { return row.error && m.find(row.error) != std::string::npos; });
        EXPECT_EQ(errors, row.error ? 1u : 0u) << row.name << "\n" << ::testing::PrintToString(messages.Messages());
        if (!row.declared) {
            // The most significant port of d's bus is on d's first net and takes its attribute.
            const std::string first = row.ports[0];
            const Port *port = top->GetPort(first.c_str());
            ASSERT_TRUE(port) << row.name;
            EXPECT_EQ(port->GetNet(), bits[0]) << row.name;
            EXPECT_TRUE(port->GetAtt("keep")) << row.name;
            const std::string bus_name = first.substr(0, first.rfind('['));
            const PortBus *port_bus = top->GetPortBus(bus_name.c_str());
            ASSERT_TRUE(port_bus) << row.name;
            EXPECT_EQ(port_bus->Size(), 4u) << row.name;
            EXPECT_EQ(port_bus->LeftIndex(), 3) << row.name;
        }
        delete value;
        delete d_nets;
    }
}

// Nets nothing uses leave the netlist once; a net with a port, a reader or a used neighbour
// on its bus stays, and values holding a deleted net lose that bit.
TEST_F(ScopeValues, UnusedNetsRemovedOnce)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst");
    ASSERT_TRUE(d && r && dst);
    VeriNonConstVal *ported = Input("p", 1);
    Net *loose = Signal("loose");
    Net *read = Signal("read");
    VeriValue *use = (new VeriNonConstVal(read))->UnaryOperation(Op(VERI_REDNOT));
    ASSERT_TRUE(use);
    Output(use, "o");
    // A bus of two nets, one of them read: both stay.
    Net *bus_low = Top()->AddNet(new Net("w[0]", 0)), *bus_high = Top()->AddNet(new Net("w[1]", 0));
    NetBus *net_bus = Top()->AddNetBus(new NetBus("w", 1, 0, 0));
    net_bus->AddNet(bus_high);
    net_bus->AddNet(bus_low);
    VeriValue *bus_use = (new VeriNonConstVal(bus_high))->UnaryOperation(Op(VERI_REDNOT));
    Output(bus_use, "o2");
    struct Row {
        const char *name;
        Net *net;
        unsigned kept;
    } const rows[] = {{"port", ported->GetNet(0), 1}, {"unused", loose, 0}, {"read", read, 1}, {"bus_neighbour_read", bus_low, 1}};
    VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
    Array *d_nets = new Array(4);
    for (const Row &row : rows) d_nets->InsertLast(row.net);
    bus->SetValue(d, new VeriNonConstVal(d_nets));
    bus->SetValue(r, new VeriNonConstVal(loose));  // the same net, deleted once
    bus->SetValue(dst, new VeriModportValue(dst->LocalScope(), bus));
    VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
    loop->AddIteration(0, bus);
    const unsigned nets_before = Top()->NumOfNets();
    Set deleted(POINTER_HASH);
    loop->RemoveUnusedNets(&deleted);
    EXPECT_EQ(deleted.Size(), 1u);
    EXPECT_TRUE(deleted.GetItem(loose));
    EXPECT_EQ(Top()->NumOfNets(), nets_before - 1);
    const VeriValue *d_value = bus->GetValue(d);
    for (unsigned i = 0; i < 4; i++) EXPECT_EQ(d_value->GetNets()->At(i) != nullptr, rows[i].kept) << rows[i].name;
    EXPECT_EQ(bus->GetValue(r)->GetNets()->At(0), nullptr);
    delete loop;
    delete ported;
}

// A copy of an interface value, also one on fresh nets, has a type cache of its own: member
// types that refer to the cache's element types stay sound when the original is gone.
TEST_F(ScopeValues, CopiesOwnTheirTypeCache)
{
    VeriIdDef *d = Member("d"), *r = Member("r");
    ASSERT_TRUE(d && r);
    Map names(STRING_HASH);
    names.Insert("a", d);
    names.Insert("b", r);
    auto bus = [&]() {
        VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
        Array *elements = new Array(2);
        elements->InsertLast(new VeriScalarTypeConstraint(VERI_LOGIC));
        elements->InsertLast(new VeriArrayConstraint(new VeriRangeConstraint(3, 0), new VeriScalarTypeConstraint(VERI_LOGIC)));
        Map *cache = new Map(POINTER_HASH);
        cache->Insert(d, elements);
        value->SetConstraintCache(cache);
        value->RecordMemberConstraint(r, new VeriRecordConstraint(elements, &names, VERI_STRUCT, 0, 0, nullptr));
        return value;
    };
    struct Case {
        const char *name;
        unsigned fresh_nets;
    } const cases[] = {{"copy", 0}, {"fresh_nets", 1}};
    for (const Case &c : cases) {
        VeriScopeValue *original = bus();
        const Array *elements = static_cast<const Array *>(original->GetConstraintCache()->GetValue(d));
        VeriValue *copy = c.fresh_nets ? original->CreateIdValue(nullptr, nullptr, nullptr, "u", nullptr, nullptr, 0, nullptr)
                                       : original->Copy();
        ASSERT_TRUE(copy) << c.name;
        delete original;
        const Map *cache = copy->GetConstraintCache();
        ASSERT_TRUE(cache) << c.name;
        const Array *copied = static_cast<const Array *>(cache->GetValue(d));
        ASSERT_TRUE(copied && copied != elements && copied->Size() == 2) << c.name;
        const VeriConstraint *type = copy->GetMemberConstraint(r);
        ASSERT_TRUE(type) << c.name;
        EXPECT_EQ(type->NumOfBits(), 5u) << c.name;
        EXPECT_EQ(type->GetElementConstraintAt(1), copied->At(1)) << c.name;
        delete copy;
    }
}

// The ports of an interface port identifier: a bus per vector member (named after the port,
// the separator and the member) whose ports carry the member's net names, a port of that name
// for a bit; the port's direction, inout for a nested instance when the setting asks; a
// user-declared bus of the name warned about and the member's bus numbered; loops index it.
TEST_F(ScopeValues, PortsOfPortIdentifiers)
{
    VeriIdDef *d = Member("d"), *r = Member("r"), *dst = Member("dst"), *width = Member("WIDTH");
    VeriModule *holder = veri_file::GetModule("pm", 1, "work");
    VeriIdDef *pin = holder && holder->LocalScope() ? holder->LocalScope()->FindLocal("pin") : nullptr;
    ASSERT_TRUE(d && r && dst && width && pin);
    struct Row {
        const char *name;
        unsigned loop, nesting, ignore_nested, declared;
        std::vector<std::string> buses;  // with their port names
        std::vector<std::string> bits;   // one-bit ports
        unsigned direction;
        unsigned warnings;
    };
    const Row rows[] = {
        {"members", 0, 0, 0, 0, {"b.d:n3 n2 n1 n0"}, {"b.r"}, DIR_IN, 0},
        {"nested_kept", 0, 1, 0, 0, {"b.d:n3 n2 n1 n0"}, {"b.r"}, DIR_IN, 0},
        {"nested_ignored", 0, 1, 1, 0, {"b.d:n3 n2 n1 n0"}, {"b.r"}, DIR_INOUT, 0},
        {"declared_already", 0, 0, 0, 1, {"b.d:", "b.d_2:n3 n2 n1 n0"}, {"b.r"}, DIR_IN, 1},
        {"loop", 1, 0, 0, 0, {"b[0].d:n3 n2 n1 n0", "b[1].d:m3 m2 m1 m0"}, {"b[0].r", "b[1].r"}, DIR_IN, 0},
    };
    for (const Row &row : rows) {
        Netlist *top = NewTop(std::string("id_ports_") + row.name);
        auto bus = [&](const char *prefix) {
            Array *nets = new Array(4);
            for (int b = 3; b >= 0; b--) nets->InsertLast(Signal(prefix + std::to_string(b)));
            VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
            value->SetValue(width, new VeriIntValue(4));
            value->SetValue(d, new VeriNonConstVal(nets));
            value->SetValue(r, new VeriNonConstVal(Signal(std::string(prefix) + "r")));
            value->SetValue(dst, new VeriModportValue(dst->LocalScope(), value));
            value->RecordMemberConstraint(d, new VeriArrayConstraint(new VeriRangeConstraint(3, 0), new VeriScalarTypeConstraint(VERI_LOGIC)));
            value->RecordMemberConstraint(r, new VeriScalarTypeConstraint(VERI_LOGIC));
            return value;
        };
        VeriValue *value = bus("n");
        if (row.loop) {
            VeriGenerateForValue *loop = new VeriGenerateForValue(nullptr);
            loop->AddIteration(0, value);
            loop->AddIteration(1, bus("m"));
            value = loop;
        }
        if (row.declared) top->AddPortBus(new PortBus("b.d", 3, 0, DIR_IN, _bus->Linefile()));
        RuntimeVariables::SetInt("veri_ignore_direction_of_nested_interface_instance_ports", (int)row.ignore_nested);
        MessageCollector messages;
        value->CreateIdPorts(0, pin, "b", row.nesting);
        RuntimeVariables::SetInt("veri_ignore_direction_of_nested_interface_instance_ports", 0);
        std::vector<std::string> buses, bits;
        MapIterator iter;
        for (iter.First(top->GetPortBuses()); MapItem *item = iter.Item(); iter.Next()) {
            const PortBus *port_bus = static_cast<const PortBus *>(item->Value());
            std::string text = std::string(port_bus->Name()) + ":";
            for (unsigned k = 0; k < port_bus->Size(); k++) {
                const Port *port = port_bus->GetPortAt(k);
                text += std::string(k ? " " : "") + port->Name();
                EXPECT_EQ(port->GetDir(), row.direction) << row.name << " " << port->Name();
            }
            buses.push_back(text);
        }
        for (iter.First(top->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
            const Port *port = static_cast<const Port *>(item->Value());
            if (port->Bus()) continue;
            bits.push_back(port->Name());
            EXPECT_EQ(port->GetDir(), row.direction) << row.name << " " << port->Name();
        }
        EXPECT_EQ(buses, row.buses) << row.name;
        EXPECT_EQ(bits, row.bits) << row.name;
        const unsigned warnings = (unsigned)std::count(messages.Messages().begin(), messages.Messages().end(),
                                                       std::string("W VERI-1098 port 'b.d' is already defined"));
        EXPECT_EQ(warnings, row.warnings) << row.name << "\n" << ::testing::PrintToString(messages.Messages());
        delete value;
    }
}

// A modport expression port of an interface made again on fresh nets reads the new members
// (and only those); the identifiers hold afterwards what they held before.
TEST_F(ScopeValues, ExpressionPortsReadTheFreshMembers)
{
    VeriIdDef *r = Member("r"), *exp = Member("exp");
    ASSERT_TRUE(r && exp && exp->LocalScope());
    VeriIdDef *e = exp->LocalScope()->FindLocal("e");
    ASSERT_TRUE(e && e->IsNamedPort());
    Net *old_r = Signal("old_r");
    VeriScopeValue *tmpl = new VeriScopeValue(_bus->LocalScope());
    tmpl->SetValue(r, new VeriNonConstVal(old_r));
    tmpl->RecordMemberConstraint(r, new VeriScalarTypeConstraint(VERI_LOGIC));
    VeriModportValue *view = new VeriModportValue(exp->LocalScope(), tmpl);
    view->SetValue(e, nullptr);
    tmpl->SetValue(exp, view);
    Net *held = Signal("held");
    r->AssignValue(new VeriNonConstVal(held));
    struct Row {
        const char *name;
        const char *prefix;
    } const rows[] = {{"first", "u"}, {"second", "w"}};
    for (const Row &row : rows) {
        VeriValue *made = tmpl->CreateIdValue(nullptr, nullptr, nullptr, row.prefix, nullptr, nullptr, 0, nullptr);
        ASSERT_TRUE(made) << row.name;
        const VeriValue *new_r = made->GetValue(r);
        const VeriValue *new_view = made->GetValue(exp);
        ASSERT_TRUE(new_r && new_view && new_view->IsModportValue()) << row.name;
        const VeriValue *port = new_view->GetValue(e);
        ASSERT_TRUE(port && port->Size() == 1) << row.name;
        EXPECT_EQ(port->GetNet(0), new_r->GetNet(0)) << row.name;
        EXPECT_NE(port->GetNet(0), old_r) << row.name;
        EXPECT_STREQ(new_r->GetNet(0)->Name(), (std::string(row.prefix) + ".r").c_str()) << row.name;
        ASSERT_TRUE(r->GetElaboratedValue()) << row.name;
        EXPECT_EQ(r->GetElaboratedValue()->GetNet(0), held) << row.name;
        delete made;
    }
    r->AssignValue(nullptr);
    delete tmpl;
}

// An interface made again on fresh nets elaborates the clocking events of its clocking blocks
// from the new members: an edge cell on the new clock net (through an inverter for a falling
// edge); a clocking member that holds bits rather than its block's value makes none. The ids
// hold what they held before.
TEST_F(ScopeValues, ClockingEventsOfFreshInterfaces)
{
    VeriIdDef *c = _clocked->LocalScope()->FindLocal("c");
    VeriIdDef *cp = _clocked->LocalScope()->FindLocal("cp"), *cn = _clocked->LocalScope()->FindLocal("cn");
    ASSERT_TRUE(c && cp && cn && cp->IsClockingId() && cn->IsClockingId() && cp->LocalScope() && cn->LocalScope());
    struct Row {
        const char *name;
        unsigned blocks_hold_values;  // the clocking members are values of their blocks
        unsigned rising, falling;     // edge cells made, on the new clock net and on its inverse
    };
    const Row rows[] = {{"clocking_blocks", 1, 1, 1}, {"clocking_members_holding_bits", 0, 0, 0}};
    for (const Row &row : rows) {
        Netlist *top = NewTop(std::string("clocking_") + row.name);
        VeriScopeValue *tmpl = new VeriScopeValue(_clocked->LocalScope());
        tmpl->SetValue(c, new VeriNonConstVal(Signal("old_c")));
        tmpl->RecordMemberConstraint(c, new VeriScalarTypeConstraint(VERI_LOGIC));
        for (VeriIdDef *block : {cp, cn}) {
            if (row.blocks_hold_values) tmpl->SetValue(block, new VeriScopeValue(block->LocalScope()));
            else tmpl->SetValue(block, new VeriNonConstVal(Signal("event")));
        }
        Net *held = Signal("held");
        c->AssignValue(new VeriNonConstVal(held));
        cp->AssignValue(new VeriIntValue(7));
        VeriValue *made = tmpl->CreateIdValue(nullptr, nullptr, nullptr, "u", nullptr, nullptr, 0, nullptr);
        ASSERT_TRUE(made && made->GetValue(c)) << row.name;
        const Net *new_c = made->GetValue(c)->GetNet(0);
        ASSERT_TRUE(new_c && new_c != held) << row.name;
        unsigned rising = 0, falling = 0;
        for (const Instance *cell : CellsOfType(top, kSvaPosedge)) {
            const Net *input = cell->GetInput();
            const Instance *inverter = input ? input->Driver() : nullptr;
            if (input == new_c) rising++;
            else if (inverter && inverter->Type() == PRIM_INV && inverter->GetInput() == new_c) falling++;
            else ADD_FAILURE() << row.name << ": an edge cell on another net";
        }
        EXPECT_EQ(rising, row.rising) << row.name;
        EXPECT_EQ(falling, row.falling) << row.name;
        for (VeriIdDef *block : {cp, cn}) {
            const VeriValue *member = made->GetValue(block);
            EXPECT_EQ(member && member->IsScopeValue(), row.blocks_hold_values == 1) << row.name;
        }
        ASSERT_TRUE(c->GetElaboratedValue() && cp->GetElaboratedValue()) << row.name;
        EXPECT_EQ(c->GetElaboratedValue()->GetNet(0), held) << row.name;
        EXPECT_EQ(cp->GetElaboratedValue()->Integer(), 7) << row.name;
        EXPECT_EQ(cn->GetElaboratedValue(), nullptr) << row.name;
        c->AssignValue(nullptr);
        cp->AssignValue(nullptr);
        delete made;
        delete tmpl;
    }
}

// The event net of a clocking block that nothing reads leaves with its edge cell (and the
// inverter of a falling edge): the nets are marked deleted and lose their location, the
// member's bit goes; a net joined to one that is not the user's stands for it; an event net
// read elsewhere stays with its cells.
TEST_F(ScopeValues, ClockingEventsNothingReadsAreRemoved)
{
    VeriIdDef *c = _clocked->LocalScope()->FindLocal("c"), *cp = _clocked->LocalScope()->FindLocal("cp");
    ASSERT_TRUE(c && cp);
    const LineFileWord at = _clocked->Linefile();
    ASSERT_NE(at, 0u);
    enum Shape { RISING, FALLING, UNDRIVEN, READ, JOINED };
    struct Row {
        const char *name;
        Shape shape;
        unsigned retired;    // nets marked deleted
        unsigned cells_left;  // edge cells and inverters left
    };
    const Row rows[] = {{"rising_edge", RISING, 1, 0}, {"falling_edge", FALLING, 2, 0}, {"undriven", UNDRIVEN, 1, 0},
                        {"read_elsewhere", READ, 0, 2}, {"joined_to_an_edge_cell", JOINED, 1, 0}};
    for (const Row &row : rows) {
        Netlist *top = NewTop(std::string("unused_clocking_") + row.name);
        VeriNonConstVal *clock_value = Input("clk", 1);  // a port keeps it
        Net *clock = clock_value->GetNet(0);
        clock->SetLinefile(at);
        Net *event = nullptr, *held = nullptr;
        switch (row.shape) {
        case RISING: event = top->SvaUnary(kSvaPosedge, clock, at); break;
        case FALLING: event = top->SvaUnary(kSvaPosedge, top->Inv(clock, at), at); break;
        case UNDRIVEN: event = Signal("ev"); break;
        case READ:
            event = top->SvaUnary(kSvaPosedge, clock, at);
            Output(new VeriNonConstVal(top->Inv(event, at)), "o");
            break;
        case JOINED:
            event = top->SvaUnary(kSvaPosedge, clock, at);
            held = Signal("cb_ev");
            held->SetLinefile(at);
            held->Merge(event);
            break;
        }
        ASSERT_TRUE(event) << row.name;
        if (row.shape != JOINED) event->SetLinefile(at);
        VeriScopeValue *value = new VeriScopeValue(_clocked->LocalScope());
        value->SetValue(c, clock_value);
        value->SetValue(cp, new VeriNonConstVal(held ? held : event));
        Set deleted(POINTER_HASH);
        value->RemoveUnusedNets(&deleted);
        EXPECT_EQ(deleted.Size(), row.retired) << row.name;
        EXPECT_EQ(deleted.GetItem(event) != nullptr, row.retired > 0) << row.name;
        if (row.retired) {
            EXPECT_EQ(event->Linefile(), 0u) << row.name;
        }
        EXPECT_EQ(CellsOfType(top, kSvaPosedge).size() + CellsOfType(top, PRIM_INV).size(), row.cells_left) << row.name;
        // The clock itself stays the user's; the member loses a retired bit.
        EXPECT_FALSE(deleted.GetItem(clock)) << row.name;
        EXPECT_EQ(clock->Linefile(), at) << row.name;
        EXPECT_EQ(value->GetValue(cp)->GetNets()->At(0) == nullptr, row.retired > 0 && row.shape != JOINED) << row.name;
        delete value;
    }
}

// Installed without the copy flag, a value hands its type cache to its scope and keeps none
// (a modport view too), and takes it back from there; installed as a copy, or over a scope
// holding a cache of its own, it keeps it.
TEST_F(ScopeValues, TypeCacheHandedBackToTheScope)
{
    VeriIdDef *d = Member("d"), *dst = Member("dst");
    ASSERT_TRUE(d && dst);
    VeriVariable owner(Strings::dup("u"));
    struct Row {
        const char *name;
        unsigned modport, copy, scope_holds_other;
        unsigned handed;  // the scope holds the value's cache afterwards
    };
    const Row rows[] = {{"installed", 0, 0, 0, 1}, {"installed_as_copy", 0, 1, 0, 0},
                        {"scope_holds_another", 0, 0, 1, 0}, {"modport", 1, 0, 0, 1}};
    auto cache = [&]() {
        Array *types = new Array(1);
        types->InsertLast(new VeriScalarTypeConstraint(VERI_LOGIC));
        Map *made = new Map(POINTER_HASH);
        made->Insert(d, types);
        return made;
    };
    for (const Row &row : rows) {
        VeriScope scope(_bus->LocalScope(), &owner);
        VeriScopeValue *bus = new VeriScopeValue(&scope);
        VeriScopeValue *value = bus;
        if (row.modport) {
            value = new VeriModportValue(&scope, bus);
            bus->SetValue(dst, value);
        }
        Map *own = cache();
        value->SetConstraintCache(own);
        Map *other = row.scope_holds_other ? cache() : nullptr;
        if (other) scope.SetConstraintCache(other);
        value->InstallOnIds(row.copy, 0);
        EXPECT_EQ(scope.GetConstraintCache(), row.handed ? own : other) << row.name;
        EXPECT_EQ(value->GetConstraintCache(), row.handed ? nullptr : own) << row.name;
        if (row.handed) {
            value->TakeConstraintCache();
            EXPECT_EQ(value->GetConstraintCache(), own) << row.name;
            EXPECT_EQ(scope.GetConstraintCache(), nullptr) << row.name;
        }
        scope.DeleteConstraintCache();
        delete bus;  // and its view with its cache
    }
}

// Ports go through a value that stands for another: an access value makes those of the value
// it refers to (bits or an interface), a min:typ:max value those of typ; an access value that
// refers to nothing makes none. Netlist types and records come through access values as well.
TEST_F(ScopeValues, PortsThroughStandInValues)
{
    VeriIdDef *d = Member("d"), *r = Member("r");
    VeriModule *holder = veri_file::GetModule("pm", 1, "work");
    VeriIdDef *pin = holder && holder->LocalScope() ? holder->LocalScope()->FindLocal("pin") : nullptr;
    ASSERT_TRUE(d && r && pin);
    enum Kind { ACCESS_BITS, MIN_TYP_MAX, ACCESS_INTERFACE, ACCESS_NOTHING };
    struct Row {
        const char *name;
        Kind kind;
        std::vector<std::string> ports;     // of CreatePorts "o", with the nets they are on
        std::vector<std::string> id_ports;  // of CreateIdPorts for pin
    };
    const Row rows[] = {
        {"access_to_bits", ACCESS_BITS, {"o[1]:t1", "o[0]:t0"}, {"t1:t1", "t0:t0"}},
        {"min_typ_max", MIN_TYP_MAX, {"o[1]:t1", "o[0]:t0"}, {"t1:t1", "t0:t0"}},
        {"access_to_interface", ACCESS_INTERFACE, {"o.d[1]:t1", "o.d[0]:t0", "o.r:q"}, {"t1:t1", "t0:t0", "o.r:q"}},
        {"access_to_nothing", ACCESS_NOTHING, {}, {}},
    };
    for (const Row &row : rows) {
        for (unsigned by_id = 0; by_id < 2; by_id++) {
            Netlist *top = NewTop(std::string("stand_in_") + row.name + (by_id ? "_id" : ""));
            Array *typ_nets = new Array(2);
            typ_nets->InsertLast(Signal("t1"));
            typ_nets->InsertLast(Signal("t0"));
            VeriValue *referred = nullptr, *stand_in = nullptr;
            switch (row.kind) {
            case ACCESS_BITS:
                referred = new VeriNonConstVal(typ_nets);
                stand_in = referred->CreateAccessValue();
                break;
            case MIN_TYP_MAX:
                stand_in = new VeriMinTypMaxVal(new VeriNonConstVal(Signal("m")), new VeriNonConstVal(typ_nets),
                                                new VeriNonConstVal(Signal("x")));
                break;
            case ACCESS_INTERFACE: {
                VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
                bus->SetValue(d, new VeriNonConstVal(typ_nets));
                bus->SetValue(r, new VeriNonConstVal(Signal("q")));
                bus->RecordMemberConstraint(d, new VeriArrayConstraint(new VeriRangeConstraint(1, 0),
                                                                       new VeriScalarTypeConstraint(VERI_LOGIC)));
                referred = bus;
                stand_in = referred->CreateAccessValue();
                break;
            }
            case ACCESS_NOTHING:
                delete typ_nets;
                stand_in = new VeriAccessValue(nullptr);
                break;
            }
            if (by_id) stand_in->CreateIdPorts(VERI_OUTPUT, pin, "o", 0);
            else stand_in->CreatePorts(VERI_OUTPUT, "o", Op(VERI_INTERFACE));
            // Each port with the net it is on; buses listed by name when they hold none.
            std::vector<std::string> ports;
            MapIterator iter;
            for (iter.First(top->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
                const Port *port = static_cast<const Port *>(item->Value());
                const Net *net = port->GetNet();
                ports.push_back(std::string(port->Name()) + ":" + (net && net->Name() ? net->Name() : ""));
            }
            for (iter.First(top->GetPortBuses()); MapItem *item = iter.Item(); iter.Next()) {
                const PortBus *bus = static_cast<const PortBus *>(item->Value());
                if (!bus->Size()) ports.push_back(std::string(bus->Name()) + ":");
            }
            EXPECT_EQ(ports, by_id ? row.id_ports : row.ports) << row.name << (by_id ? " (by id)" : "");
            delete stand_in;
            delete referred;
        }
    }
    // The netlist type and the record of an interface, through an access value.
    VeriScopeValue *bus = new VeriScopeValue(_bus->LocalScope());
    bus->RecordMemberConstraint(d, new VeriScalarTypeConstraint(VERI_LOGIC));
    VeriValue *access = bus->CreateAccessValue();
    TypeRange *type = access->CreateTypeRange(nullptr, 0);
    VeriConstraint *record = access->CreateConstraint();
    ASSERT_TRUE(type && record);
    EXPECT_TRUE(record->IsRecordConstraint());
    EXPECT_EQ(record->GetRecordToken(), (unsigned)VERI_INTERFACE);
    delete type;
    delete record;
    delete access;
    delete bus;
}

} // namespace
