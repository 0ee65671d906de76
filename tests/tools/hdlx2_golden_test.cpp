// Runs hdlx2 over every source fixture of data/golden and compares what it prints
// (standard output and standard error as one stream, then the exit status) with the
// fixture's .out file. A fixture's first lines may name the options of its run:
//   // hdlx2: -m v2001
// Without that line the run is '-m sv2017'.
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

TEST(Hdlx2Golden, EveryFixturePrintsItsGoldenMessages)
{
    const std::vector<fs::path> fixtures = Fixtures();
    ASSERT_FALSE(fixtures.empty());
    for (const fs::path &source : fixtures) {
        SCOPED_TRACE(source.filename().string());
        fs::path golden = source;
        golden.replace_extension(".out");
        ASSERT_TRUE(fs::exists(golden)) << "no golden file " << golden;
        // Run in the fixture's directory, so that messages name the file as the golden does.
        const std::string command = "cd '" + kGolden + "' && '" + ToolPath() + "'" + OptionsOf(ReadFile(source)) +
                                    " '" + source.filename().string() + "' 2>&1";
        ToolRun run = RunShell(command);
        const std::string printed = run.out + "exit " + std::to_string(run.status) + "\n";
        EXPECT_EQ(printed, ReadFile(golden));
    }
}

} // namespace
