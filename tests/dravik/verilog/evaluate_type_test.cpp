// Type evaluation of analysed expressions: operators, casts, concatenations, selects,
// names, methods, system functions and literals, with the messages it reports; owning
// records under a scope cache; and left-deep chains evaluated without deep recursion.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "parse_fixture.h"

namespace {

using Owned = std::unique_ptr<VeriConstraint>;

std::string Name(const VeriConstraint *c)
{
    if (!c) return "null";
    char *text = c->CreateName();
    std::string out = text ? text : "(none)";
    Strings::free(text);
    return out;
}

class EvaluateType : public ParseFixture {
protected:
    EvaluateType() : ParseFixture("evaluate_type") {}

    // Analyses 'module m; <decls> var type(<expr>) probe = <expr>; endmodule' (a net declaration
    // assignment in Verilog, where a variable's initial value must be constant) and answers
    // the probe's initial value; the analysis must be clean.
    const VeriExpression *Probe(const std::string &decls, const std::string &expr, unsigned mode)
    {
        const std::string text = "module m" + std::to_string(++units_) + ";\n" + decls + (mode == VERILOG_2K ? "\nwire probe = " : "\nvar type(" + expr + ") probe = ") +
                                 expr + ";\nendmodule\n";
        std::vector<std::string> messages = Analyse(text, mode);
        EXPECT_EQ(Errors(messages), 0u) << text << Join(messages);
        VeriNode::SetAnalysisMode(mode);
        scope_ = nullptr;
        VeriModule *unit = Unit(("m" + std::to_string(units_)).c_str());
        if (!unit || !unit->LocalScope()) return nullptr;
        scope_ = unit->LocalScope();
        VeriIdDef *probe = scope_->FindLocal("probe");
        return probe ? probe->GetInitialValue() : nullptr;
    }

    VeriIdDef *Declared(const char *name) const { return scope_ ? scope_->FindLocal(name) : nullptr; }

    VeriScope *scope_ = nullptr;
    unsigned units_ = 0;
};

struct Case {
    const char *decls;
    const char *expr;
    const char *type;      // CreateName of the result, "null" for none
    const char *message;   // the one message expected, "" for none
};

void RunCases(EvaluateType &fixture, const Case *cases, unsigned count, unsigned mode,
              const VeriExpression *(EvaluateType::*probe)(const std::string &, const std::string &, unsigned))
{
    for (unsigned i = 0; i < count; i++) {
        const Case &c = cases[i];
        SCOPED_TRACE(std::string(c.decls) + " | " + c.expr);
        const VeriExpression *expr = (fixture.*probe)(c.decls, c.expr, mode);
        ASSERT_NE(expr, nullptr);
        MessageCollector collector;
        Owned type(expr->EvaluateType(nullptr, nullptr, nullptr));
        EXPECT_EQ(Name(type.get()), c.type);
        std::vector<std::string> messages = collector.Take();
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u) << expr_test::Join(messages);
            EXPECT_EQ(messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.empty()) << expr_test::Join(messages);
        }
    }
}

// A public door to the fixture's probe for the table runner.
class EvaluateTypeTables : public EvaluateType {
public:
    using EvaluateType::Probe;
};

TEST_F(EvaluateTypeTables, OperatorsMergeTheirOperandTypes)
{
    const Case cases[] = {
        {"logic [7:0] a; logic [15:0] b;", "a + b", "logic[15:0]", ""},
        {"logic signed [7:0] a; logic signed [15:0] b;", "a - b", "logic_signed[15:0]", ""},
        {"bit [7:0] a; bit [3:0] b;", "a & b", "bit[7:0]", ""},
        {"int i, j;", "i * j", "int_signed", ""},
        // An operator never yields an enumeration: its base, or the merged vector.
        {"typedef enum {A, B} e_t; e_t e, f;", "e + f", "int_signed", ""},
        {"typedef enum {A, B} e_t; e_t e;", "e + 1", "bit_signed[31:0]", ""},
        {"typedef enum {A, B} e_t; e_t e;", "e", "A, B", ""},
        // A real operand makes the result real; shortreal only when both are.
        {"longint l; real r;", "l + r", "real", ""},
        {"real r; logic [99:0] v;", "r + v", "real", ""},
        {"real r; logic [15:0] v;", "v * r", "real", ""},
        {"shortreal s, t;", "s + t", "shortreal", ""},
        {"shortreal s; realtime t;", "s / t", "realtime", ""},
        {"real r; int i;", "r ** i", "real", ""},
        {"logic [7:0] a; logic [15:0] b;", "a == b", "reg", ""},
        {"logic [7:0] a;", "a << 2", "logic[7:0]", ""},
        {"logic [7:0] a;", "!a", "reg", ""},
        {"logic [7:0] a;", "-a", "logic[7:0]", ""},
        {"logic c; logic [7:0] a; logic [15:0] b;", "c ? a : b", "logic[15:0]", ""},
        {"logic c; real r; int i;", "c ? i : r", "real", ""},
        {"typedef enum {A, B} e_t; e_t e, f; logic c;", "c ? e : f", "A, B", ""},
    };
    RunCases(*this, cases, sizeof cases / sizeof cases[0], SYSTEM_VERILOG, &EvaluateTypeTables::Probe);
}

TEST_F(EvaluateTypeTables, VerilogModeKeywordsAndPower)
{
    const Case cases[] = {
        {"reg [7:0] a; reg [15:0] b;", "a + b", "reg[15:0]", ""},
        {"reg [7:0] a; reg [15:0] b;", "a ** b", "reg[7:0]", ""},
        {"", "5", "integer_signed", ""},
        {"integer n;", "n[3]", "reg", ""},
    };
    RunCases(*this, cases, sizeof cases / sizeof cases[0], VERILOG_2K, &EvaluateTypeTables::Probe);
}

TEST_F(EvaluateTypeTables, CastsConcatenationsAndSystemFunctions)
{
    const Case cases[] = {
        {"logic signed [3:0] x;", "8'(x)", "logic_signed[7:0]", ""},
        {"bit [3:0] x;", "3'(x)", "bit[2:0]", ""},
        {"parameter W = 6; logic [3:0] x;", "W'(x)", "logic[5:0]", ""},
        {"logic signed [3:0] x;", "0'(x)", "null", "E VERI-1343 size of an unpacked array must be a positive value"},
        {"logic [3:0] x;", "signed'(x)", "logic_signed[3:0]", ""},
        {"bit [3:0] x;", "unsigned'(x)", "bit[3:0]", ""},
        {"logic [3:0] x;", "int'(x)", "int_signed", ""},
        {"bit [2:0] p; logic [4:0] q;", "{p, q}", "reg[7:0]", ""},
        {"bit [2:0] p; bit q;", "{p, q}", "bit[3:0]", ""},
        {"", "{4{2'b01}}", "reg[7:0]", ""},
        {"bit [2:0] p;", "{0{p}}", "null", ""},
        {"", "$time", "reg[63:0]", ""},
        {"", "$random", "reg[31:0]", ""},
        {"", "$realtime", "real", ""},
        {"logic [4:0] q;", "$clog2(q)", "null", ""},
        {"logic [4:0] q;", "$signed(q)", "logic_signed[4:0]", ""},
        {"logic [4:0] q;", "$bits(q)", "integer_signed", ""},
        {"", "$sformatf(\"%d\", 1)", "string", ""},
        {"", "8'hff", "reg[7:0]", ""},
        {"", "1'b1", "reg", ""},
        {"", "\"ab\"", "reg[15:0]", ""},
        {"", "1.5", "real", ""},
        {"", "5", "int_signed", ""},
    };
    RunCases(*this, cases, sizeof cases / sizeof cases[0], SYSTEM_VERILOG, &EvaluateTypeTables::Probe);
}

TEST_F(EvaluateTypeTables, SelectsNamesAndMethods)
{
    const Case cases[] = {
        {"string s;", "s[3]", "byte_signed", ""},
        {"logic [7:0] v;", "v[3]", "logic", ""},
        {"logic [7:0] v;", "v[5:2]", "logic[5:2]", ""},
        {"logic [7:0] v;", "v[2+:3]", "logic[2:4]", ""},
        {"int k;", "k[3]", "bit", ""},
        {"int q[$];", "q[1:2]", "int_signed[0:0]_u", ""},
        {"logic [7:0] mem [0:3];", "mem[1]", "logic[7:0]", ""},
        {"logic [7:0] mem [0:3];", "mem[1][2]", "logic", ""},
        {"logic [7:0] mem [0:3];", "mem", "logic[7:0][0:3]_u", ""},
        {"parameter W = 8; logic [W-1:0] pw;", "pw", "logic[7:0]", ""},
        {"typedef logic [3:0] nib_t; nib_t n4;", "n4", "logic[3:0]", ""},
        {"typedef struct packed {logic [3:0] a; bit b;} s_t; s_t s;", "s.a", "logic[3:0]", ""},
        {"typedef struct packed {logic [3:0] a; bit b;} s_t; s_t s;", "s", "struct packed { a, b }", ""},
        {"int arr[];", "arr.size()", "int_signed", ""},
        {"int arr[];", "arr.size", "int_signed", ""},
        {"typedef enum {A, B} e_t; e_t e;", "e.next()", "A, B", ""},
        {"string s;", "s.substr(1, 2)", "string", ""},
        {"function automatic logic [5:0] f(input int i); return i; endfunction", "f(1)", "logic[5:0]", ""},
        {"genvar g;", "g", "integer_signed", ""},
        {"wire logic [3:0] w;", "w", "logic[3:0]", ""},
        {"localparam logic [4:0] P = 3;", "P", "logic[4:0]", ""},
        {"localparam P = 8'sd3;", "P", "reg_signed[7:0]", ""},
        {"parameter N = 4; logic [N*2-1:0] v;", "v[1:0]", "logic[1:0]", ""},
    };
    RunCases(*this, cases, sizeof cases / sizeof cases[0], SYSTEM_VERILOG, &EvaluateTypeTables::Probe);
}

TEST_F(EvaluateTypeTables, UnpackedTargetsCountTheElementsOfAConcatenation)
{
    struct TargetCase {
        const char *expr;
        const char *message;
    };
    const TargetCase cases[] = {
        {"{x, y, z}", "E VERI-1479 expression has 3 elements; expected 4"},
        {"{x, y, z, x}", ""},
        {"{x, {y, z}, x, y}", ""},
        {"{x, {y, z}, x}", "E VERI-1479 expression has 3 elements; expected 4"},
        {"{x, 5}", "E VERI-1479 expression has 2 elements; expected 4"},
    };
    for (const TargetCase &c : cases) {
        SCOPED_TRACE(c.expr);
        const VeriExpression *expr = Probe("int x, y, z; int arr4 [4];", c.expr, SYSTEM_VERILOG);
        ASSERT_NE(expr, nullptr);
        VeriIdDef *target_id = Declared("arr4");
        ASSERT_NE(target_id, nullptr);
        Owned target(target_id->CreateConstraint(nullptr, nullptr, 0));
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(Name(target.get()), "int_signed[0:3]_u");
        MessageCollector collector;
        Owned type(expr->EvaluateType(nullptr, nullptr, target.get()));
        EXPECT_EQ(Name(type.get()), "int_signed[0:3]_u");
        std::vector<std::string> messages = collector.Take();
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u) << expr_test::Join(messages);
            EXPECT_EQ(messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.empty()) << expr_test::Join(messages);
        }
    }
}

TEST_F(EvaluateTypeTables, RecordsOwnTheirMembersUnderAScopeCache)
{
    const VeriExpression *expr = Probe("typedef struct {int a; byte b;} s_t; s_t s;", "s", SYSTEM_VERILOG);
    ASSERT_NE(expr, nullptr);
    VeriScope *saved = VeriNode::_present_scope;
    VeriNode::_present_scope = scope_;
    Owned first(expr->EvaluateType(nullptr, nullptr, nullptr));
    Owned second(expr->EvaluateType(nullptr, nullptr, nullptr));
    VeriNode::_present_scope = saved;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->GetMembers(), second->GetMembers());
    // The cache goes; the answers keep what they own.
    scope_->DeleteAllConstraintCaches();
    ASSERT_NE(first->GetMemberConstraintByName("b"), nullptr);
    EXPECT_EQ(first->GetMemberConstraintByName("b")->NumOfBits(), 8u);
    EXPECT_EQ(second->NumOfBits(), 40u);
    EXPECT_EQ(first->GetRecordBaseConstraint(), nullptr);
}

// A structure declared anew (as a type parameter's value is, for one instance) is freed
// after use and its block taken by the next one: the members kept for the first under the
// scope cache are not those of a later structure at the same address.
TEST_F(EvaluateTypeTables, AStructureInAFreedStructuresBlockHasItsOwnMembers)
{
    const VeriExpression *expr = Probe("typedef struct packed {logic [2:0] a; logic b;} a_t;\n"
                                       "typedef struct packed {logic [6:0] c; logic [1:0] d; logic e;} b_t; a_t s; b_t t;",
                                       "s", SYSTEM_VERILOG);
    ASSERT_NE(expr, nullptr);
    const VeriIdDef *a = Declared("a_t");
    const VeriIdDef *b = Declared("b_t");
    ASSERT_TRUE(a && b && a->GetDataType() && b->GetDataType());
    VeriScope *saved = VeriNode::_present_scope;
    VeriNode::_present_scope = scope_;
    Owned a_type(a->GetDataType()->EvaluateType(nullptr, nullptr, nullptr));
    Owned b_type(b->GetDataType()->EvaluateType(nullptr, nullptr, nullptr));
    VeriDataType *made = a_type ? a_type->CreateDataType(nullptr, 0) : nullptr;
    VeriDataType *other = b_type ? b_type->CreateDataType(nullptr, 0) : nullptr;
    ASSERT_TRUE(made && other && made->GetClassId() == ID_VeriStructUnion && other->GetClassId() == ID_VeriStructUnion);
    Owned first(made->EvaluateType(nullptr, nullptr, nullptr));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->NumOfBits(), 4u);
    // The first structure goes and a copy of the second takes its block.
    made->~VeriDataType();
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriDataType *reused = ::new (static_cast<void *>(made)) VeriStructUnion(*static_cast<VeriStructUnion *>(other), map);
    Owned second(reused->EvaluateType(nullptr, nullptr, nullptr));
    Owned again(reused->EvaluateType(nullptr, nullptr, nullptr));
    VeriNode::_present_scope = saved;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->NumOfBits(), 10u);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->NumOfBits(), 10u);
    EXPECT_EQ(first->NumOfBits(), 4u);
    delete reused;
    delete other;
    scope_->DeleteAllConstraintCaches();
}

TEST_F(EvaluateTypeTables, TypeParameterActualsBecomeDataTypes)
{
    ASSERT_NE(Probe("parameter type T = logic [3:0]; typedef logic [7:0] byte_t; logic [5:0] obj; int w;", "1",
                    SYSTEM_VERILOG),
              nullptr);
    VeriIdDef *t = Declared("T");
    VeriIdDef *byte_t = Declared("byte_t");
    VeriIdDef *obj = Declared("obj");
    VeriIdDef *w = Declared("w");
    ASSERT_TRUE(t && byte_t && obj && w);
    auto range = [](VeriExpression *left, VeriExpression *right, unsigned token = 0) {
        return new VeriRange(left, right, token);
    };
    auto args = [](VeriExpression *arg) {
        Array *a = new Array(1);
        a->InsertLast(arg);
        return a;
    };
    struct ConvertCase {
        const char *what;
        VeriExpression *actual;
        int flag;
        const char *type;      // CreateName of the converted type's evaluation, "null" for none
        const char *message;
    };
    ConvertCase cases[] = {
        {"typedef with a range", new VeriIndexedId(byte_t, range(new VeriIntVal(1), new VeriIntVal(0))), 0,
         "logic[7:0][1:0]", ""},
        // The new ranges go in front of the actual's own.
        {"type parameter with a range", new VeriIndexedId(t, range(new VeriIntVal(1), new VeriIntVal(0))), 0,
         "logic[3:0][1:0]", ""},
        {"type parameter", new VeriIdRef(t), 0, "logic[3:0]", ""},
        {"part select", new VeriIndexedId(t, range(new VeriIntVal(3), new VeriIntVal(2), VERI_PARTSELECT_UP)), 0,
         "null", "E VERI-1346 only [expr1:expr2] syntax is allowed for packed ranges of types"},
        {"variable bound", new VeriIndexedId(byte_t, range(new VeriIdRef(w), new VeriIntVal(0))), 0, "null",
         "E VERI-1103 range index value is not constant"},
        {"object", new VeriIdRef(obj), 0, "null", "E VERI-1309 actual for type parameter 'T' should be a data type"},
        {"object allowed", new VeriIdRef(obj), 1, "logic[5:0]", ""},
        {"typeof", new VeriSystemFunctionCall(Strings::dup("$typeof"), args(new VeriIdRef(obj))), 0, "logic[5:0]", ""},
        {"keyword type", new VeriDataType(VERI_INT), 0, "int_signed", ""},
        {"expression", new VeriBinaryOperator(VERI_PLUS, new VeriIdRef(obj), new VeriIntVal(1)), 0, "logic[31:0]", ""},
    };
    for (ConvertCase &c : cases) {
        SCOPED_TRACE(c.what);
        MessageCollector collector;
        VeriDataType *type = c.actual->ConvertToDataType(t, c.flag);
        Owned evaluated(type ? type->EvaluateType(nullptr, nullptr, nullptr) : nullptr);
        EXPECT_EQ(Name(evaluated.get()), c.type);
        std::vector<std::string> messages = collector.Take();
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u) << expr_test::Join(messages);
            EXPECT_EQ(messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.empty()) << expr_test::Join(messages);
        }
        VeriExpression::DeleteChild(type);
        VeriExpression::DeleteChild(c.actual);
    }
}

TEST(EvaluateTypeDepth, LeftDeepChainsStayWithinTheStack)
{
    const unsigned depth = 200000;
    VeriExpression *sum = new VeriIntVal(1);
    for (unsigned i = 0; i < depth; i++) sum = new VeriBinaryOperator(VERI_PLUS, sum, new VeriIntVal(2));
    Owned sum_type(sum->EvaluateType(nullptr, nullptr, nullptr));
    ASSERT_NE(sum_type, nullptr);
    EXPECT_EQ(sum_type->GetType(), VeriNode::IsSystemVerilog() ? (unsigned)VERI_INT : (unsigned)VERI_INTEGER);
    VeriExpression::DeleteChild(sum);

    VeriExpression *chain = new VeriRealVal(1.5);
    for (unsigned i = 0; i < depth; i++) chain = new VeriQuestionColon(new VeriIntVal(1), new VeriIntVal(2), chain);
    Owned chain_type(chain->EvaluateType(nullptr, nullptr, nullptr));
    ASSERT_NE(chain_type, nullptr);
    EXPECT_EQ(chain_type->GetType(), (unsigned)VERI_REAL);
    VeriExpression::DeleteChild(chain);

    VeriExpression *negated = new VeriIntVal(3);
    for (unsigned i = 0; i < depth; i++) negated = new VeriUnaryOperator(VERI_MINUS, negated);
    Owned negated_type(negated->EvaluateType(nullptr, nullptr, nullptr));
    EXPECT_NE(negated_type, nullptr);
    VeriExpression::DeleteChild(negated);
}

TEST(EvaluateTypeSizes, ReplicationsPastThirtyOneBitsHaveNoType)
{
    struct SizeCase {
        int count;
        unsigned bits;   // 0: no type
    };
    // 4096-bit items: 2^20 of them are 2^32 bits, 2^19 are 2^31: both past the limit.
    const SizeCase cases[] = {{1 << 10, 1u << 22}, {1 << 19, 0}, {1 << 20, 0}, {-1, 0}};
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.count);
        Array *items = new Array(1);
        items->InsertLast(new VeriConstVal("4096'h0", VERI_BASED_NUM, 0));
        VeriMultiConcat replication(new VeriIntVal(c.count), items);
        Owned type(replication.EvaluateType(nullptr, nullptr, nullptr));
        EXPECT_EQ(type ? type->NumOfBits() : 0u, c.bits);
        EXPECT_EQ(type != nullptr, c.bits != 0);
    }
}

} // namespace
