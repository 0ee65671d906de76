// The stand-in's file layer (paths, directory searches, the tool's directories) and the
// sizing functions of the hash tables.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fio.h"
#include "host_options.h"
#include "host_test.h"
#include "ktl.h"

namespace {

TEST(Files, PathPiecesAndFullPaths)
{
    FIO_PATH path("lib/ieee/1993/numeric_std.vhd");
    EXPECT_EQ("numeric_std.vhd", path.filename());
    EXPECT_EQ("numeric_std", path.base());
    EXPECT_EQ("vhd", path.extension());
    EXPECT_EQ("1993", path.tail());
    path.cd("..");
    EXPECT_EQ("ieee", path.tail());
    EXPECT_EQ("lib/ieee/numeric_std.vhd", path.str());
    path.base("*");
    EXPECT_EQ("lib/ieee/*.vhd", path.str());

    EXPECT_EQ("/a/c", FIO_PATH("/a/./b/../c/").fullpath());
    EXPECT_EQ("/", FIO_PATH("/").fullpath());
    EXPECT_EQ("", FIO_PATH("noext").extension());
    EXPECT_EQ(".hidden", FIO_PATH(".hidden").base());
    EXPECT_EQ(fio_get_unc_full_path("/x//y"), "/x/y");
}

// Full paths are normalised over the text; std::filesystem's lexical normalisation (without the
// trailing '/') is the reference, for absolute paths and for paths under the working directory.
TEST(Files, FullPathsNormaliseAsTheFilesystemLibrary)
{
    namespace fs = std::filesystem;
    const std::string cwd = fs::current_path().generic_string();
    for (const char *given : {"/", "//", "/..", "/../..", "/a/..", "/a/../..", "/a/b/../../c", "/a//b///c/",
                              "/a/./b/.", "/a/b/..", "/...", "/a/..b/b..", "/.hidden/x", "/a/../../b/../c",
                              "a", "./a", "a/..", "a/../..", "../x", "../../x/./y", ".", "..", "x//y/", "a/b/../../.."}) {
        SCOPED_TRACE(given);
        fs::path reference(given);
        if (reference.is_relative()) reference = fs::path(cwd) / reference;
        std::string expected = reference.lexically_normal().generic_string();
        while (expected.size() > 1 && expected.back() == '/') expected.pop_back();
        EXPECT_EQ(expected, FIO_PATH(given).fullpath());
    }
}

TEST(Files, SearchesYieldDotsThenNamesInOrder)
{
    const std::string dir = hdlx2_test::MakeTempDir("find");
    ASSERT_FALSE(dir.empty());
    for (const char *name : {"b.v", "a.vhd", "c.v"}) std::ofstream(dir + "/" + name) << "x";
    FIO_FIND find;
    ASSERT_TRUE(find.init(dir + "/*"));
    std::vector<std::string> names;
    for (std::string name = find.find_first(); !name.empty(); name = find.find_next()) names.push_back(name);
    EXPECT_EQ((std::vector<std::string>{".", "..", "a.vhd", "b.v", "c.v"}), names);
    ASSERT_TRUE(find.init(dir + "/*.v"));
    names.clear();
    for (std::string name = find.find_first(); !name.empty(); name = find.find_next()) names.push_back(name);
    EXPECT_EQ((std::vector<std::string>{".", "..", "b.v", "c.v"}), names);
    EXPECT_FALSE(find.init(dir + "/missing/*"));
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(dir + "/a.vhd"));
    EXPECT_FALSE(FIO_FILE_SYSTEM::exists(dir + "/z.v"));
    hdlx2_test::RemoveTempDir(dir);
}

TEST(Files, LibraryDirectoriesComeFromTheOptions)
{
    host_test_reset();
    std::vector<std::string> words{"prog", "--lib-dir", "12=/opt/lib12", "--lib-dir=2=/opt/vhdl"};
    std::vector<char *> argv;
    for (std::string &w : words) argv.push_back(w.data());
    std::string error;
    for (int i = 1; i < static_cast<int>(argv.size()); i++)
        ASSERT_EQ(1, host_take_option(static_cast<int>(argv.size()), argv.data(), i, error)) << error;
    EXPECT_EQ("/opt/lib12", gen_get_library_path(12));
    EXPECT_EQ("/opt/vhdl", gen_get_library_path(2));
    EXPECT_EQ("", gen_get_library_path(3));
    EXPECT_EQ("a b", gen_remove_leading_and_trailing_white_spaces(" \t a b \r\n"));
    EXPECT_EQ("", gen_remove_leading_and_trailing_white_spaces("  "));
    host_test_reset();
}

TEST(Files, HashTableSizes)
{
    EXPECT_EQ(61u, ktl_hash_lite_get_next_prime(60));
    EXPECT_EQ(67u, ktl_hash_lite_get_next_prime(61));
    for (uint32_t n : {2u, 3u, 61u, 97u, 1000u}) {
        const uint32_t grown = ktl_hash_lite_50_percent_increase_size(n);
        EXPECT_GE(grown, n + n / 2) << n;
        EXPECT_GT(grown, n) << n;
        EXPECT_GE(ktl_hash_50_percent_increase_size(n), n + n / 2) << n;
    }
}

}  // namespace
