// Processes as real designs write them, through `hdlx2 --elaborate -o`: jumps out of loops,
// blocks and subprograms (break, continue, disable, return) under constant and signal bounds,
// non-blocking writes to parts chosen by signals inside loops, subprograms that read the
// unit's variables under @* and always_comb. Yosys proves each netlist equal to a reference
// written without those forms (it reads neither jumps nor some of the calls); a mutant of
// each is refused.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const ModuleDesign kJumps[] = {
    // A disable of the process's own named block leaves the loop and the block.
    {"disable_process_block", "input [15:0] a, output logic [3:0] y", false,
     "always_comb begin : scan\n    y = 4'd15;\n    for (int i = 0; i < 16; i++) if (a[i]) begin y = i; disable scan; end\n"
     "  end",
     "integer i;\n  always @* begin\n    y = 4'd15;\n    for (i = 15; i >= 0; i = i - 1) if (a[i]) y = i;\n  end"},
    // A disable of a block in each item of a case over a wide vector, after a part of it is
    // written (the item holds only that part until the jump), under a condition or not.
    {"disable_after_wide_part", "input [3:0] s, input [7:0] a, output logic [95:0] y", false,
     "always_comb begin\n    y = {12{a}};\n    case (s)\n"
     "      4'd0: begin : b0 y[0 +: 2] = a[0 +: 2]; if (a[2]) disable b0; y[1] = ~y[0]; end\n"
     "      4'd1: begin : b1 y[8 +: 2] = a[1 +: 2]; disable b1; y[9] = ~y[8]; end\n"
     "      4'd2: begin : b2 y[16 +: 2] = a[2 +: 2]; if (a[2]) disable b2; y[17] = ~y[16]; end\n"
     "      4'd3: begin : b3 y[24 +: 2] = a[3 +: 2]; disable b3; y[25] = ~y[24]; end\n"
     "      4'd4: begin : b4 y[32 +: 2] = a[4 +: 2]; if (a[2]) disable b4; y[33] = ~y[32]; end\n"
     "      4'd5: begin : b5 y[40 +: 2] = a[5 +: 2]; disable b5; y[41] = ~y[40]; end\n"
     "      4'd6: begin : b6 y[48 +: 2] = a[6 +: 2]; if (a[2]) disable b6; y[49] = ~y[48]; end\n"
     "      4'd7: begin : b7 y[56 +: 2] = a[0 +: 2]; disable b7; y[57] = ~y[56]; end\n"
     "      4'd8: begin : b8 y[64 +: 2] = a[1 +: 2]; if (a[2]) disable b8; y[65] = ~y[64]; end\n"
     "      4'd9: begin : b9 y[72 +: 2] = a[2 +: 2]; disable b9; y[73] = ~y[72]; end\n"
     "      default: y[95] = a[0];\n    endcase\n  end",
     "always @* begin\n    y = {12{a}};\n    case (s)\n"
     "      4'd0: begin y[0 +: 2] = a[0 +: 2]; if (!a[2]) y[1] = ~y[0]; end\n"
     "      4'd1: y[8 +: 2] = a[1 +: 2];\n"
     "      4'd2: begin y[16 +: 2] = a[2 +: 2]; if (!a[2]) y[17] = ~y[16]; end\n"
     "      4'd3: y[24 +: 2] = a[3 +: 2];\n"
     "      4'd4: begin y[32 +: 2] = a[4 +: 2]; if (!a[2]) y[33] = ~y[32]; end\n"
     "      4'd5: y[40 +: 2] = a[5 +: 2];\n"
     "      4'd6: begin y[48 +: 2] = a[6 +: 2]; if (!a[2]) y[49] = ~y[48]; end\n"
     "      4'd7: y[56 +: 2] = a[0 +: 2];\n"
     "      4'd8: begin y[64 +: 2] = a[1 +: 2]; if (!a[2]) y[65] = ~y[64]; end\n"
     "      4'd9: y[72 +: 2] = a[2 +: 2];\n"
     "      default: y[95] = a[0];\n    endcase\n  end"},
    // A disable of the loop body's block goes on with the next iteration.
    {"disable_loop_body", "input [7:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 0;\n    for (int i = 0; i < 8; i++) begin : body\n      if (a[i]) disable body;\n"
     "      y = y + 4'd1;\n    end\n  end",
     "integer i;\n  always @* begin\n    y = 0;\n    for (i = 0; i < 8; i = i + 1) if (!a[i]) y = y + 4'd1;\n  end"},
    // A disable of a block inside a task.
    {"disable_in_task", "input [7:0] a, output logic [3:0] y", false,
     "task automatic scan(input [7:0] v, output [3:0] r);\n    begin : t\n      r = 0;\n"
     "      for (int i = 0; i < 8; i++) begin if (v[i]) disable t; r++; end\n    end\n  endtask\n"
     "  always_comb scan(a, y);",
     "integer i;\n  reg stop;\n  always @* begin\n    y = 0;\n    stop = 0;\n"
     "    for (i = 0; i < 8; i = i + 1) if (!stop) begin if (a[i]) stop = 1; else y = y + 1; end\n  end"},
    // return in a task: before any write, and from inside a loop.
    {"task_return_early", "input [3:0] a, output logic [3:0] y", false,
     "task automatic pick(input [3:0] v, output [3:0] r);\n    r = 4'd0;\n    if (v == 0) return;\n"
     "    r = v + 4'd1;\n  endtask\n  always_comb pick(a, y);",
     "assign y = a == 0 ? 4'd0 : a + 4'd1;"},
    {"task_return_from_loop", "input [7:0] a, output logic [3:0] y", false,
     "task automatic first(input [7:0] v, output [3:0] r);\n    r = 4'd8;\n"
     "    for (int i = 0; i < 8; i++) if (v[i]) begin r = i; return; end\n    r = 4'd9;\n  endtask\n"
     "  always_comb first(a, y);",
     "integer i;\n  always @* begin\n    y = 4'd9;\n    for (i = 7; i >= 0; i = i - 1) if (a[i]) y = i;\n  end"},
    // return from a function inside two loops.
    {"function_return_nested_loops", "input [15:0] a, output logic [4:0] y", false,
     "function automatic [4:0] find(input [15:0] v);\n"
     "    for (int i = 0; i < 4; i++)\n      for (int j = 0; j < 4; j++)\n"
     "        if (v[i*4 + j] && v[j*4 + i]) return {1'b1, i[1:0], j[1:0]};\n    return 5'd0;\n  endfunction\n"
     "  assign y = find(a);",
     "integer i, j;\n  reg f;\n  always @* begin\n    y = 0;\n    f = 0;\n"
     "    for (i = 0; i < 4; i = i + 1) for (j = 0; j < 4; j = j + 1)\n"
     "      if (!f && a[i*4 + j] && a[j*4 + i]) begin y = {1'b1, i[1:0], j[1:0]}; f = 1; end\n  end"},
    // break and continue in loops bound by a signal.
    {"break_signal_bound", "input [2:0] n, input [7:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 0;\n    for (int unsigned i = 0; i < n; i++) begin if (a[i]) break; y++; end\n  end",
     "integer i;\n  reg stop;\n  always @* begin\n    y = 0;\n    stop = 0;\n"
     "    for (i = 0; i < 8; i = i + 1) if (i < n && !stop) begin if (a[i]) stop = 1; else y = y + 1; end\n  end"},
    {"continue_signal_bound", "input [2:0] n, input [7:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 0;\n"
     "    for (int unsigned i = 0; i < n; i++) begin if (!a[i]) continue; y = y + i[3:0]; end\n  end",
     "integer i;\n  always @* begin\n    y = 0;\n    for (i = 0; i < 8; i = i + 1) if (i < n && a[i]) y = y + i;\n  end"},
    // A loop counting down in steps of two to a signal bound.
    {"break_descending_step", "input [2:0] n, input [7:0] a, output logic [3:0] y", false,
     "always_comb begin\n    y = 4'd15;\n"
     "    for (int i = 7; i > int'(n); i -= 2) begin if (a[i]) begin y = i; break; end end\n  end",
     "integer i;\n  reg stop;\n  always @* begin\n    y = 4'd15;\n    stop = 0;\n"
     "    for (i = 7; i > 0; i = i - 2)\n      if (!stop && i > n && a[i]) begin y = i; stop = 1; end\n  end"},
    // break only leaves the inner loop.
    {"break_inner_loop", "input [15:0] a, output logic [4:0] y", false,
     "always_comb begin\n    y = 0;\n"
     "    for (int i = 0; i < 4; i++) for (int j = 0; j < 4; j++) begin if (a[i*4 + j]) break; y++; end\n  end",
     "integer i, j;\n  reg stop;\n  always @* begin\n    y = 0;\n    for (i = 0; i < 4; i = i + 1) begin\n"
     "      stop = 0;\n      for (j = 0; j < 4; j = j + 1) if (!stop) begin if (a[i*4 + j]) stop = 1; else y = y + 1; end\n"
     "    end\n  end"},
    // do-while with continue; while with break in a clocked process.
    {"do_while_continue", "input [3:0] a, output logic [3:0] y", false,
     "always_comb begin\n    int i;\n    y = 0;\n    i = 0;\n"
     "    do begin i++; if (a[i - 1]) continue; y++; end while (i < 4);\n  end",
     "assign y = 4 - (a[0] + a[1] + a[2] + a[3]);"},
    {"while_break_clocked", "input clk, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk) begin\n    int k;\n    k = 0;\n    while (k < 4) begin if (a[k]) break; k++; end\n"
     "    y <= y + k[3:0];\n  end",
     "always @(posedge clk) y <= y + (a[0] ? 4'd0 : a[1] ? 4'd1 : a[2] ? 4'd2 : a[3] ? 4'd3 : 4'd4);"},
    // Non-blocking writes in a loop to bits and parts picked by a signal: each iteration
    // writes the part its index reaches, a later write wins.
    {"nonblocking_signal_index_loop", "input clk, input [1:0] s, input [3:0] a, output logic [15:0] y", true,
     "always_ff @(posedge clk)\n    for (int i = 0; i < 4; i++) if (a[i]) y[s*4 + i] <= ~y[s*4 + i];",
     "always @(posedge clk)\n    case (s)\n      2'd0: y[3:0] <= y[3:0] ^ a;\n      2'd1: y[7:4] <= y[7:4] ^ a;\n"
     "      2'd2: y[11:8] <= y[11:8] ^ a;\n      default: y[15:12] <= y[15:12] ^ a;\n    endcase"},
    {"nonblocking_signal_part_after_loop", "input clk, input [1:0] s, input [3:0] a, output logic [15:0] y", true,
     "always_ff @(posedge clk) begin\n    for (int i = 0; i < 4; i++) y[i*4 +: 4] <= y[i*4 +: 4] + a;\n"
     "    y[s*4 +: 4] <= 4'd0;\n  end",
     "always @(posedge clk) begin\n    y[3:0] <= s == 0 ? 4'd0 : y[3:0] + a;\n    y[7:4] <= s == 1 ? 4'd0 : y[7:4] + a;\n"
     "    y[11:8] <= s == 2 ? 4'd0 : y[11:8] + a;\n    y[15:12] <= s == 3 ? 4'd0 : y[15:12] + a;\n  end"},
    {"nonblocking_signal_base_in_loop", "input clk, input [2:0] s, input [3:0] a, output logic [7:0] y", true,
     "always_ff @(posedge clk)\n    for (int i = 0; i < 2; i++) if (a[i]) y[s + i] <= a[i + 2];",
     "integer i;\n  always @(posedge clk)\n    for (i = 0; i < 8; i = i + 1)\n"
     "      if ((i == s && a[0]) || (i == s + 1 && a[1])) y[i] <= (i == s + 1 && a[1]) ? a[3] : a[2];"},
    // Functions and tasks that read (and a task that writes) the unit's variables.
    {"function_reads_unit_variable", "input [3:0] a, input [3:0] b, output logic [3:0] y", false,
     "function automatic [3:0] mix(input [3:0] p);\n    mix = p ^ b;\n  endfunction\n  always @* y = mix(a) + 4'd1;",
     "assign y = (a ^ b) + 4'd1;"},
    {"task_writes_unit_variable", "input [3:0] a, input [3:0] b, output logic [3:0] y", false,
     "task automatic put(input [3:0] v);\n    y = v | b;\n  endtask\n"
     "  always_comb begin\n    y = 4'd0;\n    if (a[0]) put(a);\n  end",
     "assign y = a[0] ? (a | b) : 4'd0;"},
    // Locals of a named block in a clocked process: written before read, no register.
    {"named_block_local_clocked", "input clk, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk) begin : acc\n    logic [3:0] t;\n    t = a + 4'd1;\n    y <= t ^ y;\n  end",
     "always @(posedge clk) y <= (a + 4'd1) ^ y;"},
};

// Registers and latches of process forms: variables a reset branch leaves alone, latches
// with a clear, temporaries of a clocked process read outside it, variables set by a task an
// initial construct calls, memories written in loops.
const ModuleDesign kStorage[] = {
    // A variable the asynchronous reset does not reset holds while the reset is high.
    {"reset_leaves_variable", "input clk, input rst, input [3:0] a, output [3:0] y", true,
     "logic [1:0] r, k;\n  always @(posedge clk or posedge rst)\n    if (rst) r <= 2'd1;\n"
     "    else begin r <= a[1:0]; k <= a[3:2] ^ r; end\n  assign y = {r, k};",
     "reg [1:0] r, k;\n  always @(posedge clk or posedge rst) if (rst) r <= 2'd1; else r <= a[1:0];\n"
     "  always @(posedge clk) if (!rst) k <= a[3:2] ^ r;\n  assign y = {r, k};"},
    // always_latch with a clear that wins over the enable.
    {"latch_with_clear", "input en, input clr, input [3:0] a, output logic [3:0] y", true,
     "always_latch\n    if (clr) y <= 4'd0;\n    else if (en) y <= a;",
     "always @* if (clr) y = 4'd0; else if (en) y = a;"},
    // A latch of some bits only, the others combinational.
    {"latch_some_bits", "input en, input [3:0] a, output logic [3:0] y", true,
     "always @* begin\n    y[1:0] = a[1:0] ^ a[3:2];\n    if (en) y[3:2] = a[3:2];\n  end",
     "always @* begin\n    y[1:0] = a[1:0] ^ a[3:2];\n    if (en) y[3:2] = a[3:2];\n  end"},
    // A blocking temporary of a clocked process read outside it: a register.
    {"clocked_temporary_read_outside", "input clk, input [3:0] a, output [7:0] y", true,
     "logic [3:0] t, q;\n  always @(posedge clk) begin t = a + q; q <= t; end\n  assign y = {t, q};",
     "reg [3:0] t, q;\n  always @(posedge clk) begin t <= a + q; q <= a + q; end\n  assign y = {t, q};"},
    // A variable that only a task called by an initial construct writes holds the task's
    // value; bits a process drives are that process's registers.
    {"task_in_initial_sets_variable", "input [3:0] a, output [3:0] y", false,
     "logic [3:0] e;\n  task automatic set_e;\n    e = 4'd7;\n  endtask\n  initial set_e;\n  assign y = e ^ a;",
     "assign y = a ^ 4'd7;"},
    {"task_in_initial_some_bits", "input clk, input [3:0] a, output [3:0] y", true,
     "logic [3:0] e;\n  task automatic set_e(input [3:0] v);\n    e = v;\n  endtask\n  initial set_e(4'b1010);\n"
     "  always @(posedge clk) e[0] <= a[0] ^ e[3];\n  assign y = e;",
     "reg e0 = 1'b0;\n  always @(posedge clk) e0 <= ~a[0];\n  assign y = {3'b101, e0};"},
    // A memory written at a signal index in a loop, read at constant words: an index past
    // the last word writes nothing.
    {"memory_words_in_loop", "input clk, input [1:0] s, input [3:0] a, output [7:0] y", true,
     "logic [3:0] m [4];\n  always_ff @(posedge clk) for (int i = 0; i < 2; i++) m[s + i] <= a ^ i;\n"
     "  assign y = {m[3], m[0]};",
     "reg [3:0] m3, m0;\n  always @(posedge clk) begin\n    if (s == 3) m3 <= a; else if (s == 2) m3 <= a ^ 4'd1;\n"
     "    if (s == 0) m0 <= a;\n  end\n  assign y = {m3, m0};"},
};

// Reset and register forms of real code: resets tested by comparison, loops in the reset
// branch, shift registers, swaps through concatenation targets, bits of one vector written by
// several processes, a task writing a register non-blocking.
const ModuleDesign kRegisters[] = {
    {"reset_by_comparison", "input clk, input rst_n, input [3:0] a, output logic [3:0] y", true,
     "always @(negedge rst_n or posedge clk)\n    if (rst_n == 1'b0) y <= 4'd9; else y <= y ^ a;",
     "always @(posedge clk or negedge rst_n) if (!rst_n) y <= 4'd9; else y <= y ^ a;"},
    {"reset_loop_and_signal_write", "input clk, input rst_n, input [1:0] s, input [3:0] a, output [7:0] y", true,
     "logic [1:0] m [4];\n  always_ff @(posedge clk or negedge rst_n)\n"
     "    if (!rst_n) for (int i = 0; i < 4; i++) m[i] <= i[1:0];\n    else m[s] <= a[1:0];\n"
     "  assign y = {m[3], m[2], m[1], m[0]};",
     "reg [1:0] m0, m1, m2, m3;\n  always @(posedge clk or negedge rst_n)\n"
     "    if (!rst_n) begin m0 <= 0; m1 <= 1; m2 <= 2; m3 <= 3; end\n"
     "    else case (s) 0: m0 <= a[1:0]; 1: m1 <= a[1:0]; 2: m2 <= a[1:0]; 3: m3 <= a[1:0]; endcase\n"
     "  assign y = {m3, m2, m1, m0};"},
    {"shift_register_loop", "input clk, input [3:0] a, output [3:0] y", true,
     "logic [3:0] sr [4];\n  always_ff @(posedge clk) begin\n"
     "    for (int i = 3; i > 0; i--) sr[i] <= sr[i - 1];\n    sr[0] <= a;\n  end\n  assign y = sr[3] ^ sr[1];",
     "reg [3:0] s0, s1, s2, s3;\n  always @(posedge clk) begin s3 <= s2; s2 <= s1; s1 <= s0; s0 <= a; end\n"
     "  assign y = s3 ^ s1;"},
    {"swap_through_concatenation", "input clk, input ld, input [3:0] a, output [3:0] y", true,
     "logic [1:0] p, q;\n  always_ff @(posedge clk) if (ld) {p, q} <= a; else {p, q} <= {q, p};\n"
     "  assign y = {p, q};",
     "reg [1:0] p, q;\n  always @(posedge clk) if (ld) begin p <= a[3:2]; q <= a[1:0]; end else begin p <= q; q <= p; end\n"
     "  assign y = {p, q};"},
    {"bits_of_several_processes", "input clk, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk) y[1:0] <= a[1:0] + y[3:2];\n  always_comb y[3:2] = a[3:2] ^ y[1:0];",
     "reg [1:0] lo;\n  assign y = {a[3:2] ^ lo, lo};\n  always @(posedge clk) lo <= a[1:0] + (a[3:2] ^ lo);"},
    {"task_writes_register", "input clk, input [3:0] a, output logic [3:0] y", true,
     "task upd(input [3:0] v);\n    if (v[0]) y <= v; else y <= y + 4'd1;\n  endtask\n  always @(posedge clk) upd(a);",
     "always @(posedge clk) if (a[0]) y <= a; else y <= y + 4'd1;"},
    // A disable of the process's own block from the clocked branch of an asynchronous reset
    // (a round-robin arbiter): the values the jump leaves with are registered.
    {"disable_process_block_after_reset", "input clk, input rst_n, input [3:0] req, output logic [5:0] y", true,
     "logic [3:0] g;\n  logic [1:0] last;\n  always @(posedge clk or negedge rst_n) begin : arb\n"
     "    reg [1:0] idx;\n    if (!rst_n) begin g <= 4'd0; last <= 2'd3; end\n    else begin\n      g <= 4'd0;\n"
     "      for (int k = 1; k <= 4; k++) begin\n        idx = last + k;\n"
     "        if (req[idx]) begin g <= 4'd1 << idx; last <= idx; disable arb; end\n      end\n    end\n  end\n"
     "  assign y = {g, last};",
     "reg [3:0] g;\n  reg [1:0] last;\n  wire [1:0] i1 = last + 2'd1, i2 = last + 2'd2, i3 = last + 2'd3;\n"
     "  always @(posedge clk or negedge rst_n)\n    if (!rst_n) begin g <= 4'd0; last <= 2'd3; end\n"
     "    else if (req[i1]) begin g <= 4'd1 << i1; last <= i1; end\n"
     "    else if (req[i2]) begin g <= 4'd1 << i2; last <= i2; end\n"
     "    else if (req[i3]) begin g <= 4'd1 << i3; last <= i3; end\n"
     "    else if (req[last]) g <= 4'd1 << last;\n    else g <= 4'd0;\n  assign y = {g, last};"},
    // The same from the reset branch and from a block of the clocked branch that the if ends.
    {"disable_from_both_branches", "input clk, input rst, input [3:0] a, output logic [7:0] y", true,
     "logic [3:0] p, q;\n  always @(posedge clk or posedge rst) begin : top\n    begin : inner\n"
     "      if (rst) begin p <= 4'd5; disable top; q <= 4'd1; end\n"
     "      else begin q <= a; if (a[0]) disable inner; p <= p + a; end\n    end\n  end\n  assign y = {p, q};",
     "reg [3:0] p, q;\n  always @(posedge clk or posedge rst) if (rst) p <= 4'd5; else if (!a[0]) p <= p + a;\n"
     "  always @(posedge clk) if (!rst) q <= a;\n  assign y = {p, q};"},
    // The same from a process that waits at an event control inside its block.
    {"disable_after_event_control", "input clk, input rst, input [3:0] a, output logic [3:0] y", true,
     "always begin : p\n    @(posedge clk or posedge rst)\n    if (rst) y <= 4'd2;\n"
     "    else begin if (a[1]) disable p; y <= y + a; end\n  end",
     "always @(posedge clk or posedge rst) if (rst) y <= 4'd2; else if (!a[1]) y <= y + a;"},
    // A disable of a block that waits at its event control ends the pass after the edge; the
    // statements before the control still run before the next one.
    {"disable_skips_to_statements_before_event_control", "input clk, input x, input [3:0] a, output [7:0] y", true,
     "logic [3:0] t, q;\n  always begin : p\n    t = a;\n    @(posedge clk);\n    if (x) disable p;\n"
     "    q <= t + 4'd1;\n  end\n  assign y = {q, t};",
     "reg [3:0] t, q;\n  always @(posedge clk) begin if (!x) q <= t + 4'd1; t <= a; end\n  assign y = {q, t};"},
    // A decoder built by a write at a signal index into a blocking temporary, read at another.
    {"temporary_signal_write_and_read", "input [1:0] i, input [1:0] j, input [3:0] a, output logic [1:0] y", false,
     "logic [3:0] t;\n  always_comb begin\n    t = a;\n    t[i] = ~t[i];\n    y = {t[j], t[i]};\n  end",
     "assign y = {(j == i) ? ~a[j] : a[j], ~a[i]};"},
    // casez items with wildcards in a clocked process, a default that does nothing.
    {"casez_clocked_empty_default", "input clk, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk)\n    casez (a)\n      4'b1???: y <= 4'd8;\n      4'b01??: y <= y + 4'd1;\n"
     "      4'b0001: y <= 4'd0;\n      default: ;\n    endcase",
     "always @(posedge clk) if (a[3]) y <= 4'd8; else if (a[2]) y <= y + 4'd1; else if (a == 4'd1) y <= 4'd0;"},
};

TEST(Hdlx2ElaborateProcessJumps, RegistersProvenAndMutantsRefused)
{
    ExpectModulesProvenAndMutantsRefused(kRegisters, sizeof(kRegisters) / sizeof(kRegisters[0]));
}

TEST(Hdlx2ElaborateProcessJumps, StorageProvenAndMutantsRefused)
{
    ExpectModulesProvenAndMutantsRefused(kStorage, sizeof(kStorage) / sizeof(kStorage[0]));
}

TEST(Hdlx2ElaborateProcessJumps, ProvenAndMutantsRefused)
{
    ExpectModulesProvenAndMutantsRefused(kJumps, sizeof(kJumps) / sizeof(kJumps[0]));
}

} // namespace
