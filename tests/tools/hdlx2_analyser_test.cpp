// hdlx2 as the host: the exported analyser orders the files, analyses them under the host's
// severities and registers the units; the command line's assignments, file lists, the top and
// its overrides, the records the host gets (--entities) and the port-interface XML.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tinyxml2.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// Drives the hdlx2 executable from outside. A test writes small design files into a directory of
// its own, runs the tool on them, and compares the exit status, the printed lines or a written
// file with literal expectations. The directory name in dir is the state the helpers share: SetUp
// must make it before Write, Run or Lines are used, and TearDown removes it. Lines hides its
// random name behind "D", so expected lines can be constants. Some tests repeat a check with GHDL
// or Yosys as an independent judge of the same text.
class Hdlx2Analyser : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_analyser");
        // MakeTempDir answers "" on failure. A fatal failure in SetUp keeps GoogleTest from
        // running the test body, so the helpers can rely on a non-empty directory.
        ASSERT_FALSE(dir.empty());
    }
    // Runs after failed tests too. An empty dir or HDLX2_KEEP_TEST_FILES makes it a no-op, and the
    // result is dropped, so a failed removal does not fail the test.
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    // The name may hold subdirectories, which are made first, and an existing file is overwritten.
    // The answer is the full path, for callers that pass it on to a tool.
    std::string Write(const std::string &name, const std::string &text)
    {
        const std::string path = dir + "/" + name;
        const std::string::size_type slash = path.rfind('/');
        // An ofstream does not create directories, so the path up to the last slash is made here.
        // The quotes keep a name such as "sp ace" one word; a single quote in the directory part
        // would end the quoting.
        RunShell("mkdir -p '" + path.substr(0, slash) + "'");
        // The stream is a temporary, flushed and closed at the end of this statement, so the file
        // is complete before a following Run reads it. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Runs hdlx2 in the directory.
    ToolRun Run(const std::string &args) { return RunShell("cd '" + dir + "' && '" + ToolPath() + "' " + args); }

    // The lines of the text that begin with the prefix, the directory shown as "D".
    std::vector<std::string> Lines(const std::string &text, const std::string &prefix) const
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 can match at the start of the line alone, which makes it a
            // prefix test. It sees the line before the directory is replaced, so a prefix has to
            // be given as the tool prints it.
            if (line.rfind(prefix, 0) != 0) continue;
            // Replaces each occurrence, not just the first. It ends because dir is not empty: an
            // empty string would be found at 0 again and again.
            for (size_t at; (at = line.find(dir)) != std::string::npos;) line.replace(at, dir.size(), "D");
            lines.push_back(line);
        }
        // The lines keep the order of the output, so a comparison with a vector also checks the
        // order in which the tool reports.
        return lines;
    }

    std::string dir;
};

// Counts overlapping matches, because the search resumes one character after the last hit: "aa" is
// found twice in "aaa". The callers use it to require that a message appears exactly once, or not
// at all.
size_t Count(const std::string &text, const std::string &part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
    return count;
}

// The analyser's road against the readers alone: order, severities, failures that do not stop.
TEST_F(Hdlx2Analyser, HostRoadAgainstTheKernelRoad)
{
    Write("pk.sv", "package pk; typedef logic [3:0] t; endpackage\n");
    // The import needs pk analysed first, yet the rows name a.sv before pk.sv. The host's road has
    // to reorder the two, while --kernel takes them as given and reports pk as undeclared.
    Write("a.sv", "module a import pk::*; (input t x, output t y); assign y = x; endmodule\n");
    // Two constructs on which the roads differ under v2001: a parameter without a value and a
    // declaration in an unnamed block. The kernel rejects both, the host's road ends with status
    // 0.
    Write("n.v", "module n #(parameter P) ();\n  initial begin reg x; end\nendmodule\n");
    Write("f1.v", "module f1; endmodule\n");
    // The missing semicolon after x breaks the middle one of three files. The last row wants f3
    // registered all the same, with status 1 for the whole run.
    Write("f2.v", "module f2; wire x endmodule\n");
    Write("f3.v", "module f3; endmodule\n");
    struct Row {
        std::string args;
        int status;
        std::vector<std::string> present, absent;
    } rows[] = {
        {"a.sv pk.sv", 0, {"-- Analyzing Verilog file 'pk.sv' (VERI-1482)\n-- Analyzing Verilog file 'a.sv'"}, {"ERROR"}},
        {"--kernel a.sv pk.sv", 1, {"a.sv(1): ERROR: 'pk' is not declared (VERI-1128)"}, {}},
        // The project's default message level (medium) has the kernel drop VERI-1817.
        {"-m v2001 n.v", 0, {}, {"VERI-1817", "VERI-1380", "ERROR"}},
        {"--message-level high -m v2001 n.v", 0, {"parameter initial value should not be omitted"}, {"ERROR"}},
        {"--kernel -m v2001 n.v", 1,
         {"n.v(1): ERROR: parameter initial value cannot be omitted in this mode of Verilog (VERI-1817)",
          "ERROR: declarations are not allowed in an unnamed block (VERI-1380)"},
         {}},
        {"-l f1.v f2.v f3.v", 1, {"f2.v(1): ERROR: syntax error near 'endmodule'", "unit module f3 library='work'"}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.args);
        const ToolRun run = Run(row.args);
        EXPECT_EQ(run.status, row.status) << run.out << run.err;
        // The texts are sought in standard output followed by standard error, so a row does not
        // say which stream carries a message. A text with a line break in it, as in the first row,
        // also requires that the two lines are neighbours in that order.
        for (const std::string &text : row.present) EXPECT_NE((run.out + run.err).find(text), std::string::npos) << text;
        for (const std::string &text : row.absent) EXPECT_EQ((run.out + run.err).find(text), std::string::npos) << text;
    }
}

TEST_F(Hdlx2Analyser, MultiFileUnitsAndAutoDiscovery)
{
    Write("d1.v", "`define W 4\nmodule d1; endmodule\n");
    // Uses W without defining it, so the file can be analysed only if the macro of d1.v is still
    // in force, which --mfcu with d1.v named first provides.
    Write("d2.v", "module d2; wire [`W-1:0] x; endmodule\n");
    // No file named on the command line declares libm; the one in lib has to be discovered.
    Write("d3.v", "module d3; libm u(); endmodule\n");
    Write("lib/libm.v", "module libm; endmodule\n");
    ToolRun run = Run("--mfcu d1.v d2.v");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.out + run.err, "(16668)"), 0u);
    // With --mfcu the discovery directory is not searched: message 16668 is printed once, libm is
    // not registered, and the run still succeeds.
    run = Run("--mfcu --discover lib -l d1.v d3.v");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.out, "(16668)"), 1u) << run.out;
    EXPECT_EQ(run.out.find("libm library"), std::string::npos) << "lib was searched";
    // The same directory without --mfcu: libm is found and goes into mervel_work, apart from the
    // user's own units in work.
    run = Run("--discover lib -l d3.v");
    EXPECT_TRUE(HasLine(run.out, "top d3 library='work'")) << run.out;
    EXPECT_NE(run.out.find("unit module libm library='mervel_work'"), std::string::npos) << run.out;
}

TEST_F(Hdlx2Analyser, MacrosAndSettings)
{
    Write("f.v", "module f; endmodule\n");
    // W has no definition in the file, so the first row succeeds only if "W = 8", with blanks
    // around the sign, defines W. P is then 8 and x runs from 7 to 0.
    Write("w.v", "module w; localparam [31:0] P = `W; wire [P-1:0] x; endmodule\n");
    // err_lines is the whole of standard error, line by line, so an empty list demands a silent
    // run and a repeated message has to be listed twice, as for the macro F.
    struct Row {
        std::string args;
        int status;
        std::vector<std::string> err_lines;
    } rows[] = {
        {"-D 'W = 8' w.v", 0, {}},
        {"-D 'F(a,1b)' f.v", 1,
         {"ERROR: Verilog HDL Macro Definition error: invalid macro parameters \"a,\" for macro \"F\" (13547)",
          "ERROR: Verilog HDL Macro Definition error: invalid macro parameters \"a,\" for macro \"F\" (13547)"}},
        {"-D 1W=2 f.v", 1,
         {"ERROR: Verilog HDL Macro Definition syntax error: invalid character \"1\" in macro name \"1W\" (13546)"}},
        {"--set veri_minimum_ram_size=8 f.v", 0,
         {"hdlx2: warning: runtime variable 'veri_minimum_ram_size' of --set is set by host setting 'hdlx2_min_ram_size'"}},
        {"--set veri_loop_limit=77 f.v", 0, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.args);
        const ToolRun run = Run(row.args);
        EXPECT_EQ(run.status, row.status) << run.err;
        std::vector<std::string> got;
        std::istringstream in(run.err);
        for (std::string line; std::getline(in, line);) got.push_back(line);
        // Comparing the full vectors catches an extra or reordered line as well as a missing one.
        EXPECT_EQ(got, row.err_lines);
    }
}

// The standard libraries of --lib-dir 2: the files of the edition, the preferred mathematics
// files, a missing file reported and the others analysed.
TEST_F(Hdlx2Analyser, StandardLibrariesOfTheEdition)
{
    Write("std/stdlib/standard.vhd", "package p1 is end package;\n");
    Write("std/ieee/1993/numeric_std.vhd", "package p2 is end package;\n");
    Write("std/ieee/2008/numeric_std.vhd", "package p3 is end package;\n");
    Write("std/ieee/2008/math_real_vhdl2008.vhd", "package p4 is end package;\n");
    Write("std/ieee/1993/math_real_vhdl1993.vhd", "package p5 is end package;\n");
    // A link to a file that does not exist: the directory lists the name, but the file cannot be
    // opened. It stands for a standard library file that has gone missing.
    ASSERT_EQ(symlink((dir + "/nowhere.vhd").c_str(), (dir + "/std/stdlib/gone.vhd").c_str()), 0);
    Write("e.vhd", "entity e is end entity;\n");
    // The 2008 edition of math_real is expected here too, although the 1993 directory has a file
    // of its own for it; numeric_std does come from the 1993 directory.
    const std::vector<std::string> editions_1993 = {
        "ordered D/std/ieee/1993/numeric_std.vhd library=ieee version=93",
        "ordered D/std/ieee/2008/math_real_vhdl2008.vhd library=ieee version=2008",
        "ordered D/std/stdlib/standard.vhd library=stdlib version=93"};
    const std::vector<std::string> editions_2008 = {
        "ordered D/std/ieee/2008/math_real_vhdl2008.vhd library=ieee version=2008",
        "ordered D/std/ieee/2008/numeric_std.vhd library=ieee version=2008",
        "ordered D/std/stdlib/standard.vhd library=stdlib version=2008"};
    // own is the version given to the user's e.vhd, which can differ from that of the standard
    // files: edition 87 pairs 1993 libraries with version 87, and 2019 pairs 2008 libraries with
    // version 93.
    struct Row {
        std::string edition;
        std::vector<std::string> standard;
        std::string own;
    } rows[] = {{"87", editions_1993, "87"}, {"93", editions_1993, "93"}, {"2008", editions_2008, "2008"},
                {"2019", editions_2008, "93"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.edition);
        const ToolRun run = Run("--lib-dir 2=std --entities --vhdl-std " + row.edition + " e.vhd");
        // The dangling link makes each run end with 1, whatever the edition. The lines below show
        // that the remaining files were ordered nevertheless.
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(Lines(run.err, "ERROR"), std::vector<std::string>{"ERROR: Can't find standard library file "
                                                                     "\"D/std/stdlib/gone.vhd\" (13257)"});
        std::vector<std::string> want = row.standard;
        // The user's file comes after all the standard ones, since its units may depend on them.
        want.push_back("ordered D/e.vhd library=work version=" + row.own);
        EXPECT_EQ(Lines(run.out, "ordered "), want);
    }
}

TEST_F(Hdlx2Analyser, EntitiesAndSourcesTheHostGets)
{
    Write("nest.sv", "module outer;\n  module inner; endmodule\n  inner u();\nendmodule\nmodule second;\n"
                     "`include \"inc.vh\"\nendmodule\nmodule inner2; endmodule\n");
    Write("inc.vh", "wire from_include;\n");
    Write("d3.v", "module d3; libm u(); endmodule\n");
    Write("lib/libm.v", "module libm; endmodule\n");
    ToolRun run = Run("--entities --debug-log log.txt nest.sv");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> entities = {"entity outer library=work type=4 D/nest.sv(1)",
                                               "entity second library=work type=4 D/nest.sv(5)",
                                               "entity inner2 library=work type=4 D/nest.sv(8)",
                                               "entity inner library=work type=4 D/nest.sv(2)"};
    EXPECT_EQ(Lines(run.out, "entity "), entities);
    // An included file is reported under the name written in the directive, with no directory and
    // an empty library.
    EXPECT_EQ(Lines(run.out, "source "), std::vector<std::string>{"source inc.vh library="});
    std::ifstream log(dir + "/log.txt");
    std::stringstream text;
    text << log.rdbuf();
    // The log is read before the next run, which names the same log file again.
    EXPECT_EQ(Count(text.str(), "****** HACK WARNING ******"), 1u) << text.str();
    // A second run over the same files has to print exactly the same records in the same order.
    EXPECT_EQ(Run("--entities --debug-log log.txt nest.sv").out, run.out);

    run = Run("--entities --setting hdlx2_allow_nested_modules=off nest.sv");
    // Dropping the last expected entry removes inner and keeps the three modules at file level.
    EXPECT_EQ(Lines(run.out, "entity "), std::vector<std::string>(entities.begin(), entities.begin() + 3));
    run = Run("--entities --discover lib d3.v");
    EXPECT_EQ(Lines(run.out, "entity "), (std::vector<std::string>{"entity d3 library=work type=4 D/d3.v(1)",
                                                                    "entity libm library=mervel_work type=4 D/lib/libm.v(1)"}));
    EXPECT_EQ(Lines(run.out, "source "), std::vector<std::string>{"source D/lib/libm.v library=mervel_work"});
    // A discovered file is listed after the file that needs it. The version is empty for these
    // Verilog files.
    EXPECT_EQ(Lines(run.out, "ordered "), (std::vector<std::string>{"ordered D/d3.v library=work version=",
                                                                     "ordered D/lib/libm.v library=mervel_work version="}));
}

// File lists and the command line take the same forms.
TEST_F(Hdlx2Analyser, FileListsAndTheCommandLineReadAlike)
{
    Write("sp ace/sp.v", "module sp; endmodule\n");
    Write("inc/v.vh", "`define V2 2\n");
    // Needs three things from the options: the include directory for V2, and the macros A and B.
    // With them P is 2 + 1 + 2 = 5; without any one of them the file fails.
    Write("src/iu.v", "module iu;\n`include \"v.vh\"\n  localparam P = `V2 + `A + `B;\nendmodule\n");
    Write("ydir/ym.v", "module ym; endmodule\n");
    // Two modules in one library file: vm is instantiated by user.v, unused_vm by nobody, so the
    // second must not show up among the units.
    Write("vlib.v", "module vm; endmodule\nmodule unused_vm; endmodule\n");
    Write("src/user.v", "module user; ym a(); vm b(); endmodule\n");
    Write("self.f", "-f self.f\n");
    ::setenv("HDLX2_LIST_DIR", dir.c_str(), 1);
    const std::vector<std::string> units = {"unit module sp library='work'", "unit module iu library='work'",
                                            "unit module user library='work'"};
    // One set of forms as a list (-f), as a list of its own directory (-F) and on the command line.
    Write("forms.f", "// a comment\n\"${HDLX2_LIST_DIR}/sp ace/sp.v\" /* a block\n comment */ src/iu.v # to the end\n"
                     "+incdir+inc+src\n+define+A=1+B=2\nsrc/user.v -y ydir -v vlib.v\n");
    // The same files as in forms.f, with paths relative to sub rather than to the working
    // directory. It works only if -F resolves them, include directories and libraries among them,
    // against the list's own directory.
    Write("sub/forms.F", "\"../sp ace/sp.v\" ../src/iu.v +incdir+../inc+../src +define+A=1+B=2 ../src/user.v "
                         "-y ../ydir -v ../vlib.v\n");
    // The single quotes keep the shell from expanding the variable, so it is hdlx2 that has to do
    // it.
    const std::string command_line =
        "'$HDLX2_LIST_DIR/sp ace/sp.v' src/iu.v +incdir+inc+src +define+A=1+B=2 src/user.v -y ydir -v vlib.v";
    // The same design with separate -I and -D options and an explicit +libext+, as the plain
    // reference for the other forms.
    const std::string plain = "'sp ace/sp.v' src/iu.v -I inc -D A=1 -D B=2 src/user.v -y ydir +libext+.v -v vlib.v";
    // A list naming another: -F's paths stay relative to the inner list's directory.
    Write("outer/nest.f", "-F ../sub/forms.F\n");
    for (const std::string &args : {std::string("-l -f forms.f"), std::string("-l -F sub/forms.F"), "-l " + command_line,
                                    "-l " + plain, std::string("-l -F outer/nest.f")}) {
        SCOPED_TRACE(args);
        const ToolRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        for (const std::string &unit : units) EXPECT_NE(run.out.find(unit), std::string::npos) << unit << "\n" << run.out;
        // The library is left open here, because what matters is that ym was found in ydir.
        EXPECT_NE(run.out.find("unit module ym library="), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("unused_vm"), std::string::npos);
    }
    // err is a part of standard error that has to occur exactly once. Status 2 marks a command
    // line that cannot be used, while an ignored option gives a warning and status 0.
    struct Bad {
        std::string args;
        int status;
        std::string err;
    } bad[] = {
        {"'$NOPE/x.v'", 2, "hdlx2: environment variable 'NOPE' of '$NOPE/x.v' is not set"},
        {"-f self.f", 2, "hdlx2: file list 'self.f' includes itself"},
        {"+notimingchecks 'sp ace/sp.v'", 0, "hdlx2: warning: ignoring '+notimingchecks'"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.args);
        const ToolRun run = Run(b.args);
        EXPECT_EQ(run.status, b.status) << run.err;
        EXPECT_EQ(Count(run.err, b.err), 1u) << run.err;
    }
    // Lists nested past the limit.
    for (int i = 0; i < 70; i++) Write("deep" + std::to_string(i) + ".f", "-f deep" + std::to_string(i + 1) + ".f\n");
    // The lists deep0.f to deep69.f each name the next one, and deep70.f is not written. The
    // expected message therefore means that the limit of 64 stopped the chain before the absent
    // file was reached.
    EXPECT_NE(Run("-f deep0.f").err.find("is nested more than 64 deep"), std::string::npos);
}

TEST_F(Hdlx2Analyser, TopAndParameterOverrides)
{
    Write("d1.v", "module d1; endmodule\n");
    Write("lib/libm.v", "module libm; endmodule\n");
    // Nothing in d1.v refers to libm, so naming it as the top is what has to bring it in from the
    // discovery directory.
    ToolRun run = Run("--top libm --discover lib -l d1.v");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(HasLine(run.out, "top libm library='mervel_work'")) << run.out;
    run = Run("--top nosuch d1.v");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(HasLine(run.err, "hdlx2: top unit 'nosuch' not found")) << run.err;
    // A based literal without digits cannot be parsed as an expression, so the run stops with a
    // message that names the value.
    run = Run("--top d1 -G \"W=4'b+\" d1.v");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(HasLine(run.err, "hdlx2: failed to translate parameter '4'b+' to verilog")) << run.err;
    run = Run("--top d1 -G \"W=4'b1010\" -G X=3+4 -l d1.v");
    EXPECT_EQ(run.status, 0) << run.err;
    // The overrides come out in the order given, and 3+4 is printed as an expression, not folded
    // to 7.
    EXPECT_EQ(Lines(run.out, "override "), (std::vector<std::string>{"override W 4'b1010", "override X 3+4"}));
    // --top belongs to the host's road. Together with --kernel it is refused with status 2, unlike
    // the status 1 of a top that is not found.
    EXPECT_EQ(Run("--kernel --top d1 d1.v").status, 2);
}

// A '$' in a macro, an override or a setting is the design's own: taken as written on the command
// line and in lists alike, while paths still take the environment's values.
TEST_F(Hdlx2Analyser, DesignTextsInOptionsAreTakenAsWritten)
{
    // SZ is to expand to $bits(w), which is 6 for the six bits of w. Taken as an environment
    // variable, "$bits" would not survive to this point.
    Write("t.sv", "module top #(parameter P = 1) (output [3:0] o); wire [5:0] w; assign o = `SZ + P; endmodule\n");
    Write("texts.f", "-D SZ=$bits(w) -G $root.top.P=3 --top top\n");
    // The forms with the value attached to the option. The list has no --top, so the row that uses
    // it adds one on the command line.
    Write("attached.f", "-DSZ=$bits(w) --define=Q=$clog2(4) -G$root.top.P=3\n");
    for (const std::string &args : {std::string("-D 'SZ=$bits(w)' -G '$root.top.P=3' --top top"), std::string("-f texts.f"),
                                    std::string("-f attached.f --top top"), std::string("'-DSZ=$bits(w)' '-G$root.top.P=3' --top top")}) {
        SCOPED_TRACE(args);
        const ToolRun run = Run(args + " -m sv2017 -l t.sv");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(Lines(run.out, "override "), (std::vector<std::string>{"override $root.top.P 3"})) << run.out;
    }
    // In a list \" is a double quote of the word, so a macro's value can be a string; a plain
    // double quote only groups.
    Write("s.sv", "module s;\n  localparam string S = `MSG;\nendmodule\n");
    // In the C++ text, \\\" puts \" into the list. The third string wraps the option in plain
    // quotes to keep "a b" in one word. In the last the plain quotes vanish, MSG becomes the bare
    // name hi, and the undeclared name makes the analysis fail.
    const struct {
        const char *list;
        int status;
    } strings[] = {
        {"+define+MSG=\\\"hi\\\"", 0},
        {"-DMSG=\\\"hi\\\"", 0},
        {"\"-DMSG=\\\"a b\\\"\"", 0},
        {"-D MSG=\\\"hi\\\" // a string", 0},
        {"-DMSG=\"hi\"", 1},
    };
    for (const auto &s : strings) {
        SCOPED_TRACE(s.list);
        Write("strings.f", std::string(s.list) + "\n");
        const ToolRun run = Run("-f strings.f -m sv2017 -l s.sv");
        EXPECT_EQ(run.status, s.status) << run.err;
        // The module has to be registered exactly when the run succeeds.
        EXPECT_EQ(run.out.find("unit module s ") != std::string::npos, s.status == 0) << run.out;
    }
    ::setenv("HDLX2_TEXT_DIR", dir.c_str(), 1);
    // Both rules in one command: the "$" of the macro stays as written while the one in the path
    // is replaced by the directory.
    const ToolRun run = Run("-D 'SZ=$bits(w)' -m sv2017 -l '$HDLX2_TEXT_DIR/t.sv'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(Run("-D SZ=1 -l '$HDLX2_NO_SUCH_DIR/t.sv'").err.find("environment variable 'HDLX2_NO_SUCH_DIR'"),
              std::string::npos);
}

// VHDL units reach the host as entities and configurations; a VHDL top takes its overrides as
// printed VHDL, which GHDL accepts.
TEST_F(Hdlx2Analyser, VhdlEntitiesTopAndOverrides)
{
    Write("units.vhd", "entity top is\n  generic (W : integer := 8);\nend entity;\n"
                       "architecture rtl of top is begin end architecture;\n"
                       "package pk is end package;\n"
                       "configuration cfg of top is\n  for rtl\n  end for;\nend configuration;\n");
    Write("second.vhd", "\nentity other is end entity;\n");
    ToolRun run = Run("--entities units.vhd second.vhd");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out, "entity "),
              (std::vector<std::string>{"entity top library=work type=1 D/units.vhd(1)",
                                        "entity cfg library=work type=1 D/units.vhd(6)",
                                        "entity other library=work type=1 D/second.vhd(2)"}));
    EXPECT_EQ(Run("--entities units.vhd second.vhd").out, run.out);

    // A discovered entity is registered in the discovery's library; a top may be one.
    Write("vlib/sub.vhd", "entity sub is\n  port (a : in bit);\nend entity;\n");
    // Declares a component sub but has no entity for it, so the entity must come from the
    // discovery directory.
    Write("user.vhd", "entity user is end entity;\narchitecture rtl of user is\n"
                      "  component sub port (a : in bit); end component;\n  signal s : bit;\n"
                      "begin\n  u : sub port map (a => s);\nend architecture;\n");
    run = Run("--entities --discover vlib --top sub user.vhd");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out, "entity "),
              (std::vector<std::string>{"entity user library=work type=1 D/user.vhd(1)",
                                        "entity sub library=mervel_work type=1 D/vlib/sub.vhd(1)"}));
    EXPECT_EQ(Lines(run.out, "source "), std::vector<std::string>{"source D/vlib/sub.vhd library=mervel_work"});

    // An entity or a configuration is a top; a package is none.
    for (const char *top : {"top", "cfg"}) {
        run = Run(std::string("--top ") + top + " units.vhd");
        EXPECT_EQ(run.status, 0) << top << "\n" << run.err;
    }
    run = Run("--top pk units.vhd");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(HasLine(run.err, "hdlx2: top unit 'pk' not found")) << run.err;

    // value is what -G gets, printed the text expected back, and type the VHDL type under which
    // GHDL checks that text.
    struct Override {
        std::string value, printed, type;
    } overrides[] = {
        {"4", "4", "integer"},
        {"a+b*c", "(a + (b * c))", "integer"},
        {"-a*16#F#", "(- (a * 15))", "integer"},
        {"2**3 mod a", "((2 ** 3) mod a)", "integer"},
        {"integer'high", "integer'high", "integer"},
        {"2.5", "2.5", "real"},
        {"1 ns", "1 ns", "time"},
        {"'1'", "'1'", "bit"},
        {"\"10\"\"1\"", "\"10\"\"1\"", "string"},
        {"X\"AB\"", "X\"AB\"", "bit_vector"},
        {"(1, others => a)", "(1,others => a)", "ints"},
        {"ints'(0 => 2, 1 to 3 => 1)", "ints'(0 => 2,1 to 3 => 1)", "ints"},
        {"f(1, b)", "f(1, b)", "integer"},
    };
    // Passed to RunTool as separate words, because values such as '1' and "10""1" carry quotes
    // that a shell command line would need escaped.
    std::vector<std::string> args = {"-l", "--top", "top"};
    for (size_t i = 0; i < std::size(overrides); i++)
        args.insert(args.end(), {"-G", "G" + std::to_string(i) + "=" + overrides[i].value});
    // A full path, since RunTool is not given the test directory as Run is.
    args.push_back(dir + "/units.vhd");
    run = RunTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> want;
    // Declares the names that the printed values use, so that GHDL can resolve them. With a = 1, b
    // = 2 and c = 3, the value (a + (b * c)) is a legal integer constant, 7.
    std::string package = "package judged is\n  constant a : integer := 1;\n  constant b : integer := 2;\n"
                          "  constant c : integer := 3;\n  type ints is array (0 to 3) of integer;\n"
                          "  function f(x, y : integer) return integer;\n";
    for (size_t i = 0; i < std::size(overrides); i++) {
        want.push_back("override G" + std::to_string(i) + " " + overrides[i].printed);
        package += "  constant g" + std::to_string(i) + " : " + overrides[i].type + " := " + overrides[i].printed +
                   ";\n";
    }
    EXPECT_EQ(Lines(run.out, "override "), want);
    // Without GHDL this part is passed over; the comparison of the printed texts above has been
    // made either way.
    if (HaveGhdl()) {
        Write("judged.vhd", package + "end package;\n");
        const ToolRun ghdl = RunShell("cd '" + dir + "' && ghdl -a --std=93 judged.vhd");
        EXPECT_EQ(ghdl.status, 0) << ghdl.err << package;
    }
    run = Run("--top top -G \"W=4'b+\" units.vhd");
    EXPECT_EQ(run.status, 1);
    // The same broken value as for the Verilog top, but the message ends in vhdl: the language of
    // the top decides how an override is translated.
    EXPECT_TRUE(HasLine(run.err, "hdlx2: failed to translate parameter '4'b+' to vhdl")) << run.err;
}

// One port as read back from the XML. Bounds of -99 mean that the port had no range element, a
// value the fixtures do not use as a bound.
struct XmlPort {
    std::string name, direction, scalar;
    int left = -99, right = -99;
};

// The ports of the file element of the document, read with an XML reader.
std::vector<XmlPort> ReadPorts(const tinyxml2::XMLElement *file)
{
    // A null file or a file without a ports element gives an empty list, so callers need no check
    // of their own before the comparison.
    std::vector<XmlPort> ports;
    const tinyxml2::XMLElement *list = file ? file->FirstChildElement("ports") : nullptr;
    for (const tinyxml2::XMLElement *port = list ? list->FirstChildElement("port") : nullptr; port;
         port = port->NextSiblingElement("port")) {
        // Requires name, direction and is_scalar on the element: tinyxml2 answers a null pointer
        // for an absent attribute, which a std::string cannot be built from.
        XmlPort p{port->Attribute("name"), port->Attribute("direction"), port->Attribute("is_scalar")};
        if (const tinyxml2::XMLElement *range = port->FirstChildElement("range")) {
            // IntAttribute answers 0 when the text is not a number. A bound written WIDTH-1 is
            // therefore read as 0, not as the 7 it would evaluate to.
            p.left = range->IntAttribute("left_index");
            p.right = range->IntAttribute("right_index");
        }
        ports.push_back(p);
    }
    return ports;
}

TEST_F(Hdlx2Analyser, PortInterfaceXml)
{
    Write("top.sv", "module Top #(parameter WIDTH = 8) (input [WIDTH-1:0] a, output [3:0] b, input c, ref int r,\n"
                    "  inout [0:2] d);\nendmodule\n");
    // An escaped identifier with "&" and "<", which XML reserves. Both the file name and the
    // module name have to come back unchanged through the parser, which works only if they were
    // escaped on writing.
    Write("a&b<c.v", "module \\a&b<c (input x); endmodule\n");
    ToolRun run = Run("--port-xml out.xml top.sv 'a&b<c.v' missing.v");
    EXPECT_EQ(run.status, 0) << run.err;
    std::ifstream in(dir + "/out.xml");
    std::stringstream text;
    text << in.rdbuf();
    // Three top-level elements and no declaration: read as a fragment.
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(text.str().c_str()), tinyxml2::XML_SUCCESS) << text.str();
    std::vector<std::string> tops;
    for (const tinyxml2::XMLElement *e = doc.FirstChildElement(); e; e = e->NextSiblingElement()) tops.push_back(e->Name());
    EXPECT_EQ(tops, (std::vector<std::string>{"kalvane", "generation_time", "ip_port_diff_info"}));
    const tinyxml2::XMLElement *info = doc.FirstChildElement("ip_port_diff_info");
    ASSERT_NE(info, nullptr);
    const tinyxml2::XMLElement *first = info->FirstChildElement("file");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->FirstChildElement("module")->GetText(), "Top");
    std::vector<std::string> got;
    for (const XmlPort &p : ReadPorts(first))
        got.push_back(p.name + " " + p.direction + " " + p.scalar + " " + std::to_string(p.left) + " " +
                      std::to_string(p.right));
    // The ref port has no direction in this format and is reported as unknown. Ports c and r keep
    // the -99 of a port without a range, and a shows 0 0 because its bounds are an expression.
    EXPECT_EQ(got, (std::vector<std::string>{"a input false 0 0", "b output false 3 0", "c input true -99 -99",
                                             "r unknown true -99 -99", "d inout false 0 2"}));
    const tinyxml2::XMLElement *second = first->NextSiblingElement("file");
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->Attribute("name"), "a&b<c.v");
    EXPECT_STREQ(second->FirstChildElement("module")->GetText(), "a&b<c");
    EXPECT_EQ(second->NextSiblingElement("file"), nullptr) << "a missing file has no element";

    // The directory of the output does not exist, and hdlx2 is expected to report that rather than
    // create it.
    run = Run("--port-xml no/such/dir/out.xml top.sv");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(HasLine(run.err, "hdlx2: cannot write 'no/such/dir/out.xml'")) << run.err;
}

// VHDL ports with their ranges and types, through the standard libraries of the library
// directory; the fixtures are valid VHDL to GHDL.
TEST_F(Hdlx2Analyser, VhdlPortInterfaceXml)
{
    // A small package with just the types the fixtures need, so the result does not depend on a
    // VHDL library installed on the machine.
    Write("lib/std/standard.vhd", "package standard is\n  type boolean is (false, true);\n  type bit is ('0', '1');\n"
                                  "  type integer is range -2147483648 to 2147483647;\n"
                                  "  subtype natural is integer range 0 to integer'high;\n"
                                  "  type bit_vector is array (natural range <>) of bit;\nend package;\n");
    Write("lib/ieee/std_logic_1164.vhd", "package std_logic_1164 is\n"
                                         "  type std_ulogic is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');\n"
                                         "  subtype std_logic is std_ulogic;\n"
                                         "  type std_logic_vector is array (natural range <>) of std_logic;\n"
                                         "end package;\n");
    // The order matters to GHDL below: ports.vhd and g.vhd use the package in types.vhd, which has
    // to be in the work library before them.
    const std::vector<std::string> fixtures = {
        Write("types.vhd", "library ieee;\nuse ieee.std_logic_1164.all;\npackage types is\n"
                           "  subtype byte is std_logic_vector(7 downto 0);\n"
                           "  type word is array (15 downto 0) of std_logic;\n"
                           "  type grid is array (0 to 3, 0 to 1) of bit;\nend package;\n"),
        Write("ports.vhd", "library ieee;\nuse ieee.std_logic_1164.all;\nuse work.types.all;\n"
                           "entity Ports is\n  generic (W : integer := 8);\n"
                           "  port (clk : in std_logic;\n        d : in std_logic_vector(7 downto 0);\n"
                           "        q : out std_logic_vector(W-1 downto 0);\n        b : buffer bit_vector(0 to 3);\n"
                           "        y : out byte;\n        w1, w2 : in word;\n        n : in integer range 0 to 7;\n"
                           "        io : inout std_logic);\nend entity;\n"
                           "architecture rtl of ports is\nbegin\nend architecture;\n"),
        Write("g.vhd",
              "use work.types.all;\nentity g is\n  port (s : in bit; m : in grid; t : in bit);\nend entity;\n"),
    };
    if (HaveGhdl())
        for (const std::string &file : fixtures) {
            const ToolRun ghdl = RunShell("cd '" + dir + "' && ghdl -a --std=93 '" + file + "'");
            EXPECT_EQ(ghdl.status, 0) << file << "\n" << ghdl.err;
        }
    // Returns the text of out.xml after checking the status. Each call names the same output file,
    // so the text is read before the next run can replace it.
    auto xml = [&](const std::string &files, int status) {
        const ToolRun run = Run("--lib-dir 2=lib --port-xml out.xml " + files);
        EXPECT_EQ(run.status, status) << files << "\n" << run.err;
        std::ifstream in(dir + "/out.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // The last file decides: the entity-less package and the two-dimensional port fail.
    xml("types.vhd g.vhd ports.vhd", 0);
    const std::string text = xml("types.vhd ports.vhd", 0);
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(text.c_str()), tinyxml2::XML_SUCCESS) << text;
    const tinyxml2::XMLElement *info = doc.FirstChildElement("ip_port_diff_info");
    const tinyxml2::XMLElement *types = info ? info->FirstChildElement("file") : nullptr;
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->FirstChildElement(), nullptr) << "a file without an entity has an empty element";
    const tinyxml2::XMLElement *ports = types->NextSiblingElement("file");
    ASSERT_NE(ports, nullptr);
    // The entity is declared as Ports but reported in lower case, since VHDL names do not depend
    // on case; the Verilog module Top keeps its capital.
    EXPECT_STREQ(ports->FirstChildElement("module")->GetText(), "ports");
    EXPECT_STREQ(ports->FirstChildElement("language")->GetText(), "\"VHDL_FILE\"");
    std::vector<std::string> got;
    const tinyxml2::XMLElement *list = ports->FirstChildElement("ports");
    for (const tinyxml2::XMLElement *port = list ? list->FirstChildElement("port") : nullptr; port;
         port = port->NextSiblingElement("port")) {
        std::string line = std::string(port->Attribute("name")) + " " + port->Attribute("direction") + " " +
                           port->Attribute("is_scalar");
        // A port without a range adds nothing here, so a scalar's line goes straight from true to
        // its type.
        if (const tinyxml2::XMLElement *range = port->FirstChildElement("range"))
            line += " " + std::to_string(range->IntAttribute("left_index")) + ":" +
                    std::to_string(range->IntAttribute("right_index"));
        if (const tinyxml2::XMLElement *type = port->FirstChildElement("vhdl_port_type"))
            line += std::string(" ") + type->GetText();
        got.push_back(line);
    }
    // The subtype byte and the array type word are resolved to their bounds, 7:0 and 15:0, while
    // the type shown stays the name in the port. A constrained integer is a scalar without a
    // range, and buffer has no direction of its own in the format.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "clk input true std_logic", "d input false 7:0 std_logic_vector",
                       "q output false 0:0 std_logic_vector",  // the bounds' text read as numbers
                       "b unknown false 0:3 bit_vector", "y output false 7:0 byte", "w1 input false 15:0 word",
                       "w2 input false 15:0 word", "n input true integer", "io inout true std_logic"}));

    // A port of two dimensions: its line is written, then the entity's output stops.
    const std::string stopped = xml("types.vhd ports.vhd g.vhd", 1);
    // Compared as raw text, because the port element of m is left open and an XML parser would
    // refuse the document. The port t, declared after m, does not appear before the closing tags.
    EXPECT_NE(stopped.find("\t\t\t<port name=\"m\" direction=\"input\" is_scalar=\"false\" >\n\t</file>\n"
                           "</ip_port_diff_info>\n"),
              std::string::npos)
        << stopped;
}

// For literal ranges the directions and widths are Yosys's; an altered file is caught.
TEST_F(Hdlx2Analyser, PortXmlAgreesWithYosys)
{
    const std::string source = "module ports(input [7:0] a, input b, output [0:3] c, output reg [15:8] d, inout [1:0] e);\n"
                               "endmodule\n";
    Write("ports.v", source);
    std::string altered = source;
    // Widens c from 4 to 5 bits and leaves the rest as it is; "[0:3]" is 5 characters long.
    altered.replace(altered.find("[0:3]"), 5, "[0:4]");
    Write("altered/ports.v", altered);
    auto yosys = [&](const std::string &file) {
        RunShell("cd '" + dir + "' && yosys -q -p 'read_verilog " + file + "; write_json y.json' >/dev/null 2>&1");
        std::ifstream in(dir + "/y.json");
        std::map<std::string, std::pair<std::string, size_t>> ports;
        // An absent y.json gives an empty map. Unlike the GHDL checks, this test is not passed
        // over without its tool: the size check below then fails.
        if (!in) return ports;
        const nlohmann::json json = nlohmann::json::parse(in);
        for (const auto &[name, port] : json["modules"]["ports"]["ports"].items())
            ports[name] = {port["direction"].get<std::string>(), port["bits"].size()};
        return ports;
    };
    auto ours = [&](const std::string &file) {
        Run("--port-xml x.xml " + file);
        tinyxml2::XMLDocument doc;
        doc.LoadFile((dir + "/x.xml").c_str());
        std::map<std::string, std::pair<std::string, size_t>> ports;
        const tinyxml2::XMLElement *info = doc.FirstChildElement("ip_port_diff_info");
        for (const XmlPort &p : ReadPorts(info ? info->FirstChildElement("file") : nullptr)) {
            // The absolute difference makes the width independent of the direction of the range:
            // [15:8] gives 8 and [0:3] gives 4. It holds for literal bounds, as others are not
            // read as their values.
            const size_t width = p.scalar == "true" ? 1 : static_cast<size_t>(std::abs(p.left - p.right) + 1);
            ports[p.name] = {p.direction, width};
        }
        return ports;
    };
    const auto expected = yosys("ports.v");
    // Guards the comparison below, which two empty maps would pass.
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(ours("ports.v"), expected);
    // Compared with the result for the unaltered file: c has width 5 here against 4 there, which
    // proves that the comparison can fail.
    EXPECT_NE(ours("altered/ports.v"), expected);
}

}  // namespace
