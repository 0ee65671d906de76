// The variable-usage pass through the host program: the yosys simulation models and the
// realcode corpus stay free of messages in both modes, the conformance corpus in static
// mode too, and the options parse as documented.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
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
        {kRealcode + "/bus_fabric.sv", "sv2017"}, {kRealcode + "/prim_cells.sv", "sv2017"},
        {kRealcode + "/core_styles.v", "v2001"},
    };
    for (const Case &c : cases) {
        for (const char *pass : {"--var-usage", "--var-usage=static", "--ram-candidates"}) {
            SCOPED_TRACE(c.file + " " + c.mode + " " + pass);
            ToolRun run = RunKernel({"-m", c.mode, "-I", kRealcode + "/include", pass, c.file});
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

// The conformance corpus in static mode (the corpus test runs the RTL mode): no error, and
// the process-driver check speaks only where an initial block and an always_ff write one
// variable (every initial and always construct is a process driver). A run analyses up to 30
// files of one mode, with a file between any two that undefines every macro of the corpus; a
// file with a directive whose state outlasts it (`default_nettype, `timescale, ...) runs alone.
// A message is the file's whose path begins its line.
TEST(Hdlx2VarUsage, ConformanceCorpusInStaticModeKeepsToTheProcessDriverRule)
{
    namespace fs = std::filesystem;
    const std::vector<std::string> driver_ids = {"VERI-1924", "VERI-1971", "VERI-1972", "VERI-1318", "VERI-2402"};
    const std::map<std::string, std::vector<std::string>> expected = {
        {"assigns/sv_assigns.sv", {"VERI-1924", "VERI-1971", "VERI-1972"}},
    };
    const std::regex define_re("`define\\s+(\\w+)");
    const std::regex state_re("`(default_nettype|timescale|resetall|unconnected_drive|celldefine|begin_keywords|"
                              "default_decay_time|default_trireg_strength|delay_mode_\\w+|pragma)\\b");
    std::map<std::string, std::vector<std::vector<std::string>>> runs_of_mode;  // mode: the files of each run
    std::vector<std::pair<std::string, std::vector<std::string>>> alone;  // mode, the one file
    std::set<std::string> macros;
    size_t count = 0;
    for (const auto &entry : fs::recursive_directory_iterator(kCorpus)) {
        const std::string rel = fs::relative(entry.path(), kCorpus).string();
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || rel.rfind("include/", 0) == 0 || (ext != ".v" && ext != ".sv")) continue;
        // A class library (a folder with a file list) is compiled with its own include path.
        if (fs::exists(entry.path().parent_path() / "files.f")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string mode = ext == ".sv" ? "sv2017" : "v2001";
        if (text.rfind("// mode: ", 0) == 0) mode = text.substr(9, text.find_first_of(" \r\n", 9) - 9);
        for (std::sregex_iterator m(text.begin(), text.end(), define_re), e; m != e; ++m) macros.insert((*m)[1]);
        auto &runs = runs_of_mode[mode];
        if (std::regex_search(text, state_re)) alone.emplace_back(mode, std::vector<std::string>{rel});
        else if (runs.empty() || runs.back().size() >= 30) runs.push_back({rel});
        else runs.back().push_back(rel);
        count++;
    }
    ASSERT_GE(count, 100u) << "corpus not found below " << kCorpus;
    const std::string dir = hdlx2_test::MakeTempDir("var_usage_static");
    ASSERT_FALSE(dir.empty());
    const std::string reset = dir + "/macro_reset.v";
    {
        std::ofstream out(reset);
        for (const std::string &name : macros) out << "`undef " << name << "\n";
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> runs = alone;
    for (auto &[mode, list] : runs_of_mode)
        for (auto &files : list) runs.emplace_back(mode, files);
    std::vector<ToolRun> results(runs.size());
    RunOnThreads(runs.size(), 8, [&](size_t i) {
        // The kernel refuses an untyped pattern as a pattern's default value; the host, whose
        // reading the corpus keeps to, warns.
        std::vector<std::string> args = {"-m", runs[i].first, "-I", kCorpus + "/include", "--var-usage=static",
                                         "--message-type", "VERI-2489=warning"};
        for (const std::string &file : runs[i].second) {
            if (args.size() > 7) args.push_back(reset);
            args.push_back(kCorpus + "/" + file);
        }
        results[i] = RunKernel(args);
    });
    for (size_t i = 0; i < runs.size(); i++) {
        std::map<std::string, std::vector<std::string>> found;  // file: its message ids
        std::istringstream in(results[i].out + results[i].err);
        for (std::string line; std::getline(in, line);) {
            const std::vector<std::string> ids = IdsOf(ToolRun{0, line, ""}, driver_ids);
            if (ids.empty()) continue;
            std::string owner = "(no file)";
            for (const std::string &file : runs[i].second)
                if (line.rfind(kCorpus + "/" + file + "(", 0) == 0) owner = file;
            found[owner].push_back(ids.front());
        }
        for (const std::string &file : runs[i].second) {
            SCOPED_TRACE(file);
            const auto known = expected.find(file);
            EXPECT_EQ(found[file], known == expected.end() ? std::vector<std::string>() : known->second)
                << results[i].out << results[i].err;
            found.erase(file);
        }
        for (const auto &[owner, ids] : found) ADD_FAILURE() << owner << ": " << ids.size() << " messages\n" << results[i].err;
    }
    hdlx2_test::RemoveTempDir(dir);
}

TEST(Hdlx2VarUsage, OptionsParseAsDocumented)
{
    const std::string file = TempPath("var_usage_options");
    {
        std::ofstream(file + ".sv") << "module m(input a, output y); assign y = a; endmodule\n";
        std::ofstream(file + "_mixed.sv") << "module mixed(input clk, a, b, output y);\n  logic x;\n  buf (x, a);\n"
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
        ToolRun run = RunKernel(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

} // namespace
