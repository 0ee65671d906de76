// The inputs of the Verilog file scan: include search and include failures, macros across
// files, long macro chains and expansions, input that fails, tokens longer than a buffer.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Array.h"
#include "LineFile.h"
#include "Protect.h"
#include "Strings.h"
#include "file_sort_veri_lex.h"
#include "RuntimeVariables.h"
#include "dravik/util/message_recorder.h"
#include "file_sort_helpers.h"
#include "test_tmpdir.h"

namespace {

class VeriInputsTest : public FileSortDiskTest {
protected:
    // Registers a file of the temporary directory (read from the disk).
    HdlFile *Register(const std::string &path, unsigned mode = 6)
    {
        if (!hdl_file_sort::AddFile(path.c_str(), "work", mode, 2)) return nullptr;
        return LastFile();
    }
};

// An include is searched beside the including file, then as given, then in the include
// directories, in this order.
TEST_F(VeriInputsTest, IncludeSearchOrder)
{
    struct Case {
        bool beside, cwd, incdir;
        const char *include;
        const char *declares;
    };
    const Case cases[] = {
        {true, true, true, "`include \"a.vh\"", "module:from_beside"},
        {false, true, true, "`include \"a.vh\"", "module:from_cwd"},
        {false, false, true, "`include \"a.vh\"", "module:from_incdir"},
        {true, true, true, "`include <a.vh>", "module:from_beside"},
        {false, false, true, "`include <a.vh>", "module:from_incdir"},
    };
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(_dir.c_str()), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.include);
        hdl_file_sort::ResetAll();
        unlink((_dir + "/b/a.vh").c_str());
        unlink((_dir + "/a.vh").c_str());
        unlink((_dir + "/inc/a.vh").c_str());
        if (c.beside) Write("b/a.vh", "module from_beside; endmodule\n");
        if (c.cwd) Write("a.vh", "module from_cwd; endmodule\n");
        if (c.incdir) Write("inc/a.vh", "module from_incdir; endmodule\n");
        std::string top = Write("b/top.v", std::string(c.include) + "\n");
        hdl_file_sort::AddIncludeDir((_dir + "/inc").c_str());
        HdlFile *file = Register(top);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), c.declares);
    }
    ASSERT_EQ(chdir(saved), 0);
}

TEST_F(VeriInputsTest, IncludedTextCountsAsTheIncludersAndGuardsWork)
{
    Write("inc/types.svh", "`ifndef TYPES_SVH\n`define TYPES_SVH\ntypedef int word_t;\n`endif\n");
    Write("inc/defs.svh", "`ifndef DEFS_SVH\n`define DEFS_SVH\n`include \"types.svh\"\n`define CFG cfg_pkg\n`endif\n");
    Write("inc/a.vh", "`ifndef A_VH\n`define A_VH\n`include \"b.vh\"\n`endif\n");
    Write("inc/b.vh", "`ifndef B_VH\n`define B_VH\n`include \"a.vh\"\nmodule from_b; endmodule\n`endif\n");
    std::string top = Write("top.sv",
                            "`include \"defs.svh\"\n`include \"defs.svh\"\n`include \"a.vh\"\n"
                            "module top; import `CFG::*; endmodule\n");
    hdl_file_sort::AddIncludeDir((_dir + "/inc").c_str());
    HdlFile *file = Register(top);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "class:word_t module:from_b module:top");
    EXPECT_EQ(Uses(file), "work.cfg_pkg+package+class");
    EXPECT_EQ(Messages(), "");
}

TEST_F(VeriInputsTest, IncludeFailures)
{
    struct Case {
        const char *name;
        const char *text;
        const char *messages;  // "ID text" lines
    };
    const Case cases[] = {
        {"missing", "module m;\n`include \"nowhere.vh\"\nendmodule\n",
         "SORT-1015 cannot open include file 'nowhere.vh'\n"},
        {"skipped_branch", "`ifdef X\n`include \"nowhere.vh\"\n`endif\n", ""},
        {"cut_off_name", "`include ", "SORT-1015 cannot open include file ''\n"},
        {"no_name", "`include foo\nmodule m; endmodule\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        hdl_file_sort::ResetAll();
        RecordedMessages().clear();
        EXPECT_NE(Register(Write(std::string(c.name) + ".sv", c.text)), nullptr);
        EXPECT_EQ(Messages(), c.messages);
    }
    // The line of the include directive.
    hdl_file_sort::ResetAll();
    RecordedMessages().clear();
    Register(Write("line.sv", "\n\n`include \"nowhere.vh\"\n"));
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), 3u);
}

// A file that includes itself is read again until the nesting bound; that open counts as
// failed, the recursion is reported once at the directive and the scan goes on after the
// first include.
TEST_F(VeriInputsTest, SelfIncludeEndsWithOneRecursionError)
{
    std::string self = Write("self.sv", "module self_m;\n`include \"self.sv\"\nendmodule\nmodule after_m; endmodule\n");
    HdlFile *file = Register(self);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(CountMessages("SORT-1017"), 1u) << Messages();
    EXPECT_EQ(Messages(), "SORT-1017 recursive `include statement in file 'self.sv'\n");
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), 2u);
    EXPECT_NE(Declares(file).find("module:after_m"), std::string::npos) << Declares(file);
    EXPECT_EQ(Declares(file).rfind("module:self_m", 0), 0u);
}

// A chain of distinct files deeper than the bound: the include that is too deep fails with
// the hint at too many nested includes.
TEST_F(VeriInputsTest, DeepIncludeChainEndsAtTheBound)
{
    const unsigned depth = 250;
    for (unsigned i = 0; i < depth; i++)
        Write(std::string("chain/f") + std::to_string(i) + ".vh",
              std::string("`include \"f") + std::to_string(i + 1) + ".vh\"\nmodule m" + std::to_string(i) + "; endmodule\n");
    std::string top = Write("chain/top.sv", "`include \"f0.vh\"\nmodule top; endmodule\n");
    HdlFile *file = Register(top);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(CountMessages("SORT-1015"), 1u) << Messages();
    EXPECT_EQ(CountMessages("SORT-1016"), 1u) << Messages();
    EXPECT_EQ(CountMessages("SORT-1017"), 0u);
    EXPECT_NE(Declares(file).find("module:top"), std::string::npos);
    EXPECT_NE(Declares(file).find("module:m0"), std::string::npos);
    EXPECT_EQ(Declares(file).find("module:m249"), std::string::npos);
}

TEST_F(VeriInputsTest, SourceMacrosEndWithTheirFileUnlessTheScopeKeepsThem)
{
    std::string one = Write("one.sv", "`define SUB sub\n`define TWO a \\\n  b\nmodule one; endmodule\n");
    std::string two = Write("two.sv", "module two; `SUB u1 (); endmodule\n");
    ASSERT_TRUE(hdl_file_sort::AddFile(one.c_str(), "work", 6, 2));
    EXPECT_EQ(hdl_file_sort::GetMacroValue("SUB"), nullptr);
    ASSERT_TRUE(hdl_file_sort::AddFile(two.c_str(), "work", 6, 2));
    EXPECT_EQ(Uses(LastFile()), "work.u1+instance");  // the reference gave nothing

    hdl_file_sort::ResetAll();
    ASSERT_TRUE(hdl_file_sort::AddFile(one.c_str(), "work", 6, 0));
    EXPECT_STREQ(hdl_file_sort::GetMacroValue("TWO"), "a \n  b");
    ASSERT_TRUE(hdl_file_sort::AddFile(two.c_str(), "work", 6, 0));
    // The files share their macros: the one defined by the other file is a use of it.
    EXPECT_EQ(Uses(LastFile()), "work.SUB+macro work.sub+instance");

    // Command-line macros reach every file and survive an undef in the source.
    hdl_file_sort::ResetAll();
    hdl_file_sort::DefineCommandLineMacro("C", "1", nullptr);
    std::string undef = Write("undef.sv", "`undef C\n`ifdef C\nmodule kept; endmodule\n`endif\n");
    ASSERT_TRUE(hdl_file_sort::AddFile(undef.c_str(), "work", 6, 2));
    EXPECT_EQ(Declares(LastFile()), "module:kept");
}

// Forty macros each naming the one before twice expand to 2^39 long names: the expansion is
// bounded, the references after the bound give nothing, and the next module is seen.
TEST_F(VeriInputsTest, DoublingMacrosAreBounded)
{
    for (unsigned limit : {0u, 65536u}) {
        SCOPED_TRACE(limit);
        hdl_file_sort::ResetAll();
        RuntimeVariables::Reset();
        if (limit) RuntimeVariables::DeclareInt("veri_max_macro_expansion_size", limit);
        std::string text = std::string("`define M0 ") + std::string(200, 'x') + "\n";
        for (unsigned i = 1; i < 40; i++)
            text += std::string("`define M") + std::to_string(i) + " `M" + std::to_string(i - 1) + " `M" + std::to_string(i - 1) + "\n";
        text += "module m; `M39 endmodule\nmodule next_m; endmodule\n";
        HdlFile *file = ScanText(text, 6, "double.sv");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), "module:m module:next_m");
    }
    RuntimeVariables::Reset();
}

// The same with pastes expanded early: the rounds of early expansion are bounded too.
TEST_F(VeriInputsTest, DoublingPastesExpandedEarlyAreBounded)
{
    RuntimeVariables::Reset();
    RuntimeVariables::DeclareInt("veri_max_macro_expansion_size", 65536);
    RuntimeVariables::SetInt("veri_expand_concatenated_macros_early", 1);
    std::string text = "`define D0 x\n";
    for (unsigned i = 1; i < 40; i++)
        text += std::string("`define D") + std::to_string(i) + " a```D" + std::to_string(i - 1) + "```D" + std::to_string(i - 1) + "\n";
    text += "`define S sub\nmodule m; `D39 endmodule\nmodule next_m; pre```S u1 (); endmodule\n";
    HdlFile *file = ScanText(text, 6, "early.sv");
    RuntimeVariables::Reset();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:m module:next_m");
}

// A macro read to its end is no longer active: used one after another far more often than an
// expansion may nest, and besides a recursive one cut at its bound, it names every unit.
TEST_F(VeriInputsTest, FinishedExpansionsAreNotActive)
{
    std::string text = "`define R `R x\n`define N(i) m``i\nmodule `N(r); `R endmodule\n";
    std::string expected = "module:mr";
    for (unsigned i = 0; i < 300; i++) {
        text += "module `N(" + std::to_string(i) + "); endmodule\n";
        expected += " module:m" + std::to_string(i);
    }
    HdlFile *file = ScanText(text, 6, "sequential.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), expected);
}

// A body ending with a use of itself that the loop check does not see (an open string hides
// it) is read to its end before each use: the uses, none read from the file, stop at the
// expansion bound (they ran without end) and the next module is seen. Uses read from the
// file each start the bound again, on one line too.
TEST_F(VeriInputsTest, UsesAtTheEndOfTheirOwnExpansionAreBounded)
{
    HdlFile *tail = ScanText("`define R x \" \\\n `R\nmodule m; `R endmodule\nmodule next_m; endmodule\n", 6, "tail.sv");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(Declares(tail), "module:m module:next_m");
    std::string text = "`define N(i) module m``i; wire " + std::string(10000, 'w') + "; endmodule\n";
    std::string expected;
    for (unsigned i = 0; i < 2000; i++) {
        text += "`N(" + std::to_string(i) + ") ";
        expected += std::string(i ? " " : "") + "module:m" + std::to_string(i);
    }
    HdlFile *wide = ScanText(text + "\n", 6, "wide.sv");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(Declares(wide), expected);
}

// A macro of many formals finds each name of its body among them by a table: the first of a
// repeated formal, no formal for a longer name, and the formals of a short list alike.
TEST_F(VeriInputsTest, ManyFormalsAreFoundByName)
{
    std::string formals, actuals;
    for (unsigned i = 0; i < 20; i++) {
        formals += "a" + std::to_string(i) + ", ";
        actuals += "s" + std::to_string(i) + ", ";
    }
    const std::string text = "`define M(" + formals + "a3) a3 u3 (); a19 u19 (); a1x u1x ();\n"
                             "`define S(a, b) b ub (); ab uab ();\n"
                             "module m;\n  `M(" + actuals + "s20)\n  `S(x, y)\nendmodule\n";
    HdlFile *file = ScanText(text, 6, "formals.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Uses(file), "work.s3+instance work.s19+instance work.a1x+instance work.y+instance work.ab+instance");
}

// A chain of 100,000 macros, each naming the one before, is checked and expanded on an
// explicit stack.
TEST_F(VeriInputsTest, LongMacroChain)
{
    const unsigned count = 100000;
    std::string text = "`define M0 sub\n";
    for (unsigned i = 1; i < count; i++) text += std::string("`define M") + std::to_string(i) + " `M" + std::to_string(i - 1) + "\n";
    text += std::string("module m; `M") + std::to_string(count - 1) + " u1 (); endmodule\nmodule next_m; endmodule\n";
    HdlFile *file = ScanText(text, 6, "chain.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:m module:next_m");
    EXPECT_EQ(Uses(file), "work.sub+instance");
}

// Macro arguments and definition bodies over many lines are collected in time linear in their
// length (each piece once, not the text so far again with every line).
TEST_F(VeriInputsTest, LongArgumentListsAndBodies)
{
    const unsigned lines = 200000;
    std::string many_lines;
    for (unsigned i = 0; i < lines; i++) many_lines += " \n";
    HdlFile *file = ScanText("`define M(a) a u1 ();\nmodule m; `M(" + many_lines + "sub" + many_lines + ") endmodule\n"
                             "module next_m; endmodule\n", 6, "args.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:m module:next_m");
    EXPECT_EQ(Uses(file), "work.sub+instance");
    std::string continued;
    for (unsigned i = 0; i < lines; i++) continued += " \\\n";
    file = ScanText("`define B" + continued + " sub\nmodule m; `B u1 (); endmodule\nmodule next_m; endmodule\n", 6,
                    "body.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:m module:next_m");
    EXPECT_EQ(Uses(file), "work.sub+instance");
}

// A UDP table's run of 200,000 value characters is read in time linear in its length (it was
// once read again from each of its characters, looking for a glued macro name).
TEST_F(VeriInputsTest, LongRunInATable)
{
    HdlFile *file = ScanText("primitive p(o, a); output o; input a; table " + std::string(200000, 'x') +
                                 " : 0; endtable endprimitive\nmodule next_m; endmodule\n",
                             6, "table.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "primitive:p module:next_m");
}

// A list of 100,000 instances of one module: the recogniser goes from one instance to the
// next in a loop, not a call deeper per instance.
TEST_F(VeriInputsTest, LongInstanceList)
{
    const unsigned count = 100000;
    std::string text = "module m; sub ";
    for (unsigned i = 0; i < count; i++) text += std::string(i ? ", u" : "u") + std::to_string(i) + " (a)";
    HdlFile *file = ScanText(text + ";\nendmodule\nmodule next_m; endmodule\n", 6, "list.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:m module:next_m");
    const Array *uses = file->GetDependencies();
    ASSERT_NE(uses, nullptr);
    EXPECT_EQ(uses->Size(), count);
    for (unsigned i = 0; i < uses->Size(); i++)
        ASSERT_STREQ(((const FileDependency *)uses->At(i))->GetPrimaryUnit(), "sub") << i;
}

// Macro calls nested 50,000 deep in one another's arguments are gathered in place (the text
// read so far was once copied for every piece added); the units around them are found.
TEST_F(VeriInputsTest, DeeplyNestedMacroArguments)
{
    const unsigned count = 50000;
    std::string nested = "`define F(x) x\nmodule m; ";
    for (unsigned i = 0; i < count; i++) nested += "`F(";
    nested += "1" + std::string(count, ')') + "; endmodule\nmodule next_m; endmodule\n";
    HdlFile *file = ScanText(nested, 6, "nested.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:m module:next_m");
}

// A stream that turns bad ends the file's scan with an error; what was found stays.
TEST_F(VeriInputsTest, FailingInputEndsTheScanKeepingWhatWasFound)
{
    std::string text = std::string("module first; endmodule\n") + std::string(20000, ' ') + "\nmodule second; endmodule\n";
    ServeFailingFile("bad.sv", text, 1);
    ASSERT_TRUE(hdl_file_sort::AddFile("bad.sv", "work", 6, 2));
    EXPECT_EQ(Declares(LastFile()), "module:first");
    EXPECT_EQ(Messages(), " input in flex scanner failed\n");
    // The next file is scanned as usual.
    EXPECT_EQ(Declares(ScanText("module third; endmodule", 6, "good.sv")), "module:third");

    // The fault at the end of the first block read (8192 characters): a token ended before it
    // is seen, and the recogniser sees the end after it; a token it cuts is not seen.
    struct Case {
        const char *name;
        const char *before;  // the last characters of the first block
        const char *uses;
    };
    const Case cases[] = {
        {"after_a_name", "class C extends B  ", "work.B+class"},
        {"after_punctuation", "class C extends P::B;  ", "work.P+package work.B+class"},
        {"in_a_name", "class C extends Ba", "-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        hdl_file_sort::ResetAll();
        RecordedMessages().clear();
        const std::string before = c.before;
        ServeFailingFile("cut.sv", std::string(8192 - before.size(), ' ') + before + "se; endclass\n", 1);
        ASSERT_TRUE(hdl_file_sort::AddFile("cut.sv", "work", 6, 2));
        EXPECT_EQ(Declares(LastFile()), "class:C");
        EXPECT_EQ(Uses(LastFile()), c.uses);
        EXPECT_EQ(Messages(), " input in flex scanner failed\n");
    }
}

// Tokens and texts longer than a buffer.
TEST_F(VeriInputsTest, LongTokensAndLongPushBack)
{
    std::string big(600000, 'a');
    HdlFile *file = ScanText("module m; initial $display(\"" + big + "\"); endmodule\nmodule n; endmodule\n", 6, "s.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:m module:n");
    file = ScanText("`define BIG " + big + "_t\nmodule m; `BIG u1 (); endmodule\n", 6, "p.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Uses(file), "work." + big + "_t+instance");
}

// Envelope and region handlers of protected text: what the scan hands over and scans back.
class RecordingProtect : public Protect {
public:
    explicit RecordingProtect(const char *plain) : _plain(plain) {}
    unsigned AddDirective(const char *name, const char *value, unsigned common, unsigned tool, unsigned no_merge,
                          unsigned control) override
    {
        added += std::string(name) + "=" + value + (common ? " common" : "") + (tool ? " tool" : "") +
                 (no_merge ? " first" : "") + (control ? " control" : "") + "\n";
        return 1;
    }
    char *Decrypt() override { return Strings::dup(_plain); }
    unsigned DecryptDataBlock(const char *data, char *destination, unsigned length) override
    {
        added += std::string("region=") + data + "\n";
        unsigned n = (unsigned)Strings::len(_plain);
        if (n > length) n = length;
        memcpy(destination, _plain, n);
        return n;
    }
    std::string added;

private:
    const char *_plain;
};

TEST_F(VeriInputsTest, ProtectedTextGoesToItsHandlers)
{
    RecordingProtect envelope("module from_envelope; endmodule\n");
    RecordingProtect region("module from_region; endmodule\n");
    file_sort_veri_lex::SetProtectHandlers(&envelope, &region);
    HdlFile *file = ScanText("`pragma protect begin_protected\n"
                             "`pragma protect author = \"me\", encrypt_agent = \"tool\"\n"
                             "`pragma protect begin_toolblock\n"
                             "`pragma protect control x = 1\n"
                             "`pragma protect end_toolblock\n"
                             "`pragma protect key_block\n"
                             "QUJD\n"
                             "`pragma protect data_block\n"
                             "REVG\n"
                             "`pragma protect end_protected\n"
                             "module after_envelope; endmodule\n"
                             "`protected\nSECRET\n`endprotected\n"
                             "module after_region; endmodule\n",
                             6, "protected.sv");
    file_sort_veri_lex::SetProtectHandlers(nullptr, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:from_envelope module:after_envelope module:from_region module:after_region");
    EXPECT_EQ(envelope.added, "author=\"me\" first\nencrypt_agent=\"tool\"\nx=1 tool first control\n"
                              "key_block=QUJD\n\ndata_block=REVG\n\n");
    EXPECT_EQ(region.added, "region=\nSECRET\n\n");
    EXPECT_EQ(Messages(), "");
    // Without handlers protected text is skipped whole.
    file = ScanText("`pragma protect begin_protected\nmodule hidden; endmodule\n`pragma protect end_protected\n"
                    "// pragma protect begin_protected\nmodule hidden2; endmodule\n// pragma protect end_protected\n"
                    "`protected\nmodule hidden3; endmodule\n`endprotected\nmodule shown; endmodule\n",
                    6, "skipped.sv");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Declares(file), "module:shown");
}

} // namespace
