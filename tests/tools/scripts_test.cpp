// The scripts under scripts/: named by one rule, each prints its usage with --help, and those
// that run a build say so clearly when that build is missing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

namespace fs = std::filesystem;

const std::string kScripts = std::string(HDLX2_SOURCE_DIR) + "/scripts";

// Every file below scripts/, as a path relative to it ("bench/analyse.sh"), in order.
std::vector<std::string> ScriptFiles()
{
    std::vector<std::string> files;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(kScripts))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), kScripts).string());
    std::sort(files.begin(), files.end());
    return files;
}

bool IsScript(const std::string &file)
{
    return file.size() > 3 && (file.compare(file.size() - 3, 3, ".sh") == 0 || file.compare(file.size() - 3, 3, ".py") == 0);
}

// The command line that runs a script (a shell script with bash, a Python one with python3,
// which writes no compiled module into the source tree).
std::string Invocation(const std::string &file)
{
    const char *interpreter = file.compare(file.size() - 3, 3, ".py") == 0 ? "PYTHONDONTWRITEBYTECODE=1 python3" : "bash";
    return std::string("timeout 120 env -u BENCH_HDLX2 ") + interpreter + " '" + kScripts + "/" + file + "'";
}

std::string FileText(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Scripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("scripts");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }
    // Runs a command line in the test's own directory.
    ToolRun Run(const std::string &command) { return RunShell("cd '" + dir + "' && " + command); }

    std::string dir;
};

// scripts/ holds the user commands and the build; the rest lives in bench/, fuzz/ and
// fixtures/, every name lower case with its words joined by '-', C++ drivers beside the
// scripts that build them.
TEST_F(Scripts, NamesFollowOneRule)
{
    const std::set<std::string> top = {"build.sh", "install-deps.sh", "setup.sh", "test.sh"};
    const std::set<std::string> folders = {"bench", "fixtures", "fuzz"};
    const std::regex name("[a-z0-9]+(-[a-z0-9]+)*\\.(sh|py|cpp)|CMakeLists\\.txt");
    const std::vector<std::string> files = ScriptFiles();
    std::set<std::string> at_top;
    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        const fs::path path(file);
        EXPECT_TRUE(std::regex_match(path.filename().string(), name));
        if (path.has_parent_path()) {
            EXPECT_TRUE(folders.count(path.parent_path().string())) << "in no folder of scripts/";
        } else {
            at_top.insert(file);
        }
        if (path.extension() == ".cpp") {
            fs::path script = path;
            script.replace_extension(".sh");
            EXPECT_TRUE(fs::exists(fs::path(kScripts) / script)) << "no script beside the driver";
        }
    }
    EXPECT_EQ(at_top, top);
}

TEST_F(Scripts, EveryScriptPrintsItsUsageWithHelp)
{
    size_t count = 0;
    for (const std::string &file : ScriptFiles()) {
        if (!IsScript(file)) continue;
        SCOPED_TRACE(file);
        count++;
        ToolRun run = Run(Invocation(file) + " --help");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(std::regex_search(run.out, std::regex("(^|\n)[Uu]sage: "))) << run.out;
    }
    EXPECT_GE(count, 4u);
    // --help ran nothing else: the test's directory is as empty as it was.
    EXPECT_TRUE(fs::is_empty(dir));
}

// A script that times or sweeps a build fails at once, naming the missing program or build and
// the command that makes it, when that build is not there.
TEST_F(Scripts, MissingBuildIsReportedClearly)
{
    const std::string none = dir + "/none";
    struct Case {
        std::string file;
        std::string arguments;
    };
    std::vector<Case> cases = {
        {"fuzz/conformance-sweep.sh", "'" + std::string(HDLX2_SOURCE_DIR) + "/examples' '" + none + "/hdlx2'"},
        {"fuzz/analyse.py", "--tool '" + none + "/hdlx2' --out '" + dir + "/out'"},
        {"fuzz/scaling-sweep.py", "--tool '" + none + "/hdlx2'"},
        {"fuzz/expr-equiv.py", "--tool '" + none + "/hdlx2' --out '" + dir + "/out'"},
        {"bench/type-check.sh", "'" + none + "/hdlx2' '" + none + "/hdlx2'"},
    };
    // The benchmarks that time the user's build (build/, or BENCH_BUILD) find it through
    // bench/common.sh.
    for (const std::string &file : ScriptFiles()) {
        if (file.rfind("bench/", 0) != 0 || !IsScript(file)) continue;
        const std::string text = FileText(kScripts + "/" + file);
        if (text.find("\nbench_hdlx2 ") != std::string::npos || text.find("\nbench_program ") != std::string::npos)
            cases.push_back({file, ""});
    }
    EXPECT_GE(cases.size(), 10u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ToolRun run = Run("BENCH_BUILD='" + none + "' " + Invocation(c.file) + " " + c.arguments);
        EXPECT_TRUE(run.status == 1 || run.status == 2) << "exit status " << run.status << "\n" << run.out << run.err;
        EXPECT_TRUE(run.err.find("no host program at " + none) != std::string::npos ||
                    run.err.find("no build in " + none) != std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(dir + "/out")) << "a fuzz run started";
}

}  // namespace
