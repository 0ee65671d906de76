// The host program's dependency order (--sort, --print-order, --discover, -f): the order it
// prints is checked by outside tools (Verilator for SystemVerilog, GHDL for VHDL), which
// accept the printed order and reject the reversed one.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// kData has to stay ahead of kSvDir and kVhdlDir: namespace-scope strings in one source file are
// initialised in the order they are written, and both directories are built from it.
// HDLX2_TEST_DATA_DIR is a macro that the build must define as a string.
const std::string kData = HDLX2_TEST_DATA_DIR;
const std::string kSvDir = kData + "/order_sv";
const std::string kVhdlDir = kData + "/order_vhdl";

// The size of this list is the expected number of printed paths for the shuffled run too, so a
// file added here must also go into kSvShuffled. The names are alphabetical, and their reverse
// must stay an order that Verilator rejects, which the Verilator test checks at its end.
const std::vector<std::string> kSvFiles = {
    "blocks.sv", "bus_if.sv", "bus_pkg.sv", "cfg_pkg.sv", "consumer.sv", "counter.sv", "fifo.sv", "irq_if.sv",
    "producer.sv", "status.sv", "status_pkg.sv", "top.sv", "types_pkg.sv", "util_pkg.sv"};
// A fixed shuffle of kSvFiles.
const std::vector<std::string> kSvShuffled = {
    "status.sv", "top.sv", "cfg_pkg.sv", "fifo.sv", "bus_pkg.sv", "irq_if.sv", "types_pkg.sv", "blocks.sv",
    "producer.sv", "util_pkg.sv", "consumer.sv", "status_pkg.sv", "bus_if.sv", "counter.sv"};
// As with the SystemVerilog lists, this one and kVhdlShuffled must name the same files, and the
// reverse of this one must stay an order that GHDL rejects.
const std::vector<std::string> kVhdlFiles = {"core_arch.vhd", "core_ent.vhd", "leaf.vhd", "mid.vhd", "pkg_a.vhd",
                                             "pkg_a_body.vhd", "pkg_b.vhd", "top.vhd", "top_cfg.vhd", "wrap.vhd"};
const std::vector<std::string> kVhdlShuffled = {"top_cfg.vhd", "core_arch.vhd", "wrap.vhd", "pkg_b.vhd", "top.vhd",
                                                "leaf.vhd", "pkg_a_body.vhd", "core_ent.vhd", "mid.vhd", "pkg_a.vhd"};

// The names arrive by value, so the prefix is written into a copy and the shared constant lists
// stay as they are.
std::vector<std::string> InDir(const std::string &dir, std::vector<std::string> names)
{
    for (std::string &name : names) name = dir + "/" + name;
    return names;
}

std::vector<std::string> Reversed(std::vector<std::string> names)
{
    std::reverse(names.begin(), names.end());
    return names;
}

// Each word gets a leading space and single quotes, so the result can be appended directly to a
// command: {"a", "b"} gives " 'a' 'b'". A word must not itself hold a single quote, as that would
// end the shell's quoting early.
std::string Quoted(const std::vector<std::string> &words)
{
    std::string line;
    for (const std::string &w : words) line += " '" + w + "'";
    return line;
}

// A final newline adds no empty line at the end, and empty text gives an empty vector, so the size
// of the result can be compared with an expected number of lines.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The paths of the lines of --print-order ("N PATH library=...").
std::vector<std::string> PrintedPaths(const std::string &out)
{
    std::vector<std::string> paths;
    for (const std::string &line : Lines(out)) {
        // The path is simply the second word separated by whitespace, so a path with a blank would
        // be cut. Nothing checks that the first word is a number: a warning line would yield its
        // own second word as a path, which is why callers compare the number of paths or pass in
        // selected lines.
        std::istringstream words(line);
        std::string number, path;
        words >> number >> path;
        paths.push_back(path);
    }
    return paths;
}

// Gives each test a temporary directory of its own, so files that several tests write under one
// name, such as top.sv or defs.sv, do not meet.
class OrderToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("hdlx2_order");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Write never runs with
        // an empty _dir, which would put its files at the root of the file system.
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(_dir); }
    std::string Write(const std::string &name, const std::string &text)
    {
        std::string path = _dir + "/" + name;
        // Creates the directories between _dir and the file, outermost first. With _dir "/t" and
        // name "a/b/c.sv" the search starts behind "/t/" and makes "/t/a", then "/t/a/b". The
        // result of mkdir is ignored because several files share a directory and the later calls
        // find it in place.
        for (std::string::size_type slash = path.find('/', _dir.size() + 1); slash != std::string::npos;
             slash = path.find('/', slash + 1))
            mkdir(path.substr(0, slash).c_str(), 0755);
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before a tool can read it.
        std::ofstream(path) << text;
        return path;
    }
    std::string _dir;
};

TEST_F(OrderToolTest, SystemVerilogOrderIsAcceptedByVerilator)
{
    // With -Wno-fatal lint warnings do not change Verilator's exit status, so a nonzero status
    // below stands for an error and not for a matter of style.
    const std::string verilator = "verilator --lint-only -Wno-fatal --top-module top -I'" + kSvDir + "/inc' --Mdir '" +
                                  _dir + "/obj'";
    const std::vector<std::string> orders[] = {Reversed(InDir(kSvDir, kSvFiles)), InDir(kSvDir, kSvShuffled)};
    for (const auto &given : orders) {
        SCOPED_TRACE(Quoted(given));
        std::vector<std::string> args = {"-m", "sv2017", "-I", kSvDir + "/inc", "--print-order"};
        args.insert(args.end(), given.begin(), given.end());
        ToolRun run = RunTool(args);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> printed = PrintedPaths(run.out);
        // Without this check a dropped file could go unnoticed, or show up merely as a confusing
        // Verilator error. It is fatal because the steps below make sense just for a complete
        // list.
        ASSERT_EQ(printed.size(), kSvFiles.size()) << run.out;
        ToolRun accepted = RunShell(verilator + Quoted(printed));
        EXPECT_EQ(accepted.status, 0) << accepted.err;
        // The counter-check: if Verilator also took the reversed list, its acceptance of the
        // printed one would prove nothing about order. The "not found" text ties the failure to a
        // missing unit and not, say, to a bad option.
        ToolRun rejected = RunShell(verilator + Quoted(Reversed(printed)));
        EXPECT_NE(rejected.status, 0) << "the reversed order should need its packages";
        EXPECT_NE(rejected.err.find("not found"), std::string::npos) << rejected.err;
    }
    // Verilator rejects the reversed file list itself.
    EXPECT_NE(RunShell(verilator + Quoted(Reversed(InDir(kSvDir, kSvFiles)))).status, 0);
}

// Every order analyses without error after --sort, and the reversed order without --sort
// fails naming a package.
TEST_F(OrderToolTest, SortedOrderAnalysesWithoutErrors)
{
    const std::vector<std::string> orders[] = {InDir(kSvDir, kSvFiles), Reversed(InDir(kSvDir, kSvFiles)),
                                               InDir(kSvDir, kSvShuffled)};
    for (const auto &given : orders) {
        std::vector<std::string> args = {"-m", "sv2017", "-I", kSvDir + "/inc", "--sort"};
        args.insert(args.end(), given.begin(), given.end());
        ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        // Status 0 alone would let messages on the error stream pass, so the stream has to be
        // empty as well.
        EXPECT_EQ(run.err, "");
    }
    // The same options without --sort. In the reversed list cfg_pkg.sv stands eleventh of
    // fourteen, behind files such as top.sv and consumer.sv, and the error has to name that
    // package.
    std::vector<std::string> args = {"-m", "sv2017", "-I", kSvDir + "/inc"};
    for (const std::string &file : Reversed(InDir(kSvDir, kSvFiles))) args.push_back(file);
    ToolRun run = RunKernel(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cfg_pkg"), std::string::npos) << run.err;
}

TEST_F(OrderToolTest, VhdlOrderIsAcceptedByGhdl)
{
    // Analyses the files one by one in a work library of their own. The "|| exit 1" is needed
    // because a shell loop otherwise returns the status of its last command, and an early failure
    // would be lost. The command changes directory first, so the file paths have to hold from
    // inside the work directory.
    auto analyse_all = [&](const std::vector<std::string> &files, const std::string &work) {
        mkdir(work.c_str(), 0755);
        std::string command = "cd '" + work + "' && for f in" + Quoted(files) +
                              "; do ghdl -a --std=93 --workdir='" + work + "' \"$f\" || exit 1; done";
        return RunShell(command);
    };
    const std::vector<std::string> orders[] = {Reversed(InDir(kVhdlDir, kVhdlFiles)), InDir(kVhdlDir, kVhdlShuffled)};
    // Numbers the work directories: the first order uses work0 and work1, the second work2 and
    // work3. In a shared directory the units left by the accepted run could satisfy the reversed
    // one, which would then not fail.
    unsigned round = 0;
    for (const auto &given : orders) {
        SCOPED_TRACE(Quoted(given));
        std::vector<std::string> args = {"--print-order"};
        args.insert(args.end(), given.begin(), given.end());
        ToolRun run = RunTool(args);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> printed = PrintedPaths(run.out);
        ASSERT_EQ(printed.size(), kVhdlFiles.size()) << run.out;
        ToolRun accepted = analyse_all(printed, _dir + "/work" + std::to_string(round++));
        EXPECT_EQ(accepted.status, 0) << accepted.err << run.out;
        ToolRun rejected = analyse_all(Reversed(printed), _dir + "/work" + std::to_string(round++));
        EXPECT_NE(rejected.status, 0);
        // --sort analyses them in that order.
        std::vector<std::string> sort_args = {"--sort"};
        sort_args.insert(sort_args.end(), given.begin(), given.end());
        ToolRun sorted = RunTool(sort_args);
        EXPECT_EQ(sorted.status, 0) << sorted.err;
        EXPECT_EQ(sorted.err, "");
        std::vector<std::string> analysed;
        const std::string opening = "-- Analyzing VHDL file '";
        for (const std::string &line : Lines(sorted.out)) {
            // rfind with position 0 tests for a prefix without searching the rest of the line. The
            // path is then the text from the end of the opening up to the next single quote.
            if (line.rfind(opening, 0) == 0)
                analysed.push_back(line.substr(opening.size(), line.find('\'', opening.size()) - opening.size()));
        }
        // Ties the two options together: the order in which --sort really analyses is the one
        // --print-order announced, and that one GHDL has accepted above.
        EXPECT_EQ(analysed, printed) << sorted.out;
    }
    EXPECT_NE(analyse_all(Reversed(InDir(kVhdlDir, kVhdlFiles)), _dir + "/work_given").status, 0);
}

TEST_F(OrderToolTest, PrintOrderLines)
{
    Write("pkg.sv", "package p; endpackage\n");
    // The module uses p twice, by import and by p::t, and instantiates sub twice. The expected
    // line has one entry for each name, with the kinds of use joined: "p+package+class" and
    // "sub+instance".
    Write("top.sv", "module top (.*); import p::*; sub u1 (); sub u2 (); p::t x; endmodule\n");
    Write("ext.sv", "extern module top (input a);\n");
    Write("e.vhd", "entity e is end;\narchitecture rtl of e is begin end;\n");
    Write("lib/sub.sv", "module sub; endmodule\n");
    // This module and the two after it are named by no given file, so discovery must leave them
    // out of the output although their directory is searched.
    Write("lib/unused.sv", "module unused; endmodule\n");
    Write("lib/g.sv", "module g; endmodule\n");
    Write("lib/g1.sv", "module g1; endmodule\n");
    // Running inside _dir keeps the printed paths relative, so the expected text does not depend
    // on the name of the temporary directory. The file top.sv is given twice, the second time as
    // ./top.sv, and must be printed once.
    ToolRun run = RunShell("cd '" + _dir + "' && '" + ToolPath() +
                           "' -m sv2017 -w mylib --discover lib --print-order top.sv pkg.sv ext.sv e.vhd ./top.sv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The implicit ports of top need the extern declaration: ext.sv comes first.
    EXPECT_EQ(run.out,
              "1 ext.sv library=mylib declares=extern_module:extern(top) uses=-\n"
              "2 pkg.sv library=mylib declares=package:p uses=-\n"
              "3 top.sv library=mylib declares=module:top uses=mylib.extern(top)=ext.sv,mylib.p+package+class=pkg.sv,"
              "mylib.sub+instance\n"
              "4 e.vhd library=mylib declares=entity:e,secondary:e(rtl) uses=work.e=e.vhd,std.standard+package\n"
              "5 lib/sub.sv library=mylib discovered declares=module:sub uses=-\n");
}

// After every header form (ANSI, non-ANSI, a package import, parameter ports, both) and
// every form of a first process or statement, the uses of the unit are recorded: instances,
// classes, packages, interfaces and, with --mfcu, macros of another file. With the user given
// first, --mfcu --sort orders each file after what it needs and the analysis is clean.
TEST_F(OrderToolTest, EveryUseAfterEveryHeaderAndFirstStatementIsRecorded)
{
    Write("p.sv", "package p; typedef int t; endpackage\n");
    Write("q.sv", "package q; typedef logic [3:0] n_t; endpackage\n");
    Write("c.sv", "class C; endclass\n");
    Write("sub.sv", "module sub; endmodule\n");
    Write("ifc.sv", "interface ifc; endinterface\n");
    Write("defs.sv", "`define W 8\n");
    // Non-ANSI headers name their ports in the header and declare them in the body, so
    // port_declarations carries that second part. It is empty for the other forms.
    struct Header {
        const char *name;
        const char *text;
        const char *port_declarations;
    };
    const Header headers[] = {
        {"plain", "module top;", ""},
        {"ansi", "module top (input logic clk);", ""},
        {"non_ansi", "module top (clk);", "input clk;"},
        {"import", "module top import p::*; ();", ""},
        {"parameters", "module top #(parameter P = 1) ();", ""},
        {"import_parameters", "module top import p::*; #(parameter P = 1) ();", ""},
        {"import_parameters_ansi", "module top import p::*; #(parameter P = 1) (input logic clk);", ""},
        {"import_parameters_non_ansi", "module top import p::*; #(parameter P = 1) (clk);", "input clk;"},
        {"two_imports_type_parameter", "module top import p::*, q::*; #(parameter type T = int, int N = 2) ();", ""},
    };
    const char *const statements[] = {
        "initial $display(\"x\");",
        "initial begin $display(\"x\"); end",
        "initial #1 $display(\"x\");",
        "initial if (1) $display(\"a\"); else $display(\"b\");",
        "initial case (1) 1: $display(\"a\"); default: ; endcase",
        "initial for (int i = 0; i < 2; i++) $display(i);",
        "initial repeat (2) $display(\"r\");",
        "initial fork join",
        "always #5 $display(\"x\");",
        "always_comb begin end",
        "final $display(\"f\");",
        "logic w; assign w = 1'b0;",
        "typedef int word_t;",
        "parameter Q = 2;",
        "localparam R = (3);",
    };
    // These lines follow the header and the first statement, so a scan that loses its place in
    // either one misses them and the test fails.
    const char *const uses = "  sub u_sub ();\n  C c_h;\n  q::n_t n_v;\n  ifc u_ifc ();\n  logic [`W-1:0] m_v;\n";
    // A trailing "=" demands that the use was resolved to a file. The two instance entries have
    // none, so they match whether or not a file follows.
    const char *const expected_uses[] = {"work.sub+instance", "work.C+class=", "work.q+package+class=",
                                         "work.ifc+instance", "work.W+macro="};
    struct Combination {
        std::string file;
        std::string name;
    };
    std::vector<Combination> combinations;
    for (const Header &header : headers)
        for (unsigned k = 0; k < sizeof statements / sizeof statements[0]; k++) {
            // The name joins header and statement index, as in "ansi_3" written to top_ansi_3.sv.
            // Nine headers and fifteen statements give 135 files. Each declares a module top,
            // which is no conflict because a run is given one of them.
            const std::string name = std::string(header.name) + "_" + std::to_string(k);
            combinations.push_back({Write("top_" + name + ".sv", std::string(header.text) + "\n  " + statements[k] +
                                                                     "\n" + uses + "  " + header.port_declarations +
                                                                     "\nendmodule\n"),
                                    name});
        }
    // Both vectors get their full size before the threads start, so each task writes its own
    // element i and needs no lock. The checks run afterwards, in a loop of their own.
    std::vector<ToolRun> orders(combinations.size()), analyses(combinations.size());
    RunOnThreads(combinations.size(), 8, [&](size_t i) {
        std::vector<std::string> files = {combinations[i].file};
        // The user of everything comes first and the macro file second, so the given order is
        // wrong for the packages, the class and the macro, and a clean analysis depends on the
        // sorting.
        for (const char *other : {"defs.sv", "ifc.sv", "sub.sv", "c.sv", "q.sv", "p.sv"}) files.push_back(_dir + "/" + other);
        std::vector<std::string> args = {"-m", "sv2017", "--mfcu", "--print-order"};
        args.insert(args.end(), files.begin(), files.end());
        orders[i] = RunTool(args);
        // Index 3 is "--print-order", after "-m", "sv2017" and "--mfcu". An option inserted before
        // it in args would make this line overwrite the wrong one.
        args[3] = "--sort";
        analyses[i] = RunTool(args);
    });
    for (size_t i = 0; i < combinations.size(); i++) {
        SCOPED_TRACE(combinations[i].name);
        EXPECT_EQ(orders[i].status, 0) << orders[i].err;
        std::string top_line;
        // The blanks on both sides pick the line whose own path this is, since in a uses list a
        // file follows "=" instead. If no line matches, top_line stays empty and each expected use
        // is reported as missing.
        for (const std::string &line : Lines(orders[i].out))
            if (line.find(" " + combinations[i].file + " ") != std::string::npos) top_line = line;
        for (const char *use : expected_uses) EXPECT_NE(top_line.find(use), std::string::npos) << use << "\n" << top_line;
        EXPECT_EQ(analyses[i].status, 0) << analyses[i].out << analyses[i].err;
        EXPECT_EQ(analyses[i].err, "");
        // An undefined macro is a warning that leaves the status at 0, so a macro file placed too
        // late would show up here and not in the status.
        EXPECT_EQ(analyses[i].out.find("undefined macro"), std::string::npos) << analyses[i].out;
    }
}

// Under --mfcu the files share their macros: a file that uses a macro of another file comes
// after it, whatever the order given; a macro that no file defines stays a warning; each file
// its own compilation unit records no macro use.
TEST_F(OrderToolTest, MacroDefinitionsOrderTheirUsersInOneCompilationUnit)
{
    // The body of MAKE itself uses W, yet the expected line for this file says "uses=-": the text
    // of a macro definition counts as no use by the file that defines it.
    const std::string defs = Write("defs.sv", "`define W 8\n`define MAKE(n) wire [`W-1:0] n\n");
    const std::string top = Write("top.sv", "module top; wire [`W-1:0] x; `MAKE(y); endmodule\n");
    const std::string lone = Write("lone.sv", "module lone; wire [`NOWHERE-1:0] z; endmodule\n");
    ToolRun order = RunTool({"--mfcu", "--print-order", top, defs});
    EXPECT_EQ(order.status, 0) << order.err;
    EXPECT_EQ(order.out, "1 " + defs + " library=work declares=macro:W,macro:MAKE uses=-\n2 " + top +
                             " library=work declares=module:top uses=work.W+macro=" + defs + ",work.MAKE+macro=" + defs +
                             "\n");
    ToolRun analysed = RunTool({"--mfcu", "--sort", top, defs});
    EXPECT_EQ(analysed.status, 0) << analysed.err;
    // Comparing the complete output also proves that no warning was printed, in particular none
    // about an undefined macro.
    EXPECT_EQ(analysed.out, "-- Analyzing Verilog file '" + defs + "' (VERI-1482)\n-- Analyzing Verilog file '" + top +
                                "' (VERI-1482)\n");
    ToolRun undefined = RunTool({"--mfcu", "--sort", lone, defs});
    EXPECT_EQ(undefined.status, 0) << undefined.err;
    EXPECT_NE(undefined.out.find("WARNING: use of undefined macro 'NOWHERE' (VERI-1158)"), std::string::npos)
        << undefined.out;
    // Without --mfcu the macros make no link between the files, so both keep their given places
    // and the macro file declares nothing.
    ToolRun apart = RunTool({"--print-order", top, defs});
    EXPECT_EQ(apart.out, "1 " + top + " library=work declares=module:top uses=-\n2 " + defs +
                             " library=work declares=- uses=-\n");
}

TEST_F(OrderToolTest, CyclesAndScanErrors)
{
    std::string a = Write("a.sv", "package a; import b::*; endpackage\n");
    std::string b = Write("b.sv", "package b; import a::*; endpackage\n");
    // Repeated so that an order which varied from run to run would have a chance to show.
    for (int round = 0; round < 3; round++) {
        ToolRun run = RunShell("cd '" + _dir + "' && '" + ToolPath() + "' -m sv2017 --print-order a.sv b.sv");
        EXPECT_EQ(run.status, 0);
        std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 3u) << run.out;
        EXPECT_EQ(lines[0], "WARNING: circular dependency found for file 'a.sv' while ordering (SORT-1013)");
        // The warning is the first line of the same stream and must not reach PrintedPaths, which
        // would take a word of it for a path. The package a.sv needs b.sv, so b.sv is printed
        // first, and the import back from b.sv is the one left unsatisfied.
        EXPECT_EQ(PrintedPaths(lines[1] + "\n" + lines[2]), (std::vector<std::string>{"b.sv", "a.sv"}));
    }
    // A file that includes itself: one error, its module declared, exit status 1.
    Write("self.sv", "module self_m;\n`include \"self.sv\"\nendmodule\n");
    ToolRun run = RunShell("cd '" + _dir + "' && '" + ToolPath() + "' -m sv2017 --print-order self.sv");
    EXPECT_EQ(run.status, 1);
    // The whole error stream is compared, so a second report from a deeper level of the inclusion
    // would fail the test.
    EXPECT_EQ(run.err, "self.sv(2): ERROR: recursive `include statement in file 'self.sv' (SORT-1017)\n");
    EXPECT_NE(run.out.find("1 self.sv library=work declares=module:self_m uses=-"), std::string::npos) << run.out;
    // A missing include is the reader's to report with --sort, the ordering's with --print-order.
    Write("inc_user.sv", "`include \"missing.vh\"\nmodule m; endmodule\n");
    ToolRun printed = RunShell("cd '" + _dir + "' && '" + ToolPath() + "' --print-order inc_user.sv");
    EXPECT_EQ(printed.status, 1);
    EXPECT_NE(printed.err.find("(SORT-1015)"), std::string::npos) << printed.err;
    ToolRun sorted = RunShell("cd '" + _dir + "' && '" + ToolPath() + "' --sort inc_user.sv");
    // Looks for the absence of the ordering's own message, so that one missing file is not
    // reported by both stages. The status is still 1.
    EXPECT_EQ(sorted.err.find("SORT-1015"), std::string::npos) << sorted.err;
    EXPECT_EQ(sorted.status, 1);
}

TEST_F(OrderToolTest, DiscoveryFromLibraryDirectories)
{
    // A call after the ":" of "?" and a gate instance after a delay name no unit to look for.
    Write("rtl/top.sv", "module top; import cfg_pkg::*; import local_pkg::*; sub u1 (); Foo u2 ();\n"
                        "function g(input x); return x; endfunction\n"
                        "wire a, b, c, y, z; assign y = c ? a : g(b); and #(1) g1 (z, a, b); endmodule\n");
    // This package exists in the given files and in lib. The given one must win, so
    // lib/local_pkg.sv is absent from the expected list.
    Write("rtl/local_pkg.sv", "package local_pkg; endpackage\n");
    Write("lib/cfg_pkg.sv", "package cfg_pkg; endpackage\n");
    Write("lib/local_pkg.sv", "package local_pkg; endpackage\n");
    // Two files could supply sub, and the expected list takes the .v one. It imports util_pkg,
    // which no given file mentions, so discovery has to go on from files it has itself found.
    Write("lib/sub.v", "module sub; import util_pkg::*; endmodule\n");
    Write("lib/sub.sv", "module sub; endmodule\n");
    Write("lib/foo.v", "module Foo; endmodule\n");
    Write("lib/util_pkg.sv", "package util_pkg; endpackage\n");
    Write("lib/unused.sv", "module unused; endmodule\n");
    // The list holds a comment, an empty line and a path with blanks around it, and the two paths
    // must come out clean.
    Write("files.f", "# the design\n\nrtl/top.sv\n  rtl/local_pkg.sv  \n");
    // The directory is given with its slash at the end, while the expected paths have a single
    // slash, as in "lib/cfg_pkg.sv".
    ToolRun run = RunShell("cd '" + _dir + "' && '" + ToolPath() + "' -m sv2017 --discover lib/ --print-order -f files.f");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PrintedPaths(run.out), (std::vector<std::string>{"lib/cfg_pkg.sv", "rtl/local_pkg.sv", "rtl/top.sv",
                                                                "lib/util_pkg.sv", "lib/sub.v", "lib/foo.v"}))
        << run.out;
    // Checks both directions at once: a file from lib/ must carry the mark, and a given file from
    // rtl/ must not.
    for (const std::string &line : Lines(run.out))
        EXPECT_EQ(line.find(" discovered ") != std::string::npos, line.find(" lib/") != std::string::npos) << line;
    // --discover alone orders and analyses.
    ToolRun sorted = RunShell("cd '" + _dir + "' && '" + ToolPath() + "' -m sv2017 --discover lib -f files.f");
    EXPECT_EQ(sorted.status, 0) << sorted.err;
    EXPECT_NE(sorted.out.find("Analyzing Verilog file 'lib/foo.v'"), std::string::npos) << sorted.out;
}

// What the scan sees follows the options: -D macros, the --vhdl-std edition, and every
// --discover directory.
TEST_F(OrderToolTest, MacrosEditionsAndDirectoriesReachTheScan)
{
    Write("a.sv", "`ifdef USE_P\nmodule a; import p::*; x i1 (); y i2 (); endmodule\n`else\nmodule a; endmodule\n`endif\n");
    Write("p.sv", "package p; endpackage\n");
    Write("l1/x.v", "module x; endmodule\n");
    Write("l2/y.v", "module y; endmodule\n");
    const std::string tool = "cd '" + _dir + "' && '" + ToolPath() + "' ";
    ToolRun run = RunShell(tool + "-D USE_P --discover l1 --discover l2 --print-order a.sv p.sv");
    // With USE_P defined the import puts p.sv ahead of a.sv, and the two instances bring in one
    // file from each directory. The next run leaves the macro out, so the other branch uses
    // nothing, the given order stays and neither directory adds a file.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PrintedPaths(run.out), (std::vector<std::string>{"p.sv", "a.sv", "l1/x.v", "l2/y.v"})) << run.out;
    run = RunShell(tool + "--discover l1 --discover l2 --print-order a.sv p.sv");
    EXPECT_EQ(PrintedPaths(run.out), (std::vector<std::string>{"a.sv", "p.sv"})) << run.out;

    // An extended identifier (not in VHDL-87), a context declaration (2008 on), a word reserved
    // from 2008 and in 93 with PSL, a conditional-analysis branch (2019).
    Write("ed.vhd", "entity e is end;\nentity \\ext\\ is end;\ncontext ctx is end context;\nentity default is end;\n"
                    "`if VHDL_VERSION = \"2008\" then\nentity not_2019 is end;\n`end\n");
    struct Case {
        const char *edition;
        int status;
        const char *declares;
    };
    // Each row shows which words the edition knows. From 2008 the context is declared and
    // "default" is no longer a name; 93psl loses "default" but has no context. The branch that
    // tests for "2008" drops not_2019 just in the 2019 row. Under 87 the status is 1, yet the
    // declarations are still listed in full.
    const Case cases[] = {
        {"87", 1, "entity:e,entity:\\ext\\,entity:default,entity:not_2019"},
        {"93", 0, "entity:e,entity:\\ext\\,entity:default,entity:not_2019"},
        {"2000", 0, "entity:e,entity:\\ext\\,entity:default,entity:not_2019"},
        {"2008", 0, "entity:e,entity:\\ext\\,context:ctx,entity:not_2019"},
        {"2019", 0, "entity:e,entity:\\ext\\,context:ctx"},
        {"93psl", 0, "entity:e,entity:\\ext\\,entity:not_2019"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edition);
        run = RunShell(tool + "--vhdl-std " + c.edition + " --print-order ed.vhd");
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, std::string("1 ed.vhd library=work declares=") + c.declares + " uses=std.standard+package\n");
    }
}

// Thirty thousand packages, each importing the one before, given last-first through a file
// list: printed first-to-last by a program whose stack is 512 KiB.
TEST_F(OrderToolTest, LongChainThroughAFileListWithASmallStack)
{
    const unsigned count = 30000;
    std::string list;
    // Counts from 29999 down to 0: the comparison comes before the decrement, so the body never
    // sees the wrapped unsigned value. Package p0 imports nothing and ends the chain.
    for (unsigned i = count; i-- > 0;) {
        std::string name = std::string("chain/p") + std::to_string(i) + ".sv";
        Write(name, std::string("package p") + std::to_string(i) + ";" + (i ? " import p" + std::to_string(i - 1) + "::*;" : "") +
                        " endpackage\n");
        list += name + "\n";
    }
    Write("chain.f", list);
    // The limit is set in the shell and inherited by the tool. Spread over 30,000 packages, 512
    // KiB leaves about 17 bytes each, so a walk that recursed once per package would overflow the
    // stack.
    ToolRun run = RunShell("cd '" + _dir + "' && ulimit -s 512 && '" + ToolPath() + "' -m sv2017 --print-order -f chain.f");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> printed = PrintedPaths(run.out);
    ASSERT_EQ(printed.size(), count);
    // A fatal check, so one misplaced package stops the loop instead of producing up to 30,000
    // failures.
    for (unsigned i = 0; i < count; i++) ASSERT_EQ(printed[i], std::string("chain/p") + std::to_string(i) + ".sv");
}

// A unit declared again and again under one name, one after the other or nested, is one
// declaration of its file: each was entered anew, and each entry stepped past all those
// before it (minutes for 200,000). The time limit only turns such a walk into a failure:
// it is set far above the run time of a loaded, sanitized build.
TEST_F(OrderToolTest, OneNameDeclaredManyTimes)
{
    const unsigned count = 200000;
    std::string nested;
    // Opens 200,000 modules inside one another before the first endmodule, so this file also tests
    // a very deep nesting, which the flat one does not.
    for (unsigned i = 0; i < count; i++) nested += "module n;\n";
    for (unsigned i = 0; i < count; i++) nested += "endmodule\n";
    std::string flat;
    for (unsigned i = 0; i < count; i++) flat += "module n; endmodule\n";
    const std::pair<const char *, const std::string *> files[] = {{"flat.v", &flat}, {"nested.v", &nested}};
    for (const auto &[name, text] : files) {
        SCOPED_TRACE(name);
        Write(name, *text);
        // When the time runs out, timeout ends the tool and returns a nonzero status, which the
        // status check below turns into a failure.
        ToolRun run = RunShell("cd '" + _dir + "' && timeout 120 '" + ToolPath() + "' --print-order " + name);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string("1 ") + name + " library=work declares=module:n uses=-\n");
    }
}

TEST_F(OrderToolTest, OptionErrors)
{
    struct Case {
        std::vector<std::string> args;
        const char *message;
    };
    const Case cases[] = {
        {{"-f", "/no/such/list.f"}, "hdlx2: cannot read file list '/no/such/list.f'"},
        {{"--vhdl-std", "2001", "a.vhd"}, "hdlx2: unknown VHDL edition '2001'"},
        {{"--discover"}, "hdlx2: option '--discover' needs a value"},
        {{"--sort"}, "hdlx2: no input file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.args));
        ToolRun run = RunTool(c.args);
        // Usage errors have a status of their own, 2, apart from the 1 that errors in the sources
        // give in the tests above.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(HasLine(run.err, c.message)) << run.err;
    }
    ToolRun help = RunTool({"--help"});
    for (const char *option : {"--sort", "--print-order", "--discover DIR", "-f FILE", "--vhdl-std STD", "93psl"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

} // namespace
