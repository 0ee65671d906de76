// Text-based design modification: recorded insertions and removals, their checks against
// earlier edits, and the file text read back with the edits applied.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "Message.h"
#include "message_recorder.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "TextBasedDesignMod.h"

namespace {

// The marker for null lets one string comparison tell a refused request from an empty text. The
// copy is taken before the kernel string is released.
std::string Take(char *s)
{
    std::string r = s ? s : "<null>";
    Strings::free(s);
    return r;
}

// Lines "l1\n" ... "lN\n".
std::string Lines(unsigned from, unsigned to)
{
    std::string s;
    // Both ends are included, so Lines(6, 6) is the single line "l6\n".
    for (unsigned i = from; i <= to; i++) s += std::string("l") + std::to_string(i) + "\n";
    return s;
}

// Gives each test a temporary directory with the ten-line file ten.v and a clean start for the
// process-wide state: message printer, file table and runtime variables. Tests address lines
// through At and read the reported messages back through Texts.
class TbdmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("tbdm_test");
        // A fatal failure in SetUp keeps the test body from running, so no test writes files
        // without a directory.
        ASSERT_FALSE(_dir.empty());
        ResetMessagePrinterForTest();
        LineFile::ResetAll();
        // Comes after the resets, and At depends on the path stored here.
        _file = Write("ten.v", Lines(1, 10));
    }
    void TearDown() override
    {
        // Undoes what the recorder set up in the global printer, so that later tests in the same
        // process do not report into it.
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::SetConsoleOutput(1);
        MessagePrinter::ResetErrorCount();
        LineFile::ResetAll();
        // Removes the tbdm_debug switch that one test declares; left in place, it would add
        // comments to the messages that other tests expect to be empty.
        RuntimeVariables::Reset();
        EXPECT_TRUE(hdlx2_test::RemoveTempDir(_dir));
    }
    // Opened in binary mode so that line ends reach the file unchanged. A failed open is a
    // non-fatal failure, because fatal gtest checks need a function returning void, and the path
    // is returned regardless.
    std::string Write(const char *name, const std::string &text)
    {
        std::string path = _dir + "/" + name;
        FILE *f = fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (f) {
            fwrite(text.data(), 1, text.size(), f);
            fclose(f);
        }
        return path;
    }
    LineFileWord At(unsigned line) const { return LineFile::Encode(_file.c_str(), line); }
    // Keeps the order of recording and skips messages with other ids, so a size check on the
    // result counts one kind of message only.
    std::vector<std::string> Texts(const char *id) const
    {
        std::vector<std::string> texts;
        for (const RecordedMessage &m : RecordedMessages()) {
            if (m.id == id) texts.push_back(m.text);
        }
        return texts;
    }

    std::string _dir;
    std::string _file;
};

TEST_F(TbdmTest, RemovalInsideARemovedSection)
{
    TextBasedDesignMod mod;
    // Both lines belong to the removal: 3 to 6 disappear and l7 follows l2.
    EXPECT_EQ(mod.Remove(At(3), At(6)), 1u);
    EXPECT_TRUE(RecordedMessages().empty());
    std::string once = Take(mod.GetModifiedText(At(1)));
    EXPECT_EQ(once, Lines(1, 2) + Lines(7, 10));
    EXPECT_EQ(mod.Remove(At(4), At(5)), 1u);
    // Fatal, because the next lines index the first element.
    ASSERT_EQ(Texts("TBDM-1017").size(), 1u);
    EXPECT_EQ(Texts("TBDM-1017")[0], "section [4:1->6:0] was previously removed");
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_WARNING);
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), once) << "the second removal changes nothing";
}

TEST_F(TbdmTest, OverlappingRemovalsBecomeTheirUnion)
{
    TextBasedDesignMod mod;
    mod.Remove(At(3), At(4));
    EXPECT_EQ(mod.Remove(At(2), At(6)), 1u);
    ASSERT_EQ(Texts("TBDM-1018").size(), 1u);
    EXPECT_EQ(Texts("TBDM-1018")[0], "subsection [3:1->5:0] was previously removed");
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 1) + Lines(7, 10));
    for (unsigned line = 1; line <= 10; line++) {
        EXPECT_EQ(mod.IsRemoved(At(line)), (line >= 2 && line <= 6) ? 1u : 0u) << "line " << line;
    }
    // A removal that starts inside a removed range and reaches beyond it.
    RecordedMessages().clear();
    EXPECT_EQ(mod.Remove(At(5), At(8)), 1u);
    ASSERT_EQ(Texts("TBDM-1018").size(), 1u);
    EXPECT_EQ(Texts("TBDM-1018")[0], "subsection [5:1->7:0] was previously removed");
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 1) + Lines(9, 10));
    // Ending exactly where the earlier removal ends.
    RecordedMessages().clear();
    EXPECT_EQ(mod.Remove(At(4), At(8)), 1u);
    EXPECT_EQ(Texts("TBDM-1018").size(), 1u);
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 1) + Lines(9, 10));
}

TEST_F(TbdmTest, InsertionOrder)
{
    // The two calls have opposite defaults. Without the flag, a later InsertAfter lands directly
    // behind the line and pushes older text down, while a later InsertBefore lands directly in
    // front of the line and keeps call order. The flag reverses each.
    struct Case {
        const char *what;
        unsigned after;    // 1: InsertAfter line 5, 0: InsertBefore line 5
        unsigned flag;     // append / prepend
        const char *middle; // text between l5 (or l4) and the next file line
    } cases[] = {
        {"after, newest first", 1, 0, "B\nA\n"},
        {"after, appended", 1, 1, "A\nB\n"},
        {"before, call order", 0, 0, "A\nB\n"},
        {"before, prepended", 0, 1, "B\nA\n"},
    };
    for (const Case &c : cases) {
        // A new object for each case, since edits accumulate in it.
        TextBasedDesignMod mod;
        for (const char *t : {"A\n", "B\n"}) {
            unsigned ok = c.after ? mod.InsertAfter(At(5), t, 0, c.flag) : mod.InsertBefore(At(5), t, 0, c.flag);
            EXPECT_EQ(ok, 1u) << c.what;
        }
        std::string expected = c.after ? Lines(1, 5) + c.middle + Lines(6, 10) : Lines(1, 4) + c.middle + Lines(5, 10);
        EXPECT_EQ(Take(mod.GetModifiedText(At(1))), expected) << c.what;
    }
    // Both sides of one line boundary: after line 4 comes before "before line 5".
    TextBasedDesignMod mod;
    mod.InsertBefore(At(5), "before5\n", 0, 0);
    mod.InsertAfter(At(4), "after4\n", 0, 0);
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 4) + "after4\nbefore5\n" + Lines(5, 10));
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(TbdmTest, InsertionsIntoRemovedText)
{
    TextBasedDesignMod mod;
    mod.Remove(At(3), At(4));
    // Before line 4: inside the removed range, recorded with a warning.
    EXPECT_EQ(mod.InsertBefore(At(4), "x\n", 0, 0), 1u);
    ASSERT_EQ(Texts("TBDM-1022").size(), 1u);
    EXPECT_EQ(Texts("TBDM-1022")[0], "inserting [4:1] into removed region");
    // That point accepts nothing more.
    EXPECT_EQ(mod.InsertBefore(At(4), "y\n", 0, 0), 0u);
    ASSERT_EQ(Texts("TBDM-1001").size(), 1u);
    EXPECT_EQ(RecordedMessages().back().type, MESSAGE_ERROR);
    // After line 2 is the start of the removal: still open for insertions.
    EXPECT_EQ(mod.InsertAfter(At(2), "z\n", 0, 0), 1u);
    // After line 3 lies inside the removal: a new point with a warning, then refused.
    RecordedMessages().clear();
    EXPECT_EQ(mod.InsertAfter(At(3), "w\n", 0, 0), 1u);
    EXPECT_EQ(Texts("TBDM-1022").size(), 1u);
    EXPECT_EQ(mod.InsertAfter(At(3), "v\n", 0, 0), 0u);
    ASSERT_EQ(Texts("TBDM-1002").size(), 1u);
    EXPECT_EQ(Texts("TBDM-1002")[0],
              "cannot insert text at this location because the enclosing file segment was already removed");
    // Text inserted into a removed range does appear in the output, ordered by position: z at (3,
    // 0), w at (4, 0), x at (4, 1). The refused y and v leave no trace.
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 2) + "z\nw\nx\n" + Lines(5, 10));
}

TEST_F(TbdmTest, IsRemovedAndInsertionAtTheRemovalStart)
{
    TextBasedDesignMod mod;
    EXPECT_EQ(mod.IsRemoved(At(3)), 0u) << "no edits in the file yet";
    mod.Remove(At(3), At(4));
    EXPECT_EQ(mod.IsRemoved(At(2)), 0u);
    EXPECT_EQ(mod.IsRemoved(At(3)), 1u);
    EXPECT_EQ(mod.IsRemoved(At(4)), 1u);
    EXPECT_EQ(mod.IsRemoved(At(5)), 0u);
    EXPECT_EQ(mod.IsRemoved(0), 0u);
    EXPECT_EQ(mod.InsertBefore(At(3), "new3\n", 0, 0), 1u);
    EXPECT_TRUE(RecordedMessages().empty());
    EXPECT_EQ(mod.IsRemoved(At(3)), 0u);
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 2) + "new3\n" + Lines(5, 10));
}

TEST_F(TbdmTest, RemovalSwallowsInsertedText)
{
    TextBasedDesignMod mod;
    mod.InsertAfter(At(4), "gone\n", 0, 0);
    mod.InsertAfter(At(8), "kept\n", 0, 0);
    // The order of the edits matters: a removal discards text inserted earlier within its range,
    // while text inserted after the removal is kept.
    EXPECT_EQ(mod.Remove(At(3), At(6)), 1u);
    ASSERT_EQ(Texts("TBDM-1004").size(), 1u);
    EXPECT_EQ(Texts("TBDM-1004")[0], "text inserted at [5:0] is going to be removed");
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 2) + Lines(7, 8) + "kept\n" + Lines(9, 10));
}

TEST_F(TbdmTest, ReplaceAndBadArguments)
{
    TextBasedDesignMod mod;
    EXPECT_EQ(mod.Replace(At(5), "five\n", 0), 1u);
    EXPECT_EQ(mod.Replace(At(7), nullptr, 0), 1u);
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 4) + "five\n" + Lines(6, 6) + Lines(8, 10));
    // The calls run in order while the table is being built, on the object that already holds the
    // two replacements.
    struct Case {
        const char *what;
        unsigned result;
    } cases[] = {
        {"null location", mod.Remove(0, At(3))},
        {"range ending before its start", mod.Remove(At(6), At(4))},
        {"insert before a file-only location", mod.InsertBefore(LineFile::FileOnly(At(3)), "x", 0, 0)},
        {"null text", mod.InsertAfter(At(3), nullptr, 0, 0)},
        {"replace at no location", mod.Replace(0, "x", 0)},
    };
    for (const Case &c : cases) EXPECT_EQ(c.result, 0u) << c.what;
    // The same text as before the table, so a refused call leaves no partial edit behind.
    EXPECT_EQ(Take(mod.GetModifiedText(At(1))), Lines(1, 4) + "five\n" + Lines(6, 6) + Lines(8, 10));
}

TEST_F(TbdmTest, GetTextAndIndentation)
{
    std::string indented = Write("ind.v", "module m;\n    wire a;\n\tassign b = c;\n");
    LineFileWord wire = LineFile::Encode(indented.c_str(), 2);
    TextBasedDesignMod mod;
    EXPECT_EQ(Take(mod.GetText(At(2), At(3))), "l2\nl3\n");
    // An end location of 0 means the line of the start location alone.
    EXPECT_EQ(Take(mod.GetText(At(9), 0)), "l9\n");
    EXPECT_EQ(Take(mod.GetText(At(1), 0)), "l1\n") << "reading goes back to the start";
    EXPECT_EQ(Take(mod.GetText(At(10), At(12))), "l10\n") << "the end of the file ends the text";
    // The indentation of the addressed line, four blanks here, is added after each newline and not
    // in front of the first line.
    EXPECT_EQ(Take(mod.IndentText(wire, "x\ny")), "x\n    y");
    // A newline at the end of the text is followed by the indentation too, so the result ends in a
    // tab.
    EXPECT_EQ(Take(mod.IndentText(LineFile::Encode(indented.c_str(), 3), "x\ny\n")), "x\n\ty\n\t");
    EXPECT_EQ(Take(mod.IndentText(LineFile::Encode(indented.c_str(), 1), "x\ny")), "x\ny");
    // The third argument turns on the indentation. The inserted text ends in a newline, so four
    // blanks follow it and end up in front of the tab of the next file line. The first inserted
    // line gets none.
    mod.InsertAfter(wire, "wire p;\nwire q;\n", 1, 0);
    EXPECT_EQ(Take(mod.GetModifiedText(wire)), "module m;\n    wire a;\nwire p;\n    wire q;\n    \tassign b = c;\n");
    EXPECT_TRUE(RecordedMessages().empty());

    // Locations in two files.
    EXPECT_EQ(mod.GetText(At(1), wire), nullptr);
    ASSERT_EQ(Texts("TBDM-1023").size(), 1u);
    // A file that is gone.
    LineFileWord missing = LineFile::Encode((_dir + "/missing.v").c_str(), 1);
    EXPECT_EQ(mod.GetText(missing, 0), nullptr);
    ASSERT_EQ(Texts("TBDM-1005").size(), 1u);
    // The directory differs from run to run, so only the end of the message is compared.
    EXPECT_NE(Texts("TBDM-1005")[0].find("missing.v' for reading"), std::string::npos);
    mod.CloseFiles();
    // Reading works again after CloseFiles, so closing does not end the use of the object.
    EXPECT_EQ(Take(mod.GetText(At(4), 0)), "l4\n");
}

TEST_F(TbdmTest, FilesAreFoundInSearchDirectories)
{
    Write("found.v", "a\nb\n");
    Array dirs(2);
    // Nothing is created under this path, and it comes first in the list, so the search has to go
    // on past a directory that does not hold the file. The named string keeps the pointer given to
    // the array valid for the whole test.
    std::string nowhere = _dir + "/nowhere";
    dirs.InsertLast(nowhere.c_str());
    dirs.InsertLast(_dir.c_str());
    TextBasedDesignMod mod(&dirs);
    // The name carries no directory, which leaves the search list to locate the file.
    LineFileWord b = LineFile::Encode("found.v", 2);
    EXPECT_EQ(Take(mod.GetText(b, 0)), "b\n");
}

TEST_F(TbdmTest, DebugCommentsOnlyWhenTheSwitchIsDeclared)
{
    {
        TextBasedDesignMod mod;
        mod.InsertAfter(At(5), "X", 0, 0);
        mod.Remove(At(7), At(8));
        EXPECT_TRUE(RecordedMessages().empty()) << "undeclared: no comment and no report about the switch";
    }
    // Declared before the second object is made and its edits are done; the block above ran the
    // same kind of edits without it.
    RuntimeVariables::DeclareInt("tbdm_debug", 1);
    TextBasedDesignMod mod;
    mod.InsertAfter(At(5), "X", 0, 0);
    mod.InsertBefore(At(2), "Y", 0, 0);
    mod.Remove(At(7), At(8));
    mod.Replace(At(9), "Z", 0);
    std::vector<std::string> comments;
    for (const RecordedMessage &m : RecordedMessages()) {
        if (m.type == MESSAGE_COMMENT) comments.push_back(m.text);
    }
    std::vector<std::string> expected = {
        "DEBUG: InsertAfter(line:6 col:0 text:'X')",
        "DEBUG: InsertBefore(line:2 col:1 text:'Y')",
        "DEBUG: Remove([7:1->9:0] text:'l7\nl8\n')",
        "DEBUG: Replace([9:1->10:0] text:'l9\n') =>",
        "DEBUG: Remove([9:1->10:0] text:'l9\n')",
        "DEBUG: InsertBefore(line:9 col:1 text:'Z')",
    };
    EXPECT_EQ(comments, expected);
}

TEST_F(TbdmTest, HundredsOfEditsAgreeWithAModel)
{
    // 400 lines: text after every odd line, before every line divisible by 5, and lines
    // 10k+3 to 10k+4 removed; then a second pass over the same positions.
    const unsigned n = 400;
    std::string path = Write("big.v", Lines(1, n));
    auto at = [&](unsigned line) { return LineFile::Encode(path.c_str(), line); };
    TextBasedDesignMod mod;
    // The append flag makes the second pass place its "c" text behind the "a" text of the same
    // line; without it the newer text would come first.
    for (unsigned line = 1; line <= n; line += 2) mod.InsertAfter(at(line), (std::string("a") + std::to_string(line) + "\n").c_str(), 0, 1);
    for (unsigned line = 5; line <= n; line += 5) mod.InsertBefore(at(line), (std::string("b") + std::to_string(line) + "\n").c_str(), 0, 0);
    for (unsigned line = 3; line + 1 <= n; line += 10) mod.Remove(at(line), at(line + 1));
    for (unsigned line = 1; line <= n; line += 2) mod.InsertAfter(at(line), (std::string("c") + std::to_string(line) + "\n").c_str(), 0, 1);

    std::string expected;
    for (unsigned line = 1; line <= n; line++) {
        bool removed = line % 10 == 3 || line % 10 == 4;
        if (line % 5 == 0) expected += std::string("b") + std::to_string(line) + "\n";
        if (!removed) expected += std::string("l") + std::to_string(line) + "\n";
        // Text after line L sits at (L+1, 0). After the first line of a removal, the earlier
        // text is swallowed by the removal; the later one is recorded inside the removed range.
        if (line % 2 == 1) {
            if (line % 10 != 3) expected += std::string("a") + std::to_string(line) + "\n";
            expected += std::string("c") + std::to_string(line) + "\n";
        }
    }
    EXPECT_EQ(Take(mod.GetModifiedText(at(1))), expected);
    for (unsigned line = 1; line <= n; line++) {
        bool removed = line % 10 == 3 || line % 10 == 4;
        EXPECT_EQ(mod.IsRemoved(at(line)), removed ? 1u : 0u) << "line " << line;
    }
}

TEST(TbdmMessages, CatalogueIdsAreUniqueAndFound)
{
    unsigned count = 0;
    Map ids(STRING_HASH, 0);
// The included list expands this macro once per message, so new entries are checked without
// touching the test. The number is turned into text and joined to the prefix, giving keys such as
// "TBDM-1001". Insert must succeed, which fails for a repeated id, and looking the text up must
// lead back to the same id, which fails when two entries share a text.
#define TBDM_MSG(num, use, text)                                        \
    count++;                                                            \
    EXPECT_TRUE(ids.Insert("TBDM-" #num, text)) << "duplicate " << num; \
    EXPECT_STREQ(TextBasedDesignMod::MessageIdOf(text), "TBDM-" #num);
#include "TextBasedDesignModMessages.def"
#undef TBDM_MSG
    // A fixed count, to be changed together with the list; it catches an entry added or dropped by
    // accident.
    EXPECT_EQ(count, 21u);
    // These two numbers are gaps in the catalogue and must stay unassigned for this test to pass.
    EXPECT_EQ(ids.GetValue("TBDM-1003"), nullptr);
    EXPECT_EQ(ids.GetValue("TBDM-1006"), nullptr);
    EXPECT_EQ(TextBasedDesignMod::MessageIdOf("not a catalogue text"), nullptr);
}

} // namespace
