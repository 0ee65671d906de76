// The host program's listing (-l) over verification and Verilog-AMS constructs: the
// diagnostics of streaming concatenations, cross bins, bins expressions and C function
// declarations, and units that hold these constructs list more nodes than without them.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// The natures and the discipline the AMS sources below declare their nets with.
const char *const kElectrical = "nature Voltage; units = \"V\"; access = V; abstol = 1e-6; endnature\n"
                                "nature Current; units = \"A\"; access = I; abstol = 1e-12; endnature\n"
                                "discipline electrical; potential Voltage; flow Current; enddiscipline\n";

class Hdlx2Verif : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_verif");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    std::string Write(const std::string &name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    static size_t Count(const std::string &text, const std::string &part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
        return n;
    }

    // The node count of the unit's listing line, or -1.
    static long Nodes(const std::string &out, const std::string &unit)
    {
        size_t at = out.find("unit module " + unit + " ");
        if (at == std::string::npos) return -1;
        size_t nodes = out.find("nodes=", at);
        size_t end = out.find('\n', at);
        if (nodes == std::string::npos || nodes > end) return -1;
        return std::stol(out.substr(nodes + 6));
    }

    std::string dir;
};

const char *const kCovergroup = "module m(input clk, input [3:0] a, b);\n"
                                "  covergroup cg @(posedge clk);\n"
                                "    cp: coverpoint a;\n"
                                "    cpb: coverpoint b;\n"
                                "    cx: cross cp, cpb { %s }\n"
                                "  endgroup\n"
                                "endmodule\n";

std::string WithCross(const std::string &selection)
{
    std::string text = kCovergroup;
    text.replace(text.find("%s"), 2, selection);
    return text;
}

}  // namespace

TEST_F(Hdlx2Verif, TableOfDiagnostics)
{
    struct Case {
        const char *what;
        const char *mode;
        std::string text;
        int status;
        std::string line;            // "(LINE): ..." after the path, or a whole line without location
        unsigned located;            // 1: the line follows the path
        unsigned times;              // how often the id appears
        const char *id;
    };
    const Case cases[] = {
        {"a signing in a slice size", "sv2017",
         "module m(input [7:0] a, output [7:0] y);\n  assign y = {<< byte signed {a}};\nendmodule\n", 1,
         "(2): ERROR: illegal use of sign in the slice size of a streaming concatenation (VERI-2308)", 1, 1,
         "(VERI-2308)"},
        {"wildcard bins in a cross", "sv2017", WithCross("wildcard bins w = binsof(cp);"), 0,
         "(5): WARNING: illegal wildcard in cross coverage (VERI-1727)", 1, 1, "(VERI-1727)"},
        {"an indexed name in binsof", "sv2017", WithCross("bins i = binsof(cp[1]);"), 0,
         "(5): WARNING: illegal indexed name in bins expression (VERI-2338)", 1, 1, "(VERI-2338)"},
        {"a dotted name in binsof", "sv2017", WithCross("bins i = binsof(cp.lo);"), 0, "", 0, 0, "(VERI-2338)"},
        {"a C function declaration", "sv2017", "extern \"C\" void f(int a);\n", 0,
         "WARNING: illegal extern function declaration 'f' (VERI-1726)", 0, 1, "(VERI-1726)"},
        {"the same C function declaration twice", "sv2017", "extern \"C\" void f(int a);\nextern \"C\" void f(int a);\n",
         0, "WARNING: illegal extern function declaration 'f' (VERI-1726)", 0, 1, "(VERI-1726)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write("f.sv", c.text);
        ToolRun run = RunKernel({"-l", "-m", c.mode, path});
        EXPECT_EQ(run.status, c.status) << run.err << run.out;
        const std::string all = run.err + run.out;
        EXPECT_EQ(Count(all, c.id), c.times) << all;
        if (!c.line.empty()) {
            const std::string line = c.located ? path + c.line : c.line;
            EXPECT_TRUE(HasLine(run.err, line) || HasLine(run.out, line)) << line << "\n" << all;
        }
        // Nothing else goes wrong on the way.
        if (!c.status) {
            EXPECT_EQ(Count(all, "ERROR"), 0u) << all;
        }
    }
}

// Nothing is dropped: each construct adds nodes to the unit that holds it.
TEST_F(Hdlx2Verif, UnitsWithTheConstructsListMoreNodes)
{
    struct Case {
        const char *what;
        std::string with, without;
    };
    const Case cases[] = {
        {"a covergroup", WithCross("bins i = binsof(cp) intersect {1};"),
         "module m(input clk, input [3:0] a, b);\nendmodule\n"},
        {"a streaming concatenation",
         "module m(input [7:0] a, output [7:0] y);\n  assign y = {<< 4 {a}};\nendmodule\n",
         "module m(input [7:0] a, output [7:0] y);\n  assign y = {a};\nendmodule\n"},
        {"a randcase", "module m;\n  int x;\n  initial randcase 1: x = 1; 2: x = 2; endcase\nendmodule\n",
         "module m;\n  int x;\n  initial ;\nendmodule\n"},
        {"a randsequence",
         "module m;\n  int x;\n  initial randsequence (a) a : b := 2 { x = 1; } ; b : { } ; endsequence\nendmodule\n",
         "module m;\n  int x;\n  initial ;\nendmodule\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ToolRun with = RunKernel({"-l", "-m", "sv2017", Write("with.sv", c.with)});
        ToolRun without = RunKernel({"-l", "-m", "sv2017", Write("without.sv", c.without)});
        EXPECT_EQ(with.status, 0) << with.err << with.out;
        EXPECT_EQ(without.status, 0) << without.err << without.out;
        const long n_with = Nodes(with.out, "m"), n_without = Nodes(without.out, "m");
        EXPECT_GT(n_without, 0) << without.out;
        EXPECT_GT(n_with, n_without) << with.out << without.out;
    }
}

// AMS units under -m ams: a connect module and a paramset are listed with the module.
TEST_F(Hdlx2Verif, AmsUnitsAreListed)
{
    const std::string path = Write("a.vams", "discipline electrical; enddiscipline\n"
                                             "module res(inout electrical p, n);\n"
                                             "  parameter real r = 1.0 from (-inf:10] exclude 5;\n"
                                             "endmodule\n"
                                             "paramset fast res; parameter real q = 2; .r = q; endparamset\n"
                                             "connectmodule cm(a, b); input a; output b; endmodule\n");
    ToolRun run = RunKernel({"-l", "-m", "ams", path});
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("unit module res library='work' ports=2 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("unit module fast library='work' ports=0 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("unit connectmodule cm library='work' ports=2 "), std::string::npos) << run.out;
}

// An indirect branch assignment solves for a probe, its derivative or an integral of it
// (ddt, idt, idtmod of a probe on the left of ==); another analog operator there is refused.
TEST_F(Hdlx2Verif, IndirectBranchAssignmentsSolveForProbesDerivativesAndIntegrals)
{
    const std::string natures = kElectrical;
    struct Case {
        const char *left;
        const char *error;  // empty: none
    } cases[] = {
        {"V(in)", ""},
        {"ddt(V(out))", ""},
        {"idt(V(in))", ""},
        {"idtmod(V(in), 0.0, 1.0)", ""},
        {"transition(V(in), 0, 1n)", "analog operator transition is not allowed on the left hand side of equality operator"},
        {"slew(V(in))", "analog operator slew is not allowed on the left hand side of equality operator"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        const std::string path = Write("ib.vams", natures + "module m(in, out); input in; output out; electrical in, out;\n"
                                                            "analog V(out) : " + c.left + " == 0.0;\nendmodule\n");
        ToolRun run = RunKernel({"-m", "ams", path});
        const std::string all = run.out + run.err;
        if (*c.error) {
            EXPECT_EQ(run.status, 1) << all;
            EXPECT_NE(all.find(c.error), std::string::npos) << all;
        } else {
            EXPECT_EQ(run.status, 0) << all;
            EXPECT_EQ(all.find("ERROR"), std::string::npos) << all;
        }
    }
}

// A disciplined net declared again with the ground keyword or a net kind is completed by it
// (the usual `electrical gnd; ground gnd;`); a second discipline is refused with a warning.
TEST_F(Hdlx2Verif, DisciplinedNetsTakeGroundAndNetKinds)
{
    const std::string natures = kElectrical;
    struct Case {
        const char *items;
        const char *message;  // empty: no warning and no error
    } cases[] = {
        {"electrical gnd; ground gnd;", ""},
        {"ground gnd; electrical gnd;", ""},
        {"electrical a, gnd; ground gnd; analog V(a, gnd) <+ 0.0;", ""},
        {"electrical x; wire x;", ""},
        {"electrical x; electrical x;", "data object 'x' is already declared (VERI-2170)"},
        {"electrical a, b; analog V(a, b, a) <+ 1.0;", "'V' requires 2 arguments (VERI-1182)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        const std::string path = Write("g.vams", natures + "module m; " + c.items + " endmodule\n");
        ToolRun run = RunKernel({"-m", "ams", path});
        const std::string all = run.out + run.err;
        if (*c.message) {
            EXPECT_NE(all.find(c.message), std::string::npos) << all;
        } else {
            EXPECT_EQ(run.status, 0) << all;
            EXPECT_EQ(all.find("WARNING"), std::string::npos) << all;
        }
    }
}
