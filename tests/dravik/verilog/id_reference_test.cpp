// Identifier reference checks: what each kind of identifier may stand for in each resolve
// context, with the usage marks a reference leaves; calls without arguments; which members
// a modport that does not list them still reaches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

using Make = std::function<VeriIdDef *()>;

// Returns a new copy for each call, so that two identifiers made from the same literal do not
// share one string.
char *Name(const char *text) { return Strings::dup(text); }

// Net kind and data type are set independently, which lets a case combine them: VERI_WIRE with
// VERI_LOGIC is a net of logic type, VERI_VAR with VERI_LOGIC a plain variable. The default type 0
// stands for no data type token.
VeriIdDef *Variable(unsigned net_kind, unsigned type = 0)
{
    VeriVariable *v = new VeriVariable(Name("v"));
    v->SetNetKind(net_kind);
    v->SetType(type);
    return v;
}

// Sets the direction and nothing else. Without a type or net kind this is the "untyped port" of
// the cases, which contexts 19 and 28 accept where they refuse a supply net or a reg.
VeriIdDef *Port(unsigned dir)
{
    VeriVariable *v = new VeriVariable(Name("p"));
    v->SetDir(dir);
    return v;
}

// The initial value is present for each kind, so a case differs by its kind token and by the type
// parameter flag alone. The flag is set after the kind.
VeriIdDef *Param(unsigned kind, unsigned type_param)
{
    VeriParamId *p = new VeriParamId(Name("P"));
    p->SetInitialValueField(new VeriIntVal(1));
    p->SetKind(kind);
    if (type_param) p->SetTypeParam();
    return p;
}

// What counts is whether an initial value exists, not its number: in context 53 a const without
// one may be assigned, while one holding the literal 0 is refused with VERI-1378.
VeriIdDef *Const(unsigned foreach_index, unsigned with_value)
{
    VeriVariable *v = new VeriVariable(Name("c"));
    v->SetVariableBit28();
    if (foreach_index) v->SetForeachIndexVariable();
    if (with_value) v->SetInitialValue(new VeriIntVal(0));
    return v;
}

// A subprogram declaration with formals (not owned).
class SubprogramItem : public TestItem {
public:
    // The list is read through the pointer at the time of the call, so a test can attach the item
    // to its identifier first and give it formals later. A null pointer means that there are no
    // formals.
    explicit SubprogramItem(VeriIdDef *id, VeriScope *scope = nullptr) : TestItem(id, scope) {}
    unsigned IsFunctionDecl() const override { return 1; }
    Array *GetPorts() const override { return formals; }
    Array *formals = nullptr;
};

class IdReferenceTest : public TreeBaseTest {
protected:
    // The flag is static and outlives the test. Clearing it here also covers a test that leaves
    // early through a failed ASSERT; otherwise later tests would run as if inside a join_any or
    // join_none block.
    void TearDown() override
    {
        VeriNode::_in_fork_join_any_none = 0;
        TreeBaseTest::TearDown();
    }
};

// Each row is one call of CheckReference on a new identifier, compared by message texts and by
// both usage marks. A row often differs from its neighbour in a single property, so a changed
// answer points to the rule that moved.
TEST_F(IdReferenceTest, EachKindInEachContext)
{
    struct Case {
        const char *what;
        // A factory instead of a ready identifier, because the check leaves marks on the object
        // and each row has to start from clear ones.
        Make make;
        unsigned context;
        unsigned mode;
        std::vector<std::string> messages;
        // Expected marks after the call. A reported error does not suppress them: assigning a
        // parameter in context 5 gives VERI-1007 and still leaves assigned at 1, whereas a
        // non-port named in context 6 gives VERI-1125 and leaves both at 0.
        unsigned used, assigned;
    };
    const unsigned sv = SYSTEM_VERILOG, v2k = VERILOG_2K;
    const std::vector<Case> cases = {
        // Expressions.
        {"logic read", [] { return Variable(VERI_VAR, VERI_LOGIC); }, 4, sv, {}, 1, 0},
        {"type parameter read", [] { return Param(VERI_PARAMETER, 1); }, 0, sv,
         {"VERI-1130 'P' is not valid in an expression"}, 1, 0},
        {"type read", [] { return new VeriTypeId(Name("t")); }, 1, sv, {"VERI-1130 't' is not valid in an expression"}, 1, 0},
        {"branch read", [] { return new VeriAmsBranchId(Name("b")); }, 1, VERILOG_AMS, {}, 1, 0},
        {"type parameter as delay", [] { return Param(VERI_PARAMETER, 1); }, 64, sv, {}, 1, 0},
        {"event where none may be", [] { return Variable(0, VERI_EVENT); }, 33, sv,
         {"VERI-1718 event type variable 'v' is not allowed here"}, 1, 0},
        // Targets.
        {"parameter assigned", [] { return Param(VERI_PARAMETER, 0); }, 5, sv,
         {"VERI-1007 cannot assign to non-variable 'P'"}, 0, 1},
        {"wire assigned procedurally", [] { return Variable(VERI_WIRE, VERI_LOGIC); }, 20, sv,
         {"VERI-1100 procedural assignment to a non-register 'v' is not permitted"}, 0, 1},
        {"reg assigned continuously, Verilog", [] { return Variable(VERI_REG, VERI_REG); }, 18, v2k,
         {"VERI-1195 concurrent assignment to a non-net 'v' is not permitted"}, 0, 1},
        {"reg assigned continuously, SystemVerilog", [] { return Variable(VERI_VAR, VERI_REG); }, 18, sv, {}, 0, 1},
        {"untyped port assigned continuously", [] { return Port(VERI_INPUT); }, 19, v2k, {}, 0, 1},
        {"supply assigned", [] { return Variable(VERI_SUPPLY1); }, 19, sv, {"VERI-1215 illegal assignment to constant 'v'"}, 0, 1},
        {"loop index not a genvar", [] { return Variable(VERI_VAR, VERI_INT); }, 22, sv,
         {"VERI-1446 only genvar can be assigned here"}, 0, 1},
        {"const without value in a constructor", [] { return Const(0, 0); }, 53, sv, {}, 0, 1},
        {"const with value in a constructor", [] { return Const(0, 1); }, 53, sv,
         {"VERI-1378 illegal assignment to const variable 'c'"}, 0, 1},
        {"const foreach index", [] { return Const(1, 0); }, 5, sv,
         {"VERI-2459 assignment to foreach-loop index variable 'c' is not allowed"}, 0, 1},
        // Port lists and connections.
        {"port list names a non-port", [] { return Variable(VERI_WIRE); }, 6, v2k,
         {"VERI-1125 no definition could be found for port 'v'"}, 0, 0},
        {"port list names an input", [] { return Port(VERI_INPUT); }, 6, v2k, {}, 0, 1},
        {"port list names an inout", [] { return Port(VERI_INOUT); }, 6, v2k, {}, 1, 1},
        {"path names a non-port", [] { return Variable(VERI_WIRE); }, 7, v2k,
         {"VERI-2500 illegal reference to 'v' in path description; expected port"}, 0, 0},
        {"type parameter connected", [] { return Param(VERI_PARAMETER, 1); }, 8, sv,
         {"VERI-1769 type identifier 'P' used in illegal context"}, 0, 0},
        {"reg on a gate inout", [] { return Variable(VERI_REG, VERI_REG); }, 28, v2k,
         {"VERI-1042 illegal expression in target"}, 1, 1},
        {"untyped port on a gate inout", [] { return Port(VERI_INOUT); }, 28, v2k, {}, 1, 1},
        // Constants.
        {"variable as a constant", [] { return Variable(VERI_VAR, VERI_INT); }, 9, sv, {"VERI-1188 'v' is not a constant"}, 1, 0},
        {"specparam as a constant", [] { return Param(VERI_SPECPARAM, 0); }, 9, sv, {}, 1, 0},
        {"specparam as a parameter value", [] { return Param(VERI_SPECPARAM, 0); }, 10, sv,
         {"VERI-1737 specparam 'P' is not allowed here"}, 1, 0},
        {"type parameter as a constant", [] { return Param(VERI_PARAMETER, 1); }, 9, sv,
         {"VERI-1769 type identifier 'P' used in illegal context"}, 1, 0},
        {"parameter as an integral constant", [] { return Param(VERI_PARAMETER, 0); }, 13, sv, {}, 1, 0},
        {"variable as a type", [] { return Variable(VERI_VAR, VERI_INT); }, 27, sv, {"VERI-1281 'v' is not a type"}, 0, 0},
        {"variable in a branch terminal", [] { return Variable(VERI_WIRE); }, 54, VERILOG_AMS,
         {"VERI-1747 'v' is not valid in a branch terminal"}, 0, 0},
        // Contexts that check nothing.
        {"unknown context", [] { return Param(VERI_PARAMETER, 1); }, 65, sv, {}, 0, 0},
        {"context without checks", [] { return Param(VERI_PARAMETER, 1); }, 23, sv, {}, 0, 0},
        // A subprogram whose body may still come is not checked at all.
        {"task without declaration", [] { return new VeriTaskId(Name("t")); }, 0, sv, {}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetMessagePrinterForTest();
        // The mode is static state, so it is set for each row and before the identifier is made.
        // Otherwise a row would run under the mode of the row before it.
        VeriNode::SetAnalysisMode(c.mode);
        std::unique_ptr<VeriIdDef> id(c.make());
        // No node is given for the location, and the final 0 asks for the marks to be set; the
        // next test passes 1 to leave them out.
        id->CheckReference(c.context, nullptr, 0);
        EXPECT_EQ(Texts(), c.messages);
        EXPECT_EQ(id->IsUsed(), c.used);
        EXPECT_EQ(id->IsAssigned(), c.assigned);
    }
}

// Three separate effects are checked: the last argument suppresses the marks, a present scope
// owned by a modport suppresses them too, and a ref argument in a fork block is reported at the
// node handed in.
TEST_F(IdReferenceTest, MarksAreLeftOutInModportsAndOnRequest)
{
    VeriVariable v(Name("v"));
    v.CheckReference(4, nullptr, 1);
    EXPECT_EQ(v.IsUsed(), 0u);
    VeriModportId *modport = new VeriModportId(Name("mp"));
    VeriScope scope(nullptr, modport);
    // The check finds the modport through this static pointer, not through an argument. The last
    // argument is 0 here, so the missing assigned mark is due to the scope alone.
    VeriNode::_present_scope = &scope;
    v.CheckReference(5, nullptr, 0);
    EXPECT_EQ(v.IsAssigned(), 0u);
    // Cleared before the modport is deleted and before the local scope ends, since the static
    // pointer would otherwise dangle. It also takes the modport out of the ref check below.
    VeriNode::_present_scope = nullptr;
    delete modport;
    // References to ref arguments inside join_any/join_none, reported at the given node.
    VeriVariable r(Name("r"));
    r.SetDir(VERI_REF);
    VeriNode::_in_fork_join_any_none = 1;
    // The variable itself is given no location, so comparing with this node shows that the message
    // takes its place from the reference.
    VeriTreeNode at(LineFile::Encode("fork.sv", 7));
    r.CheckReference(4, &at, 0);
    // Stops the test here if the count differs, because the next lines index the first message.
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].id, "VERI-2085");
    EXPECT_EQ(RecordedMessages()[0].location, at.Linefile());
}

// One function is asked three times while its list grows, so each answer shows the effect of the
// entries just added.
TEST_F(IdReferenceTest, CallsWithoutArguments)
{
    VeriFunctionId *f = new VeriFunctionId(Name("f"));
    SubprogramItem decl(f);
    f->SetModuleItem(&decl);
    VeriVariable a(Name("a")), b(Name("b"));
    a.SetInitialValue(new VeriIntVal(1));
    Array formals(2);
    EXPECT_EQ(f->CanBeCalledWithoutArgs(), 1u);   // no formals
    decl.formals = &formals;
    formals.InsertLast(&a);
    // A null entry must be skipped: it neither crashes the walk nor counts as a formal without a
    // default.
    formals.InsertLast(nullptr);
    EXPECT_EQ(f->CanBeCalledWithoutArgs(), 1u);   // every formal has a default
    // b has no initial value, so one such formal among three entries is enough to turn the answer
    // to 0.
    formals.InsertLast(&b);
    EXPECT_EQ(f->CanBeCalledWithoutArgs(), 0u);
    // An identifier that is no subprogram has no formals to miss and answers 1.
    VeriVariable plain(Name("x"));
    EXPECT_EQ(plain.CanBeCalledWithoutArgs(), 1u);
    // The declaration is a local object that the function does not own, so the link is cut before
    // the function is deleted.
    f->ResetModuleItem();
    delete f;
}

// The scopes nest as function, class, interface. The last row shows that just the directly
// enclosing scope counts: an extern method of a class is not waited for, although that class lies
// in an interface.
TEST_F(IdReferenceTest, ExternMethodsInInterfacesWaitForTheirBody)
{
    VeriInterfaceId *ifc = new VeriInterfaceId(Name("ifc"));
    VeriScope ifc_scope(nullptr, ifc);
    VeriTypeId *cls = new VeriTypeId(Name("c"));
    VeriScope class_scope(&ifc_scope, cls);
    TestItem class_item(cls, &class_scope);
    class_item.is_class = 1;
    cls->SetModuleItem(&class_item);
    struct Case {
        const char *what;
        // Becomes the parent of the function's scope, and also decides whether the declaration is
        // attached at all.
        VeriScope *upper;   // null: no declaration
        unsigned is_extern;
        unsigned answer;
    };
    const Case cases[] = {
        {"no declaration", nullptr, 0, 1},
        {"extern in an interface", &ifc_scope, 1, 1},
        {"defined in an interface", &ifc_scope, 0, 0},
        {"extern in a class of the interface", &class_scope, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeriFunctionId f(Name("f"));
        VeriScope f_scope(c.upper, &f);
        SubprogramItem decl(&f, &f_scope);
        if (c.is_extern) decl.SetQualifier(VERI_EXTERN);
        // Without this link the function has no declaration, and that alone makes the answer 1 in
        // the first row.
        if (c.upper) f.SetModuleItem(&decl);
        EXPECT_EQ(f.IsExternMethodWithoutBody(), c.answer);
        // Nothing is checked or marked while the body may still come.
        f.CheckReference(5, nullptr, 0);
        // Context 5 is an assignment, so the assigned mark shows whether the check ran: it is 1
        // exactly in the rows where no body is awaited.
        EXPECT_EQ(f.IsAssigned(), c.answer ? 0u : 1u);
        // Locals are destroyed in reverse order, so decl goes before f. Resetting the link keeps f
        // from pointing at a dead item in its destructor.
        f.ResetModuleItem();
    }
    // The loop compares marks and not messages, so whatever its checks reported is dropped here.
    ResetMessagePrinterForTest();
    TestItem impl;   // outlives the task, which unlinks it when it goes
    VeriExternForkjoinTaskId t(Name("t"));
    // This kind of task has no declaration attached; what ends the wait is the first
    // implementation added, not a module item.
    EXPECT_EQ(t.IsExternMethodWithoutBody(), 1u);
    t.AddTaskImplementation(&impl);
    EXPECT_EQ(t.IsExternMethodWithoutBody(), 0u);
    // class_item is a local object, so the class identifier lets go of it before being deleted.
    cls->ResetModuleItem();
    delete cls;
    delete ifc;
}

// The identifiers stand alone, with no scope and no modport around them, so the answer can come
// from their kind only. Parameters, types, bins and instances are reached; the other kinds in the
// table must be listed.
TEST_F(IdReferenceTest, ModportReachesOnlySomeUnlistedMembers)
{
    struct Case {
        const char *what;
        Make make;
        unsigned answer;
    };
    const std::vector<Case> cases = {
        {"parameter", [] { return Param(VERI_PARAMETER, 0); }, 1},
        {"type", [] { return new VeriTypeId(Name("t")); }, 1},
        {"bins", [] { return new VeriBinsId(Name("b")); }, 1},
        {"instance", [] { return new VeriInstId(Name("u"), nullptr, nullptr); }, 1},
        {"variable", [] { return Variable(VERI_VAR); }, 0},
        {"task", [] { return new VeriTaskId(Name("t")); }, 0},
        {"function", [] { return new VeriFunctionId(Name("f")); }, 0},
        {"block", [] { return new VeriBlockId(Name("b")); }, 0},
        {"modport", [] { return new VeriModportId(Name("m")); }, 0},
        {"clocking", [] { return new VeriClockingId(Name("c")); }, 0},
        {"branch", [] { return new VeriAmsBranchId(Name("b")); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<VeriIdDef> id(c.make());
        EXPECT_EQ(id->IsAccessibleOutsideModport(), c.answer);
    }
}

} // namespace
