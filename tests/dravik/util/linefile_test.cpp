/*
 * Checks how a file name and a line number are packed into one location word, and how that word is
 * read, compared and changed. The file tables and the message printer are static state shared by
 * the tests, so the fixture resets them before and after each one. Many expected values are
 * literal ids that rely on this: with empty tables the first new name gets id 2, the next 3.
 * Messages raised on the way land in the recorder, which shows that ordinary encoding reports
 * nothing and that running out of ids is reported once.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "LineFile.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "message_recorder.h"

namespace {

std::string Cwd()
{
    char buf[4096];
    // getcwd fails when the path does not fit the buffer; the result is then empty.
    return getcwd(buf, sizeof buf) ? buf : "";
}

// Building a std::string from a null pointer is undefined, so null becomes text that a failed
// comparison can print.
std::string Str(const char *s) { return s ? s : "<null>"; }

class LineFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LineFile::ResetAll();
        LineFile::SetCaseInsensitiveFileNames(0);
        // Runs last so that the recorder is emptied after the other resets and a test sees only
        // its own messages.
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        // Needed because a test may leave the switch on, as the letter-case test does after its
        // last row.
        LineFile::SetCaseInsensitiveFileNames(0);
        LineFile::ResetAll();
        // Otherwise the recorder would stay installed for whatever runs next in this process.
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::ResetErrorCount();
        RuntimeVariables::Reset();
    }
};

TEST_F(LineFileTest, EncodePacksLineBelowFileIdFromTwoUpwards)
{
    LineFileWord a = LineFile::Encode("a.v", 10);
    // The line takes the low 31 bits and the id the bits above: 2 * 2147483648 + 10 = 4294967306.
    EXPECT_EQ(a, (2ull << 31) + 10);
    EXPECT_EQ(LineFile::FileId(a), 2u);
    EXPECT_EQ(LineFile::LineNumber(a), 10u);
    EXPECT_EQ(Str(LineFile::GetFileName(a)), "a.v");
    EXPECT_EQ(Str(LineFile::GetAbsFileName(a)), Cwd() + "/a.v");

    // The largest line sets all 31 line bits and must not spill into the id, which stays 3.
    LineFileWord b = LineFile::Encode("sub/b.v", 0x7fffffff);
    EXPECT_EQ(LineFile::FileId(b), 3u);
    EXPECT_EQ(LineFile::LineNumber(b), 0x7fffffffu);
    EXPECT_EQ(Str(LineFile::GetFileName(b)), "sub/b.v");
    EXPECT_EQ(LineFile::LookupFileId("sub/b.v"), 3u);
    EXPECT_EQ(LineFile::LookupFileId("never.v"), 0u);

    // The same file again keeps its id; line 0 names only the file.
    LineFileWord a0 = LineFile::Encode("a.v", 0);
    EXPECT_EQ(a0, 2ull << 31);
    EXPECT_EQ(LineFile::IsFileOnly(a0), 1u);
    EXPECT_EQ(Str(LineFile::GetFileName(a0)), "a.v");
    EXPECT_EQ(LineFile::IsFileOnly(a), 0u);

    // Without a name the word carries the line only.
    LineFileWord n = LineFile::Encode(nullptr, 7);
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(LineFile::GetFileName(n), nullptr);
    EXPECT_EQ(LineFile::GetAbsFileName(n), nullptr);
    EXPECT_EQ(LineFile::IsFileOnly(n), 0u);
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(LineFileTest, NamesReadBeforeRegistrationOrAfterResetAreNull)
{
    EXPECT_EQ(LineFile::GetFileName((5ull << 31) + 1), nullptr);
    EXPECT_EQ(LineFile::GetFileNameOfId(5), nullptr);
    EXPECT_EQ(LineFile::LookupFileId("a.v"), 0u);

    LineFileWord old = LineFile::Encode("x.v", 3);
    LineFile::Encode("y.v", 3);
    LineFile::ResetFileTables();
    // Both reads have to come before the next Encode: old carries id 2, which y.v takes over after
    // the reset, so old would then name y.v.
    EXPECT_EQ(LineFile::GetFileName(old), nullptr);
    EXPECT_EQ(LineFile::GetAbsFileName(old), nullptr);
    EXPECT_EQ(LineFile::FileId(LineFile::Encode("y.v", 1)), 2u);
}

TEST_F(LineFileTest, SeveralWrittenFormsShareOneIdAndTheLastOneIsShown)
{
    unsigned id = LineFile::FileId(LineFile::Encode("src/a.v", 1));
    EXPECT_EQ(LineFile::FileId(LineFile::Encode("./src/a.v", 2)), id);
    // With the working directory joined on and the dots resolved, all three forms come to the same
    // absolute name, and that decides the id.
    EXPECT_EQ(LineFile::FileId(LineFile::Encode((Cwd() + "/src/x/../a.v").c_str(), 3)), id);
    EXPECT_EQ(Str(LineFile::GetFileNameOfId(id)), Cwd() + "/src/x/../a.v");
    // A form seen before does not become the shown one again.
    LineFile::Encode("src/a.v", 4);
    EXPECT_EQ(Str(LineFile::GetFileNameOfId(id)), Cwd() + "/src/x/../a.v");
    EXPECT_EQ(Str(LineFile::GetAbsFileName((LineFileWord)id << 31)), Cwd() + "/src/a.v");
    // The extra written forms used up no ids, so the next new file follows directly.
    EXPECT_EQ(LineFile::FileId(LineFile::Encode("src/b.v", 1)), id + 1);
}

TEST_F(LineFileTest, LetterCaseOfFileNamesFollowsTheSwitch)
{
    struct Row {
        unsigned case_insensitive;
        bool same_id;
        const char *shown_for_first;
    } rows[] = {
        {0, false, "src/a.v"},  // case-sensitive file systems: two files
        {1, true, "SRC/A.v"},   // case-insensitive: one file, last form shown
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.case_insensitive);
        // Without this, the second row would find both spellings already registered as separate
        // files by the first.
        LineFile::ResetFileTables();
        LineFile::SetCaseInsensitiveFileNames(row.case_insensitive);
        EXPECT_EQ(LineFile::CaseInsensitiveFileNames(), row.case_insensitive);
        LineFileWord lower = LineFile::Encode("src/a.v", 1);
        LineFileWord upper = LineFile::Encode("SRC/A.v", 1);
        EXPECT_EQ(LineFile::FileId(lower) == LineFile::FileId(upper), row.same_id);
        // Read only after both Encode calls: when the two words share an id, the second spelling
        // has replaced the first as the shown name.
        EXPECT_EQ(Str(LineFile::GetFileName(lower)), row.shown_for_first);
        EXPECT_EQ(Str(LineFile::GetFileName(upper)), "SRC/A.v");
        // This spelling was not encoded before, so only a comparison that ignores case can find
        // it.
        EXPECT_EQ(LineFile::LookupFileId("src/A.V") != 0, row.case_insensitive != 0);
        EXPECT_EQ(LineFile::FileId(LineFile::Encode("A.v", 1)) == LineFile::FileId(LineFile::Encode("a.v", 1)),
                  row.same_id);
    }
}

TEST_F(LineFileTest, FileOnlyNeedsARegisteredId)
{
    LineFileWord five = 5ull << 31;
    EXPECT_EQ(LineFile::IsFileOnly(five), 0u);
    // These names take ids 2 to 4, so id 5 is still unregistered until f5.v arrives.
    for (const char *name : {"f2.v", "f3.v", "f4.v"}) LineFile::Encode(name, 1);
    EXPECT_EQ(LineFile::IsFileOnly(five), 0u);
    LineFile::Encode("f5.v", 1);
    EXPECT_EQ(LineFile::IsFileOnly(five), 1u);
    EXPECT_EQ(LineFile::IsFileOnly(five + 1), 0u);
    EXPECT_EQ(LineFile::IsFileOnly(0), 0u);
}

TEST_F(LineFileTest, WordArithmetic)
{
    const LineFileWord w = (3ull << 31) | 12;      // file 3, line 12
    const LineFileWord top = (3ull << 31) | 0x7fffffff;
    struct Row {
        const char *what;
        LineFileWord got, expected;
    } rows[] = {
        {"NextLine", LineFile::NextLine(w), (3ull << 31) | 13},
        {"NextLine at the last line", LineFile::NextLine(top), top},
        {"WithFileId", LineFile::WithFileId(w, 9), (9ull << 31) | 12},
        {"WithFileId 0", LineFile::WithFileId(w, 0), w},
        {"WithFileId too large", LineFile::WithFileId(w, 0x80000000u), (0x7fffffffull << 31) | 12},
        {"WithLineNumber", LineFile::WithLineNumber(w, 40), (3ull << 31) | 40},
        {"WithLineNumber 0", LineFile::WithLineNumber(w, 0), w},
        {"WithLineNumber too large", LineFile::WithLineNumber(w, 0x90000000u), top},
        {"FileOnly", LineFile::FileOnly(w), 3ull << 31},
        {"FileOnly 0", LineFile::FileOnly(0), 0},
        {"Span", LineFile::Span(w, top), w},
        {"FileId of the largest id", LineFile::FileId(0x7fffffffull << 31), 0x7fffffffu},
    };
    for (const Row &row : rows) EXPECT_EQ(row.got, row.expected) << row.what;
}

TEST_F(LineFileTest, SameAndPrecedes)
{
    LineFileWord a10 = LineFile::Encode("a.v", 10);
    LineFileWord a20 = LineFile::Encode("a.v", 20);
    LineFileWord b5 = LineFile::Encode("b.v", 5);
    LineFileWord a0 = LineFile::FileOnly(a10);
    // b.v has id 3, so the "other file" row differs from a10 in the id only. Order exists only
    // within one file and between words that have a line: a0 does not precede a10 although 0 is
    // less than 10. The last argument of Precedes lets equal words count.
    struct Row {
        const char *what;
        unsigned got, expected;
    } rows[] = {
        {"same word", LineFile::Same(a10, a10), 1},
        {"other line", LineFile::Same(a10, a20), 0},
        {"other file", LineFile::Same(a10, (3ull << 31) | 10), 0},
        {"no location", LineFile::Same(0, 0), 0},
        {"earlier line", LineFile::Precedes(a10, a20, 0), 1},
        {"later line", LineFile::Precedes(a20, a10, 0), 0},
        {"same word strict", LineFile::Precedes(a10, a10, 0), 0},
        {"same word or equal", LineFile::Precedes(a10, a10, 1), 1},
        {"different files", LineFile::Precedes(b5, a10, 1), 0},
        {"file-only word", LineFile::Precedes(a0, a10, 1), 0},
        {"no location", LineFile::Precedes(0, a10, 1), 0},
    };
    for (const Row &row : rows) EXPECT_EQ(row.got, row.expected) << row.what;
}

TEST_F(LineFileTest, KnownAbsoluteNameIsTakenAsGiven)
{
    // A new file: its absolute name is the caller's, not derived from the given name.
    LineFileWord w = LineFile::EncodeWithAbsoluteName("rel/t.v", "/proj/rel/t.v", 8);
    unsigned id = LineFile::FileId(w);
    EXPECT_EQ(id, 2u);
    EXPECT_EQ(LineFile::LineNumber(w), 8u);
    EXPECT_EQ(Str(LineFile::GetAbsFileName(w)), "/proj/rel/t.v");
    EXPECT_EQ(LineFile::LookupFileId("/proj/rel/t.v"), id);
    // The relative name resolves against the working directory, so the test must not run in /proj.
    // The failed lookup registers nothing: u.v below still gets id 3.
    EXPECT_EQ(LineFile::LookupFileId("rel/t.v"), 0u);

    // The same absolute name under another written form: same id, that form shown.
    LineFileWord again = LineFile::EncodeWithAbsoluteName("t.v", "/proj/rel/t.v", 9);
    EXPECT_EQ(LineFile::FileId(again), id);
    EXPECT_EQ(Str(LineFile::GetFileName(again)), "t.v");
    EXPECT_EQ(LineFile::FileId(LineFile::Encode("/proj/rel/t.v", 1)), id);

    // Without an absolute name it is a plain Encode.
    EXPECT_EQ(LineFile::FileId(LineFile::EncodeWithAbsoluteName("u.v", nullptr, 1)), 3u);
    EXPECT_EQ(LineFile::EncodeWithAbsoluteName(nullptr, "/x.v", 4), 4u);
}

TEST_F(LineFileTest, FileCountLimitIsReportedOnceAndLaterFilesCarryOnlyTheLine)
{
    LineFileWord known = LineFile::Encode("known.v", 1);
    // One below the largest id, so the next new file gets 0x7fffffff and the one after it finds no
    // id left.
    LineFile::SetLastFileIdForTesting(0x7ffffffe);

    LineFileWord last = LineFile::Encode("last.v", 4);
    EXPECT_EQ(LineFile::FileId(last), 0x7fffffffu);
    EXPECT_EQ(Str(LineFile::GetFileName(last)), "last.v");
    EXPECT_TRUE(RecordedMessages().empty());

    EXPECT_EQ(LineFile::Encode("over1.v", 5), 5u);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    // This reference points into the recorder's vector, so it is used only before further Encode
    // calls; another recorded message could move the elements.
    const RecordedMessage &m = RecordedMessages()[0];
    EXPECT_EQ(m.type, MESSAGE_ERROR);
    EXPECT_EQ(m.id, "");
    EXPECT_EQ(m.location, 0u);
    EXPECT_EQ(m.text, "number of file names exceeded maximum of 2147483647");

    EXPECT_EQ(LineFile::Encode("over2.v", 6), 6u);
    // Both ways of encoding share the limit and the single report.
    EXPECT_EQ(LineFile::EncodeWithAbsoluteName("over3.v", "/over3.v", 7), 7u);
    EXPECT_EQ(RecordedMessages().size(), 1u);
    // Files registered before keep their ids.
    EXPECT_EQ(LineFile::Encode("known.v", 2), LineFile::WithLineNumber(known, 2));

    // The reset also takes the numbering back from the limit, so a name refused before now gets id
    // 2.
    LineFile::ResetFileTables();
    EXPECT_EQ(LineFile::FileId(LineFile::Encode("over1.v", 1)), 2u);
}

TEST_F(LineFileTest, ResetAllAlsoForgetsPrintedDuplicates)
{
    LineFileWord loc = LineFile::Encode("d.v", 3);
    MessagePrinter::Emit(MESSAGE_WARNING, "TEST-1", loc, "w");
    MessagePrinter::Emit(MESSAGE_WARNING, "TEST-1", loc, "w");
    EXPECT_EQ(RecordedMessages().size(), 1u);
    LineFile::ResetAll();
    // d.v gets id 2 again, so this word equals the earlier one. The third warning is printed only
    // because ResetAll dropped the record of printed messages; the recorder keeps its first entry,
    // hence two.
    loc = LineFile::Encode("d.v", 3);
    MessagePrinter::Emit(MESSAGE_WARNING, "TEST-1", loc, "w");
    EXPECT_EQ(RecordedMessages().size(), 2u);
}

} // namespace
