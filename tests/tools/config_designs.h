// Designs of configurations shared by the tests of configured elaboration: units m, m2 and m3
// (add, exclusive-or, invert, 4 bits), a top of three instances of m, the reference top and a
// mutant to refute.
#pragma once

#include <string>
#include <vector>

#include "tool_helpers.h"

namespace config_designs {

// A source file of a design and the library it is analysed into.
struct LibraryFile {
    std::string library;
    std::string name;
    std::string text;
};

// Units shared by the designs: m adds W, m2 exclusive-ors W, m3 inverts; all of 4 bits.
const char *const kUnits =
    "module m #(parameter W = 4) (input [3:0] a, output [3:0] y); assign y = a + W; endmodule\n"
    "module m2 #(parameter W = 4) (input [3:0] a, output [3:0] y); assign y = a ^ W; endmodule\n"
    "module m3(input [3:0] a, output [3:0] y); assign y = ~a; endmodule\n";
// A top with two instances of m and a third inside a generate block g.
const char *const kTop =
    "module top(input [3:0] a, output [3:0] y1, y2, y3);\n"
    "  m u1(.a(a), .y(y1));\n"
    "  m u2(.a(a), .y(y2));\n"
    "  if (1) begin : g\n"
    "    m u3(.a(a), .y(y3));\n"
    "  end\n"
    "endmodule\n";
const char *const kPorts = "input [3:0] a, output [3:0] y1, output [3:0] y2, output [3:0] y3";

// The reference top: each output computed as the unit the rules choose computes it.
inline std::string Reference(const std::string &y1, const std::string &y2, const std::string &y3)
{
    return std::string("module top(") + kPorts + ");\n  assign y1 = " + y1 + ";\n  assign y2 = " + y2 +
           ";\n  assign y3 = " + y3 + ";\nendmodule\n";
}

// The files of a design of the shared units and top under the configuration text, all in work.
inline std::vector<LibraryFile> WorkFiles(const std::string &config)
{
    return {{"work", "units.sv", kUnits}, {"work", "top.sv", kTop}, {"work", "cfg.sv", config}};
}

// The arguments of the files: each after the -w of its library.
inline std::vector<std::string> FileArgs(const ToolDir &dir, const std::string &prefix, const std::vector<LibraryFile> &files)
{
    std::vector<std::string> args;
    for (const LibraryFile &file : files) {
        args.insert(args.end(), {"-w", file.library});
        args.push_back(dir.File(prefix + "_" + file.name));
        EXPECT_TRUE(WriteFile(args.back(), file.text));
    }
    return args;
}

// The netlist with its top under a wrapper that flips bit 0 of y1 where the parity of a is
// 1: a mutant to refute.
inline std::string FlippedY1(const std::string &top, const std::string &netlist)
{
    std::string text = netlist;
    const std::string head = "module " + top + " (";
    const size_t at = text.find(head);
    if (at == std::string::npos) return {};
    text.replace(at, head.size(), "module " + top + "_inner (");
    return text + "module " + top + "(" + kPorts + ");\n  wire [3:0] inner_y1;\n  " + top +
           "_inner inner(.a(a), .y1(inner_y1), .y2(y2), .y3(y3));\n  assign y1 = inner_y1 ^ {3'b0, ^a};\nendmodule\n";
}

} // namespace config_designs
