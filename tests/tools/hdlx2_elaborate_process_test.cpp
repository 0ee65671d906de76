// RTL elaboration of always constructs through `hdlx2 --elaborate -o`: clocked and
// combinational processes whose written netlists Yosys proves equal to their sources (by
// induction for the ones with state) while a mutant of each is refused; the flip-flops,
// latches and multiplexers the statistics count; the messages of processes and loops; deep
// else-if chains.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {


struct Design {
    const char *name;
    const char *ports;  // ANSI port list; every design reads an input a and drives an output y
    bool has_state;     // registers or latches: proven by induction
    const char *body;
    // The same behaviour written for the judges where they cannot read the body (break,
    // continue); null: the body itself.
    const char *reference = nullptr;
};

const Design kDesigns[] = {
    // Flip-flops: asynchronous reset and set, synchronous reset, clock enables, partial writes.
    {"async_low_reset", "input clk, input rst_n, input en, input [3:0] a, output reg [3:0] y", true,
     "always @(posedge clk or negedge rst_n) if (!rst_n) y <= 4'd5; else if (en) y <= a;"},
    {"async_set", "input clk, input set, input [3:0] a, output reg [3:0] y", true,
     "always @(posedge clk or posedge set) if (set) y <= 4'hf; else y <= a ^ y;"},
    {"async_reset_value", "input clk, input rst, input [3:0] a, input [3:0] b, output reg [3:0] y", true,
     "always @(posedge clk or posedge rst) begin if (rst) y <= b; else y <= a; end"},
    {"sync_reset", "input clk, input rst, input [3:0] a, output reg [3:0] y", true,
     "always @(posedge clk) if (rst) y <= 0; else y <= y + a;"},
    {"clock_enable_ff", "input clk, input en, input [3:0] a, output logic [3:0] y", true,
     "always_ff @(posedge clk) if (en) y <= a;"},
    {"partial_bits", "input clk, input en, input [3:0] a, output reg [7:0] y", true,
     "always @(posedge clk) begin y[3:0] <= a; if (en) y[7:4] <= ~a; end"},
    {"negedge_clock", "input clk, input [3:0] a, output reg [3:0] y", true, "always @(negedge clk) y <= a + 4'd1;"},
    {"nested_if_seq", "input clk, input rst_n, input [1:0] s, input [3:0] a, output reg [3:0] y", true,
     "always @(posedge clk or negedge rst_n)\n    if (!rst_n) y <= 0;\n    else if (s[0]) begin if (s[1]) y <= a; "
     "else y <= y + 1; end"},
    {"blocking_then_nonblocking", "input clk, input [3:0] a, output reg [3:0] y", true,
     "reg [3:0] t; always @(posedge clk) begin t = y + a; y <= t; t = 0; end"},
    {"nonblocking_swap", "input clk, input rst, input [3:0] a, output [7:0] y", true,
     "reg [3:0] p, q; assign y = {p, q};\n  always @(posedge clk) if (rst) begin p <= a; q <= ~a; end else begin "
     "p <= q; q <= p; end"},
    // Non-blocking writes to a concatenation: every item reads back its value before the edge.
    {"nonblocking_concat_target", "input clk, input [7:0] a, output reg [7:0] y", true,
     "reg [3:0] p, q; always @(posedge clk) begin {p, q} <= a; y <= {q, p ^ q}; end"},
    {"nonblocking_concat_in_loop", "input clk, input [3:0] a, output reg [3:0] y", true,
     "reg [1:0] w; integer i;\n  always @(posedge clk) for (i = 0; i < 2; i = i + 1) begin y[i] <= w[i] ^ y[i + 2]; "
     "{y[3:2], w} <= a; end"},
    {"state_case", "input clk, input rst, input [1:0] a, output reg [1:0] y", true,
     "always @(posedge clk or posedge rst)\n    if (rst) y <= 0;\n    else case (y)\n      2'd0: if (a[0]) y <= 1;\n"
     "      2'd1: y <= 2;\n      2'd2: y <= a[1] ? 2'd0 : 2'd3;\n      default: y <= 0;\n    endcase"},
    // Latches.
    {"latch_if", "input en, input [3:0] a, output reg [3:0] y", true, "always @* if (en) y = a;"},
    {"always_latch_nb", "input en, input [3:0] a, output logic [3:0] y", true, "always_latch if (en) y <= a;"},
    // Multiplexers and selectors from if and case.
    {"if_else_mux", "input s, input [3:0] a, input [3:0] b, output reg [3:0] y", false,
     "always @(a or b or s) if (s) y = a; else y = b;"},
    {"else_if_chain", "input [2:0] s, input [3:0] a, input [3:0] b, output reg [3:0] y", false,
     "always @* if (s[0]) y = a; else if (s[1]) y = b; else if (s[2]) y = a & b; else y = 4'd9;"},
    {"case_default", "input [1:0] s, input [3:0] a, input [3:0] b, output reg [3:0] y", false,
     "always @* case (s) 2'd0: y = a; 2'd1: y = b; 2'd2, 2'd3: y = a - b; default: y = 0; endcase"},
    {"case_full_no_default", "input [1:0] s, input [3:0] a, output reg [3:0] y", false,
     "always_comb case (s) 0: y = a; 1: y = ~a; 2: y = a << 1; 3: y = a >> 1; endcase"},
    {"casez_priority", "input [3:0] a, output reg [1:0] y", false,
     "always @* casez (a) 4'b1???: y = 3; 4'b01??: y = 2; 4'b001?: y = 1; default: y = 0; endcase"},
    {"casex_items", "input [3:0] a, output reg [1:0] y", false,
     "always @* casex (a) 4'b1x0x: y = 1; 4'bx1x1: y = 2; default: y = 0; endcase"},
    {"case_variable_items", "input [3:0] a, input [3:0] b, input [3:0] c, output reg [1:0] y", false,
     "always @* case (a) b: y = 1; c: y = 2; default: y = 3; endcase"},
    {"default_then_local", "input [3:0] a, input [3:0] b, output reg [3:0] y", false,
     "always @* begin : blk reg [3:0] t; t = a ^ b; y = 0; if (a[0]) y = t; end"},
    {"variable_index_write", "input [2:0] a, input v, output reg [7:0] y", false,
     "always @* begin y = 8'h0f; y[a] = v; end"},
    // Loops.
    {"for_reverse_popcount", "input [7:0] a, output reg [11:0] y", false,
     "integer i; always @* begin y[3:0] = 0; for (i = 0; i < 8; i = i + 1) begin y[4 + i] = a[7 - i]; "
     "y[3:0] = y[3:0] + a[i]; end end"},
    {"repeat_loop", "input [3:0] a, output reg [5:0] y", false, "always @* begin y = 1; repeat (3) y = y + a; end"},
    {"for_break", "input [7:0] a, output reg [3:0] y", false,
     "always_comb begin y = 0; for (int i = 0; i < 8; i++) begin if (a[i]) break; y = y + 1; end end",
     "reg done; integer i; always @* begin y = 0; done = 0; for (i = 0; i < 8; i = i + 1) begin if (a[i]) done = 1; "
     "if (!done) y = y + 1; end end"},
    {"for_continue", "input [7:0] a, output reg [5:0] y", false,
     "always_comb begin y = 0; for (int i = 0; i < 8; i++) begin if (!a[i]) continue; y += i; end end",
     "integer i; always @* begin y = 0; for (i = 0; i < 8; i = i + 1) if (a[i]) y = y + i; end"},
    // Functions and tasks, inlined.
    {"function_loop", "input [7:0] a, output [3:0] y", false,
     "function automatic [3:0] first_one(input [7:0] v);\n    integer i;\n    begin first_one = 4'd8; "
     "for (i = 7; i >= 0; i = i - 1) if (v[i]) first_one = i; end\n  endfunction\n  assign y = first_one(a);"},
    {"function_early_return", "input [7:0] a, output [3:0] y", false,
     "function automatic [3:0] first_one(input [7:0] v);\n    for (int i = 0; i < 8; i++) if (v[i]) return i;\n"
     "    return 4'd8;\n  endfunction\n  assign y = first_one(a);",
     "function automatic [3:0] first_one(input [7:0] v);\n    integer i;\n    begin first_one = 4'd8; "
     "for (i = 7; i >= 0; i = i - 1) if (v[i]) first_one = i; end\n  endfunction\n  assign y = first_one(a);"},
    {"task_two_outputs", "input [7:0] a, output reg [7:0] y", false,
     "task split(input [7:0] v, output [3:0] hi, output [3:0] lo);\n    begin hi = v[7:4] ^ v[3:0]; lo = v[3:0]; end\n"
     "  endtask\n  always @* split(a, y[7:4], y[3:0]);"},
    // Bits of the return variable and of a local written one by one and read back.
    {"function_gray_to_binary", "input [3:0] a, output [3:0] y", false,
     "function [3:0] gray2bin;\n    input [3:0] g;\n    integer i;\n    begin\n      gray2bin[3] = g[3];\n"
     "      for (i = 2; i >= 0; i = i - 1) gray2bin[i] = gray2bin[i+1] ^ g[i];\n    end\n  endfunction\n"
     "  assign y = gray2bin(a);"},
    {"function_local_bits", "input [3:0] a, output [3:0] y", false,
     "function [3:0] f(input [3:0] g);\n    reg [3:0] t;\n    begin t[3] = g[0]; t[2] = t[3] ^ g[1]; "
     "t[1:0] = g[3:2]; f = t; end\n  endfunction\n  assign y = f(a);"},
    {"function_in_clocked", "input clk, input [3:0] a, output reg [3:0] y", true,
     "function [3:0] inc(input [3:0] v); inc = v + 1; endfunction\n  always @(posedge clk) y <= inc(a) ^ y;"},
    {"recursion_constant_depth", "input [7:0] a, output [7:0] y", false,
     "function automatic [7:0] sum_to(input [3:0] n);\n    if (n == 0) sum_to = 0; else sum_to = n + sum_to(n - 1);\n"
     "  endfunction\n  assign y = sum_to(4'd5) + a;"},
    // Disable of a named block, of a task, and of a loop body (a continue).
    {"disable_search", "input [7:0] a, output reg [3:0] y", false,
     "integer i;\n  always @* begin : search y = 0; for (i = 0; i < 8; i = i + 1) if (a[i]) begin y = i; disable search; end "
     "end",
     "integer i;\n  always @* begin y = 0; for (i = 7; i >= 0; i = i - 1) if (a[i]) y = i; end"},
    {"disable_task", "input [7:0] a, output reg [3:0] y", false,
     "task find(input [7:0] v, output [3:0] r);\n    integer i;\n    begin r = 8; for (i = 0; i < 8; i = i + 1) "
     "if (v[i]) begin r = i; disable find; end end\n  endtask\n  always @* find(a, y);",
     "integer i;\n  always @* begin y = 8; for (i = 7; i >= 0; i = i - 1) if (a[i]) y = i; end"},
    {"disable_loop_body", "input [7:0] a, output reg [3:0] y", false,
     "integer i;\n  always @* begin y = 0; for (i = 0; i < 8; i = i + 1) begin : body if (!a[i]) disable body; "
     "y = y + 4'd1; end end",
     "integer i;\n  always @* begin y = 0; for (i = 0; i < 8; i = i + 1) y = y + a[i]; end"},
    // Foreach: over a vector's bits from its left bound, over a memory's words and their bits.
    {"foreach_bits", "input [7:0] a, output reg [7:0] y", false,
     "always_comb begin y = 0; foreach (a[i]) y[7 - i] = a[i]; end",
     "integer i;\n  always @* for (i = 0; i < 8; i = i + 1) y[7 - i] = a[i];"},
    {"foreach_memory_words", "input [7:0] a, output reg [7:0] y", false,
     "reg [3:0] m [0:1];\n  always_comb begin foreach (m[i]) m[i] = a[i * 4 +: 4] ^ {4{i[0]}}; y = {m[1], m[0]}; end",
     "always @* y = {a[7:4] ^ 4'hf, a[3:0]};"},
    {"foreach_two_levels_in_order", "input [7:0] a, output reg [7:0] y", false,
     "reg [3:0] m [0:1];\n  always_comb begin y = 0; foreach (m[i, j]) y = {y[6:0], a[i * 4 + j]}; end",
     "always @* y = {a[3:0], a[7:4]};"},
    // Over an array whose dimensions come from a typedef: the indices are ints, not bits.
    {"foreach_typedef_array_indices", "input [3:0] a, output reg [35:0] y", false,
     "typedef logic [3:0] mat_t [3][3];\n  mat_t m;\n  always_comb begin\n"
     "    foreach (m[r, c]) m[r][c] = (r == c) ? a : 4'd0;\n"
     "    y = {m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]};\n  end",
     "always @* y = {a, 12'd0, a, 12'd0, a};"},
    // Arguments by name, defaults, outputs and inouts, and variables of the unit that the
    // body writes (references: the judge reads none of these calls).
    {"named_arguments", "input [3:0] a, input [3:0] b, output [3:0] y", false,
     "function automatic [3:0] sub(input [3:0] x, input [3:0] z); sub = x - z; endfunction\n"
     "  assign y = sub(.z(a), .x(b));",
     "assign y = b - a;"},
    {"default_argument", "input [3:0] a, output [3:0] y", false,
     "function automatic [3:0] add(input [3:0] x, input [3:0] z = 4'd2); add = x + z; endfunction\n"
     "  assign y = add(a) ^ add(a, 4'd5);",
     "assign y = (a + 4'd2) ^ (a + 4'd5);"},
    {"function_output", "input [3:0] a, output reg [7:0] y", false,
     "function automatic [3:0] split(input [3:0] v, output [3:0] low);\n    begin low = v & 4'h3; split = v >> 2; end\n"
     "  endfunction\n  reg [3:0] l;\n  always @* begin y[7:4] = split(a, l); y[3:0] = l; end",
     "always @* begin y[7:4] = a >> 2; y[3:0] = a & 4'h3; end"},
    {"task_inout", "input [3:0] a, output reg [3:0] y", false,
     "task automatic bump(inout [3:0] v, input [3:0] by); v = v + by; endtask\n"
     "  always @* begin y = a; bump(y, 4'd3); bump(.by(a), .v(y)); end",
     "always @* y = a + 4'd3 + a;"},
    {"task_writes_unit_registers", "input clk, input rst, input [3:0] a, output [3:0] y", true,
     "reg [3:0] p, q;\n  task clear; begin p <= 0; q <= 4'd1; end endtask\n"
     "  always @(posedge clk) if (rst) clear; else begin p <= a; q <= p + q; end\n  assign y = p ^ q;",
     "reg [3:0] p, q;\n  always @(posedge clk) if (rst) begin p <= 0; q <= 4'd1; end else begin p <= a; q <= p + q; end\n"
     "  assign y = p ^ q;"},
    {"function_writes_unit_variable", "input [3:0] a, output reg [3:0] y", false,
     "reg [3:0] seen;\n  function [3:0] note(input [3:0] v); begin seen = v ^ 4'h5; note = v + 4'd1; end endfunction\n"
     "  always @* begin y = note(a); y = y ^ seen; end",
     "always @* y = (a + 4'd1) ^ (a ^ 4'h5);"},
    // Assignment operators: the target's value with the right side, a shift keeping the
    // target's size and sign (an arithmetic shift of a signed target).
    {"compound_operators", "input [7:0] a, input [7:0] b, input [2:0] k, output reg [63:0] y", false,
     "logic [7:0] t; logic signed [7:0] s;\n  always_comb begin\n    t = a; t &= b; y[7:0] = t; t |= a ^ b; y[15:8] = t;\n"
     "    t ^= {k, k}; y[23:16] = t; t <<= k; y[31:24] = t; t >>= 3'd1; y[39:32] = t;\n"
     "    s = a; s >>>= k; y[47:40] = s; t = a; t *= b; y[55:48] = t; t = b; t %= 8'd7; y[63:56] = t;\n  end",
     "logic [7:0] t0, t1, t2, t3; logic signed [7:0] s;\n  always @* begin\n    t0 = a & b; t1 = t0 | (a ^ b); "
     "t2 = t1 ^ {2'b00, k, k}; t3 = t2 << k; s = a;\n"
     "    y = {b % 8'd7, a * b, s >>> k, t3 >> 1, t3, t2, t1, t0};\n  end"},
    // Assignments as values: an increment or decrement postfix the value before the step,
    // prefix after it, an assignment operator or `=` the target's new value; each seen by
    // what follows (also a condition's); a pattern of variables as a target takes its source's
    // bits in order.
    {"assignments_as_values", "input [3:0] a, output reg [23:0] y", false,
     "reg [3:0] i, j;\n  always @* begin\n    i = a; j = a;\n    y[3:0] = i++;\n    y[7:4] = ++i + i--;\n"
     "    y[11:8] = i;\n    if (j-- == 4'd0) y[15:12] = j; else y[15:12] = --j;\n"
     "    y[19:16] = (j += 4'd3);\n    y[23:20] = (i = a ^ 4'h5) + i;\n  end",
     "always @* begin\n    y[3:0] = a;\n    y[7:4] = (a + 4'd2) + (a + 4'd2);\n    y[11:8] = a + 4'd1;\n"
     "    y[15:12] = a == 4'd0 ? 4'd15 : a - 4'd2;\n    y[19:16] = (a == 4'd0 ? 4'd15 : a - 4'd2) + 4'd3;\n"
     "    y[23:20] = (a ^ 4'h5) + (a ^ 4'h5);\n  end"},
    {"increments_in_index_and_operand", "input [7:0] a, output logic [15:0] y", false,
     "logic [7:0] w [4];\n  int i;\n  always_comb begin\n    w[0] = a; w[1] = ~a; w[2] = a ^ 8'h55; w[3] = 8'h0f;\n"
     "    i = a[1:0];\n    y[7:0] = w[i++];\n    y[15:8] = a + i++;\n  end",
     "logic [7:0] w [4];\n  always @* begin w[0] = a; w[1] = ~a; w[2] = a ^ 8'h55; w[3] = 8'h0f;\n"
     "    y[7:0] = w[a[1:0]]; y[15:8] = a + a[1:0] + 8'd1; end"},
    {"pattern_of_variables_target", "input [7:0] a, input clk, output reg [7:0] y", true,
     "reg [3:0] p, q, r, t;\n  always @* begin '{p, q} = '{a[7:4], a[3:0]}; end\n"
     "  always @(posedge clk) begin '{r, t} <= a; y <= {q, p} ^ {r, t}; end",
     "reg [3:0] r, t;\n  always @(posedge clk) begin {r, t} <= a; y <= {a[3:0], a[7:4]} ^ {r, t}; end"},
    // A signed variable reads signed whatever the sign of the value assigned to it: whole,
    // merged from branches and case items, partly written, a signed function's result.
    {"signed_variable_reads", "input [7:0] a, input [7:0] b, input [2:0] k, input c, output reg [47:0] y", false,
     "logic signed [7:0] s, t, u, v;\n  function signed [7:0] pass(input [7:0] x); pass = x; endfunction\n"
     "  always_comb begin\n    s = a;\n    if (c) t = a; else t = b;\n"
     "    case (k[1:0]) 2'd0: u = a; 2'd1: u = b; default: u = a ^ b; endcase\n    v = b; v[0] = a[0];\n"
     "    y = {s >>> k, t >>> k, u >>> k, v >>> k, pass(a) >>> k, (s < 0) ? 8'd1 : 8'd0};\n  end"},
    // Variables of static subprograms (the default in a module) keep their values from one
    // call to the next in a process and take their initial value once; automatic ones start
    // afresh each call.
    {"static_local_kept", "input [3:0] a, input [3:0] b, output reg [7:0] y", false,
     "function [3:0] f(input [3:0] v, input first);\n    reg [3:0] keep;\n    begin if (first) keep = v; "
     "f = keep + v; end\n  endfunction\n  always @* begin y[3:0] = f(a, 1'b1); y[7:4] = f(b, 1'b0); end",
     "always @* begin y[3:0] = a + a; y[7:4] = a + b; end"},
    {"static_initial_once", "input [3:0] a, output reg [7:0] y", false,
     "function [3:0] count(input [3:0] v);\n    reg [3:0] n = 4'd3;\n    begin n = n + v; count = n; end\n"
     "  endfunction\n  always @* begin y[3:0] = count(a); y[7:4] = count(a); end",
     "always @* begin y[3:0] = 4'd3 + a; y[7:4] = 4'd3 + a + a; end"},
    // Variables of blocks nested in a subprogram body live as the body's do: static ones keep
    // their values from call to call and take their initial values once, automatic ones
    // start afresh.
    {"static_block_locals", "input [3:0] a, input [3:0] b, output reg [11:0] y", false,
     "function [3:0] f(input [3:0] v, input first);\n    begin : outer\n      reg [3:0] keep;\n"
     "      begin : inner\n        reg [3:0] n = 4'd2;\n        if (first) keep = v;\n        n = n + 4'd1;\n"
     "        f = keep + v + n;\n      end\n    end\n  endfunction\n"
     "  always @* begin y[3:0] = f(a, 1'b1); y[7:4] = f(b, 1'b0); y[11:8] = f(b, 1'b0); end",
     "always @* begin y[3:0] = a + a + 4'd3; y[7:4] = a + b + 4'd4; y[11:8] = a + b + 4'd5; end"},
    {"automatic_block_locals", "input [3:0] a, output reg [7:0] y", false,
     "function automatic [3:0] g(input [3:0] v);\n    begin : b\n      reg [3:0] t = 4'd1;\n      reg [3:0] u;\n"
     "      u = v ^ t;\n      t = t + u;\n      g = t;\n    end\n  endfunction\n"
     "  always @* begin y[3:0] = g(a); y[7:4] = g(a); end",
     "always @* begin y[3:0] = 4'd1 + (a ^ 4'd1); y[7:4] = 4'd1 + (a ^ 4'd1); end"},
    {"automatic_initial_each_call", "input [3:0] a, output reg [7:0] y", false,
     "function automatic [3:0] count(input [3:0] v);\n    reg [3:0] n = 4'd3;\n    begin n = n + v; count = n; end\n"
     "  endfunction\n  always @* begin y[3:0] = count(a); y[7:4] = count(a); end",
     "always @* begin y[3:0] = 4'd3 + a; y[7:4] = 4'd3 + a; end"},
    {"static_task_local_kept", "input [3:0] a, output reg [7:0] y", false,
     "task add_to(input [3:0] v, output [3:0] r);\n    reg [3:0] s;\n    begin s = (v == 0) ? 4'd0 : s + v; r = s; end\n"
     "  endtask\n  always @* begin add_to(4'd0, y[3:0]); add_to(a, y[3:0]); add_to(a, y[7:4]); end",
     "always @* begin y[3:0] = a; y[7:4] = a + a; end"},
    // A case over types runs the first item of an equal type, else the default.
    {"type_case", "input [3:0] a, output reg [3:0] y", false,
     "logic [3:0] v; int i;\n  always_comb begin\n    y = 0;\n"
     "    case (type(int)) type(int): y[0] = a[0]; default: ; endcase\n"
     "    case (type(v)) type(logic [3:0]): y[1] = a[1]; default: ; endcase\n"
     "    case (type(i)) type(logic [3:0]): y[2] = 1'b1; type(int): y[2] = a[2]; default: ; endcase\n"
     "    case (type(v)) type(logic [4:0]): y[3] = 1'b1; default: y[3] = a[3]; endcase\n  end",
     "always @* y = a;"},
    {"void_function_statement", "input [7:0] a, output reg [7:0] y", false,
     "function automatic void split(input [7:0] v, output [3:0] hi, output [3:0] lo);\n    hi = v[7:4]; lo = v[3:0];\n"
     "  endfunction\n  logic [3:0] h, l;\n  always_comb begin split(a, h, l); y = {l, h}; end",
     "always @* y = {a[3:0], a[7:4]};"},
    // Reference arguments: the body reads and writes the actual itself, so a write through
    // the reference is seen at once by a read of the actual's own name, and a non-blocking
    // write stays non-blocking.
    {"ref_swap_and_part", "input [3:0] a, input [3:0] b, output reg [7:0] y", false,
     "task automatic swap(ref logic [3:0] p, ref logic [3:0] q);\n    logic [3:0] t;\n    t = p; p = q; q = t;\n"
     "  endtask\n  task automatic bump_low(ref logic [3:0] p, input [1:0] by); p[1:0] = p[1:0] + by; endtask\n"
     "  function automatic logic [3:0] sum(const ref logic [3:0] p, input logic [3:0] q); return p + q; endfunction\n"
     "  logic [3:0] u, v;\n  always_comb begin u = a; v = b; swap(u, v); bump_low(u, 2'd1); y = {u, sum(v, u)}; end",
     "logic [3:0] u, v;\n  always @* begin u = b; v = a; u[1:0] = u[1:0] + 2'd1; y = {u, v + u}; end"},
    {"ref_alias_seen_at_once", "input [3:0] a, output reg [3:0] y", false,
     "logic [3:0] u, w;\n  task automatic step(ref logic [3:0] p); begin p = p + 4'd1; w = p + u; end endtask\n"
     "  always_comb begin u = a; step(u); y = u ^ w; end",
     "always @* y = (a + 4'd1) ^ ((a + 4'd1) + (a + 4'd1));"},
    {"ref_passed_on_and_const", "input [3:0] a, output [3:0] y, output logic [3:0] z", false,
     "function automatic logic [3:0] f(const ref logic [3:0] p); return p + 4'd1; endfunction\n"
     "  task automatic inner(ref logic [3:0] q); q = q ^ 4'h5; endtask\n"
     "  task automatic outer(ref logic [3:0] r); begin inner(r); r = r + 4'd1; inner(r); end endtask\n"
     "  logic [3:0] u;\n  assign u = a;\n  assign y = f(u);\n  always_comb begin z = a; outer(z); end",
     "assign y = a + 4'd1;\n  assign z = ((a ^ 4'h5) + 4'd1) ^ 4'h5;"},
    {"ref_nonblocking", "input clk, input [3:0] a, output reg [3:0] y", true,
     "logic [3:0] q;\n  task automatic load(ref logic [3:0] r, input [3:0] v); r <= v; endtask\n"
     "  always @(posedge clk) begin load(q, a); y <= q; end",
     "logic [3:0] q;\n  always @(posedge clk) begin q <= a; y <= q; end"},
    // Locals of blocks and loop headers keep their declared sign when given unsigned values
    // (a down-counting loop from an unsigned parameter ends at -1).
    {"locals_keep_declared_sign", "input [3:0] a, output reg [3:0] y", false,
     "localparam int unsigned N = 4;\n  always_comb begin : b\n    int i = N - 5;\n    int j;\n"
     "    j = N - 6;\n    y = 0;\n    y[0] = i < 0;\n    for (int k = N - 1; k >= 0; k--) y[1] = y[1] ^ a[k];\n"
     "    y[2] = j < 0;\n    y[3] = a[3];\n  end",
     "always @* y = {a[3], 1'b1, ^a, 1'b1};"},
    // Selects whose index is integer arithmetic (32 bits): the low bits that reach the range
    // are decoded, an index beyond it reads x and writes nothing.
    {"wide_index_reads", "input [1:0] op, input [5:0] a, input [2:0] sel, input [31:0] d, output [1:0] y,\n"
     "    output [7:0] lane, output [1:0] neg", false,
     "assign y = a[5 - 2 * op -: 2];\n  logic [7:0] lanes [4];\n"
     "  assign lanes[0] = d[7:0]; assign lanes[1] = d[15:8]; assign lanes[2] = d[23:16]; assign lanes[3] = d[31:24];\n"
     "  int idx;\n  assign idx = sel;\n  assign lane = lanes[idx];\n"
     "  assign neg = d[$signed({1'b0, sel}) - 2 +: 2];"},
    {"wide_index_writes", "input clk, input [1:0] ptr, input [7:0] a, output reg [31:0] y", true,
     "integer i;\n  always @(posedge clk)\n    for (i = 0; i < 2; i = i + 1) y[(3 - (ptr * 2 + i)) * 8 +: 8] <= a ^ i;"},
    // A recursive call passing its own reference formal on: the actual of the outermost call.
    {"ref_passed_to_recursion", "input [3:0] a, output [7:0] y", false,
     "function automatic void sum_down(input int n, ref logic [7:0] acc);\n    if (n == 0) return;\n"
     "    acc = acc + n;\n    sum_down(n - 1, acc);\n  endfunction\n"
     "  logic [7:0] t;\n  always_comb begin t = a; sum_down(3, t); end\n  assign y = t;",
     "assign y = a + 6;"},
    // Elements of a parameter of a packed array type, read under a loop index or a signal.
    {"parameter_rows_by_loop_index", "input [3:0] a, output logic [3:0] y", false,
     "localparam logic [3:0][3:0] M = {4'h1, 4'h3, 4'h7, 4'hf};\n"
     "  always_comb for (int k = 0; k < 4; k++) y[k] = ^(M[k] & a);",
     "assign y = {a[0], ^a[1:0], ^a[2:0], ^a};"},
    {"parameter_rows_from_function", "input [3:0] a, output logic [3:0] y, output logic [1:0] z", false,
     "typedef logic [3:0][3:0] rows_t;\n"
     "  function automatic rows_t unit_rows();\n    for (int k = 0; k < 4; k++) unit_rows[k] = 4'h1 << k;\n  endfunction\n"
     "  localparam rows_t M = unit_rows();\n"
     "  always_comb begin\n    for (int k = 0; k < 4; k++) y[k] = |(M[3 - k] & a);\n"
     "    for (int k = 0; k < 2; k++) z[k] = M[k + 1][k + 1];\n  end",
     "assign y = {a[0], a[1], a[2], a[3]};\n  assign z = 2'b11;"},
    {"parameter_row_by_signal", "input [3:0] a, output logic [3:0] y", false,
     "localparam logic [3:0][3:0] M = {4'h1, 4'h3, 4'h7, 4'hf};\n  always_comb y = M[a[1:0]] ^ {4{a[3]}};",
     "always @* begin\n    case (a[1:0]) 2'd0: y = 4'hf; 2'd1: y = 4'h7; 2'd2: y = 4'h3; default: y = 4'h1; endcase\n"
     "    y = y ^ {4{a[3]}};\n  end"},
    // Static variables of a block written part by part before they are read: a vector, and
    // the words of a memory by parts; plain Verilog for the judge, which cannot read the
    // block's declarations.
    {"block_statics_written_by_parts", "input [3:0] a, input [3:0] b, output logic [3:0] y, output logic [4:0] z", false,
     "always_comb begin\n    logic [3:0] s;\n    logic [7:0] t [2];\n"
     "    s[0] = a[3];\n    s[3:1] = a[2:0] ^ b[2:0];\n"
     "    t[0] = {a, b};\n    t[1][3:0] = b;\n    t[1][7:4] = a;\n"
     "    y = s;\n    z = t[0][7:4] + t[1][3:0];\n  end",
     "assign y = {a[2:0] ^ b[2:0], a[3]};\n  assign z = a + b;"},
    // In clocked processes: a part written under a condition keeps what the previous edge left
    // (the variable is static), parts written in a loop.
    {"block_statics_by_parts_clocked", "input clk, input en, input [3:0] a, output reg [3:0] y, output reg [3:0] w", true,
     "always_ff @(posedge clk) begin\n    logic [3:0] t;\n    if (en) t[1:0] = a[1:0];\n    t[3:2] = a[3:2];\n"
     "    y <= t;\n  end\n"
     "  always_ff @(posedge clk) begin\n    logic [3:0] u;\n    for (int i = 0; i < 4; i++) u[i] = a[3 - i];\n"
     "    w <= u + 4'd1;\n  end",
     "reg [1:0] held;\n"
     "  always @(posedge clk) begin\n    if (en) held = a[1:0];\n    y <= {a[3:2], en ? a[1:0] : held};\n"
     "    w <= {a[0], a[1], a[2], a[3]} + 4'd1;\n  end"},
    // Static variables of blocks read before they are written, or written only by a
    // non-blocking assignment, read what the previous edge left; one written only under a
    // condition keeps it across the edge.
    {"block_statics_read_first", "input clk, input en, input [3:0] a, output reg [3:0] y, output reg [3:0] w, "
     "output reg [3:0] v",
     true,
     "always @(posedge clk) begin : b1\n    reg [3:0] t;\n    y <= t;\n    t = a;\n  end\n"
     "  always_ff @(posedge clk) begin : b2\n    logic [3:0] u;\n    u <= a ^ y;\n    w <= u;\n  end\n"
     "  always @(posedge clk) begin : b3\n    logic [3:0] acc;\n    if (en) acc = acc + a;\n    v <= acc;\n  end",
     "reg [3:0] t, u, acc;\n"
     "  always @(posedge clk) begin y <= t; t = a; end\n"
     "  always @(posedge clk) begin u <= a ^ y; w <= u; end\n"
     "  always @(posedge clk) begin if (en) acc = acc + a; v <= acc; end"},
    // Written on every branch of an if, a case, a unique if chain, then read.
    {"block_statics_every_branch", "input [1:0] s, input [3:0] a, input [3:0] b, output logic [3:0] y, "
     "output logic [3:0] z, output logic [3:0] w",
     false,
     "always @* begin : b1\n    logic [3:0] t;\n    if (s[0]) t = a; else t = b;\n    y = t ^ 4'd3;\n  end\n"
     "  always_comb begin : b2\n    logic [3:0] u;\n    case (s)\n      2'd0: u = a;\n      2'd1: u = b;\n"
     "      2'd2: u = a & b;\n      default: u = 4'd9;\n    endcase\n    z = u + 4'd1;\n  end\n"
     "  always_comb begin : b3\n    logic [3:0] q;\n    unique if (s == 2'd0) q = a;\n    else if (s == 2'd1) q = b;\n"
     "    else q = ~a;\n    w = q;\n  end",
     "assign y = (s[0] ? a : b) ^ 4'd3;\n"
     "  assign z = (s == 2'd0 ? a : s == 2'd1 ? b : s == 2'd2 ? a & b : 4'd9) + 4'd1;\n"
     "  assign w = s == 2'd0 ? a : s == 2'd1 ? b : ~a;"},
    // Written whole on one branch, read and written in part on the others (each generated
    // process has its own variable).
    {"block_statics_other_branches", "input clk, input rst, input en, input [3:0] a, output reg [3:0] y, "
     "output reg [3:0] w",
     true,
     "for (genvar g = 0; g < 2; g++) begin : lane\n    always @(posedge clk) begin : st\n      reg [3:0] acc;\n"
     "      if (rst) acc = 4'd0;\n      else if (en) acc = acc + (g ? ~a : a);\n      else acc[0] = a[g];\n"
     "      if (g) w <= acc; else y <= acc;\n    end\n  end",
     "reg [3:0] acc0, acc1;\n  always @(posedge clk) begin\n"
     "    if (rst) acc0 = 4'd0; else if (en) acc0 = acc0 + a; else acc0[0] = a[0];\n    y <= acc0;\n"
     "    if (rst) acc1 = 4'd0; else if (en) acc1 = acc1 + ~a; else acc1[0] = a[1];\n    w <= acc1;\n  end"},
    // Written first through indexes (a bit of a vector, a word of a memory, a bit of a word):
    // the bits not written keep what the previous edge left.
    {"block_statics_first_through_indexes", "input clk, input en, input [1:0] s, input [3:0] a, "
     "output reg [3:0] y, output reg [7:0] w, output reg [5:0] z",
     true,
     "always @(posedge clk) begin : bits\n    reg [3:0] v;\n    if (en) v[s] <= a[0];\n    y <= v;\n  end\n"
     "  always @(posedge clk) begin : words\n    reg [3:0] m [0:1];\n    if (en) m[s[0]] = a;\n"
     "    w <= {m[1], m[0]};\n  end\n"
     "  always @(posedge clk) begin : cells\n    reg [1:0] c [0:2];\n    if (en && s != 3) c[s][a[0]] <= a[1];\n"
     "    z <= {c[2], c[1], c[0]};\n  end",
     "reg [3:0] v, m0, m1;\n  reg [1:0] c0, c1, c2;\n  always @(posedge clk) begin\n    if (en) v[s] <= a[0];\n"
     "    y <= v;\n    if (en && !s[0]) m0 = a;\n    if (en && s[0]) m1 = a;\n    w <= {m1, m0};\n"
     "    z <= {c2, c1, c0};\n    if (en && s == 0) c0[a[0]] <= a[1];\n    if (en && s == 1) c1[a[0]] <= a[1];\n"
     "    if (en && s == 2) c2[a[0]] <= a[1];\n  end"},
    // Written under a condition in a combinational process: a latch, as for a unit's variable.
    {"block_static_latch", "input en, input [3:0] a, output logic [3:0] y", true,
     "always @* begin : b\n    logic [3:0] t;\n    if (en) t = a;\n    y = t;\n  end",
     "reg [3:0] t;\n  always @* if (en) t = a;\n  assign y = en ? a : t;"},
    // A constant initial value is the power-up value, not given again at each edge.
    {"block_static_initial_value", "input clk, input [3:0] a, output reg [3:0] y", true,
     "always @(posedge clk) begin : acc\n    reg [3:0] s = 4'd3;\n    s = s + a;\n    y <= s;\n  end",
     "reg [3:0] s = 4'd3;\n  always @(posedge clk) begin s = s + a; y <= s; end"},
    // Processes each writing parts of one vector: a gap inside one process's parts that another
    // process drives, a part written twice, a part written under a condition (a latch), a part
    // written after the whole.
    {"processes_by_parts", "input en, input [7:0] a, input [1:0] b, output reg [15:0] y, output reg [3:0] z", true,
     "always @* begin y[1:0] = a[1:0]; y[3] = ~a[3]; end\n"
     "  always @* y[2] = a[2] ^ b[1];\n"
     "  always @* if (en) y[7:4] = a[7:4];\n"
     "  always @* begin y[15:8] = a; y[9] = b[0]; end\n"
     "  always @* begin z = 4'd0; z[2] = a[0]; z[1] = b[1]; end",
     "reg [3:0] held;\n  always @* if (en) held = a[7:4];\n"
     "  assign y = {a[7:2], b[0], a[0], en ? a[7:4] : held, ~a[3], a[2] ^ b[1], a[1:0]};\n"
     "  assign z = {1'b0, a[0], b[1], 1'b0};"},
    // String formals given constant texts (by position, by name, by default) that the body
    // only prints; the call's other work is built.
    {"string_formals_of_messages", "input [3:0] a, input [3:0] b, output logic [3:0] y, output logic [3:0] z", false,
     "function automatic logic [3:0] step(input string tag, input logic [3:0] v, input string unit_name = \"u\");\n"
     "    $display(\"%s.%s %0d\", unit_name, tag, v);\n"
     "    return v + 4'd1;\n"
     "  endfunction\n"
     "  always_comb y = step(\"inc\", a);\n"
     "  always_comb z = step(.v(b ^ a), .unit_name(\"top\"), .tag(\"x\"));",
     "assign y = a + 4'd1;\n  assign z = (b ^ a) + 4'd1;"},
};

std::string DesignText(const Design &d, bool reference = false)
{
    const char *body = reference && d.reference ? d.reference : d.body;
    return std::string("module ") + d.name + "(" + d.ports + ");\n  " + body + "\nendmodule\n";
}

std::string Mutant(const Design &d, const std::string &netlist) { return ParityMutant(d.name, d.ports, netlist); }

ToolRun Elaborate(const std::string &source, const std::string &top, const std::string &output,
                  const std::vector<std::string> &extra = {})
{
    return RunElaborate(source, top, output, extra);
}

EquivCase ProofOf(const Design &d, const std::string &gold, const std::string &gate)
{
    EquivCase proof;
    proof.name = d.name;
    proof.gold = gold;
    proof.gate = gate;
    proof.top = d.name;
    proof.sv = true;
    if (d.has_state) {
        proof.steps = 20;
        proof.induction = true;
        proof.strict_x = true;
    }
    return proof;
}

TEST(Hdlx2ElaborateProcess, DesignsProvenAndMutantsRefused)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::string source, reference;
    for (const Design &d : kDesigns) {
        source += DesignText(d);
        reference += DesignText(d, true);
    }
    const std::string sources = dir.File("designs.sv"), gold = dir.File("reference.sv");
    WriteFile(sources, source);
    WriteFile(gold, reference);
    const size_t count = sizeof kDesigns / sizeof kDesigns[0];
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        runs[i] = Elaborate(sources, kDesigns[i].name, dir.File(std::string(kDesigns[i].name) + "_net.v"));
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        ASSERT_EQ(runs[i].status, 0) << kDesigns[i].name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << kDesigns[i].name << runs[i].out;
        proofs.push_back(ProofOf(kDesigns[i], gold, dir.File(std::string(kDesigns[i].name) + "_net.v")));
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused =
        MutantsRefused(proofs, [](size_t i, const std::string &gate) { return Mutant(kDesigns[i], gate); });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refused[i]) << "mutant of " << kDesigns[i].name << " proven equal";
}

// The netlists in one file, each top renamed NAME_gate and each cell module kept once.
std::string GateFile(const std::vector<const Design *> &designs, const std::vector<std::string> &netlists)
{
    std::vector<std::string> tops;
    for (const Design *d : designs) tops.push_back(d->name);
    return RenamedGateModules(tops, netlists);
}

// A bench running every design with state and its netlist on one clock for 10,000 cycles
// of random inputs (fixed seed), the inputs changing away from both clock edges; after the
// first cycle a defined source output that differs prints FAIL.
std::string SequentialBench(const std::vector<const Design *> &designs)
{
    std::string decls, drive, check;
    for (const Design *d : designs) {
        std::string gold_conn, gate_conn;
        const std::string ports = d->ports;
        size_t start = 0;
        while (start < ports.size()) {
            size_t end = ports.find(',', start);
            if (end == std::string::npos) end = ports.size();
            std::string piece = ports.substr(start, end - start);
            while (!piece.empty() && piece.front() == ' ') piece.erase(0, 1);
            const std::string name = piece.substr(piece.find_last_of(' ') + 1);
            const bool input = piece.rfind("input", 0) == 0;
            std::string type = piece.substr(0, piece.size() - name.size());
            for (const char *word : {"input", "output", "reg", "logic"}) {
                const size_t w = type.find(word);
                if (w != std::string::npos) type.erase(w, std::string(word).size());
            }
            const std::string local = std::string(d->name) + "_" + name;
            if (name == "clk") {
                gold_conn += std::string(gold_conn.empty() ? "" : ", ") + ".clk(clk)";
                gate_conn += std::string(gate_conn.empty() ? "" : ", ") + ".clk(clk)";
            } else if (input) {
                decls += "  reg " + type + " " + local + ";\n";
                drive += "      " + local + " = $random(seed);\n";
                gold_conn += (gold_conn.empty() ? "." : ", .") + name + "(" + local + ")";
                gate_conn += (gate_conn.empty() ? "." : ", .") + name + "(" + local + ")";
            } else {
                decls += "  wire " + type + " " + local + ", " + local + "_g;\n";
                gold_conn += (gold_conn.empty() ? "." : ", .") + name + "(" + local + ")";
                gate_conn += (gate_conn.empty() ? "." : ", .") + name + "(" + local + "_g)";
                check += "      if (k > 0 && ^" + local + " !== 1'bx && " + local + " !== " + local + "_g) $display(\"FAIL " +
                         d->name + " %0d %h %h\", k, " + local + ", " + local + "_g);\n";
            }
            start = end + 1;
        }
        decls += std::string("  ") + d->name + " " + d->name + "_gold_u(" + gold_conn + ");\n  " + d->name + "_gate " +
                 d->name + "_gate_u(" + gate_conn + ");\n";
    }
    return "module tb;\n  integer seed = 61, k;\n  reg clk = 0;\n" + decls +
           "  initial begin\n    for (k = 0; k < 10000; k = k + 1) begin\n" + drive + "      #1;\n" + check +
           "      clk = 1; #1;\n" + check + "      clk = 0; #1;\n" + check + "    end\n    $display(\"DONE\");\n  end\nendmodule\n";
}

// The designs with state: their netlists and sources give the same traces under Icarus, and
// a mutant netlist does not.
TEST(Hdlx2ElaborateProcess, SequentialTracesAgree)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    // A reset to a signal's value follows the signal while the reset holds in the netlist (an
    // asynchronous load), in simulation of the source only at the edges: it is proven, not traced.
    std::vector<const Design *> designs;
    for (const Design &d : kDesigns)
        if (d.has_state && !d.reference && std::string(d.name) != "async_reset_value") designs.push_back(&d);
    ToolDir dir;
    std::string source;
    for (const Design *d : designs) source += DesignText(*d);
    const std::string gold = dir.File("state.sv"), gates = dir.File("gates.v"), tb = dir.File("tb.v");
    WriteFile(gold, source);
    std::vector<std::string> netlists(designs.size());
    std::vector<ToolRun> runs(designs.size());
    RunOnThreads(designs.size(), 4, [&](size_t i) {
        runs[i] = Elaborate(gold, designs[i]->name, dir.File(std::string(designs[i]->name) + "_net.v"));
    });
    for (size_t i = 0; i < designs.size(); i++) {
        ASSERT_EQ(runs[i].status, 0) << designs[i]->name << runs[i].out << runs[i].err;
        netlists[i] = ReadFile(dir.File(std::string(designs[i]->name) + "_net.v"));
    }
    WriteFile(tb, SequentialBench(designs));
    auto simulate = [&](const std::vector<std::string> &texts, std::string *log) {
        WriteFile(gates, GateFile(designs, texts));
        return RunTool(dir.Path(), "iverilog -g2012 -o sim " + tb + " " + gold + " " + gates + " && vvp sim", log) == 0;
    };
    std::string log;
    ASSERT_TRUE(simulate(netlists, &log)) << log;
    EXPECT_NE(log.find("DONE"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAIL"), std::string::npos) << log.substr(0, 3000);
    std::vector<std::string> mutants = netlists;
    mutants[0] = Mutant(*designs[0], netlists[0]);
    ASSERT_TRUE(simulate(mutants, &log)) << log;
    EXPECT_NE(log.find(std::string("FAIL ") + designs[0]->name), std::string::npos) << log.substr(0, 3000);
}

// Loops Yosys does not read: every input value gives the same outputs from the source and
// the netlist under Icarus, and a mutant netlist is caught.
TEST(Hdlx2ElaborateProcess, LoopsAgreeInSimulation)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    const std::vector<Design> loops = {
        {"while_loop", "input [5:0] a, output reg [5:0] y", false,
         "integer i; always @* begin i = 0; while (i < 6) begin y[i] = a[5 - i] ^ a[i]; i = i + 1; end end"},
        {"do_while_loop", "input [5:0] a, output reg [7:0] y", false,
         "integer k; always @* begin y = 0; k = 0; do begin y = y + (a >> k); k = k + 1; end while (k < 3); end"},
    };
    ToolDir dir;
    std::string source, gates, bench = "module tb;\n  reg [5:0] a;\n  integer v;\n";
    for (const Design &d : loops) source += DesignText(d);
    const std::string gold = dir.File("loops.sv");
    WriteFile(gold, source);
    std::string checks;
    for (const Design &d : loops) {
        const std::string net = dir.File(std::string(d.name) + "_net.v");
        const ToolRun run = Elaborate(gold, d.name, net);
        ASSERT_EQ(run.status, 0) << d.name << "\n" << run.out << run.err;
        std::string text = ReadFile(net);
        const std::string head = std::string("module ") + d.name + " (";
        ASSERT_NE(text.find(head), std::string::npos) << text;
        text.replace(text.find(head), head.size(), std::string("module ") + d.name + "_gate (");
        gates += text;
        bench += std::string("  wire [7:0] ") + d.name + "_y, " + d.name + "_g;\n  " + d.name + " " + d.name +
                 "_u(.a(a), .y(" + d.name + "_y));\n  " + d.name + "_gate " + d.name + "_gu(.a(a), .y(" + d.name + "_g));\n";
        checks += std::string("      #1 if (") + d.name + "_y !== " + d.name + "_g) $display(\"FAIL " + d.name +
                  " %h %h %h\", a, " + d.name + "_y, " + d.name + "_g);\n";
    }
    bench += "  initial begin\n    for (v = 0; v < 64; v = v + 1) begin\n      a = v;\n" + checks +
             "    end\n    $display(\"DONE\");\n  end\nendmodule\n";
    const std::string tb = dir.File("tb.v"), gate_file = dir.File("gates.v");
    WriteFile(tb, bench);
    auto simulate = [&](const std::string &netlists, std::string *log) {
        WriteFile(gate_file, netlists);
        return RunTool(dir.Path(), "iverilog -g2012 -o sim " + tb + " " + gold + " " + gate_file + " && vvp sim", log) == 0;
    };
    std::string log;
    EXPECT_TRUE(simulate(gates, &log)) << log;
    EXPECT_NE(log.find("DONE"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    // A mutant: the first netlist under a wrapper that inverts its output bit 0.
    std::string mutant = gates;
    const std::string head = "module while_loop_gate (";
    ASSERT_NE(mutant.find(head), std::string::npos);
    mutant.replace(mutant.find(head), head.size(), "module while_loop_core (");
    mutant += "module while_loop_gate(input [5:0] a, output [5:0] y);\n  wire [5:0] t;\n"
              "  while_loop_core core(.a(a), .y(t));\n  assign y = t ^ 6'd1;\nendmodule\n";
    ASSERT_TRUE(simulate(mutant, &log)) << log;
    EXPECT_NE(log.find("FAIL while_loop"), std::string::npos) << log;
}

// The cells a process gives, counted by --stats, and the messages that come with them. The netlist
// passes give registers and latches their set/reset form.
TEST(Hdlx2ElaborateProcess, InferredCells)
{
    struct Case {
        const char *ports;
        const char *body;
        std::vector<std::string> lines;     // lines --stats prints
        std::vector<std::string> absent;    // lines it must not print
        std::vector<std::string> messages;  // texts in the output
    } cases[] = {
        {"input clk, rst_n, en, input [3:0] d, output reg [3:0] q",
         "always @(posedge clk or negedge rst_n) if (!rst_n) q <= 4'd5; else if (en) q <= d;",
         {"cell PRIM_DFFRS 4", "cell PRIM_MUX 4"}, {"cell PRIM_DLATCH"}, {}},
        {"input clk, input [7:0] d, output reg [7:0] q", "always @(posedge clk) q[7:4] <= d[3:0];",
         {"cell PRIM_DFFRS 4"}, {}, {}},
        {"input clk, input [7:0] d, output reg [7:0] q", "always @(posedge clk) q <= d;", {"cell OPER_WIDE_DFFRS 1"},
         {"cell PRIM_DFF"}, {}},
        {"input en, input [3:0] d, output reg [3:0] q", "always @* if (en) q = d;", {"cell PRIM_DLATCHRS 4"}, {},
         {"latch inferred for net q[3] (VERI-9006)"}},
        {"input en, input [3:0] d, output logic [3:0] q", "always_comb if (en) q = d;", {"cell PRIM_DLATCHRS 4"}, {},
         {"'q' inside always_comb block does not represent combinational logic (VERI-1899)"}},
        {"input en, input [3:0] d, output reg [3:0] q", "always @* if (en) q = d; else q = ~d;", {},
         {"cell PRIM_DLATCH"}, {}},
        {"input en, input [3:0] d, output reg [3:0] q", "always @* case (en) 1'b1: q = d; default: q = 0; endcase",
         {}, {"cell PRIM_DLATCH"}, {}},
        {"input en, input [3:0] d, output reg [3:0] q", "always @* begin : b reg [3:0] t; if (en) t = d; q = d; end",
         {}, {"cell PRIM_DLATCH"}, {}},
        // A unit's integer used as the index of a loop under a condition keeps its last value
        // when the loop does not run; read by nobody after the process, it is no latch.
        {"input en, input [3:0] d, output logic [2:0] y",
         "integer j; always_comb begin y = 0; if (en) for (j = 0; j < 4; j = j + 1) y = y + d[j]; end", {},
         {"cell PRIM_DLATCH", "latch inferred", "does not represent combinational logic"}, {}},
        {"input en, input [3:0] d, output logic [2:0] y, output logic z",
         "integer j; always @* begin y = 0; if (en) for (j = 0; j < 4; j = j + 1) y = y + d[j]; end\n"
         "  always @* begin z = 0; if (!en) for (j = 3; j >= 0; j = j - 1) z = z ^ d[j]; end",
         {}, {"cell PRIM_DLATCH", "latch inferred"}, {}},
        // Read by an assignment or through a port, its held value is a latch.
        {"input en, input [3:0] d, output logic [2:0] y, output [3:0] jl",
         "integer j; always @* begin y = 0; if (en) for (j = 0; j < 4; j = j + 1) y = y + d[j]; end\n"
         "  assign jl = j[3:0];",
         {"cell PRIM_DLATCHRS 4"}, {}, {"latch inferred for net j[31] (VERI-9006)"}},
        {"input en, input [3:0] d, output logic [2:0] y, output integer j",
         "always @* begin y = 0; if (en) for (j = 0; j < 4; j = j + 1) y = y + d[j]; end", {}, {},
         {"latch inferred for net j[31] (VERI-9006)"}},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("cells.sv");
        WriteText(path, std::string("module m(") + c.ports + ");\n  " + c.body + "\nendmodule\n");
        std::vector<std::string> extra = {"--stats", "-m", "sv2017"};
        if (std::string(c.lines.empty() ? "" : c.lines[0]).find("WIDE") != std::string::npos)
            extra.insert(extra.end(), {"--set", "db_infer_wide_operators=1"});
        const ToolRun run = Elaborate(path, "m", "", extra);
        ASSERT_EQ(run.status, 0) << c.body << "\n" << run.out << run.err;
        const std::string all = run.out + run.err;
        for (const std::string &line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << c.body << "\n" << run.out;
        for (const std::string &line : c.absent)
            EXPECT_EQ(run.out.find(line), std::string::npos) << c.body << "\n" << run.out;
        for (const std::string &text : c.messages) EXPECT_NE(all.find(text), std::string::npos) << c.body << "\n" << all;
    }
}

const char kJumpAfterAsynchronousIf[] =
    "a jump from a branch of an asynchronous control to statements after it is not yet supported for synthesis (VERI-1333)";

// Messages of processes and loops with their exact texts; an error writes no netlist.
#define NEST4 "for (int i = 0; i < 4; i++) "
TEST(Hdlx2ElaborateProcess, Messages)
{
    struct Case {
        const char *body;
        std::vector<std::string> extra;
        const char *message;
        bool fails;
    } cases[] = {
        {"reg [3:0] x; wire c; wire [3:0] a, b, y; assign y = x;\n  always @(posedge c) begin x[0] <= a[0]; x[1] = b[1]; x = x + 1; end",
         {}, "mixed blocking and non-blocking assignments on 'x' is not supported (VERI-1070)", true},
        {"reg q; wire c, r, d; always @(posedge c or posedge r) q <= d;", {},
         "assignment under multiple clock edges is not supported for synthesis (VERI-1466)", false},
        {"reg q; wire c, r, d, e; always @(posedge c or posedge r) if (e) q <= d;", {},
         "if-condition does not match any sensitivity list edge (VERI-1167)", true},
        {"reg q; wire c, r, d; always @(posedge c or posedge r) if (!r) q <= d; else q <= 0;", {},
         "invert of if-condition matches sensitivity list edge; this is unconventional (VERI-2548)", false},
        {"reg q; wire c, d, e; always @(posedge c or d) q <= e;", {},
         "no support for synthesis of mixed edge and level triggers; assuming level triggers only. (VERI-1084)", false},
        {"logic q; wire c, d; always_ff @(c) q <= d;", {}, "always_ff block does not infer flop (VERI-2600)", false},
        // A string formal holds only a constant text.
        {"logic [3:0] y; wire [3:0] a;\n  function automatic logic [3:0] f(input string s); return a; endfunction\n"
         "  always_comb y = f(string'(a));",
         {}, "this subprogram argument is not yet supported for synthesis (VERI-1333)", true},
        {"reg [3:0] y; wire [3:0] a; always @* begin y = 0; while (a != y) y = y + 1; end", {},
         "non-constant loop count limit 250 exceeded (VERI-2568)", true},
        {"reg [3:0] y; always @* begin y = 0; forever y = y + 1; end", {},
         "loop count limit of 5000 was exceeded; forever loop never breaks (VERI-1282)", true},
        {"reg [3:0] y; integer i; always @* begin y = 0; for (i = 0; i < 5; i = i + 1) y = y + 1; end",
         {"--set", "veri_loop_limit=4"}, "loop count limit of 4 exceeded; condition is never false (VERI-1066)", true},
        // Nested loops share a hundred times the limit, counted afresh for each outermost loop;
        // the deep nest of short loops took time exponential in its depth before.
        {"reg [3:0] y; wire [3:0] a; always @* begin y = 0;\n    " NEST4 NEST4 NEST4 NEST4 "y = y + a;\n  end",
         {"--set", "veri_loop_limit=5"}, "", false},
        {"reg [3:0] y; wire [3:0] a; always @* begin y = 0;\n    " NEST4 NEST4 NEST4 NEST4 "y = y + a;\n    " NEST4 NEST4
         NEST4 NEST4 "y = y ^ a;\n  end",
         {"--set", "veri_loop_limit=5"}, "", false},
        {"reg [3:0] y; wire [3:0] a; always @* begin y = 0;\n    " NEST4 NEST4 NEST4 NEST4 NEST4 "y = y + a;\n  end",
         {"--set", "veri_loop_limit=5"}, "loop count limit of 500 exceeded; condition is never false (VERI-1066)", true},
        {"integer a; initial repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) "
         "repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) "
         "repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) repeat (2) a = 1;",
         {}, "loop count limit of 500000 exceeded; condition is never false (VERI-1066)", true},
        {"reg [3:0] y; always @* begin y = 0; repeat (-1) y = y + 1; end", {},
         "repeat expression should evaluate to non-negative value (VERI-1561)", false},
        {"reg [1:0] y; wire [1:0] s; always @* case (s) 0: y = 1; default: y = 2; default: y = 3; endcase", {},
         "default case should appear only once (VERI-1020)", true},
        {"reg q; wire a; always @* begin q = a; fork q = 0; join end", {}, "parallel fork-join block is ignored (VERI-1092)",
         false},
        {"wire [31:0] y; function automatic integer f(input integer n); if (n == 0) f = 0; else f = f(n - 1) + 1; "
         "endfunction\n  assign y = f(901);",
         {}, "stack overflow on recursion of 'f'; limit of 900 was exceeded (VERI-1244)", true},
        {"reg q; wire a; initial q = a;", {}, "ignoring non-constant initial value of 'q' (VERI-2087)", false},
        {"reg q; wire a; always @* begin : b q = a; end\n  always @* begin q = 0; disable b; end", {},
         "external disable constructs are not supported for synthesis (VERI-1280)", false},
        {"reg q; wire a; task t; disable b; endtask\n  always @* begin : b q = a; t; end", {},
         "a subprogram that disables a block outside it is not yet supported for synthesis (VERI-1333)", true},
        {"reg q, r; wire c, s, a; always @(posedge c or posedge s) begin : b\n    begin\n"
         "      if (s) q <= 0; else if (a) disable b; else q <= a;\n      r <= a;\n    end\n  end",
         {}, kJumpAfterAsynchronousIf, true},
        {"reg q, r; wire c, s, a; always @(posedge c or posedge s) begin : b\n"
         "    if (s) q <= 0; else if (a) disable b; else q <= a;\n    r <= a;\n  end",
         {}, kJumpAfterAsynchronousIf, true},
        {"reg [3:0] y; wire [7:0] a; always @* begin y = 0; foreach (a[i]) y = y + a[i]; end",
         {"--set", "veri_loop_limit=4"}, "loop count limit of 4 exceeded; condition is never false (VERI-1066)", true},
        // An assignment inside an operand that runs only under a condition.
        {"reg [3:0] y, i; wire c; always @* begin i = 0; y = c ? i++ : 4'd0; end", {},
         "an assignment under a condition in an expression is not yet supported for synthesis (VERI-1333)", true},
        {"reg [3:0] y, i; wire c; always @* begin i = 0; y = c && (i -= 4'd2); end", {},
         "an assignment under a condition in an expression is not yet supported for synthesis (VERI-1333)", true},
        // A target's index is evaluated more than once on the way.
        {"reg [7:0] v; reg [2:0] i; wire [2:0] a; always @* begin i = a; v = 0; v[i++] = 1'b1; end", {},
         "an assignment inside an assignment target is not yet supported for synthesis (VERI-1333)", true},
        {"reg [3:0] y; wire [7:0] a; always @* begin y = 0; foreach (a[]) y = y + 1; end", {},
         "no loop index variable found in foreach statement (VERI-1469)", false},
        {"reg [3:0] y; integer d []; always @* begin y = 0; foreach (d[i]) y = y + 1; end", {},
         "foreach statement on associative/dynamic array is not supported (VERI-1470)", true},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("msg.sv");
        const std::string output = TempPath("msg_net.v");
        std::remove(output.c_str());
        WriteText(path, std::string("module m;\n  ") + c.body + "\nendmodule\n");
        std::vector<std::string> extra = {"-m", "sv2017"};
        extra.insert(extra.end(), c.extra.begin(), c.extra.end());
        const ToolRun run = Elaborate(path, "m", output, extra);
        // An empty message: no error at all.
        if (*c.message)
            EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.body << "\n" << run.out << run.err;
        else
            EXPECT_EQ((run.out + run.err).find("ERROR"), std::string::npos) << c.body << "\n" << run.out << run.err;
        EXPECT_EQ(run.status, c.fails ? 1 : 0) << c.body << "\n" << run.out << run.err;
        EXPECT_EQ(ReadFile(output).empty(), c.fails) << c.body;
    }
}

// Reads of static subprogram variables before any write (the value of an earlier
// activation), writes through reference arguments that are not built, and branches mixing
// blocking and non-blocking assignments: each message where it belongs and nowhere else.
TEST(Hdlx2ElaborateProcess, StaticReferenceAndMixedAssignmentMessages)
{
    const std::vector<std::string> mixed = {"--set", "veri_warn_for_mixed_blocking_nonblocking_assigns=1"};
    const std::string accumulate = "function [3:0] f(input [3:0] v);\n    reg [3:0] s;\n    begin s = s + v; f = s; end\n"
                                   "  endfunction\n  ";
    const std::string nested_accumulate = "function [3:0] f(input [3:0] v);\n    begin : b\n      reg [3:0] s;\n"
                                          "      s = s + v; f = s;\n    end\n  endfunction\n  ";
    const std::string uninitialized =
        "use of 's' without initialization in static subprogram 'f' may create unintended latch behavior (VERI-1304)";
    // The merge of the branches warns at the statement's end (the analysis at the assignment).
    const std::string case_mixed = "(8): WARNING: mixed blocking and non-blocking assignments on 'y' (VERI-2086)";
    const std::string case_body = "reg [1:0] y; wire [1:0] s;\n  always @*\n    case (s)\n      0: y = 1;\n"
                                  "      1: y <= 2;\n      default: y = 0;\n    endcase";
    struct Case {
        std::string body;
        std::vector<std::string> extra;
        std::string message;
        bool present;
        bool fails;
    } cases[] = {
        {accumulate + "reg [3:0] y; wire [3:0] a; always @* y = f(a);", {}, uninitialized, true, false},
        {accumulate + "reg [3:0] y; wire [3:0] a; wire c; always @(posedge c) y <= f(a);", {},
         "a read of a static subprogram variable before it is written in a clocked process is not yet supported for "
         "synthesis (VERI-1333)",
         true, true},
        // An initial value is given once, at time 0: a clocked process would read what the
        // previous edge left.
        {"function [3:0] f(input [3:0] v);\n    reg [3:0] s = 4'd3;\n    begin s = s + v; f = s; end\n  endfunction\n"
         "  reg [3:0] y; wire [3:0] a; wire c; always @(posedge c) y <= f(a);",
         {},
         "a read of a static subprogram variable before it is written in a clocked process is not yet supported for "
         "synthesis (VERI-1333)",
         true, true},
        {"function [3:0] f(input [3:0] v);\n    reg [3:0] s;\n    begin s = v; s = s + v; f = s; end\n  endfunction\n"
         "  reg [3:0] y; wire [3:0] a, b; wire c; always @(posedge c) y <= f(a) ^ f(b);",
         {}, uninitialized, false, false},
        {"function automatic [3:0] f(input [3:0] v);\n    reg [3:0] s;\n    begin s = s + v; f = s; end\n  endfunction\n"
         "  reg [3:0] y; wire [3:0] a; always @* y = f(a);",
         {}, uninitialized, false, false},
        // The same of a variable declared in a block of the body.
        {nested_accumulate + "reg [3:0] y; wire [3:0] a; always @* y = f(a);", {}, uninitialized, true, false},
        {nested_accumulate + "reg [3:0] y; wire [3:0] a; wire c; always @(posedge c) y <= f(a);", {},
         "a read of a static subprogram variable before it is written in a clocked process is not yet supported for "
         "synthesis (VERI-1333)",
         true, true},
        {"function [3:0] g(input [3:0] v);\n    reg [3:0] k = v;\n    g = k;\n  endfunction\n"
         "  reg [3:0] y; wire [3:0] a; always @* y = g(a);",
         {}, "ignoring non-constant initial value of static variable 'k' (VERI-1859)", true, false},
        {"function [3:0] f(input [3:0] v);\n    reg [3:0] s;\n    begin s = v; f = s + v; end\n  endfunction\n"
         "  reg [3:0] y; wire [3:0] a; always @* y = f(a);",
         {"--set", "veri_preserve_user_nets=1"},
         "assignment and/or driver for 's' inside static function 'f' is not preserved (VERI-2457)", true, false},
        {"function automatic [3:0] f(input [3:0] v);\n    reg [3:0] s;\n    begin s = v; f = s + v; end\n"
         "  endfunction\n  reg [3:0] y; wire [3:0] a; always @* y = f(a);",
         {"--set", "veri_preserve_user_nets=1"}, "(VERI-2457)", false, false},
        {case_body, mixed, case_mixed, true, false},
        {case_body, {}, "mixed blocking", false, false},
        {"reg q; wire c, e, a, b;\n  always @(posedge c)\n    if (e) q = a;\n    else begin\n      q <= b;\n    end", mixed,
         "(7): WARNING: mixed blocking and non-blocking assignments on 'q' (VERI-2086)", true, false},
        {"logic [3:0] y; wire [3:0] a; wire [1:0] i;\n  task automatic set(ref logic [3:0] p, input [1:0] k); p[k] = 1'b1; "
         "endtask\n  always_comb begin y = a; set(y, i); end",
         {}, "a write with a variable index through a reference argument is not yet supported for synthesis (VERI-1333)",
         true, true},
        {"logic [3:0] y; wire c;\n  task automatic set(ref logic [3:0] p); p[1:0] <= 2'b11; endtask\n"
         "  always @(posedge c) set(y);",
         {}, "a non-blocking assignment to part of a reference argument is not yet supported for synthesis (VERI-1333)",
         true, true},
        {"parameter type T = logic [3:0];\n  logic [3:0] y; wire [3:0] a;\n"
         "  always_comb case (type(T)) type(logic [3:0]): y = a; default: y = 0; endcase",
         {}, "a type case over a type parameter is not yet supported for synthesis (VERI-1333)", true, true},
        {"reg q; wire c, e, a, b;\n  always @(posedge c)\n    if (e) q <= a;\n    else begin\n      q <= b;\n    end", mixed,
         "mixed blocking", false, false},
        // A blocking write after a non-blocking one, of the whole or of a part, unread: the
        // simulators' non-blocking update would win; the reverse order is the blocking write's.
        {"reg [1:0] q; wire c; wire [1:0] a, b;\n  always @(posedge c) begin q <= a; q = b; end", {},
         "mixed blocking and non-blocking assignments on 'q' is not supported (VERI-1070)", true, true},
        {"reg [1:0] q; wire c; wire [1:0] a, b;\n  always @(posedge c) begin q[0] <= a[0]; if (b[0]) q[1] = b[1]; end", {},
         "mixed blocking and non-blocking assignments on 'q' is not supported (VERI-1070)", true, true},
        {"reg [1:0] q; wire c; wire [1:0] a, b;\n  always @(posedge c) begin q = a; q <= b; end", {}, "(VERI-1070)", false,
         false},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("msg.sv");
        const std::string output = TempPath("msg_net.v");
        std::remove(output.c_str());
        WriteText(path, "module m;\n  " + c.body + "\nendmodule\n");
        std::vector<std::string> extra = {"-m", "sv2017"};
        extra.insert(extra.end(), c.extra.begin(), c.extra.end());
        const ToolRun run = Elaborate(path, "m", output, extra);
        EXPECT_EQ((run.out + run.err).find(c.message) != std::string::npos, c.present) << c.body << "\n" << run.out << run.err;
        EXPECT_EQ(run.status, c.fails ? 1 : 0) << c.body << "\n" << run.out << run.err;
        EXPECT_EQ(ReadFile(output).empty(), c.fails) << c.body;
    }
}

// Repeat counts that give no iterations, and a huge count stopped by the loop limit at once
// (well within 5 processor seconds).
TEST(Hdlx2ElaborateProcess, RepeatCountsAndLimit)
{
    for (const char *count : {"0", "-1", "1'bx"}) {
        const std::string path = TempPath("rep.v");
        WriteText(path, std::string("module m(input [3:0] a, output reg [3:0] y);\n  always @* begin y = a; repeat (") +
                            count + ") y = y + 1; end\nendmodule\n");
        const ToolRun run = Elaborate(path, "m", "", {"--stats"});
        ASSERT_EQ(run.status, 0) << count << run.out << run.err;
        EXPECT_EQ(run.out.find("OPER_"), std::string::npos) << count << run.out;
    }
    const std::string path = TempPath("huge.v");
    WriteText(path, "module m(input [3:0] a, output reg [3:0] y);\n  always @* begin y = a; repeat (32'h7fffffff) "
                    "y = y ^ a; end\nendmodule\n");
    const double start = ChildProcessorSeconds();
    const ToolRun run = Elaborate(path, "m", "");
    EXPECT_LT(ChildProcessorSeconds() - start, 5.0);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE((run.out + run.err).find("loop count limit of 5000 exceeded; condition is never false (VERI-1066)"),
              std::string::npos)
        << run.out << run.err;
}

// A long else-if chain elaborates under an 8 MB stack (walked in a loop, not by recursion),
// in bounded time, and two runs agree.
TEST(Hdlx2ElaborateProcess, LongElseIfChain)
{
    constexpr int kChain = 20000;
    std::string body = "always @* begin\n    if (s == 0) y = 0;\n";
    for (int i = 1; i < kChain; i++) body += "    else if (s == " + std::to_string(i) + ") y = " + std::to_string(i % 7) + ";\n";
    body += "    else y = 7;\n  end";
    const std::string path = TempPath("chain.v");
    WriteText(path, "module m(input [15:0] s, output reg [2:0] y);\n  " + body + "\nendmodule\n");
    const std::string first = TempPath("chain1.v"), second = TempPath("chain2.v");
    for (const std::string &output : {first, second}) {
        const double start = ChildProcessorSeconds();
        const ToolRun run =
            RunShell("ulimit -s 8192 && '" + ToolPath() + "' --elaborate --top m -o '" + output + "' '" + path + "'");
        const double seconds = ChildProcessorSeconds() - start;
        ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000) << run.err.substr(0, 2000);
        // The optimised build takes about 1 s, the sanitizer build about 10 s.
        EXPECT_LT(seconds, 60.0);
    }
    const std::string text = ReadFile(first);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, ReadFile(second));
}

// An else-if chain longer than a 1 MB stack holds levels of a recursive walk analyses and
// elaborates on that stack, to the netlist an 8 MB stack gives.
TEST(Hdlx2ElaborateProcess, LongElseIfChainOnWorkerStack)
{
    constexpr int kChain = 40000;
    std::string body = "always @* begin\n    if (s == 0) y = d;\n";
    for (int i = 1; i < kChain; i++) body += "    else if (s == " + std::to_string(i) + ") y = d ^ " + std::to_string(i % 251) + ";\n";
    body += "    else y = 0;\n  end";
    const std::string path = TempPath("worker_chain.v");
    WriteText(path, "module m(input [15:0] s, input [7:0] d, output reg [7:0] y);\n  " + body + "\nendmodule\n");
    std::string netlists[2];
    const char *stacks[2] = {"1024", "8192"};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(stacks[i]);
        const std::string output = TempPath((std::string("worker_chain_") + stacks[i] + ".v").c_str());
        const ToolRun run = RunShell(std::string("ulimit -s ") + stacks[i] + " && '" + ToolPath() +
                                     "' --elaborate --top m -o '" + output + "' '" + path + "'");
        ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000) << run.err.substr(0, 2000);
        EXPECT_EQ((run.out + run.err).find("VERI-1244"), std::string::npos);
        netlists[i] = ReadFile(output);
    }
    EXPECT_FALSE(netlists[0].empty());
    EXPECT_EQ(netlists[0], netlists[1]);
}

// Bytes picked by 10,000-bit offsets: the wide adders and comparisons of the index are
// simplified away piece by piece, each deletion touching the wide instances beside it. Those
// mark their readers again only when one of the readers settled since (marking them at every
// deletion made this quadratic: over 100 processor seconds in the sanitizer build, now about
// 10).
TEST(Hdlx2ElaborateProcess, WideIndexSimplifiedInBoundedTime)
{
    const std::string path = TempPath("wide_index.sv");
    WriteText(path, "module m(input logic clk, input logic [3:0][3:0][7:0] words_i,\n"
                    "         input logic [3:0][9999:0] offset_i, output logic [3:0][3:0][7:0] words_o);\n"
                    "  logic [3:0][3:0][7:0] prev_q;\n"
                    "  always_ff @(posedge clk) prev_q <= words_i;\n"
                    "  always_comb\n"
                    "    for (int l = 0; l < 4; l++) begin\n"
                    "      logic [7:0][7:0] both;\n"
                    "      both = {words_i[l], prev_q[l]};\n"
                    "      for (int b = 0; b < 4; b++) words_o[l][b] = both[b + offset_i[l]];\n"
                    "    end\n"
                    "endmodule\n");
    const std::string output = TempPath("wide_index_net.v");
    const double start = ChildProcessorSeconds();
    const ToolRun run = Elaborate(path, "m", output, {"-m", "sv2017"});
    const double seconds = ChildProcessorSeconds() - start;
    ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000) << run.err.substr(0, 2000);
    EXPECT_LT(seconds, 45.0);
    EXPECT_FALSE(ReadFile(output).empty());
}

// Statements nested beyond the bound, or deeper than a 1 MB stack has room for, are refused
// with a message that names the statements (not the expression of the innermost level that
// found the stack short), not a crash; a nest that fits the stack elaborates.
TEST(Hdlx2ElaborateProcess, DeepNestingRefused)
{
    struct Case {
        const char *name;
        const char *open;   // one level, around the next; a "%" stands for a bit number
        const char *close;
        int depth;
        const char *shell;  // run under this shell prefix; null: as a user runs it
        const char *refusal;  // null: elaborates; "": refused by analysis or elaboration, as statements
    };
    const char *const nested = "statements nested this deeply is not yet supported for synthesis (VERI-1333)";
    const char *const worker = "ulimit -s 1024 && ";
    const Case cases[] = {
        {"blocks_past_the_bound", "if (a[%]) begin ", " end", 1500, nullptr, nested},
        {"ifs_on_a_worker_stack", "if (a) ", "", 5000, worker, ""},
        {"ifs_lines_on_a_worker_stack", "if (a[%])\n", "", 5000, worker, ""},
        {"blocks_on_a_worker_stack", "begin ", " end", 5000, worker, ""},
        {"cases_on_a_worker_stack", "case (a[%]) 1'b1: ", " endcase", 5000, worker, ""},
        {"loops_on_a_worker_stack", "repeat (2) ", "", 5000, worker, ""},
        {"ifs_that_fit_a_worker_stack", "if (a[%]) ", "", 250, worker, nullptr},
        {"cases_that_fit_a_worker_stack", "case (a[%]) 1'b1: ", " endcase", 250, worker, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string open, close;
        for (int i = 0; i < c.depth; i++) {
            std::string level = c.open;
            if (level.find('%') != std::string::npos) level.replace(level.find('%'), 1, std::to_string(i % 4));
            open += level;
            close += c.close;
        }
        const std::string path = TempPath((std::string(c.name) + ".v").c_str());
        WriteText(path, "module m(input [3:0] a, output reg y);\n  always @* begin y = 0; " + open + "y = 1;" + close +
                            " end\nendmodule\n");
        const ToolRun run = c.shell ? RunShell(std::string(c.shell) + "'" + ToolPath() + "' --elaborate --top m '" + path + "'")
                                    : Elaborate(path, "m", "");
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, c.refusal ? 1 : 0) << all.substr(0, 2000);
        if (c.refusal && *c.refusal) {
            EXPECT_NE(all.find(c.refusal), std::string::npos) << all.substr(0, 2000);
        } else if (c.refusal) {
            EXPECT_TRUE(all.find("stack overflow on recursion of 'statement'") != std::string::npos ||
                        all.find(nested) != std::string::npos)
                << all.substr(0, 2000);
        }
        EXPECT_EQ(all.find("'expression'"), std::string::npos) << all.substr(0, 2000);
    }
}

} // namespace
