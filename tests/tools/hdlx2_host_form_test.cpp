// Kernel messages in the host's form (--host-messages): host ids and texts, the design's root
// under warnings and infos, comments only in the debug log, the per-entity suppression of the
// project (--suppress-entity) and its usage errors; without the option the kernel's own lines.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// Runs hdlx2 on small Verilog files and compares its exit status, error stream and output stream
// with expected tables. SetUp writes the sources afresh for each test in a temporary directory.
// Args turns bare file names into paths there, and Lines turns that directory back into "D" in
// what the tool printed, so expected texts do not depend on where the directory lies. The expected
// line numbers and quoted literals come straight from the sources in SetUp, so an edit there has
// to be carried into the tables.
class Hdlx2HostForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_host_form");
        // A fatal failure ends SetUp here, before Write would build paths such as /f.v from an
        // empty directory name; gtest then skips the test body.
        ASSERT_FALSE(dir.empty());
        Write("f.v", "module f(input [1:0] a, output reg y);\n"
                     "always @* case (a) default: y = 0; default: y = 1; endcase\n"
                     "endmodule\n");
        // Each construct has its own line, so the line number tells the messages apart: the
        // undefined macro on 2, five binary digits for a 4-bit literal on 3. Module top
        // instantiates d, so the design's root differs from the module that holds the literal.
        Write("g.v", "module d;\n"
                     "wire [3:0] w = `UNDEF;\n"
                     "wire [3:0] x = 4'b10x1z;\n"
                     "endmodule\n"
                     "module top; d u(); endmodule\n");
        // Both files define m: read together, b.v replaces the definition from a.v, while a.v
        // alone gives no warning or error.
        Write("a.v", "module m; wire a; endmodule\n");
        Write("b.v", "module m; wire b; endmodule\n");
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    std::string Write(const std::string &name, const std::string &text)
    {
        const std::string path = dir + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the tool starts.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The lines of a text, the directory shown as "D".
    std::vector<std::string> Lines(const std::string &text) const
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        // getline adds no empty last line after a final newline, so empty output becomes an empty
        // vector and matches a row's {}.
        for (std::string line; std::getline(in, line);) {
            // Repeats until the directory no longer occurs, as a line may name it more than once.
            // An empty dir would be found at position 0 forever; the assertion in SetUp rules that
            // out.
            for (size_t at; (at = line.find(dir)) != std::string::npos;) line.replace(at, dir.size(), "D");
            lines.push_back(line);
        }
        return lines;
    }
    // The arguments with each file name of the fixture made a path in the directory.
    std::vector<std::string> Args(std::vector<std::string> args) const
    {
        // The size test keeps size() - 2 from wrapping on short arguments. Options and names such
        // as top do not end in .v and pass unchanged.
        for (std::string &arg : args)
            if (arg.size() > 2 && arg.compare(arg.size() - 2, 2, ".v") == 0) arg = dir + "/" + arg;
        return args;
    }

    std::string dir;
};

const std::string kMultiDefault = "D/f.v(2): ERROR: Verilog HDL Case Statement error at f.v(2): cannot specify more "
                                  "than one default case item (13315)";
// The message quotes the literal without its size: 4'b10x1z appears as 'b10x1z. The suppression
// test searches for this same whole line.
const std::string kTruncated = "D/g.v(3): WARNING: Verilog HDL Expression warning at g.v(3): literal value "
                               "\"'b10x1z\" truncated literal to match 4 bits (13468)";

TEST_F(Hdlx2HostForm, KernelMessagesPrintAsTheirHostMessages)
{
    const struct {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> err;  // the error lines, in order
        std::vector<std::string> out;  // the other lines, in order
    } rows[] = {
        {{"--host-messages", "f.v"},
         1,
         {kMultiDefault, "D/f.v(3): ERROR: Verilog HDL error at f.v(3): module \"f\" ignored due to previous errors (13363)"},
         {}},
        // the kernel's own form stays the program's default
        {{"f.v"},
         1,
         {"D/f.v(2): ERROR: default case should appear only once (VERI-1020)",
          "D/f.v(3): ERROR: module 'f' is ignored due to previous errors (VERI-1072)"},
         {"-- Analyzing Verilog file 'D/f.v' (VERI-1482)", "-- Verilog file 'D/f.v' ignored due to errors (VERI-1483)"}},
        {{"--host-messages", "g.v"},
         1,
         {"D/g.v(2): ERROR: Verilog HDL syntax error at g.v(2) near text ; (13411)",
          "D/g.v(4): ERROR: Verilog HDL error at g.v(4): module \"d\" ignored due to previous errors (13363)",
          "D/g.v(5): ERROR: Verilog HDL error at g.v(5): module \"top\" ignored due to previous errors (13363)"},
         {"D/g.v(2): WARNING: Verilog HDL Compiler Directive warning at g.v(2): text macro \"UNDEF\" is undefined (13432)",
          "D/g.v(2): INFO: Verilog HDL info at g.v(2): wire [3:0] w = `UNDEF; (19551)",
          "D/g.v(2): INFO: Verilog HDL info at g.v(2):                       ^ (19551)", kTruncated}},
        {{"--host-messages", "a.v", "b.v"},
         0,
         {},
         {"D/b.v(1): WARNING: Verilog HDL warning at b.v(1): overwriting previous definition of m module (16817)",
          "D/a.v(1): INFO: Verilog HDL info at a.v(1): previous definition of module m is here (18437)"}},
    };
    // Whole vectors are compared, so an extra, missing or reordered line within a stream fails.
    // The order between the two streams is not checked.
    for (const auto &row : rows) {
        const std::vector<std::string> args = Args(row.args);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(row.status, run.status) << Show(args) << run.err;
        EXPECT_EQ(row.err, Lines(run.err)) << Show(args);
        EXPECT_EQ(row.out, Lines(run.out)) << Show(args);
    }
}

TEST_F(Hdlx2HostForm, TheProjectSuppressesIdsPerEntityAndTheDesignPerInstance)
{
    const std::string hierarchy = "    hierarchy: top";
    const struct {
        std::vector<std::string> args;
        // Whether warning 13468 is still expected. It arises in module d of file g.v under root
        // top, so a suppression can match by module, by file name or by root.
        bool truncated_shown;
    } rows[] = {
        {{"--host-design", "top"}, true},
        {{"--host-design", "top", "--suppress-entity", "d=13468"}, false},
        // the entity's name compares exactly, and another entity's suppression is not d's
        {{"--host-design", "top", "--suppress-entity", "D=13468"}, true},
        {{"--host-design", "top", "--suppress-entity", "top=13468", "--suppress-entity", "d=13432"}, true},
        // a value that is no number is skipped, the others still apply
        {{"--host-design", "top", "--suppress-entity", "d=abc", "--suppress-entity", "d=13468"}, false},
        // the setting takes the entity from the file's name instead of the module
        {{"--host-design", "top", "--setting", "hdlx2_use_linefile_entity=on", "--suppress-entity", "g=13468"}, false},
        {{"--host-design", "top", "--setting", "hdlx2_use_linefile_entity=on", "--suppress-entity", "d=13468"}, true},
        // per-instance switching sees the design's root
        {{"--host-design", "top", "--suppress-instance", "top=13468"}, false},
    };
    for (const auto &row : rows) {
        std::vector<std::string> args = row.args;
        args.insert(args.begin(), "--host-messages");
        args.push_back(dir + "/g.v");
        const ToolRun run = RunTool(args);
        EXPECT_EQ(1, run.status) << Show(args) << run.err;
        const std::vector<std::string> out = Lines(run.out);
        // Ending at out.size() means that the warning was not printed.
        size_t at = 0;
        while (at < out.size() && out[at] != kTruncated) at++;
        EXPECT_EQ(row.truncated_shown, at < out.size()) << Show(args) << run.out;
        if (at < out.size()) {
            // Guards the read of the next line; the path has to follow its warning directly.
            ASSERT_LT(at + 1, out.size());
            EXPECT_EQ(hierarchy, out[at + 1]);
        }
    }
}

TEST_F(Hdlx2HostForm, CommentsGoToTheDebugLogOnly)
{
    const std::string log = dir + "/debug.log";
    const std::vector<std::string> args{"--host-messages", "--debug-log", log, "--debug-level", "4", dir + "/a.v"};
    const ToolRun run = RunTool(args);
    EXPECT_EQ(0, run.status) << Show(args) << run.err;
    // Since a.v causes only comments, two empty streams show that none of them leaked out of the
    // log.
    EXPECT_EQ("", run.out);
    EXPECT_EQ("", run.err);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<std::string> lines = Lines(text.str());
    // One matching whole line is enough, so the log may hold others. The comment carries the
    // prefix HDLX2: and no id.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "HDLX2: Analyzing Verilog file 'D/a.v'"), lines.end()) << text.str();
}

TEST_F(Hdlx2HostForm, MisusedOptionsAreUsageErrors)
{
    const struct {
        std::vector<std::string> args;
        // Only the first line of the error stream is compared; further text may follow it.
        std::string first_line;
    } rows[] = {
        {{"--kernel", "--host-messages", "a.v"},
         "hdlx2: options '--entities', '--top', '-G', '--port-xml' and '--host-messages' need the host's road (no "
         "--kernel, --print-order or --vhdl-tokens)"},
        {{"--suppress-entity", "d=13468", "a.v"}, "hdlx2: option '--suppress-entity' needs --host-design"},
        {{"--host-design", "top", "--suppress-entity", "d", "a.v"},
         "hdlx2: option '--suppress-entity' needs ENTITY=ID, not 'd'"},
        {{"--host-design", "top", "--suppress-entity", "=13468", "a.v"},
         "hdlx2: option '--suppress-entity' needs ENTITY=ID, not '=13468'"},
    };
    for (const auto &row : rows) {
        const std::vector<std::string> args = Args(row.args);
        const ToolRun run = RunTool(args);
        // Status 2 marks a misused command line, as against 1 for errors in the design. The
        // option's form is judged here, not its number: d=abc is accepted in the suppression test.
        EXPECT_EQ(2, run.status) << Show(args);
        EXPECT_EQ(row.first_line, run.err.substr(0, run.err.find('\n'))) << Show(args);
    }
}

}  // namespace
