// State registers encoded one-hot (the project's ONEHOT_STATE_MACHINES switch), through
// `hdlx2 --elaborate -o --stats`: Yosys proves each netlist equal to its source over 20
// cycles from a reset in the first (the encodings differ, so the registers cannot be matched
// by name), a mutant of each is refused; the state machines that --stats and the netlist's
// comments report, and the registers kept as they are where their value is used as a number.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

constexpr const char *kPorts = "input clk, input rst_n, input [1:0] a, output logic [1:0] y";

struct FsmDesign {
    const char *name;
    const char *body;
    // The --stats lines of the state machines, in order ("" when none is made).
    const char *machines;
    std::vector<std::string> options = {};
};

// A three-state register whose use is given: an ordinary one-hot machine unless the use
// reads its value as a number.
std::string ThreeStates(const char *declaration_attributes, const char *use)
{
    return std::string("typedef enum logic [1:0] {S0, S1, S2} st_t;\n  ") + declaration_attributes +
           "st_t state;\n"
           "  always_ff @(posedge clk or negedge rst_n)\n"
           "    if (!rst_n) state <= S0;\n"
           "    else case (state)\n"
           "      S0: if (a[0]) state <= S1;\n"
           "      S1: state <= S2;\n"
           "      S2: if (a[1]) state <= S0;\n"
           "    endcase\n  " +
           use;
}

const char *const kTwoProcesses =
    "typedef enum logic [1:0] {IDLE, RUN, WAIT, DONE} st_t;\n"
    "  st_t state, next;\n"
    "  always_ff @(posedge clk or negedge rst_n)\n"
    "    if (!rst_n) state <= IDLE; else state <= next;\n"
    "  always_comb begin\n"
    "    next = state;\n"
    "    case (state)\n"
    "      IDLE: if (a[0]) next = RUN;\n"
    "      RUN: if (a[1]) next = WAIT; else if (a[0]) next = DONE;\n"
    "      WAIT: next = DONE;\n"
    "      DONE: next = IDLE;\n"
    "    endcase\n"
    "  end\n"
    "  assign y = {state == RUN || state == WAIT, state != DONE};";

std::vector<FsmDesign> Designs()
{
    static const std::string base = ThreeStates("", "assign y = {state == S1, state != S2};");
    static const std::string to_output = ThreeStates("", "assign y = state;");
    static const std::string with_input = ThreeStates("", "assign y = {state == a, 1'b0};");
    static const std::string bit_read = ThreeStates("", "assign y = {state[1], state == S0};");
    static const std::string arithmetic = ThreeStates("", "assign y = state + 2'd1;");
    static const std::string ordering = ThreeStates("", "assign y = {state < S2, state == S1};");
    static const std::string no_fsm = ThreeStates("(* nofsm *) ", "assign y = {state == S1, state != S2};");
    static const std::string argument =
        ThreeStates("", "function automatic [1:0] f(input [1:0] v); f = v ^ 2'd1; endfunction\n"
                        "  assign y = f(state);");
    static const std::string choice_of_input =
        ThreeStates("", "reg [1:0] other;\n  always_ff @(posedge clk) other <= a[0] ? 2'd1 : a;\n"
                        "  assign y = {other == 2'd1, state == S2};");
    return {
        {"fsm_two_processes", kTwoProcesses, "fsm state 4\n"},
        // The same under word-level registers: the states stay single flip-flops.
        {"fsm_two_processes_wide", kTwoProcesses, "fsm state 4\n", {"--set", "db_infer_wide_operators=1"}},
        // Sparse codes of parameters, a synchronous reset, a case with a default that no
        // state reaches, an output decoded by a case of the states.
        {"fsm_sparse_sync_reset",
         "localparam [2:0] A = 3'd0, B = 3'd3, C = 3'd5;\n"
         "  reg [2:0] st;\n"
         "  always @(posedge clk)\n"
         "    if (!rst_n) st <= A;\n"
         "    else case (st)\n"
         "      A: if (a[0]) st <= B;\n"
         "      B: if (a[1]) st <= C; else st <= A;\n"
         "      C: st <= A;\n"
         "      default: st <= A;\n"
         "    endcase\n"
         "  always_comb case (st) A: y = 2'd1; B: y = 2'd2; default: y = 2'd3; endcase",
         "fsm st 3\n"},
        // Literals of given values, a unique case over all states without default, registered
        // outputs, a comparison with a value the register never holds.
        {"fsm_given_codes",
         "enum logic [1:0] {S0 = 2'd2, S1 = 2'd0, S2 = 2'd3} s;\n"
         "  always_ff @(posedge clk or negedge rst_n)\n"
         "    if (!rst_n) begin s <= S0; y <= 2'd0; end\n"
         "    else unique case (s)\n"
         "      S0: begin if (a == 2'd3) s <= S1; y <= 2'd1; end\n"
         "      S1: begin s <= S2; y <= a; end\n"
         "      S2: begin if (a[0]) s <= S0; y <= {s === S2, s == 2'd1}; end\n"
         "    endcase",
         "fsm s 3\n"},
        // Three variables sharing their states: the next state, the state and the state
        // before it; two machines.
        {"fsm_shared_states",
         "typedef enum logic [1:0] {A, B, C} t;\n"
         "  t cur, nxt, prev;\n"
         "  always_comb begin\n"
         "    nxt = cur;\n"
         "    if (cur == A && a[0]) nxt = B;\n"
         "    else if (cur == B) begin if (a[1]) nxt = C; else nxt = A; end\n"
         "    else if (cur == C) nxt = A;\n"
         "  end\n"
         "  always_ff @(posedge clk or negedge rst_n)\n"
         "    if (!rst_n) begin cur <= A; prev <= C; end else begin cur <= nxt; prev <= cur; end\n"
         "  assign y = {prev == B, cur == C};",
         "fsm cur 3\nfsm prev 3\n"},
        // An enumeration of the default base type (a signed 32-bit int).
        {"fsm_int_enumeration",
         "enum {RED, GREEN, BLUE} light;\n"
         "  always_ff @(posedge clk)\n"
         "    if (!rst_n) light <= RED;\n"
         "    else if (a[0]) case (light) RED: light <= GREEN; GREEN: light <= BLUE; default: light <= RED; endcase\n"
         "  assign y = {light == GREEN, light != RED};",
         "fsm light 3\n"},
        {"fsm_three_states", base.c_str(), "fsm state 3\n"},
        // Choices (?:) between states, nested, and a state kept through a choice.
        {"fsm_choices",
         "typedef enum logic [1:0] {S0, S1, S2} st_t;\n"
         "  st_t state, other;\n"
         "  always_ff @(posedge clk or negedge rst_n)\n"
         "    if (!rst_n) state <= S0;\n"
         "    else case (state)\n"
         "      S0: state <= a[0] ? S1 : S0;\n"
         "      S1: state <= a[1] ? (a[0] ? S2 : S0) : state;\n"
         "      S2: state <= a == 2'd3 ? S0 : S2;\n"
         "    endcase\n"
         "  always_ff @(posedge clk) other <= a[0] ? S1 : S2;\n"
         "  assign y = {state == S1, state != S2 && other == S1};",
         "fsm state 3\nfsm other 2\n"},
        // No reset: the declaration's initial value is the power-up state.
        {"fsm_initial_value",
         "typedef enum logic [1:0] {S0, S1, S2} st_t;\n"
         "  st_t state = S1;\n"
         "  always_ff @(posedge clk)\n"
         "    case (state)\n"
         "      S0: if (a[0]) state <= S1;\n"
         "      S1: state <= S2;\n"
         "      S2: if (a[1]) state <= S0;\n"
         "    endcase\n"
         "  assign y = {state == S1, state != S2};",
         "fsm state 3\n"},
        // The next state given by a continuous assignment, to a variable or to a wire.
        {"fsm_continuous_next",
         "typedef enum logic [1:0] {IDLE, RUN, WAIT, DONE} st_t;\n"
         "  st_t state, next;\n"
         "  always_ff @(posedge clk or negedge rst_n)\n"
         "    if (!rst_n) state <= IDLE; else state <= next;\n"
         "  assign next = state == IDLE ? (a[0] ? RUN : IDLE) : state == RUN ? (a[1] ? WAIT : DONE)\n"
         "              : state == WAIT ? DONE : IDLE;\n"
         "  assign y = {state == RUN || state == WAIT, state != DONE};",
         "fsm state 4\n"},
        {"fsm_wire_next",
         "localparam [2:0] A = 3'd1, B = 3'd2, C = 3'd4;\n"
         "  reg [2:0] st;\n"
         "  wire [2:0] nx;\n"
         "  assign nx = st == A ? (a[0] ? B : A) : st == B ? C : (a[1] ? A : st);\n"
         "  always @(posedge clk) if (!rst_n) st <= A; else st <= nx;\n"
         "  assign y = {st == C, st != B};",
         "fsm st 3\n"},
        // Registers declared in generate blocks: one machine per branch taken and per loop
        // iteration, named by the block's path; one read by a dotted name from another block
        // keeps its encoding.
        {"fsm_generate_if",
         "typedef enum logic [1:0] {IDLE, RUN, WAIT, DONE} st_t;\n"
         "  if (1) begin : g\n"
         "    st_t state, next;\n"
         "    always_ff @(posedge clk or negedge rst_n)\n"
         "      if (!rst_n) state <= IDLE; else state <= next;\n"
         "    always_comb begin\n"
         "      next = state;\n"
         "      case (state)\n"
         "        IDLE: if (a[0]) next = RUN;\n"
         "        RUN: if (a[1]) next = WAIT; else if (a[0]) next = DONE;\n"
         "        WAIT: next = DONE;\n"
         "        DONE: next = IDLE;\n"
         "      endcase\n"
         "    end\n"
         "    assign y = {state == RUN || state == WAIT, state != DONE};\n"
         "  end",
         "fsm g.state 4\n"},
        {"fsm_generate_loop",
         "for (genvar i = 0; i < 2; i++) begin : g\n"
         "    reg [1:0] st;\n"
         "    always_ff @(posedge clk or negedge rst_n)\n"
         "      if (!rst_n) st <= 2'd0;\n"
         "      else case (st) 2'd0: if (a[i]) st <= 2'd1; 2'd1: st <= 2'd3; default: st <= 2'd0; endcase\n"
         "    assign y[i] = st == 2'd1 || (i == 1 && c.k == 2'd2);\n"
         "  end\n"
         "  if (1) begin : c\n"
         "    reg [1:0] k;\n"
         "    always_ff @(posedge clk) if (!rst_n) k <= 2'd0; else if (a[0]) k <= k == 2'd0 ? 2'd2 : 2'd0;\n"
         "  end",
         "fsm g[0].st 3\nfsm g[1].st 3\n"},
        // A state type declared in the block itself: its literals have one value each, as the
        // unit's would; literals counted from a genvar differ from iteration to iteration and
        // keep the register as it is.
        {"fsm_block_typed_states",
         "if (1) begin : g\n"
         "    typedef enum logic [1:0] {IDLE, RUN, WAIT, DONE} st_t;\n"
         "    st_t state;\n"
         "    always_ff @(posedge clk or negedge rst_n)\n"
         "      if (!rst_n) state <= IDLE;\n"
         "      else case (state) IDLE: if (a[0]) state <= RUN; RUN: state <= a[1] ? WAIT : DONE;\n"
         "                        WAIT: state <= DONE; DONE: state <= IDLE; endcase\n"
         "    assign y = {state == RUN || state == WAIT, state != DONE};\n"
         "  end",
         "fsm g.state 4\n"},
        {"kept_states_counted_from_a_genvar",
         "for (genvar i = 0; i < 2; i++) begin : g\n"
         "    typedef enum logic [1:0] {S0 = i, S1, S2} st_t;\n"
         "    st_t st;\n"
         "    always_ff @(posedge clk or negedge rst_n)\n"
         "      if (!rst_n) st <= S0;\n"
         "      else case (st) S0: if (a[i]) st <= S1; S1: st <= S2; default: st <= S0; endcase\n"
         "    assign y[i] = st == S2;\n"
         "  end",
         ""},
        // Constants the register's width cannot hold (cut to its width): kept as it is.
        {"kept_too_small",
         "reg [1:0] st;\n"
         "  always @(posedge clk)\n"
         "    if (!rst_n) st <= 2'd0;\n"
         "    else if (a[0]) st <= 2'd1;\n"
         "    else if (a[1]) st <= 3'd6;\n"
         "  assign y = {st == 2'd1, st == 2'd2};",
         ""},
        // Uses that read the value as a number keep the register's own encoding.
        {"kept_read_by_output", to_output.c_str(), ""},
        {"kept_compared_with_input", with_input.c_str(), ""},
        {"kept_bit_read", bit_read.c_str(), ""},
        {"kept_arithmetic", arithmetic.c_str(), ""},
        {"kept_ordering", ordering.c_str(), ""},
        {"kept_nofsm", no_fsm.c_str(), ""},
        {"kept_argument", argument.c_str(), ""},
        // A fill literal ('1) takes the width it meets: its code is no number of its own.
        {"kept_fill_literal",
         "reg [1:0] st;\n"
         "  always @(posedge clk)\n"
         "    if (!rst_n) st <= 2'd0;\n"
         "    else if (a[0]) st <= '1;\n"
         "    else if (a[1]) st <= 2'd1;\n"
         "  assign y = {st == 2'd3, st == 2'd1};",
         ""},
        // An unknown bit above the register's width is cut off: the value assigned is defined.
        {"kept_unknown_bit_cut_off",
         "reg [1:0] st;\n"
         "  always @(posedge clk)\n"
         "    if (!rst_n) st <= 2'd0;\n"
         "    else if (a[0]) st <= 3'bx01;\n"
         "    else if (a[1]) st <= 2'd2;\n"
         "  assign y = {st == 2'd1, st == 2'd2};",
         ""},
        // Compared with the index of a generate loop (a value per iteration): kept, quietly.
        {"kept_generate_index",
         "reg [1:0] st;\n"
         "  always @(posedge clk)\n"
         "    if (!rst_n) st <= 2'd0;\n"
         "    else if (a[0]) st <= 2'd2;\n"
         "    else st <= 2'd1;\n"
         "  genvar g;\n"
         "  generate for (g = 1; g < 3; g = g + 1) begin : hit\n"
         "    assign y[g - 1] = st == g;\n"
         "  end endgenerate",
         ""},
        // A choice of an input's value: only the register that takes it is kept.
        {"kept_choice_of_input", choice_of_input.c_str(), "fsm state 3\n"},
    };
}

// The --stats lines of the state machines in a run's output.
std::string MachineLines(const std::string &out)
{
    std::string lines;
    size_t at = 0;
    while ((at = out.find("fsm ", at)) != std::string::npos) {
        const size_t end = out.find('\n', at);
        if (at == 0 || out[at - 1] == '\n') lines += out.substr(at, end - at) + "\n";
        at = end == std::string::npos ? out.size() : end;
    }
    return lines;
}

std::string OnehotProject(const ToolDir &dir, bool on)
{
    const std::string file = dir.File(on ? "onehot.txt" : "binary.txt");
    WriteFile(file, std::string("ONEHOT_STATE_MACHINES = ") + (on ? "ON" : "OFF") + "\n");
    return file;
}

TEST(ElaborateFsm, StateRegistersProvenAndMutantsRefused)
{
    ToolDir dir;
    const std::string project = OnehotProject(dir, true);
    const std::vector<FsmDesign> designs = Designs();
    std::vector<ProofDesign> proofs;
    for (const FsmDesign &d : designs) {
        const std::string source = ModuleText("top", kPorts, d.body);
        std::vector<std::string> options = {"--project", project};
        options.insert(options.end(), d.options.begin(), d.options.end());
        proofs.push_back({d.name, source, source, true, options, "rst_n 0"});
    }
    const std::vector<EquivCase> proven = ElaborateAndProve(dir, proofs);
    const std::vector<int> refused = MutantsRefused(
        proven, [&](size_t, const std::string &gate) { return ParityMutant("top", kPorts, gate); });
    for (size_t i = 0; i < designs.size(); i++) EXPECT_TRUE(refused[i]) << "mutant of " << designs[i].name << " proven";
    for (size_t i = 0; i < designs.size(); i++) {
        std::vector<std::string> options = proofs[i].options;
        options.push_back("--stats");
        const ToolRun run = RunElaborate(dir.File(std::string(designs[i].name) + ".sv"), "top", "", options);
        EXPECT_EQ(designs[i].machines, MachineLines(run.out)) << designs[i].name << "\n" << run.out << run.err;
    }
}

// A state machine's registers: one flip-flop per state, no multiplexer of state codes left,
// the codes in the netlist's record; without the switch the register keeps its two bits.
TEST(ElaborateFsm, RegistersAndRecords)
{
    ToolDir dir;
    const std::string source = dir.File("top.sv"), net = dir.File("net.v");
    WriteFile(source, ModuleText("top", kPorts, kTwoProcesses));
    struct Row {
        bool on;
        const char *cells;  // the flip-flop line of --stats
        const char *machines;
    };
    const Row rows[] = {{true, "cell PRIM_DFFRS 4\n", "fsm state 4\n"}, {false, "cell PRIM_DFFRS 2\n", ""}};
    for (const Row &row : rows) {
        const ToolRun run = RunElaborate(source, "top", net, {"--project", OnehotProject(dir, row.on), "--stats"});
        ASSERT_EQ(0, run.status) << run.err;
        EXPECT_NE(std::string::npos, run.out.find(row.cells)) << run.out;
        EXPECT_EQ(row.machines, MachineLines(run.out)) << run.out;
        const std::string text = ReadFile(net);
        EXPECT_EQ(row.on ? 1u : 0u, CountOf(text, "Recognized state machine state")) << text;
        for (const char *code : {"\"00\"   //   IDLE", "\"01\"   //   RUN", "\"10\"   //   WAIT", "\"11\"   //   DONE"})
            EXPECT_EQ(row.on ? 1u : 0u, CountOf(text, code)) << code << "\n" << text;
        EXPECT_EQ(row.on ? 1u : 0u, CountOf(text, "Reset state : IDLE")) << text;
    }
}

// A register that another unit names (through the instance, or by an instance a bind
// directive puts into the unit) keeps its own encoding: what the other unit sees is its two
// bits.
TEST(ElaborateFsm, NamesUsedOutsideTheUnitKeepTheirEncoding)
{
    const std::string child = ModuleText("child", kPorts, ThreeStates("", "assign y = {state == S1, state != S2};").c_str());
    struct Row {
        const char *name;
        std::string source;
        const char *top;
        const char *expected;  // a text of the written netlist
    };
    const Row rows[] = {
        {"read_through_instance",
         child + "module top(input clk, input rst_n, input [1:0] a, output [1:0] y, output [1:0] z);\n"
                 "  child u(.clk(clk), .rst_n(rst_n), .a(a), .y(y));\n"
                 "  assign z = u.state;\n"
                 "endmodule\n",
         "top", "output [1:0]state;"},
        {"bound_instance",
         child + "module watch(input [1:0] s, output w);\n  assign w = s[0];\nendmodule\n"
                 "bind child watch u_watch(.s(state), .w());\n",
         "child", "watch u_watch (.s(state));"},
    };
    for (const Row &row : rows) {
        ToolDir dir;
        const std::string source = dir.File("top.sv"), net = dir.File("net.v");
        WriteFile(source, row.source);
        const ToolRun run = RunElaborate(source, row.top, net, {"--project", OnehotProject(dir, true), "--stats"});
        ASSERT_EQ(0, run.status) << row.name << "\n" << run.err << run.out;
        EXPECT_EQ("", MachineLines(run.out)) << row.name << "\n" << run.out;
        const std::string text = ReadFile(net);
        EXPECT_EQ(0u, CountOf(text, "Recognized state machine")) << row.name << "\n" << text;
        EXPECT_EQ(1u, CountOf(text, row.expected)) << row.name << "\n" << text;
    }
}

// The messages of a case over a state register speak of the source's values, with the
// register encoded one-hot as without: three of four codes are no full case, an item given
// twice makes a unique case's items match.
TEST(ElaborateFsm, CaseMessagesSpeakOfTheSource)
{
    struct Row {
        const char *name;
        const char *items;     // the case over state, in the three-state machine
        const char *message;   // present as often either way
        unsigned count = 1;
        bool int_codes = false;  // an enumeration of 32-bit codes, too many to count
    };
    const Row rows[] = {
        {"unique_not_full", "unique case (state) S0: y = 2'd1; S1: y = 2'd2; S2: y = 2'd3; endcase",
         "unique/priority if/case is not full"},
        {"priority_not_full", "priority case (state) S0: y = 2'd1; S1: y = 2'd2; S2: y = 2'd3; endcase",
         "unique/priority if/case is not full"},
        {"unique_matching", "unique case (state) S0: y = 2'd1; S1, S0: y = 2'd2; default: y = 2'd3; endcase",
         "'unique if/case' has matching case items"},
        {"full_case_pragma",
         "case (state) // synopsys full_case\n      S0: y = 2'd1; S1: y = 2'd2; S2: y = 2'd3;\n    endcase",
         "synthesis - simulation differences may occur when using full_case directive"},
        {"unique_int_codes", "unique case (state) S0: y = 2'd1; S1: y = 2'd2; S2: y = 2'd3; endcase",
         "unique/priority if/case is not full", 0, true},
    };
    for (const Row &row : rows) {
        ToolDir dir;
        const std::string source = dir.File("top.sv");
        std::string body = ThreeStates("", (std::string("always_comb ") + row.items).c_str());
        if (row.int_codes) body.replace(body.find("enum logic [1:0]"), 16, "enum");
        WriteFile(source, ModuleText("top", kPorts, body.c_str()));
        for (const bool on : {true, false}) {
            const ToolRun run = RunElaborate(source, "top", "", {"--project", OnehotProject(dir, on), "--stats"});
            ASSERT_EQ(0, run.status) << row.name << "\n" << run.err << run.out;
            EXPECT_EQ(on ? "fsm state 3\n" : "", MachineLines(run.out)) << row.name << "\n" << run.out;
            EXPECT_EQ(row.count, CountOf(run.out + run.err, row.message)) << row.name << (on ? " one-hot\n" : "\n") << run.out << run.err;
        }
    }
}

// A register assigned constants its width cannot hold keeps its encoding and says why, once:
// of all its states when their number does not fit the width, else of the last such state
// (read as a 32-bit number). Without the switch nothing is said.
TEST(ElaborateFsm, TooSmallRegistersSayWhy)
{
    struct Row {
        const char *name;
        const char *assignments;  // under the reset's else, to reg [1:0] st
        const char *message;      // "" when none
        const char *machines = "";  // with the switch
    };
    const char *const all = "variable 'st' is too small to store all FSM states. FSM not extracted (VERI-1193)";
    const Row rows[] = {
        {"one_state_too_wide", "if (a[0]) st <= 2'd1; else if (a[1]) st <= 3'd4; else st <= 2'd2;",
         "variable 'st' is too small to store FSM state 4; FSM not extracted (VERI-1213)"},
        {"last_state_named", "if (a[0]) st <= 3'd5; else if (a[1]) st <= 3'd7; else st <= 2'd2;",
         "variable 'st' is too small to store FSM state 7; FSM not extracted (VERI-1213)"},
        {"state_of_32_bits", "if (a[0]) st <= 2'd1; else st <= 32'hffff_fffc;",
         "variable 'st' is too small to store FSM state -4; FSM not extracted (VERI-1213)"},
        {"too_many_states",
         "case (a) 0: st <= 1; 1: st <= 2; 2: st <= 3; default: st <= 4; endcase", all},
        {"fitting_states", "if (a[0]) st <= 2'd1; else if (a[1]) st <= 3'd3; else st <= 2'd2;", "", "fsm st 4\n"},
        // A register kept for another reason (an input assigned) says nothing of its states.
        {"kept_otherwise", "if (a[0]) st <= 3'd4; else st <= a;", ""},
    };
    for (const Row &row : rows) {
        ToolDir dir;
        const std::string source = dir.File("top.sv");
        const std::string body = std::string("reg [1:0] st;\n  always @(posedge clk)\n    if (!rst_n) st <= 2'd0;\n    else ") +
                                 row.assignments + "\n  assign y = {st == 2'd1, st == 2'd2};";
        WriteFile(source, ModuleText("top", kPorts, body.c_str()));
        for (const bool on : {true, false}) {
            const ToolRun run = RunElaborate(source, "top", "", {"--project", OnehotProject(dir, on), "--stats"});
            ASSERT_EQ(0, run.status) << row.name << "\n" << run.err << run.out;
            const std::string all_out = run.out + run.err;
            EXPECT_EQ(on ? row.machines : "", MachineLines(run.out)) << row.name << "\n" << run.out;
            if (*row.message) {
                EXPECT_EQ(on ? 1u : 0u, CountOf(all_out, row.message)) << row.name << "\n" << all_out;
            }
            EXPECT_EQ(on && *row.message ? 1u : 0u, CountOf(all_out, "too small to store"))
                << row.name << (on ? " one-hot\n" : "\n") << all_out;
        }
    }
}

} // namespace
