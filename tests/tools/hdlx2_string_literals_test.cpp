// String literals through `hdlx2`: the bytes a literal's escapes spell (a backslash before
// 'n' or '0' is two characters, "\0" one NUL, octal and hexadecimal escapes one byte) reach
// the netlist alike through a continuous assignment, a local parameter, an instance's
// parameter, a concatenation, a string variable and the string of an integer; string methods count the same bytes;
// a static elaboration's print reads back as the same bits; an elaboration-time display shows
// the characters the value holds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct LiteralCase {
    const char *name;
    const char *literal;  // as written in the source, quotes included
    unsigned width;       // bits of the outputs
    const char *hex;      // the value the literal spells at that width
    bool yosys_reads;     // Yosys reads the literal's escapes alike
    bool has_nul;         // holds a NUL byte (not kept by a string variable)
    int length;           // len() of the literal as a string
    int first;            // getc(0)
};

const LiteralCase kLiterals[] = {
    {"backslash_n", "\"\\\\n\"", 16, "5c6e", true, false, 2, 92},
    {"backslash_zero", "\"\\\\0\"", 16, "5c30", true, false, 2, 92},
    {"two_backslashes", "\"\\\\\\\\\"", 16, "5c5c", true, false, 2, 92},
    {"backslash_n_widened", "\"\\\\n\"", 24, "005c6e", true, false, 2, 92},
    {"backslash_before_digits", "\"x\\\\01\"", 32, "785c3031", true, false, 4, 120},
    {"nul", "\"\\0\"", 8, "00", true, true, 0, 0},
    {"nul_between", "\"a\\0b\"", 24, "610062", true, true, 0, 0},
    {"newline_and_tab", "\"\\n\\t\"", 16, "0a09", true, false, 2, 10},
    {"quote_and_backslash", "\"\\\"\\\\\"", 16, "225c", true, false, 2, 34},
    {"octal", "\"\\101\\60\\\\\"", 24, "41305c", false, false, 3, 65},
    {"hex", "\"\\x41\\x5c0\"", 24, "415c30", false, false, 3, 65},
    {"octal_nul_before_digit", "\"\\0001\"", 16, "0031", false, true, 0, 0},
};

std::string Width(unsigned width) { return "[" + std::to_string(width - 1) + ":0]"; }

// Every road of the literal into the outputs; the method results are 8-bit outputs.
std::string Source(const LiteralCase &c)
{
    const std::string w = Width(c.width), lit = c.literal, n = std::to_string(c.width);
    std::string text = "module sub #(parameter " + w + " Q = 0) (output " + w + " o);\n  assign o = Q;\nendmodule\n";
    text += "module top(output " + w + " y, p, q, c" + (c.has_nul ? "" : ", s, i, output [7:0] l, g") + ");\n";
    text += "  localparam " + w + " P = " + lit + ";\n";
    text += "  sub #(.Q(" + lit + ")) u(q);\n";
    text += "  assign y = " + lit + ";\n  assign p = P;\n  assign c = {" + lit + "};\n";
    // The string of an integer holding the same bytes.
    if (!c.has_nul)
        text += "  localparam string S = " + lit + ";\n  assign s = " + n + "'(S);\n  assign l = 8'(S.len());\n"
                "  assign g = 8'(S.getc(0));\n  localparam int N = 32'h" + c.hex + ";\n  assign i = " + n +
                "'(string'(N));\n";
    return text + "endmodule\n";
}

// The value written out; y keeps the literal itself where Yosys reads it alike.
std::string Reference(const LiteralCase &c)
{
    const std::string w = Width(c.width), value = std::to_string(c.width) + "'h" + c.hex;
    std::string text = "module top(output " + w + " y, p, q, c" + (c.has_nul ? "" : ", s, i, output [7:0] l, g") + ");\n";
    text += "  assign y = " + (c.yosys_reads ? std::string(c.literal) : value) + ";\n";
    text += "  assign p = " + value + ";\n  assign q = " + value + ";\n  assign c = " + value + ";\n";
    if (!c.has_nul)
        text += "  assign s = " + value + ";\n  assign i = " + value + ";\n  assign l = 8'd" +
                std::to_string(c.length) + ";\n  assign g = 8'd" + std::to_string(c.first) + ";\n";
    return text + "endmodule\n";
}

// Each literal's netlist holds the bytes it spells on every road, and a reference with one
// bit changed is refuted.
TEST(Hdlx2StringLiterals, BytesProvenOnEveryRoad)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const LiteralCase &c : kLiterals) {
        designs.push_back({c.name, Source(c), Reference(c)});
        const std::string value = std::to_string(c.width) + "'h" + c.hex;
        changes.push_back({"assign p = " + value + ";", "assign p = " + value + " ^ 1;"});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// The print of a static elaboration (the instance's copy takes the parameter's value) reads
// back as the same bits.
TEST(Hdlx2StringLiterals, StaticPrintReadsBackAsTheSameBits)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const LiteralCase &c : kLiterals) {
        const StaticElaborated printed = ElaborateStatically(dir, c.name, Source(c));
        ASSERT_EQ(printed.run.status, 0) << c.name << "\n" << printed.messages;
        ASSERT_NE(printed.print.find("module"), std::string::npos) << c.name << "\n" << printed.messages;
        designs.push_back({std::string(c.name) + "_printed", printed.print, Reference(c)});
        const std::string value = std::to_string(c.width) + "'h" + c.hex;
        changes.push_back({"assign q = " + value + ";", "assign q = " + value + " ^ 2;"});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// An elaboration-time display of each value shows the characters the literal spells, as a
// simulator shows them (a backslash and 'n' stay two characters, "\n" is a newline).
TEST(Hdlx2StringLiterals, DisplayShowsTheCharacters)
{
    ToolDir dir;
    std::string source = "module top(output y);\n  assign y = 1'b0;\n", expected;
    int k = 0;
    for (const LiteralCase &c : kLiterals) {
        if (c.has_nul) continue;
        const std::string name = "P" + std::to_string(k++);
        source += "  localparam " + Width(c.width) + " " + name + " = " + c.literal + ";\n";
        source += "  initial $display(\"<%s>\", " + name + ");\n";
        std::string chars;
        for (const char *h = c.hex; h[0] && h[1]; h += 2) {
            const char byte = (char)std::stoi(std::string(h, 2), nullptr, 16);
            if (byte || !chars.empty()) chars += byte;
        }
        expected += "<" + chars + ">";
    }
    source += "endmodule\n";
    const std::string path = dir.File("show.sv");
    WriteText(path, source);
    const ToolRun run = RunTool({"-m", "sv2017", "--elaborate", "--top", "top", "-o", dir.File("show_net.v"), path});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // The shown texts in order, the rest of each message line left out.
    std::string shown;
    const std::string all = run.out + run.err;
    for (size_t at = 0; (at = all.find("INFO: <", at)) != std::string::npos;) {
        const size_t end = all.find("> (VERI-2124)", at);
        ASSERT_NE(end, std::string::npos) << all;
        shown += all.substr(at + 6, end + 1 - (at + 6));
        at = end;
    }
    EXPECT_EQ(shown, expected) << all;
}

}  // namespace
