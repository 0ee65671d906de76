// Designs written the way open-source RTL is written, through the host program: each file of
// the corpus analyses without an error or warning into the units it declares, its print reads
// back into the same units and trees and prints to itself; constructs that were once refused
// by mistake are accepted, and a few wrong sources are refused with their message.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// Drives the host program through RunTool and judges it from outside, by exit status, the listing
// and diagnostic lines of its two output streams, and the text it prints to a file. The fixture
// gives each test a temporary directory and the helpers that write sources there and cut the
// output into comparable lines. The corpus round trip feeds the first run's print to a second run,
// so the first must come before it. The other tests run the tool on corpus files in several modes,
// or on short sources held in tables beside the result they must give.
const std::string kCorpus = std::string(HDLX2_TEST_DATA_DIR) + "/realcode";

// gtest builds a new fixture object for each test, so dir and the files under it are not shared
// between tests.
class Hdlx2Realcode : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body. Without that, an empty dir would turn
    // paths such as dir + "/case.sv" into files at the root of the file system.
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_realcode");
        ASSERT_FALSE(dir.empty());
    }
    // Runs after a failed ASSERT too, since that only returns from the test body.
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    // Returns the full path, which callers pass to the tool and also expect at the head of its
    // diagnostics. Writing the same name again replaces the old contents, so a loop can reuse one
    // name.
    std::string Write(const std::string &name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tool opens it.
        std::ofstream(path) << text;
        return path;
    }

    // Binary mode keeps line ends as they are, so two prints are compared byte for byte. A file
    // that cannot be opened gives an empty string.
    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The listing lines ("unit ..." and "top ..."), each without its library and the text
    // after it when names_only is set.
    static std::vector<std::string> Listing(const std::string &out, bool names_only)
    {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            // With position 0, rfind matches only at the start of the line, so "unit " in the
            // middle of another message is not taken for a listing line.
            if (line.rfind("unit ", 0) != 0 && line.rfind("top ", 0) != 0) continue;
            // "unit module uart_tx library=..." becomes "unit module uart_tx". A line without "
            // library=" stays whole, because find then gives npos and substr takes everything.
            if (names_only) line = line.substr(0, line.find(" library="));
            lines.push_back(line);
        }
        return lines;
    }

    // The diagnostics of a severity ("ERROR", "WARNING") on either stream.
    static std::vector<std::string> Diagnostics(const ToolRun &run, const std::string &severity)
    {
        // Lines are gathered from stdout first and then stderr, each in its own order, so the
        // first element is the first on stdout whenever stdout has a match.
        std::vector<std::string> found;
        for (const std::string *text : {&run.out, &run.err}) {
            std::istringstream in(*text);
            for (std::string line; std::getline(in, line);)
                if (line.find(": " + severity + ": ") != std::string::npos) found.push_back(line);
        }
        return found;
    }

    // An empty list gives an empty string. Tests compare the result with "" rather than check a
    // size, so a failure shows the unexpected diagnostics themselves.
    static std::string Join(const std::vector<std::string> &lines)
    {
        std::string text;
        for (const std::string &line : lines) text += line + "\n";
        return text;
    }

    std::string dir;
};

// Each corpus file in its mode: no error, no warning, the units and tops it declares; the
// printed library gives the same listing (node counts included) and prints to itself.
TEST_F(Hdlx2Realcode, CorpusAnalysesCleanAndReadsBackFromItsPrint)
{
    struct Case {
        const char *file;
        const char *mode;
        std::vector<std::string> listing;  // without libraries, port and node counts
    };
    // The lists are compared whole and in order: the units of a file first, then its tops. In
    // uart.v three modules are units but only uart_loop is a top; packages, interfaces and
    // primitives have no top line in any row. A module added to a corpus file needs its unit entry
    // here, and a top entry if the tool lists it as one.
    const Case cases[] = {
        {"cpu_core.v", "v2001",
         {"unit module cpu_regfile", "unit module cpu_alu", "unit module cpu_core", "unit module byte_parity",
          "top cpu_core", "top byte_parity"}},
        {"uart.v", "v2001", {"unit module uart_tx", "unit module uart_rx", "unit module uart_loop", "top uart_loop"}},
        {"gates_tb.v", "v2001",
         {"unit primitive mux2_udp", "unit primitive latch_udp", "unit module full_adder", "unit module ripple_adder",
          "unit module bus_mux", "unit module counter", "unit module tb", "unit module after_none", "top bus_mux",
          "top tb", "top after_none"}},
        {"fifo.sv", "sv2017",
         {"unit module sync_fifo", "unit module gray_sync", "unit module async_fifo", "unit module fifo_bank",
          "top async_fifo", "top fifo_bank"}},
        {"axi_lite.sv", "sv2017",
         {"unit package axi_pkg", "unit interface axi_lite_if", "unit module axi_lite_regs",
          "unit module axi_lite_top", "top axi_lite_top"}},
        {"alu_pkg.sv", "sv2017",
         {"unit package alu_types", "unit module alu", "unit module prio_enc", "unit module prio_enc8",
          "unit module mul_pipe", "unit module lanes", "top prio_enc", "top prio_enc8", "top mul_pipe", "top lanes"}},
        {"soc_top.sv", "sv2017",
         {"unit interface handshake_if", "unit module producer", "unit module consumer", "unit module reg_slice",
          "unit module soc_top", "top soc_top"}},
        {"bus_fabric.sv", "sv2017",
         {"unit package fabric_pkg", "unit interface fabric_if", "unit module fabric_decoder",
          "unit module fabric_target", "unit module fabric_monitor", "unit module fabric_top", "top fabric_top"}},
        {"prim_cells.sv", "sv2017",
         {"unit module prim_count", "unit module prim_count_wrap", "unit module prim_arbiter_fixed",
          "unit module prim_arbiter_rr", "unit module prim_arbiter_pair", "unit module wb_regs", "unit module lane_regfile",
          "unit module branch_unit", "top prim_count_wrap", "top prim_arbiter_pair", "top wb_regs", "top lane_regfile",
          "top branch_unit"}},
        {"core_styles.v", "v2001",
         {"unit module mini_core", "unit module tdp_bram", "unit module tap_chain", "unit module tap_top",
          "top mini_core", "top tdp_bram", "top tap_top"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string source = kCorpus + "/" + c.file;
        // Both prints carry the corpus file's name, so the cases do not overwrite each other in
        // the shared directory.
        const std::string first = dir + "/" + c.file + ".print1";
        const std::string second = dir + "/" + c.file + ".print2";
        ToolRun run = RunTool({"-m", c.mode, "-I", kCorpus + "/include", "-l", "--print", first, source});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Join(Diagnostics(run, "ERROR")), "");
        EXPECT_EQ(Join(Diagnostics(run, "WARNING")), "");
        // Only names are compared with the table, so a change of port or node counts in a corpus
        // file does not touch it.
        EXPECT_EQ(Listing(run.out, true), c.listing) << run.out;

        // The print is read in the same mode but without -I, so it has to stand on its own, with
        // nothing left to fetch from the corpus include directory.
        ToolRun again = RunTool({"-m", c.mode, "-l", "--print", second, first});
        EXPECT_EQ(again.status, 0) << again.err << Read(first);
        EXPECT_EQ(Join(Diagnostics(again, "ERROR")), "");
        // Here the whole lines count, with library and counts, so a construct lost or added by
        // printing shows up even when the unit names agree.
        EXPECT_EQ(Listing(again.out, false), Listing(run.out, false));
        // The first print is already in the tool's own layout, so printing it again must change
        // nothing, not even a blank.
        EXPECT_EQ(Read(second), Read(first));
    }
}

// The SystemVerilog files together: packages and interfaces of one file are used by the
// others' units only through their own names, so nothing clashes across files.
TEST_F(Hdlx2Realcode, SystemVerilogFilesAnalyseTogether)
{
    // The expected total adds up the table above: 4 units in fifo.sv, 4 in axi_lite.sv, 6 in
    // alu_pkg.sv, 5 in soc_top.sv and 6 in bus_fabric.sv make 25, and 2 + 1 + 4 + 1 + 1 tops make
    // 9. prim_cells.sv is not in this run, so its units do not count.
    ToolRun run = RunTool({"-m", "sv2017", "-l", kCorpus + "/fifo.sv", kCorpus + "/axi_lite.sv",
                           kCorpus + "/alu_pkg.sv", kCorpus + "/soc_top.sv", kCorpus + "/bus_fabric.sv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Join(Diagnostics(run, "ERROR")), "");
    EXPECT_EQ(Join(Diagnostics(run, "WARNING")), "");
    // 25 units, 9 tops.
    EXPECT_EQ(Listing(run.out, true).size(), 25u + 9u) << run.out;
}

// The Verilog 2001 files are read by every SystemVerilog edition too, with no error.
TEST_F(Hdlx2Realcode, VerilogFilesAnalyseInEverySystemVerilogEdition)
{
    for (const char *file : {"cpu_core.v", "uart.v", "gates_tb.v", "core_styles.v"}) {
        for (const char *mode : {"sv2005", "sv2009", "sv2012", "sv2017"}) {
            SCOPED_TRACE(std::string(file) + " " + mode);
            // Neither a listing nor a print is asked for, as only the status and the errors are
            // judged. Warnings are not compared here.
            ToolRun run = RunTool({"-m", mode, "-I", kCorpus + "/include", kCorpus + "/" + file});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(Join(Diagnostics(run, "ERROR")), "");
        }
    }
}

// Sources that were once refused or warned about by mistake: each analyses without an error
// or warning, and its print shows what was built.
TEST_F(Hdlx2Realcode, ConstructsOnceRefusedByMistake)
{
    struct Case {
        const char *what;
        const char *mode;
        const char *text;
        std::vector<std::string> printed;  // lines the print holds (leading blanks dropped)
    };
    // Expected lines are in the tool's layout, not the source's: p1::W-1 comes back as (p1::W - 1)
    // and i++ as i ++. The blank after a semicolon belongs to the line and must match. The lists
    // are samples, so other printed lines are not checked.
    const Case cases[] = {
        {"a non-ANSI output declared reg afterwards", "v2001",
         "module m(y, a);\n  output [7:0] y;\n  input [7:0] a;\n  reg [7:0] y;\n  always @(a) y = a;\nendmodule\n",
         {"output [7:0] y ; ", "reg [7:0] y ; "}},
        {"the reg before the output, and a list of them", "v2001",
         "module m(y, z);\n  reg [3:0] y, z;\n  output [3:0] y, z;\n  initial begin y = 0; z = 0; end\nendmodule\n",
         {"reg [3:0] y, z ; "}},
        {"parameters of the same name in two packages", "sv2017",
         "package p1; localparam int W = 8; localparam int D = 1; endpackage\n"
         "package p2; localparam int W = 16; localparam int D = 2; endpackage\n"
         "module m; logic [p1::W-1:0] a; logic [p2::W-1:0] b; localparam int S = p1::D + p2::D; endmodule\n",
         {"logic [(p1::W - 1):0] a ; ", "logic [(p2::W - 1):0] b ; "}},
        {".name connections, alone and mixed with named ones and .*", "sv2017",
         "module sub(input clk, input rst, output q); assign q = clk; endmodule\n"
         "module top(input clk, input rst, output q, output r, output s);\n"
         "  sub u1(.clk, .rst, .q);\n  sub u2(.clk(clk), .rst, .q(r));\n  sub u3(.*, .q(s));\nendmodule\n",
         {"sub u1 (.clk, .rst, .q) ; ", "sub u2 (.clk(clk), .rst, .q(r)) ; "}},
        {"labelled generate loops and conditionals", "sv2017",
         "module m #(parameter P = 1) ();\n"
         "  for (genvar i = 0; i < 4; i++) begin : g\n    logic r;\n  end\n"
         "  if (P) begin : blk\n    logic s;\n  end else begin : blk\n    logic t;\n  end\n"
         "  case (P)\n    0: begin : c logic a; end\n    default: begin : c logic b; end\n  endcase\n"
         "  generate for (genvar j = 0; j < 2; j++) begin : g2 wire w; end endgenerate\n"
         "  for (genvar k = 0; k < 2; k++) lk: begin wire v; end\n"
         "endmodule\n",
         {"for (genvar i = 0;(i < 4);i ++ )", "begin : g", "begin : blk", "begin : c", "lk : begin"}},
        {"a Verilog-2001 loop over a genvar declared before it", "v2001",
         "module m(input [3:0] a, output [3:0] y);\n  genvar i;\n"
         "  generate for (i = 0; i < 4; i = i + 1) begin : inv\n    assign y[i] = ~a[i];\n  end endgenerate\n"
         "endmodule\n",
         {"for (i = 0;(i < 4);i = (i + 1))", "begin : inv"}},
        {"the items of a program", "sv2017",
         "program automatic p(input logic clk);\n  int n;\n  initial begin\n    repeat (2) @(posedge clk);\n    $finish;\n"
         "  end\nendprogram\n",
         {"int n ; ", "repeat (2)"}},
        {"rise and fall delays of a gate and a net", "v2001",
         "module m(input a, b, output y);\n  wire #(2, 3) t;\n  and #(1, 2) g (t, a, b);\n  assign #(1, 2, 3) y = t;\n"
         "endmodule\n",
         {"wire #(2,3) t ; ", "and #(1,2) g (t, a, b) ; ", "assign #(1,2,3) y = t ; "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string source = Write("case.sv", c.text);
        const std::string printed = dir + "/case.print.sv";
        ToolRun run = RunTool({"-m", c.mode, "--print", printed, source});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Join(Diagnostics(run, "ERROR")), "");
        EXPECT_EQ(Join(Diagnostics(run, "WARNING")), "");
        const std::string text = Read(printed);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // An all-blank line gives npos, and substr would throw on that, so such a line is
            // stored as an empty string.
            const size_t text_start = line.find_first_not_of(' ');
            lines.push_back(text_start == std::string::npos ? std::string() : line.substr(text_start));
        }
        // Whole lines are compared, not parts of them, so "begin : g" is not satisfied by "begin :
        // g2".
        for (const std::string &expected : c.printed)
            EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << text;
        ToolRun again = RunTool({"-m", c.mode, printed});
        EXPECT_EQ(again.status, 0) << again.err << text;
    }
}

// Wrong sources in realistic surroundings are refused with their message and exit 1.
TEST_F(Hdlx2Realcode, WrongSourcesAreRefused)
{
    struct Case {
        const char *what;
        const char *mode;
        const char *text;
        const char *message;  // the text of the first error
    };
    const Case cases[] = {
        {"a port declared twice", "v2001", "module m(y);\n  output y;\n  output y;\nendmodule\n",
         "(3): ERROR: port 'y' is already defined (VERI-1098)"},
        {"ordered and named connections mixed", "sv2017",
         "module sub(input a, input b); endmodule\nmodule top(input x, input y);\n  sub u(x, .b(y));\nendmodule\n",
         "(3): ERROR: port connections cannot be mixed ordered and named (VERI-1162)"},
        {".name outside SystemVerilog", "v2001",
         "module sub(input a); endmodule\nmodule top(input a);\n  sub u(.a);\nendmodule\n",
         "(3): ERROR: '.name implicit port connection' is not allowed in this dialect; use SystemVerilog mode "
         "instead (VERI-1385)"},
        {"two blocks of one name in a unit", "sv2017",
         "module m;\n  for (genvar i = 0; i < 2; i++) begin : g wire a; end\n"
         "  for (genvar j = 0; j < 2; j++) begin : g wire b; end\nendmodule\n",
         "(3): ERROR: 'g' is already declared (VERI-1116)"},
        {"a loop index that is no genvar", "v2001",
         "module m(output [1:0] y);\n  generate for (q = 0; q < 2; q = q + 1) begin : g\n    assign y[q] = 1'b0;\n"
         "  end endgenerate\nendmodule\n",
         "(2): ERROR: generate loop index 'q' is not defined as a genvar (VERI-1465)"},
        {"a closing label that does not match", "sv2017", "module m;\nendmodule : n\n",
         "(2): ERROR: mismatch in closing label 'n'; expected 'm' (VERI-1252)"},
        {"a missing semicolon in an always block", "v2001",
         "module m(input clk, input d, output reg q);\n  always @(posedge clk)\n    q <= d\nendmodule\n",
         "(4): ERROR: syntax error near 'endmodule', expecting ';' (VERI-1137)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A .sv file is SystemVerilog whatever its mode says: the Verilog cases are .v files.
        const std::string source = Write(std::string(c.mode) == "v2001" ? "wrong.v" : "wrong.sv", c.text);
        ToolRun run = RunTool({"-m", c.mode, "-l", source});
        EXPECT_EQ(run.status, 1) << run.err;
        std::vector<std::string> errors = Diagnostics(run, "ERROR");
        // Fatal because errors[0] below needs an element; it ends the whole test, so later cases
        // do not run.
        ASSERT_FALSE(errors.empty()) << run.out << run.err;
        // Only the first error must match, in full and with its position. Errors that follow from
        // it are allowed.
        EXPECT_EQ(errors[0], source + c.message) << Join(errors);
    }
}

} // namespace
