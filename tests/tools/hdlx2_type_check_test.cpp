// Expression type checks over generated long expressions, through the hdlx2 binary: a
// left-deep operator chain or an else-chain of '?:' is checked as one tree without deep
// recursion, every operand of it is still checked, and the run stays quiet when all fit;
// type pairs met again are judged again where they stand.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// The error and warning lines of a run.
std::vector<std::string> Diagnostics(const ToolRun &run)
{
    std::vector<std::string> lines;
    std::istringstream in(run.out + "\n" + run.err);
    for (std::string line; std::getline(in, line);) {
        if (line.find(": ERROR: ") == std::string::npos && line.find(": WARNING: ") == std::string::npos) continue;
        if (line.find("(VERI-1072)") != std::string::npos) continue;
        lines.push_back(line);
    }
    return lines;
}

// 'first op term op term ...' with 'terms' operands after the first; the operand at
// position 'odd_at' (counted from 1) is 'odd' instead of 'term'.
std::string Chain(const char *first, const char *op, const char *term, unsigned terms, unsigned odd_at = 0,
                  const char *odd = "")
{
    std::string text = first;
    for (unsigned i = 1; i <= terms; i++) {
        text += op;
        text += i == odd_at ? odd : term;
    }
    return text;
}

// 'c ? a : c ? a : ... : last' with 'levels' conditions.
std::string ElseChain(unsigned levels, const char *last)
{
    std::string text;
    for (unsigned i = 0; i < levels; i++) text += "c ? a : ";
    return text + last;
}

class Hdlx2TypeCheck : public ::testing::Test {
protected:
    void SetUp() override { dir_ = hdlx2_test::MakeTempDir("type_check"); }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir_); }

    // Analyses a module with the declarations and 'initial y = <expr>;'.
    ToolRun Run(const std::string &name, const std::string &expr)
    {
        const std::string path = dir_ + "/" + name + ".sv";
        std::ofstream(path, std::ios::binary) << "module " << name << ";\n"
                                              << "  bit c; int a; real r; string s; logic [7:0] v;\n"
                                              << "  int y;\n"
                                              << "  initial y = " << expr << ";\nendmodule\n";
        path_ = path;
        return RunTool({"-m", "sv2017", path});
    }

    std::string dir_;
    std::string path_;
};

TEST_F(Hdlx2TypeCheck, LongExpressionsAreCheckedWholeWithoutRunningOutOfStack)
{
    struct Case {
        const char *name;
        std::string expr;
        const char *message;  // the one message expected on line 3, "" for none
    } cases[] = {
        {"sum_10k", Chain("a", " + ", "a", 10000), ""},
        {"sum_100k", Chain("a", " + ", "v", 100000), ""},
        {"mixed_real", Chain("a", " * ", "a", 20000, 10000, "r"), ""},
        // One bad operand deep inside the chain, or at its far end.
        {"remainder_of_real", Chain("a", " % ", "a", 20000, 12345, "r"),
         "ERROR: illegal context for real expression (VERI-1340)"},
        {"shift_first_real", Chain("r", " << ", "a", 20000), "ERROR: illegal context for real expression (VERI-1340)"},
        {"string_operand", Chain("a", " - ", "a", 20000, 20000, "s"), "ERROR: illegal operand for operator - (VERI-1419)"},
        // Else-chains as long as the parser takes them.
        {"else_chain", ElseChain(5000, "a"), ""},
        {"else_chain_real", ElseChain(5000, "r"), ""},
        {"else_chain_remainder_of_real", "(" + ElseChain(5000, "a") + ") % r",
         "ERROR: illegal context for real expression (VERI-1340)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ToolRun run = Run(c.name, c.expr);
        std::vector<std::string> want;
        if (*c.message) want.push_back(path_ + "(4): " + c.message);
        EXPECT_EQ(Diagnostics(run), want);
        EXPECT_EQ(run.status, *c.message ? 1 : 0) << run.err.substr(0, 2000);
    }
}

// The operand and assignment rules of a type pair met before: each line is checked where
// it stands, a silent pair does not silence a later pair that shares one of its types or its
// operator, nor the same pair in another context; enumeration arrays still compare shapes.
TEST_F(Hdlx2TypeCheck, RepeatedTypePairsAreJudgedAtEachUse)
{
    struct Line {
        const char *code;
        const char *message;  // "" for none
    } lines[] = {
        {"y = v + w;", ""},
        {"y = v + s;", "illegal operand for operator + (VERI-1419)"},
        {"y = w + s;", "illegal operand for operator + (VERI-1419)"},
        {"y = v % w;", ""},
        {"y = v % r;", "illegal context for real expression (VERI-1340)"},
        {"v = w;", ""},
        {"s = w;", "assigning a packed type to a string requires a cast (VERI-1437)"},
        {"s = w;", "assigning a packed type to a string requires a cast (VERI-1437)"},
        {"y = (m == n);", ""},
        {"y = (m == k);",
         "illegal aggregate comparison because the aggregates to be compared must be type equivalent (VERI-2466)"},
        {"y = (v == w);", ""},
        {"y = (v == s);", "illegal operand for operator == (VERI-1419)"},
        {"case (v) w: y = 1; endcase", ""},
        {"case (s) w: y = 1; endcase", "illegal case item comparison of a packed type with a string type (VERI-1918)"},
        // Enumeration variables: their shapes are compared only when declared unpacked.
        {"ea = eb;", "unpacked array widths (4 versus 5) do not match (VERI-2558)"},
        {"ea = ec;", ""},
        {"e1 = e2;", ""},
        {"e1 = D;", ""},
        {"f4 = f5;", "unpacked array widths (4 versus 5) do not match (VERI-2558)"},
        {"g1 = g2;", ""},
        {"g1 = F;", ""},
    };
    const std::string path = dir_ + "/pairs.sv";
    std::ofstream out(path, std::ios::binary);
    out << "module pairs;\n"
        << "  logic [7:0] v, w; string s; real r; int y; logic [7:0] m [4], n [4], k [5];\n"
        << "  enum {A, B} ea [4], eb [5], ec [4]; enum logic [1:0] {C, D} e1, e2;\n"
        << "  typedef enum {E, F} ef_t; ef_t f4 [4], f5 [5], g1, g2;\n"
        << "  initial begin\n";
    std::vector<std::string> want;
    unsigned line_number = 6;
    for (const Line &line : lines) {
        out << "    " << line.code << "\n";
        if (*line.message) want.push_back(path + "(" + std::to_string(line_number) + "): ERROR: " + line.message);
        line_number++;
    }
    out << "  end\nendmodule\n";
    out.close();
    ToolRun run = RunTool({"-m", "sv2017", path});
    EXPECT_EQ(Diagnostics(run), want);
    EXPECT_EQ(run.status, 1);
}

} // namespace
