// What resolution leaves for later passes to read: the index types it gives foreach loop
// variables, and the unit an instantiation finds (a nested unit before any library, a uselib
// library before the work library, the libraries as they are when asked).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "Array.h"
#include "RuntimeVariables.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "parse_fixture.h"
#include "test_tmpdir.h"

namespace {

class ResolveLookup : public ParseFixture {
protected:
    ResolveLookup() : ParseFixture("resolve_lookup") {}
};

class FirstForeach : public VeriVisitor {
public:
    VeriForeach *found = nullptr;
    void VisitForeach(VeriForeach &node) override
    {
        if (!found) found = &node;
    }
};

class FirstInstantiation : public VeriVisitor {
public:
    VeriModuleInstantiation *found = nullptr;
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        if (!found) found = &node;
    }
};

// The loop variable of a foreach over each kind of array: its type token, and whether a
// declaration of the index type was made for it.
TEST_F(ResolveLookup, ForeachLoopVariablesTakeTheIndexType)
{
    struct Case {
        const char *declaration;
        unsigned type;          // the variable's type token (through its declaration when made)
        unsigned implicit;      // declarations made for the loop variables
        const char *message;    // an expected message, or null
    };
    const Case cases[] = {
        {"int aa [string];", VERI_STRING, 1, nullptr},
        {"int aa [int];", VERI_INT, 1, nullptr},
        {"int aa [4];", VERI_INT, 0, nullptr},
        {"logic [7:0] aa [$];", VERI_INT, 0, nullptr},
        // Element and array types named by typedefs are followed; a type parameter still
        // leaves the array's own dimension.
        {"typedef struct packed { logic [3:0] f; } s_t;\n  s_t aa [3];", VERI_INT, 0, nullptr},
        {"typedef int map_t [string];\n  map_t aa;", VERI_STRING, 1, nullptr},
        {"parameter type T = logic [3:0];\n  T aa [3];", VERI_INT, 0, nullptr},
        {"int aa [*];", 0, 0, "wildcard indexed associative array 'aa' is not allowed in foreach loop"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.declaration);
        ResetReader();
        std::vector<std::string> messages =
            Analyse(std::string("module m;\n  ") + c.declaration + "\n  initial foreach (aa[k]) $display(k);\nendmodule\n",
                    SYSTEM_VERILOG);
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
            continue;
        }
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        VeriModule *m = Unit("m");
        ASSERT_NE(m, nullptr);
        FirstForeach walk;
        walk.TraverseNode(m);
        ASSERT_NE(walk.found, nullptr);
        VeriForeach *loop = walk.found;
        ASSERT_NE(loop->GetLoopIndexes(), nullptr);
        VeriIdDef *k = static_cast<VeriIdDef *>(loop->GetLoopIndexes()->At(0));
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(k->IsForeachIndexVariable());
        EXPECT_EQ(k->GetNetKind(), (unsigned)VERI_VAR);
        const unsigned type = k->GetDataType() ? k->GetDataType()->GetType() : k->GetType();
        EXPECT_EQ(type, c.type);
        const unsigned made = loop->GetImplicitDecls() ? loop->GetImplicitDecls()->Size() : 0;
        EXPECT_EQ(made, c.implicit);
        // A second run (the variable-usage pass runs it too) makes nothing new.
        loop->ResolveLoopVariables(m->LocalScope(), 0);
        EXPECT_EQ(loop->GetImplicitDecls() ? loop->GetImplicitDecls()->Size() : 0, made);
    }
}

// A unit declared inside the instantiating unit is found before the work library's unit of
// the same name.
TEST_F(ResolveLookup, NestedUnitBeforeTheLibrary)
{
    std::vector<std::string> messages = Analyse(
        "module sub; wire outer_marker; endmodule\n"
        "module top;\n  module sub; wire inner_marker; endmodule\n  sub u();\nendmodule\n"
        "module other;\n  sub v();\nendmodule\n",
        SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    struct Case {
        const char *unit;
        const char *marker;
    };
    for (const Case &c : {Case{"top", "inner_marker"}, Case{"other", "outer_marker"}}) {
        SCOPED_TRACE(c.unit);
        VeriModule *unit = Unit(c.unit);
        ASSERT_NE(unit, nullptr);
        FirstInstantiation walk;
        for (unsigned i = 0; unit->GetItems() && i < unit->GetItems()->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(unit->GetItems()->At(i));
            if (item && !item->IsModule()) walk.TraverseNode(item);
        }
        ASSERT_NE(walk.found, nullptr);
        VeriModule *found = walk.found->GetInstantiatedUnit();
        ASSERT_NE(found, nullptr);
        ASSERT_NE(found->LocalScope(), nullptr);
        EXPECT_NE(found->LocalScope()->FindLocal(c.marker), nullptr);
    }
}

// A unit of a `uselib library (its file read for the unit the directive's items want) is
// found before the work library's unit of the same name; an instantiation the directive does
// not cover still finds the work library's.
TEST_F(ResolveLookup, UselibLibraryBeforeTheWorkLibrary)
{
    const std::string dir = hdlx2_test::MakeTempDir("resolve_uselib");
    ASSERT_EQ(mkdir((dir + "/lib").c_str(), 0755), 0);
    std::ofstream(dir + "/lib/sub.v") << "module sub; wire library_marker; endmodule\n";
    std::vector<std::string> messages = Analyse("module sub; wire work_marker; endmodule\n", SYSTEM_VERILOG);
    std::vector<std::string> more = Analyse("module other; sub v(); endmodule\n`uselib file=" + dir +
                                                "/lib/sub.v\nmodule top;\n  sub u();\nendmodule\n`uselib\n",
                                            SYSTEM_VERILOG);
    messages.insert(messages.end(), more.begin(), more.end());
    veri_file::ResolveUserLibraries();
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    struct Case {
        const char *unit;
        const char *marker;
    };
    for (const Case &c : {Case{"top", "library_marker"}, Case{"other", "work_marker"}}) {
        SCOPED_TRACE(c.unit);
        FirstInstantiation walk;
        walk.TraverseNode(Unit(c.unit));
        ASSERT_NE(walk.found, nullptr);
        VeriModule *found = walk.found->GetInstantiatedUnit();
        ASSERT_NE(found, nullptr);
        ASSERT_NE(found->LocalScope(), nullptr);
        EXPECT_NE(found->LocalScope()->FindLocal(c.marker), nullptr);
    }
    hdlx2_test::RemoveTempDir(dir);
}

// The unit an instantiation found is asked for again in later passes: each change of the
// libraries in between is noticed, and the instantiation finds what a first look-up would.
TEST_F(ResolveLookup, InstantiatedUnitFollowsLibraryChanges)
{
    struct Case {
        const char *change;
        const char *marker;  // of the unit found afterwards; null: none
    };
    const Case cases[] = {
        {"overwritten", "second_marker"},
        {"removed", nullptr},
        {"another renamed into the name", "third_marker"},
        {"renamed away", nullptr},
        {"renamed back", "third_marker"},
        {"deleted", nullptr},
    };
    std::vector<std::string> messages =
        Analyse("module sub; wire first_marker; endmodule\nmodule top;\n  sub u();\nendmodule\n", SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    FirstInstantiation walk;
    walk.TraverseNode(Unit("top"));
    ASSERT_NE(walk.found, nullptr);
    VeriModuleInstantiation *inst = walk.found;
    auto marked = [](const VeriModule *unit, const char *marker) {
        return unit && unit->LocalScope() && unit->LocalScope()->FindLocal(marker);
    };
    ASSERT_TRUE(marked(inst->GetInstantiatedUnit(), "first_marker"));
    VeriLibrary *work = veri_file::GetLibrary("work", 0, 1);
    ASSERT_NE(work, nullptr);
    VeriModule *spare = nullptr;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        const std::string change = c.change;
        if (change == "overwritten") {
            messages = Analyse("module sub; wire second_marker; endmodule\n", SYSTEM_VERILOG);
            ASSERT_EQ(Errors(messages), 0u) << Join(messages);
        } else if (change == "removed") {
            VeriModule *removed = Unit("sub");
            ASSERT_TRUE(work->RemoveModule(removed));
            delete removed;
        } else if (change == "another renamed into the name") {
            messages = Analyse("module spare; wire third_marker; endmodule\n", SYSTEM_VERILOG);
            ASSERT_EQ(Errors(messages), 0u) << Join(messages);
            spare = Unit("spare");
            ASSERT_TRUE(spare && spare->Rename("sub"));
        } else if (change == "renamed away") {
            ASSERT_TRUE(spare->Rename("spare"));
        } else if (change == "renamed back") {
            ASSERT_TRUE(spare->Rename("sub"));
        } else {
            ASSERT_TRUE(work->RemoveModule(spare));
            delete spare;
        }
        // Asked twice: the second answer is the remembered one.
        for (unsigned again = 0; again < 2; again++) {
            VeriModule *found = inst->GetInstantiatedUnit();
            if (c.marker) EXPECT_TRUE(marked(found, c.marker));
            else EXPECT_EQ(found, nullptr);
        }
    }
}

// Instantiations of one name that look in different libraries, neither the work library:
// each finds the unit of its own library, asked in turn and again.
TEST_F(ResolveLookup, SameNameInTwoLibrariesFoundByEachInstantiation)
{
    struct Case {
        const char *library;
        const char *marker;
    };
    const Case cases[] = {{"lib_a", "a_marker"}, {"lib_b", "b_marker"}};
    std::vector<std::string> messages;
    unsigned files = 0;
    for (const Case &c : cases) {
        const std::string text = std::string("module sub; wire ") + c.marker + "; endmodule\nmodule top_" + c.library +
                                 ";\n  sub u1();\n  sub u2();\nendmodule\n";
        MessageCollector collector;
        const std::string path = WriteTempFile("two_libraries" + std::to_string(++files) + ".sv", text);
        veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, c.library, 0);
        for (const std::string &m : collector.Take()) messages.push_back(m);
    }
    // The work library becomes "work" again, which has no unit sub.
    for (const std::string &m : Analyse("module elsewhere; endmodule\n", SYSTEM_VERILOG)) messages.push_back(m);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    // The instantiations of each unit, then asked in turn: u1 of lib_a, u1 of lib_b, u2 ...
    std::vector<VeriModuleInstantiation *> of[2];
    for (unsigned l = 0; l < 2; l++) {
        VeriModule *top = veri_file::GetModule((std::string("top_") + cases[l].library).c_str(), 1, cases[l].library);
        ASSERT_NE(top, nullptr) << cases[l].library;
        const Array *items = top->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
            if (item && item->GetClassId() == ID_VeriModuleInstantiation)
                of[l].push_back(static_cast<VeriModuleInstantiation *>(item));
        }
        // Each looks in its unit's library after the work library.
        for (VeriModuleInstantiation *inst : of[l]) inst->SetLibrary(veri_file::GetLibrary(cases[l].library));
        ASSERT_EQ(of[l].size(), 2u) << cases[l].library;
    }
    std::vector<std::pair<VeriModuleInstantiation *, const char *>> asked;
    for (unsigned i = 0; i < 2; i++)
        for (unsigned l = 0; l < 2; l++) asked.push_back({of[l][i], cases[l].marker});
    for (unsigned round = 0; round < 2; round++) {
        for (const auto &[inst, marker] : asked) {
            SCOPED_TRACE(marker);
            VeriModule *found = inst->GetInstantiatedUnit();
            ASSERT_NE(found, nullptr);
            ASSERT_NE(found->LocalScope(), nullptr);
            EXPECT_NE(found->LocalScope()->FindLocal(marker), nullptr);
        }
    }
}

// The prefixes of the selected names in a block, in source order.
class SelectedPrefixes : public VeriVisitor {
public:
    std::vector<VeriIdDef *> ids;
    void VisitSelectedName(VeriSelectedName &node) override
    {
        VeriExpression *prefix = node.GetPrefix();
        ids.push_back(prefix ? prefix->GetId() : nullptr);
    }
};

// A label used by both branches of an if-generate: with generated names on, the else
// branch's label becomes b_0 and the names inside that branch follow it; the then branch
// keeps b. Without naming, both keep their written label.
TEST_F(ResolveLookup, LabelOfTwoBranchesIsSuffixed)
{
    const char *text =
        "module m;\n  parameter P = 1;\n"
        "  if (P) begin : b wire x; wire t = b.x; end else begin : b wire y; wire t = b.y; end\nendmodule\n";
    struct Case {
        unsigned naming;
        const char *then_label;
        const char *else_label;
    };
    const Case cases[] = {{1, "b", "b_0"}, {0, "b", "b"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.naming);
        ResetReader();
        RuntimeVariables::SetInt("veri_create_name_for_unnamed_gen_block", c.naming);
        std::vector<std::string> messages = Analyse(text, SYSTEM_VERILOG);
        RuntimeVariables::SetInt("veri_create_name_for_unnamed_gen_block", 0);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        VeriModule *m = Unit("m");
        ASSERT_NE(m, nullptr);
        VeriModuleItem *cond = nullptr;
        for (unsigned i = 0; m->GetItems() && i < m->GetItems()->Size() && !cond; i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(m->GetItems()->At(i));
            if (item && item->IsGenerateConditional()) cond = item;
        }
        ASSERT_NE(cond, nullptr);
        VeriGenerateConditional *branches = static_cast<VeriGenerateConditional *>(cond);
        VeriModuleItem *then_block = branches->GetThenItem();
        VeriModuleItem *else_block = branches->GetElseItem();
        ASSERT_TRUE(then_block && else_block && then_block->GetId() && else_block->GetId());
        EXPECT_STREQ(then_block->GetId()->Name(), c.then_label);
        EXPECT_STREQ(else_block->GetId()->Name(), c.else_label);
        if (c.naming) {
            EXPECT_STREQ(else_block->GetId()->GetOriginalName(), "b");
        }
        // Each branch's b.<name> is bound to that branch's own label.
        for (VeriModuleItem *block : {then_block, else_block}) {
            SelectedPrefixes walk;
            walk.TraverseNode(block);
            ASSERT_EQ(walk.ids.size(), 1u);
            EXPECT_EQ(walk.ids[0], block->GetId());
        }
    }
}

// The owners of the scopes declaring what each local:: name of a unit is bound to, in source
// order ("-" for an unbound one).
class LocalNameOwners : public VeriVisitor {
public:
    std::vector<std::string> owners;
    void VisitScopeName(VeriScopeName &node) override
    {
        VeriExpression *prefix = node.GetPrefix();
        if (!prefix || prefix->GetKeywordToken() != VERI_LOCAL) return;
        VeriIdDef *id = node.GetId();
        VeriScope *declared_in = id ? id->GetDeclaringScope() : nullptr;
        owners.push_back(declared_in && declared_in->Owner() ? declared_in->Owner()->Name() : "-");
    }
};

// In an inline constraint of a method, local::x is the x the method sees: its own formal, a
// member of its class or a variable around the class, in every constraint form (a set of
// inside or dist included), never the randomised object's member of that name.
TEST_F(ResolveLookup, LocalNameIsWhatTheCallerSees)
{
    struct Case {
        const char *constraint;
        const char *owner;
    };
    const Case cases[] = {
        {"size < local::size;", "gen_c"},
        {"size inside {local::size};", "gen_c"},
        {"size inside {[1:local::size * 2]};", "gen_c"},
        {"size dist {local::size := 1};", "gen_c"},
        {"size != local::prio;", "make"},
        {"size inside {[local::lim:9]};", "m"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.constraint);
        ResetReader();
        std::vector<std::string> messages = Analyse(
            std::string("module m; int lim = 2;\n  class item_c; rand int size, prio, lim; endclass\n"
                        "  class gen_c; int size = 4; item_c it = new;\n"
                        "    function bit make(int prio); return it.randomize() with { ") +
                c.constraint + " }; endfunction\n  endclass\nendmodule\n",
            SYSTEM_VERILOG);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        LocalNameOwners walk;
        walk.TraverseNode(Unit("m"));
        ASSERT_EQ(walk.owners.size(), 1u);
        EXPECT_EQ(walk.owners[0], c.owner);
    }
}

}  // namespace
