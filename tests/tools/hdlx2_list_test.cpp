// The host program's unit and top listing (-l) and its command-line user library (-y, -v,
// --libext): which units the reader keeps, with their kinds, port counts and tree sizes, and
// which of them are tops.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

const std::string kExamples = std::string(HDLX2_SOURCE_DIR) + "/examples";

class Hdlx2List : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_list");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    std::string Write(const std::string &name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    // The lines of the listing: standard output lines that begin with "unit " or "top ".
    static std::vector<std::string> Listing(const std::string &out)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < out.size()) {
            size_t end = out.find('\n', start);
            if (end == std::string::npos) end = out.size();
            std::string line = out.substr(start, end - start);
            if (line.rfind("unit ", 0) == 0 || line.rfind("top ", 0) == 0) lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

    // The line equals the pattern, whose one '*' (if any) stands for any text.
    static bool Matches(const std::string &line, const std::string &pattern)
    {
        size_t star = pattern.find('*');
        if (star == std::string::npos) return line == pattern;
        const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
        return line.size() >= head.size() + tail.size() && line.compare(0, head.size(), head) == 0 &&
               line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    }

    static size_t Count(const std::string &text, const std::string &part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
        return n;
    }

    std::string dir;
};

// Sources of one or more files, with the diagnostics they give and the listing that follows.
TEST_F(Hdlx2List, TableOfCases)
{
    struct Case {
        const char *what;
        const char *mode;
        std::vector<std::string> texts;        // one file each
        int status;
        std::vector<std::pair<int, std::string>> diagnostics;  // file index, "(LINE): ..." on either stream
        std::vector<std::string> listing;      // exactly; a '*' stands for the path part of a name
    };
    const Case cases[] = {
        {"units after a syntax error are refused", "v2001",
         {"module a; endmodule\nmodule b; assign = 1; endmodule\nmodule c; endmodule\n"}, 1,
         {{0, "(2): ERROR: syntax error near '=' (VERI-1137)"},
          {0, "(2): ERROR: module 'b' is ignored due to previous errors (VERI-1072)"},
          {0, "(3): ERROR: module 'c' is ignored due to previous errors (VERI-1072)"}},
         {"unit module a library='work' ports=0 nodes=2", "top a library='work'"}},
        {"root declaration outside SystemVerilog", "v2001", {"wire w;\n"}, 0,
         {{0, "(1): WARNING: root scope declaration is not allowed in Verilog 95/2K mode (VERI-1791)"}},
         {"unit $unit $unit_*_f0_v library='work' ports=0 nodes=8"}},
        {"implicit net, then its declaration", "v2001", {"module m;\nassign x = 1'b0;\nwire x;\nendmodule\n"}, 0,
         {{0, "(2): INFO: undeclared symbol 'x', assumed default net type 'wire' (VERI-2561)"},
          {0, "(3): WARNING: 'x' is already implicitly declared on line 2 (VERI-1362)"}},
         {"unit module m library='work' ports=0 nodes=9", "top m library='work'"}},
        {"port declaration in a unit with an ANSI header", "v2001", {"module m(input a); output b; endmodule\n"}, 1,
         {{0, "(1): ERROR: port declaration not allowed in 'm' with formal port declaration list (VERI-1197)"}}, {}},
        {"genvar declared twice", "v2001", {"module m; genvar i; genvar i; endmodule\n"}, 1,
         {{0, "(1): ERROR: 'i' is already declared (VERI-1116)"},
          {0, "(1): INFO: previous declaration of 'i' is from here (VERI-1967)"}},
         {}},
        {"closing label of another name", "sv2017", {"module m; endmodule : n\n"}, 1,
         {{0, "(1): ERROR: mismatch in closing label 'n'; expected 'm' (VERI-1252)"}},
         {"unit module m library='work' ports=0 nodes=2", "top m library='work'"}},
        {"port counts: empty list, non-ANSI list, ANSI list", "v2001",
         {"module m();\nendmodule\nmodule n(a, b); input a; output b;\nendmodule\n"
          "module k(input a, b, output c);\nendmodule\n"},
         0, {},
         {"unit module m library='work' ports=0 nodes=2", "unit module n library='work' ports=2 nodes=8",
          "unit module k library='work' ports=3 nodes=7", "top m library='work'", "top n library='work'",
          "top k library='work'"}},
        {"import of a name the package does not declare", "sv2017",
         {"package p; endpackage\nmodule m; import p::x; endmodule\n"}, 1,
         {{0, "(2): ERROR: 'x' is not declared within package 'p' (VERI-1331)"},
          {0, "(2): ERROR: module 'm' is ignored due to previous errors (VERI-1072)"}},
         {"unit package p library='work' ports=0 nodes=2"}},
        {"a changed module replaces the old one", "v2001",
         {"module m; wire a; endmodule\n", "module m; wire a, b; endmodule\n"}, 0,
         {{1, "(1): WARNING: overwriting previous definition of module 'm' (VERI-1206)"},
          {0, "(1): INFO: previous definition of design element 'm' is here (VERI-2142)"}},
         {"unit module m library='work' ports=0 nodes=6", "top m library='work'"}},
        {"a unit instantiating only itself is a top; one that another unit instantiates is not", "v2001",
         {"module r #(parameter N = 2) ();\nif (N > 1) begin : g r #(.N(N - 1)) u (); end\nendmodule\n",
          "module q #(parameter N = 2) ();\nif (N > 1) begin : g q #(.N(N - 1)) u (); end\nendmodule\n"
          "module user; q u (); endmodule\n"},
         0, {},
         {"unit module r library='work' ports=0 nodes=*", "unit module q library='work' ports=0 nodes=*",
          "unit module user library='work' ports=0 nodes=*", "top r library='work'", "top user library='work'"}},
        // The module's b.v was bound into the old interface; it is dropped, not left with the
        // deleted declaration.
        {"a changed interface drops the module whose names were bound into it", "sv2017",
         {"interface i; logic v, w; endinterface\nmodule m; i b (); assign b.v = 1'b1; endmodule\n",
          "interface i; logic v; endinterface\n"},
         0,
         {{1, "(1): WARNING: overwriting previous definition of interface 'i' (VERI-1206)"},
          {0, "(2): WARNING: re-analyze module 'm' since interface 'i' is overwritten or removed (VERI-1233)"}},
         {"unit interface i library='work' ports=0 nodes=*"}},
        {"the same module again is ignored", "v2001",
         {"module m; wire a; endmodule\n", "module m; wire a; endmodule\n"}, 0,
         {{1, "(1): WARNING: design element 'm' is previously defined; ignoring this definition (VERI-2171)"},
          {0, "(1): INFO: previous definition of design element 'm' is here (VERI-2142)"}},
         {"unit module m library='work' ports=0 nodes=5", "top m library='work'"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"-l", "-m", c.mode};
        std::vector<std::string> paths;
        for (size_t i = 0; i < c.texts.size(); i++) {
            paths.push_back(Write("f" + std::to_string(i) + ".v", c.texts[i]));
            args.push_back(paths.back());
        }
        ToolRun run = RunKernel(args);
        EXPECT_EQ(run.status, c.status) << run.err << run.out;
        for (const auto &[file, text] : c.diagnostics) {
            const std::string line = paths[file] + text;
            EXPECT_TRUE(HasLine(run.err, line) || HasLine(run.out, line)) << line << "\n" << run.err << run.out;
        }
        // A syntax error is reported once, not again for the units it takes down.
        EXPECT_LE(Count(run.err, "(VERI-1137)"), 1u);
        std::vector<std::string> listing = Listing(run.out);
        ASSERT_EQ(listing.size(), c.listing.size()) << run.out;
        for (size_t i = 0; i < listing.size(); i++) EXPECT_TRUE(Matches(listing[i], c.listing[i])) << listing[i];
    }
}

// The README's example: every unit of the traffic-light design is listed, and top, which
// nothing instantiates, is the one top (the interface it uses cannot be one).
TEST_F(Hdlx2List, ReadmeExampleListsItsUnitsAndOneTop)
{
    std::vector<std::string> args = {"-l", "-m", "sv2017"};
    for (const char *file : {"counter.v", "traffic_pkg.sv", "light_if.sv", "traffic.sv", "top.sv"})
        args.push_back(kExamples + "/counter/" + file);
    ToolRun run = RunKernel(args);
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    std::vector<std::string> listing = Listing(run.out);
    std::vector<std::string> tops;
    for (const std::string &line : listing)
        if (line.rfind("top ", 0) == 0) tops.push_back(line);
    EXPECT_EQ(tops, std::vector<std::string>{"top top library='work'"}) << run.out;
    for (const char *line : {"unit module counter library='work' ports=5 ", "unit package traffic_pkg library='work' ports=0 ",
                             "unit interface light_if library='work' ports=1 ",
                             "unit module traffic library='work' ports=2 ", "unit module top library='work' ports=5 "})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

// A missing unit comes from a uselib directory or from the command-line user library of -y,
// -v and --libext; its file is read once for all instances, also when several units
// instantiate it (the second unit once put the name back on the list of missing units, and the
// search read the file again and again, refusing each new copy as a second definition).
TEST_F(Hdlx2List, UserLibrariesSupplyMissingUnits)
{
    ASSERT_EQ(system(("mkdir -p '" + dir + "/lib' '" + dir + "/alt'").c_str()), 0);
    Write("lib/sub.v", "module sub(input a); endmodule\n");
    Write("alt/sub.vlib", "module sub(input a, input b); endmodule\n");
    const std::string libfile = Write("cells.v", "module sub(input a, b, c); endmodule\nmodule other; endmodule\n");
    const std::string uses = "module top; wire w; sub u1(w); sub u2(w); endmodule\n";
    const std::string with_uselib = Write("uselib.v", "`uselib dir=" + dir + "/lib libext=.v\n" + uses);
    const std::string plain = Write("plain.v", uses);
    const std::string two_units = "module top; wire w; sub u1(w); mid m(); endmodule\nmodule mid; wire w; sub u2(w); endmodule\n";
    const std::string with_uselib_two = Write("uselib_two.v", "`uselib dir=" + dir + "/lib libext=.v\n" + two_units);
    const std::string plain_two = Write("plain_two.v", two_units);
    struct Case {
        const char *what;
        std::vector<std::string> args;
        std::string read;       // the library file analysed once
        const char *sub_line;   // the listing line of sub, up to its node count
    };
    const Case cases[] = {
        {"uselib directive", {with_uselib}, dir + "/lib/sub.v", "ports=1 "},
        {"-y directory", {"-y", dir + "/lib", plain}, dir + "/lib/sub.v", "ports=1 "},
        {"-y directory with --libext", {"-y", dir + "/alt", "--libext", ".vlib", plain}, dir + "/alt/sub.vlib", "ports=2 "},
        {"-v library file", {"-v", libfile, plain}, libfile, "ports=3 "},
        {"uselib directive, two units", {with_uselib_two}, dir + "/lib/sub.v", "ports=1 "},
        {"-y directory, two units", {"-y", dir + "/lib", plain_two}, dir + "/lib/sub.v", "ports=1 "},
        {"-v library file, two units", {"-v", libfile, plain_two}, libfile, "ports=3 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"-l"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ToolRun run = RunKernel(args);
        EXPECT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(run.out.find("WARNING"), std::string::npos) << run.out;
        EXPECT_EQ(Count(run.out, "Analyzing Verilog file '" + c.read + "'"), 1u) << run.out;
        EXPECT_NE(run.out.find("unit module top library='work' ports=0 "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(std::string("unit module sub library=")), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.sub_line), std::string::npos) << run.out;
        EXPECT_TRUE(HasLine(run.out, "top top library='work'")) << run.out;
        EXPECT_EQ(run.out.find("unit module other"), std::string::npos) << "unwanted units of a library file stay out";
    }
}

// A user library is searched once every given file is analysed: a unit that a later file
// declares is not taken from it, even when a file in between looks units up (the library's
// copy was read then, and its errors reported).
TEST_F(Hdlx2List, UserLibrariesWaitForTheLaterFiles)
{
    ASSERT_EQ(system(("mkdir -p '" + dir + "/stale'").c_str()), 0);
    Write("stale/mid.v", "module mid(input a) assign q = a; endmodule\n");
    Write("stale/sub.v", "module sub(input a); endmodule\n");
    const std::string cells = Write("cells.v", "module mid(input a, b); endmodule\nmodule sub(input a); endmodule\n");
    const std::string uses = "module top; wire w; mid m(w); sub s(w); endmodule\n";
    const std::string first = Write("first.v", uses);
    const std::string first_uselib = Write("first_uselib.v", "`uselib dir=" + dir + "/stale libext=.v\n" + uses);
    const std::string second = Write("second.v", "module side; wire w; sub s(w); endmodule\n");
    const std::string last = Write("last.v", "module mid(input a); endmodule\n");
    struct Case {
        const char *what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"-y directory", {"-y", dir + "/stale", first, second, last}},
        {"-v library file", {"-v", cells, first, second, last}},
        {"uselib directive", {first_uselib, second, last}},
        {"-y directory, sorted", {"--sort", "-y", dir + "/stale", first, second, last}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"-l"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ToolRun run = RunKernel(args);
        EXPECT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Count(run.out, "unit module mid "), 1u) << run.out;
        EXPECT_NE(run.out.find("unit module mid library='work' ports=1 "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("unit module sub library='library "), std::string::npos) << run.out;
    }
}

// A unit that a user library supplies names the work library's packages by P::x as well as by
// import (the prefix was looked for in the user library alone: "'pkg' is not declared"), and
// with --sort the user libraries and the listing are honoured too (both were dropped silently).
TEST_F(Hdlx2List, UserLibraryUnitsReachWorkPackagesByPrefix)
{
    ASSERT_EQ(system(("mkdir -p '" + dir + "/ulib'").c_str()), 0);
    const std::string sub = "module sub;\n  cfg_pkg::word_t a;\n  logic [cfg_pkg::N-1:0] b;\n  import cfg_pkg::*;\n  word_t c;\nendmodule\n";
    const std::string libfile = Write("ulib/sub.sv", sub);
    const std::string pkg = Write("cfg_pkg.sv", "package cfg_pkg;\n  typedef logic [7:0] word_t;\n  localparam int N = 4;\nendpackage\n");
    const std::string top = Write("top.sv", "module top;\n  sub u ();\nendmodule\n");
    const std::string with_uselib = Write("top_uselib.sv", "`uselib dir=" + dir + "/ulib libext=.sv\nmodule top;\n  sub u ();\nendmodule\n");
    struct Case {
        const char *what;
        std::vector<std::string> args;
    } cases[] = {
        {"-y directory", {"-y", dir + "/ulib", "--libext", ".sv", pkg, top}},
        {"-v library file", {"-v", libfile, pkg, top}},
        {"uselib directive", {pkg, with_uselib}},
        {"-y directory, sorted", {"--sort", "-y", dir + "/ulib", "--libext", ".sv", top, pkg}},
        {"-v library file, sorted, static variable usage", {"--sort", "--var-usage=static", "-v", libfile, top, pkg}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"-l", "-m", "sv2017"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ToolRun run = RunKernel(args);
        EXPECT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
        EXPECT_EQ(Count(run.out, "Analyzing Verilog file '" + libfile + "'"), 1u) << run.out;
        EXPECT_NE(run.out.find("unit module sub library="), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("unit package cfg_pkg library='work' "), std::string::npos) << run.out;
        EXPECT_TRUE(HasLine(run.out, "top top library='work'")) << run.out;
    }
}

// The interface named by a port type is needed as an instantiated unit is: a -y directory, a
// -v file or a uselib directory supplies it, also to a unit that came from a library itself
// (only instantiated units were looked for, so the interface never arrived).
TEST_F(Hdlx2List, UserLibrariesSupplyInterfacesOfPorts)
{
    ASSERT_EQ(system(("mkdir -p '" + dir + "/ilib'").c_str()), 0);
    const std::string bus = "interface bus_if;\n  logic x;\n  modport master(output x);\nendinterface\n";
    Write("ilib/bus_if.sv", bus);
    Write("ilib/leaf.sv", "module leaf(bus_if.master b);\nendmodule\n");
    const std::string libfile = Write("ifaces.sv", bus + "interface other_if;\nendinterface\n");
    const std::string modport = Write("modport.sv", "module top(bus_if.master b);\nendmodule\n");
    const std::string plain = Write("plain.sv", "module top(bus_if b);\nendmodule\n");
    const std::string chained = Write("chained.sv", "module top;\n  leaf u ();\nendmodule\n");
    const std::string uselib = Write("uselib.sv", "`uselib dir=" + dir + "/ilib libext=.sv\nmodule top(bus_if.master b);\nendmodule\n");
    struct Case {
        const char *what;
        std::vector<std::string> args;
        std::string read;  // the file that supplies the interface, read once
    } cases[] = {
        {"-y directory, modport port", {"-y", dir + "/ilib", "--libext", ".sv", modport}, dir + "/ilib/bus_if.sv"},
        {"-y directory, interface port", {"-y", dir + "/ilib", "--libext", ".sv", plain}, dir + "/ilib/bus_if.sv"},
        {"-y directory, port of a library unit", {"-y", dir + "/ilib", "--libext", ".sv", chained}, dir + "/ilib/bus_if.sv"},
        {"-y directory, sorted", {"--sort", "-y", dir + "/ilib", "--libext", ".sv", modport}, dir + "/ilib/bus_if.sv"},
        {"-v library file", {"-v", libfile, modport}, libfile},
        {"uselib directive", {uselib}, dir + "/ilib/bus_if.sv"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"-l", "-m", "sv2017"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ToolRun run = RunKernel(args);
        EXPECT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(run.out.find("WARNING"), std::string::npos) << run.out;
        EXPECT_EQ(Count(run.out, "Analyzing Verilog file '" + c.read + "'"), 1u) << run.out;
        EXPECT_NE(run.out.find("unit interface bus_if library="), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("unit interface other_if"), std::string::npos) << "unwanted units stay out";
    }
}

}  // namespace
