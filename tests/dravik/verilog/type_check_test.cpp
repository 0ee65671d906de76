// Expression type checks: the assignment rule between two types, the operand rules of the
// operators where resolution checks them, composite values against their targets, the
// conversion of a concatenation into an assignment pattern in its owner, names, and
// left-deep chains checked without deep recursion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "parse_fixture.h"

namespace {

using TypePtr = std::unique_ptr<VeriTypeInfo>;

// A missing type and a type without an image both come out as "null", which the case tables use as
// the expected answer when a check yields no type. The text that Image hands out is freed here, so
// it has to be copied into the string first.
std::string ImageOf(const VeriTypeInfo *type)
{
    char *text = type ? type->Image() : nullptr;
    std::string s = text ? text : "null";
    Strings::free(text);
    return s;
}

// The messages of the analysis run itself: the file analysed or ignored, the unit ignored
// after errors, a compilation unit left between modes.
bool IsRunNote(const std::string &id)
{
    // The match is on the whole nine-character id, so a caller must cut the id out of the message
    // before asking.
    return id == "VERI-1482" || id == "VERI-1483" || id == "VERI-1072" || id == "VERI-2452";
}

// The ids of the messages, in order, joined by blanks ("" for none); the notes of the run are
// left out.
std::string Ids(const std::vector<std::string> &messages)
{
    std::string ids;
    for (const std::string &m : messages) {
        // A message reads like "E VERI-1438 cannot assign a string ...": the id starts at offset 2
        // here and spans 9 characters, "VERI-" and four digits. Text without an id is skipped.
        const size_t at = m.find("VERI-");
        if (at == std::string::npos || IsRunNote(m.substr(at, 9))) continue;
        // The blank goes in front of every id but the first kept one, so a skipped run note leaves
        // no stray blank and the result can be compared with a table entry as it stands.
        if (!ids.empty()) ids += " ";
        ids += m.substr(at, 9);
    }
    return ids;
}

// A fresh message count, so that a message said before at the same place is said again.
class Collector : public MessageCollector {
public:
    // The count belongs to MessagePrinter, not to this object, so creating a Collector resets it
    // for the whole process. Tests that check one node again and again rely on this: without the
    // reset, a repeated message could stay unsaid and an empty result would prove nothing.
    Collector() { MessagePrinter::ResetErrorCount(); }
};

// Wraps an expression in a small module, analyses it and keeps pointers into the resulting tree,
// so that a test can put further type questions to the same nodes. Condition overwrites those
// pointers on each call, so whatever a test needs from one case must be read before the next.
class TypeCheck : public ParseFixture {
protected:
    TypeCheck() : ParseFixture("type_check") {}

    // Analyses 'module mN; <decls> initial if (<expr>) ; endmodule' and answers the ids of the
    // messages of the analysis; condition_ is the expression, scope_ the module's scope.
    std::string Condition(const std::string &decls, const std::string &expr, unsigned mode = SYSTEM_VERILOG)
    {
        // A new name per call keeps the lookup below from finding the module of an earlier case in
        // the same test. The first unit is "m1", because the counter is raised before use.
        const std::string name = "m" + std::to_string(++units_);
        const std::string text = "module " + name + ";\n" + decls + "\ninitial if (" + expr + ") ;\nendmodule\n";
        const std::vector<std::string> messages = Analyse(text, mode);
        // Tests call CheckType directly once the analysis has returned, and the mode is global
        // state. Setting it here makes those later calls run under the rules of the case, for
        // example VERILOG_2K for `a - b` on two reg vectors.
        VeriNode::SetAnalysisMode(mode);
        // Cleared before the early return below, so that a dropped unit leaves null and not the
        // nodes of the previous case. The operand test depends on this when it expects condition_
        // to be null.
        condition_ = nullptr;
        statement_ = nullptr;
        scope_ = nullptr;
        VeriModule *unit = Unit(name.c_str());
        // A unit with errors is not kept: its messages are all there is.
        if (!unit || !unit->LocalScope()) return Ids(messages);
        scope_ = unit->LocalScope();
        const Array *items = unit->GetItems();
        // There is no break: the last initial construct wins. The one built above stands at the
        // end of the module, so it would be chosen even if the declarations brought their own. A
        // unit without items leaves condition_ null.
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
            if (!item || item->GetClassId() != ID_VeriInitialConstruct) continue;
            statement_ = item->GetStatement();
            // Read after the analysis, so this is the expression as resolution left it, with any
            // conversion already made.
            condition_ = statement_ ? statement_->GetIfExpr() : nullptr;
        }
        return Ids(messages);
    }

    // The caller owns the type. An unknown name, or no scope at all, marks the test as failed but
    // still returns null, because gtest's fatal ASSERT macros cannot be used in a function that
    // returns a value. Callers that dereference the result need a check of their own.
    TypePtr TypeOf(const char *name) const
    {
        VeriIdDef *id = scope_ ? scope_->Find(name) : nullptr;
        EXPECT_NE(id, nullptr) << name;
        return TypePtr(id ? id->CreateTypeInfo() : nullptr);
    }

    // Points into the analysed tree and is not owned. It goes stale when the statement gets
    // another expression in its place, which is why tests that check after a conversion read
    // statement_->GetIfExpr() again.
    VeriExpression *condition_ = nullptr;
    VeriStatement *statement_ = nullptr;
    // Null unless the last unit was kept, so tests that use it directly first assert on it or on
    // an analysis without messages.
    VeriScope *scope_ = nullptr;
    unsigned units_ = 0;
};

// ---- The assignment rule between two types ----

const char *kDeclarations =
    "class Base; int x; endclass\n"
    "class Derived extends Base; endclass\n"
    "typedef enum {A, B} e_t; e_t e;\n"
    "typedef struct {int a; int b;} s_t; s_t s;\n"
    "typedef struct packed {logic [3:0] a; bit b;} p_t; p_t ps;\n"
    "int i; real r; string str; chandle ch; event ev; logic [7:0] l8;\n"
    "int fa[4]; int fb[8]; byte fc[4]; int da[]; int aw[*]; int ai[int]; int as[string];\n"
    "Base hb; Derived hd;\n";

// CheckAssignment is asked on the value's type with the target's type as argument. Verdict and
// messages are separate answers: int to string gives 0 with VERI-1437 as TC_VALUE, 0 without a
// message as TC_PARAMETER, and 1 without a message as TC_QUIET.
TEST_F(TypeCheck, TheAssignmentRuleComparesValueAndTargetTypes)
{
    struct Case {
        const char *value, *target;
        unsigned context;
        unsigned verdict;
        const char *ids;   // the messages, in order
    } cases[] = {
        {"r", "i", TC_VALUE, 1, ""},
        {"i", "str", TC_VALUE, 0, "VERI-1437"},
        {"i", "str", TC_PARAMETER, 0, ""},
        {"str", "l8", TC_VALUE, 0, "VERI-1438"},
        {"str", "str", TC_VALUE, 1, ""},
        {"i", "e", TC_VALUE, 0, "VERI-1348"},
        {"e", "e", TC_VALUE, 1, ""},
        {"i", "e", TC_CASE_ITEM, 0, "VERI-1348"},
        {"fc", "fa", TC_VALUE, 0, "VERI-1370 VERI-2043 VERI-1439"},
        {"fb", "fa", TC_VALUE, 1, ""},
        {"da", "fa", TC_VALUE, 1, ""},
        {"i", "fa", TC_VALUE, 0, "VERI-1349"},
        {"fa", "i", TC_VALUE, 0, "VERI-1349"},
        {"str", "fa", TC_CASE_ITEM, 0, "VERI-1918"},
        {"hd", "hb", TC_VALUE, 1, ""},
        {"hb", "hd", TC_VALUE, 0, "VERI-1374 VERI-2088"},
        {"i", "ch", TC_VALUE, 0, "VERI-1374 VERI-2088"},
        {"i", "ev", TC_VALUE, 0, "VERI-1435"},
        {"i", "ev", TC_SEQUENCE_ACTUAL, 1, ""},
        {"aw", "as", TC_VALUE, 0, "VERI-1440"},
        {"da", "as", TC_VALUE, 0, "VERI-1436"},
        {"ai", "ai", TC_VALUE, 1, ""},
        {"s", "s", TC_VALUE, 1, ""},
        {"ps", "s", TC_VALUE, 0, "VERI-1349"},
        {"s", "i", TC_VALUE, 0, "VERI-1349"},
        {"l8", "ps", TC_VALUE, 1, ""},
        {"i", "str", TC_QUIET, 1, ""},
    };
    // The condition "1" is only a filler; the declarations are what counts. They must analyse
    // without messages, so that every id seen later comes from the assignment check.
    ASSERT_EQ(Condition(kDeclarations, "1"), "");
    // One node serves all pairs as the place of the message. Since that place never changes, each
    // case needs the fresh count of a new Collector to have its messages said.
    VeriIdRef node(scope_->Find("i"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " -> " + c.target + " in " + std::to_string(c.context));
        TypePtr value = TypeOf(c.value), target = TypeOf(c.target);
        ASSERT_TRUE(value && target);
        // Created after both types, so that nothing said while building them is counted as an
        // answer of the check.
        Collector collector;
        EXPECT_EQ(value->CheckAssignment(target.get(), &node, c.context), c.verdict);
        EXPECT_EQ(Ids(collector.Take()), c.ids);
        // Without a node the verdict is the same and nothing is said.
        Collector silent;
        EXPECT_EQ(value->CheckAssignment(target.get(), nullptr, c.context), c.verdict);
        EXPECT_TRUE(silent.Take().empty());
    }
}

// The context decides which side is the value. With TC_TARGET the type being asked is the target:
// `i` asked with `fa` says "unpacked type to a packed type", while the same call with TC_VALUE
// says "packed type to an unpacked type". In the port output row the widths read 8 versus 32, the
// byte elements of the asked type first.
TEST_F(TypeCheck, TargetOrientationNamesTheValueSideFirst)
{
    ASSERT_EQ(Condition(kDeclarations, "1"), "");
    VeriIdRef node(scope_->Find("i"));
    struct Case {
        const char *self, *other;
        unsigned context;
        const char *message;
    } cases[] = {
        // The target's type asked with the value's: the string is the value.
        {"l8", "str", TC_TARGET, "E VERI-1438 cannot assign a string to an object of a packed type"},
        {"i", "fa", TC_TARGET, "E VERI-1349 cannot assign an unpacked type to a packed type"},
        {"fa", "i", TC_VALUE, "E VERI-1349 cannot assign an unpacked type to a packed type"},
        {"i", "fa", TC_VALUE, "E VERI-1349 cannot assign a packed type to an unpacked type"},
        {"fc", "fa", TC_PORT_OUTPUT, "E VERI-1370 array element widths (8 versus 32) do not match"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.self) + " / " + c.other);
        TypePtr self = TypeOf(c.self), other = TypeOf(c.other);
        Collector collector;
        // The verdict is left aside here; the wording is what shows the orientation, and only the
        // first message is compared.
        self->CheckAssignment(other.get(), &node, c.context);
        const std::vector<std::string> messages = collector.Take();
        // Fatal on purpose: the next line indexes the first message.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0], c.message);
    }
}

// ---- Operands, where resolution type-checks them ----

TEST_F(TypeCheck, OperatorsReportIllegalOperands)
{
    // Each row is tested in two steps: the messages of the analysis, then the type a second,
    // direct check gives. An illegal operand usually costs the whole unit, so such rows have no
    // image. Comparing two different enumerations is the exception: it reports VERI-2374, yet the
    // unit is kept and the result is still "reg". Images give the number of packed dimensions, not
    // their bounds.
    struct Case {
        const char *decls;
        const char *expr;
        unsigned mode;
        const char *ids;     // messages of the analysis
        const char *image;   // the type CheckType gives the condition; null: the unit is dropped
    } cases[] = {
        {"real r;", "r % 2", SYSTEM_VERILOG, "VERI-1340", nullptr},
        {"real r;", "r % 2", VERILOG_AMS, "", "real"},
        {"real r; int i;", "(r & i) || 1", SYSTEM_VERILOG, "VERI-1340", nullptr},
        {"string s;", "s < 5", SYSTEM_VERILOG, "VERI-1419", nullptr},
        {"string s, t;", "s < t", SYSTEM_VERILOG, "", "reg"},
        {"chandle c;", "c == 0", SYSTEM_VERILOG, "VERI-2591", nullptr},
        {"chandle c;", "c == null", SYSTEM_VERILOG, "", "reg"},
        {"int x[2]; int a, b;", "x inside {a, b}", SYSTEM_VERILOG, "VERI-1585", nullptr},
        {"typedef struct {int m;} s_t; s_t b; int a, x;", "x inside {a, b}", SYSTEM_VERILOG, "VERI-1882", nullptr},
        {"real r;", "8'(r) == 0", SYSTEM_VERILOG, "VERI-1746", nullptr},
        {"real r;", "signed'(r) == 0", SYSTEM_VERILOG, "VERI-1422", nullptr},
        {"real r;", "real'(r) == 0", SYSTEM_VERILOG, "", "reg"},
        {"real r;", "r === 1.0", SYSTEM_VERILOG, "VERI-2540", nullptr},
        {"typedef enum {A} e_t; typedef enum {C} f_t; e_t e; f_t f;", "e == f", SYSTEM_VERILOG, "VERI-2374", "reg"},
        {"int u[2]; int p, q;", "(u ? p : q) == 0", SYSTEM_VERILOG, "VERI-1384", nullptr},
        {"typedef struct {int m;} s_t; s_t u; int p;", "p == u", SYSTEM_VERILOG, "VERI-1419", nullptr},
        {"int a, b;", "a + b", SYSTEM_VERILOG, "", "signed int"},
        {"int a; integer b;", "a + b", SYSTEM_VERILOG, "", "signed integer"},
        {"int a; int unsigned b;", "a + b", SYSTEM_VERILOG, "", "int"},
        {"byte a; logic [7:0] b;", "a + b", SYSTEM_VERILOG, "", "logic [packed dim count:1]"},
        {"bit a, b;", "a + b", SYSTEM_VERILOG, "", "bit"},
        {"int a; real r;", "a * r", SYSTEM_VERILOG, "", "real"},
        {"reg [3:0] a, b;", "a - b", VERILOG_2K, "", "reg [packed dim count:1]"},
        {"int a;", "a << 2", SYSTEM_VERILOG, "", "int"},
        {"class C; endclass C h; int a;", "h && a", SYSTEM_VERILOG, "", "reg"},
        {"real r;", "~r", SYSTEM_VERILOG, "VERI-1340", nullptr},
        {"int i;", "~i", SYSTEM_VERILOG, "", "int"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.decls) + " | " + c.expr);
        EXPECT_EQ(Condition(c.decls, c.expr, c.mode), c.ids);
        if (!c.image) {
            // Confirms that the error really removed the unit, since Condition would otherwise
            // have found its `if` again.
            EXPECT_EQ(condition_, nullptr);
            continue;
        }
        ASSERT_NE(condition_, nullptr);
        // Takes up whatever the second check says. The messages were already compared for the
        // analysis, and only the type matters from here on.
        Collector quiet;
        // No target is passed, so the expression is typed on its own. The result belongs to the
        // caller, hence the TypePtr.
        TypePtr type(condition_->CheckType(nullptr, TC_EXPRESSION));
        EXPECT_EQ(ImageOf(type.get()), c.image);
    }
}

TEST_F(TypeCheck, AssigningOperatorsFollowOneRuleAsStatementsAndInsideExpressions)
{
    // All operators share these declarations, so the ids differ only through the kind of the two
    // operands: an enum, a real, an int, a string, a queue and a packed vector.
    const std::string decls = "typedef enum {A, B} e_t; e_t e; real r; int i; string s; int q[$]; logic [7:0] v;";
    struct Case {
        const char *assignment;
        const char *ids;
    } cases[] = {
        {"e += 1", "VERI-1421"}, {"e <<= 1", "VERI-1421"}, {"e++", "VERI-1420"},
        {"r &= 1", "VERI-1340"}, {"i %= r", "VERI-1340"}, {"s += 1", "VERI-1419"},
        {"i |= s", "VERI-1419"}, {"q++", "VERI-1419"},    {"i -= q", "VERI-1419"},
        {"r += 1", ""},          {"i *= r", ""},          {"v ^= i", ""},
        {"i >>>= 2", ""},        {"r--", ""},             {"v++", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.assignment);
        // Inside a condition and as a statement of its own.
        EXPECT_EQ(Condition(decls, std::string("(") + c.assignment + ")"), c.ids);
        // The statement form cannot go through Condition, which wraps its argument in an `if`, so
        // the module is built by hand. It draws on the same counter to keep its name distinct from
        // the unit analysed just before.
        const std::string name = "m" + std::to_string(++units_);
        const std::string text = "module " + name + ";\n" + decls + "\ninitial " + c.assignment + ";\nendmodule\n";
        EXPECT_EQ(Ids(Analyse(text, SYSTEM_VERILOG)), c.ids);
    }
}

// The operand under test mostly sits one level down: in `(-u) == 1` the comparison sees only the
// result of the negation, so VERI-1419 has to come from the operand being checked together with
// its own operator. Only ids are compared, as most of these units are dropped for their errors.
TEST_F(TypeCheck, UnaryAndConditionalOperandsAreCheckedWithTheirOperator)
{
    struct Case {
        const char *decls;
        const char *expr;
        const char *ids;
    } cases[] = {
        // A reduction of a real and the negation of a struct, inside a checked operator.
        {"real r;", "(&r) == 1", "VERI-1340"},
        {"typedef struct {int m;} s_t; s_t u;", "(-u) == 1", "VERI-1419"},
        // A class handle tests as a boolean.
        {"class C; endclass C h;", "!h", ""},
        // Branches of different kinds.
        {"typedef struct {int m;} s_t; s_t u; int p; bit c;", "(c ? p : u) == 1", "VERI-1419"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.decls) + " | " + c.expr);
        EXPECT_EQ(Condition(c.decls, c.expr), c.ids);
    }
}

// The branch types are merged without a target. An int with a real gives real, and two branches of
// the same enumeration keep it. A byte with a logic [3:0] gives a packed logic, so the four-state
// side decides the element type.
TEST_F(TypeCheck, ConditionalResultsMergeTheirBranches)
{
    struct Case {
        const char *decls;
        const char *expr;
        const char *image;
    } cases[] = {
        {"bit c; int a; real r;", "c ? a : r", "real"},
        {"bit c; real r; shortreal s;", "c ? r : s", "shortreal"},
        {"bit c; typedef enum {A, B} e_t; e_t x, y;", "c ? x : y", "enum int {A, B}"},
        {"bit c; byte a; logic [3:0] b;", "c ? a : b", "logic [packed dim count:1]"},
        {"bit c; int a; string s;", "c ? s : a", "string"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.decls) + " | " + c.expr);
        // The ids are not looked at; the assertion on condition_ is enough to know that the unit
        // was kept.
        Condition(c.decls, c.expr);
        ASSERT_NE(condition_, nullptr);
        Collector quiet;
        TypePtr type(condition_->CheckType(nullptr, TC_EXPRESSION));
        EXPECT_EQ(ImageOf(type.get()), c.image);
    }
}

// ---- Composites against their targets ----

TEST_F(TypeCheck, CompositesAreCheckedAgainstTheirTarget)
{
    // The declarations must name the target `t`. A message and a missing type do not go together:
    // '{a: 1} leaves member b uncovered and reports VERI-1652 but still answers the struct,
    // whereas '{1, 2, 3} has three values for two members and answers no type. The line break in
    // the '{1, 2} row puts its two items on different lines, so that the same message is said once
    // for each of them.
    struct Case {
        const char *decls;
        const char *expr;     // checked against the type of 't' in context 0
        const char *ids;
        const char *image;    // the result
    } cases[] = {
        {"typedef struct {int a; int b;} s_t; s_t t;", "'{a: 1}", "VERI-1652", "struct  { int a ; int b ; }"},
        {"typedef struct {int a; int b;} s_t; s_t t;", "'{a: 1, default: 0}", "", "struct  { int a ; int b ; }"},
        // Member keys in any order cover their own members, and only those.
        {"typedef struct {int a; int b; int c;} s_t; s_t t;", "'{c: 1, a: 2}", "VERI-1652", "struct  { int a ; int b ; int c ; }"},
        {"typedef struct {int a; int b; int c;} s_t; s_t t;", "'{c: 1, b: 2, a: 3}", "", "struct  { int a ; int b ; int c ; }"},
        {"typedef struct {int a; int b;} s_t; s_t t;", "'{1, 2, 3}", "VERI-1427", "null"},
        {"typedef struct {int a; int b;} s_t; s_t t;", "'{int: 0}", "", "struct  { int a ; int b ; }"},
        {"typedef struct {int a; int b;} s_t; s_t t;", "'{c: 0}", "VERI-1128 VERI-1652", "null"},
        {"bit t;", "'{1, 2}", "VERI-2553", "bit"},
        {"int t[3];", "{3{1}}", "VERI-1797", "null"},
        {"int t[3];", "{1, 2, 3}", "", "int [unpacked dim count:1]"},
        {"int t[3]; string s;", "{1, s, 3}", "VERI-1798", "int [unpacked dim count:1]"},
        {"int t[*];", "'{default: 0}", "", "int [*]"},
        {"int t[*];", "'{1,\n2}", "VERI-1426 VERI-1426", "int [*]"},
        {"typedef union {int a; int b;} u_t; u_t t;", "'{1}", "VERI-1750", "null"},
        {"typedef enum {A, B} e_t; e_t t;", "'{1}", "VERI-2140 VERI-1348", "enum int {A, B}"},
        {"int t[$];", "'{}", "", "int [$]"},
        {"int t[];", "'{}", "", "int []"},
        {"int t[2];", "'{}", "VERI-2241", "int [unpacked dim count:1]"},
        {"int t;", "{1.5, t}", "VERI-1416", "null"},
        {"int t;", "{5, t}", "VERI-1320", "bit [packed dim count:1]"},
        {"int t;", "{'1, t}", "", "reg [packed dim count:1]"},
        {"int t; string s1, s2;", "{s1, s2}", "VERI-1438", "string"},
        {"string t, s1, s2;", "{s1, s2}", "", "string"},
        {"int t;", "{\"ab\", \"cd\"}", "", "reg [packed dim count:1]"},
        {"int t [2]; int a;", "'{2{a}}", "", "int [unpacked dim count:1]"},
        {"typedef struct {int a; byte b;} s_t; s_t t;", "'{2{1}}", "VERI-1920", "struct  { int a ; byte b ; }"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.decls) + " | " + c.expr);
        // An `if` gives its condition no target type, so what the analysis says is dropped here.
        // The ids under test come from the check against `t` further down.
        Condition(c.decls, c.expr);
        ASSERT_NE(condition_, nullptr);
        TypePtr target = TypeOf("t");
        Collector collector;
        TypePtr type(statement_->GetIfExpr()->CheckType(target.get(), TC_VALUE));
        EXPECT_EQ(Ids(collector.Take()), c.ids);
        EXPECT_EQ(ImageOf(type.get()), c.image);
    }
}

// The keys are written in the opposite order of the declaration. Binding by position would give
// the first item member a, so finding member b there shows that the key's name decides.
TEST_F(TypeCheck, PatternsAgainstStructsBindTheirKeys)
{
    Condition("typedef struct {int a; int b;} s_t; s_t t;", "'{b: 1, a: 2}");
    ASSERT_NE(condition_, nullptr);
    TypePtr target = TypeOf("t");
    Collector collector;
    TypePtr type(condition_->CheckType(target.get(), TC_VALUE));
    EXPECT_EQ(Ids(collector.Take()), "");
    const Array *items = condition_->GetExpressions();
    ASSERT_TRUE(items && items->Size() == 2);
    // The first item is `b: 1`, and its label is the key expression in front of the colon. The
    // comparison below is by pointer: the label must refer to the very member the target type
    // holds, not to one of the same name.
    const VeriExpression *key = static_cast<const VeriExpression *>(items->At(0))->GetMemberLabel();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetId(), target->FindMember("b"));
}

// A concatenation standing for an unpacked struct becomes an assignment pattern in its
// owner, with one warning; the owner holds the new node and the old one is gone.
TEST_F(TypeCheck, ConcatenationsForUnpackedStructsBecomePatternsInTheirOwner)
{
    // The ids are those of the analysis. VERI-1905 comes once per converted concatenation and does
    // not cost the unit. The last two rows stay silent for different reasons: the array elements
    // are already written as patterns, and a packed struct takes a concatenation as it is.
    struct Case {
        const char *decls;
        const char *expr;
        const char *ids;
    } cases[] = {
        // An operand of '==' converted for the other side's type.
        {"typedef struct {int a; int b;} s_t; s_t s; int x, y;", "s == {x, y}", "VERI-1905"},
        {"typedef struct {int a; int b;} s_t; s_t s; int x, y;", "{x, y} != s", "VERI-1905"},
        // A pattern item converted for its member.
        {"typedef struct {int a; int b;} i_t; typedef struct {i_t in; int c;} o_t; o_t s; int x, y;",
         "s == '{{x, y}, 3}", "VERI-1905"},
        // An element of an unpacked-array concatenation, for its element type.
        {"typedef struct {int a; int b;} i_t; i_t s [2]; int x, y;", "s == {'{x, y}, '{y, x}}", ""},
        // A packed target keeps the concatenation.
        {"typedef struct packed {int a; int b;} p_t; p_t s; int x, y;", "s == {x, y}", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.decls) + " | " + c.expr);
        EXPECT_EQ(Condition(c.decls, c.expr), c.ids);
        ASSERT_NE(condition_, nullptr);
        // Checking again finds the pattern in place: no second conversion.
        Collector collector;
        // Asked through the statement, so that the check starts from the expression it holds now.
        // If a concatenation were still in place, or were converted again, VERI-1905 would show up
        // here, since the new Collector has reset the message count.
        TypePtr type(statement_->GetIfExpr()->CheckType(nullptr, TC_EXPRESSION));
        EXPECT_EQ(Ids(collector.Take()), "");
        EXPECT_EQ(ImageOf(type.get()), "reg");
    }
}

// Takes the conversion apart and runs its steps by hand: asking for the pattern, putting it into
// its owner, checking it, and turning it back. The conversion answers the same node when there is
// nothing to convert and a new one otherwise, so callers have to compare the result with what they
// passed in.
TEST_F(TypeCheck, ConversionsKeepTheElementsAndTheirNotation)
{
    Condition("typedef struct {int a; int b;} s_t; s_t t; int x, y;", "{x, y}");
    ASSERT_NE(condition_, nullptr);
    TypePtr target = TypeOf("t");
    VeriExpression *concat = condition_;
    // A packed or missing target keeps the node.
    EXPECT_EQ(concat->ConvertToAssignmentPattern(nullptr, 0), concat);
    // `x` is an int, hence packed. The type must outlive the call that borrows it, so it is held
    // in a variable.
    TypePtr packed = TypeOf("x");
    EXPECT_EQ(concat->ConvertToAssignmentPattern(packed.get(), 0), concat);
    Collector collector;
    VeriExpression *pattern = concat->ConvertToAssignmentPattern(target.get(), 0);
    // A different pointer is the sign that a conversion took place and that the owner still has to
    // be told.
    ASSERT_NE(pattern, concat);
    EXPECT_EQ(Ids(collector.Take()), "VERI-1905");
    // Up to this point the statement still holds the concatenation. After the exchange it holds
    // the pattern, and neither `concat` nor condition_ is used again until the next Condition
    // call.
    ASSERT_TRUE(statement_->ReplaceChildExpression(concat, pattern, 1));
    ASSERT_TRUE(pattern->IsAssignmentPattern());
    ASSERT_EQ(pattern->GetExpressions()->Size(), 2u);
    EXPECT_EQ(pattern->GetLinefile(), statement_->GetIfExpr()->GetLinefile());
    TypePtr type(pattern->CheckType(target.get(), TC_VALUE));
    EXPECT_EQ(ImageOf(type.get()), "struct  { int a ; int b ; }");
    // The collector is still the one that gave VERI-1905 above. Empty here means that checking the
    // finished pattern adds nothing new.
    EXPECT_EQ(Ids(collector.Take()), "");
    // Back to a concatenation: a copy, the pattern unchanged; a keyed item refuses.
    VeriExpression *back = pattern->ConvertToConcat();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsConcat() && !back->IsAssignmentPattern());
    EXPECT_EQ(back->GetExpressions()->Size(), 2u);
    // The copy has no owner in the tree, so the test deletes it. The pattern itself belongs to the
    // statement and must not be deleted here.
    VeriExpression::DeleteChild(back);

    Condition("int x;", "'{a: 1, default: 0}");
    ASSERT_NE(condition_, nullptr);
    // A concatenation has no place for keys such as `a:` or `default:`, so the answer is null and
    // there is nothing to delete.
    EXPECT_EQ(condition_->ConvertToConcat(), nullptr);
    Condition("int x;", "'{1, '{2, 3}}");
    ASSERT_NE(condition_, nullptr);
    // The second item is itself a pattern. The conversion has to reach into it, or the result
    // would be a concatenation with a pattern inside.
    VeriExpression *nested = condition_->ConvertToConcat();
    ASSERT_NE(nested, nullptr);
    const VeriExpression *inner = static_cast<const VeriExpression *>(nested->GetExpressions()->At(1));
    // `inner` is part of `nested`, so it is examined before the deletion below.
    EXPECT_TRUE(inner->IsConcat() && !inner->IsAssignmentPattern());
    VeriExpression::DeleteChild(nested);
}

// ---- Names ----

TEST_F(TypeCheck, NamesTakeTheirDeclaredTypesThroughSelectsAndMembers)
{
    // Each select takes off one level of the declared type: for `logic [7:0] m [4]`, m[1] is the
    // packed vector and m[1][2] a single logic. Below a declared dimension the built-in rules
    // apply, so a bit of an int is "bit" and a character of a string is "byte".
    struct Case {
        const char *decls;
        const char *expr;
        const char *image;
    } cases[] = {
        {"typedef struct {int a; real b;} s_t; s_t s;", "s.b", "real"},
        {"class C; byte x; endclass C h;", "h.x", "byte"},
        {"typedef struct {int a;} s_t; s_t s;", "s.nosuch", "null"},
        {"int m [4];", "m[1]", "int"},
        {"logic [7:0] m [4];", "m[1][2]", "logic"},
        {"int i;", "i[3]", "bit"},
        {"string s;", "s[0]", "byte"},
        {"int q [$];", "q[0]", "int"},
        {"typedef enum {A, B} e_t; e_t e;", "e", "enum int {A, B}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.decls) + " | " + c.expr);
        Condition(c.decls, c.expr);
        ASSERT_NE(condition_, nullptr);
        Collector collector;
        TypePtr type(condition_->CheckType(nullptr, TC_EXPRESSION));
        const std::string image = ImageOf(type.get());
        // Two answers count as "null": no type object, which ImageOf already prints that way, and
        // a type object that says it is typeless. The row with the undeclared member accepts
        // either.
        EXPECT_EQ(type && type->IsTypeless() ? "null" : image, c.image);
        EXPECT_EQ(Ids(collector.Take()), "");
    }
}

TEST_F(TypeCheck, ArrayMethodsWithAClauseTypeAlikeCalledOrNamed)
{
    // `q.sum with (...)` names the method, `q.sum() with (...)` calls it: the array is found
    // one level further out for the call, and both forms answer alike.
    struct Case {
        // With a clause, a reduction takes the type of the clause and not that of the elements:
        // `item > 1` gives "reg" although q holds ints, and int'(item) gives "int". `find` filters
        // instead, so it answers a queue of the original element type.
        const char *expr;
        const char *image;
    } cases[] = {
        {"q.sum with (item > 1)", "reg"},
        {"q.sum() with (item > 1)", "reg"},
        {"q.sum with (null)", "null"},
        {"q.sum() with (null)", "null"},
        {"q.product() with (int'(item))", "int"},
        {"q.find with (item > 1)", "Q int"},
        {"q.find() with (item > 1)", "Q int"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expr);
        Condition("int q [$];", c.expr);
        ASSERT_NE(condition_, nullptr);
        Collector collector;
        TypePtr type(condition_->CheckType(nullptr, TC_EXPRESSION));
        // The prefix "Q " tells a queue of int from a plain int, which a comparison of the element
        // image alone would miss. The element type is only looked at here, not taken over.
        std::string image = type && type->IsQueue() ? "Q " + ImageOf(type->GetElementType()) : ImageOf(type.get());
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(Ids(collector.Take()), "");
    }
}

TEST_F(TypeCheck, SpecialisedNamesBindClassParametersForTheQuestionOnly)
{
    // A class whose own typedef specialises it again binds T twice for one name, the typedef
    // last; the parameters are restored, latest binding first, after every question. `#()`
    // is the specialisation with every parameter at its default; an unspecialised name
    // answers a type that elaboration settles.
    const char *kClass =
        "class C #(type T = int, int W = 4);\n"
        "  typedef C #(longint) long_t;\n"
        "  static function T get(); return T'(0); endfunction\n"
        "  static function logic [W-1:0] bits(); return '0; endfunction\n"
        "endclass\n"
        "typedef C #(shortint) short_t;\n"
        "typedef short_t again_t;\n";
    // The typedef rows follow a chain: again_t leads to short_t, which leads to C #(shortint), so
    // T is shortint when the return type of get() is read. In C #(byte)::long_t::get() the longint
    // of the inner typedef overrides the byte.
    struct Case {
        const char *expr;
        const char *image;
    } cases[] = {
        {"C #(byte)::get()", "byte"},
        {"C #(.T(string))::get()", "string"},
        {"C #()::get()", "int"},
        {"C #(byte, 16)::bits()", "logic [packed dim count:1]"},
        {"C #(.W(2))::bits()", "logic [packed dim count:1]"},
        {"short_t::get()", "shortint"},
        {"again_t::get()", "shortint"},
        {"C #(byte)::long_t::get()", "longint"},
        {"C::get()", "null"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expr);
        // Every case analyses the class anew inside its own module, so the parameters looked up
        // below are those of this case and untouched by earlier ones.
        Condition(kClass, c.expr);
        ASSERT_NE(condition_, nullptr);
        VeriIdDef *cls = scope_->Find("C");
        ASSERT_NE(cls, nullptr);
        const Array *params = cls->GetModuleItem() ? cls->GetModuleItem()->GetParameters() : nullptr;
        ASSERT_TRUE(params && params->Size() == 2);
        // The order follows the class header: T first, W second.
        VeriIdDef *t = static_cast<VeriIdDef *>(params->At(0));
        VeriIdDef *w = static_cast<VeriIdDef *>(params->At(1));
        // Taken before the question is asked. The comparisons below are by pointer, so a restored
        // parameter must hold its original nodes again, not merely equal ones.
        const VeriExpression *t_value = t->GetInitialValue();
        const VeriDataType *t_type = t->GetDataType();
        const VeriExpression *w_value = w->GetInitialValue();
        Collector collector;
        TypePtr type(condition_->CheckType(nullptr, TC_EXPRESSION));
        // A type that is still only a name, or that still hangs on a type parameter, is not an
        // answer yet and is shown as "null". That is what C::get() may give, since nothing has
        // fixed T there.
        const unsigned settled = type && !type->IsNamedType() && !type->DependsOnTypeParameter();
        EXPECT_EQ(settled ? ImageOf(type.get()) : "null", c.image);
        EXPECT_EQ(Ids(collector.Take()), "");
        EXPECT_EQ(t->GetInitialValue(), t_value);
        EXPECT_EQ(t->GetDataType(), t_type);
        EXPECT_EQ(w->GetInitialValue(), w_value);
        // Beyond the stored pointers, T must behave as a parameter again. Had the actual stayed
        // bound, the image would be that of byte or string instead of "type".
        TypePtr t_info(t->CreateTypeInfo());
        ASSERT_NE(t_info, nullptr);
        EXPECT_TRUE(t_info->DependsOnTypeParameter());
        EXPECT_EQ(ImageOf(t_info.get()), "type");
    }
}

TEST_F(TypeCheck, TypeReferencesThroughASpecialisationAnswerWithItsActuals)
{
    // A variable typed `C #(byte)::T` has the type the actual gives T: its data type's
    // questions and its type information bind the class parameters while they are asked,
    // and leave them as they were.
    const char *kClass =
        "class C #(type T = int, int W = 4);\n"
        "  typedef logic [W-1:0] word_t;\n"
        "endclass\n"
        "typedef C #(shortint) short_c;\n"
        "C #(byte)::T vb;\n"
        "C #(.T(string))::T vs;\n"
        "C #(int unsigned)::T vu;\n"
        "C #(integer)::T vi;\n"
        "short_c::T vt;\n"
        "C #(byte, 16)::word_t vw;\n"
        "C::T vc;\n";
    // The base width leaves packed dimensions out: word_t is 16 bits wide when W is 16, but its
    // base is a single logic, so vw expects 1. The unspecialised C::T in vc already answers width
    // and sign from the default int, while its type information still stands for the parameter.
    struct Case {
        const char *name;
        unsigned base_width;
        unsigned integer; // the `integer` keyword
        unsigned is_signed;
        const char *image; // "param" while the type still stands for a parameter
    } cases[] = {
        {"vb", 8, 0, 1, "byte"},
        {"vs", 0, 0, 0, "string"},
        {"vu", 32, 0, 0, "unsigned int"},
        {"vi", 32, 1, 1, "integer"},
        {"vt", 16, 0, 1, "shortint"},
        {"vw", 1, 0, 0, "logic [packed dim count:1]"},
        {"vc", 32, 0, 1, "param"},
    };
    // One analysis serves all rows, unlike in the test before. A binding left behind by one
    // variable would therefore be seen by the next, and the parameter is compared with its first
    // state after every row.
    EXPECT_EQ(Condition(kClass, "1"), "");
    ASSERT_NE(scope_, nullptr);
    VeriIdDef *cls = scope_->Find("C");
    ASSERT_NE(cls, nullptr);
    const Array *params = cls->GetModuleItem() ? cls->GetModuleItem()->GetParameters() : nullptr;
    ASSERT_TRUE(params && params->Size() == 2);
    VeriIdDef *t = static_cast<VeriIdDef *>(params->At(0));
    const VeriExpression *t_value = t->GetInitialValue();
    const VeriDataType *t_type = t->GetDataType();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeriIdDef *id = scope_->Find(c.name);
        ASSERT_NE(id, nullptr);
        const VeriDataType *data_type = id->GetDataType();
        // Makes sure that the variable still refers to its type by name, so that the questions
        // below really have to go through the specialisation.
        ASSERT_TRUE(data_type && data_type->IsTypeRef());
        EXPECT_EQ(data_type->BaseWidth(), c.base_width);
        EXPECT_EQ(data_type->IsIntegerType(), c.integer);
        EXPECT_EQ(data_type->IsSignedExpr(), c.is_signed);
        TypePtr type(id->CreateTypeInfo());
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->DependsOnTypeParameter() ? "param" : ImageOf(type.get()), c.image);
        EXPECT_EQ(t->GetInitialValue(), t_value);
        EXPECT_EQ(t->GetDataType(), t_type);
    }
}

TEST_F(TypeCheck, AnEnumTargetBindsItsLiteralAndRefusesOtherValues)
{
    Condition("typedef enum {RED, GREEN} e_t; e_t t;", "1");
    ASSERT_NE(scope_, nullptr);
    TypePtr target = TypeOf("t");
    // An unbound name that the expected enumeration declares is bound to its literal.
    VeriIdRef unbound(Strings::dup("GREEN"));
    Collector collector;
    // The check does the binding: the name was given as plain text, with no scope to look it up
    // in, and the enumeration passed as target is the only source for its literal.
    TypePtr type(unbound.CheckType(target.get(), TC_VALUE));
    EXPECT_EQ(unbound.GetId(), target->GetEnumLiteral("GREEN"));
    EXPECT_EQ(Ids(collector.Take()), "");
    // GREEN has the value 1 by the default numbering, yet the plain integer 1 is refused. The rule
    // goes by type, not by value.
    VeriIntVal one(1);
    TypePtr literal(one.CheckType(target.get(), TC_VALUE));
    EXPECT_EQ(Ids(collector.Take()), "VERI-1348");
    // A literal as target.
    TypePtr as_target(one.CheckType(nullptr, TC_TARGET));
    EXPECT_EQ(Ids(collector.Take()), "VERI-1180");
}

// The ids come from the analysis alone, with no direct check afterwards. In `i[1][2]` the first
// select already yields a single bit, which leaves nothing for the second to index, while one
// select of a packed vector is fine.
TEST_F(TypeCheck, SelectsReportIndexingWhereTheyAreResolved)
{
    struct Case {
        const char *decls;
        const char *expr;
        const char *ids;
    } cases[] = {
        {"real r;", "r[0]", "VERI-1011"},
        {"int i;", "i[1][2]", "VERI-1352"},
        {"logic [7:0] v;", "v[3]", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.decls) + " | " + c.expr);
        EXPECT_EQ(Condition(c.decls, c.expr), c.ids);
    }
}

// ---- Depth ----

TEST(TypeCheckDepth, LeftDeepChainsStayWithinTheStack)
{
    // There is no fixture here to set the mode, and the trees are built by hand without an
    // analysis.
    VeriNode::SetAnalysisMode(SYSTEM_VERILOG);
    const unsigned depth = 200000;
    VeriExpression *sum = new VeriIntVal(1);
    // Each round makes the sum so far the left operand of a new addition, so the tree is 200000
    // operators deep on its left side and one literal deep on its right.
    for (unsigned i = 0; i < depth; i++) sum = new VeriBinaryOperator(VERI_PLUS, sum, new VeriIntVal(2));
    TypePtr sum_type(sum->CheckType(nullptr, TC_EXPRESSION));
    ASSERT_NE(sum_type, nullptr);
    EXPECT_EQ(ImageOf(sum_type.get()), "signed int");
    // Deleting the chain is part of the test too, as it goes through the same depth.
    VeriExpression::DeleteChild(sum);

    VeriExpression *chain = new VeriRealVal(1.5);
    // Here the depth lies in the last operand. The only real stands at the very bottom and all
    // other branches are integers, so the result "real" shows that the check got through the whole
    // chain.
    for (unsigned i = 0; i < depth; i++) chain = new VeriQuestionColon(new VeriIntVal(1), new VeriIntVal(2), chain);
    TypePtr chain_type(chain->CheckType(nullptr, TC_EXPRESSION));
    EXPECT_EQ(ImageOf(chain_type.get()), "real");
    VeriExpression::DeleteChild(chain);

    // Other nesting meets the depth guard instead of the end of the stack.
    MessageCollector collector;
    VeriExpression *negated = new VeriIntVal(3);
    for (unsigned i = 0; i < depth; i++) negated = new VeriUnaryOperator(VERI_MINUS, negated);
    // Only the message matters, so the type is deleted at once; deleting null is allowed if the
    // check gave none.
    delete negated->CheckType(nullptr, TC_EXPRESSION);
    VeriExpression::DeleteChild(negated);
    // Only the first id is compared, since more may follow it. If nothing was said, the string is
    // empty and the comparison fails without an exception.
    EXPECT_EQ(Ids(collector.Take()).substr(0, 9), "VERI-1244");
}

} // namespace
