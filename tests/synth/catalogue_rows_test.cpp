// A malformed row of the catalogue's data file stops the build: the catalogue's sources,
// compiled with a data file of a few rows, fail with the check that the row breaks, naming the
// row.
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

// The flag is true only when the compiler ran to its end and returned 0. The text holds standard
// output and standard error together, in the order the pipe delivered them.
struct Compiled {
    bool ok;
    std::string output;
};

// Compiles the catalogue's sources in a directory of their own with that data file.
Compiled CompileWith(const std::string &rows, const std::string &dir)
{
    // Missing parent directories are made too, and one that exists already is no error, so several
    // workers can create the shared base directory at the same time.
    fs::create_directories(dir);
    const fs::path sources = fs::path(HDLX2_SOURCE_DIR) / "synth" / "hdlx2";
    // The header and the source are copied so that they stand beside the data file written below.
    // The compiler is pointed at this directory's copy, and the real data file is left alone.
    for (const char *name : {"hdlx2_msg_catalogue.h", "hdlx2_msg_catalogue.cpp"})
        fs::copy_file(sources / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
    // The stream is a temporary that is destroyed at the end of this statement. That flushes and
    // closes the data file before the compiler starts to read it.
    std::ofstream(fs::path(dir) / "hdlx2_msg_catalogue.def") << rows;
    // Checking the syntax still evaluates the compile-time checks but writes no object file. The
    // redirection is needed because popen reads standard output only, while compilers report
    // errors on standard error.
    const std::string command = std::string(HDLX2_CXX) + " -std=c++20 -fsyntax-only -I" + HDLX2_SOURCE_DIR + "/host " +
                                dir + "/hdlx2_msg_catalogue.cpp 2>&1";
    // Starts out as a failure with no text. If the pipe can't be opened, a row that expects an
    // error therefore still fails its test, because the expected text is not found.
    Compiled result{false, {}};
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    // Reads until the compiler closes its end. Closing the pipe earlier could cut the diagnostics
    // short and change the exit status. Output longer than the buffer is appended piece by piece.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
    const int status = pclose(pipe);
    // A compiler ended by a signal has no exit status, so that is checked first and counts as a
    // failed compilation.
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

TEST(CatalogueRows, AMalformedRowStopsTheBuild)
{
    // Valid rows in rising id order, ending at 16742. A row appended with 16743 is therefore in
    // order and can break only the check it is meant for, while 16742, 13224 or 13230 breaks the
    // order or repeats an id.
    const std::string good = "HDLX2_MSG(13223, E, EHDLX2_A, (s), (), \"a %1!s!\")\n"
                             "HDLX2_MSG(13227, W, WHDLX2_B, (n, s), (noinst), \"b %1!d! at %2!s!\")\n"
                             "HDLX2_MSG_ID(13234, E, )\n"
                             "HDLX2_MSG(16742, W, WHDLX2_C, (s, s), (locfirst, level(2)), \"at %1!s!: %2!s!\")\n";
    struct Row {
        const char *what;
        std::string rows;
        // Null means that the rows must compile.
        const char *expected;  // in the compiler's output
        // Left null where the expected text is already the name of a macro, or where only the
        // message of the check is looked for.
        const char *row = nullptr;  // the row named in it
    };
    // Nearly every case appends its rows to the good ones, so that the addition is the only
    // possible cause of an error. The builder for an id registered without one stands alone, since
    // it needs the two rows in the opposite order.
    const std::vector<Row> rows = {
        {"good rows", good, nullptr},
        {"an id twice", good + "HDLX2_MSG(16742, E, EHDLX2_D, (s), (), \"%1!s!\")\n", "the id of the row before",
         "16742 EHDLX2_D"},
        {"ids out of order", good + "HDLX2_MSG(13224, E, EHDLX2_D, (s), (), \"%1!s!\")\n",
         "an id below that of the row before", "13224 EHDLX2_D"},
        {"an id without builder out of order", good + "HDLX2_MSG_ID(13230, W, )\n", "an id below that of the row before",
         "catalogue row 13230 "},
        {"an id without builder that has a builder too", good + "HDLX2_MSG_ID(16742, W, WHDLX2_D)\n",
         "an id registered without builder that has a builder too", "16742 WHDLX2_D"},
        {"a builder for an id registered without builder",
         "HDLX2_MSG_ID(13223, E, )\nHDLX2_MSG(13223, E, EHDLX2_A, (s), (), \"a %1!s!\")\n",
         "an id registered without builder that has a builder too", "13223 EHDLX2_A"},
        {"a name twice", good + "HDLX2_MSG_ID(16743, E, EHDLX2_A)\n", "redefinition of", "EHDLX2_A"},
        {"a kernel number with a letter", good + "HDLX2_MSG(16743, E, EHDLX2_VERI_10a9_UNCONVERTED, (s), (), \"%1!s!\")\n",
         "a broken _UNCONVERTED name", "16743 EHDLX2_VERI_10a9_UNCONVERTED"},
        {"no kernel number", good + "HDLX2_MSG(16743, E, EHDLX2_VERI_UNCONVERTED, (s), (), \"%1!s!\")\n",
         "a broken _UNCONVERTED name", "EHDLX2_VERI_UNCONVERTED"},
        {"an unknown kernel family", good + "HDLX2_MSG(16743, W, WHDLX2_VERO_1049_UNCONVERTED, (s), (), \"%1!s!\")\n",
         "a broken _UNCONVERTED name", "WHDLX2_VERO_1049_UNCONVERTED"},
        {"a leading zero", good + "HDLX2_MSG(16743, I, IHDLX2_VDB_01049_UNCONVERTED, (s), (), \"%1!s!\")\n",
         "a broken _UNCONVERTED name", "IHDLX2_VDB_01049_UNCONVERTED"},
        {"a warning's suffix on an error", good + "HDLX2_MSG(16743, E, EHDLX2_VHDL_9000_UNCONVERTED_W, (s), (), \"%1!s!\")\n",
         "a broken _UNCONVERTED name", "EHDLX2_VHDL_9000_UNCONVERTED_W"},
        {"an unknown suffix", good + "HDLX2_MSG_ID(16743, W, WHDLX2_VERI_1049_UNCONVERTED_X)\n",
         "a broken _UNCONVERTED name", "WHDLX2_VERI_1049_UNCONVERTED_X"},
        {"the suffixes of their kinds",
         good + "HDLX2_MSG(16743, E, EHDLX2_VERI_2468_UNCONVERTED_ERROR, (s), (), \"%1!s!\")\n"
                "HDLX2_MSG(16744, W, WHDLX2_VHDL_9000_UNCONVERTED_W, (s), (), \"%1!s!\")\n"
                "HDLX2_MSG(16745, I, IHDLX2_VDB_1_UNCONVERTED, (s), (), \"%1!s!\")\n",
         nullptr},
        {"name letter not the kind", good + "HDLX2_MSG(16743, W, EHDLX2_D, (s), (noinst), \"%1!s!\")\n",
         "the name is not its kind's letter", "16743 EHDLX2_D"},
        {"a name without HDLX2_", good + "HDLX2_MSG_ID(16743, E, E_D)\n", "the name is not its kind's letter", "16743 E_D"},
        {"an integer for a text placeholder", good + "HDLX2_MSG(16743, E, EHDLX2_D, (n), (), \"%1!s!\")\n",
         "kinds that disagree with the placeholders", "16743 EHDLX2_D"},
        {"a character for a number", good + "HDLX2_MSG(16743, E, EHDLX2_D, (c), (), \"%1!x!\")\n",
         "kinds that disagree with the placeholders", "16743 EHDLX2_D"},
        {"located first: the location fills %1",
         good + "HDLX2_MSG(16743, E, EHDLX2_D, (n, s), (locfirst), \"%1!d! at %2!s!\")\n",
         "kinds that disagree with the placeholders", "16743 EHDLX2_D"},
        {"a gap in the numbers", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s, s, s), (), \"%1!s! %3!s!\")\n",
         "a gap in the placeholder numbers", "16743 EHDLX2_D"},
        {"a placeholder beyond the arguments", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (), \"%1!s! %2!s!\")\n",
         "a placeholder without argument", "16743 EHDLX2_D"},
        {"a malformed placeholder", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (), \"%1!s! %1!S!\")\n",
         "a malformed placeholder", "16743 EHDLX2_D"},
        {"a flag twice", good + "HDLX2_MSG(16743, W, WHDLX2_D, (s), (noinst, noinst), \"%1!s!\")\n",
         "a flag given twice", "16743 WHDLX2_D"},
        {"level 0", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (level(0)), \"%1!s!\")\n", "a level below 1"},
        {"no instance on an error", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (noinst), \"%1!s!\")\n",
         "HDLX2_MSG_PARAM_E_NOINST"},
        {"an unknown kind", good + "HDLX2_MSG(16743, E, EHDLX2_D, (q), (), \"%1!s!\")\n", "HDLX2_MSG_TYPE_q"},
        {"an unknown flag", good + "HDLX2_MSG(16743, E, EHDLX2_D, (s), (loud), \"%1!s!\")\n", "HDLX2_MSG_WEIGHT_loud"},
    };
    // Four compilers at a time.
    std::vector<Compiled> results(rows.size());
    // The process id keeps test runs that share a temporary directory from overwriting each
    // other's files.
    const std::string base = ::testing::TempDir() + "/catalogue_rows_" + std::to_string(::getpid());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; w++)
        workers.emplace_back([&] {
            // The increment returns the old value, so each index goes to exactly one worker and no
            // two write the same result. The results need no lock, as the vector has its full size
            // before the threads start.
            for (size_t i; (i = next++) < rows.size();)
                results[i] = CompileWith(rows[i].rows, base + "/" + std::to_string(i));
        });
    // All results must be complete before they are read below, where the expectations are checked
    // on the main thread in row order.
    for (std::thread &worker : workers) worker.join();
    for (size_t i = 0; i < rows.size(); i++) {
        if (!rows[i].expected) {
            EXPECT_TRUE(results[i].ok) << rows[i].what << "\n" << results[i].output;
            continue;
        }
        // Failure alone proves little, since a missing header would also stop the compiler. The
        // message of the intended check must appear as well, and the offending row where one is
        // given.
        EXPECT_FALSE(results[i].ok) << rows[i].what;
        EXPECT_NE(std::string::npos, results[i].output.find(rows[i].expected)) << rows[i].what << "\n" << results[i].output;
        if (rows[i].row) {
            EXPECT_NE(std::string::npos, results[i].output.find(rows[i].row)) << rows[i].what << "\n" << results[i].output;
        }
    }
    // Reached after failed expectations too, because those don't end the test.
    fs::remove_all(base);
}

}  // namespace
