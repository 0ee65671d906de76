// VHDL files through the host program: they go to the VHDL reader in plain analysis, mixed with
// Verilog and under --sort; --vhdl-tokens shows what the scanner makes of every edition, and
// GHDL judges the literal values and the lexical errors.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_text.h"
#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// Runs the program as a shell command in a fresh directory for each test and judges it by exit
// status, standard output and standard error. A test first writes small sources with Write, then
// calls Run, or Tokens for the token codes alone, and Ghdl where a second opinion is wanted. File
// names in arguments are relative, so messages come back with bare names such as e.vhd(1) and can
// be compared exactly.
class VhdlToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("hdlx2_vhdl");
        // Without a directory, Write would aim at the file system root and Run's cd would go
        // astray, so the fatal assertion keeps the test body from running.
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(_dir); }

    void Write(const std::string &name, const std::string &text)
    {
        // Binary mode keeps line ends and bytes above 0x7F as given, which the column and Latin-1
        // expectations depend on. The temporary stream is closed at the end of the statement, so
        // the text is on disk before the next Run. An existing file of that name is replaced.
        std::ofstream(_dir + "/" + name, std::ios::binary) << text;
    }
    // The program run in the test's directory.
    ToolRun Run(const std::string &args) { return RunShell("cd '" + _dir + "' && '" + ToolPath() + "' --kernel " + args); }
    // GHDL's command (-a, --elab-run) in the test's directory, its library files in a directory
    // of their own.
    ToolRun Ghdl(const std::string &command, const std::string &args, const std::string &workdir)
    {
        // Analysis and elaboration must be given the same workdir, since --elab-run looks there
        // for what -a left; mkdir -p lets the second call reuse it. Standard error is folded into
        // standard output, so GhdlValues finds the reports on either stream. The && chain makes a
        // failed cd or mkdir show up as a failed status.
        return RunShell("cd '" + _dir + "' && mkdir -p '" + workdir + "' && ghdl " + command + " --workdir='" +
                        workdir + "' " + args + " 2>&1");
    }
    // "CODE" or "CODE:VALUE" of each token line of --vhdl-tokens.
    std::string Tokens(const std::string &file, const std::string &std)
    {
        // The exit status is not looked at here, so a caller that cares about scanner errors has
        // to use Run itself.
        ToolRun run = Run("--vhdl-std " + std + " --vhdl-tokens " + file);
        std::string codes;
        for (const std::string &line : hdlx2_test::SplitLines(run.out)) {
            std::istringstream words(line);
            std::string at, code;
            // Only the first two words of a line are read: "1:1-1:7 307 entity" gives the
            // location, which is dropped, and 307.
            words >> at >> code;
            codes += (codes.empty() ? "" : " ") + code;
        }
        return codes;
    }

    // Set once in SetUp and pasted between single quotes into every shell command, so the path
    // must not contain a single quote itself.
    std::string _dir;
};

TEST_F(VhdlToolTest, TokensPerEdition)
{
    // Pairs of rows hold the text fixed and vary the edition, so a word reserved too early or too
    // late shows up: protected is a plain identifier (384) in 93 and 493 in 2000. In x'a' the
    // quote after a name is a tick, giving 384 258 384 258, while ('a') holds one character
    // literal, 386. X"F F" is one bit string in 2008, but in 93 it falls apart into the identifier
    // X and a string.
    const struct {
        const char *text;
        const char *std;
        const char *codes;
    } rows[] = {
        {"ENTITY Entity entity entity_1 entityx", "93", "307 307 307 384 384"},
        {"protected context assume ?", "93", "384 384 384 387"},
        {"protected context assume ?", "2000", "493 384 384 387"},
        {"protected", "2000", "493"},
        {"?= ?? context", "2008", "553 552 559"},
        {"?= ?? context", "2019", "553 552 559"},
        {"x'a'", "93", "384 258 384 258"},
        {"('a')", "93", "259 386 260"},
        {"'''", "2008", "386"},
        {"12UX\"FF\"", "87", "383"},
        {"12UX\"FF\"", "93", "383"},
        {"12UX\"FF\"", "2000", "383"},
        {"12UX\"FF\"", "2008", "383"},
        {"12UX\"FF\"", "2019", "383"},
        {"X\"F F\"", "2008", "383"},
        {"X\"F F\"", "93", "384 382"},
        {"\x80", "2008", "387"},
        {"\xc0\xe9\xff\xdf", "93", "384"},
        {"a /* b */ c", "2008", "384 384"},
        {"a /* b */ c", "93", "384 266 261 384 261 266 384"},
        {"<< >> ^ @", "2008", "567 568 570 569"},
        {"<< >> ^ @", "93", "269 269 271 271 387 387"},
        {"view vpkg private default", "2019", "582 583 584 562"},
        {"view vpkg private default", "2008", "384 384 384 562"},
        {"`if", "2008", "387 316"},
        {"group literal", "87", "384 384"},
        {"group literal", "93", "314 325"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.text) + " in " + row.std);
        // Each row overwrites the same file, so rows do not affect one another.
        Write("t.vhd", row.text);
        EXPECT_EQ(Tokens("t.vhd", row.std), row.codes);
    }
}

TEST_F(VhdlToolTest, TokenLinesShowLocationsAndValues)
{
    // The end column is one past the token: entity fills columns 1 to 6 and is shown as 1:1-1:7.
    // Values are shown evaluated, not as written: 16#ff# is 15*16+15 = 255, 7E2 is 700,
    // underscores vanish from 1_000 and b"1_0", and the doubled quote in the string becomes one.
    Write("v.vhd", "entity\n  x_1 16#ff# 1.5E-3\n\"s\"\"t\" ('c') b\"1_0\" ;\n0 123456789 1234567890 1_000 7E2\n");
    ToolRun run = Run("--vhdl-std 2008 --vhdl-tokens v.vhd");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "1:1-1:7 307 entity\n"
              "2:3-2:6 384 <identifier> x_1\n"
              "2:7-2:13 380 <integer> 255\n"
              "2:14-2:20 381 <real> 0.0015\n"
              "3:1-3:7 382 <string> \"s\"t\"\n"
              "3:8-3:9 259 (\n"
              "3:9-3:12 386 <character> 'c'\n"
              "3:12-3:13 260 )\n"
              "3:14-3:20 383 <bit string> b\"10\"\n"
              "3:21-3:22 268 ;\n"
              "4:1-4:2 380 <integer> 0\n"
              "4:3-4:12 380 <integer> 123456789\n"
              "4:13-4:23 380 <integer> 1234567890\n"
              "4:24-4:29 380 <integer> 1000\n"
              "4:30-4:33 380 <integer> 700\n");
    // Errors of the scanner fail the run; only VHDL files are read.
    Write("e.vhd", "2#102#\n");
    // This text would draw a Verilog error if it were read, so its absence from both outputs
    // proves the file was passed over.
    Write("m.v", "module m; garbage endmodule\n");
    // The token is still printed after the error: the digits 1 and 0 give 2 in base 2, and the 2
    // that does not fit is reported. The exit status alone carries the failure.
    run = Run("--vhdl-tokens m.v e.vhd");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "1:1-1:7 380 <integer> 2\n");
    EXPECT_EQ(run.err, "e.vhd(1): ERROR: digit '2' is larger than the base of 2#102# (VHDL-1053)\n");
}

TEST_F(VhdlToolTest, VhdlFilesGoToTheVhdlReader)
{
    Write("e.vhd", "entity e is\n  port (a : in bit);\nend entity e;\n");
    Write("f.vhdl", "library ieee;\nuse ieee.std_logic_1164.all;\npackage p is end;\n");
    Write("bad.vhd", "entity e2 is\n  constant c : integer := 17#1#;\nend;\n");
    Write("m.v", "module m(input a); endmodule\n");
    Write("top.v", "module top; m u(.a(1'b0)); endmodule\n");
    const std::string analysing = "-- Analyzing VHDL file '";
    // The rows mix order, --mfcu and --sort. After an error in bad.vhd, or a file that cannot be
    // opened, the following VHDL file must still be analysed, though the run ends with status 1.
    const struct {
        const char *args;
        int status;
        std::vector<std::string> vhdl;  // the VHDL files analysed, in order
        unsigned verilog;               // Verilog files analysed
        const char *err;                // standard error
    } rows[] = {
        {"e.vhd", 0, {"e.vhd"}, 0, ""},
        {"f.vhdl e.vhd", 0, {"f.vhdl", "e.vhd"}, 0, ""},
        {"--vhdl-std 2008 e.vhd", 0, {"e.vhd"}, 0, ""},
        {"m.v e.vhd top.v", 0, {"e.vhd"}, 2, ""},
        {"--mfcu m.v e.vhd top.v", 0, {"e.vhd"}, 2, ""},
        {"--sort top.v e.vhd m.v", 0, {"e.vhd"}, 2, ""},
        {"--sort f.vhdl e.vhd", 0, {"f.vhdl", "e.vhd"}, 0, ""},
        {"bad.vhd e.vhd", 1, {"bad.vhd", "e.vhd"}, 0,
         "bad.vhd(2): ERROR: base value 17 must be at least two and at most sixteen (VHDL-1469)\n"
         "bad.vhd(3): ERROR: unit 'e2' is ignored due to previous errors (VHDL-1284)\n"},
        {"--sort m.v bad.vhd", 1, {"bad.vhd"}, 1,
         "bad.vhd(2): ERROR: base value 17 must be at least two and at most sixteen (VHDL-1469)\n"
         "bad.vhd(3): ERROR: unit 'e2' is ignored due to previous errors (VHDL-1284)\n"},
        {"x.vhd e.vhd", 1, {"e.vhd"}, 0, "ERROR: cannot open VHDL file 'x.vhd' (VHDL-1515)\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.args);
        ToolRun run = Run(row.args);
        EXPECT_EQ(run.status, row.status) << run.out << run.err;
        EXPECT_EQ(run.err, row.err);
        std::vector<std::string> vhdl;
        unsigned verilog = 0;
        for (const std::string &line : hdlx2_test::SplitLines(run.out)) {
            // rfind with position 0 is a prefix test. The name is what lies between the prefix,
            // which ends in a quote, and the next quote, so a line for 'e.vhd' yields e.vhd.
            if (line.rfind(analysing, 0) == 0)
                vhdl.push_back(line.substr(analysing.size(), line.find('\'', analysing.size()) - analysing.size()));
            // Verilog files are only counted, so the order --sort gives m.v and top.v is not
            // checked here.
            if (line.rfind("-- Analyzing Verilog file '", 0) == 0) verilog++;
        }
        EXPECT_EQ(vhdl, row.vhdl) << run.out;
        EXPECT_EQ(verilog, row.verilog) << run.out;
        // No VHDL file is read as Verilog: the only Verilog messages are the analysis comments.
        for (const std::string &line : hdlx2_test::SplitLines(run.out + run.err)) {
            if (line.find("VERI-") != std::string::npos) {
                EXPECT_EQ(line.rfind("-- Analyzing Verilog file '", 0), 0u) << line;
            }
        }
        EXPECT_EQ((run.out + run.err).find("syntax error"), std::string::npos);
    }
}

// The literals GHDL evaluates; each an integer (integer'image) or a real (to_string "%.17g").
struct Literal {
    const char *text;
    // Picks the VHDL call that prints the value, since integer'image does not take a real.
    bool real;
};
// Positions matter: Bench looks up the kind of a literal by its index, and the control run
// replaces entry 3, 1E3. The exponent scales by the base, so 2#1#E3 is 1*2^3 = 8 and 16#F.F#E+1 is
// 15.9375*16 = 255.
const Literal kLiterals[] = {
    {"16#FF#", false}, {"16:FF:", false}, {"2#1#E3", false},        {"1E3", false},
    {"1_000", false},  {"8#777#", false}, {"16#0.8#", true},        {"2#1.1#E1", true},
    {"16#0.123456789#", true}, {"1.5E-3", true}, {"2#1.0#E-3", true}, {"16#F.F#E+1", true},
};

// Builds a test bench with one report per literal, in list order. The literals must match
// kLiterals position by position and not outnumber it, as the kind is read from there. The closing
// wait suspends the process for good; without it the process would start over and report
// endlessly.
std::string Bench(const std::vector<std::string> &literals)
{
    std::string text = "entity tb is end;\narchitecture a of tb is\nbegin\n  process\n  begin\n";
    for (size_t i = 0; i < literals.size(); i++) {
        text += kLiterals[i].real ? "    report \"v=\" & to_string(" + literals[i] + ", \"%.17g\");\n"
                                  : "    report \"v=\" & integer'image(" + literals[i] + ");\n";
    }
    return text + "    wait;\n  end process;\nend;\n";
}

// The values GHDL reports, in order.
std::vector<std::string> GhdlValues(const std::string &output)
{
    std::vector<std::string> values;
    for (const std::string &line : hdlx2_test::SplitLines(output)) {
        // The marker separates the value from the location and severity GHDL puts before it; lines
        // without it are dropped.
        const std::string::size_type at = line.find("v=");
        if (at != std::string::npos) values.push_back(line.substr(at + 2));
    }
    return values;
}

TEST_F(VhdlToolTest, LiteralValuesAgreeWithGhdl)
{
    if (!HaveGhdl()) GTEST_SKIP() << "ghdl is not installed";
    std::vector<std::string> literals, ours;
    std::string list;
    // One bare literal per line is not a legal design unit, but --vhdl-tokens only scans, so it
    // serves as input.
    for (const Literal &l : kLiterals) {
        literals.push_back(l.text);
        list += std::string(l.text) + "\n";
    }
    Write("literals.vhd", list);
    ToolRun run = Run("--vhdl-std 2008 --vhdl-tokens literals.vhd");
    ASSERT_EQ(run.status, 0) << run.err;
    // The value is the last word: "380 <integer> 255" gives 255.
    for (const std::string &line : hdlx2_test::SplitLines(run.out)) ours.push_back(line.substr(line.rfind(' ') + 1));
    // One token per literal is required before comparing; a literal split in two would shift all
    // later values against GHDL's.
    ASSERT_EQ(ours.size(), literals.size()) << run.out;

    Write("tb.vhd", Bench(literals));
    ToolRun analysed = Ghdl("-a", "--std=08 tb.vhd", "work08");
    ASSERT_EQ(analysed.status, 0) << analysed.out;
    ToolRun ran = Ghdl("--elab-run", "--std=08 tb", "work08");
    ASSERT_EQ(ran.status, 0) << ran.out;
    // The comparison is textual, so the program's formatting of reals must match "%.17g" as well
    // as its arithmetic.
    EXPECT_EQ(GhdlValues(ran.out), ours) << ran.out;

    // A bench with one literal changed disagrees: the comparison would catch a wrong value.
    std::vector<std::string> changed = literals;
    changed[3] = "1E2";
    Write("tb.vhd", Bench(changed));
    // A separate library directory keeps the first bench, which has the same unit names, out of
    // this run.
    ASSERT_EQ(Ghdl("-a", "--std=08 tb.vhd", "work08b").status, 0);
    ToolRun control = Ghdl("--elab-run", "--std=08 tb", "work08b");
    ASSERT_EQ(control.status, 0) << control.out;
    std::vector<std::string> values = GhdlValues(control.out);
    // Fatal, because values[3] is read below. Equal sizes also mean the inequality comes from a
    // value and not from a missing report.
    ASSERT_EQ(values.size(), ours.size());
    EXPECT_NE(values, ours);
    EXPECT_EQ(values[3], "100");
}

TEST_F(VhdlToolTest, LexicalErrorsAgreeWithGhdl)
{
    // Unlike the literal test, this one goes on without GHDL, because the expected messages are
    // written out in the rows.
    const bool ghdl = HaveGhdl();
    if (!ghdl) {
        std::cerr << "ghdl is not installed: hdlx2's side only\n";
    }
    // A package of one constant; the bad literal or name and its corrected twin.
    const struct {
        const char *std;  // --vhdl-std and GHDL's --std
        const char *name, *value;
        const char *fixed_name, *fixed_value;
        const char *message;
    } rows[] = {
        {"08", "c", "17#1#", "c", "16#1#", "base value 17 must be at least two and at most sixteen (VHDL-1469)"},
        {"08", "c", "2#102#", "c", "2#101#", "digit '2' is larger than the base of 2#102# (VHDL-1053)"},
        {"08", "c", "1E-3", "c", "1E3", "exponent of integer literal cannot be negative (VHDL-1076)"},
        {"08", "a__b", "1", "a_b", "1", "illegal identifier 'a__b' (VHDL-1392)"},
        {"08", "_a", "1", "a", "1", "illegal identifier '_a' (VHDL-1392)"},
        {"08", "a_", "1", "a", "1", "illegal identifier 'a_' (VHDL-1392)"},
        {"87", "\\abc\\", "1", "abc", "1",
         "construct '\\abc\\' is not allowed in VHDL'87; use VHDL'93 mode instead (VHDL-1420)"},
    };
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.name) + " := " + row.value);
        // The two programs spell the edition differently: 08 for GHDL is 2008 here, while 87 is
        // the same for both.
        const std::string edition = std::string(row.std) == "08" ? "2008" : "87";
        const std::string bad = "bad" + std::to_string(n) + ".vhd", good = "good" + std::to_string(n) + ".vhd";
        Write(bad, std::string("package p is\n  constant ") + row.name + " : integer := " + row.value + ";\nend;\n");
        Write(good, std::string("package p is\n  constant ") + row.fixed_name + " : integer := " + row.fixed_value +
                        ";\nend;\n");
        ToolRun refused = Run("--vhdl-std " + edition + " " + bad);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, bad + "(2): ERROR: " + row.message + "\n" + bad +
                                   "(3): ERROR: unit 'p' is ignored due to previous errors (VHDL-1284)\n");
        ToolRun accepted = Run("--vhdl-std " + edition + " " + good);
        EXPECT_EQ(accepted.status, 0) << accepted.err;
        if (ghdl) {
            const std::string workdir = "w" + std::to_string(n);
            // Only the refusal is compared, not GHDL's wording. The twin, differing in just the
            // name or literal, must pass with the same options, which ties the refusal to that one
            // change.
            EXPECT_NE(Ghdl("-a", std::string("--std=") + row.std + " " + bad, workdir).status, 0);
            ToolRun twin = Ghdl("-a", std::string("--std=") + row.std + " " + good, workdir);
            EXPECT_EQ(twin.status, 0) << twin.out;
        }
        n++;
    }
    // Not judged by GHDL, which accepts 2^31 as an integer: before 2019 a decimal literal is 32 bits.
    Write("big.vhd", "package p is\n  constant c : integer := 2147483648;\nend;\n");
    // The boundary from both sides: 2147483648 is one more than the 32-bit maximum 2147483647, yet
    // with a minus sign it is the lowest 32-bit integer and has to be accepted.
    Write("neg.vhd", "package p is\n  constant c : integer := -2147483648;\nend;\n");
    ToolRun big = Run("--vhdl-std 2008 big.vhd");
    EXPECT_EQ(big.status, 1);
    EXPECT_EQ(big.err, "big.vhd(2): ERROR: literal 2147483648 exceeds maximum integer value (VHDL-1431)\n"
                       "big.vhd(3): ERROR: unit 'p' is ignored due to previous errors (VHDL-1284)\n");
    EXPECT_EQ(Run("--vhdl-std 2008 neg.vhd").status, 0);
    // The same file that fails under 2008 passes under 2019, and on the next line under 2008 once
    // -w std is given.
    EXPECT_EQ(Run("--vhdl-std 2019 big.vhd").status, 0);
    EXPECT_EQ(Run("--vhdl-std 2008 -w std big.vhd").status, 0);
}

}  // namespace
