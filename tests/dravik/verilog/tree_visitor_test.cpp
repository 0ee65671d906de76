// The visitor over analysed trees, seen through the S-expression dumper: the order in which
// a unit's parts and each class's children are walked, base-class visits, left-deep operator
// chains walked in a loop in the recursive order, and the end-of-unit analysis the trees
// show (port ids, body parameters made local).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriVisitor.h"
#include "lex_helpers.h"
#include "tree_dump.h"
#include "veri_file.h"

namespace {

class TreeVisitor : public ::testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }

    // Analyses the text into work; the messages it gave are in 'messages'.
    void Analyze(const std::string &text, unsigned mode = SYSTEM_VERILOG)
    {
        messages.clear();
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("tree_visitor.sv", text).c_str(), mode, "work", 1);
        messages = collector.Take();
    }
    static VeriModule *Unit(const char *name) { return veri_file::GetModule(name, 1, "work"); }

    // The dump of the first item of module m that holds "assign".
    std::string AssignedExpression(const std::string &expr)
    {
        Analyze("module m; wire a, b, c, d, e, y; assign y = " + expr + "; endmodule\n");
        VeriModule *m = Unit("m");
        if (!m || !m->GetItems()) return "no unit";
        for (unsigned i = 0; i < m->GetItems()->Size(); i++) {
            std::string dump = DumpTree((VeriTreeNode *)m->GetItems()->At(i));
            if (dump.rfind("(ContinuousAssign", 0) == 0) {
                // The value: the last operand of the net assignment.
                size_t at = dump.find("(IdRef y) ");
                return at == std::string::npos ? dump : dump.substr(at + 10, dump.size() - at - 12);
            }
        }
        return "no assign";
    }

    std::vector<std::string> messages;
};

// A unit's attributes, id, header items, parameter port list, port list and items, each
// class's children in their order, names, tokens and literals.
TEST_F(TreeVisitor, UnitPartsAndChildrenInOrder)
{
    Analyze("(* top *) module m #(parameter P = 2) (input wire [1:0] a, output reg q);\n"
            "  localparam L = P + 1;\n"
            "  always @(posedge a[0]) if (a[1]) q <= 1'b1; else q <= 0;\n"
            "endmodule\n");
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(DumpTree(m),
              "(Module module (AttributeInstance (AttributeSpec top (IntVal 1))) (ModuleId m) "
              "(DataDecl parameter (ParamId P (IntVal 2))) "
              "(AnsiPortDecl input (DataType wire (Range (IntVal 1) (IntVal 0))) (Variable a)) "
              "(AnsiPortDecl output (DataType reg) (Variable q)) "
              "(DataDecl localparam (ParamId L (BinaryOperator + (IdRef P) (IntVal 1)))) "
              "(AlwaysConstruct (EventControlStatement (EventExpression posedge (IndexedId (IdRef a) (IntVal 0))) "
              "(ConditionalStatement (IndexedId (IdRef a) (IntVal 1)) "
              "(NonBlockingAssign (IdRef q) (ConstVal 1'b1)) (NonBlockingAssign (IdRef q) (IntVal 0))))))");
    EXPECT_EQ(DumpTree(nullptr), "()");
}

// The operator grouping that the grammar gives, as trees: precedence, left association of
// binary operators (** too), right association of ?:, unary operators binding tightest.
TEST_F(TreeVisitor, OperatorGrouping)
{
    const std::map<std::string, std::string> cases = {
        {"a + b * c", "(BinaryOperator + (IdRef a) (BinaryOperator * (IdRef b) (IdRef c)))"},
        {"(a + b) * c", "(BinaryOperator * (BinaryOperator + (IdRef a) (IdRef b)) (IdRef c))"},
        {"a - b - c", "(BinaryOperator - (BinaryOperator - (IdRef a) (IdRef b)) (IdRef c))"},
        {"a ** b ** c", "(BinaryOperator ** (BinaryOperator ** (IdRef a) (IdRef b)) (IdRef c))"},
        {"a ? b : c ? d : e", "(QuestionColon (IdRef a) (IdRef b) (QuestionColon (IdRef c) (IdRef d) (IdRef e)))"},
        {"!a && b || c", "(BinaryOperator || (BinaryOperator && (UnaryOperator ! (IdRef a)) (IdRef b)) (IdRef c))"},
        {"a == b | c & d", "(BinaryOperator | (BinaryOperator == (IdRef a) (IdRef b)) (BinaryOperator & (IdRef c) (IdRef d)))"},
        {"{a, {2{b}}}", "(Concat (IdRef a) (MultiConcat (IntVal 2) (IdRef b)))"},
        {"a << 2 + b", "(BinaryOperator << (IdRef a) (BinaryOperator + (IntVal 2) (IdRef b)))"},
    };
    for (const auto &[expr, tree] : cases) EXPECT_EQ(AssignedExpression(expr), tree) << expr;
}

// Records what a walk meets: every node once (VisitTreeNode), the hooks of every class
// level with children.
class Recorder : public VeriVisitor {
public:
    std::vector<std::string> events;
    void VisitTreeNode(VeriTreeNode &node) override { events.push_back(Name(node)); }
    void PreVisitChildren(VeriTreeNode *node) override { events.push_back("pre " + Name(*node)); }
    void PostVisitChildren(VeriTreeNode *node) override { events.push_back("post " + Name(*node)); }

private:
    static std::string Name(const VeriTreeNode &node)
    {
        const char *name = nullptr;
        unsigned token = 0;
        char *literal = nullptr;
        GetNodeFacts(node, &name, &token, &literal);
        std::string text = ClassNameOf(node.GetClassId()) + (name ? std::string(" ") + name : "");
        if (literal) text += std::string(" ") + literal;
        if (token) text += " " + std::to_string(token);
        Strings::free(literal);
        return text;
    }
};

// The same recorder walking every node through an override of TraverseNode: the walk
// recurses through every link of a chain.
class RecursiveRecorder : public Recorder {
public:
    unsigned traversals = 0;
    void TraverseNode(VeriTreeNode *node) override
    {
        if (node) traversals++;
        VeriVisitor::TraverseNode(node);
    }
};

// A chain walked in a loop meets the nodes and hooks in the order of the recursive walk.
TEST_F(TreeVisitor, OperatorChainLoopKeepsTheRecursiveOrder)
{
    std::string sum = "a";
    for (int i = 0; i < 40; i++) sum += i % 3 ? " + b" : " - {c, d} * e";
    Analyze("module m; wire a, b, c, d, e, y; assign y = (" + sum + ") | " + sum + "; endmodule\n");
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    Recorder loop;
    loop.TraverseNode(m);
    RecursiveRecorder recursive;
    recursive.TraverseNode(m);
    EXPECT_GT(loop.events.size(), 500u);
    EXPECT_EQ(loop.events, recursive.events);
    // Nodes: the unit, its id, 6 declarations of one data type and 6 ids... every node once.
    unsigned visits = 0;
    for (const std::string &e : recursive.events) visits += e.rfind("pre ", 0) && e.rfind("post ", 0) ? 1 : 0;
    EXPECT_EQ(visits, recursive.traversals);
}

// An override of VisitModuleItem sees every item, statement and unit once, before the node's
// own children; compiler directives reach VisitTreeNode only.
class ItemCounter : public VeriVisitor {
public:
    std::map<const VeriModuleItem *, unsigned> seen;
    std::vector<std::string> order;
    void VisitModuleItem(VeriModuleItem &node) override
    {
        seen[&node]++;
        order.push_back(ClassNameOf(node.GetClassId()));
        VeriVisitor::VisitModuleItem(node);
    }
    unsigned tree_nodes = 0;
    void VisitTreeNode(VeriTreeNode &) override { tree_nodes++; }
};

TEST_F(TreeVisitor, ModuleItemOverrideSeesEveryItemStatementAndUnitOnce)
{
    Analyze("module m(input clk, input d, output reg q);\n"
            "  wire w;\n"
            "  initial begin q = 0; #1 q = d; end\n"
            "  always @(posedge clk) begin : blk if (d) q <= d; else begin q <= ~d; end end\n"
            "  generate if (1) begin : g assign w = d; end endgenerate\n"
            "endmodule\n");
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    ItemCounter counter;
    counter.TraverseNode(m);
    for (const auto &[item, count] : counter.seen) EXPECT_EQ(count, 1u) << ClassNameOf(item->GetClassId());
    EXPECT_EQ(counter.order.front(), "Module");
    const std::vector<std::string> expected = {
        "Module", "NetDecl", "InitialConstruct", "SeqBlock", "BlockingAssign", "DelayControlStatement",
        "BlockingAssign", "AlwaysConstruct", "EventControlStatement", "SeqBlock", "ConditionalStatement",
        "NonBlockingAssign", "SeqBlock", "NonBlockingAssign", "GenerateConstruct", "GenerateConditional",
        "GenerateBlock", "ContinuousAssign"};
    EXPECT_EQ(counter.order, expected);

    VeriCompilerDirectiveString directive("timescale", "1ns/1ps");
    ItemCounter directive_counter;
    directive.Accept(directive_counter);
    EXPECT_EQ(directive_counter.tree_nodes, 1u);
    EXPECT_TRUE(directive_counter.seen.empty());
}

// A UDP reaches VisitPrimitive, and through it the walk of a unit: its initial statement and
// its table.
class PrimitiveCounter : public ItemCounter {
public:
    unsigned primitives = 0;
    void VisitPrimitive(VeriPrimitive &node) override
    {
        primitives++;
        ItemCounter::VisitPrimitive(node);
    }
};

TEST_F(TreeVisitor, PrimitiveVisitWalksTheUnit)
{
    Analyze("primitive p(output reg o, input a);\n"
            "  initial o = 0;\n"
            "  table 0 : ? : 1; 1 : ? : 0; endtable\n"
            "endprimitive\n",
            VERILOG_2K);
    VeriModule *p = Unit("p");
    ASSERT_NE(p, nullptr);
    PrimitiveCounter counter;
    counter.TraverseNode(p);
    EXPECT_EQ(counter.primitives, 1u);
    const std::vector<std::string> expected = {"Primitive", "InitialConstruct", "BlockingAssign", "Table"};
    EXPECT_EQ(counter.order, expected);
}

// Null children and null Array elements are skipped without a call; the hooks bracket the
// children of each class level that has children (for expressions, their attributes first),
// the node itself is met once.
TEST_F(TreeVisitor, NullChildrenAreSkipped)
{
    Array *elements = new Array(3);
    elements->InsertLast(nullptr);
    elements->InsertLast(new VeriIdRef(Strings::dup("a")));
    elements->InsertLast(nullptr);
    VeriBinaryOperator node(VERI_PLUS, nullptr, new VeriConcat(elements));
    Recorder recorder;
    recorder.TraverseNode(&node);
    recorder.TraverseNode(nullptr);
    // The expression level (attributes, none here) and then the class level each call the
    // hooks; the children of the class level come between its own pair.
    const std::vector<std::string> expected = {
        "BinaryOperator 262", "pre BinaryOperator 262", "post BinaryOperator 262", "pre BinaryOperator 262",
        "Concat", "pre Concat", "post Concat", "pre Concat",
        "IdRef a", "pre IdRef a", "post IdRef a",
        "post Concat", "post BinaryOperator 262"};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(DumpTree(&node), "(BinaryOperator + (Concat (IdRef a)))");
}

// The port ids the end-of-unit analysis collects; "#()" makes the body parameters local.
TEST_F(TreeVisitor, EndOfUnitPortsAndParameters)
{
    Analyze("module e();\nendmodule\n"
            "module n(a, b); input a; output b; endmodule\n"
            "module k #() (input a); parameter P = 1; endmodule\n"
            "module j (input a); parameter P = 1; endmodule\n");
    ASSERT_NE(Unit("e"), nullptr);
    EXPECT_EQ(Unit("e")->GetPorts(), nullptr);
    EXPECT_EQ(Unit("e")->GetPortList()->Size(), 0u);
    ASSERT_NE(Unit("n")->GetPorts(), nullptr);
    EXPECT_EQ(Unit("n")->GetPorts()->Size(), 2u);
    EXPECT_EQ(Unit("k")->GetParameter("P"), nullptr);
    EXPECT_NE(Unit("j")->GetParameter("P"), nullptr);
    bool warned = false;
    for (const std::string &m : messages)
        warned |= m.find("parameter 'P' becomes localparam in 'k' with formal parameter declaration list") != std::string::npos;
    EXPECT_TRUE(warned);
}

// The time-unit declarations of a unit, checked when the unit ends.
TEST_F(TreeVisitor, TimeUnitDeclarations)
{
    struct Case {
        const char *body;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"timeprecision 1ps;\ntimeunit 1ns;\n", {}},
        {"timeunit 1ns / 10ps;\n", {}},
        {"wire w;\ntimeprecision 1ps;\ntimeunit 1ns;\n", {"unexpected timeprecision", "unexpected timeunit"}},
        {"timeunit 1ns;\ntimeunit 1ps;\n", {"multiple definitions of timeunit"}},
        {"timeunit 1ns;\ntimeunit 1ns;\n", {}},
        {"timeunit 1ps;\ntimeprecision 1ns;\n",
         {"error in timescale or timeprecision statement; <timeprecision> must be at least as precise as <timeunit>"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        ResetReader();
        Analyze(std::string("module m;\n") + c.body + "endmodule\n");
        std::vector<std::string> errors;
        for (const std::string &m : messages)
            if (m.rfind("E VERI-1659 ", 0) == 0 || m.rfind("E VERI-1684 ", 0) == 0 || m.find("timeprecision statement") != std::string::npos)
                errors.push_back(m.substr(m.find(' ', 2) + 1));
        EXPECT_EQ(errors, c.errors);
    }
}

}  // namespace
