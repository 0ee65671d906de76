// The host program as the host: its macro-usage report, the host options (settings, project,
// debug log) and the host's input stream through which it reads every file.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// Runs the host program as a subprocess on small sources in a per-test directory and checks its
// exit status, its output lines and where its files land. Each test writes its inputs first, since
// the returned paths go into the arguments and expected texts, then passes a table of cases to the
// tool. Statuses tell failures apart: 2 for a bad option or settings file, 1 for an input that
// cannot be opened, 0 for success. Expected macro lines hold no real directory, because MacroLines
// replaces it before the comparison.
class Hdlx2Host : public ToolDirTest {
protected:

    // The "macro " lines of standard output, the directory shown as "D".
    std::vector<std::string> MacroLines(const std::string &out) const
    {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 can match only at the start of the line, so "macro " further
            // along does not count.
            if (line.rfind("macro ", 0) != 0) continue;
            // The search restarts from the beginning until dir no longer occurs. This needs a
            // non-empty dir, as an empty one would be found at 0 forever.
            for (size_t at; (at = line.find(dir)) != std::string::npos;) line.replace(at, dir.size(), "D");
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(Hdlx2Host, MacroUsageReportsTheReadersEventsInOrder)
{
    Write("inc.vh", "`define B 1\n");
    const struct {
        const char *name;
        const char *text;
        std::vector<std::string> extra;  // more options
        std::vector<std::string> expected;
    } rows[] = {
        {"two_lines.v", "`define A 1\n`define A 2\nmodule m; endmodule\n", {}, {"macro D/two_lines.v A def@1 def@2"}},
        {"twice.v", "`include \"inc.vh\"\n`include \"inc.vh\"\nmodule m; endmodule\n", {"-I", dir},
         {"macro D/inc.vh B def@1"}},
        {"undef.v", "`define C 1\n`undef C\nmodule m; endmodule\n", {},
         {"macro D/undef.v C def@1 ref@2=defined undef@2"}},
        {"states.v", "`define S 1\nmodule m;\nlocalparam a = `K + `S;\n`ifdef U\n`endif\nendmodule\n", {"-D", "K=1"},
         {"macro D/states.v K ref@3=cmdline", "macro D/states.v S def@1 ref@3=defined",
          "macro D/states.v U ref@4=undefined"}},
        {"skipped.v", "`ifdef NOPE\n`ifdef INNER\n`endif\n`endif\nmodule m; endmodule\n", {},
         {"macro D/skipped.v NOPE ref@1=undefined"}},
        {"none.v", "module m; endmodule\n", {}, {}},
    };
    for (const auto &row : rows) {
        const std::string path = Write(row.name, row.text);
        // The same expectation serves both passes, so --sort must not change the report.
        for (bool sorted : {false, true}) {
            std::vector<std::string> args{"--macro-usage"};
            if (sorted) args.push_back("--sort");
            args.insert(args.end(), row.extra.begin(), row.extra.end());
            args.push_back(path);
            const ToolRun run = RunTool(args);
            EXPECT_EQ(0, run.status) << Show(args) << run.err;
            EXPECT_EQ(row.expected, MacroLines(run.out)) << Show(args);
        }
    }
}

TEST_F(Hdlx2Host, ProjectAndSettingsProblemsAreUsageErrors)
{
    const std::string source = Write("m.v", "module m; endmodule\n");
    const std::string project = Write("proj.txt", "VERILOG_MACRO = W=8\n# note\nFOO = 1\n");
    const std::string settings = Write("settings.txt", "novalue\n");
    const struct {
        std::vector<std::string> args;
        std::string first_line;
    } rows[] = {
        {{"--project", project, source}, "hdlx2: " + project + ":3: unknown project assignment 'FOO'"},
        {{"--settings", settings, source}, "hdlx2: " + settings + ":1: expected NAME = VALUE, not 'novalue'"},
        {{"--setting", "x", source}, "hdlx2: option '--setting' needs NAME=VALUE, not 'x'"},
        {{"--lib-dir", "two=/x", source}, "hdlx2: option '--lib-dir' needs KIND=DIR, not 'two=/x'"},
        {{"--debug-log", dir + "/no/such/log", source}, "hdlx2: cannot write debug log '" + dir + "/no/such/log'"},
    };
    for (const auto &row : rows) {
        const ToolRun run = RunTool(row.args);
        EXPECT_EQ(2, run.status) << Show(row.args);
        // Only the first line is compared, so more text may follow it; without a newline, find
        // gives npos and substr takes everything.
        EXPECT_EQ(row.first_line, run.err.substr(0, run.err.find('\n'))) << Show(row.args);
    }
    const std::string good = Write("good.txt", "VERILOG_INPUT_VERSION = VERILOG_2001\nMESSAGE_LEVEL = LOW\n");
    // Here the options refused above appear in valid form, together in one run; "12=" is an
    // accepted kind where "two=" was not.
    const std::vector<std::string> args{"--project", good, "--settings", Write("s.txt", "a = 1\n"), "--setting", "b=2",
                                        "--suppress", "13225", "--lib-dir", "12=" + dir, "--eh", "--debug-log",
                                        dir + "/debug.log", "--debug-level", "3", source};
    const ToolRun run = RunTool(args);
    EXPECT_EQ(0, run.status) << Show(args) << run.err;
}

// A project file in another directory makes that the host's directory; the files the command
// line names to be written or read stay where the user's directory puts them.
TEST_F(Hdlx2Host, ProjectElsewhereKeepsRelativeOutputPathsInTheCurrentDirectory)
{
    // Both directories must exist before p.txt is written into proj and the shell changes into
    // run.
    ASSERT_EQ(0, RunShell("mkdir '" + dir + "/proj' '" + dir + "/run'").status);
    Write("proj/p.txt", "ONEHOT_STATE_MACHINES = ON\n");
    Write("t.v", "module top(input a, output b); assign b = ~a; endmodule\n");
    // The ../ paths are relative to run, where each command starts.
    const std::string tool = ToolPath() + " --project ../proj/p.txt --elaborate --top top ../t.v ";
    // The order matters: the second row restores the tree.bin that the first one saved.
    const struct {
        const char *options;
        std::vector<const char *> written;  // below the current directory, none below the project's
    } rows[] = {
        {"-o net.v --save-tree tree.bin", {"net.v", "tree.bin"}},
        {"--restore-tree tree.bin -o again.v", {"again.v"}},
    };
    for (const auto &row : rows) {
        const ToolRun run = RunShell("cd '" + dir + "/run' && " + tool + row.options);
        EXPECT_EQ(0, run.status) << row.options << "\n" << run.err;
        for (const char *name : row.written) {
            EXPECT_TRUE(std::ifstream(dir + "/run/" + name).good()) << row.options << ": " << name;
            EXPECT_FALSE(std::ifstream(dir + "/proj/" + name).good()) << row.options << ": " << name;
        }
    }
}

TEST_F(Hdlx2Host, FilesWithAByteOrderMarkReadAsWithout)
{
    const std::string text = "module top(input a, output b);\n  inner u(.a(a), .b(b));\nendmodule\n"
                             "module inner(input a, output b); assign b = a; endmodule\n";
    const std::string plain = Write("plain.v", text);
    const std::string marked = Write("marked.v", "\xEF\xBB\xBF" + text);
    for (const std::vector<std::string> &road : {std::vector<std::string>{"-l"}, std::vector<std::string>{"-l", "--sort"}}) {
        std::vector<std::string> with_plain = road, with_mark = road;
        with_plain.push_back(plain);
        with_mark.push_back(marked);
        const ToolRun a = RunTool(with_plain);
        const ToolRun b = RunTool(with_mark);
        EXPECT_EQ(0, b.status) << Show(with_mark) << b.err;
        // Two empty outputs would compare equal below, so the plain run must have printed
        // something.
        EXPECT_EQ(a.out.size() > 0, true);
        std::string out_a = a.out, out_b = b.out;
        // The file names differ between the runs, so both become "F" before the outputs are
        // compared.
        for (std::string *out : {&out_a, &out_b})
            for (const std::string &name : {std::string("plain.v"), std::string("marked.v")})
                for (size_t at; (at = out->find(name)) != std::string::npos;) out->replace(at, name.size(), "F");
        EXPECT_EQ(out_a, out_b) << Show(with_mark);
        EXPECT_NE(std::string::npos, b.out.find("unit module top library='work' ports=2")) << b.out;
    }
    // a directory given as a file is a file that cannot be opened, not a read failure
    const ToolRun run = RunTool({dir});
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("cannot open")) << run.err;
}

}  // namespace
