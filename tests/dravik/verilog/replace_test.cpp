// Child replacement: the edge cases of the ReplaceChild family on small trees, and a walk
// over the corpus that replaces, children before parents, every child of the expression
// kinds by its own copy through the operation of its kind; the units print unchanged.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Array.h"
#include "VeriConstVal.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriStatement.h"
#include "VeriVisitor.h"
#include "lex_helpers.h"
#include "tree_dump.h"
#include "veri_file.h"

namespace {

const char *const kYosysShare = "/usr/share/yosys";

std::string Print(const VeriTreeNode *node)
{
    VeriTreeNode::ResetPrinterState();
    std::ostringstream text;
    node->PrettyPrint(text, 0);
    return text.str();
}

VeriExpression *Parse(const char *text)
{
    return veri_file::AnalyzeExpr(text, SYSTEM_VERILOG, 0);
}

class Replace : public testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }
};

TEST_F(Replace, EdgeCasesOnSmallTrees)
{
    // The right operand of a + b, with the delete flag.
    VeriExpression *sum = Parse("a + b");
    ASSERT_NE(sum, nullptr);
    VeriExpression *product = Parse("c * 2");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(sum->ReplaceChildExpression(sum->GetRight(), product, 1), 1u);
    EXPECT_EQ(Print(sum), "(a + (c * 2))");
    // A node that is no child: 0, nothing changed (and the caller keeps it).
    VeriExpression *stranger = Parse("d");
    EXPECT_EQ(sum->ReplaceChildExpression(stranger, nullptr, 1), 0u);
    EXPECT_EQ(Print(sum), "(a + (c * 2))");
    // A wrong kind: 0.
    EXPECT_EQ(sum->ReplaceChildStatement(nullptr, nullptr, 0), 0u);
    EXPECT_EQ(sum->ReplaceChildName(static_cast<VeriName *>(sum->GetLeft()), nullptr, 0), 0u);
    // The same node as old and new: 1, nothing freed (the print below reads it).
    EXPECT_EQ(sum->ReplaceChildExpression(sum->GetLeft(), sum->GetLeft(), 1), 1u);
    EXPECT_EQ(Print(sum), "(a + (c * 2))");
    delete stranger;
    delete sum;

    // A call argument keeps count and order.
    VeriExpression *call = Parse("f(x, y, z)");
    ASSERT_NE(call, nullptr);
    ASSERT_NE(call->GetArguments(), nullptr);
    VeriExpression *second = static_cast<VeriExpression *>(call->GetArguments()->At(1));
    EXPECT_EQ(call->ReplaceChildExpression(second, Parse("w"), 1), 1u);
    EXPECT_EQ(call->GetArguments()->Size(), 3u);
    EXPECT_EQ(Print(call), "f(x,w,z)");
    // A null new child leaves a null element; the array keeps its size.
    VeriExpression *third = static_cast<VeriExpression *>(call->GetArguments()->At(2));
    EXPECT_EQ(call->ReplaceChildExpression(third, nullptr, 0), 1u);
    EXPECT_EQ(call->GetArguments()->Size(), 3u);
    EXPECT_EQ(call->GetArguments()->At(2), nullptr);
    delete third;
    delete call;

    // A null old child fills the first empty link: the else part of an if operator.
    VeriIfOperator *if_op = new VeriIfOperator(Parse("c"), Parse("p"), nullptr);
    EXPECT_EQ(if_op->ReplaceChildExpression(nullptr, Parse("q"), 0), 1u);
    ASSERT_NE(if_op->GetElseExpression(), nullptr);
    EXPECT_STREQ(if_op->GetElseExpression()->GetName(), "q");
    delete if_op;
}

TEST_F(Replace, AttributeValueOfferedToItsInstance)
{
    VeriAttributeInstance *instance = new VeriAttributeInstance("keep", Parse("1"));
    VeriAttributeSpec *spec = instance->GetSpec("keep");
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(instance->ReplaceChildExpression(spec->GetValue(), Parse("2"), 1), 1u);
    ASSERT_NE(spec->GetValue(), nullptr);
    EXPECT_EQ(Print(spec->GetValue()), "2");
    delete instance;
}

// Every (parent, child) link the visitor walks, parents before children.
class Links : public VeriVisitor {
public:
    std::vector<std::pair<VeriTreeNode *, VeriTreeNode *>> links;
    void VisitTreeNode(VeriTreeNode &node) override
    {
        if (!_stack.empty() && _stack.back() != &node) links.push_back({_stack.back(), &node});
    }
    void PreVisitChildren(VeriTreeNode *node) override { _stack.push_back(node); }
    void PostVisitChildren(VeriTreeNode *node) override
    {
        if (!_stack.empty() && _stack.back() == node) _stack.pop_back();
    }

private:
    std::vector<VeriTreeNode *> _stack;
};

// Replaces the child by its copy through the operation of its kind; the class names of
// parent and child when no operation took it.
std::string ReplaceByCopy(VeriTreeNode *parent, VeriTreeNode *child)
{
    VeriMapForCopy map(POINTER_HASH, 2);
    const std::string where = ClassNameOf(parent->GetClassId()) + " > " + ClassNameOf(child->GetClassId()) + "\n";
    if (VeriStrength *strength = dynamic_cast<VeriStrength *>(child)) {
        VeriStrength *copy = strength->Copy(map);
        if (parent->ReplaceChildStrength(strength, copy, 1)) return "";
        delete copy;
        return where;
    }
    if (VeriNetRegAssign *assign = dynamic_cast<VeriNetRegAssign *>(child)) {
        VeriNetRegAssign *copy = assign->Copy(map);
        if (parent->ReplaceChildNetRegAssign(assign, copy, 1)) return "";
        delete copy;
        return where;
    }
    VeriExpression *expr = dynamic_cast<VeriExpression *>(child);
    if (!expr) return "";
    VeriExpression *copy = expr->CopyExpr(map);
    if (!copy) return where;
    unsigned done = 0;
    if (VeriDelayOrEventControl *control = dynamic_cast<VeriDelayOrEventControl *>(expr))
        done = parent->ReplaceChildDelayOrEventControl(control, static_cast<VeriDelayOrEventControl *>(copy), 1);
    else if (expr->AsRange())
        done = parent->ReplaceChildRange(expr->AsRange(), copy->AsRange(), 1);
    else if (expr->IsDataType())
        done = parent->ReplaceChildDataType(expr->AsDataType(), copy->AsDataType(), 1);
    else if (expr->AsName())
        done = parent->ReplaceChildName(expr->AsName(), copy->AsName(), 1);
    if (!done) done = parent->ReplaceChildExpression(expr, copy, 1);
    if (done) return "";
    delete copy;
    return where;
}

// Children that open a scope or declare identifiers, or that identifiers or declarations
// point back at, stay.
bool Replaceable(const VeriTreeNode *parent, const VeriTreeNode *child)
{
    const VeriExpression *expr = dynamic_cast<const VeriExpression *>(child);
    if (!expr) return dynamic_cast<const VeriStrength *>(child) || dynamic_cast<const VeriNetRegAssign *>(child);
    if (child->LocalScope() || expr->IsAnsiPortDecl() || expr->GetEnumLiterals() || expr->GetStructScope()) return false;
    // A declared data type is held by the identifiers it declares.
    if (expr->IsDataType() && !dynamic_cast<const VeriExpression *>(parent)) return false;
    if (expr->IsDataType() && dynamic_cast<const VeriAnsiPortDecl *>(parent)) return false;
    if (dynamic_cast<const VeriIdDef *>(child)) return false;
    return true;
}

std::vector<std::string> FilesIn(const std::string &dir, const std::string &suffix)
{
    std::vector<std::string> files;
    DIR *d = opendir(dir.c_str());
    if (!d) return files;
    while (dirent *entry = readdir(d)) {
        std::string name = entry->d_name;
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(dir + "/" + name);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(Replace, EveryExpressionChildOfTheCorpusByItsCopy)
{
    std::vector<std::string> files = FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/print", ".v");
    for (const std::string &f : FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/print", ".sv")) files.push_back(f);
    for (const std::string &f : FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/parser", ".sv")) files.push_back(f);
    for (const std::string &f : FilesIn(kYosysShare, ".v")) files.push_back(f);
    std::string faults;
    unsigned replaced_units = 0;
    for (const std::string &file : files) {
        const bool sv = file.size() > 3 && file.compare(file.size() - 3, 3, ".sv") == 0;
        for (unsigned mode : {sv ? (unsigned)SYSTEM_VERILOG : (unsigned)VERILOG_2K, (unsigned)SYSTEM_VERILOG}) {
            ResetReader();
            unsigned ok = 0;
            {
                MessageCollector collector;
                ok = veri_file::Analyze(file.c_str(), mode, "work", 1) != 0;
                veri_file::EndCompilationUnit();
                for (const std::string &m : collector.Take())
                    if (m.compare(0, 2, "E ") == 0) ok = 0;
            }
            if (!ok) continue;
            VeriLibrary *library = veri_file::GetLibrary("work");
            MapIterator iter;
            for (iter.First(library->GetModuleTable()); MapItem *item = iter.Item(); iter.Next()) {
                VeriModule *unit = static_cast<VeriModule *>(item->Value());
                if (!unit || unit->IsCompilationUnit()) continue;
                const std::string before = Print(unit);
                Links links;
                unit->Accept(links);
                for (size_t i = links.links.size(); i-- > 0;) {
                    VeriTreeNode *parent = links.links[i].first;
                    VeriTreeNode *child = links.links[i].second;
                    if (!Replaceable(parent, child)) continue;
                    const std::string fault = ReplaceByCopy(parent, child);
                    if (!fault.empty() && faults.find(fault) == std::string::npos) faults += fault;
                }
                EXPECT_EQ(Print(unit), before) << file;
                replaced_units++;
            }
            break;
        }
    }
    ResetReader();
    EXPECT_EQ(faults, "");
    EXPECT_GT(replaced_units, 10u);
}

} // namespace
