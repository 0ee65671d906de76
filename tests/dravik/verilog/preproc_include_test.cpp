// `include: the search order of the include file, the messages around an included file,
// files that include themselves, the depth limit and the directive's own syntax.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "RuntimeVariables.h"
#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_file.h"

namespace {

constexpr unsigned V2K = 1;

TEST(PreprocInclude, SearchOrder)
{
    // Each place holds a file "pick.vh" whose one word says where it is.
    std::string root = FreshTempDir("search");
    std::string includer_dir = root + "/src", inc1 = root + "/inc1", inc2 = root + "/inc2";
    std::string cwd_dir = root + "/cwd";
    ASSERT_EQ(system(("mkdir -p " + includer_dir + " " + inc1 + " " + inc2 + " " + cwd_dir).c_str()), 0);
    // The current directory is one of the places: the test works in a directory of its own.
    char saved_cwd[4096];
    ASSERT_NE(getcwd(saved_cwd, sizeof saved_cwd), nullptr);
    ASSERT_EQ(chdir(cwd_dir.c_str()), 0);
    const std::string cwd_name = "pick.vh";
    struct Case {
        unsigned ansi;
        bool in_includer, in_cwd, in_inc1, in_inc2;
        const char *tokens;
    };
    const Case cases[] = {
        {1, true, true, true, true, "includer"},
        {0, true, true, true, true, "cwd"},
        {1, false, true, true, true, "cwd"},
        {1, false, false, true, true, "inc1"},
        {1, false, false, false, true, "inc2"},
        {0, true, false, false, false, ""},
    };
    for (const Case &c : cases) {
        ResetReader();
        unlink((includer_dir + "/" + cwd_name).c_str());
        unlink(cwd_name.c_str());
        unlink((inc1 + "/" + cwd_name).c_str());
        unlink((inc2 + "/" + cwd_name).c_str());
        if (c.in_includer) WriteFileAt(includer_dir + "/" + cwd_name, "includer\n");
        if (c.in_cwd) WriteFileAt(cwd_name, "cwd\n");
        if (c.in_inc1) WriteFileAt(inc1 + "/" + cwd_name, "inc1\n");
        if (c.in_inc2) WriteFileAt(inc2 + "/" + cwd_name, "inc2\n");
        std::string top = includer_dir + "/top.v";
        WriteFileAt(top, "`include \"" + cwd_name + "\"\n");
        veri_file::AddIncludeDir(inc1.c_str());
        veri_file::AddIncludeDir((inc2 + "///").c_str());
        RuntimeVariables::SetInt("veri_include_ansi_file_search", c.ansi);
        LexResult result = LexFile(top, V2K);
        EXPECT_EQ(CompactTokens(result), c.tokens) << "ansi " << c.ansi << " includer " << c.in_includer;
        if (!*c.tokens) {
            EXPECT_EQ(MessagesWith(result, "E VERI-1245 cannot open include file").size(), 1u);
        }
    }
    EXPECT_EQ(chdir(saved_cwd), 0);
    RuntimeVariables::SetInt("veri_include_ansi_file_search", 1);
    ResetReader();
}

TEST(PreprocInclude, MessagesAndRestOfLine)
{
    ResetReader();
    std::string dir = FreshTempDir("messages");
    WriteFileAt(dir + "/inner.vh", "b\n");
    WriteFileAt(dir + "/top.v", "a\n`define NAME \"inner.vh\"\n`include `NAME c\nd\n`include inner.vh\ne\n");
    LexResult result = LexFile(dir + "/top.v", V2K);
    // Without quotes nothing is included and the words are read as source.
    EXPECT_EQ(CompactTokens(result), "a b c d inner . vh e");
    std::vector<std::string> want = {
        "C VERI-1482 Analyzing Verilog file '" + dir + "/top.v'",
        "I VERI-1328 analyzing included file '" + dir + "/inner.vh'",
        "I VERI-2320 back to file '" + dir + "/top.v'",
        "W VERI-2059 `include directive is not isolated on its own line",
        "E VERI-1055 incorrect use of predefined macro 'include'; expected '\"<filename>\"'",
    };
    EXPECT_EQ(result.messages, want);
    // The included file's tokens carry its own lines; the includer's resume after it.
    ASSERT_EQ(result.tokens.size(), 8u);
    EXPECT_EQ(result.tokens[1].first_line, 1);
    EXPECT_EQ(result.tokens[3].first_line, 4);
}

// `__FILE__ and `__LINE__ name the place of their use: in a header its own name and line, in
// a macro defined by a header the includer's; an `include in a macro body reads the file.
TEST(PreprocInclude, PlacesOfPredefinedMacros)
{
    std::string dir = FreshTempDir("places");
    WriteFileAt(dir + "/h.vh", "\n`__LINE__ `__FILE__\n`define HERE `__LINE__ `__FILE__\n");
    WriteFileAt(dir + "/v.vh", "`define HV 9\n");
    WriteFileAt(dir + "/top.v", "`include \"h.vh\"\n`HERE\n`define INC `include \"v.vh\"\n`INC\n`HV\n");
    ResetReader();
    LexResult result = LexFile(dir + "/top.v", V2K);
    EXPECT_EQ(CompactTokens(result), "2 \"" + dir + "/h.vh\" 2 \"" + dir + "/top.v\" 9") << result.Messages();
    EXPECT_TRUE(MessagesWith(result, "E ").empty()) << result.Messages();
}

TEST(PreprocInclude, SelfIncludeRefused)
{
    ResetReader();
    std::string dir = FreshTempDir("self");
    // Directly, through another file, through a spelling that differs from the first, and
    // through another spelling of a file further down the include stack.
    WriteFileAt(dir + "/self.v", "a\n`include \"self.v\"\nb\n");
    WriteFileAt(dir + "/ping.vh", "p\n`include \"pong.vh\"\n");
    WriteFileAt(dir + "/pong.vh", "q\n`include \"ping.vh\"\n");
    WriteFileAt(dir + "/loop.v", "`include \"ping.vh\"\n");
    WriteFileAt(dir + "/dots.v", "x\n`include \"./dots.v\"\n");
    WriteFileAt(dir + "/spell.v", "`include \"sa.vh\"\n");
    WriteFileAt(dir + "/sa.vh", "s\n`include \"sb.vh\"\n");
    WriteFileAt(dir + "/sb.vh", "t\n`include \"./sa.vh\"\n");
    // The file read counts, not the one `line names: a file naming itself another and
    // including itself twice (each level twice more, without end), and a file naming another
    // that it then includes (not being read, so it is read).
    const std::string other = "`line 1 \"" + dir + "/other.vh\" 0\n";
    WriteFileAt(dir + "/renamed.v", "r\n" + other + "`include \"renamed.v\"\n`include \"renamed.v\"\n");
    WriteFileAt(dir + "/names.v", other + "`include \"other.vh\"\nz\n");
    WriteFileAt(dir + "/other.vh", "o\n");
    // A cycle through files whose guard macro is defined when they are included again ends at
    // the guards; a guard defined only after the include does not stop it.
    WriteFileAt(dir + "/guard.v", "`include \"ga.vh\"\n");
    WriteFileAt(dir + "/ga.vh", "`ifndef GA\n`define GA\ng\n`include \"gb.vh\"\n`endif\n");
    WriteFileAt(dir + "/gb.vh", "// header\n/* of gb */ `ifndef GB\n`define GB\nh\n`include \"ga.vh\"\n`endif\n");
    WriteFileAt(dir + "/late.v", "`ifndef LATE\n`include \"late.v\"\n`define LATE\n`endif\nl\n");
    struct Case {
        const char *file;
        const char *tokens;
        size_t refusals;
    };
    const Case cases[] = {{"self.v", "a b", 1}, {"loop.v", "p q", 1},    {"dots.v", "x", 1},
                          {"spell.v", "s t", 1}, {"renamed.v", "r", 2}, {"names.v", "o z", 0},
                          {"guard.v", "g h", 0}, {"late.v", "l", 1}};
    for (const Case &c : cases) {
        ResetReader();
        LexResult result = LexFile(dir + "/" + c.file, V2K);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.file;
        EXPECT_EQ(MessagesWith(result, "E VERI-1801 recursive `include via file").size(), c.refusals)
            << c.file << "\n" << result.Messages();
    }
}

TEST(PreprocInclude, DepthLimit)
{
    ResetReader();
    std::string dir = FreshTempDir("depth");
    for (int i = 0; i < 5; i++)
        WriteFileAt(dir + "/d" + std::to_string(i) + ".vh",
                    std::string("w") + std::to_string(i) + "\n`include \"d" + std::to_string(i + 1) + ".vh\"\n");
    WriteFileAt(dir + "/d5.vh", "w5\n");
    RuntimeVariables::SetInt("veri_nested_include_file_depth_limit", 3);
    LexResult result = LexFile(dir + "/d0.vh", V2K);
    RuntimeVariables::SetInt("veri_nested_include_file_depth_limit", 0);
    EXPECT_EQ(CompactTokens(result), "w0 w1 w2 w3");
    EXPECT_EQ(MessagesWith(result, "E VERI-2589 nested `include file depth limit 3 was exceeded").size(), 1u)
        << result.Messages();
    // Without a limit the chain is read to its end.
    ResetReader();
    LexResult all = LexFile(dir + "/d0.vh", V2K);
    EXPECT_EQ(CompactTokens(all), "w0 w1 w2 w3 w4 w5");
}

}  // namespace
