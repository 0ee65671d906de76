// Else-if chains and case tables through `hdlx2 --elaborate -o`: chains whose branches write
// several targets, parts of them, hold registers, jump out of loops, call tasks, nest chains
// and read block variables; casez and casex tables whose wildcard items overlap; parts of
// variables read while they are written; long generated chains in combinational and clocked
// processes. Yosys proves each netlist equal to a reference written another way; a mutant of
// each is refused.
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

} // namespace
