// Scopes at the end of a region and across design units: the export list of a package,
// walks over dependency links (rings included), package std, extern methods, DPI exports
// and forward typedefs without body, the constraint cache and the implicit AMS parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "parse_fixture.h"
#include "tree_test_support.h"
#include "veri_file.h"

namespace {

VeriVariable *Var(const char *name) { return new VeriVariable(Strings::dup(name)); }

// A package unit that no library holds: identifier, scope and unit.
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

using Strings_ = std::vector<std::string>;

class ScopeRegionTest : public TreeBaseTest {};

// ---- Exports ----

TEST_F(ScopeRegionTest, ExportAllPassesOnImportsAndReportsLocalNames)
{
    Package p("p");
    VeriVariable *a = Var("a");
    VeriVariable *b = Var("b");
    p.scope.Declare(a);
    p.scope.Declare(b);
    Package e("e");
    e.scope.AddImport(&p.scope, "a", nullptr);
    e.scope.AddImport(&p.scope, "b", nullptr);
    // A local 'b' forced in after the import (the parser refuses it, a caller may not).
    VeriVariable *local_b = Var("b");
    ASSERT_EQ(e.scope.Declare(local_b, 1), 1u);
    e.scope.AddExport(nullptr, nullptr, nullptr);
    e.scope.ProcessExports();
    EXPECT_EQ(Texts(), (Strings_{"VERI-1116 'b' is already declared", "VERI-1967 previous declaration of 'b' is from here"}));
    const Map *exported = static_cast<Map *>(e.scope.GetExports()->GetValue(&p.scope));
    ASSERT_NE(exported, nullptr);
    EXPECT_NE(exported->GetItem("a"), nullptr);
    EXPECT_EQ(exported->GetItem("b"), nullptr);
    EXPECT_EQ(e.scope.FindInExports("a"), a);

    // export p::* passes on what was imported from p, explicitly or through use.
    Package w("w");
    w.scope.AddImport(&p.scope, nullptr, nullptr);
    EXPECT_EQ(w.scope.Find("b"), b);   // used: now an explicit import
    w.scope.AddExport(&p.scope, nullptr, nullptr);
    w.scope.ProcessExports();
    EXPECT_EQ(w.scope.FindInExports("b"), b);
    EXPECT_EQ(w.scope.FindInExports("a"), nullptr);
    EXPECT_EQ(RecordedMessages().size(), 2u);
}

class ScopeExportParseTest : public ParseFixture {
protected:
    ScopeExportParseTest() : ParseFixture("exports") {}
};

TEST_F(ScopeExportParseTest, ReExportedNameIsShownToImporters)
{
    auto messages = Analyse("package p; logic a, b; endpackage\n"
                            "package q2; import p::*; export p::a; endpackage\n"
                            "package q5; import p::*; endpackage\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    ASSERT_TRUE(Unit("p") && Unit("q2") && Unit("q5"));
    VeriIdDef *a = Unit("p")->LocalScope()->FindLocal("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Unit("q2")->LocalScope()->FindForImport("a", nullptr, 0), a);
    EXPECT_EQ(Unit("q5")->LocalScope()->FindForImport("a", nullptr, 0), nullptr);
    // Exports settled at the package's end made 'a' an explicit import of q2.
    const Map *names = static_cast<Map *>(Unit("q2")->LocalScope()->GetImports()->GetValue(Unit("p")->LocalScope()));
    EXPECT_NE(names->GetItem("a"), nullptr);
}

class ScopeImportParseTest : public ParseFixture {
protected:
    ScopeImportParseTest() : ParseFixture("imports") {}
};

// A name that a wildcard import only could show is hidden by a local declaration; a name
// imported explicitly, or seen through the wildcard by a reference before, is not. The
// parser reads a declared name as a reference first: that read imports nothing.
TEST_F(ScopeImportParseTest, LocalDeclarationAfterAnImportOfTheName)
{
    struct Case {
        const char *items;      // the body of module m, after which p holds 'b' and 'c'
        unsigned local_b;       // m declares its own 'b'
        unsigned local_c;       // and its own 'c'
        std::vector<std::string> errors;
    } cases[] = {
        {"import p::*; logic b;", 1, 0, {}},
        {"import p::*; wire b;", 1, 0, {}},
        {"import p::*; typedef int b;", 1, 0, {}},
        {"import p::*; parameter b = 1;", 1, 0, {}},
        {"import p::*; logic [3:0] b, c;", 1, 1, {}},
        {"import p::*; parameter b = 1, c = 2;", 1, 1, {}},
        // A subprogram's name is read as a reference before the declaration is known.
        {"import p::*; task b; endtask", 1, 0, {}},
        {"import p::*; function int b(); return 0; endfunction", 1, 0, {}},
        // A name of the package read after the declaration's name, in its dimensions.
        {"import p::*; logic b [$bits(c)];", 1, 0, {}},
        // A loop variable, declared by its use.
        {"import p::*; int a [2]; initial foreach (a[b]) a[b] = 0; logic b;", 1, 0, {}},
        // The other names stay visible through the wildcard.
        {"import p::*; logic b; assign c = b;", 1, 0, {}},
        {"import p::*; assign c = b; logic b;", 0, 0, {"E VERI-1116 'b' is already declared"}},
        {"import p::*; assign c = b; typedef int b;", 0, 0, {"E VERI-1116 'b' is already declared"}},
        {"import p::*; initial c = b; task b; endtask", 0, 0, {"E VERI-1116 'b' is already declared"}},
        {"import p::b; function int b(); return 0; endfunction", 0, 0, {"E VERI-1116 'b' is already declared"}},
        {"import p::b; logic b;", 0, 0, {"E VERI-1116 'b' is already declared"}},
        {"import p::b; parameter b = 1;", 0, 0, {"E VERI-1116 'b' is already declared"}},
        // A method reading a member its class (or a class around it) declares later imports
        // nothing; a read the classes leave to the package does, when the class ends.
        {"import p::*; class k; function logic f(); return b; endfunction logic b; endclass logic b;", 1, 0, {}},
        {"import p::*; class k; class n; function logic f(); return b; endfunction endclass logic b; endclass logic b;",
         1, 0, {}},
        {"import p::*; class k; class n; task t(); b = c; endtask logic b; endclass endclass logic b;", 1, 0, {}},
        {"import p::*; class k; function logic f(); return b | c; endfunction logic b; endclass logic b; assign c = b;",
         1, 0, {}},
        {"import p::*; class k; function logic f(); return b; endfunction endclass logic b;", 0, 0,
         {"E VERI-1116 'b' is already declared"}},
        {"import p::*; class k; class n; function logic f(); return b; endfunction endclass endclass logic b;", 0, 0,
         {"E VERI-1116 'b' is already declared"}},
        {"import p::*; class k; function logic f(); return c; endfunction logic b; endclass logic c;", 0, 0,
         {"E VERI-1116 'c' is already declared"}},
        // Items of the class body read in declaration order.
        {"import p::*; class k; logic a = b; logic b; endclass logic b;", 0, 0, {"E VERI-1116 'b' is already declared"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        ResetReader();
        auto messages =
            Analyse(std::string("package p; logic b, c; endpackage\nmodule m; ") + c.items + " endmodule\n", SYSTEM_VERILOG);
        std::vector<std::string> errors;
        for (const std::string &m : messages)
            if (m.rfind("E ", 0) == 0 && m.find("VERI-1072") == std::string::npos) errors.push_back(m);
        EXPECT_EQ(errors, c.errors) << Join(messages);
        ASSERT_TRUE(Unit("p"));
        if (!c.errors.empty()) {
            // The clash names the imported declaration; the module is not kept.
            EXPECT_EQ(Count(messages, "I VERI-1967 previous declaration of"), 1u) << Join(messages);
            EXPECT_EQ(Unit("m"), nullptr);
            continue;
        }
        ASSERT_TRUE(Unit("m"));
        VeriIdDef *package_b = Unit("p")->LocalScope()->FindLocal("b");
        VeriIdDef *b = Unit("m")->LocalScope()->Find("b");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b != package_b, c.local_b != 0);
        if (c.local_b) {
            EXPECT_EQ(b->GetDeclaringScope(), Unit("m")->LocalScope());
        }
        VeriIdDef *c_found = Unit("m")->LocalScope()->Find("c");
        EXPECT_EQ(c_found != Unit("p")->LocalScope()->FindLocal("c"), c.local_c != 0);
    }
}

// Subprogram names bind upward to declarations anywhere in the scope: a call before the
// local task or function of a package subprogram's name imports nothing and is bound to the
// local one when the unit closes; a call with no local declaration keeps the package's.
TEST_F(ScopeImportParseTest, CallBeforeLocalSubprogramOfAPackageName)
{
    struct Case {
        const char *items;  // the body of module m; p holds task b and function c
        unsigned local_b, local_c;
        std::vector<std::string> errors;
    } cases[] = {
        {"import p::*; initial b(); task b; endtask", 1, 0, {}},
        {"import p::*; initial b; task b; endtask", 1, 0, {}},
        {"import p::*; int x; initial x = c(); function int c(); return 1; endfunction", 0, 1, {}},
        {"import p::*; initial begin : blk b(); end task b; endtask", 1, 0, {}},
        {"import p::*; function int f(int a); return c() + a; endfunction function int c(); return 1; endfunction", 0, 1, {}},
        {"import p::*; int x; initial begin b(); x = c(); end task b; endtask function int c(); return 2; endfunction", 1, 1, {}},
        // Initial values and default arguments are read when their declarations close.
        {"import p::*; int x = c(); function int c(); return 1; endfunction", 0, 1, {}},
        {"import p::*; localparam int P = c() + 1; function int c(); return 1; endfunction", 0, 1, {}},
        {"import p::*; function int f(int a = c()); return a; endfunction function int c(); return 1; endfunction", 0, 1, {}},
        // Without a local declaration the calls keep the package's subprograms.
        {"import p::*; int x; initial begin b(); x = c(); end", 0, 0, {}},
        {"import p::*; int x = c();", 0, 0, {}},
        // An explicit import still clashes with a later declaration.
        {"import p::b; initial b(); task b; endtask", 0, 0, {"E VERI-1116 'b' is already declared"}},
    };
    struct Names : VeriVisitor {
        std::vector<VeriIdDef *> b, c;
        void VisitIdRef(VeriIdRef &node) override
        {
            if (Strings::equal(node.GetName(), "b")) b.push_back(node.GetId());
            if (Strings::equal(node.GetName(), "c")) c.push_back(node.GetId());
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        ResetReader();
        auto messages = Analyse(std::string("package p; task b; endtask function int c(); return 0; endfunction endpackage\n"
                                            "module m; ") + c.items + " endmodule\n",
                                SYSTEM_VERILOG);
        std::vector<std::string> errors;
        for (const std::string &m : messages)
            if (m.rfind("E ", 0) == 0 && m.find("VERI-1072") == std::string::npos) errors.push_back(m);
        EXPECT_EQ(errors, c.errors) << Join(messages);
        if (!c.errors.empty()) {
            EXPECT_EQ(Unit("m"), nullptr);
            continue;
        }
        EXPECT_EQ(Count(messages, "W "), 0u) << Join(messages);
        ASSERT_TRUE(Unit("p") && Unit("m"));
        VeriScope *package = Unit("p")->LocalScope(), *module = Unit("m")->LocalScope();
        VeriIdDef *want_b = c.local_b ? module->FindLocal("b") : package->FindLocal("b");
        VeriIdDef *want_c = c.local_c ? module->FindLocal("c") : package->FindLocal("c");
        ASSERT_TRUE(want_b && want_c);
        Names names;
        Unit("m")->Accept(names);
        for (VeriIdDef *id : names.b) EXPECT_EQ(id, want_b);
        for (VeriIdDef *id : names.c) EXPECT_EQ(id, want_c);
        EXPECT_FALSE(names.b.empty() && names.c.empty());
    }
}

// A call's name is read before its arguments: arguments naming many package items (each an
// import by use) before the local subprogram of the call's name is declared still leave the
// call bound to the local one, and the items to the package.
TEST_F(ScopeImportParseTest, CallWithManyImportedArgumentsBeforeLocalSubprogram)
{
    struct Case {
        unsigned args;     // distinct package names in the call's arguments
        const char *call;  // the call, with @ for the arguments
    } cases[] = {
        {3, "initial x = c(@);"}, {15, "initial x = c(@);"}, {16, "initial x = c(@);"},
        {17, "initial x = c(@);"}, {40, "initial x = c(@);"}, {40, "initial b(@);"},
        {40, "initial begin b(@); x = c(@); end"},
    };
    std::string package = "package p; task b(int a); endtask function int c(int a); return a; endfunction\n";
    for (unsigned i = 0; i < 40; i++) package += "  int n" + std::to_string(i) + ";\n";
    package += "endpackage\n";
    for (const Case &c : cases) {
        std::string sum;
        for (unsigned i = 0; i < c.args; i++) sum += (i ? " + n" : "n") + std::to_string(i);
        std::string call = c.call;
        for (size_t at; (at = call.find('@')) != std::string::npos;) call.replace(at, 1, sum);
        const std::string source = package + "module m; import p::*; int x; " + call +
                                   " task b(int a); endtask function int c(int a); return a + 1; endfunction endmodule\n";
        SCOPED_TRACE(call);
        ResetReader();
        auto messages = Analyse(source, SYSTEM_VERILOG);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        ASSERT_TRUE(Unit("p") && Unit("m"));
        VeriScope *module = Unit("m")->LocalScope(), *pkg = Unit("p")->LocalScope();
        struct Names : VeriVisitor {
            VeriScope *module, *pkg;
            unsigned calls = 0, items = 0, wrong = 0;
            void VisitIdRef(VeriIdRef &node) override
            {
                const char *name = node.GetName();
                if (Strings::equal(name, "b") || Strings::equal(name, "c")) {
                    calls++;
                    if (node.GetId() != module->FindLocal(name)) wrong++;
                } else if (name && name[0] == 'n') {
                    items++;
                    if (node.GetId() != pkg->FindLocal(name)) wrong++;
                }
            }
        } names;
        names.module = module;
        names.pkg = pkg;
        Unit("m")->Accept(names);
        EXPECT_GT(names.calls, 0u);
        EXPECT_GE(names.items, c.args);
        EXPECT_EQ(names.wrong, 0u);
    }
}

// Reads of package names between a declared name's read and its declaration (a header list
// of ports that a package holds too, dimensions naming many package constants) leave the
// declaration hiding the package item of its name, however many there are.
TEST_F(ScopeImportParseTest, ManyImportsByUseBeforeTheDeclarationTheyPrecede)
{
    struct Case {
        unsigned names;  // package constants k0... the construct reads
        unsigned ports;  // 1: the module's header ports are named k0...; 0: a declaration of v
    } cases[] = {{4, 1}, {16, 1}, {17, 1}, {40, 1}, {4, 0}, {16, 0}, {17, 0}, {40, 0}};
    for (const Case &c : cases) {
        std::string package = "package p; int v;";
        for (unsigned i = 0; i < c.names; i++) package += " localparam int k" + std::to_string(i) + " = 1;";
        package += " endpackage\n";
        std::string module, list, sum;
        for (unsigned i = 0; i < c.names; i++) {
            list += (i ? ", k" : "k") + std::to_string(i);
            sum += (i ? " + k" : "k") + std::to_string(i);
        }
        if (c.ports) {
            module = "module m import p::*; (" + list + ");";
            for (unsigned i = 0; i < c.names; i++) module += " input k" + std::to_string(i) + ";";
        } else {
            module = "module m; import p::*; int v [" + sum + "];";
        }
        module += " endmodule\n";
        SCOPED_TRACE(module);
        ResetReader();
        auto messages = Analyse(package + module, SYSTEM_VERILOG);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        ASSERT_TRUE(Unit("p") && Unit("m"));
        VeriScope *scope = Unit("m")->LocalScope();
        const char *declared = c.ports ? "k0" : "v";
        VeriIdDef *id = scope->Find(declared);
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->GetDeclaringScope(), scope);
    }
}

// A class's members are visible in its whole body: a method reading a member declared after
// it reads the member, not what an import or an enclosing scope showed when it was read.
TEST_F(ScopeImportParseTest, MethodReadsMemberDeclaredLaterInItsClass)
{
    struct Case {
        const char *items;  // the body of module m; p holds task b and int c
        const char *member_of;  // the class whose member every read of 'b' must be bound to
    } cases[] = {
        {"import p::*; class k; function int f(); return b; endfunction int b; endclass", "k"},
        {"import p::*; class k; task t(); b = 1; endtask int b; endclass", "k"},
        {"int b; class k; function int f(); return b + 1; endfunction int b; endclass", "k"},
        {"import p::*; class k; class n; function int f(); return b; endfunction endclass int b; endclass", "k"},
        {"import p::*; class k; int b; endclass class j; function int f(); return c + b; endfunction byte b; endclass", "j"},
    };
    struct Reads : VeriVisitor {
        std::vector<VeriIdDef *> b;
        void VisitIdRef(VeriIdRef &node) override
        {
            if (Strings::equal(node.GetName(), "b")) b.push_back(node.GetId());
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        ResetReader();
        auto messages = Analyse(std::string("package p; task b; endtask int c; endpackage\nmodule m; ") + c.items +
                                    " endmodule\n",
                                SYSTEM_VERILOG);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        ASSERT_TRUE(Unit("m"));
        VeriIdDef *klass = Unit("m")->LocalScope()->FindLocal(c.member_of);
        ASSERT_TRUE(klass && klass->LocalScope());
        VeriIdDef *member = klass->LocalScope()->FindLocal("b");
        ASSERT_NE(member, nullptr);
        Reads reads;
        Unit("m")->Accept(reads);
        ASSERT_FALSE(reads.b.empty());
        for (VeriIdDef *id : reads.b) EXPECT_EQ(id, member);
    }
}

// A name read through wildcard imports is answered by the package that declares it or
// passes it on, whichever packages before it neither declare nor pass on anything of the
// name; a name none of them answers is not declared.
TEST_F(ScopeImportParseTest, WildcardImportsAnswerFromThePackageThatHoldsTheName)
{
    struct Case {
        const char *items;  // the body of module m, which reads 'x' through its imports
        const char *owner;  // the package whose 'x' is read; null for none
        std::vector<std::string> errors;
    } cases[] = {
        {"import r::*; import p::*;", "p", {}},
        {"import p::*; import r::*;", "p", {}},
        {"import r::*; import q::*;", "p", {}},   // q passes p's 'x' on
        {"import r::*; import s::*;", "s", {}},
        {"import r::*;", nullptr, {"E VERI-1128 'x' is not declared"}},
    };
    const char *packages = "package p; logic x; endpackage\n"
                           "package q; import p::*; export p::x; endpackage\n"
                           "package r; logic y; endpackage\n"
                           "package s; int x; endpackage\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        ResetReader();
        auto messages = Analyse(std::string(packages) + "module m; " + c.items + " logic z; assign z = x; endmodule\n",
                                SYSTEM_VERILOG);
        std::vector<std::string> errors;
        for (const std::string &m : messages)
            if (m.rfind("E ", 0) == 0 && m.find("VERI-1072") == std::string::npos) errors.push_back(m);
        EXPECT_EQ(errors, c.errors) << Join(messages);
        if (!c.owner) continue;
        ASSERT_TRUE(Unit("m") && Unit(c.owner));
        VeriIdDef *x = Unit(c.owner)->LocalScope()->FindLocal("x");
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(Unit("m")->LocalScope()->Find("x"), x);
    }
}

// ---- Dependency walks ----

TEST_F(ScopeRegionTest, DependencyWalksVisitEachScopeOnceOverRings)
{
    Package a("a"), b("b"), c("c"), d("d");
    a.scope.DependsOn(&b.scope);
    b.scope.DependsOn(&c.scope);
    c.scope.DependsOn(&a.scope);   // a ring
    c.scope.DependsOn(&d.scope);
    Set scopes(POINTER_HASH, 2);
    EXPECT_EQ(a.scope.CollectUsedScopes(&scopes), 1u);
    EXPECT_EQ(scopes.Size(), 4u);
    EXPECT_EQ(a.scope.CollectUsedScopes(&scopes), 0u);   // already there
    EXPECT_EQ(scopes.Size(), 4u);
    // The units, each after the units it uses: d, c, b, then a.
    Set units(POINTER_HASH, 2), visited(POINTER_HASH, 2);
    a.scope.CollectDependencies(&units, &visited);
    ASSERT_EQ(units.Size(), 4u);
    EXPECT_EQ(units.GetAt(0), d.unit);
    EXPECT_EQ(units.GetAt(3), a.unit);

    // A long chain does not ride on the call stack.
    std::vector<Package *> chain;
    for (unsigned i = 0; i < 20000; i++) {
        chain.push_back(new Package("x"));
        if (i) chain[i - 1]->scope.DependsOn(&chain[i]->scope);
    }
    Set long_walk(POINTER_HASH, 2);
    chain[0]->scope.CollectUsedScopes(&long_walk);
    EXPECT_EQ(long_walk.Size(), 20000u);
    for (Package *x : chain) delete x;
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(ScopeRegionTest, NestedUnitDependenciesLeaveOutTheNestedUnits)
{
    Package p("p");
    VeriModuleId *outer_id = new VeriModuleId(Strings::dup("outer"));
    VeriScope outer(nullptr, outer_id);
    VeriScope block(&outer, nullptr);
    VeriModuleId *inner_id = new VeriModuleId(Strings::dup("inner"));
    VeriScope inner(&block, inner_id);
    inner.AddImport(&p.scope, nullptr, nullptr);
    Set scopes(POINTER_HASH, 2);
    outer.CollectNestedUnitDependencies(&scopes);
    EXPECT_EQ(scopes.Size(), 1u);
    EXPECT_TRUE(scopes.Get(&p.scope));
    // Packages answer nothing.
    Set none(POINTER_HASH, 2);
    p.scope.CollectNestedUnitDependencies(&none);
    EXPECT_EQ(none.Size(), 0u);
    delete inner_id;
    delete outer_id;
}

TEST_F(ScopeRegionTest, RemovingAnImportedNameTakesTheFirstMapThatHoldsIt)
{
    Package p("p");
    VeriVariable *x = Var("x");
    p.scope.Declare(x);
    Package q("q");
    q.scope.Declare(Var("y"));
    VeriScope unit(nullptr, nullptr);
    VeriScope inner(&unit, nullptr);
    unit.AddImport(&p.scope, "x", nullptr);
    inner.AddImport(&q.scope, "y", nullptr);   // imports of its own, without 'x'
    EXPECT_EQ(inner.RemoveImportedName(x), 1u);
    EXPECT_EQ(inner.RemoveImportedName(x), 0u);
    EXPECT_EQ(unit.RemoveImportedName(nullptr), 0u);
}

// ---- Package std ----

TEST_F(ScopeRegionTest, PackageStdIsImportedSilentlyWhenThere)
{
    VeriScope scope(nullptr, nullptr);
    scope.ImportStdPackage();   // no library std: nothing, and none is made
    EXPECT_EQ(scope.GetImports(), nullptr);
    EXPECT_EQ(veri_file::GetLibrary("std", 0, 1), nullptr);

    VeriLibrary *std_library = veri_file::GetLibrary("std", 1, 1);
    VeriModuleId *std_id = new VeriModuleId(Strings::dup("std"));
    VeriScope *std_scope = new VeriScope(nullptr, std_id);
    VeriPackage *std_unit = new VeriPackage(std_id, nullptr, std_scope);
    ASSERT_TRUE(std_library->AddModule(std_unit, 1));
    std_scope->Declare(Var("process"));

    VeriScope unit(nullptr, nullptr);
    VeriScope inner(&unit, nullptr);
    unit.ImportStdPackage();
    EXPECT_TRUE(unit.GetImports() && unit.GetImports()->GetValue(std_scope));
    EXPECT_EQ(inner.ImportsStdPackage(), 1u);
    EXPECT_EQ(unit.UsesStdPackage(), 0u);   // a wildcard alone is no use
    EXPECT_NE(inner.Find("process"), nullptr);
    EXPECT_EQ(unit.UsesStdPackage(), 1u);
    EXPECT_EQ(std_scope->IsInStdPackage(), 1u);
    EXPECT_EQ(unit.IsInStdPackage(), 0u);
    EXPECT_TRUE(RecordedMessages().empty());
    unit.NoLongerDependsOn(std_scope, 1);
    veri_file::RemoveAllModules();
}

// ---- End of region ----

// A declaring item with the answers the end-of-region checks ask.
class RegionItem : public TestItem {
public:
    RegionItem(VeriIdDef *id, VeriScope *scope) : TestItem(id, scope) {}
    unsigned IsDPIDecl() const override { return dpi_kind ? 1 : 0; }
    unsigned GetDPIKind() const override { return dpi_kind; }
    unsigned IsTaskDecl() const override { return is_task; }
    unsigned IsFunctionDecl() const override { return is_function; }
    unsigned IsConstraintDecl() const override { return is_constraint; }
    Array *GetItems() const override { return items; }
    unsigned dpi_kind = 0, is_task = 0, is_function = 0, is_constraint = 0;
    Array *items = nullptr;   // not owned
};

TEST_F(ScopeRegionTest, ExternMethodsAndConstraintPrototypesWithoutBody)
{
    VeriModuleId *unit_id = new VeriModuleId(Strings::dup("pkg"));
    VeriScope unit(nullptr, unit_id);
    VeriTypeId *class_id = new VeriTypeId(Strings::dup("c"));
    unit.Declare(class_id);
    VeriScope class_scope(&unit, class_id);
    RegionItem class_item(class_id, &class_scope);
    class_item.is_class = 1;
    class_id->SetModuleItem(&class_item);

    // f: an extern prototype never defined; g: defined out of the class (its identifier
    // now points at the body); k: an extern constraint without block.
    struct Method {
        VeriFunctionId *id;
        VeriScope *scope;
        RegionItem *prototype;
    };
    auto method = [&](const char *name) {
        VeriFunctionId *id = new VeriFunctionId(Strings::dup(name));
        class_scope.Declare(id);
        VeriScope *scope = new VeriScope(&class_scope, id);
        RegionItem *prototype = new RegionItem(id, scope);
        prototype->is_function = 1;
        prototype->SetQualifier(VERI_EXTERN);
        id->SetModuleItem(prototype);
        return Method{id, scope, prototype};
    };
    Method f = method("f"), g = method("g");
    VeriScope g_body_scope(&unit, nullptr);
    RegionItem g_body(g.id, &g_body_scope);
    g_body.is_function = 1;
    g.id->SetModuleItem(&g_body);
    VeriVariable *k = Var("k");
    class_scope.Declare(k);
    RegionItem k_item(k, nullptr);
    k_item.is_constraint = 1;
    k_item.SetQualifier(VERI_EXTERN);
    VeriVariable *k2 = Var("k2");
    class_scope.Declare(k2);
    k2->SetHasConstraintBlock();
    RegionItem k2_item(k2, nullptr);
    k2_item.is_constraint = 1;
    k2_item.SetQualifier(VERI_EXTERN);

    Array items(4);
    for (RegionItem *item : {f.prototype, g.prototype, &k_item, &k2_item}) items.InsertLast(item);
    items.InsertLast(nullptr);
    class_item.items = &items;

    unit.CheckIncompleteDeclarations();
    EXPECT_EQ(Texts(), (Strings_{"VERI-2136 body of extern method 'f' is never defined",
                                 "VERI-2279 constraint block is never defined for explicit constraint prototype 'k'"}));
    for (Method m : {f, g}) {
        m.id->ResetModuleItem();
        delete m.prototype;
        delete m.scope;
    }
    g.id->ResetModuleItem();
    class_id->ResetModuleItem();
    delete unit_id;
}

TEST_F(ScopeRegionTest, DpiExportWithoutBodyInItsScope)
{
    VeriScope unit(nullptr, nullptr);
    VeriFunctionId *f = new VeriFunctionId(Strings::dup("f"));
    unit.Declare(f);
    VeriScope f_scope(&unit, f);
    RegionItem decl(f, &f_scope);
    decl.dpi_kind = VERI_EXPORT;
    f->SetModuleItem(&decl);
    // An imported one is no export.
    VeriTaskId *t = new VeriTaskId(Strings::dup("t"));
    unit.Declare(t);
    VeriScope t_scope(&unit, t);
    RegionItem t_decl(t, &t_scope);
    t_decl.dpi_kind = VERI_IMPORT;
    t->SetModuleItem(&t_decl);
    unit.CheckIncompleteDeclarations();
    EXPECT_EQ(Texts(), (Strings_{"VERI-2092 body of 'f' was not found in the scope where export DPI is declared"}));
    f->ResetModuleItem();
    t->ResetModuleItem();
}

TEST_F(ScopeRegionTest, DpiNamesMayBeImportedAgainButExportedOnce)
{
    struct Step {
        const char *name;
        unsigned kind;
        unsigned result;
        unsigned errors_after;
    };
    const Step steps[] = {
        {"ci", VERI_IMPORT, 1, 0}, {"ci", VERI_IMPORT, 0, 0}, {"ci", VERI_EXPORT, 0, 1}, {"ci", VERI_IMPORT, 0, 2},
        {"ce", VERI_EXPORT, 1, 2}, {"ce", VERI_EXPORT, 0, 3}, {nullptr, VERI_EXPORT, 0, 3},
    };
    VeriScope unit(nullptr, nullptr);
    unsigned line = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name ? s.name : "(null)");
        VeriTreeNode at(LineFile::Encode("dpi.sv", ++line));
        EXPECT_EQ(unit.AddDpiMethod(s.name, s.kind, &at), s.result);
        EXPECT_EQ(RecordedMessages().size(), s.errors_after);
    }
    EXPECT_EQ(Texts()[0], "VERI-2248 DPI export method 'ci' is already defined");
}

TEST_F(ScopeRegionTest, ForwardTypedefAgainstTheEnclosingScope)
{
    VeriScope outer(nullptr, nullptr);
    VeriTypeId *outer_t = new VeriTypeId(Strings::dup("t"));
    outer.Declare(outer_t);
    VeriDataType *logic = new VeriDataType(VERI_LOGIC, 0, nullptr);
    outer_t->SetDataType(logic);
    VeriScope inner(&outer, nullptr);
    VeriTypeId *forward_t = new VeriTypeId(Strings::dup("t"));
    forward_t->SetForwardTypedef();
    inner.Declare(forward_t);
    VeriTypeId *forward_u = new VeriTypeId(Strings::dup("u"));
    forward_u->SetForwardTypedef();
    inner.Declare(forward_u);
    inner.CheckIncompleteDeclarations();
    EXPECT_EQ(Texts(), (Strings_{"VERI-1860 forward typedef 't' is already fully defined", "VERI-1310 't' is declared here",
                                 "VERI-1394 forward typedef 'u' was not defined in the scope where it is declared"}));
    EXPECT_EQ(forward_t->GetEffectiveDataType(), logic);
    forward_t->ResetDataType();
    outer_t->ResetDataType();
    delete logic;
}

// ---- Constraint cache ----

TEST_F(ScopeRegionTest, ConstraintCacheIsFoundFromInnerScopes)
{
    VeriScope unit(nullptr, nullptr);
    VeriScope block(&unit, nullptr);
    VeriScope generate(&unit, nullptr);
    generate.SetGenerateScope();
    int node = 0, other = 0;
    auto constraints = [] {
        Array *a = new Array(1);
        a->InsertLast(new VeriConstraint());
        return a;
    };
    Array *first = constraints();
    unit.AddToConstraintCache(&node, first);
    unit.AddToConstraintCache(&node, constraints());   // the first stays; the second is freed
    unit.AddToConstraintCache(&other, nullptr);
    EXPECT_EQ(block.FindInConstraintCache(&node), first);
    EXPECT_EQ(block.FindInConstraintCache(&other), nullptr);
    EXPECT_EQ(block.FindInConstraintCache(nullptr), nullptr);

    // Reset only moves pointers: the cache of the generate scope stays.
    Map *cache = unit.GetConstraintCache();
    generate.AddToConstraintCache(&other, constraints());
    unit.ResetConstraintCaches(1);
    EXPECT_EQ(unit.GetConstraintCache(), nullptr);
    EXPECT_NE(generate.GetConstraintCache(), nullptr);
    unit.SetConstraintCache(cache);
    unit.DeleteAllConstraintCaches();
    EXPECT_EQ(unit.GetConstraintCache(), nullptr);
    EXPECT_EQ(generate.GetConstraintCache(), nullptr);
}

// ---- AMS system parameters ----

TEST_F(ScopeRegionTest, AmsModuleScopesDeclareTheSystemParameters)
{
    VeriNode::SetAnalysisMode(VERILOG_AMS);
    VeriModuleId *m = new VeriModuleId(Strings::dup("m"));
    VeriScope module(nullptr, m);
    VeriUdpId *u = new VeriUdpId(Strings::dup("u"));
    VeriScope udp(nullptr, u);
    VeriScope block(&module, nullptr);
    VeriNode::SetAnalysisMode(SYSTEM_VERILOG);
    VeriModuleId *s = new VeriModuleId(Strings::dup("s"));
    VeriScope sv_module(nullptr, s);

    const VeriIdDef *mfactor = module.FindLocal("$mfactor");
    ASSERT_NE(mfactor, nullptr);
    EXPECT_TRUE(mfactor->IsParam() && mfactor->IsOverridable());
    EXPECT_EQ(mfactor->GetKind(), static_cast<unsigned>(VERI_PARAMETER));
    ASSERT_EQ(mfactor->GetInitialValue()->GetClassId(), static_cast<unsigned>(ID_VeriRealVal));
    EXPECT_EQ(static_cast<const VeriRealVal *>(mfactor->GetInitialValue())->GetNum(), 1.0);
    for (const char *name : {"$angle", "$hflip", "$vflip", "$xposition", "$yposition"})
        EXPECT_NE(module.FindLocal(name), nullptr) << name;
    EXPECT_EQ(module.GetDeclarations()->Size(), 6u);
    EXPECT_EQ(udp.FindLocal("$mfactor"), nullptr);
    EXPECT_EQ(block.FindLocal("$mfactor"), nullptr);
    EXPECT_EQ(sv_module.FindLocal("$mfactor"), nullptr);
    EXPECT_TRUE(RecordedMessages().empty());
    delete m;
    delete u;
    delete s;
}

} // namespace
