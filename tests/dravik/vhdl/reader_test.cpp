// The VHDL reader interface: libraries by name, the analysis of files that cannot be opened or
// hold errors, expression texts, long names, the files of file_open, the search order and the
// reset of all reader state.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlExpression.h"
#include "VhdlLibrary.h"
#include "VhdlScope.h"
#include "VhdlTreeNode.h"
#include "test_tmpdir.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

// Drives the static interface of vhdl_file and checks both what each call returns and the state it
// leaves behind. That state is shared by the whole process: the library table, the work library,
// the dialect, the search order and the runtime variables. Most tests write a small source to
// disk, pass it to Analyze and then look up libraries, units or recorded messages. SetUp resets
// reader and messages first, so that counts and message lists can be compared exactly. The table
// of shortened names survives a reset, so its numbering depends on what ran earlier in the
// process.
class VhdlReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        RuntimeVariables::SetInt("vhdl_use_search_path_for_file_types", 0);
        // Covers an early exit from a test that pointed this at a scope on its own stack.
        VhdlNode::_present_scope = nullptr;
        vhdl_file::Reset();
        MessagePrinter::SetMessageCallback(nullptr);
    }
};

TEST_F(VhdlReaderTest, LibrariesByName)
{
    const std::string file = WriteScanFile("unit.vhd", "entity e is end;\n");
    // Plain library names are folded to lower case, so "Work", "WORK" and a null name here all
    // lead to one library object.
    EXPECT_EQ(vhdl_file::Analyze(file.c_str(), "Work", 3), 1u);
    VhdlLibrary *work = vhdl_file::GetWorkLib();
    ASSERT_NE(work, nullptr);
    EXPECT_STREQ(work->Name(), "work");
    EXPECT_EQ(vhdl_file::Analyze(file.c_str(), "WORK", 3), 1u);
    EXPECT_EQ(vhdl_file::GetWorkLib(), work);
    EXPECT_EQ(vhdl_file::Analyze(file.c_str(), nullptr, 3), 1u);
    EXPECT_EQ(vhdl_file::GetWorkLib(), work);
    // The work library and std, which every unit's implicit library clause names.
    EXPECT_EQ(vhdl_file::GetLibraryTable()->Size(), 2u);
    EXPECT_NE(vhdl_file::GetLibrary("std", 0), nullptr);

    // An extended identifier keeps its case and names a library of its own.
    VhdlLibrary *extended = vhdl_file::GetLibrary("\\Lib\\", 1);
    // The second argument decides about a missing library: 1 makes it, 0 only looks.
    VhdlLibrary *plain = vhdl_file::GetLibrary("LIB", 1);
    ASSERT_NE(extended, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(extended, plain);
    EXPECT_STREQ(extended->Name(), "\\Lib\\");
    EXPECT_STREQ(plain->Name(), "lib");
    EXPECT_EQ(vhdl_file::GetLibrary("lib", 0), plain);
    EXPECT_EQ(vhdl_file::GetLibrary("\\lib\\", 0), nullptr);
    EXPECT_EQ(vhdl_file::GetLibrary(nullptr, 1), nullptr);
    EXPECT_EQ(vhdl_file::GetLibraryTable()->Size(), 4u);
    EXPECT_EQ(plain->NumOfPrimUnits(), 0u);
    EXPECT_EQ(plain->GetPrimUnit(nullptr), nullptr);
    // The two calls differ in the last argument alone: with 1 the unit e is found under the name
    // "E", with 0 nothing is.
    EXPECT_EQ(vhdl_file::GetEntityOrConfigurationInAnyLibrary("E", 0, 1), work->GetPrimUnit("e"));
    EXPECT_EQ(vhdl_file::GetEntityOrConfigurationInAnyLibrary("E", 0, 0), nullptr);
}

TEST_F(VhdlReaderTest, AFileThatCannotBeOpened)
{
    const std::string missing = hdlx2_test::ProcessTempDir() + "/x.vhd";
    EXPECT_EQ(vhdl_file::Analyze(missing.c_str(), "mylib", 3), 0u);
    // Exactly one message: the "Analyzing VHDL file" line that other files get does not come
    // before a failed open.
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].id, "VHDL-1515");
    EXPECT_EQ(RecordedMessages()[0].text, "cannot open VHDL file '" + missing + "'");
    EXPECT_EQ(RecordedMessages()[0].location, 0u);
    // The library named exists and is the work library.
    VhdlLibrary *library = vhdl_file::GetLibrary("mylib", 0);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(vhdl_file::GetWorkLib(), library);
    // A directory is no file.
    EXPECT_EQ(vhdl_file::Analyze(hdlx2_test::ProcessTempDir().c_str(), "mylib", 3), 0u);
    // A null file name fails like a missing file, with 0.
    EXPECT_EQ(vhdl_file::Analyze(nullptr, "mylib", 3), 0u);
}

TEST_F(VhdlReaderTest, AFileWithErrorsIsIgnored)
{
    // The base 17 breaks the limit of sixteen, an error inside a unit that is otherwise well
    // formed.
    const std::string file = WriteScanFile("bad.vhd", "entity e is\n  constant c : integer := 17#1#;\nend;\n");
    EXPECT_EQ(vhdl_file::Analyze(file.c_str(), "work", 6), 0u);
    // The whole list in order: the cause comes first, then the unit is dropped, then the file.
    EXPECT_EQ(MessageLines(RecordedMessages()),
              "VHDL-1481 Analyzing VHDL file '" + file + "'\n"
              "VHDL-1012 analyzing entity 'e'\n"
              "VHDL-1469 base value 17 must be at least two and at most sixteen\n"
              "VHDL-1284 unit 'e' is ignored due to previous errors\n"
              "VHDL-1482 VHDL file '" + file + "' is ignored due to errors\n");
    // The dialect 6 is read as 93; the count of the next file starts afresh.
    EXPECT_EQ(vhdl_file::GetAnalysisDialect(), 0);
    // Still 1 after the file with errors; the good file below brings it back to 0.
    EXPECT_EQ(vhdl_file::CheckInterrupt(), 1u);
    const std::string good = WriteScanFile("good.vhd", "entity e is end;\n");
    EXPECT_EQ(vhdl_file::Analyze(good.c_str(), "work", 4), 1u);
    EXPECT_EQ(vhdl_file::CheckInterrupt(), 0u);
    EXPECT_EQ(vhdl_file::GetAnalysisDialect(), 4);
    // The value is a VHDL string, so its quotes belong to it.
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("VHDL_VERSION"), "\"2019\"");
}

TEST_F(VhdlReaderTest, MessageDirectivesEndWithTheirFile)
{
    const std::string file = WriteScanFile("d.vhd", "entity e is end;\n");
    MessagePrinter::MessageOffDirective("1012");
    Array *off = MessagePrinter::GetOffDirectives();
    // The caller gets an array of its own and frees the strings as well as the array, strings
    // first, since they are reached through it.
    ASSERT_NE(off, nullptr);
    for (unsigned i = 0; i < off->Size(); i++) Strings::free((const char *)off->At(i));
    delete off;
    EXPECT_EQ(vhdl_file::Analyze(file.c_str(), "work", 3), 1u);
    // Null, not an empty array, once the analysis has dropped the directive.
    EXPECT_EQ(MessagePrinter::GetOffDirectives(), nullptr);
}

TEST_F(VhdlReaderTest, ExpressionTexts)
{
    VhdlScope scope(nullptr, nullptr, 0);
    VhdlNode::_present_scope = &scope;
    // Differs from the 3 passed to AnalyzeExpr, so the check further down can tell a restored
    // dialect from one left behind.
    vhdl_file::SetAnalysisDialect(2);
    // The caller owns the tree of the expression.
    VhdlExpression *sum = vhdl_file::AnalyzeExpr("a + 1", 3, LineFile::Encode("e.vhd", 4));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->GetClassId(), 0xc0000016u);
    EXPECT_EQ(static_cast<VhdlOperator *>(sum)->GetOperatorToken(), 262u);
    VhdlTreeNode::DeleteNode(sum);
    // The test never declares a, and still nothing is reported: reading the text does not need the
    // name to be known.
    EXPECT_TRUE(RecordedMessages().empty());
    EXPECT_EQ(vhdl_file::AnalyzeExpr("a + 17#1#", 3, LineFile::Encode("e.vhd", 4)), nullptr);
    EXPECT_EQ(MessageLines(RecordedMessages()),
              "VHDL-1469 base value 17 must be at least two and at most sixteen\n"
              "VHDL-1590 VHDL expression is ignored due to errors\n");
    EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), 4u);
    // The dialect and the present scope are as before.
    EXPECT_EQ(vhdl_file::GetAnalysisDialect(), 2);
    EXPECT_EQ(VhdlNode::_present_scope, &scope);
    EXPECT_EQ(vhdl_file::AnalyzeExpr(nullptr, 3, 0), nullptr);
    // The scope is a local, so the static pointer is cleared before it goes.
    VhdlNode::_present_scope = nullptr;
}

// Names of 200 characters or more are replaced; 199 is the last length left alone. A null prefix
// only looks up: it gives null for a name not yet in the table and the stored replacement for one
// that is.
TEST_F(VhdlReaderTest, LongNames)
{
    const std::string short_name(199, 'n');
    EXPECT_EQ(vhdl_file::ShortenLongName(short_name.c_str(), "p"), nullptr);
    const std::string first(200, 'a'), second(300, 'b');
    EXPECT_EQ(vhdl_file::ShortenLongName(first.c_str(), nullptr), nullptr);
    const char *replaced = vhdl_file::ShortenLongName(first.c_str(), "p");
    ASSERT_NE(replaced, nullptr);
    // The 1 holds only while no other name has been shortened in this process.
    EXPECT_STREQ(replaced, "p_renamed_due_excessive_length_1");
    // The same pointer comes back: the prefix counts only when a name is first entered. The number
    // runs on across prefixes, so the next name gets q and 2.
    EXPECT_EQ(vhdl_file::ShortenLongName(first.c_str(), "q"), replaced);
    EXPECT_STREQ(vhdl_file::ShortenLongName(second.c_str(), "q"), "q_renamed_due_excessive_length_2");
    // The table outlives a reset.
    vhdl_file::Reset();
    EXPECT_EQ(vhdl_file::ShortenLongName(first.c_str(), nullptr), replaced);
}

TEST_F(VhdlReaderTest, FilesOfFileOpen)
{
    const std::string root = hdlx2_test::MakeTempDir("file_open");
    ASSERT_FALSE(root.empty());
    const std::string source_dir = root + "/src", search_dir = root + "/search";
    mkdir(source_dir.c_str(), 0755);
    mkdir(search_dir.c_str(), 0755);
    auto touch = [](const std::string &path) { FILE *f = fopen(path.c_str(), "w"); if (f) fclose(f); };
    touch(source_dir + "/beside.txt");
    touch(search_dir + "/found.txt");
    touch(root + "/here.txt");
    // No design.vhd is created; only the directory of this location matters, as the place to look
    // beside the source.
    const LineFileWord at = LineFile::Encode((source_dir + "/design.vhd").c_str(), 3);
    vhdl_file::AddFileSearchPath(search_dir.c_str());
    vhdl_file::AddFileSearchPath(nullptr);
    // Turns null into "(null)" so that failures compare as text, and frees the path, which belongs
    // to the caller.
    auto find = [&](const std::string &name, const char *mode) {
        char *path = vhdl_file::FindFileForFileOpen(name.c_str(), at, mode);
        std::string found = path ? path : "(null)";
        Strings::free(path);
        return found;
    };
    // Written files are created where the name says, existing or not.
    EXPECT_EQ(find("nowhere/out.txt", "w"), "nowhere/out.txt");
    // An existing file of this name lies in the source directory, yet a mode that writes does not
    // look for it.
    EXPECT_EQ(find("beside.txt", "a"), "beside.txt");
    // Without the search setting a file to read is the name as given.
    EXPECT_EQ(find(root + "/here.txt", "r"), root + "/here.txt");
    // The file exists beside the source, but with the setting off that directory is not tried.
    EXPECT_EQ(find("beside.txt", "r"), "(null)");
    EXPECT_EQ(find("found.txt", "r"), "(null)");
    RuntimeVariables::SetInt("vhdl_use_search_path_for_file_types", 1);
    // With the setting on, a relative name is tried in the directory of the source and on the
    // search path; an absolute name, as below, stays as it is or gives null.
    EXPECT_EQ(find("beside.txt", "r"), source_dir + "/beside.txt");
    EXPECT_EQ(find("found.txt", "r"), search_dir + "/found.txt");
    EXPECT_EQ(find(root + "/here.txt", "r"), root + "/here.txt");
    EXPECT_EQ(find(root + "/none.txt", "r"), "(null)");
    EXPECT_EQ(find("none.txt", "r"), "(null)");
    EXPECT_EQ(vhdl_file::FindFileForFileOpen(nullptr, at, "r"), nullptr);
    hdlx2_test::RemoveTempDir(root);
}

TEST_F(VhdlReaderTest, SearchOrderAndTheBlackBoxLibrary)
{
    // Neither the repeated name nor the null adds an entry, so the size is 1.
    vhdl_file::AddLibraryToSearchOrder("lib1");
    vhdl_file::AddLibraryToSearchOrder("lib1");
    vhdl_file::AddLibraryToSearchOrder(nullptr);
    ASSERT_NE(vhdl_file::GetLibrarySearchOrder(), nullptr);
    EXPECT_EQ(vhdl_file::GetLibrarySearchOrder()->Size(), 1u);
    EXPECT_EQ(vhdl_file::GetUnitFromSearchOrder("e", 1, 0), nullptr);
    // The restoring lookup made the library.
    EXPECT_NE(vhdl_file::GetLibrary("lib1", 0), nullptr);
    // A file given into the black-box library puts it on the search order.
    const std::string file = WriteScanFile("bb.vhd", "entity bb is end;\n");
    EXPECT_EQ(vhdl_file::Analyze(file.c_str(), vhdl_file::GetGlobalEntityLibraryName(), 3), 1u);
    EXPECT_EQ(vhdl_file::GetLibrarySearchOrder()->Size(), 2u);
    vhdl_file::ClearLibrarySearchOrder();
    // A cleared order is null, not an empty array.
    EXPECT_EQ(vhdl_file::GetLibrarySearchOrder(), nullptr);
}

TEST_F(VhdlReaderTest, ResetClearsTheReaderButKeepsTheBlackBoxLibrary)
{
    const std::string file = WriteScanFile("r.vhd", "entity e is end;\n");
    ASSERT_EQ(vhdl_file::Analyze(file.c_str(), "work", 3), 1u);
    // The lines from here to the reset put a value into each piece of state, so that the checks
    // below can tell cleared from never set.
    vhdl_file::AddLibraryToSearchOrder("work");
    RuntimeVariables::SetInt("vhdl_loop_limit", 77);
    MessagePrinter::SetTypeOfId("VHDL-1201", MESSAGE_WARNING);
    vhdl_file::Reset();
    // Asked with 0, since a lookup with 1 would make the library again and hide the result.
    EXPECT_EQ(vhdl_file::GetLibrary("work", 0), nullptr);
    EXPECT_EQ(vhdl_file::GetWorkLib(), nullptr);
    EXPECT_EQ(vhdl_file::GetLibraryTable(), nullptr);
    EXPECT_EQ(vhdl_file::GetLibrarySearchOrder(), nullptr);
    EXPECT_EQ(RuntimeVariables::GetInt("vhdl_loop_limit"), 0);
    EXPECT_STREQ(vhdl_file::GetGlobalEntityLibraryName(), "reserved_global");
    // The override of the re-analysis message is as before.
    EXPECT_EQ(MessagePrinter::GetTypeOfId("VHDL-1201"), MESSAGE_WARNING);
    EXPECT_STREQ(vhdl_file::GetEditMarkerComment(), "-- Dravik\n");
    // The reset leaves the variable at 0, so a limit is set again for the tests that follow in
    // this process.
    RuntimeVariables::SetInt("vhdl_loop_limit", 10000);
}

}  // namespace
