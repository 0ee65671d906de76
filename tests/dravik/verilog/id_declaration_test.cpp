// Setters and queries of declarations: initial values by class, a parameter's data type
// (leaving an old enumeration), a type's declaring item (forward kinds, second classes),
// the default net type and discipline, static-ness and instance connections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "tree_test_support.h"
#include "veri_file.h"

namespace {

// Returns a fresh heap copy on each call, so no two identifiers or references built here share one
// name buffer.
char *Name(const char *text) { return Strings::dup(text); }

class IdDeclarationTest : public TreeBaseTest {};

TEST_F(IdDeclarationTest, InitialValuesAreKeptOnlyByClassesThatHaveOne)
{
    VeriVariable v(Name("v"));
    VeriParamId p(Name("p"));
    VeriGenVarId g(Name("g"));
    VeriBlockId b(Name("b"));
    // The casts give the braced list a single element type, which it needs to deduce, and send
    // each call through the VeriIdDef interface.
    for (VeriIdDef *id : {static_cast<VeriIdDef *>(&v), static_cast<VeriIdDef *>(&p), static_cast<VeriIdDef *>(&g)}) {
        SCOPED_TRACE(id->Name());
        // Null is tried while no value is held yet: it answers 0 and, as the check after the loop
        // shows, reports nothing.
        EXPECT_EQ(id->SetInitialValue(nullptr), 0u);
        EXPECT_EQ(id->SetInitialValue(new VeriIntVal(1)), 1u);
        // The pointer is kept only to compare identity afterwards; the identifier owns the value,
        // so the test must not delete it.
        VeriExpression *second = new VeriIntVal(2);
        EXPECT_EQ(id->SetInitialValue(second), 1u);   // the first is freed
        EXPECT_EQ(id->GetInitialValue(), second);
    }
    EXPECT_TRUE(RecordedMessages().empty());
    // Unlike the silent 0 for null above, a refused value gives 0 and a message. The empty check
    // just before ensures that the one text found here comes from this call.
    EXPECT_EQ(b.SetInitialValue(new VeriIntVal(3)), 0u);
    EXPECT_EQ(Texts(), std::vector<std::string>{"VERI-1247 'b' does not accept an initial value"});

    // A type parameter whose type is its default forgets both when the default changes.
    VeriParamId t(Name("t"));
    // One node serves as initial value, data type and actual type. Replacing the initial value
    // frees it, so the other two pointers would dangle if they were not cleared with it.
    VeriDataType *def = new VeriDataType(VERI_INT);
    t.SetTypeParam();
    t.SetInitialValue(def);
    t.SetDataType(def);
    t.SetActualType(def);
    EXPECT_EQ(t.SetInitialValue(new VeriDataType(VERI_BIT)), 1u);
    EXPECT_EQ(t.GetDataType(), nullptr);
    EXPECT_EQ(t.GetActualType(), nullptr);
}

TEST_F(IdDeclarationTest, ParameterDataTypeLeavesTheOldEnumeration)
{
    VeriParamId *s0 = new VeriParamId(Name("S0"));
    Array *literals = new Array(1);
    literals->InsertLast(s0);
    VeriEnum *e = new VeriEnum(VERI_INT, 0, nullptr, literals, nullptr);
    // The parameter takes its kind from the enumeration's base type, here VERI_INT, and later from
    // the type that replaces it.
    s0->SetDataType(e);
    EXPECT_EQ(s0->GetType(), static_cast<unsigned>(VERI_INT));
    VeriDataType other(VERI_BIT);
    s0->SetDataType(&other);
    // The slot of the literal is set to null rather than removed, so the positions of other
    // literals in the array would not shift.
    EXPECT_EQ(e->GetIds()->At(0), nullptr);
    EXPECT_EQ(s0->GetType(), static_cast<unsigned>(VERI_BIT));
    // With the slot empty and the data type cleared, the enumeration and the parameter no longer
    // refer to each other, so each can be deleted separately.
    s0->SetDataType(nullptr);
    delete e;
    delete s0;
}

// A class or covergroup declaration (an interface class carries the qualifier).
class UnitItem : public TestItem {
public:
    // The class flag is an inherited field, which an initializer list cannot name, so it is
    // assigned in the body.
    UnitItem(unsigned cls, unsigned covergroup, unsigned interface_class) : _covergroup(covergroup)
    {
        is_class = cls;
        if (interface_class) SetQualifier(VERI_INTERFACE);
    }
    unsigned IsCovergroup() const override { return _covergroup; }

private:
    unsigned _covergroup;
};

TEST_F(IdDeclarationTest, TypeDeclaringItemHoldsAForwardKindToIt)
{
    struct Case {
        const char *what;
        unsigned forward_kind;   // 0: not forward declared
        unsigned cls, covergroup, interface_class;
        std::vector<std::string> messages;
        unsigned kind_after;
    };
    // A mismatch is reported but does not block the declaration. In the second row a forward
    // VERI_CLASS meets an interface class: one VERI-1392 message appears, yet the item is recorded
    // and the kind becomes VERI_INTERFACE.
    const Case cases[] = {
        {"class completes class", VERI_CLASS, 1, 0, 0, {}, VERI_CLASS},
        {"interface class completes class", VERI_CLASS, 1, 0, 1,
         {"VERI-1392 'C' was forward declared as class type not as interface class"}, VERI_INTERFACE},
        {"class completes interface class", VERI_INTERFACE, 1, 0, 0,
         {"VERI-1392 'C' was forward declared as interface type not as class"}, VERI_CLASS},
        {"class completes covergroup", VERI_COVERGROUP, 1, 0, 0,
         {"VERI-1392 'C' was forward declared as covergroup type not as class"}, VERI_CLASS},
        {"covergroup completes covergroup", VERI_COVERGROUP, 0, 1, 0, {}, VERI_COVERGROUP},
        {"class without forward", 0, 1, 0, 0, {}, VERI_CLASS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the messages of the previous row, so that the comparison below sees this row's
        // alone.
        ResetMessagePrinterForTest();
        VeriTypeId id(Name("C"));
        TestItem forward;   // the forward typedef
        // The forward mark, kind and item go in before the real item, because the setter compares
        // the new item with the kind already held. A row with kind 0 skips this and starts from a
        // bare identifier.
        if (c.forward_kind) {
            id.SetForwardTypedef();
            id.SetType(c.forward_kind);
            id.SetModuleItem(&forward);
        }
        UnitItem item(c.cls, c.covergroup, c.interface_class);
        id.SetModuleItem(&item);
        EXPECT_EQ(Texts(), c.messages);
        EXPECT_EQ(id.GetModuleItem(), &item);
        EXPECT_EQ(id.GetType(), c.kind_after);
        // Locals are destroyed in reverse order, so the items go before the identifier; it must
        // drop its pointer first.
        id.ResetModuleItem();
    }
    // A second class is refused; a plain item after the first stays out silently.
    ResetMessagePrinterForTest();
    VeriTypeId id(Name("C"));
    UnitItem first(1, 0, 0), again(1, 0, 0);
    TestItem plain;
    id.SetModuleItem(&first);
    // This call alone accounts for both messages expected below; the plain item and the null that
    // follow add none and leave the first item in place.
    id.SetModuleItem(&again);
    id.SetModuleItem(&plain);
    id.SetModuleItem(nullptr);
    EXPECT_EQ(id.GetModuleItem(), &first);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-1116 'C' is already declared",
                                                 "VERI-1967 previous declaration of 'C' is from here"}));
    id.ResetModuleItem();
}

TEST_F(IdDeclarationTest, DefaultNetTypeCompletesUndeclaredKinds)
{
    struct Case {
        const char *what;
        unsigned mode;
        unsigned dir;
        unsigned kind;
        unsigned net_kind_after, kind_after;
    };
    const unsigned sv = SYSTEM_VERILOG, v2k = VERILOG_2K;
    // A missing kind depends on the mode: an undeclared output in SystemVerilog becomes VERI_WIRE
    // with type VERI_LOGIC, while an undeclared Verilog input gets VERI_WIRE for both. An explicit
    // VERI_LOGIC output gives VERI_REG instead, so the kind must be looked at before it is filled
    // in.
    const Case cases[] = {
        {"SystemVerilog output logic", sv, VERI_OUTPUT, VERI_LOGIC, VERI_REG, VERI_LOGIC},
        {"SystemVerilog output without kind", sv, VERI_OUTPUT, 0, VERI_WIRE, VERI_LOGIC},
        {"Verilog output reg", v2k, VERI_OUTPUT, VERI_REG, VERI_REG, VERI_REG},
        {"Verilog input without kind", v2k, VERI_INPUT, 0, VERI_WIRE, VERI_WIRE},
        {"input int", sv, VERI_INPUT, VERI_INT, VERI_INT, VERI_INT},
        {"inout", sv, VERI_INOUT, VERI_LOGIC, VERI_WIRE, VERI_LOGIC},
        {"ref", sv, VERI_REF, VERI_INT, VERI_VAR, VERI_INT},
        {"no direction", sv, 0, 0, 0, VERI_LOGIC},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The mode is static and outlives the row, so each row sets it before applying defaults;
        // the check after the loop runs in the last row's mode.
        VeriNode::SetAnalysisMode(c.mode);
        VeriVariable v(Name("v"));
        v.SetDir(c.dir);
        v.SetType(c.kind);
        v.ApplyDefaultNettype();
        EXPECT_EQ(v.GetNetKind(), c.net_kind_after);
        EXPECT_EQ(v.GetType(), c.kind_after);
    }
    // A net kind already recorded stays.
    VeriVariable tri(Name("t"));
    // The inout row above ends with VERI_WIRE, so finding VERI_TRI here shows that the recorded
    // kind was not overwritten.
    tri.SetDir(VERI_INOUT);
    tri.SetNetKind(VERI_TRI);
    tri.ApplyDefaultNettype();
    EXPECT_EQ(tri.GetNetKind(), static_cast<unsigned>(VERI_TRI));
}

TEST_F(IdDeclarationTest, ReplacementReferenceNamesTheIdentifier)
{
    VeriVariable v(Name("v"));
    VeriVariable d(Name("electrical"));
    // The setter takes an identifier but the getter returns a reference node that points to it.
    // Clearing frees that node only, not the identifier, which lives on the stack here.
    v.SetReplacementRef(&d);
    ASSERT_NE(v.GetReplacementRef(), nullptr);
    EXPECT_EQ(v.GetReplacementRef()->GetId(), &d);
    v.SetReplacementRef(nullptr);   // the old reference is freed
    EXPECT_EQ(v.GetReplacementRef(), nullptr);
    v.ApplyDefaultDiscipline(nullptr);   // no directive in force: nothing
    EXPECT_EQ(v.GetReplacementRef(), nullptr);
}

TEST_F(IdDeclarationTest, StaticLocalParamsAndConnections)
{
    VeriVariable automatic_var(Name("a"));
    automatic_var.SetAutomatic();
    VeriVariable static_var(Name("s"));
    EXPECT_EQ(automatic_var.IsStatic(), 0u);
    EXPECT_EQ(static_var.IsStatic(), 1u);
    VeriTaskId task(Name("t"));
    TestItem decl(&task);
    task.SetModuleItem(&decl);
    EXPECT_EQ(task.IsStatic(), 0u);
    // The answer changes from 0 to 1 without touching the task again, so it is read from the
    // declaring item's qualifier at each query.
    decl.SetQualifier(VERI_STATIC);
    EXPECT_EQ(task.IsStatic(), 1u);
    // The item is destroyed before the task, so the link is dropped while both still exist.
    task.ResetModuleItem();
    // Both objects have the same class and no further setup; the name alone makes the first static
    // and the second not.
    VeriCovgOptionId type_option(Name("type_option")), option(Name("option"));
    EXPECT_EQ(type_option.IsStatic(), 1u);
    EXPECT_EQ(option.IsStatic(), 0u);
    VeriParamId lp(Name("L"));
    lp.SetInitialValue(new VeriIntVal(1));
    lp.SetKind(VERI_LOCALPARAM);
    EXPECT_EQ(lp.IsLocalParam(), 1u);

    struct Case {
        const char *what;
        std::vector<const char *> formals;   // null: positional
        unsigned with_missing;
        unsigned named, positional;
    };
    // The two answers are independent, so a mixed list gives 1 for both. A missing connection
    // counts as positional: "a" followed by a null entry also gives 1 and 1, while an empty list
    // gives 0 and 0.
    const Case cases[] = {
        {"all named", {"a", "b"}, 0, 1, 0},
        {"all positional", {nullptr, nullptr}, 0, 0, 1},
        {"mixed", {"a", nullptr}, 0, 1, 1},
        {"named and missing", {"a"}, 1, 1, 1},
        {"none", {}, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Array *connects = new Array(2);
        for (const char *formal : c.formals) {
            VeriExpression *actual = new VeriIdRef(Name("x"));
            // A named connection wraps the actual in a port connect node; a positional one puts
            // the bare expression in the array.
            connects->InsertLast(formal ? new VeriPortConnect(Name(formal), actual) : actual);
        }
        if (c.with_missing) connects->InsertLast(nullptr);
        VeriInstId u(Name("u"), nullptr, connects);
        EXPECT_EQ(u.HasNamedConnection(), c.named);
        EXPECT_EQ(u.HasPositionalConnection(), c.positional);
    }
}

} // namespace
