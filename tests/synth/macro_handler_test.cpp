// The observer of the Verilog reader's macro events and the origins of project assignments.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "LineFile.h"
#include "Message.h"
#include "hdb.h"
#include "hdlx2_macro_callback_handler.h"
#include "host_test.h"
#include "veri_file.h"

namespace {

class MacroHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_throw_internal_errors(true);
        MessagePrinter::SetConsoleOutput(0);
    }
    void TearDown() override
    {
        veri_file::Reset();
        MessagePrinter::SetConsoleOutput(1);
        host_test_reset();
    }
};

TEST_F(MacroHandlerTest, OriginsSplitAtTheLastColon)
{
    const struct {
        const char *origin;
        bool found;
        const char *file;
        unsigned line;
        const char *debug;  // the debug line written when the log is on, or null
    } rows[] = {
        {"C:/p/proj.txt:12", true, "C:/p/proj.txt", 12, nullptr},
        {"proj.txt: 7", true, "proj.txt", 7, nullptr},
        {"proj.txt:+3x", true, "proj.txt", 3, nullptr},
        {":12", false, nullptr, 0, nullptr},
        {"a:", false, nullptr, 0, nullptr},
        {"noline", false, nullptr, 0, nullptr},
        {"a:x12", false, nullptr, 0, "Failed to parse assignment location: invalid stoul argument"},
        {"a:99999999999", false, nullptr, 0, "Failed to parse assignment location: stoul argument out of range"},
    };
    for (const auto &row : rows) {
        for (bool log_on : {false, true}) {
            host_test_capture_debug_log(log_on);
            host_test_clear_debug_lines();
            const auto origin = parse_assignment_origin(row.origin);
            EXPECT_EQ(row.found, origin.has_value()) << row.origin;
            if (origin && row.found) {
                EXPECT_EQ(row.file, origin->first) << row.origin;
                EXPECT_EQ(row.line, origin->second) << row.origin;
            }
            const auto &lines = host_test_debug_lines();
            if (log_on && row.debug) {
                ASSERT_EQ(1u, lines.size()) << row.origin;
                EXPECT_EQ(row.debug, lines[0].text);
                EXPECT_EQ("HDLX2", lines[0].module);
            } else {
                EXPECT_TRUE(lines.empty()) << row.origin;
            }
        }
    }
}

TEST_F(MacroHandlerTest, AssignmentDefinitionsGoToTheirOrigin)
{
    BASEX_MACRO_USAGE_MAP usage;
    HDLX2_MACRO_CALLBACK_HANDLER handler(&usage);
    HDB_ASSIGNMENT in_project(382, "W=8", "/p/proj.txt:12");
    HDB_ASSIGNMENT made_by_library(382, "V", "");
    handler.record_assignment_definition("W", "8", nullptr, &in_project);
    handler.record_assignment_definition("W", "9", "a", &in_project);  // no check of the line
    handler.record_assignment_definition("V", nullptr, nullptr, &made_by_library);
    handler.record_assignment_definition("X", nullptr, nullptr, nullptr);
    ASSERT_EQ(1u, usage.size());
    const BASEX_MACRO_USAGE &w = usage.at("/p/proj.txt").at("W");
    EXPECT_EQ((std::list<std::pair<int, unsigned>>{{0, 12}, {0, 12}}), w.events);
    EXPECT_EQ((std::list<std::pair<std::string, std::string>>{{"8", ""}, {"9", "a"}}), w.definitions);
    EXPECT_EQ(std::set<unsigned>{12}, w.definition_lines);
}

TEST_F(MacroHandlerTest, EventsOfTheReaderAreRecordedPerFileAndMacro)
{
    const std::string dir = hdlx2_test::MakeTempDir("macros");
    ASSERT_FALSE(dir.empty());
    const std::string path = dir + "/m.v";
    std::ofstream(path) << "`define A 1\n`define F(x) x\n`ifdef A\nmodule m; localparam P = `F(`A) + `C; endmodule\n"
                           "`endif\n`undef A\n`ifdef B\n`ifdef D\n`endif\n`endif\n";
    BASEX_MACRO_USAGE_MAP usage;
    {
        HDLX2_MACRO_CALLBACK_HANDLER handler(&usage);
        veri_file::RegisterMacroCallBackHandler(&handler);
        veri_file::DefineCmdLineMacro("C", "2", nullptr);
        EXPECT_TRUE(veri_file::Analyze(path.c_str(), VERILOG_2K, "work", 1));
    }
    // the destroyed handler is no longer registered: this analysis reports to nobody
    EXPECT_TRUE(veri_file::Analyze(path.c_str(), VERILOG_2K, "work2", 1));
    const char *absolute = LineFile::GetAbsFileName(LineFile::Encode(path.c_str(), 1));
    ASSERT_NE(nullptr, absolute);
    ASSERT_EQ(1u, usage.size());
    const auto &macros = usage.at(absolute);
    const BASEX_MACRO_USAGE &a = macros.at("A");
    EXPECT_EQ(std::set<unsigned>{1}, a.definition_lines);
    EXPECT_EQ((std::list<std::pair<std::string, std::string>>{{"1", ""}}), a.definitions);
    EXPECT_EQ(0, a.events.front().first);
    EXPECT_EQ(2, a.events.back().first);
    EXPECT_EQ(6u, a.events.back().second);
    const BASEX_MACRO_USAGE &f = macros.at("F");
    EXPECT_EQ("x", f.definitions.front().first);
    EXPECT_EQ("x", f.definitions.front().second);
    ASSERT_EQ(1u, f.references.size());
    EXPECT_EQ(0, f.references.front().state);
    const BASEX_MACRO_USAGE &c = macros.at("C");
    ASSERT_EQ(1u, c.references.size());
    EXPECT_EQ(1, c.references.front().state);
    EXPECT_EQ("2", c.references.front().value);
    const BASEX_MACRO_USAGE &b = macros.at("B");
    ASSERT_EQ(1u, b.references.size());
    EXPECT_EQ(2, b.references.front().state);
    EXPECT_EQ("", b.references.front().value);
    EXPECT_EQ(0u, macros.count("D"));  // tested in skipped text
    hdlx2_test::RemoveTempDir(dir);
}

TEST_F(MacroHandlerTest, ANullLocationIsAnInternalError)
{
    BASEX_MACRO_USAGE_MAP usage;
    HDLX2_MACRO_CALLBACK_HANDLER handler(&usage);
    const struct {
        std::function<void()> call;
        int line;
    } rows[] = {
        {[&] { handler.MacroDefined("A", "1", nullptr, 0); }, 102},
        {[&] { handler.MacroUndefined("A", 0); }, 127},
        {[&] { handler.MacroReferenced("A", nullptr, 0, 1, 0); }, 149},
    };
    for (const auto &row : rows) {
        try {
            row.call();
            ADD_FAILURE() << row.line;
        } catch (const HOST_INTERNAL_ERROR &error) {
            EXPECT_EQ("Internal error: lf (HDLX2, synth/hdlx2/hdlx2_macro_callback_handler:" + std::to_string(row.line) + ")",
                      error.what());
        }
    }
    // a location that names only its file (text of a protected region) is dropped
    const LineFileWord file_only = LineFile::FileOnly(LineFile::Encode("p.v", 3));
    handler.MacroDefined("A", "1", nullptr, file_only);
    handler.MacroReferenced("A", nullptr, 0, 1, file_only);
    // a reference in skipped text is dropped before the location is looked at
    handler.MacroReferenced("A", nullptr, 1, 0, 0);
    EXPECT_TRUE(usage.empty());
}

}  // namespace
