// Event controls with iff conditions, foreach loops over members and several dimensions,
// loops whose bounds or repeat counts are signals, and branches merged under one-hot selects (unique if
// chains, case items), through `hdlx2 --elaborate -o`: Yosys proves each
// netlist equal to a reference written without those forms, a mutant of each is refused;
// the refusals and messages where a form cannot be built or a limit is reached.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct FormDesign {
    const char *name;
    const char *ports;  // ANSI port list; every design reads an input a and drives an output y
    bool has_state;
    const char *body;
    const char *reference;  // the same behaviour in forms the judge reads
};

const FormDesign kForms[] = {
    // A clock enable on the clock edge of an asynchronous-reset register: the reset still acts
    // while the enable is low.
    {"iff_enable_async_reset", "input clk, input rst_n, input en, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk iff en or negedge rst_n)\n    if (!rst_n) y <= 4'd5; else y <= a;",
     "always @(posedge clk or negedge rst_n)\n    if (!rst_n) y <= 4'd5; else if (en) y <= a;"},
    // The same with the asynchronous control in a named block, as processes are often
    // labelled, with a declaration of its own or not.
    {"iff_enable_async_reset_named_block", "input clk, input rst_n, input en, input [3:0] a, output logic [3:0] y",
     true,
     "always_ff @(posedge clk iff en or negedge rst_n) begin : p_reg\n    if (!rst_n) y <= 4'd5; else y <= a;\n  end",
     "always @(posedge clk or negedge rst_n)\n    if (!rst_n) y <= 4'd5; else if (en) y <= a;"},
    {"iff_enable_async_reset_block_declaration",
     "input clk, input rst_n, input en, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk iff en or negedge rst_n) begin : p_reg\n    logic [3:0] t;\n"
     "    if (!rst_n) y <= 4'd5; else begin t = a + 4'd1; y <= t; end\n  end",
     "always @(posedge clk or negedge rst_n)\n    if (!rst_n) y <= 4'd5; else if (en) y <= a + 4'd1;"},
    // One edge: the whole body is enabled; the enable is read before the body assigns.
    {"iff_enable_one_edge", "input clk, input en, input hold, input [3:0] a, output logic [3:0] y", true,
     "logic g;\n  always_ff @(posedge clk iff (en & ~hold)) begin y <= y + a; g = ~g; end",
     "always @(posedge clk) if (en & ~hold) y <= y + a;"},
    // A falling clock with an enable under an asynchronous reset and set.
    {"iff_enable_reset_and_set", "input clk, input rst, input set, input en, input [3:0] a, output logic [3:0] y",
     true,
     "always @(negedge clk iff en or posedge rst or posedge set)\n"
     "    if (rst) y <= 4'd0; else if (set) y <= 4'hf; else y <= y ^ a;",
     "always @(negedge clk or posedge rst or posedge set)\n"
     "    if (rst) y <= 4'd0; else if (set) y <= 4'hf; else if (en) y <= y ^ a;"},
    // An enable read from a register the body writes: the value before the edge.
    {"iff_enable_from_state", "input clk, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk iff !y[3]) y <= y + a;", "always @(posedge clk) if (!y[3]) y <= y + a;"},
    // The statements of the process's block after its event control run under the enable,
    // whether the control has a statement of its own or not.
    {"iff_enable_block_tail", "input clk, input en, input [3:0] a, output logic [3:0] y", true,
     "always begin\n    @(posedge clk iff en);\n    y[1:0] <= a[1:0];\n    y[3:2] <= y[1:0] ^ a[3:2];\n  end",
     "always @(posedge clk) if (en) begin y[1:0] <= a[1:0]; y[3:2] <= y[1:0] ^ a[3:2]; end"},
    {"iff_enable_statement_and_tail", "input clk, input en, input [3:0] a, output logic [3:0] y", true,
     "always begin\n    @(posedge clk iff en) y[0] <= a[0];\n    y[3:1] <= a[3:1] + y[2:0];\n  end",
     "always @(posedge clk) if (en) begin y[0] <= a[0]; y[3:1] <= a[3:1] + y[2:0]; end"},
    // Statements before the event control of a repeating process run after the previous
    // edge: a value they compute is held until the next one (a second register).
    {"statements_before_edge", "input clk, input [3:0] a, output logic [3:0] y", true,
     "logic [3:0] t;\n  always begin\n    t = a;\n    @(posedge clk);\n    y <= t;\n  end",
     "reg [3:0] t;\n  always @(posedge clk) begin y <= t; t <= a; end"},
    {"statements_before_enabled_edge", "input clk, input en, input [3:0] a, output logic [3:0] y", true,
     "logic [3:0] t;\n  always begin\n    t = a ^ y;\n    @(posedge clk iff en) y <= t;\n  end",
     "reg [3:0] t;\n  always @(posedge clk) if (en) begin y <= t; t <= a ^ y; end"},
    // One edge named twice fires when either condition holds, always when one has none.
    {"iff_repeated_edge_either", "input clk, input [3:0] a, output logic [3:0] y", true,
     "always @(posedge clk iff a[0] or posedge clk iff a[1]) y <= y + a;",
     "always @(posedge clk) if (a[0] | a[1]) y <= y + a;"},
    {"iff_repeated_edge_unconditional", "input clk, input [3:0] a, output logic [3:0] y", true,
     "always @(posedge clk iff a[0] or posedge clk) y <= y ^ a;", "always @(posedge clk) y <= y ^ a;"},
    // foreach over a member of a structure: byte enables of a write.
    {"foreach_member_strobes", "input clk, input [35:0] a, output logic [31:0] y", true,
     "typedef struct packed { logic [3:0] wstrb; logic [31:0] wdata; } w_t;\n  w_t s;\n  assign s = a;\n"
     "  always_ff @(posedge clk) foreach (s.wstrb[b]) if (s.wstrb[b]) y[b*8 +: 8] <= s.wdata[b*8 +: 8];",
     "integer b;\n  always @(posedge clk) for (b = 0; b < 4; b = b + 1) if (a[32 + b]) y[b*8 +: 8] <= a[b*8 +: 8];"},
    // foreach with two loop variables over a packed array, ascending and descending ranges.
    {"foreach_two_variables", "input [7:0] a, output logic [7:0] y", false,
     "logic [1:0][3:0] p;\n  logic [0:1][3:0] q;\n  assign p = a;\n"
     "  always_comb begin\n    q = '0;\n    foreach (p[i, j]) q[i][j] = p[i][3 - j] ^ (i == 1);\n  end\n"
     "  assign y = q;",
     "assign y = {a[0], a[1], a[2], a[3], ~a[4], ~a[5], ~a[6], ~a[7]};"},
    // foreach with two loop variables over an unpacked array of words.
    {"foreach_words_and_bits", "input [7:0] a, output [7:0] y", false,
     "logic [3:0] r [0:1];\n  always_comb foreach (r[i, j]) r[i][j] = a[i * 4 + j] ^ a[(i * 4 + j + 1) % 8];\n"
     "  assign y = {r[1], r[0]};",
     "assign y = a ^ {a[0], a[7:1]};"},
    // foreach with two loop variables over a two-dimensional memory, and one over a memory of
    // structures writing members.
    {"foreach_two_dimensional_memory", "input clk, input [3:0] a, output [3:0] y", true,
     "logic [3:0] m [2][3];\n  always_ff @(posedge clk) foreach (m[i, j]) m[i][j] <= a ^ (i * 3 + j);\n"
     "  assign y = m[1][2] + m[0][1];",
     "reg [3:0] m12, m01;\n  always @(posedge clk) begin m12 <= a ^ 4'd5; m01 <= a ^ 4'd1; end\n"
     "  assign y = m12 + m01;"},
    {"foreach_members_of_words", "input clk, input [3:0] a, output [3:0] y", true,
     "typedef struct packed { logic valid; logic [2:0] tag; } e_t;\n  e_t m [4];\n"
     "  always_ff @(posedge clk) foreach (m[w]) begin m[w].valid <= a[w]; m[w].tag <= a[2:0] + w; end\n"
     "  assign y = {m[3].valid, m[1].tag};",
     "reg v3;\n  reg [2:0] t1;\n  always @(posedge clk) begin v3 <= a[3]; t1 <= a[2:0] + 3'd1; end\n"
     "  assign y = {v3, t1};"},
    // A loop bound by a signal reads past its array in iterations that never run: those reads
    // give x only where the loop does not reach them.
    {"bound_reads_past_array", "input [3:0] n, input [7:0] a, output logic y", false,
     "always_comb begin\n    y = 1'b0;\n    if (n <= 8)\n      for (int unsigned i = 0; i < n; i++) y ^= a[i];\n  end",
     "integer i;\n  always @* begin\n    y = 1'b0;\n    if (n <= 8)\n"
     "      for (i = 0; i < 8; i = i + 1) if (i < n) y = y ^ a[i];\n  end"},
    // A bound of a narrow type: the loop ends where the comparison can no longer hold.
    {"bound_of_narrow_type", "input [3:0] a, output [7:0] y", false,
     "typedef logic [3:0] sym_t;\n"
     "  function automatic int unsigned base_of(sym_t s);\n    int unsigned base = 3;\n"
     "    for (int unsigned k = 2; k < s; k++) base += k;\n    return base;\n  endfunction\n"
     "  assign y = base_of(a);",
     "integer k;\n  reg [7:0] t;\n  always @* begin\n    t = 3;\n    for (k = 2; k < 16; k = k + 1) if (k < a) t = t + k;\n"
     "  end\n  assign y = t;"},
    // repeat with a count that is a signal: the body runs while a counter stays below it (a
    // negative signed count runs nothing), leaving early at a break.
    {"repeat_signal_count", "input [2:0] n, input [3:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd1;\n    repeat (n) y = y + a;\n  end", "assign y = 4'd1 + n * a;"},
    {"repeat_signed_count", "input signed [2:0] n, input [3:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd1;\n    repeat (n) y = {y[2:0], y[3] ^ a[0]};\n  end",
     "integer i;\n  always @* begin\n    y = 4'd1;\n"
     "    if (!n[2]) for (i = 0; i < 3; i = i + 1) if (i < n[1:0]) y = {y[2:0], y[3] ^ a[0]};\n  end"},
    {"repeat_signal_count_break", "input [2:0] n, input [3:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd0;\n    repeat (n) begin if (y == a) break; y = y + 4'd1; end\n  end",
     "assign y = ({1'b0, n} < a) ? {1'b0, n} : a;"},
    // $clog2 of a formal that the call binds to a constant.
    {"clog2_of_constant_formal", "input [7:0] a, output [3:0] y", false,
     "function automatic int victim(input logic [7:0] state, input int ways);\n    int node;\n"
     "    victim = 0;\n    node = 0;\n    repeat ($clog2(ways)) begin\n"
     "      victim = (victim << 1) | state[node];\n      node = 2 * node + 1 + state[node];\n    end\n"
     "  endfunction\n  assign y = victim(a, 8);",
     "wire n1 = a[0];\n  wire [2:0] node = 3'd1 + {2'b0, n1};\n  wire n2 = a[node];\n"
     "  wire [2:0] node2 = 3'd2 * node + 3'd1 + {2'b0, n2};\n  wire n3 = a[node2];\n"
     "  assign y = {1'b0, n1, n2, n3};"},
    // unique and unique0 chains of exclusive comparisons merge their branches under one-hot
    // selects: where no condition holds the final else, or the values from before, remain.
    {"unique_if_not_full", "input [1:0] s, input [3:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd7;\n"
     "    unique if (s == 0) y = a; else if (s == 2'd1) y = ~a; else if (s == 2) y = a + 4'd1;\n  end",
     "always @* begin\n    y = 4'd7;\n    if (s == 0) y = a; else if (s == 1) y = ~a; else if (s == 2) y = a + 4'd1;\n  end"},
    {"unique0_if_final_else", "input clk, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk)\n    unique0 if (a[1:0] == 2'd3) y <= y + 4'd1; else if (a[1:0] == 2'd0) y <= 4'd0;\n"
     "    else y <= {y[2:0], a[2]};",
     "always @(posedge clk)\n    if (a[1:0] == 2'd3) y <= y + 4'd1; else if (a[1:0] == 2'd0) y <= 4'd0;\n"
     "    else y <= {y[2:0], a[2]};"},
    // Conditions on a loop index are constants: each iteration takes its one branch.
    {"unique_if_loop_index", "input [3:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd0;\n    for (int i = 0; i < 4; i++)\n"
     "      unique if (i == 0) y[0] = a[1]; else if (i == 1) y[1] = a[0]; else if (i == 2) y[2] = ^a;\n  end",
     "assign y = {1'b0, ^a, a[0], a[1]};"},
    // A full chain whose branch leaves the loop.
    {"unique_if_full_with_break", "input [1:0] s, input [3:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd0;\n    for (int i = 0; i < 4; i++)\n"
     "      unique if (s == 0) begin y = a; break; end else if (s == 1) y = y ^ a; else if (s == 2) y = ~y;\n"
     "      else if (s == 3) y = y + 4'd1;\n  end",
     "always @* case (s) 2'd0: y = a; 2'd3: y = 4'd4; default: y = 4'd0; endcase"},
    // Case items through one-hot selects: two constant items on a wider value (known not to
    // overlap), items that overlap (earlier ones win), ranges of case inside, and a sparse
    // table of many entries through a decoder.
    {"case_two_items_one_hot", "input [2:0] s, input [3:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd9;\n    case (s) 3'd1: y = a; 3'd6: y = ~a; endcase\n  end",
     "always @* begin\n    y = 4'd9;\n    if (s == 3'd1) y = a; else if (s == 3'd6) y = ~a;\n  end"},
    {"case_overlapping_items", "input [3:0] a, input [3:0] b, output logic [3:0] y", false,
     "always_comb case (1'b1)\n    a[0]: y = b;\n    a[1]: y = ~b;\n    a[0] | a[2]: y = b + 4'd3;\n"
     "    default: y = 4'd0;\n  endcase",
     "always @* if (a[0]) y = b; else if (a[1]) y = ~b; else if (a[2]) y = b + 4'd3; else y = 4'd0;"},
    {"case_inside_ranges", "input [3:0] a, output logic [3:0] y", false,
     "always_comb case (a) inside\n    [4'd0:4'd3]: y = 4'd1;\n    [4'd2:4'd9], 4'd12: y = 4'd2;\n"
     "    default: y = a;\n  endcase",
     "always @* if (a <= 3) y = 4'd1; else if (a <= 9 || a == 12) y = 4'd2; else y = a;"},
    {"case_sparse_decoded", "input clk, input [7:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk)\n    case (a)\n      8'd3: y <= 4'd1;\n      8'd17, 8'd128: y <= y + 4'd1;\n"
     "      8'd200: y <= ~y;\n      8'd255: y <= a[7:4];\n      default: y <= y;\n    endcase",
     "always @(posedge clk)\n    if (a == 3) y <= 4'd1; else if (a == 17 || a == 128) y <= y + 4'd1;\n"
     "    else if (a == 200) y <= ~y; else if (a == 255) y <= a[7:4];"},
};

std::string FormText(const FormDesign &d, bool reference)
{
    return std::string("module top(") + d.ports + ");\n  " + (reference ? d.reference : d.body) +
           "\nendmodule\n";
}

TEST(Hdlx2ElaborateEventLoops, FormsProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::vector<ProofDesign> designs;
    for (const FormDesign &d : kForms) designs.push_back({d.name, FormText(d, false), FormText(d, true), d.has_state});
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    ASSERT_EQ(proofs.size(), designs.size());
    const std::vector<int> refused = MutantsRefused(
        proofs, [](size_t i, const std::string &gate) { return ParityMutant("top", kForms[i].ports, gate); });
    for (size_t i = 0; i < proofs.size(); i++) EXPECT_TRUE(refused[i]) << "mutant of " << kForms[i].name << " proven equal";
}

// The cells of the merges: a sparse case of many table entries decodes its value into
// one-hot selects unless veri_case_statement_use_mux is off; a unique chain of exclusive
// comparisons is one selector, not a chain of multiplexers.
TEST(Hdlx2ElaborateEventLoops, OneHotMergeCells)
{
    struct Case {
        const char *name;
        const char *body;
        std::vector<std::string> extra;
        std::vector<std::string> present, absent;
    };
    const char *const sparse =
        "(input clk, input [7:0] a, output logic [3:0] y);\n  always_ff @(posedge clk) case (a) 8'd3: y <= 4'd1; 8'd17, 8'd128: "
        "y <= y + 4'd1; 8'd200: y <= ~y; default: y <= y; endcase";
    const char *const unique_chain = "(input [1:0] s, input [3:0] a, output logic [3:0] y);\n  always_comb begin y = 4'd7;\n"
                                     "    unique if (s == 0) y = a; else if (s == 1) y = ~a; else if (s == 2) y = a ^ 4'd5; end";
    const Case cases[] = {
        {"sparse_decoded", sparse, {}, {"cell OPER_DECODER 1", "cell OPER_SELECTOR 4"}, {"OPER_NTO1_MUX"}},
        {"sparse_as_selector", sparse, {"--set", "veri_case_statement_use_mux=0"}, {"cell OPER_NTO1_MUX 4"},
         {"OPER_DECODER"}},
        {"unique_chain", unique_chain, {}, {"cell OPER_SELECTOR 4"}, {"PRIM_MUX"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("cells.sv");
        const std::string output = TempPath("cells_net.v");
        WriteText(path, std::string("module m") + c.body + "\nendmodule\n");
        std::vector<std::string> extra = {"-m", "sv2017", "--stats"};
        extra.insert(extra.end(), c.extra.begin(), c.extra.end());
        const ToolRun run = RunElaborate(path, "m", output, extra);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out << run.err;
        for (const std::string &p : c.present) EXPECT_NE(run.out.find(p), std::string::npos) << c.name << "\n" << run.out;
        for (const std::string &a : c.absent) EXPECT_EQ(run.out.find(a), std::string::npos) << c.name << "\n" << run.out;
    }
}

// Long chains merged under one-hot selects: a unique if chain of 9,000 comparisons and a
// case of 9,000 items that are no constants elaborate, twice to the same file.
TEST(Hdlx2ElaborateEventLoops, LongOneHotChains)
{
    constexpr int kChain = 9000;
    std::string unique_chain = "always_comb begin\n    y = 4'd0;\n    unique if (s == 0) y = a;\n";
    for (int i = 1; i < kChain; i++)
        unique_chain += "    else if (s == " + std::to_string(i) + ") y = a ^ 4'd" + std::to_string(i % 16) + ";\n";
    unique_chain += "  end";
    std::string items = "always_comb begin\n    y = 4'd0;\n    case (1'b1)\n";
    for (int i = 0; i < kChain; i++)
        items += "      s[" + std::to_string(i % 16) + "] ^ a[" + std::to_string(i % 4) + "]: y = a ^ 4'd" +
                 std::to_string(i % 16) + ";\n";
    items += "    endcase\n  end";
    for (const std::string &body : {unique_chain, items}) {
        const std::string path = TempPath("chain.sv");
        WriteText(path, "module m(input [15:0] s, input [3:0] a, output logic [3:0] y);\n  " + body + "\nendmodule\n");
        const std::string first = TempPath("chain1.v"), second = TempPath("chain2.v");
        const ToolRun run = RunElaborate(path, "m", first, {"-m", "sv2017"});
        ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
        ASSERT_EQ(RunElaborate(path, "m", second, {"-m", "sv2017"}).status, 0);
        const std::string text = ReadFile(first);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text, ReadFile(second));
    }
}

// What cannot be built is refused; a limit reached stops the elaboration; an index out of
// range in an iteration that may not run warns, in one that runs it stays an error.
TEST(Hdlx2ElaborateEventLoops, RefusalsAndLimits)
{
    struct Case {
        const char *name;
        const char *body;
        std::vector<std::string> extra;
        const char *message;  // shown
        bool fails;
        unsigned errors = 0;  // the number of errors, when checked
    };
    const char *const several_events = "multiple event control statements is not supported for synthesis (VERI-1279)";
    const char *const iff_refused = "an iff condition of an event is not yet supported for synthesis (VERI-1333)";
    const Case cases[] = {
        {"iff_on_reset_edge",
         "logic [3:0] q; wire clk, rst_n, en; wire [3:0] d;\n"
         "  always_ff @(posedge clk or negedge rst_n iff en) if (!rst_n) q <= 0; else q <= d;",
         {}, "an iff condition on the edge of an asynchronous control is not yet supported for synthesis (VERI-1333)", true},
        {"iff_on_level", "logic q; wire a, b; always @(a iff b) q = a;", {}, iff_refused, true},
        {"iff_in_initial", "logic q; wire clk, gnt; initial begin @(posedge clk iff gnt) q = 1'b0; end", {},
         "compiling module 'm'", false},
        {"iff_in_initial_bad_condition",
         "logic q; wire clk; wire [3:0] g; initial begin @(posedge clk iff g[5]) q = 1'b0; end", {},
         "index 5 is out of range [3:0] for 'g' (VERI-1216)", true},
        {"iff_before_asynchronous_control",
         "logic [3:0] q, t; wire clk, rst_n, en; wire [3:0] d;\n"
         "  always @(posedge clk iff en or negedge rst_n) begin t = d; if (!rst_n) q <= 0; else q <= t; end",
         {}, "an iff condition of an event outside an asynchronous control is not yet supported for synthesis (VERI-1333)",
         true},
        {"iff_with_level_term", "logic q; wire clk, en, d; always @(posedge clk iff en or d) q <= d;", {},
         "an iff condition of an event outside an asynchronous control", true},
        // A process that waits on some paths only (else it would loop at once) has no clock.
        {"iff_nested_in_block",
         "logic [3:0] q; wire clk, en; wire [3:0] d;\n  always begin if (d[0]) @(posedge clk iff en) q <= d; end", {},
         "an event control inside another statement of its process is not yet supported for synthesis (VERI-1333)",
         true},
        {"iff_nested_without_statement",
         "logic [3:0] q; wire clk, en; wire [3:0] d;\n  always begin if (d[0]) @(posedge clk iff en); q <= d; end", {},
         "an event control inside another statement of its process", true},
        {"edge_nested_without_statement",
         "logic [3:0] q; wire clk; wire [3:0] d;\n  always begin if (d[0]) @(posedge clk); q <= d; end", {},
         "an event control inside another statement of its process", true},
        {"edge_nested_with_statement",
         "logic [3:0] q; wire clk; wire [3:0] d;\n  always begin if (d[0]) @(posedge clk) q <= d; end", {},
         "an event control inside another statement of its process", true},
        {"edge_in_loop",
         "logic [3:0] q; wire clk; wire [3:0] d;\n  always begin repeat (2) @(posedge clk); q <= d; end", {},
         "an event control inside another statement of its process", true},
        {"iff_tail_outside_asynchronous_control",
         "logic [3:0] q, t; wire clk, rst_n, en; wire [3:0] d;\n"
         "  always begin @(posedge clk iff en or negedge rst_n) if (!rst_n) q <= 0; else q <= d; t <= d; end", {},
         "an iff condition of an event outside an asynchronous control", true},
        {"iff_on_repeated_edge_of_other_kind",
         "logic q; wire clk, en, d; always @(posedge clk or negedge clk iff en) q <= d;", {},
         "an iff condition on a repeated edge is not yet supported for synthesis (VERI-1333)", true},
        // A second event control of a process is one error (its clock is no clock read as data).
        {"events_in_sequence", "logic q; wire clk, d;\n  always begin @(posedge clk) q <= d; @(posedge clk) q <= ~d; end",
         {}, several_events, true, 1},
        {"events_of_both_edges_in_sequence",
         "logic [1:0] q; wire clk, d;\n  always begin @(posedge clk) q <= {d, d}; @(negedge clk) q <= {d, ~d}; end", {},
         several_events, true, 1},
        {"signal_bound_past_array",
         "logic y; wire [3:0] n; wire [7:0] v;\n  always_comb begin y = 0; for (int unsigned i = 0; i < n; i++) y ^= v[i]; end",
         {}, "WARNING: index 8 is out of range [7:0] for 'v' (VERI-1216)", false},
        {"while_bound_past_array",
         "logic y; wire [3:0] n; wire [7:0] v; int i;\n"
         "  always_comb begin y = 0; i = 0; while (i < n) begin y ^= v[i]; i++; end end",
         {}, "WARNING: index 8 is out of range [7:0] for 'v' (VERI-1216)", false},
        {"constant_bound_past_array",
         "logic y; wire [7:0] v;\n  always_comb begin y = 0; for (int i = 0; i < 9; i++) y ^= v[i]; end", {},
         "ERROR: index 8 is out of range [7:0] for 'v' (VERI-1216)", true},
        {"bound_beyond_nonconstant_limit",
         "logic [15:0] y; wire [8:0] s;\n"
         "  always_comb begin y = 0; for (int unsigned k = 257; k < s; k++) y += 1; end",
         {}, "non-constant loop count limit 250 exceeded (VERI-2568)", true},
        {"bound_within_raised_limit",
         "logic [15:0] y; wire [8:0] s;\n"
         "  always_comb begin y = 0; for (int unsigned k = 257; k < s; k++) y += 1; end",
         {"--set", "veri_nonconst_loop_limit=300"}, "compiling module 'm'", false},
        {"repeat_count_beyond_nonconstant_limit",
         "logic [3:0] y; wire [8:0] n; wire [3:0] a;\n  always_comb begin y = 0; repeat (n) y = y + a; end", {},
         "non-constant loop count limit 250 exceeded (VERI-2568)", true},
        {"clog2_of_signal", "wire [7:0] a; wire [3:0] y; function automatic int f(input int w); return $clog2(w); "
         "endfunction\n  assign y = f(a);",
         {}, "non constant math functions is not supported for synthesis", true},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("form.sv");
        const std::string output = TempPath("form_net.v");
        std::remove(output.c_str());
        WriteText(path, std::string("module m;\n  ") + c.body + "\nendmodule\n");
        std::vector<std::string> extra = {"-m", "sv2017"};
        extra.insert(extra.end(), c.extra.begin(), c.extra.end());
        const ToolRun run = RunElaborate(path, "m", output, extra);
        const std::string all = run.out + run.err;
        EXPECT_NE(all.find(c.message), std::string::npos) << c.name << "\n" << all;
        EXPECT_EQ(run.status, c.fails ? 1 : 0) << c.name << "\n" << all;
        if (!c.fails) {
            EXPECT_EQ(all.find("ERROR"), std::string::npos) << c.name << "\n" << all;
        }
        if (c.errors) {
            EXPECT_EQ(CountOf(all, "ERROR"), c.errors) << c.name << "\n" << all;
        }
        EXPECT_EQ(ReadFile(output).empty(), c.fails) << c.name;
    }
}

} // namespace
