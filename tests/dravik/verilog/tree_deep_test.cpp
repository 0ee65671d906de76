// Deep input analyses within an 8 MB stack (the sanitizer build's frames are large): long
// left-deep sums, which the parser reduces as it goes and the visitor walks in a loop, and
// deeply nested conditional expressions and else-if chains.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Message.h"
#include "VeriModule.h"
#include "VeriVisitor.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

class NodeCounter : public VeriVisitor {
public:
    unsigned long nodes = 0;
    void VisitTreeNode(VeriTreeNode &) override { nodes++; }
};

struct DeepResult {
    unsigned analysed = 0;
    unsigned errors = 0;
    unsigned long nodes = 0;
};

// Analyses the text, counts the nodes of unit m and deletes everything, all on the thread.
DeepResult AnalyzeDeep(const std::string &text)
{
    DeepResult result;
    const std::string path = WriteTempFile("tree_deep.v", text);
    OnEightMegabyteStack([&] {
        ResetReader();
        MessageCollector collector;
        result.analysed = veri_file::Analyze(path.c_str(), VERILOG_2K, "work", 1);
        for (const std::string &m : collector.Take()) result.errors += m.rfind("E ", 0) == 0;
        if (VeriModule *m = veri_file::GetModule("m", 1, "work")) {
            NodeCounter counter;
            counter.TraverseNode(m);
            result.nodes = counter.nodes;
        }
        ResetReader();
    });
    return result;
}

std::string Sum(unsigned terms)
{
    std::string text = "module m; wire a; wire [31:0] y; assign y = a";
    text.reserve(text.size() + terms * 4 + 32);
    for (unsigned i = 1; i < terms; i++) text += " + a";
    return text + ";\nendmodule\n";
}

TEST(TreeDeep, TenThousandTermSum)
{
    DeepResult r = AnalyzeDeep(Sum(10000));
    EXPECT_EQ(r.analysed, 1u);
    EXPECT_EQ(r.errors, 0u);
    EXPECT_GE(r.nodes, 19999u);
}

TEST(TreeDeep, MillionTermSum)
{
    DeepResult r = AnalyzeDeep(Sum(1000000));
    EXPECT_EQ(r.analysed, 1u);
    EXPECT_EQ(r.errors, 0u);
    EXPECT_GE(r.nodes, 1999999u);
}

TEST(TreeDeep, FiveThousandLevelConditional)
{
    std::string text = "module m; wire a, b; wire y; assign y = ";
    for (unsigned i = 0; i < 5000; i++) text += "a ? b : ";
    text += "a;\nendmodule\n";
    DeepResult r = AnalyzeDeep(text);
    EXPECT_EQ(r.analysed, 1u);
    EXPECT_EQ(r.errors, 0u);
    EXPECT_GE(r.nodes, 15001u);
}

TEST(TreeDeep, ThreeHundredLevelElseIf)
{
    std::string text = "module m; reg [9:0] s; reg y; always @(s) begin\n  if (s == 0) y = 0;\n";
    for (unsigned i = 1; i < 300; i++) text += "  else if (s == " + std::to_string(i) + ") y = " + std::to_string(i & 1) + ";\n";
    text += "  else y = 1;\nend\nendmodule\n";
    DeepResult r = AnalyzeDeep(text);
    EXPECT_EQ(r.analysed, 1u);
    EXPECT_EQ(r.errors, 0u);
    EXPECT_GE(r.nodes, 300u * 6);
}

}  // namespace
