// Checker instances in tree construction as a library: their connections made explicit and
// the checker's formals bound to the actuals (by position, name, '.name' and '.*', defaults
// kept), the faults of their connections, and every formal unbound after the release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "HierTreeNode.h"
#include "Message.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "hier_tree.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

class HierTreeChecker : public ::testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override
    {
        hier_tree::Delete();
        ResetReader();
    }

    void Analyze(const std::string &text)
    {
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("checker.sv", text).c_str(), SYSTEM_VERILOG, "work", 1);
        messages = collector.Take();
    }

    static VeriModule *Unit(const char *name) { return veri_file::GetModule(name, 1, "work"); }

    // The instance id named name of the unit's instantiations.
    static const VeriIdDef *Instance(const VeriModule *unit, const char *name)
    {
        const Array *items = unit ? unit->GetItems() : nullptr;
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
            const Array *insts = item ? item->GetInstances() : nullptr;
            for (unsigned k = 0; insts && k < insts->Size(); k++) {
                const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(k));
                if (inst && inst->Name() && std::string(inst->Name()) == name) return inst;
            }
        }
        return nullptr;
    }

    static const VeriIdDef *Formal(const VeriModule *checker, unsigned k)
    {
        return static_cast<const VeriIdDef *>(checker->GetPorts()->At(k));
    }

    // The identifier the formal's actual refers to, or null.
    static const VeriIdDef *BoundTo(const VeriIdDef *formal)
    {
        const VeriExpression *actual = formal->GetActualType();
        return actual ? actual->GetId() : nullptr;
    }

    std::vector<std::string> messages;
};

const char *const kDesign = "checker chk(logic a, logic b, logic c = 1'b1);\n  assert property (a |-> b);\nendchecker\n"
                            "module top (input x, input b, input y);\n"
                            "  chk star(.a(x), .*);\n  chk four(x, b, x, y);\n  chk pos(y, x);\n  chk dot(.b, .a(y));\n"
                            "  chk nodot(.a, .b(b));\n  chk other(.a(x), .q(b));\nendmodule\n";

// .* binds the formals not named to their namesakes (b) and leaves a defaulted one (c); the
// answer holds the connection made for b only. Positional and .name connections bind as
// written; a fourth positional one is reported once; a .name nothing answers is reported; a
// name the checker does not declare is skipped. After the release no formal is bound.
TEST_F(HierTreeChecker, ConnectionsBindAndRelease)
{
    Analyze(kDesign);
    for (const std::string &m : messages) EXPECT_EQ(m.find("ERROR"), std::string::npos) << m;
    VeriModule *chk = Unit("chk");
    VeriModule *top = Unit("top");
    ASSERT_TRUE(chk && top);
    ASSERT_EQ(chk->GetPorts()->Size(), 3u);
    VeriInstanceHierTreeNode node(top, nullptr, nullptr, nullptr, 1);
    const VeriIdDef *x = top->LocalScope()->FindLocal("x");
    const VeriIdDef *b = top->LocalScope()->FindLocal("b");
    const VeriIdDef *y = top->LocalScope()->FindLocal("y");
    struct Case {
        const char *inst;
        std::vector<const VeriIdDef *> bound;  // a, b, c
        unsigned made;
        const char *message;  // the one error, or null
    };
    const Case cases[] = {
        {"star", {x, b, nullptr}, 1, nullptr},
        {"four", {x, b, x}, 0, "'chk' expects 3 arguments"},
        {"pos", {y, x, nullptr}, 0, nullptr},
        {"dot", {y, b, nullptr}, 1, nullptr},
        {"nodot", {nullptr, b, nullptr}, 0, "'a' is not found for implicit .name port connection"},
        {"other", {x, nullptr, nullptr}, 0, nullptr},
    };
    for (const Case &c : cases) {
        const VeriIdDef *inst = Instance(top, c.inst);
        ASSERT_TRUE(inst) << c.inst;
        MessageCollector collector;
        Array *made = hier_tree::ExpandCheckerPortConnects(chk, inst, &node);
        const std::vector<std::string> reported = collector.Take();
        ASSERT_TRUE(made) << c.inst;
        EXPECT_EQ(made->Size(), c.made) << c.inst;
        for (unsigned k = 0; k < 3; k++) EXPECT_EQ(BoundTo(Formal(chk, k)), c.bound[k]) << c.inst << " formal " << k;
        if (c.message) {
            ASSERT_EQ(reported.size(), 1u) << c.inst;
            EXPECT_NE(reported[0].find(c.message), std::string::npos) << c.inst << ": " << reported[0];
        } else {
            EXPECT_TRUE(reported.empty()) << c.inst << ": " << (reported.empty() ? "" : reported[0]);
        }
        hier_tree::ReleaseCheckerPortConnects(chk, made);
        for (unsigned k = 0; k < 3; k++) EXPECT_EQ(Formal(chk, k)->GetActualType(), nullptr) << c.inst << " formal " << k;
    }
    // A unit that is no checker has nothing to expand.
    EXPECT_EQ(hier_tree::ExpandCheckerPortConnects(top, Instance(top, "star"), &node), nullptr);
}

} // namespace
