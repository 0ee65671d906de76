// Runs hdlx2 over every source fixture of data/golden and compares what it prints
// (standard output and standard error as one stream, then the exit status) with the
// fixture's .out file. A fixture's first lines may name the options of its run:
//   // hdlx2: -m v2001
// Without that line the run is '-m sv2017'. The fixtures are dealt into a few shards, each its
// own test, and a shard runs its fixtures on several threads, so no one test waits for all
// fixtures one after another on a loaded machine.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

namespace fs = std::filesystem;

const std::string kGolden = std::string(HDLX2_TEST_DATA_DIR) + "/golden";

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The options named by a '// hdlx2:' line among the leading comment lines.
std::string OptionsOf(const std::string &source)
{
    std::istringstream in(source);
    std::string line;
    const std::string marker = "// hdlx2:";
    while (std::getline(in, line) && line.rfind("//", 0) == 0)
        if (line.rfind(marker, 0) == 0) return line.substr(marker.size());
    return " -m sv2017";
}

std::vector<fs::path> Fixtures()
{
    std::vector<fs::path> found;
    for (const auto &entry : fs::directory_iterator(kGolden)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".sv" || ext == ".v") found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Fixture i belongs to shard i % kShards; every fixture is in exactly one shard.
constexpr unsigned kShards = 4;

struct GoldenRun {
    std::string printed;
    std::string expected;
    bool has_golden = false;
};

GoldenRun RunFixture(const fs::path &source)
{
    GoldenRun result;
    fs::path golden = source;
    golden.replace_extension(".out");
    result.has_golden = fs::exists(golden);
    if (!result.has_golden) return result;
    result.expected = ReadFile(golden);
    // Run in the fixture's directory, so that messages name the file as the golden does.
    const std::string command = "cd '" + kGolden + "' && '" + ToolPath() + "'" + OptionsOf(ReadFile(source)) + " '" +
                                source.filename().string() + "' 2>&1";
    ToolRun run = RunShell(command);
    result.printed = run.out + "exit " + std::to_string(run.status) + "\n";
    return result;
}

class Hdlx2Golden : public ::testing::TestWithParam<unsigned> {};

TEST_P(Hdlx2Golden, EveryFixturePrintsItsGoldenMessages)
{
    const std::vector<fs::path> all = Fixtures();
    ASSERT_GE(all.size(), kShards);
    std::vector<fs::path> fixtures;
    for (size_t i = GetParam(); i < all.size(); i += kShards) fixtures.push_back(all[i]);

    std::vector<GoldenRun> runs(fixtures.size());
    RunOnThreads(fixtures.size(), 4, [&](size_t i) { runs[i] = RunFixture(fixtures[i]); });
    for (size_t i = 0; i < fixtures.size(); i++) {
        SCOPED_TRACE(fixtures[i].filename().string());
        EXPECT_TRUE(runs[i].has_golden) << "no golden file for " << fixtures[i];
        EXPECT_EQ(runs[i].printed, runs[i].expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Hdlx2Golden, ::testing::Range(0u, kShards));

} // namespace
