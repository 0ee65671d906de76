// Declarations as the parser builds them: data and net declarations, functions and
// tasks with their prototypes and DPI forms, let, property and sequence formals, parameter
// lists, time units; the identifier links they make and cut.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Map.h"
#include "Strings.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "items_helpers.h"

namespace {

// Builds declaration nodes by hand, without running a parser, and checks what they report and
// which links they set on their identifiers. A test declares identifiers and scopes through an
// ItemBuilder, passes them to a declaration's constructor, adds the result to the builder's unit
// and then compares the recorded messages and the identifier's fields. Many tests run tables of
// cases in which the source string serves as the trace label and the tree is built separately. The
// analysis mode is set through a static call, so it has to be in place before the nodes that
// depend on it are built. Later tests delete prototypes and bodies in both orders, to show that an
// identifier's back link follows whichever declaration is left.
class ItemDeclTest : public ItemTest {};

using B = ItemBuilder;

// Builds 'target = value' from two references made by name only. No identifier has to exist for
// them: callers pass value names such as 'c' that they never declare.
VeriStatement *Assign(const char *target, const char *value)
{
    return new VeriBlockingAssign(B::Ref(target), nullptr, B::Ref(value), 0);
}

// A function identifier and its scope, as the parser declares them before the header.
struct Subprogram {
    // Declared in the enclosing scope, so a prototype and its body can share this one identifier.
    VeriIdDef *id;
    // Holds the formals. It normally goes to the declaration's constructor; a caller that gives it
    // to no declaration has to delete it.
    VeriScope *scope;
};

// Declares the identifier first, because the new scope takes it as its owner. The scope is nested
// in 'upper', the same scope the identifier is declared in.
Subprogram DeclareFunction(ItemBuilder &b, const char *name, VeriScope *upper = nullptr)
{
    VeriFunctionId *id = b.Declare(new VeriFunctionId(Strings::dup(name)), upper);
    return {id, b.NewScope(upper, id)};
}

// Works like DeclareFunction, but with a VeriTaskId, which the task declarations take.
Subprogram DeclareTask(ItemBuilder &b, const char *name, VeriScope *upper = nullptr)
{
    VeriTaskId *id = b.Declare(new VeriTaskId(Strings::dup(name)), upper);
    return {id, b.NewScope(upper, id)};
}

// One ANSI formal 'dir [type] name' declared in the subprogram's scope.
VeriAnsiPortDecl *Formal(ItemBuilder &b, const Subprogram &s, unsigned dir, const char *name,
                         VeriDataType *type = nullptr)
{
    return new VeriAnsiPortDecl(dir, type, b.Var(name, s.scope));
}

// Builds a packed type with no signing: Range(VERI_REG, 3, 0) stands for 'reg [3:0]'.
VeriDataType *Range(unsigned keyword, int msb, int lsb)
{
    return new VeriDataType(keyword, 0, new VeriRange(B::Int(msb), B::Int(lsb)));
}

TEST_F(ItemDeclTest, DataDeclarationsLinkTheirIdentifiers)
{
    ItemBuilder b;
    VeriVariable *x = b.Var("x");
    // 'x' was built before this call and the declaration comes after it, so their locations differ
    // and the checks below can tell which of the two a message points at.
    AtLine(2);
    // The same identifier object is listed twice, which stands for 'reg x, x;'.
    VeriDataDecl *decl = new VeriDataDecl(VERI_REG, new VeriDataType(VERI_REG), B::Nodes({x, x}));
    b.Add(decl);
    // 'reg x, x;': the first stays.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-1116 'x' is already declared",
                                                 "VERI-1329 second declaration of 'x' is ignored",
                                                 "VERI-1967 previous declaration of 'x' is from here"}));
    EXPECT_EQ(RecordedMessages()[0].location, decl->Linefile());
    EXPECT_EQ(RecordedMessages()[2].location, x->Linefile());
    EXPECT_EQ(x->GetDataType(), decl->GetDataType());
    // The repeated entry is reported as ignored but stays in the list, so code that walks GetIds()
    // can meet the same identifier twice.
    EXPECT_EQ(decl->GetIds()->Size(), 2u);

    struct Case {
        const char *source;
        unsigned decl_type;
        // 0 when the declaration is not a port declaration.
        unsigned dir;
        unsigned is_port, is_reg, is_param;
    } cases[] = {
        {"input a;", VERI_INPUT, VERI_INPUT, 1, 0, 0},
        {"output a;", VERI_OUTPUT, VERI_OUTPUT, 1, 0, 0},
        {"const ref a;", VERI_CONST, VERI_CONST, 1, 0, 0},
        {"reg a;", VERI_REG, 0, 0, 1, 0},
        {"parameter a = 1;", VERI_PARAMETER, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        // The cast gives both branches one type: VeriParamId and VeriVariable pointers do not
        // convert to each other, only to their common base.
        VeriIdDef *id = c.is_param ? static_cast<VeriIdDef *>(b.Param("a", B::Int(1))) : b.Var("a");
        // The data type is null here, so the flags and the direction must come from the
        // declaration keyword alone.
        VeriDataDecl *d = new VeriDataDecl(c.decl_type, nullptr, id);
        b.Add(d);
        EXPECT_EQ(d->IsPortDecl(), c.is_port);
        EXPECT_EQ(d->IsRegDecl(), c.is_reg);
        EXPECT_EQ(d->IsParameterDecl(), c.is_param);
        EXPECT_EQ(d->GetDir(), c.dir);
        // The direction is copied from the declaration to its identifier; a parameter has none.
        EXPECT_EQ(id->GetDir(), c.is_param ? 0u : c.dir);
        if (c.is_param) {
            EXPECT_EQ(id->GetKind(), static_cast<unsigned>(VERI_PARAMETER));
        }
    }
}

TEST_F(ItemDeclTest, DeletedDeclarationsLeaveTheirIdentifiersInTheScope)
{
    ItemBuilder b;
    VeriVariable *v = b.Var("v");
    VeriTypeId *t = b.Declare(new VeriTypeId(Strings::dup("t")));
    VeriDataDecl *vars = new VeriDataDecl(VERI_REG, new VeriDataType(VERI_LOGIC), B::Nodes({v}));
    // The typedef passes a single identifier and not an array.
    VeriDataDecl *typedef_decl = new VeriDataDecl(VERI_TYPEDEF, new VeriDataType(VERI_BIT), t);
    EXPECT_EQ(t->GetModuleItem(), typedef_decl);
    EXPECT_NE(v->GetDataType(), nullptr);
    // Neither declaration was added to the unit, so the test still owns both and deletes them
    // directly.
    delete vars;
    delete typedef_decl;
    // Deleting a declaration must clear the identifier's pointers to it and to its data type, or
    // they would dangle: the identifiers live on in the scope.
    EXPECT_EQ(v->GetDataType(), nullptr);
    EXPECT_EQ(t->GetDataType(), nullptr);
    EXPECT_EQ(t->GetModuleItem(), nullptr);
    EXPECT_EQ(b.UnitScope()->FindLocal("v"), v);
    EXPECT_EQ(b.UnitScope()->FindLocal("t"), t);

    // A forward typedef and a nettype mark their type identifiers.
    VeriTypeId *forward = b.Declare(new VeriTypeId(Strings::dup("f")));
    VeriTypeId *nettype = b.Declare(new VeriTypeId(Strings::dup("n")));
    // The null data type is what makes this 'typedef f;', a forward typedef.
    b.Add(new VeriDataDecl(VERI_TYPEDEF, nullptr, forward));
    // The fourth argument names the resolution function of the nettype.
    b.Add(new VeriDataDecl(VERI_NETTYPE, new VeriDataType(VERI_LOGIC), nettype, B::Ref("resolve")));
    EXPECT_TRUE(forward->IsForwardTypedef());
    EXPECT_TRUE(nettype->IsTypeIdFlag2());
    EXPECT_FALSE(forward->IsTypeIdFlag2());
}

TEST_F(ItemDeclTest, ParameterDeclarations)
{
    ItemBuilder b;
    // 'parameter type T;' makes a type parameter; an unpacked parameter wants a type.
    VeriParamId *t = b.Param("T");
    b.Add(new VeriDataDecl(VERI_PARAMETER, new VeriDataType(VERI_TYPE), t));
    EXPECT_TRUE(t->IsTypeParam());
    VeriParamId *p = b.Param("P", B::Int(0));
    // The range goes on the identifier, as in 'P [0:3]', and so counts as unpacked; the
    // declaration itself is given no type.
    p->SetDimensions(new VeriRange(B::Int(0), B::Int(3)));
    ResetMessagePrinterForTest();
    b.Add(new VeriDataDecl(VERI_PARAMETER, nullptr, B::Nodes({p})));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-2153 parameter 'P' with unpacked dimension should have a data type"}));

    // In a unit with a parameter port list, body parameters become localparams.
    struct Case {
        const char *source;
        VeriModuleId *unit;
        // The one message expected from the second CollectParameterDecls call.
        std::string message;
    } cases[] = {
        {"module m #(...); parameter Q = 1;", new VeriModuleId(Strings::dup("m")),
         "VERI-1199 parameter 'Q' becomes localparam in 'm' with formal parameter declaration list"},
        {"package pk; parameter Q = 1;", new VeriModuleId(Strings::dup("pk")),
         "VERI-2418 parameter 'Q' declared inside package 'pk' shall be treated as localparam"},
    };
    // Both units are VeriModuleId objects. This flag is the only difference between them besides
    // the name, and it selects the package wording of the message.
    cases[1].unit->SetModuleIdFlag1();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        VeriParamId *q = b.Param("Q", B::Int(1));
        VeriDataDecl *decl = new VeriDataDecl(VERI_PARAMETER, nullptr, q);
        b.Add(decl);
        // The 1 is a starting capacity, not a size: the array is empty until the declaration puts
        // its parameter in.
        Array collected(1);
        // With 0 as the second argument the parameter is only collected: nothing is reported.
        decl->CollectParameterDecls(&collected, 0, c.unit);
        EXPECT_EQ(collected.Size(), 1u);
        EXPECT_TRUE(Ids().empty());
        // With 1 the parameter is also turned into a localparam and the change is reported under
        // the unit's name.
        decl->CollectParameterDecls(&collected, 1, c.unit);
        EXPECT_EQ(q->GetKind(), static_cast<unsigned>(VERI_LOCALPARAM));
        EXPECT_EQ(Texts(), (std::vector<std::string>{c.message}));
        // The unit identifiers were made in the table and never declared in a scope, so no builder
        // frees them.
        delete c.unit;
    }
    // A localparam without a default value.
    ResetMessagePrinterForTest();
    b.Add(new VeriDataDecl(VERI_LOCALPARAM, nullptr, b.Param("L")));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-2263 localparam 'L' cannot be declared without a default value"}));
}

TEST_F(ItemDeclTest, NetDeclarationChecks)
{
    struct Case {
        const char *source;
        // Runs against a fresh builder in each round, so the cases can reuse names such as 'a' and
        // 'b'.
        std::function<VeriModuleItem *(ItemBuilder &)> build;
        std::vector<std::string> messages;
        // Read only when a message is expected; 0 fills the field for the clean case.
        unsigned at_line;   // the line the first message stands on
    } cases[] = {
        {"wire a = 1, b;",
         [](ItemBuilder &b) {
             VeriVariable *a = b.Var("a");
             a->SetInitialValueField(B::Int(1));
             AtLine(3);
             VeriVariable *second = b.Var("b");
             AtLine(1);
             return new VeriNetDecl(VERI_WIRE, nullptr, nullptr, nullptr, B::Nodes({a, second}), 0);
         },
         {"VERI-1564 all identifiers need to have initial value"},
         3},
        {"wire a, b = 1;",
         [](ItemBuilder &b) {
             VeriVariable *a = b.Var("a");
             AtLine(3);
             VeriVariable *second = b.Var("b");
             AtLine(1);
             second->SetInitialValueField(B::Int(1));
             return new VeriNetDecl(VERI_WIRE, nullptr, nullptr, nullptr, B::Nodes({a, second}), 0);
         },
         {"VERI-1564 all identifiers need to have initial value"},
         3},
        {"wire a = 1, b = 2;",
         [](ItemBuilder &b) {
             VeriVariable *a = b.Var("a"), *second = b.Var("b");
             a->SetInitialValueField(B::Int(1));
             second->SetInitialValueField(B::Int(2));
             return new VeriNetDecl(VERI_WIRE, nullptr, nullptr, nullptr, B::Nodes({a, second}), 0);
         },
         {},
         0},
        {"interconnect #(1,2) n;",
         [](ItemBuilder &b) {
             // Two entries in the delay array stand for '#(1,2)'; the strength case below has one
             // entry and gets no delay message.
             return new VeriNetDecl(VERI_INTERCONNECT, nullptr, nullptr, B::Nodes({B::Int(1), B::Int(2)}),
                                    B::Nodes({b.Var("n")}), 0);
         },
         {"VERI-2014 generic interconnect may specify at most one delay value"},
         1},
        {"interconnect (strong0, weak1) #1 n;",
         [](ItemBuilder &b) {
             return new VeriNetDecl(VERI_INTERCONNECT, new VeriStrength(VERI_STRONG0, VERI_WEAK1), nullptr,
                                    B::Nodes({B::Int(1)}), B::Nodes({b.Var("n")}), 0);
         },
         {"VERI-2015 generic interconnect must not specify any drive strength"},
         1},
        {"wire [3:0] w [];",
         [](ItemBuilder &b) {
             VeriVariable *w = b.Var("w");
             // A range with two null bounds and VERI_NONE stands for '[]'. It goes on the
             // identifier, while the packed '[3:0]' is given to the declaration.
             w->SetDimensions(new VeriRange(nullptr, nullptr, VERI_NONE));
             return new VeriNetDecl(VERI_WIRE, nullptr, new VeriRange(B::Int(3), B::Int(0)), nullptr, B::Nodes({w}), 0);
         },
         {"VERI-1897 dynamic range is not allowed in net declaration"},
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        ItemBuilder b;
        VeriModuleItem *decl = c.build(b);
        b.Add(decl);
        EXPECT_EQ(Texts(), c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), c.at_line);
        }
        EXPECT_TRUE(decl->IsNetDecl());
        // This holds for the interconnect cases as well: a declaration built with
        // VERI_INTERCONNECT also answers VERI_WIRE here.
        EXPECT_EQ(decl->GetDeclType(), static_cast<unsigned>(VERI_WIRE));
        // A data type exists even when the constructor got neither a type nor a range. The
        // assertion stops the test before the next line could use a null pointer.
        ASSERT_NE(decl->GetDataType(), nullptr);
        EXPECT_TRUE(decl->GetDataType()->IsNetType());
    }
    // SystemVerilog makes each net's assignment optional: a mixed list is legal there.
    const unsigned mode = VeriNode::GetAnalysisMode();
    for (unsigned sv_mode : {3u, 5u}) {
        SCOPED_TRACE(sv_mode);
        VeriNode::SetAnalysisMode(sv_mode);
        ResetMessagePrinterForTest();
        ItemBuilder b;
        VeriVariable *a = b.Var("a"), *second = b.Var("b");
        second->SetInitialValueField(B::Int(1));
        // The list is mixed just as in 'wire a, b = 1;' above, where it gave VERI-1564; in these
        // two modes it must give nothing.
        b.Add(new VeriNetDecl(VERI_WIRE, nullptr, nullptr, nullptr, B::Nodes({a, second}), 0));
        EXPECT_TRUE(Texts().empty());
    }
    VeriNode::SetAnalysisMode(mode);
}

TEST_F(ItemDeclTest, ImpliedReturnTypesByMode)
{
    struct Case {
        const char *source;
        unsigned mode;
        // Whether '[3:0]' is written before the name, and whether this is an analog function with
        // its port declared in the body.
        unsigned with_range, analog;
        // The expected type keyword of the implied return type; 0 means that a type node exists
        // but carries no keyword.
        unsigned keyword;
    } cases[] = {
        {"function [3:0] f(input a);", 3, 1, 0, VERI_LOGIC},
        {"function [3:0] f(input a);", 0, 1, 0, VERI_REG},
        {"function [3:0] f(input a);", 6, 1, 0, VERI_REG},
        {"function [3:0] f(input a);", 1, 1, 0, 0},
        {"function f(input a);", 3, 0, 0, VERI_LOGIC},
        {"function f(input a);", 1, 0, 0, 0},
        {"analog function f; input a;", 6, 0, 1, VERI_REAL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.source) + " in mode " + std::to_string(c.mode));
        // Set before the tree is built, because the implied keyword depends on it: '[3:0]' becomes
        // logic in mode 3, reg in modes 0 and 6, and stays without a keyword in mode 1.
        VeriNode::SetAnalysisMode(c.mode);
        ItemBuilder b;
        Subprogram f = DeclareFunction(b, "f");
        // An ANSI function has its formal in the header; the analog one has a null header and an
        // input declaration among its body declarations. Just one of the two arrays is set.
        Array *header = c.analog ? nullptr : B::Nodes({Formal(b, f, VERI_INPUT, "a")});
        Array *decls = c.analog ? B::Nodes({new VeriDataDecl(VERI_INPUT, nullptr, b.Var("a", f.scope))}) : nullptr;
        // Keyword 0 with a range is how a header with only '[3:0]' arrives. Without a range the
        // pointer is null and the declaration has to make the whole type.
        VeriDataType *range = c.with_range ? new VeriDataType(0, 0, new VeriRange(B::Int(3), B::Int(0))) : nullptr;
        // This constructor takes the analog flag first and names the function by a reference to
        // its identifier; the other tests use the one that takes the identifier itself.
        VeriFunctionDecl *decl =
            new VeriFunctionDecl(c.analog, 0, range, B::Ref(f.id), header, decls, nullptr, f.scope);
        b.Add(decl);
        ASSERT_NE(decl->GetDataType(), nullptr);
        EXPECT_EQ(decl->GetDataType()->GetType(), c.keyword);
        EXPECT_TRUE(decl->GetDataType()->IsTypeImplied());
        EXPECT_EQ(decl->GetType(), c.keyword);
        // The identifier points at the declaration's own type object, so the two cannot disagree
        // about the implied type.
        EXPECT_EQ(f.id->GetDataType(), decl->GetDataType());
        EXPECT_EQ(decl->GetDataType()->GetPackedDimensions() != nullptr, c.with_range != 0);
        EXPECT_EQ(decl->IsAnalog(), c.analog);
        EXPECT_TRUE(Ids().empty());
    }
}

TEST_F(ItemDeclTest, FunctionHeaderChecks)
{
    struct Case {
        const char *source;
        unsigned mode;
        std::function<VeriFunctionDecl *(ItemBuilder &)> build;
        // The full list of message ids in the order they are reported; an extra message fails the
        // case as well.
        std::vector<std::string> ids;
    } cases[] = {
        {"function reg [3:0] f(input a);", 1,
         [](ItemBuilder &b) {
             // This tree and the one in the next case are the same; only the mode differs. Mode 1
             // reports the return type keyword, mode 3 accepts it.
             Subprogram f = DeclareFunction(b, "f");
             return new VeriFunctionDecl(0, Range(VERI_REG, 3, 0), f.id, B::Nodes({Formal(b, f, VERI_INPUT, "a")}),
                                         nullptr, nullptr, f.scope);
         },
         {"VERI-1015"}},
        {"function reg [3:0] f(input a);", 3,
         [](ItemBuilder &b) {
             Subprogram f = DeclareFunction(b, "f");
             return new VeriFunctionDecl(0, Range(VERI_REG, 3, 0), f.id, B::Nodes({Formal(b, f, VERI_INPUT, "a")}),
                                         nullptr, nullptr, f.scope);
         },
         {}},
        {"function signed void f();", 3,
         [](ItemBuilder &b) {
             Subprogram f = DeclareFunction(b, "f");
             // An empty array stands for a written '()', while a null array means there is no
             // header at all.
             return new VeriFunctionDecl(0, new VeriDataType(VERI_VOID, VERI_SIGNED), f.id, new Array(1), nullptr,
                                         nullptr, f.scope);
         },
         {"VERI-1602"}},
        {"function int new();", 3,
         [](ItemBuilder &b) {
             // The function is a constructor only by its name 'new'; giving it the return type int
             // is what gets reported.
             Subprogram f = DeclareFunction(b, "new");
             return new VeriFunctionDecl(0, new VeriDataType(VERI_INT), f.id, new Array(1), nullptr, nullptr, f.scope);
         },
         {"VERI-1609"}},
        {"function f(output o);", 1,
         [](ItemBuilder &b) {
             Subprogram f = DeclareFunction(b, "f");
             // One output formal gives two messages in mode 1 and none in mode 3.
             return new VeriFunctionDecl(0, nullptr, f.id, B::Nodes({Formal(b, f, VERI_OUTPUT, "o")}), nullptr, nullptr,
                                         f.scope);
         },
         {"VERI-1091", "VERI-1192"}},
        {"function f(output o);", 3,
         [](ItemBuilder &b) {
             Subprogram f = DeclareFunction(b, "f");
             return new VeriFunctionDecl(0, nullptr, f.id, B::Nodes({Formal(b, f, VERI_OUTPUT, "o")}), nullptr, nullptr,
                                         f.scope);
         },
         {}},
        {"function f(input a); a = 1; a = 2; endfunction", 0,
         [](ItemBuilder &b) {
             Subprogram f = DeclareFunction(b, "f");
             // Two statements stand directly in the body array with no block around them. Mode 0
             // reports this; mode 3, two cases down in the same table, does not.
             return new VeriFunctionDecl(0, nullptr, f.id, B::Nodes({Formal(b, f, VERI_INPUT, "a")}), nullptr,
                                         B::Nodes({Assign("a", "b"), Assign("a", "c")}), f.scope);
         },
         {"VERI-1651"}},
        {"function f(input a); a = 1; a = 2; endfunction", 3,
         [](ItemBuilder &b) {
             Subprogram f = DeclareFunction(b, "f");
             return new VeriFunctionDecl(0, nullptr, f.id, B::Nodes({Formal(b, f, VERI_INPUT, "a")}), nullptr,
                                         B::Nodes({Assign("a", "b"), Assign("a", "c")}), f.scope);
         },
         {}},
        {"function f(input a); input b;", 3,
         [](ItemBuilder &b) {
             Subprogram f = DeclareFunction(b, "f");
             // The header has one formal and the body declares another port, which gives two
             // messages. With an empty header, as in the next case, the answer is the single
             // VERI-2287.
             return new VeriFunctionDecl(0, nullptr, f.id, B::Nodes({Formal(b, f, VERI_INPUT, "a")}),
                                         B::Nodes({new VeriDataDecl(VERI_INPUT, nullptr, b.Var("b", f.scope))}), nullptr,
                                         f.scope);
         },
         {"VERI-1137", "VERI-1197"}},
        {"function f(); input b;", 3,
         [](ItemBuilder &b) {
             Subprogram f = DeclareFunction(b, "f");
             return new VeriFunctionDecl(0, nullptr, f.id, new Array(1),
                                         B::Nodes({new VeriDataDecl(VERI_INPUT, nullptr, b.Var("b", f.scope))}), nullptr,
                                         f.scope);
         },
         {"VERI-2287"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.source) + " in mode " + std::to_string(c.mode));
        ResetMessagePrinterForTest();
        // Set after the reset and before the builder is used, so that the whole tree is built and
        // checked in the mode of the case.
        VeriNode::SetAnalysisMode(c.mode);
        ItemBuilder b;
        b.Add(c.build(b));
        EXPECT_EQ(Ids(), c.ids);
    }
    // The messages name what they concern.
    VeriNode::SetAnalysisMode(3);
    // Drops what the last table case left behind, so the text comparison below sees this
    // declaration only.
    ResetMessagePrinterForTest();
    ItemBuilder b;
    Subprogram f = DeclareFunction(b, "f");
    b.Add(new VeriFunctionDecl(0, nullptr, f.id, new Array(1),
                               B::Nodes({new VeriDataDecl(VERI_INPUT, nullptr, b.Var("b", f.scope))}), nullptr, f.scope));
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "VERI-2287 function 'f' with an ANSI port header should not have a non-ANSI style port declaration"}));
}

TEST_F(ItemDeclTest, FormalDirectionsAndConstantFunctions)
{
    VeriNode::SetAnalysisMode(3);
    struct Case {
        const char *source;
        std::vector<unsigned> dirs;   // as written, 0 for none
        std::vector<unsigned> taken;  // after the declaration
        // Becomes 0 as soon as a formal is passed by ref or const ref; output formals do not
        // prevent a constant function.
        unsigned can_be_const;
    } cases[] = {
        {"function f(input a, b, output c, d);", {VERI_INPUT, 0, VERI_OUTPUT, 0},
         {VERI_INPUT, VERI_INPUT, VERI_OUTPUT, VERI_OUTPUT}, 1},
        {"function f(a, ref b);", {0, VERI_REF}, {VERI_INPUT, VERI_REF}, 0},
        {"function f(const ref a);", {VERI_CONST}, {VERI_CONST}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ItemBuilder b;
        Subprogram f = DeclareFunction(b, "f");
        // The 2 is only a starting capacity: the first case inserts four formals.
        Array *header = new Array(2);
        std::vector<VeriIdDef *> ports;
        for (unsigned i = 0; i < c.dirs.size(); i++) {
            // Names the formals by position: 0 gives 'a', 3 gives 'd'. The temporary string lives
            // only to the end of this statement, so its pointer cannot be kept.
            VeriVariable *port = b.Var(std::string(1, static_cast<char>('a' + i)).c_str(), f.scope);
            ports.push_back(port);
            header->InsertLast(new VeriAnsiPortDecl(c.dirs[i], nullptr, port));
        }
        VeriFunctionDecl *decl = new VeriFunctionDecl(0, nullptr, f.id, header, nullptr, nullptr, f.scope);
        b.Add(decl);
        // Asserted because the loop below indexes the port list by the same count.
        ASSERT_EQ(decl->GetPorts()->Size(), c.taken.size());
        for (unsigned i = 0; i < ports.size(); i++) {
            // GetPorts() lists the identifiers of the formals, not the VeriAnsiPortDecl nodes
            // passed in the header.
            EXPECT_EQ(decl->GetPorts()->At(i), ports[i]);
            // A formal without a direction takes that of the formal before it, and the first one
            // defaults to input. So {input, 0, output, 0} ends as {input, input, output, output}.
            EXPECT_EQ(ports[i]->GetDir(), c.taken[i]);
        }
        EXPECT_EQ(decl->CanBeConstantFunction(), c.can_be_const);
        EXPECT_TRUE(decl->HasFunctionKeyword());
        EXPECT_EQ(decl->GetKeyword(), static_cast<unsigned>(VERI_FUNCTION));
    }
}

TEST_F(ItemDeclTest, TasksDeclareTheirDummyVariable)
{
    VeriNode::SetAnalysisMode(1);
    ItemBuilder b;
    Subprogram t = DeclareTask(b, "t");
    // The formal 'a' is passed with direction 0, which lets the check further down see the
    // default. The two statements without a block give the VERI-1651 expected in this mode.
    VeriTaskDecl *task = new VeriTaskDecl(VERI_AUTOMATIC, t.id, B::Nodes({Formal(b, t, 0, "a"), Formal(b, t, VERI_OUTPUT, "o")}),
                                          nullptr, B::Nodes({Assign("o", "a"), Assign("o", "a")}), t.scope);
    b.Add(task);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"VERI-1651"}));
    // The leading space is part of the name. No Verilog identifier can contain a space, so the
    // variable cannot clash with a declared one, and a lookup must spell the space too.
    VeriIdDef *dummy = t.scope->FindLocal(" dummy_task_var");
    ASSERT_NE(dummy, nullptr);
    // Location 0: the variable was made by the declaration and has no place in the source.
    EXPECT_EQ(dummy->Linefile(), 0u);
    EXPECT_TRUE(t.id->IsAutomatic());
    EXPECT_TRUE(task->IsTaskAutomatic());
    EXPECT_EQ(task->GetLifetime(), static_cast<unsigned>(VERI_AUTOMATIC));
    EXPECT_EQ(task->GetPorts()->Size(), 2u);
    EXPECT_EQ(static_cast<VeriIdDef *>(task->GetPorts()->At(0))->GetDir(), static_cast<unsigned>(VERI_INPUT));
    EXPECT_EQ(t.id->GetModuleItem(), task);
    EXPECT_EQ(task->GetKeyword(), static_cast<unsigned>(VERI_TASK));
    // Replaces the lifetime given to the constructor.
    task->SetLifetime(VERI_STATIC);
    EXPECT_EQ(task->GetLifetime(), static_cast<unsigned>(VERI_STATIC));
}

TEST_F(ItemDeclTest, AssertionFormalChecks)
{
    VeriNode::SetAnalysisMode(4);
    struct Case {
        const char *source;
        std::function<VeriModuleItem *(ItemBuilder &)> build;
        std::vector<std::string> ids;
    } cases[] = {
        {"let l(input a) = a;",
         [](ItemBuilder &b) {
             VeriLetId *id = b.Declare(new VeriLetId(Strings::dup("l")));
             VeriScope *scope = b.NewScope(nullptr, id);
             // A direction on a let formal is what gets reported; the next case passes 0 for it
             // and is accepted.
             return new VeriLetDecl(id, B::Nodes({new VeriAnsiPortDecl(VERI_INPUT, nullptr, b.Var("a", scope))}),
                                    B::Ref("a"), scope);
         },
         {"VERI-1776"}},
        {"let l(a) = a;",
         [](ItemBuilder &b) {
             VeriLetId *id = b.Declare(new VeriLetId(Strings::dup("l")));
             VeriScope *scope = b.NewScope(nullptr, id);
             return new VeriLetDecl(id, B::Nodes({new VeriAnsiPortDecl(0, nullptr, b.Var("a", scope))}), B::Ref("a"),
                                    scope);
         },
         {}},
        {"property p(input int x); x; endproperty",
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             // The null first argument leaves the property without an identifier; the checks on
             // formals do not need one. The formal has a direction but is not local, which is the
             // error here.
             return new VeriPropertyDecl(
                 nullptr, B::Nodes({new VeriAnsiPortDecl(VERI_INPUT, new VeriDataType(VERI_INT), b.Var("x", scope))}),
                 nullptr, B::Ref("x"), scope);
         },
         {"VERI-1823"}},
        {"property p(local input int x); x; endproperty",
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             VeriAnsiPortDecl *formal = new VeriAnsiPortDecl(VERI_INPUT, new VeriDataType(VERI_INT), b.Var("x", scope));
             // Has to come before the property is built, since the property's checks depend on
             // whether the formal is local.
             formal->SetLocal();
             return new VeriPropertyDecl(nullptr, B::Nodes({formal}), nullptr, B::Ref("x"), scope);
         },
         {}},
        {"property p(local x); x; endproperty",
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             // Local but with no type, and no earlier formal to take one from.
             VeriAnsiPortDecl *formal = new VeriAnsiPortDecl(0, nullptr, b.Var("x", scope));
             formal->SetLocal();
             return new VeriPropertyDecl(nullptr, B::Nodes({formal}), nullptr, B::Ref("x"), scope);
         },
         {"VERI-1822"}},
        {"sequence s(local output int o = 1); ... endsequence",
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             VeriVariable *o = b.Var("o", scope);
             // The default value on a local output is the only difference from the accepted
             // sequence case that follows.
             o->SetInitialValueField(B::Int(1));
             VeriAnsiPortDecl *formal = new VeriAnsiPortDecl(VERI_OUTPUT, new VeriDataType(VERI_INT), o);
             formal->SetLocal();
             return new VeriSequenceDecl(nullptr, B::Nodes({formal}), nullptr, B::Ref("o"), scope);
         },
         {"VERI-1824"}},
        {"sequence s(local output int o); ... endsequence",
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             VeriAnsiPortDecl *formal = new VeriAnsiPortDecl(VERI_OUTPUT, new VeriDataType(VERI_INT), b.Var("o", scope));
             formal->SetLocal();
             return new VeriSequenceDecl(nullptr, B::Nodes({formal}), nullptr, B::Ref("o"), scope);
         },
         {}},
        {"property p(local output int o); ... endproperty",
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             // The same formal is accepted in a sequence and rejected in a property, so the check
             // depends on the kind of declaration around it.
             VeriAnsiPortDecl *formal = new VeriAnsiPortDecl(VERI_OUTPUT, new VeriDataType(VERI_INT), b.Var("o", scope));
             formal->SetLocal();
             return new VeriPropertyDecl(nullptr, B::Nodes({formal}), nullptr, B::Ref("o"), scope);
         },
         {"VERI-1091"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        ItemBuilder b;
        VeriModuleItem *item = c.build(b);
        b.Add(item);
        EXPECT_EQ(Ids(), c.ids);
        // The formal must be listed even when it was reported: the checks do not drop it from the
        // ports.
        ASSERT_NE(item->GetPorts(), nullptr);
        EXPECT_EQ(item->GetPorts()->Size(), 1u);
    }
    // A local formal's identifiers are assertion local variables.
    ItemBuilder b;
    VeriScope *scope = b.NewScope();
    VeriVariable *x = b.Var("x", scope);
    // Direction 0 on a local formal; the last check shows that it ends as input.
    VeriAnsiPortDecl *formal = new VeriAnsiPortDecl(0, new VeriDataType(VERI_INT), x);
    formal->SetLocal();
    b.Add(new VeriSequenceDecl(nullptr, B::Nodes({formal}), nullptr, B::Ref("x"), scope));
    EXPECT_TRUE(x->IsAssertionLocalVariable());
    EXPECT_EQ(x->GetDir(), static_cast<unsigned>(VERI_INPUT));
}

TEST_F(ItemDeclTest, DpiDeclarations)
{
    struct Case {
        const char *source;
        const char *spec;
        unsigned mode;
        std::vector<std::string> ids;
    } cases[] = {
        {"import \"DPI\" function int f();", "DPI", 3, {"VERI-2046"}},
        {"import \"DPI-C\" function int f();", "DPI-C", 3, {}},
        // Before 2009 "DPI" is the only import string: nothing to deprecate.
        {"import \"DPI\" function int f(); (sv2005)", "DPI", 2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        VeriNode::SetAnalysisMode(c.mode);
        ResetMessagePrinterForTest();
        ItemBuilder b;
        Subprogram f = DeclareFunction(b, "f");
        VeriFunctionDecl *prototype =
            new VeriFunctionDecl(0, new VeriDataType(VERI_INT), f.id, new Array(1), nullptr, nullptr, f.scope);
        // Wraps a complete prototype, which has already linked itself to the identifier when this
        // constructor runs.
        VeriDPIFunctionDecl *dpi = new VeriDPIFunctionDecl(VERI_IMPORT, c.spec, 0, "f", prototype);
        // Only the wrapper is added; the prototype belongs to it and must not be added as well.
        b.Add(dpi);
        EXPECT_EQ(Ids(), c.ids);
        // The link has moved from the inner prototype to the wrapper.
        EXPECT_EQ(f.id->GetModuleItem(), dpi);
        EXPECT_TRUE(dpi->IsDPIDecl());
        EXPECT_EQ(dpi->GetDPIKind(), static_cast<unsigned>(VERI_IMPORT));
        // The function has no formals at all, so no ref formal can be the cause here: an import is
        // never a constant function.
        EXPECT_FALSE(dpi->CanBeConstantFunction());
        // This scope was given to the prototype, and the wrapper hands it out as its own.
        EXPECT_EQ(dpi->LocalScope(), f.scope);
        EXPECT_NE(dpi->GetDataType(), nullptr);
    }
    VeriNode::SetAnalysisMode(3);
    // Two exports of one C name in one scope.
    ResetMessagePrinterForTest();
    ItemBuilder b;
    for (const char *name : {"f", "g"}) {
        // Two different tasks share the C name 'c_name', so only the second export is reported.
        Subprogram s = DeclareTask(b, name);
        b.Add(new VeriDPITaskDecl(VERI_EXPORT, "DPI-C", 0, "c_name", B::Ref(s.id), s.scope));
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-2248 DPI export method 'c_name' is already defined"}));
}

// The body of an out-of-block or DPI-exported subprogram takes the identifier over from
// its prototype; either may be deleted first.
struct TakeOverCase {
    const char *source;
    unsigned in_class;        // the prototype is a class method
    unsigned prototype_kind;  // 0 extern function, 1 DPI export, 2 pure virtual (not extern)
    unsigned body_first;      // the body is deleted first
};

class PrototypeTakeOverTest : public ItemTest, public ::testing::WithParamInterface<TakeOverCase> {};

// Links a prototype to an identifier, builds a body for the same identifier, then deletes the two
// in the order given. After each step the identifier must point at a live declaration or at
// nothing, and a body that outlives the identifier must have dropped its pointer to it.
TEST_P(PrototypeTakeOverTest, EitherMayGoFirst)
{
    const TakeOverCase &c = GetParam();
    SCOPED_TRACE(c.source);
    VeriNode::SetAnalysisMode(3);
    ItemBuilder b;
    VeriTypeId *class_id = c.in_class ? b.Declare(new VeriTypeId(Strings::dup("C"))) : nullptr;
    VeriScope *class_scope = c.in_class ? b.NewScope(nullptr, class_id) : b.UnitScope();
    Subprogram f = DeclareFunction(b, "f", class_scope);
    VeriModuleItem *prototype = nullptr;
    if (c.prototype_kind == 1) {
        prototype = new VeriDPIFunctionDecl(VERI_EXPORT, "DPI-C", 0, nullptr, B::Ref(f.id), nullptr);
        // The export names the function by reference and is given a null scope, so nothing would
        // take over the scope DeclareFunction made.
        delete f.scope;
    } else {
        VeriFunctionDecl *decl = new VeriFunctionDecl(0, new VeriDataType(VERI_INT), f.id,
                                                      B::Nodes({Formal(b, f, VERI_INPUT, "a")}), nullptr, nullptr, f.scope);
        // Extern marks a prototype that keeps its identifier when a body arrives; a pure virtual
        // one is not extern and loses it.
        decl->SetQualifier(c.prototype_kind == 0 ? VERI_EXTERN : VERI_PURE);
        // Set on the prototype alone, so that finding it on the body later proves it was carried
        // over.
        decl->SetQualifier(VERI_VIRTUAL);
        prototype = decl;
    }
    VeriClass *cls = nullptr;
    if (c.in_class) {
        // The class takes both the prototype and the class scope, so only the class is added to
        // the unit.
        cls = new VeriClass(class_id, nullptr, nullptr, B::Nodes({prototype}), class_scope, nullptr, 0);
        b.Add(cls);
    } else {
        b.Add(prototype);
    }
    EXPECT_EQ(f.id->GetModuleItem(), prototype);

    // The body, with a scope of its own owned by the identifier.
    VeriScope *body_scope = b.NewScope(class_scope, f.id);
    // The constructor alone does the takeover. The body is never added to the unit, so each path
    // below has to delete it exactly once.
    VeriFunctionDecl *body = new VeriFunctionDecl(0, new VeriDataType(VERI_INT), f.id,
                                                  B::Nodes({new VeriAnsiPortDecl(VERI_INPUT, nullptr, b.Var("a", body_scope))}),
                                                  nullptr, nullptr, body_scope);
    EXPECT_EQ(f.id->GetModuleItem(), body);
    // The body was never given the virtual qualifier itself. The DPI export is excused, as its
    // prototype carries no qualifiers.
    EXPECT_TRUE(body->GetQualifier(VERI_VIRTUAL) || c.prototype_kind == 1);
    // Extern and export prototypes still name the identifier; the pure virtual one has let it go.
    EXPECT_EQ(prototype->GetId(), c.prototype_kind == 2 ? nullptr : f.id);
    EXPECT_TRUE(Ids().empty());

    if (c.body_first) {
        delete body;
        // The prototype that still names the identifier gets it back.
        EXPECT_EQ(f.id->GetModuleItem(), c.prototype_kind == 2 ? nullptr : prototype);
        // The unit is deleted after the link check, because the identifier goes with it.
        b.DeleteUnit();
    } else {
        if (cls) {
            // The identifier dies while the body is still alive, so the body must have been told:
            // otherwise deleting it below would reach into freed memory.
            b.DeleteUnit();   // the class with its prototype and the identifier
            EXPECT_EQ(body->GetId(), nullptr);
        } else {
            // The unit is taken from the builder so that the prototype can be deleted alone; from
            // here on the test has to delete the unit itself.
            VeriModule *unit = b.TakeUnit();
            Array *items = unit->GetItems();
            // The prototype is the unit's only item and sits in slot 0. Emptying the slot keeps
            // the unit from deleting it a second time.
            items->Insert(0, nullptr);
            delete prototype;   // the prototype alone
            // Deleting the prototype must not cut a link that already belongs to the body.
            EXPECT_EQ(f.id->GetModuleItem(), body);
            delete body;
            // No prototype is left to hand the identifier back to, so the link is cleared.
            EXPECT_EQ(f.id->GetModuleItem(), nullptr);
            delete unit;
            // Leaves before the shared delete below, since the body is already gone on this path.
            return;
        }
        delete body;
    }
}

// Each form of prototype appears twice, once for each deletion order. {1, 2, 0} reads: in a class,
// pure virtual, class deleted first. Tests are named by position, Case0 to Case7, so inserting a
// case renames those after it.
INSTANTIATE_TEST_SUITE_P(Orders, PrototypeTakeOverTest,
                         ::testing::Values(TakeOverCase{"class C; extern function int f(input a); body first", 1, 0, 1},
                                           TakeOverCase{"class C; extern function int f(input a); class first", 1, 0, 0},
                                           TakeOverCase{"class C; pure virtual function; body first", 1, 2, 1},
                                           TakeOverCase{"class C; pure virtual function; class first", 1, 2, 0},
                                           TakeOverCase{"export \"DPI-C\" function f; body first", 0, 1, 1},
                                           TakeOverCase{"export \"DPI-C\" function f; prototype first", 0, 1, 0},
                                           TakeOverCase{"extern function int f(input a); body first", 0, 0, 1},
                                           TakeOverCase{"extern function int f(input a); prototype first", 0, 0, 0}),
                         // Stable names (the default prints the case's bytes, pointers included).
                         [](const ::testing::TestParamInfo<TakeOverCase> &info) { return std::string("Case") + std::to_string(info.index); });

TEST_F(ItemDeclTest, ExternLifetimesMustMatch)
{
    VeriNode::SetAnalysisMode(3);
    ItemBuilder b;
    Subprogram t = DeclareTask(b, "t");
    VeriTaskDecl *prototype = new VeriTaskDecl(VERI_AUTOMATIC, t.id, new Array(1), nullptr, nullptr, t.scope);
    // Marks the declaration as a prototype, so that a later declaration of the same identifier
    // counts as its body.
    prototype->SetQualifier(VERI_EXTERN);
    b.Add(prototype);
    Subprogram f = DeclareFunction(b, "f");
    VeriFunctionDecl *fproto = new VeriFunctionDecl(VERI_AUTOMATIC, nullptr, f.id, new Array(1), nullptr, nullptr, f.scope);
    fproto->SetQualifier(VERI_EXTERN);
    b.Add(fproto);
    ResetMessagePrinterForTest();
    // Tasks do not compare lifetimes; functions do.
    b.Add(new VeriTaskDecl(VERI_STATIC, t.id, new Array(1), nullptr, nullptr, b.NewScope(nullptr, t.id)));
    // The prototype is automatic and the body static, and still no message comes.
    EXPECT_TRUE(Ids().empty());
    // The body gets a new scope with the same owner, because the first scope already belongs to
    // the prototype. The second message names the earlier declaration.
    b.Add(new VeriFunctionDecl(VERI_STATIC, nullptr, f.id, new Array(1), nullptr, nullptr, b.NewScope(nullptr, f.id)));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-1713 lifetimes of extern declaration and prototypes do not match",
                                                 "VERI-1310 'f' is declared here"}));
}

TEST_F(ItemDeclTest, OtherDeclarations)
{
    ItemBuilder b;
    VeriTimeUnit *unit = new VeriTimeUnit(VERI_TIMEUNIT, new VeriTimeLiteral(Strings::dup("2ns")),
                                          new VeriTimeLiteral(Strings::dup("1ps")));
    b.Add(unit);
    // Only '2ns' is reported; '1ps' has the value 1 and passes.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-2237 time literal 2ns must have value 1, 10 or 100"}));
    EXPECT_EQ(unit->GetDeclType(), static_cast<unsigned>(VERI_TIMEUNIT));
    EXPECT_TRUE(unit->IsTimeUnit());

    VeriDefParam *one = new VeriDefParam(B::Nodes({new VeriDefParamAssign(B::Ref("p"), B::Int(1))}));
    VeriDefParam *two = new VeriDefParam(B::Nodes({new VeriDefParamAssign(B::Ref("p"), B::Int(1)),
                                                   new VeriDefParamAssign(B::Ref("q"), B::Int(2))}));
    b.Add(one);
    b.Add(two);
    EXPECT_FALSE(one->IsMultipleDefParam());
    EXPECT_TRUE(two->IsMultipleDefParam());
    // The attribute alone makes a declaration with one assignment count as multiple. Its name
    // starts with a space, which must be kept.
    one->AddAttribute(" is_list", nullptr);
    EXPECT_TRUE(one->IsMultipleDefParam());

    VeriAlwaysConstruct *always = new VeriAlwaysConstruct(Assign("a", "b"));
    b.Add(always);
    // A plain 'always' has kind 0 until a qualifier sets one.
    EXPECT_EQ(always->GetAlwaysKind(), 0u);
    always->SetQualifier(VERI_ALWAYS_FF);
    EXPECT_EQ(always->GetAlwaysKind(), static_cast<unsigned>(VERI_ALWAYS_FF));
    always->SetQualifier(VERI_ALWAYS_COMB);
    // The later kind replaces the earlier one.
    EXPECT_EQ(always->GetAlwaysKind(), static_cast<unsigned>(VERI_ALWAYS_COMB));
    EXPECT_TRUE(always->IsAlwaysOrInitial());

    VeriClockingDirection *input = new VeriClockingDirection(VERI_INPUT, 0, nullptr);
    VeriVariable *sig = b.Var("sig");
    b.Add(new VeriClockingSigDecl(input, nullptr, B::Nodes({sig})));
    // The signal was declared without a direction and takes that of the clocking direction node.
    EXPECT_EQ(sig->GetDir(), static_cast<unsigned>(VERI_INPUT));
}

} // namespace
