// Message directives and message levels: the three directive callbacks over the host's default
// report, their re-application by the kernel's printer, the project's level on the report and
// in the kernel's printer, the order in which they meet, and the id sets they start from.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "Set.h"
#include "acf.h"
#include "basex.h"
#include "fio.h"
#include "hdb.h"
#include "hdlx2_analyzer.h"
#include "hdlx2_msg_catalogue.h"
#include "hdlx2_msg_directives.h"
#include "hdlx2_msg_handler_auto.h"
#include "hdlx2_utility.h"
#include "host_test.h"
#include "msg.h"
#include "veri_file.h"
#include "vhdl_file.h"

namespace {

class MsgDirectivesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_record_messages(true);
        host_test_capture_debug_log(true);
        host_test_set_debug_level(4);
        host_test_throw_internal_errors(true);
        MessagePrinter::ClearTypeOverrides();
        MessagePrinter::ClearDirectives();
        directives = std::make_unique<HDLX2_MSG_DIRECTIVES>();
        active_msg_directives = directives.get();
    }
    void TearDown() override
    {
        MessagePrinter::SetMessageOnCallback(nullptr);
        MessagePrinter::SetMessageOffCallback(nullptr);
        MessagePrinter::SetUndoDirectivesCallback(nullptr);
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::SetConsoleOutput(1);
        MessagePrinter::ClearTypeOverrides();
        active_msg_directives = nullptr;
        directives.reset();
        host_test_reset();
    }

    static bool Reported(uint32_t id) { return msg_get_default_report()->is_enabled(id); }
    static std::vector<uint32_t> Ids(const Set *set)
    {
        std::vector<uint32_t> ids;
        SetIterator iter;
        for (iter.First(set); const SetItem *item = iter.Item(); iter.Next())
            ids.push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(item->Key())));
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static bool Logged(const std::string &text)
    {
        for (const HOST_DEBUG_LINE &line : host_test_debug_lines())
            if (line.text == text) return true;
        return false;
    }
    // The project's message level option, as a project file's text gives it; empty for none.
    static void SetLevelOption(const char *text)
    {
        host_test_reset_project();
        if (*text)
            hdb_get_project_namespace()->find_or_create_section(14, "")->create_assignment(MESSAGE_LEVEL, text,
                                                                                            "test");
    }
    // The host ids of the enable set that the default report does not report.
    static size_t EnabledIdsOff()
    {
        size_t off = 0;
        for (uint32_t id : hdlx2_msg_enable_set()) off += Reported(id) ? 0 : 1;
        return off;
    }
    // The kernel ids of the three ignore lists that the printer ignores.
    static size_t KernelIdsIgnored()
    {
        size_t ignored = 0;
        for (const auto *list : {&level2_kernel_ignore_ids, &level3_kernel_ignore_ids, &debug_kernel_ignore_ids})
            for (const std::string &id : *list) ignored += MessagePrinter::GetTypeOfId(id.c_str()) == MESSAGE_IGNORE;
        return ignored;
    }

    std::unique_ptr<HDLX2_MSG_DIRECTIVES> directives;
};

// Each case runs its steps on a fresh object: "off ID" and "on ID" call the directive
// callbacks with the text after the blank, "undo" the undo callback.
TEST_F(MsgDirectivesTest, CallbacksOverTheDefaultReport)
{
    constexpr uint32_t kWarning = 13468;
    constexpr uint32_t kLevelOff = 13313;  // off before the directives, as a level leaves it
    constexpr uint32_t kError = 13223;
    struct CASE {
        const char *name;
        std::vector<std::string> steps;
        uint32_t id;
        bool reported;
        std::vector<uint32_t> on, off;
        bool error_line = false;
    };
    const CASE cases[] = {
        {"off of a reported warning", {"off 13468"}, kWarning, false, {}, {kWarning}},
        {"off, undo", {"off 13468", "undo"}, kWarning, true, {}, {}},
        {"on of a reported id", {"on 13468"}, kWarning, true, {}, {}},
        {"on of a reported id, undo", {"on 13468", "undo"}, kWarning, true, {}, {}},
        {"off twice", {"off 13468", "off 13468"}, kWarning, false, {}, {kWarning}},
        {"off twice, undo", {"off 13468", "off 13468", "undo"}, kWarning, true, {}, {}},
        {"off, on", {"off 13468", "on 13468"}, kWarning, true, {}, {}},
        {"off, on, undo", {"off 13468", "on 13468", "undo"}, kWarning, true, {}, {}},
        {"on of an id off", {"on 13313"}, kLevelOff, true, {kLevelOff}, {}},
        {"on of an id off, undo", {"on 13313", "undo"}, kLevelOff, false, {}, {}},
        {"on, off, undo", {"on 13313", "off 13313", "undo"}, kLevelOff, false, {}, {}},
        {"on, off, on, undo", {"on 13313", "off 13313", "on 13313", "undo"}, kLevelOff, false, {}, {}},
        {"off of an error", {"off 13223"}, kError, true, {}, {}, true},
        {"on of an error", {"on 13223"}, kError, true, {}, {}},
        {"leading zeros", {"off 007"}, 7, false, {}, {7}},
        {"blanks and a sign", {"off  +13468"}, kWarning, false, {}, {kWarning}},
        {"digits, then text", {"off 13468abc"}, kWarning, false, {}, {kWarning}},
        {"25 digits are clamped", {"off 1234567890123456789012345"}, UINT32_MAX, false, {}, {UINT32_MAX}},
        {"no digits", {"off "}, 0, true, {}, {}},
        {"not a number", {"off abc", "on xyz"}, 0, true, {}, {}},
        {"below 0", {"off -13468"}, kWarning, true, {}, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        host_test_reset();
        host_test_capture_debug_log(true);
        host_test_set_debug_level(4);
        host_test_throw_internal_errors(true);
        msg_get_default_report()->disable_id(kLevelOff);
        directives = std::make_unique<HDLX2_MSG_DIRECTIVES>();
        active_msg_directives = directives.get();
        for (const std::string &step : c.steps) {
            if (step == "undo")
                hdlx2_undo_message_directives_callback();
            else if (step.rfind("off ", 0) == 0)
                hdlx2_message_off_callback(step.c_str() + 4);
            else
                hdlx2_message_on_callback(step.c_str() + 3);
        }
        EXPECT_EQ(c.reported, Reported(c.id));
        EXPECT_EQ(c.on, Ids(directives->on_ids));
        EXPECT_EQ(c.off, Ids(directives->off_ids));
        EXPECT_EQ(c.error_line, Logged("Attempted to HDL-directive suppress a message of type E ignoring."));
        EXPECT_TRUE(Reported(0));
    }
}

TEST_F(MsgDirectivesTest, CallbacksWithoutDirectivesObjectAreInternalErrors)
{
    active_msg_directives = nullptr;
    for (auto call : {+[] { hdlx2_message_on_callback("13468"); }, +[] { hdlx2_message_off_callback("13468"); },
                      +[] { hdlx2_undo_message_directives_callback(); }}) {
        try {
            call();
            ADD_FAILURE() << "returned";
        } catch (const HOST_INTERNAL_ERROR &error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("uninitialized active_msg_directives"), std::string::npos) << text;
            EXPECT_NE(text.find("synth/hdlx2/hdlx2_msg_directives"), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(Reported(13468));
}

// The kernel re-applies the directives recorded with a design unit through the same callbacks
// and undoes them when it hands them back.
TEST_F(MsgDirectivesTest, DirectivesReappliedByThePrinter)
{
    MessagePrinter::SetMessageOnCallback(hdlx2_message_on_callback);
    MessagePrinter::SetMessageOffCallback(hdlx2_message_off_callback);
    MessagePrinter::SetUndoDirectivesCallback(hdlx2_undo_message_directives_callback);
    msg_get_default_report()->disable_id(13313);
    Array off_ids, on_ids;
    off_ids.InsertLast("13468");
    on_ids.InsertLast("13313");
    MessagePrinter::ApplyDirectives(&off_ids, &on_ids);
    EXPECT_FALSE(Reported(13468));
    EXPECT_TRUE(Reported(13313));
    Array *taken_off = nullptr, *taken_on = nullptr;
    MessagePrinter::TakeAppliedDirectives(&taken_off, &taken_on);
    EXPECT_EQ(&off_ids, taken_off);
    EXPECT_EQ(&on_ids, taken_on);
    EXPECT_TRUE(Reported(13468));
    EXPECT_FALSE(Reported(13313));
    EXPECT_TRUE(Ids(directives->off_ids).empty());
    EXPECT_TRUE(Ids(directives->on_ids).empty());
    EXPECT_TRUE(Logged("Undoing our message directives."));

    // The lexer's own operations reach the callbacks too, and clearing its sets undoes them.
    MessagePrinter::MessageOffDirective("13468");
    EXPECT_FALSE(Reported(13468));
    MessagePrinter::ClearDirectives();
    EXPECT_TRUE(Reported(13468));
}

// The project's level option read at the start of a run: the host ids it switches off at the
// default report and the kernel ids it has the printer ignore, with and without debug messages.
TEST_F(MsgDirectivesTest, LevelsOfTheProject)
{
    struct CASE {
        const char *option;  // the project's text; "" for none
        uint32_t level;
        size_t ids_off;
        size_t kernel_ignored;  // debug messages wanted; 12 more when not
    };
    const CASE cases[] = {
        {"LOW", HDLX2_MSG_DIRECTIVES::LOW, 44, 12},
        {"MEDIUM", HDLX2_MSG_DIRECTIVES::MEDIUM, 20, 6},
        {"HIGH", HDLX2_MSG_DIRECTIVES::HIGH, 0, 0},
        {"", HDLX2_MSG_DIRECTIVES::MEDIUM, 20, 6},
    };
    for (const CASE &c : cases) {
        for (bool debug_wanted : {true, false}) {
            SCOPED_TRACE(std::string(c.option) + (debug_wanted ? ", debug wanted" : ""));
            SetLevelOption(c.option);
            host_test_clear_debug_lines();
            MessagePrinter::ClearTypeOverrides();
            // A run after one at level low: the level is applied from scratch.
            hdlx2_apply_level_message_lists(HDLX2_MSG_DIRECTIVES::LOW);
            directives = std::make_unique<HDLX2_MSG_DIRECTIVES>();
            active_msg_directives = directives.get();
            apply_project_message_settings(hdb_get_project_namespace(), directives.get());
            directives->ignore_kernel_messages(debug_wanted);
            EXPECT_EQ(c.level, directives->level);
            EXPECT_EQ(c.ids_off, EnabledIdsOff());
            EXPECT_EQ(c.kernel_ignored + (debug_wanted ? 0 : 12), KernelIdsIgnored());
            const std::string name = HDLX2_MSG_DIRECTIVES::level_name(c.level);
            EXPECT_TRUE(Logged("apply_project_message_settings(): setting global message level to: " + name));
            EXPECT_TRUE(Logged("Applying message level " + name));
            std::vector<std::string> ignore_lines;
            for (const HOST_DEBUG_LINE &line : host_test_debug_lines())
                if (line.text.rfind("Ignore Dravik Level", 0) == 0) ignore_lines.push_back(line.text);
            const std::vector<std::string> both = {"Ignore Dravik Level 3 Message", "Ignore Dravik Level 2 Message"};
            EXPECT_EQ(std::vector<std::string>(both.begin(), both.begin() + (c.kernel_ignored == 12   ? 2
                                                                             : c.kernel_ignored == 6 ? 1
                                                                                                     : 0)),
                      ignore_lines);
        }
    }
    SetLevelOption("MFCU");
    try {
        apply_project_message_settings(hdb_get_project_namespace(), directives.get());
        ADD_FAILURE() << "returned";
    } catch (const HOST_INTERNAL_ERROR &error) {
        EXPECT_NE(std::string(error.what()).find("Unexpected ACF_ENUM value"), std::string::npos) << error.what();
    }
}

// Directives win over the level; a kernel message the level ignores shows nothing even when a
// directive switched its host id on.
TEST_F(MsgDirectivesTest, LevelAndDirectivesInTheirOrder)
{
    directives->level = HDLX2_MSG_DIRECTIVES::HIGH;
    directives->apply_message_level();
    hdlx2_message_off_callback("13313");
    directives->apply_message_level();
    EXPECT_FALSE(Reported(13313));
    EXPECT_TRUE(Reported(13469));

    SetLevelOption("LOW");
    directives = std::make_unique<HDLX2_MSG_DIRECTIVES>();
    active_msg_directives = directives.get();
    apply_project_message_settings(hdb_get_project_namespace(), directives.get());
    MessagePrinter::ClearTypesOfIds();
    directives->ignore_kernel_messages(false);
    EXPECT_FALSE(Reported(13313));
    hdlx2_message_on_callback("13313");
    EXPECT_TRUE(Reported(13313));
    EXPECT_EQ(MESSAGE_IGNORE, MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1017", 0, "case item never matches"));
    EXPECT_TRUE(host_test_posted_messages().empty());

    // At level medium the kernel lets it through and the message is posted under its host id.
    SetLevelOption("MEDIUM");
    apply_project_message_settings(hdb_get_project_namespace(), directives.get());
    MessagePrinter::ClearTypesOfIds();
    directives->ignore_kernel_messages(false);
    EXPECT_EQ(MESSAGE_WARNING, MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1017", 0, "case item never matches"));
    ASSERT_EQ(1u, host_test_posted_messages().size());
    EXPECT_EQ(13313u, host_test_posted_messages()[0].id);
    EXPECT_TRUE(host_test_posted_messages()[0].shown);
    host_test_clear_messages();
    // A directive switches it off at the report: built and posted, not shown.
    hdlx2_message_off_callback("13313");
    MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1017", 0, "case item never matches");
    ASSERT_EQ(1u, host_test_posted_messages().size());
    EXPECT_FALSE(host_test_posted_messages()[0].shown);
}

// The sets the callbacks and the levels start from agree with the registration of the ids, and
// the level ids this library builds are the ones its translation maps reach.
TEST_F(MsgDirectivesTest, IdSetsAgreeWithTheRegistration)
{
    for (uint32_t id = 13000; id <= 23000; id++)
        ASSERT_EQ(MSG_ID_REGISTRAR::is_registered(id, MSG_POST_TYPE_ERROR), hdlx2_is_error_message_id(id)) << id;
    for (uint32_t id : {13227u, 13229u, 0u, 23001u, UINT32_MAX}) EXPECT_FALSE(hdlx2_is_error_message_id(id)) << id;
    for (uint32_t id : {13223u, 22871u}) EXPECT_TRUE(hdlx2_is_error_message_id(id)) << id;

    // Level high switches exactly the registered warnings and infos back on.
    for (uint32_t id = 13000; id <= 23000; id++) msg_get_default_report()->disable_id(id);
    hdlx2_apply_level_message_lists(HDLX2_MSG_DIRECTIVES::HIGH);
    for (uint32_t id = 13000; id <= 23000; id++)
        ASSERT_EQ(MSG_ID_REGISTRAR::is_registered(id, MSG_POST_TYPE_WARNING) ||
                      MSG_ID_REGISTRAR::is_registered(id, MSG_POST_TYPE_INFO),
                  Reported(id))
            << id;

    hdlx2_init_message_translation();
    struct BUILT {
        uint32_t host_id;
        const HDLX2_ID_HASH_MAP *map;
        const char *kernel_id;
        bool level3;
    };
    const BUILT built[] = {
        {13313, &hdlx2_warning_map, "VERI-1017", false}, {13438, &hdlx2_warning_map, "VERI-1166", false},
        {13447, &hdlx2_warning_map, "VERI-1173", false}, {13448, &hdlx2_warning_map, "VERI-1174", false},
        {13469, &hdlx2_warning_map, "VERI-1209", false}, {13641, &hdlx2_warning_map, "VHDL-1050", false},
        {13734, &hdlx2_info_map, "VHDL-1172", true},     {17929, &hdlx2_warning_map, "VERI-1817", true},
        {18253, &hdlx2_warning_map, "VERI-1927", true},  {18254, &hdlx2_warning_map, "VERI-2118", true},
        {18257, &hdlx2_warning_map, "VDB-1013", true},   {18260, &hdlx2_warning_map, "VERI-1220", true},
        {18261, &hdlx2_warning_map, "VHDL-1303", true},
    };
    size_t built_in_lists = 0;
    for (const auto *list : {&level2_host_message_ids, &level3_host_message_ids})
        for (uint32_t id : *list) {
            const HDLX2_MSG_ROW *row = hdlx2_msg_find(id);
            built_in_lists += row && row->has_builder();
        }
    EXPECT_EQ(std::size(built), built_in_lists);
    for (const BUILT &b : built) {
        SCOPED_TRACE(b.kernel_id);
        const int *host = b.map->find(b.kernel_id);
        ASSERT_NE(nullptr, host);
        EXPECT_EQ(static_cast<int>(b.host_id), *host);
        const auto &list = b.level3 ? level3_host_message_ids : level2_host_message_ids;
        EXPECT_NE(list.end(), std::find(list.begin(), list.end(), b.host_id));
    }
}

// The analyser's run start: a new directives object with the project's level, the directive
// callbacks installed, the per-id types of earlier runs gone and the level's ignore lists set.
TEST_F(MsgDirectivesTest, RunStartOfTheAnalyser)
{
    using new_dravik::HDLX2_ANALYZER;
    HDLX2_ANALYZER::delete_all_hdlx_static_data();
    const std::string dir = hdlx2_test::MakeTempDir("msg_directives");
    ASSERT_FALSE(dir.empty());
    host_test_set_project_dir(dir);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_TRUE(fio_change_directory(dir));
    HDLX2_ANALYZER analyzer;
    for (const char *level : {"LOW", "HIGH"}) {
        SCOPED_TRACE(level);
        const std::string path = dir + "/" + level + ".v";
        std::ofstream(path) << "module " << level << "(output [1:0] o);\n  assign o = 2'b111;\nendmodule\n";
        SetLevelOption(level);
        HDB_NAMESPACE *ns = hdb_get_project_namespace();
        std::vector<BASEX_SRC_FILE *> files{ns->add_source_file(path, 8, "work")};
        MessagePrinter::SetTypeOfId("VERI-1208", MESSAGE_IGNORE);  // left by an earlier run
        host_test_clear_messages();
        const HDLX2_MSG_DIRECTIVES *before = active_msg_directives;
        BASEX_ANALYZE_INFO info;
        EXPECT_TRUE(analyzer.auto_discover_and_analyze_files(&info, ns, &files, nullptr));
        ASSERT_NE(nullptr, active_msg_directives);
        EXPECT_NE(before, active_msg_directives);
        const bool low = std::string(level) == "LOW";
        EXPECT_EQ(low ? 0u : 2u, active_msg_directives->level);
        ASSERT_EQ(1u, host_test_posted_messages().size());
        EXPECT_EQ(13468u, host_test_posted_messages()[0].id);
        EXPECT_EQ(low ? MESSAGE_IGNORE : MessageType(0), MessagePrinter::GetTypeOfId("VERI-1017"));
        EXPECT_EQ(MESSAGE_IGNORE, MessagePrinter::GetTypeOfId("VERI-1073"));
        EXPECT_EQ(!low, Reported(13313));
        MessagePrinter::MessageOffDirective("13468");
        EXPECT_FALSE(Reported(13468));
        MessagePrinter::ClearDirectives();
        EXPECT_TRUE(Reported(13468));
    }
    HDLX2_ANALYZER::delete_all_hdlx_static_data();
    EXPECT_TRUE(fio_change_directory(cwd));
    hdlx2_test::RemoveTempDir(dir);
}

}  // namespace
