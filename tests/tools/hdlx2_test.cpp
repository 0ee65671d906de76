// Runs the hdlx2 binary on fixtures and on the shipped examples, and checks its exit status
// and what it prints on standard output and standard error.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// Runs the command-line program on tables of argument lists or small source texts, where each row
// states the outcome it must give. A row becomes an argument vector, goes through RunKernel, and
// the captured status, out and err are compared with the row: by exact text where the whole output
// is known, by search where other messages may stand beside the expected one. The rows expect
// status 2 for a refused command line, 1 for a reported error and 0 otherwise, warnings included.
// Generated sources are written and closed before the run that reads them. The tests share only
// the constants and the one helper defined here.
const std::string kData = HDLX2_TEST_DATA_DIR;
const std::string kExamples = std::string(HDLX2_SOURCE_DIR) + "/examples";

// Builds the line without its newline, so the same text serves a search for one line and, with
// "\n" added by the caller, a comparison of the whole standard output. The wording must follow the
// program's message to the letter, since several tests compare it exactly.
std::string AnalyzingLine(const std::string &path)
{
    return "-- Analyzing Verilog file '" + path + "' (VERI-1482)";
}

// Read by two tests: the help text must list each name, and each name must be accepted with -m and
// with --mode=. A mode added to the program is covered by both once it is added here.
const char *const kModeNames[] = {"v95", "v2001", "sv2005", "sv2009", "sv2012", "sv2017", "ams"};

// A refused command line must give status 2, its own message and the usage line on standard error,
// and an empty standard output. The empty output is what shows that no file was read, because the
// analysing line of a file goes there.
TEST(Hdlx2Tool, UsageErrorsExitWithTwoAndAnalyseNothing)
{
    // A readable file stands in the rows about bad options and values, so a missing input cannot
    // be the reason for the refusal.
    const std::string file = kData + "/clean.v";
    struct Case {
        std::vector<std::string> args;
        const char *message;
    };
    // The quoted part of each message shows how the argument was split. "--mode-x=sv2017" is
    // reported as '--mode-x', without its value, and "-D=1" leaves "=1" after the option, so the
    // macro name before the '=' is empty and is shown as ''. Mode names are case sensitive, hence
    // the refusal of SV2017. The last row fixes that an unknown option is still an error when
    // --help follows it.
    const Case cases[] = {
        {{}, "hdlx2: no input file"},
        {{"-m", "sv2017"}, "hdlx2: no input file"},
        {{"--bogus", file}, "hdlx2: unknown option '--bogus'"},
        {{"--mode-x=sv2017", file}, "hdlx2: unknown option '--mode-x'"},
        {{"-x", file}, "hdlx2: unknown option '-x'"},
        {{file, "-m"}, "hdlx2: option '-m' needs a value"},
        {{"--work"}, "hdlx2: option '--work' needs a value"},
        {{"--mode=", file}, "hdlx2: option '--mode' needs a value"},
        {{"-I", "", file}, "hdlx2: option '-I' needs a value"},
        {{"-m", "sv2023", file}, "hdlx2: unknown analysis mode 'sv2023'"},
        {{"--mode=SV2017", file}, "hdlx2: unknown analysis mode 'SV2017'"},
        {{"-D", "9LIVES", file}, "hdlx2: bad macro name '9LIVES'"},
        {{"-D=1", file}, "hdlx2: bad macro name ''"},
        {{"--define", "A-B=1", file}, "hdlx2: bad macro name 'A-B'"},
        {{"--bogus", "--help"}, "hdlx2: unknown option '--bogus'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.args));
        ToolRun run = RunKernel(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(HasLine(run.err, c.message)) << run.err;
        EXPECT_TRUE(HasLine(run.err, "Usage: hdlx2 [options] file...")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Help is a successful run: its text goes to standard output, standard error stays empty and the
// status is 0, unlike the usage line printed after a bad option, which goes to standard error with
// status 2.
TEST(Hdlx2Tool, HelpPrintsTheUsageTextAndExitsWithZero)
{
    // The third call names a valid file before --help; the file must still not be analysed, which
    // the search for "Analyzing" below checks.
    const std::vector<std::string> calls[] = {{"--help"}, {"-h"}, {kData + "/clean.v", "--help"}};
    for (const auto &args : calls) {
        SCOPED_TRACE(Show(args));
        ToolRun run = RunKernel(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // With a start position of 0, rfind can match only at the very beginning, so this requires
        // the output to start with the usage line and not merely to contain it.
        EXPECT_EQ(run.out.rfind("Usage: hdlx2 [options] file...\n", 0), 0u) << run.out;
        EXPECT_EQ(run.out.find("Analyzing"), std::string::npos) << "help analyses nothing";
        for (const char *option : {"--mode MODE", "--include DIR", "--define NAME[=VALUE]", "--work LIB", "--help"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
        // Every mode the program accepts is listed with the reader's name of the mode.
        for (const char *mode : kModeNames) EXPECT_NE(run.out.find(std::string(" ") + mode + " "), std::string::npos) << mode;
        // These are the names the reader uses for the modes, which differ from the option values:
        // v2001, for example, appears as "Verilog 2000" here and in the keyword messages the
        // reader prints in that mode.
        for (const char *name : {"Verilog 95", "Verilog 2000", "SystemVerilog 2005", "SystemVerilog 2012", "AMS"})
            EXPECT_NE(run.out.find(name), std::string::npos) << name;
    }
}

// Once the command line is accepted, the status depends on whether an error was reported: one
// unreadable file among good ones is enough for 1. A successful run must also leave standard error
// empty.
TEST(Hdlx2Tool, ExitStatusFollowsTheReportedErrors)
{
    const std::string clean = kData + "/clean.v";
    const std::string missing = kData + "/no_such_file.v";
    struct Case {
        std::vector<std::string> args;
        int status;
        const char *err_text;  // a text standard error must hold; empty: nothing on standard error
    };
    // The row with "define=1" marks the border between status 2 and status 1. 'define' is a
    // well-formed macro name, so the option check lets it pass and the reader refuses it later,
    // whereas a name such as '9LIVES' is stopped on the command line with status 2.
    const Case cases[] = {
        {{clean}, 0, ""},
        {{"-w", "mylib", clean}, 0, ""},
        {{"--work=mylib", "-m", "sv2012", clean}, 0, ""},
        {{missing}, 1, "ERROR: cannot open Verilog file '"},
        {{clean, missing}, 1, "ERROR: cannot open Verilog file '"},
        // After "--" a name that looks like an option is a file.
        {{"--", "-m"}, 1, "ERROR: cannot open Verilog file '-m'"},
        // The reader refuses to redefine a predefined directive.
        {{"-D", "define=1", clean}, 1, "ERROR: cannot re-define predefined macro 'define'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.args));
        ToolRun run = RunKernel(c.args);
        EXPECT_EQ(run.status, c.status);
        if (*c.err_text) {
            EXPECT_NE(run.err.find(c.err_text), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err, "");
        }
    }
}

// Nesting deeper than the parser's stack ends the file's parse with a stack-overflow error
// naming the limit at the token where the stack ran out (file and line), exit status 1 and no
// crash; the same nesting a little shallower analyses.
TEST(Hdlx2Tool, NestingPastTheParserStackIsAStackOverflow)
{
    // The error text starts at the line number, because the path in front of it is known only when
    // the file has been created.
    struct Case {
        unsigned levels;
        const char *error;  // null: analyses cleanly
    };
    for (const Case &c : {Case{9000, nullptr}, Case{60000, "(24997): ERROR: stack overflow on recursion of 'begin'; limit of 100000 was exceeded (VERI-1244)"}}) {
        SCOPED_TRACE(c.levels);
        const std::string path = TempPath("deep");
        std::string text = "module m;\ninitial\n";
        for (unsigned i = 0; i < c.levels; i++) text += "begin\n";
        for (unsigned i = 0; i < c.levels; i++) text += "end\n";
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before the program opens it. A named stream still open at
        // the run could leave part of the text unwritten.
        std::ofstream(path) << text << "endmodule\n";
        ToolRun run = RunKernel({path});
        if (c.error) {
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.err.find(path + c.error), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
        }
    }
}

// Each mode is given in both spellings, as a separate value and after '=', since the two forms are
// split differently. The analysing line is checked as well, so a mode that was accepted but led to
// no analysis would fail.
TEST(Hdlx2Tool, EveryModeNameIsAccepted)
{
    const std::string clean = kData + "/clean.v";
    for (const char *mode : kModeNames) {
        const std::vector<std::string> calls[] = {{"-m", mode, clean}, {std::string("--mode=") + mode, clean}};
        for (const auto &args : calls) {
            SCOPED_TRACE(Show(args));
            ToolRun run = RunKernel(args);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(HasLine(run.out, AnalyzingLine(clean))) << run.out;
        }
    }
}

// The AMS marker macro is known only in AMS mode, so the mode must reach the reader.
TEST(Hdlx2Tool, ModeReachesTheReader)
{
    const std::string probe = kData + "/ams_probe.v";
    struct Case {
        const char *mode;
        bool marker_known;
    };
    const Case cases[] = {{"ams", true}, {"v2001", false}, {"sv2017", false}, {"v95", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        ToolRun run = RunKernel({"-m", c.mode, probe});
        // The macro's name can appear in the output only through a message about it, so finding it
        // means that the reader did not know the macro. In v2001 it must be mentioned; in ams it
        // must not.
        bool mentioned = (run.out + run.err).find("__VAMS_ENABLE__") != std::string::npos;
        EXPECT_EQ(mentioned, !c.marker_known) << run.out << run.err;
        // The status is checked only where the macro is known. For the other modes the test
        // requires the complaint and leaves open whether it counts as an error.
        if (c.marker_known) {
            EXPECT_EQ(run.status, 0);
        }
    }
}

// "uwire" names a net kind in SystemVerilog; in Verilog 2000 (also under begin_keywords
// "1364-2005") it stays an identifier unless veri_uwire_is_keyword_under_verilog_2k is set.
TEST(Hdlx2Tool, UwireIsAVerilog2001KeywordOnlyOnRequest)
{
    // The two texts are opposites: this one uses uwire as the name of a wire, the next as the kind
    // of a net. A mode that reserves the word refuses the first and takes the second, so each
    // reading is tested by a text that passes and one that fails.
    const std::string as_name = "module u;\n  wire uwire;\n  assign uwire = 1'b1;\nendmodule\n";
    const std::string as_net = "module u(input wire a, output uwire y);\n  uwire [3:0] b;\n"
                               "  assign b = {4{a}};\n  assign y = &b;\nendmodule\n";
    const std::string as_net_2005 = "`begin_keywords \"1364-2005\"\n" + as_net + "`end_keywords\n";
    const std::string on = "veri_uwire_is_keyword_under_verilog_2k=1";
    // The rows hold pointers to the strings above, which must outlive the table. In v2001 the
    // setting swaps the results of both texts, and it does the same under begin_keywords
    // "1364-2005". The sv2005 and ams rows take the net form without the setting, and the sv2017
    // row shows that setting it there does no harm.
    const struct {
        const std::string *text;
        const char *mode;
        bool keyword_requested;
        const char *error;  // null: analyses without a message
    } cases[] = {
        {&as_name, "v2001", false, nullptr},
        {&as_name, "v2001", true, "syntax error near 'uwire'"},
        {&as_name, "sv2005", false, "syntax error near 'uwire'"},
        {&as_net, "v2001", false, "'uwire' is an unknown type"},
        {&as_net, "v2001", true, nullptr},
        {&as_net_2005, "v2001", false, "'uwire' is an unknown type"},
        {&as_net_2005, "v2001", true, nullptr},
        {&as_net, "sv2005", false, nullptr},
        {&as_net, "sv2017", true, nullptr},
        {&as_net, "ams", false, nullptr},
    };
    for (const auto &c : cases) {
        const std::string path = TempPath("uwire");
        std::ofstream(path) << *c.text;
        std::vector<std::string> args = {"-m", c.mode};
        if (c.keyword_requested) args.insert(args.end(), {"--set", on});
        args.push_back(path);
        ToolRun run = RunKernel(args);
        // The trace is set after the run so that it can include the program's output; the checks
        // below can then do without messages of their own.
        SCOPED_TRACE(Show(args) + "\n" + *c.text + run.out + run.err);
        if (c.error) {
            EXPECT_EQ(run.status, 1);
            EXPECT_NE((run.out + run.err).find(c.error), std::string::npos);
        } else {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ((run.out + run.err).find("ERROR"), std::string::npos);
            // Errors and warnings are excluded by name instead of requiring empty output, because
            // the analysing line is always printed on a successful run.
            EXPECT_EQ((run.out + run.err).find("WARNING"), std::string::npos);
        }
    }
}

// Each edition reads the words a later one reserves as names (in its own mode and, in the
// latest mode, under begin_keywords of its version) and refuses the constructs a later one
// adds; the later edition refuses those names and takes those constructs.
TEST(Hdlx2Tool, EditionsReadLaterKeywordsAsNamesAndRefuseLaterConstructs)
{
    // Each names_ text uses words reserved by the next edition as ordinary identifiers. Here, in
    // sv2005, 'logic' is read as a type, so "input logic, output" reaches the comma without a port
    // name, which is why the expected error is near ','.
    const std::string names_2001 = "module m(input logic, output bit);\n  wire int;\n  assign int = logic;\n"
                                   "  assign bit = int;\nendmodule\n";
    const std::string names_95 = "module m(generate, signed);\n  input generate;\n  output signed;\n"
                                 "  wire localparam, genvar;\n  assign signed = generate;\nendmodule\n";
    const std::string names_2005 = "module m(input logic checker, output logic global);\n  logic untyped, let;\n"
                                   "  assign untyped = checker;\n  assign global = untyped;\nendmodule\n";
    const std::string names_2009 = "class c;\n  rand int soft;\n  int implements;\n  constraint k { soft > implements; }\n"
                                   "endclass\nmodule m(input logic nettype, output logic interconnect);\n"
                                   "  assign interconnect = nettype;\nendmodule\n";
    // Puts the directive on a line of its own before the text, which moves every line number of
    // the text down by one. The messages compared below therefore carry no line numbers. The
    // closing end_keywords restores the mode's own keywords.
    auto under = [](const char *version, const std::string &text) {
        return std::string("`begin_keywords \"") + version + "\"\n" + text + "`end_keywords\n";
    };
    const std::string names_2001_kept = under("1364-2001", names_2001), names_95_kept = under("1364-1995", names_95),
                      names_2005_kept = under("1800-2005", names_2005), names_2009_kept = under("1800-2009", names_2009);
    const std::string always_ff = "module m(input clk, output reg q);\n  always_ff @(posedge clk) q <= 1'b1;\nendmodule\n";
    const std::string fill = "module m(output reg [3:0] q);\n  initial q = '1;\nendmodule\n";
    const std::string increment = "module m;\n  integer i;\n  initial i++;\nendmodule\n";
    const std::string checker = "checker ck(logic a);\nendchecker\n";
    const std::string let = "module m;\n  let f(x) = x + 1;\nendmodule\n";
    const std::string global_clocking = "module m(input clk);\n  global clocking gc @(posedge clk); endclocking\nendmodule\n";
    const std::string nexttime = "module m(input clk, a);\n  assert property (@(posedge clk) nexttime a);\nendmodule\n";
    const std::string soft = "class c;\n  rand int x;\n  constraint k { soft x == 1; }\nendclass\n";
    const std::string nettype = "module m;\n  nettype logic [3:0] nt;\nendmodule\n";
    const std::string implements = "interface class ic;\nendclass\nclass c implements ic;\nendclass\n";
    const std::string signed_reg = "module m;\n  reg signed [3:0] a;\nendmodule\n";
    const std::string power = "module m;\n  reg [3:0] a;\n  initial a = 2 ** 3;\nendmodule\n";
    const std::string generate = "module m;\n  genvar i;\n  generate for (i = 0; i < 2; i = i + 1) begin : g\n  end endgenerate\nendmodule\n";
    const std::string star = "module m;\n  reg a;\n  always @* a = 1'b1;\nendmodule\n";
    const std::string indexed = "module m;\n  reg [3:0] a;\n  reg [1:0] b;\n  always @(a) b = a[1 +: 2];\nendmodule\n";
    // The rows come in groups. A names_ text must pass in its own edition, pass in sv2017 when
    // wrapped for its version, and fail in the following edition. A construct must fail in the
    // edition before the one that adds it and pass in that one: always_ff, for instance, is
    // refused in v2001 and taken in sv2005. A new construct needs both rows, as the failing one
    // alone would also be satisfied by a reader that never accepts it.
    const struct {
        const std::string *text;
        const char *mode;
        const char *message;  // null: analyses without a message
    } cases[] = {
        {&names_2001, "v2001", nullptr},
        {&names_2001_kept, "sv2017", nullptr},
        {&names_2001, "sv2005", "syntax error near ','"},
        {&names_95, "v95", nullptr},
        {&names_95_kept, "sv2017", nullptr},
        {&names_95, "v2001", "Verilog 2000 keyword 'generate' used in incorrect context"},
        {&names_2005, "sv2005", nullptr},
        {&names_2005_kept, "sv2017", nullptr},
        {&names_2005, "sv2009", "SystemVerilog 2009 keyword 'checker' used in incorrect context"},
        {&names_2009, "sv2009", nullptr},
        {&names_2009_kept, "sv2017", nullptr},
        {&names_2009, "sv2012", "SystemVerilog 2012 keyword 'soft' used in incorrect context"},
        {&always_ff, "v2001", "syntax error near '@'"},
        {&always_ff, "sv2005", nullptr},
        {&fill, "v2001", "syntax error near '''"},
        {&fill, "sv2005", nullptr},
        {&increment, "v2001", "syntax error near '+'"},
        {&increment, "sv2005", nullptr},
        {&checker, "sv2005", "syntax error near 'a'"},
        {&checker, "sv2009", nullptr},
        {&let, "sv2005", "syntax error near '='"},
        {&let, "sv2009", nullptr},
        {&global_clocking, "sv2005", "syntax error near 'clocking'"},
        {&global_clocking, "sv2009", nullptr},
        {&nexttime, "sv2005", "syntax error near 'a'"},
        {&nexttime, "sv2009", nullptr},
        {&soft, "sv2009", "syntax error near 'x'"},
        {&soft, "sv2012", nullptr},
        {&nettype, "sv2009", "syntax error near 'logic'"},
        {&nettype, "sv2012", nullptr},
        {&implements, "sv2009", "syntax error near 'implements'"},
        {&implements, "sv2012", nullptr},
        {&signed_reg, "v95", "syntax error near 'signed'"},
        {&signed_reg, "v2001", nullptr},
        {&power, "v95", "syntax error near '*'"},
        {&power, "v2001", nullptr},
        {&generate, "v95", "syntax error near 'for'"},
        {&generate, "v2001", nullptr},
        {&star, "v95", "@* is not allowed in this dialect; use Verilog-2K mode instead"},
        {&star, "v2001", nullptr},
        {&indexed, "v95", "fixed width part select is not allowed in Verilog 95 mode"},
        {&indexed, "v2001", nullptr},
    };
    for (const auto &c : cases) {
        const std::string path = TempPath("edition");
        std::ofstream(path) << *c.text;
        ToolRun run = RunKernel({"-m", c.mode, path});
        const std::string said = run.out + run.err;
        SCOPED_TRACE(std::string(c.mode) + "\n" + *c.text + said);
        if (c.message) {
            EXPECT_NE(said.find(c.message), std::string::npos);
            // The expected status is taken from how the message was printed. If the output holds
            // ": ERROR: " directly before it, the run must end with 1; if the same text came as a
            // warning, with 0. The line above has already required the text itself, so a missing
            // message cannot pass unnoticed.
            EXPECT_EQ(run.status, said.find(std::string(": ERROR: ") + c.message) != std::string::npos ? 1 : 0);
        } else {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(said.find("ERROR"), std::string::npos);
            EXPECT_EQ(said.find("WARNING"), std::string::npos);
        }
    }
}

// Without -m the file's extension chooses the mode, both when files are analysed as given and
// when they are ordered first; -m overrides it for every file.
TEST(Hdlx2Tool, ExtensionChoosesTheModeUnlessOneIsGiven)
{
    const std::string dir = hdlx2_test::MakeTempDir("hdlx2_ext_mode");
    ASSERT_FALSE(dir.empty());
    const char *const sv_text = "module m(input logic a, output logic y); always_comb y = a; endmodule\n";
    // With the macro undefined, what remains of the expression can be just "+1", which is a legal
    // value. The exit status alone might then not show the wrong mode, so the check below also
    // looks for warnings.
    const char *const ams_text = "module m; localparam integer P = `__VAMS_ENABLE__+1; endmodule\n";
    struct Case {
        const char *name;
        const char *text;
        // Left empty, the extension decides; otherwise it holds the option and its value. The same
        // text under a.sv and a.v then gives opposite results, and the rows with -m turn each of
        // them round.
        std::vector<std::string> mode;
        bool clean;
    };
    const Case cases[] = {
        {"a.sv", sv_text, {}, true},
        {"a.svh", sv_text, {}, true},
        {"a.v", sv_text, {}, false},
        {"a.sv", sv_text, {"-m", "v2001"}, false},
        {"a.v", sv_text, {"-m", "sv2017"}, true},
        {"a.vams", ams_text, {}, true},
        {"a.v", ams_text, {}, false},
    };
    for (const Case &c : cases) {
        const std::string path = dir + "/" + c.name;
        std::ofstream(path, std::ios::binary) << c.text;
        // The empty string stands for no extra option and must not be passed on, as it would be
        // one more argument. With --sort the files are read for ordering first, a second place
        // where the mode has to be chosen.
        for (const char *order : {"", "--sort"}) {
            std::vector<std::string> args = c.mode;
            if (*order) args.push_back(order);
            args.push_back(path);
            SCOPED_TRACE(Show(args));
            ToolRun run = RunKernel(args);
            const bool quiet = (run.out + run.err).find("WARNING") == std::string::npos && run.err.empty();
            // Status and messages are folded into one value, so a row that is not clean may fail
            // by an error or by a warning alone, while a clean row must have status 0, no warning
            // and an empty standard error.
            EXPECT_EQ(run.status == 0 && quiet, c.clean) << run.out << run.err;
        }
    }
    hdlx2_test::RemoveTempDir(dir);
}

TEST(Hdlx2Tool, CommandLineMacrosReachTheReader)
{
    const std::string file = kData + "/uses_macro.v";
    struct Case {
        std::vector<std::string> args;
        bool defined;
    };
    // Defining OTHER must not silence the complaint about WIDTH, which shows that the name is
    // passed on and not just the presence of an option. The last row repeats -D, once without a
    // value and once with an expression as the value.
    const Case cases[] = {
        {{file}, false},
        {{"-D", "OTHER=8", file}, false},
        {{"-D", "WIDTH=8", file}, true},
        {{"-DWIDTH=8", file}, true},
        {{"--define", "WIDTH=8", file}, true},
        {{"--define=WIDTH=8", file}, true},
        {{"-D", "OTHER", "-D", "WIDTH=2+2", file}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.args));
        ToolRun run = RunKernel(c.args);
        // The quotes are part of the search, so only a message that names the macro counts and not
        // some other use of the word.
        bool mentioned = (run.out + run.err).find("'WIDTH'") != std::string::npos;
        EXPECT_EQ(mentioned, !c.defined) << run.out << run.err;
        if (c.defined) {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
        }
    }
}

// Each file is its own compilation unit: a macro or a root-level type of an earlier file is
// gone in the next. With --mfcu (also with --sort) they carry over.
TEST(Hdlx2Tool, OneCompilationUnitAcrossFilesOnRequest)
{
    const std::string dir = hdlx2_test::MakeTempDir("hdlx2_mfcu");
    ASSERT_FALSE(dir.empty());
    const std::string defs = dir + "/defs.sv", user = dir + "/user.sv";
    std::ofstream(defs) << "`define W 8\ntypedef logic [3:0] nib_t;\n";
    // The module needs both things that can be shared, the macro W for the port range ([8-1:0],
    // eight bits) and the type nib_t. The defining file comes first in each row, since definitions
    // carry over only to later files.
    std::ofstream(user) << "module user_m(output logic [`W-1:0] o, output nib_t n);\n"
                           "  assign o = '0;\n  assign n = '1;\nendmodule\n";
    struct Case {
        std::vector<std::string> args;
        bool shared;
    };
    const Case cases[] = {
        {{defs, user}, false},
        {{"--mfcu", defs, user}, true},
        {{"--mfcu", "--sort", defs, user}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.args));
        ToolRun run = RunKernel(c.args);
        // The message must be absent exactly when the unit is shared. For separate units only the
        // undefined macro is required, and the status is left open.
        EXPECT_EQ(run.out.find("undefined macro 'W'") == std::string::npos, c.shared) << run.out;
        if (c.shared) {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
        }
    }
    hdlx2_test::RemoveTempDir(dir);
}

TEST(Hdlx2Tool, IncludeDirectoriesAreSearched)
{
    const std::string file = kData + "/includes_defs.v";
    const std::string dir = kData + "/include";
    // The calls cover the value as a separate argument, joined to -I with a trailing slash, and
    // after '='. The last one gives two directories, so an option given twice must add to the
    // search list without upsetting it.
    const std::vector<std::string> calls[] = {
        {"-I", dir, file}, {"-I" + dir + "/", file}, {"--include", kData, "--include=" + dir, file}};
    for (const auto &args : calls) {
        SCOPED_TRACE(Show(args));
        ToolRun run = RunKernel(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    }
}

TEST(Hdlx2Tool, CleanExampleAnalysesWithoutDiagnostics)
{
    const std::string dir = kExamples + "/counter";
    const std::vector<std::string> files = {dir + "/counter.v", dir + "/traffic_pkg.sv", dir + "/light_if.sv",
                                            dir + "/traffic.sv", dir + "/top.sv"};
    std::vector<std::string> args = {"-m", "sv2017"};
    args.insert(args.end(), files.begin(), files.end());
    ToolRun run = RunKernel(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::string expected;
    // The expected output is built from the file list in order and compared whole, so an added
    // INFO or WARNING line, a skipped file or a changed order fails the test.
    for (const std::string &file : files) expected += AnalyzingLine(file) + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST(Hdlx2Tool, ErrorExamplePrintsItsDiagnosticInConsoleFormat)
{
    const std::string file = kExamples + "/errors/unclosed_comment.sv";
    ToolRun run = RunKernel({"-m", "sv2017", file});
    EXPECT_EQ(run.status, 1);
    // The two streams have different parts: the error itself goes to standard error, while the
    // analysing line and the note that the file was ignored go to standard output.
    EXPECT_TRUE(HasLine(run.err, file + "(10): ERROR: block comment was not closed (VERI-1202)")) << run.err;
    EXPECT_TRUE(HasLine(run.out, AnalyzingLine(file))) << run.out;
    EXPECT_TRUE(HasLine(run.out, "-- Verilog file '" + file + "' ignored due to errors (VERI-1483)")) << run.out;
}

// A file with errors does not stop the run: later files are analysed and the status stays 1.
TEST(Hdlx2Tool, SeveralFilesInOneRun)
{
    const std::string clean = kData + "/clean.v";
    const std::string broken = kExamples + "/errors/unclosed_comment.sv";
    const std::string counter = kExamples + "/counter/counter.v";
    struct Case {
        std::vector<std::string> files;
        int status;
    };
    const Case cases[] = {
        {{clean, counter}, 0},
        {{clean, broken, counter}, 1},
        {{broken, clean}, 1},
        {{clean, counter, broken}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.files));
        ToolRun run = RunKernel(c.files);
        EXPECT_EQ(run.status, c.status);
        std::string::size_type at = 0;
        for (const std::string &file : c.files) {
            // Each search starts where the previous file's line was found, which enforces the
            // order of analysis. The position is not moved past the match, so a list naming one
            // file twice would find the same line for both. After a failed search the position is
            // npos and the later files fail too.
            at = run.out.find(AnalyzingLine(file), at);
            EXPECT_NE(at, std::string::npos) << "not analysed in order: " << file << "\n" << run.out;
        }
        EXPECT_EQ(run.err.find("block comment was not closed") != std::string::npos, c.status == 1) << run.err;
    }
}

// Macro bodies over continuation lines and pragma expression lists: each text analyses with
// exit 0, and standard output holds the analysing line and exactly the messages listed.
TEST(Hdlx2Tool, MacroContinuationsAndPragmaExpressions)
{
    struct Case {
        const char *name;
        const char *text;
        std::vector<std::string> messages;  // after "<file>(": the rest of each line
    };
    const Case cases[] = {
        {"body_on_next_line", "`define M \\\n  5\nmodule t;\n  localparam P = `M;\nendmodule\n", {}},
        {"formals_then_body", "`define M(x) \\\n  wire x;\nmodule t;\n  `M(w)\nendmodule\n", {}},
        // Read as source, the second body line would be an assign outside any module.
        {"two_body_lines", "`define M(x) \\\n  wire x; \\\n  assign x = 1'b0;\nmodule t;\n  `M(w)\nendmodule\n", {}},
        {"continuation_only_lines", "`define M(a, b)\t\\\r\n\\\n  \\  \n\t\\\n  assign a = b;\nmodule t;\n"
                                    "  wire p, q;\n  `M(p, q)\nendmodule\n", {}},
        {"comment_before_continuation",
         "`define M(a) wire a; // note \\\n  wire b_``a;\nmodule t;\n  `M(q)\n  assign b_q = q;\nendmodule\n", {}},
        {"pragma_expression_lists",
         "module t;\n`pragma foo something, other = 7, \"abc\"\n  wire a;\n`pragma foo a, b\n  wire b;\nendmodule\n",
         {"2): WARNING: unrecognized pragma 'foo' (VERI-2582)", "4): WARNING: unrecognized pragma 'foo' (VERI-2582)"}},
        // A string continued before a carriage return and a newline; the pragma's line shows
        // that both continued lines were counted.
        {"string_continued_crlf",
         "module t;\r\n  parameter S = \"a\\\r\nb\\\r\nc\";\r\n`pragma foo\r\nendmodule\r\n",
         {"5): WARNING: unrecognized pragma 'foo' (VERI-2582)"}},
        {"pragma_continued",
         "module t;\n`pragma foo a = 1, \\\n  b = (2, 3) // done\n  wire a;\n`pragma bar\nendmodule\n",
         {"2): WARNING: unrecognized pragma 'foo' (VERI-2582)", "5): WARNING: unrecognized pragma 'bar' (VERI-2582)"}},
        // A block comment inside the directive's line stands for a blank: before the name, before
        // the value or between values; one ending the line is an ordinary comment.
        {"pragma_block_comments",
         "module t;\n`pragma /* a */ foo\n  wire a;\n`pragma foo /* b */ once, /* c */ x = 1 /* d */\n"
         "`pragma/* e */bar /* f */\n  wire b;\nendmodule\n",
         {"2): WARNING: unrecognized pragma 'foo' (VERI-2582)", "4): WARNING: unrecognized pragma 'foo' (VERI-2582)",
          "5): WARNING: unrecognized pragma 'bar' (VERI-2582)"}},
    };
    const std::string dir = hdlx2_test::MakeTempDir("hdlx2_macros");
    ASSERT_FALSE(dir.empty());
    for (const Case &c : cases) {
        const std::string path = dir + "/" + c.name + ".sv";
        // Binary mode keeps the carriage returns and newlines exactly as the text spells them; a
        // platform that translates newlines would otherwise change the rows that test "\r\n".
        std::ofstream(path, std::ios::binary) << c.text;
        for (const char *mode : {"sv2017", "v2001"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            ToolRun run = RunKernel({"-m", mode, path});
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
            std::string expected = AnalyzingLine(path) + "\n";
            // The stored message begins after the opening parenthesis, so "2): WARNING" becomes
            // path + "(2): WARNING". The comparison below is exact, which makes an empty message
            // list mean that only the analysing line is printed.
            for (const std::string &message : c.messages) expected += path + "(" + message + "\n";
            EXPECT_EQ(run.out, expected);
        }
    }
    hdlx2_test::RemoveTempDir(dir);
}

// A macro library in the style of the common verification libraries, used by a module that
// calls every macro.
TEST(Hdlx2Tool, VerificationMacroLibraryAnalyses)
{
    const std::string user = kData + "/macro_library/vlib_user.sv";
    const std::string library = kData + "/macro_library/vlib_macros.svh";
    ToolRun run = RunKernel({"-m", "sv2017", user});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, AnalyzingLine(user) + "\n" + user + "(2): INFO: analyzing included file '" + library +
                           "' (VERI-1328)\n" + user + "(2): INFO: back to file '" + user + "' (VERI-2320)\n");
}

}  // namespace

// Design units go to the library whole: diagnostics of units, declarations and implicit
// nets as the tree is built.
TEST(Hdlx2Tool, UnitsAndDeclarationsReportThroughTheTree)
{
    // The listed lines must all appear, on either stream and in any order; further messages are
    // tolerated. An empty list therefore checks the status alone.
    struct Case {
        const char *what;
        const char *mode;
        const char *text;
        int status;
        std::vector<std::string> lines;  // lines that standard error or output must hold
    };
    // Warnings and INFO lines leave the status at 0, as the rows for the root declaration and the
    // implicit net show. In the last row the loop connects a[2*g +: 2], that is a[1:0] for g = 0
    // and a[3:2] for g = 1, so the two instances cover the four bits without overlap.
    const Case cases[] = {
        {"units after a syntax error are refused", "v2001",
         "module a; endmodule\nmodule b; assign = 1; endmodule\nmodule c; endmodule\n", 1,
         {"(2): ERROR: syntax error near '=' (VERI-1137)",
          "(2): ERROR: module 'b' is ignored due to previous errors (VERI-1072)",
          "(3): ERROR: module 'c' is ignored due to previous errors (VERI-1072)"}},
        {"root declaration outside SystemVerilog", "v2001", "wire w;\n", 0,
         {"(1): WARNING: root scope declaration is not allowed in Verilog 95/2K mode (VERI-1791)"}},
        {"implicit net, then its declaration", "v2001", "module m;\nassign x = 1'b0;\nwire x;\nendmodule\n", 0,
         {"(2): INFO: undeclared symbol 'x', assumed default net type 'wire' (VERI-2561)",
          "(3): WARNING: 'x' is already implicitly declared on line 2 (VERI-1362)"}},
        {"port declaration in a unit with an ANSI header", "v2001", "module m(input a); output b; endmodule\n", 1,
         {"(1): ERROR: port declaration not allowed in 'm' with formal port declaration list (VERI-1197)"}},
        {"genvar declared twice", "v2001", "module m; genvar i; genvar i; endmodule\n", 1,
         {"(1): ERROR: 'i' is already declared (VERI-1116)", "(1): INFO: previous declaration of 'i' is from here (VERI-1967)"}},
        // The file has been left when the parser meets its end: the error still names it.
        {"the input ends inside a block", "v2001", "module m;\n  initial begin\n", 1,
         {"(2): ERROR: unexpected EOF (VERI-1138)"}},
        {"the input ends inside a port list", "sv2017", "module m (input a,\n", 1,
         {"(1): ERROR: unexpected EOF (VERI-1138)"}},
        {"closing label of another name", "sv2017", "module m; endmodule : n\n", 1,
         {"(1): ERROR: mismatch in closing label 'n'; expected 'm' (VERI-1252)"}},
        {"closing label of a task defined on an interface port", "sv2017",
         "interface i; extern task t(); modport mp(export t); endinterface\n"
         "module m(i.mp b); task b.t(); endtask : u\nendmodule\n", 1,
         {"(2): ERROR: mismatch in closing label 'u'; expected 't' (VERI-1252)"}},
        {"instances, generate, always blocks and functions of one design", "sv2017",
         "module sub #(parameter W = 2) (input logic [W-1:0] d, output logic [W-1:0] q);\n"
         "  always_comb q = ~d;\nendmodule\n"
         "module top(input clk, input [3:0] a, output reg [3:0] r);\n"
         "  genvar g;\n  wire [3:0] n;\n"
         "  for (g = 0; g < 2; g = g + 1) begin : gen\n    sub #(.W(2)) u(.d(a[2*g +: 2]), .q(n[2*g +: 2]));\n  end\n"
         "  if (1) begin : c1 assign k = 1'b1; end else begin : c2 assign k = 1'b0; end\n"
         "  function automatic [3:0] inc(input [3:0] v); inc = v + 4'd1; endfunction\n"
         "  always @(posedge clk) case (a) 4'd0: r <= n; default: r <= inc(r); endcase\n"
         "endmodule\n",
         0, {}},
    };
    const std::string dir = hdlx2_test::MakeTempDir("hdlx2_tree");
    ASSERT_FALSE(dir.empty());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = dir + "/tree.v";
        {
            // The inner block ends the stream's life, so the file is complete on disk before the
            // run. Each row writes the same path again, and opening it for output discards the
            // previous text.
            std::ofstream out(path);
            out << c.text;
        }
        // The mode is always passed, because the fixed name ends in .v and the extension would
        // otherwise choose the mode for the SystemVerilog rows as well.
        ToolRun run = RunKernel({"-m", c.mode, path});
        EXPECT_EQ(run.status, c.status) << run.err << run.out;
        for (const std::string &line : c.lines)
            EXPECT_TRUE(HasLine(run.err, path + line) || HasLine(run.out, path + line)) << line << "\n" << run.err << run.out;
    }
    hdlx2_test::RemoveTempDir(dir);
}
