// Library declarations (pattern scoring, normal forms, the best declaration of a file) and
// the user libraries of uselib directives (options, fallbacks and the directory search).
#include <gtest/gtest.h>

#include <string>

#include "Array.h"
#include "LineFile.h"
#include "Strings.h"
#include "VeriUserLibrary.h"
#include "VeriLibrary.h"
#include "VeriLibraryDecl.h"
#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_file.h"

namespace {

// Checks how a source file is matched to a declared library, and how uselib directives set up the
// user library in which units are looked up. The first tests go from single pattern scores to the
// choice among several declarations, then to a whole analysis that uses the choice. The uselib
// tests scan a directive and then inspect VeriUserLibrary::GetPresent(). Declarations and the
// present library are static state that outlives a test, so the tests reset it around their work.
constexpr unsigned V2K = 1;

TEST(PreprocLibrary, PatternScores)
{
    struct Case {
        const char *pattern, *path;
        unsigned score;
    };
    // Rows worth keeping when the matcher changes: '*' and '?' do not cross a '/', "..." spans
    // several directories, and '*' must be able to run past a first ".v" to match "x.v.v". Letter
    // case is ignored for the plain "/R/RTL/Top.V" but counts for "*.V".
    const Case cases[] = {
        {"/r/rtl/top.v", "/r/rtl/top.v", 3},
        {"/r/rtl/*.v", "/r/rtl/top.v", 2},
        {"/r/rtl/", "/r/rtl/a.v", 1},
        {"/r/rtl/", "/r/rtl/sub/a.v", 0},
        {"/r/rtl/.../a.v", "/r/rtl/x/y/a.v", 3},
        {"/r/rtl/.../*.v", "/r/rtl/x/y/a.v", 2},
        {"/R/RTL/Top.V", "/r/rtl/top.v", 3},
        {"/r/rtl/*.V", "/r/rtl/top.v", 0},
        {"/lib/*.v", "/lib/x.v.v", 2},
        {"/lib/*.v", "/lib/x.vh", 0},
        {"/lib/*.v", "/lib/sub/x.v", 0},
        {"/r/*/a.v", "/r/x/a.v", 3},
        {"/r/a?.v", "/r/ab.v", 2},
        {"/r/a?.v", "/r/a/.v", 0},
        {"/r/*", "/r/anything", 2},
        {"/r/*", "/r/sub/anything", 0},
        {"/r/top.v", "/r/top.vh", 0},
        {"/r/top.v", "/r/top", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VeriLibraryDecl::MatchPattern(c.pattern, c.path), c.score) << c.pattern << " vs " << c.path;
}

// Fills a heap Array with Strings::dup copies, so that no element points at a literal. Callers
// pass it straight to a VeriLibraryDecl constructor, and nothing here frees it.
Array *Strs(std::initializer_list<const char *> items)
{
    Array *array = new Array(2);
    for (const char *s : items) array->InsertLast(Strings::dup(s));
    return array;
}

TEST(PreprocLibrary, BestDeclarationOfFile)
{
    ResetReader();
    std::string dir = FreshTempDir("libmap");
    // The declarations take their base directory from this location: relative patterns such as
    // "rtl/top.v" are resolved against the directory of lib.map. The map file itself is not
    // written, as only its path matters.
    LineFileWord map_file = LineFile::Encode((dir + "/lib.map").c_str(), 1);
    MessageCollector collector;
    VeriLibraryDecl::ResetAll();
    VeriLibraryDecl::AddLibraryDecl(new VeriLibraryDecl(Strings::dup("lib1"), Strs({"rtl//**.v"}), nullptr, map_file));
    VeriLibraryDecl::AddLibraryDecl(new VeriLibraryDecl(Strings::dup("lib2"), Strs({"rtl/top.v"}), Strs({"inc"}), map_file));
    VeriLibraryDecl::AddLibraryDecl(new VeriLibraryDecl(Strings::dup("lib3"), Strs({"rtl/"}), nullptr, map_file));
    VeriLibraryDecl::AddLibraryDecl(new VeriLibraryDecl(Strings::dup("lib4"), Strs({"/other/*.v"}), nullptr, map_file));
    VeriLibraryDecl::AddLibraryDecl(new VeriLibraryDecl(Strings::dup("lib5"), Strs({"/other/*.v"}), nullptr, map_file));
    // Three declarations match rtl/top.v: lib1 by "*.v" with 2, lib2 by the exact name with 3 and
    // lib3 by the directory with 1. The highest score wins, not the first declaration.
    VeriLibraryDecl *top = VeriLibraryDecl::GetLibraryDeclOfFile((dir + "/rtl/top.v").c_str(), 0);
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->GetName(), "lib2");
    // The doubled slash and star are folded; the include directory is made absolute.
    VeriLibraryDecl *any = VeriLibraryDecl::GetLibraryDeclOfFile((dir + "/rtl/a.v").c_str(), 0);
    ASSERT_NE(any, nullptr);
    EXPECT_STREQ(any->GetName(), "lib1");
    EXPECT_STREQ((const char *)any->GetPatterns()->At(0), (dir + "/rtl/*.v").c_str());
    EXPECT_STREQ((const char *)top->GetIncludeDirs()->At(0), (dir + "/inc").c_str());
    // The ".txt" ending rules out lib1 and lib2, which leaves the directory pattern of lib3 with
    // score 1.
    VeriLibraryDecl *plain = VeriLibraryDecl::GetLibraryDeclOfFile((dir + "/rtl/a.txt").c_str(), 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->GetName(), "lib3");
    // "rtl/" covers only files directly in that directory. This miss also prepares the lib6 check
    // below, which asks for the same path again after a new declaration.
    EXPECT_EQ(VeriLibraryDecl::GetLibraryDeclOfFile((dir + "/rtl/sub/a.txt").c_str(), 0), nullptr);
    // A library named by the caller wins: no declaration is matched.
    EXPECT_EQ(VeriLibraryDecl::GetLibraryDeclOfFile((dir + "/rtl/top.v").c_str(), 1), nullptr);
    collector.Take();
    VeriLibraryDecl *tie = VeriLibraryDecl::GetLibraryDeclOfFile("/other/x.v", 0);
    ASSERT_NE(tie, nullptr);
    // lib4 and lib5 have the same pattern and both score 2, so the earlier declaration is returned
    // and the tie is reported as an error.
    EXPECT_STREQ(tie->GetName(), "lib4");
    unsigned ties = 0;
    for (const std::string &m : collector.Messages()) ties += m == "E VERI-1359 file '/other/x.v' matched multiple library patterns";
    EXPECT_EQ(ties, 1u);
    // A later declaration is tried for paths that matched nothing before.
    VeriLibraryDecl::AddLibraryDecl(new VeriLibraryDecl(Strings::dup("lib6"), Strs({"rtl/sub/"}), nullptr, map_file));
    VeriLibraryDecl *late = VeriLibraryDecl::GetLibraryDeclOfFile((dir + "/rtl/sub/a.txt").c_str(), 0);
    ASSERT_NE(late, nullptr);
    EXPECT_STREQ(late->GetName(), "lib6");
    EXPECT_EQ(VeriLibraryDecl::IsDeclaredLibraryName("lib6"), 1u);
    VeriLibraryDecl::ResetAll();
    EXPECT_EQ(VeriLibraryDecl::IsDeclaredLibraryName("lib6"), 0u);
}

TEST(PreprocLibrary, DeclarationChoosesLibraryAndIncludeDirs)
{
    ResetReader();
    std::string dir = FreshTempDir("libfile");
    ASSERT_EQ(system(("mkdir -p " + dir + "/rtl " + dir + "/inc").c_str()), 0);
    // The header lies in inc, not beside a.v, so finding it depends on the include directory of
    // the declaration.
    WriteFileAt(dir + "/inc/h.vh", "module h; endmodule\n");
    WriteFileAt(dir + "/rtl/a.v", "`include \"h.vh\"\nmodule a; endmodule\n");
    LineFileWord map_file = LineFile::Encode((dir + "/lib.map").c_str(), 1);
    veri_file::AddLibraryDecl(new VeriLibraryDecl(Strings::dup("mylib"), Strs({"rtl/*.v"}), Strs({"inc"}), map_file));
    MessageCollector collector;
    EXPECT_EQ(veri_file::AnalyzeFileInto((dir + "/rtl/a.v").c_str(), V2K, nullptr), 1u);
    ASSERT_NE(veri_file::GetWorkLibrary(), nullptr);
    EXPECT_STREQ(veri_file::GetWorkLibrary()->GetName(), "mylib");
    unsigned included = 0, errors = 0;
    for (const std::string &m : collector.Messages()) {
        included += m == "I VERI-1328 analyzing included file '" + dir + "/inc/h.vh'";
        // Each message starts with its severity letter, as in "E VERI-1245".
        errors += m[0] == 'E';
    }
    EXPECT_EQ(included, 1u);
    EXPECT_EQ(errors, 0u);
    // A library named by the caller wins, and the declaration's directories are not searched.
    collector.Take();
    // The result is still 1 although h.vh is not found, so the failed include shows only in the
    // messages.
    EXPECT_EQ(veri_file::AnalyzeFileInto((dir + "/rtl/a.v").c_str(), V2K, "given"), 1u);
    EXPECT_STREQ(veri_file::GetWorkLibrary()->GetName(), "given");
    unsigned missing = 0;
    for (const std::string &m : collector.Messages()) missing += m == "E VERI-1245 cannot open include file 'h.vh'";
    EXPECT_EQ(missing, 1u);
    ResetReader();
}

TEST(PreprocLibrary, UselibDirectiveOptions)
{
    ResetReader();
    std::string dir = FreshTempDir("uselib");
    ASSERT_EQ(system(("mkdir -p " + dir + "/lib").c_str()), 0);
    WriteFileAt(dir + "/lib/sub.v", "module sub; endmodule\n");
    WriteFileAt(dir + "/lib/SubTwo.V", "module subtwo; endmodule\n");
    WriteFileAt(dir + "/lib/other.sv", "module other; endmodule\n");
    // The '/' at the end of dir= is there to be dropped: the option name checked below is the path
    // without it. The directive takes its whole line and yields no tokens.
    LexResult result = LexText("`uselib dir=" + dir + "/lib/ libext=.v\nmodule top; sub u(); endmodule\n", V2K);
    EXPECT_EQ(CompactTokens(result), "module top ; sub u ( ) ; endmodule");
    VeriUserLibrary *present = VeriUserLibrary::GetPresent();
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->IsUselibLibrary(), 1u);
    ASSERT_NE(present->GetUselibOptions(), nullptr);
    // Only dir= counts as an option here; libext= is kept apart in GetLibexts().
    ASSERT_EQ(present->GetUselibOptions()->Size(), 1u);
    EXPECT_STREQ(((VeriFileDirLibOption *)present->GetUselibOptions()->At(0))->GetName(), (dir + "/lib").c_str());
    ASSERT_NE(present->GetLibexts(), nullptr);
    EXPECT_STREQ((const char *)present->GetLibexts()->At(0), ".v");
    struct Case {
        const char *name;
        std::string path;  // "" not found
    };
    const Case cases[] = {
        {"sub", dir + "/lib/sub.v"},
        // Found without regard to case, opened under the entry's own spelling.
        {"subtwo", dir + "/lib/SubTwo.V"},
        // .sv is not among the extensions given.
        {"other", ""},
        {"none", ""},
    };
    for (const Case &c : cases) {
        // The returned string belongs to the caller, who releases it with Strings::free. Null
        // means not found and is compared as "".
        char *path = present->FindUnitFile((dir + "/lib").c_str(), c.name);
        EXPECT_EQ(path ? std::string(path) : std::string(), c.path) << c.name;
        Strings::free(path);
    }
    // Without libext= the search tries .v, then .sv.
    ResetReader();
    LexResult plain = LexText("`uselib dir=" + dir + "/lib\n", V2K);
    present = VeriUserLibrary::GetPresent();
    ASSERT_NE(present, nullptr);
    // The directory has other.sv but no other.v, so this lookup succeeds only through the second
    // default extension.
    char *other = present->FindUnitFile((dir + "/lib").c_str(), "other");
    EXPECT_EQ(other ? std::string(other) : std::string(), dir + "/lib/other.sv");
    Strings::free(other);
    ResetReader();
}

TEST(PreprocLibrary, UselibFallbacks)
{
    // "=" without an option word and no command-line library: as `nouselib.
    ResetReader();
    // The error must not let the rest of the line through: x appears in no token, and scanning
    // resumes with the wire on the next line.
    LexResult bad = LexText("`uselib =x\nwire w;\n", V2K);
    EXPECT_EQ(MessagesWith(bad, "E VERI-1137 syntax error near '='").size(), 1u) << bad.Messages();
    EXPECT_EQ(CompactTokens(bad), "wire w ;");
    // Checked first, because the equality below would also hold for two null pointers.
    ASSERT_NE(VeriUserLibrary::GetPresent(), nullptr);
    EXPECT_EQ(VeriUserLibrary::GetPresent(), VeriUserLibrary::GetCommandLine());
    EXPECT_EQ(VeriUserLibrary::GetPresent()->IsUselibLibrary(), 0u);
    // A uselib without options falls back to the command-line library when there is one.
    LexResult empty = LexText("`uselib dir=a\n`nouselib\n`uselib\n", V2K);
    // The text first selects dir=a, so equality here shows that the later directives replaced that
    // library.
    EXPECT_EQ(VeriUserLibrary::GetPresent(), VeriUserLibrary::GetCommandLine());
    // lib= does not mix with the other options.
    ResetReader();
    LexResult mix = LexText("`uselib lib=work file=x.v\n", V2K);
    EXPECT_EQ(MessagesWith(mix, "E VERI-1388 illegal use of `uselib directive : cannot mix lib with file|dir|libext").size(), 1u)
        << mix.Messages();
    // A // comment ends the directive; the next line is source again.
    ResetReader();
    LexResult comment = LexText("`uselib dir=d // the library\nwire v;\n", V2K);
    // The words after "//" must not come out as tokens, and the newline must still end the
    // directive.
    EXPECT_EQ(CompactTokens(comment), "wire v ;");
    ResetReader();
}

}  // namespace
