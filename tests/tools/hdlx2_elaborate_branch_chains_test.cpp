// Else-if chains and case tables through `hdlx2 --elaborate -o`: chains whose branches write
// several targets, parts of them, hold registers, jump out of loops, call tasks, nest chains
// and read block variables; casez and casex tables whose wildcard items overlap; parts of
// variables read while they are written; long generated chains in combinational and clocked
// processes. Yosys proves each netlist equal to a reference written another way; a mutant of
// each is refused.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const ModuleDesign kChains[] = {
    // Branches writing different targets and parts of them, reading values from before the
    // chain and from earlier in their own branch.
    {"several_targets", "input [1:0] s, input [3:0] a, output [7:0] y", false,
     "logic [3:0] p, q;\n  always_comb begin\n    p = a;\n    q = ~a;\n    if (s == 2'd0) p = a + 4'd1;\n"
     "    else if (s == 2'd1) begin q = p ^ 4'd5; p = q; end\n    else if (s == 2'd2) q[1:0] = a[3:2];\n"
     "    else begin p[3] = 1'b0; q = p + q; end\n  end\n  assign y = {p, q};",
     "assign y = s == 2'd0 ? {a + 4'd1, ~a} : s == 2'd1 ? {a ^ 4'd5, a ^ 4'd5} : s == 2'd2 ? {a, ~a[3:2], a[3:2]}\n"
     "    : {1'b0, a[2:0], {1'b0, a[2:0]} + ~a};"},
    // Registers a branch does not write keep their value; a swap in one branch.
    {"clocked_holds", "input clk, input [2:0] s, input [3:0] a, output [7:0] y", true,
     "logic [3:0] r, t;\n  always_ff @(posedge clk)\n    if (s == 3'd0) r <= a;\n    else if (s == 3'd1) t <= a ^ r;\n"
     "    else if (s == 3'd2) begin r <= t; t <= r; end\n    else if (s[2]) r <= r + 4'd1;\n  assign y = {r, t};",
     "reg [3:0] r, t;\n  always @(posedge clk) begin\n    r <= s == 3'd0 ? a : s == 3'd2 ? t : s[2] ? r + 4'd1 : r;\n"
     "    t <= s == 3'd1 ? a ^ r : s == 3'd2 ? r : t;\n  end\n  assign y = {r, t};"},
    // An asynchronous reset, then a chain in the clocked branch whose last branch is missing.
    {"reset_then_chain", "input clk, input rst_n, input [1:0] s, input [3:0] a, output logic [3:0] y", true,
     "always @(posedge clk or negedge rst_n)\n    if (!rst_n) y <= 4'd3;\n    else if (s == 2'd0) y <= a;\n"
     "    else if (s == 2'd1) y <= y ^ a;\n    else if (s == 2'd2) y <= y + 4'd1;",
     "always @(posedge clk or negedge rst_n)\n    if (!rst_n) y <= 4'd3;\n"
     "    else case (s) 2'd0: y <= a; 2'd1: y <= y ^ a; 2'd2: y <= y + 4'd1; default: ; endcase"},
    // break and continue in branches of a chain inside a loop.
    {"jumps_in_branches", "input [7:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd0;\n    for (int i = 0; i < 4; i++)\n"
     "      if (a[i] && a[i + 4]) begin y = y + 4'd8; break; end\n      else if (a[i]) continue;\n"
     "      else y = y + 4'd1;\n  end",
     "integer i;\n  reg done;\n  always @* begin\n    y = 4'd0;\n    done = 1'b0;\n"
     "    for (i = 0; i < 4; i = i + 1)\n      if (!done) begin\n"
     "        if (a[i] && a[i + 4]) begin y = y + 4'd8; done = 1'b1; end\n        else if (!a[i]) y = y + 4'd1;\n"
     "      end\n  end"},
    // A chain nested in a branch of another; a variable of the block written before the chain
    // and again in one branch.
    {"nested_chain_block_variable", "input [1:0] s, input [3:0] a, output logic [3:0] y", false,
     "always_comb begin : blk\n    logic [3:0] t;\n    t = a ^ {2{s}};\n"
     "    if (s == 2'd0) begin if (a[0]) y = t; else if (a[1]) y = ~t; else y = t ^ 4'd3; end\n"
     "    else if (s == 2'd1) begin t = t + 4'd2; y = t; end\n    else y = t << 1;\n  end",
     "wire [3:0] t = a ^ {2{s}};\n"
     "  assign y = s == 2'd0 ? (a[0] ? t : a[1] ? ~t : t ^ 4'd3) : s == 2'd1 ? t + 4'd2 : t << 1;"},
    // Task calls in branches write the target through an inout; the chain's result is read on.
    {"task_calls_in_branches", "input [1:0] s, input [3:0] a, output logic [3:0] y", false,
     "task automatic inc(inout logic [3:0] v, input logic [3:0] d);\n    v = v + d;\n  endtask\n"
     "  always_comb begin\n    y = a;\n    if (s == 2'd0) inc(y, 4'd1);\n    else if (s == 2'd1) inc(y, a);\n"
     "    else if (s == 2'd2) begin inc(y, 4'd3); inc(y, 4'd3); end\n    y = y ^ {s, s};\n  end",
     "assign y = (s == 2'd0 ? a + 4'd1 : s == 2'd1 ? a + a : s == 2'd2 ? a + 4'd6 : a) ^ {s, s};"},
    // A latch where no branch is taken, and bits of it where a branch writes a part.
    {"latch_chain", "input [1:0] s, input [3:0] a, output logic [3:0] y", true,
     "always_latch\n    if (s == 2'd0) y = a;\n    else if (s == 2'd1) y = ~a;\n    else if (s == 2'd2) y[1:0] = a[3:2];",
     "always @* begin\n    if (s == 2'd0) y[3:2] = a[3:2]; else if (s == 2'd1) y[3:2] = ~a[3:2];\n"
     "    if (s == 2'd0) y[1:0] = a[1:0]; else if (s == 2'd1) y[1:0] = ~a[1:0]; else if (s == 2'd2) y[1:0] = a[3:2];\n"
     "  end"},
    // casez items overlapping: an earlier item wins where a later one also matches.
    {"casez_overlapping", "input [7:0] a, output logic [3:0] y", false,
     "always_comb\n    casez (a[3:0])\n      4'b1??1: y = a[7:4];\n      4'b1?0?: y = ~a[7:4];\n      4'b?11?: y = 4'd5;\n"
     "      4'b0?0?: y = a[7:4] + 4'd1;\n      4'b00?0, 4'b0010: y = 4'd9;\n      default: y = 4'd0;\n    endcase",
     "always @* begin\n    if (a[3] & a[0]) y = a[7:4];\n    else if (a[3] & ~a[1]) y = ~a[7:4];\n"
     "    else if (a[2] & a[1]) y = 4'd5;\n    else if (~a[3] & ~a[1]) y = a[7:4] + 4'd1;\n"
     "    else if ((a[3:2] == 2'b00 && a[0] == 1'b0) || a[3:0] == 4'b0010) y = 4'd9;\n    else y = 4'd0;\n  end"},
    // A casex priority table covering every value without a default.
    {"casex_full_priority", "input [7:0] a, output logic [3:0] y", false,
     "always_comb\n    casex (a[5:0])\n      6'b1xxxxx: y = 4'd1;\n      6'b01xxxx: y = 4'd2;\n      6'b001xxx: y = 4'd3;\n"
     "      6'b0001xx: y = 4'd4;\n      6'b00001x: y = 4'd5;\n      6'b000001: y = 4'd6;\n"
     "      6'b000000: y = a[7:4];\n    endcase",
     "assign y = a[5] ? 4'd1 : a[4] ? 4'd2 : a[3] ? 4'd3 : a[2] ? 4'd4 : a[1] ? 4'd5 : a[0] ? 4'd6 : a[7:4];"},
    // Wildcards in the high bits of a wider selector, a value two items share.
    {"casez_high_wildcards", "input [1:0] s, input [5:0] a, output logic [3:0] y", false,
     "always_comb\n    casez ({s, a[5:3]})\n      5'b??000: y = a[3:0];\n      5'b1?1??: y = 4'd7;\n"
     "      5'b01???: y = ~a[3:0];\n      5'b?0011, 5'b00001: y = a[2:0] + 4'd2;\n      default: y = {s, s};\n"
     "    endcase",
     "wire [4:0] v = {s, a[5:3]};\n"
     "  assign y = v[2:0] == 3'b000 ? a[3:0] : (v[4] & v[2]) ? 4'd7 : v[4:3] == 2'b01 ? ~a[3:0]\n"
     "    : (v[3:0] == 4'b0011 || v == 5'b00001) ? a[2:0] + 4'd2 : {s, s};"},
    // Parts of a vector and words of a memory read while the process writes the same
    // variables, within one statement and between statements.
    {"parts_read_while_written", "input [3:0] a, output logic [7:0] y", false,
     "logic [7:0] v;\n  logic [3:0] m [4];\n  always_comb begin\n    v = {a, ~a};\n"
     "    v[3:0] = {v[0], v[1], v[2], v[3]};\n    v[7:4] = v[3:0] ^ v[7:4];\n"
     "    for (int i = 0; i < 3; i++) m[i] = v[i * 2 +: 4];\n    m[3] = v[7:4] ^ 4'd9;\n"
     "    m[0] = m[3] ^ m[1];\n    m[3] = m[0];\n    y = {m[3], m[2]};\n  end",
     "wire [3:0] r = {~a[0], ~a[1], ~a[2], ~a[3]};\n  wire [7:0] v = {r ^ a, r};\n"
     "  assign y = {(v[7:4] ^ 4'd9) ^ v[5:2], v[7:4]};"},
};

TEST(Hdlx2ElaborateBranchChains, ProvenAndMutantsRefused)
{
    ExpectModulesProvenAndMutantsRefused(kChains, sizeof kChains / sizeof kChains[0]);
}

// A chain of `count` branches on s, each writing one of three targets from the others; the
// reference writes the same statements as the items of a case.
struct LongChain {
    std::string body;
    std::string reference;
};

LongChain MakeChain(int count, bool clocked)
{
    const char *targets[] = {"p", "q", "r"};
    const std::string op = clocked ? " <= " : " = ";
    std::string chain, items;
    for (int i = 0; i < count; i++) {
        const std::string k = std::to_string(i);
        const char *t = targets[i % 3];
        const char *u = targets[(i + 1) % 3];
        const char *v = targets[(i + 2) % 3];
        // Sums in the combinational chain; the clocked one is proven over several cycles, where
        // chains of adders make the judge slow.
        const char *join = i % 2 || clocked ? " ^ " : " + ";
        std::string statement = std::string(t) + op + u + join + v + join + "4'd" + std::to_string(i % 16) + ";";
        // Every fifth branch writes two targets, one of them in part.
        if (i % 5 == 4) statement = "begin " + statement + " " + u + "[1:0]" + op + "a[1:0] ^ 2'd" + std::to_string(i % 4) + "; end";
        chain += std::string("    ") + (i ? "else " : "") + "if (s == 5'd" + k + ") " + statement + "\n";
        items += "      5'd" + k + ": " + statement + "\n";
    }
    LongChain c;
    if (clocked) {
        c.body = "logic [3:0] p, q, r;\n  always_ff @(posedge clk) begin\n" + chain + "  end\n  assign y = {p, q, r} ^ a;";
        c.reference = "reg [3:0] p, q, r;\n  always @(posedge clk) begin\n    case (s)\n" + items +
                      "      default: ;\n    endcase\n  end\n  assign y = {p, q, r} ^ a;";
    } else {
        const std::string start = "    p = a[3:0];\n    q = a[7:4];\n    r = a[11:8];\n";
        c.body = "logic [3:0] p, q, r;\n  always_comb begin\n" + start + chain + "  end\n  assign y = {p, q, r};";
        c.reference = "reg [3:0] p, q, r;\n  always @* begin\n" + start + "    case (s)\n" + items +
                      "      default: ;\n    endcase\n  end\n  assign y = {p, q, r};";
    }
    return c;
}

TEST(Hdlx2ElaborateBranchChains, LongChainsProvenAndMutantsRefused)
{
    const LongChain comb = MakeChain(24, false), clocked = MakeChain(7, true);
    const ModuleDesign designs[] = {
        {"long_chain_comb", "input [4:0] s, input [11:0] a, output [11:0] y", false, comb.body.c_str(),
         comb.reference.c_str()},
        {"long_chain_clocked", "input clk, input [4:0] s, input [11:0] a, output [11:0] y", true, clocked.body.c_str(),
         clocked.reference.c_str()},
    };
    ExpectModulesProvenAndMutantsRefused(designs, sizeof designs / sizeof designs[0]);
}

// Chains whose branches write different targets, generated: branch i of `count` runs under
// condition(i), writes(i) gives its statements. The reference is a case (exclusive
// conditions) or a casez whose item i has bit i set and every other bit a wildcard (the
// first match wins, as in the chain); `last` is the else branch (empty: none).
struct ChainShape {
    int count;
    std::function<std::string(int)> condition;
    std::function<std::string(int)> writes;
    std::string last;
};

std::string ChainText(const ChainShape &c)
{
    std::string text;
    for (int i = 0; i < c.count; i++)
        text += std::string("    ") + (i ? "else " : "") + "if (" + c.condition(i) + ") begin " + c.writes(i) + " end\n";
    if (!c.last.empty()) text += "    else begin " + c.last + " end\n";
    return text;
}

// The same branches as the items of a case on `selector` (exclusive values i, or label(i))
// or, when the selector is `width` bits of priority conditions, of a casez.
std::string ItemsText(const ChainShape &c, const std::string &selector, int width,
                      const std::function<std::string(int)> &label_of = nullptr)
{
    std::string text = std::string("    ") + (width ? "casez (" : "case (") + selector + ")\n";
    for (int i = 0; i < c.count; i++) {
        std::string label = label_of ? label_of(i) : std::to_string(i);
        if (width) {
            label = std::to_string(width) + "'b";
            for (int b = width - 1; b >= 0; b--) label += b == i ? '1' : '?';
        }
        text += "      " + label + ": begin " + c.writes(i) + " end\n";
    }
    text += "      default: begin " + c.last + " end\n    endcase\n";
    return text;
}

std::string Bits(int i) { return std::to_string(i); }

// Declarations of count 4-bit variables v0, v1, ... and y as their concatenation (below high).
std::string Variables(int count, const char *kind, const std::string &high = "")
{
    std::string text, concat = high;
    for (int i = 0; i < count; i++) {
        text += std::string(kind) + " [3:0] v" + Bits(i) + ";\n  ";
        concat += (concat.empty() ? "v" : ", v") + Bits(count - 1 - i);
    }
    return text + "assign y = {" + concat + "};\n  ";
}

std::string Defaults(int count)
{
    std::string text;
    for (int i = 0; i < count; i++) text += "    v" + Bits(i) + " = a[" + Bits(i % 17) + " +: 4];\n";
    return text;
}

struct GeneratedChain {
    std::string name, ports, body, reference;
    bool has_state;
};

std::vector<GeneratedChain> ExclusiveChains()
{
    std::vector<GeneratedChain> out;
    // One bit of a vector per branch, from a value before the chain; the else writes two bits.
    const ChainShape bits{31, [](int i) { return "s == 6'd" + Bits(i); },
                          [](int i) { return "y[" + Bits(i) + "] = ~a[" + Bits(i % 8) + "];"; }, "y[31:30] = a[1:0];"};
    out.push_back({"bit_per_branch", "input [5:0] s, input [7:0] a, output logic [31:0] y",
                   "always_comb begin\n    y = {4{a}};\n" + ChainText(bits) + "  end",
                   "always @* begin\n    y = {4{a}};\n" + ItemsText(bits, "s", 0) + "  end", false});
    // Conditions that overlap (the earliest set bit wins); targets written by two branches far
    // apart, a branch writing two of them and a part, one writing a target's own value.
    const ChainShape overlap{20, [](int i) { return "a[" + Bits(i) + "]"; },
                             [](int i) {
                                 const std::string v = "v" + Bits(i % 16);
                                 if (i == 5) return v + " = a[23:20]; v6[2:1] = a[21:20] ^ 2'd1;";
                                 if (i == 9) return v + " = " + v + ";";
                                 return v + " = a[23:20] ^ 4'd" + Bits(i % 16) + ";";
                             },
                             "v3[1] = 1'b0; v12 = ~a[23:20];"};
    const std::string ports = "input [23:0] a, output [63:0] y";
    out.push_back({"overlapping_conditions", ports,
                   Variables(16, "logic") + "always_comb begin\n" + Defaults(16) + ChainText(overlap) + "  end",
                   Variables(16, "reg") + "always @* begin\n" + Defaults(16) + ItemsText(overlap, "a[19:0]", 20) +
                       "  end",
                   false});
    // No defaults: every variable is a latch holding where its branch is not taken.
    const ChainShape latches{16, [](int i) { return "a[" + Bits(i) + "]"; },
                             [](int i) { return "v" + Bits(i) + " = a[23:20] ^ 4'd" + Bits(i) + ";"; }, ""};
    out.push_back({"latches_without_defaults", ports, Variables(16, "logic") + "always @*\n" + ChainText(latches),
                   Variables(16, "reg") + "always @*\n" + ItemsText(latches, "a[15:0]", 16), true});
    // A long chain inside a branch of a short one, writing the targets the outer one writes.
    const ChainShape inner{16, [](int i) { return "a[" + Bits(i + 5) + "]"; },
                           [](int i) { return "v" + Bits(i) + " = a[23:20] + 4'd" + Bits(i + 1) + ";"; }, "v15 = 4'd0;"};
    const std::string inner_chain = "\n" + ChainText(inner) + "    ";
    const std::string inner_items = "\n" + ItemsText(inner, "a[20:5]", 16) + "    ";
    const ChainShape outer{12, [](int i) { return "a[4:0] == 5'd" + Bits(i); },
                           [&](int i) { return i == 6 ? inner_chain : "v" + Bits(i) + " = ~a[23:20];"; }, ""};
    const ChainShape outer_items{12, outer.condition,
                                 [&](int i) { return i == 6 ? inner_items : "v" + Bits(i) + " = ~a[23:20];"; }, ""};
    out.push_back({"nested_chains", ports,
                   Variables(16, "logic") + "always_comb begin\n" + Defaults(16) + ChainText(outer) + "  end",
                   Variables(16, "reg") + "always @* begin\n" + Defaults(16) + ItemsText(outer_items, "a[4:0]", 0) +
                       "  end",
                   false});
    // A target every branch writes, without a value before the chain, beside targets each
    // written by one branch: no latch for it.
    const ChainShape every{16, [](int i) { return "a[" + Bits(i) + "]"; },
                           [](int i) {
                               return "v15 = a[23:20] - 4'd" + Bits(i) + "; v" + Bits(i % 15) + "[" + Bits(i % 4) +
                                      "] = a[" + Bits(16 + i % 8) + "];";
                           },
                           "v15 = a[19:16];"};
    std::string some_defaults = Defaults(15);
    out.push_back({"every_branch_writes_one", ports,
                   Variables(16, "logic") + "always_comb begin\n" + some_defaults + ChainText(every) + "  end",
                   Variables(16, "reg") + "always @* begin\n" + some_defaults + ItemsText(every, "a[15:0]", 16) + "  end",
                   false});
    // Registers with an asynchronous reset, each loaded by its own branch.
    const ChainShape loads{18, [](int i) { return "a[" + Bits(i) + "]"; },
                           [](int i) {
                               if (i == 17) return std::string("v2 <= v2 + 4'd1;");
                               return "v" + Bits(i % 16) + " <= a[23:20] ^ v" + Bits((i + 1) % 16) + ";";
                           },
                           "v15 <= 4'd9;"};
    std::string resets;
    for (int i = 0; i < 16; i++) resets += " v" + Bits(i) + " <= 4'd" + Bits(i) + ";";
    const std::string clocked_ports = "input clk, input rst_n, input [23:0] a, output [63:0] y";
    out.push_back({"registers_with_reset", clocked_ports,
                   Variables(16, "logic") + "always_ff @(posedge clk or negedge rst_n)\n    if (!rst_n) begin" + resets +
                       " end\n    else\n" + ChainText(loads),
                   Variables(16, "reg") + "always @(posedge clk or negedge rst_n)\n    if (!rst_n) begin" + resets +
                       " end\n    else\n" + ItemsText(loads, "a[17:0]", 18),
                   true});
    // Clock enables of one register's bits and of whole registers, no reset.
    const ChainShape enables{24, [](int i) { return "a[4:0] == 5'd" + Bits(i); },
                             [](int i) {
                                 if (i < 16) return "r[" + Bits(i) + "] <= a[" + Bits(5 + i % 8) + "];";
                                 return "v" + Bits(i - 16) + " <= a[23:20] ^ r[" + Bits(i - 16) + " +: 4];";
                             },
                             "r <= ~r;"};
    out.push_back({"clock_enables", "input clk, input [23:0] a, output [47:0] y",
                   "logic [15:0] r;\n  " + Variables(8, "logic", "r") + "always_ff @(posedge clk)\n" + ChainText(enables),
                   "reg [15:0] r;\n  " + Variables(8, "reg", "r") + "always @(posedge clk)\n" +
                       ItemsText(enables, "a[4:0]", 0),
                   true});
    return out;
}

// Branch i of a chain or case over a 96-bit y (and an 8-bit z): a few bits of y, then more
// statements that read them back (in a nested if or case too), write y whole or a part of z.
std::string RunThenMore(int i)
{
    const std::string at = Bits(i * 4), next = Bits(i * 4 + 1);
    const std::string run = "y[" + at + " +: 2] = a[" + Bits(i % 7) + " +: 2]; ";
    switch (i % 5) {
    case 0: return run + "if (a[" + Bits((i + 3) % 8) + "]) y[" + next + "] = ~y[" + at + "];";
    case 1: return run + "case (a[1:0]) 2'd1: y[" + next + "] = a[3]; 2'd2: y[" + at + "] = y[" + next + "]; endcase";
    case 2: return run + "y = {12{a ^ 8'd" + Bits(i) + "}};";
    case 3: return run + "z[" + Bits(i % 8) + "] = y[" + next + "];";
    default: return run + "y[" + Bits(i * 4 + 2) + "] = y[" + at + "] ^ a[5];";
    }
}

// Chains over vectors wide enough that each finished branch keeps only the bits it changed:
// bits one per branch, runs read back in their branch, bits far apart, whole writes after a
// part, a target every branch writes, branches rewriting the same few bits (merged as nested
// branches), registers.
std::vector<GeneratedChain> WideVectorChains()
{
    std::vector<GeneratedChain> out;
    // The reference is a case on s whose item i is labelled step * i (no step: the chain
    // itself, read by the judge).
    auto add = [&](const std::string &name, const std::string &ports, const std::string &start, const ChainShape &c,
                   int step, bool clocked) {
        const std::string head = clocked ? "always_ff @(posedge clk)\n" : "always_comb begin\n" + start;
        const std::string tail = clocked ? "" : "  end";
        const std::string gold = clocked ? "always @(posedge clk)\n" : "always @* begin\n" + start;
        const std::string items =
            step ? ItemsText(c, "s", 0, [&](int i) { return "7'd" + Bits(i * step); }) : ChainText(c);
        out.push_back({name, ports, head + ChainText(c) + tail, gold + items + tail, clocked});
    };
    const std::string ports = "input [6:0] s, input [7:0] a, output logic [95:0] y";
    add("wide_bit_per_branch", ports, "    y = {12{a}};\n",
        {40, [](int i) { return "s == 7'd" + Bits(i); },
         [](int i) { return "y[" + Bits(2 * i + 3) + "] = ~a[" + Bits(i % 8) + "];"; }, "y[95:94] = a[1:0];"},
        1, false);
    // Parts written and read again in their branch, a bit far up written as a part, a
    // whole write after a part, a branch changing nothing.
    add("wide_parts_read_back", ports, "    y = {12{a}};\n",
        {24, [](int i) { return "s == 7'd" + Bits(i * 5); },
         [](int i) {
             const std::string lo = Bits(i * 3), hi = Bits(i * 3 + 2);
             if (i == 4) return std::string("y[7:4] = a[3:0]; y = {y[94:0], y[95]};");
             if (i == 9) return std::string("y[20] = y[20];");
             if (i == 13) return std::string("y[2] = a[7]; y[93] = y[2] ^ a[0];");
             return "y[" + hi + ":" + lo + "] = a[2:0] ^ 3'd" + Bits(i % 8) + "; y[" + Bits(i * 3 + 1) + "] = ~y[" + lo +
                    "];";
         },
         "y[60 +: 8] = a;"},
        5, false);
    // Every branch, the else too, writes a few bits of one target (the else's value is the
    // base of the merge), beside one bit of another each; overlapping conditions.
    add("wide_every_branch_writes", "input [6:0] s, input [7:0] a, output logic [95:0] y, output logic [79:0] z",
        "    y = {12{~a}};\n    z = {10{a ^ 8'h5a}};\n",
        {20, [](int i) { return "a[" + Bits(i % 8) + "] && s[" + Bits(i % 7) + "]"; },
         [](int i) { return "z[" + Bits(i * 4) + " +: 3] = a[2:0]; y[" + Bits(i + 40) + "] = a[7];"; },
         "z[79:76] = ~a[3:0];"},
        0, false);
    // The same few bits in every branch: the chain is merged as nested branches.
    add("wide_same_bits", ports, "    y = {12{a}};\n",
        {16, [](int i) { return "s == 7'd" + Bits(i * 3); },
         [](int i) { return "y[77:74] = a[3:0] + 4'd" + Bits(i) + ";"; }, "y[75] = 1'b0;"},
        3, false);
    // The runs of the case above in a chain.
    add("wide_run_then_more", "input [6:0] s, input [7:0] a, output logic [95:0] y, output logic [7:0] z",
        "    y = {12{a}};\n    z = ~a;\n", {20, [](int i) { return "s == 7'd" + Bits(i * 5); }, RunThenMore, "y[95:94] = a[1:0];"},
        5, false);
    // Registers: bits of a wide register enabled one branch each.
    add("wide_register_bits", "input clk, input [6:0] s, input [7:0] a, output logic [95:0] y", "",
        {30, [](int i) { return "s == 7'd" + Bits(i); },
         [](int i) { return "y[" + Bits(i * 3) + " +: 2] <= a[" + Bits(i % 7) + " +: 2];"; }, "y[95] <= ~y[95];"},
        1, true);
    return out;
}

TEST(Hdlx2ElaborateBranchChains, WideVectorChainsProvenAndMutantsRefused)
{
    const std::vector<GeneratedChain> chains = WideVectorChains();
    std::vector<ModuleDesign> designs;
    for (const GeneratedChain &c : chains)
        designs.push_back({c.name.c_str(), c.ports.c_str(), c.has_state, c.body.c_str(), c.reference.c_str()});
    ExpectModulesProvenAndMutantsRefused(designs.data(), designs.size());
}

// Cases over vectors wide enough that each finished item keeps only the bits it changed,
// each with a reference written as a chain: bits one per item of a table, of sparse values
// (one-hot selects), the same few bits in every item (merged by the selector, the items
// given their whole values back), runs read back in their item, register bits.
std::vector<GeneratedChain> WideVectorCases()
{
    std::vector<GeneratedChain> out;
    auto add = [&](const std::string &name, const std::string &ports, const std::string &start, const ChainShape &c,
                   const std::function<std::string(int)> &label, bool clocked) {
        const std::string head = clocked ? "always_ff @(posedge clk)\n" : "always_comb begin\n" + start;
        const std::string gold = clocked ? "always @(posedge clk)\n" : "always @* begin\n" + start;
        const std::string tail = clocked ? "" : "  end";
        out.push_back({name, ports, head + ItemsText(c, "s", 0, label) + tail, gold + ChainText(c) + tail, clocked});
    };
    const std::string ports = "input [15:0] s, input [7:0] a, output logic [95:0] y";
    const auto dense = [](int i) { return "16'd" + Bits(i); };
    const auto sparse = [](int i) { return "16'd" + Bits(i * 1231 + 7); };
    const auto bit_per_item = [](int i) { return "y[" + Bits(2 * i + 3) + "] = ~a[" + Bits(i % 8) + "];"; };
    add("case_wide_bit_per_item", "input [5:0] s, input [7:0] a, output logic [95:0] y", "    y = {12{a}};\n",
        {40, [](int i) { return "s == 6'd" + Bits(i); }, bit_per_item, "y[95:94] = a[1:0];"},
        [](int i) { return "6'd" + Bits(i); }, false);
    add("sparse_case_wide_bits", ports, "    y = {12{a}};\n",
        {40, [sparse](int i) { return "s == " + sparse(i); }, bit_per_item, "y[95:94] = a[1:0];"}, sparse, false);
    add("case_wide_same_bits", "input [4:0] s, input [7:0] a, output logic [95:0] y", "    y = {12{a}};\n",
        {16, [](int i) { return "s == 5'd" + Bits(i); },
         [](int i) { return "y[77:74] = a[3:0] + 4'd" + Bits(i) + ";"; }, "y[75] = 1'b0;"},
        [](int i) { return "5'd" + Bits(i); }, false);
    add("sparse_case_wide_same_bits", ports, "    y = {12{a}};\n",
        {16, [sparse](int i) { return "s == " + sparse(i); },
         [](int i) { return "y[77:74] = a[3:0] ^ 4'd" + Bits(i) + ";"; }, "y[74] = a[6];"},
        sparse, false);
    add("case_wide_parts_read_back", ports, "    y = {12{a}};\n",
        {24, [dense](int i) { return "s == " + dense(i); },
         [](int i) {
             const std::string lo = Bits(i * 3), hi = Bits(i * 3 + 2);
             if (i == 9) return std::string("y[20] = y[20];");
             return "y[" + hi + ":" + lo + "] = a[2:0] ^ 3'd" + Bits(i % 8) + "; y[" + Bits(i * 3 + 1) + "] = ~y[" + lo +
                    "];";
         },
         "y[60 +: 8] = a;"},
        dense, false);
    // A run written first in an item, then read by a branch nested in it, overwritten whole,
    // or followed by a part of another target.
    add("case_wide_run_then_more", "input [5:0] s, input [7:0] a, output logic [95:0] y, output logic [7:0] z",
        "    y = {12{a}};\n    z = ~a;\n", {20, [](int i) { return "s == 6'd" + Bits(i); }, RunThenMore, "y[95:94] = a[1:0];"},
        [](int i) { return "6'd" + Bits(i); }, false);
    add("case_wide_register_bits", "input clk, input [15:0] s, input [7:0] a, output logic [95:0] y", "",
        {30, [sparse](int i) { return "s == " + sparse(i); },
         [](int i) { return "y[" + Bits(i * 3) + " +: 2] <= a[" + Bits(i % 7) + " +: 2];"; }, "y[95] <= ~y[95];"},
        sparse, true);
    return out;
}

TEST(Hdlx2ElaborateBranchChains, WideVectorCasesProvenAndMutantsRefused)
{
    const std::vector<GeneratedChain> cases = WideVectorCases();
    std::vector<ModuleDesign> designs;
    for (const GeneratedChain &c : cases)
        designs.push_back({c.name.c_str(), c.ports.c_str(), c.has_state, c.body.c_str(), c.reference.c_str()});
    ExpectModulesProvenAndMutantsRefused(designs.data(), designs.size());
}

// Cases whose items write different targets, each with a reference written as a chain.
std::vector<GeneratedChain> ExclusiveCases()
{
    std::vector<GeneratedChain> out;
    // Dense constant items (a table): one bit of a vector each, a default writing two bits.
    const ChainShape bits{31, [](int i) { return "s == 6'd" + Bits(i); },
                          [](int i) { return "y[" + Bits(i) + "] = ~a[" + Bits(i % 8) + "];"; }, "y[31:30] = a[1:0];"};
    out.push_back({"case_bit_per_item", "input [5:0] s, input [7:0] a, output logic [31:0] y",
                   "always_comb begin\n    y = {4{a}};\n" + ItemsText(bits, "s", 0) + "  end",
                   "always @* begin\n    y = {4{a}};\n" + ChainText(bits) + "  end", false});
    // Overlapping casez items over too many bits for a table: the earliest set bit wins.
    const ChainShape overlap{20, [](int i) { return "a[" + Bits(i) + "]"; },
                             [](int i) {
                                 if (i == 7) return std::string("v7 = a[23:20]; v8[3] = a[22];");
                                 return "v" + Bits(i % 16) + " = a[23:20] ^ 4'd" + Bits(i % 16) + ";";
                             },
                             "v1[0] = ~a[20];"};
    const std::string ports = "input [23:0] a, output [63:0] y";
    out.push_back({"casez_overlapping_items", ports,
                   Variables(16, "logic") + "always_comb begin\n" + Defaults(16) + ItemsText(overlap, "a[19:0]", 20) +
                       "  end",
                   Variables(16, "reg") + "always @* begin\n" + Defaults(16) + ChainText(overlap) + "  end", false});
    // Overlapping casez items over few enough bits for a table.
    const ChainShape table{14, [](int i) { return "a[" + Bits(i) + "]"; },
                           [](int i) { return "v" + Bits(i) + " = a[23:20] + 4'd" + Bits(i) + ";"; }, "v15 = a[19:16];"};
    out.push_back({"casez_table_overlapping", ports,
                   Variables(16, "logic") + "always_comb begin\n" + Defaults(16) + ItemsText(table, "a[13:0]", 14) +
                       "  end",
                   Variables(16, "reg") + "always @* begin\n" + Defaults(16) + ChainText(table) + "  end", false});
    // A target every item and the default write, without a value before the case: no latch.
    const ChainShape every{16, [](int i) { return "a[4:0] == 5'd" + Bits(i); },
                           [](int i) {
                               return "v" + Bits(i % 15) + " = a[23:20] ^ 4'd" + Bits(i) + "; v15 = a[" + Bits(5 + i) +
                                      " +: 4];";
                           },
                           "v15 = 4'd3;"};
    out.push_back({"case_every_item_writes_one", ports,
                   Variables(16, "logic") + "always_comb begin\n" + Defaults(15) + ItemsText(every, "a[4:0]", 0) + "  end",
                   Variables(16, "reg") + "always @* begin\n" + Defaults(15) + ChainText(every) + "  end", false});
    // The same over sparse values (no table).
    const ChainShape sparse_every{16, [](int i) { return "a[15:0] == 16'd" + Bits(i * 4001 + 5); }, every.writes,
                                  "v15 = 4'd3;"};
    out.push_back({"sparse_case_every_item_writes_one", ports,
                   Variables(16, "logic") + "always_comb begin\n" + Defaults(15) +
                       ItemsText(sparse_every, "a[15:0]", 0, [](int i) { return "16'd" + Bits(i * 4001 + 5); }) + "  end",
                   Variables(16, "reg") + "always @* begin\n" + Defaults(15) + ChainText(sparse_every) + "  end", false});
    // No default and no values before: latches.
    const ChainShape latches{16, [](int i) { return "a[4:0] == 5'd" + Bits(i); },
                             [](int i) { return "v" + Bits(i) + " = a[23:20] ^ 4'd" + Bits(i) + ";"; }, ""};
    std::string no_default = ItemsText(latches, "a[4:0]", 0);
    no_default.replace(no_default.find("      default"), std::string("      default: begin  end\n").size(), "");
    out.push_back({"case_latches", ports, Variables(16, "logic") + "always @*\n" + no_default,
                   Variables(16, "reg") + "always @*\n" + ChainText(latches), true});
    // Sparse values over 16 bits: no table, the items' matches as selects.
    const ChainShape sparse{18, [](int i) { return "a[15:0] == 16'd" + Bits(i * 3607 + 11); },
                            [](int i) { return "v" + Bits(i % 16) + " <= a[23:20] ^ v" + Bits((i + 3) % 16) + ";"; },
                            "v15 <= 4'd9;"};
    std::string resets;
    for (int i = 0; i < 16; i++) resets += " v" + Bits(i) + " <= 4'd" + Bits(15 - i) + ";";
    out.push_back({"sparse_case_registers", "input clk, input rst_n, input [23:0] a, output [63:0] y",
                   Variables(16, "logic") + "always_ff @(posedge clk or negedge rst_n)\n    if (!rst_n) begin" + resets +
                       " end\n    else\n" +
                       ItemsText(sparse, "a[15:0]", 0, [](int i) { return "16'd" + Bits(i * 3607 + 11); }),
                   Variables(16, "reg") + "always @(posedge clk or negedge rst_n)\n    if (!rst_n) begin" + resets +
                       " end\n    else\n" + ChainText(sparse),
                   true});
    return out;
}

TEST(Hdlx2ElaborateBranchChains, CasesOfDifferentTargetsProvenAndMutantsRefused)
{
    const std::vector<GeneratedChain> cases = ExclusiveCases();
    std::vector<ModuleDesign> designs;
    for (const GeneratedChain &c : cases)
        designs.push_back({c.name.c_str(), c.ports.c_str(), c.has_state, c.body.c_str(), c.reference.c_str()});
    ExpectModulesProvenAndMutantsRefused(designs.data(), designs.size());
}

TEST(Hdlx2ElaborateBranchChains, ChainsOfDifferentTargetsProvenAndMutantsRefused)
{
    const std::vector<GeneratedChain> chains = ExclusiveChains();
    std::vector<ModuleDesign> designs;
    for (const GeneratedChain &c : chains)
        designs.push_back({c.name.c_str(), c.ports.c_str(), c.has_state, c.body.c_str(), c.reference.c_str()});
    ExpectModulesProvenAndMutantsRefused(designs.data(), designs.size());
}

// With word-level cells the runs of bits each branch writes become wide multiplexers.
TEST(Hdlx2ElaborateBranchChains, ChainsOfDifferentTargetsWithWideOperators)
{
    ToolDir dir;
    std::vector<GeneratedChain> chains;
    for (const GeneratedChain &c : ExclusiveChains())
        if (c.name != "latches_without_defaults" && c.name != "nested_chains") chains.push_back(c);
    for (const GeneratedChain &c : ExclusiveCases())
        if (c.name != "case_latches") chains.push_back(c);
    std::vector<ProofDesign> designs;
    for (const GeneratedChain &c : chains)
        designs.push_back({c.name, ModuleText("top", c.ports.c_str(), c.body.c_str()),
                           ModuleText("top", c.ports.c_str(), c.reference.c_str()), c.has_state,
                           {"-m", "sv2017", "--set", "db_infer_wide_operators=1"}});
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    ASSERT_EQ(proofs.size(), chains.size());
    const std::vector<int> refused = MutantsRefused(
        proofs, [&](size_t i, const std::string &gate) { return ParityMutant("top", chains[i].ports, gate); });
    for (size_t i = 0; i < chains.size(); i++) EXPECT_TRUE(refused[i]) << "mutant of " << chains[i].name << " proven equal";
}

// A chain's multiplexers follow the bits its branches write: one per bit, however long the
// chain, and the priority terms one chain of gates.
TEST(Hdlx2ElaborateBranchChains, MultiplexersFollowTheBitsWritten)
{
    struct Case {
        int count;
        bool vector;  // each branch one bit of a vector, else one 8-bit variable each
        std::string mux_line;
    } cases[] = {
        {40, true, "cell PRIM_MUX 40"},
        {160, true, "cell PRIM_MUX 160"},
        {40, false, "cell PRIM_MUX 320"},
        {160, false, "cell PRIM_MUX 1280"},
    };
    for (const Case &c : cases) {
        const ChainShape shape{c.count, [](int i) { return "s == 8'd" + Bits(i); },
                               [&](int i) {
                                   return c.vector ? "y[" + Bits(i) + "] = d[" + Bits(i % 8) + "];"
                                                   : "v" + Bits(i) + " = d ^ 8'd" + Bits(i) + ";";
                               },
                               ""};
        std::string body;
        if (c.vector) {
            body = "module m(input [7:0] s, input [7:0] d, output logic [" + Bits(c.count - 1) +
                   ":0] y);\n  always_comb begin\n    y = 0;\n" + ChainText(shape) + "  end\nendmodule\n";
        } else {
            std::string decls, defaults, outs;
            for (int i = 0; i < c.count; i++) {
                decls += "  logic [7:0] v" + Bits(i) + ";\n";
                defaults += "    v" + Bits(i) + " = 8'd0;\n";
                outs += (i ? " ^ v" : "v") + Bits(i);
            }
            body = "module m(input [7:0] s, input [7:0] d, output [7:0] y);\n" + decls + "  always_comb begin\n" +
                   defaults + ChainText(shape) + "  end\n  assign y = " + outs + ";\nendmodule\n";
        }
        const std::string path = TempPath("chain.sv");
        WriteText(path, body);
        const ToolRun run = RunElaborate(path, "m", "", {"--stats", "-m", "sv2017"});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_TRUE(HasLine(run.out, c.mux_line)) << c.count << (c.vector ? " bits\n" : " variables\n") << run.out;
        // Each branch's select: an AND with the chain's "none before" term, and the next term.
        const size_t and_at = run.out.find("cell PRIM_AND ");
        ASSERT_NE(and_at, std::string::npos) << run.out;
        EXPECT_LE(std::stoi(run.out.substr(and_at + 14)), 2 * c.count) << run.out;
    }
}

} // namespace

namespace {

// A target written by every branch of a chain or case whose other targets differ holds no
// value from before: no latch, no latch message.
TEST(Hdlx2ElaborateBranchChains, TargetsEveryBranchWritesAreNoLatches)
{
    std::vector<GeneratedChain> designs;
    for (const GeneratedChain &c : ExclusiveChains())
        if (c.name == "every_branch_writes_one") designs.push_back(c);
    for (const GeneratedChain &c : ExclusiveCases())
        if (c.name.find("every_item_writes_one") != std::string::npos) designs.push_back(c);
    ASSERT_EQ(designs.size(), 3u);
    for (const GeneratedChain &c : designs) {
        const std::string path = TempPath("every.sv");
        WriteText(path, ModuleText("m", c.ports.c_str(), c.body.c_str()));
        const ToolRun run = RunElaborate(path, "m", "", {"--stats", "-m", "sv2017"});
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ((run.out + run.err).find("latch"), std::string::npos) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ(run.out.find("DLATCH"), std::string::npos) << c.name << "\n" << run.out;
    }
}

} // namespace

namespace {

// A target written under a condition and again under its complement (c and !c, == and !=,
// an AND and the inverse of the same AND made again, the answer of $cast and its inverse)
// keeps nothing from before: no latch in always_comb, a register with no hold path. Near
// complements (other constants, other operands) keep what the first write left. Proven with
// and without word-level cells, mutants refused.
TEST(Hdlx2ElaborateBranchChains, ComplementaryConditionsKeepNothingFromBefore)
{
    const ModuleDesign designs[] = {
        {"cast_then_default", "input [1:0] a, output [2:0] y", false,
         "typedef enum logic [1:0] {L0, L1, L2} lvl_t;\n  lvl_t l;\n  logic valid;\n"
         "  always_comb begin\n    valid = $cast(l, a);\n    if (!valid) l = L0;\n  end\n  assign y = {valid, l};",
         "wire v = a != 2'd3;\n  assign y = {v, v ? a : 2'd0};"},
        {"not_of_bit", "input [4:0] a, output logic [3:0] y", false,
         "always_comb begin\n    if (a[4]) y = a[3:0];\n    if (!a[4]) y = ~a[3:0];\n  end",
         "assign y = a[4] ? a[3:0] : ~a[3:0];"},
        {"equal_and_not_equal_constant", "input [7:0] a, output logic [3:0] y", false,
         "always_comb begin\n    if (a[7:4] == 4'd3) y = a[3:0];\n    if (a[7:4] != 4'd3) y = a[3:0] + 4'd1;\n  end",
         "assign y = a[7:4] == 4'd3 ? a[3:0] : a[3:0] + 4'd1;"},
        {"equal_and_not_equal_signals", "input [11:0] a, output logic [3:0] y", false,
         "always_comb begin\n    if (a[7:4] != a[11:8]) y = ~a[3:0];\n    if (a[7:4] == a[11:8]) y = a[3:0] ^ a[11:8];\n"
         "  end",
         "assign y = a[7:4] == a[11:8] ? a[3:0] ^ a[11:8] : ~a[3:0];"},
        {"and_then_its_inverse", "input [5:0] a, output logic [3:0] y", false,
         "always_comb begin\n    if (a[4] && a[5]) begin if (a[0]) y = a[3:0]; else y = 4'd9; end\n"
         "    if (!(a[4] && a[5])) y = {a[1:0], a[5:4]};\n  end",
         "assign y = (a[4] & a[5]) ? (a[0] ? a[3:0] : 4'd9) : {a[1:0], a[5:4]};"},
        // Not complements: the first write's value holds where neither condition does.
        {"other_constants", "input [11:0] a, output logic [3:0] y", false,
         "always_comb begin\n    y = a[11:8];\n    if (a[7:4] == 4'd3) y = a[3:0];\n    if (a[7:4] != 4'd2) y = ~a[3:0];\n"
         "  end",
         "assign y = a[7:4] != 4'd2 ? ~a[3:0] : a[11:8];"},
        {"other_operands", "input [11:0] a, output logic [3:0] y", false,
         "always_comb begin\n    y = a[11:8];\n    if (a[7:4] == a[3:0]) y = a[3:0];\n    if (a[7:4] != a[11:8]) y = ~a[3:0];\n"
         "  end",
         "assign y = a[7:4] != a[11:8] ? ~a[3:0] : a[7:4] == a[3:0] ? a[3:0] : a[11:8];"},
        {"register_without_hold", "input clk, input [4:0] a, output logic [3:0] y", true,
         "always_ff @(posedge clk) begin\n    if (a[4]) y <= a[3:0];\n    if (!a[4]) y <= ~a[3:0];\n  end",
         "always @(posedge clk) y <= a[4] ? a[3:0] : ~a[3:0];"},
    };
    const size_t count = sizeof designs / sizeof designs[0];
    ExpectModulesProvenAndMutantsRefused(designs, count);
    // No latch and no latch message in any combinational one, with and without word-level cells.
    for (const ModuleDesign &d : designs) {
        if (d.has_state) continue;
        for (const char *wide : {"db_infer_wide_operators=0", "db_infer_wide_operators=1"}) {
            const std::string path = TempPath("complements.sv");
            WriteText(path, ModuleText(d.name, d.ports, d.body));
            const ToolRun run = RunElaborate(path, d.name, "", {"--stats", "-m", "sv2017", "--set", wide});
            ASSERT_EQ(run.status, 0) << d.name << "\n" << run.out << run.err;
            EXPECT_EQ((run.out + run.err).find("latch"), std::string::npos) << d.name << " " << wide << "\n" << run.out << run.err;
            EXPECT_EQ(run.out.find("DLATCH"), std::string::npos) << d.name << " " << wide << "\n" << run.out;
        }
    }
    ToolDir dir;
    std::vector<ProofDesign> wide;
    for (const ModuleDesign &d : designs)
        wide.push_back({d.name, ModuleText("top", d.ports, d.body), ModuleText("top", d.ports, d.reference), d.has_state,
                        {"-m", "sv2017", "--set", "db_infer_wide_operators=1"}});
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, wide);
    ASSERT_EQ(proofs.size(), count);
    const std::vector<int> refused = MutantsRefused(
        proofs, [&](size_t i, const std::string &gate) { return ParityMutant("top", designs[i].ports, gate); });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refused[i]) << "mutant of " << designs[i].name << " proven equal";
}

} // namespace
