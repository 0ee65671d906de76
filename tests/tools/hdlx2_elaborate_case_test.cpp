// Case statements through `hdlx2 --elaborate -o`: dense constant cases decoded through one
// selector, sparse, overlapping and non-constant ones through priority chains, case inside,
// jumps out of case items; Yosys proves each netlist equal to its source and refuses a
// mutant of each. The selector cells --stats counts, wide case selectors, the warnings of the
// unique and priority qualifiers and the full_case and parallel_case pragmas, and the checks
// of reads against the event control.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Every design reads a select s (width bits) and a, and drives y; clocked designs also read
// clk and rst.
struct CaseDesign {
    const char *name;
    unsigned width;
    bool clocked;
    const char *body;
    const char *reference = nullptr;  // the behaviour as the judge reads it; null: the body
    bool abstract = false;            // elaborated with db_abstract_case_statement_synthesis
};

const CaseDesign kCases[] = {
    {"full_two_bits", 2, false, "always @* case (s) 0: y = a; 1: y = ~a; 2: y = a << 1; 3: y = a >> 1; endcase"},
    {"sparse_with_default", 3, false,
     "always @* case (s) 0: y = a; 2: y = a + 1; 5: y = ~a; 7: y = a & 4'h9; default: y = 4'h6; endcase"},
    {"not_full_keeps_value", 3, false, "always @* begin y = a; case (s) 0: y = ~a; 3: y = a + 2; 6: y = 0; endcase end"},
    {"several_choices", 3, false,
     "always @* case (s) 0, 3: y = a; 1, 4, 6: y = ~a; 2: y = a ^ 4'h5; default: y = 4'hc; endcase"},
    {"casez_overlap_priority", 3, false,
     "always @* casez (s) 3'b1??: y = a; 3'b?1?: y = ~a; 3'b??1: y = a + 3; default: y = 4'h2; endcase"},
    {"casex_items", 4, false,
     "always @* casex (s) 4'b1x0x: y = a; 4'bx1x1: y = ~a; 4'b0011: y = 1; default: y = 0; endcase"},
    {"constant_value_bit", 2, false,
     "always @* case ({1'b1, s}) 3'b100: y = a; 3'b101: y = ~a; 3'b010: y = 4'hf; 3'b111: y = a - 1; "
     "default: y = 4'h3; endcase"},
    {"repeated_value_bit", 2, false,
     "always @* case ({s[0], s[0], s[1]}) 3'b000: y = a; 3'b110: y = ~a; 3'b010: y = 4'hf; default: y = 4'h3; endcase"},
    // An item whose two values cover the one select bit matches always: the later item is
    // never taken.
    {"item_matching_every_value", 2, false, "always @* case (s[0]) 1'b0, 1'b1: y = a; 1'b1: y = ~a; endcase",
     "always @* y = a;"},
    {"variable_items", 4, false, "always @* case (s) a: y = 1; ~a: y = 2; 4'd3: y = 3; default: y = 4; endcase"},
    {"nested_cases", 2, false,
     "always @* case (s) 0: case (a[1:0]) 0: y = 1; 1: y = 2; 2: y = 3; default: y = a; endcase 1: y = ~a; "
     "default: y = 0; endcase"},
    {"unique_full", 2, false, "always_comb unique case (s) 0: y = a; 1: y = ~a; 2: y = 0; 3: y = 4'hf; endcase",
     "always @* case (s) 0: y = a; 1: y = ~a; 2: y = 0; 3: y = 4'hf; endcase"},
    {"case_inside", 3, false,
     "always_comb case (s) inside 3'b1?0: y = a; 3'b011, 3'b001: y = ~a; 3'b111: y = 4'h7; default: y = 0; endcase",
     "always @* casez (s) 3'b1?0: y = a; 3'b011, 3'b001: y = ~a; 3'b111: y = 4'h7; default: y = 0; endcase"},
    {"inside_ranges", 4, false,
     "always_comb case (s) inside [4'd0:4'd3]: y = a; 4'd5, [4'd9:4'd11]: y = ~a; [4'd12:$]: y = a + 1; "
     "default: y = 0; endcase",
     "always @* if (s <= 3) y = a; else if (s == 5 || (s >= 9 && s <= 11)) y = ~a; else if (s >= 12) y = a + 1; "
     "else y = 0;"},
    {"inside_signed_ranges", 4, false,
     "always_comb case ($signed(s)) inside [-4'sd4:4'sd1]: y = a; [4'sd2:4'sd7]: y = ~a; default: y = 0; endcase",
     "always @* if ($signed(s) >= -4 && $signed(s) <= 1) y = a; else if ($signed(s) >= 2) y = ~a; else y = 0;"},
    // Ranges and constants that together take every value: no value from before is kept.
    {"inside_ranges_cover_every_value", 3, false,
     "always_comb case (s) inside [0:1]: y = a; 3'b01?: y = ~a; [4:5], 6: y = a + 1; [7:$]: y = 0; endcase",
     "always @* if (s <= 1) y = a; else if (s <= 3) y = ~a; else if (s <= 6) y = a + 1; else y = 0;"},
    {"inside_signed_ranges_cover_every_value", 3, false,
     "always_comb unique case ($signed(s)) inside [-4:-1]: y = a; [0:3]: y = ~a; endcase",
     "always @* y = s[2] ? a : ~a;"},
    {"break_from_item", 2, false,
     "always_comb begin y = 0; for (int i = 0; i < 4; i++) case (s ^ i[1:0]) 0: break; 1: y = y + 1; "
     "2: y = y + a; 3: y = y ^ a; endcase end",
     "reg done; integer i; always @* begin y = 0; done = 0; for (i = 0; i < 4; i = i + 1) if (!done) "
     "case (s ^ i[1:0]) 0: done = 1; 1: y = y + 1; 2: y = y + a; 3: y = y ^ a; endcase end"},
    // A case value read from a wire assigned x or z: casex and casez take those bits as
    // don't-cares, as simulation does.
    {"casex_wire_assigned_x", 2, false,
     "wire [2:0] t = {s, 1'bx};\n  always @* casex (t) 3'b00x: y = a; 3'b010: y = ~a; 3'b1x1: y = a + 1; "
     "default: y = 0; endcase",
     "always @* case (s) 0: y = a; 1: y = ~a; default: y = a + 1; endcase"},
    {"casez_wire_assigned_z", 2, false,
     "wire [1:0] t;\n  assign t = {1'bz, s[0]};\n  always @* casez ({s[1], t}) 3'b000: y = a; 3'b001: y = ~a; "
     "3'b1?1: y = 1; default: y = 0; endcase",
     "always @* if (!s[1]) y = s[0] ? ~a : a; else y = s[0] ? 4'd1 : 4'd0;"},
    // Items and wildcard comparisons read from wires assigned x or z: those bits are
    // wildcards (x in a casez item never matches), as where the constant is written in place.
    {"wildcard_equality_wire", 4, false,
     "wire [3:0] k = 4'b1x0z;\n  always @* y = {s ==? k, s !=? k, s inside {k, 4'b0000}, a ==? k};",
     "always @* y = {s[3] & ~s[1], ~(s[3] & ~s[1]), (s[3] & ~s[1]) | (s == 0), a[3] & ~a[1]};"},
    {"wildcard_equality_literal", 4, false,
     "always @* y = {s ==? 4'b1x0z, s !=? 4'b1x0z, s inside {4'b1x0z, 4'b0000}, a ==? 4'b1x0z};",
     "always @* y = {s[3] & ~s[1], ~(s[3] & ~s[1]), (s[3] & ~s[1]) | (s == 0), a[3] & ~a[1]};"},
    {"casez_items_on_wires", 4, false,
     "wire [3:0] k, kx = 4'b01x1;\n  assign k = 4'b1z0?;\n  always @* casez (s) kx: y = 1; k: y = a; "
     "4'b0??1: y = a + 1; default: y = 0; endcase",
     "always @* if (s[3] & ~s[1]) y = a; else if (~s[3] & s[0]) y = a + 1; else y = 0;"},
    {"casex_and_inside_items_on_wires", 4, false,
     "wire [3:0] k = 4'b1x0z;\n  reg [3:0] u;\n  always @* casex (s) k: u = a; default: u = 0; endcase\n"
     "  always_comb case (s) inside k: y = u; 4'b0?1?: y = ~a; default: y = 4'h5; endcase",
     "always @* if (s[3] & ~s[1]) y = a; else if (~s[3] & s[1]) y = ~a; else y = 4'h5;"},
    // Wide case selectors: with a default, without one (the values before the case stay), with
    // a jump out of an item.
    {"wide_with_default", 3, false,
     "always @* case (s) 0, 5: y = a; 2: y = a + 1; 3: y = ~a; default: y = 4'h6; endcase", nullptr, true},
    {"wide_no_default", 2, false, "always @* begin y = a; case (s) 1: y = ~a; 2: y = 0; endcase end", nullptr, true},
    {"wide_break", 2, false,
     "always_comb begin y = 0; for (int i = 0; i < 4; i++) case (s ^ i[1:0]) 0: break; 1: y = y + 1; "
     "2: y = y + a; default: y = y ^ a; endcase end",
     "reg done; integer i; always @* begin y = 0; done = 0; for (i = 0; i < 4; i = i + 1) if (!done) "
     "case (s ^ i[1:0]) 0: done = 1; 1: y = y + 1; 2: y = y + a; default: y = y ^ a; endcase end",
     true},
    // The state is y[1:0], so that every register is seen at the output.
    {"state_machine", 2, true,
     "always @(posedge clk or posedge rst) if (rst) y <= 0; else\n"
     "    case (y[1:0]) 0: if (s[0]) y[1:0] <= 1; 1: begin y[1:0] <= s[1] ? 2'd2 : 2'd3; y[3:2] <= y[3:2] + 1; end\n"
     "      2: begin y[1:0] <= 0; y[3:2] <= a[3:2]; end 3: y <= {~y[3:2], 2'd2}; endcase"},
};

std::string Ports(const CaseDesign &d)
{
    return std::string(d.clocked ? "input clk, input rst, " : "") + "input [" + std::to_string(d.width - 1) +
           ":0] s, input [3:0] a, output reg [3:0] y";
}

std::string Text(const CaseDesign &d, bool reference)
{
    const char *body = reference && d.reference ? d.reference : d.body;
    return std::string("module ") + d.name + "(" + Ports(d) + ");\n  " + body + "\nendmodule\n";
}

// The netlist's top renamed NAME_core under a NAME whose y differs from the core's where
// the select is all ones.
std::string Mutated(const CaseDesign &d, std::string netlist)
{
    const std::string head = std::string("module ") + d.name + " (";
    const size_t at = netlist.find(head);
    if (at == std::string::npos) return {};
    netlist.replace(at, head.size(), std::string("module ") + d.name + "_core (");
    std::string ports = Ports(d);
    ports.replace(ports.find("output reg"), 10, "output");
    return netlist + "module " + d.name + "(" + ports + ");\n  wire [3:0] t;\n  " + d.name + "_core core(" +
           (d.clocked ? ".clk(clk), .rst(rst), " : "") + ".s(s), .a(a), .y(t));\n  assign y = t ^ {3'b0, &s};\nendmodule\n";
}

TEST(Hdlx2ElaborateCase, DesignsProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::string source, reference;
    for (const CaseDesign &d : kCases) {
        source += Text(d, false);
        reference += Text(d, true);
    }
    const std::string sources = dir.File("cases.sv"), gold = dir.File("reference.sv");
    WriteFile(sources, source);
    WriteFile(gold, reference);
    const size_t count = sizeof kCases / sizeof kCases[0];
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        std::vector<std::string> extra;
        if (kCases[i].abstract) extra = {"--set", "db_abstract_case_statement_synthesis=1"};
        runs[i] = RunElaborate(sources, kCases[i].name, dir.File(std::string(kCases[i].name) + "_net.v"), extra);
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        ASSERT_EQ(runs[i].status, 0) << kCases[i].name << "\n" << runs[i].err << runs[i].out;
        EquivCase proof;
        proof.name = proof.top = kCases[i].name;
        proof.gold = gold;
        proof.gate = dir.File(std::string(kCases[i].name) + "_net.v");
        proof.sv = true;
        if (kCases[i].clocked) {
            proof.steps = 20;
            proof.induction = true;
            proof.strict_x = true;
        }
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused =
        MutantsRefused(proofs, [](size_t i, const std::string &gate) { return Mutated(kCases[i], gate); });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refused[i]) << "mutant of " << kCases[i].name << " proven equal";
}

// Which structure a case takes, seen in the cells --stats counts.
TEST(Hdlx2ElaborateCase, SelectorCells)
{
    struct Case {
        const char *body;
        bool wide;
        std::vector<std::string> lines;   // lines --stats prints
        std::vector<std::string> absent;  // texts the output must not hold
    } cases[] = {
        // A full 2-bit case: one selector; its default item is never elaborated (no truncation).
        {"always @* case (s[1:0]) 0: y = a; 1: y = ~a; 2: y = a << 1; 3: y = a >> 1; default: y = {a, a}; endcase", true,
         {"cell OPER_WIDE_NTO1_MUX 1"}, {"truncated", "OPER_WIDE_MUX", "PRIM_MUX"}},
        {"always @* case (s[1:0]) 0: y = a; 1: y = ~a; 2: y = a << 1; 3: y = a >> 1; endcase", false,
         {"cell OPER_NTO1_MUX 4"}, {"PRIM_MUX"}},
        // A case with a default that is reached elaborates it.
        {"always @* case (s[2:0]) 0: y = a; 1: y = ~a; 2: y = a << 1; default: y = {a, a}; endcase", true,
         {"cell OPER_WIDE_NTO1_MUX 1"}, {"PRIM_MUX"}},
        // Three items over 16 bits: the table would be too sparse, a chain of multiplexers.
        {"always @* case (s) 16'd1: y = a; 16'd900: y = ~a; 16'd4000: y = 0; default: y = 1; endcase", true,
         {}, {"NTO1"}},
        // An all-x casex item over 24 bits matches always: no table, no selector.
        {"always @* casex (s[23:0]) 24'bx: y = a; 24'h1: y = 0; endcase", false, {}, {"NTO1", "MUX"}},
        // A select bit read twice cannot index a table.
        {"always @* case ({s[0], s[0]}) 0: y = a; 1: y = ~a; 2: y = 0; 3: y = 1; endcase", true, {}, {"NTO1"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("cells.sv");
        WriteText(path, std::string("module m(input [23:0] s, input [3:0] a, output reg [3:0] y);\n  ") + c.body +
                            "\nendmodule\n");
        std::vector<std::string> extra = {"--stats", "-m", "sv2017"};
        if (c.wide) extra.insert(extra.end(), {"--set", "db_infer_wide_operators=1"});
        const ToolRun run = RunElaborate(path, "m", "", extra);
        ASSERT_EQ(run.status, 0) << c.body << "\n" << run.out << run.err;
        for (const std::string &line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << c.body << "\n" << run.out;
        for (const std::string &text : c.absent)
            EXPECT_EQ((run.out + run.err).find(text), std::string::npos) << c.body << "\n" << run.out << run.err;
    }
}

// The warnings of qualifiers and pragmas, each where it applies and not where it does not.
TEST(Hdlx2ElaborateCase, QualifierAndPragmaMessages)
{
    const std::string matching = "'unique if/case' has matching case items (VERI-1568)";
    const std::string not_full = "unique/priority if/case is not full (VERI-1995)";
    const std::string full_case = "synthesis - simulation differences may occur when using full_case directive (VERI-1173)";
    const std::string parallel_case =
        "synthesis - simulation differences may occur when using parallel_case directive (VERI-1174)";
    const std::string latch = "latch inferred";
    struct Case {
        const char *body;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"unique case (s) 0: y = a; 1: y = ~a; 1: y = 0; default: y = 1; endcase", {matching}, {not_full}},
        {"unique case (s) 0: y = a; 1: y = ~a; 2: y = 0; 3: y = 1; endcase", {}, {matching, not_full, latch}},
        // A unique case that is not full counts as full: no latch.
        {"unique case (s) 0: y = a; 1: y = ~a; endcase", {not_full}, {matching, latch}},
        {"unique case (s) 0: y = a; 1: y = ~a; default: y = 0; endcase", {}, {matching, not_full}},
        {"unique0 case (s) 0: y = a; 2: y = ~a; 2: y = 0; default: y = 1; endcase", {matching}, {not_full}},
        {"priority case (s) 0: y = a; 1: y = ~a; endcase", {not_full, latch}, {matching}},
        {"priority casez (s) 2'b1?: y = a; 2'b?1: y = ~a; 2'b00: y = 0; endcase", {}, {not_full, matching, latch}},
        {"(* full_case *) case (s) 0: y = a; 1: y = ~a; endcase", {full_case}, {latch, parallel_case}},
        {"(* full_case *) case (s) 0: y = a; 1: y = ~a; 2: y = 0; 3: y = 1; endcase", {}, {full_case}},
        {"(* full_case *) case (s) 0: y = a; default: y = 0; endcase", {}, {full_case}},
        {"casez (s) // synopsys parallel_case\n    2'b1?: y = a; 2'b?1: y = ~a; default: y = 0; endcase", {parallel_case},
         {full_case}},
        {"casez (s) // synopsys parallel_case full_case\n    2'b1?: y = a; 2'b01: y = ~a; endcase", {full_case},
         {parallel_case, latch}},
        // Ranges of case inside: a latch only where a value is left (-1 compares unsigned).
        {"case (s) inside [0:1]: y = a; [2:3]: y = ~a; endcase", {}, {latch}},
        {"case (s) inside [0:1]: y = a; [3:3]: y = ~a; endcase", {latch}, {}},
        {"case (s) inside [-1:1]: y = a; [2:3]: y = ~a; endcase", {latch}, {}},
        // Qualified case inside with ranges: told when values are left, which a unique one
        // counts as full; not told where an item is no constant.
        {"unique case (s) inside [0:1]: y = a; 2'd3: y = ~a; endcase", {not_full}, {latch, matching}},
        {"priority case (s) inside [0:1]: y = a; [3:3]: y = ~a; endcase", {not_full, latch}, {}},
        {"unique case (s) inside [0:2]: y = a; 2'b?1: y = ~a; endcase", {}, {not_full, latch}},
        {"unique case (s) inside [0:1]: y = a; a[1:0]: y = ~a; endcase", {}, {not_full}},
        // unique if chains comparing one expression with constants.
        {"unique if (s == 0) y = a; else if (s == 1) y = ~a; else if (s == 1) y = 0;", {matching}, {not_full}},
        {"unique0 if (2'd1 == s) y = a; else if (s == 1) y = 0; else y = 1;", {matching}, {not_full}},
        {"unique if (s == 0) y = a; else if (s == 2) y = ~a;", {not_full}, {matching}},
        {"unique if (s == 0) y = a; else if (s == 1) y = ~a; else if (s == 2) y = 0; else if (s == 3) y = 1;", {},
         {matching, not_full}},
        {"unique if (s == 0) y = a; else if (s == 1) y = ~a; else y = 0;", {}, {matching, not_full}},
        {"unique if (s == 0) y = a; else if (a[0]) y = ~a; else if (s == 0) y = 0;", {}, {matching, not_full}},
        {"unique0 if (s == 0) y = a; else if (s == 2) y = ~a;", {}, {matching, not_full}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("msg.sv");
        WriteText(path, std::string("module m(input [1:0] s, input [3:0] a, output reg [3:0] y);\n  always @*\n  ") +
                            c.body + "\nendmodule\n");
        const ToolRun run = RunElaborate(path, "m", "", {"-m", "sv2017"});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << c.body << "\n" << all;
        for (const std::string &text : c.present) EXPECT_NE(all.find(text), std::string::npos) << c.body << "\n" << all;
        for (const std::string &text : c.absent) EXPECT_EQ(all.find(text), std::string::npos) << c.body << "\n" << all;
    }
}

// Items that can never match are told: a constant that differs from a known bit of the case
// value (a constant case value, or an item wider than the case value), once per item; an x or
// z bit that is no don't-care of the case kind. Inside a function, elaborated per call, only
// the x and z comparison is told; in a loop, an item that some iteration matches is not.
// Don't-cares, matching items and variable items say nothing.
TEST(Hdlx2ElaborateCase, ItemsThatNeverMatch)
{
    const std::string never = "case condition never applies (VERI-1166)";
    const std::string never_xz = "case condition never applies due to comparison with 'x' or 'z' (VERI-1017)";
    struct Case {
        const char *items;  // the always block's body, or a function and its call
        size_t nevers, xzs;
    } cases[] = {
        {"always @* case (2'b01) 2'b10: y = a; 2'b01: y = ~a; default: y = 0; endcase", 1, 0},
        // Once per item (a message repeated at one place is shown once).
        {"always @* case (2'b01)\n    2'b00, 2'b11: y = a;\n    2'b10: y = ~a;\n    default: y = 0;\n  endcase", 2, 0},
        {"always @* case (s) 2'bx1: y = a; default: y = 0; endcase", 0, 1},
        {"always @* case (s) 2'b1z: y = a; 2'b01: y = ~a; default: y = 0; endcase", 0, 1},
        {"always @* casez (s) 2'bx1: y = a; default: y = 0; endcase", 0, 1},
        {"always @* casez (s) 2'bz1: y = a; 2'b?0: y = ~a; endcase", 0, 0},
        {"always @* casex (s) 2'bx1: y = a; default: y = 0; endcase", 0, 0},
        {"always @* case (s) 3'b100: y = a; 3'b001: y = ~a; default: y = 0; endcase", 1, 0},
        {"always @* case ({s[0], 1'b0}) 2'b01: y = a; 2'b10: y = ~a; default: y = 0; endcase", 1, 0},
        {"always @* case (s) 0, 1: y = a; 2: y = ~a; default: y = 0; endcase", 0, 0},
        {"always @* case (a[1:0]) s: y = a; default: y = 0; endcase", 0, 0},
        {"function [3:0] f(input [1:0] k, input [3:0] v);\n"
         "    case (k) 3'b100: f = v; 2'bx0: f = 0; default: f = ~v; endcase\n  endfunction\n"
         "  always @* y = f(s, a) ^ f(2'b01, a);",
         0, 1},
        // In a loop the case value is constant per iteration: an item is told only when no
        // iteration matches it (foreach writing one element per iteration, a for loop, an
        // item wider than a narrow case value, nested loops).
        {"always @* foreach (y[i]) case (i) 0: y[i] = a[0]; 1: y[i] = s[1]; 2: y[i] = ^s; default: y[i] = 0; endcase",
         0, 0},
        {"always @* foreach (y[i]) case (i) 0, 1: y[i] = a[i]; 7: y[i] = 1'b1; default: y[i] = ~a[i]; endcase", 1, 0},
        {"always @* for (int i = 0; i < 4; i++) case (i) 0: y[i] = a[0]; 3: y[i] = a[3]; default: y[i] = s[0]; endcase",
         0, 0},
        {"logic [1:0] k;\n  always @* foreach (y[i]) begin k = i; case (k) 2'd0: y[i] = a[0]; 3'd7: y[i] = a[3];\n"
         "    default: y[i] = 0; endcase end",
         1, 0},
        {"always @* foreach (y[i]) for (int j = 0; j < 2; j++) case (i + j) 4: y[i] = a[0]; 9: y[i] = s[0];\n"
         "    default: y[i] = a[i]; endcase",
         1, 0},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("never.sv");
        WriteText(path, std::string("module m(input [1:0] s, input [3:0] a, output reg [3:0] y);\n  ") + c.items +
                            "\nendmodule\n");
        const ToolRun run = RunElaborate(path, "m", "", {"-m", "sv2017"});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << c.items << "\n" << all;
        EXPECT_EQ(CountOf(all, never), c.nevers) << c.items << "\n" << all;
        EXPECT_EQ(CountOf(all, never_xz), c.xzs) << c.items << "\n" << all;
    }
}

// Reads a level-sensitive process does not list in its event control, and a clock read as
// data in its own clocked process.
TEST(Hdlx2ElaborateCase, SensitivityAndClockReads)
{
    const std::string missing = "should be on the sensitivity list (VERI-1221)";
    const std::string clock = "clock signal 'clk' cannot be used as a data signal (VERI-2334)";
    const std::string async_case = "asynchronous case condition is not supported for synthesis (VERI-2575)";
    struct Case {
        const char *body;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        bool fails;
    } cases[] = {
        {"always @(a or b) y = a & b & c;", {"'c' " + missing}, {"'a' " + missing, "'b' " + missing}, false},
        {"always @(a or b or c) y = a & b & c;", {}, {missing}, false},
        {"always @* y = a & b & c;", {}, {missing}, false},
        {"always @(a, b) y = a ? b : d[2];", {"'d' " + missing}, {"'a' " + missing}, false},
        // Assigned before it is read, a block local, a function's formal: nothing to list.
        {"reg t; always @(a) begin t = a; y = t; end", {}, {missing}, false},
        {"always @(a) begin : blk reg t; t = ~a; y = t; end", {}, {missing}, false},
        {"function f(input x); f = ~x; endfunction\n  always @(a) y = f(a);", {}, {missing}, false},
        // The reset branch of an asynchronous control and the clocked branch are not checked.
        {"always @(posedge clk or posedge rst) if (rst) y <= d[0]; else y <= b;", {}, {missing}, false},
        {"always @(posedge clk) y <= clk ^ a;", {clock}, {missing}, true},
        {"always @(negedge clk) y <= a & ~clk;", {clock}, {}, true},
        {"always @(posedge clk) y <= a ^ rst;", {}, {clock}, false},
        // A case on an edge that no if has taken apart; a case in the clocked branch.
        {"always @(posedge clk or posedge rst) case (rst) 1'b1: y <= 0; default: y <= a; endcase", {async_case}, {},
         true},
        {"always @(posedge clk or posedge rst) if (rst) y <= 0; else case (b) 1'b1: y <= a; default: y <= c; endcase", {},
         {async_case}, false},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("reads.v");
        WriteText(path, std::string("module m(input a, b, c, clk, rst, input [3:0] d, output reg y);\n  ") + c.body +
                            "\nendmodule\n");
        const ToolRun run = RunElaborate(path, "m", "");
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.fails ? 1 : 0) << c.body << "\n" << all;
        for (const std::string &text : c.present) EXPECT_NE(all.find(text), std::string::npos) << c.body << "\n" << all;
        for (const std::string &text : c.absent) EXPECT_EQ(all.find(text), std::string::npos) << c.body << "\n" << all;
    }
}

// Under db_abstract_case_statement_synthesis a plain case is one wide case selector carrying
// the case's attributes; casez items (wildcards the cell cannot compare) take the ordinary way.
TEST(Hdlx2ElaborateCase, WideCaseSelectorCells)
{
    struct Case {
        const char *body;
        bool wide;
        std::vector<std::string> present;  // texts of the netlist
        std::vector<std::string> absent;
    } cases[] = {
        {"unique case (s) 0: y = a; 1: y = ~a; 2: y = 0; 3: y = 1; endcase", true,
         {"unique_case=1", "no_default_branch=1"}, {"priority_case", "full_case"}},
        {"priority case (s) 0: y = a; 1: y = ~a; default: y = 0; endcase", true, {"priority_case=1"},
         {"no_default_branch", "unique_case"}},
        {"(* full_case *) case (s) 0: y = a; 1: y = ~a; endcase", true, {"full_case=1", "no_default_branch=1"}, {}},
        {"casez (s) 2'b1?: y = a; 2'b01: y = ~a; default: y = 0; endcase", false, {}, {"case_select"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("wide.sv"), net = TempPath("wide_net.v");
        WriteText(path, std::string("module m(input [1:0] s, input [3:0] a, output reg [3:0] y);\n  always @*\n  ") +
                            c.body + "\nendmodule\n");
        const ToolRun run = RunElaborate(path, "m", net, {"--stats", "-m", "sv2017", "--set",
                                                          "db_abstract_case_statement_synthesis=1"});
        ASSERT_EQ(run.status, 0) << c.body << "\n" << run.out << run.err;
        EXPECT_EQ(HasLine(run.out, "cell OPER_WIDE_CASE_SELECTOR 1"), c.wide) << c.body << "\n" << run.out;
        const std::string text = ReadFile(net);
        for (const std::string &t : c.present) EXPECT_NE(text.find(t), std::string::npos) << c.body << "\n" << text;
        for (const std::string &t : c.absent) EXPECT_EQ(text.find(t), std::string::npos) << c.body << "\n" << text;
    }
}

// A constant x or z assigned to a casex or casez value's wire after the case was built would
// have been a don't-care of that case: refused, not built as a select of x.
TEST(Hdlx2ElaborateCase, DontCaresAssignedAfterTheCase)
{
    const std::string refused =
        "a casex or casez value assigned x or z after the case is not yet supported for synthesis (VERI-1333)";
    struct Case {
        const char *style;   // casex, casez or case
        const char *before;  // the assignment to t before the process, or ""
        const char *after;   // the assignment to t after it, or ""
        bool refused;
    } cases[] = {
        {"casex", "", "assign t = {s[1], 1'bx};", true},
        {"casez", "", "assign t = {s[0], 1'bz};", true},
        {"casex", "", "assign t[0] = 1'bz;\n  assign t[1] = s[0];", true},
        {"casex", "assign t = {s[1], 1'bx};", "", false},
        {"casex", "", "assign t = {s[1], 1'b0};", false},
        {"casez", "", "assign t = {s[1], 1'bx};", false},
        {"case", "", "assign t = {s[1], 1'bx};", false},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("late.v");
        WriteText(path, std::string("module m(input [1:0] s, input [3:0] a, output reg [3:0] y);\n  wire [1:0] t;\n  ") +
                            c.before + "\n  always @*\n    " + c.style +
                            " (t) 2'b00: y = a; 2'b1?: y = ~a; default: y = 0; endcase\n  " + c.after + "\nendmodule\n");
        const ToolRun run = RunElaborate(path, "m", "", {});
        const std::string all = run.out + run.err;
        const std::string what = std::string(c.style) + " / " + c.before + " / " + c.after;
        EXPECT_EQ(run.status, c.refused ? 1 : 0) << what << "\n" << all;
        EXPECT_EQ(all.find(refused) != std::string::npos, c.refused) << what << "\n" << all;
    }
}

// Likewise a case item or the right operand of ==?, !=? and inside on a wire assigned x or z
// after the comparison: those bits would have been wildcards (or never matched), not x.
TEST(Hdlx2ElaborateCase, WildcardsAssignedAfterTheComparison)
{
    const std::string operand = "a wildcard comparison operand assigned x or z after the comparison";
    const std::string item = "a case item assigned x or z after the case";
    struct Case {
        const char *use;    // the process reading t
        const char *after;  // the assignments to t after it
        const std::string *refused;
    } cases[] = {
        {"always @* y = {3'b0, s ==? t};", "assign t = 4'b1x0z;", &operand},
        {"always @* y = {3'b0, s !=? t};", "assign t = {2'b10, 2'bzz};", &operand},
        {"always @* y = {3'b0, s inside {t}};", "assign t[0] = 1'bx;\n  assign t[3:1] = a[2:0];", &operand},
        {"always @* casez (s) t: y = a; default: y = 0; endcase", "assign t = 4'b1z00;", &item},
        {"always @* case (s) t: y = a; default: y = 0; endcase", "assign t = 4'b1x00;", &item},
        {"always @* y = {3'b0, s ==? t};", "assign t = a;", nullptr},
        {"always @* y = {3'b0, s == t};", "assign t = 4'b1x0z;", nullptr},
        {"always @* casez (s) t: y = a; default: y = 0; endcase", "assign t = 4'b1100;", nullptr},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("late.sv");
        WriteText(path, std::string("module m(input [3:0] s, input [3:0] a, output reg [3:0] y);\n  wire [3:0] t;\n  ") +
                            c.use + "\n  " + c.after + "\nendmodule\n");
        const ToolRun run = RunElaborate(path, "m", "", {"-m", "sv2017"});
        const std::string all = run.out + run.err;
        const std::string what = std::string(c.use) + " / " + c.after;
        EXPECT_EQ(run.status, c.refused ? 1 : 0) << what << "\n" << all;
        if (c.refused) {
            EXPECT_NE(all.find(*c.refused + " is not yet supported for synthesis (VERI-1333)"), std::string::npos)
                << what << "\n" << all;
        }
    }
}

} // namespace
