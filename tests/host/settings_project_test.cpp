// The stand-in's settings (files, single settings, the host options that give them) and its
// project database (project files, typed options, assignments the library makes).
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "acf.h"
#include "cfg.h"
#include "fio.h"
#include "hdb.h"
#include "host_options.h"
#include "host_test.h"

namespace {

// Gives each test a freshly reset host and a directory of its own. Settings and project are
// reached through free functions and not through an object the test owns, so what one test sets
// could be read by the next; hence the reset both before and after the body.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        dir_ = hdlx2_test::MakeTempDir("settings");
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override
    {
        host_test_reset();
        hdlx2_test::RemoveTempDir(dir_);
    }
    std::string Write(const std::string &name, const std::string &text)
    {
        const std::string path = dir_ + "/" + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a caller hands its path to the host.
        std::ofstream(path) << text;
        return path;
    }
    // Takes the words as a command line of host options; empty, or the first problem.
    static std::string Take(std::vector<std::string> words)
    {
        std::vector<char *> argv{const_cast<char *>("prog")};
        // The pointers reach into the strings of words, a by-value parameter that is not changed
        // afterwards, so they hold until the function returns.
        for (std::string &w : words) argv.push_back(w.data());
        std::string error;
        for (int i = 1; i < static_cast<int>(argv.size()); i++) {
            // The host has to move i past a value it consumes: after "--setting" the loop must not
            // offer "x=line" as an option of its own, or the answer would be "not a host option".
            // A result other than 1 ends the loop.
            if (host_take_option(static_cast<int>(argv.size()), argv.data(), i, error) != 1)
                return error.empty() ? "not a host option: " + std::string(argv[i]) : error;
        }
        return host_apply_options();
    }
    std::string dir_;
};

TEST_F(SettingsTest, ValuesReadAsBooleansNumbersAndTexts)
{
    // Read the two boolean columns together: true/true is a text known as on, false/false one
    // known as off, false/true one that is neither, so the default comes through. In the number
    // column 7 is the default: "12x" falls back to it, "-12" does not.
    struct Row {
        const char *value;
        bool on_default_off;
        bool on_default_on;
        int number;
    };
    const Row rows[] = {
        {"on", true, true, 7},   {"ON", true, true, 7},     {"true", true, true, 7}, {"1", true, true, 1},
        {"off", false, false, 7}, {"No", false, false, 7},  {"0", false, false, 0},  {"maybe", false, true, 7},
        {"-12", false, true, -12}, {"12x", false, true, 7}, {"", false, true, 7},
    };
    for (const Row &row : rows) {
        host_test_set_setting("s", row.value);
        EXPECT_EQ(row.on_default_off, cfg_is_on("s", false)) << row.value;
        EXPECT_EQ(row.on_default_on, cfg_is_on("s", true)) << row.value;
        EXPECT_EQ(row.number, cfg_get_int_value("s", 7)) << row.value;
        EXPECT_EQ(row.value, cfg_get_value("s"));
    }
    EXPECT_TRUE(cfg_is_on("not_given", true));
    EXPECT_EQ("", cfg_get_value("not_given"));
}

TEST_F(SettingsTest, SingleSettingsBeatSettingsFiles)
{
    const std::string first = Write("a.txt", "# comment\n\nx = file_a\ny = \"two words\"\nz=1\n");
    const std::string second = Write("b.txt", "z = 2\n");
    // x is given before the files and still beats file_a, so the kind of option decides there, not
    // its place. Between the two files the place does decide: z is 1 in the first, 2 in the
    // second, and 2 is read.
    EXPECT_EQ("", Take({"--setting", "x=line", "--settings", first, "--settings=" + second}));
    EXPECT_EQ("line", cfg_get_value("x"));
    EXPECT_EQ("two words", cfg_get_value("y"));
    EXPECT_EQ(2, cfg_get_int_value("z", 0));
}

TEST_F(SettingsTest, BadOptionsAndFilesAreUsageErrors)
{
    const std::string bad = Write("bad.txt", "a = 1\nthis is no setting\n");
    const struct {
        std::vector<std::string> words;
        std::string error;
    } rows[] = {
        {{"--settings", bad}, bad + ":2: expected NAME = VALUE, not 'this is no setting'"},
        {{"--settings", dir_ + "/missing.txt"}, "cannot read settings file '" + dir_ + "/missing.txt'"},
        {{"--setting", "novalue"}, "option '--setting' needs NAME=VALUE, not 'novalue'"},
        {{"--suppress", "12a"}, "bad message id '12a'"},
        {{"--lib-dir", "x=/d"}, "option '--lib-dir' needs KIND=DIR, not 'x=/d'"},
        {{"--debug-level"}, "option '--debug-level' needs a value"},
        {{"--project", dir_ + "/none.txt"}, "cannot read project file '" + dir_ + "/none.txt'"},
    };
    for (const auto &row : rows) {
        // Without this reset the options taken for one row would still be in force when the next
        // row is applied.
        host_test_reset();
        EXPECT_EQ(row.error, Take(row.words)) << row.words[0];
    }
}

TEST_F(SettingsTest, ProjectAssignmentsReadBackWithTheirOrigin)
{
    const std::string text =
        "# project\n"
        "VERILOG_INPUT_VERSION = SYSTEMVERILOG_2005\n"
        "VERILOG_MACRO = W=8\n"
        "VERILOG_MACRO = \"F(a, b) = a + b\"\n"
        "AUTO_DISCOVERY_AND_SORT = off\n"
        "ONEHOT_STATE_MACHINES = ON\n";
    ASSERT_EQ("", host_test_read_project_text(text, "proj.txt"));
    HDB_NAMESPACE *ns = hdb_get_project_namespace();
    HDB_SECTION *project = ns->find_section(14, "");
    ASSERT_NE(nullptr, project);

    auto version = HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(project, VERILOG_INPUT_VERSION, true);
    ASSERT_NE(nullptr, version);
    EXPECT_EQ(SYSTEMVERILOG_2005, version->get_value());
    EXPECT_EQ("proj.txt:2", version->get_assignment()->get_info_origin_str());

    auto macros = HDB_DERIVED_OPTION<std::string>::get_all_options(project, VERILOG_MACRO, true);
    ASSERT_EQ(2u, macros.size());
    EXPECT_EQ("W=8", macros[0].get_value());
    EXPECT_EQ("F(a, b) = a + b", macros[1].get_value());
    EXPECT_EQ("proj.txt:4", macros[1].get_assignment()->get_info_origin_str());

    auto discovery = HDB_DERIVED_OPTION<bool>::get_single_option(project, AUTO_DISCOVERY_AND_SORT, true);
    ASSERT_NE(nullptr, discovery);
    EXPECT_FALSE(discovery->get_value());
    // a variable of another section lives there
    EXPECT_EQ(nullptr, HDB_DERIVED_OPTION<bool>::get_single_option(project, ONEHOT_STATE_MACHINES, true));
    // A missing section needs no check of its own: a null section reads as null, as the last line
    // of this test shows, and the assertion below would catch it.
    auto onehot = HDB_DERIVED_OPTION<bool>::get_single_option(ns->find_section(12, ""), ONEHOT_STATE_MACHINES, true);
    ASSERT_NE(nullptr, onehot);
    EXPECT_TRUE(onehot->get_value());

    EXPECT_EQ(nullptr, HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(project, VHDL_INPUT_VERSION, true));
    EXPECT_EQ(nullptr, HDB_DERIVED_OPTION<bool>::get_single_option(nullptr, AUTO_DISCOVERY_AND_SORT, true));
}

TEST_F(SettingsTest, AnAssignmentTheLibraryMakesIsSeenByTheNextRead)
{
    HDB_SECTION *project = hdb_get_project_namespace()->find_section(14, "");
    ASSERT_NE(nullptr, project);  // every project has its global section
    // Reading null first proves that the value found later comes from create_option and not from a
    // default.
    EXPECT_EQ(nullptr, HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(project, VHDL_INPUT_VERSION, true));
    HDB_ASSIGNMENT *made = HDB_DERIVED_OPTION<ACF_ENUM>::create_option(project, VHDL_INPUT_VERSION, VHDL93);
    ASSERT_NE(nullptr, made);
    made->set_flag(5);
    auto read = HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(project, VHDL_INPUT_VERSION, true);
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(VHDL93, read->get_value());
    EXPECT_TRUE(read->get_assignment()->has_flag(5));
    EXPECT_EQ("", read->get_assignment()->get_info_origin_str());
    EXPECT_STREQ("VHDL93", acf_enum_type_to_user_string(59));

    HDB_DERIVED_OPTION<bool>::create_option(project, AUTO_DISCOVERY_AND_SORT, false);
    // A second assignment of the same variable does not hide behind the first: the read below
    // gives true, the later value.
    HDB_DERIVED_OPTION<bool>::create_option(project, AUTO_DISCOVERY_AND_SORT, true);
    EXPECT_TRUE(HDB_DERIVED_OPTION<bool>::get_single_option(project, AUTO_DISCOVERY_AND_SORT, true)->get_value());
}

TEST_F(SettingsTest, UnknownNamesAndValuesNameTheirLine)
{
    const struct {
        const char *text;
        const char *error;
    } rows[] = {
        {"VHDL_INPUT_VERSION = VHDL93\n\nFOO = 1\n", "proj.txt:3: unknown project assignment 'FOO'"},
        {"VHDL_INPUT_VERSION = VHDL_2000\n", "proj.txt:1: bad value 'VHDL_2000' of project assignment 'VHDL_INPUT_VERSION'"},
        {"VERILOG_CU_MODE = VHDL93\n", "proj.txt:1: bad value 'VHDL93' of project assignment 'VERILOG_CU_MODE'"},
        {"AUTO_DISCOVERY_AND_SORT = maybe\n", "proj.txt:1: bad value 'maybe' of project assignment 'AUTO_DISCOVERY_AND_SORT'"},
        {"MESSAGE_LEVEL\n", "proj.txt:1: expected NAME = VALUE, not 'MESSAGE_LEVEL'"},
    };
    for (const auto &row : rows) {
        host_test_reset_project();
        EXPECT_EQ(row.error, host_test_read_project_text(row.text, "proj.txt"));
        // nothing of a refused file is kept
        EXPECT_TRUE(hdb_get_project_namespace()->find_section(14, "")->get_assignments(VHDL_INPUT_VERSION).empty());
    }
}

TEST_F(SettingsTest, ProjectOptionSetsTheProjectDirectory)
{
    const std::string project = Write("proj.txt", "MESSAGE_LEVEL = HIGH\n");
    EXPECT_EQ("", Take({"--project", project}));
    auto level = HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(hdb_get_project_namespace()->find_section(14, ""),
                                                                 MESSAGE_LEVEL, true);
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(MESSAGE_LEVEL_HIGH, level->get_value());
    // The origin keeps the path as it was written on the command line, whereas the project
    // directory below is compared as a full path.
    EXPECT_EQ(project + ":1", level->get_assignment()->get_info_origin_str());
    EXPECT_EQ(FIO_PATH(dir_).fullpath(), gen_get_project_dir_path());
    // Inside the project directory the prefix and its slash are cut off; a path elsewhere comes
    // back unchanged.
    EXPECT_EQ("src/a.v", gen_get_relative_path_if_starts_with_project_dir(FIO_PATH(dir_).fullpath() + "/src/a.v"));
    EXPECT_EQ("/elsewhere/a.v", gen_get_relative_path_if_starts_with_project_dir("/elsewhere/a.v"));
}

}  // namespace
