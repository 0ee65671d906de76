// A malformed row of the catalogue's data file stops the build: the catalogue's sources,
// compiled with a data file of a few rows, fail with the check that the row breaks.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Compiled {
    bool ok;
    std::string output;
};

// Compiles the catalogue's sources in a directory of their own with that data file.
Compiled CompileWith(const std::string &rows, const std::string &dir)
{
    fs::create_directories(dir);
    const fs::path sources = fs::path(HDLX2_SOURCE_DIR) / "synth" / "hdlx2";
    for (const char *name : {"hdlx2_msg_catalogue.h", "hdlx2_msg_catalogue.cpp"})
        fs::copy_file(sources / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
    std::ofstream(fs::path(dir) / "hdlx2_msg_catalogue.def") << rows;
    const std::string command = std::string(HDLX2_CXX) + " -std=c++20 -fsyntax-only -I" + HDLX2_SOURCE_DIR + "/host " +
                                dir + "/hdlx2_msg_catalogue.cpp 2>&1";
    Compiled result{false, {}};
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

TEST(CatalogueRows, AMalformedRowStopsTheBuild)
{
    const std::string good = "HDLX2_MSG(13223, E, EHDLX2_A, (s), (), \"a %1!s!\")\n"
                             "HDLX2_MSG(13227, W, WHDLX2_B, (n, s), (noinst), \"b %1!d! at %2!s!\")\n"
                             "HDLX2_MSG_ID(13234, E, )\n"
                             "HDLX2_MSG(16742, W, WHDLX2_C, (s, s), (locfirst, level(2)), \"at %1!s!: %2!s!\")\n";
    struct Row {
        const char *what;
        std::string rows;
        const char *expected;  // in the compiler's output
    };
    const std::vector<Row> rows = {
        {"good rows", good, nullptr},
        {"an id twice", good + "HDLX2_MSG(16742, E, EHDLX2_D, (s), (), \"%1!s!\")\n", "out of id order, or an id twice"},
        {"ids out of order", good + "HDLX2_MSG(13224, E, EHDLX2_D, (s), (), \"%1!s!\")\n",
         "out of id order, or an id twice"},
        {"a name twice", good + "HDLX2_MSG_ID(16743, E, EHDLX2_A)\n", "redefinition of"},
        {"name letter not the kind", good + "HDLX2_MSG(16743, W, EHDLX2_D, (s), (noinst), \"%1!s!\")\n",
         "EHDLX2_D: the name is not its kind's letter"},
        {"a name without HDLX2_", good + "HDLX2_MSG_ID(16743, E, E_D)\n", "E_D: the name is not its kind's letter"},
        {"an integer for a text placeholder", good + "HDLX2_MSG(16743, E, EHDLX2_D, (n), (), \"%1!s!\")\n",
         "EHDLX2_D: kinds that disagree with the placeholders"},
        {"a character for a number", good + "HDLX2_MSG(16743, E, EHDLX2_D, (c), (), \"%1!x!\")\n",
         "EHDLX2_D: kinds that disagree with the placeholders"},
        {"located first: the location fills %1",
         good + "HDLX2_MSG(16743, E, EHDLX2_D, (n, s), (locfirst), \"%1!d! at %2!s!\")\n",
         "EHDLX2_D: kinds that disagree with the placeholders"},
        {"a gap in the numbers", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s, s, s), (), \"%1!s! %3!s!\")\n",
         "EHDLX2_D: a gap in the placeholder numbers"},
        {"a placeholder beyond the arguments", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (), \"%1!s! %2!s!\")\n",
         "EHDLX2_D: a placeholder without argument"},
        {"a malformed placeholder", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (), \"%1!s! %1!S!\")\n",
         "EHDLX2_D: a malformed placeholder"},
        {"a flag twice", good + "HDLX2_MSG(16743, W, WHDLX2_D, (s), (noinst, noinst), \"%1!s!\")\n",
         "WHDLX2_D: a flag given twice"},
        {"level 0", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (level(0)), \"%1!s!\")\n", "a level below 1"},
        {"no instance on an error", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (noinst), \"%1!s!\")\n",
         "HDLX2_MSG_PARAM_E_NOINST"},
        {"an unknown kind", good + "HDLX2_MSG(16743, E, EHDLX2_D, (q), (), \"%1!s!\")\n", "HDLX2_MSG_TYPE_q"},
        {"an unknown flag", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (loud), \"%1!s!\")\n", "HDLX2_MSG_WEIGHT_loud"},
    };
    // Four compilers at a time.
    std::vector<Compiled> results(rows.size());
    const std::string base = ::testing::TempDir() + "/catalogue_rows_" + std::to_string(::getpid());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; w++)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < rows.size();)
                results[i] = CompileWith(rows[i].rows, base + "/" + std::to_string(i));
        });
    for (std::thread &worker : workers) worker.join();
    for (size_t i = 0; i < rows.size(); i++) {
        if (!rows[i].expected) {
            EXPECT_TRUE(results[i].ok) << rows[i].what << "\n" << results[i].output;
            continue;
        }
        EXPECT_FALSE(results[i].ok) << rows[i].what;
        EXPECT_NE(std::string::npos, results[i].output.find(rows[i].expected)) << rows[i].what << "\n" << results[i].output;
    }
    fs::remove_all(base);
}

}  // namespace
