// The stand-in's message service: rendering of placeholders, the printed layout with the
// hierarchy path and sub-messages, null messages, switching ids off by the host and at the
// default report, the id registry, printf into strings and internal errors.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "host_test.h"
#include "main_env.h"
#include "msg.h"

namespace {

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_record_messages(true);
    }
    void TearDown() override { host_test_reset(); }

    // Posts the message; answers what it printed on standard output and standard error.
    static std::pair<std::string, std::string> Post(MSG_POST &message)
    {
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_TRUE(message.post());
        std::string out = testing::internal::GetCapturedStdout();
        return {out, testing::internal::GetCapturedStderr()};
    }
};

TEST_F(MessageTest, RendersPlaceholdersInOnePass)
{
    struct Row {
        const char *text;
        std::vector<MSG_ARG> args;
        const char *expected;
        bool unfilled;
    };
    const Row rows[] = {
        {"%2!s! then %1!s! and %2!s!/NAME", {msg_arg("a"), msg_arg("b")}, "b then a and b", false},
        {"%1!u!", {msg_arg(-1)}, "4294967295", false},
        {"%1!d! %1!x!", {msg_arg(-2)}, "-2 fffffffe", false},
        {"%1!x!", {msg_arg(255)}, "ff", false},
        {"[%1!c!][%2!c!]", {msg_arg('q'), msg_arg(65)}, "[q][A]", false},
        // a char is widened with its sign: itself for %c, a negative number for %d
        {"%1!c! %1!d! %1!u!", {msg_arg(static_cast<char>(0xE9))}, "\xE9 -23 4294967273", false},
        // a placeholder without its argument stays as written; nothing is read past the list
        {"%1!s! and %3!d! and %0!s!", {msg_arg("a")}, "a and %3!d! and %0!s!", true},
        // an argument's own text is never expanded
        {"<%1!s!>", {msg_arg("%1!s! %d %2!u!")}, "<%1!s! %d %2!u!>", false},
        // other '%' and malformed placeholders are text
        {"100% %1!z! %1! %!s! %12 \"%c\"", {msg_arg("x")}, "100% %1!z! %1! %!s! %12 \"%c\"", false},
        // the text ends at the last "/"; what follows is the name
        {"a/b \"%1!s!\"/EHDLX2_X", {msg_arg("p/q")}, "a/b \"p/q\"", false},
        {"no name", {}, "no name", false},
    };
    for (const Row &row : rows) {
        MSG_E message;
        message.fill_arg_list(row.text, row.args);
        bool unfilled = !row.unfilled;
        EXPECT_EQ(row.expected, message.get_msg_text(&unfilled)) << row.text;
        EXPECT_EQ(row.unfilled, unfilled) << row.text;
    }
    MSG_E named;
    named.fill_args("x %1!s!/EHDLX2_X", "y");
    EXPECT_EQ("EHDLX2_X", named.get_name());
}

TEST_F(MessageTest, PrintsTheLayoutWithHierarchyAndSubMessages)
{
    MSG_E error;
    error.fill_args("Can't open \"%1!s!\"/EHDLX2_CANT_OPEN_FILE", "a.v");
    error.set_id(13225);
    MSG_TEXT_LOCATION_SCHEMA where("/p/top.v", 12, 0);
    error.add_location("/p/top.v", &where, "", "");
    const auto [error_out, error_err] = Post(error);
    EXPECT_EQ("", error_out);
    EXPECT_EQ("/p/top.v(12): ERROR: Can't open \"a.v\" (13225)\n", error_err);

    // The severity word comes from the post type, not the text; sub-messages nest four blanks
    // a level, with their id when they have one.
    MSG_W warning;
    warning.fill_args("tile error %1!d!/WHDLX2_X", 3);
    warning.set_severity_level(1);
    warning.set_id(22467);
    warning.set_hierarchy_path("top|u1");
    MSG_W *clock = new MSG_W;
    clock->fill_args("%1!s!", "System clock 'c' drives IPs:");
    MSG_W *ip = new MSG_W;
    ip->fill_args("%1!s!", "ip0");
    clock->add_msg(ip);
    warning.add_msg(clock);
    MSG_I *with_id = new MSG_I;
    with_id->fill_args("see here/IHDLX2_Y");
    with_id->set_id(13229);
    warning.add_msg(with_id);
    const auto [out, err] = Post(warning);
    EXPECT_EQ("", err);
    EXPECT_EQ("WARNING: tile error 3 (22467)\n"
              "    hierarchy: top|u1\n"
              "    System clock 'c' drives IPs:\n"
              "        ip0\n"
              "    see here (13229)\n",
              out);

    const auto &posted = host_test_posted_messages();
    ASSERT_EQ(2u, posted.size());
    EXPECT_EQ(MSG_POST_TYPE_ERROR, posted[0].type);
    EXPECT_EQ("EHDLX2_CANT_OPEN_FILE", posted[0].name);
    EXPECT_EQ(std::vector<std::string>{"/p/top.v(12)"}, posted[0].locations);
    EXPECT_EQ(-1, posted[0].level);
    EXPECT_EQ(1, posted[1].level);
    EXPECT_EQ("fill_args,set_severity_level,set_id,set_hierarchy_path", posted[1].steps);
    EXPECT_EQ("top|u1", posted[1].path);
    ASSERT_EQ(2u, posted[1].subs.size());
    ASSERT_EQ(1u, posted[1].subs[0].subs.size());
    EXPECT_EQ("ip0", posted[1].subs[0].subs[0].text);
    EXPECT_EQ(13229u, posted[1].subs[1].id);
}

TEST_F(MessageTest, NullMessagesTakeNothingAndOnlyCount)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    MSG_W_NULL null_warning;
    MSG_W &as_warning = null_warning;  // a null message is one of its post type
    as_warning.fill_args("never %1!s!/WHDLX2_X", "shown");
    EXPECT_TRUE(as_warning.post());
    MSG_I_NULL null_info;
    EXPECT_TRUE(null_info.post());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ("", testing::internal::GetCapturedStderr());

    EXPECT_TRUE(null_warning.is_null());
    EXPECT_EQ("", null_warning.get_msg_text());
    EXPECT_EQ("", null_warning.get_raw_text());
    EXPECT_EQ("", null_warning.get_name());
    EXPECT_EQ(MSG_POST_TYPE_WARNING, null_warning.get_post_type());
    EXPECT_EQ(MSG_POST_TYPE_INFO, null_info.get_post_type());
    EXPECT_EQ(2u, host_test_null_posts());
    EXPECT_TRUE(host_test_posted_messages().empty());
}

TEST_F(MessageTest, AnIdIsOffWhenTheHostOrTheReportSaysSo)
{
    MSG_REPORT *report = msg_get_default_report();
    MSG_BASE probe(report);  // a plain message, as the library asks the report about an id
    probe.set_id(13228);
    struct Row {
        const char *what;
        bool host_suppressed;
        bool report_disabled;
        bool enabled;
    };
    const Row rows[] = {
        {"neither", false, false, true},
        {"the report disabled it", false, true, false},
        {"the host suppressed it", true, false, false},
        // enabling at the report never revives what the host suppressed
        {"both", true, true, false},
    };
    for (const Row &row : rows) {
        host_test_reset();
        host_test_record_messages(true);
        msg_suppress_id(13228, row.host_suppressed);
        report->disable_id(13228);
        if (!row.report_disabled) report->enable_id(13228);
        EXPECT_EQ(row.enabled, report->is_enabled(&probe)) << row.what;
        EXPECT_EQ(!row.enabled, MSG_INDEX::get_default_index()->is_suppressed(13228)) << row.what;
        EXPECT_TRUE(report->is_enabled(13227)) << row.what;

        MSG_W message;
        message.fill_args("off or on/WHDLX2_X");
        message.set_id(13228);
        const auto [out, err] = Post(message);
        EXPECT_EQ(row.enabled ? "WARNING: off or on (13228)\n" : "", out) << row.what;
        ASSERT_EQ(1u, host_test_posted_messages().size()) << row.what;
        EXPECT_EQ(row.enabled, host_test_posted_messages()[0].shown) << row.what;
    }
}

TEST_F(MessageTest, ASubMessageWhoseIdIsOffIsLeftOut)
{
    msg_get_default_report()->disable_id(13230);
    MSG_E error;
    error.fill_args("head/EHDLX2_X");
    error.set_id(13224);
    MSG_I *off = new MSG_I;
    off->fill_args("hidden");
    off->set_id(13230);
    error.add_msg(off);
    MSG_E *plain = new MSG_E;
    plain->fill_args("kept");
    error.add_msg(plain);
    const auto [out, err] = Post(error);
    EXPECT_EQ("ERROR: head (13224)\n    kept\n", err);
    ASSERT_EQ(2u, host_test_posted_messages()[0].subs.size());
    EXPECT_FALSE(host_test_posted_messages()[0].subs[0].shown);
    EXPECT_TRUE(host_test_posted_messages()[0].subs[1].shown);
}

TEST_F(MessageTest, RegistryKnowsIdsWithTheirPostTypesWhileTheRegistrarLives)
{
    static const uint32_t ids[] = {13225, 13229};
    static const MSG_POST_TYPE types[] = {MSG_POST_TYPE_ERROR, MSG_POST_TYPE_INFO};
    {
        MSG_ID_REGISTRAR registration(ids, types, 2);
        EXPECT_TRUE(MSG_ID_REGISTRAR::is_registered(13225, MSG_POST_TYPE_ERROR));
        EXPECT_FALSE(MSG_ID_REGISTRAR::is_registered(13225, MSG_POST_TYPE_WARNING));
        EXPECT_FALSE(MSG_ID_REGISTRAR::is_registered(13226, MSG_POST_TYPE_ERROR));

        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        for (uint32_t id : {13225u, 13226u}) {
            MSG_E message;
            message.set_id(id);
            message.post();
        }
        MSG_W wrong_type;  // a warning under an error id
        wrong_type.set_id(13225);
        MSG_I *unregistered_sub = new MSG_I;
        unregistered_sub->set_id(13226);
        wrong_type.add_msg(unregistered_sub);
        wrong_type.add_msg(new MSG_I);  // no id: exempt
        MSG_I *registered_sub = new MSG_I;
        registered_sub->set_id(13229);
        wrong_type.add_msg(registered_sub);
        wrong_type.post();
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        const auto &posted = host_test_posted_messages();
        ASSERT_EQ(3u, posted.size());
        EXPECT_TRUE(posted[0].registered);
        EXPECT_FALSE(posted[1].registered);
        EXPECT_FALSE(posted[2].registered);
        ASSERT_EQ(3u, posted[2].subs.size());
        EXPECT_FALSE(posted[2].subs[0].registered);
        EXPECT_TRUE(posted[2].subs[1].registered);
        EXPECT_TRUE(posted[2].subs[2].registered);
    }
    EXPECT_FALSE(MSG_ID_REGISTRAR::is_registered(13225, MSG_POST_TYPE_ERROR));
}

std::string Format(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = "old";
    stl_vsprintf(out, format, args);
    va_end(args);
    return out;
}

TEST_F(MessageTest, PrintfIntoAString)
{
    EXPECT_EQ("a 12 b", Format("%s %d %c", "a", 12, 'b'));
    EXPECT_EQ("", Format("%s", ""));
    const std::string long_text(5000, 'x');
    EXPECT_EQ(long_text + "!", Format("%s!", long_text.c_str()));
}

TEST_F(MessageTest, InternalErrorEndsTheProcessWithStatusThree)
{
    EXPECT_EXIT(MSG_INTERNAL_ERROR::report("lf", "HDLX2", "synth/hdlx2/x", 102), testing::ExitedWithCode(3),
                "^Internal error: lf \\(HDLX2, synth/hdlx2/x:102\\)\n$");
}

TEST_F(MessageTest, InternalErrorThrowsWhenATestAsks)
{
    host_test_throw_internal_errors(true);
    try {
        MSG_INTERNAL_ERROR::report("type", "HDLX2", "f", 540);
        FAIL() << "no exception";
    } catch (const HOST_INTERNAL_ERROR &error) {
        EXPECT_STREQ("Internal error: type (HDLX2, f:540)", error.what());
    }
}

}  // namespace
