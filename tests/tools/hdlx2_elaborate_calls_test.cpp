// Let calls in RTL elaboration through `hdlx2 --elaborate`: the netlists of designs that call
// lets (nested, with named and default arguments, without arguments, in processes, in
// generate scopes, selecting bits of their formals) and functions named without parentheses
// proven equal by Yosys to references written without them, and a changed reference
// refuted; the messages of let calls; the nesting bound of recursive functions and tasks;
// calls of subprograms no scope declares.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct LetDesign {
    const char *name;
    const char *source;
    const char *reference;
    bool has_state;
    const char *mutate_from;  // a piece of the reference, changed into mutate_to
    const char *mutate_to;
};

const LetDesign kLetDesigns[] = {
    {"nested",
     "module top(input logic [3:0] a, b, c, output logic [3:0] y, output logic [4:0] s, output logic z);\n"
     "  let mx(x, v) = (x > v) ? x : v;\n"
     "  let mx3(p, r, t) = mx(mx(p, r), t);\n"
     "  let any_hi = a[3] | b[3];\n"
     "  assign y = mx3(a, b, c);\n"
     "  assign s = mx(.v(c), .x(b)) + 5'd1;\n"
     "  assign z = any_hi;\n"
     "endmodule\n",
     "module top(input logic [3:0] a, b, c, output logic [3:0] y, output logic [4:0] s, output logic z);\n"
     "  wire [3:0] m1 = (a > b) ? a : b;\n"
     "  assign y = (m1 > c) ? m1 : c;\n"
     "  wire [3:0] m2 = (b > c) ? b : c;\n"
     "  assign s = m2 + 5'd1;\n"
     "  assign z = a[3] | b[3];\n"
     "endmodule\n",
     false, "(b > c) ? b : c", "(b > c) ? c : b"},
    {"defaults_in_processes",
     "module top(input logic clk, input logic [3:0] a, b, output logic [3:0] q, output logic [3:0] m);\n"
     "  let inc(x, step = 4'd1) = x + step;\n"
     "  always_ff @(posedge clk) q <= inc(q ^ a);\n"
     "  always_comb begin\n"
     "    m = inc(a, b);\n"
     "    if (inc(b) == 4'd0) m = 4'hf;\n"
     "  end\n"
     "endmodule\n",
     "module top(input logic clk, input logic [3:0] a, b, output logic [3:0] q, output logic [3:0] m);\n"
     "  always_ff @(posedge clk) q <= (q ^ a) + 4'd1;\n"
     "  always_comb begin\n"
     "    m = a + b;\n"
     "    if (b == 4'hf) m = 4'hf;\n"
     "  end\n"
     "endmodule\n",
     true, "(q ^ a) + 4'd1", "(q ^ a) + 4'd2"},
    // Selects of formals: of the actual's own range for an identifier, of the value for an
    // expression, of the formal's type when it has one (a variable index too).
    {"formal_selects",
     "module top(input logic [3:0] a, b, input logic [15:8] h, input logic [15:0] w, output logic [7:0] lo,\n"
     "           output logic [3:0] hi, output logic [7:0] g, output logic [7:0] cl);\n"
     "  let low_byte(x) = x[7:0];\n"
     "  let top_nib(x) = x[15:12];\n"
     "  let nib(logic [7:0] x, int i) = x[i*4 +: 4];\n"
     "  let clip(logic signed [15:0] v, int lim = 100) = (v > lim) ? lim[7:0] : v[7:0];\n"
     "  assign lo = low_byte(w) ^ low_byte({a, b, a, b});\n"
     "  assign hi = top_nib(h);\n"
     "  for (genvar k = 0; k < 2; k++) begin : gl\n"
     "    assign g[k*4 +: 4] = nib(w[15:8], k);\n"
     "  end\n"
     "  assign cl = clip(w);\n"
     "endmodule\n",
     "module top(input logic [3:0] a, b, input logic [15:8] h, input logic [15:0] w, output logic [7:0] lo,\n"
     "           output logic [3:0] hi, output logic [7:0] g, output logic [7:0] cl);\n"
     "  assign lo = w[7:0] ^ {a, b};\n"
     "  assign hi = h[15:12];\n"
     "  assign g = w[15:8];\n"
     "  assign cl = ($signed(w) > 100) ? 8'd100 : w[7:0];\n"
     "endmodule\n",
     false, "assign g = w[15:8]", "assign g = {w[11:8], w[15:12]}"},
    // Members of untyped formals: the members of the actual structure (a member of a member,
    // an element's member too).
    {"formal_members",
     "module top(input logic [15:0] a, input logic [31:0] b, output logic [5:0] y, output logic z,\n"
     "           output logic [3:0] t);\n"
     "  typedef struct packed { logic [3:0] ver; logic [3:0] ihl; logic [7:0] tos; } hdr_t;\n"
     "  typedef struct packed { hdr_t h; logic [15:0] len; } pkt_t;\n"
     "  hdr_t ip;\n"
     "  pkt_t pk [2];\n"
     "  assign ip = a;\n"
     "  assign pk[0] = b;\n"
     "  assign pk[1] = ~b;\n"
     "  let hdr_len(h) = {h.ihl, 2'b00};\n"
     "  let is4(h) = h.ver == 4'd4;\n"
     "  let ver_of(p) = p.h.ver;\n"
     "  assign y = hdr_len(ip);\n"
     "  assign z = is4(ip);\n"
     "  assign t = ver_of(pk[1]) ^ hdr_len(pk[0].h);\n"
     "endmodule\n",
     "module top(input logic [15:0] a, input logic [31:0] b, output logic [5:0] y, output logic z,\n"
     "           output logic [3:0] t);\n"
     "  assign y = {a[11:8], 2'b00};\n"
     "  assign z = a[15:12] == 4'd4;\n"
     "  assign t = ~b[31:28] ^ {b[25:24], 2'b00};\n"
     "endmodule\n",
     false, "a[15:12] == 4'd4", "a[15:12] == 4'd5"},
    // A let declared in a generated scope reads the scope's genvar.
    {"let_in_generate_scope",
     "module top(input logic [3:0] a, output logic [3:0] y);\n"
     "  for (genvar k = 0; k < 4; k++) begin : gl\n"
     "    let pick(v) = v[k] ^ v[3 - k];\n"
     "    assign y[k] = pick(a);\n"
     "  end\n"
     "endmodule\n",
     "module top(input logic [3:0] a, output logic [3:0] y);\n"
     "  assign y = {a[3] ^ a[0], a[2] ^ a[1], a[1] ^ a[2], a[0] ^ a[3]};\n"
     "endmodule\n",
     false, "a[2] ^ a[1], a[1]", "a[2] | a[1], a[1]"},
    // A let call has the sign of its body: a signed result is extended by its sign into a
    // wider target (an untyped formal, a typed one, a signed member of an untyped formal's
    // actual), an unsigned one with zeros.
    {"results_keep_their_sign",
     "typedef struct packed { logic [2:0] lvl; logic signed [4:0] id; } tag_t;\n"
     "module top(input tag_t b, input logic signed [3:0] s, input logic [3:0] u,\n"
     "           output logic [7:0] e1, e2, e3, e4, e5);\n"
     "  let pass(x) = x;\n"
     "  let typed(logic signed [3:0] x) = x;\n"
     "  let id_of(x) = x.id;\n"
     "  assign e1 = pass(s);\n"
     "  assign e2 = typed(u);\n"
     "  assign e3 = id_of(b);\n"
     "  assign e4 = pass(u);\n"
     "  assign e5 = id_of(b) + 8'd1;\n"
     "endmodule\n",
     "module top(input [7:0] b, input [3:0] s, input [3:0] u, output [7:0] e1, e2, e3, e4, e5);\n"
     "  assign e1 = {{4{s[3]}}, s};\n"
     "  assign e2 = {{4{u[3]}}, u};\n"
     "  assign e3 = {{3{b[4]}}, b[4:0]};\n"
     "  assign e4 = {4'b0, u};\n"
     "  assign e5 = {3'b0, b[4:0]} + 8'd1;\n"
     "endmodule\n",
     false, "assign e3 = {{3{b[4]}}, b[4:0]};", "assign e3 = {3'b0, b[4:0]};"},
    // Members of typed formals: the formal holds its actual converted to its type (a narrower
    // actual widened), members of members, a signed member.
    {"typed_formal_members",
     "typedef struct packed { logic [2:0] lvl; logic signed [4:0] id; } tag_t;\n"
     "typedef struct packed { tag_t t; logic v; } wrap_t;\n"
     "module top(input tag_t a, b, input logic [5:0] w, input wrap_t q, output logic up, output logic [4:0] i,\n"
     "           output logic [2:0] l, output logic [2:0] m, output logic neg);\n"
     "  let higher(tag_t x, tag_t y) = x.lvl > y.lvl;\n"
     "  let id_of(tag_t x) = x.id;\n"
     "  let lvl_of(wrap_t r) = r.v ? r.t.lvl : 3'd0;\n"
     "  assign up = higher(a, b);\n"
     "  assign i = id_of(w);\n"
     "  assign l = lvl_of(q);\n"
     "  assign m = higher(.y(a), .x(q.t)) ? 3'd5 : 3'd2;\n"
     "  assign neg = id_of(b) < 0;\n"
     "endmodule\n",
     "module top(input [7:0] a, b, input [5:0] w, input [8:0] q, output up, output [4:0] i, output [2:0] l,\n"
     "           output [2:0] m, output neg);\n"
     "  assign up = a[7:5] > b[7:5];\n"
     "  assign i = w[4:0];\n"
     "  assign l = q[0] ? q[8:6] : 3'd0;\n"
     "  assign m = q[8:6] > a[7:5] ? 3'd5 : 3'd2;\n"
     "  assign neg = b[4];\n"
     "endmodule\n",
     false, "assign neg = b[4];", "assign neg = b[3];"},
    // An untyped formal has its actual's sign: a signed actual compares signed against
    // negative bounds (a saturation), an unsigned one unsigned; sign casts of let calls.
    {"formal_takes_actual_sign",
     "module top(input logic signed [9:0] w, input logic [9:0] u, output logic signed [9:0] y, z,\n"
     "           output logic [7:0] s, output logic n, m);\n"
     "  let sat8(v) = (v > 127) ? 8'sd127 : (v < -128) ? -8'sd128 : v[7:0];\n"
     "  let neg(v) = v < 0;\n"
     "  assign y = 10'(signed'(sat8(w)));\n"
     "  assign z = 10'(unsigned'(sat8(w)));\n"
     "  assign s = sat8(u);\n"
     "  assign n = neg(w);\n"
     "  assign m = neg(u);\n"
     "endmodule\n",
     "module top(input signed [9:0] w, input [9:0] u, output signed [9:0] y, z, output [7:0] s,\n"
     "           output n, m);\n"
     "  wire [7:0] t = (w > 127) ? 8'd127 : (w < -128) ? 8'h80 : w[7:0];\n"
     "  assign y = {{2{t[7]}}, t};\n"
     "  assign z = {2'b00, t};\n"
     "  assign s = u > 127 ? 8'd127 : 8'h80;\n"
     "  assign n = w[9];\n"
     "  assign m = 1'b0;\n"
     "endmodule\n",
     false, "(w < -128) ? 8'h80", "(w < -128) ? 8'h81"},
    // A call stands for its body in parentheses: the width of the call's context reaches the
    // body (a sum keeps its carry, a product its high half), for typed formals and signed
    // actuals too.
    {"context_width_reaches_the_body",
     "module top(input logic [3:0] a, b, input logic signed [3:0] c, output logic [4:0] s, u,\n"
     "           output logic signed [5:0] t, output logic e, output logic [7:0] p);\n"
     "  let sum(x, y) = x + y;\n"
     "  let typed_sum(logic [3:0] x, logic [3:0] y) = x + y;\n"
     "  let prod(x, y) = x * y;\n"
     "  assign s = sum(a, b);\n"
     "  assign u = typed_sum(a, b);\n"
     "  assign t = sum(c, c);\n"
     "  assign e = sum(a, b) == 5'd16;\n"
     "  assign p = prod(a, b);\n"
     "endmodule\n",
     "module top(input [3:0] a, b, input signed [3:0] c, output [4:0] s, u, output signed [5:0] t,\n"
     "           output e, output [7:0] p);\n"
     "  assign s = a + b;\n"
     "  assign u = a + b;\n"
     "  assign t = c + c;\n"
     "  assign e = (a + b) == 5'd16;\n"
     "  assign p = a * b;\n"
     "endmodule\n",
     false, "assign s = a + b;", "assign s = {1'b0, a + b};"},
    // Lets and package imports declared in a function's body and in a procedural block.
    {"declared_in_procedural_scopes",
     "package lp; localparam int K = 2; function automatic int g(int x); return x + K; endfunction endpackage\n"
     "module top(input logic [7:0] v, output logic [7:0] y, z, w);\n"
     "  function automatic int f(int x); import lp::*; let dbl(q) = 2 * q; return dbl(x) + K; endfunction\n"
     "  assign y = 8'(f(v));\n"
     "  always_comb begin : blk import lp::g; let inc(q) = q + 1; z = 8'(inc(g(v))); end\n"
     "  always_comb begin import lp::*; w = 8'(K); end\n"
     "endmodule\n",
     "module top(input [7:0] v, output [7:0] y, z, w);\n"
     "  assign y = 2 * v + 2;\n"
     "  assign z = v + 3;\n"
     "  assign w = 2;\n"
     "endmodule\n",
     false, "assign z = v + 3;", "assign z = v + 4;"},
    // A function named without parentheses is called without arguments (its defaults), also
    // in a process; inside its own body the name is its result.
    {"functions_named_without_parentheses",
     "module top(input logic [7:0] a, output logic [7:0] y, z, v);\n"
     "  function automatic logic [7:0] five(); return 8'd5; endfunction\n"
     "  function automatic logic [7:0] inc(input logic [7:0] x = 8'd9); return x + 8'd1; endfunction\n"
     "  function logic [7:0] thrice(input logic [7:0] x = 8'd3);\n"
     "    thrice = 8'd0;\n"
     "    for (int i = 0; i < 3; i++) thrice = thrice + x;\n"
     "  endfunction\n"
     "  assign y = five + a;\n"
     "  assign z = inc;\n"
     "  always_comb v = thrice + five;\n"
     "endmodule\n",
     "module top(input [7:0] a, output [7:0] y, z, v);\n"
     "  assign y = a + 8'd5;\n"
     "  assign z = 8'd10;\n"
     "  assign v = 8'd14;\n"
     "endmodule\n",
     false, "assign v = 8'd14;", "assign v = 8'd15;"},
};

// The netlist of each design equals its reference, and a changed reference is refuted.
TEST(Hdlx2ElaborateCalls, LetCallsProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kLetDesigns) {
        designs.push_back({d.name, d.source, d.reference, d.has_state});
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// What a let call reports: the width of an actual that differs from its typed formal's, and
// nothing for an untyped formal or one of the same width; a let never called and a nested
// unit are no items to build.
TEST(Hdlx2ElaborateCalls, LetCallMessages)
{
    struct Case {
        const char *name;
        const char *body;
        const char *expected;  // a message that must be shown, or null
        const char *absent;    // a message that must not be
    };
    const char *const width = "differs from width";
    const Case cases[] = {
        {"wider_actual", "let f(logic [3:0] x) = x[0];\n  assign y = f(w);",
         "WARNING: width 8 of actual differs from width 4 of formal port 'x' (VERI-1903)", nullptr},
        {"same_width", "let f(logic [7:0] x) = x[0];\n  assign y = f(w);", nullptr, width},
        {"untyped", "let f(x) = x[0];\n  assign y = f(w[3:0]);", nullptr, width},
        {"never_called", "let f(x) = x + 1;\n  assign y = w[1];", nullptr, "ERROR"},
        {"nested_unit", "module inner(input i, output o); assign o = ~i; endmodule\n  inner u(.i(w[2]), .o(y));", nullptr,
         "ERROR"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string("module top(input logic [7:0] w, output logic y);\n  ") + c.body + "\nendmodule\n");
        const ToolRun run = RunElaborate(source, "top", dir.File(std::string(c.name) + "_net.v"));
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 0) << c.name << "\n" << text;
        if (c.expected) {
            EXPECT_NE(text.find(c.expected), std::string::npos) << c.name << "\n" << text;
        }
        if (c.absent) {
            EXPECT_EQ(text.find(c.absent), std::string::npos) << c.name << "\n" << text;
        }
    }
}

// A function whose body never gives its result a value is reported at each call (its result
// is x); one that assigns its name, returns a value, does so in one branch only, or recurses
// with returns is not.
TEST(Hdlx2ElaborateCalls, FunctionsWithoutAReturnValueReported)
{
    struct Case {
        const char *name;
        const char *function;  // f, called as f(w[3:0])
        bool reported;
    };
    const Case cases[] = {
        {"empty_body", "function [3:0] f(input [3:0] x); endfunction", true},
        {"only_locals", "function [3:0] f(input [3:0] x); reg [3:0] t; t = x; endfunction", true},
        {"assigns_its_name", "function [3:0] f(input [3:0] x); f = x + 4'd1; endfunction", false},
        {"returns", "function [3:0] f(input [3:0] x); return x; endfunction", false},
        {"one_branch", "function [3:0] f(input [3:0] x); if (x[0]) f = x; endfunction", false},
        {"recursive",
         "function automatic [3:0] g(input [3:0] x, input integer n); if (n == 0) return x; else return g(x + 4'd1, n - 1);"
         " endfunction\n  function automatic [3:0] f(input [3:0] x); return g(x, 3); endfunction",
         false},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string("module top(input logic [7:0] w, output logic [3:0] y, z);\n  ") + c.function +
                              "\n  assign y = f(w[3:0]);\n  assign z = f(4'd2);\nendmodule\n");
        const ToolRun run = RunElaborate(source, "top", dir.File(std::string(c.name) + "_net.v"), {"-m", "sv2017"});
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, 0) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "has no return value assignment (VERI-2067)"), c.reported ? 2u : 0u) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "WARNING: function 'f' has no return value assignment (VERI-2067)"), c.reported ? 2u : 0u)
            << c.name << "\n" << text;
    }
}

// Recursive functions and tasks under an 8 MB stack: 900 nested calls (veri_max_stack_depth)
// elaborate, one more is refused with the limit named, as is a recursion that never ends (its
// argument a signal); a smaller limit holds alike. A 1 MB stack holds fewer: there the limit
// is the calls the stack holds at the depth each level takes in this build (measured while
// the recursion runs), well above the 96 inlined and 192 constant function calls a fixed
// 8 KB or 4 KB a level gave, the same from run to run whatever the environment (within a
// level: the sanitizer build aligns some frames to where the stack begins); a recursion of
// 150 levels (a parameter's depth) elaborates there. A body whose level takes more stack
// holds fewer, and no function is then said to lack a result.
TEST(Hdlx2ElaborateCalls, RecursionDepthBounded)
{
    // An expression 700 deep, evaluated at each level of h before the call.
    std::string heavy = "v";
    for (int i = 0; i < 700; i++) heavy = "(v ^ " + heavy + ")";
    const std::string units =
        "module top #(parameter int D = 150) (input logic [31:0] a, output logic [31:0] y);\n"
        "  function automatic [31:0] f(input integer n, input [31:0] v);\n"
        "    if (n == 0) f = v; else f = f(n - 1, v ^ n);\n  endfunction\n"
        "  function automatic [31:0] g(input [31:0] v);\n"
        "    if (v == 0) g = 0; else g = g(v - 1) + 1;\n  endfunction\n"
        "  function automatic [31:0] h(input [31:0] v);\n"
        "    if (v == 0) h = 0; else h = " + heavy + " + h(v - 1);\n  endfunction\n"
        "  task automatic t(input integer n, input [31:0] v, output [31:0] o);\n"
        "    if (n == 0) o = v; else t(n - 1, v + 1, o);\n  endtask\n  ";
    struct Case {
        const char *name;
        const char *item;
        std::vector<std::string> extra;
        const char *message;  // null: elaborates
        int stack_kb = 8192;
        // Where the stack sets the limit: the least it must be (the limit named is below 900).
        int least_limit = 0;
    };
    const Case cases[] = {
        {"function_at_limit", "assign y = f(899, a);", {}, nullptr},
        {"function_past_limit", "assign y = f(900, a);", {}, "stack overflow on recursion of 'f'; limit of 900 was exceeded (VERI-1244)"},
        {"function_without_end", "assign y = g(a);", {}, "stack overflow on recursion of 'g'; limit of 900 was exceeded (VERI-1244)"},
        {"task_at_limit", "always_comb t(899, a, y);", {}, nullptr},
        {"task_past_limit", "always_comb t(900, a, y);", {}, "stack overflow on recursion of 't'; limit of 900 was exceeded (VERI-1244)"},
        {"lower_limit_at", "assign y = f(9, a);", {"--set", "veri_max_stack_depth=10"}, nullptr},
        {"lower_limit_past", "assign y = f(10, a);", {"--set", "veri_max_stack_depth=10"},
         "stack overflow on recursion of 'f'; limit of 10 was exceeded (VERI-1244)"},
        {"small_stack_parameter_depth", "assign y = f(D, a);", {}, nullptr, 1024},
        {"small_stack_parameter_depth_task", "always_comb t(D, a, y);", {}, nullptr, 1024},
        {"small_stack", "assign y = f(899, a);", {}, "ERROR: stack overflow on recursion of 'f'; limit of ", 1024, 151},
        {"small_stack_without_end", "assign y = g(a);", {}, "ERROR: stack overflow on recursion of 'g'; limit of ", 1024, 151},
        {"small_stack_task", "always_comb t(899, a, y);", {}, "ERROR: stack overflow on recursion of 't'; limit of ", 1024, 151},
        {"small_stack_heavy_body", "assign y = h(a);", {}, "ERROR: stack overflow on recursion of 'h'; limit of ", 1024},
        // A constant function's recursion that runs out of stack is reported as the function's.
        {"small_stack_constant", "localparam [31:0] p = g(100000);\n  assign y = p;", {},
         "ERROR: stack overflow on recursion of 'g'; limit of ", 1024, 300},
    };
    ToolDir dir;
    // A second run of each refusal on a small stack, with an environment 20 KB larger: the
    // same limit, within a level.
    const std::string padding = "HDLX2_TEST_PADDING=" + std::string(20000, 'p') + " ";
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv"), net = dir.File(std::string(c.name) + "_net.v");
        WriteFile(source, units + c.item + "\nendmodule\n");
        std::string extra;
        for (const std::string &e : c.extra) extra += " " + e;
        const std::string command = "'" + ToolPath() + "' -m sv2017 --elaborate --top top -o '" + net + "'" + extra + " '" +
                                    source + "'";
        const ToolRun run = RunShell("ulimit -s " + std::to_string(c.stack_kb) + " && " + command);
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, c.message ? 1 : 0) << c.name << "\n" << text.substr(0, 3000);
        EXPECT_EQ(ReadFile(net).empty(), c.message != nullptr) << c.name;
        // Every function here assigns its result, also where the stack cut its elaboration.
        EXPECT_EQ(CountOf(text, "(VERI-2067)"), 0u) << c.name << "\n" << text.substr(0, 3000);
        if (!c.message) continue;
        EXPECT_EQ(CountOf(text, c.message), 1u) << c.name << "\n" << text.substr(0, 3000);
        if (!c.least_limit) continue;
        const size_t at = text.find(c.message);
        const int limit = at == std::string::npos ? 0 : std::atoi(text.c_str() + at + std::string(c.message).size());
        EXPECT_GE(limit, c.least_limit) << c.name << "\n" << text.substr(0, 3000);
        EXPECT_LT(limit, 900) << c.name << "\n" << text.substr(0, 3000);
        EXPECT_NE(text.find(std::string(c.message) + std::to_string(limit) + " was exceeded (VERI-1244)"), std::string::npos)
            << c.name << "\n" << text.substr(0, 3000);
        const ToolRun again = RunShell("ulimit -s " + std::to_string(c.stack_kb) + " && " + padding + command);
        const std::string again_text = again.out + again.err;
        const size_t again_at = again_text.find(c.message);
        ASSERT_NE(again_at, std::string::npos) << c.name << "\n" << again_text.substr(0, 3000);
        const int again_limit = std::atoi(again_text.c_str() + again_at + std::string(c.message).size());
        EXPECT_LE(std::abs(again_limit - limit), 1) << c.name << "\n" << again_text.substr(0, 3000);
    }
}

// A call of a function or task that no scope declares is an unresolved external reference,
// one message at the call, in a continuous assignment, a process and a task enable alike; the
// same calls of declared subprograms elaborate.
TEST(Hdlx2ElaborateCalls, UndeclaredSubprogramsUnresolved)
{
    struct Case {
        const char *name;
        const char *item;
        const char *message;  // null: elaborates
    };
    const Case cases[] = {
        {"function_in_assign", "assign y = nowhere_fn(a);", "(5): ERROR: external reference 'nowhere_fn' remains unresolved (VERI-1172)"},
        {"function_in_process", "always_comb y = nowhere_fn(a) + 4'd1;",
         "(5): ERROR: external reference 'nowhere_fn' remains unresolved (VERI-1172)"},
        {"task_enable", "always_comb begin y = a; nowhere_task(a, y); end",
         "(5): ERROR: external reference 'nowhere_task' remains unresolved (VERI-1172)"},
        {"declared_function", "assign y = inc(a);", nullptr},
        {"declared_task", "always_comb begin y = a; bump(a, y); end", nullptr},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string("module top(input logic [3:0] a, output logic [3:0] y);\n"
                                      "  function automatic logic [3:0] inc(input logic [3:0] v); return v + 4'd1; endfunction\n"
                                      "  task automatic bump(input logic [3:0] v, output logic [3:0] o); o = v + 4'd2; endtask\n"
                                      "\n  ") +
                              c.item + "\nendmodule\n");
        const ToolRun run = RunElaborate(source, "top", dir.File(std::string(c.name) + "_net.v"), {"-m", "sv2017"});
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, c.message ? 1 : 0) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "ERROR"), c.message ? 1u : 0u) << c.name << "\n" << text;
        if (c.message) {
            EXPECT_EQ(CountOf(text, c.message), 1u) << c.name << "\n" << text;
        }
    }
}

// A parameter whose constant function recursed past its depth has no value: its uses say
// nothing more than the depth error, in an assignment, a process, a declaration's range and
// a generate condition, on both roads; with a depth it can reach, the same uses elaborate.
TEST(Hdlx2ElaborateCalls, ParameterOfARefusedRecursionReportedOnce)
{
    struct Case {
        const char *name;
        const char *uses;
    };
    const Case cases[] = {
        {"assign", "assign y = D; assign z = D + 1;"},
        {"process", "always_comb begin y = D; z = y + D; end"},
        {"range", "logic [D-1:0] w; assign w = '0; assign y = w[0]; assign z = 8'd0;"},
        {"generate_condition", "if (D > 3) begin : g assign y = 8'd1; end else begin : h assign y = 8'd2; end assign z = 8'd0;"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        for (const char *depth : {"2000", "20"}) {
            const bool refused = std::string(depth) == "2000";
            const std::string stem = std::string(c.name) + "_" + depth;
            const std::string source = dir.File(stem + ".sv");
            WriteFile(source, std::string("module top(output logic [7:0] y, z);\n"
                                          "  function automatic int f(int n); return n <= 0 ? 0 : 1 + f(n - 1); endfunction\n"
                                          "  localparam int D = f(") +
                                  depth + ");\n  " + c.uses + "\nendmodule\n");
            const ToolRun runs[] = {RunElaborate(source, "top", dir.File(stem + "_net.v")),
                                    RunKernel({"--elaborate-static", source})};
            for (const ToolRun &run : runs) {
                const std::string text = run.out + run.err;
                EXPECT_EQ(run.status, refused ? 1 : 0) << stem << "\n" << text;
                EXPECT_EQ(CountOf(text, "ERROR"), refused ? 1u : 0u) << stem << "\n" << text;
                if (refused) {
                    EXPECT_EQ(CountOf(text, "ERROR: stack overflow on recursion of 'f'; limit of 900 was exceeded (VERI-1244)"), 1u)
                        << stem << "\n" << text;
                }
            }
        }
    }
}

// A function or task that the compilation unit declares after the module calling it: the call
// binds at the end of the compilation unit and is computed, in a continuous assignment, a
// process, a task enable, a constant (parameter) value and an initial block; a name that nothing
// declares, and one called from a package (which sees nothing of the compilation unit), stay
// unresolved external references.
const char kLaterUnitSubprograms[] =
    "\nfunction automatic int later_triple(int v);\n"
    "  return 3 * v;\n"
    "endfunction\n"
    "task automatic later_bump(input logic [3:0] v, output logic [7:0] r);\n"
    "  r = v + 8'd9;\n"
    "endtask\n";

TEST(Hdlx2ElaborateCalls, UnitSubprogramsDeclaredAfterUse)
{
    struct Case {
        const char *name;
        const char *before;     // text before the module
        const char *item;
        const char *message;    // a message the run must show
        unsigned fails;         // 1: refused with that message
        const char *reference;  // the items of the reference proven equal to the netlist, or null
        const char *mutate_from;
        const char *mutate_to;
    };
    const Case cases[] = {
        {"continuous_assign", "", "assign y = later_triple(a);", nullptr, 0, "assign y = 3 * a;", "3 * a", "2 * a"},
        {"process", "", "always_comb y = later_triple(a) + 8'd1;", nullptr, 0, "assign y = 3 * a + 8'd1;", "8'd1", "8'd2"},
        {"task_enable", "", "always_comb later_bump(a, y);", nullptr, 0, "assign y = a + 8'd9;", "8'd9", "8'd8"},
        {"parameter_value", "", "localparam int P = later_triple(5);\n  logic [P-1:0] wide;\n  assign wide = '1;\n  assign y = wide;",
         nullptr, 0, "assign y = 8'd255;", "8'd255", "8'd127"},
        {"initial_block", "", "initial $display(\"tripled %0d\", later_triple(7));\n  assign y = a;", "INFO: tripled 21 (VERI-2124)", 0,
         nullptr, nullptr, nullptr},
        {"undeclared", "", "assign y = later_nowhere(a);", "ERROR: external reference 'later_nowhere' remains unresolved (VERI-1172)", 1,
         nullptr, nullptr, nullptr},
        {"from_package", "package pk;\n  function automatic int use_it(int v); return later_triple(v); endfunction\nendpackage\n",
         "assign y = pk::use_it(a);", "ERROR: external reference 'later_triple' remains unresolved (VERI-1172)", 1, nullptr, nullptr,
         nullptr},
    };
    const std::string ports = "module top(input logic [3:0] a, output logic [7:0] y);\n  ";
    ToolDir dir;
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const Case &c : cases) {
        const std::string source_text = c.before + ports + c.item + "\nendmodule\n" + kLaterUnitSubprograms;
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, source_text);
        const ToolRun run = RunElaborate(source, "top", dir.File(std::string(c.name) + "_net.v"));
        const std::string text = run.out + run.err;
        EXPECT_EQ(run.status, c.fails ? 1 : 0) << c.name << "\n" << text;
        EXPECT_EQ(CountOf(text, "ERROR"), c.fails ? 1u : 0u) << c.name << "\n" << text;
        if (c.message) {
            EXPECT_EQ(CountOf(text, c.message), 1u) << c.name << "\n" << text;
        }
        if (c.reference) {
            designs.push_back({c.name, source_text, ports + c.reference + "\nendmodule\n", false});
            changes.push_back({c.mutate_from, c.mutate_to});
        }
    }
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ExpectProvenAndChangesRefuted(designs, changes);
}

} // namespace
