// Types, dimensions and constraints of analysed declarations as their identifiers answer
// them: unpacked array kinds in declaration order, kinds and net kinds a declaration
// completes, parameters typed from their values (and from themselves), the dimension
// queries and the constraint of a parameter without data type; the shared types of plain
// variables' uses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Message.h"
#include "Strings.h"
#include "VeriCheck_Util.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "parse_fixture.h"

namespace {

using TypePtr = std::unique_ptr<VeriTypeInfo>;
using ConstraintPtr = std::unique_ptr<VeriConstraint>;

class IdTypeInfo : public ParseFixture {
protected:
    IdTypeInfo() : ParseFixture("id_type_info") {}

    // Analyses 'module <name>; <body> endmodule' in the mode; its scope, or null.
    VeriScope *Module(const std::string &body, unsigned mode = SYSTEM_VERILOG, std::vector<std::string> *messages = nullptr)
    {
        const std::string name = "m" + std::to_string(++units_);
        std::vector<std::string> said = Analyse("module " + name + ";\n" + body + "\nendmodule\n", mode);
        if (messages) *messages = said;
        else EXPECT_EQ(Errors(said), 0u) << Join(said);
        VeriNode::SetAnalysisMode(mode);
        VeriModule *unit = Unit(name.c_str());
        return unit ? unit->LocalScope() : nullptr;
    }

    // The kinds of the array levels from the outermost in: F fixed, D dynamic, Q queue,
    // A associative, then the image of the element type.
    static std::string Shape(const VeriTypeInfo *type)
    {
        std::string out;
        while (type && type->IsUnpackedArray()) {
            out += type->IsFixedSizeArray() ? "F" : type->IsDynamicArray() ? "D" : type->IsQueue() ? "Q" : "A";
            type = type->GetElementType();
        }
        char *image = type ? type->Image() : nullptr;
        out += std::string(" ") + (image ? image : "null");
        Strings::free(image);
        return out;
    }

    unsigned units_ = 0;
};

TEST_F(IdTypeInfo, UnpackedDimensionsNestFromTheFirstOutward)
{
    struct Case {
        const char *decl;
        const char *shape;
    } cases[] = {
        {"logic x [3][4];", "FF logic"},
        {"int x [2][$];", "FQ int"},
        {"int x [$][2];", "QF int"},
        {"int x [][3];", "DF int"},
        {"byte x [string][];", "AD byte"},
        {"int x [*];", "A int"},
        {"logic [7:0] x [4];", "F logic [packed dim count:1]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.decl);
        VeriScope *scope = Module(c.decl);
        ASSERT_NE(scope, nullptr);
        TypePtr type(scope->FindLocal("x")->CreateTypeInfo());
        EXPECT_EQ(Shape(type.get()), c.shape);
    }
}

TEST_F(IdTypeInfo, RealAssociativeIndexIsWarnedOnce)
{
    VeriScope *scope = Module("int x [real];");
    ASSERT_NE(scope, nullptr);
    MessageCollector collector;
    TypePtr type(scope->FindLocal("x")->CreateTypeInfo());
    const std::vector<std::string> messages = collector.Take();
    EXPECT_EQ(Shape(type.get()), "A int") << Join(messages);
    ASSERT_EQ(messages.size(), 1u) << Join(messages);
    EXPECT_NE(messages[0].find("VERI-2029 real data type is not a legal type of an associative array index"),
              std::string::npos);
}

TEST_F(IdTypeInfo, DeclarationsCompleteKindsAndNetKinds)
{
    struct Case {
        const char *source;   // declares p
        unsigned mode;
        unsigned kind, net_kind, is_net;
    } cases[] = {
        {"module $(p); input p; endmodule", SYSTEM_VERILOG, VERI_LOGIC, VERI_WIRE, 1},
        {"module $(input logic p); endmodule", SYSTEM_VERILOG, VERI_LOGIC, VERI_WIRE, 1},
        {"module $(input int p); endmodule", SYSTEM_VERILOG, VERI_INT, VERI_VAR, 0},
        {"module $(input reg p); endmodule", SYSTEM_VERILOG, VERI_REG, VERI_VAR, 0},
        {"module $(output logic p); endmodule", SYSTEM_VERILOG, VERI_LOGIC, VERI_VAR, 0},
        {"module $(ref int p); endmodule", SYSTEM_VERILOG, VERI_INT, VERI_VAR, 0},
        {"module $(p); output p; reg p; endmodule", VERILOG_2K, VERI_REG, VERI_REG, 0},
        {"module $; wire [1:0] p; endmodule", SYSTEM_VERILOG, VERI_LOGIC, VERI_WIRE, 1},
        {"module $; logic p; endmodule", SYSTEM_VERILOG, VERI_LOGIC, VERI_VAR, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        std::string text = c.source;
        const std::string name = "k" + std::to_string(++units_);
        text.replace(text.find('$'), 1, name);
        const std::vector<std::string> messages = Analyse(text, c.mode);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        VeriModule *unit = Unit(name.c_str());
        ASSERT_NE(unit, nullptr);
        VeriIdDef *p = unit->LocalScope()->FindLocal("p");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetType(), c.kind);
        EXPECT_EQ(p->GetNetKind(), c.net_kind);
        EXPECT_EQ(p->IsNet(), c.is_net);
    }
}

// A type built through a chain of typedefs carries the net kind of its declaration on every
// level, whichever kind the type built before it (of the same chain) carried.
TEST_F(IdTypeInfo, TypedefChainsTakeTheNetKindOfEachDeclarationOnEveryLevel)
{
    VeriScope *scope = Module("typedef logic [1:0] t0; typedef t0 [2:0] t1; typedef t1 [3:0] t2; typedef t2 [1:0] t3;\n"
                              "wire t3 w; t3 v; wire t2 w2; var t3 v2; wire t3 w3;");
    ASSERT_NE(scope, nullptr);
    struct Case {
        const char *name;
        unsigned net_kind;
        unsigned levels;
    } cases[] = {
        {"w", VERI_WIRE, 5}, {"v", VERI_VAR, 5}, {"w", VERI_WIRE, 5}, {"w2", VERI_WIRE, 4},
        {"v2", VERI_VAR, 5}, {"t3", 0, 5},       {"w3", VERI_WIRE, 5}, {"v", VERI_VAR, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeriIdDef *id = scope->FindLocal(c.name);
        ASSERT_NE(id, nullptr);
        TypePtr type(id->CreateTypeInfo());
        ASSERT_NE(type, nullptr);
        const unsigned top = type->GetNetTypeToken();
        if (c.net_kind) {
            EXPECT_EQ(top, c.net_kind);
        }
        unsigned levels = 0;
        for (const VeriTypeInfo *level = type.get(); level; level = level->GetElementType(), levels++)
            EXPECT_EQ(level->GetNetTypeToken(), top) << "level " << levels;
        EXPECT_EQ(levels, c.levels);
    }
}

TEST_F(IdTypeInfo, TaskPortsWithoutTypeAreVariables)
{
    VeriScope *scope = Module("task t; input a; endtask");
    ASSERT_NE(scope, nullptr);
    VeriIdDef *t = scope->FindLocal("t");
    ASSERT_NE(t, nullptr);
    VeriIdDef *a = t->LocalScope()->FindLocal("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetType(), (unsigned)VERI_REG);
    EXPECT_EQ(a->IsNet(), 0u);
}

TEST_F(IdTypeInfo, OwnAndDataTypeDimensionsAnswerByLevel)
{
    VeriScope *scope = Module("wire [3:0] a [0:7];", VERILOG_2K);
    ASSERT_NE(scope, nullptr);
    VeriIdDef *a = scope->FindLocal("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->DimensionCount(), 1u);
    EXPECT_EQ(a->PackedDimensionCount(), 1u);
    // Level 0 is the own unpacked [0:7], level 1 the data type's packed [3:0].
    ASSERT_NE(a->GetDataType(), nullptr);
    EXPECT_EQ(a->GetDimensionAt(0), a->GetDimensions());
    EXPECT_EQ(a->GetDimensionAt(1), a->GetDataType()->GetPackedDimensions());
    EXPECT_NE(a->GetDimensionAt(0), nullptr);
    EXPECT_NE(a->GetDimensionAt(1), nullptr);
    EXPECT_EQ(a->GetDimensionAt(2), nullptr);
}

TEST_F(IdTypeInfo, ParametersTakeTheTypeOfTheirValue)
{
    struct Case {
        const char *decls;   // declares p
        const char *shape;
        unsigned is_signed;
    } cases[] = {
        {"localparam r = 1.5; parameter p = r;", " real", 1},
        {"localparam int i = 1; parameter p = i;", " int", 1},
        {"localparam logic [7:0] v = 0; parameter p = v;", " reg [packed dim count:1]", 0},
        {"localparam logic signed [7:0] v = 0; parameter p = v;", " reg [packed dim count:1]", 1},
        {"localparam logic signed [7:0] v = 0; parameter unsigned p = v;", " reg [packed dim count:1]", 0},
        {"localparam logic [7:0] v = 0; parameter int p = v;", " int", 1},
        {"parameter p [2] = '{1, 2};", "F reg", 0},
        // Values that are expressions: the type the expression checks to.
        {"parameter p = 8'hF0 + 8'h01;", " reg [packed dim count:1]", 0},
        {"parameter p = 4'sd3 - 4'sd5;", " reg [packed dim count:1]", 1},
        {"parameter p = {4'hA, 4'h5};", " reg [packed dim count:1]", 0},
        {"localparam logic [7:0] v = 0; parameter p = v[3:0];", " reg [packed dim count:1]", 0},
        {"parameter r = 1.5; parameter p = r * 2;", " real", 1},
        {"parameter p = 1 ? 2.5 : 1;", " real", 1},
        {"localparam int i = 1; parameter p = i + i;", " signed int", 1},
        {"parameter p = $clog2(16);", " integer", 1},
        {"parameter p = \"text\";", " reg [packed dim count:1]", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.decls);
        VeriScope *scope = Module(c.decls);
        ASSERT_NE(scope, nullptr);
        TypePtr type(scope->FindLocal("p")->CreateTypeInfo());
        EXPECT_EQ(Shape(type.get()), c.shape);
        EXPECT_EQ(type ? type->IsSigned() : 2u, c.is_signed);
    }
}

// 'parameter p0 = <first>; parameter p1 = p0 + 1; ...' with n links.
std::string Chain(unsigned n, const char *first)
{
    std::string text = std::string("parameter p0 = ") + first + ";\n";
    for (unsigned i = 1; i < n; i++)
        text += "parameter p" + std::to_string(i) + " = p" + std::to_string(i - 1) + " + 1;\n";
    return text;
}

TEST_F(IdTypeInfo, ParameterChainsFollowTheirFirstValue)
{
    // Each link's type is known once the link before it is; a changed value anywhere is
    // seen by every later query, and a chain deeper than the walk's limit read from its
    // end after a change answers without running out of stack.
    struct Case {
        unsigned links;
        const char *first;
        const char *analysed;   // shape of the last link after analysis
        const char *changed;    // ... after p0 becomes 2.5
    } cases[] = {
        {2, "1", " signed int", " real"},
        {40, "4'd1", " reg [packed dim count:1]", " real"},
        {40, "1.5", " real", " real"},
        {20000, "1", " signed int", " null"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.links) + " links from " + c.first);
        VeriScope *scope = Module(Chain(c.links, c.first));
        ASSERT_NE(scope, nullptr);
        const std::string last = "p" + std::to_string(c.links - 1);
        TypePtr analysed(scope->FindLocal(last.c_str())->CreateTypeInfo());
        EXPECT_EQ(Shape(analysed.get()), c.analysed);
        // The same question again answers alike.
        TypePtr again(scope->FindLocal(last.c_str())->CreateTypeInfo());
        EXPECT_EQ(Shape(again.get()), c.analysed);
        VeriIdDef *first = scope->FindLocal("p0");
        ASSERT_TRUE(first->SetInitialValue(new VeriRealVal(2.5)));
        TypePtr changed(scope->FindLocal(last.c_str())->CreateTypeInfo());
        EXPECT_EQ(Shape(changed.get()), c.changed);
    }
}

TEST_F(IdTypeInfo, ASelfDependentParameterIsReportedOnce)
{
    // Also when the value reaches the parameter through an expression, which is typed
    // without messages of its own; in a ring the parameter whose value closes it is named.
    struct Case {
        const char *decls;
        const char *name;
    } cases[] = {
        {"parameter p = p;", "p"},
        {"parameter p = p + 1;", "p"},
        {"parameter p = {p, 1'b0} | 2;", "p"},
        {"parameter p = q * 2; parameter q = p;", "q"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.decls);
        std::vector<std::string> messages;
        Module(c.decls, SYSTEM_VERILOG, &messages);
        const std::string text = std::string("VERI-1219 value of '") + c.name + "' refers to itself; value is ignored";
        EXPECT_EQ(Count(messages, text), 1u) << Join(messages);
        EXPECT_EQ(Errors(messages), 1u) << Join(messages);
    }
}

TEST_F(IdTypeInfo, ParameterConstraintsFollowTheirValue)
{
    struct Case {
        const char *decls;   // declares p
        const char *name;    // CreateName of the constraint
    } cases[] = {
        {"parameter p = 8'd5;", "reg[7:0]"},
        {"localparam bit [7:0] b = 0; parameter p = b;", "bit[7:0]"},
        {"parameter p = 8'sd5;", "reg_signed[7:0]"},
        {"parameter p = 2.5;", "real"},
        {"genvar g;", "integer_signed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.decls);
        VeriScope *scope = Module(c.decls);
        ASSERT_NE(scope, nullptr);
        VeriIdDef *id = scope->FindLocal(c.decls[0] == 'g' ? "g" : "p");
        ASSERT_NE(id, nullptr);
        ConstraintPtr constraint(id->CreateConstraint(nullptr, nullptr, 0));
        char *name = constraint ? constraint->CreateName() : nullptr;
        EXPECT_EQ(std::string(name ? name : "null"), c.name);
        Strings::free(name);
    }
}

} // namespace

namespace {

TEST_F(IdTypeInfo, TypeQueriesAnswerFromDataTypeOrValue)
{
    VeriScope *scope = Module("class C; int m; endclass\n"
                              "typedef struct packed {logic [3:0] f;} s_t;\n"
                              "logic signed [7:0] sv; logic [7:0] uv; int iv; logic lv [2];\n"
                              "C h; s_t st; wire logic [1:0] wl; tri tv;\n"
                              "localparam signed [3:0] ps = 1; localparam pu = 4'd1; localparam pn = ps;\n"
                              "localparam logic [7:0] pv = 0;");
    ASSERT_NE(scope, nullptr);
    struct Case {
        const char *name;
        unsigned is_signed, packed, class_type, net_type;
    } cases[] = {
        {"sv", 1, 1, 0, 0},
        {"uv", 0, 1, 0, 0},
        {"iv", 1, 0, 0, 0},
        {"lv", 0, 0, 0, 0},   // own unpacked dimensions answer unsigned
        {"h", 0, 0, 1, 0},
        {"st", 0, 0, 0, 0},
        {"wl", 0, 1, 0, VERI_WIRE},
        {"tv", 0, 0, 0, VERI_TRI},
        {"ps", 1, 1, 0, 0},
        {"pu", 0, 1, 0, 0},   // typed by its value, reg [3:0]
        {"pn", 1, 1, 0, 0},
        {"pv", 0, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeriIdDef *id = scope->FindLocal(c.name);
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->IsSigned(), c.is_signed);
        EXPECT_EQ(id->IsSignedType(), c.is_signed);
        EXPECT_EQ(id->HasPackedDimensions(), c.packed);
        EXPECT_EQ(id->HasClassType(), c.class_type);
        EXPECT_EQ(id->GetNetType(), c.net_type);
    }
    EXPECT_NE(scope->FindLocal("st")->FindMemberByName("f"), nullptr);
    EXPECT_EQ(scope->FindLocal("st")->FindMemberByName("g"), nullptr);
    EXPECT_EQ(scope->FindLocal("iv")->FindMemberByName("f"), nullptr);
}

} // namespace

namespace {

// Every field the checks read, level by level from the outermost.
std::string Fields(const VeriTypeInfo *type)
{
    std::string out;
    for (; type; type = type->GetElementType()) {
        char *image = type->Image();
        out += std::string(image ? image : "null") + " net=" + std::to_string(type->GetNetTypeToken()) +
               " signed=" + std::to_string(type->IsSigned()) + " signing=" + std::to_string(type->GetSigning()) +
               " hier=" + std::to_string(type->IsHierProcessed()) + " vhdl=" + std::to_string(type->IsFromVhdl()) +
               " literal=" + std::to_string(type->IsArrayFlag29()) + std::to_string(type->IsArrayFlag31()) + "; ";
        Strings::free(image);
    }
    return out;
}

} // namespace

TEST_F(IdTypeInfo, PlainVariablesShareTheTypeOfTheirForm)
{
    // a and b share a form; each other name has its own.
    VeriScope *scope = Module("logic [7:0] a, b; wire [7:0] w; logic signed [7:0] s; logic [7:0][1:0] d;\n"
                              "reg [7:0] v; bit [7:0] t; logic [7:0] u [2]; logic [7:0] x [0:3][2]; int i; logic l;\n"
                              "typedef logic [7:0] byte_t; byte_t n; enum logic [1:0] {E0, E1} e; int q [$]; int y [];");
    ASSERT_NE(scope, nullptr);
    const char *plain[] = {"a", "b", "w", "s", "d", "v", "t", "u", "x", "i", "l"};
    std::vector<const VeriTypeInfo *> shared;
    for (const char *name : plain) {
        SCOPED_TRACE(name);
        VeriIdDef *id = scope->FindLocal(name);
        ASSERT_NE(id, nullptr);
        VeriTypeInfo *type = VeriCheck::TypeOfUse(id);
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->IsShared());
        // The shared tree is the one a declaration builds, field for field; a delete leaves
        // it, and an owned copy of it is equal and changes alone.
        TypePtr built(id->CreateTypeInfo());
        EXPECT_FALSE(built->IsShared());
        EXPECT_EQ(Fields(type), Fields(built.get()));
        delete type;
        EXPECT_EQ(VeriCheck::TypeOfUse(id), type);
        TypePtr own(VeriTypeInfo::Own(type));
        EXPECT_NE(own.get(), type);
        EXPECT_FALSE(own->IsShared());
        EXPECT_EQ(Fields(own.get()), Fields(type));
        own->SetNetType(VERI_TRI);
        own->SetSigned();
        EXPECT_EQ(Fields(type), Fields(built.get()));
        shared.push_back(type);
    }
    EXPECT_EQ(shared[0], shared[1]);
    for (unsigned i = 1; i < shared.size(); i++)
        for (unsigned k = i + 1; k < shared.size(); k++) EXPECT_NE(shared[i], shared[k]) << plain[i] << " " << plain[k];
    for (const char *name : {"n", "e", "q", "y"}) {
        SCOPED_TRACE(name);
        TypePtr type(VeriCheck::TypeOfUse(scope->FindLocal(name)));
        ASSERT_NE(type, nullptr);
        EXPECT_FALSE(type->IsShared());
    }
}

TEST_F(IdTypeInfo, SelectsAndPackedDimensionsLeaveASharedTypeAsItIs)
{
    // The checks select from shared types (an index, a range, two levels) and leave them.
    VeriScope *scope = Module("logic [7:0] a; logic [7:0][3:0] d; logic l; int i; logic [3:0] r; logic [3:0] m [4];\n"
                              "initial begin r = a[1] + d[0] + a[3:0] + d[1][2] + i[0] + m[1] + m[1][2] + m[0][1:0]; end");
    ASSERT_NE(scope, nullptr);
    for (const char *name : {"a", "d", "l", "i", "m"}) {
        SCOPED_TRACE(name);
        VeriIdDef *id = scope->FindLocal(name);
        VeriTypeInfo *type = VeriCheck::TypeOfUse(id);
        ASSERT_TRUE(type && type->IsShared());
        TypePtr built(id->CreateTypeInfo());
        EXPECT_EQ(Fields(type), Fields(built.get()));
        // Wrapping in packed dimensions takes a copy; an unpacked array refuses, and the
        // delete that refusal makes leaves the shared one.
        TypePtr wrapped(type->CreatePackedArray(2, nullptr));
        EXPECT_EQ(wrapped == nullptr, type->IsUnpackedArray() != 0);
        if (wrapped) {
            EXPECT_FALSE(wrapped->IsShared());
        }
        EXPECT_EQ(Fields(type), Fields(built.get()));
    }
}
