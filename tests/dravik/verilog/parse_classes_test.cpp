// Classes, their items and constraints as the parser builds them from analysed source: the
// class nodes with their scopes and base classes, the qualifier checks of class items and
// methods, constraint blocks and expressions as trees, blocks defined outside their class
// against the class's prototypes, constraint nesting bounds, a testbench-style fixture and
// damaged copies of it.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "parse_fixture.h"
#include "tree_dump.h"

namespace {

class ParseClasses : public ParseFixture {
protected:
    ParseClasses() : ParseFixture("cls") {}

    // The items of the open compilation unit, where root classes go.
    static Array *RootItems()
    {
        VeriModule *cu = veri_file::GetCompilationUnit(0);
        return cu ? cu->GetItems() : nullptr;
    }

    // The root item (or the item of the unit) that is a class of that name.
    static VeriModuleItem *FindClass(Array *items, const char *name)
    {
        for (unsigned i = 0; items && i < items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
            if (item && item->IsClass() && item->GetId() && Strings::equal(item->GetId()->Name(), name)) return item;
        }
        return nullptr;
    }

    static VeriModuleItem *RootClass(const char *name) { return FindClass(RootItems(), name); }

    // The errors and warnings among the messages.
    static unsigned Problems(const std::vector<std::string> &messages)
    {
        unsigned n = 0;
        for (const std::string &m : messages) n += m.rfind("E ", 0) == 0 || m.rfind("W ", 0) == 0;
        return n;
    }

    // Analysed with errors reported as warnings, so that the units and root items stay for
    // inspection.
    std::vector<std::string> AnalyseKept(const std::string &text)
    {
        MessagePrinter::SetTypeOfType(MESSAGE_ERROR, MESSAGE_WARNING);
        auto messages = Analyse(text, SYSTEM_VERILOG);
        MessagePrinter::ClearTypeOverrides();
        return messages;
    }

    static VeriModuleItem *ItemAt(const VeriModuleItem *cls, unsigned index)
    {
        Array *items = cls ? cls->GetItems() : nullptr;
        return items && index < items->Size() ? static_cast<VeriModuleItem *>(items->At(index)) : nullptr;
    }
};

const std::string kFixture = std::string(HDLX2_TEST_DATA_DIR) + "/classes/tb_classes.sv";

}  // namespace

TEST_F(ParseClasses, ClassesHoldTheirItemsScopesAndBases)
{
    auto messages = Analyse("interface class shape;\n"
                            "  pure virtual function int area();\n"
                            "endclass\n"
                            "virtual class base #(int W = 8, type T = int);\n"
                            "  T value;\n"
                            "  function new(T v); value = v; endfunction\n"
                            "endclass\n"
                            "class square extends base #(4) implements shape;\n"
                            "  int side;\n"
                            "  function new(int s); super.new(s); side = s; endfunction\n"
                            "  virtual function int area(); return side * side; endfunction\n"
                            "endclass\n"
                            "class holder;\n"
                            "  class inner; int x; endclass\n"
                            "  inner i;\n"
                            "endclass\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);

    VeriModuleItem *shape = RootClass("shape");
    VeriModuleItem *base = RootClass("base");
    VeriModuleItem *square = RootClass("square");
    VeriModuleItem *holder = RootClass("holder");
    ASSERT_TRUE(shape && base && square && holder) << Join(messages);

    // Each class's scope is owned by its identifier, which names the class as its item.
    for (VeriModuleItem *cls : {shape, base, square, holder}) {
        VeriIdDef *id = cls->GetId();
        ASSERT_NE(cls->LocalScope(), nullptr) << id->Name();
        EXPECT_EQ(cls->LocalScope()->Owner(), id) << id->Name();
        EXPECT_EQ(id->ScopeOfDeclaredItem(), cls->LocalScope()) << id->Name();
        EXPECT_EQ(id->GetModuleItem(), cls) << id->Name();
        EXPECT_TRUE(id->IsClassOrInterfaceType()) << id->Name();
    }
    EXPECT_TRUE(shape->GetQualifier(VERI_INTERFACE));
    EXPECT_TRUE(base->GetQualifier(VERI_VIRTUAL));
    EXPECT_FALSE(square->GetQualifier(VERI_VIRTUAL));
    ASSERT_NE(base->GetParameters(), nullptr);
    EXPECT_EQ(base->GetParameters()->Size(), 2u);

    // The base's scope is the derived class's base scope; the interface class is listed.
    EXPECT_EQ(square->LocalScope()->GetBaseClassScope(), base->LocalScope());
    EXPECT_EQ(square->GetBaseClassItem(), base);
    ASSERT_NE(square->GetInterfaceClasses(), nullptr);
    ASSERT_EQ(square->GetInterfaceClasses()->Size(), 1u);
    EXPECT_EQ(static_cast<VeriExpression *>(square->GetInterfaceClasses()->At(0))->GetId(), shape->GetId());
    EXPECT_EQ(square->GetItems()->Size(), 3u);
    // The base's member resolves through the base scope from the derived class.
    EXPECT_EQ(square->LocalScope()->Find("value", nullptr), base->LocalScope()->FindLocal("value", nullptr));

    // The pure virtual prototype of the interface class carries both qualifiers.
    VeriModuleItem *area = ItemAt(shape, 0);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->GetQualifier(VERI_PURE) && area->GetQualifier(VERI_VIRTUAL));

    // A nested class is declared in its container's scope.
    VeriModuleItem *inner = ItemAt(holder, 0);
    ASSERT_TRUE(inner && inner->IsClass());
    EXPECT_EQ(holder->LocalScope()->FindLocal("inner", nullptr), inner->GetId());
    EXPECT_EQ(inner->LocalScope()->Upper(), holder->LocalScope());
}

// Qualifiers written before a class item, nearest first, with the checks they give and the
// qualifiers the item ends up with; the item's tree shows what was built.
TEST_F(ParseClasses, QualifierTable)
{
    struct Row {
        const char *item;
        std::vector<const char *> messages;    // each reported once
        std::vector<unsigned> qualifiers;      // set on the item
        std::vector<unsigned> absent;          // not set on the item
        const char *dump;
    };
    const Row rows[] = {
        {"rand randc int x;", {"VERI-2160 conflicting class item qualifiers, randc and rand"},
         {VERI_RAND, VERI_RANDC}, {},
         "(DataDecl reg (DataType int) (Variable x))"},
        {"randc rand int x;", {"VERI-2160 conflicting class item qualifiers, rand and randc"},
         {VERI_RAND, VERI_RANDC}, {},
         nullptr},
        {"rand rand int x;", {"VERI-2159 duplicate class item qualifier rand"}, {VERI_RAND}, {}, nullptr},
        {"randc randc int x;", {"VERI-2159 duplicate class item qualifier randc"}, {VERI_RANDC}, {}, nullptr},
        {"static static int x;", {"VERI-2159 duplicate class item qualifier static"}, {VERI_STATIC}, {}, nullptr},
        {"protected local int x;", {"VERI-2160 conflicting class item qualifiers, local and protected"},
         {VERI_LOCAL, VERI_PROTECTED}, {}, nullptr},
        {"local protected int x;", {"VERI-2160 conflicting class item qualifiers, protected and local"},
         {VERI_LOCAL, VERI_PROTECTED}, {}, nullptr},
        {"local local int x;", {"VERI-2159 duplicate class item qualifier local"}, {VERI_LOCAL}, {}, nullptr},
        {"protected protected int x;", {"VERI-2159 duplicate class item qualifier protected"}, {VERI_PROTECTED}, {},
         nullptr},
        {"automatic int x;", {"VERI-2189 automatic variable is not allowed in class"}, {VERI_AUTOMATIC}, {}, nullptr},
        {"local static rand int x;", {}, {VERI_LOCAL, VERI_STATIC, VERI_RAND}, {}, nullptr},
        {"virtual int x;", {"VERI-2346 use of virtual qualifier is not allowed here"}, {}, {VERI_VIRTUAL}, nullptr},
        {"virtual bus_if vif;", {}, {}, {VERI_VIRTUAL}, "(DataDecl reg (TypeRef (IdRef bus_if)) (Variable vif))"},
        {"const int x = 1;", {}, {VERI_CONST}, {}, nullptr},
        {"virtual static function void f(); endfunction", {"VERI-1548 static methods cannot be virtual"},
         {VERI_VIRTUAL, VERI_STATIC}, {}, "(FunctionDecl function (FunctionId f) (DataType void))"},
        {"static virtual task t(); endtask", {"VERI-1548 static methods cannot be virtual"},
         {VERI_VIRTUAL, VERI_STATIC}, {}, nullptr},
        {"protected virtual function int g(); return 0; endfunction", {}, {VERI_PROTECTED, VERI_VIRTUAL}, {}, nullptr},
        {"pure function void f();", {"VERI-1137 syntax error near 'function'"}, {VERI_PURE}, {VERI_VIRTUAL}, nullptr},
        {"pure virtual task t(input int a);", {}, {VERI_PURE, VERI_VIRTUAL}, {}, nullptr},
        {"extern protected virtual function int g();", {}, {VERI_EXTERN, VERI_PROTECTED, VERI_VIRTUAL}, {},
         "(FunctionDecl function (FunctionId g) (DataType int))"},
        {"extern static virtual function int g();", {"VERI-1548 static methods cannot be virtual"},
         {VERI_EXTERN, VERI_STATIC, VERI_VIRTUAL}, {}, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        ResetReader();
        auto messages = AnalyseKept(std::string("class c;\n  ") + row.item + "\nendclass\n");
        for (const char *m : row.messages) EXPECT_EQ(Count(messages, m), 1u) << Join(messages);
        if (row.messages.empty()) {
            EXPECT_EQ(Problems(messages), 0u) << Join(messages);
        }
        VeriModuleItem *cls = RootClass("c");
        ASSERT_NE(cls, nullptr) << Join(messages);
        ASSERT_NE(cls->GetItems(), nullptr);
        ASSERT_EQ(cls->GetItems()->Size(), 1u);
        VeriModuleItem *item = ItemAt(cls, 0);
        ASSERT_NE(item, nullptr);
        for (unsigned q : row.qualifiers) EXPECT_TRUE(item->GetQualifier(q)) << VeriNode::PrintToken(q);
        for (unsigned q : row.absent) EXPECT_FALSE(item->GetQualifier(q)) << VeriNode::PrintToken(q);
        if (row.dump) {
            EXPECT_EQ(DumpTree(item), row.dump);
        }
    }
    // A virtual interface property marks its type, not the item.
    ResetReader();
    Analyse("class c; virtual bus_if vif; endclass\n", SYSTEM_VERILOG);
    VeriModuleItem *decl = ItemAt(RootClass("c"), 0);
    ASSERT_TRUE(decl && decl->GetDataType());
    EXPECT_TRUE(decl->GetDataType()->IsVirtualInterface());
}

// Constraint bodies as trees: one constraint block per row, its messages alongside.
TEST_F(ParseClasses, PropertiesAreAutomaticUnlessStatic)
{
    // Marked by the class before its items are resolved, so also where its items are never
    // resolved (an unknown base class).
    struct Row {
        const char *source;
        std::vector<std::pair<const char *, unsigned>> automatic;   // property, IsAutomatic
    } rows[] = {
        {"class c;\n  int a;\n  static int s;\n  const int k = 1;\n  rand bit [3:0] r;\nendclass\n",
         {{"a", 1}, {"s", 0}, {"k", 1}, {"r", 1}}},
        {"class c;\n  function void f(); x = 1; endfunction\n  int x;\n  static int y;\nendclass\n",
         {{"x", 1}, {"y", 0}}},
        {"class c extends nosuch;\n  int a;\n  static int s;\nendclass\n", {{"a", 1}, {"s", 0}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.source);
        ResetReader();
        auto messages = AnalyseKept(row.source);
        VeriModuleItem *cls = RootClass("c");
        ASSERT_TRUE(cls && cls->LocalScope()) << Join(messages);
        for (const auto &[name, automatic] : row.automatic) {
            const VeriIdDef *id = cls->LocalScope()->FindLocal(name, nullptr);
            ASSERT_NE(id, nullptr) << name;
            EXPECT_EQ(id->IsAutomatic(), automatic) << name;
        }
    }
}

TEST_F(ParseClasses, ConstraintExpressionsAsTrees)
{
    struct Row {
        const char *body;
        const char *blocks;  // the declaration's blocks, after its name
        const char *message;
    };
    const Row rows[] = {
        {"a < 4;", "(BinaryOperator < (IdRef a) (IntVal 4))", nullptr},
        {"soft a < 4;", "(UnaryOperator soft (BinaryOperator < (IdRef a) (IntVal 4)))", nullptr},
        {"a dist {0 := 1, [1:3] :/ 2, [4:$] := 5};",
         "(DistOperator dist (IdRef a) (BinaryOperator := (IntVal 0) (IntVal 1)) (BinaryOperator :/ (Range (IntVal "
         "1) (IntVal 3)) (IntVal 2)) (BinaryOperator := (Range (IntVal 4) (Dollar)) (IntVal 5)))",
         nullptr},
        {"a dist {0 : = 1};",
         "(DistOperator dist (IdRef a) (BinaryOperator := (IntVal 0) (IntVal 1)))",
         "VERI-1784 illegal space between colon and equal in dist operator"},
        {"a inside {[$:$]};",
         "(BinaryOperator inside (IdRef a) (Concat (Range (Dollar) (Dollar))))",
         "VERI-1695 open value range cannot have both bounds as '$'"},
        {"b -> a == 0;", "(BinaryOperator -> (IdRef b) (BinaryOperator == (IdRef a) (IntVal 0)))", nullptr},
        {"b -> { a == 0; a < 2; }",
         "(BinaryOperator -> (IdRef b) (ConstraintSet (BinaryOperator == (IdRef a) (IntVal 0)) (BinaryOperator < "
         "(IdRef a) (IntVal 2))))",
         nullptr},
        {"if (b) a == 0; else { a > 0; }",
         "(IfOperator (IdRef b) (BinaryOperator == (IdRef a) (IntVal 0)) (ConstraintSet (BinaryOperator > (IdRef a) "
         "(IntVal 0))))",
         nullptr},
        {"if (b) { } else a == 1;",
         "(IfOperator (IdRef b) (ConstraintSet) (BinaryOperator == (IdRef a) (IntVal 1)))",
         "VERI-2364 illegal braces without a constraint expression"},
        {"solve a before b;", "(SolveBefore (IdRef a) (IdRef b))", nullptr},
        {"{ } ;", "(Concat)", "VERI-2364 illegal braces without a constraint expression"},
        {"unique {a, b};", "(UnaryOperator unique (Concat (IdRef a) (IdRef b)))", nullptr},
        {"disable soft a;", "(UnaryOperator disable (IdRef a))", nullptr},
        {"{ a < 4; } b == 1;",
         "(BinaryOperator < (IdRef a) (IntVal 4)) (BinaryOperator == (IdRef b) (IntVal 1))",
         "VERI-1722 illegal bracketed constraint block"},
        {"b -> { solve a before b; }",
         "(BinaryOperator -> (IdRef b) (ConstraintSet (SolveBefore (IdRef a) (IdRef b))))",
         "VERI-1682 solve-before expression cannot be in a constraint set"},
        {"foreach (q[i]) solve a before b;",
         "(ForeachOperator (IdRef q) (SolveBefore (IdRef a) (IdRef b)))",
         "VERI-1711 solve-before cannot be inside a foreach loop"},
        {"foreach (q[i]) { }", "(ForeachOperator (IdRef q) (ConstraintSet))", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.body);
        ResetReader();
        auto messages = AnalyseKept(std::string("class c;\n  rand int a; rand bit b; rand int q[4];\n") +
                                    "  constraint k { " + row.body + " }\nendclass\n");
        if (row.message) {
            EXPECT_EQ(Count(messages, row.message), 1u) << Join(messages);
        } else {
            EXPECT_EQ(Problems(messages), 0u) << Join(messages);
        }
        VeriModuleItem *k = ItemAt(RootClass("c"), 3);
        ASSERT_TRUE(k && k->IsConstraintDecl()) << Join(messages);
        // The loop variable of a foreach stands in its own scope and is not compared here.
        std::string dump = DumpTree(k);
        for (size_t at; (at = dump.find(" (Variable i)")) != std::string::npos;) dump.erase(at, 13);
        EXPECT_EQ(dump, std::string("(ConstraintDecl (Variable k) (IdRef k) ") + row.blocks + ")");
        if (row.body[0] == 'f') {
            Array *blocks = static_cast<VeriConstraintDecl *>(k)->GetConstraintBlocks();
            auto *loop = static_cast<VeriForeachOperator *>(blocks->At(0));
            ASSERT_NE(loop->LocalScope(), nullptr);
            EXPECT_EQ(loop->LocalScope()->Upper(), RootClass("c")->LocalScope());
        }
    }
}

// A variable ordering may name members of the objects member handles hold (the class's own
// handles, inherited ones, through this or super, in a block defined outside the class); a
// name starting elsewhere is hierarchical, and a cross still lists plain names only.
TEST_F(ParseClasses, OrderingsNameMembersThroughObjectHandles)
{
    const std::string classes = "class h; rand bit [3:0] x, y; endclass\nclass b; rand h inh; endclass\n";
    const char *warning = "VERI-1672 hierarchical name cannot be in an identifier list";
    struct Row {
        const char *what;
        const char *items;  // inside class c
        const char *after;  // after it
        unsigned warnings;
    };
    const Row rows[] = {
        {"a field of a member handle", "  constraint k { solve hd.x before lim; }\n", "", 0},
        {"inherited and through this", "  constraint k { solve inh.y, this.hd.y before hd.x; }\n", "", 0},
        {"through super", "  constraint k { solve super.inh.x before lim; }\n", "", 0},
        {"outside the class", "  extern constraint k;\n", "constraint c::k { solve hd.x before lim; }\n", 0},
        {"a path through a module", "  constraint k { solve top.g before lim; }\n", "", 1},
        {"a handle's field in a cross", "  covergroup cg; cp : coverpoint lim; x : cross hd.x, cp; endgroup\n", "", 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ResetReader();
        auto messages = AnalyseKept(classes + "class c extends b;\n  rand h hd;\n  rand bit [3:0] lim;\n" + row.items +
                                    "endclass\n" + row.after);
        EXPECT_EQ(Count(messages, warning), row.warnings) << Join(messages);
    }
}

// A block defined outside its class under the class-scoped name is matched with the class's
// prototype and parsed in the class's scope; the scope before it is present again after it.
TEST_F(ParseClasses, OutOfClassConstraintsMatchTheirPrototypes)
{
    const char *klass = "class c;\n  rand int a;\n  constraint x;\n  static constraint s;\nendclass\n";
    struct Row {
        const char *what;
        const char *after;
        std::vector<const char *> messages;
    };
    const Row rows[] = {
        {"matching block", "constraint c::x { a > 0; }\n", {}},
        {"static block for a non-static prototype", "static constraint c::x { a > 0; }\n",
         {"VERI-1623 static qualifier for constraint block 'x' does not match prototype"}},
        {"non-static block for a static prototype", "constraint c::s { a > 0; }\n",
         {"VERI-1623 static qualifier for constraint block 's' does not match prototype"}},
        {"static block for a static prototype", "static constraint c::s { a > 0; }\n", {}},
        {"second block outside the class", "constraint c::x { a > 0; }\nconstraint c::x { a < 9; }\n",
         {"VERI-2280 external constraint 'x' of class 'c' is already defined outside the class"}},
        {"no such prototype", "constraint c::y { a > 0; }\n", {"'y' is not declared"}},
        {"prefix that is not a class", "int q;\nconstraint q::x { 1; }\n", {"VERI-1281 'q' is not a type"}},
        {"simple name outside a class", "module m; constraint x { 1; } endmodule\n",
         {"VERI-1137 syntax error near 'x'"}},
        {"dotted name", "module m; constraint c.x { 1; } endmodule\n", {"VERI-1137 syntax error near 'c.x'"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ResetReader();
        // The root declaration after the block must land in $unit, not in the class.
        auto messages = AnalyseKept(std::string(klass) + row.after + "int a;\n");
        for (const char *m : row.messages) EXPECT_EQ(Count(messages, m), 1u) << Join(messages);
        if (row.messages.empty()) {
            EXPECT_EQ(Problems(messages), 0u) << Join(messages);
        }
        VeriModule *cu = veri_file::GetCompilationUnit(0);
        ASSERT_NE(cu, nullptr);
        VeriIdDef *root_a = cu->LocalScope()->FindLocal("a", nullptr);
        ASSERT_NE(root_a, nullptr) << Join(messages);
        EXPECT_EQ(root_a->GetDeclaringScope(), cu->LocalScope());
    }

    // A block for a pure constraint of a virtual class.
    ResetReader();
    auto pure = AnalyseKept("virtual class v; rand int a; pure constraint x; endclass\nconstraint v::x { a > 0; }\n");
    EXPECT_EQ(Count(pure, "VERI-2594 external constraint block cannot be defined for pure constraint 'x'"), 1u)
        << Join(pure);

    // The matched block: its name is bound to the prototype, which now has a block, and its
    // scope is the class's.
    ResetReader();
    auto messages = Analyse(std::string(klass) + "constraint c::x { a > 0; }\n", SYSTEM_VERILOG);
    ASSERT_EQ(Problems(messages), 0u) << Join(messages);
    VeriModuleItem *cls = RootClass("c");
    ASSERT_NE(cls, nullptr);
    VeriIdDef *prototype = cls->LocalScope()->FindLocal("x", nullptr);
    VeriIdDef *member = cls->LocalScope()->FindLocal("a", nullptr);
    ASSERT_TRUE(prototype && member);
    EXPECT_TRUE(prototype->HasConstraintBlock());
    Array *items = RootItems();
    VeriModuleItem *block = nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && item->IsConstraintDecl()) block = item;
    }
    ASSERT_NE(block, nullptr);
    auto *decl = static_cast<VeriConstraintDecl *>(block);
    EXPECT_EQ(decl->GetName()->GetId(), prototype);
    EXPECT_EQ(decl->LocalScope(), cls->LocalScope());
    ASSERT_EQ(decl->GetConstraintBlocks()->Size(), 1u);
    // Names of a constraint body are resolved later, from the declaration's scope.
    EXPECT_EQ(decl->LocalScope()->Find("a", nullptr), member);
}

// A class naming itself as its base gets no base scope: the analysis ends, and lookups in
// the class (which walk the base chain) end too.
TEST_F(ParseClasses, ClassExtendingItselfIsRefused)
{
    auto messages = AnalyseKept("class a extends a;\n  int x;\n"
                                "  function int f(); return x + y; endfunction\nendclass\n"
                            "class b #(int N = 1) extends b #(2); endclass\n");
    EXPECT_EQ(Count(messages, "VERI-2410 class 'a' may not extend class 'a' to avoid recursion"), 1u) << Join(messages);
    EXPECT_EQ(Count(messages, "VERI-2410 class 'b' may not extend class 'b' to avoid recursion"), 1u) << Join(messages);
    for (const char *name : {"a", "b"}) {
        VeriModuleItem *cls = RootClass(name);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(cls->LocalScope()->GetBaseClassScope(), nullptr) << name;
        EXPECT_EQ(cls->LocalScope()->Find("no_such_name", nullptr), nullptr) << name;
        // The base name still names the class itself: the walk to the root class stops.
        unsigned type_parameter = 0;
        EXPECT_EQ(cls->GetRootClassId(&type_parameter), nullptr) << name;
    }
}

// "extends" in a class header leaves the keywords of the file's mode as they are: words of
// later editions stay names in a 1800-2005 file, and a configuration after the class keeps
// its own words.
TEST_F(ParseClasses, BaseClassesLeaveTheKeywordsOfTheMode)
{
    const std::string classes = "class a; endclass\nclass b extends a; endclass\n";
    const std::string interface_classes = "interface class ia; endclass\ninterface class ib extends ia; endclass\n";
    static const struct {
        unsigned mode;
        bool interface_classes;
        const char *after;
    } cases[] = {
        {SYSTEM_VERILOG_2005, false, "module m; int soft, implements, until; endmodule\n"},
        {SYSTEM_VERILOG_2009, false, "module m; int soft, implements; endmodule\n"},
        {SYSTEM_VERILOG, true, "module m; endmodule\nconfig c; design work.m; default liblist work; endconfig\n"},
        {SYSTEM_VERILOG_2005, false, "module m; endmodule\nconfig c; design work.m; endconfig\nmodule n; int until; endmodule\n"},
    };
    for (const auto &c : cases) {
        ResetReader();
        const std::string text = classes + (c.interface_classes ? interface_classes : "") + c.after;
        auto messages = Analyse(text, c.mode);
        EXPECT_EQ(Count(messages, "E VERI"), 0u) << text << Join(messages);
    }
}

// Implications, ifs and foreach loops nest up to 10,000 levels in a constraint; one more
// level is refused with one error that names the limit, and nothing overflows the stack.
TEST_F(ParseClasses, ConstraintNestingIsBounded)
{
    struct Row {
        const char *open;
        const char *close;
        unsigned levels;
        unsigned errors;
    };
    const Row rows[] = {
        {"b -> ", "", 10000, 0},        {"b -> ", "", 10001, 1},      {"b -> { ", " }", 10000, 0},
        {"b -> { ", " }", 20000, 1},    {"if (b) ", "", 10001, 1},    {"foreach (q[i]) ", "", 10001, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.open) + " x " + std::to_string(row.levels));
        ResetReader();
        std::string body;
        for (unsigned i = 0; i < row.levels; i++) body += row.open;
        body += "a < 4;";
        for (unsigned i = 0; i < row.levels; i++) body += row.close;
        auto messages =
            Analyse("class c; rand int a; rand bit b; rand int q[4];\n  constraint k { " + body + " }\nendclass\n",
                    SYSTEM_VERILOG);
        EXPECT_EQ(Count(messages, "VERI-2124 constraint nesting exceeds the limit of 10000 levels"), row.errors);
        EXPECT_EQ(Errors(messages), row.errors);
        if (!row.errors) {
            EXPECT_NE(RootClass("c"), nullptr);
        }
    }
}

TEST_F(ParseClasses, TestbenchFixtureAnalysesWithoutErrors)
{
    // The project's class and assertion fixture too.
    auto corpus = Analyse(ReadFile(std::string(HDLX2_TEST_DATA_DIR) + "/parser/class_assert.sv"), SYSTEM_VERILOG);
    EXPECT_EQ(Errors(corpus), 0u) << Join(corpus);
    EXPECT_NE(RootClass("tagged_packet"), nullptr) << Join(corpus);
    ResetReader();

    const std::string text = ReadFile(kFixture);
    ASSERT_FALSE(text.empty()) << kFixture;
    auto messages = Analyse(text, SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *pkg = Unit("tb_pkg");
    ASSERT_NE(pkg, nullptr) << Join(messages);
    ASSERT_NE(Unit("tb_top"), nullptr) << Join(messages);
    std::set<std::string> classes;
    Array *items = pkg->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && item->IsClass()) classes.insert(item->GetId()->Name());
    }
    EXPECT_EQ(classes, (std::set<std::string>{"tb_object", "tb_printable", "tb_fifo", "bus_item", "tb_component",
                                               "bus_driver", "bus_scoreboard", "bus_env"}));
    // The forward typedef's identifier became the class's.
    VeriIdDef *component = pkg->LocalScope()->FindLocal("tb_component", nullptr);
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(component->IsClassOrInterfaceType());
    VeriModuleItem *item = FindClass(items, "bus_item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->LocalScope()->GetBaseClassScope(), FindClass(items, "tb_object")->LocalScope());
    VeriIdDef *extra = item->LocalScope()->FindLocal("c_extra", nullptr);
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->HasConstraintBlock());
    // The out-of-block method takes its extern prototype's identifier; its scope hangs
    // under the class's.
    unsigned out_of_block = 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *method = static_cast<VeriModuleItem *>(items->At(i));
        if (!method || !(method->IsFunctionDecl() || method->IsTaskDecl())) continue;
        VeriName *name = method->GetSubprogramName();
        ASSERT_TRUE(name && name->IsScopeName());
        VeriModuleItem *owner = FindClass(items, name->GetPrefix()->GetName());
        ASSERT_NE(owner, nullptr) << name->GetPrefix()->GetName();
        EXPECT_EQ(method->GetId(), owner->LocalScope()->FindLocal(name->GetSuffix(), nullptr)) << name->GetSuffix();
        EXPECT_EQ(method->LocalScope()->Upper(), owner->LocalScope()) << name->GetSuffix();
        out_of_block++;
    }
    EXPECT_EQ(out_of_block, 3u);
}

// Damaged copies of the fixture (cut short, one token deleted or doubled) analyse to their
// end; under ASan nothing leaks, nothing is freed twice or used after its scope is gone.
TEST_F(ParseClasses, DamagedClassSourcesRecover)
{
    const std::string text = ReadFile(kFixture);
    ASSERT_FALSE(text.empty());
    unsigned analysed = 0;
    for (const std::string &variant : DamagedVariants(text, 40, 20261217u)) {
        ResetReader();
        Analyse(variant, SYSTEM_VERILOG);
        analysed++;
    }
    EXPECT_EQ(analysed, 120u);
}
