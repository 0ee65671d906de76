// The variable-usage pass through the host program: the yosys simulation models and the
// realcode corpus stay free of messages in both modes, the conformance corpus in static
// mode too, and the options parse as documented.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

const std::string kRealcode = std::string(HDLX2_TEST_DATA_DIR) + "/realcode";
const std::string kCorpus = std::string(HDLX2_TEST_DATA_DIR) + "/conformance";

// The error and warning lines of a run, from either stream.
std::string Diagnostics(const ToolRun &run)
{
    std::string found;
    for (const std::string *text : {&run.out, &run.err}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            if (line.find(": ERROR: ") != std::string::npos || line.find(": WARNING: ") != std::string::npos)
                found += line + "\n";
    }
    return found;
}

TEST(Hdlx2VarUsage, CorporaGiveNoMessageInEitherMode)
{
    struct Case {
        std::string file;
        const char *mode;
    };
    const Case cases[] = {
        {"/usr/share/yosys/simlib.v", "v2001"},   {"/usr/share/yosys/simcells.v", "v2001"},
        {"/usr/share/yosys/simlib.v", "sv2017"},  {kRealcode + "/cpu_core.v", "v2001"},
        {kRealcode + "/uart.v", "v2001"},         {kRealcode + "/gates_tb.v", "v2001"},
        {kRealcode + "/fifo.sv", "sv2017"},       {kRealcode + "/axi_lite.sv", "sv2017"},
        {kRealcode + "/alu_pkg.sv", "sv2017"},    {kRealcode + "/soc_top.sv", "sv2017"},
        {kRealcode + "/bus_fabric.sv", "sv2017"},
    };
    for (const Case &c : cases) {
        for (const char *pass : {"--var-usage", "--var-usage=static", "--ram-candidates"}) {
            SCOPED_TRACE(c.file + " " + c.mode + " " + pass);
            ToolRun run = RunTool({"-m", c.mode, "-I", kRealcode + "/include", pass, c.file});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(Diagnostics(run), "");
        }
    }
}

// The message ids of a run's lines that are errors or name one of the ids, in order.
std::vector<std::string> IdsOf(const ToolRun &run, const std::vector<std::string> &ids)
{
    std::vector<std::string> found;
    for (const std::string *text : {&run.out, &run.err}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            const size_t open = line.rfind("(VERI-");
            if (open == std::string::npos) continue;
            const std::string id = line.substr(open + 1, line.size() - open - 2);
            if (line.find(": ERROR: ") != std::string::npos || std::count(ids.begin(), ids.end(), id)) found.push_back(id);
        }
    }
    return found;
}

// Each file of the conformance corpus alone in static mode (the corpus test runs the RTL
// mode): no error, and the process-driver check speaks only where an initial block and an
// always_ff write one variable (every initial and always construct is a process driver).
TEST(Hdlx2VarUsage, ConformanceCorpusInStaticModeKeepsToTheProcessDriverRule)
{
    namespace fs = std::filesystem;
    const std::vector<std::string> driver_ids = {"VERI-1924", "VERI-1971", "VERI-1972", "VERI-1318", "VERI-2402"};
    const std::map<std::string, std::vector<std::string>> expected = {
        {"assigns/sv_assigns.sv", {"VERI-1924", "VERI-1971", "VERI-1972", "VERI-1972"}},
    };
    std::vector<std::string> files;
    for (const auto &entry : fs::recursive_directory_iterator(kCorpus)) {
        const std::string rel = fs::relative(entry.path(), kCorpus).string();
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && rel.rfind("include/", 0) != 0 && (ext == ".v" || ext == ".sv")) files.push_back(rel);
    }
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 100u) << "corpus not found below " << kCorpus;
    std::vector<ToolRun> runs(files.size());
    RunOnThreads(files.size(), 8, [&](size_t i) {
        std::ifstream in(kCorpus + "/" + files[i]);
        std::string first, mode = files[i].size() > 3 && files[i].compare(files[i].size() - 3, 3, ".sv") == 0 ? "sv2017" : "v2001";
        std::getline(in, first);
        if (first.rfind("// mode: ", 0) == 0) mode = first.substr(9, first.find_first_of(" \r", 9) - 9);
        runs[i] = RunTool({"-m", mode, "-I", kCorpus + "/include", "--var-usage=static", kCorpus + "/" + files[i]});
    });
    for (size_t i = 0; i < files.size(); i++) {
        SCOPED_TRACE(files[i]);
        const auto known = expected.find(files[i]);
        EXPECT_EQ(IdsOf(runs[i], driver_ids), known == expected.end() ? std::vector<std::string>() : known->second)
            << runs[i].err;
    }
}

TEST(Hdlx2VarUsage, OptionsParseAsDocumented)
{
    const std::string file = TempPath("var_usage_options");
    {
        std::ofstream(file + ".sv") << "module m(input a, output y); assign y = a; endmodule\n";
        std::ofstream(file + "_mixed.sv") << "module mixed(input clk, a, b, output y);\n  logic x;\n  assign x = a;\n"
                                             "  always_ff @(posedge clk) x <= b;\n  assign y = x;\nendmodule\n";
    }
    struct Case {
        std::vector<std::string> args;
        int status;
        const char *err;  // a text the standard error holds, or empty
    };
    const Case cases[] = {
        // The word after --var-usage is a file, never the option's value.
        {{"--var-usage", file + ".sv"}, 0, ""},
        {{"--var-usage=static", file + ".sv"}, 0, ""},
        {{"--var-usage=rtl", file + ".sv"}, 2, "unknown variable-usage mode 'rtl'"},
        {{"--ram-candidates", "--var-usage", file + ".sv"}, 0, ""},
        {{"--set", "no_such_variable=1", "--var-usage", file + ".sv"}, 2, "unknown runtime variable"},
        // With --sort the pass runs once the files are analysed in dependency order.
        {{"--sort", "--var-usage", file + "_mixed.sv", file + ".sv"}, 1, "(VERI-2366)"},
        {{"--sort", "--var-usage=static", file + ".sv"}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.args));
        ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

} // namespace
