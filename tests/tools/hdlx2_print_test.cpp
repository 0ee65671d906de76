// The host program's --print and --set options: the work library printed to a file or to
// standard output after analysis, an unwritable file, runtime variables set before
// analysis and the usage errors of --set.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

const char *const kSource = "module m(input a, output y); assign y = ~a; wire [7:0] w = 8'h05; endmodule\n";
const char *const kPrinted =
    "\nmodule m (\n    input a, \n    output y) ;\n    assign y = (~a) ; \n    wire [7:0] w = 8'h05 ; \nendmodule\n\n\n";

size_t Count(const std::string &text, const std::string &part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
    return count;
}

class Hdlx2Print : public testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("hdlx2_print");
        ASSERT_FALSE(_dir.empty());
        _source = _dir + "/m.v";
        std::ofstream(_source) << kSource;
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(_dir); }
    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The unit and top lines of a listing, sorted: the print puts packages first.
    static std::vector<std::string> UnitLines(const std::string &out)
    {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("unit ", 0) == 0 || line.rfind("top ", 0) == 0) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    std::string _dir, _source;
};

TEST_F(Hdlx2Print, PrintsTheWorkLibraryToAFileAndToStandardOutput)
{
    const std::string out = _dir + "/printed.v";
    ToolRun run = RunKernel({"--print", out, _source});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read(out), kPrinted);
    EXPECT_EQ(run.err, "");

    ToolRun to_stdout = RunKernel({"--print=-", _source});
    EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
    EXPECT_NE(to_stdout.out.find(kPrinted), std::string::npos) << to_stdout.out;

    // The printed text analyses and prints to itself.
    const std::string again = _dir + "/again.v";
    ToolRun round = RunKernel({"--print", again, out});
    EXPECT_EQ(round.status, 0) << round.err;
    EXPECT_EQ(Read(again), kPrinted);
}

TEST_F(Hdlx2Print, LongTextReachesTheFileWhole)
{
    // Far more text than the writer buffers at a time: every piece arrives, in order.
    std::string source;
    for (int i = 0; i < 4000; i++) source += "module m" + std::to_string(i) + "(input a, output y); assign y = ~a; endmodule\n";
    const std::string in = _dir + "/many.v";
    std::ofstream(in) << source;
    const std::string out = _dir + "/many_printed.v";
    ToolRun run = RunKernel({"--print", out, in});
    EXPECT_EQ(run.status, 0) << run.err;
    ToolRun to_stdout = RunKernel({"--print=-", in});
    const std::string printed = Read(out);
    EXPECT_GT(printed.size(), 250000u);
    EXPECT_NE(to_stdout.out.find(printed), std::string::npos);
    EXPECT_NE(printed.find("module m3999 (\n"), std::string::npos);
}

// Three files, one that sets a directive and takes it back, one that sets it and leaves it set,
// one without, in every order, with and without --mfcu: read back as one file, the print lists
// the same units (each with the directives it had) and prints to itself.
TEST_F(Hdlx2Print, DirectivesOfEveryUnitReadBackFromThePrint)
{
    struct Case {
        const char *what;
        const char *sets_and_resets, *sets, *plain;
    };
    const Case cases[] = {
        {"default_nettype",
         "`default_nettype none\nmodule a1(input wire x); endmodule\n`default_nettype wire\n"
         "module a2(input x); assign y = x; endmodule\n",
         "`default_nettype none\nmodule b(input wire x); endmodule\n", "module c(input x); wire y = x; endmodule\n"},
        {"timescale", "`timescale 1ns/1ps\nmodule a1; endmodule\n`resetall\nmodule a2; endmodule\n",
         "`timescale 1us/1ns\nmodule b; endmodule\n", "module c; endmodule\n"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> files = {_dir + "/a.v", _dir + "/b.v", _dir + "/c.v"};
        std::ofstream(files[0]) << c.sets_and_resets;
        std::ofstream(files[1]) << c.sets;
        std::ofstream(files[2]) << c.plain;
        do {
            for (const bool one_unit : {false, true}) {
                std::vector<std::string> args = files;
                if (one_unit) args.insert(args.begin(), "--mfcu");
                SCOPED_TRACE(std::string(c.what) + ": " + Show(args));
                const std::string out = _dir + "/printed.v", again = _dir + "/again.v";
                std::vector<std::string> listing = args, print = args;
                listing.insert(listing.begin(), "-l");
                print.insert(print.begin(), {"--print", out});
                ToolRun listed = RunKernel(listing);
                ASSERT_EQ(listed.status, 0) << listed.err;
                ToolRun run = RunKernel(print);
                ASSERT_EQ(run.status, 0) << run.err;
                ToolRun relisted = RunKernel({"-l", out});
                EXPECT_EQ(relisted.status, 0) << relisted.err;
                EXPECT_EQ(UnitLines(relisted.out), UnitLines(listed.out)) << Read(out);
                ToolRun round = RunKernel({"--print", again, out});
                EXPECT_EQ(round.status, 0) << round.err;
                EXPECT_EQ(Read(again), Read(out));
            }
        } while (std::next_permutation(files.begin(), files.end()));
    }
}

// Each file has its compilation unit, yet the print of several is one file and so one
// compilation unit: their items print together, where the first stood, as they read back, so
// the print prints to itself.
TEST_F(Hdlx2Print, CompilationUnitItemsOfSeveralFilesPrintAsTheOneTheyReadBackInto)
{
    const std::string first = _dir + "/first.sv", second = _dir + "/second.sv";
    std::ofstream(first) << "module a; endmodule\nfunction automatic int one(); return 1; endfunction\n";
    std::ofstream(second) << "module b; endmodule\nlocalparam int K = 2;\nbind b a u_a ();\n";
    const std::string out = _dir + "/printed.sv", again = _dir + "/again.sv";
    ToolRun run = RunKernel({"-l", "--print", out, first, second});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string printed = Read(out);
    const size_t one = printed.find("function automatic int one"), k = printed.find("localparam int K");
    ASSERT_NE(one, std::string::npos) << printed;
    ASSERT_NE(k, std::string::npos) << printed;
    EXPECT_LT(one, k);
    EXPECT_LT(k, printed.find("module b")) << printed;
    EXPECT_LT(printed.find("bind b a u_a"), printed.find("module b")) << printed;
    ToolRun round = RunKernel({"-l", "--print", again, out});
    EXPECT_EQ(round.status, 0) << round.err;
    EXPECT_EQ(Read(again), printed);

    // A `timescale of a unit between them keeps reaching the items after it: they print apart.
    std::ofstream(second) << "`timescale 1us/1ns\nmodule b; endmodule\nlocalparam int K = 2;\n";
    ToolRun timed = RunKernel({"--print", out, first, second});
    ASSERT_EQ(timed.status, 0) << timed.err;
    const std::string apart = Read(out);
    EXPECT_LT(apart.find("module b"), apart.find("localparam int K")) << apart;
    EXPECT_LT(apart.rfind("`timescale 1us/1ns"), apart.find("localparam int K")) << apart;
}

// Units read under `begin_keywords print between the same directives, so that the print read
// back in the same mode lists the same units (a word a later edition made a keyword, or an
// earlier edition left a name, reads back as it was; such a name prints as written, not
// escaped) and prints to itself.
TEST_F(Hdlx2Print, UnitsUnderBeginKeywordsReadBackInTheSameMode)
{
    struct Case {
        const char *what;
        const char *mode;
        const char *text;
        std::vector<std::string> printed;  // in this order in the print
    };
    const Case cases[] = {
        {"a later edition's words in a Verilog 2000 file", "v2001",
         "module a(input x); wire logic; endmodule\n`begin_keywords \"1800-2017\"\n"
         "package p; typedef logic [1:0] t; endpackage\nmodule b(input wire x, output logic y); always_comb y = x; "
         "endmodule\n`end_keywords\nmodule c; wire bit; endmodule\n",
         {"`begin_keywords \"1800-2017\"\n\npackage p", "endpackage\n\n\n`end_keywords\n", "module a",
          "`begin_keywords \"1800-2017\"\n\nmodule b", "endmodule\n\n\n`end_keywords\n\nmodule c"}},
        {"an earlier edition's names in a SystemVerilog file", "sv2017",
         "`begin_keywords \"1364-1995\"\nmodule a; wire logic, bit, generate_; endmodule\n`end_keywords\n"
         "module b; logic x; endmodule\n",
         {"`begin_keywords \"1364-1995\"\n\nmodule a", "wire logic, bit, generate_ ;", "`end_keywords\n\nmodule b"}},
        {"nested directives", "v95",
         "`begin_keywords \"1364-2005\"\n`begin_keywords \"1800-2005\"\nmodule a; logic x; endmodule\n"
         "`end_keywords\nmodule b; wire logic; generate endgenerate endmodule\n`end_keywords\n",
         {"`begin_keywords \"1364-2005\"\n`begin_keywords \"1800-2005\"\n\nmodule a",
          "`end_keywords\n`end_keywords\n`begin_keywords \"1364-2005\"\n\nmodule b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string source = _dir + "/k.v", out = _dir + "/printed.v", again = _dir + "/again.v";
        std::ofstream(source) << c.text;
        ToolRun listed = RunKernel({"-m", c.mode, "-l", source});
        ASSERT_EQ(listed.status, 0) << listed.err << listed.out;
        ToolRun run = RunKernel({"-m", c.mode, "--print", out, source});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string printed = Read(out);
        size_t at = 0;
        for (const std::string &part : c.printed) {
            const size_t found = printed.find(part, at);
            ASSERT_NE(found, std::string::npos) << part << "\n" << printed;
            at = found + part.size();
        }
        ToolRun relisted = RunKernel({"-m", c.mode, "-l", out});
        EXPECT_EQ(relisted.status, 0) << relisted.err << relisted.out;
        EXPECT_EQ(UnitLines(relisted.out), UnitLines(listed.out)) << relisted.out;
        ToolRun round = RunKernel({"-m", c.mode, "--print", again, out});
        EXPECT_EQ(round.status, 0) << round.err;
        EXPECT_EQ(Read(again), printed);
    }
}

// Long chains print as they read: the links of a ?: else-chain after the first without
// parentheses of their own (each pair took two more parser entries a link, and a chain that
// analysed no longer read back), a link with attributes or comments still enclosed.
TEST_F(Hdlx2Print, LongChainsPrintToTextThatReadsBackToItself)
{
    std::string conditions = "module m(input [31:0] a, output [31:0] y);\nassign y = ";
    for (int i = 0; i < 19000; i++) conditions += "a == " + std::to_string(i) + " ? " + std::to_string(i) + " : ";
    conditions += "0;\nendmodule\n";
    std::string else_ifs = "module m(input [31:0] a, output reg [31:0] y);\nalways @* if (a == 0) y = 0;\n";
    for (int i = 1; i < 9900; i++) else_ifs += "else if (a == " + std::to_string(i) + ") y = 1;\n";
    else_ifs += "else y = 2;\nendmodule\n";
    struct Case {
        const char *what;
        std::string text;
        const char *printed;  // a piece of the print, "" when any
    } cases[] = {
        {"a ?: chain of 19000 links", conditions, "? 1 : (a == 2) ? 2 : (a == 3) ?"},
        {"a chain of 9900 else-ifs", else_ifs, ""},
        {"attributes and comments on inner links",
         "module m(input a, b, c, output y, z);\nassign y = a ? 1 : b ? (* k *) 0 : c;\n"
         "assign z = a ? 1 : /* inner */ b ? 0 : c;\nendmodule\n",
         "(b ? (* k=1 *) 0 : c)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string in = _dir + "/chain.sv", out = _dir + "/chain_printed.sv", again = _dir + "/chain_again.sv";
        std::ofstream(in) << c.text;
        ToolRun run = RunKernel({"--print", out, in});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string printed = Read(out);
        EXPECT_NE(printed.find(c.printed), std::string::npos) << printed.substr(0, 400);
        ToolRun round = RunKernel({"--print", again, out});
        EXPECT_EQ(round.status, 0) << round.err;
        EXPECT_EQ(Read(again), printed);
    }
}

// Every library the run analysed into prints: those of the files in the order they first appear,
// the work library, the library of discovered files; each with its Verilog then its VHDL units,
// under a comment naming it when there are several. Each library's text read back into that
// library prints the same again, and both roads print alike.
TEST_F(Hdlx2Print, EveryLibraryTheRunAnalysedIntoPrints)
{
    const auto write = [&](const std::string &name, const std::string &text) {
        const std::string path = _dir + "/" + name;
        RunShell("mkdir -p \"$(dirname '" + path + "')\"");
        std::ofstream(path) << text;
    };
    write("p.vhd", "package p is\n    constant c : integer := 3;\nend package;\n");
    write("e.vhd", "library lib;\nuse lib.p.all;\nentity e is port (a : out integer); end entity;\n"
                   "architecture x of e is begin a <= c; end architecture;\n");
    write("q.vhd", "package q is\n    constant d : integer := 4;\nend package;\n");
    write("sub.v", "module sub(output y); assign y = 1'b1; endmodule\n");
    write("top.v", "module top(output y); sub u(.y(y)); found f(); endmodule\n");
    write("disc/found.v", "module found; endmodule\n");
    // The comment lines naming libraries, in the order printed.
    const auto headers = [](const std::string &text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("// library ", 0) == 0 || line.rfind("-- library ", 0) == 0) lines.push_back(line);
        return lines;
    };
    const struct {
        std::string args;
        std::vector<std::string> headers;
    } rows[] = {
        {"-w lib p.vhd sub.v -w work e.vhd top.v",
         {"// library lib", "-- library lib", "// library work", "-- library work"}},
        {"--kernel -w lib p.vhd sub.v -w work e.vhd top.v",
         {"// library lib", "-- library lib", "// library work", "-- library work"}},
        // First appearance decides, not the order of analysis; -w work last names the work
        // library, which holds nothing of its own here.
        {"-w other q.vhd -w lib p.vhd -w other e.vhd -w work", {"-- library other", "-- library lib"}},
        {"--discover disc top.v sub.v", {"// library work", "// library mervel_work"}},
        // One library: no comment.
        {"top.v sub.v", {}},
        {"-w lib p.vhd", {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.args);
        const ToolRun run = RunShell("cd '" + _dir + "' && '" + ToolPath() + "' " + row.args + " --print -");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(headers(run.out), row.headers) << run.out;
        // Each unit prints when its file was given (found.v through --discover).
        const std::pair<const char *, const char *> units[] = {
            {"package p is", "p.vhd"}, {"package q is", "q.vhd"},   {"entity e is", "e.vhd"},
            {"architecture x of e is", "e.vhd"}, {"module sub (", "sub.v"}, {"module top (", "top.v"},
            {"module found ;", "--discover"}};
        for (const auto &[unit, file] : units)
            EXPECT_EQ(Count(run.out, unit), row.args.find(file) != std::string::npos ? 1u : 0u) << unit << "\n" << run.out;
    }
    // Split into one file per library and language, read back into the libraries, printed alike.
    const ToolRun first = RunShell("cd '" + _dir + "' && '" + ToolPath() + "' -w lib p.vhd sub.v -w work e.vhd top.v --print -");
    ASSERT_EQ(first.status, 0) << first.err;
    std::istringstream in(first.out);
    std::string file;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("// library ", 0) == 0) file = "back_" + line.substr(11) + ".v";
        else if (line.rfind("-- library ", 0) == 0) file = "back_" + line.substr(11) + ".vhd";
        else if (!file.empty()) std::ofstream(_dir + "/" + file, std::ios::app) << line << "\n";
    }
    const ToolRun again = RunShell("cd '" + _dir + "' && '" + ToolPath() +
                                   "' -w lib back_lib.vhd back_lib.v -w work back_work.vhd back_work.v --print -");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, first.out);
}

TEST_F(Hdlx2Print, UnwritableFileIsReported)
{
    // A file that cannot be made, and a device on which every write fails.
    for (const std::string &out : {_dir + "/no_such_dir/printed.v", std::string("/dev/full")}) {
        SCOPED_TRACE(out);
        ToolRun run = RunKernel({"--print", out, _source});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(HasLine(run.err, "hdlx2: cannot write '" + out + "'")) << run.err;
    }
}

TEST_F(Hdlx2Print, SetChangesARuntimeVariableBeforeAnalysis)
{
    const std::string out = _dir + "/printed.v";
    ToolRun run = RunKernel({"--set", "veri_preserve_literals=0", "--print", out, _source});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(Read(out).find("wire [7:0] w = 8'b0101 ; "), std::string::npos) << Read(out);

    struct Case {
        std::vector<std::string> args;
        const char *message;
    };
    const Case cases[] = {
        {{"--set", "no_such_variable=1", _source}, "hdlx2: unknown runtime variable 'no_such_variable'"},
        {{"--set", "veri_preserve_literals", _source}, "hdlx2: option '--set' needs NAME=VALUE, not 'veri_preserve_literals'"},
        {{"--set", "veri_preserve_literals=x", _source}, "hdlx2: bad value 'x' of runtime variable 'veri_preserve_literals'"},
        {{"--print", out, "--sort", _source}, "hdlx2: option '--print' does not combine with --sort, --print-order or --discover"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.args));
        ToolRun bad = RunKernel(c.args);
        EXPECT_EQ(bad.status, 2);
        EXPECT_TRUE(HasLine(bad.err, c.message)) << bad.err;
    }
}

} // namespace
