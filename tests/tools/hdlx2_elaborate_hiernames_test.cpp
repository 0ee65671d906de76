// Hierarchical names and defparams across instances in RTL elaboration through `hdlx2
// --elaborate`: defparams into single elements of instance arrays (each element its own
// cell), names into instances read as nets, as parameters, from the top's own name, with
// escaped identifiers, from `$root`, through generated scopes and loops, into the named blocks
// of always and initial constructs (also of loop iterations), out of an instance into a
// sibling (also several levels out) and in event controls, plain names of a unit around read
// in a module declared inside it, functions of instances called from
// outside, proven by Yosys equal to plain-Verilog models (a changed model refuted); and the
// refusals of what cannot be built, each at the line of the name.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Design {
    const char *name;
    const char *source;     // the top is "top"
    const char *reference;  // the same behaviour in plain Verilog
    bool has_state;
    const char *mutate_from;  // a change of the reference the netlist must not match
    const char *mutate_to;
    // With state: proven over 20 cycles from the first, in which this input holds this value
    // ("rst 1"; empty: by induction).
    const char *first_cycle = "";
    std::vector<std::string> options = {};
};

// Names out of an instance two levels down into generated scopes of the top (loop
// iterations, nested loops, a named if-generate block, also from `$root`), elaborated
// before the instance; the same design on both roads.
const char kScopedUpwardNames[] =
    "module top(input [7:0] a, input clk, output [3:0] q, output [3:0] r, output [1:0] s, output t);\n"
    "  for (genvar i = 0; i < 2; i++) begin : g\n"
    "    wire [3:0] w;\n"
    "    assign w = a[4*i +: 4] ^ {4{i[0]}};\n"
    "    for (genvar j = 0; j < 2; j++) begin : h\n"
    "      reg v;\n"
    "      always @(posedge clk) v <= a[i*2+j];\n"
    "    end\n"
    "  end\n"
    "  if (1) begin : b\n"
    "    wire [1:0] bw = a[7:6] & a[1:0];\n"
    "  end\n"
    "  mid m(.q(q), .r(r), .s(s), .t(t));\n"
    "endmodule\n"
    "module mid(output [3:0] q, output [3:0] r, output [1:0] s, output t);\n"
    "  child c(.q(q), .r(r), .s(s), .t(t));\n"
    "endmodule\n"
    "module child(output [3:0] q, output [3:0] r, output [1:0] s, output t);\n"
    "  assign q = top.g[1].w;\n"
    "  assign r = $root.top.g[0].w + 4'd1;\n"
    "  assign s = top.b.bw;\n"
    "  assign t = top.g[1].h[0].v;\n"
    "endmodule\n";
// Nets of the top driven from two levels down by continuous assignments: of loop
// iterations (also from `$root`) and of the top itself, nothing else driving them.
const char kUpwardWrites[] =
    "module top(input [3:0] a, output [3:0] q, output [1:0] r, output s);\n"
    "  for (genvar i = 0; i < 2; i++) begin : g\n"
    "    wire [1:0] z;\n"
    "  end\n"
    "  wire x;\n"
    "  mid m(.a(a));\n"
    "  assign q = {g[1].z, g[0].z};\n"
    "  assign r = g[0].z ^ 2'b11;\n"
    "  assign s = x;\n"
    "endmodule\n"
    "module mid(input [3:0] a);\n"
    "  child c(.a(a));\n"
    "endmodule\n"
    "module child(input [3:0] a);\n"
    "  assign top.g[0].z = a[1:0];\n"
    "  assign $root.top.g[1].z = a[3:2] + 2'd1;\n"
    "  assign top.x = &a;\n"
    "endmodule\n";
const char kUpwardWritesModel[] =
    "module top(input [3:0] a, output [3:0] q, output [1:0] r, output s);\n"
    "  assign q = {a[3:2] + 2'd1, a[1:0]};\n"
    "  assign r = a[1:0] ^ 2'b11;\n"
    "  assign s = &a;\n"
    "endmodule\n";
// Names into generated scopes elaborated after the name: out of instances made before the
// loops (two levels down, and within an iteration whose own scope is not done yet), a
// block of an if generate chosen by a parameter, and within the unit from another loop's
// iterations and an if generate's block; selects of a net whose range the loop index gives.
const char kLaterScopeNames[] =
    "module top #(parameter W = 3, parameter P = 1) (input [7:0] a, output [2:0] q, output r, output [1:0] s,\n"
    "    output [1:0] t, output u, output y, output z);\n"
    "  mid m(.q(q), .r(r), .y(y));\n"
    "  assign z = g[1].v[1];\n"
    "  for (genvar j = 0; j < 2; j++) begin : h\n"
    "    assign s[j] = g[j].w[0] ^ g[1].w[1];\n"
    "    child c(.a(a[j]), .q(t[j]));\n"
    "  end\n"
    "  if (1) begin : x\n"
    "    assign u = g[0].w[2] & b.v;\n"
    "  end\n"
    "  for (genvar i = 0; i < 2; i++) begin : g\n"
    "    wire [W-1:0] w;\n"
    "    assign w = a[4*i +: W] + i;\n"
    "    wire [i+1:i] v = a[i +: 2];\n"
    "  end\n"
    "  if (P) begin : b\n"
    "    wire v = a[7] | a[6];\n"
    "  end else begin : b\n"
    "    wire v = a[7] & a[6];\n"
    "  end\n"
    "endmodule\n"
    "module mid(output [2:0] q, output r, output y);\n"
    "  leaf l(.q(q), .r(r), .y(y));\n"
    "endmodule\n"
    "module leaf(output [2:0] q, output r, output y);\n"
    "  assign q = top.g[1].w;\n"
    "  assign r = top.b.v;\n"
    "  assign y = top.g[1].v[2];\n"
    "endmodule\n"
    "module child(input a, output q);\n"
    "  wire [2:0] v = top.g[0].w;\n"
    "  assign q = a ^ v[1];\n"
    "endmodule\n";
const char kLaterScopeNamesModel[] =
    "module top(input [7:0] a, output [2:0] q, output r, output [1:0] s, output [1:0] t, output u, output y,\n"
    "    output z);\n"
    "  assign y = a[2];\n"
    "  assign z = a[1];\n"
    "  wire [2:0] w0 = a[2:0];\n"
    "  wire [2:0] w1 = a[6:4] + 3'd1;\n"
    "  assign q = w1;\n"
    "  assign r = a[7] | a[6];\n"
    "  assign s = {w1[0] ^ w1[1], w0[0] ^ w1[1]};\n"
    "  assign t = {a[1] ^ w0[1], a[0] ^ w0[1]};\n"
    "  assign u = w0[2] & (a[7] | a[6]);\n"
    "endmodule\n";
// Constant bit and part selects of names out of an instance: of the top's nets (also a
// vector declared ascending, and from `$root`) and of nets of its loop iterations, one of them
// the iteration the instance is made in, read before that iteration is done.
const char kUpwardSelects[] =
    "module child(output [3:0] q, output r, output [1:0] s, output t);\n"
    "  assign q = top.bus[5:2];\n"
    "  assign r = top.g[1].w[0];\n"
    "  assign s = top.rev[0:1] ^ $root.top.bus[7:6];\n"
    "  assign t = top.g[0].w[1];\n"
    "endmodule\n"
    "module top(input [7:0] a, output [3:0] q, output r, output [1:0] s, output t, output p, output o);\n"
    "  wire [7:0] bus = a;\n"
    "  wire [0:3] rev = a[3:0];\n"
    "  for (genvar i = 0; i < 2; i++) begin : g\n"
    "    wire [1:0] w;\n"
    "    assign w = a[2*i +: 2] + i;\n"
    "    if (i == 1) begin : k\n"
    "      own c(.p(p), .o(o));\n"
    "    end\n"
    "  end\n"
    "  child u(.q(q), .r(r), .s(s), .t(t));\n"
    "endmodule\n"
    "module own(output p, output o);\n"
    "  assign p = top.g[0].w[0];\n"
    "  assign o = top.g[1].w[1];\n"
    "endmodule\n";
const char kUpwardSelectsModel[] =
    "module top(input [7:0] a, output [3:0] q, output r, output [1:0] s, output t, output p, output o);\n"
    "  wire [1:0] w1 = a[3:2] + 2'd1;\n"
    "  assign q = a[5:2];\n"
    "  assign r = w1[0];\n"
    "  assign s = {a[3], a[2]} ^ a[7:6];\n"
    "  assign t = a[1];\n"
    "  assign p = a[0];\n"
    "  assign o = w1[1];\n"
    "endmodule\n";
const char kScopedUpwardNamesModel[] =
    "module top(input [7:0] a, input clk, output [3:0] q, output [3:0] r, output [1:0] s, output t);\n"
    "  reg v10;\n"
    "  always @(posedge clk) v10 <= a[2];\n"
    "  assign q = a[7:4] ^ 4'hf;\n"
    "  assign r = a[3:0] + 4'd1;\n"
    "  assign s = a[7:6] & a[1:0];\n"
    "  assign t = v10;\n"
    "endmodule\n";

const Design kDesigns[] = {
    // Parameters read out of an instance: each copy of the unit takes the value of the unit
    // around it, a parameter overridden per instance (mid.P below two parents) and one of top
    // two levels up, through the units between.
    {"upward_parameters",
     "module leaf(input [7:0] a, output [7:0] q); assign q = a + mid.P + top.R; endmodule\n"
     "module mid #(parameter P = 1) (input [7:0] a, output [7:0] q); leaf l(.a, .q); endmodule\n"
     "module other #(parameter P = 2) (input [7:0] a, output [7:0] q); mid #(.P(P * 10)) m(.a, .q); endmodule\n"
     "module top(input [7:0] a, output [7:0] x, output [7:0] y, output [7:0] z);\n"
     "  localparam R = 3;\n"
     "  mid #(.P(5)) m1(.a, .q(x));\n"
     "  other #(.P(7)) o(.a, .q(y));\n"
     "  mid m3(.a, .q(z));\n"
     "endmodule\n",
     "module top(input [7:0] a, output [7:0] x, output [7:0] y, output [7:0] z);\n"
     "  assign x = a + 8'd8;\n"
     "  assign y = a + 8'd73;\n"
     "  assign z = a + 8'd4;\n"
     "endmodule\n",
     false, "assign y = a + 8'd73;", "assign y = a + 8'd72;"},
    // Names into the block of an if generate inside a loop, read before the loop.
    {"names_into_a_loop_branch_read_before_the_loop",
     "module top(input [7:0] a, output [7:0] o, output [7:0] p);\n"
     "  assign o = a + g[1].b.N;\n"
     "  assign p = g[1].b.w;\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    if (i == 1) begin : b\n"
     "      localparam N = 40 + i;\n"
     "      wire [7:0] w = a ^ i;\n"
     "    end\n"
     "  end\n"
     "endmodule\n",
     "module top(input [7:0] a, output [7:0] o, output [7:0] p);\n"
     "  assign o = a + 8'd41;\n"
     "  assign p = a ^ 8'd1;\n"
     "endmodule\n",
     false, "assign o = a + 8'd41;", "assign o = a + 8'd42;"},
    // The unit's cell is made once, below top first: where it is instantiated again below
    // another unit, the name out of it reaches the same instance through a port of that unit.
    {"upward_name_from_another_parent",
     "module leaf(input [3:0] a, output [3:0] s); wire [3:0] t = ~a; assign s = t; endmodule\n"
     "module child(output [3:0] w); assign w = u.t; endmodule\n"
     "module other(output [3:0] w); child c(.w(w)); endmodule\n"
     "module top(input [3:0] a, output [3:0] s, output [3:0] w, output [3:0] v);\n"
     "  leaf u(.a, .s);\n"
     "  child c(.w);\n"
     "  other o(.w(v));\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] s, output [3:0] w, output [3:0] v);\n"
     "  assign s = ~a;\n"
     "  assign w = ~a;\n"
     "  assign v = ~a;\n"
     "endmodule\n",
     false, "assign v = ~a;", "assign v = a;"},
    // Each element takes the defparams written for it over the array's own values; the rest
    // keep them.
    {"element_defparams",
     "module cellx #(parameter W = 4, parameter [3:0] K = 4'h1) (input [3:0] d, output [3:0] q);\n"
     "  assign q = (W == 6) ? d ^ K : d + K;\n"
     "endmodule\n"
     "module top(input [3:0] d, output [15:0] q, output [7:0] r);\n"
     "  cellx cells [3:0] (.d(d), .q(q));\n"
     "  defparam cells[2].W = 6;\n"
     "  defparam cells[1].K = 4'h3, cells[0].K = 4'h2;\n"
     "  cellx #(.K(4'h7)) pair [0:1] (.d(d ^ 4'h5), .q(r));\n"
     "  defparam pair[1].W = 6;\n"
     "endmodule\n",
     "module top(input [3:0] d, output [15:0] q, output [7:0] r);\n"
     "  assign q[15:12] = d + 4'h1;\n"
     "  assign q[11:8] = d ^ 4'h1;\n"
     "  assign q[7:4] = d + 4'h3;\n"
     "  assign q[3:0] = d + 4'h2;\n"
     "  assign r[7:4] = (d ^ 4'h5) + 4'h7;\n"
     "  assign r[3:0] = (d ^ 4'h5) ^ 4'h7;\n"
     "endmodule\n",
     false, "assign q[7:4] = d + 4'h3;", "assign q[7:4] = d + 4'h1;"},
    // Width parameters set per element (all alike here, so the actuals split evenly), and a
    // defparam reaching through an element into its own instance.
    {"element_widths_and_deeper_paths",
     "module leaf #(parameter P = 1) (input [3:0] a, output [3:0] y);\n"
     "  assign y = a - P;\n"
     "endmodule\n"
     "module reg_en #(parameter W = 8) (input clk, input en, input [W-1:0] d, output reg [W-1:0] q);\n"
     "  always @(posedge clk) if (en) q <= d;\n"
     "endmodule\n"
     "module wrap(input [3:0] a, output [3:0] y);\n"
     "  leaf sub(.a(a), .y(y));\n"
     "endmodule\n"
     "module top(input clk, input en, input [7:0] d, output [7:0] q, output [7:0] y);\n"
     "  reg_en out_reg [1:0] (.clk(clk), .en(en), .d(d), .q(q));\n"
     "  defparam out_reg[0].W = 4, out_reg[1].W = 4;\n"
     "  wrap w [1:0] (.a(d), .y(y));\n"
     "  defparam w[0].sub.P = 3;\n"
     "endmodule\n",
     "module top(input clk, input en, input [7:0] d, output reg [7:0] q, output [7:0] y);\n"
     "  always @(posedge clk) if (en) q <= d;\n"
     "  assign y[7:4] = d[7:4] - 4'd1;\n"
     "  assign y[3:0] = d[3:0] - 4'd3;\n"
     "endmodule\n",
     true, "d[3:0] - 4'd3", "d[3:0] - 4'd1"},
    // A parameter of an instance is a constant of the reader; a net of an escaped name is read
    // by that name; a path may start at the top's own name.
    {"parameters_escaped_and_rooted_names",
     "module c #(parameter N = 8) (input [N-1:0] s, output [3:0] w);\n"
     "  localparam integer IW = N > 8 ? 4 : 3;\n"
     "  reg [3:0] \\q/age ;\n"
     "  always @* \\q/age  = s[3:0] ^ 4'h9;\n"
     "  assign w = s[IW-1:0];\n"
     "endmodule\n"
     "module top(input [11:0] s, output [3:0] w, output [7:0] k, output [7:0] n, output [3:0] e,\n"
     "    output [3:0] f);\n"
     "  c u(.s(s), .w(w));\n"
     "  defparam u.N = 12;\n"
     "  assign k = u.IW;\n"
     "  assign n = top.u.N;\n"
     "  assign e = u.\\q/age ;\n"
     "  assign f = top.u.\\q/age  + u.IW;\n"
     "endmodule\n",
     "module top(input [11:0] s, output [3:0] w, output [7:0] k, output [7:0] n, output [3:0] e,\n"
     "    output [3:0] f);\n"
     "  assign w = s[3:0];\n"
     "  assign k = 8'd4;\n"
     "  assign n = 8'd12;\n"
     "  assign e = s[3:0] ^ 4'h9;\n"
     "  assign f = (s[3:0] ^ 4'h9) + 4'd4;\n"
     "endmodule\n",
     false, "assign k = 8'd4;", "assign k = 8'd3;"},
    // Names through generated scopes: a chain in a loop, a block chosen from an else-if chain
    // inside an instance, instances inside nested loops, and a clock read through an
    // instance in an event control.
    {"generated_scopes_and_event_controls",
     "module user #(parameter int LANES = 4) (input logic [7:0] d, output logic o);\n"
     "  if (LANES > 8) begin : g_store\n"
     "    logic [7:0] q;\n"
     "    assign q = d;\n"
     "  end else if (LANES > 2) begin : g_store\n"
     "    logic [7:0] q;\n"
     "    assign q = ~d;\n"
     "  end else begin : g_store\n"
     "    logic [7:0] q;\n"
     "    assign q = d ^ 8'h5a;\n"
     "  end\n"
     "  assign o = ^g_store.q;\n"
     "endmodule\n"
     "module r(input logic [3:0] i, output logic [3:0] out_busy);\n"
     "  assign out_busy = i + 4'd1;\n"
     "endmodule\n"
     "module gen(input logic clk, input logic en, output logic gclk);\n"
     "  assign gclk = clk & en;\n"
     "endmodule\n"
     "module top(input logic clk, input logic en, input logic [7:0] d, output logic o,\n"
     "    output logic [7:0] peek, output logic y, output logic [3:0] z, output logic both3,\n"
     "    output logic both1, output logic q);\n"
     "  user #(.LANES(4)) u_user(.d, .o);\n"
     "  assign peek = u_user.g_store.q;\n"
     "  for (genvar x = 0; x < 2; x++) begin : gen_x\n"
     "    for (genvar yy = 0; yy < 2; yy++) begin : gen_y\n"
     "      r u_router(.i(d[3:0] ^ 4'(x * 2 + yy)), .out_busy());\n"
     "    end\n"
     "  end\n"
     "  assign y = |gen_x[0].gen_y[0].u_router.out_busy;\n"
     "  assign z = gen_x[1].gen_y[0].u_router.out_busy;\n"
     "  for (genvar g = 0; g < 4; g++) begin : lane\n"
     "    wire p = ^d[2*g +: 2];\n"
     "    if (g > 0) begin : chain\n"
     "      wire both = p & lane[g-1].p;\n"
     "    end\n"
     "  end\n"
     "  assign both3 = lane[3].chain.both;\n"
     "  assign both1 = lane[1].chain.both;\n"
     "  gen u(.clk, .en, .gclk());\n"
     "  always @(posedge u.gclk) q <= d[7];\n"
     "endmodule\n",
     "module top(input clk, input en, input [7:0] d, output o, output [7:0] peek, output y,\n"
     "    output [3:0] z, output both3, output both1, output reg q);\n"
     "  assign peek = ~d;\n"
     "  assign o = ^(~d);\n"
     "  assign y = |(d[3:0] + 4'd1);\n"
     "  assign z = (d[3:0] ^ 4'd2) + 4'd1;\n"
     "  assign both3 = (^d[7:6]) & (^d[5:4]);\n"
     "  assign both1 = (^d[3:2]) & (^d[1:0]);\n"
     "  wire gclk = clk & en;\n"
     "  always @(posedge gclk) q <= d[7];\n"
     "endmodule\n",
     true, "(d[3:0] ^ 4'd2)", "(d[3:0] ^ 4'd1)"},
    // Names out of an instance into a sibling, by the instantiating unit's name or by the
    // sibling's, read through an input port the instantiating unit drives; also as a clock.
    {"upward_names",
     "module leaf(input logic clk, input logic [3:0] a, output logic [3:0] s);\n"
     "  logic [3:0] cnt;\n"
     "  always_ff @(posedge clk) cnt <= cnt + a;\n"
     "  assign s = cnt;\n"
     "endmodule\n"
     "module child(output logic y, output logic [3:0] w);\n"
     "  assign y = top.u.cnt[0];\n"
     "  assign w = u.cnt ^ 4'h3;\n"
     "endmodule\n"
     "module mon(input logic [3:0] a, output logic [3:0] n);\n"
     "  always @(posedge top.u.clk) n <= top.u.cnt - a;\n"
     "endmodule\n"
     "module top(input logic clk, input logic [3:0] a, output logic [3:0] s, output logic y,\n"
     "    output logic [3:0] w, output logic [3:0] n, output logic [3:0] n2);\n"
     "  leaf u(.clk, .a, .s);\n"
     "  child c(.y, .w);\n"
     "  mon m(.a, .n);\n"
     "  mon m2(.a(~a), .n(n2));\n"
     "endmodule\n",
     "module top(input clk, input [3:0] a, output [3:0] s, output y, output [3:0] w,\n"
     "    output reg [3:0] n, output reg [3:0] n2);\n"
     "  reg [3:0] cnt;\n"
     "  always @(posedge clk) cnt <= cnt + a;\n"
     "  assign s = cnt;\n"
     "  assign y = cnt[0];\n"
     "  assign w = cnt ^ 4'h3;\n"
     "  always @(posedge clk) n <= cnt - a;\n"
     "  always @(posedge clk) n2 <= cnt - ~a;\n"
     "endmodule\n",
     true, "assign w = cnt ^ 4'h3;", "assign w = cnt ^ 4'h5;"},
    // A name out of an instance two levels down: the unit between passes it on through an
    // input port of its own, which it also reads.
    {"upward_names_through_two_levels",
     "module leaf(input logic [3:0] a, output logic [3:0] s);\n"
     "  wire [3:0] t = a ^ 4'h6;\n"
     "  assign s = t;\n"
     "endmodule\n"
     "module gchild(output logic [3:0] w, output logic [3:0] v);\n"
     "  assign w = top.u.t;\n"
     "  assign v = u.t + 4'd1;\n"
     "endmodule\n"
     "module mid(output logic [3:0] w, output logic [3:0] v, output logic [3:0] x, output logic [3:0] y);\n"
     "  assign y = u.t ^ 4'h9;\n"
     "  gchild g(.w, .v);\n"
     "  assign x = top.u.t - 4'd2;\n"
     "endmodule\n"
     "module top(input logic [3:0] a, output logic [3:0] s, output logic [3:0] w, output logic [3:0] v,\n"
     "    output logic [3:0] x, output logic [3:0] y);\n"
     "  leaf u(.a, .s);\n"
     "  mid m(.w, .v, .x, .y);\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] s, output [3:0] w, output [3:0] v, output [3:0] x,\n"
     "    output [3:0] y);\n"
     "  assign s = a ^ 4'h6;\n"
     "  assign w = a ^ 4'h6;\n"
     "  assign v = (a ^ 4'h6) + 4'd1;\n"
     "  assign x = (a ^ 4'h6) - 4'd2;\n"
     "  assign y = a ^ 4'h6 ^ 4'h9;\n"
     "endmodule\n",
     false, "assign v = (a ^ 4'h6) + 4'd1;", "assign v = (a ^ 4'h6) + 4'd2;"},
    // Names from `$root`: in the top, and two levels below it.
    {"names_from_root",
     "module leaf(input logic [3:0] a, output logic [3:0] s);\n"
     "  wire [3:0] t = a ^ 4'h6;\n"
     "  assign s = t;\n"
     "endmodule\n"
     "module gchild(output logic [3:0] w);\n"
     "  assign w = $root.top.u.t;\n"
     "endmodule\n"
     "module mid(output logic [3:0] w);\n"
     "  gchild g(.w);\n"
     "endmodule\n"
     "module top(input logic [3:0] a, output logic [3:0] s, output logic [3:0] w, output logic [3:0] z);\n"
     "  leaf u(.a, .s);\n"
     "  mid m(.w);\n"
     "  assign z = $root.top.u.t + 4'd1;\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] s, output [3:0] w, output [3:0] z);\n"
     "  assign s = a ^ 4'h6;\n"
     "  assign w = a ^ 4'h6;\n"
     "  assign z = (a ^ 4'h6) + 4'd1;\n"
     "endmodule\n",
     false, "assign z = (a ^ 4'h6) + 4'd1;", "assign z = (a ^ 4'h6) + 4'd2;"},
    // A net and a port of the top read from `$root` one and two levels below it, beside the
    // same net read by the top's name.
    {"top_names_from_root",
     "module top(input logic [3:0] a, output logic [3:0] y, output logic [3:0] z, output logic [3:0] q);\n"
     "  wire [3:0] w = a ^ 4'h5;\n"
     "  mid m(.y, .z);\n"
     "  leaf l(.q);\n"
     "endmodule\n"
     "module mid(output logic [3:0] y, output logic [3:0] z);\n"
     "  assign y = $root.top.w + top.w;\n"
     "  leaf l(.q(z));\n"
     "endmodule\n"
     "module leaf(output logic [3:0] q);\n"
     "  assign q = $root.top.a & $root.top.w;\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] y, output [3:0] z, output [3:0] q);\n"
     "  wire [3:0] w = a ^ 4'h5;\n"
     "  assign y = w + w;\n"
     "  assign z = a & w;\n"
     "  assign q = a & w;\n"
     "endmodule\n",
     false, "assign y = w + w;", "assign y = w + a;"},
    // Localparams of loop iterations and of a scope inside one, read by their paths from
    // the unit level, from the unit's own name and from another generated scope: each path
    // gives the value its iteration computed (from the genvar and a parameter).
    {"localparams_of_generated_scopes",
     "module top #(parameter int B = 3) (input logic [7:0] a, output logic [7:0] q, output logic [7:0] r,\n"
     "    output logic [7:0] s);\n"
     "  for (genvar i = 0; i < 4; i++) begin : g\n"
     "    localparam int OFF = i * B + 1;\n"
     "    localparam logic [7:0] MASK = 8'hF0 >> i;\n"
     "    if (i == 1) begin : sub\n"
     "      localparam int DEEP = OFF + 100;\n"
     "    end\n"
     "  end\n"
     "  assign q = a & g[3].MASK;\n"
     "  assign r = a + top.g[1].sub.DEEP;\n"
     "  if (1) begin : h\n"
     "    assign s = a - g[2].OFF + g[0].OFF;\n"
     "  end\n"
     "endmodule\n",
     "module top(input [7:0] a, output [7:0] q, output [7:0] r, output [7:0] s);\n"
     "  assign q = a & 8'h1E;\n"
     "  assign r = a + 8'd104;\n"
     "  assign s = a - 8'd7 + 8'd1;\n"
     "endmodule\n",
     false, "assign s = a - 8'd7 + 8'd1;", "assign s = a - 8'd4 + 8'd1;"},
    // A loop's genvar read by the path of an iteration, before and after the loop and
    // through a nested loop: each iteration holds the value it ran with.
    {"genvars_of_loop_iterations",
     "module top(input logic [7:0] a, output logic [7:0] q, output logic [7:0] r);\n"
     "  genvar i, j;\n"
     "  assign q = a + g[2].i;\n"
     "  for (i = 0; i < 3; i = i + 1) begin : g\n"
     "    for (j = 0; j < 2; j = j + 1) begin : k\n"
     "      wire [7:0] w = i * 4 + j;\n"
     "    end\n"
     "  end\n"
     "  assign r = a - g[1].k[1].j * 16 + g[1].i;\n"
     "endmodule\n",
     "module top(input [7:0] a, output [7:0] q, output [7:0] r);\n"
     "  assign q = a + 8'd2;\n"
     "  assign r = a - 8'd16 + 8'd1;\n"
     "endmodule\n",
     false, "assign q = a + 8'd2;", "assign q = a + 8'd1;"},
    // Elements of unpacked array localparams of loop iterations, at constant and variable
    // indices, one and two dimensions.
    {"localparam_arrays_of_generated_scopes",
     "module top(input logic s, output logic [7:0] y0, y1, y2, y3, y4);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    localparam logic [7:0] T [2] = '{8'(i + 3), 8'(i + 10)};\n"
     "    localparam logic [7:0] M [2][2] = '{'{8'd1, 8'd2}, '{8'(i + 4), 8'd9}};\n"
     "  end\n"
     "  assign y0 = g[0].T[0];\n"
     "  assign y1 = g[0].T[1];\n"
     "  assign y2 = g[1].T[s];\n"
     "  assign y3 = g[1].M[1][0];\n"
     "  assign y4 = g[0].M[s][1];\n"
     "endmodule\n",
     "module top(input s, output [7:0] y0, y1, y2, y3, y4);\n"
     "  assign y0 = 8'd3;\n"
     "  assign y1 = 8'd10;\n"
     "  assign y2 = s ? 8'd11 : 8'd4;\n"
     "  assign y3 = 8'd5;\n"
     "  assign y4 = s ? 8'd9 : 8'd2;\n"
     "endmodule\n",
     false, "assign y4 = s ? 8'd9 : 8'd2;", "assign y4 = s ? 8'd9 : 8'd1;"},
    // Part-selects of names from `$root` and of plain paths, most significant bit first.
    {"part_selects_from_root",
     "module leaf(input logic [3:0] a, output logic [3:0] s);\n"
     "  wire [3:0] t = a ^ 4'h6;\n"
     "  assign s = t;\n"
     "endmodule\n"
     "module top(input logic [3:0] a, output logic [3:0] s, output logic [3:0] z);\n"
     "  leaf u(.a, .s);\n"
     "  assign z = {$root.top.u.t[3:1], $root.top.u.t[3]} ^ {1'b0, u.t[2:0]};\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] s, output [3:0] z);\n"
     "  wire [3:0] t = a ^ 4'h6;\n"
     "  assign s = t;\n"
     "  assign z = {t[3:1], t[3]} ^ {1'b0, t[2:0]};\n"
     "endmodule\n",
     false, "assign z = {t[3:1], t[3]}", "assign z = {t[2:0], t[3]}"},
    // A name out of an instance made in a generated scope reaches the sibling of that scope
    // first, the one of the unit level only when the scope has none.
    {"upward_names_from_generated_scopes",
     "module leaf #(parameter K = 0) (input logic [3:0] a, output logic [3:0] s);\n"
     "  wire [3:0] t = a + K;\n"
     "  assign s = t;\n"
     "endmodule\n"
     "module child(output logic [3:0] w);\n"
     "  assign w = u.t;\n"
     "endmodule\n"
     "module top(input logic [3:0] a, output logic [3:0] s, output logic [3:0] s2, output logic [3:0] w,\n"
     "    output logic [3:0] w2, output logic [3:0] w3);\n"
     "  leaf #(1) u(.a, .s);\n"
     "  child c(.w);\n"
     "  if (1) begin : g\n"
     "    leaf #(5) u(.a, .s(s2));\n"
     "    child c(.w(w2));\n"
     "  end\n"
     "  if (1) begin : h\n"
     "    child c(.w(w3));\n"
     "  end\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] s, output [3:0] s2, output [3:0] w, output [3:0] w2,\n"
     "    output [3:0] w3);\n"
     "  assign s = a + 4'd1;\n"
     "  assign s2 = a + 4'd5;\n"
     "  assign w = a + 4'd1;\n"
     "  assign w2 = a + 4'd5;\n"
     "  assign w3 = a + 4'd1;\n"
     "endmodule\n",
     false, "assign w2 = a + 4'd5;", "assign w2 = a + 4'd1;"},
    {"upward_names_into_generated_scopes", kScopedUpwardNames, kScopedUpwardNamesModel, true,
     "v10 <= a[2];", "v10 <= a[3];"},
    {"upward_names_into_generated_scopes_unit_by_unit", kScopedUpwardNames, kScopedUpwardNamesModel, true,
     "assign q = a[7:4] ^ 4'hf;", "assign q = a[7:4] ^ 4'he;", "", {"--set", "hierarchy_tree_based_elaboration=0"}},
    {"names_into_scopes_elaborated_later", kLaterScopeNames, kLaterScopeNamesModel, false, "assign r = a[7] | a[6];",
     "assign r = a[7] & a[6];"},
    {"names_into_scopes_elaborated_later_unit_by_unit", kLaterScopeNames, kLaterScopeNamesModel, false,
     "assign t = {a[1] ^ w0[1], a[0] ^ w0[1]};", "assign t = {a[1] ^ w0[1], a[0] ^ w0[0]};", "",
     {"--set", "hierarchy_tree_based_elaboration=0"}},
    {"upward_selects", kUpwardSelects, kUpwardSelectsModel, false, "assign s = {a[3], a[2]} ^ a[7:6];",
     "assign s = {a[2], a[3]} ^ a[7:6];"},
    {"upward_selects_unit_by_unit", kUpwardSelects, kUpwardSelectsModel, false, "assign o = w1[1];", "assign o = w1[0];",
     "", {"--set", "hierarchy_tree_based_elaboration=0"}},
    {"upward_writes", kUpwardWrites, kUpwardWritesModel, false, "a[3:2] + 2'd1", "a[3:2] + 2'd2"},
    {"upward_writes_unit_by_unit", kUpwardWrites, kUpwardWritesModel, false, "assign s = &a;", "assign s = |a;", "",
     {"--set", "hierarchy_tree_based_elaboration=0"}},
    // A unit instantiated beside others sets their parameters by paths from the name of the
    // unit around it, through escaped instance names; its own defparams still apply.
    {"defparams_from_a_sibling_unit",
     "module c0(input [3:0] a, output [3:0] y);\n"
     "  parameter DELAY = 1;\n"
     "  assign y = a + DELAY;\n"
     "endmodule\n"
     "module core(input [3:0] a, output [3:0] y, output [3:0] z);\n"
     "  c0 u_c0(.a(a), .y(y));\n"
     "  c0 u_x3(.a(a), .y(z));\n"
     "endmodule\n"
     "module corner(input [3:0] a, output [3:0] w);\n"
     "  defparam top.\\core/cnt .u_c0.DELAY = 2;\n"
     "  defparam top.\\core/cnt .u_x3.DELAY = 3, own.DELAY = 5;\n"
     "  c0 own(.a(a), .y(w));\n"
     "endmodule\n"
     "module top(input [3:0] a, output [3:0] y, output [3:0] z, output [3:0] w);\n"
     "  core \\core/cnt (.a(a), .y(y), .z(z));\n"
     "  corner corner (.a(a), .w(w));\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] y, output [3:0] z, output [3:0] w);\n"
     "  assign y = a + 4'd2;\n"
     "  assign z = a + 4'd3;\n"
     "  assign w = a + 4'd5;\n"
     "endmodule\n",
     false, "assign z = a + 4'd3;", "assign z = a + 4'd1;"},
    // Continuous assignments from outside drive a net and a variable inside an instance
    // (through an input port of its cell), which the instance and the outside read.
    {"assignments_into_instances",
     "module leaf(input logic [3:0] a, output logic [3:0] s);\n"
     "  wire [3:0] c;\n"
     "  logic [1:0] m;\n"
     "  assign s = a ^ c ^ {2'b00, m};\n"
     "endmodule\n"
     "module top(input logic [3:0] a, input logic [3:0] b, output logic [3:0] s, output logic [3:0] r,\n"
     "    output logic [3:0] t);\n"
     "  leaf u(.a, .s);\n"
     "  assign u.c = b + 4'd1;\n"
     "  assign u.m = a[3:2];\n"
     "  assign r = u.c;\n"
     "  leaf v(.a(b), .s(t));\n"
     "  assign v.c = a;\n"
     "  assign v.m = 2'b10;\n"
     "endmodule\n",
     "module top(input [3:0] a, input [3:0] b, output [3:0] s, output [3:0] r, output [3:0] t);\n"
     "  assign s = a ^ (b + 4'd1) ^ {2'b00, a[3:2]};\n"
     "  assign r = b + 4'd1;\n"
     "  assign t = b ^ a ^ 4'b0010;\n"
     "endmodule\n",
     false, "assign t = b ^ a ^ 4'b0010;", "assign t = b ^ a ^ 4'b0001;"},
    // Constant part-selects through an instance: assigned from outside (the instance drives
    // the other bits itself) and read.
    {"part_selects_into_instances",
     "module leaf(input logic [3:0] a, output logic [3:0] s);\n"
     "  wire [3:0] c;\n"
     "  assign c[3:2] = a[1:0];\n"
     "  assign s = a ^ c;\n"
     "endmodule\n"
     "module top(input logic [3:0] a, input logic [3:0] b, output logic [3:0] s, output logic [1:0] r,\n"
     "    output logic [2:0] t);\n"
     "  leaf u(.a, .s);\n"
     "  assign u.c[1:0] = b[1:0];\n"
     "  assign r = u.c[2:1];\n"
     "  assign t = u.s[3:1];\n"
     "endmodule\n",
     "module top(input [3:0] a, input [3:0] b, output [3:0] s, output [1:0] r, output [2:0] t);\n"
     "  wire [3:0] c = {a[1:0], b[1:0]};\n"
     "  assign s = a ^ c;\n"
     "  assign r = c[2:1];\n"
     "  assign t = s[3:1];\n"
     "endmodule\n",
     false, "wire [3:0] c = {a[1:0], b[1:0]};", "wire [3:0] c = {a[1:0], b[0], b[1]};"},
    // Processes assigning names inside an instance: combinationally (twice in one process),
    // and a register written from outside, both read by the instance.
    {"process_assignments_into_instances",
     "module leaf(input logic clk, input logic [3:0] a, output logic [3:0] s, output logic [3:0] t);\n"
     "  wire [3:0] c;\n"
     "  logic [3:0] r;\n"
     "  assign s = a ^ c;\n"
     "  always_ff @(posedge clk) t <= r;\n"
     "endmodule\n"
     "module top(input logic clk, input logic [3:0] a, input logic [3:0] b, input logic e, output logic [3:0] s,\n"
     "    output logic [3:0] t);\n"
     "  leaf u(.clk, .a, .s, .t);\n"
     "  always_comb begin\n"
     "    u.c = b;\n"
     "    if (e) u.c = ~b;\n"
     "  end\n"
     "  always_ff @(posedge clk) u.r <= a + b;\n"
     "endmodule\n",
     "module top(input clk, input [3:0] a, input [3:0] b, input e, output [3:0] s, output reg [3:0] t);\n"
     "  reg [3:0] r;\n"
     "  assign s = a ^ (e ? ~b : b);\n"
     "  always @(posedge clk) begin r <= a + b; t <= r; end\n"
     "endmodule\n",
     true, "assign s = a ^ (e ? ~b : b);", "assign s = a ^ (e ? b : ~b);"},
    // One call in a loop scope reaches a differently parameterised instance per iteration:
    // each gets its own width.
    {"calls_in_a_loop_scope",
     "module leaf #(parameter int W = 4) (input logic [7:0] d, output logic [W-1:0] q);\n"
     "  function automatic logic [W-1:0] ones(input logic [7:0] v);\n"
     "    return {W{1'b1}} ^ W'(v);\n"
     "  endfunction\n"
     "  assign q = '0;\n"
     "endmodule\n"
     "module top(input logic [7:0] d, output logic [23:0] y);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    leaf #(.W(4 + 4 * i)) u (.d, .q());\n"
     "    assign y[12*i +: 12] = {u.ones(d), 4'b1010};\n"
     "  end\n"
     "endmodule\n",
     "module top(input [7:0] d, output [23:0] y);\n"
     "  assign y[11:0] = {4'b0000, ~d[3:0], 4'b1010};\n"
     "  assign y[23:12] = {~d, 4'b1010};\n"
     "endmodule\n",
     false, "assign y[23:12] = {~d, 4'b1010};", "assign y[23:12] = {4'b0000, ~d[3:0], 4'b1010};"},
    // Local parameters computed from parameters of an instance made before them.
    {"local_parameters_from_an_instance",
     "module leaf #(parameter N = 3, parameter logic [7:0] K = 8'hA5) (input logic [3:0] a, output logic [N-1:0] s);\n"
     "  assign s = a;\n"
     "endmodule\n"
     "module top(input logic [3:0] a, output logic [5:0] s, output logic [7:0] w, output logic [7:0] k);\n"
     "  leaf #(.N(6)) u (.a, .s);\n"
     "  localparam int M = u.N + 1;\n"
     "  localparam logic [7:0] K2 = ~u.K;\n"
     "  assign w = M * 2;\n"
     "  assign k = K2 ^ 8'(M);\n"
     "endmodule\n",
     "module top(input [3:0] a, output [5:0] s, output [7:0] w, output [7:0] k);\n"
     "  assign s = {2'b00, a};\n"
     "  assign w = 8'd14;\n"
     "  assign k = 8'h5a ^ 8'd7;\n"
     "endmodule\n",
     false, "assign w = 8'd14;", "assign w = 8'd12;"},
    // The size of a name inside an instance, without reading it: an element of a memory in
    // a chosen branch, a structure member, a net of a loop scope.
    {"sizes_through_instances",
     "module leaf #(parameter W = 8) (input logic clk, input logic we, input logic [2:0] a, input logic [W-1:0] wd,\n"
     "    output logic [W-1:0] rd);\n"
     "  typedef struct packed { logic [2:0] tag; logic [W-1:0] v; } item_t;\n"
     "  item_t last;\n"
     "  if (W > 4) begin : g_tech\n"
     "    logic [W-1:0] mem [8];\n"
     "    always_ff @(posedge clk) begin\n"
     "      if (we) mem[a] <= wd;\n"
     "      rd <= mem[a];\n"
     "    end\n"
     "  end\n"
     "  for (genvar i = 0; i < 2; i++) begin : g_l\n"
     "    wire [i+2:0] t = '0;\n"
     "  end\n"
     "  assign last = '{tag: a, v: wd};\n"
     "endmodule\n"
     "module top(input logic clk, input logic we, input logic [2:0] a, input logic [9:0] wd,\n"
     "    output logic [7:0] w, output logic [7:0] m, output logic [7:0] t);\n"
     "  leaf #(.W(10)) u (.clk, .we, .a, .wd, .rd());\n"
     "  localparam int B = $bits(u.g_tech.mem[0]);\n"
     "  assign w = B;\n"
     "  assign m = $bits(u.last) + $bits(u.last.tag);\n"
     "  assign t = $bits(u.g_l[1].t);\n"
     "endmodule\n",
     "module top(input clk, input we, input [2:0] a, input [9:0] wd, output [7:0] w, output [7:0] m,\n"
     "    output [7:0] t);\n"
     "  assign w = 8'd10;\n"
     "  assign m = 8'd16;\n"
     "  assign t = 8'd4;\n"
     "endmodule\n",
     false, "assign m = 8'd16;", "assign m = 8'd13;"},
    // Names into generated scopes of the unit from its own name.
    {"generated_scopes_from_the_unit_name",
     "module top(input [3:0] a, output [3:0] y, output [3:0] z);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    wire [3:0] t = a + i;\n"
     "  end\n"
     "  if (1) begin : h\n"
     "    wire [3:0] w = ~a;\n"
     "  end\n"
     "  assign y = top.g[1].t;\n"
     "  assign z = top.h.w ^ g[0].t;\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] y, output [3:0] z);\n"
     "  assign y = a + 4'd1;\n"
     "  assign z = ~a ^ a;\n"
     "endmodule\n",
     false, "assign y = a + 4'd1;", "assign y = a;"},
    // Functions of instances called from outside, computed with each instance's own
    // parameters and nets: in loop scopes, with a default argument, with a signed result,
    // arguments sized by their formals, and once per iteration of a loop in a process.
    {"calls_through_instances",
     "module leaf #(parameter int G = 1) (input logic clk, input logic [7:0] d, output logic [7:0] q);\n"
     "  logic [7:0] acc;\n"
     "  function automatic logic [8:0] mac(input logic [7:0] a, input logic [3:0] b = 4'd1);\n"
     "    return a * b + acc + 9'(G);\n"
     "  endfunction\n"
     "  function automatic logic signed [3:0] neg(input logic [3:0] v);\n"
     "    return -v;\n"
     "  endfunction\n"
     "  always_ff @(posedge clk) acc <= d;\n"
     "  assign q = acc;\n"
     "endmodule\n"
     "module top(input logic clk, input logic [7:0] d, input logic [3:0] k, output logic [7:0] q,\n"
     "    output logic [9:0] e, f, w, output logic [15:0] s, output logic [5:0] n);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    leaf #(.G(i + 5)) u (.clk, .d(d ^ 8'(i)), .q());\n"
     "  end\n"
     "  assign q = g[0].u.acc;\n"
     "  assign e = g[0].u.mac(d, k);\n"
     "  assign f = g[1].u.mac(d + 8'd1);\n"
     "  assign w = g[1].u.mac(8'hff, 4'hf) + 10'd0;\n"
     "  assign n = g[0].u.neg(k);\n"
     "  always_comb begin\n"
     "    s = '0;\n"
     "    for (int i = 0; i < 4; i++) s[4*i +: 4] = 4'(g[1].u.neg(k + 4'(i)));\n"
     "  end\n"
     "endmodule\n",
     "module top(input clk, input [7:0] d, input [3:0] k, output reg [7:0] q, output [9:0] e, f, w,\n"
     "    output reg [15:0] s, output [5:0] n);\n"
     "  reg [7:0] q1;\n"
     "  wire signed [3:0] nk = -k;\n"
     "  always @(posedge clk) begin q <= d; q1 <= d ^ 8'd1; end\n"
     "  wire [8:0] e9 = d * k + q + 9'd5;\n"
     "  wire [7:0] d1 = d + 8'd1;  // the formal takes 8 bits\n"
     "  wire [8:0] f9 = d1 + q1 + 9'd6;\n"
     "  wire [8:0] w9 = 9'h0ff * 9'd15 + q1 + 9'd6;\n"
     "  assign e = {1'b0, e9};\n"
     "  assign f = {1'b0, f9};\n"
     "  assign w = {1'b0, w9};\n"
     "  assign n = {{2{nk[3]}}, nk};\n"
     "  integer i;\n"
     "  always @* for (i = 0; i < 4; i = i + 1) s[4*i +: 4] = -(k + i);\n"
     "endmodule\n",
     true, "wire [8:0] f9 = d1 + q1 + 9'd6;", "wire [8:0] f9 = d1 + q + 9'd6;"},
    // A loop variable of a process as a branch index: each iteration names one generated
    // scope, also under an expression, a part select and a nested loop scope.
    {"generated_scopes_at_loop_indices",
     "module top(input [7:0] a, output reg [3:0] y, output reg [7:0] z, output reg [3:0] w);\n"
     "  for (genvar g = 0; g < 4; g++) begin : gen\n"
     "    wire k = a[g] ^ g[0];\n"
     "    wire [1:0] v = {a[g], a[7 - g]};\n"
     "    for (genvar h = 0; h < 2; h++) begin : sub wire q = a[g + h] & a[h]; end\n"
     "  end\n"
     "  integer i;\n"
     "  always @* for (i = 0; i < 4; i = i + 1) y[i] = gen[3 - i].k;\n"
     "  always_comb for (int n = 0; n < 4; n++) z[2 * n +: 2] = gen[n].v[1:0];\n"
     "  always_comb for (int n = 0; n < 4; n++) w[n] = gen[n].sub[n % 2].q;\n"
     "endmodule\n",
     "module top(input [7:0] a, output [3:0] y, output [7:0] z, output [3:0] w);\n"
     "  assign y = {a[0], ~a[1], a[2], ~a[3]};\n"
     "  assign z = {a[3], a[4], a[2], a[5], a[1], a[6], a[0], a[7]};\n"
     "  assign w = {a[4] & a[1], a[2] & a[0], a[2] & a[1], a[0] & a[0]};\n"
     "endmodule\n",
     false, "assign y = {a[0], ~a[1], a[2], ~a[3]};", "assign y = {~a[3], a[2], ~a[1], a[0]};"},
    // Real parameters of an instance read from outside keep their values (not the bits of
    // the number) in real arithmetic and comparisons.
    {"real_parameters_through_an_instance",
     "module leaf #(parameter real G = 0.5) (input [7:0] a, output [7:0] y);\n"
     "  localparam real R = G * 5;\n"
     "  assign y = a;\n"
     "endmodule\n"
     "module top(input [7:0] a, output [7:0] y, output [7:0] o, output [7:0] p, output q);\n"
     "  leaf #(.G(-0.25)) u(.a, .y);\n"
     "  assign o = u.R * 4;\n"
     "  assign p = $rtoi(u.G * 40);\n"
     "  assign q = u.R < 0;\n"
     "endmodule\n",
     "module top(input [7:0] a, output [7:0] y, output [7:0] o, output [7:0] p, output q);\n"
     "  assign y = a;\n"
     "  assign o = 8'hfb;\n"
     "  assign p = 8'hf6;\n"
     "  assign q = 1'b1;\n"
     "endmodule\n",
     false, "assign o = 8'hfb;", "assign o = 8'h00;"},
    // Variables of named blocks of always constructs read by names through the blocks:
    // registers and combinational values, nested blocks, a partly written vector, names
    // before and after the construct, in another process and in a loop iteration.
    {"block_variables_read_through_their_blocks",
     "module top(input clk, input [3:0] d, input en, output [3:0] q, output [3:0] c, output [3:0] r,\n"
     "    output reg [3:0] n, output [1:0] p);\n"
     "  assign c = outer.cnt;\n"
     "  always @(posedge clk) n <= comb.s ^ outer.inner.t;\n"
     "  always @(posedge clk) begin : outer\n"
     "    reg [3:0] cnt;\n"
     "    if (en) cnt <= cnt + 1;\n"
     "    begin : inner\n"
     "      reg [3:0] t;\n"
     "      t = d ^ cnt;\n"
     "    end\n"
     "  end\n"
     "  always @* begin : comb\n"
     "    reg [3:0] s;\n"
     "    s = d & {4{en}};\n"
     "  end\n"
     "  always @(posedge clk) begin : half\n"
     "    reg [3:0] v;\n"
     "    v[1:0] <= d[1:0];\n"
     "    v[3:2] <= ~d[3:2];\n"
     "  end\n"
     "  assign q = outer.inner.t | comb.s;\n"
     "  assign r = top.half.v;\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    always @(posedge clk) begin : b\n"
     "      reg a;\n"
     "      a <= d[i] ^ en;\n"
     "    end\n"
     "    assign p[i] = b.a;\n"
     "  end\n"
     "endmodule\n",
     "module top(input clk, input [3:0] d, input en, output [3:0] q, output [3:0] c, output [3:0] r,\n"
     "    output reg [3:0] n, output [1:0] p);\n"
     "  reg [3:0] cnt, t, v;\n"
     "  reg [1:0] a;\n"
     "  wire [3:0] s = d & {4{en}};\n"
     "  always @(posedge clk) begin\n"
     "    if (en) cnt <= cnt + 1;\n"
     "    t <= d ^ cnt;\n"
     "    v <= {~d[3:2], d[1:0]};\n"
     "    a <= d[1:0] ^ {2{en}};\n"
     "    n <= s ^ t;\n"
     "  end\n"
     "  assign c = cnt;\n"
     "  assign q = t | s;\n"
     "  assign r = v;\n"
     "  assign p = a;\n"
     "endmodule\n",
     true, "assign q = t | s;", "assign q = t & s;"},
    // Variables of named blocks read from outside through the blocks: of a loop iteration's
    // always construct (g[1].b.a, before and after the loop, from the top's name), a memory
    // by a variable index, one with an initial value, one an initial construct gives a value.
    {"block_variables_of_iterations_memories_and_initial_values",
     "module top(input clk, input rst, input we, input [1:0] ad, input [3:0] d, output [1:0] p, output x, output y,\n"
     "    output [3:0] q, output [3:0] v, output [3:0] w);\n"
     "  assign y = g[0].b.a;\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    always @(posedge clk) begin : b\n"
     "      reg a;\n"
     "      a <= d[i] ^ we;\n"
     "    end\n"
     "  end\n"
     "  assign p = {g[1].b.a, g[0].b.a};\n"
     "  assign x = top.g[1].b.a;\n"
     "  always @(posedge clk) begin : mb\n"
     "    reg [3:0] m [0:3];\n"
     "    static reg [3:0] k = 4'h5;\n"
     "    if (rst) for (int j = 0; j < 4; j++) m[j] <= 4'd0;\n"
     "    else if (we) m[ad] <= d;\n"
     "  end\n"
     "  assign q = mb.m[ad];\n"
     "  assign v = mb.k ^ d;\n"
     "  initial begin : c\n"
     "    reg [3:0] z;\n"
     "    z = 4'h9;\n"
     "  end\n"
     "  assign w = c.z & d;\n"
     "endmodule\n",
     "module top(input clk, input rst, input we, input [1:0] ad, input [3:0] d, output [1:0] p, output x, output y,\n"
     "    output [3:0] q, output [3:0] v, output [3:0] w);\n"
     "  reg [1:0] a;\n"
     "  reg [3:0] m [0:3];\n"
     "  integer j;\n"
     "  always @(posedge clk) begin\n"
     "    a <= d[1:0] ^ {2{we}};\n"
     "    if (rst) for (j = 0; j < 4; j = j + 1) m[j] <= 4'd0;\n"
     "    else if (we) m[ad] <= d;\n"
     "  end\n"
     "  assign y = a[0];\n"
     "  assign p = a;\n"
     "  assign x = a[1];\n"
     "  assign q = m[ad];\n"
     "  assign v = 4'h5 ^ d;\n"
     "  assign w = 4'h9 & d;\n"
     "endmodule\n",
     true, "else if (we) m[ad] <= d;", "else if (we) m[ad] <= ~d;", "rst 1"},
    // The same through blocks of if generates (at the unit level, in a loop iteration) and
    // nested loop iterations.
    {"block_variables_through_if_generate_blocks",
     "module top #(parameter bit USE = 1) (input clk, input [3:0] d, output [3:0] p, output q, output r);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    for (genvar j = 0; j < 2; j++) begin : h\n"
     "      always @(posedge clk) begin : b\n"
     "        reg a;\n"
     "        a <= d[i * 2 + j];\n"
     "      end\n"
     "    end\n"
     "    if (i == 1) begin : odd\n"
     "      always @(posedge clk) begin : c\n"
     "        reg t;\n"
     "        t <= d[0] & d[i];\n"
     "      end\n"
     "    end\n"
     "  end\n"
     "  if (USE) begin : ub\n"
     "    always @* begin : cb\n"
     "      reg s;\n"
     "      s = d[3] | d[2];\n"
     "    end\n"
     "  end\n"
     "  assign p = {g[1].h[1].b.a, g[1].h[0].b.a, g[0].h[1].b.a, g[0].h[0].b.a};\n"
     "  assign q = g[1].odd.c.t;\n"
     "  assign r = ub.cb.s;\n"
     "endmodule\n",
     "module top(input clk, input [3:0] d, output [3:0] p, output q, output r);\n"
     "  reg [3:0] a;\n"
     "  reg t;\n"
     "  always @(posedge clk) begin\n"
     "    a <= d;\n"
     "    t <= d[0] & d[1];\n"
     "  end\n"
     "  assign p = a;\n"
     "  assign q = t;\n"
     "  assign r = d[3] | d[2];\n"
     "endmodule\n",
     true, "t <= d[0] & d[1];", "t <= d[0] | d[1];"},
    // Real and string localparams of loop iterations read by their paths, whole.
    {"real_and_string_parameters_of_generated_scopes",
     "module top(input [3:0] a, output [3:0] y, output [7:0] o, output [15:0] p, output [7:0] r, output q);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    localparam real R = 2.5 + i;\n"
     "    localparam string S = i ? \"cd\" : \"ab\";\n"
     "  end\n"
     "  assign y = a;\n"
     "  assign o = g[1].R * 2;\n"
     "  assign p = g[1].S;\n"
     "  assign r = $rtoi(g[0].R * 4);\n"
     "  assign q = g[0].R > 2.0;\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] y, output [7:0] o, output [15:0] p, output [7:0] r, output q);\n"
     "  assign y = a;\n"
     "  assign o = 8'd7;\n"
     "  assign p = 16'h6364;\n"
     "  assign r = 8'd10;\n"
     "  assign q = 1'b1;\n"
     "endmodule\n",
     false, "assign p = 16'h6364;", "assign p = 16'h6162;"},
    // Localparams of loop iterations read before their loops, by the iteration's indices
    // (of nested loops too), whole and selected.
    {"loop_parameters_read_before_their_loops",
     "module top(input [3:0] a, output [3:0] y, output [7:0] o, output [7:0] p, output [3:0] q);\n"
     "  assign o = g[1].K;\n"
     "  assign p = g[0].h[2].M;\n"
     "  assign q = g[1].W[3:0];\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    localparam K = i + 5;\n"
     "    localparam logic [7:0] W = 8'hA0 | K;\n"
     "    for (genvar j = 0; j < 3; j++) begin : h\n"
     "      localparam M = i * 10 + j;\n"
     "    end\n"
     "  end\n"
     "  assign y = a;\n"
     "endmodule\n",
     "module top(input [3:0] a, output [3:0] y, output [7:0] o, output [7:0] p, output [3:0] q);\n"
     "  assign y = a;\n"
     "  assign o = 8'd6;\n"
     "  assign p = 8'd2;\n"
     "  assign q = 4'h6;\n"
     "endmodule\n",
     false, "assign o = 8'd6;", "assign o = 8'd5;"},
    // A module declared inside another names the variables and nets of the one around plainly,
    // whole and selected, as `top.v` reads them (the plain names were refused).
    {"nested_module_reading_names_of_the_unit_around",
     "module top (input logic [3:0] a, input logic b, output logic [3:0] y, output logic z);\n"
     "  logic [3:0] v;\n"
     "  wire w;\n"
     "  assign v = a ^ 4'h5;\n"
     "  assign w = b;\n"
     "  module inner (output logic [3:0] o, output logic q);\n"
     "    assign o = v + 4'd1;\n"
     "    assign q = ~w ^ v[1] ^ v[3:2] == 2'b10;\n"
     "  endmodule\n"
     "  inner u (.o(y), .q(z));\n"
     "endmodule\n",
     "module top (input [3:0] a, input b, output [3:0] y, output z);\n"
     "  wire [3:0] v = a ^ 4'h5;\n"
     "  assign y = v + 4'd1;\n"
     "  assign z = ~b ^ v[1] ^ v[3:2] == 2'b10;\n"
     "endmodule\n",
     false, "assign y = v + 4'd1;", "assign y = v + 4'd2;"},
};

TEST(Hdlx2ElaborateHierNames, DesignsProvenAndChangedModelsRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kDesigns) {
        designs.push_back({d.name, d.source, d.reference, d.has_state, d.options, d.first_cycle});
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// An element given its own values is its own cell; elements with equal values share one.
TEST(Hdlx2ElaborateHierNames, ElementCellsPerValues)
{
    ToolDir dir;
    const std::string source = dir.File("cells.v");
    WriteFile(source,
              "module cellx #(parameter [3:0] K = 4'h1) (input [3:0] d, output [3:0] q);\n"
              "  assign q = d + K;\n"
              "endmodule\n"
              "module top(input [3:0] d, output [15:0] q);\n"
              "  cellx cells [3:0] (.d(d), .q(q));\n"
              "  defparam cells[3].K = 4'h2, cells[1].K = 4'h2;\n"
              "endmodule\n");
    const std::string net = dir.File("cells_net.v");
    const ToolRun run = RunElaborate(source, "top", net);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string text = ReadFile(net);
    EXPECT_EQ(CountOf(text, "module cellx (d, q);"), 1u) << text;
    EXPECT_EQ(CountOf(text, "module \\cellx(K=4'b0010)  (d, q);"), 1u) << text;
    EXPECT_NE(text.find("\\cellx(K=4'b0010)  \\cells[3] "), std::string::npos) << text;
    EXPECT_NE(text.find("cellx \\cells[2] "), std::string::npos) << text;
    EXPECT_NE(text.find("\\cellx(K=4'b0010)  \\cells[1] "), std::string::npos) << text;
    EXPECT_NE(text.find("cellx \\cells[0] "), std::string::npos) << text;
}

// What cannot be built right is refused at the line that asks for it, never a netlist (nor a
// crash: a name into a block of an initial process of an instance once read freed memory).
// These are the unit-by-unit road's messages: the tree road reports a name that leads
// nowhere while it builds the tree (Hdlx2TreeHierNames.WrongNamesReported).
TEST(Hdlx2ElaborateHierNames, Refusals)
{
    struct Case {
        const char *name;
        const char *source;
        const char *expect;  // with the line: "(N): ERROR: ..."
    };
    const Case cases[] = {
        {"element_port_widths_differ",
         "module cellx #(parameter W = 4) (input [3:0] d, output [W-1:0] q);\n"
         "  assign q = d;\n"
         "endmodule\n"
         "module top(input [3:0] d, output [7:0] q);\n"
         "  cellx cells [1:0] (.d(d), .q(q));\n"
         "  defparam cells[1].W = 6;\n"
         "endmodule\n",
         "(5): ERROR: a connection of a port whose width differs between the elements of an instance array is not yet "
         "supported for synthesis (VERI-1333)"},
        {"no_such_element",
         "module cellx #(parameter W = 4) (input [3:0] d, output [3:0] q);\n"
         "  assign q = d;\n"
         "endmodule\n"
         "module top(input [3:0] d, output [7:0] q);\n"
         "  cellx cells [1:0] (.d(d), .q(q));\n"
         "  defparam cells[7].W = 6;\n"
         "endmodule\n",
         "(6): ERROR: defparam 'cells[7].W' not applied (VERI-2357)"},
        {"element_of_a_single_instance",
         "module cellx #(parameter W = 4) (input [3:0] d, output [3:0] q);\n"
         "  assign q = d;\n"
         "endmodule\n"
         "module top(input [3:0] d, output [3:0] q);\n"
         "  cellx one (.d(d), .q(q));\n"
         "  defparam one[0].W = 6;\n"
         "endmodule\n",
         "(6): ERROR: defparam 'one[0].W' not applied (VERI-2357)"},
        // `t` is declared in g, not in the loop's scopes: no downward name reaches it.
        {"name_not_in_the_scope",
         "module leaf(input [3:0] a, output [3:0] s);\n"
         "  if (1) begin : g\n"
         "    wire [3:0] t = ~a;\n"
         "    for (genvar i = 0; i < 2; i++) begin : h\n"
         "      assign s[i] = t[i];\n"
         "    end\n"
         "    assign s[3:2] = t[3:2];\n"
         "  end\n"
         "endmodule\n"
         "module top(input [3:0] a, output [3:0] s, output y);\n"
         "  leaf u(.a, .s);\n"
         "  assign y = u.g.h[1].t[0];\n"
         "endmodule\n",
         "(12): ERROR: 't' is not declared under prefix 'h' (VERI-1187)"},
        // The same within the unit: a name the loop scope lacks, a branch's block that lacks
        // it, and an unnamed block (it has no name a path can use).
        {"member_not_in_a_loop_scope",
         "module top(input [3:0] a, output y);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    wire [3:0] c = a + i;\n"
         "  end\n"
         "  assign y = g[1].d[0];\n"
         "endmodule\n",
         "(5): ERROR: 'd' is not declared under prefix 'g' (VERI-1187)"},
        {"member_not_in_a_branch_block",
         "module top #(parameter K = 1) (input [3:0] a, output y);\n"
         "  if (K == 1) begin : b\n"
         "    wire [3:0] c = ~a;\n"
         "  end else begin : b\n"
         "    wire [3:0] e = a;\n"
         "  end\n"
         "  assign y = b.f[0];\n"
         "endmodule\n",
         "(7): ERROR: 'f' is not declared under prefix 'b' (VERI-1187)"},
        {"unnamed_block_in_a_loop",
         "module top(input [3:0] a, output y);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    if (i == 0) begin\n"
         "      wire first = a[i];\n"
         "    end\n"
         "  end\n"
         "  initial $display(\"%b\", g[0].genblk1.first);\n"
         "  assign y = a[0];\n"
         "endmodule\n",
         "(7): ERROR: 'genblk1' is not declared under prefix 'g' (VERI-1187)"},
        {"block_of_an_initial_process",
         "module leaf(input [3:0] a, output [3:0] s);\n"
         "  initial begin : blk\n"
         "    integer k;\n"
         "    k = 3;\n"
         "  end\n"
         "  assign s = a;\n"
         "endmodule\n"
         "module top(input [3:0] a, output [3:0] s, output [31:0] y);\n"
         "  leaf u(.a(a), .s(s));\n"
         "  assign y = u.blk.k;\n"
         "endmodule\n",
         "(10): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        // Variables of an initial construct's block read from outside whose final values
        // would not drive their nets: a memory's contents, a value that is no constant.
        {"memory_of_an_initial_block",
         "module top(input [3:0] d, output [7:0] u);\n"
         "  initial begin : c\n"
         "    reg [7:0] t [0:1];\n"
         "    t[0] = 8'h12;\n"
         "    t[1] = 8'h34;\n"
         "  end\n"
         "  assign u = c.t[d[0]];\n"
         "endmodule\n",
         "(7): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        {"variable_of_an_initial_block_given_no_constant",
         "module top(input [3:0] d, output [3:0] w);\n"
         "  initial begin : c\n"
         "    reg [3:0] z;\n"
         "    z = d;\n"
         "  end\n"
         "  assign w = c.z;\n"
         "endmodule\n",
         "(6): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        // The nearest unit around that declares the first name is the one searched, also
        // when its instance of that name is made after the reader.
        {"upward_name_stops_at_the_nearest_declaration",
         "module leaf(input [3:0] a, output [3:0] s); wire [3:0] t = ~a; assign s = t; endmodule\n"
         "module child(output [3:0] w); assign w = u.t; endmodule\n"
         "module mid(input [3:0] a, output [3:0] w, output [3:0] s); child c(.w(w)); leaf u(.a(a), .s(s)); endmodule\n"
         "module top(input [3:0] a, output [3:0] s, output [3:0] w, output [3:0] s2);\n"
         "  leaf u(.a, .s);\n"
         "  mid m(.a(a), .w(w), .s(s2));\n"
         "endmodule\n",
         "(2): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        // A generated scope of a unit around that is never elaborated (an iteration past the
        // loop's end) leaves the name unread; a select of a memory word out of the unit and an
        // assignment to a select out of the unit are refused.
        {"upward_name_into_an_iteration_never_elaborated",
         "module child(output q); assign q = top.g[7].w; endmodule\n"
         "module top(input [3:0] a, output q);\n"
         "  child u(.q(q));\n"
         "  for (genvar i = 0; i < 4; i++) begin : g wire w = a[i]; end\n"
         "endmodule\n",
         "(1): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        {"upward_select_of_a_memory_word",
         "module child(output [3:0] q); assign q = top.mem[2][3:0]; endmodule\n"
         "module top(input [7:0] a, output [3:0] q);\n"
         "  logic [7:0] mem [0:3];\n"
         "  assign mem[2] = a;\n"
         "  child u(.q(q));\n"
         "endmodule\n",
         "(1): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        {"upward_write_to_a_select",
         "module child(input [3:0] a); assign top.bus[3:0] = a; endmodule\n"
         "module top(input [7:0] a, output [7:0] q);\n"
         "  wire [7:0] bus;\n"
         "  assign bus[7:4] = a[7:4];\n"
         "  child u(.a(a[3:0]));\n"
         "  assign q = bus;\n"
         "endmodule\n",
         "(1): ERROR: an assignment to a select of a name out of this unit is not yet supported for synthesis (VERI-1333)"},
        // A net of a unit around driven from below has no other driver, also one made after
        // the instance; a process does not drive it, nor do two assignments.
        {"upward_write_to_a_net_driven_later",
         "module top(input a, output y);\n  wire x;\n  child c();\n  assign x = a;\n  assign y = x;\nendmodule\n"
         "module child;\n  assign top.x = 1'b1;\nendmodule\n",
         "(8): ERROR: an assignment from an instance to a name its unit drives is not yet supported for synthesis (VERI-1333)"},
        {"upward_writes_twice",
         "module top(output y);\n  wire x;\n  child c();\n  assign y = x;\nendmodule\n"
         "module child;\n  assign top.x = 1'b1;\n  assign top.x = 1'b0;\nendmodule\n",
         "(8): ERROR: a second assignment to a name out of this unit is not yet supported for synthesis (VERI-1333)"},
        {"upward_write_in_a_process",
         "module top(output y);\n  wire x;\n  child c();\n  assign y = x;\nendmodule\n"
         "module child;\n  always @* top.x = 1'b1;\nendmodule\n",
         "(7): ERROR: an assignment in a process to a name out of this unit is not yet supported for synthesis (VERI-1333)"},
        {"upward_name_into_a_later_instance",
         "module leaf(input [3:0] a, output [3:0] s); wire [3:0] t = ~a; assign s = t; endmodule\n"
         "module child(output [3:0] w); assign w = u.t; endmodule\n"
         "module top(input [3:0] a, output [3:0] s, output [3:0] w);\n"
         "  child c(.w);\n"
         "  leaf u(.a, .s);\n"
         "endmodule\n",
         "(2): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        // Only a unit instantiated at the unit level is looked into for such defparams.
        {"defparam_from_a_unit_in_a_generated_scope",
         "module c0(input [3:0] a, output [3:0] y); parameter DELAY = 1; assign y = a + DELAY; endmodule\n"
         "module corner; defparam top.u.DELAY = 2; endmodule\n"
         "module top(input [3:0] a, output [3:0] y);\n"
         "  c0 u(.a(a), .y(y));\n"
         "  if (1) begin : g corner k (); end\n"
         "endmodule\n",
         "(2): ERROR: defparam 'top.u.DELAY' not applied (VERI-2357)"},
        // After the process's own assignment it would read the instance's value, not its own.
        {"process_reads_a_name_it_assigns_inside_an_instance",
         "module leaf(input logic [3:0] a, output logic [3:0] s); wire [3:0] c; assign s = a ^ c; endmodule\n"
         "module top(input logic [3:0] a, input logic [3:0] b, output logic [3:0] s, output logic [3:0] y);\n"
         "  leaf u(.a, .s);\n"
         "  always_comb begin u.c = b; y = u.c; u.c = a; end\n"
         "endmodule\n",
         "(4): ERROR: a read of a name inside an instance that a process assigns is not yet supported for synthesis "
         "(VERI-1333)"},
        {"process_and_continuous_assignments_of_one_name_inside_an_instance",
         "module leaf(input logic [3:0] a, output logic [3:0] s); wire [3:0] c; assign s = a ^ c; endmodule\n"
         "module top(input logic [3:0] a, input logic [3:0] b, output logic [3:0] s);\n"
         "  leaf u(.a, .s);\n"
         "  assign u.c = a;\n"
         "  always_comb u.c = b;\n"
         "endmodule\n",
         "(5): ERROR: a second assignment to a name inside an instance is not yet supported for synthesis (VERI-1333)"},
        {"second_assignment_into_an_instance",
         "module leaf(input logic [3:0] a, output logic [3:0] s); wire [3:0] c; assign s = a ^ c; endmodule\n"
         "module top(input logic [3:0] a, input logic [3:0] b, output logic [3:0] s);\n"
         "  leaf u(.a, .s);\n"
         "  assign u.c = b;\n"
         "  assign u.c = a;\n"
         "endmodule\n",
         "(5): ERROR: a second assignment to a name inside an instance is not yet supported for synthesis (VERI-1333)"},
        // A second driver would be merged with the instance's own.
        {"assignment_to_a_name_the_instance_drives",
         "module leaf(input logic [3:0] a, output logic [3:0] s); wire [4:0] c = a + 1; assign s = c[3:0]; endmodule\n"
         "module top(input logic [3:0] a, output logic [3:0] s);\n"
         "  leaf u(.a, .s);\n"
         "  assign u.c = 5'd0;\n"
         "endmodule\n",
         "(4): ERROR: an assignment from outside to a name its instance drives is not yet supported for synthesis "
         "(VERI-1333)"},
        // Part-selects assigned from outside must not overlap: bit 1 would get two drivers.
        {"overlapping_part_selects_into_an_instance",
         "module leaf(input logic [3:0] a, output logic [3:0] s); wire [3:0] c; assign s = a ^ c; endmodule\n"
         "module top(input logic [3:0] a, input logic [3:0] b, output logic [3:0] s);\n"
         "  leaf u(.a, .s);\n"
         "  assign u.c[1:0] = b[1:0];\n"
         "  assign u.c[2:1] = a[1:0];\n"
         "endmodule\n",
         "(5): ERROR: an assignment from outside to a name its instance drives is not yet supported for synthesis "
         "(VERI-1333)"},
        // Calls of an instance's functions that the instance cannot answer through ports.
        {"call_through_an_instance_with_an_output_argument",
         "module leaf(input logic [3:0] a, output logic [3:0] s);\n"
         "  function automatic logic [3:0] f(input logic [3:0] a, output logic [3:0] b); b = a; return a; endfunction\n"
         "  assign s = a;\n"
         "endmodule\n"
         "module top(input logic [3:0] a, output logic [3:0] s, y, y2);\n"
         "  leaf u(.a, .s);\n"
         "  assign y = u.f(a, y2);\n"
         "endmodule\n",
         "(7): ERROR: a call from outside the instance with this argument is not yet supported for synthesis (VERI-1333)"},
        {"call_through_an_instance_with_a_named_argument",
         "module leaf(input logic [3:0] a, output logic [3:0] s);\n"
         "  function automatic logic [3:0] f(input logic [3:0] a); return a; endfunction\n"
         "  assign s = a;\n"
         "endmodule\n"
         "module top(input logic [3:0] a, output logic [3:0] s, y);\n"
         "  leaf u(.a, .s);\n"
         "  assign y = u.f(.a(a));\n"
         "endmodule\n",
         "(7): ERROR: this argument of a call through an instance is not yet supported for synthesis (VERI-1333)"},
        {"call_through_an_instance_with_too_many_arguments",
         "module leaf(input logic [3:0] a, output logic [3:0] s);\n"
         "  function automatic logic [3:0] f(input logic [3:0] a, input logic [3:0] b = 4'd1); return a + b; endfunction\n"
         "  assign s = a;\n"
         "endmodule\n"
         "module top(input logic [3:0] a, output logic [3:0] s, y);\n"
         "  leaf u(.a, .s);\n"
         "  assign y = u.f(a, a, a);\n"
         "endmodule\n",
         "(7): ERROR: 'f' requires 2 arguments (VERI-1182)"},
        {"call_of_no_function_of_the_instance",
         "module leaf(input logic [3:0] a, output logic [3:0] s); assign s = a; endmodule\n"
         "module top(input logic [3:0] a, output logic [3:0] s, y);\n"
         "  leaf u(.a, .s);\n"
         "  assign y = u.nope(a);\n"
         "endmodule\n",
         "(4): ERROR: external reference 'nope' remains unresolved (VERI-1172)"},
        // A unit elaborated again for a name read from above, naming itself from `$root`,
        // is refused once (it was elaborated again and again, 1,000 times).
        {"upward_name_into_the_instance_itself",
         "module leaf(input [3:0] d, output [3:0] q); wire [3:0] n = d + 4'd1; assign q = n; endmodule\n"
         "module mid(input [3:0] d, output [3:0] q); leaf u2(.d(d), .q()); assign q = $root.top.u1.u2.n; endmodule\n"
         "module top(input [3:0] d, output [3:0] y, output [3:0] z);\n"
         "  mid u1(.d(d), .q(z));\n"
         "  assign y = u1.u2.n;\n"
         "endmodule\n",
         "(2): ERROR: this name into the instance being elaborated is not yet supported for synthesis (VERI-1333)"},
        // A branch index with no constant value names no one generated scope.
        {"generated_scope_at_a_variable_index",
         "module top(input [3:0] d, input s, output [3:0] y);\n"
         "  for (genvar g = 0; g < 2; g++) begin : gen wire [3:0] k = d ^ g; end\n"
         "  assign y = gen[s].k;\n"
         "endmodule\n",
         "(3): ERROR: hierarchical branch index should be a constant (VERI-1306)"},
        {"generated_scope_at_a_variable_index_in_a_process",
         "module top(input [3:0] d, input [1:0] s, output reg [3:0] y);\n"
         "  for (genvar g = 0; g < 4; g++) begin : gen wire [3:0] k = d ^ g; end\n"
         "  always @* y = gen[s + 2'd1].k[2] ? d : 4'd0;\n"
         "endmodule\n",
         "(3): ERROR: hierarchical branch index should be a constant (VERI-1306)"},
        // A parameter read upward has no bits to carry when real, nor one width when the
        // parents of a shared cell give it values of two widths.
        {"real_parameter_read_upward",
         "module sub(output [7:0] q); assign q = top.R * 2; endmodule\n"
         "module top(output [7:0] o); localparam real R = 1.5; sub u(o); endmodule\n",
         "(1): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        {"upward_parameter_of_two_widths",
         "module leaf(output [7:0] q); assign q = mid.P; endmodule\n"
         "module mid #(parameter P = 1) (output [7:0] q); leaf l(q); endmodule\n"
         "module top(output [7:0] x, output [7:0] y); mid m1(x); mid #(.P(4'd9)) m2(y); endmodule\n",
         "(1): ERROR: a name from an instance out to this unit is not yet supported for synthesis (VERI-1333)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, c.source);
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = RunElaborate(source, "top", net, {"--set", "hierarchy_tree_based_elaboration=0"});
        EXPECT_NE(run.status, 0) << c.name << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.expect), std::string::npos) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ((run.out + run.err).find("AddressSanitizer"), std::string::npos) << c.name;
        EXPECT_TRUE(ReadFile(net).empty()) << c.name;
    }
}

// A member named through a generate block of a net or variable of a plain vector type names
// nothing: the same one error on both elaboration roads and in static elaboration; the twin
// reads a member of a packed structure and a select of the net through the same blocks.
TEST(Hdlx2ElaborateHierNames, MembersOfPlainNetsThroughGenerateBlocks)
{
    const char kHead[] =
        "module top(input logic [3:0] a, output logic [1:0] y);\n"
        "  typedef struct packed { logic [1:0] hi; logic [1:0] lo; } pair_t;\n"
        "  for (genvar k = 0; k < 2; k++) begin : g\n"
        "    if (k > 0) begin : next\n"
        "      pair_t s; wire [3:0] here; logic [3:0] v;\n"
        "      assign s = a; assign here = ~a; assign v = a + 4'd1;\n"
        "    end\n"
        "  end\n";
    struct Case {
        const char *name;
        const char *read;  // line 9
        const char *error;  // null: elaborates
    };
    const Case cases[] = {
        {"member_of_a_wire", "assign y = g[1].next.here.nothere[1:0];",
         "(9): ERROR: 'nothere' is not declared under prefix 'here' (VERI-1187)"},
        {"member_of_a_variable", "assign y = g[1].next.v.lo;", "(9): ERROR: 'lo' is not declared under prefix 'v' (VERI-1187)"},
        {"member_of_a_structure_and_a_select", "assign y = g[1].next.s.lo ^ g[1].next.here[1:0] ^ g[1].next.v[3:2];", nullptr},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string(kHead) + c.read + "\nendmodule\n");
        const ToolRun runs[] = {RunElaborate(source, "top", dir.File(std::string(c.name) + "_0.v")),
                                RunElaborate(source, "top", dir.File(std::string(c.name) + "_1.v"),
                                             {"--set", "hierarchy_tree_based_elaboration=0"}),
                                RunKernel({"--elaborate-static", source})};
        for (size_t r = 0; r < 3; r++) {
            const std::string said = runs[r].out + runs[r].err;
            EXPECT_EQ(runs[r].status, c.error ? 1 : 0) << c.name << " road " << r << "\n" << said;
            EXPECT_EQ(CountOf(said, "ERROR:"), c.error ? 1u : 0u) << c.name << " road " << r << "\n" << said;
            if (c.error) {
                EXPECT_NE(said.find(c.error), std::string::npos) << c.name << " road " << r << "\n" << said;
            }
        }
    }
}

// A name into the blocks of if and case generates inside loops and blocks names the first
// step no block declares, on both roads: the scope around a branch does not declare its
// label, so the search goes on into the branches (it once stopped at the label). The valid
// twin reads every such block.
TEST(Hdlx2ElaborateHierNames, UndeclaredNamesUnderGenerateBranches)
{
    struct Case {
        const char *name;
        const char *source;
        const char *expect;  // with the line: "(N): ERROR: ..."
    };
    const Case cases[] = {
        {"if_branch_in_a_loop",
         "module top(input [3:0] a, output y);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    if (i == 1) begin : next\n"
         "      wire [3:0] here = a;\n"
         "    end\n"
         "  end\n"
         "  assign y = g[1].next.nothere[0];\n"
         "endmodule\n",
         "(7): ERROR: 'nothere' is not declared under prefix 'next' (VERI-1187)"},
        {"if_branch_read_before_the_loop",
         "module top(input [3:0] a, output y);\n"
         "  assign y = g[1].next.nothere[0];\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    if (i == 1) begin : next\n"
         "      wire [3:0] here = a;\n"
         "    end\n"
         "  end\n"
         "endmodule\n",
         "(2): ERROR: 'nothere' is not declared under prefix 'next' (VERI-1187)"},
        {"case_branch_in_a_loop",
         "module top(input [3:0] a, output y);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    case (i)\n"
         "      1: begin : next\n"
         "        wire [3:0] here = a;\n"
         "      end\n"
         "      default: begin : next\n"
         "        wire [3:0] other = ~a;\n"
         "      end\n"
         "    endcase\n"
         "  end\n"
         "  assign y = g[1].next.nothere[0];\n"
         "endmodule\n",
         "(12): ERROR: 'nothere' is not declared under prefix 'next' (VERI-1187)"},
        {"nested_loop",
         "module top(input [3:0] a, output y);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    for (genvar j = 0; j < 2; j++) begin : h\n"
         "      wire [3:0] here = a;\n"
         "    end\n"
         "  end\n"
         "  assign y = g[1].h[0].nothere[0];\n"
         "endmodule\n",
         "(7): ERROR: 'nothere' is not declared under prefix 'h' (VERI-1187)"},
        {"named_block_in_a_branch",
         "module top(input [3:0] a, output y);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    if (i == 1) begin : next\n"
         "      begin : inner\n"
         "        wire [3:0] here = a;\n"
         "      end\n"
         "    end\n"
         "  end\n"
         "  assign y = g[1].next.inner.nothere[0];\n"
         "endmodule\n",
         "(9): ERROR: 'nothere' is not declared under prefix 'inner' (VERI-1187)"},
        {"branch_in_a_block_of_a_loop",
         "module top(input [3:0] a, output y);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    begin : blk\n"
         "      if (i == 1) begin : next\n"
         "        wire [3:0] here = a;\n"
         "      end\n"
         "    end\n"
         "  end\n"
         "  assign y = g[1].blk.next.nothere[0];\n"
         "endmodule\n",
         "(9): ERROR: 'nothere' is not declared under prefix 'next' (VERI-1187)"},
        {"branch_in_a_branch_of_the_unit",
         "module top #(parameter K = 1) (input [3:0] a, output y);\n"
         "  if (K == 1) begin : b\n"
         "    if (K > 0) begin : c\n"
         "      wire [3:0] here = a;\n"
         "    end\n"
         "  end\n"
         "  assign y = b.c.nothere[0];\n"
         "endmodule\n",
         "(7): ERROR: 'nothere' is not declared under prefix 'c' (VERI-1187)"},
        // No branch of that label: the label is what is missing.
        {"no_branch_of_that_label",
         "module top(input [3:0] a, output y);\n"
         "  for (genvar i = 0; i < 2; i++) begin : g\n"
         "    if (i == 1) begin : next\n"
         "      wire [3:0] here = a;\n"
         "    end\n"
         "  end\n"
         "  assign y = g[1].other.here[0];\n"
         "endmodule\n",
         "(7): ERROR: 'other' is not declared under prefix 'g' (VERI-1187)"},
    };
    ToolDir dir;
    const std::vector<std::vector<std::string>> roads = {{}, {"--set", "hierarchy_tree_based_elaboration=0"}};
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, c.source);
        for (size_t r = 0; r < roads.size(); r++) {
            const std::string net = dir.File(std::string(c.name) + "_" + std::to_string(r) + "_net.v");
            const ToolRun run = RunElaborate(source, "top", net, roads[r]);
            const std::string said = run.out + run.err;
            EXPECT_NE(run.status, 0) << c.name << " road " << r << "\n" << said;
            EXPECT_NE(said.find(c.expect), std::string::npos) << c.name << " road " << r << "\n" << said;
            EXPECT_EQ(CountOf(said, "ERROR:"), 1u) << c.name << " road " << r << "\n" << said;
            EXPECT_TRUE(ReadFile(net).empty()) << c.name << " road " << r;
        }
    }
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const char twin[] =
        "module top(input [3:0] a, output [3:0] y, output [3:0] z, output [3:0] w, output [3:0] v);\n"
        "  assign y = g[1].next.here;\n"
        "  for (genvar i = 0; i < 2; i++) begin : g\n"
        "    if (i == 1) begin : next\n"
        "      wire [3:0] here = a + 4'd1;\n"
        "      begin : inner\n"
        "        wire [3:0] deep = a ^ 4'h5;\n"
        "      end\n"
        "    end\n"
        "    case (i)\n"
        "      0: begin : pick\n"
        "        wire [3:0] m = ~a;\n"
        "      end\n"
        "      default: begin : pick\n"
        "        wire [3:0] m = a - 4'd2;\n"
        "      end\n"
        "    endcase\n"
        "    begin : blk\n"
        "      if (i == 0) begin : sub\n"
        "        wire [3:0] s = a & 4'h3;\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "  assign z = g[1].next.inner.deep;\n"
        "  assign w = g[0].pick.m ^ g[1].pick.m;\n"
        "  assign v = g[0].blk.sub.s;\n"
        "endmodule\n";
    const char reference[] =
        "module top(input [3:0] a, output [3:0] y, output [3:0] z, output [3:0] w, output [3:0] v);\n"
        "  assign y = a + 4'd1;\n"
        "  assign z = a ^ 4'h5;\n"
        "  assign w = ~a ^ (a - 4'd2);\n"
        "  assign v = a & 4'h3;\n"
        "endmodule\n";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (size_t r = 0; r < roads.size(); r++) {
        designs.push_back({"branch_names_" + std::to_string(r), twin, reference, false, roads[r]});
        changes.push_back({"a ^ 4'h5", "a ^ 4'h4"});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// A function reached through `export *::*` of a package that never refers to it is not
// exported (a wildcard candidate, never imported there): the call, which analysis leaves to
// be searched upward, is refused once on both elaboration roads and by static elaboration.
// Twins: the package refers to the function, or exports it by name.
TEST(Hdlx2ElaborateHierNames, FunctionsThroughWildcardExports)
{
    const char kBase[] = "package pa;\n"
                         "  function automatic int inc(int v); return v + 1; endfunction\n"
                         "endpackage\n";
    const char kUser[] = "module top(input int a, output int y);\n"  // line 9
                         "  import pm::*;\n"
                         "  assign y = inc(a);\n"
                         "endmodule\n";
    struct Case {
        const char *name;
        const char *middle;  // package pm, lines 4 to 8
        bool refused;
    };
    const Case cases[] = {
        {"never_referred_to", "package pm;\n  import pa::*;\n  export *::*;\n  localparam int K = 1;\nendpackage\n", true},
        {"referred_to", "package pm;\n  import pa::*;\n  export *::*;\n  localparam int K = inc(1);\nendpackage\n", false},
        {"exported_by_name", "package pm;\n  import pa::*;\n  export pa::inc;\n  localparam int K = 1;\nendpackage\n", false},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string(kBase) + c.middle + kUser);
        const ToolRun runs[] = {RunElaborate(source, "top", dir.File(std::string(c.name) + "_0.v")),
                                RunElaborate(source, "top", dir.File(std::string(c.name) + "_1.v"),
                                             {"--set", "hierarchy_tree_based_elaboration=0"}),
                                RunKernel({"--elaborate-static", source})};
        const char *const expected[] = {"(11): ERROR: external reference 'inc' remains unresolved (VERI-1172)",
                                        "(11): ERROR: external reference 'inc' remains unresolved (VERI-1172)",
                                        "(11): ERROR: 'inc' is not declared (VERI-1128)"};
        for (size_t r = 0; r < 3; r++) {
            const std::string said = runs[r].out + runs[r].err;
            EXPECT_EQ(runs[r].status, c.refused ? 1 : 0) << c.name << " road " << r << "\n" << said;
            EXPECT_EQ(CountOf(said, "ERROR:"), c.refused ? 1u : 0u) << c.name << " road " << r << "\n" << said;
            if (c.refused) {
                EXPECT_EQ(CountOf(said, expected[r]), 1u) << c.name << " road " << r << "\n" << said;
            }
        }
    }
}

} // namespace
