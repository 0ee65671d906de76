// The host program over assertion code: the syntax errors of property declarations and of
// the shorthand repetitions by edition, the listing's node counts of units that hold
// assertions and let declarations, a protocol checker that analyses and prints back, and the
// grouping of property 'and' and 'or' in the print.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

const std::string kHandshake = std::string(HDLX2_TEST_DATA_DIR) + "/sva_handshake.sv";

class Hdlx2Sva : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_sva");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    std::string Write(const std::string &name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The node count of the listing line of the unit (-1 when it is not listed).
    static long Nodes(const std::string &out, const std::string &unit)
    {
        const std::string head = "unit module " + unit + " ";
        size_t at = out.find(head);
        if (at == std::string::npos) return -1;
        size_t nodes = out.find("nodes=", at);
        size_t end = out.find('\n', at);
        if (nodes == std::string::npos || nodes > end) return -1;
        return std::stol(out.substr(nodes + 6, end - nodes - 6));
    }

    std::string dir;
};

TEST_F(Hdlx2Sva, SyntaxErrorsByConstructAndEdition)
{
    const struct {
        const char *what, *mode, *text;
        int status;
        const char *diagnostic;  // after the path; "" for none
    } cases[] = {
        {"no semicolon after an implication body", "sv2017", "property p; a |-> b endproperty\n", 1,
         "(1): ERROR: syntax error near 'endproperty' (VERI-1137)"},
        {"no semicolon after an if-else body", "sv2017", "module m(input a, b, c); property p; if (c) a else b endproperty endmodule\n",
         0, ""},
        {"[*] before SystemVerilog 2009", "sv2005", "module m(input a, b);\nsequence s; a [*] ##1 b; endsequence\nendmodule\n", 1,
         "(2): ERROR: syntax error near '[*' (VERI-1137)"},
        {"[*] in SystemVerilog 2009", "sv2009", "module m(input a, b);\nsequence s; a [*] ##1 b; endsequence\nendmodule\n", 0,
         ""},
        {"##[+] before SystemVerilog 2009", "sv2005", "module m(input a, b);\nsequence s; a ##[+] b; endsequence\nendmodule\n",
         1, "(2): ERROR: syntax error near '[+' (VERI-1137)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write("f.sv", c.text);
        ToolRun run = RunKernel({"-l", "-m", c.mode, path});
        EXPECT_EQ(run.status, c.status) << run.err << run.out;
        if (*c.diagnostic) {
            const std::string line = path + c.diagnostic;
            EXPECT_TRUE(HasLine(run.err, line) || HasLine(run.out, line)) << line << "\n" << run.err << run.out;
        } else {
            EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << run.err;
            EXPECT_NE(run.out.find("unit module m "), std::string::npos) << run.out;
        }
    }
}

// Before 2009 a property may change its clock on the right of |=> but not of |-> nor in a
// branch of an if-else; from 2009 on it may in each. Another edge or signal is a change.
TEST_F(Hdlx2Sva, ClockChangeOnTheRightOfAnOverlappingImplicationByEdition)
{
    const char *const flow = "(2): ERROR: clock flow cannot change in the right hand side of the |-> operator (VERI-1767)";
    const char *const branch = "(2): ERROR: clock flow cannot change in the right hand side of the if property operator (VERI-1767)";
    const std::string head = "module m(input clk, clk2, a, b);\n";
    const struct {
        const char *property, *mode;
        const char *diagnostic;  // after the path; null for none
    } cases[] = {
        {"@(posedge clk) a |-> @(posedge clk2) b", "sv2005", flow},
        {"@(posedge clk) a |-> @(negedge clk) b", "sv2005", flow},
        {"@(clk) a ##1 b |-> (@(clk2) b)", "sv2005", flow},
        {"@(posedge clk) a |-> b |-> @(posedge clk2) b", "sv2005", flow},
        {"@(posedge clk) a |-> @(posedge clk) b", "sv2005", nullptr},
        {"@(posedge clk) a |=> @(posedge clk2) b", "sv2005", nullptr},
        {"@(posedge clk) if (a) @(posedge clk2) b else b", "sv2005", branch},
        {"@(posedge clk) a |-> if (a) b else @(negedge clk) b", "sv2005", branch},
        {"@(posedge clk) if (a) @(posedge clk) b else b", "sv2005", nullptr},
        {"@(posedge clk) if (a) @(posedge clk2) b else b", "sv2012", nullptr},
        {"@(posedge clk) a |-> @(posedge clk2) b", "sv2009", nullptr},
        {"@(posedge clk) a |-> @(negedge clk) b", "sv2017", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + c.property);
        const std::string path = Write("flow.sv", head + "  assert property (" + c.property + ");\nendmodule\n");
        ToolRun run = RunKernel({"-m", c.mode, path});
        EXPECT_EQ(run.status, c.diagnostic ? 1 : 0) << run.err << run.out;
        if (c.diagnostic) {
            const std::string line = path + c.diagnostic;
            EXPECT_TRUE(HasLine(run.err, line) || HasLine(run.out, line)) << line << "\n" << run.err << run.out;
        } else {
            EXPECT_EQ((run.out + run.err).find("ERROR"), std::string::npos) << run.err << run.out;
        }
    }
}

// A unit holding an assertion, a property, a sequence or a let lists more nodes than the same
// unit without it.
TEST_F(Hdlx2Sva, AssertionsAndLetsAreKeptInTheTree)
{
    const std::string head = "module m(input clk, a, b);\n  wire w = a;\n";
    const char *items[] = {
        "  assert property (@(posedge clk) a |=> b) else $error(\"x\");\n",
        "  cover property (@(posedge clk) a ##[1:3] b);\n",
        "  property p(x); @(posedge clk) x |-> ##1 b; endproperty\n",
        "  sequence s; a ##1 b [*2]; endsequence\n",
        "  let both(x, y) = x & y;\n",
    };
    ToolRun bare = RunKernel({"-l", "-m", "sv2017", Write("bare.sv", head + "endmodule\n")});
    ASSERT_EQ(bare.status, 0) << bare.err;
    const long without = Nodes(bare.out, "m");
    ASSERT_GT(without, 0) << bare.out;
    for (const char *item : items) {
        SCOPED_TRACE(item);
        ToolRun run = RunKernel({"-l", "-m", "sv2017", Write("with.sv", head + item + "endmodule\n")});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_GT(Nodes(run.out, "m"), without + 2) << run.out;
    }
}

TEST_F(Hdlx2Sva, HandshakeCheckersAnalyseAndPrintBack)
{
    ToolRun run = RunKernel({"-l", "-m", "sv2017", kHandshake});
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
    EXPECT_GT(Nodes(run.out, "handshake_channel"), 150) << run.out;
    EXPECT_GT(Nodes(run.out, "arbiter_checks"), 200) << run.out;

    // The print analyses without error into the same node counts and prints to itself.
    const std::string once = dir + "/once.sv", twice = dir + "/twice.sv";
    ToolRun print = RunKernel({"-m", "sv2017", "--print", once, kHandshake});
    ASSERT_EQ(print.status, 0) << print.err;
    ToolRun again = RunKernel({"-l", "-m", "sv2017", "--print", twice, once});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Nodes(again.out, "handshake_channel"), Nodes(run.out, "handshake_channel")) << again.out;
    EXPECT_EQ(Nodes(again.out, "arbiter_checks"), Nodes(run.out, "arbiter_checks")) << again.out;
    EXPECT_EQ(Read(twice), Read(once));
}

TEST_F(Hdlx2Sva, PropertyAndOrPrintWithTheirSourceGrouping)
{
    // Resolution gives a property's 'and' and 'or' their own tokens; the print keeps the
    // parentheses the source wrote and adds none the reader refuses (an event 'or' as a
    // named actual).
    struct Case {
        const char *item, *printed;
    } cases[] = {
        {"assert property (s_edge(.ev(posedge clk or negedge en), .x(b)));", ".ev(posedge clk or negedge en)"},
        {"assert property (s_edge(.ev(posedge clk iff en or negedge en), .x(b)));", ".ev(posedge clk iff en or negedge en)"},
        {"assert property (@(posedge clk) (a or b) and c);", "(a or b) and c"},
        {"assert property (@(posedge clk) a and (b or c));", "a and (b or c)"},
        {"assert property (@(posedge clk) a |-> (b or c) and d);", "(b or c) and d"},
        {"assert property (@(posedge clk) (a ##1 b) or (c and d));", "(a ##(1) b) or (c and d)"},
    };
    const std::string head = "module m(input logic clk, en, a, b, c, d);\n"
                             "  sequence s_edge(ev, x); @(ev) x; endsequence\n  ";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const std::string once = dir + "/once.sv", twice = dir + "/twice.sv";
        ToolRun run = RunKernel({"-m", "sv2017", "--print", once, Write("p.sv", head + c.item + "\nendmodule\n")});
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_NE(Read(once).find(c.printed), std::string::npos) << Read(once);
        ToolRun again = RunKernel({"-m", "sv2017", "--print", twice, once});
        EXPECT_EQ(again.status, 0) << again.err << again.out;
        EXPECT_EQ(Read(twice), Read(once));
    }
}

}  // namespace
