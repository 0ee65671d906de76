// Deep input on small stacks: every recursive walk of a tree built from input (resolution and
// type checks, visitors, printing, copying, the variable-usage pass, deletion) is bounded by
// the stack of the thread it runs on, as a host's worker thread with 1 MB. Past the bound
// the construct gets one error and the analysis goes on with the next unit; nothing crashes,
// under the sanitizers' large frames too. On an 8 MB stack the same input analyses cleanly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Map.h"
#include "Message.h"
#include "VeriCopy.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriVisitor.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

constexpr size_t kWorkerStack = 1u << 20;
constexpr size_t kTinyStack = 256u << 10;
// A walk the stack stopped names what nested and the stack's size, not a nesting count.
const std::string kRefusal = "VERI-2616 stack overflow on recursion of '";

std::string Repeat(const std::string &text, unsigned n)
{
    std::string out;
    out.reserve(text.size() * n);
    for (unsigned i = 0; i < n; i++) out += text;
    return out;
}

struct Shape {
    const char *name;
    std::string text;  // module m, deep; module next follows it
};

// Calls nested in arguments, concatenations nested in one another and ?: nested in
// then-branches, at the depths that ran out of a 2 MB stack; blocks nested in blocks.
std::vector<Shape> Shapes()
{
    const std::string next = "module next; wire x; wire x; endmodule\n";
    return {
        {"nested_calls", "module m; function integer f(input integer x); f = x; endfunction\nwire [31:0] w = " +
                             Repeat("f(", 3600) + "1" + Repeat(")", 3600) + ";\nendmodule\n" + next},
        {"nested_concatenations", "module m; wire a; wire w = " + Repeat("{", 7300) + "a" + Repeat("}", 7300) +
                                      ";\nendmodule\n" + next},
        {"then_branch_conditionals", "module m; wire a; wire w = " + Repeat("a ? ", 8700) + "1" + Repeat(" : 0", 8700) +
                                         ";\nendmodule\n" + next},
        {"nested_blocks", "module m; reg r; initial " + Repeat("begin ", 3000) + "r = 1; " + Repeat("end ", 3000) +
                              "\nendmodule\n" + next},
    };
}

unsigned Refusals(const std::vector<std::string> &messages, size_t stack)
{
    const std::string end = "'; the stack of " + std::to_string(stack >> 10) + " KB has no room for a deeper level";
    unsigned n = 0;
    for (const std::string &m : messages)
        n += m.rfind("E " + kRefusal, 0) == 0 && m.size() >= end.size() && m.compare(m.size() - end.size(), end.size(), end) == 0;
    return n;
}

unsigned Errors(const std::vector<std::string> &messages)
{
    unsigned n = 0;
    for (const std::string &m : messages) n += m.rfind("E ", 0) == 0;
    return n;
}

std::string Joined(const std::vector<std::string> &messages)
{
    std::string text;
    for (const std::string &m : messages) text += m + "\n";
    return text;
}

class NodeCounter : public VeriVisitor {
public:
    unsigned long nodes = 0;
    void VisitTreeNode(VeriTreeNode &) override { nodes++; }
};

struct Analysis {
    std::vector<std::string> messages;
    bool deep_unit = false;   // module m is in the library
    bool next_file = false;   // the unit of the file analysed after it is
};

unsigned Count(const std::vector<std::string> &messages, const std::string &text)
{
    unsigned n = 0;
    for (const std::string &m : messages) n += m.find(text) != std::string::npos;
    return n;
}

// Analyses the file, then another, on a thread with the stack, and deletes everything there.
Analysis AnalyseOn(size_t stack, const std::string &path, unsigned mode = VERILOG_2K)
{
    const std::string other = WriteTempFile("other.v", "module other; endmodule\n");
    Analysis result;
    OnStackOf(stack, [&] {
        ResetReader();
        MessageCollector collector;
        veri_file::Analyze(path.c_str(), mode, "work", 1);
        veri_file::Analyze(other.c_str(), mode, "work", 1);
        result.deep_unit = veri_file::GetModule("m", 1, "work") != nullptr;
        result.next_file = veri_file::GetModule("other", 1, "work") != nullptr;
        result.messages = collector.Take();
        ResetReader();
    });
    return result;
}

TEST(StackBound, DeepShapesGiveOneErrorOnAWorkerStackAndAnalyseOnEightMegabytes)
{
    for (const Shape &shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const std::string path = WriteTempFile(std::string(shape.name) + ".v", shape.text);
        const Analysis worker = AnalyseOn(kWorkerStack, path);
        if (std::string(shape.name) != "nested_blocks") {
            EXPECT_EQ(Refusals(worker.messages, kWorkerStack), 1u) << Joined(worker.messages);
            EXPECT_FALSE(worker.deep_unit);
        }
        // The analysis goes on: the unit after the deep one is read (its warning comes), and
        // the next file is analysed.
        EXPECT_EQ(Count(worker.messages, "W VERI-2170 data object 'x' is already declared"), 1u) << Joined(worker.messages);
        EXPECT_TRUE(worker.next_file) << Joined(worker.messages);
        const Analysis main = AnalyseOn(8u << 20, path);
        EXPECT_EQ(Errors(main.messages), 0u) << Joined(main.messages);
        EXPECT_TRUE(main.deep_unit);
        EXPECT_TRUE(main.next_file);
    }
}

// Units nested in units are finished each inside the one around it: 3,000 deep on a worker
// stack the outermost is refused with one error (it crashed), the next file is analysed.
TEST(StackBound, NestedUnitsGiveOneErrorOnAWorkerStack)
{
    std::string text = "module m;\n";
    for (unsigned i = 0; i < 3000; i++) text += "module n" + std::to_string(i) + ";\n";
    for (unsigned i = 0; i < 3000; i++) text += "endmodule\n";
    const std::string path = WriteTempFile("nested_units.sv", text + "endmodule\n");
    const Analysis worker = AnalyseOn(kWorkerStack, path, SYSTEM_VERILOG);
    EXPECT_EQ(Refusals(worker.messages, kWorkerStack), 1u) << Joined(worker.messages);
    EXPECT_FALSE(worker.deep_unit);
    EXPECT_TRUE(worker.next_file) << Joined(worker.messages);
    const Analysis main = AnalyseOn(8u << 20, path, SYSTEM_VERILOG);
    EXPECT_EQ(Errors(main.messages), 0u) << Joined(main.messages);
    EXPECT_TRUE(main.deep_unit);
}

// Long "&&&" chains: `.v` matched first and `.w` halfway are seen by every later term and by
// the branch the match guards, not by the other branch; past 10,000 terms the chain gets one
// refusal (the depth limit, or the stack on a worker thread) and the next file is analysed.
TEST(StackBound, LongMatchChainsKeepTheirPatternScopesAndPastTheLimitGiveOneError)
{
    const auto chain = [](unsigned terms) {
        std::string text = "u matches .v";
        for (unsigned i = 0; i < terms / 2; i++) text += " &&& v > 8'd" + std::to_string(i % 200);
        text += " &&& u matches .w";
        for (unsigned i = terms / 2; i < terms; i++) text += " &&& w >= v";
        return text;
    };
    struct Row {
        const char *name;
        const char *before, *after;  // around the chain
        const char *undeclared;      // the error when the other branch reads a pattern variable
    };
    const Row rows[] = {
        {"parenthesised_conditional", "always_comb x = (", ") ? v + w : ", "v"},
        {"conditional", "always_comb x = ", " ? v + w : ", "v"},
        {"if", "always_comb if (", ") x = v + w; else x = ", "w"},
    };
    for (const Row &row : rows) {
        for (const unsigned terms : {4u, 2000u, 12000u}) {
            for (const bool other_reads : {false, true}) {
                SCOPED_TRACE(std::string(row.name) + " " + std::to_string(terms) + (other_reads ? " other" : ""));
                const std::string text = "module m(input logic [7:0] u, output logic [7:0] x);\n  " + std::string(row.before) +
                                         chain(terms) + row.after + (other_reads ? row.undeclared : "8'd0") +
                                         ";\nendmodule\n";
                const std::string path = WriteTempFile(std::string(row.name) + ".sv", text);
                const Analysis main = AnalyseOn(8u << 20, path, SYSTEM_VERILOG);
                const unsigned refused =
                    Count(main.messages, "E VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded") +
                    Refusals(main.messages, 8u << 20);
                const unsigned undeclared = Count(main.messages, "E VERI-1128 '" + std::string(row.undeclared) + "' is not declared");
                EXPECT_EQ(refused, terms > 10000 ? 1u : 0u) << Joined(main.messages);
                EXPECT_EQ(undeclared, other_reads ? 1u : 0u) << Joined(main.messages);
                // Besides them only the note that the unit is ignored.
                const unsigned failed = refused + undeclared;
                EXPECT_EQ(Errors(main.messages), failed + (failed ? 1u : 0u)) << Joined(main.messages);
                EXPECT_EQ(main.deep_unit, failed == 0);
                EXPECT_TRUE(main.next_file);
            }
        }
    }
}

// Concatenations nested 50,000 deep where a bound or a count must be constant: on a worker
// stack the walk that resolves them is refused, and asking after it whether the nest is
// constant recursed through all of it (it overflowed the stack); the next file is analysed.
TEST(StackBound, ConcatenationsPastTheStackWhereAConstantIsDueAreRefused)
{
    const std::string deep = Repeat("{", 50000) + "1" + Repeat("}", 50000);
    const Shape shapes[] = {
        {"range_bound", "module m; wire [" + deep + ":0] w;\nendmodule\n"},
        {"replication_count", "module m; wire a; wire w = {" + deep + "{a}};\nendmodule\n"},
        {"interface_member_range", "interface m; logic [3:" + deep + "] x;\nendinterface\n"},
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::string path = WriteTempFile(std::string(shape.name) + ".sv", shape.text);
        const Analysis worker = AnalyseOn(kWorkerStack, path, SYSTEM_VERILOG);
        EXPECT_EQ(Refusals(worker.messages, kWorkerStack), 1u) << Joined(worker.messages);
        EXPECT_FALSE(worker.deep_unit);
        EXPECT_TRUE(worker.next_file) << Joined(worker.messages);
    }
}

// Labels that error recovery strings together, each label's region declaring the next, are
// deleted one region after the other: 12,000 of them on a worker stack give the syntax error,
// and the next file is analysed (their deletion overflowed the stack).
TEST(StackBound, ChainedLabelRegionsAreDeletedOnAWorkerStack)
{
    const std::string path = WriteTempFile("labels.v", "module m;\n  initial begin\n    " + Repeat("b : ", 12000) + "x = 1;\n  end\nendmodule\n");
    const Analysis worker = AnalyseOn(kWorkerStack, path, SYSTEM_VERILOG);
    EXPECT_EQ(Count(worker.messages, "E VERI-1137 syntax error near 'b'"), 1u) << Joined(worker.messages);
    EXPECT_FALSE(worker.deep_unit);
    EXPECT_TRUE(worker.next_file) << Joined(worker.messages);
}

// Labelled blocks nested in one another: a block whose deletion waits has a label that its
// upper block's region holds, and that region may go first (they were deleted twice). 12,000
// deep on a worker stack are refused with one error, the same label in each its own scope
// (none declared twice), and the next file is analysed; 1,000 analyse on 8 MB.
TEST(StackBound, NestedLabelledBlocksAreRefusedOnAWorkerStackAndAnalyseOnEightMegabytes)
{
    const auto nested = [](unsigned depth) {
        return "module m;\n  reg x;\n  initial begin\n" + Repeat("b : begin\n", depth) + "x = 1;\n" + Repeat("end\n", depth) +
               "  end\nendmodule\n";
    };
    const Analysis worker = AnalyseOn(kWorkerStack, WriteTempFile("labelled_deep.sv", nested(12000)), SYSTEM_VERILOG);
    EXPECT_EQ(Refusals(worker.messages, kWorkerStack) + Count(worker.messages, "E VERI-1244 "), 1u) << Joined(worker.messages);
    EXPECT_EQ(Count(worker.messages, "VERI-1116"), 0u) << Joined(worker.messages);
    EXPECT_FALSE(worker.deep_unit);
    EXPECT_TRUE(worker.next_file) << Joined(worker.messages);
    const Analysis main = AnalyseOn(8u << 20, WriteTempFile("labelled.sv", nested(1000)), SYSTEM_VERILOG);
    EXPECT_EQ(Errors(main.messages), 0u) << Joined(main.messages);
    EXPECT_TRUE(main.deep_unit);
    EXPECT_TRUE(main.next_file);
}

// A type is a level per packed dimension: 10,000 of them on a declaration, its type checked at
// an assignment and dropped, analyse on a worker stack (dropping the type overflowed it).
TEST(StackBound, ManyPackedDimensionsAnalyseOnAWorkerStack)
{
    const std::string path = WriteTempFile("packed_dims.sv", "module m; logic " + Repeat("[0:0]", 10000) +
                                                                  " w; assign w = 1'b0;\nendmodule\n");
    const Analysis worker = AnalyseOn(kWorkerStack, path, SYSTEM_VERILOG);
    EXPECT_EQ(Errors(worker.messages), 0u) << Joined(worker.messages);
    EXPECT_TRUE(worker.deep_unit);
    EXPECT_TRUE(worker.next_file);
}

// Types deeper than a worker stack holds their levels, packed or unpacked, written at once or
// through a typedef, are refused where they are declared with one error, and the next file is
// analysed (each overflowed the stack in the type checks, the unpacked ones at 6,000 levels
// under the sanitizers); on 8 MB the 50,000 packed levels analyse cleanly. A chain of
// typedefs counts the levels of every link before.
TEST(StackBound, DimensionsPastTheStackAreRefusedWhereDeclared)
{
    const std::string packed = Repeat("[0:0]", 50000);
    // 300 links of 60 levels each: only the whole chain is past the stack.
    std::string chain;
    for (unsigned i = 1; i <= 300; i++)
        chain += "typedef t" + std::to_string(i - 1) + " " + Repeat("[0:0]", 60) + " t" + std::to_string(i) + "; ";
    const Shape shapes[] = {
        {"packed", "module m; logic " + packed + " w, v; assign w = v;\nendmodule\n"},
        {"packed_port", "module m(input logic " + packed + " w, output logic y); assign y = ^w;\nendmodule\n"},
        {"unpacked", "module m; logic w " + Repeat("[0:0]", 8000) + "; logic v " + Repeat("[0:0]", 8000) +
                         "; assign w = v;\nendmodule\n"},
        {"typedef_of_typedef", "module m; typedef logic " + Repeat("[0:0]", 9000) + " t0; typedef t0 " + Repeat("[0:0]", 9000) +
                                   " t1; t1 w; assign w = '0;\nendmodule\n"},
        {"struct_member", "module m; typedef struct packed { logic " + packed + " a; logic b; } s_t; s_t w; wire y = w.b;\nendmodule\n"},
        {"typedef_chain", "module m; typedef logic [0:0] t0; " + chain + " t300 w; assign w = '0;\nendmodule\n"},
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::string path = WriteTempFile(std::string(shape.name) + ".sv", shape.text);
        const Analysis worker = AnalyseOn(kWorkerStack, path, SYSTEM_VERILOG);
        EXPECT_EQ(Count(worker.messages, "E VERI-2616 stack overflow on recursion of 'dimension'"), 1u) << Joined(worker.messages);
        EXPECT_EQ(Refusals(worker.messages, kWorkerStack), 1u) << Joined(worker.messages);
        EXPECT_FALSE(worker.deep_unit);
        EXPECT_TRUE(worker.next_file) << Joined(worker.messages);
    }
    const Analysis main = AnalyseOn(8u << 20, WriteTempFile("packed_main.sv", shapes[0].text), SYSTEM_VERILOG);
    EXPECT_EQ(Errors(main.messages), 0u) << Joined(main.messages);
    EXPECT_TRUE(main.deep_unit);
}

// A tree analysed on a big stack and walked on one too small for it: each walk leaves out
// what it has no room for, with one error, and deleting the tree there takes it apart whole.
TEST(StackBound, WalksOfADeepTreeOnATinyStackLeaveTheRestOutWithOneError)
{
    for (const Shape &shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const std::string path = WriteTempFile(std::string(shape.name) + ".v", shape.text);
        VeriModule *unit = nullptr;
        unsigned long all_nodes = 0;
        std::string print;
        OnEightMegabyteStack([&] {
            ResetReader();
            MessageCollector collector;
            ASSERT_TRUE(veri_file::Analyze(path.c_str(), VERILOG_2K, "work", 1)) << Joined(collector.Take());
            unit = veri_file::GetModule("m", 1, "work");
            ASSERT_NE(unit, nullptr);
            NodeCounter counter;
            counter.TraverseNode(unit);
            all_nodes = counter.nodes;
            std::ostringstream out;
            unit->PrettyPrint(out, 0);
            print = out.str();
        });
        ASSERT_NE(unit, nullptr);
        struct Walk {
            const char *name;
            std::function<void()> run;
        };
        unsigned long visited = 0;
        std::string printed;
        const Walk walks[] = {
            {"visitor",
             [&] {
                 NodeCounter counter;
                 counter.TraverseNode(unit);
                 visited = counter.nodes;
             }},
            {"print",
             [&] {
                 std::ostringstream out;
                 unit->PrettyPrint(out, 0);
                 printed = out.str();
             }},
            {"copy",
             [&] {
                 VeriMapForCopy map(POINTER_HASH, 2);
                 delete unit->CopyUnit(map);
             }},
            {"var_usage",
             [&] {
                 VeriNode::SetRtlElabMode();
                 unit->AnalyzeVarUsage();
             }},
        };
        for (const Walk &walk : walks) {
            SCOPED_TRACE(walk.name);
            std::vector<std::string> messages;
            OnStackOf(kTinyStack, [&] {
                // Each walk reports for itself (the same error at the same place would be a repeat).
                VeriNode::BeginUnitWalks();
                MessagePrinter::ClearDuplicateTable();
                MessageCollector collector;
                walk.run();
                messages = collector.Take();
            });
            EXPECT_EQ(Refusals(messages, kTinyStack), 1u) << Joined(messages);
            EXPECT_EQ(Errors(messages), 1u) << Joined(messages);
        }
        EXPECT_LT(visited, all_nodes);
        EXPECT_LT(printed.size(), print.size());
        OnStackOf(kTinyStack, [] { ResetReader(); });
    }
}

}  // namespace
