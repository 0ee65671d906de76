// The host program's listing (-l) of units with clocking blocks, specify blocks and
// configurations: the diagnostics each construct gives, the units kept, configurations
// listed as config units, and what the printer (--print) writes read back to the same
// listing.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// Runs the command line tool on small Verilog sources and checks its exit status, messages and
// "unit " lines. Each test gets its own temporary directory from SetUp; Write puts a source there
// and returns the path, which goes to the tool and also begins the diagnostics searched for. Units
// picks the listing out of standard output, and Count lets a message be required exactly once or
// not at all. One test walks a table of short sources; the other compares listings of a module
// with and without extra blocks, then lists the printed form again.
class Hdlx2Timing : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_timing");
        // A fatal failure here makes gtest skip the test body, so Write never builds a path such
        // as "/t.sv" from an empty dir.
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    std::string Write(const std::string &name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a tool run can read it. An existing file of that name is replaced.
        std::ofstream(path) << text;
        return path;
    }

    // The standard output lines that begin with "unit ".
    static std::vector<std::string> Units(const std::string &out)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < out.size()) {
            size_t end = out.find('\n', start);
            // A last line without a newline still counts: in "unit a\nunit b" the second search
            // finds nothing, end becomes 13, and start then moves to 14, which ends the loop.
            if (end == std::string::npos) end = out.size();
            std::string line = out.substr(start, end - start);
            if (line.rfind("unit ", 0) == 0) lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

    static size_t Count(const std::string &text, const std::string &part)
    {
        size_t n = 0;
        // The search resumes one character after each match, so overlapping matches count too:
        // "aa" is found twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
        return n;
    }

    std::string dir;
};

TEST_F(Hdlx2Timing, TableOfCases)
{
    struct Case {
        const char *what;
        const char *text;
        // Rows that expect an ERROR have 1 here; a row with only warnings still has 0.
        int status;
        std::vector<std::string> diagnostics;  // "(LINE): ..." after the file name, each exactly once
        std::vector<std::string> absent;       // message ids that must not appear
        std::vector<std::string> units;        // the unit lines up to their node counts
    };
    // Line numbers in the diagnostics count the \n in each text, so adding a line to a source
    // shifts them. Several rows come in pairs, one rejected or warned about and a close variant
    // accepted, such as => against *> or #(5) against #(.W(5)).
    const Case cases[] = {
        {"two default clocking blocks", "module m(input clk);\ndefault clocking cb1 @(posedge clk); endclocking\n"
                                        "default clocking cb2 @(posedge clk); endclocking\nendmodule\n",
         1,
         {"(3): ERROR: default clocking is specified multiple times (VERI-1642)",
          "(2): INFO: another default clocking is specified here (VERI-1643)"},
         {},
         {}},
        {"a parameter in a specify block", "module m;\nspecify\nparameter p = 1;\nendspecify\nendmodule\n", 0,
         {"(3): WARNING: parameter declaration cannot be inside a specify block (VERI-1701)"},
         {},
         {"unit module m library='work' ports=0 nodes="}},
        {"a parallel path from two terminals", "module m(input a, b, output q);\nspecify\n(a, b => q) = 1;\nendspecify\nendmodule\n",
         0,
         {"(3): WARNING: only one terminal allowed as the source or destination of parallel paths (VERI-1865)"},
         {},
         {"unit module m library='work' ports=3 nodes="}},
        {"a full path from two terminals", "module m(input a, b, output q);\nspecify\n(a, b *> q) = 1;\nendspecify\nendmodule\n",
         0, {}, {"VERI-1865"}, {"unit module m library='work' ports=3 nodes="}},
        {"a configuration", "config cfg;\ndesign work.top;\ndefault liblist work;\nendconfig\n", 0, {}, {},
         {"unit config cfg library='work' ports=0 nodes="}},
        {"a configuration with two default clauses",
         "config cfg;\ndesign work.top;\ndefault liblist work;\ndefault liblist work;\nendconfig\n", 1,
         {"(4): ERROR: multiple configuration default clauses are not allowed (VERI-1366)"},
         {},
         {}},
        {"a configuration with three default clauses",
         "config cfg;\ndesign work.top;\ndefault liblist work;\ndefault liblist work;\ndefault liblist lib2;\nendconfig\n",
         1,
         {"(4): ERROR: multiple configuration default clauses are not allowed (VERI-1366)",
          "(5): ERROR: multiple configuration default clauses are not allowed (VERI-1366)"},
         {},
         {}},
        {"a cell rule with a library and a liblist",
         "config cfg;\ndesign work.top;\ncell lib1.c1 liblist lib2;\nendconfig\n", 1,
         {"(3): ERROR: configuration cell clause cannot contain a cell library and a liblist (VERI-1368)"},
         {},
         {}},
        {"a use clause with a positional value", "config cfg;\ndesign work.top;\ncell c1 use #(5);\nendconfig\n", 1,
         {"(3): ERROR: only named parameter assignments are allowed in a 'use' clause (VERI-1925)"},
         {},
         {}},
        {"a use clause with a named value", "config cfg;\ndesign work.top;\ncell c1 use #(.W(5));\nendconfig\n", 0, {},
         {"VERI-1925"}, {"unit config cfg library='work' ports=0 nodes="}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every row overwrites the same t.sv, which works because each run finishes before the
        // next row is written.
        const std::string path = Write("t.sv", c.text);
        ToolRun run = RunTool({"-l", "-m", "sv2017", path});
        EXPECT_EQ(run.status, c.status) << run.err << run.out;
        // Both streams are joined, so a row doesn't depend on which one carries a message.
        const std::string all = run.err + run.out;
        for (const std::string &d : c.diagnostics) EXPECT_EQ(Count(all, path + d), 1u) << d << "\n" << all;
        for (const std::string &id : c.absent) EXPECT_EQ(Count(all, id), 0u) << id << "\n" << all;
        std::vector<std::string> units = Units(run.out);
        // Must stay an ASSERT, since the loop below indexes c.units by the same i. A mismatch ends
        // the whole test, leaving later rows unchecked.
        ASSERT_EQ(units.size(), c.units.size()) << run.out;
        for (size_t i = 0; i < units.size(); i++) EXPECT_EQ(units[i].rfind(c.units[i], 0), 0u) << units[i];
    }
}

// A specify block and a configuration are kept, not dropped: the module lists more nodes
// than the same module without the block, and the print of both reads back to the same
// listing.
TEST_F(Hdlx2Timing, SpecifyAndConfigurationSurviveThePrint)
{
    const std::string plain = Write("plain.v", "module m(input a, output q);\nassign q = a;\nendmodule\n");
    const std::string text = "module m(input a, output q);\nassign q = a;\nspecify\nspecparam t = 1;\n"
                             "(a => q) = (t, t);\n$width(posedge a, 2);\nendspecify\nendmodule\n"
                             "config cfg;\nlocalparam W = 4;\ndesign work.m;\ndefault liblist work lib2;\n"
                             "instance m.u1 use lib3.x : config;\ncell c1 use #(.W(W));\nendconfig\n";
    const std::string full = Write("full.v", text);
    ToolRun without = RunTool({"-l", plain});
    ToolRun with = RunTool({"-l", full});
    ASSERT_EQ(without.status, 0) << without.err;
    ASSERT_EQ(with.status, 0) << with.err;
    std::vector<std::string> small = Units(without.out), big = Units(with.out);
    // These size checks guard the indexing of small[0] and big[0] below.
    ASSERT_EQ(small.size(), 1u);
    ASSERT_EQ(big.size(), 2u) << with.out;
    // Reads the digits after the last '=', so nodes= has to remain the final field: a line ending
    // in "ports=2 nodes=41" gives 41.
    auto nodes = [](const std::string &line) { return std::stoul(line.substr(line.rfind('=') + 1)); };
    // The margin demands real content from the specify block: if the plain module has 20 nodes,
    // this one needs at least 31, so a single placeholder node would not pass.
    EXPECT_GT(nodes(big[0]), nodes(small[0]) + 10) << big[0];
    const std::string printed = dir + "/printed.v";
    ToolRun print = RunTool({"--print", printed, full});
    ASSERT_EQ(print.status, 0) << print.err;
    ToolRun again = RunTool({"-l", printed});
    EXPECT_EQ(again.status, 0) << again.err << again.out;
    // Whole lines are compared, node counts included, so a construct lost in printing shows up
    // even when both units are still listed.
    EXPECT_EQ(Units(again.out), big);
}

}  // namespace
