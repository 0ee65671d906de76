// The static elaborator as a library: the current elaborator and the elaboration mode over an
// elaborator's life, the tree it builds, a nested entry that elaborates inside the running
// elaborator, and a failed run that leaves the libraries' units in place.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Array.h"
#include "DesignStack.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriPseudoTreeNode.h"
#include "VeriStaticElaborator.h"
#include "lex_helpers.h"
#include "test_tmpdir.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlLibrary.h"
#include "VhdlTreeNode.h"
#include "VhdlUnits.h"
#include "veri_file.h"
#include "vhdl_file.h"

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
    // Analyses the VHDL text into a fresh VHDL library work; false on an analysis error.
    bool AnalyseVhdl(const std::string &text)
    {
        vhdl_file::Reset();
        const std::string path = _dir + "/e.vhd";
        FILE *f = fopen(path.c_str(), "wb");
        if (!f) return false;
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        return vhdl_file::Analyze(path.c_str(), "work", 3) == 1u;
    }
    static VhdlPrimaryUnit *VhdlUnit(const char *name)
    {
        VhdlLibrary *library = vhdl_file::GetLibrary("work", 0);
        return library ? library->GetPrimUnit(name) : nullptr;
    }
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

// A failed run puts the library units it expanded in place back as analysis left them, in
// their places in the library; a later run starts from there.
TEST_F(StaticElab, FailedRunRestoresExpandedUnits)
{
    ASSERT_TRUE(Analyse("module top(input [3:0] a, output [3:0] y);\n"
                        "  for (genvar i = 0; i < 4; i++) begin : g assign y[i] = ~a[i]; end\n"
                        "  bad b();\n"
                        "endmodule\n"
                        "module bad; for (genvar j = 0; j >= 0; j++) begin : h end endmodule\n"
                        "module other; endmodule\n"));
    MessageCollector messages;
    auto prints = [] {
        std::vector<std::string> found;
        MapIterator units;
        for (units.First(veri_file::GetLibrary("work")->GetModuleTable()); MapItem *item = units.Item(); units.Next()) {
            char *text = static_cast<VeriModule *>(item->Value())->PrettyPrintToString();
            found.push_back(text ? text : "");
            Strings::free(text);
        }
        return found;
    };
    const std::vector<std::string> before = prints();
    VeriModule *analysed = Unit("top");
    // The top is expanded in place, then its instance fails.
    EXPECT_EQ(Unit("top")->StaticElaborate(), 0u);
    EXPECT_EQ(prints(), before);
    // The unit that was expanded is still there for what holds it.
    EXPECT_STREQ(analysed->Name(), "top");
    // A second run starts from the source again and fails the same way.
    MessagePrinter::ResetErrorCount();
    EXPECT_EQ(Unit("top")->StaticElaborate(), 0u);
    EXPECT_EQ(prints(), before);
    unsigned limits = 0;
    for (const std::string &m : messages.Messages()) limits += m.find("loop count limit") != std::string::npos;
    EXPECT_EQ(limits, 2u);
}

// Below a VHDL top the VHDL side makes the nodes: a design unit's node and a scope's node go
// into tables of their own; the run does nothing at all until a node with a Verilog unit is
// made, and then elaborates and prints the Verilog units below the VHDL nodes.
TEST_F(StaticElab, NodesOfVhdlUnits)
{
    ASSERT_TRUE(Analyse(kDesign));
    vhdl_file::Reset();
    const std::string vhdl = _dir + "/e.vhd";
    FILE *f = fopen(vhdl.c_str(), "wb");
    ASSERT_TRUE(f);
    fputs("entity e is end entity;\narchitecture rtl of e is begin end architecture;\n"
          "entity b is end entity;\narchitecture rtl of b is begin end architecture;\n", f);
    fclose(f);
    ASSERT_EQ(vhdl_file::Analyze(vhdl.c_str(), "work", 3), 1u);
    VhdlLibrary *library = vhdl_file::GetLibrary("work", 0);
    ASSERT_TRUE(library);
    VhdlPrimaryUnit *e = library->GetPrimUnit("e");
    VhdlPrimaryUnit *b = library->GetPrimUnit("b");
    ASSERT_TRUE(e && b);
    MessageCollector messages;
    RuntimeVariables::SetInt("veri_print_hierarchy_during_static_elab", 1);
    {
        VeriStaticElaborator elaborator(e, "rtl");
        EXPECT_EQ(elaborator.AddVhdlDesignUnitNode(nullptr, nullptr, "rtl", nullptr), nullptr);
        VeriPseudoTreeNode *top = elaborator.AddVhdlDesignUnitNode(nullptr, e, "rtl", nullptr);
        ASSERT_TRUE(top && top->IsVhdlNode());
        const VeriVhdlNode *top_node = static_cast<const VeriVhdlNode *>(top);
        EXPECT_TRUE(top_node->IsDesignUnitNode());
        EXPECT_EQ(top_node->GetVhdlUnit(), e);
        EXPECT_EQ(top_node->GetVhdlScope(), e->LocalScope());
        EXPECT_STREQ(top_node->GetArchitectureName(), "rtl");
        EXPECT_STREQ(top->GetName(), "e");
        EXPECT_EQ(elaborator.GetCurrentNode(), top);
        // The node that stands for the unit already is the one answered.
        EXPECT_EQ(elaborator.AddVhdlDesignUnitNode(top, e, "rtl", "again"), top);
        // A scope node needs a node above it.
        EXPECT_EQ(elaborator.AddVhdlUnitNode(nullptr, b->LocalScope()), nullptr);
        VeriPseudoTreeNode *block = elaborator.AddVhdlUnitNode(top, b->LocalScope());
        ASSERT_TRUE(block && block->IsVhdlNode());
        EXPECT_FALSE(static_cast<const VeriVhdlNode *>(block)->IsDesignUnitNode());
        EXPECT_EQ(block->GetParent(), top);
        EXPECT_STREQ(block->GetName(), "b");
        EXPECT_EQ(elaborator.GetCurrentNode(), block);
        // Each kind in its own table.
        const Set *unit_nodes = elaborator.GetVhdlUnitNodes(e);
        ASSERT_TRUE(unit_nodes);
        EXPECT_EQ(unit_nodes->Size(), 1u);
        EXPECT_TRUE(unit_nodes->Get(top));
        EXPECT_EQ(elaborator.GetVhdlScopeNodes(e->LocalScope()), nullptr);
        const Set *scope_nodes = elaborator.GetVhdlScopeNodes(b->LocalScope());
        ASSERT_TRUE(scope_nodes);
        EXPECT_EQ(scope_nodes->Size(), 1u);
        EXPECT_TRUE(scope_nodes->Get(block));
        EXPECT_EQ(elaborator.GetVhdlUnitNodes(b), nullptr);
        // No Verilog node yet: nothing happens, not even the hierarchy print.
        messages.Take();
        EXPECT_EQ(elaborator.RunFromVhdl(), 1u);
        EXPECT_TRUE(messages.Messages().empty());
        // A Verilog unit below the block: its tree is built and printed below the VHDL nodes.
        EXPECT_EQ(elaborator.ElaborateUnitUnderNode(block, Unit("top"), nullptr, nullptr, "u"), 1u);
        // A VHDL unit below a Verilog node is named after its instance; the run walks the
        // Verilog units again, and the node goes with the subtree it stood in.
        VeriPseudoTreeNode *verilog = block->FindChild("u");
        ASSERT_TRUE(verilog && !verilog->IsVhdlNode());
        VeriPseudoTreeNode *inner = elaborator.AddVhdlDesignUnitNode(verilog, b, nullptr, "v");
        ASSERT_TRUE(inner);
        EXPECT_STREQ(inner->GetName(), "v");
        ASSERT_TRUE(elaborator.GetVhdlUnitNodes(b));
        EXPECT_TRUE(elaborator.GetVhdlUnitNodes(b)->Get(inner));
        messages.Take();
        EXPECT_EQ(elaborator.RunFromVhdl(), 1u);
        std::vector<std::string> tree;
        for (const std::string &m : messages.Messages())
            if (m.find("|----") != std::string::npos) tree.push_back(m);
        std::string all;
        for (const std::string &m : messages.Messages()) all += m + "\n";
        ASSERT_EQ(tree.size(), 4u) << all;
        // A scope node has no design unit of its own, hence no library.
        EXPECT_NE(tree[0].find("b(VHDL:block-node) : e.b "), std::string::npos) << all;
        EXPECT_NE(tree[1].find("top(Verilog:work) : e.b.u "), std::string::npos) << all;
        EXPECT_NE(tree[2].find("mid(Verilog:work) : e.b.u.m "), std::string::npos) << all;
        EXPECT_NE(tree[3].find("leaf(Verilog:work) : e.b.u.m.l1 "), std::string::npos) << all;
        const Array *used = elaborator.GetUsedUnits();
        ASSERT_TRUE(used);
        EXPECT_EQ(used->Size(), 3u);
        EXPECT_EQ(elaborator.GetVhdlUnitNodes(b)->Size(), 0u);
    }
    RuntimeVariables::SetInt("veri_print_hierarchy_during_static_elab", 0);
    EXPECT_EQ(VeriStaticElaborator::GetCurrent(), nullptr);
    vhdl_file::Reset();
}

// Below a VHDL node a unit is elaborated with the values given under the VHDL instance's label:
// its copy for those values, and the unique-out flag says that a copy was made.
TEST_F(StaticElab, UnitsBelowVhdlNodesTakeTheirValues)
{
    ASSERT_TRUE(Analyse("module param #(parameter W = 1) (input [W-1:0] a); endmodule\n"));
    vhdl_file::Reset();
    const std::string vhdl = _dir + "/e.vhd";
    FILE *f = fopen(vhdl.c_str(), "wb");
    ASSERT_TRUE(f);
    fputs("entity e is end entity;\narchitecture rtl of e is begin end architecture;\n", f);
    fclose(f);
    ASSERT_EQ(vhdl_file::Analyze(vhdl.c_str(), "work", 3), 1u);
    VhdlPrimaryUnit *e = vhdl_file::GetLibrary("work", 0)->GetPrimUnit("e");
    ASSERT_TRUE(e);
    MessageCollector messages;
    {
        VeriStaticElaborator elaborator(e, "rtl");
        VeriPseudoTreeNode *top = elaborator.AddVhdlDesignUnitNode(nullptr, e, "rtl", nullptr);
        ASSERT_TRUE(top);
        Map overrides(STRING_HASH, 1);
        VeriExpression *two = veri_file::AnalyzeExpr("2", SYSTEM_VERILOG, 0);
        ASSERT_TRUE(two);
        overrides.Insert("W", two);
        Array out(2);
        const struct {
            const char *label;
            Map *overrides;
            unsigned unique;
        } rows[] = {{"p2", &overrides, 1}, {"p1", nullptr, 0}, {"q2", &overrides, 1}};
        for (const auto &row : rows) {
            SCOPED_TRACE(row.label);
            elaborator.SetCurrentNode(top);
            elaborator.SetVhdlInstanceLabel(row.label);
            unsigned unique = 9;
            EXPECT_EQ(Unit("param")->StaticElaborate(row.overrides, &out, 1, &unique), 1u);
            EXPECT_EQ(unique, row.unique);
            elaborator.SetVhdlInstanceLabel(nullptr);
            const VeriPseudoTreeNode *node = top->FindChild(row.label);
            ASSERT_TRUE(node);
            ASSERT_TRUE(out.Size());
            EXPECT_EQ(node->GetUnit(), out.At(out.Size() - 1));
            EXPECT_EQ(node->GetUnit() == Unit("param"), !row.overrides);
        }
        // Equal values share one copy.
        ASSERT_EQ(out.Size(), 3u);
        EXPECT_EQ(out.At(0), out.At(2));
        EXPECT_EQ(elaborator.RunFromVhdl(), 1u);
        delete two;
    }
    vhdl_file::Reset();
}

// A VHDL design-unit node keeps the values defparams give its unit's generics: copies of
// them, carried into a copy of the node with the architecture name; once the unit was
// elaborated for the node a further defparam is refused with a warning. The node answers
// the path-dependence bit of its primary unit, and finds its way back as a top.
TEST_F(StaticElab, VhdlNodeCopiesAndDefparams)
{
    ASSERT_TRUE(Analyse(kDesign));
    vhdl_file::Reset();
    const std::string vhdl = _dir + "/e.vhd";
    FILE *f = fopen(vhdl.c_str(), "wb");
    ASSERT_TRUE(f);
    fputs("entity e is generic (w : integer := 1; d : integer := 2); end entity;\n"
          "architecture rtl of e is begin end architecture;\n"
          "entity b is end entity;\narchitecture rtl of b is begin end architecture;\n", f);
    fclose(f);
    ASSERT_EQ(vhdl_file::Analyze(vhdl.c_str(), "work", 3), 1u);
    VhdlPrimaryUnit *e = vhdl_file::GetLibrary("work", 0)->GetPrimUnit("e");
    VhdlPrimaryUnit *b = vhdl_file::GetLibrary("work", 0)->GetPrimUnit("b");
    ASSERT_TRUE(e && b);
    VhdlIdDef *w = e->FindLocalId("w", 1);
    VhdlIdDef *d = e->FindLocalId("d", 1);
    ASSERT_TRUE(w && d);
    VeriExpression *five = veri_file::AnalyzeExpr("5", SYSTEM_VERILOG, 0);
    VeriExpression *sum = veri_file::AnalyzeExpr("3 + 4", SYSTEM_VERILOG, 0);
    ASSERT_TRUE(five && sum);
    auto text = [](const VeriExpression *value) {
        char *printed = value ? value->PrettyPrintToString() : nullptr;
        const std::string answer = printed ? printed : "<none>";
        Strings::free(printed);
        return answer;
    };
    auto warnings = [](MessageCollector &messages) {
        unsigned count = 0;
        for (const std::string &m : messages.Take())
            count += m.find("cross-language complex defparam is not supported yet") != std::string::npos &&
                     m.find("VERI-1887") != std::string::npos;
        return count;
    };
    MessageCollector messages;
    {
        VeriStaticElaborator elaborator(e, "rtl");
        VeriPseudoTreeNode *top = elaborator.AddVhdlDesignUnitNode(nullptr, e, "rtl", nullptr);
        ASSERT_TRUE(top);
        VeriVhdlNode *node = static_cast<VeriVhdlNode *>(top);
        EXPECT_STREQ(top->GetUnitName(), "e");
        EXPECT_EQ(top->GetVhdlPrimaryUnit(), e);
        EXPECT_FALSE(top->IsBlockNode());
        EXPECT_FALSE(top->IsBlackBox());
        EXPECT_EQ(elaborator.GetCurrentVhdlNode(), top);
        EXPECT_EQ(elaborator.FindTopNodeByVhdlUnit(e), top);
        EXPECT_EQ(elaborator.FindTopNodeByVhdlUnit(b), nullptr);
        EXPECT_EQ(elaborator.FindTopNodeByModule(Unit("top")), nullptr);

        // Before elaboration every defparam is taken, the last per generic winning; the node
        // keeps copies, not the caller's expressions.
        EXPECT_TRUE(top->ApplyVhdlDefparam(w, five));
        EXPECT_TRUE(top->ApplyVhdlDefparam(d, five));
        EXPECT_TRUE(top->ApplyVhdlDefparam(d, sum));
        EXPECT_FALSE(top->ApplyVhdlDefparam(nullptr, five));
        EXPECT_FALSE(top->ApplyVhdlDefparam(w, nullptr));
        EXPECT_EQ(warnings(messages), 0u);
        EXPECT_EQ(node->DefparamCount(), 2u);
        EXPECT_NE(node->GetDefparamValue(w), five);
        EXPECT_EQ(text(node->GetDefparamValue(w)), "5");
        EXPECT_EQ(text(node->GetDefparamValue(d)), "(3 + 4)");

        // The copy: own architecture text and value copies, in the unit's table, in the map.
        Map node_map(POINTER_HASH, 2);
        VeriVhdlNode *copy = node->Copy(top, &node_map);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetParent(), top);
        EXPECT_EQ(node_map.GetValue(node), copy);
        EXPECT_EQ(copy->GetVhdlUnit(), e);
        EXPECT_TRUE(copy->IsDesignUnitNode());
        EXPECT_FALSE(copy->IsVhdlElaborated());
        ASSERT_TRUE(copy->GetArchitectureName());
        EXPECT_STREQ(copy->GetArchitectureName(), "rtl");
        EXPECT_NE(copy->GetArchitectureName(), node->GetArchitectureName());
        EXPECT_EQ(copy->DefparamCount(), 2u);
        EXPECT_NE(copy->GetDefparamValue(d), node->GetDefparamValue(d));
        EXPECT_EQ(text(copy->GetDefparamValue(w)), "5");
        EXPECT_EQ(text(copy->GetDefparamValue(d)), "(3 + 4)");
        ASSERT_TRUE(elaborator.GetVhdlUnitNodes(e));
        EXPECT_TRUE(elaborator.GetVhdlUnitNodes(e)->Get(copy));
        // The copy's name changes alone; a null name changes nothing.
        copy->SetArchitectureName("other");
        copy->SetArchitectureName(nullptr);
        EXPECT_STREQ(copy->GetArchitectureName(), "other");
        EXPECT_STREQ(node->GetArchitectureName(), "rtl");

        // Once elaborated: refused with VERI-1887, once per defparam; the flag goes into copies.
        top->SetVhdlFlag0();
        EXPECT_FALSE(top->ApplyVhdlDefparam(w, sum));
        EXPECT_EQ(warnings(messages), 1u);
        EXPECT_TRUE(copy->ApplyVhdlDefparam(w, sum));
        EXPECT_EQ(warnings(messages), 0u);
        VeriVhdlNode *late = node->Copy(nullptr, nullptr);
        EXPECT_TRUE(late->IsVhdlElaborated());
        EXPECT_FALSE(late->ApplyVhdlDefparam(d, five));
        EXPECT_EQ(warnings(messages), 1u);
        delete late;

        // Bit 3 of the primary unit's flag word, for a design-unit node and a scope node.
        VeriPseudoTreeNode *block = elaborator.AddVhdlUnitNode(top, b->LocalScope());
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->IsBlockNode());
        EXPECT_EQ(block->GetVhdlPrimaryUnit(), b);
        EXPECT_STREQ(block->GetUnitName(), "b");
        const struct {
            VhdlPrimaryUnit *marked;
            bool top_flag, block_flag;
        } rows[] = {{nullptr, false, false}, {b, false, true}, {e, true, true}};
        for (const auto &row : rows) {
            if (row.marked) VhdlNode::MarkPathDependentUnit(row.marked);
            EXPECT_EQ(top->IsVhdlUnitFlag3(), row.top_flag) << (row.marked ? row.marked->Name() : "none");
            EXPECT_EQ(copy->IsVhdlUnitFlag3(), row.top_flag);
            EXPECT_EQ(block->IsVhdlUnitFlag3(), row.block_flag);
        }
        // Bound to another unit, the node stands for it and joins its set.
        Map table(POINTER_HASH, 2);
        EXPECT_TRUE(copy->BindVhdlUnit(b, &table));
        EXPECT_EQ(copy->GetVhdlUnit(), b);
        EXPECT_EQ(copy->GetVhdlScope(), b->LocalScope());
        EXPECT_STREQ(copy->GetUnitName(), "b");
        ASSERT_TRUE(table.GetValue(b));
        EXPECT_TRUE(static_cast<Set *>(table.GetValue(b))->Get(copy));
        delete static_cast<Set *>(table.GetValue(b));
        EXPECT_FALSE(copy->BindVhdlUnit(nullptr, nullptr));
    }
    delete five;
    delete sum;
    vhdl_file::Reset();
}

// Entering a VHDL unit puts its primary unit on the design stack, and the architecture on
// that entry, for the guards' lives; a secondary unit without a VHDL entry is ignored.
TEST(StaticElabGuards, DesignStackOfVhdlUnits)
{
    DesignStack::Reset();
    {
        SecondaryUnitInfoNode alone("rtl", 0);
        EXPECT_EQ(DesignStack::Depth(), 0u);
    }
    DesignStack::PushModule("work", "top", 0, 1);
    {
        InstanceInfoNode instance("u1", nullptr, 0, 0);
        PrimaryUnitInfoNode primary("work", "e", 0, 0);
        ASSERT_TRUE(DesignStack::Top());
        EXPECT_TRUE(DesignStack::Top()->IsVHDL());
        EXPECT_STREQ(DesignStack::Top()->GetPrimaryUnit(), "e");
        {
            SecondaryUnitInfoNode secondary("rtl", 0);
            EXPECT_STREQ(DesignStack::Top()->GetSecondaryUnit(), "rtl");
            char *path = DesignStack::GetHierarchicalName(nullptr);
            EXPECT_STREQ(path, "top.u1");
            Strings::free(path);
        }
        EXPECT_EQ(DesignStack::Top()->GetSecondaryUnit(), nullptr);
        EXPECT_EQ(DesignStack::Depth(), 2u);
    }
    EXPECT_EQ(DesignStack::Depth(), 1u);
    EXPECT_STREQ(DesignStack::Top()->GetPrimaryUnit(), "top");
    DesignStack::Reset();
}

// A defparam whose path ends at a VHDL node gives the value to the generic of that name (in
// any letter case) of the node's unit, and leaves the design; a node elaborated already
// refuses it with VERI-1887; a name the unit has no generic of reaches nothing.
TEST_F(StaticElab, DefparamsReachVhdlNodes)
{
    const struct {
        const char *target;
        bool elaborated;
        const char *value;  // the node's value of g afterwards, null: none
        unsigned refusals;
    } rows[] = {{"G", false, "5", 0}, {"g", false, "5", 0}, {"G", true, "5", 1}, {"h", false, nullptr, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.target) + (row.elaborated ? " elaborated" : ""));
        ASSERT_TRUE(Analyse(std::string("module m; defparam e.x.") + row.target + " = 2 + 3; endmodule\n"));
        ASSERT_TRUE(AnalyseVhdl("entity e is end entity;\narchitecture rtl of e is begin end architecture;\n"
                                "entity b is generic (g : integer := 1); end entity;\n"
                                "architecture rtl of b is begin end architecture;\n"));
        VhdlPrimaryUnit *e = VhdlUnit("e");
        VhdlPrimaryUnit *b = VhdlUnit("b");
        ASSERT_TRUE(e && b);
        VhdlIdDef *g = b->FindLocalId("g", 1);
        ASSERT_TRUE(g);
        MessageCollector messages;
        {
            VeriStaticElaborator elaborator(e, "rtl");
            VeriPseudoTreeNode *top = elaborator.AddVhdlDesignUnitNode(nullptr, e, "rtl", nullptr);
            ASSERT_TRUE(top);
            VeriVhdlNode *x = static_cast<VeriVhdlNode *>(elaborator.AddVhdlDesignUnitNode(top, b, "rtl", "x"));
            ASSERT_TRUE(x && x != top);
            if (row.elaborated) x->SetVhdlFlag0();
            EXPECT_EQ(elaborator.ElaborateUnitUnderNode(top, Unit("m"), nullptr, nullptr, "u"), 1u);
            EXPECT_EQ(elaborator.RunFromVhdl(), 1u);
            std::string all;
            unsigned refusals = 0, illegal = 0;
            for (const std::string &m : messages.Take()) {
                all += m + "\n";
                refusals += m.find("VERI-1887") != std::string::npos;
                illegal += m.find("illegal defparam") != std::string::npos;
            }
            EXPECT_EQ(refusals, row.refusals) << all;
            EXPECT_EQ(illegal, 0u) << all;
            const VeriExpression *value = x->GetDefparamValue(g);
            EXPECT_EQ(x->DefparamCount(), row.value ? 1u : 0u);
            char *printed = value ? value->PrettyPrintToString() : nullptr;
            EXPECT_STREQ(printed, row.value);
            Strings::free(printed);
            // A value taken leaves the Verilog unit; one refused or not taken stays.
            bool defparam_left = false;
            const Array *items = Unit("m")->GetItems();
            for (unsigned i = 0; items && i < items->Size(); i++) {
                const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
                defparam_left |= item && item->GetClassId() == ID_VeriDefParam;
            }
            EXPECT_EQ(defparam_left, !row.value || row.elaborated);
        }
    }
    vhdl_file::Reset();
}

// The tree a node of a VHDL unit has is copied to the node VHDL elaborates next: for the same
// unit the other node's children, for another unit the subtree of the unit's first node (for
// a unit converted from Verilog, of its Verilog unit's) under the instance label, without
// instance; nothing when the current node is no VHDL node, or the unit has no node.
TEST_F(StaticElab, TreesCopiedForVhdlUnits)
{
    ASSERT_TRUE(Analyse(kDesign));
    ASSERT_TRUE(AnalyseVhdl("entity e is end entity;\narchitecture rtl of e is begin end architecture;\n"
                            "entity b is end entity;\narchitecture rtl of b is begin end architecture;\n"
                            "entity c is end entity;\narchitecture rtl of c is begin end architecture;\n"
                            "entity top is end entity;\narchitecture rtl of top is begin end architecture;\n"));
    VhdlPrimaryUnit *e = VhdlUnit("e");
    VhdlPrimaryUnit *b = VhdlUnit("b");
    VhdlPrimaryUnit *c = VhdlUnit("c");
    VhdlPrimaryUnit *converted = VhdlUnit("top");
    ASSERT_TRUE(e && b && c && converted);
    converted->SetConvertedFromVerilog();
    // The tree below a node as "name:unit(child ...)" text.
    std::function<std::string(const VeriPseudoTreeNode *)> shape = [&](const VeriPseudoTreeNode *node) {
        std::string text = std::string(node->GetName() ? node->GetName() : "") + ":" + (node->GetUnitName() ? node->GetUnitName() : "");
        if (!node->ChildCount()) return text;
        text += "(";
        for (unsigned i = 0; i < node->ChildCount(); i++) text += (i ? " " : "") + shape(node->GetChild(i));
        return text + ")";
    };
    MessageCollector messages;
    {
        VeriStaticElaborator elaborator(e, "rtl");
        VeriPseudoTreeNode *top = elaborator.AddVhdlDesignUnitNode(nullptr, e, "rtl", nullptr);
        VeriPseudoTreeNode *x = elaborator.AddVhdlDesignUnitNode(top, b, "rtl", "x");
        ASSERT_TRUE(top && x);
        ASSERT_EQ(elaborator.ElaborateUnitUnderNode(x, Unit("top"), nullptr, nullptr, "u"), 1u);
        // A leaf without parameters has one node for all its instances.
        const std::string x_tree = shape(x);
        ASSERT_EQ(x_tree, "x:b(u:top(m:mid(l1:leaf)))");
        VeriPseudoTreeNode *y = elaborator.AddVhdlDesignUnitNode(top, b, "rtl", "y");
        ASSERT_TRUE(y);

        // The current node is no VHDL node: nothing.
        elaborator.SetCurrentNode(x->FindChild("u"));
        EXPECT_EQ(elaborator.CopyTreeForVhdlUnit(b), nullptr);
        // A unit without a node: nothing.
        elaborator.SetCurrentNode(y);
        EXPECT_EQ(elaborator.CopyTreeForVhdlUnit(c), nullptr);
        EXPECT_EQ(y->ChildCount(), 0u);

        // The same unit: y receives copies of x's children; x keeps its own.
        EXPECT_EQ(elaborator.CopyTreeForVhdlUnit(b), y);
        EXPECT_EQ(shape(y), "y" + x_tree.substr(1));
        EXPECT_EQ(shape(x), x_tree);
        const VeriPseudoTreeNode *copied = y->FindChild("u");
        const VeriPseudoTreeNode *source = x->FindChild("u");
        ASSERT_TRUE(copied && source);
        EXPECT_NE(copied, source);
        EXPECT_EQ(copied->GetInstance(), source->GetInstance());
        EXPECT_EQ(copied->GetUnit(), source->GetUnit());
        EXPECT_EQ(copied->GetDepth(), source->GetDepth());

        // Another unit: the subtree of b's first node, x, goes under the label, as a VHDL node
        // of b without instance.
        elaborator.SetCurrentNode(top);
        elaborator.SetVhdlInstanceLabel("z");
        EXPECT_EQ(elaborator.CopyTreeForVhdlUnit(b), top);
        elaborator.SetVhdlInstanceLabel(nullptr);
        const VeriPseudoTreeNode *z = top->FindChild("z");
        ASSERT_TRUE(z && z->IsVhdlNode());
        EXPECT_EQ(shape(z), "z" + x_tree.substr(1));
        EXPECT_EQ(z->GetInstance(), nullptr);
        EXPECT_TRUE(elaborator.GetVhdlUnitNodes(b)->Get(const_cast<VeriPseudoTreeNode *>(z)));

        // A unit converted from Verilog: the subtree of its Verilog unit's first node, u.
        elaborator.SetVhdlInstanceLabel("w");
        EXPECT_EQ(elaborator.CopyTreeForVhdlUnit(converted), top);
        elaborator.SetVhdlInstanceLabel(nullptr);
        const VeriPseudoTreeNode *w = top->FindChild("w");
        ASSERT_TRUE(w && !w->IsVhdlNode());
        EXPECT_EQ(shape(w), "w" + shape(x->FindChild("u")).substr(1));
        EXPECT_EQ(w->GetUnit(), Unit("top"));
        EXPECT_EQ(w->GetInstance(), nullptr);
        EXPECT_EQ(elaborator.RunFromVhdl(), 1u);
    }
    vhdl_file::Reset();
}

// A VHDL name resolved through the tree is kept with the node it reached and the primary unit
// it was written in; a later record of the name replaces the earlier one.
TEST_F(StaticElab, VhdlNameTargets)
{
    ASSERT_TRUE(Analyse(kDesign));
    ASSERT_TRUE(AnalyseVhdl("entity e is end entity;\narchitecture rtl of e is begin end architecture;\n"
                            "package p is end package;\n"));
    VhdlPrimaryUnit *e = VhdlUnit("e");
    VhdlPrimaryUnit *p = VhdlUnit("p");
    ASSERT_TRUE(e && p && e->GetSecondaryUnit("rtl"));
    VhdlScope *architecture = e->GetSecondaryUnit("rtl")->LocalScope();
    ASSERT_TRUE(architecture);
    VeriStaticElaborator elaborator(e, "rtl");
    VeriPseudoTreeNode *top = elaborator.AddVhdlDesignUnitNode(nullptr, e, "rtl", nullptr);
    ASSERT_TRUE(top);
    ASSERT_EQ(elaborator.ElaborateUnitUnderNode(top, Unit("top"), nullptr, nullptr, "u"), 1u);
    VeriPseudoTreeNode *u = top->FindChild("u");
    ASSERT_TRUE(u);
    // Names are any VHDL nodes: the units' identifiers serve.
    const VhdlTreeNode *first = e->Id();
    const VhdlTreeNode *second = p->Id();
    const struct {
        const VhdlTreeNode *name;
        const VhdlScope *scope;
        VeriPseudoTreeNode *node;
        VeriPseudoTreeNode *first_node, *second_node;
        VhdlPrimaryUnit *first_unit, *second_unit;
    } rows[] = {
        {first, e->LocalScope(), u, u, nullptr, e, nullptr},
        {second, p->LocalScope(), top, u, top, e, p},
        // An architecture's scope is no primary unit's; the record replaces the first.
        {first, architecture, u->FindChild("m"), u->FindChild("m"), top, nullptr, p},
        {nullptr, e->LocalScope(), u, u->FindChild("m"), top, nullptr, p},
    };
    EXPECT_EQ(elaborator.GetVhdlNameNode(first), nullptr);
    EXPECT_EQ(elaborator.GetVhdlNameUnit(first), nullptr);
    for (const auto &row : rows) {
        elaborator.RecordVhdlNameTarget(row.name, row.scope, row.node);
        EXPECT_EQ(elaborator.GetVhdlNameNode(first), row.first_node);
        EXPECT_EQ(elaborator.GetVhdlNameNode(second), row.second_node);
        EXPECT_EQ(elaborator.GetVhdlNameUnit(first), row.first_unit);
        EXPECT_EQ(elaborator.GetVhdlNameUnit(second), row.second_unit);
    }
    EXPECT_EQ(elaborator.GetVhdlNameNode(nullptr), nullptr);
}

// A Verilog unit counts as instantiated from VHDL when the VHDL unit of its name in its
// library is a package converted from Verilog.
TEST_F(StaticElab, UnitsInstantiatedFromVhdl)
{
    ASSERT_TRUE(Analyse("package p; endpackage\npackage q; endpackage\nmodule e; endmodule\nmodule alone; endmodule\n"));
    ASSERT_TRUE(AnalyseVhdl("package p is end package;\npackage q is end package;\nentity e is end entity;\n"
                            "architecture rtl of e is begin end architecture;\n"));
    ASSERT_TRUE(VhdlUnit("p") && VhdlUnit("q") && VhdlUnit("e"));
    VhdlUnit("p")->SetConvertedFromVerilog();
    VhdlUnit("e")->SetConvertedFromVerilog();
    const struct {
        const char *unit;
        unsigned expected;
    } rows[] = {{"p", 1}, {"q", 0}, {"e", 0}, {"alone", 0}};
    for (const auto &row : rows) {
        ASSERT_TRUE(Unit(row.unit)) << row.unit;
        EXPECT_EQ(Unit(row.unit)->IsInstantiatedFromVhdl(), row.expected) << row.unit;
    }
    vhdl_file::Reset();
    EXPECT_EQ(Unit("p")->IsInstantiatedFromVhdl(), 0u);
}

// A VHDL unit renamed: its identifier and its scope under the new name, its architecture
// naming it, and its library (when one holds it) holding it under that name alone, with or
// without relink; a unit no library holds stays out of every library.
TEST_F(StaticElab, VhdlUnitsRenamed)
{
    const struct {
        unsigned relink;
        bool attached;
    } rows[] = {{0, true}, {1, true}, {1, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.relink) + (row.attached ? " attached" : " detached"));
        ASSERT_TRUE(AnalyseVhdl("entity e is end entity;\narchitecture rtl of e is begin end architecture;\n"));
        VhdlPrimaryUnit *e = VhdlUnit("e");
        ASSERT_TRUE(e && e->Id());
        VhdlLibrary *library = vhdl_file::GetLibrary("work", 0);
        ASSERT_TRUE(library);
        if (!row.attached) {
            ASSERT_EQ(library->DetachPrimUnit(e), 1u);
            e->SetOwningLibrary(nullptr);
        }
        VhdlIdDef *id = e->Id();
        const bool declared = e->LocalScope() && e->LocalScope()->FindLocal("e") == id;
        id->RenameUnit(Strings::dup("E_u1"), row.relink);
        EXPECT_STREQ(id->Name(), "e_u1");
        EXPECT_STREQ(id->OrigName(), "E_u1");
        EXPECT_STREQ(e->Name(), "e_u1");
        if (declared) {
            EXPECT_EQ(e->LocalScope()->FindLocal("e_u1"), id);
            EXPECT_EQ(e->LocalScope()->FindLocal("e"), nullptr);
        }
        EXPECT_EQ(library->GetPrimUnit("e_u1") == e, row.attached);
        EXPECT_EQ(library->GetPrimUnit("e"), nullptr);
        EXPECT_EQ(library->NumOfPrimUnits(), row.attached ? 1u : 0u);
        EXPECT_EQ(e->GetOwningLibrary(), row.attached ? library : nullptr);
        const VhdlSecondaryUnit *rtl = e->GetSecondaryUnit("rtl");
        ASSERT_TRUE(rtl);
        const VhdlName *entity_name = static_cast<const VhdlArchitectureBody *>(rtl)->GetEntityName();
        ASSERT_TRUE(entity_name);
        EXPECT_STREQ(entity_name->Name(), "e_u1");
        EXPECT_EQ(entity_name->GetId(), id);
        EXPECT_EQ(rtl->GetPrimaryUnit(), e);
        if (!row.attached) delete e;
    }
    vhdl_file::Reset();
}

} // namespace
