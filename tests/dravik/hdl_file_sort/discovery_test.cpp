// Library-directory discovery: files for units that no registered file declares.
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "FileSystem.h"
#include "LineFile.h"
#include "Strings.h"
#include "file_sort_helpers.h"
#include "test_tmpdir.h"
#include "veri_file.h"

namespace {

// Checks how units that no registered file declares are looked up in library directories, and
// where the files found land in the compile order. Each test writes small Verilog or VHDL sources
// below a temporary directory, registers some of them, names library directories, runs
// ResolveAndSort and compares the resulting order as one string. The sorter keeps its files,
// directories and modes in process-wide state, so a test that runs several scenarios calls
// ResetAll between them.
class DiscoveryTest : public FileSortDiskTest {
protected:
    void SetUp() override
    {
        // The callback is cleared after the base set-up, so the null setting is the one in force
        // when the test body starts.
        FileSortDiskTest::SetUp();
        hdl_file_sort::SetStreamCallback(nullptr);  // files come from the disk
    }
    // The order with the temporary directory cut from the paths, discovered files marked "*".
    std::string RelativeOrder()
    {
        std::string out;
        HdlFile *file = nullptr;
        // GetSortedFile fails at the first index past the end, which stops the loop before file is
        // read.
        for (unsigned i = 0; hdl_file_sort::GetSortedFile(i, &file); i++) {
            std::string path = file->GetPath();
            // The slash is part of the compared prefix, so a sibling directory whose name merely
            // starts like _dir is left whole. With _dir "/tmp/d", seven characters go and
            // "/tmp/d/lib/a.v" becomes "lib/a.v".
            if (path.compare(0, _dir.size() + 1, _dir + "/") == 0) path = path.substr(_dir.size() + 1);
            out += (out.empty() ? "" : " ") + path + (file->IsMarked() ? "*" : "");
        }
        return out;
    }
};

TEST_F(DiscoveryTest, MissingUnitsComeFromTheLibraryDirectory)
{
    std::string top = Write("rtl/top.sv",
                            "module top; import cfg_pkg::*; import local_pkg::*; sub u1 (); Foo u2 (); endmodule\n");
    std::string local = Write("rtl/local_pkg.sv", "package local_pkg; endpackage\n");
    Write("lib/cfg_pkg.sv", "package cfg_pkg; endpackage\n");
    // A second declaration of local_pkg, which must stay out of the order because the registered
    // rtl/local_pkg.sv already supplies the unit.
    Write("lib/local_pkg.sv", "package local_pkg; endpackage\n");
    // Only this version of sub imports util_pkg, so lib/util_pkg.sv in the result also shows that
    // a discovered file has its own uses looked up.
    Write("lib/sub.v", "module sub; import util_pkg::*; endmodule\n");
    Write("lib/sub.sv", "module sub; endmodule\n");
    Write("lib/foo.v", "module Foo; endmodule\n");
    Write("lib/util_pkg.sv", "package util_pkg; endpackage\n");
    Write("lib/unused.sv", "module unused; endmodule\n");
    Write("lib/notes.txt", "module text_file; endmodule\n");
    hdl_file_sort::ClearExtensionModes();
    // The order of these calls matters: ".v" is set before ".sv", and sub is expected from sub.v
    // although sub.sv exists too.
    for (const char *ext : {".v", ".sv"}) hdl_file_sort::SetModeOfExtension(ext, 6);
    for (const char *ext : {".vhd", ".vhdl"}) hdl_file_sort::SetModeOfExtension(ext, 9);
    ASSERT_TRUE(hdl_file_sort::AddFile(top.c_str(), "work", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile(local.c_str(), "work", 0, 2));
    // The trailing slash must not show up as a double slash in the discovered paths, or the
    // comparison below fails.
    ASSERT_TRUE(hdl_file_sort::AddLibraryDirectory((Dir("lib") + "/").c_str(), "work"));
    ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
    // Packages precede the files that import them, while instantiated modules may follow: cfg_pkg
    // and local_pkg come before top, util_pkg before sub, and sub and Foo after top. Foo is found
    // in foo.v by ignoring case.
    EXPECT_EQ(RelativeOrder(), "lib/cfg_pkg.sv* rtl/local_pkg.sv rtl/top.sv lib/util_pkg.sv* lib/sub.v* lib/foo.v*");
}

TEST_F(DiscoveryTest, SearchRules)
{
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> lib_files;  // name in lib/, text
        // Holds name and text separated by the first '|': "u.v|module u; endmodule" becomes
        // user/u.v with the text "module u; endmodule".
        const char *user;                                            // the registered file, in user/
        const char *order;
    };
    // An exact file name wins for the Verilog units, then one differing in case. For VHDL, Foo.vhd
    // serves foo but the extension .VHD does not match, and FOO.vhd is taken over foo.vhd because
    // capitals sort first. VHDL entities come before the architecture that instantiates them,
    // unlike Verilog modules.
    const Case cases[] = {
        {"exact_case_first", {{"Foo.v", "module Foo; endmodule"}, {"foo.v", "module foo; endmodule"}},
         "u.v|module u; Foo a (); foo b (); endmodule", "user/u.v lib/Foo.v* lib/foo.v*"},
        {"case_ignored_second", {{"foo.v", "module Foo; endmodule"}}, "u.v|module u; Foo a (); endmodule",
         "user/u.v lib/foo.v*"},
        {"first_extension", {{"foo.v", "module foo; endmodule"}, {"foo.sv", "module foo; endmodule"}},
         "u.v|module u; foo a (); endmodule", "user/u.v lib/foo.v*"},
        {"vhdl_extensions_exact", {{"FOO.VHD", "entity foo is end;"}}, "u.vhd|architecture a of u is begin x : entity work.foo; end;",
         "user/u.vhd"},
        {"vhdl_case_ignored", {{"Foo.vhd", "entity foo is end;"}}, "u.vhd|architecture a of u is begin x : entity work.foo; end;",
         "lib/Foo.vhd* user/u.vhd"},
        {"name_order", {{"foo.vhd", "entity foo is end;"}, {"FOO.vhd", "entity foo is end;"}},
         "u.vhd|architecture a of u is begin x : entity work.foo; end;", "lib/FOO.vhd* user/u.vhd"},
        {"unused_not_registered", {{"unused.v", "module unused; endmodule"}}, "u.v|module u; endmodule", "user/u.v"},
        {"transitive", {{"a.v", "module a; b x (); endmodule"}, {"b.v", "module b; endmodule"}}, "u.v|module u; a x (); endmodule",
         "user/u.v lib/a.v* lib/b.v*"},
        {"used_twice", {{"a.v", "module a; endmodule"}}, "u.v|module u; a x (); a y (); endmodule", "user/u.v lib/a.v*"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both the sorter's state and the files on disk are discarded, since a leftover foo.v from
        // an earlier case could satisfy the next one.
        hdl_file_sort::ResetAll();
        hdlx2_test::RemoveTempDir(_dir);
        mkdir(_dir.c_str(), 0755);
        for (const auto &[name, text] : c.lib_files) Write("lib/" + name, text);
        std::string user = c.user;
        std::string path = Write("user/" + user.substr(0, user.find('|')), user.substr(user.find('|') + 1));
        ASSERT_TRUE(hdl_file_sort::AddFile(path.c_str(), "work", 0, 2));
        // With a null library the directory still serves units wanted in "work", as the expected
        // orders show.
        hdl_file_sort::AddLibraryDirectory(Dir("lib").c_str(), nullptr);
        ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
        EXPECT_EQ(RelativeOrder(), c.order);
    }
}

TEST_F(DiscoveryTest, WhatIsNotSearchedFor)
{
    Write("lib/a.v", "module a; endmodule\n");
    Write("lib/b.v", "module b; endmodule\n");
    Write("other/b.v", "module b; endmodule\n");
    std::string user = Write("user/u.v", "module u; a x (); b y (); endmodule\n");
    // A known unit without library, and a unit of a registered file of another library.
    hdl_file_sort::AddKnownUnit("a", nullptr);
    // Here b is declared only in library "other", yet that is enough to keep lib/b.v out although
    // u.v is in "work".
    ASSERT_TRUE(hdl_file_sort::AddFile(Write("other/b.v", "module b; endmodule\n").c_str(), "other", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile(user.c_str(), "work", 0, 2));
    hdl_file_sort::AddLibraryDirectory(Dir("lib").c_str(), "work");
    ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
    EXPECT_EQ(RelativeOrder(), "other/b.v user/u.v");
    // A further directory alone does not make the next ordering search again.
    Write("more/c.v", "module c; endmodule\n");
    hdl_file_sort::AddLibraryDirectory(Dir("more").c_str(), "work");
    ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
    EXPECT_EQ(RelativeOrder(), "other/b.v user/u.v");
}

TEST_F(DiscoveryTest, RegisteredFilesCompareByExactPath)
{
    // lib/Foo.v is registered; lib/foo.v is another file on a case-sensitive file system.
    std::string upper = Write("lib/Foo.v", "module other; endmodule\n");
    Write("lib/foo.v", "module foo; endmodule\n");
    std::string user = Write("user/u.v", "module u; foo x (); endmodule\n");
    ASSERT_TRUE(hdl_file_sort::AddFile(upper.c_str(), "work", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile(user.c_str(), "work", 0, 2));
    hdl_file_sort::AddLibraryDirectory(Dir("lib").c_str(), "work");
    ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
    EXPECT_EQ(RelativeOrder(), "lib/Foo.v user/u.v lib/foo.v*");
    // With file names that ignore case, lib/foo.v is the registered file.
    hdl_file_sort::ResetAll();
    LineFile::SetCaseInsensitiveFileNames(1);
    ASSERT_TRUE(hdl_file_sort::AddFile(upper.c_str(), "work", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile(user.c_str(), "work", 0, 2));
    hdl_file_sort::AddLibraryDirectory(Dir("lib").c_str(), "work");
    // The result is kept and tested later because a failing ASSERT_TRUE leaves the test at once,
    // which would leave the static file name setting switched on for later tests.
    const unsigned sorted = hdl_file_sort::ResolveAndSort();
    LineFile::SetCaseInsensitiveFileNames(0);
    ASSERT_TRUE(sorted);
    // The candidate lib/foo.v now equals a registered path and is not added again; foo stays
    // unresolved, and ordering still succeeds.
    EXPECT_EQ(RelativeOrder(), "lib/Foo.v user/u.v");
}

// A unit the Verilog reader has analysed already is not looked for.
TEST_F(DiscoveryTest, UnitsOfTheReaderAreNotSearchedFor)
{
    Write("lib/a.v", "module a; endmodule\n");
    Write("lib/b.v", "module b; endmodule\n");
    std::string analysed = Write("analysed/a.v", "module a; endmodule\n");
    std::string user = Write("user/u.v", "module u; a x (); b y (); endmodule\n");
    // Units analysed earlier in the process would otherwise count as present and could suppress
    // the search for b.
    veri_file::Reset();
    ASSERT_TRUE(veri_file::Analyze(analysed.c_str(), VERILOG_2K, "work"));
    ASSERT_TRUE(hdl_file_sort::AddFile(user.c_str(), "work", 0, 2));
    hdl_file_sort::AddLibraryDirectory(Dir("lib").c_str(), "work");
    // Stored so that the reader is reset before the assertion can end the test.
    const unsigned sorted = hdl_file_sort::ResolveAndSort();
    veri_file::Reset();
    ASSERT_TRUE(sorted);
    // Only b is fetched, because a is already in the reader's "work" library.
    EXPECT_EQ(RelativeOrder(), "user/u.v lib/b.v*");
}

TEST_F(DiscoveryTest, DirectoryModesRequiredUnitsAndTheLiblist)
{
    // A per-directory mode for ".v": the discovered file is SystemVerilog 2009 there.
    Write("sv/top.v", "module top; endmodule\n");
    hdl_file_sort::SetModeOfDirectoryExtension(Dir("sv").c_str(), ".v", 4);
    hdl_file_sort::AddLibraryDirectory(Dir("sv").c_str(), "mervel_work");
    // No file is registered here, so the required unit alone triggers the search.
    ASSERT_TRUE(hdl_file_sort::AddRequiredUnit("top", "mervel_work"));
    EXPECT_EQ(hdl_file_sort::ResolveAndSort(), 1u);
    EXPECT_EQ(RelativeOrder(), "sv/top.v*");
    HdlFile *file = nullptr;
    ASSERT_TRUE(hdl_file_sort::GetSortedFile(0, &file));
    EXPECT_EQ(file->GetMode(), 4u);
    EXPECT_STREQ(file->GetLibrary(), "mervel_work");

    // u used in the file's own library L, found only in the directory of liblist library M.
    hdl_file_sort::ResetAll();
    Write("m/u.v", "module u; endmodule\n");
    std::string user = Write("user/x.v", "module x; u i (); endmodule\n");
    hdl_file_sort::AddToLiblist("M");
    hdl_file_sort::AddLibraryDirectory(Dir("m").c_str(), "M");
    ASSERT_TRUE(hdl_file_sort::AddFile(user.c_str(), "L", 0, 2));
    ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
    EXPECT_EQ(RelativeOrder(), "user/x.v m/u.v*");
    ASSERT_TRUE(hdl_file_sort::GetSortedFile(0, &file));
    // The unqualified instance u is recorded against the file's own library first and then against
    // the liblist library.
    EXPECT_EQ(Uses(file), "L.u+instance M.u+instance");
    ASSERT_TRUE(hdl_file_sort::GetSortedFile(1, &file));
    // A discovered file takes the library of the directory that supplied it, M, not the library L
    // of the file using it.
    EXPECT_STREQ(file->GetLibrary(), "M");
}

// The files a Verilog file includes count as its own text when it is ordered.
TEST_F(DiscoveryTest, IncludedUnitsBelongToTheIncluder)
{
    Write("inc/pkg.svh", "package p; endpackage\n");
    std::string wrapper = Write("wrapper.sv", "`include \"inc/pkg.svh\"\n");
    std::string user = Write("user.sv", "module user; import p::*; endmodule\n");
    std::string also = Write("also.sv", "`include \"inc/pkg.svh\"\n");
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    // The include name is relative, so the working directory is moved to the one that contains
    // inc/.
    ASSERT_EQ(chdir(_dir.c_str()), 0);
    ASSERT_TRUE(hdl_file_sort::AddFile(user.c_str(), "work", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile(wrapper.c_str(), "work", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile(also.c_str(), "work", 0, 2));
    ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
    // Both wrapper.sv and also.sv provide p through the include. The one registered first,
    // wrapper.sv, moves ahead of user.sv, and also.sv keeps its place.
    EXPECT_EQ(RelativeOrder(), "wrapper.sv user.sv also.sv");
    ASSERT_EQ(chdir(saved), 0);
}

// Each registration and each ordering makes relative names absolute against the working
// directory of its own call; a working directory cached by the caller is kept.
TEST_F(DiscoveryTest, RelativeNamesFollowTheWorkingDirectoryOfEachCall)
{
    Write("a/x.sv", "module xa; endmodule\n");
    Write("b/x.sv", "module xb; endmodule\n");
    Write("b/lib/u.v", "module u; endmodule\n");
    Write("b/y.sv", "module y; u i (); endmodule\n");
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    // Returns "-" for an index past the end, so a short result fails the comparison instead of
    // dereferencing a null pointer.
    auto absolute = [](unsigned index) {
        HdlFile *file = nullptr;
        return std::string(hdl_file_sort::GetSortedFile(index, &file) ? file->GetAbsolutePath() : "-");
    };
    ASSERT_EQ(chdir(Dir("a").c_str()), 0);
    ASSERT_TRUE(hdl_file_sort::AddFile("x.sv", "work", 0, 2));
    ASSERT_EQ(chdir(Dir("b").c_str()), 0);
    // The same relative name as before, but now it means b/x.sv, so it must become a second file.
    ASSERT_TRUE(hdl_file_sort::AddFile("x.sv", "work", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile("y.sv", "work", 0, 2));
    // This relative directory is also meant from b, where lib/u.v supplies the module that y.sv
    // instantiates.
    hdl_file_sort::AddLibraryDirectory("lib", "work");
    // Nothing is left cached: a fresh cache can be taken.
    EXPECT_EQ(FileSystem::CacheCurrentDirectory(), 1u);
    FileSystem::ClearCurrentDirectory();
    ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
    // Three registered files plus the discovered b/lib/u.v.
    EXPECT_EQ(hdl_file_sort::NumberOfFiles(), 4u);
    EXPECT_EQ(absolute(0), Dir("a/x.sv"));
    EXPECT_EQ(absolute(1), Dir("b/x.sv"));
    EXPECT_EQ(absolute(2), Dir("b/y.sv"));
    EXPECT_EQ(absolute(3), Dir("b/lib/u.v"));
    // A result of 1 shows that ordering left no cached directory behind, and the cache taken here
    // is the one the next registration must keep.
    EXPECT_EQ(FileSystem::CacheCurrentDirectory(), 1u);

    // A working directory cached by the caller stays cached through a registration.
    ASSERT_TRUE(hdl_file_sort::AddFile("y.sv", "other", 0, 2));
    HdlFile *last = LastFile();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::string(last->GetAbsolutePath()), Dir("b/y.sv"));
    // Returns 0 because a directory is already cached, which shows that AddFile did not drop it.
    EXPECT_EQ(FileSystem::CacheCurrentDirectory(), 0u);
    // The cache is dropped before the directory changes back, since it still holds b.
    FileSystem::ClearCurrentDirectory();
    ASSERT_EQ(chdir(saved), 0);
}

} // namespace
