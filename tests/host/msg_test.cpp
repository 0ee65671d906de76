// The stand-in's message service: rendering of placeholders, the printed layout, null and
// suppressed messages, the id registry and internal errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_test.h"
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
};

TEST_F(MessageTest, RendersPlaceholdersInOnePass)
{
    struct Row {
        const char *text;
        std::vector<MSG_ARG> args;
        const char *expected;
    };
    const Row rows[] = {
        {"%2!s! then %1!s! and %2!s!/NAME", {msg_arg("a"), msg_arg("b")}, "b then a and b"},
        {"%1!u!", {msg_arg(-1)}, "4294967295"},
        {"%1!d! %1!x!", {msg_arg(-2)}, "-2 fffffffe"},
        {"%1!x!", {msg_arg(255)}, "ff"},
        {"[%1!c!][%2!c!]", {msg_arg('q'), msg_arg(65)}, "[q][A]"},
        {"%1!c!", {msg_arg(static_cast<char>(0xE9))}, "\xE9"},
        // a placeholder without its argument stays as written; nothing is read past the list
        {"%1!s! and %3!d! and %0!s!", {msg_arg("a")}, "a and %3!d! and %0!s!"},
        // an argument's own text is never expanded
        {"<%1!s!>", {msg_arg("%1!s! %d %2!u!")}, "<%1!s! %d %2!u!>"},
        // other '%' and malformed placeholders are text
        {"100% %1!z! %1! %!s! %12", {msg_arg("x")}, "100% %1!z! %1! %!s! %12"},
        // the text ends at the last "/"; what follows is the name
        {"a/b \"%1!s!\"/EHDLX2_X", {msg_arg("p/q")}, "a/b \"p/q\""},
        {"no name", {}, "no name"},
    };
    for (const Row &row : rows) {
        MSG_E message;
        message.fill_arg_list(row.text, row.args);
        EXPECT_EQ(row.expected, message.get_text()) << row.text;
    }
    MSG_E named;
    named.fill_args("x %1!s!/EHDLX2_X", "y");
    EXPECT_EQ("EHDLX2_X", named.get_name());
}

TEST_F(MessageTest, PrintsTheLayoutErrorsOnStandardError)
{
    MSG_E error;
    error.fill_args("Can't open \"%1!s!\"/EHDLX2_CANT_OPEN_FILE", "a.v");
    error.set_id(13225);
    MSG_TEXT_LOCATION_SCHEMA where("/p/top.v", 12, 0);
    error.add_location("/p/top.v", &where, "", "");
    MSG_W warning;
    warning.fill_args("careful/WHDLX2_X");
    warning.set_id(16668);
    warning.set_severity_level(1);

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(error.post());
    EXPECT_TRUE(warning.post());
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ("/p/top.v(12): ERROR: Can't open \"a.v\" (13225)\n", err);
    EXPECT_EQ("WARNING: careful (16668)\n", out);

    const auto &posted = host_test_posted_messages();
    ASSERT_EQ(2u, posted.size());
    EXPECT_EQ(MSG_POST_TYPE_ERROR, posted[0].type);
    EXPECT_EQ("EHDLX2_CANT_OPEN_FILE", posted[0].name);
    EXPECT_EQ(std::vector<std::string>{"/p/top.v(12)"}, posted[0].locations);
    EXPECT_EQ(1, posted[1].level);
    EXPECT_EQ(-1, posted[0].level);
}

TEST_F(MessageTest, NullAndSuppressedMessagesPrintNothing)
{
    msg_suppress_id(13224);
    EXPECT_TRUE(MSG_INDEX::get_default_index()->is_suppressed(13224));
    EXPECT_FALSE(MSG_INDEX::get_default_index()->is_suppressed(13225));

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    MSG_W_NULL null_warning;
    null_warning.fill_args("never %1!s!", "shown");
    null_warning.set_id(16668);
    EXPECT_TRUE(null_warning.post());
    MSG_I_NULL null_info;
    EXPECT_TRUE(null_info.post());
    MSG_E suppressed;
    suppressed.fill_args("off/EHDLX2_GENERIC");
    suppressed.set_id(13224);
    EXPECT_TRUE(suppressed.post());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ("", testing::internal::GetCapturedStderr());

    EXPECT_EQ(2u, host_test_null_posts());
    ASSERT_EQ(1u, host_test_posted_messages().size());
    EXPECT_FALSE(host_test_posted_messages()[0].shown);

    msg_suppress_id(13224, false);
    EXPECT_FALSE(MSG_INDEX::get_default_index()->is_suppressed(13224));
}

TEST_F(MessageTest, RegistryKnowsIdsAndTheirTypes)
{
    MSG_ID_REGISTRAR registration(13225, MSG_POST_TYPE_ERROR);
    MSG_POST_TYPE type = MSG_POST_TYPE_INFO;
    EXPECT_TRUE(MSG_ID_REGISTRAR::is_registered(13225, &type));
    EXPECT_EQ(MSG_POST_TYPE_ERROR, type);
    EXPECT_FALSE(MSG_ID_REGISTRAR::is_registered(13226));

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (int id : {13225, 13226}) {
        MSG_E message;
        message.set_id(id);
        message.post();
    }
    MSG_W wrong_type;
    wrong_type.set_id(13225);
    wrong_type.post();
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    const auto &posted = host_test_posted_messages();
    ASSERT_EQ(3u, posted.size());
    EXPECT_TRUE(posted[0].registered);
    EXPECT_FALSE(posted[1].registered);
    EXPECT_FALSE(posted[2].registered);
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
