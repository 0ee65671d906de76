// Bind directives at analysis: the trees both forms build, the scope the bound instantiation
// resolves in (the target's, also when the target comes later in the run), the target's
// list of bound instantiations, and what happens to both when one of them is analysed again
// or deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriVisitor.h"
#include "parse_fixture.h"
#include "tree_dump.h"

namespace {

class ResolveBind : public ParseFixture {
protected:
    ResolveBind() : ParseFixture("resolve_bind") {}
};

class Binds : public VeriVisitor {
public:
    std::vector<VeriBindDirective *> found;
    void VisitBindDirective(VeriBindDirective &node) override
    {
        found.push_back(&node);
        VeriVisitor::VisitBindDirective(node);
    }
};

// The directives of a unit (the compilation unit's when the name is null).
std::vector<VeriBindDirective *> BindsOf(VeriModule *unit)
{
    Binds walk;
    if (unit) walk.TraverseNode(unit);
    return walk.found;
}

VeriModule *CompilationUnitHolding(const char *text)
{
    MapIterator iter;
    VeriLibrary *work = veri_file::GetWorkLibrary();
    for (iter.First(work ? work->GetModuleTable() : nullptr); MapItem *item = iter.Item(); iter.Next()) {
        VeriModule *unit = static_cast<VeriModule *>(item->Value());
        if (unit && unit->IsCompilationUnit() && !BindsOf(unit).empty() && DumpTree(unit).find(text) != std::string::npos)
            return unit;
    }
    return nullptr;
}

// The identifier the first actual of the bound instance is bound to.
VeriIdDef *FirstActual(const VeriBindDirective *bind)
{
    const VeriModuleItem *instantiation = bind ? bind->GetInstantiation() : nullptr;
    const Array *insts = instantiation ? instantiation->GetIds() : nullptr;
    const VeriIdDef *inst = insts && insts->Size() ? static_cast<VeriIdDef *>(insts->At(0)) : nullptr;
    const Array *connects = inst ? inst->GetPortConnects() : nullptr;
    const VeriExpression *connect = connects && connects->Size() ? static_cast<VeriExpression *>(connects->At(0)) : nullptr;
    const VeriExpression *actual = connect ? connect->GetConnection() : nullptr;
    return actual ? actual->GetId() : nullptr;
}

unsigned Holds(const VeriModule *target, const VeriBindDirective *bind)
{
    const Array *bound = target ? target->GetBoundInstantiations() : nullptr;
    unsigned n = 0;
    for (unsigned i = 0; bound && i < bound->Size(); i++) n += bound->At(i) == bind->GetInstantiation();
    return n;
}

const char *kLeaf = "module chk(input logic a); endmodule\nmodule leaf; endmodule\n";

// Every form finds its target and binds the actual 'x' to the target's own declaration
// (the holder declares an 'x' of its own to tell the two apart); a bind of a whole unit is
// recorded with it, a bind of one instance is not.
TEST_F(ResolveBind, BoundInstantiationResolvesInTheTargetScope)
{
    const char *target = "module m;\n  logic x;\n  leaf u1();\nendmodule\n";
    struct Case {
        const char *name;
        const char *before;   // files analysed before the target, one a string
        const char *after;    // a file analysed after the target, or null
        const char *holder;   // the unit holding the directive (null: the compilation unit)
        unsigned recorded;    // the target lists the bound instantiation
    };
    const Case cases[] = {
        {"root_after_target", nullptr, "logic x;\nbind m chk c(.a(x));\n", nullptr, 1},
        {"root_before_target", "logic x;\nbind m chk c(.a(x));\n", nullptr, nullptr, 1},
        {"unit_name_and_instances", nullptr, "bind m : u1 chk c(.a(x));\n", nullptr, 1},
        {"inside_a_module", nullptr, "module top;\n  logic x;\n  m u();\n  bind m chk c(.a(x));\nendmodule\n", "top", 1},
        {"instance_of_the_holder", nullptr, "module top;\n  logic x;\n  m u();\n  bind u chk c(.a(x));\nendmodule\n",
         "top", 0},
        {"module_before_its_target", "module top;\n  logic x;\n  bind m chk c(.a(x));\nendmodule\n", nullptr, "top", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetReader();
        std::vector<std::string> messages = Analyse(kLeaf, SYSTEM_VERILOG);
        if (c.before) {
            std::vector<std::string> more = Analyse(c.before, SYSTEM_VERILOG);
            messages.insert(messages.end(), more.begin(), more.end());
        }
        std::vector<std::string> more = Analyse(target, SYSTEM_VERILOG);
        messages.insert(messages.end(), more.begin(), more.end());
        if (c.after) {
            more = Analyse(c.after, SYSTEM_VERILOG);
            messages.insert(messages.end(), more.begin(), more.end());
        }
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        EXPECT_EQ(Count(messages, "VERI-2561"), 0u) << Join(messages);
        VeriModule *m = Unit("m");
        ASSERT_NE(m, nullptr);
        VeriModule *holder = c.holder ? Unit(c.holder) : CompilationUnitHolding("BindDirective");
        ASSERT_NE(holder, nullptr);
        std::vector<VeriBindDirective *> binds = BindsOf(holder);
        ASSERT_EQ(binds.size(), 1u);
        VeriIdDef *x = FirstActual(binds[0]);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x, m->LocalScope()->FindLocal("x"));
        EXPECT_EQ(Holds(m, binds[0]), c.recorded);
        // The instance targets of the unit-name form resolve inside the target.
        if (binds[0]->GetBindTargetName()) {
            const VeriExpression *u1 = static_cast<VeriExpression *>(binds[0]->GetTargetInstances()->At(0));
            EXPECT_EQ(u1->GetId(), m->LocalScope()->FindLocal("u1"));
        }
    }
}

// A target analysed again with a changed body takes the directive over (its names follow the
// new declarations); a holder analysed again without the directive leaves the target's list
// empty. Under the sanitizers nothing points into a deleted unit afterwards.
TEST_F(ResolveBind, AnalysingEitherSideAgainKeepsTheLinksSound)
{
    std::vector<std::string> messages = Analyse(kLeaf, SYSTEM_VERILOG);
    messages = Analyse("module m;\n  logic x;\nendmodule\n", SYSTEM_VERILOG);
    messages = Analyse("module top;\n  bind m chk c(.a(x), .a(fresh));\nendmodule\n", SYSTEM_VERILOG);
    VeriModule *top = Unit("top");
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(BindsOf(top).size(), 1u);
    VeriBindDirective *bind = BindsOf(top)[0];
    EXPECT_EQ(Holds(Unit("m"), bind), 1u);

    // The target again, changed: the directive follows the new unit.
    messages = Analyse("module m;\n  logic x;\n  logic y;\nendmodule\n", SYSTEM_VERILOG);
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->LocalScope()->FindLocal("y"), nullptr);
    ASSERT_EQ(Unit("top"), top);
    EXPECT_EQ(Holds(m, bind), 1u);
    EXPECT_EQ(FirstActual(bind), m->LocalScope()->FindLocal("x"));
    EXPECT_NE(DumpTree(top).find("IdRef x"), std::string::npos);

    // The holder again, without the directive: the target lists nothing.
    messages = Analyse("module top;\nendmodule\n", SYSTEM_VERILOG);
    ASSERT_NE(Unit("top"), nullptr);
    const Array *bound = m->GetBoundInstantiations();
    EXPECT_EQ(bound ? bound->Size() : 0u, 0u);
}

// Both forms build their directive with the written targets and the bound instantiation;
// with veri_ignore_bind_constructs set nothing is left.
TEST_F(ResolveBind, BothFormsBuildTheirDirective)
{
    struct Case {
        const char *item;
        unsigned ignore;
        const char *dump;   // the directive's dump, or null for none
    };
    const Case cases[] = {
        {"bind m chk c(.a(x));", 0,
         "(BindDirective (IdRef m) (ModuleInstantiation (IdRef chk) (InstId c (PortConnect a (IdRef x)))))"},
        {"bind m : u1, u2[1] chk c(.a(x)), d(.a(x));", 0,
         "(BindDirective m (IdRef u1) (IndexedId (IdRef u2) (IntVal 1)) (ModuleInstantiation (IdRef chk) "
         "(InstId c (PortConnect a (IdRef x))) (InstId d (PortConnect a (IdRef x)))))"},
        {"bind m chk c(.a(x));", 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        ResetReader();
        RuntimeVariables::SetInt("veri_ignore_bind_constructs", c.ignore);
        std::vector<std::string> messages =
            Analyse(std::string(kLeaf) + "module m;\n  logic x;\n  leaf u1(), u2[0:1]();\nendmodule\nmodule top;\n  " +
                        c.item + "\nendmodule\n",
                    SYSTEM_VERILOG);
        RuntimeVariables::SetInt("veri_ignore_bind_constructs", 0);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        std::vector<VeriBindDirective *> binds = BindsOf(Unit("top"));
        if (!c.dump) {
            EXPECT_TRUE(binds.empty());
            continue;
        }
        ASSERT_EQ(binds.size(), 1u);
        EXPECT_EQ(DumpTree(binds[0]), c.dump);
    }
}

// Damaged directives are refused with a syntax error, their scope and the values on the
// stack are freed (the sanitizers check), and the analysis goes on to the next unit.
TEST_F(ResolveBind, DamagedDirectivesRestoreTheScope)
{
    const char *items[] = {
        "bind m chk c(.a(x);",
        "bind m : chk c(.a(x));",
        "bind m chk c(.a(x)) , ;",
        "bind m : u1, chk ;",
    };
    for (const char *item : items) {
        SCOPED_TRACE(item);
        ResetReader();
        std::vector<std::string> messages =
            Analyse(std::string(kLeaf) + "module m;\n  logic x;\nendmodule\nmodule top;\n  " + item +
                        "\n  wire after;\nendmodule\nmodule later;\n  wire z;\nendmodule\n",
                    SYSTEM_VERILOG);
        EXPECT_GE(Count(messages, "syntax error"), 1u) << Join(messages);
    }
}

} // namespace
