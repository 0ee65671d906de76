#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "LineFile.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "message_recorder.h"

namespace {

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LineFile::ResetAll();
        RuntimeVariables::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        ResetMessagePrinterForTest();
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::SetConsoleOutput(1);
        LineFile::ResetAll();
        RuntimeVariables::Reset();
    }
    static std::vector<RecordedMessage> &Got() { return RecordedMessages(); }
};

TEST_F(MessageTest, TwentiethErrorEndsOutputUntilTheCountIsReset)
{
    unsigned total_before = MessagePrinter::TotalErrorCount();
    for (unsigned i = 1; i <= 19; i++) {
        EXPECT_EQ(MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "error %u", i), MESSAGE_ERROR) << i;
    }
    ASSERT_EQ(Got().size(), 19u);
    EXPECT_EQ(Got()[18].text, "error 19");

    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "error 20"), MESSAGE_IGNORE);
    ASSERT_EQ(Got().size(), 20u);
    EXPECT_EQ(Got()[19].type, MESSAGE_COMMENT);
    EXPECT_EQ(Got()[19].id, "");
    EXPECT_EQ(Got()[19].location, 0u);
    EXPECT_EQ(Got()[19].text, "Sorry, too many errors..");

    // Every later message of every type is dropped.
    for (MessageType t : {MESSAGE_WARNING, MESSAGE_INFO, MESSAGE_COMMENT, MESSAGE_PROGRAM_ERROR, MESSAGE_ERROR})
        EXPECT_EQ(MessagePrinter::Emit(t, "TEST-1", 0, "late"), MESSAGE_IGNORE) << t;
    EXPECT_EQ(Got().size(), 20u);
    EXPECT_EQ(MessagePrinter::TotalErrorCount() - total_before, 20u);

    MessagePrinter::ResetErrorCount();
    EXPECT_EQ(MessagePrinter::ErrorCount(), 0u);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_WARNING, nullptr, 0, "again"), MESSAGE_WARNING);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "again"), MESSAGE_ERROR);
    EXPECT_EQ(Got().size(), 22u);
    EXPECT_EQ(MessagePrinter::ErrorCount(), 1u);
    EXPECT_EQ(MessagePrinter::TotalErrorCount() - total_before, 21u);
}

TEST_F(MessageTest, ErrorsAndWarningsArePrintedOncePerIdAndLocation)
{
    LineFileWord l1 = LineFile::Encode("dup.v", 1);
    LineFileWord l2 = LineFile::Encode("dup.v", 2);
    struct Row {
        const char *what;
        MessageType type;
        const char *id;
        LineFileWord first, second;
        size_t delivered;
    } rows[] = {
        {"warning, same location", MESSAGE_WARNING, "TEST-1", l1, l1, 1},
        {"warning, two locations", MESSAGE_WARNING, "TEST-2", l1, l2, 2},
        {"warning, one line of two files", MESSAGE_WARNING, "TEST-8", LineFile::Encode("dup.v", 3),
         LineFile::Encode("other.v", 3), 2},
        {"error, same location", MESSAGE_ERROR, "TEST-3", l2, l2, 1},
        {"info, same location", MESSAGE_INFO, "TEST-4", l1, l1, 2},
        {"comment, same location", MESSAGE_COMMENT, "TEST-5", l1, l1, 2},
        {"warning without location", MESSAGE_WARNING, "TEST-6", 0, 0, 2},
        {"error without id", MESSAGE_ERROR, nullptr, l1, l1, 2},
    };
    for (const Row &row : rows) {
        // A row's messages are no notes of the row before it (an info after a dropped
        // error would be one).
        MessagePrinter::Emit(MESSAGE_COMMENT, nullptr, 0, "next row");
        Got().clear();
        MessageType first = MessagePrinter::Emit(row.type, row.id, row.first, "text");
        MessageType second = MessagePrinter::Emit(row.type, row.id, row.second, "text");
        EXPECT_EQ(first, row.type) << row.what;
        EXPECT_EQ(second, row.delivered == 2 ? row.type : MESSAGE_IGNORE) << row.what;
        EXPECT_EQ(Got().size(), row.delivered) << row.what;
    }

    // Ids are compared by their text, whatever buffer holds it.
    Got().clear();
    std::string a = "TEST-7", b = "TEST-7";
    MessagePrinter::Emit(MESSAGE_WARNING, a.c_str(), l1, "text");
    MessagePrinter::Emit(MESSAGE_WARNING, b.c_str(), l1, "text");
    EXPECT_EQ(Got().size(), 1u);

    // Resetting the error count forgets what was printed.
    MessagePrinter::ResetErrorCount();
    MessagePrinter::Emit(MESSAGE_WARNING, "TEST-1", l1, "text");
    EXPECT_EQ(Got().size(), 2u);
}

// The infos right after an error or warning are its notes. When it is dropped, they go with
// it; when it is dropped as a repeat, so are its notes that repeat one printed before, while
// a note at a new place still prints. Any other message ends the notes.
TEST_F(MessageTest, NotesGoWithTheirMessage)
{
    const LineFileWord decl = LineFile::Encode("notes.v", 1), use = LineFile::Encode("notes.v", 2),
                       other = LineFile::Encode("notes.v", 3);
    MessagePrinter::SetTypeOfId("TEST-9", MESSAGE_IGNORE);
    struct Step {
        MessageType type;
        const char *id;
        LineFileWord at;
        bool printed;
        bool end_notes = false;  // EndNotes first: what follows is a report of its own
    };
    const Step steps[] = {
        {MESSAGE_WARNING, "TEST-1", use, true},
        {MESSAGE_INFO, "TEST-2", decl, true},     // its note
        {MESSAGE_WARNING, "TEST-1", use, false},  // a repeat
        {MESSAGE_INFO, "TEST-2", decl, false},    // its note repeated
        {MESSAGE_INFO, "TEST-2", other, true},    // a note of the repeat at a new place
        {MESSAGE_INFO, "TEST-2", decl, false},
        {MESSAGE_COMMENT, nullptr, 0, true},      // the notes end
        {MESSAGE_INFO, "TEST-2", decl, true},     // an info of its own prints every time
        {MESSAGE_INFO, "TEST-2", decl, true},
        {MESSAGE_WARNING, "TEST-9", use, false},  // ignored by its id
        {MESSAGE_INFO, "TEST-2", other, false},   // its notes too, wherever they stand
        {MESSAGE_INFO, nullptr, 0, false},
        {MESSAGE_INFO, nullptr, 0, true, true},   // a report of its own after the dropped one
        {MESSAGE_INFO, "TEST-2", other, true},
        {MESSAGE_WARNING, "TEST-1", use, false},  // a repeat again
        {MESSAGE_INFO, "TEST-2", decl, true, true},
        {MESSAGE_ERROR, "TEST-3", other, true},
        {MESSAGE_INFO, "TEST-2", decl, true},     // a note of the printed error
    };
    for (unsigned i = 0; i < sizeof steps / sizeof steps[0]; i++) {
        const Step &step = steps[i];
        Got().clear();
        if (step.end_notes) MessagePrinter::EndNotes();
        const MessageType got = MessagePrinter::Emit(step.type, step.id, step.at, "text");
        EXPECT_EQ(got, step.printed ? step.type : MESSAGE_IGNORE) << "step " << i;
        EXPECT_EQ(Got().size(), step.printed ? 1u : 0u) << "step " << i;
    }

    // A warning repeated many times with its note prints the note once.
    MessagePrinter::Emit(MESSAGE_COMMENT, nullptr, 0, "flood");
    Got().clear();
    for (unsigned i = 0; i < 1000; i++) {
        MessagePrinter::Emit(MESSAGE_WARNING, "TEST-5", other, "again");
        MessagePrinter::Emit(MESSAGE_INFO, "TEST-6", decl, "first declared here");
    }
    EXPECT_EQ(Got().size(), 2u);
    MessagePrinter::ClearTypeOfId("TEST-9");
}

// One id printed at a hundred thousand places (a macro redefined as often) is printed at each,
// and again at none of them; the places an id was printed at are not walked for each new one,
// which took time quadratic in their number.
TEST_F(MessageTest, OneIdAtManyPlacesIsCheckedInLinearTime)
{
    constexpr unsigned kPlaces = 100000;
    Got().clear();
    for (unsigned round = 0; round < 2; round++)
        for (unsigned line = 1; line <= kPlaces; line++)
            MessagePrinter::Emit(MESSAGE_WARNING, "TEST-9", LineFile::Encode("many.v", line), "text");
    EXPECT_EQ(Got().size(), kPlaces);
}

TEST_F(MessageTest, ConsoleLineFormatAndStream)
{
    LineFileWord loc = LineFile::Encode("top.v", 12);
    MessagePrinter::SetConsoleOutput(1);
    struct Row {
        MessageType type;
        const char *id;
        LineFileWord location;
        const char *format;
        bool to_stderr;
        const char *line;
    } rows[] = {
        {MESSAGE_ERROR, "VERI-1482", loc, "cannot find '%s'", true, "top.v(12): ERROR: cannot find 'x' (VERI-1482)\n"},
        {MESSAGE_WARNING, "VERI-1", loc + 1, "w '%s'", false, "top.v(13): WARNING: w 'x' (VERI-1)\n"},
        {MESSAGE_INFO, "VERI-2", loc, "i", false, "top.v(12): INFO: i (VERI-2)\n"},
        {MESSAGE_COMMENT, nullptr, 0, "c", false, "-- c\n"},
        {MESSAGE_PROGRAM_ERROR, "SYS-1", 0, "p", false, "PROGRAM ERROR: p (SYS-1)\n"},
        {(MessageType)9, "X-1", loc, "plain", false, "top.v(12): plain (X-1)\n"},
        {MESSAGE_WARNING, "VERI-3", 0, nullptr, false, "WARNING:  (VERI-3)\n"},
        {MESSAGE_ERROR, nullptr, 40, "line only", true, "ERROR: line only\n"},
    };
    for (const Row &row : rows) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        MessagePrinter::Emit(row.type, row.id, row.location, row.format, "x");
        std::string err = testing::internal::GetCapturedStderr();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(row.to_stderr ? err : out, row.line);
        EXPECT_EQ(row.to_stderr ? out : err, "") << row.line;
    }

    MessagePrinter::SetConsoleOutput(0);
    testing::internal::CaptureStderr();
    MessagePrinter::Emit(MESSAGE_ERROR, nullptr, loc, "quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Got().back().text, "quiet");
}

TEST_F(MessageTest, ArgumentsAreMaskedAtFileOnlyLocations)
{
    LineFileWord file_only = LineFile::Encode("m.v", 0);
    struct Row {
        const char *format;
        const char *masked;
    } rows[] = {
        {"cannot open file '%s' for reading", "cannot open file '**' for reading"},
        {"number of file names exceeded maximum of %d", "number of file names exceeded maximum of **"},
        {"[%-8s]", "[****]"},
        {"%lu items", "*** items"},
        {"100%% of %x", "100%% of **"},
        {"%", "*"},
        {"%5 x", "** x"},
        {"no conversion", "no conversion"},
    };
    for (const Row &row : rows) {
        Got().clear();
        MessagePrinter::Emit(MESSAGE_INFO, "TEST-1", file_only, row.format, "arg");
        ASSERT_EQ(Got().size(), 1u);
        EXPECT_EQ(Got()[0].format, row.masked) << row.format;
    }
    // The text of the masked "cannot open" message as a user sees it.
    Got().clear();
    MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1245", file_only, "cannot open file '%s' for reading", "m.v");
    EXPECT_EQ(Got()[0].text, "cannot open file '**' for reading");

    // With a line, or with an unregistered file id, nothing is masked.
    Got().clear();
    MessagePrinter::Emit(MESSAGE_INFO, nullptr, file_only + 3, "file '%s'", "m.v");
    MessagePrinter::Emit(MESSAGE_INFO, nullptr, 9ull << 31, "file '%s'", "m.v");
    EXPECT_EQ(Got()[0].text, "file 'm.v'");
    EXPECT_EQ(Got()[1].text, "file 'm.v'");
}

TEST_F(MessageTest, IdOverrideWinsOverTypeMapping)
{
    LineFileWord loc = LineFile::Encode("o.v", 5);
    MessagePrinter::SetTypeOfType(MESSAGE_WARNING, MESSAGE_ERROR);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_WARNING, "TEST-1", loc, "w"), MESSAGE_ERROR);
    EXPECT_EQ(MessagePrinter::ErrorCount(), 1u);
    EXPECT_EQ(Got().back().type, MESSAGE_ERROR);

    EXPECT_EQ(MessagePrinter::SetTypeOfId("TEST-2", MESSAGE_INFO), 1u);
    EXPECT_EQ(MessagePrinter::SetTypeOfId("TEST-2", MESSAGE_COMMENT), 1u); // replaces
    EXPECT_EQ(MessagePrinter::GetTypeOfId("TEST-2"), MESSAGE_COMMENT);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_WARNING, "TEST-2", loc, "w"), MESSAGE_COMMENT);
    EXPECT_EQ(MessagePrinter::ErrorCount(), 1u);

    // A later mapping of the same type replaces the earlier one.
    MessagePrinter::SetTypeOfType(MESSAGE_WARNING, MESSAGE_INFO);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_WARNING, "TEST-3", loc, "w"), MESSAGE_INFO);

    // An id overridden to be ignored is neither counted nor remembered as printed.
    MessagePrinter::SetTypeOfId("TEST-4", MESSAGE_IGNORE);
    size_t before = Got().size();
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_ERROR, "TEST-4", loc, "e"), MESSAGE_IGNORE);
    EXPECT_EQ(Got().size(), before);
    EXPECT_EQ(MessagePrinter::ErrorCount(), 1u);
    MessagePrinter::ClearTypeOfId("TEST-4");
    EXPECT_EQ(MessagePrinter::GetTypeOfId("TEST-4"), 0u);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_ERROR, "TEST-4", loc, "e"), MESSAGE_ERROR);

    // Clearing the per-id types keeps the mapping of types.
    MessagePrinter::ClearTypesOfIds();
    EXPECT_EQ(MessagePrinter::GetTypeOfId("TEST-2"), 0u);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_WARNING, "TEST-2", loc + 1, "w"), MESSAGE_INFO);
    MessagePrinter::SetTypeOfId("TEST-2", MESSAGE_COMMENT);

    MessagePrinter::ClearTypeOverrides();
    EXPECT_EQ(MessagePrinter::GetTypeOfId("TEST-2"), 0u);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_WARNING, "TEST-5", loc, "w"), MESSAGE_WARNING);
}

TEST_F(MessageTest, SuppressionDropsEveryTypeAndNests)
{
    unsigned total = MessagePrinter::TotalErrorCount();
    MessagePrinter::BeginSuppression();
    MessagePrinter::BeginSuppression();
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, "SYS-1", 0, "p"), MESSAGE_IGNORE);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "e"), MESSAGE_IGNORE);
    MessagePrinter::EndSuppression();
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_INFO, nullptr, 0, "i"), MESSAGE_IGNORE);
    MessagePrinter::EndSuppression();
    MessagePrinter::EndSuppression(); // one too many: stays at 0
    EXPECT_TRUE(Got().empty());
    EXPECT_EQ(MessagePrinter::ErrorCount(), 0u);
    EXPECT_EQ(MessagePrinter::TotalErrorCount(), total);
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, "SYS-1", 0, "p"), MESSAGE_PROGRAM_ERROR);
    EXPECT_EQ(Got().size(), 1u);
}

// Warning suppression judges a message by the type it ends up with: warnings and their notes
// are dropped, an error downgraded to a warning too, while errors (a warning raised to one
// included), their notes and comments pass. It nests.
TEST_F(MessageTest, WarningSuppressionKeepsErrorsAndTheirNotes)
{
    const LineFileWord at = LineFile::Encode("ws.v", 1);
    MessagePrinter::SetTypeOfId("TEST-7", MESSAGE_WARNING);
    MessagePrinter::SetTypeOfId("TEST-8", MESSAGE_ERROR);
    const struct {
        MessageType type;
        const char *id;
        MessageType result;
    } rows[] = {
        {MESSAGE_WARNING, "TEST-1", MESSAGE_IGNORE},
        {MESSAGE_INFO, "TEST-1", MESSAGE_IGNORE},  // the dropped warning's note
        {MESSAGE_ERROR, "TEST-2", MESSAGE_ERROR},
        {MESSAGE_INFO, "TEST-2", MESSAGE_INFO},     // the error's note
        {MESSAGE_ERROR, "TEST-7", MESSAGE_IGNORE},  // downgraded
        {MESSAGE_WARNING, "TEST-8", MESSAGE_ERROR}, // raised
        {MESSAGE_COMMENT, nullptr, MESSAGE_COMMENT},
    };
    MessagePrinter::BeginWarningSuppression();
    MessagePrinter::BeginWarningSuppression();
    MessagePrinter::EndWarningSuppression();
    for (const auto &row : rows)
        EXPECT_EQ(MessagePrinter::Emit(row.type, row.id, at, "m"), row.result) << (row.id ? row.id : "comment");
    EXPECT_EQ(MessagePrinter::ErrorCount(), 2u);
    MessagePrinter::EndWarningSuppression();
    MessagePrinter::EndWarningSuppression(); // one too many: stays at 0
    EXPECT_EQ(MessagePrinter::Emit(MESSAGE_WARNING, "TEST-3", at, "w"), MESSAGE_WARNING);
    EXPECT_EQ(Got().size(), 5u);
}

TEST_F(MessageTest, FormatPreparation)
{
    // Replacement formats.
    MessagePrinter::SetFormatOfId("TEST-1", "replaced %s");
    EXPECT_EQ(std::string(MessagePrinter::GetFormatOfId("TEST-1")), "replaced %s");
    MessagePrinter::Emit(MESSAGE_INFO, "TEST-1", 0, "original %s", "x");
    EXPECT_EQ(Got().back().text, "replaced x");
    MessagePrinter::ClearFormatOfId("TEST-1");
    EXPECT_EQ(MessagePrinter::GetFormatOfId("TEST-1"), nullptr);
    MessagePrinter::Emit(MESSAGE_INFO, "TEST-1", 0, "original %s", "x");
    EXPECT_EQ(Got().back().text, "original x");

    // Upper-case first letter.
    RuntimeVariables::SetInt("dravik_uppercase_first_message_character", 1);
    struct Row {
        const char *format, *text;
    } rows[] = {{"syntax error", "Syntax error"}, {"%s here", "abc here"}, {"", ""}};
    for (const Row &row : rows) {
        MessagePrinter::Emit(MESSAGE_INFO, nullptr, 0, row.format, "abc");
        EXPECT_EQ(Got().back().text, row.text) << row.format;
    }

    // Joined strings, null counting as empty.
    EXPECT_EQ(MessagePrinter::ErrorStrings(0, "a", nullptr, "c"), MESSAGE_ERROR);
    EXPECT_EQ(Got().back().text, "ac"); // begins with a conversion: unchanged
    RuntimeVariables::SetInt("dravik_uppercase_first_message_character", 0);
    EXPECT_EQ(MessagePrinter::InfoStrings(0, "x", "y", "z", "w", "v"), MESSAGE_INFO);
    EXPECT_EQ(Got().back().text, "xyzwv");
    EXPECT_EQ(Got().back().id, "");
}

// Directive callbacks record what they were told.
std::vector<std::string> &DirectiveLog()
{
    static std::vector<std::string> log;
    return log;
}
void OnDirective(const char *id) { DirectiveLog().push_back(std::string("on ") + id); }
void OffDirective(const char *id) { DirectiveLog().push_back(std::string("off ") + id); }
void Undo() { DirectiveLog().push_back("undo"); }

std::vector<std::string> Ids(Array *ids)
{
    std::vector<std::string> out;
    if (!ids) return out;
    for (unsigned i = 0; i < ids->Size(); i++) out.push_back((const char *)ids->At(i));
    return out;
}

void FreeIds(Array *ids)
{
    if (!ids) return;
    for (unsigned i = 0; i < ids->Size(); i++) Strings::free((const char *)ids->At(i));
    delete ids;
}

TEST_F(MessageTest, DirectivesAreRecordedRelayedAndUndone)
{
    DirectiveLog().clear();
    MessagePrinter::SetMessageOnCallback(OnDirective);
    MessagePrinter::SetMessageOffCallback(OffDirective);
    MessagePrinter::SetUndoDirectivesCallback(Undo);

    MessagePrinter::ClearDirectives(); // nothing recorded: no undo
    EXPECT_TRUE(DirectiveLog().empty());

    MessagePrinter::MessageOffDirective("VERI-1");
    MessagePrinter::MessageOffDirective("VERI-2");
    MessagePrinter::MessageOnDirective("VERI-2"); // moves from the off-set to the on-set
    MessagePrinter::MessageOnDirective("VERI-2");
    MessagePrinter::MessageOnDirective(nullptr);
    EXPECT_EQ(DirectiveLog(), (std::vector<std::string>{"off VERI-1", "off VERI-2", "on VERI-2", "on VERI-2"}));

    Array *off = MessagePrinter::GetOffDirectives();
    Array *on = MessagePrinter::GetOnDirectives();
    EXPECT_EQ(Ids(off), std::vector<std::string>{"VERI-1"});
    EXPECT_EQ(Ids(on), std::vector<std::string>{"VERI-2"});

    DirectiveLog().clear();
    MessagePrinter::ClearDirectives();
    EXPECT_EQ(DirectiveLog(), std::vector<std::string>{"undo"});
    EXPECT_EQ(MessagePrinter::GetOffDirectives(), nullptr);
    EXPECT_EQ(MessagePrinter::GetOnDirectives(), nullptr);

    // Only message_off directives recorded: clearing still undoes.
    MessagePrinter::MessageOffDirective("VERI-3");
    DirectiveLog().clear();
    MessagePrinter::ClearDirectives();
    EXPECT_EQ(DirectiveLog(), std::vector<std::string>{"undo"});

    // Replaying a unit's directives, setting them aside and taking them back.
    DirectiveLog().clear();
    MessagePrinter::ApplyDirectives(off, on);
    EXPECT_EQ(DirectiveLog(), (std::vector<std::string>{"off VERI-1", "on VERI-2"}));
    Array *took_off = nullptr, *took_on = nullptr;
    MessagePrinter::TakeAppliedDirectives(&took_off, &took_on);
    EXPECT_EQ(took_off, off);
    EXPECT_EQ(took_on, on);
    EXPECT_EQ(DirectiveLog().back(), "undo");
    DirectiveLog().clear();
    MessagePrinter::TakeAppliedDirectives(&took_off, &took_on); // nothing applied any more
    EXPECT_EQ(took_off, nullptr);
    EXPECT_EQ(took_on, nullptr);
    EXPECT_TRUE(DirectiveLog().empty());

    MessagePrinter::ApplyDirectives(nullptr, on);
    MessagePrinter::UndoDirectives();
    EXPECT_EQ(DirectiveLog(), (std::vector<std::string>{"on VERI-2", "undo"}));
    MessagePrinter::TakeAppliedDirectives(&took_off, &took_on);
    EXPECT_EQ(took_on, nullptr);

    FreeIds(off);
    FreeIds(on);
}

} // namespace
