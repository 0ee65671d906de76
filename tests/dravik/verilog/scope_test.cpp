// Scopes: declaring and removing identifiers, lookups through enclosing scopes, classes
// and package imports (rings included), renaming and teardown.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "tree_test_support.h"
#include "veri_file.h"

namespace {

class ScopeTest : public TreeBaseTest {
protected:
    void TearDown() override
    {
        veri_file::SetImportLinefileCheck(1);
        RuntimeVariables::Reset();
        TreeBaseTest::TearDown();
    }
};

VeriVariable *Var(const char *name) { return new VeriVariable(Strings::dup(name)); }

// A package unit (no library holds it): identifier, scope and unit.
struct Package {
    explicit Package(const char *name)
        : id(new VeriModuleId(Strings::dup(name))), scope(*new VeriScope(nullptr, id)),
          unit(new VeriPackage(id, nullptr, &scope))
    {
    }
    ~Package() { delete unit; }
    VeriModuleId *id;
    VeriScope &scope;
    VeriPackage *unit;
};

// A variable with a source location.
struct LocatedVar : VeriVariable {
    LocatedVar(const char *name, LineFileWord linefile) : VeriVariable(Strings::dup(name)) { _linefile = linefile; }
};

// A class: its type identifier, declaring item and scope.
struct Class {
    explicit Class(const char *name, VeriScope *upper = nullptr)
        : id(new VeriTypeId(Strings::dup(name))), item(id), scope(upper, id)
    {
        item.is_class = 1;
        id->SetModuleItem(&item);
    }
    ~Class()
    {
        id->ResetModuleItem();
        delete id;
    }
    VeriTypeId *id;
    TestItem item;
    VeriScope scope;
};

TEST_F(ScopeTest, SecondDeclarationIsRefusedAndForceKeepsBoth)
{
    VeriScope scope(nullptr, nullptr);
    VeriVariable *first = Var("x");
    VeriIdDef *existing = reinterpret_cast<VeriIdDef *>(1);
    EXPECT_EQ(scope.Declare(first, 0, &existing), 1u);
    EXPECT_EQ(existing, nullptr);

    VeriVariable *second = Var("x");
    EXPECT_EQ(scope.Declare(second, 0, &existing), 0u);
    EXPECT_EQ(existing, first);
    EXPECT_EQ(scope.FindLocal("x"), first);
    delete second;   // not entered: still the caller's

    VeriVariable *forced = Var("x");
    EXPECT_EQ(scope.Declare(forced, 1, &existing), 1u);   // entered as a second entry
    EXPECT_EQ(existing, first);
    EXPECT_EQ(scope.FindLocal("x"), forced);
    EXPECT_EQ(scope.GetDeclarations()->Size(), 2u);

    // One identifier is never entered twice (it would be deleted twice).
    VeriScope other(nullptr, nullptr);
    EXPECT_EQ(other.Declare(first, 1, &existing), 0u);
    EXPECT_EQ(other.FindLocal("x"), nullptr);
    EXPECT_EQ(scope.Declare(nullptr), 0u);
}

// A name looked up from deep in units nested in one another that no unit declares passes
// the units on the way by their memos; a memo gives way to a declaration of the name anywhere
// above, to its removal, to an import and to an owner of the name, so that every look-up
// answers what the scopes hold at that moment.
TEST_F(ScopeTest, LookUpThroughNestedUnitsFollowsDeclarationsAndImports)
{
    std::vector<VeriModuleId *> ids;
    std::vector<std::unique_ptr<VeriScope>> units;
    for (unsigned i = 0; i < 8; i++) {
        ids.push_back(new VeriModuleId(Strings::dup(("u" + std::to_string(i)).c_str())));
        units.push_back(std::make_unique<VeriScope>(i ? units.back().get() : nullptr, ids.back()));
    }
    VeriScope *deep = units.back().get();
    VeriVariable *x = Var("x");
    for (unsigned round = 0; round < 2; round++) {
        EXPECT_EQ(deep->Find("x"), nullptr) << round;
        EXPECT_EQ(units[4]->Find("x"), nullptr) << round;
    }
    ASSERT_TRUE(units[1]->Declare(x));
    EXPECT_EQ(deep->Find("x"), x);
    EXPECT_EQ(units[5]->Find("x"), x);
    VeriVariable *nearer = Var("x");
    ASSERT_TRUE(units[3]->Declare(nearer));
    EXPECT_EQ(deep->Find("x"), nearer);
    EXPECT_EQ(units[2]->Find("x"), x);
    ASSERT_TRUE(units[3]->Undeclare(nearer));
    ASSERT_TRUE(units[1]->Undeclare(x));
    delete nearer;
    delete x;
    EXPECT_EQ(deep->Find("x"), nullptr);
    // A package declaring the name, imported into a unit on the way.
    Package p("p");
    VeriVariable *px = Var("x");
    ASSERT_TRUE(p.scope.Declare(px));
    EXPECT_EQ(deep->Find("x"), nullptr);
    units[2]->AddImport(&p.scope, nullptr, nullptr);
    EXPECT_EQ(deep->Find("x"), px);
    // A unit named as the name, when no scope declares it, is the answer.
    EXPECT_EQ(deep->Find("u1"), ids[1]);
    EXPECT_EQ(deep->Find("u6"), ids[6]);
    for (unsigned i = (unsigned)ids.size(); i-- > 0;) {
        units[i].reset();
        delete ids[i];
    }
}

TEST_F(ScopeTest, FullModuleWinsOverExternModuleDeclarations)
{
    struct Case {
        const char *what;
        unsigned older_extern;
        unsigned newer_extern;
        int expect_newer;
    } cases[] = {
        {"newer definition", 0, 0, 1},
        {"newer extern, older definition", 0, 1, 0},
        {"newer definition, older extern", 1, 0, 1},
        {"both extern: the oldest", 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeriScope root(nullptr, nullptr);
        VeriModuleId *older = new VeriModuleId(Strings::dup("m"));
        VeriModuleId *newer = new VeriModuleId(Strings::dup("m"));
        VeriModule older_unit(older, nullptr, nullptr, nullptr, nullptr);
        VeriModule newer_unit(newer, nullptr, nullptr, nullptr, nullptr);
        if (c.older_extern) older_unit.SetQualifier(VERI_EXTERN);
        if (c.newer_extern) newer_unit.SetQualifier(VERI_EXTERN);
        EXPECT_EQ(root.Declare(older), 1u);
        EXPECT_EQ(root.Declare(newer, 1), 1u);   // entered beside the older one
        EXPECT_EQ(root.FindLocal("m"), c.expect_newer ? newer : older);
        root.Undeclare(older);
        root.Undeclare(newer);
    }
}

TEST_F(ScopeTest, ExplicitImportBlocksALocalDeclaration)
{
    Package p("p");
    VeriVariable *px = Var("x");
    p.scope.Declare(px);
    VeriScope m(nullptr, nullptr);
    m.AddImport(&p.scope, "x", nullptr);
    VeriVariable *mine = Var("x");
    VeriIdDef *existing = nullptr;
    EXPECT_EQ(m.Declare(mine, 0, &existing), 0u);
    EXPECT_EQ(existing, px);
    delete mine;
}

TEST_F(ScopeTest, BlockLabelsLandOutsideEmptyRegions)
{
    VeriScope outer(nullptr, nullptr);
    outer.Declare(Var("w"));
    VeriScope middle(1, &outer);
    VeriScope inner(1, &middle);
    // A genvar alone keeps a region empty.
    EXPECT_EQ(inner.Declare(new VeriGenVarId(Strings::dup("g"))), 1u);
    EXPECT_TRUE(inner.IsEmptyScope());

    VeriBlockId *label = new VeriLabelId(Strings::dup("L"));
    EXPECT_EQ(inner.DeclareBlockId(label), 1u);
    EXPECT_EQ(outer.FindLocal("L"), label);
    EXPECT_EQ(middle.GetDeclarations()->Size(), 0u);
    // The label is seen from inside the empty regions.
    EXPECT_EQ(inner.FindLabelThroughEmptyScopes("L"), label);
    EXPECT_EQ(inner.FindLocal("L"), label);

    // Only block identifiers go this way.
    EXPECT_EQ(inner.DeclareBlockId(nullptr), 0u);
    VeriVariable *v = Var("v");
    EXPECT_EQ(inner.DeclareBlockId(v), 0u);
    delete v;

    // Declaring something real ends the emptiness.
    middle.Declare(Var("r"));
    EXPECT_FALSE(middle.IsEmptyScope());
    VeriBlockId *second = new VeriBlockId(Strings::dup("B"));
    EXPECT_EQ(inner.DeclareBlockId(second), 1u);
    EXPECT_EQ(middle.FindLocal("B"), second);
}

// From an empty region a label is found in the nearest enclosing scope that declares the
// name, passing only through empty regions: a scope that is not empty ends the search, with
// or without labels of other names, and a name that is not a label there answers nothing.
TEST_F(ScopeTest, LabelsAreSeenThroughEmptyRegionsOnly)
{
    struct Case {
        const char *what;
        bool middle_empty;       // the region between the outer scope and the empty inner one
        const char *outer_label; // label declared in the outer scope (null: none)
        const char *outer_var;   // variable declared in the outer scope (null: none)
        const char *middle_label;
        const char *middle_var;
        const char *found;       // "outer", "middle" or null
    } cases[] = {
        {"label of the outer scope through an empty region", true, "L", nullptr, nullptr, nullptr, "outer"},
        {"label of the enclosing non-empty region", false, "L", nullptr, "L", nullptr, "middle"},
        {"non-empty region without labels ends the search", false, "L", nullptr, nullptr, "w", nullptr},
        {"non-empty region with another label ends the search", false, "L", nullptr, "K", nullptr, nullptr},
        {"a variable of the name is no label", true, nullptr, "L", nullptr, nullptr, nullptr},
        {"no declaration of the name", true, "K", "w", nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeriScope outer(nullptr, nullptr);
        VeriIdDef *outer_label = c.outer_label ? new VeriLabelId(Strings::dup(c.outer_label)) : nullptr;
        if (outer_label) {
            ASSERT_EQ(outer.Declare(outer_label), 1u);
        }
        if (c.outer_var) {
            ASSERT_EQ(outer.Declare(Var(c.outer_var)), 1u);
        }
        VeriScope middle(c.middle_empty ? 1u : 0u, &outer);
        VeriIdDef *middle_label = c.middle_label ? new VeriLabelId(Strings::dup(c.middle_label)) : nullptr;
        if (middle_label) {
            ASSERT_EQ(middle.Declare(middle_label), 1u);
        }
        if (c.middle_var) {
            ASSERT_EQ(middle.Declare(Var(c.middle_var)), 1u);
        }
        ASSERT_EQ(middle.IsEmptyScope() != 0, c.middle_empty);
        VeriScope inner(1, &middle);
        const VeriIdDef *expected = !c.found ? nullptr : std::string(c.found) == "outer" ? outer_label : middle_label;
        EXPECT_EQ(inner.FindLabelThroughEmptyScopes("L"), expected);
    }
}

TEST_F(ScopeTest, RegionOfALabelTakesItsFirstLabel)
{
    VeriScope outer(nullptr, nullptr);
    VeriLabelId *owner = new VeriLabelId(Strings::dup("S"));
    outer.Declare(owner);
    VeriScope labelled(1, &outer);
    labelled.SetOwner(owner);
    VeriBlockId *first = new VeriBlockId(Strings::dup("a"));
    EXPECT_EQ(labelled.DeclareBlockId(first), 1u);
    EXPECT_EQ(labelled.FindLocal("a"), first);
    EXPECT_FALSE(labelled.IsEmptyScope());
    labelled.SetOwner(nullptr);
}

TEST_F(ScopeTest, DeletingAScopeKeepsChildrenAndUpper)
{
    VeriScope upper(nullptr, nullptr);
    VeriScope *middle = new VeriScope(&upper, nullptr);
    VeriScope child(middle, nullptr);
    middle->Declare(Var("a"));
    middle->Declare(Var("b"));
    ASSERT_TRUE(upper.GetChildren() && upper.GetChildren()->Get(middle));
    EXPECT_EQ(child.Find("a"), middle->FindLocal("a"));

    // Only values saved while the scope lived are compared afterwards: the number of
    // children of upper and the address under which upper lists it.
    const unsigned children_before = upper.GetChildren()->Size();
    const uintptr_t gone = reinterpret_cast<uintptr_t>(upper.GetChildren()->Get(middle));
    delete middle;   // its identifiers go (AddressSanitizer checks), the child stays
    EXPECT_EQ(child.Upper(), nullptr);
    unsigned still_listed = 0;
    if (const Set *children = upper.GetChildren()) {
        SetIterator iter;
        for (iter.First(children); SetItem *item = iter.Item(); iter.Next())
            still_listed += reinterpret_cast<uintptr_t>(item->Key()) == gone;
    }
    EXPECT_EQ(still_listed, 0u);
    EXPECT_EQ(upper.GetChildren() ? upper.GetChildren()->Size() : 0u, children_before - 1);
    EXPECT_EQ(child.Find("a"), nullptr);
    EXPECT_EQ(child.Declare(Var("c")), 1u);
    EXPECT_NE(child.FindLocal("c"), nullptr);
}

TEST_F(ScopeTest, UndeclareAndDirectDeletionLeaveNoEntry)
{
    VeriScope scope(nullptr, nullptr);
    VeriVariable *x = Var("x");
    VeriVariable *y = Var("y");
    scope.Declare(x);
    scope.Declare(y);
    EXPECT_EQ(scope.Undeclare(x), 1u);
    EXPECT_EQ(scope.Undeclare(x), 0u);
    EXPECT_EQ(scope.FindLocal("x"), nullptr);
    delete x;
    delete y;   // leaves the scope's map
    EXPECT_EQ(scope.FindLocal("y"), nullptr);
    EXPECT_EQ(scope.GetDeclarations()->Size(), 0u);
}

TEST_F(ScopeTest, RenamingReKeysTheDeclaration)
{
    Package p("p");
    VeriVariable *x = Var("x");
    p.scope.Declare(x);
    VeriScope user(nullptr, new VeriModuleId(Strings::dup("user")));
    user.AddImport(&p.scope, "x", nullptr);

    const char *renamed = x->SetName("y");
    EXPECT_EQ(p.scope.FindLocal("x"), nullptr);
    EXPECT_EQ(p.scope.FindLocal("y"), x);
    MapItem *entry = p.scope.GetDeclarations()->GetItem("y");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Key(), renamed);
    // The importer's name map follows the new string too.
    const Map *names = static_cast<Map *>(user.GetImports()->GetValue(&p.scope));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->GetItem("x"), nullptr);
    ASSERT_NE(names->GetItem("y"), nullptr);
    EXPECT_EQ(names->GetItem("y")->Key(), renamed);
    EXPECT_EQ(user.Find("y"), x);
    delete user.Owner();
}

// A declaration enters the name under the hash worked out when the identifier was named,
// whichever identifier was named last and however this one got its name: each is found
// by its text afterwards.
TEST_F(ScopeTest, DeclaredNameIsFoundHoweverTheIdentifierWasNamed)
{
    // others: identifiers named after this one, kept alive through the checks.
    struct Case {
        const char *what;
        std::function<VeriIdDef *(std::vector<std::unique_ptr<VeriIdDef>> &others)> make;
        const char *text;
    } cases[] = {
        {"named last", [](auto &) { return Var("n1"); }, "n1"},
        {"another named after it",
         [](auto &others) {
             VeriVariable *id = Var("n2");
             others.emplace_back(Var("other2"));
             return id;
         },
         "n2"},
        {"renamed", [](auto &) {
             VeriVariable *id = Var("n3");
             id->SetName("renamed3");
             return id;
         },
         "renamed3"},
        {"renamed, then another named",
         [](auto &others) {
             VeriVariable *id = Var("n4");
             id->SetName("renamed4");
             others.emplace_back(Var("x4"));
             return id;
         },
         "renamed4"},
        {"another renamed after it",
         [](auto &others) {
             others.emplace_back(Var("a5"));
             VeriVariable *id = Var("n5");
             others.back()->SetName("b5");
             return id;
         },
         "n5"},
        {"named after one of another name was deleted",
         [](auto &) {
             delete Var("gone6");
             return Var("n6");
         },
         "n6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeriScope scope(nullptr, nullptr);
        std::vector<std::unique_ptr<VeriIdDef>> others;
        VeriIdDef *id = c.make(others);
        EXPECT_EQ(VeriIdDef::NameHash(id), StringKeyHash(c.text));
        ASSERT_EQ(scope.Declare(id), 1u);
        EXPECT_EQ(scope.FindLocal(c.text), id);
        EXPECT_EQ(scope.Find(c.text), id);
        VeriIdDef *again = Var(c.text);
        EXPECT_EQ(scope.Declare(again), 0u);   // the second declaration meets the first
        delete again;
    }
}

TEST_F(ScopeTest, FindThroughEnclosingScopes)
{
    VeriScope root(nullptr, nullptr);
    VeriModuleId *top = new VeriModuleId(Strings::dup("top"));
    VeriScope unit(&root, top);
    VeriScope block(&unit, nullptr);
    VeriVariable *a = Var("a"), *b = Var("b"), *c = Var("c"), *shadow = Var("a");
    root.Declare(a);
    unit.Declare(b);
    block.Declare(c);
    struct Case {
        VeriScope *from;
        const char *name;
        VeriIdDef *expected;
    } cases[] = {
        {&block, "c", c}, {&block, "b", b}, {&block, "a", a}, {&block, "top", top},
        {&block, "zz", nullptr}, {&root, "b", nullptr}, {&unit, "c", nullptr}, {&block, nullptr, nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name ? k.name : "(null)");
        EXPECT_EQ(k.from->Find(k.name), k.expected);
    }
    unit.Declare(shadow);   // an inner declaration hides the outer one
    EXPECT_EQ(block.Find("a"), shadow);
    EXPECT_EQ(block.FindUpToUnit("a"), shadow);
    EXPECT_EQ(block.GetContainingModule(), top);
    EXPECT_EQ(block.GetContainingModuleScope(), &unit);
    EXPECT_EQ(block.GetRootScope(), &root);
    delete top;
}

class ConvertedPackage : public VeriPackage {
public:
    ConvertedPackage(VeriIdDef *id, VeriScope *scope) : VeriPackage(id, nullptr, scope) {}
    unsigned IsConvertedPackage() const override { return 1; }
};

// A look-up reports when the asked scope's own entry under the name answered, so that the
// parser may take the identifier's name for the text of the reference; an answer from any
// other route (an upper scope, an import, a with clause, a unit of the name, a converted
// package ignoring case) is not reported so, whatever scope declares it.
TEST_F(ScopeTest, FindTellsWhenTheScopesOwnEntryAnswered)
{
    VeriScope root(nullptr, nullptr);
    VeriModuleId *top = new VeriModuleId(Strings::dup("top"));
    VeriScope unit(&root, top);
    VeriScope block(&unit, nullptr);
    VeriVariable *outer = Var("outer"), *own = Var("own");
    unit.Declare(outer);
    block.Declare(own);
    Package p("p"), q("q");
    VeriVariable *px = Var("x"), *qy = Var("y");
    p.scope.Declare(px);
    q.scope.Declare(qy);
    VeriScope importer(&unit, nullptr);
    VeriVariable *local = Var("local");
    importer.Declare(local);
    importer.AddImport(&p.scope, "x", nullptr);
    importer.AddImport(&q.scope, nullptr, nullptr);
    // A with clause's scope answers before the scope's own entry of the name.
    VeriScope with(nullptr, nullptr), constrained(nullptr, nullptr);
    VeriVariable *member = Var("v"), *shadowed = Var("v");
    with.Declare(member);
    constrained.Declare(shadowed);
    constrained.SetWithScope(&with);
    VeriModuleId *vhdl_id = new VeriModuleId(Strings::dup("vhdl_pkg"));
    VeriScope *converted_scope = new VeriScope(nullptr, vhdl_id);
    ConvertedPackage converted(vhdl_id, converted_scope);
    VeriVariable *width = Var("width");
    converted_scope->Declare(width);
    RuntimeVariables::SetInt("veri_ignore_case_in_converted_veri_package", 1);
    struct Case {
        const char *what;
        VeriScope *from;
        const char *name;
        VeriIdDef *expected;
        unsigned keyed;
    } cases[] = {
        {"own entry", &block, "own", own, 1},
        {"upper scope", &block, "outer", outer, 0},
        {"unit of the name", &block, "top", top, 0},
        {"explicit import", &importer, "x", px, 0},
        {"wildcard import", &importer, "y", qy, 0},
        {"beside imports", &importer, "local", local, 1},
        {"with clause", &constrained, "v", member, 0},
        {"converted package, own case", converted_scope, "width", width, 1},
        {"converted package, other case", converted_scope, "WIDTH", width, 0},
        {"nowhere", &block, "none", nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        unsigned keyed = 0;
        VeriIdDef *found = c.from->FindHashed(c.name, StringKeyHash(c.name), nullptr, nullptr, &keyed);
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(keyed, c.keyed);
        if (keyed) {
            EXPECT_EQ(found->GetDeclaringScope(), c.from);
        }
        EXPECT_EQ(c.from->Find(c.name), found);   // the same answer without the report
    }
    delete top;
}

TEST_F(ScopeTest, FindThroughVeryDeepNesting)
{
    // Far more nested regions than a call per region could take on the stack.
    constexpr unsigned kDepth = 200000;
    VeriScope root(nullptr, nullptr);
    VeriModuleId *outer = new VeriModuleId(Strings::dup("m"));
    VeriModuleId *inner = new VeriModuleId(Strings::dup("m"));
    VeriScope outer_unit(&root, outer);
    VeriScope inner_unit(&outer_unit, inner);
    VeriVariable *top_var = Var("top_var"), *mid_var = Var("mid_var");
    root.Declare(top_var);
    Array scopes(kDepth);
    VeriScope *upper = &inner_unit;
    for (unsigned i = 0; i < kDepth; i++) {
        upper = new VeriScope(upper, nullptr);
        scopes.InsertLast(upper);
        if (i == kDepth / 2) upper->Declare(mid_var);
    }
    struct Case {
        VeriScope *from;
        const char *name;
        VeriIdDef *expected;
    } cases[] = {
        {upper, "top_var", top_var},
        {upper, "mid_var", mid_var},
        {static_cast<VeriScope *>(scopes.At(kDepth / 2 - 1)), "mid_var", nullptr},
        {upper, "m", outer},   // the outermost unit of the name
        {&inner_unit, "m", outer},
        {upper, "nowhere", nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.from->Find(k.name), k.expected);
    }
    for (unsigned i = kDepth; i-- > 0;) delete static_cast<VeriScope *>(scopes.At(i));
    delete inner;
    delete outer;
}

TEST_F(ScopeTest, FindThroughBaseClasses)
{
    Class base("A");
    Class derived("B");
    derived.scope.SetBaseClassScope(&derived.scope);   // refused: not its own base
    EXPECT_EQ(derived.scope.GetBaseClassScope(), nullptr);
    derived.scope.SetBaseClassScope(&base.scope);
    VeriVariable *m = Var("m");
    VeriVariable *named_like_derived = Var("B");
    base.scope.Declare(m);
    base.scope.Declare(named_like_derived);
    VeriScope method(&derived.scope, nullptr);

    EXPECT_EQ(method.Find("m"), m);
    EXPECT_EQ(method.GetContainingClass(), derived.id);
    // A base member named like the class: the class itself unless told otherwise.
    EXPECT_EQ(derived.scope.FindInClassHierarchy("B", nullptr, nullptr, 0), derived.id);
    RuntimeVariables::SetInt("veri_prefer_enclosing_class_over_base_class_members", 0);
    EXPECT_EQ(derived.scope.FindInClassHierarchy("B", nullptr, nullptr, 0), named_like_derived);
}

TEST_F(ScopeTest, FindThroughAVeryLongBaseClassChain)
{
    // Far more base classes than a call per class could take on the stack; each class
    // declares one member.
    constexpr unsigned kDepth = 100000;
    std::vector<std::unique_ptr<Class>> classes;
    std::vector<VeriVariable *> members;
    for (unsigned i = 0; i < kDepth; i++) {
        const std::string n = std::to_string(i);
        classes.push_back(std::make_unique<Class>(("c" + n).c_str()));
        members.push_back(Var(("a" + n).c_str()));
        classes.back()->scope.Declare(members.back());
        if (i) classes.back()->scope.SetBaseClassScope(&classes[i - 1]->scope);
    }
    const VeriScope &last = classes.back()->scope;
    const VeriScope &middle = classes[kDepth / 2]->scope;
    struct Case {
        const VeriScope *from;
        const char *name;
        VeriIdDef *expected;
    } cases[] = {
        {&last, "a0", members.front()},
        {&last, "a50000", members[kDepth / 2]},
        {&last, "a99999", members.back()},
        {&middle, "a99999", nullptr},   // a derived class's member is not seen from its base
        {&last, "nowhere", nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.from->FindInClassHierarchy(k.name, nullptr, nullptr, 0), k.expected);
    }
}

TEST_F(ScopeTest, CircularClassExtensionEndsTheLookup)
{
    Class a("a");
    Class b("b");
    a.scope.SetBaseClassScope(&b.scope);
    b.scope.SetBaseClassScope(&a.scope);
    VeriVariable *in_b = Var("in_b");
    b.scope.Declare(in_b);
    VeriScope method(&a.scope, nullptr);
    EXPECT_EQ(method.Find("in_b"), in_b);
    EXPECT_EQ(method.Find("nowhere"), nullptr);
    EXPECT_EQ(a.scope.FindInClassHierarchy("nowhere", nullptr, nullptr, 1), nullptr);
    int via_import = 0;
    VeriVariable stray(Strings::dup("stray"));
    stray.SetVariableBit25();   // searched deep: through children and base classes
    EXPECT_EQ(a.scope.FindDeclaringScope(&stray, &via_import, 0, nullptr), nullptr);
    EXPECT_EQ(a.scope.FindDeclaringScope(in_b, &via_import, 0, nullptr), &b.scope);
    // A with-clause scope of a class in such a ring ends as well.
    VeriScope with(nullptr, nullptr);
    with.SetWithScope(&a.scope);
    EXPECT_EQ(with.FindLocal("nowhere"), nullptr);
    EXPECT_EQ(with.FindLocal("in_b"), in_b);
}

TEST_F(ScopeTest, WithinClassFollowsExtensionsAndEnclosingClasses)
{
    Class base("base"), derived("derived"), outer("outer"), unrelated("unrelated"), renamed("renamed");
    VeriIdRef base_ref(base.id), derived_ref(derived.id);
    derived.item.base_class = &base_ref;
    VeriScope method(&derived.scope, nullptr);
    Class nested("nested", &outer.scope);
    VeriScope nested_method(&nested.scope, nullptr);
    renamed.item.recorded_name = "unrelated";
    VeriScope renamed_method(&renamed.scope, nullptr);
    struct Case {
        const char *what;
        const VeriScope *from;
        const VeriIdDef *cls;
        unsigned expected;
    } cases[] = {
        {"own class", &method, derived.id, 1},
        {"base class", &method, base.id, 1},
        {"unrelated class", &method, unrelated.id, 0},
        {"enclosing class", &nested_method, outer.id, 1},
        {"by recorded name", &renamed_method, unrelated.id, 1},
        {"outside any class", &unrelated.scope, base.id, 0},
        {"no class", &method, nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.from->IsWithinClass(c.cls), c.expected);
    }
    // A ring of extensions ends the walk.
    base.item.base_class = &derived_ref;
    EXPECT_EQ(method.IsWithinClass(unrelated.id), 0u);
    base.item.base_class = nullptr;
    derived.item.base_class = nullptr;
}

TEST_F(ScopeTest, InterfaceClassWithConflictingBaseParameters)
{
    Class i1("I1"), i2("I2"), j("J");
    VeriParamId *p1 = new VeriParamId(Strings::dup("P"));
    VeriParamId *p2 = new VeriParamId(Strings::dup("P"));
    i1.scope.Declare(p1);
    i2.scope.Declare(p2);
    j.item.SetQualifier(VERI_INTERFACE);
    Array bases(2);
    VeriIdRef r1(i1.id), r2(i2.id);
    bases.InsertLast(&r1);
    bases.InsertLast(&r2);
    j.item.interface_classes = &bases;

    VeriTreeNode at(LineFile::Encode("cls.sv", 4));
    EXPECT_EQ(j.scope.FindInClassHierarchy("P", &at, nullptr, 0), p1);
    EXPECT_EQ(Ids(), std::vector<std::string>{"VERI-2041"});
    EXPECT_EQ(RecordedMessages()[0].text,
              "'P' must be defined in 'J' to resolve conflicting visibilities in multiple base classes");
    RecordedMessages().clear();
    EXPECT_EQ(j.scope.FindInClassHierarchy("P", nullptr, nullptr, 0), p1);   // no node, no message
    EXPECT_TRUE(RecordedMessages().empty());
}

// An identifier taken out of a package and then deleted or renamed while a user's import
// names are keyed by its name string: the keys follow (or go), so that later look-ups read
// no freed string.
TEST_F(ScopeTest, ImportKeysOfAnUndeclaredIdentifierFollowItToItsEnd)
{
    struct Case {
        const char *what;
        unsigned wildcard;   // imported with p::* (noted by a look-up) rather than p::x
        unsigned rename;     // renamed to "z" before it is deleted
    };
    const Case cases[] = {
        {"explicit import, deleted", 0, 0},
        {"wildcard import, deleted", 1, 0},
        {"explicit import, renamed then deleted", 0, 1},
        {"wildcard import, renamed then deleted", 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Package p("p");
        VeriVariable *x = Var("x");
        p.scope.Declare(x);
        VeriModuleId *m = new VeriModuleId(Strings::dup("m"));
        VeriScope user(nullptr, m);
        user.AddImport(&p.scope, c.wildcard ? nullptr : "x", nullptr);
        ASSERT_EQ(user.Find("x"), x);
        const Map *names = static_cast<Map *>(user.GetImports()->GetValue(&p.scope));
        ASSERT_NE(names, nullptr);
        ASSERT_NE(names->GetItem("x"), nullptr);

        EXPECT_EQ(p.scope.Undeclare(x), 1u);
        if (c.rename) {
            const char *renamed = x->SetName("z");
            EXPECT_EQ(names->GetItem("x"), nullptr);
            ASSERT_NE(names->GetItem("z"), nullptr);
            EXPECT_EQ(names->GetItem("z")->Key(), renamed);
        }
        delete x;
        // Every key is read by these look-ups: none may be the freed name.
        EXPECT_EQ(names->GetItem("x"), nullptr);
        EXPECT_EQ(names->GetItem("z"), nullptr);
        EXPECT_EQ(user.Find("x"), nullptr);
        // A new x is seen through the wildcard; the explicit import went with the old one,
        // as it does when a declared identifier is deleted.
        VeriVariable *again = Var("x");
        p.scope.Declare(again);
        EXPECT_EQ(user.Find("x"), c.wildcard ? again : nullptr);
        delete m;
    }
}

// An identifier undeclared and declared again where it was keeps its import keys: deleting
// it later (with its scope) leaves nothing behind.
TEST_F(ScopeTest, RedeclaredIdentifierKeepsItsImportKeys)
{
    Package p("p");
    VeriVariable *x = Var("x");
    p.scope.Declare(x);
    VeriModuleId *m = new VeriModuleId(Strings::dup("m"));
    VeriScope user(nullptr, m);
    user.AddImport(&p.scope, "x", nullptr);
    EXPECT_EQ(p.scope.Undeclare(x), 1u);
    EXPECT_EQ(p.scope.Declare(x), 1u);
    const Map *names = static_cast<Map *>(user.GetImports()->GetValue(&p.scope));
    ASSERT_NE(names->GetItem("x"), nullptr);
    EXPECT_EQ(names->GetItem("x")->Key(), x->Name());
    EXPECT_EQ(user.Find("x"), x);
    delete m;
}

TEST_F(ScopeTest, WildcardImportBecomesExplicit)
{
    Package p("p");
    VeriVariable *x = Var("x");
    p.scope.Declare(x);
    VeriModuleId *m = new VeriModuleId(Strings::dup("m"));
    VeriScope unit(nullptr, m);
    VeriTreeNode import_at(LineFile::Encode("imp.sv", 3));
    unit.AddImport(&p.scope, nullptr, &import_at);
    EXPECT_TRUE(unit.GetDependsOn() && unit.GetDependsOn()->Get(&p.scope));
    EXPECT_TRUE(p.scope.GetDependants() && p.scope.GetDependants()->Get(&unit));

    VeriTreeNode use(LineFile::Encode("imp.sv", 9));
    EXPECT_EQ(unit.Find("x", &use), x);
    const Map *names = static_cast<Map *>(unit.GetImports()->GetValue(&p.scope));
    ASSERT_NE(names->GetItem("x"), nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(names->GetItem("x")->Value()),
              static_cast<uintptr_t>(import_at.Linefile()));
    EXPECT_EQ(VeriNode::GetImportUseCount(x), 1u);
    EXPECT_EQ(unit.FindLocal("x"), x);   // now an explicit import
    EXPECT_EQ(unit.Find("y"), nullptr);
    delete m;
}

// Look-ups pass over a scope's tables for names of a hash group no entry of them ever had.
// The check runs for each of many names (so that every group is met), each held alone by its
// scope and entered by one of four paths in turn; suffix tells the name's other forms apart.
template <class Check> void ForEachGroupAndPath(const char *prefix, Check check)
{
    for (unsigned i = 0; i < 256; i++) {
        const std::string suffix = std::to_string(i);
        const std::string name = prefix + suffix;
        SCOPED_TRACE(name + " path " + std::to_string(i % 4));
        check(i % 4, name, suffix);
    }
}

// A declared name is found in its scope, through a scope below and (in the package itself)
// through a wildcard import; a name never entered is not.
TEST_F(ScopeTest, EveryEnteredNameIsFoundWhateverItsGroup)
{
    enum Path { DECLARED, FORCED, RENAMED, COPIED };
    ForEachGroupAndPath("v", [](unsigned path, const std::string &name, const std::string &suffix) {
        Package p("p");
        if (path == FORCED) {
            p.scope.Declare(Var(name.c_str()));
            EXPECT_EQ(p.scope.Declare(Var(name.c_str()), 1), 1u);
        } else if (path == RENAMED) {
            VeriVariable *v = Var(("t" + suffix).c_str());
            p.scope.Declare(v);
            v->SetName(name.c_str());
        } else {
            p.scope.Declare(Var(name.c_str()));
        }
        VeriMapForCopy map(POINTER_HASH, 2);
        std::unique_ptr<VeriScope> copy(path == COPIED ? VeriScope::CopyScope(&p.scope, map) : nullptr);
        VeriScope &holder = copy ? *copy : p.scope;
        VeriScope inner(&holder, nullptr);
        VeriModuleId *m = new VeriModuleId(Strings::dup("m"));
        VeriScope user(nullptr, m);
        user.AddImport(&p.scope, nullptr, nullptr);

        VeriIdDef *id = holder.FindLocal(name.c_str());
        ASSERT_NE(id, nullptr);
        EXPECT_STREQ(id->Name(), name.c_str());
        EXPECT_EQ(inner.Find(name.c_str()), id);
        if (!copy) {
            EXPECT_EQ(user.Find(name.c_str()), id);
        }
        const std::string absent = "u" + suffix;
        EXPECT_EQ(holder.FindLocal(absent.c_str()), nullptr);
        EXPECT_EQ(inner.Find(absent.c_str()), nullptr);
        EXPECT_EQ(user.Find(absent.c_str()), nullptr);
        delete m;
    });
}

// The same for a name imported by name: imported so, made explicit by a wildcard look-up,
// renamed in its package after the import, or in a copy of the importing scope.
TEST_F(ScopeTest, EveryNameImportedByNameIsFoundWhateverItsGroup)
{
    enum Path { NAMED, THROUGH_WILDCARD, RENAMED, COPIED };
    ForEachGroupAndPath("n", [](unsigned path, const std::string &name, const std::string &suffix) {
        Package p("p");
        VeriVariable *v = Var(path == RENAMED ? ("t" + suffix).c_str() : name.c_str());
        p.scope.Declare(v);
        VeriModuleId *m = new VeriModuleId(Strings::dup("m"));
        VeriScope user(nullptr, m);
        if (path == THROUGH_WILDCARD) {
            user.AddImport(&p.scope, nullptr, nullptr);
            EXPECT_EQ(user.Find(name.c_str()), v);
        } else {
            user.AddImport(&p.scope, v->Name(), nullptr);
        }
        if (path == RENAMED) v->SetName(name.c_str());
        VeriMapForCopy map(POINTER_HASH, 2);
        std::unique_ptr<VeriScope> copy(path == COPIED ? VeriScope::CopyScope(&user, map) : nullptr);
        VeriScope &importer = copy ? *copy : user;

        EXPECT_EQ(importer.FindLocal(name.c_str()), v);
        EXPECT_EQ(importer.FindLocal(("u" + suffix).c_str()), nullptr);
        copy.reset();
        delete m;
    });
}

TEST_F(ScopeTest, ReferenceAboveTheWildcardImport)
{
    struct Case {
        const char *what;
        const char *use_file;
        unsigned use_line;
        unsigned check;
        int found;
    } cases[] = {
        {"above the import", "imp.sv", 1, 1, 0},
        {"below the import", "imp.sv", 5, 1, 1},
        {"above, check off", "imp.sv", 1, 0, 1},
        {"from another file", "other.sv", 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Package p("p"), q("q");
        VeriVariable *x = Var("x"), *z = Var("z");
        p.scope.Declare(x);
        q.scope.Declare(z);
        // p passes on q's z by an explicit export.
        p.scope.AddImport(&q.scope, "z", nullptr);
        p.scope.AddExport(&q.scope, "z", nullptr);
        VeriScope unit(nullptr, nullptr);
        VeriTreeNode import_at(LineFile::Encode("imp.sv", 3));
        unit.AddImport(&p.scope, nullptr, &import_at);
        veri_file::SetImportLinefileCheck(c.check);
        VeriTreeNode use(LineFile::Encode(c.use_file, c.use_line));
        EXPECT_EQ(unit.Find("x", &use), c.found ? x : nullptr);
        EXPECT_EQ(unit.Find("z", &use), z);
    }
}

TEST_F(ScopeTest, NameFromTwoWildcardImports)
{
    Package p("p"), q("q");
    VeriVariable *pw = new LocatedVar("w", LineFile::Encode("p.sv", 2));
    VeriVariable *qw = new LocatedVar("w", LineFile::Encode("q.sv", 2));
    VeriVariable *outer_w = Var("w");
    p.scope.Declare(pw);
    q.scope.Declare(qw);
    VeriScope root(nullptr, nullptr);
    root.Declare(outer_w);
    VeriScope unit(&root, nullptr);
    unit.AddImport(&p.scope, nullptr, nullptr);
    unit.AddImport(&q.scope, nullptr, nullptr);

    VeriTreeNode use(LineFile::Encode("amb.sv", 7));
    EXPECT_EQ(unit.Find("w", &use), outer_w);
    EXPECT_TRUE(RecordedMessages().empty());
    EXPECT_EQ(unit.FindWithImportCheck("w", &use, nullptr), outer_w);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"VERI-1390", "VERI-1310", "VERI-1310"}));
    EXPECT_EQ(RecordedMessages()[0].text, "'w' is visible via multiple package imports");
    EXPECT_EQ(RecordedMessages()[0].location, use.Linefile());

    // The expected identifier is taken and recorded as explicit.
    RecordedMessages().clear();
    EXPECT_EQ(unit.FindWithImportCheck("w", &use, pw), pw);
    EXPECT_TRUE(RecordedMessages().empty());
    EXPECT_EQ(unit.FindLocal("w"), pw);
}

TEST_F(ScopeTest, PackagesImportingEachOtherEndTheLookup)
{
    Package p("p"), q("q");
    VeriVariable *deep = Var("deep");
    q.scope.Declare(deep);
    p.scope.AddImport(&q.scope, nullptr, nullptr);
    q.scope.AddImport(&p.scope, nullptr, nullptr);
    p.scope.AddExport(&q.scope, nullptr, nullptr);
    q.scope.AddExport(&p.scope, nullptr, nullptr);
    // Each package names "n" as an explicit import from the other: a ring.
    static const char n[] = "n";
    static_cast<Map *>(p.scope.GetImports()->GetValue(&q.scope))->Insert(n, nullptr, 0, 0);
    static_cast<Map *>(q.scope.GetImports()->GetValue(&p.scope))->Insert(n, nullptr, 0, 0);

    VeriScope unit(nullptr, nullptr);
    unit.AddImport(&p.scope, nullptr, nullptr);
    EXPECT_EQ(unit.Find("n"), nullptr);
    EXPECT_EQ(p.scope.FindLocal("n"), nullptr);
    EXPECT_EQ(p.scope.FindForImport("n", nullptr, 1), nullptr);
    int via_import = 0;
    VeriVariable stray(Strings::dup("n"));
    EXPECT_EQ(p.scope.FindDeclaringScope(&stray, &via_import, 0, nullptr), nullptr);
    // What one of them really declares is still found through the other.
    EXPECT_EQ(p.scope.Find("deep"), deep);
    EXPECT_EQ(p.scope.FindDeclaringScope(deep, &via_import, 0, nullptr), &q.scope);
}

// A unit identifier with a source location.
struct LocatedModuleId : VeriModuleId {
    LocatedModuleId(const char *name, LineFileWord linefile) : VeriModuleId(Strings::dup(name)) { _linefile = linefile; }
};

TEST_F(ScopeTest, CompilationUnitDeclarationAfterTheReference)
{
    VeriModuleId *cu_id = new VeriModuleId(Strings::dup("$unit_top_sv"));
    VeriScope *cu_scope = new VeriScope(nullptr, cu_id);
    VeriModule cu(cu_id, nullptr, nullptr, nullptr, cu_scope);
    cu.SetCompilationUnit();
    VeriVariable *late = new LocatedVar("late", LineFile::Encode("top.sv", 20));
    cu_scope->Declare(late);

    // module m at line 5, its last item at line 10.
    VeriModuleId *m_id = new LocatedModuleId("m", LineFile::Encode("top.sv", 5));
    VeriScope *m_scope = new VeriScope(cu_scope, m_id);
    Array *items = new Array(1);
    items->InsertLast(new VeriTreeNode(LineFile::Encode("top.sv", 10)));
    VeriModule m(m_id, nullptr, nullptr, items, m_scope);

    struct Case {
        const char *what;
        unsigned mode;
        const char *file;
        unsigned line;   // 0: no reference node
        int found;
    } cases[] = {
        {"inside the unit, before the declaration", 5, "top.sv", 8, 0},
        {"without a reference node", 5, "top.sv", 0, 1},
        {"Verilog 2000", 1, "top.sv", 8, 1},
        {"after the unit's last item", 5, "top.sv", 12, 1},
        {"after the declaration", 5, "top.sv", 25, 1},
        {"another file", 5, "other.sv", 8, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeriNode::SetAnalysisMode(c.mode);
        VeriTreeNode ref(c.line ? LineFile::Encode(c.file, c.line) : 0);
        EXPECT_EQ(cu_scope->FindLocal("late", c.line ? &ref : nullptr, m_scope), c.found ? late : nullptr);
        EXPECT_EQ(m_scope->Find("late", c.line ? &ref : nullptr, m_scope), c.found ? late : nullptr);
    }
    // The unit's own scope and references without a scope see it in any case.
    VeriTreeNode early(LineFile::Encode("top.sv", 8));
    EXPECT_EQ(cu_scope->FindLocal("late", &early, cu_scope), late);
    EXPECT_EQ(cu_scope->FindLocal("late", &early, nullptr), late);
}

TEST_F(ScopeTest, RemovingAPackageDropsTheUnitsThatUseIt)
{
    VeriLibrary work("work");
    Package *p = new Package("p");
    p->scope.Declare(Var("x"));
    // A module of a library that imports p, and one that no library holds.
    VeriModuleId *user_id = new VeriModuleId(Strings::dup("user"));
    VeriScope *user_scope = new VeriScope(nullptr, user_id);
    VeriModule *user = new VeriModule(user_id, nullptr, nullptr, nullptr, user_scope);
    user->SetLibrary(&work);
    user_scope->AddImport(&p->scope, nullptr, nullptr);
    VeriModuleId *loose_id = new VeriModuleId(Strings::dup("loose"));
    VeriScope *loose_scope = new VeriScope(nullptr, loose_id);
    VeriModule loose(loose_id, nullptr, nullptr, nullptr, loose_scope);
    loose_scope->AddImport(&p->scope, "x", nullptr);

    delete p;   // deletes 'user' as well (AddressSanitizer checks the cascade)
    ASSERT_EQ(Ids(), std::vector<std::string>{"VERI-1233"});
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_WARNING);
    EXPECT_EQ(RecordedMessages()[0].text, "re-analyze module 'user' since package 'p' is overwritten or removed");
    // The unit without a library stays, without links to the freed package.
    EXPECT_FALSE(loose_scope->GetDependsOn() && loose_scope->GetDependsOn()->Size());
    EXPECT_EQ(loose_scope->FindLocal("x"), nullptr);
}

// A package converted from VHDL.
TEST_F(ScopeTest, ConvertedPackagesIgnoreCaseWhenAsked)
{
    VeriModuleId *id = new VeriModuleId(Strings::dup("vhdl_pkg"));
    VeriScope *scope = new VeriScope(nullptr, id);
    ConvertedPackage pkg(id, scope);
    VeriVariable *lower = Var("width");
    VeriVariable *escaped = Var("\\Mixed\\");
    scope->Declare(lower);
    scope->Declare(escaped);
    struct Case {
        const char *name;
        unsigned ignore_case;
        VeriIdDef *expected;
    } cases[] = {
        {"width", 0, lower}, {"WIDTH", 0, nullptr}, {"WIDTH", 1, lower}, {"Width", 1, lower},
        {"Mixed", 1, escaped}, {"mixed", 1, nullptr},   // lower-case only: exact lookup
        {"WiDtH_", 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.ignore_case ? " ignoring case" : ""));
        RuntimeVariables::SetInt("veri_ignore_case_in_converted_veri_package", c.ignore_case);
        EXPECT_EQ(scope->FindLocal(c.name), c.expected);
    }
    EXPECT_EQ(scope->FindLocalIgnoreCase("WIDTH"), lower);
}

TEST_F(ScopeTest, RemovingAUsedUnitCutsTheDependency)
{
    Package *p = new Package("p");
    p->scope.Declare(Var("x"));
    VeriScope unit(nullptr, nullptr);
    unit.AddImport(&p->scope, nullptr, nullptr);
    ASSERT_TRUE(unit.GetDependsOn() && unit.GetDependsOn()->Get(&p->scope));
    delete p;   // the user keeps no link to the freed package scope
    EXPECT_FALSE(unit.GetDependsOn() && unit.GetDependsOn()->Size());
    EXPECT_FALSE(unit.GetImports() && unit.GetImports()->Size());
    EXPECT_EQ(unit.Find("x"), nullptr);
}

// The unit, subprogram and interface around a scope are remembered from the last walk up (the
// declarations of nested blocks ask one level below each other): every change of an upper
// link or an owner, and a scope freed, is seen by the next question.
TEST_F(ScopeTest, ContainingUnitSubprogramAndInterfaceFollowLinkChanges)
{
    VeriModuleId *top = new VeriModuleId(Strings::dup("top"));
    VeriInterfaceId *bus = new VeriInterfaceId(Strings::dup("bus"));
    VeriTaskId *task = new VeriTaskId(Strings::dup("t"));
    VeriFunctionId *function = new VeriFunctionId(Strings::dup("f"));
    VeriScope unit(nullptr, top), body(&unit, task), b1(&body, nullptr), b2(&b1, nullptr), b3(&b2, nullptr);
    VeriScope bus_unit(nullptr, bus), bus_block(&bus_unit, nullptr);
    std::unique_ptr<VeriScope> mid;
    std::unique_ptr<VeriScope> leaf;
    struct Step {
        const char *change;
        std::function<void()> apply;
        VeriScope *asked;
        VeriIdDef *unit, *subprogram, *interface;
    };
    const Step steps[] = {
        {"leaf first", [] {}, &b3, top, task, nullptr},
        {"one level up", [] {}, &b2, top, task, nullptr},
        {"below the last asked", [] {}, &b3, top, task, nullptr},
        {"moved into the interface", [&] { b2.SetUpper(&bus_block); }, &b3, bus, nullptr, bus},
        {"moved back under a function", [&] { b1.SetOwner(function); b2.SetUpper(&b1); }, &b3, top, function, nullptr},
        {"owner taken away", [&] { b1.SetOwner(nullptr); }, &b3, top, task, nullptr},
        {"two more levels", [&] { mid.reset(new VeriScope(&b3, nullptr)); leaf.reset(new VeriScope(mid.get(), nullptr)); },
         nullptr, top, task, nullptr},
        {"the middle scope freed", [&] { mid.reset(); }, nullptr, nullptr, nullptr, nullptr},
        {"the leaf given an upper", [&] { leaf->SetUpper(&bus_block); }, nullptr, bus, nullptr, bus},
        {"a parent drops its child", [&] { bus_unit.RemoveChildScope(&bus_block); }, &bus_block, nullptr, nullptr, nullptr},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        const VeriScope *asked = step.asked ? step.asked : leaf.get();
        // Each question twice: the second is answered from the memo of the first.
        for (int again = 0; again < 2; again++) {
            EXPECT_EQ(asked->GetContainingModule(), step.unit);
            EXPECT_EQ(asked->GetContainingSubprogram(), step.subprogram);
            EXPECT_EQ(asked->GetContainingInterface(), step.interface);
        }
    }
    leaf.reset();
    delete function;
    delete task;
    delete bus;
    delete top;
}

TEST_F(ScopeTest, ScopeTreeStaysATree)
{
    VeriScope a(nullptr, nullptr);
    VeriScope b(&a, nullptr);
    VeriScope c(&b, nullptr);
    unsigned failures = 0;
    static unsigned *counter;
    counter = &failures;
    KernelAssertHandler previous = SetKernelAssertHandler([](const char *, const char *, unsigned) { (*counter)++; });
    a.SetUpper(&c);   // would close a ring
    SetKernelAssertHandler(previous);
    EXPECT_EQ(failures, 1u);
    EXPECT_EQ(a.Upper(), nullptr);
    c.SetUpper(&a);
    EXPECT_EQ(c.Upper(), &a);
    EXPECT_TRUE(a.GetChildren()->Get(&c));
    EXPECT_FALSE(b.GetChildren() && b.GetChildren()->Get(&c));
}

TEST_F(ScopeTest, DeclaringScopeOfAnIdentifier)
{
    VeriScope root(nullptr, nullptr);
    VeriScope unit(&root, nullptr);
    VeriScope child(&unit, nullptr);
    Class cls("c");
    VeriScope with(&unit, nullptr);
    with.SetWithScope(&cls.scope);
    VeriVariable *in_root = Var("r"), *in_child = Var("k"), *member = Var("m");
    root.Declare(in_root);
    child.Declare(in_child);
    cls.scope.Declare(member);
    int via_import = 0;
    struct Case {
        const char *what;
        VeriScope *from;
        VeriIdDef *id;
        unsigned deep;
        const VeriScope *stop;
        const VeriScope *expected;
    } cases[] = {
        {"enclosing scope", &child, in_root, 0, nullptr, &root},
        {"stops at the stop scope", &unit, in_root, 0, &unit, nullptr},
        {"child only when searched deep", &unit, in_child, 0, nullptr, nullptr},
        {"child, deep", &unit, in_child, 1, nullptr, &child},
        {"class of a with-clause", &with, member, 0, nullptr, &cls.scope},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.deep) static_cast<VeriVariable *>(c.id)->SetVariableBit25();
        EXPECT_EQ(c.from->FindDeclaringScope(c.id, &via_import, 0, c.stop), c.expected);
    }
    EXPECT_EQ(via_import, 0);

    Package p("p");
    VeriVariable *px = Var("px");
    p.scope.Declare(px);
    child.AddImport(&p.scope, "px", nullptr);
    EXPECT_EQ(child.FindDeclaringScope(px, &via_import, 0, nullptr), &p.scope);
    EXPECT_EQ(via_import, 1);
}

TEST_F(ScopeTest, CountingGenerateScopes)
{
    VeriModuleId *top = new VeriModuleId(Strings::dup("top"));
    VeriScope unit(nullptr, top);
    VeriBlockId *g1 = new VeriBlockId(Strings::dup("gen_1"));
    g1->SetOriginalName("gen");
    VeriBlockId *g2 = new VeriBlockId(Strings::dup("gen"));
    unit.Declare(g1);
    unit.Declare(g2);
    VeriScope s1(&unit, g1), s2(&unit, g2), unnamed(&unit, nullptr), plain(&unit, nullptr);
    s1.SetGenerateScope();
    s2.SetGenerateScope();
    unnamed.SetGenerateScope();
    VeriVariable *inside = Var("gen");
    unnamed.Declare(inside);
    plain.Declare(Var("gen"));   // not a generate scope: not counted
    Map hits(POINTER_HASH);
    EXPECT_EQ(unit.CountInGenerateChildScopes("gen", &hits, nullptr), 3u);
    EXPECT_TRUE(hits.GetItem(g1) && hits.GetItem(g2) && hits.GetItem(inside));
    EXPECT_EQ(unit.CountInGenerateChildScopes("gen", nullptr, &s1), 2u);
    EXPECT_EQ(unit.CountInGenerateChildScopes("gen", nullptr, &unit), 0u);
    // Climbing counts the enclosing scopes (the one climbed from excluded) up to the unit.
    VeriScope block(&s2, nullptr);
    EXPECT_EQ(block.CountGenerateScopeMatches("gen", nullptr, nullptr, 0), 0u);
    EXPECT_EQ(block.CountGenerateScopeMatches("gen", nullptr, nullptr, 1), 2u);
    EXPECT_EQ(unit.CountGenerateScopeMatches("gen", nullptr, nullptr, 1), 3u);
    delete top;
}

TEST_F(ScopeTest, QueriesOverTheRegionTree)
{
    VeriTaskId *task = new VeriTaskId(Strings::dup("t"));
    VeriModuleId *top = new VeriModuleId(Strings::dup("top"));
    VeriScope unit(nullptr, top);
    unit.Declare(task);
    VeriScope body(&unit, task);
    VeriScope gen(&body, nullptr);
    gen.SetGenerateScope();
    VeriScope leaf(&gen, nullptr);
    VeriVariable *v = Var("v");
    leaf.Declare(v);

    EXPECT_EQ(leaf.GetContainingSubprogram(), task);
    EXPECT_EQ(leaf.GetGenerateScope(), &gen);
    EXPECT_EQ(body.GetGenerateScope(), nullptr);
    EXPECT_TRUE(unit.ContainsOwner(task));
    EXPECT_FALSE(gen.ContainsOwner(task));
    EXPECT_EQ(body.FindInUnnamedChildScopes("v"), v);
    EXPECT_EQ(unit.FindInUnnamedChildScopes("v"), nullptr);   // the task's body has a real name
    EXPECT_EQ(body.FindInUnnamedChildScopesIgnoreCase("V"), v);

    Set ids(POINTER_HASH);
    unit.CollectAllIds(&ids);
    EXPECT_EQ(ids.Size(), 3u);   // top, t, v
    EXPECT_TRUE(ids.Get(top) && ids.Get(task) && ids.Get(v));

    // A unit nested in this one is collected by CollectAllIds, not by CollectModuleIds.
    VeriModuleId *nested = new VeriModuleId(Strings::dup("nested"));
    VeriScope nested_scope(&gen, nested);
    VeriVariable *w = Var("w");
    nested_scope.Declare(w);
    Set all(POINTER_HASH), own(POINTER_HASH), inner(POINTER_HASH);
    unit.CollectAllIds(&all);
    leaf.CollectModuleIds(&own, nullptr);   // the unit of leaf: top
    body.CollectModuleIds(&inner, nested);  // only what lies in 'nested'
    EXPECT_EQ(all.Size(), 5u);
    EXPECT_TRUE(all.Get(nested) && all.Get(w));
    EXPECT_EQ(own.Size(), 1u);   // v: leaf holds it, the scopes above leaf are not walked
    EXPECT_TRUE(own.Get(v));
    EXPECT_EQ(inner.Size(), 0u); // body lies in top, so nothing below it is entered
    Set from_unit(POINTER_HASH);
    unit.CollectModuleIds(&from_unit, nullptr);
    EXPECT_EQ(from_unit.Size(), 3u);   // top, t, v; not nested or w
    EXPECT_FALSE(from_unit.Get(nested) || from_unit.Get(w));
    delete nested;
    Map decls(STRING_HASH);
    body.CollectDeclarations(&decls);
    EXPECT_EQ(decls.GetValue("v"), v);
    EXPECT_TRUE(body.HasOnlyBlockIds());
    EXPECT_FALSE(unit.HasOnlyBlockIds());
    delete top;
}

// Every lookup and declaration answers null or 0 for a null name or id, and the walks
// ignore a null target.
TEST_F(ScopeTest, NullArgumentsAreIgnored)
{
    VeriModuleId *top = new VeriModuleId(Strings::dup("top"));
    VeriScope unit(nullptr, top);
    VeriScope empty(1u, &unit);
    VeriScope inner(1u, &empty);
    unit.Declare(Var("x"));
    EXPECT_EQ(inner.FindLocal(nullptr), nullptr);
    EXPECT_EQ(inner.FindLocalExact(nullptr, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(inner.FindLocalIgnoreCase(nullptr), nullptr);
    EXPECT_EQ(inner.Find(nullptr), nullptr);
    EXPECT_EQ(inner.FindWithImportCheck(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(inner.FindInClassHierarchy(nullptr, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(inner.FindUpToUnit(nullptr), nullptr);
    EXPECT_EQ(inner.FindLabelThroughEmptyScopes(nullptr), nullptr);
    EXPECT_EQ(unit.FindInUnnamedChildScopes(nullptr), nullptr);
    EXPECT_EQ(unit.FindInUnnamedChildScopesIgnoreCase(nullptr), nullptr);
    EXPECT_EQ(inner.FindDeclaringScope(nullptr, nullptr, 1, nullptr), nullptr);
    EXPECT_EQ(unit.CountGenerateScopeMatches(nullptr, nullptr, nullptr, 1), 0u);
    EXPECT_EQ(inner.Declare(nullptr), 0u);
    EXPECT_EQ(inner.DeclareBlockId(nullptr), 0u);
    EXPECT_EQ(inner.Undeclare(nullptr), 0u);
    EXPECT_EQ(inner.IsWithinClass(nullptr), 0u);
    inner.AddImport(nullptr, "x", nullptr);
    inner.AddExport(nullptr, "x", nullptr);
    EXPECT_EQ(inner.GetImports(), nullptr);
    EXPECT_EQ(inner.GetExports(), nullptr);
    inner.CollectAllIds(nullptr);
    inner.CollectModuleIds(nullptr, nullptr);
    inner.CollectDeclarations(nullptr);
    delete top;
}

// A with-scope that leads back to the scope being searched (itself, or a ring of two
// constraint scopes) ends the lookup: the names of both stay visible, a missing one is
// null.
TEST_F(ScopeTest, WithScopeRingEndsTheLookup)
{
    VeriScope self(nullptr, nullptr);
    self.SetWithScope(&self);
    VeriVariable *y = Var("y");
    self.Declare(y);
    EXPECT_EQ(self.FindLocal("y"), y);
    EXPECT_EQ(self.FindLocal("z"), nullptr);
    EXPECT_EQ(self.Find("z"), nullptr);

    VeriScope a(nullptr, nullptr), b(nullptr, nullptr);
    a.SetWithScope(&b);
    b.SetWithScope(&a);
    VeriVariable *in_a = Var("in_a");
    VeriVariable *in_b = Var("in_b");
    a.Declare(in_a);
    b.Declare(in_b);
    EXPECT_EQ(a.FindLocal("in_b"), in_b);   // the with-scope comes first
    EXPECT_EQ(a.FindLocal("in_a"), in_a);
    EXPECT_EQ(b.FindLocal("in_a"), in_a);
    EXPECT_EQ(a.FindLocal("none"), nullptr);
}

// A scope with many wildcard imports answers through an index of what they show; each row
// is asked with a few imports and with many, and both must answer alike.
TEST_F(ScopeTest, ManyWildcardImportsAnswerAsFew)
{
    enum Where { IN_ONE, IN_TWO, RE_EXPORTED, DECLARED_LATER, IMPORTED_LATER, RENAMED_LATER, REMOVED_LATER, NOWHERE };
    struct Case {
        const char *what;
        Where where;
    } cases[] = {
        {"declared in one package", IN_ONE},
        {"declared in two packages: ambiguous", IN_TWO},
        {"re-exported by a package", RE_EXPORTED},
        {"declared in a package after the first look-ups", DECLARED_LATER},
        {"its package imported after the first look-ups", IMPORTED_LATER},
        {"a package's declaration renamed to it", RENAMED_LATER},
        {"its declaration deleted after it was found", REMOVED_LATER},
        {"declared in no package", NOWHERE},
    };
    for (const Case &c : cases) {
        for (unsigned count : {3u, 40u}) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(count) + " packages");
            RecordedMessages().clear();
            std::vector<std::unique_ptr<Package>> packages;
            std::vector<VeriVariable *> fillers;
            for (unsigned k = 0; k < count; k++) {
                packages.push_back(std::make_unique<Package>(("f" + std::to_string(k)).c_str()));
                fillers.push_back(Var(("a" + std::to_string(k)).c_str()));
                packages.back()->scope.Declare(fillers.back());
            }
            Package source("source"), late("late");
            VeriVariable *z = Var("z");
            source.scope.Declare(z);
            VeriScope root(nullptr, nullptr);
            VeriVariable *outer = Var("w");
            root.Declare(outer);
            VeriScope unit(&root, nullptr);
            VeriScope &middle = packages[count / 2]->scope;
            VeriIdDef *expected = outer;
            VeriVariable *w = nullptr;
            if (c.where == IN_ONE || c.where == IN_TWO || c.where == REMOVED_LATER) {
                middle.Declare(w = new LocatedVar("w", LineFile::Encode("p.sv", 2)));
                expected = w;
            }
            if (c.where == IN_TWO) {
                packages.back()->scope.Declare(new LocatedVar("w", LineFile::Encode("q.sv", 2)));
                expected = outer;
            }
            if (c.where == RE_EXPORTED) {
                middle.AddImport(&source.scope, "z", nullptr);
                middle.AddExport(&source.scope, "z", nullptr);
            }
            for (const auto &package : packages) unit.AddImport(&package->scope, nullptr, nullptr);
            // A line of its own for each run: the printer says an error once per location.
            VeriTreeNode use(LineFile::Encode("use.sv", count));
            // First look-ups: every filler name through its own package.
            for (unsigned k = 0; k < count; k++) EXPECT_EQ(unit.Find(fillers[k]->Name(), &use), fillers[k]);
            EXPECT_EQ(unit.Find("w", &use), expected);
            switch (c.where) {
            case DECLARED_LATER: middle.Declare(w = Var("w")), expected = w; break;
            case IMPORTED_LATER:
                late.scope.Declare(w = Var("w"));
                unit.AddImport(&late.scope, nullptr, nullptr);
                expected = w;
                break;
            case RENAMED_LATER:
                fillers[1]->SetName("w");
                expected = fillers[1];
                break;
            case REMOVED_LATER:
                delete w;
                expected = outer;
                break;
            default: break;
            }
            EXPECT_EQ(unit.Find("w", &use), expected);
            EXPECT_EQ(unit.Find("z", &use), c.where == RE_EXPORTED ? z : nullptr);
            EXPECT_EQ(unit.Find(fillers[0]->Name(), &use), fillers[0]);
            EXPECT_EQ(unit.FindLocal("w"), expected == outer ? nullptr : expected);
            EXPECT_EQ(unit.FindWithImportCheck("w", &use, nullptr), expected);
            if (c.where == IN_TWO) {
                ASSERT_FALSE(RecordedMessages().empty());
                EXPECT_EQ(RecordedMessages()[0].text, "'w' is visible via multiple package imports");
            } else {
                EXPECT_TRUE(RecordedMessages().empty());
            }
        }
    }
}

} // namespace
