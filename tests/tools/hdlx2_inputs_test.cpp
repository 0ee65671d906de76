// The host program on awkward inputs and outputs: a repeated message with its note, the print
// on standard output, an input named as the print's file, library files and directories that
// are not there, a binary file among the sources, and files whose lines end in a carriage
// return alone. Each case states its exit status and how often a line stands on which stream.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

unsigned CountLines(const std::string &text, const std::string &line)
{
    unsigned n = 0;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) n += l == line;
    return n;
}

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Hdlx2Inputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("hdlx2_inputs");
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(_dir); }
    void Write(const std::string &name, const std::string &bytes)
    {
        std::ofstream(_dir + "/" + name, std::ios::binary) << bytes;
    }
    // The program run in the directory, with the arguments as given (relative names), on the
    // kernel's road, whose messages the cases count; HostRun takes the host's road.
    ToolRun Run(const std::string &args) { return RunShell("cd '" + _dir + "' && '" + ToolPath() + "' --kernel " + args); }
    ToolRun HostRun(const std::string &args) { return RunShell("cd '" + _dir + "' && '" + ToolPath() + "' " + args); }
    std::string _dir;
};

TEST_F(Hdlx2Inputs, StreamsExitStatusAndMessageCounts)
{
    // Twelve macros each using the next twice: 4,096 declarations of one wire.
    std::string flood;
    for (unsigned i = 0; i < 12; i++) flood += "`define M" + std::to_string(i) + " `M" + std::to_string(i + 1) + " `M" +
                                               std::to_string(i + 1) + "\n";
    Write("flood.v", flood + "`define M12 wire w;\nmodule m;\n`M0\nendmodule\n");
    Write("top.v", "module top; wire a; wire a; endmodule\n");
    const char prog[] = "\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0module fake; endmodule\n";
    Write("prog.v", std::string(prog, sizeof prog - 1));
    const char nul[] = "module m;\n wire\0 w; endmodule\n";
    Write("nul.v", std::string(nul, sizeof nul - 1));
    Write("late_nul.v", "module late;\n" + std::string(9000, ' ') + std::string("\0\nendmodule\n", 12));
    Write("cr.v", "module m;\r wire w;\r wire w;\r // comment\r assign x = y;\r `define X 1 \\\r + 2\r assign w = `X;\r"
                  "endmodule\r");
    Write("crlf.v", "module m;\r\n wire w;\r\n wire w;\r\n // comment\r\n assign x = y;\r\nendmodule\r\n");
    Write("cr_top.v", "`include \"cr_inc.vh\"\rmodule top;\r wire a;\r wire a;\rendmodule\r");
    Write("cr_inc.vh", "module sub;\r wire b;\r\r wire b;\rendmodule\r");
    Write("cr_missing.v", "module q;\r `include \"missing.vh\"\rendmodule\r");
    struct Count {
        bool out;  // on standard output, else on standard error
        std::string line;
        unsigned times;
    };
    struct Case {
        const char *args;
        int status;
        std::vector<Count> counts;
    };
    const std::string nul_error = "syntax error near 'non-printable character with the hex value '0x0''";
    const Case cases[] = {
        // A warning repeated with its note prints the note once.
        {"flood.v", 0,
         {{true, "flood.v(15): WARNING: data object 'w' is already declared (VERI-2170)", 1},
          {true, "flood.v(15): INFO: previous declaration of 'w' is from here (VERI-1967)", 1},
          {true, "flood.v(15): WARNING: second declaration of 'w' is ignored (VERI-1329)", 1}}},
        // The print on standard output has the diagnostics on standard error.
        {"--print - top.v", 0,
         {{false, "-- Analyzing Verilog file 'top.v' (VERI-1482)", 1},
          {false, "top.v(1): WARNING: data object 'a' is already declared (VERI-2170)", 1},
          {true, "-- Analyzing Verilog file 'top.v' (VERI-1482)", 0},
          {true, "module top ;", 1}}},
        {"top.v", 0,
         {{true, "-- Analyzing Verilog file 'top.v' (VERI-1482)", 1},
          {true, "top.v(1): WARNING: data object 'a' is already declared (VERI-2170)", 1}}},
        // The print onto an input file is refused before anything is read.
        {"--print top.v top.v", 2, {{false, "hdlx2: option '--print' names the input file 'top.v'", 1}}},
        {"--print ./top.v top.v", 2, {{false, "hdlx2: option '--print' names the input file 'top.v'", 1}}},
        {"--print=top.v -v top.v flood.v", 2, {{false, "hdlx2: option '--print' names the input file 'top.v'", 1}}},
        // A library file that cannot be read is an error, as an input file is.
        {"-v missing.v top.v", 1,
         {{false, "ERROR: cannot open Verilog file 'missing.v' (VERI-1517)", 1},
          {true, "WARNING: cannot open Verilog file 'missing.v' (VERI-1517)", 0}}},
        {"missing.v", 1, {{false, "ERROR: cannot open Verilog file 'missing.v' (VERI-1517)", 1}}},
        // Search directories that are none are warned about.
        {"-y nodir top.v", 0, {{false, "hdlx2: warning: option '-y' names no directory: 'nodir'", 1}}},
        {"-y top.v top.v", 0, {{false, "hdlx2: warning: option '-y' names no directory: 'top.v'", 1}}},
        {"-I nodir top.v", 0, {{false, "hdlx2: warning: option '-I' names no directory: 'nodir'", 1}}},
        {"--discover nodir top.v", 0, {{false, "hdlx2: warning: option '--discover' names no directory: 'nodir'", 1}}},
        {"-y . -I . top.v", 0, {{false, "hdlx2: warning: option '-y' names no directory: '.'", 0}}},
        // A file with a NUL byte in its first block is refused by the scan, with the error the
        // analysis gives for it; one with a NUL further on is scanned.
        {"--print-order prog.v top.v", 1,
         {{false, "prog.v(1): ERROR: " + nul_error + " (SORT-1011)", 1},
          {true, "1 top.v library=work declares=module:top uses=-", 1}}},
        {"--sort prog.v top.v", 1,
         {{false, "prog.v(1): ERROR: " + nul_error + " (SORT-1011)", 1},
          {true, "-- Analyzing Verilog file 'top.v' (VERI-1482)", 1},
          {true, "-- Analyzing Verilog file 'prog.v' (VERI-1482)", 0}}},
        {"--print-order nul.v", 1, {{false, "nul.v(2): ERROR: " + nul_error + " (SORT-1011)", 1}}},
        {"nul.v", 1, {{false, "nul.v(2): ERROR: " + nul_error + " (VERI-1137)", 1}}},
        {"--print-order late_nul.v", 0, {{true, "1 late_nul.v library=work declares=module:late uses=-", 1}}},
        // A carriage return alone ends a line as CR LF does.
        {"cr.v", 1,
         {{true, "cr.v(3): WARNING: data object 'w' is already declared (VERI-2170)", 1},
          {true, "cr.v(2): INFO: previous declaration of 'w' is from here (VERI-1967)", 1},
          {false, "cr.v(5): ERROR: 'y' is not declared (VERI-1128)", 1}}},
        {"crlf.v", 1,
         {{true, "crlf.v(3): WARNING: data object 'w' is already declared (VERI-2170)", 1},
          {false, "crlf.v(5): ERROR: 'y' is not declared (VERI-1128)", 1}}},
        {"cr_top.v", 0,
         {{true, "cr_inc.vh(4): WARNING: data object 'b' is already declared (VERI-2170)", 1},
          {true, "cr_top.v(4): WARNING: data object 'a' is already declared (VERI-2170)", 1}}},
        {"--print-order cr_top.v", 0, {{true, "1 cr_top.v library=work declares=module:sub,module:top uses=-", 1}}},
        {"--print-order cr_missing.v", 1,
         {{false, "cr_missing.v(2): ERROR: cannot open include file 'missing.vh' (SORT-1015)", 1}}},
    };
    const std::string top = ReadAll(_dir + "/top.v");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args);
        ToolRun run = Run(c.args);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        for (const Count &count : c.counts)
            EXPECT_EQ(CountLines(count.out ? run.out : run.err, count.line), count.times)
                << count.line << "\n-- out:\n" << run.out << "-- err:\n" << run.err;
    }
    EXPECT_EQ(ReadAll(_dir + "/top.v"), top);
}

// The text printed on standard output reads back, and prints again the same, on both roads:
// every diagnostic, the host's and the kernel's, goes to standard error.
TEST_F(Hdlx2Inputs, PrintOnStandardOutputReadsBack)
{
    Write("a.v", "module a (input x, output y); assign y = ~x; wire w; wire w; endmodule\n");
    for (bool host : {false, true}) {
        SCOPED_TRACE(host ? "host road" : "kernel road");
        auto run = [&](const std::string &args) { return host ? HostRun(args) : Run(args); };
        ToolRun first = run("--print - a.v");
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out.find("VERI-"), std::string::npos) << first.out;
        Write("printed.v", first.out);
        ToolRun second = run("--print - printed.v");
        EXPECT_EQ(second.status, 0) << second.err;
        EXPECT_EQ(second.out, first.out);
        EXPECT_EQ(CountLines(second.err, "-- Analyzing Verilog file 'printed.v' (VERI-1482)"), 1u) << second.err;
    }
}

}  // namespace
