// Data types, typedefs, enums, structs and unions, type parameters, packages with their
// imports and exports, and interface modports, analysed from source: the messages the
// parser reports and the tree it builds, seen through the node queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "VeriConstVal.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "Strings.h"
#include "lex_helpers.h"
#include "veri_file.h"
#include "veri_yacc.h"

namespace {

// Holds what one run of the reader gave back: the value veri_file::Analyze returned, which the
// tests take as success when it is 1, and the messages in the order the collector handed them
// over. It owns copies of the text only, so it stays usable after the reader is reset.
struct Analysis {
    unsigned result = 0;
    std::vector<std::string> messages;  // "W VERI-1344 text"

    // Matches any part of a message. A text such as "W VERI-1344 enumeration" pins severity and
    // number too, while a bare fragment of the wording accepts whatever severity and number come
    // with it.
    bool Has(const std::string &text) const
    {
        for (const std::string &m : messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
    unsigned Count(const std::string &text) const
    {
        unsigned n = 0;
        for (const std::string &m : messages)
            if (m.find(text) != std::string::npos) n++;
        return n;
    }
    // Joins the messages one to a line for the failure output of an assertion, so a missing
    // message is shown next to what was reported instead.
    std::string All() const
    {
        std::string all;
        for (const std::string &m : messages) all += m + "\n";
        return all;
    }
};

// Fixture for sources analysed one at a time into state the whole process shares. The reader is
// reset on both sides of a test, and tests that loop over a table reset it again for each row,
// because the rows reuse unit names such as m in the same library.
class ParseTypes : public testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    // Puts the enum scope variable back to 0 even when a failed ASSERT leaves a test early.
    // Otherwise the one test that sets it to 1 would change where later tests find the literals of
    // an enum inside a struct.
    void TearDown() override
    {
        RuntimeVariables::SetInt("veri_declare_enums_in_struct_union_scope", 0);
        ResetReader();
    }

    // Writes the text to a file and reads it in the given mode, with the collector in place before
    // the reader starts so that it sees the run from its beginning. A failed analysis is not an
    // assertion here: many callers feed broken text and look only at the messages.
    Analysis Analyze(const std::string &text, unsigned mode = SYSTEM_VERILOG)
    {
        Analysis a;
        std::string path = WriteTempFile("types.sv", text);
        MessageCollector collector;
        // No library is named in this call, and Unit looks in "work", so the helpers depend on
        // that being where units go by default.
        a.result = veri_file::Analyze(path.c_str(), mode);
        // The reader's own comments ("Analyzing Verilog file ...") are not the parser's.
        for (const std::string &m : collector.Take())
            if (m.compare(0, 2, "C ") != 0) a.messages.push_back(m);
        return a;
    }

    // Packages and interfaces are fetched this way as well as modules. A null result can be passed
    // straight to ItemType, which accepts it.
    static VeriModule *Unit(const char *name) { return veri_file::GetModule(name, 1, "work"); }

    // The data type of the n-th item of the unit (a declaration).
    static VeriDataType *ItemType(VeriModule *unit, unsigned n)
    {
        // A null unit, a missing list, an index past the end and a null item all come back as
        // null, so one ASSERT_NE in the test covers them without a crash. The index counts body
        // items from 0; parameters written in the module header are not among them.
        Array *items = unit ? unit->GetItems() : nullptr;
        if (!items || n >= items->Size()) return nullptr;
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(n));
        return item ? item->GetDataType() : nullptr;
    }

    // Joins identifier names with single spaces, in list order. A null list gives an empty string,
    // and a null or nameless entry shows as "-", so a, null, b reads "a - b" and the gap is not
    // hidden.
    static std::string Names(const Array *ids)
    {
        std::string names;
        for (unsigned i = 0; ids && i < ids->Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
            if (!names.empty()) names += ' ';
            names += id && id->Name() ? id->Name() : "-";
        }
        return names;
    }
};

// ---- Enumerations ----

TEST_F(ParseTypes, EnumItemsExpandToTheirLiterals)
{
    // A single number is a count: A[3] gives indexes 0 to 2. Two numbers are bounds, both
    // included, walked in the order written, so A[4:2] counts down. Expressions fold first: 7-3*2
    // is 1, which leaves just A0. A negative bound is clamped to 0 after folding, so 3:0-1 becomes
    // 3:0 with four literals, and 2147483647+1:1 wraps to a negative left bound and becomes 0:1.
    static const struct {
        const char *items;
        const char *literals;
        const char *message;  // a message the item reports, or null for none at all
    } cases[] = {
        {"A[3]", "A0 A1 A2", nullptr},
        {"A[2:4]", "A2 A3 A4", nullptr},
        {"A[4:2]", "A4 A3 A2", nullptr},
        {"A[0]", "A0", "W VERI-1344 enumeration range must be a non-negative integer value"},
        {"A[1+2]", "A0 A1 A2", "W VERI-1762 'plus operator' in enum literal range is not supported"},
        {"A[7-3*2]", "A0", "'multplier operator' in enum literal range"},
        {"A[1 ? 2 : 5]", "A0 A1", "'question-colon operator' in enum literal range"},
        {"A[0 ? 2 : 1 ? 3 : 9]", "A0 A1 A2", "'question-colon operator' in enum literal range"},
        // A division by zero folds to 0, so the item's last index is -1: clamped to 0.
        {"A[4/0]", "A0", "enumeration range must be a non-negative integer value"},
        // Folded in 64 bits, kept as 32: 2^32 wraps to 0, 2^31 to -2^31 (no overflow traps).
        {"A[65536*65536]", "A0", "enumeration range must be a non-negative integer value"},
        {"A[2147483647+1:1]", "A0 A1", "enumeration range must be a non-negative integer value"},
        {"A[3:0-1]", "A3 A2 A1 A0", "enumeration range must be a non-negative integer value"},
        {"R, G[2], B", "R G0 G1 B", nullptr},
    };
    for (const auto &c : cases) {
        // Each row declares module m again, so the unit of the row before has to go first or the
        // lookup below could not be tied to this row.
        ResetReader();
        Analysis a = Analyze(std::string("module m; enum {") + c.items + "} e; endmodule\n");
        // The result must be 1 in every row, including those that report a bad range: such a range
        // costs a warning, and the enum is still built with the literals listed.
        ASSERT_EQ(a.result, 1u) << c.items << "\n" << a.All();
        VeriDataType *type = ItemType(Unit("m"), 0);
        ASSERT_NE(type, nullptr) << c.items;
        ASSERT_TRUE(type->IsEnumType()) << c.items;
        EXPECT_EQ(Names(type->GetEnumIds()), c.literals) << c.items;
        // A row without a message asks for complete silence, not just for the absence of errors.
        // This works because Analyze has already dropped the reader's own comment lines.
        if (c.message) {
            EXPECT_TRUE(a.Has(c.message)) << c.items << "\n" << a.All();
        } else {
            EXPECT_TRUE(a.messages.empty()) << c.items << "\n" << a.All();
        }
    }
}

// The folds of a literal range run in 64 bits and keep 32: no operand pair traps (the
// sanitizer build reports signed overflow).
TEST_F(ParseTypes, EnumRangeFoldsNeverTrap)
{
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied. Dividing it by -1 gives 2^31 in 64 bits, which kept as 32 bits is the
    // smallest int again; 65536 * 65536 is 2^32 and keeps 0. Division truncates toward zero, so -7
    // / 2 is -3, and a zero divisor gives 0.
    static const struct {
        unsigned token;
        int left, right, folded;
    } cases[] = {
        {VERI_DIV, -2147483647 - 1, -1, -2147483647 - 1},
        {VERI_DIV, 7, 0, 0},
        {VERI_DIV, -7, 2, -3},
        {VERI_MUL, -2147483647 - 1, -1, -2147483647 - 1},
        {VERI_MUL, 65536, 65536, 0},
        {VERI_PLUS, 2147483647, 1, -2147483647 - 1},
        {VERI_MINUS, -2147483647 - 1, 1, 2147483647},
    };
    // Takes in whatever the folds report; the messages are not looked at, since this test is about
    // the values alone.
    MessageCollector collector;
    for (const auto &c : cases) {
        // The operands are fresh nodes that the fold takes over: the test deletes only the
        // returned expression. The last argument is the third operand, null for operators that
        // have two.
        VeriExpression *folded = veri_yacc::FoldEnumRange(c.token, new VeriIntVal(c.left), new VeriIntVal(c.right), nullptr);
        ASSERT_NE(folded, nullptr);
        EXPECT_EQ(folded->Integer(), c.folded) << c.left << " " << c.token << " " << c.right;
        delete folded;
    }
    // Here the first operand is the condition and the other two are the choices. The condition is
    // 0, so the value is the last one, 9, and not 4.
    VeriExpression *chosen = veri_yacc::FoldEnumRange(VERI_QUESTION, new VeriIntVal(0), new VeriIntVal(4), new VeriIntVal(9));
    EXPECT_EQ(chosen->Integer(), 9);
    delete chosen;
}

TEST_F(ParseTypes, EnumRangeInitialValueGoesToTheFirstLiteralOnly)
{
    Analysis a = Analyze("module m; enum {A[2] = 5, B = 7} e; endmodule\n");
    ASSERT_EQ(a.result, 1u) << a.All();
    VeriDataType *type = ItemType(Unit("m"), 0);
    ASSERT_NE(type, nullptr);
    Array *ids = type->GetEnumIds();
    // Checking the names first fixes both the count and the order, so the three At calls that
    // follow are in range and refer to the literals their variables are named after.
    ASSERT_EQ(Names(ids), "A0 A1 B");
    const VeriIdDef *a0 = static_cast<const VeriIdDef *>(ids->At(0));
    const VeriIdDef *a1 = static_cast<const VeriIdDef *>(ids->At(1));
    const VeriIdDef *b = static_cast<const VeriIdDef *>(ids->At(2));
    ASSERT_NE(a0->GetInitialValue(), nullptr);
    EXPECT_EQ(a0->GetInitialValue()->Integer(), 5);
    // A1 carries no expression of its own. By the language's rule its value is 6, one more than
    // the literal before it, but the tree leaves that to be worked out and does not copy the 5 or
    // store a sum.
    EXPECT_EQ(a1->GetInitialValue(), nullptr);
    ASSERT_NE(b->GetInitialValue(), nullptr);
    EXPECT_EQ(b->GetInitialValue()->Integer(), 7);
    // The literals are declared in the module and take the enum as their type.
    VeriScope *scope = Unit("m")->LocalScope();
    // Compares pointers, not names: the scope and the enum's list must hold the same identifier
    // object, so that what is learned through one is seen through the other.
    EXPECT_EQ(scope->FindLocal("A1"), a1);
    EXPECT_EQ(a1->GetDataType(), type);
}

TEST_F(ParseTypes, EnumItemsThatCannotBeMade)
{
    // The capped rows run one upward and one downward, since the limit has to hold for both
    // directions; 0 to 2147483647 alone would be 2^31 literals against a limit of 1048576. The
    // repeated name reports twice, an error at the second A and an information line that points
    // back at the first.
    static const struct {
        const char *source;
        std::vector<std::string> messages;  // each must be reported
    } cases[] = {
        // A range that never ends is capped with an error; the item gives no literal.
        {"module m; enum {A[0:2147483647]} e; endmodule", {"E VERI-2610 enum item 'A' expands to more than 1048576 literals"}},
        {"module m; enum {A[2147483647:0-2147483647-1]} e; endmodule", {"enum item 'A' expands to more than"}},
        {"module m; enum {A, B, A} e; endmodule",
         {"E VERI-1116 'A' is already declared", "I VERI-1967 previous declaration of 'A' is from here"}},
        {"module m; enum {A[Q]} e; endmodule", {"E VERI-1128 'Q' is not declared"}},
        {"module m; wire w; enum {A[w]} e; endmodule", {"'w' is not a constant"}},
        // A module parameter has no value at parse time.
        {"module m; parameter P = 3; enum {A[P]} e; endmodule",
         {"'P' is not a constant", "enumeration range must be a non-negative integer value"}},
    };
    for (const auto &c : cases) {
        ResetReader();
        // The result is not checked, only the messages, and each expected text may match anywhere
        // in the list, so the order of reports is left open.
        Analysis a = Analyze(c.source);
        for (const std::string &m : c.messages) EXPECT_TRUE(a.Has(m)) << c.source << ": " << m << "\n" << a.All();
    }
}

TEST_F(ParseTypes, EnumRangeParameterOfTheCompilationUnit)
{
    // Unlike a parameter of the module, one declared at file level before the module has a value
    // while the range is read. P folds to 3 and A[P] gives three literals, with a warning about
    // the form instead of the "not a constant" error.
    Analysis a = Analyze("parameter P = 3;\nmodule m; enum {A[P]} e; endmodule\n");
    ASSERT_EQ(a.result, 1u) << a.All();
    EXPECT_TRUE(a.Has("W VERI-1762 'P' in enum literal range is not supported")) << a.All();
    VeriDataType *type = ItemType(Unit("m"), 0);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(Names(type->GetEnumIds()), "A0 A1 A2");
}

TEST_F(ParseTypes, EnumInsideAStructDeclaresItsLiteralsOutside)
{
    // The same source is analysed twice, with the scope variable off and then on, so any
    // difference in where X is declared comes from the variable alone.
    const char *source = "module m; struct { enum {X, Y} k; int v; } s; endmodule\n";
    Analysis a = Analyze(source);
    ASSERT_EQ(a.result, 1u) << a.All();
    VeriDataType *type = ItemType(Unit("m"), 0);
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->IsStructType());
    VeriScope *members = type->GetMemberScope();
    ASSERT_NE(members, nullptr);
    EXPECT_NE(Unit("m")->LocalScope()->FindLocal("X"), nullptr);
    // Looks straight into the member scope's own declaration map, so a name that could be reached
    // through an enclosing scope does not count as found here.
    EXPECT_EQ(members->GetDeclarations()->GetValue("X"), nullptr);
    EXPECT_NE(members->GetDeclarations()->GetValue("k"), nullptr);

    ResetReader();
    // With the variable at 1 the placement swaps: X is declared among the struct's members and is
    // absent from the module's own declarations. TearDown sets the variable back.
    RuntimeVariables::SetInt("veri_declare_enums_in_struct_union_scope", 1);
    a = Analyze(source);
    ASSERT_EQ(a.result, 1u) << a.All();
    // The type has to be fetched again, because the pointer from the first run belongs to a tree
    // built before the reset.
    type = ItemType(Unit("m"), 0);
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->GetMemberScope()->GetDeclarations()->GetValue("X"), nullptr);
    EXPECT_EQ(Unit("m")->LocalScope()->GetDeclarations()->GetValue("X"), nullptr);
}

TEST_F(ParseTypes, EnumBaseTypes)
{
    // The base text goes between the keyword and the brace, as in enum [1:0] {A, B} e. All the
    // rows give result 1 and both literals, so a base that lacks a type word or is a hierarchical
    // name is reported but does not lose the enum.
    static const struct {
        const char *base;
        const char *warning;  // or null
    } cases[] = {
        {"logic [1:0]", nullptr},
        {"[1:0]", "W VERI-1673 illegal enum without type"},
        {"unsigned", "W VERI-1673 illegal enum without type"},
        {"a.b", "illegal enum with hierarchical name as type"},
    };
    for (const auto &c : cases) {
        ResetReader();
        Analysis a = Analyze(std::string("module m; enum ") + c.base + " {A, B} e; endmodule\n");
        EXPECT_EQ(a.result, 1u) << c.base << "\n" << a.All();
        if (c.warning) {
            EXPECT_TRUE(a.Has(c.warning)) << c.base << "\n" << a.All();
        } else {
            EXPECT_TRUE(a.messages.empty()) << c.base << "\n" << a.All();
        }
        VeriDataType *type = ItemType(Unit("m"), 0);
        ASSERT_NE(type, nullptr) << c.base;
        EXPECT_EQ(Names(type->GetEnumIds()), "A B") << c.base;
    }
}

// ---- Structs, unions and typedefs ----

TEST_F(ParseTypes, StructAndUnionTypesKeepTheirMembers)
{
    Analysis a = Analyze("module m;\n"
                         "  typedef struct packed signed { logic [3:0] a; bit b; } s_t;\n"
                         "  typedef union tagged packed { int i; s_t s; } u_t;\n"
                         "  struct { rand int x, y; } v [2];\n"
                         "endmodule\n");
    ASSERT_EQ(a.result, 1u) << a.All();
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    VeriDataType *s = ItemType(m, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsStructType());
    EXPECT_TRUE(s->IsPacked());
    EXPECT_EQ(s->GetSigning(), (unsigned)VERI_SIGNED);
    ASSERT_NE(s->GetDecls(), nullptr);
    // Counts declarations, not names: the two here are the one for a and the one for b. A
    // declaration with several names would count once, as it does for x and y further down.
    EXPECT_EQ(s->GetDecls()->Size(), 2u);
    VeriScope *members = s->GetMemberScope();
    ASSERT_NE(members, nullptr);
    EXPECT_NE(members->GetDeclarations()->GetValue("a"), nullptr);
    // Members stay out of the module's scope, the type name is in it.
    EXPECT_EQ(m->LocalScope()->GetDeclarations()->GetValue("a"), nullptr);
    // The type name is found through the scope and must lead to the very data type node that the
    // first item holds, so the typedef has one type object and not a second copy for its users.
    VeriIdDef *s_t = m->LocalScope()->FindLocal("s_t");
    ASSERT_NE(s_t, nullptr);
    EXPECT_EQ(s_t->GetDataType(), s);

    VeriDataType *u = ItemType(m, 1);
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->IsUnionType());
    EXPECT_TRUE(u->IsTagged());
    EXPECT_TRUE(u->IsPacked());

    VeriDataType *v = ItemType(m, 2);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->GetDecls(), nullptr);
    // Both names sit in one declaration, so the first entry covers x and y, and the rand qualifier
    // is recorded once, on that declaration.
    const VeriModuleItem *member = static_cast<const VeriModuleItem *>(v->GetDecls()->At(0));
    EXPECT_EQ(member->GetQualifier(VERI_RAND), 1u);
    EXPECT_EQ(Names(member->GetIds()), "x y");
    EXPECT_FALSE(v->IsPacked());
}

TEST_F(ParseTypes, TypedefMessages)
{
    // Each row is a whole source with one message it must cause. The forward declaration row shows
    // that the kind is remembered: t announced as a struct cannot be completed as a union. A row
    // whose text has no severity letter leaves the severity open.
    static const struct {
        const char *source;
        const char *message;
    } cases[] = {
        {"module m; struct { int a; logic a; } s; endmodule", "E VERI-1929 struct/union element 'a' is already declared"},
        {"module m; typedef struct t; typedef union { int a; } t; endmodule",
         "'t' was forward declared as struct type not as union"},
        {"module m; typedef covergroup c; endmodule", "W VERI-1698 illegal forward declaration of a covergroup"},
        {"module m; wire t; typedef int t; endmodule", "E VERI-1116 't' is already declared"},
        {"package p; typedef $unit::t t2; endpackage", "references to the compilation unit are not allowed in packages"},
    };
    for (const auto &c : cases) {
        ResetReader();
        Analysis a = Analyze(c.source);
        EXPECT_TRUE(a.Has(c.message)) << c.source << "\n" << a.All();
    }
}

TEST_F(ParseTypes, ForwardTypedefAndItsCompletionShareOneIdentifier)
{
    Analysis a = Analyze("module m;\n"
                         "  typedef t;\n"
                         "  typedef logic [7:0] t [4];\n"
                         "  nettype logic [3:0] n_t with resolve;\n"
                         "  nettype n_t n2;\n"
                         "endmodule\n");
    ASSERT_EQ(a.result, 1u) << a.All();
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    Array *items = m->GetItems();
    ASSERT_EQ(items->Size(), 4u);
    const VeriModuleItem *forward = static_cast<const VeriModuleItem *>(items->At(0));
    const VeriModuleItem *full = static_cast<const VeriModuleItem *>(items->At(1));
    ASSERT_EQ(forward->GetIds()->Size(), 1u);
    // The completion reuses the identifier that the forward typedef made. If it made a second one,
    // a reference bound between the two lines would stay on an identifier that never gets its
    // type.
    EXPECT_EQ(forward->GetIds()->At(0), full->GetIds()->At(0));
    const VeriIdDef *t = static_cast<const VeriIdDef *>(full->GetIds()->At(0));
    // The unpacked [4] is written only in the completing line, yet it is read from the shared
    // identifier: unpacked dimensions belong to the name, while the packed [7:0] belongs to the
    // data type.
    EXPECT_NE(t->GetDimensions(), nullptr);
    const VeriModuleItem *with = static_cast<const VeriModuleItem *>(items->At(2));
    ASSERT_NE(with->GetResolutionFunction(), nullptr);
    EXPECT_STREQ(with->GetResolutionFunction()->GetName(), "resolve");
    const VeriModuleItem *without = static_cast<const VeriModuleItem *>(items->At(3));
    // Without a "with" clause there is no resolution function to return. The declaration still has
    // a data type, the reference to n_t, and that reference does not make it report the function
    // of n_t as its own.
    EXPECT_EQ(without->GetResolutionFunction(), nullptr);
    EXPECT_NE(without->GetDataType(), nullptr);
}

// ---- Type parameters ----

TEST_F(ParseTypes, TypeParametersTakeTheirDefaultType)
{
    Analysis a = Analyze("module m #(parameter type T = logic [3:0], type U = T) ();\n"
                         "  localparam type L = int, M = U;\n"
                         "  parameter type S = $typeof(1);\n"
                         "endmodule\n");
    // The system function call is only warned about. S is still declared and keeps an initial
    // value, which is why it can be checked in the same loop as the others.
    EXPECT_TRUE(a.Has("W VERI-1721 initial value of a type parameter cannot contain a system function call")) << a.All();
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    VeriScope *scope = m->LocalScope();
    // T and U come from the header, the rest from the body, and all land in the module's scope. L
    // and M are localparams, which count as parameters for both queries.
    for (const char *name : {"T", "U", "L", "M", "S"}) {
        VeriIdDef *id = scope->FindLocal(name);
        ASSERT_NE(id, nullptr) << name;
        EXPECT_TRUE(id->IsParam()) << name;
        EXPECT_TRUE(id->IsTypeParam()) << name;
        EXPECT_NE(id->GetInitialValue(), nullptr) << name;
    }
    Array *items = m->GetItems();
    // Only the two body declarations are items; the header's T and U are not in this list. The
    // localparam line is a single item that holds both L and M.
    ASSERT_EQ(items->Size(), 2u);
    EXPECT_EQ(Names(static_cast<VeriModuleItem *>(items->At(0))->GetIds()), "L M");
}

TEST_F(ParseTypes, TypeParameterWithoutDefault)
{
    // The same source runs in two modes: the missing default is an error in the older mode and a
    // warning in the newer one, so the severity letter and the number are both part of the
    // expected text.
    static const struct {
        unsigned mode;
        const char *message;
    } cases[] = {
        {SYSTEM_VERILOG_2005, "E VERI-1817 parameter initial value cannot be omitted in this mode of Verilog"},
        {SYSTEM_VERILOG, "W VERI-1818 initial value of parameter 'T' is omitted"},
    };
    for (const auto &c : cases) {
        ResetReader();
        Analysis a = Analyze("module m; parameter type T; endmodule\n", c.mode);
        EXPECT_TRUE(a.Has(c.message)) << c.mode << "\n" << a.All();
    }
}

// ---- Packages, imports and exports ----

TEST_F(ParseTypes, PackageImportsBindAndRecord)
{
    // A chain of three units: p declares nib, q imports everything from p and exports nib again,
    // and m takes it from q without naming p. The order matters, as each unit uses names from the
    // ones written before it.
    Analysis a = Analyze("package p; typedef logic [3:0] nib; localparam W = 4; endpackage\n"
                         "package q; import p::*; export p::nib; endpackage\n"
                         "module m; import q::nib; nib x; endmodule\n");
    ASSERT_EQ(a.result, 1u) << a.All();
    EXPECT_TRUE(a.messages.empty()) << a.All();
    VeriModule *p = Unit("p");
    VeriModule *q = Unit("q");
    VeriModule *m = Unit("m");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(p->IsPackage());
    VeriIdDef *nib = p->LocalScope()->FindLocal("nib");
    ASSERT_NE(nib, nullptr);
    // q's export record and m's explicit import both lead to p's nib.
    EXPECT_NE(q->LocalScope()->GetExports(), nullptr);
    // q declares no nib of its own, so a lookup made on behalf of an importer has to follow the
    // export record and return p's own identifier object, not a copy.
    EXPECT_EQ(q->LocalScope()->FindForImport("nib", nullptr, 0), nib);
    const VeriModuleItem *import = static_cast<const VeriModuleItem *>(m->GetItems()->At(0));
    ASSERT_TRUE(import->IsImportDecl());
    const VeriExpression *item = static_cast<const VeriExpression *>(import->GetItems()->At(0));
    // The import item is bound while parsing: it points at p's identifier already, even though the
    // source names q.
    EXPECT_EQ(item->GetId(), nib);
    EXPECT_EQ(m->LocalScope()->Find("nib"), nib);
}

TEST_F(ParseTypes, PackageImportAndExportFailures)
{
    // Most failures are about a name that is not there, in the package, as the package itself, or
    // in an export. The row with a null message shows that a package may import one of its own
    // names without any report.
    static const struct {
        const char *source;
        const char *message;  // null: no message at all
    } cases[] = {
        {"package p; endpackage\nmodule m; import p::x; endmodule", "E VERI-1331 'x' is not declared within package 'p'"},
        {"module m; import nope::*; endmodule", "E VERI-1128 'nope' is not declared"},
        {"package p; int a; endpackage\npackage q; export p::z; endpackage",
         "E VERI-1914 package export of 'p::z' failed; name not found"},
        {"package p; int a; import p::a; endpackage", nullptr},
        {"package p; final begin end endpackage", "E VERI-2290 final block is not allowed inside a package"},
    };
    for (const auto &c : cases) {
        ResetReader();
        Analysis a = Analyze(c.source);
        if (c.message) {
            EXPECT_TRUE(a.Has(c.message)) << c.source << "\n" << a.All();
        } else {
            EXPECT_TRUE(a.messages.empty()) << c.source << "\n" << a.All();
        }
    }
}

TEST_F(ParseTypes, ExportOfEverything)
{
    // The package export of everything is paired with a program that has no name, and the analysis
    // must still return 1, so neither form is refused.
    Analysis a = Analyze("package p; int a; endpackage\npackage q; import p::*; export *::*; endpackage\n"
                         "program; endprogram\n");
    ASSERT_EQ(a.result, 1u) << a.All();
    VeriModule *q = Unit("q");
    ASSERT_NE(q, nullptr);
    Array *items = q->GetItems();
    ASSERT_EQ(items->Size(), 2u);
    const VeriModuleItem *exp = static_cast<const VeriModuleItem *>(items->At(1));
    EXPECT_TRUE(exp->IsExportDecl());
    // An export of everything names no items, so its list is null and not empty. Code that walks
    // the items of an export must allow for this; the export itself is recorded on the scope, as
    // the next check shows.
    EXPECT_EQ(exp->GetItems(), nullptr);
    EXPECT_NE(q->LocalScope()->GetExports(), nullptr);
}

// ---- Modports ----

TEST_F(ParseTypes, ModportPortsGroupByDirection)
{
    Analysis a = Analyze("interface i;\n"
                         "  logic a, b, c, d;\n"
                         "  modport mp (input a, b, output c), bare (d, a), none ();\n"
                         "endinterface\n");
    // This warning comes from the view called bare, whose ports have no direction, and the next
    // one from the view called none, whose port list is empty. Both views are kept, hence the
    // three entries expected below.
    EXPECT_TRUE(a.Has("W VERI-1694 modport declaration identifier must have a direction")) << a.All();
    EXPECT_TRUE(a.Has("W VERI-1759 illegal empty modport port declaration")) << a.All();
    VeriModule *i = Unit("i");
    ASSERT_NE(i, nullptr);
    Array *items = i->GetItems();
    ASSERT_EQ(items->Size(), 2u);
    const VeriModuleItem *modport = static_cast<const VeriModuleItem *>(items->At(1));
    Array *views = modport->GetModportDecls();
    ASSERT_NE(views, nullptr);
    ASSERT_EQ(views->Size(), 3u);
    const VeriModuleItem *mp = static_cast<const VeriModuleItem *>(views->At(0));
    ASSERT_NE(mp->GetId(), nullptr);
    EXPECT_STREQ(mp->GetId()->Name(), "mp");
    EXPECT_EQ(i->LocalScope()->FindLocal("mp"), mp->GetId());
    Array *decls = static_cast<const VeriModportDecl *>(mp)->GetModportPortDecls();
    // Three ports make two declarations, because neighbouring ports under one direction are
    // grouped: a and b under input, c under output.
    ASSERT_EQ(decls->Size(), 2u);
    const VeriModuleItem *in = static_cast<const VeriModuleItem *>(decls->At(0));
    EXPECT_EQ(in->GetDeclType(), (unsigned)VERI_INPUT);
    EXPECT_EQ(Names(in->GetIds()), "a b");
    EXPECT_EQ(Names(static_cast<const VeriModuleItem *>(decls->At(1))->GetIds()), "c");
    // The port names live in the view's own scope.
    EXPECT_NE(mp->LocalScope()->FindLocal("b"), nullptr);
    EXPECT_EQ(i->LocalScope()->GetDeclarations()->GetValue("mp") != nullptr, true);

    const VeriModuleItem *bare = static_cast<const VeriModuleItem *>(views->At(1));
    Array *bare_decls = static_cast<const VeriModportDecl *>(bare)->GetModportPortDecls();
    ASSERT_EQ(bare_decls->Size(), 1u);
    const VeriModuleItem *ref = static_cast<const VeriModuleItem *>(bare_decls->At(0));
    // Ports written without any direction become ref ports, and they share one declaration with
    // the names in written order, d before a, not in the order of the interface's declarations.
    EXPECT_EQ(ref->GetDeclType(), (unsigned)VERI_REF);
    EXPECT_EQ(Names(ref->GetIds()), "d a");
}

TEST_F(ParseTypes, ModportMessages)
{
    // cb is a plain logic variable here and not a clocking block, so the dotted forms have nothing
    // to refer to and are refused as hierarchical names. The last row clashes because all ports of
    // a view share that view's scope, whatever their direction.
    static const struct {
        const char *ports;
        const char *message;
    } cases[] = {
        {"import cb.*", "E VERI-2273 hierarchical name is not allowed here"},
        {"input cb.x", "E VERI-2273 hierarchical name is not allowed here"},
        {"export cb.*", "syntax error near 'export'"},
        {"input a, output a", "E VERI-1116 'a' is already declared"},
    };
    for (const auto &c : cases) {
        ResetReader();
        Analysis a = Analyze(std::string("interface i; logic a, cb; modport mp (") + c.ports + "); endinterface\n");
        EXPECT_TRUE(a.Has(c.message)) << c.ports << "\n" << a.All();
    }
}

// ---- Declarations over types ----

TEST_F(ParseTypes, DeclarationForms)
{
    Analysis a = Analyze("interface ifc; endinterface\n"
                         "module m;\n"
                         "  var v;\n"
                         "  var logic [1:0] w;\n"
                         "  virtual interface ifc vi;\n"
                         "  int aa [string];\n"
                         "  static const int c = 1;\n"
                         "  logic [7:0] q;\n"
                         "  wire [3:0] s = q[1 + : 4];\n"
                         "endmodule\n");
    ASSERT_EQ(a.result, 1u) << a.All();
    // The split "+ :" is accepted with a warning: the result above is still 1, so the part select
    // is read as if the two characters stood together.
    EXPECT_TRUE(a.Has("W VERI-1383 indexed range expression contains whitespace between + and :")) << a.All();
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    VeriScope *scope = m->LocalScope();
    VeriIdDef *v = scope->FindLocal("v");
    ASSERT_NE(v, nullptr);
    // A var declaration without a type takes logic as its type, and the var keyword itself stays
    // visible as a qualifier on the declaration.
    EXPECT_EQ(v->GetType(), (unsigned)VERI_LOGIC);
    const VeriModuleItem *v_decl = static_cast<const VeriModuleItem *>(m->GetItems()->At(0));
    EXPECT_EQ(v_decl->GetQualifier(VERI_VAR), 1u);
    VeriDataType *vi = ItemType(m, 2);
    ASSERT_NE(vi, nullptr);
    EXPECT_TRUE(vi->IsVirtualInterface());
    VeriIdDef *aa = scope->FindLocal("aa");
    ASSERT_NE(aa, nullptr);
    // An associative dimension is kept as a range with no left side, and its index type stands on
    // the right. Code that reads both bounds of a range has to expect the null left.
    VeriRange *dim = aa->GetDimensions();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->GetLeft(), nullptr);
    ASSERT_NE(dim->GetRight(), nullptr);
    EXPECT_EQ(dim->GetRight()->GetType(), (unsigned)VERI_STRING);
    // Index 4 because each body line is one item: v, w, vi and aa take 0 to 3.
    const VeriModuleItem *c_decl = static_cast<const VeriModuleItem *>(m->GetItems()->At(4));
    EXPECT_EQ(c_decl->GetQualifier(VERI_CONST), 1u);
}

// A header port whose data type is a virtual interface reads as the non-ANSI declaration
// does (a variable port of that type, refused as a unit port), not as a syntax error; the
// virtual interface types of the unit's body and of subprogram ports are unaffected.
TEST_F(ParseTypes, VirtualInterfaceHeaderPorts)
{
    // The rows cover module, program and interface headers, with and without a direction, plus a
    // non-ANSI port that serves as the model for the message the header forms must give. Rows with
    // a null message hold uses of a virtual interface that are legal and must stay silent.
    static const struct {
        const char *unit;
        const char *message;  // null: no message at all
    } cases[] = {
        {"module m(input virtual ifc v); endmodule", "E VERI-1567 virtual interface 'v' cannot be used as port"},
        {"module m(output logic a, input virtual interface ifc.mp v); endmodule",
         "E VERI-1567 virtual interface 'v' cannot be used as port"},
        {"module m(v); input virtual ifc v; endmodule", "E VERI-1567 virtual interface 'v' cannot be used as port"},
        {"program p(ref virtual ifc #(.W(2)) v); endprogram", "E VERI-1567 virtual interface 'v' cannot be used as port"},
        {"interface j #(parameter N = 1)(input virtual ifc v [N]); endinterface",
         "E VERI-1567 virtual interface 'v' cannot be used as port"},
        {"module m(input virtual logic v); endmodule", "E VERI-2346 use of virtual qualifier is not allowed here"},
        // Without a direction: the first port is an inout, a later one takes the direction before it.
        {"module m(virtual ifc v); endmodule", "E VERI-1567 virtual interface 'v' cannot be used as port"},
        {"module m(input logic a, virtual interface ifc.mp v); endmodule",
         "E VERI-1567 virtual interface 'v' cannot be used as port"},
        {"program p((* mark *) virtual ifc v [2]); endprogram", "E VERI-1567 virtual interface 'v' cannot be used as port"},
        // The "(" of type(...) in a parameter list is no port start.
        {"module m #(parameter type T = type(virtual ifc))(input logic a); endmodule", nullptr},
        {"module m(input logic a, output logic b);\n"
         "  virtual ifc h;\n"
         "  task t(input virtual ifc v, input a); h = v; endtask\n"
         "endmodule",
         nullptr},
        // An interface port takes no direction; the virtual interface variable beside it is fine.
        {"module m(input ifc.mp p, input logic a);\n  virtual interface ifc.mp h;\nendmodule",
         "E VERI-2491 interface port 'p' cannot be declared with a direction"},
    };
    for (const auto &c : cases) {
        ResetReader();
        // The interface is put in front of every row so that ifc, its parameter W and its modport
        // mp are all known names. Otherwise a row could fail over an undeclared name and not over
        // the port.
        Analysis a = Analyze(std::string("interface ifc #(parameter W = 1); logic [W-1:0] s; modport mp (input s);"
                                         " endinterface\n") +
                             c.unit + "\n");
        // Asked of all rows, including those that expect an error: the right message could also
        // appear next to a syntax error, and then the header would not have been read as a port at
        // all.
        EXPECT_FALSE(a.Has("syntax error")) << c.unit << "\n" << a.All();
        if (c.message) {
            EXPECT_TRUE(a.Has(c.message)) << c.unit << "\n" << a.All();
        } else {
            EXPECT_TRUE(a.messages.empty()) << c.unit << "\n" << a.All();
        }
    }
}

TEST_F(ParseTypes, RedeclaredDataObjects)
{
    // The second row is silent because in the non-ANSI style a reg line after the output line
    // completes the same port. Two int lines for one name have no such reading and are warned
    // about.
    static const struct {
        const char *source;
        const char *message;  // null: none
    } cases[] = {
        {"module m; int a; int a; endmodule", "W VERI-2170 data object 'a' is already declared"},
        {"module m(o); output [3:0] o; reg [3:0] o; endmodule", nullptr},
        {"module m; automatic const int x = 1; endmodule", "is not allowed here"},
    };
    for (const auto &c : cases) {
        ResetReader();
        Analysis a = Analyze(c.source);
        if (c.message) {
            EXPECT_TRUE(a.Has(c.message)) << c.source << "\n" << a.All();
        } else {
            EXPECT_TRUE(a.messages.empty()) << c.source << "\n" << a.All();
        }
    }
}

// Clocking blocks are not parsed yet: the ports taken from one are made from a block built
// here. A port whose name the modport already has is refused and left out; the others are
// linked to their clocking signals.
TEST_F(ParseTypes, ClockingPortsOfAModport)
{
    VeriClockingId *cb = new VeriClockingId(Strings::dup("cb"));
    // The link runs both ways: the scope is given cb as its owner, and cb is given the scope on
    // the next line. The call under test receives only a reference to cb, so it needs that second
    // link to reach the signals.
    VeriScope *cb_scope = new VeriScope((VeriScope *)nullptr, cb);
    cb->SetScopeOfDeclaredItem(cb_scope);
    VeriVariable *x = new VeriVariable(Strings::dup("x"), nullptr);
    VeriVariable *y = new VeriVariable(Strings::dup("y"), nullptr);
    x->SetDir(VERI_INPUT);
    y->SetDir(VERI_OUTPUT);
    ASSERT_TRUE(cb_scope->Declare(x));
    ASSERT_TRUE(cb_scope->Declare(y));
    // The modport scope already holds an x before any port is taken, which sets up the clash with
    // the block's x. It is made the present scope because the ports are declared in whichever
    // scope is present during the call.
    VeriScope *modport = new VeriScope((VeriScope *)nullptr, nullptr);
    ASSERT_TRUE(modport->Declare(new VeriPrototypeId(Strings::dup("x"))));
    veri_yacc::SetPresentScope(modport);

    // Makes a new reference for each call, already bound to cb. The test never deletes one, so a
    // reference must not be shared between calls.
    auto block_ref = [&] {
        VeriIdRef *ref = new VeriIdRef(Strings::dup("cb"));
        ref->SetId(cb);
        return ref;
    };
    MessageCollector collector;
    // With the flag at 1 and no member name, all signals of the block are asked for. x is refused
    // since the name is taken, so one port remains, for y.
    Array *all = veri_yacc::ModportClockingPorts(VERI_IMPORT, 1, block_ref(), nullptr);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->Size(), 1u);
    const VeriModuleItem *port = static_cast<const VeriModuleItem *>(all->At(0));
    // The port takes the direction of its signal, output, and not the import that was asked for.
    EXPECT_EQ(port->GetDeclType(), (unsigned)VERI_OUTPUT);
    const VeriIdDef *proto = static_cast<const VeriIdDef *>(port->GetIds()->At(0));
    EXPECT_STREQ(proto->Name(), "y");
    EXPECT_EQ(proto->GetActualId(), y);

    // One member by name, with a direction other than its own.
    VeriIdDef *taken = modport->FindLocal("y");
    // The declarations go first, then the name leaves the scope, then the identifier is deleted;
    // the array does not take the identifier with it. If y stayed declared, the next call would
    // refuse it just as x was refused.
    VeriTreeNode::DeleteNodeArray(all);
    modport->Undeclare(taken);
    delete taken;
    Array *one = veri_yacc::ModportClockingPorts(VERI_INPUT, 0, block_ref(), Strings::dup("y"));
    ASSERT_EQ(one->Size(), 1u);
    // The call asks for input while y is an output. The mismatch is reported, yet the port is
    // still made, with the signal's own direction.
    EXPECT_EQ(static_cast<const VeriModuleItem *>(one->At(0))->GetDeclType(), (unsigned)VERI_OUTPUT);
    Array *missing = veri_yacc::ModportClockingPorts(VERI_INPUT, 0, block_ref(), Strings::dup("z"));
    // An unknown member gives an empty list and not a null one, so a caller can take its size
    // without a check.
    EXPECT_EQ(missing->Size(), 0u);
    // Taken once, after all three calls, so the checks below cover the name clash of the first,
    // the direction mismatch of the second and the unknown member of the third.
    std::vector<std::string> messages = collector.Take();
    auto has = [&](const std::string &text) {
        for (const std::string &m : messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("E VERI-1116 'x' is already declared"));
    EXPECT_TRUE(has("W VERI-1702 illegal use of 'cb.*' in a modport"));
    EXPECT_TRUE(has("E VERI-1704 modport port direction mismatch"));
    EXPECT_TRUE(has("E VERI-1187 'z' is not declared under prefix 'cb'"));

    // The parser must let go of the modport scope before it is deleted below, or it would keep a
    // pointer to freed memory for the next test.
    veri_yacc::SetPresentScope(nullptr);
    VeriTreeNode::DeleteNodeArray(one);
    VeriTreeNode::DeleteNodeArray(missing);
    delete modport;
    delete cb_scope;
    delete cb;
}

// ---- Recovery ----

// Broken type, package and modport text: the parser reports and goes on, and nothing of
// what it abandoned is leaked or used again (the sanitizer build checks).
TEST_F(ParseTypes, DamagedTypeTextRecovers)
{
    // Some sources stop in the middle of a struct, modport or package, so the end of the file
    // arrives with scopes open; others break inside and have sound text after the damage. The
    // union with two members called a is well formed and fails on the repeated name alone.
    static const char *sources[] = {
        "module m; struct { int a; int b",
        "module m; struct { int a; } [ s; wire w; endmodule\nmodule n; wire w; endmodule",
        "module m; typedef struct packed { logic a; logic } t; wire a; endmodule",
        "module m; typedef union { int a; int a; } u; endmodule",
        "module m; enum { A[0:3] = , B } e; endmodule",
        "module m; enum { A[P +] } e; endmodule",
        "interface i; logic a; modport mp (input a, ; endinterface",
        "interface i; logic a; modport mp (input a",
        "interface i; modport mp (input a), (output b); endinterface",
        "package p; int x; ",
        "package p; import ; endpackage\nmodule m; endmodule",
        "package p; typedef struct { int q; ",
        "module m; parameter type T = , U = int; endmodule",
        "module m #(parameter type T = struct { int a; ) (); endmodule",
        "module m #(parameter A = 1 2) (); endmodule",
        "module m; parameter A = 1, B = 2 3; wire w; endmodule",
        "module m; localparam type T = int, U 3; endmodule",
        "module m; typedef enum { A, B ; endmodule",
        "interface i; logic a; modport mp (input a), mq (output ; modport mr (input a); endinterface",
    };
    for (const char *source : sources) {
        // Clears out what the damaged source before left behind, so each one starts from an empty
        // reader and a problem in that cleanup shows up here too.
        ResetReader();
        Analysis a = Analyze(source);
        // Asks only that something was reported. The exact messages are left open, since a
        // recovery may report more or fewer follow-up errors without being wrong.
        EXPECT_FALSE(a.messages.empty()) << source;
    }
}

} // namespace
