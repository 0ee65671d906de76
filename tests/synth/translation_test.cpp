// The translation of kernel messages into host messages: the three maps and their agreement
// with the kernel's catalogues, kernel messages through the kernel's printer into host
// messages (ids, post types, texts, arguments, locations, instance roots), the debug log, the
// generic fallbacks, internal errors and the per-entity suppression of the project.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "DesignStack.h"
#include "LineFile.h"
#include "Message.h"
#include "hdb.h"
#include "hdlx2_msg_catalogue.h"
#include "hdlx2_msg_directives.h"
#include "hdlx2_msg_handler_auto.h"
#include "host_test.h"
#include "khd.h"

namespace {

constexpr const char *kNoDesign =
    "Suppression by iname won't work in kalvane_syn because the design isn't set up correctly, if you're not in a "
    "unit test something is very very wrong.";

class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_record_messages(true);
        host_test_capture_debug_log(true);
        host_test_throw_internal_errors(true);
        hdlx2_init_message_translation();
        MessagePrinter::ClearTypeOverrides();
        MessagePrinter::ResetErrorCount();
        MessagePrinter::SetConsoleOutput(0);
        MessagePrinter::SetMessageCallback(hdlx2_kernel_message_callback);
    }
    void TearDown() override
    {
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::SetConsoleOutput(1);
        MessagePrinter::ClearTypeOverrides();
        MessagePrinter::ResetErrorCount();
        LineFile::ResetAll();
        DesignStack::Reset();
        host_test_reset();
    }

    // A location in the file of that absolute name.
    static LineFileWord At(const char *abs_name, unsigned line)
    {
        return LineFile::EncodeWithAbsoluteName(abs_name, abs_name, line);
    }
    // The posts since the last call, forgotten with the null posts and the debug lines; a new
    // message at a place used before is no duplicate.
    static std::vector<HOST_POSTED_MESSAGE> Take()
    {
        std::vector<HOST_POSTED_MESSAGE> posted = host_test_posted_messages();
        host_test_clear_messages();
        host_test_clear_debug_lines();
        MessagePrinter::ResetErrorCount();
        return posted;
    }
    // The debug lines of the translation (the design note left out).
    static std::vector<std::string> DebugTexts()
    {
        std::vector<std::string> texts;
        for (const HOST_DEBUG_LINE &line : host_test_debug_lines())
            if (line.text != kNoDesign) texts.push_back(line.text);
        return texts;
    }
};

// ---- The maps ----

TEST_F(TranslationTest, MapsHoldTheirEntriesOnceHoweverOftenFilled)
{
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        EXPECT_EQ(hdlx2_error_map.size(), 1495u);
        EXPECT_EQ(hdlx2_warning_map.size(), 671u);
        EXPECT_EQ(hdlx2_info_map.size(), 81u);
        // The error table grew once, at its 1,021st key; the other two never.
        EXPECT_GE(hdlx2_error_map.bucket_count(), 2042);
        EXPECT_LT(hdlx2_error_map.bucket_count(), 4084);
        EXPECT_EQ(hdlx2_warning_map.bucket_count(), 1021);
        EXPECT_EQ(hdlx2_info_map.bucket_count(), 1021);
        EXPECT_EQ(level2_kernel_ignore_ids.size(), 6u);
        EXPECT_EQ(level3_kernel_ignore_ids.size(), 6u);
        EXPECT_EQ(debug_kernel_ignore_ids.size(), 12u);
        hdlx2_init_message_translation();
    }
    EXPECT_EQ(level3_kernel_ignore_ids.front(), "VDB-1013");
    EXPECT_EQ(debug_kernel_ignore_ids.back(), "VHDL-1205");
    // Every value is a marker of the debug log or a host id with its case; no key of the
    // catalogs without translation.
    int cases = 0;
    for (const HDLX2_ID_HASH_MAP *map : {&hdlx2_error_map, &hdlx2_warning_map, &hdlx2_info_map}) {
        map->for_each([&](std::string_view key, int value) {
            SCOPED_TRACE(std::string(key));
            EXPECT_TRUE(key.rfind("VERI-", 0) == 0 || key.rfind("VHDL-", 0) == 0 || key.rfind("VDB-", 0) == 0);
            if (value == HDLX2_ID_HASH_MAP::kLogWithLocation) return;
            EXPECT_NE(hdlx2_msg_case(static_cast<uint32_t>(value)).row, nullptr);
            cases++;
        });
    }
    EXPECT_EQ(cases, 1495 + 669 + 70);
}

TEST_F(TranslationTest, MapsTranslateByTheMessageType)
{
    struct Row {
        const HDLX2_ID_HASH_MAP *map;
        const char *kernel_id;
        int value;       // 0: not in the map
        char built = 0;  // the kind of the builder when it differs from the map's
    };
    const Row rows[] = {
        {&hdlx2_warning_map, "VERI-1620", 17209},  {&hdlx2_error_map, "VERI-1620", 0},
        {&hdlx2_error_map, "VERI-1177", 13805},    {&hdlx2_warning_map, "VERI-1177", 13804},
        {&hdlx2_info_map, "VERI-1177", 13803},     {&hdlx2_error_map, "VHDL-1263", 13808, 'W'},
        {&hdlx2_warning_map, "VERI-1029", 13324, 'E'}, {&hdlx2_warning_map, "VERI-2492", 21515, 'E'},
        {&hdlx2_error_map, "VERI-2492", 21515},    {&hdlx2_error_map, "VERI-1206", 13467},
        {&hdlx2_warning_map, "VERI-1206", 16817},  {&hdlx2_info_map, "VHDL-1012", -2},
        {&hdlx2_warning_map, "VHDL-1012", 0},      {&hdlx2_warning_map, "VERI-1223", 16820},
        {&hdlx2_error_map, "TBDM-1001", 0},        {&hdlx2_warning_map, "HIER-1001", 0},
        {&hdlx2_info_map, "SYS-1001", 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kernel_id);
        const int *value = row.map->find(row.kernel_id);
        EXPECT_EQ(row.map->contains(row.kernel_id), row.value != 0);
        EXPECT_EQ(value ? *value : 0, row.value);
        if (row.built && value) {
            EXPECT_EQ(hdlx2_msg_case(static_cast<uint32_t>(*value)).row->kind, row.built);
        }
    }
}

// The kinds a printf format passes, one letter per conversion: s a text, n an int, c a
// character, g a double.
std::string Conversions(std::string_view format)
{
    std::string kinds;
    for (size_t i = 0; i < format.size(); i++) {
        if (format[i] != '%') continue;
        size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ #0123456789.*lhz").find(format[j]) != std::string_view::npos) j++;
        if (j >= format.size()) break;
        const char c = format[j];
        i = j;
        if (c == '%') continue;
        kinds += c == 's' ? 's' : c == 'c' ? 'c' : std::string_view("eEfFgG").find(c) != std::string_view::npos ? 'g' : 'n';
    }
    return kinds;
}

TEST_F(TranslationTest, EveryCaseReadsWhatTheKernelFormatPasses)
{
    std::map<std::string, std::string> formats;
#define VERI_MSG(number, format) formats["VERI-" #number] = format;
#include "VeriMessages.def"
#undef VERI_MSG
#define VHDL_MSG(number, format) formats["VHDL-" #number] = format;
#include "VhdlMessages.def"
#undef VHDL_MSG
#define VDB_MSG(number, format, type) formats["VDB-" #number] = format;
#include "DatabaseMessages.def"
#undef VDB_MSG
    // The two whose host texts show a fixed "%c" leave the kernel's character unread.
    const std::map<uint32_t, std::string> unread = {{19590, "c"}, {19591, "c"}};
    size_t checked = 0;
    std::vector<std::string> without_format;
    for (const HDLX2_ID_HASH_MAP *map : {&hdlx2_error_map, &hdlx2_warning_map, &hdlx2_info_map}) {
        map->for_each([&](std::string_view key, int value) {
            if (value < 0) return;
            const auto format = formats.find(std::string(key));
            if (format == formats.end()) {
                // The VHDL catalogue holds only the messages of the readers that exist.
                if (key.rfind("VHDL-", 0) != 0) without_format.emplace_back(key);
                return;
            }
            const HDLX2_MSG_CASE which = hdlx2_msg_case(static_cast<uint32_t>(value));
            ASSERT_NE(which.row, nullptr) << key;
            const auto skipped = unread.find(which.row->id);
            const std::string expected = skipped != unread.end() ? "" : Conversions(format->second);
            EXPECT_EQ(std::string(which.reads), expected) << key << " -> " << value << ": " << format->second;
            checked++;
        });
    }
    EXPECT_GT(checked, 2000u);
    // Only the key that no kernel message uses has no format.
    EXPECT_EQ(without_format, std::vector<std::string>{"VERI-1223"});
    EXPECT_EQ(hdlx2_msg_case(21222).reads, "g");
}

// ---- Kernel messages through the printer ----

struct Expected {
    uint32_t id;
    MSG_POST_TYPE type;
    std::string text;
    std::string path;  // the hierarchy path: the root's for warnings and infos
};

TEST_F(TranslationTest, KernelMessagesBecomeTheHostMessagesOfTheirMeaning)
{
    khd_set_up_design("top");
    const LineFileWord at = At("/p/rtl/top.v", 12);
    struct Row {
        const char *what;
        std::function<void()> emit;
        Expected expected;
    };
    const Row rows[] = {
        {"naming rule", [&] { MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1620", at, "expected a system function, not system task '$%s'", "display"); },
         {17209, MSG_POST_TYPE_WARNING, "Verilog HDL warning at top.v(12): expected a system function, not system task $display", "top"}},
        {"listed entry", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1020", at, "default case should appear only once"); },
         {13315, MSG_POST_TYPE_ERROR, "Verilog HDL Case Statement error at top.v(12): cannot specify more than one default case item", ""}},
        {"error to host warning", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VHDL-1263", at, "synthesis ignores all but the first waveform element"); },
         {13808, MSG_POST_TYPE_WARNING, "VHDL Signal Assignment Statement warning at top.v(12): ignored all but the first waveform in Signal Assignment Statement", "top"}},
        {"warning to host error", [&] { MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1029", at, "event trigger is ignored"); },
         {13324, MSG_POST_TYPE_ERROR, "Verilog HDL unsupported feature error at top.v(12): event triggers are not supported for synthesis", ""}},
        {"shared host id, Verilog", [&] { MessagePrinter::Emit(MESSAGE_INFO, "VERI-1177", at, "see declaration of '%s'", "x"); },
         {13803, MSG_POST_TYPE_INFO, "HDL info at top.v(12): see declaration for object \"x\"", "top"}},
        {"shared host id, VHDL", [&] { MessagePrinter::Emit(MESSAGE_INFO, "VHDL-1259", at, "'%s' is declared here", "x"); },
         {13803, MSG_POST_TYPE_INFO, "HDL info at top.v(12): see declaration for object \"x\"", "top"}},
        {"warning", [&] { MessagePrinter::Emit(MESSAGE_WARNING, "VERI-2468", at, "$error : %s", "boom"); },
         {21492, MSG_POST_TYPE_WARNING, "Verilog HDL warning at top.v(12): $error : boom", "top"}},
        {"retyped to error", [&] {
             MessagePrinter::SetTypeOfId("VERI-2468", MESSAGE_ERROR);
             MessagePrinter::Emit(MESSAGE_WARNING, "VERI-2468", at, "$error : %s", "boom");
             MessagePrinter::ClearTypeOverrides();
         }, {21899, MSG_POST_TYPE_ERROR, "Verilog HDL error at top.v(12): $error : boom", ""}},
        {"program error as error", [&] { MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, "VERI-1020", at, "default case should appear only once"); },
         {13315, MSG_POST_TYPE_ERROR, "Verilog HDL Case Statement error at top.v(12): cannot specify more than one default case item", ""}},
        {"untranslated with file", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1620", at, "expected a system function, not system task '$%s'", "display"); },
         {13224, MSG_POST_TYPE_ERROR, "Verilog HDL or VHDL error at top.v(12): expected a system function, not system task '$display'", ""}},
        {"untranslated without file", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1620", 0, "expected a system function, not system task '$%s'", "display"); },
         {13223, MSG_POST_TYPE_ERROR, "Verilog HDL or VHDL error: expected a system function, not system task '$display'", ""}},
        {"null id", [&] { MessagePrinter::Emit(MESSAGE_WARNING, nullptr, at, "default case should appear only once"); },
         {13228, MSG_POST_TYPE_WARNING, "Verilog HDL or VHDL warning at top.v(12): default case should appear only once", ""}},
        {"catalog without translation", [&] { MessagePrinter::Emit(MESSAGE_INFO, "TBDM-1001", 0, "%d tables", 3); },
         {13229, MSG_POST_TYPE_INFO, "Verilog HDL or VHDL information: 3 tables", ""}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        row.emit();
        const std::vector<HOST_POSTED_MESSAGE> posted = Take();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].id, row.expected.id);
        EXPECT_EQ(posted[0].type, row.expected.type);
        EXPECT_EQ(posted[0].text, row.expected.text);
        EXPECT_EQ(posted[0].path, row.expected.path);
        EXPECT_TRUE(posted[0].registered);
        EXPECT_FALSE(posted[0].unfilled);
    }
}

TEST_F(TranslationTest, CommentsAndDebugEntriesReachOnlyTheDebugLog)
{
    MessagePrinter::Emit(MESSAGE_COMMENT, "VERI-1482", 0, "Analyzing Verilog file '%s'", "a.v");
    MessagePrinter::Emit(MESSAGE_INFO, "VHDL-1012", At("/p/top.vhd", 7), "analyzing entity '%s'", "top");
    MessagePrinter::Emit(MESSAGE_INFO, "VHDL-1012", 0, "analyzing entity '%s'", "bottom");
    EXPECT_TRUE(host_test_posted_messages().empty());
    EXPECT_EQ(DebugTexts(), (std::vector<std::string>{"Analyzing Verilog file 'a.v'", "analyzing entity 'top' at top.vhd(7)",
                                                       "analyzing entity 'bottom' at "}));
    Take();
    // The printer's own note at the error limit, after the twentieth error.
    for (unsigned line = 1; line <= MessagePrinter::ERROR_LIMIT; line++)
        MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1020", At("/p/x.v", line), "default case should appear only once");
    EXPECT_EQ(host_test_posted_messages().size(), MessagePrinter::ERROR_LIMIT - 1);
    EXPECT_EQ(DebugTexts(), std::vector<std::string>{"Sorry, too many errors.."});
    // Without a design every message notes it once, and is posted all the same.
    Take();
    MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1029", 0, "event trigger is ignored");
    MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1029", 0, "event trigger is ignored");
    EXPECT_EQ(host_test_posted_messages().size(), 2u);
    EXPECT_EQ(host_test_debug_lines().size(), 2u);
    EXPECT_EQ(host_test_debug_lines()[0].text, kNoDesign);
    EXPECT_EQ(host_test_debug_lines()[0].level, 2);
}

TEST_F(TranslationTest, TheMarkersOfTheMapsLogOrDropTheMessage)
{
    const struct {
        int value;
        std::vector<std::string> debug;
    } rows[] = {
        {HDLX2_ID_HASH_MAP::kLogText, {"expected a system function, not system task '$display'"}},
        {HDLX2_ID_HASH_MAP::kLogWithLocation, {"expected a system function, not system task '$display' at top.v(12)"}},
        {HDLX2_ID_HASH_MAP::kDrop, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value);
        hdlx2_warning_map["VERI-1620"] = row.value;
        MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1620", At("/p/top.v", 12),
                             "expected a system function, not system task '$%s'", "display");
        EXPECT_TRUE(host_test_posted_messages().empty());
        EXPECT_EQ(DebugTexts(), row.debug);
        Take();
    }
    // Filling again gives the entry back its host id.
    hdlx2_init_message_translation();
    EXPECT_EQ(*hdlx2_warning_map.find("VERI-1620"), 17209);
}

TEST_F(TranslationTest, ADesignWithoutFlatNamesModelLosesNoMessage)
{
    khd_set_up_design("top", false);
    MessagePrinter::Emit(MESSAGE_WARNING, "VERI-2468", 0, "$error : %s", "boom");
    const std::vector<HOST_POSTED_MESSAGE> posted = host_test_posted_messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 21492u);
    EXPECT_EQ(posted[0].path, "");
    ASSERT_FALSE(host_test_debug_lines().empty());
    EXPECT_EQ(host_test_debug_lines()[0].text, kNoDesign);
}

TEST_F(TranslationTest, AMessageTypeWithoutMapIsAnInternalError)
{
    try {
        MessagePrinter::Emit(static_cast<MessageType>(7), "VERI-1020", 0, "default case should appear only once");
        FAIL() << "no internal error";
    } catch (const HOST_INTERNAL_ERROR &error) {
        EXPECT_NE(std::string(error.what()).find("Bad Dravik message type: 7"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("hdlx2_msg_handler_auto"), std::string::npos) << error.what();
    }
    EXPECT_EQ(host_test_live_messages(), 0);
}

TEST_F(TranslationTest, CasesPassTheKernelsArgumentsByTheirKinds)
{
    khd_set_up_design("top");
    const LineFileWord at = At("/p/a.v", 4);
    const char *none = nullptr;
    struct Row {
        const char *what;
        std::function<void()> emit;
        uint32_t id;
        std::string text;
    };
    const Row rows[] = {
        {"five arguments", [&] { MessagePrinter::Emit(MESSAGE_WARNING, "VERI-2588", at, "illegal entry at %s:%d for index %d in range [%d:%d]", "a.v", 12, 3, 0, 7); },
         22758, "Verilog HDL warning at a.v(4): illegal entry at a.v:12 for index 3 in range [0:7]"},
        {"text and ints of an info", [&] { MessagePrinter::Emit(MESSAGE_INFO, "VHDL-1805", at, "comparison between unequal length arrays in operator '%s'; left argument length %d is different from right argument length %d", "=", 4, 8); },
         21897, "VHDL info at a.v(4): comparing arrays of unequal length in operator '=', left argument length 4 and right argument length 8"},
        {"a huge double", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1284", at, "value %G is out of range", 1e300); },
         21222, "Verilog HDL error at a.v(4): value 1E+300 is out of range"},
        {"a half", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1284", at, "value %G is out of range", 0.5); },
         21222, "Verilog HDL error at a.v(4): value 0.5 is out of range"},
        {"fixed %c, warning", [&] { MessagePrinter::Emit(MESSAGE_WARNING, "VERI-2274", at, "formatting with %%%c is ignored", 'q'); },
         19590, "Verilog HDL warning at a.v(4): formatting with \"%c\" ignored"},
        {"fixed %c, error", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-2275", at, "missing argument for format specifier %%%c", 'q'); },
         19591, "Verilog HDL error at a.v(4): missing argument for format specifier \"%c\""},
        {"a character", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1589", at, "illegal output symbol '%c' for combinational UDP", 'q'); },
         17178, "Verilog HDL error at a.v(4): invalid output symbol 'q' for combinational udp"},
        {"an unsigned", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-2026", at, "array port '%s' is of size %u; expected an array of identical size", "p", -1); },
         21290, "Verilog HDL error at a.v(4): array port 'p' is of size 4294967295, must be passed an identical array"},
        {"hexadecimal", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VHDL-1416", at, "character with value 0x%x is not a graphic literal character", 255); },
         17569, "VHDL error at a.v(4): character with value 0xff is not a graphic literal character"},
        {"location first, error", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VHDL-1509", at, "registering dependencies error: type of design unit '%s.%s' is unknown", "lib1", "unit1"); },
         17643, "VHDL error at a.v(4): Registering Dependencies Error: Type of design unit 'lib1.unit1'"},
        {"location first, warning", [&] { MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1229", at, "%s instantiation should have an instance name", "m"); },
         16742, "Verilog HDL warning at a.v(4): module m instantiation should have an instance name"},
        {"int, text, int", [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1595", at, "port count %d of '%s' in subclass does not match with port count %d in superclass", 2, "c", 3); },
         17184, "Verilog HDL error at a.v(4): port count 2 of c in subclass does not match with port count 3 in superclass"},
        {"a null text", [&] { MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1620", at, "expected a system function, not system task '$%s'", none); },
         17209, "Verilog HDL warning at a.v(4): expected a system function, not system task $(null)"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        row.emit();
        const std::vector<HOST_POSTED_MESSAGE> posted = Take();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].id, row.id);
        EXPECT_EQ(posted[0].text, row.text);
        EXPECT_FALSE(posted[0].unfilled);
    }
}

TEST_F(TranslationTest, DoublesShowAsInTheCLocaleUnderAnyLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale on this machine";
    MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1284", 0, "value %G is out of range", 0.5);
    MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1284", 0, "value %G is out of range", 1e300);
    std::setlocale(LC_ALL, saved.c_str());
    const std::vector<HOST_POSTED_MESSAGE> posted = Take();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].text, "Verilog HDL error at : value 0.5 is out of range");
    EXPECT_EQ(posted[1].text, "Verilog HDL error at : value 1E+300 is out of range");
}

TEST_F(TranslationTest, LocationTextIsTheBaseNameAndLineTheLocationTheAbsoluteName)
{
    struct Row {
        const char *abs_name;  // null: no location
        unsigned line;
        const char *location_text;
    };
    const Row rows[] = {
        {"C:/proj/rtl/top.v", 12, "top.v(12)"},
        {"C:\\rtl\\top.v", 12, "top.v(12)"},
        {"/top.v", 3, "top.v(3)"},
        {"top.v", 5, "top.v(5)"},
        {nullptr, 0, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.abs_name ? row.abs_name : "(none)");
        MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1020", row.abs_name ? At(row.abs_name, row.line) : 0,
                             "default case should appear only once");
        const std::vector<HOST_POSTED_MESSAGE> posted = Take();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].text, std::string("Verilog HDL Case Statement error at ") + row.location_text +
                                      ": cannot specify more than one default case item");
        if (row.abs_name)
            EXPECT_EQ(posted[0].locations, std::vector<std::string>{row.abs_name + std::string("(") +
                                                                    std::to_string(row.line) + ")"});
        else
            EXPECT_TRUE(posted[0].locations.empty());
    }
}

// ---- Per-entity suppression ----

TEST(EntityName, IsWhatLiesBetweenTheLastSlashAndTheLastDot)
{
    const std::pair<const char *, const char *> rows[] = {
        {"/p/rtl/top.v", "top"}, {"/p/rtl/top.pkg.vhd", "top.pkg"}, {"/p/rtl.d/top", "top"},
        {"top.v", ""},           {"/p/rtl/README", ""},            {nullptr, ""},
    };
    for (const auto &[name, entity] : rows) EXPECT_EQ(hdlx2_entity_name_from_linefile(name), entity) << (name ? name : "null");
}

class EntitySuppressionTest : public TranslationTest {
protected:
    void SetUp() override
    {
        TranslationTest::SetUp();
        khd_set_up_design("top");
        Suppress("top", "13315");
        Suppress("top", "13228");
        Suppress("top", "13224");
        Suppress("top", "abc");
        Suppress("top", "99999999999");
    }
    static void Suppress(const std::string &entity, const std::string &value)
    {
        hdb_get_project_namespace()->add_source_component(entity)->find_or_create_section(37, "")->create_assignment(
            152, value);
    }
    // The ids posted while the kernel's current module is the unit.
    static std::vector<uint32_t> PostedIn(const char *unit, const std::function<void()> &emit)
    {
        DesignStack::PushModule("work", unit, 0, 1);
        emit();
        DesignStack::PopModule();
        std::vector<uint32_t> ids;
        for (const HOST_POSTED_MESSAGE &message : Take()) ids.push_back(message.id);
        return ids;
    }
};

TEST_F(EntitySuppressionTest, TheProjectSuppressesIdsForTheEntityNamedExactly)
{
    const LineFileWord at = At("/p/top.v", 2);
    auto multi_default = [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1020", at, "default case should appear only once"); };
    auto untranslated_warning = [&] { MessagePrinter::Emit(MESSAGE_WARNING, nullptr, at, "odd"); };
    auto untranslated_error = [&] { MessagePrinter::Emit(MESSAGE_ERROR, nullptr, at, "odd"); };
    EXPECT_EQ(PostedIn("top", multi_default), std::vector<uint32_t>{});
    EXPECT_EQ(PostedIn("Top", multi_default), std::vector<uint32_t>{13315});
    EXPECT_EQ(PostedIn("top", untranslated_warning), std::vector<uint32_t>{});
    EXPECT_EQ(PostedIn("top", untranslated_error), std::vector<uint32_t>{13224});
    // Read once for the name space, the two values that are no ids skipped with a note.
    DesignStack::PushModule("work", "top", 0, 1);
    multi_default();
    DesignStack::PopModule();
    const std::map<int, std::vector<std::string>> expected = {{13224, {"top"}}, {13228, {"top"}}, {13315, {"top"}}};
    EXPECT_EQ(msg_entity_cache.entities_by_id, expected);
    msg_entity_cache.reset();
    host_test_clear_debug_lines();
    EXPECT_TRUE(msg_entity_cache.is_suppressed(13315, "top", hdb_get_project_namespace()));
    EXPECT_EQ(DebugTexts(), (std::vector<std::string>{
                                "Lazily initializing the msg_id/entity cache",
                                "Skipping the message suppression 'abc' of entity 'top': not a message id",
                                "Skipping the message suppression '99999999999' of entity 'top': not a message id"}));
}

TEST_F(EntitySuppressionTest, NoEntityOrNoNameSpaceNeverSuppressesAndReadsNothing)
{
    msg_entity_cache.reset();
    EXPECT_FALSE(msg_entity_cache.is_suppressed(13315, "", hdb_get_project_namespace()));
    EXPECT_FALSE(msg_entity_cache.is_suppressed(13315, "top", nullptr));
    EXPECT_FALSE(msg_entity_cache.built);
}

TEST_F(EntitySuppressionTest, EveryInitialisationReadsTheAssignmentsAgain)
{
    const LineFileWord at = At("/p/top.v", 2);
    auto multi_default = [&] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1020", at, "default case should appear only once"); };
    EXPECT_EQ(PostedIn("sub", multi_default), std::vector<uint32_t>{13315});
    Suppress("sub", "13315");
    EXPECT_EQ(PostedIn("sub", multi_default), std::vector<uint32_t>{13315});  // filled for this name space already
    hdlx2_init_message_translation();
    EXPECT_EQ(PostedIn("sub", multi_default), std::vector<uint32_t>{});
}

TEST_F(EntitySuppressionTest, TheSettingTakesTheEntityFromTheFileName)
{
    host_test_set_setting("hdlx2_use_linefile_entity", "on");
    hdlx2_init_message_translation();
    EXPECT_TRUE(hdlx2_use_linefile_entity());
    auto in = [&](const char *file) {
        return [=] { MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1020", At(file, 2), "default case should appear only once"); };
    };
    EXPECT_EQ(PostedIn("other", in("/p/rtl/top.v")), std::vector<uint32_t>{});
    EXPECT_EQ(PostedIn("top", in("/p/rtl/sub.v")), std::vector<uint32_t>{13315});
}

}  // namespace
