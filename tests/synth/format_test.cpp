// Debug log and formatting that never fails because of its arguments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hdlx2_utility.h"
#include "host_test.h"

namespace {

class FormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_capture_debug_log(true);
    }
    void TearDown() override { host_test_reset(); }
};

TEST_F(FormatTest, SafeFormatGivesTheTextOrTheFallback)
{
    const char *null_text = nullptr;
    const struct {
        std::string got;
        std::string expected;
    } rows[] = {
        {hdlx2_safe_format("%s and %d", "a", 5), "a and 5"},
        {hdlx2_safe_format("%zu/%llu/%c/%u", size_t{7}, 8ull, 'c', 9u), "7/8/c/9"},
        {hdlx2_safe_format("%s", std::string("std")), "std"},
        {hdlx2_safe_format("", 1), ""},
        // too few arguments
        {hdlx2_safe_format("Net %s of width %d", "data"),
         "ERROR: args not compatible with format string\nformat: Net %s of width %d\narg[0]: data\n"},
        // a malformed conversion; the format is repeated unchanged
        {hdlx2_safe_format("%", 3, "x"),
         "ERROR: args not compatible with format string\nformat: %\narg[0]: 3\narg[1]: x\n"},
        // an argument that cannot be formatted on its own gives its own line only
        {hdlx2_safe_format("%s %s", null_text),
         "ERROR: args not compatible with format string\nformat: %s %s\narg[0]: (unprintable)\n"},
    };
    for (const auto &row : rows) EXPECT_EQ(row.expected, row.got);
}

TEST_F(FormatTest, TryFormatLeavesUnprintableOnFailure)
{
    std::string out = "old";
    EXPECT_TRUE(hdlx2_try_vformat(out, "%d-%s", fmt::make_printf_args(4, "x")));
    EXPECT_EQ("4-x", out);
    EXPECT_FALSE(hdlx2_try_vformat(out, "%d %d", fmt::make_printf_args(4)));
    EXPECT_EQ("(unprintable)", out);
    out = "old";
    EXPECT_TRUE(hdlx2_try_format(out, "{}+{}", fmt::make_format_args(1, "b")));
    EXPECT_EQ("1+b", out);
    EXPECT_FALSE(hdlx2_try_format(out, "{} {}", fmt::make_format_args(1)));
    EXPECT_EQ("(unprintable)", out);
}

TEST_F(FormatTest, FallbackLinesFollowTheCount)
{
    std::string out = "whatever";
    hdlx2_format_fallback(out, "f %d", 0, fmt::make_format_args(1));
    EXPECT_EQ("ERROR: args not compatible with format string\nformat: f %d\n", out);
    // a count beyond the arguments: the lines past the last argument are unprintable
    hdlx2_format_fallback(out, "f", 3, fmt::make_format_args(1));
    EXPECT_EQ("ERROR: args not compatible with format string\nformat: f\narg[0]: 1\narg[1]: (unprintable)\n"
              "arg[2]: (unprintable)\n",
              out);
}

TEST_F(FormatTest, DebugLinesReachTheLogUnchanged)
{
    EXPECT_TRUE(hdlx2_debug_line(MSG_D_LEVEL_2, "%s", "100% sure %d"));
    EXPECT_TRUE(hdlx2_debug_line(MSG_D_LEVEL_2, "rate %d%%", 5));
    EXPECT_TRUE(hdlx2_debug_line(MSG_D_LEVEL_2, ""));
    EXPECT_FALSE(hdlx2_debug_line(MSG_D_LEVEL_3, "above the level"));
    EXPECT_TRUE(hdlx2_kernel_debug_print("kernel %d", 3));
    const auto &lines = host_test_debug_lines();
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("100% sure %d", lines[0].text);
    EXPECT_EQ("HDLX2", lines[0].module);
    EXPECT_EQ(2, lines[0].level);
    EXPECT_EQ("rate 5%", lines[1].text);
    EXPECT_EQ("", lines[2].text);
    EXPECT_EQ("DRAVIK", lines[3].module);
    EXPECT_EQ(-1, lines[3].level);
    EXPECT_EQ("kernel 3", lines[3].text);
    EXPECT_EQ("x", std::string(hdlx2_format_view("x", 1, 2)));
}

// The test's answer is read once per process, so each case runs in a process of its own
// (this process never asks): status 1 when debug output is left out, 0 when it is shown.
TEST_F(FormatTest, LessDebugMessagesOverModeAndSettings)
{
    const struct {
        bool regtest;
        const char *less;     // synth_less_debug_messages, or null
        const char *debug;    // debug_msg, or null
        int status;
    } rows[] = {
        {false, nullptr, nullptr, 1}, {true, nullptr, nullptr, 1},   {false, nullptr, "on", 1},
        {true, nullptr, "on", 0},     {false, "off", "on", 0},       {true, "off", "on", 0},
        {false, "on", "on", 1},       {true, "on", "on", 1},         {false, "off", nullptr, 1},
        {true, "off", "off", 1},
    };
    for (const auto &row : rows) {
        EXPECT_EXIT(
            {
                host_test_set_regtest_mode(row.regtest);
                if (row.less) host_test_set_setting("synth_less_debug_messages", row.less);
                if (row.debug) host_test_set_setting("debug_msg", row.debug);
                const bool first = hdlx2_less_debug_messages();
                // later changes of the settings are not seen
                host_test_set_setting("synth_less_debug_messages", first ? "off" : "on");
                host_test_set_setting("debug_msg", first ? "on" : "off");
                std::exit(hdlx2_less_debug_messages() == first ? (first ? 1 : 0) : 2);
            },
            testing::ExitedWithCode(row.status), "")
            << "regtest " << row.regtest << " less " << (row.less ? row.less : "-") << " debug "
            << (row.debug ? row.debug : "-");
    }
}

}  // namespace
