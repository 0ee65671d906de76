// The static elaborator as a library: the current elaborator and the elaboration mode over an
// elaborator's life, the tree it builds, a nested entry that elaborates inside the running
// elaborator, and a failed run that leaves the libraries' units in place.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriPseudoTreeNode.h"
#include "VeriStaticElaborator.h"
#include "lex_helpers.h"
#include "test_tmpdir.h"
#include "veri_file.h"

namespace {

class StaticElab : public testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("static_elab");
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override
    {
        ResetReader();
        hdlx2_test::RemoveTempDir(_dir);
    }
    // Analyses the text into library work; false on an analysis error.
    bool Analyse(const std::string &text)
    {
        ResetReader();
        const std::string path = _dir + "/d.sv";
        FILE *f = fopen(path.c_str(), "wb");
        if (!f) return false;
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        const bool ok = veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1) != 0;
        veri_file::EndCompilationUnit();
        return ok;
    }
    static VeriModule *Unit(const char *name) { return veri_file::GetModule(name, 1, "work"); }
    std::string _dir;
};

const char kDesign[] = "module leaf(input a, output y); assign y = a; endmodule\n"
                       "module mid(input a, output y); wire b; leaf l1(a, b); leaf l2(b, y); endmodule\n"
                       "module top(input a, output y); mid m(a, y); endmodule\n"
                       "module other; endmodule\n";

TEST_F(StaticElab, LifeOfAnElaborator)
{
    ASSERT_TRUE(Analyse(kDesign));
    MessageCollector messages;
    const int mode_before = VeriNode::IsStaticElabMode();
    {
        Array tops(2);
        tops.InsertLast(Unit("top"));
        tops.InsertLast(Unit("other"));
        VeriStaticElaborator elaborator(&tops, nullptr);
        EXPECT_EQ(VeriStaticElaborator::GetCurrent(), &elaborator);
        EXPECT_TRUE(VeriNode::IsStaticElabMode());
        EXPECT_EQ(elaborator.Run(), 1u);
        Array out(2);
        elaborator.GetTopModules(&out);
        ASSERT_EQ(out.Size(), 2u);
        EXPECT_EQ(out.At(0), Unit("top"));
        EXPECT_EQ(out.At(1), Unit("other"));
        // Every unit the design uses, once, in walk order; the shared leaf is walked once.
        const Array *used = elaborator.GetUsedUnits();
        ASSERT_TRUE(used);
        std::vector<std::string> names;
        for (unsigned i = 0; i < used->Size(); i++) names.push_back(static_cast<VeriModule *>(used->At(i))->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"top", "mid", "leaf", "other"}));
    }
    EXPECT_EQ(VeriStaticElaborator::GetCurrent(), nullptr);
    EXPECT_EQ(VeriNode::IsStaticElabMode(), mode_before);
    EXPECT_EQ(VeriStaticElaborator::_instance_depth, 0u);
}

TEST_F(StaticElab, TreeOfTheTop)
{
    ASSERT_TRUE(Analyse(kDesign));
    MessageCollector messages;
    VeriStaticElaborator elaborator(Unit("top"), nullptr);
    VeriPseudoTreeNode *top = elaborator.CreateTopNodes(Unit("top"));
    ASSERT_TRUE(top);
    ASSERT_EQ(top->ChildCount(), 1u);
    const VeriPseudoTreeNode *mid = top->FindChild("m");
    ASSERT_TRUE(mid);
    EXPECT_EQ(mid->GetUnit(), Unit("mid"));
    EXPECT_EQ(mid->GetParent(), top);
    EXPECT_EQ(mid->GetDepth(), 1u);
    // The second instance of the parameterless leaf shares the first's node.
    ASSERT_EQ(mid->ChildCount(), 1u);
    char *path = mid->GetChild(0)->GetHierarchicalPath();
    EXPECT_STREQ(path, "top.m.l1");
    Strings::free(path);
    EXPECT_FALSE(mid->GetChild(0)->IsRecursiveInstance(nullptr));
    delete top;
}

// A unit elaborated while an elaborator runs is elaborated inside it, below its current node;
// the running elaborator stays in force.
TEST_F(StaticElab, NestedEntryElaboratesInside)
{
    ASSERT_TRUE(Analyse(kDesign));
    MessageCollector messages;
    VeriStaticElaborator elaborator(Unit("top"), nullptr);
    Array out(1);
    EXPECT_EQ(Unit("other")->StaticElaborate(nullptr, &out, 0, nullptr), 1u);
    EXPECT_EQ(VeriStaticElaborator::GetCurrent(), &elaborator);
    ASSERT_EQ(out.Size(), 1u);
    EXPECT_EQ(out.At(0), Unit("other"));
    EXPECT_EQ(elaborator.Run(), 1u);
}

// A run that reports an error leaves every unit in its library.
TEST_F(StaticElab, FailedRunKeepsTheUnits)
{
    ASSERT_TRUE(Analyse("module r(input a); r u(a); endmodule\nmodule s; endmodule\n"));
    MessageCollector messages;
    EXPECT_EQ(Unit("r")->StaticElaborate(), 0u);
    EXPECT_EQ(VeriStaticElaborator::GetCurrent(), nullptr);
    EXPECT_TRUE(Unit("r"));
    EXPECT_TRUE(Unit("s"));
    unsigned recursion = 0;
    for (const std::string &m : messages.Messages()) recursion += m.find("illegal recursive instantiation of instance 'u'") != std::string::npos;
    EXPECT_EQ(recursion, 1u);
}

// A run that made copies and then failed takes them out again: the library holds the units
// analysis made, and the instantiations name their units with their lists as written.
TEST_F(StaticElab, FailedRunLeavesNoCopy)
{
    ASSERT_TRUE(Analyse("module sub #(parameter W = 1) (input a); endmodule\n"
                        "module bad; for (genvar i = 0; i >= 0; i++) begin : g end endmodule\n"
                        "module top(input a); sub #(2) u1(a); sub #(3) u2(a); bad b(); endmodule\n"));
    MessageCollector messages;
    auto names = [] {
        std::vector<std::string> found;
        MapIterator units;
        for (units.First(veri_file::GetLibrary("work")->GetModuleTable()); MapItem *item = units.Item(); units.Next())
            found.push_back(static_cast<VeriModule *>(item->Value())->Name());
        return found;
    };
    const std::vector<std::string> before = names();
    char *top_before = Unit("top")->PrettyPrintToString();
    EXPECT_EQ(Unit("top")->StaticElaborate(), 0u);
    EXPECT_EQ(VeriStaticElaborator::GetCurrent(), nullptr);
    EXPECT_EQ(names(), before);
    char *top_after = Unit("top")->PrettyPrintToString();
    EXPECT_STREQ(top_after, top_before);
    Strings::free(top_before);
    Strings::free(top_after);
    unsigned limit = 0;
    for (const std::string &m : messages.Messages()) limit += m.find("loop count limit") != std::string::npos;
    EXPECT_EQ(limit, 1u);
}

} // namespace
