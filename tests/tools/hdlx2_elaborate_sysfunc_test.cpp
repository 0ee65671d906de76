// System functions, system tasks, memory files and immediate assertions through
// `hdlx2 --elaborate`: bit counts and one-hot tests proven by Yosys against plain models (a
// mutant of each refused), array queries and constant math folded, display texts of initial
// blocks against Icarus, the messages of severity and other tasks, ROMs filled by $readmemh
// and $readmemb simulated against their sources, and the messages of memory files.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Every design reads a and drives y.
struct FunctionDesign {
    const char *name;
    const char *ports;
    const char *body;
    const char *reference;  // the same function in plain Verilog
};

const FunctionDesign kFunctions[] = {
    {"count_ones", "input [7:0] a, output [3:0] y", "assign y = $countones(a);",
     "assign y = a[0] + a[1] + a[2] + a[3] + a[4] + a[5] + a[6] + a[7];"},
    {"count_ones_odd", "input [6:0] a, output [2:0] y", "assign y = $countones(a);",
     "assign y = a[0] + a[1] + a[2] + a[3] + a[4] + a[5] + a[6];"},
    {"count_ones_in_sum", "input [4:0] a, output [7:0] y", "assign y = $countones(a) + 8'd200;",
     "assign y = a[0] + a[1] + a[2] + a[3] + a[4] + 8'd200;"},
    {"count_ones_const_bits", "input [3:0] a, output [3:0] y", "assign y = $countones({a, 2'b10, 1'b1});",
     "assign y = a[0] + a[1] + a[2] + a[3] + 2;"},
    {"count_zeros", "input [5:0] a, output [3:0] y", "assign y = $countbits(a, 1'b0);",
     "assign y = !a[0] + !a[1] + !a[2] + !a[3] + !a[4] + !a[5];"},
    {"count_both", "input [5:0] a, output [3:0] y", "assign y = $countbits(a, 1'b1, 1'b0, 1'b1);", "assign y = 6;"},
    {"one_hot", "input [7:0] a, output y", "assign y = $onehot(a);",
     "assign y = (a[0] + a[1] + a[2] + a[3] + a[4] + a[5] + a[6] + a[7]) == 1;"},
    {"one_hot_five", "input [4:0] a, output y", "assign y = $onehot(a);",
     "assign y = (a[0] + a[1] + a[2] + a[3] + a[4]) == 1;"},
    {"one_hot0", "input [5:0] a, output y", "assign y = $onehot0(a);",
     "assign y = (a[0] + a[1] + a[2] + a[3] + a[4] + a[5]) <= 1;"},
    {"one_hot_one_bit", "input a, output [1:0] y", "assign y = {$onehot(a), $onehot0(a)};", "assign y = {a, 1'b1};"},
    // Constant x and z bits are not ones.
    {"count_ones_unknown_bits", "input [3:0] a, output [3:0] y", "assign y = $countones({a, 4'bx1z1});",
     "assign y = a[0] + a[1] + a[2] + a[3] + 2;"},
    {"one_hot_unknown_bits", "input [3:0] a, output [1:0] y", "assign y = {$onehot({a, 2'bxz}), $onehot0({2'bzx, a})};",
     "assign y = {(a[0] + a[1] + a[2] + a[3]) == 1, (a[0] + a[1] + a[2] + a[3]) <= 1};"},
    // Folded, the bit answers are one bit wide in a concatenation.
    {"one_bit_answers_folded", "input [4:0] a, output [4:0] y",
     "localparam [4:0] P = {$onehot(4'b0100), $onehot0(4'b0011), $isunknown(4'b00x0), $onehot(3'bx10), 1'b0};\n"
     "  assign y = P ^ a;",
     "assign y = 5'b10110 ^ a;"},
    {"unknown_of_logic", "input [3:0] a, output [1:0] y", "assign y = {$isunknown(a), $isunknown(4'b10x1)};",
     "assign y = 2'b01;"},
    {"clog2_table", "input [2:0] a, output [19:0] y",
     "localparam W = 9; wire [$clog2(W)-1:0] w = a;\n"
     "  assign y = $clog2(0) * 65536 + $clog2(1) * 4096 + $clog2(5) * 256 + $clog2(8) * 16 + $clog2(W) + w;",
     "assign y = 20'h00334 + a;"},
    {"array_queries", "input [7:0] a, output [31:0] y",
     "wire [0:7] b = a;\n  assign y = (($size(a) << 28) | ($left(b) << 24) | ($right(b) << 20) | (($increment(a) & 15) << 16)"
     " | (($increment(b) & 15) << 12) | (($size(a, 0) == $size(a)) << 8) | ($bits(b) << 4) | $high(b)) ^ {24'd0, b};",
     "assign y = 32'h8071F187 ^ {24'd0, a};"},
    {"bits_of_type", "input [3:0] a, output [7:0] y",
     "typedef logic [12:0] word_t; assign y = $bits(word_t) + a;", "assign y = 13 + a;"},
    {"cast_task", "input [7:0] a, output reg [3:0] y", "always_comb begin y = 4'd0; $cast(y, a); end",
     "always @* y = a[3:0];"},
    {"cast_result", "input [7:0] a, output reg [4:0] y",
     "always_comb begin y = 5'd0; if ($cast(y[3:0], a + 8'd1)) y[4] = 1'b1; end", "always @* y = {1'b1, a[3:0] + 4'd1};"},
    {"cast_signed", "input signed [3:0] a, output reg [7:0] y", "always_comb begin y = 8'd0; $cast(y, a); end",
     "always @* y = {{4{a[3]}}, a};"},
    {"cast_task_enum", "input [7:0] a, output reg [3:0] y",
     "typedef enum logic [1:0] {A, B, C} e_t; e_t e;\n  always_comb begin e = A; $cast(e, a[1:0]); y = e; end",
     "always @* y = a[1:0];"},
    // The task assigns its destination: an initial value given elsewhere does not replace it.
    {"cast_task_after_initial", "input [7:0] a, output reg [3:0] y",
     "typedef enum logic [1:0] {A, B, C} e_t; e_t e;\n  initial if (!$cast(e, 2)) $display(\"no\");\n"
     "  always_comb $cast(e, a[3:2]);\n  always_comb y = {e, a[1:0]};",
     "always @* y = a[3:0];"},
    // Reals an initial block computes from bits and back, in both precisions.
    {"reals_from_bits", "input [7:0] a, output [7:0] y",
     "real r, h; reg [63:0] b; reg [7:0] k, m;\n"
     "  initial begin\n    b = 64'h4004000040200000;\n    r = $bitstoreal(b) * 2.0;\n"
     "    h = $bitstoshortreal(b[31:0]) + 1.0;\n    k = $realtobits(r) >> 48;\n    m = $shortrealtobits(h) >> 16;\n  end\n"
     "  assign y = a ^ k ^ m;",
     "assign y = a ^ 8'h14 ^ 8'h60;"},
    {"text_functions", "input [7:0] a, output reg [2:0] y",
     "typedef logic [3:0] nib_t; nib_t n; reg [7:0] v;\n  always_comb begin v = 8'd12; n = a[3:0];\n"
     "    y = {$sformatf(\"%0d-%b\", v, v[1:0]) == \"12-00\", $sformatf(\"%0d\", v) == \"13\",\n"
     "         $typename(n) == \"logic [3:0]\"} ^ a[2:0];\n  end",
     "always @* y = 3'b101 ^ a[2:0];"},
};

std::string Module(const char *name, const char *ports, const char *body)
{
    return std::string("module ") + name + "(" + ports + ");\n  " + body + "\nendmodule\n";
}

TEST(Hdlx2ElaborateSysFunc, FunctionsProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::string source, reference;
    for (const FunctionDesign &d : kFunctions) {
        source += Module(d.name, d.ports, d.body);
        reference += Module(d.name, d.ports, d.reference);
    }
    const std::string sources = dir.File("functions.sv"), gold = dir.File("reference.v");
    WriteFile(sources, source);
    WriteFile(gold, reference);
    const size_t count = sizeof kFunctions / sizeof kFunctions[0];
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        runs[i] = RunElaborate(sources, kFunctions[i].name, dir.File(std::string(kFunctions[i].name) + "_net.v"));
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        ASSERT_EQ(runs[i].status, 0) << kFunctions[i].name << "\n" << runs[i].err << runs[i].out;
        EquivCase proof;
        proof.name = proof.top = kFunctions[i].name;
        proof.gold = gold;
        proof.gate = dir.File(std::string(kFunctions[i].name) + "_net.v");
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(proofs, [](size_t i, const std::string &gate) {
        return ParityMutant(kFunctions[i].name, kFunctions[i].ports, gate);
    });
    for (size_t i = 0; i < count; i++)
        EXPECT_TRUE(refused[i]) << "mutant of " << kFunctions[i].name << " proven equal";
}

// The messages of calls that build nothing, each in a module of its own.
TEST(Hdlx2ElaborateSysFunc, FunctionMessages)
{
    struct Case {
        const char *body;
        int status;
        std::vector<std::string> texts;  // each in the output
        std::vector<std::string> absent = {};
    } cases[] = {
        // The task's destination is assigned, so an initial value elsewhere is no second driver.
        {"typedef enum logic [1:0] {A, B, C} e_t; e_t e;\n  initial if (!$cast(e, 2)) $display(\"no\");\n"
         "  always_comb $cast(e, a[3:2]);\n  always_comb y = {e, a[1:0]};",
         0, {"netlist t"}, {"already driven", "initial value"}},
        {"assign y = $clog2(a);", 1, {"non constant math functions is not supported for synthesis (VERI-1685)"}},
        {"assign y = $sqrt(a);", 1, {"non constant math functions is not supported for synthesis (VERI-1685)"}},
        {"assign y = $nosuch(a);", 1, {"unknown system function call '$nosuch' not supported (VERI-2072)"}},
        {"assign y = $time;", 1, {"system function call '$time' is not supported (VERI-1141)"}},
        {"assign y = $rose(a[0]);", 1, {"clock for system call '$rose' is missing in this context (VERI-1298)"}},
        {"assign y = $past(a);", 1, {"clock for system call '$past' is missing in this context (VERI-1298)"}},
        {"always @(posedge a[1]) y <= $rose(a[0]);", 1,
         {"Found a non-synthesizable construct \"rose\"", "(VERI-9009)"}},
        {"always @(posedge a[1]) y <= $stable(a[0]);", 1, {"(VERI-9009)"}},
        {"assign y = $isunknown(a);", 0,
         {"system function call isunknown with non-constant argument is not supported for synthesis (VERI-1796)"}},
        {"assign y = $countbits(a, 1'bx);", 0,
         {"system function call countbits with x or z against non-constant argument is not supported for synthesis "
          "(VERI-1796)"}},
        // Into an enumeration the answer is whether the value is a literal's; outside a process
        // the call has no destination to write.
        {"typedef enum logic [1:0] {A, B, C} e_t; e_t e;\n  always_comb begin e = A; if (!$cast(e, a[1:0])) e = C; end", 0,
         {"netlist t"}},
        {"typedef enum logic [1:0] {A, B, C} e_t; e_t e;\n  assign y = $cast(e, a[1:0]);", 1,
         {"the $cast function into an enumeration outside a process is not yet supported for synthesis (VERI-1333)"}},
        {"always_comb $cast(y[3:0], a);", 0, {"expression size 8 truncated to fit in target size 4 (VERI-1209)"}},
        {"always_comb y = $sformatf(\"%0d\", a) == \"12\";", 1,
         {"a formatted value on nets is not yet supported for synthesis (VERI-1333)"}},
        // A real formal holds a rounded integer: its bits are refused, not those of the integer.
        {"function [63:0] f(input real r); f = $realtobits(r); endfunction\n  assign y = f(2.5);", 1,
         {"$realtobits of a value that is not a real is not yet supported for synthesis (VERI-1333)"}},
        {"assign y = $realtobits(-0.1) == 64'hBFB999999999999A && $realtobits(2.5) == 64'h4004000000000000;", 0, {}},
        {"assign y = $rtoi($bitstoreal({a, 56'd0}));", 1,
         {"$bitstoreal of a value that is not constant is not yet supported for synthesis (VERI-1333)"}},
        {"function [31:0] f(input shortreal r); f = $shortrealtobits(r); endfunction\n  assign y = f(2.5);", 1,
         {"$shortrealtobits of a value that is not a real is not yet supported for synthesis (VERI-1333)"}},
        {"assign y = $rtoi($asinh(1.0) * 1e9) == 881373587 && $rtoi($atanh(0.5) * 1e9) == 549306144 &&"
         " $rtoi($acosh(2.0) * 1e9) == 1316957896;",
         0, {}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("messages.sv");
        WriteText(path, Module("t", "input [7:0] a, output reg [7:0] y", c.body));
        const ToolRun run = RunElaborate(path, "t", "", {"--stats", "-m", "sv2017"});
        EXPECT_EQ(run.status, c.status) << c.body << "\n" << run.out << run.err;
        for (const std::string &text : c.texts)
            EXPECT_NE((run.out + run.err).find(text), std::string::npos) << c.body << "\n" << run.out << run.err;
        for (const std::string &text : c.absent)
            EXPECT_EQ((run.out + run.err).find(text), std::string::npos) << c.body << "\n" << run.out << run.err;
    }
}

// The math functions fold to the value Icarus computes, and a dimension below 0 gives x.
TEST(Hdlx2ElaborateSysFunc, FoldedConstants)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    WriteFile(dir.File("folded.sv"), Module("t", "output [31:0] y, output [31:0] z, output [31:0] w",
                                            "assign y = $rtoi($asinh(1.0) * 1e9);\n  assign z = $size(y, -1);\n"
                                            "  assign w = $rtoi($pow(2.0, 10) + $floor(2.5) + $hypot(3.0, 4.0));"));
    const ToolRun run = RunElaborate(dir.File("folded.sv"), "t", dir.File("net.v"));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    WriteFile(dir.File("tb.v"), "module tb; wire [31:0] y, z, w; t u(.y(y), .z(z), .w(w));\n"
                                "initial #1 $display(\"%0d %b %0d\", y, z, w); endmodule\n");
    std::string log;
    ASSERT_EQ(::RunTool(dir.Path(), "iverilog -o sim tb.v net.v && vvp -n sim", &log), 0) << log;
    EXPECT_NE(log.find("881373587 " + std::string(32, 'x') + " 1031"), std::string::npos) << log;
}

// A dimension the argument does not have: the warning the host drops unless its type is
// given, and an answer of x bits; a dimension it has is answered.
TEST(Hdlx2ElaborateSysFunc, DimensionsOutOfBounds)
{
    struct Case {
        const char *call;
        bool refused;
    } cases[] = {
        {"$size(a, -1)", true}, {"$left(a, 2)", true}, {"$right(m, 3)", true}, {"$high(m, 3)", true},
        {"$size(m, 2)", false}, {"$left(m, 1)", false}, {"$high(m, 0)", false},
    };
    for (const Case &c : cases) {
        ToolDir dir;
        WriteFile(dir.File("d.sv"), Module("t", "input [7:0] a, output [31:0] y",
                                           (std::string("wire [3:0] m [0:1];\n  assign y = ") + c.call + ";").c_str()));
        for (const bool shown : {false, true}) {
            std::vector<std::string> extra = {"--stats"};
            if (shown) extra.insert(extra.end(), {"--message-type", "VERI-1268=warning"});
            const ToolRun run = RunElaborate(dir.File("d.sv"), "t", dir.File("net.v"), extra);
            const std::string all = run.out + run.err;
            ASSERT_EQ(run.status, 0) << c.call << "\n" << all;
            const bool warned = all.find("WARNING: dimension for '") != std::string::npos &&
                                all.find("' is out of bounds (VERI-1268)") != std::string::npos;
            EXPECT_EQ(warned, shown && c.refused) << c.call << "\n" << all;
            const std::string net = ReadFile(dir.File("net.v"));
            EXPECT_EQ(net.find("assign y[0] = 1'bx;") != std::string::npos, c.refused) << c.call << "\n" << net;
        }
    }
}

// Display texts of an initial block, line by line against Icarus's output of the same
// $display. Where the text deliberately differs, the row gives ours.
struct DisplayRow {
    const char *args;
    const char *ours = nullptr;  // null: equal to Icarus
    const char *task = "display";
};

const DisplayRow kDisplays[] = {
    {"\"plain text\""},
    {"\"%d\", 8'd200"},
    {"\"%0d\", 8'd7"},
    {"\"%5d|\", 4'd9"},
    {"\"%d\", 32'd4000000000"},
    {"\"%0d\", 64'd18446744073709551615"},
    {"\"%d\", 64'd123456789012345"},
    {"\"%d\", -8'sd5", " -5"},
    {"\"%0d\", -32'sd1234567"},
    {"\"%b\", 5'b10110"},
    {"\"%0b\", 8'b00010110"},
    {"\"%B\", 3'b1x0"},
    {"\"%o\", 9'o417"},
    {"\"%0o\", 12'o0017"},
    {"\"%h\", 16'h12cd", "12CD"},
    {"\"%H\", 12'h0ab", "0AB"},
    {"\"%0h\", 16'h00ef", "EF"},
    {"\"%h\", 8'hxz"},
    {"\"%h\", 8'h3x"},
    {"\"%d\", 4'bxxxx"},
    {"\"%d\", 4'bzzzz"},
    {"\"%d\", 4'b1x01"},
    {"\"%c\", 8'h41"},
    {"\"%c%c\", 8'h48, 8'h69"},
    {"\"%s\", \"word\""},
    {"\"%s!\", 16'h4f4b"},
    {"\"%m\""},
    {"\"in %M\""},
    {"\"%%\""},
    {"\"100%% of %0d\", 3"},
    {"\"a=%0d b=%0d c=%0h\", 1, 2, 8'hff", "a=1 b=2 c=FF"},
    {"\"first \", \"second\""},
    {"\"v=\", 4'd3"},
    {"8'd42"},
    {"8'd42, \" and \", 4'd1"},
    {"\"tab\\there\""},
    {"\"quote \\\" backslash \\\\\""},
    {"\"%0d%0d%0d\", 1'b1, 2'd2, 3'd3"},
    {"\"%b|%0b\", 1'b0, 1'b1"},
    {"\"%d\", 1'b1"},
    {"\"%h\", 33'h1_0000_0001"},
    {"\"%o\", 4'b1010"},
    {"\"%0d\", 16'd65535"},
    {"\"%d\", 16'sh8000"},
    // Reals in integer formats print their rounded value; plain reals are decimals.
    {"\"%0d %d|%0d\", 2.5, 3.7, -2.5"},
    {"\"%0d %h %b %c\", $pow(2, 10), 2.5, 1.0, 65.2"},
    {"3.5", "4"},
    {"\"%b\", {$onehot(4'b0100), $onehot0(4'b0011), $isunknown(4'b00x0), 1'b0}"},
    {"\"%0d %0d\", $countones(70'h3fffffffffffffffff), $countbits(8'b1x0z_10x1, 1'bz, 1'b0)"},
    // $rtoi keeps the low 32 bits of the truncated value, also of one beyond 64 bits.
    {"\"%0d %0d %0d %0d\", $rtoi(1e20), $rtoi(-1e20), $rtoi(-2.7), $rtoi(3e9)"},
    // Plain values in the task's own radix; format texts keep theirs.
    {"5'd6", nullptr, "displayb"},
    {"1'bx, 2'bz1, \" \", 3'b1z0", nullptr, "displayb"},
    {"\"v=\", 4'd5, \"%0d\", 3", nullptr, "displayb"},
    {"16'h12ab, \" x \", 8'd3", "12AB x 03", "displayh"},
    {"8'hx5, 12'h0f0", "x50F0", "displayh"},
    {"9'o417", nullptr, "displayo"},
    {"7'd100, 5'd3", nullptr, "displayo"},
    {"\"%d|%h\", 8'd9, 8'd10", "  9|0A", "displayo"},
};

std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST(Hdlx2ElaborateSysFunc, DisplayTextsMatchIcarus)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    // Row i is on line i + 3 of the source.
    std::string body = "module t;\ninitial begin\n";
    for (const DisplayRow &row : kDisplays) body += std::string("  $") + row.task + "(" + row.args + ");\n";
    body += "end\nendmodule\n";
    const std::string source = dir.File("displays.sv");
    WriteFile(source, body);
    const ToolRun run = RunElaborate(source, "t", "");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::string log, printed;
    ASSERT_EQ(::RunTool(dir.Path(), "iverilog -g2012 -o sim displays.sv", &log), 0) << log;
    ASSERT_EQ(::RunTool(dir.Path(), "vvp -n sim", &printed), 0) << printed;
    const std::vector<std::string> icarus = SplitLines(printed);
    const size_t count = sizeof kDisplays / sizeof kDisplays[0];
    ASSERT_EQ(icarus.size(), count) << printed;
    for (size_t i = 0; i < count; i++) {
        const std::string head = "displays.sv(" + std::to_string(i + 3) + "): INFO: ";
        const size_t at = run.out.find(head);
        ASSERT_NE(at, std::string::npos) << kDisplays[i].args << "\n" << run.out;
        const size_t end = run.out.find(" (VERI-2124)\n", at);
        ASSERT_NE(end, std::string::npos) << kDisplays[i].args;
        const std::string ours = run.out.substr(at + head.size(), end - at - head.size());
        if (kDisplays[i].ours) {
            EXPECT_EQ(ours, kDisplays[i].ours) << kDisplays[i].args;
            EXPECT_NE(icarus[i], kDisplays[i].ours) << kDisplays[i].args << ": no longer a deviation";
        } else {
            EXPECT_EQ(ours, icarus[i]) << kDisplays[i].args;
        }
    }
}

// Variables of an initial block print with their own sign, whatever the sign of what was
// assigned to them, as under Icarus.
TEST(Hdlx2ElaborateSysFunc, DisplayedVariablesTakeTheirOwnSign)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    ToolDir dir;
    const std::string source = dir.File("signs.sv");
    WriteFile(source, "module t;\n  reg [7:0] u; reg signed [3:0] s; reg signed [7:0] f; integer k; reg [3:0] w;\n"
                      "  initial begin\n    s = -4'sd3; u = s; f = 8'd250; k = 8'd200; w = s;\n"
                      "    $display(\"%0d %0d %0d %0d %0d %b %0d\", u, s, f, k, w, u, u + s);\n  end\nendmodule\n");
    const ToolRun run = RunElaborate(source, "t", "");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::string printed, log;
    ASSERT_EQ(::RunTool(dir.Path(), "iverilog -g2012 -o sim signs.sv", &log), 0) << log;
    ASSERT_EQ(::RunTool(dir.Path(), "vvp -n sim", &printed), 0) << printed;
    const std::vector<std::string> lines = SplitLines(printed);
    ASSERT_EQ(lines.size(), 1u) << printed;
    EXPECT_NE(run.out.find("INFO: " + lines[0] + " (VERI-2124)"), std::string::npos) << lines[0] << "\n" << run.out;
}

// Severity tasks, display tasks outside initial code and the other tasks.
TEST(Hdlx2ElaborateSysFunc, TaskMessages)
{
    struct Case {
        const char *items;
        int status;
        std::vector<std::string> texts;        // each in the output
        std::vector<std::string> absent = {};  // texts the output must not hold
        bool ignore_tasks = false;        // veri_ignore_elaboration_system_task=1
    } cases[] = {
        {"initial $fatal(3, \"x\");", 1,
         {"first argument of $fatal is invalid; expected 0, 1 or 2 (VERI-1837)", "$fatal : x (VERI-2467)",
          "instance path is t (VERI-2485)"}},
        {"initial $fatal(1, \"stop %0d\", 4);", 1, {"$fatal : stop 4 (VERI-2467)", "instance path is t (VERI-2485)"},
         {"VERI-1837"}},
        {"initial $error(\"bad %0d\", 5);", 1, {"$error : bad 5 (VERI-2468)", "instance path is t (VERI-2485)"}},
        {"initial $warning(\"careful\");", 0, {"$warning : careful (VERI-2469)", "instance path is t (VERI-2485)"}},
        {"initial $info(\"note\");", 0, {"$info : note (VERI-2470)", "instance path is t (VERI-2485)"}},
        {"initial $display(\"n=%d\");", 1, {"missing argument for format specifier %d (VERI-2275)"}},
        {"initial $display(\"w=%999999999d|\", 1);", 0, {"formatting with %d is ignored (VERI-2274)", "INFO: w=| (VERI-2124)"}},
        {"initial $display(\"w=%1.2.3d|\", 1);", 0, {"formatting with %d is ignored (VERI-2274)", "INFO: w=| (VERI-2124)"}},
        {"initial $display(\"q=%q\", 1);", 0, {"formatting with %q is ignored (VERI-2274)"}},
        {"initial $display(\"%l|%L|%m\");", 0, {"INFO: work.t|work.t|t (VERI-2124)"}},
        {"initial begin $display(\"one\"); $info(\"two\"); end", 0, {"INFO: one (VERI-2124)", "$info : two (VERI-2470)"}},
        // A block variable read before anything is written starts at its type's default; an
        // enumeration's name() is the text of the literal its value equals, empty for none.
        {"typedef enum logic [2:0] {IDLE, RUN, DONE} e_t;\n  initial begin\n    e_t e;\n    int n;\n"
         "    if (!$cast(e, 1)) $display(\"no\");\n    $display(\"%s %0d %0d\", e.name(), e, n);\n  end",
         0, {"INFO: RUN 1 0 (VERI-2124)"}, {"INFO: no"}},
        {"typedef enum logic [2:0] {IDLE, RUN, DONE} e_t;\n  initial begin\n    e_t e;\n"
         "    if (!$cast(e, 6)) $display(\"no %b\", e);\n    $display(\"[%s]\", e.name());\n  end",
         0, {"INFO: no xxx (VERI-2124)", "INFO: [] (VERI-2124)"}},
        // The name() of an enumeration variable or literal as a task's own argument is its text,
        // not the number its characters make; the value itself stays a number.
        {"typedef enum logic [2:0] {IDLE, RUN, DONE} e_t;\n  localparam e_t P = RUN;\n  initial begin\n    e_t e;\n"
         "    e = DONE;\n    $display(e.name());\n    $display(IDLE.name(), \"/\", P.name(), \"/\", e);\n  end",
         0, {"INFO: DONE (VERI-2124)", "INFO: IDLE/RUN/2 (VERI-2124)"}},
        {"typedef enum logic [1:0] {S1, S2, S3} st;\n  localparam st Q = S3;\n  $info(Q.name());", 0,
         {"$info : S3 (VERI-2470)"}},
        // A name into an instance as a task's own argument is no constant to try as text.
        {"module w_in; logic only; endmodule\n  w_in u ();\n  initial $display(u.only);", 0, {"INFO: x (VERI-2124)"},
         {"VERI-1333"}},
        // Literals without a value count on from the one before, also after a given value.
        {"typedef enum logic [3:0] {P, Q = 4'd9, R, S} e_t;\n  initial begin\n    e_t e;\n"
         "    e = R;\n    $display(\"%s\", e.name());\n    e = S;\n    $display(\"%s %0d\", e.name(), e);\n"
         "    e = P;\n    $display(\"%s\", e.name());\n  end",
         0, {"INFO: R (VERI-2124)", "INFO: S 11 (VERI-2124)", "INFO: P (VERI-2124)"}},
        // Elaboration tasks as module items, also in a generated block.
        {"$info(\"item info\");", 0, {"$info : item info (VERI-2470)", "instance path is t (VERI-2485)"}},
        {"localparam W = 0; if (W < 1) begin : chk $warning(\"W is %0d\", W); end", 0,
         {"$warning : W is 0 (VERI-2469)", "instance path is t.chk (VERI-2485)"}},
        // A check of a parameter reports the branch taken only.
        {"localparam W = 3; initial if (W < 1) $fatal(1, \"bad W\"); else $info(\"W is %0d\", W);", 0,
         {"$info : W is 3 (VERI-2470)"}, {"bad W"}},
        {"always @(posedge c) begin y <= a; $display(\"v %d\", a); end", 0,
         {"system task '$display' is ignored for synthesis (VERI-1142)"}},
        {"always @(posedge c) begin y <= a; $warning(\"w\"); end", 0,
         {"severity system task '$warning' is ignored for synthesis (VERI-2512)"}},
        {"always @(posedge c) begin y <= a; $finish; end", 1, {"$finish is not synthesizable (VERI-9004)"}},
        {"always @(posedge c) begin y <= a; if (a) $finish; end", 0,
         {"system task '$finish' is ignored for synthesis (VERI-1142)"}},
        {"always @(posedge c) begin y <= a; $nosuch_task(a); end", 0,
         {"unknown system task '$nosuch_task' ignored for synthesis (VERI-2068)"}},
        {"always @(posedge c) begin y <= a; $dumpvars; end", 0,
         {"system task '$dumpvars' is ignored for synthesis (VERI-1142)"}},
        {"initial $display(\"quiet\");", 0, {}, {"quiet"}, true},
        {"initial $warning(\"quiet\");", 0, {"elaboration system task '$warning' is ignored for synthesis (VERI-2512)"},
         {"quiet"}, true},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("tasks.sv");
        WriteText(path, Module("t", "input c, input a, output reg y", c.items));
        std::vector<std::string> extra = {"-m", "sv2017"};
        if (c.ignore_tasks) extra.insert(extra.end(), {"--set", "veri_ignore_elaboration_system_task=1"});
        const ToolRun run = RunElaborate(path, "t", "", extra);
        EXPECT_EQ(run.status, c.status) << c.items << "\n" << run.out << run.err;
        const std::string all = run.out + run.err;
        for (const std::string &text : c.texts)
            EXPECT_NE(all.find(text), std::string::npos) << c.items << ": " << text << "\n" << all;
        for (const std::string &text : c.absent) EXPECT_EQ(all.find(text), std::string::npos) << c.items << "\n" << all;
    }
}

// Huge format widths are refused at once.
TEST(Hdlx2ElaborateSysFunc, HugeFormatWidthIsQuick)
{
    const std::string path = TempPath("wide.sv");
    std::string body;
    for (int i = 0; i < 50; i++) body += "initial $display(\"%999999999d %4096d\", 1, 2);\n  ";
    WriteText(path, Module("t", "output y", (body + "assign y = 1;").c_str()));
    const auto start = std::chrono::steady_clock::now();
    const ToolRun run = RunElaborate(path, "t", "");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_LT(seconds, 10.0);
}

// A ROM filled from a memory file, read at every address: the netlist and its source give
// the same words under Icarus.
struct RomCase {
    const char *name;
    const char *decl;     // the memory's declaration
    const char *task;     // the initial statement, reading "rom.mem"
    const char *file;     // the memory file; null: one word a line, word i being (i * 37 + i / 256) % 256
    unsigned address_bits;
    const char *read = nullptr;  // the word read at a; null: rom[a]
};

std::string GeneratedWords(unsigned words)
{
    std::string text;
    char word[8];
    for (unsigned i = 0; i < words; i++) {
        std::snprintf(word, sizeof word, "%02x\n", (i * 37 + i / 256) % 256);
        text += word;
    }
    return text;
}

const RomCase kRoms[] = {
    {"hex_words", "reg [7:0] rom [0:7];", "$readmemh(\"rom.mem\", rom);", "00 11 22 33 44 55 66 77\n", 3},
    {"hex_addresses", "reg [7:0] rom [0:7];", "$readmemh(\"rom.mem\", rom);",
     "@4 a4 a5 a6 a7\n@0 b0 b1 // the first words\n  b2 b3\n", 3},
    {"hex_comments_underscores", "reg [11:0] rom [3:0];", "$readmemh(\"rom.mem\", rom);",
     "/* four\n words */ 1_23 4_5_6 // third and\n789 abc\n", 2},
    // Underscores before, between and after the digits, in words that fill the width or not.
    {"hex_edge_underscores", "reg [7:0] rom [0:3];", "$readmemh(\"rom.mem\", rom);", "_4_4 _7 8__ _a_b_\n", 2},
    {"binary_words", "reg [3:0] rom [0:3];", "$readmemb(\"rom.mem\", rom);", "1010\n0_1_0_1\n1111 // last two\n0000\n", 2},
    {"binary_short_words", "reg [5:0] rom [0:3];", "$readmemb(\"rom.mem\", rom);", "1 10 101 1x\n", 2},
    {"start_and_finish", "reg [7:0] rom [0:7];",
     "begin $readmemh(\"rom.mem\", rom); $readmemh(\"rom.mem\", rom, 2, 5); end",
     "10 11 12 13 14 15 16 17\n", 3},
    {"descending_finish", "reg [7:0] rom [0:3];", "$readmemh(\"rom.mem\", rom, 3, 0);", "30 31 32 33\n", 2},
    {"descending_range", "reg [7:0] rom [7:4];", "$readmemh(\"rom.mem\", rom);", "c4 c5 c6 c7\n", 2},
    // A big ROM (the written netlist holds one literal of 8192 digits per bit, near the
    // longest token Icarus reads).
    {"big_rom", "reg [7:0] rom [0:8191];", "$readmemh(\"rom.mem\", rom);", nullptr, 13},
    // A memory of memories takes the words element by element, the last index fastest.
    {"memory_of_memories", "reg [7:0] rom [0:1][3:0];", "$readmemh(\"rom.mem\", rom);",
     "10 11 12 13 // first\n2_0 21 /* second */ 22\n23\n", 3, "rom[a[2]][a[1:0]]"},
    {"memory_of_memories_descending", "reg [3:0] rom [1:0][0:3];", "$readmemb(\"rom.mem\", rom);",
     "1010 0101 // one\n1100 0011\n1_111 0000 1001\n0110\n", 3, "rom[a[2]][a[1:0]]"},
};

TEST(Hdlx2ElaborateSysFunc, RomsMatchIcarus)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    for (const RomCase &rom : kRoms) {
        ToolDir dir;
        WriteFile(dir.File("rom.mem"), rom.file ? rom.file : GeneratedWords(1u << rom.address_bits));
        const std::string ports = "input [" + std::to_string(rom.address_bits - 1) + ":0] a, output [15:0] y";
        const std::string top = std::string(rom.name);
        const std::string low = rom.address_bits == 2 && std::string(rom.decl).find("[7:4]") != std::string::npos
                                    ? "{1'b1, a}"
                                    : "a";
        const std::string read = rom.read ? rom.read : "rom[" + low + "]";
        WriteFile(dir.File("rom.sv"), "module " + top + "(" + ports + ");\n  " + rom.decl + "\n  initial " + rom.task +
                                          "\n  assign y = " + read + ";\nendmodule\n");
        // Run from elsewhere: the file is found beside the source.
        const ToolRun run = RunElaborate(dir.File("rom.sv"), top, dir.File("net.v"));
        ASSERT_EQ(run.status, 0) << rom.name << "\n" << run.out << run.err;
        std::string net = ReadFile(dir.File("net.v"));
        const std::string head = "module " + top + " ";
        ASSERT_NE(net.find(head), std::string::npos) << net;
        net.replace(net.find(head), head.size(), "module gate ");
        WriteFile(dir.File("gate.v"), net);
        const unsigned words = 1u << rom.address_bits;
        WriteFile(dir.File("tb.v"), "module tb; reg [" + std::to_string(rom.address_bits - 1) +
                                         ":0] a; wire [15:0] g, n; integer i;\n  " + top +
                                         " src(.a(a), .y(g)); gate net(.a(a), .y(n));\n"
                                         "  initial for (i = 0; i < " + std::to_string(words) +
                                         "; i = i + 1) begin a = i; #1 $display(\"%b %b\", g, n); end\nendmodule\n");
        std::string log;
        ASSERT_EQ(::RunTool(dir.Path(), "iverilog -g2012 -o sim tb.v rom.sv gate.v && vvp -n sim", &log), 0)
            << rom.name << "\n" << log;
        // The trace lines, without Icarus's own warnings about the file.
        std::vector<std::string> lines;
        for (const std::string &line : SplitLines(log))
            if (line.size() == 33 && line.find_first_not_of("01xz ") == std::string::npos) lines.push_back(line);
        ASSERT_EQ(lines.size(), words) << rom.name;
        for (const std::string &line : lines) {
            const std::string source = line.substr(0, 16), netlist = line.substr(17);
            // Words the file leaves out are x in the source and undriven (z) in the netlist.
            if (source.find('x') != std::string::npos && netlist.find('z') != std::string::npos) {
                std::string as_x = netlist;
                for (char &c : as_x)
                    if (c == 'z') c = 'x';
                EXPECT_EQ(source, as_x) << rom.name << ": " << line;
                continue;
            }
            EXPECT_EQ(source, netlist) << rom.name << ": " << line;
        }
    }
}

// The messages of memory files, each case with a file of its own.
TEST(Hdlx2ElaborateSysFunc, MemoryFileMessages)
{
    struct Case {
        const char *task;
        const char *file;  // null: no file written
        int status;
        std::vector<std::string> texts;
    } cases[] = {
        {"$readmemh(\"m.mem\", rom);", "1 2 3 4 5\n", 0, {"illegal entry at m.mem:1 for index 4 in range [0:3] (VERI-2588)"}},
        {"$readmemh(\"m.mem\", rom);", "1 2\n3 4\n\n9\n", 0, {"illegal entry at m.mem:4 for index 4 in range [0:3] (VERI-2588)"}},
        {"$readmemh(\"m.mem\", rom);", "1 2 3 4 // no more\n", 0, {}},
        {"$readmemh(\"m.mem\", rom);", "1\n123\n", 0, {"entry size 12 at m.mem:2 does not match memory width 8 (VERI-2474)"}},
        {"$readmemb(\"m.mem\", rom);", "101010101\n", 0, {"entry size 9 at m.mem:1 does not match memory width 8 (VERI-2474)"}},
        // Underscores are no digits: the size counts the digits alone.
        {"$readmemh(\"m.mem\", rom);", "_4_4 1_2 f_f_ _0\n", 0, {}},
        {"$readmemh(\"m.mem\", rom);", "1\n_1_2_3\n", 0, {"entry size 12 at m.mem:2 does not match memory width 8 (VERI-2474)"}},
        // An index out of range is an error on this road.
        {"$readmemh(\"m.mem\", rom);", "@7 1\n", 1, {"index 7 is out of range [0:3] for 'rom' (VERI-1216)"}},
        {"$readmemh(\"m.mem\", rom, 1, 2);", "@3 1\n", 1, {"index 3 is out of range [1:2] for 'rom' (VERI-1216)"}},
        {"$readmemh(\"missing.mem\", rom);", nullptr, 1, {"cannot open file 'missing.mem' (VERI-1012)"}},
        {"$readmemh(\"\", rom);", nullptr, 1, {"first argument of $readmemh should be a string (VERI-1450)"}},
    };
    for (const Case &c : cases) {
        ToolDir dir;
        if (c.file) WriteFile(dir.File("m.mem"), c.file);
        WriteFile(dir.File("m.sv"), Module("t", "input [1:0] a, output [7:0] y",
                                           (std::string("reg [7:0] rom [0:3];\n  initial ") + c.task +
                                            "\n  assign y = rom[a];")
                                               .c_str()));
        const ToolRun run = RunElaborate(dir.File("m.sv"), "t", "");
        EXPECT_EQ(run.status, c.status) << c.task << " / " << (c.file ? c.file : "") << "\n" << run.out << run.err;
        for (const std::string &text : c.texts)
            EXPECT_NE((run.out + run.err).find(text), std::string::npos) << c.task << "\n" << run.out << run.err;
        if (c.texts.empty()) {
            EXPECT_EQ(run.out.find("WARNING"), std::string::npos) << run.out;
        }
    }
}

// Environment names in a memory file's name are expanded only on request.
TEST(Hdlx2ElaborateSysFunc, MemoryFileNamesFromTheEnvironment)
{
    ToolDir dir;
    WriteFile(dir.File("m.mem"), "5a 5b\n");
    WriteFile(dir.File("m.sv"),
              Module("t", "input a, output [7:0] y", "reg [7:0] rom [0:1];\n  initial $readmemh(\"%H63DIR%/m.mem\", rom);\n"
                                                     "  assign y = rom[a];"));
    const std::string call = "H63DIR=" + dir.Path() + " " + ToolPath() + " --elaborate --top t " + dir.File("m.sv");
    const ToolRun plain = RunShell(call);
    EXPECT_EQ(plain.status, 1) << plain.out << plain.err;
    EXPECT_NE((plain.out + plain.err).find("cannot open file '%H63DIR%/m.mem' (VERI-1012)"), std::string::npos)
        << plain.out << plain.err;
    const ToolRun expanded = RunShell(call + " --set veri_readmem_expand_path=1");
    EXPECT_EQ(expanded.status, 0) << expanded.out << expanded.err;
}

// A memory file's name is looked up as an include file is: beside the source, then in the
// include directories; a home directory is expanded only on request.
TEST(Hdlx2ElaborateSysFunc, MemoryFileNamesResolvedAsIncludes)
{
    struct Case {
        const char *name;   // as the design writes it
        const char *where;  // the directory the file is in: "src", "inc" or "home"
        const char *extra;  // options after the call
        int status;
    } cases[] = {
        {"m.mem", "src", "", 0},
        {"m.mem", "inc", "", 1},
        {"m.mem", "inc", " -I INC", 0},
        {"~/m.mem", "home", "", 1},
        {"~/m.mem", "home", " --set veri_readmem_expand_path=1", 0},
    };
    for (const Case &c : cases) {
        ToolDir dir;
        ASSERT_EQ(RunShell("cd " + dir.Path() + " && mkdir src inc home run").status, 0);
        WriteFile(dir.File(std::string(c.where) + "/m.mem"), "5a 5b\n");
        WriteFile(dir.File("src/m.sv"), Module("t", "input a, output [7:0] y",
                                               (std::string("reg [7:0] rom [0:1];\n  initial $readmemh(\"") + c.name +
                                                "\", rom);\n  assign y = rom[a];")
                                                   .c_str()));
        std::string extra = c.extra;
        if (extra.find("INC") != std::string::npos) extra.replace(extra.find("INC"), 3, dir.File("inc"));
        const ToolRun run = RunShell("cd " + dir.File("run") + " && HOME=" + dir.File("home") + " " + ToolPath() +
                                     " --elaborate --top t " + dir.File("src/m.sv") + extra);
        EXPECT_EQ(run.status, c.status) << c.name << " in " << c.where << c.extra << "\n" << run.out << run.err;
        const bool refused = (run.out + run.err).find("cannot open file '" + std::string(c.name) + "' (VERI-1012)") !=
                             std::string::npos;
        EXPECT_EQ(refused, c.status != 0) << c.name << " in " << c.where << c.extra << "\n" << run.out << run.err;
    }
}

// A token far longer than any word is reported once and read in bounded memory and time.
TEST(Hdlx2ElaborateSysFunc, LongTokenIsBounded)
{
    ToolDir dir;
    {
        std::ofstream file(dir.File("m.mem"), std::ios::binary);
        const std::string chunk(1 << 20, '7');
        for (int i = 0; i < 100; i++) file << chunk;
        file << "1\n";
    }
    WriteFile(dir.File("m.sv"), Module("t", "input a, output [7:0] y",
                                       "reg [7:0] rom [0:1];\n  initial $readmemh(\"m.mem\", rom);\n  assign y = rom[a];"));
    const ToolRun run = RunElaborate(dir.File("m.sv"), "t", dir.File("net.v"));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::string all = run.out + run.err;
    const std::string text = "entry size 419430404 at m.mem:1 does not match memory width 8 (VERI-2474)";
    EXPECT_NE(all.find(text), std::string::npos) << all;
    EXPECT_EQ(all.find("VERI-2474", all.find("VERI-2474") + 1), std::string::npos) << all;
}

// A memory that a process also writes takes the file's words as the power-up values of its
// registers; it is not driven by them.
TEST(Hdlx2ElaborateSysFunc, WrittenMemoryTakesFileAsInitialValues)
{
    ToolDir dir;
    WriteFile(dir.File("m.mem"), "1 2\n");
    WriteFile(dir.File("m.sv"),
              Module("t", "input c, input a, input [7:0] d, output [7:0] y",
                     "reg [7:0] mem [0:1];\n  initial $readmemh(\"m.mem\", mem);\n"
                     "  always @(posedge c) mem[a] <= d;\n  assign y = mem[a];"));
    const ToolRun run = RunElaborate(dir.File("m.sv"), "t", dir.File("net.v"));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string net = ReadFile(dir.File("net.v"));
    for (const char *bit : {"(* init = 1'b1 *) wire \\mem[0][0] ;", "(* init = 1'b0 *) wire \\mem[0][1] ;",
                            "(* init = 1'b0 *) wire \\mem[1][0] ;", "(* init = 1'b1 *) wire \\mem[1][1] ;"})
        EXPECT_NE(net.find(bit), std::string::npos) << bit << "\n" << net;
}

// Immediate assertions of initial blocks, elaborated when asked for.
TEST(Hdlx2ElaborateSysFunc, ImmediateAssertions)
{
    struct Case {
        const char *items;
        bool elaborate;  // veri_ignore_assertion_statements=0
        int status;
        std::vector<std::string> texts;
        std::vector<std::string> absent = {};
        std::vector<std::string> in_netlist = {};  // texts of the written netlist
    } cases[] = {
        {"initial assert (1'b0);", false, 0, {}, {"VERI-2286"}},
        {"initial assert (1'b0);", true, 0, {"immediate assertion expression evaluates to zero (VERI-2286)"}},
        {"initial assert (1'b1);", true, 0, {}, {"VERI-2286", "sva_"}},
        {"initial check: assert (a & c);", true, 0, {"cell sva_immediate_assert 1"}, {}, {"sva_immediate_assert check ("}},
        {"initial assert (a);", false, 0, {}, {"sva_"}},
        {"always @(posedge c) begin y <= a; assert property (a); end", true, 1,
         {"Found a non-synthesizable construct \"temporal assertion\"", "(VERI-9009)"}},
        {"always @(posedge c) begin y <= a; assert (a); end", true, 0, {}, {"sva_"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("asserts.sv");
        WriteText(path, Module("t", "input c, input a, output reg y", c.items));
        std::vector<std::string> extra = {"--stats", "-m", "sv2017"};
        if (c.elaborate) extra.insert(extra.end(), {"--set", "veri_ignore_assertion_statements=0"});
        const std::string netlist = TempPath("asserts_net.v");
        const ToolRun run = RunElaborate(path, "t", netlist, extra);
        for (const std::string &text : c.in_netlist)
            EXPECT_NE(ReadFile(netlist).find(text), std::string::npos) << c.items << "\n" << ReadFile(netlist);
        EXPECT_EQ(run.status, c.status) << c.items << "\n" << run.out << run.err;
        for (const std::string &text : c.texts)
            EXPECT_NE((run.out + run.err).find(text), std::string::npos) << c.items << "\n" << run.out << run.err;
        for (const std::string &text : c.absent)
            EXPECT_EQ((run.out + run.err).find(text), std::string::npos) << c.items << "\n" << run.out << run.err;
    }
}

// The warning that an assertion is ignored, which the host drops unless its type is given: for
// every assertion not checked at elaboration, and for a condition that is neither 1 nor 0.
TEST(Hdlx2ElaborateSysFunc, IgnoredAssertionsWarnWhenShown)
{
    const std::string kIgnored = "statement is ignored for synthesis (VERI-2507)";
    struct Case {
        const char *items;
        bool elaborate;  // veri_ignore_assertion_statements=0
        bool shown;      // --message-type VERI-2507=warning
        std::vector<std::string> texts;
        std::vector<std::string> absent = {};
    } cases[] = {
        {"initial assert (1'b0);", false, false, {}, {"VERI-2507", "VERI-2286"}},
        {"initial assert (1'b0);", false, true, {"(3): WARNING: 'assert' " + kIgnored}, {"VERI-2286"}},
        {"initial assume (a);", true, true, {"(3): WARNING: 'assume' " + kIgnored}, {"sva_"}},
        {"always @(posedge c) begin y <= a; cover (a); end", true, true, {"(3): WARNING: 'cover' " + kIgnored}, {"sva_"}},
        {"always @(posedge c) begin y <= a; assert (a); end", true, true, {"(3): WARNING: 'assert' " + kIgnored}, {"sva_"}},
        // An unknown condition is neither checked nor kept; a condition on logic is kept.
        {"initial assert (1'bx);", true, true, {"(3): WARNING: 'assert' " + kIgnored}, {"sva_", "VERI-2286"}},
        {"initial assert (a ^ c);", true, true, {"(3): WARNING: 'assert' " + kIgnored, "cell sva_immediate_assert 1"}},
        {"initial assert (1'b1);", true, true, {}, {"VERI-2507", "sva_"}},
        {"initial assert (1'b0);", true, true, {"immediate assertion expression evaluates to zero (VERI-2286)"},
         {"VERI-2507"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("ignored.sv");
        WriteText(path, "module t(input c, input a, output reg y);\n  always @(posedge c) y <= a;\n  " +
                            std::string(c.items) + "\nendmodule\n");
        std::vector<std::string> extra = {"--stats", "-m", "sv2017"};
        if (c.elaborate) extra.insert(extra.end(), {"--set", "veri_ignore_assertion_statements=0"});
        if (c.shown) extra.insert(extra.end(), {"--message-type", "VERI-2507=warning"});
        const ToolRun run = RunElaborate(path, "t", "", extra);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << c.items << "\n" << all;
        for (const std::string &text : c.texts) EXPECT_NE(all.find(text), std::string::npos) << c.items << "\n" << all;
        for (const std::string &text : c.absent) EXPECT_EQ(all.find(text), std::string::npos) << c.items << "\n" << all;
    }
}

} // namespace
