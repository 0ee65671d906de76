// Structured values in RTL elaboration through `hdlx2 --elaborate`: members of packed
// structures and unions (reads, writes, nested, selects of members, signed members) and of
// unpacked structures, arrays of structures, two variable indices and variable part-selects
// of members, structure and enumeration ports, package items (parameters, types, functions,
// enumeration literals, imports), interface ports and instances (several per unit, arrays
// of them, parameter values, generic ports, modport actuals), names into generated scopes
// (also before them, and writes from outside) and into module instances, enumeration steps and array reductions, whose written netlists Yosys
// proves equal to their sources or to plain-Verilog models of them, while a changed model
// is refuted; the netlist names of interface members; and the refusals of what is not built.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Design {
    const char *name;
    const char *source;  // the top is "top"
    bool has_state;      // registers: proven by induction
    // The same behaviour in the Verilog the judge reads, where it cannot read the source;
    // null: the source itself.
    const char *reference;
    const char *mutate_from;  // a change of the reference the netlist must not match
    const char *mutate_to;
};

const char kPair[] = "typedef struct packed { logic [3:0] hi; logic signed [3:0] lo; } pair_t;\n";

const Design kDesigns[] = {
    {"members_continuous_and_nested",
     "typedef struct packed { logic [3:0] hi; logic [3:0] lo; } half_t;\n"
     "typedef struct packed { half_t p; logic v; } outer_t;\n"
     "module top(input [7:0] a, input b, output [3:0] y, output [8:0] z, output w);\n"
     "  half_t s;\n"
     "  outer_t o;\n"
     "  assign s.hi = a[3:0];\n"
     "  assign s.lo = a[7:4];\n"
     "  assign y = s.hi ^ s.lo;\n"
     "  assign o.p = s;\n"
     "  assign o.v = b;\n"
     "  assign z = o;\n"
     "  assign w = o.p.lo[2];\n"
     "endmodule\n",
     false, nullptr, "o.p.lo[2]", "o.p.hi[2]"},
    {"struct_ports_member_write",
     "typedef struct packed { logic [3:0] hi; logic [3:0] lo; } half_t;\n"
     "module top(input half_t a, output half_t y);\n"
     "  always_comb begin\n"
     "    y = a;\n"
     "    y.hi = a.lo;\n"
     "  end\n"
     "endmodule\n",
     false, nullptr, "y.hi = a.lo", "y.lo = a.hi"},
    // Static variables of a process's block written member by member before any whole
    // write: a structure, a union through one member read through another, a member of a
    // member.
    {"block_variables_written_by_member",
     "typedef struct packed { logic [3:0] hi; logic [3:0] lo; } half_t;\n"
     "typedef union packed { logic [7:0] raw; half_t h; } view_t;\n"
     "typedef struct packed { half_t p; logic v; } outer_t;\n"
     "module top(input [7:0] a, input e, output logic [3:0] y, output logic [7:0] z, output logic [8:0] w);\n"
     "  always_comb begin\n"
     "    half_t s;\n"
     "    s.hi = a[3:0];\n"
     "    s.lo = a[7:4];\n"
     "    y = s.hi - s.lo;\n"
     "  end\n"
     "  always_comb begin\n"
     "    view_t u;\n"
     "    u.h.lo = a[7:4];\n"
     "    u.h.hi = ~a[3:0];\n"
     "    z = u.raw;\n"
     "  end\n"
     "  always_comb begin\n"
     "    outer_t o;\n"
     "    o.v = e;\n"
     "    o.p.lo = a[3:0];\n"
     "    o.p.hi = a[7:4] & {4{e}};\n"
     "    w = o;\n"
     "  end\n"
     "endmodule\n",
     false,
     "module top(input [7:0] a, input e, output [3:0] y, output [7:0] z, output [8:0] w);\n"
     "  assign y = a[3:0] - a[7:4];\n"
     "  assign z = {~a[3:0], a[7:4]};\n"
     "  assign w = {a[7:4] & {4{e}}, a[3:0], e};\n"
     "endmodule\n",
     "assign z = {~a[3:0], a[7:4]}", "assign z = {a[7:4], ~a[3:0]}"},
    // A union's members overlay its bits from the least significant one; a signed member
    // extends its sign; a member is selected with a variable index.
    {"union_signed_and_variable_select",
     "typedef struct packed { logic [3:0] hi; logic signed [3:0] lo; } pair_t;\n"
     "typedef union packed { pair_t p; logic [7:0] raw; } u_t;\n"
     "module top(input [7:0] a, input [2:0] i, output pair_t y, output logic [7:0] z, output logic b,\n"
     "           output logic [5:0] e);\n"
     "  u_t u;\n"
     "  assign u.raw = a;\n"
     "  always_comb begin\n"
     "    y = u.p;\n"
     "    y.hi = u.p.lo + 4'd1;\n"
     "    z = 0;\n"
     "    z[i] = 1'b1;\n"
     "    b = u.p.hi[i[1:0]];\n"
     "    e = u.p.lo;\n"
     "  end\n"
     "endmodule\n",
     false, nullptr, "u.p.lo + 4'd1", "u.p.hi + 4'd1"},
    // Elements of packed arrays of structures: whole, their members, a member's bit through
    // a variable index, in registers.
    {"struct_array_elements_in_registers",
     "typedef struct packed { logic [3:0] hi; logic signed [3:0] lo; } pair_t;\n"
     "module top(input clk, input [7:0] a, input [1:0] j, output pair_t [1:0] q, output logic [3:0] r,\n"
     "           output logic [3:0] s, output logic t, output pair_t [3:0] p);\n"
     "  pair_t [3:0] arr;\n"
     "  assign arr = {a, ~a, a ^ 8'h5a, {a[3:0], a[7:4]}};\n"
     "  assign r = arr[1].lo;\n"
     "  assign s = arr[j].lo;\n"
     "  assign t = arr[j].hi[2];\n"
     "  always_ff @(posedge clk) begin\n"
     "    q[1] <= arr[2];\n"
     "    q[0].hi <= arr[3].lo;\n"
     "    q[0].lo[j] <= a[0];\n"
     "    p[j].hi <= a[7:4];\n"
     "  end\n"
     "endmodule\n",
     true,
     "module top(input clk, input [7:0] a, input [1:0] j, output reg [15:0] q, output [3:0] r, output [3:0] s,\n"
     "           output t, output reg [31:0] p);\n"
     "  wire [31:0] arr = {a, ~a, a ^ 8'h5a, {a[3:0], a[7:4]}};\n"
     "  assign r = arr[11:8];\n"
     "  assign s = arr[j * 8 +: 4];\n"
     "  assign t = arr[j * 8 + 6];\n"
     "  always @(posedge clk) begin\n"
     "    q[15:8] <= arr[23:16];\n"
     "    q[7:4] <= arr[27:24];\n"
     "    q[j] <= a[0];\n"
     "    p[j * 8 + 4 +: 4] <= a[7:4];\n"
     "  end\n"
     "endmodule\n",
     "q[7:4] <= arr[27:24]", "q[7:4] <= arr[31:28]"},
    // Package parameters in port ranges, a package function called on ports, constants
    // through an import.
    {"package_parameters_and_import",
     "package pk;\n"
     "  parameter W = 8;\n"
     "  localparam [3:0] K = 4'd5;\n"
     "endpackage\n"
     "module top(input [pk::W-1:0] a, output [pk::W-1:0] y, output [7:0] z);\n"
     "  import pk::*;\n"
     "  assign y = a + pk::K;\n"
     "  assign z = a ^ K;\n"
     "endmodule\n",
     false,
     "module top(input [7:0] a, output [7:0] y, output [7:0] z);\n"
     "  assign y = a + 4'd5;\n"
     "  assign z = a ^ 4'd5;\n"
     "endmodule\n",
     "a ^ 4'd5", "a ^ 4'd6"},
    // Package types (a structure, an enumeration) as ports, a package function in a process
    // and in a register, literals through the header import.
    {"package_types_functions_enums",
     "package pk;\n"
     "  localparam int W = 8;\n"
     "  typedef enum logic [1:0] {IDLE, RUN, DONE} st_t;\n"
     "  typedef struct packed { logic [3:0] op; logic [W-1:0] val; } cmd_t;\n"
     "  function automatic logic [W-1:0] f(input logic [W-1:0] x, input logic [3:0] k);\n"
     "    f = (x << 1) ^ {4'b0, k};\n"
     "  endfunction\n"
     "endpackage\n"
     "module top import pk::*; (input clk, input cmd_t c, input st_t s, output logic [W-1:0] y, output st_t n,\n"
     "                          output logic [3:0] o);\n"
     "  always_comb begin\n"
     "    y = f(c.val, c.op);\n"
     "    case (s)\n"
     "      IDLE: n = RUN;\n"
     "      RUN: n = c.op[0] ? DONE : RUN;\n"
     "      default: n = IDLE;\n"
     "    endcase\n"
     "  end\n"
     "  always_ff @(posedge clk) o <= pk::f(c.val, 4'd3);\n"
     "endmodule\n",
     true,
     "module top(input clk, input [11:0] c, input [1:0] s, output reg [7:0] y, output reg [1:0] n,\n"
     "           output reg [3:0] o);\n"
     "  always @* begin\n"
     "    y = (c[7:0] << 1) ^ {4'b0, c[11:8]};\n"
     "    case (s)\n"
     "      0: n = 1;\n"
     "      1: n = c[8] ? 2 : 1;\n"
     "      default: n = 0;\n"
     "    endcase\n"
     "  end\n"
     "  always @(posedge clk) o <= (c[3:0] << 1) ^ 4'd3;\n"
     "endmodule\n",
     "n = c[8] ? 2 : 1", "n = c[9] ? 2 : 1"},
    // Two variable indices in one name (an element, then a bit of its member), part-selects
    // of members from a variable position, read and written in a process.
    {"two_variable_indices_and_variable_part_selects",
     "typedef struct packed { logic [3:0] hi; logic signed [3:0] lo; } pair_t;\n"
     "module top(input pair_t [3:0] a, input [1:0] j, input [1:0] k, input h, output y, output [1:0] s,\n"
     "           output [1:0] u, output pair_t q);\n"
     "  assign y = a[j].hi[k];\n"
     "  assign s = a[2].hi[h * 2 +: 2];\n"
     "  assign u = a[j].lo[h * 2 + 1 -: 2];\n"
     "  always_comb begin\n"
     "    q = a[0];\n"
     "    q.hi[h * 2 +: 2] = a[1].lo[1:0];\n"
     "  end\n"
     "endmodule\n",
     false,
     "module top(input [31:0] a, input [1:0] j, input [1:0] k, input h, output y, output [1:0] s,\n"
     "           output [1:0] u, output reg [7:0] q);\n"
     "  assign y = a[8 * j + 4 + k];\n"
     "  assign s = a[20 + h * 2 +: 2];\n"
     "  assign u = a[8 * j + h * 2 +: 2];\n"
     "  always @* begin\n"
     "    q = a[7:0];\n"
     "    q[4 + h * 2 +: 2] = a[9:8];\n"
     "  end\n"
     "endmodule\n",
     "a[8 * j + h * 2 +: 2]", "a[8 * j + h * 2 + 1 +: 2]"},
    // Unpacked structures of bit vectors (nested): members read and written, whole copies, in
    // a process too.
    {"unpacked_structures",
     "typedef struct { logic [3:0] f; logic [1:0] g; } u_t;\n"
     "typedef struct { u_t in; logic h; } w_t;\n"
     "module top(input [3:0] a, input [1:0] b, input c, output [3:0] y, output [1:0] z, output v,\n"
     "           output [1:0] n);\n"
     "  u_t s, p;\n"
     "  w_t w;\n"
     "  assign s.f = a;\n"
     "  assign s.g = b;\n"
     "  assign w.in = s;\n"
     "  assign w.h = c;\n"
     "  assign y = w.in.f + {2'b0, s.g};\n"
     "  assign z = w.in.g ^ {w.h, 1'b0};\n"
     "  assign v = w.in.f[2];\n"
     "  always_comb begin\n"
     "    p = s;\n"
     "    p.g = ~p.g;\n"
     "  end\n"
     "  assign n = p.g;\n"
     "endmodule\n",
     false,
     "module top(input [3:0] a, input [1:0] b, input c, output [3:0] y, output [1:0] z, output v,\n"
     "           output [1:0] n);\n"
     "  assign y = a + {2'b0, b};\n"
     "  assign z = b ^ {c, 1'b0};\n"
     "  assign v = a[2];\n"
     "  assign n = ~b;\n"
     "endmodule\n",
     "assign n = ~b;", "assign n = b;"},
    // Reductions of unpacked arrays, at the element's width (called with and without
    // parentheses), in a process too.
    {"array_reductions",
     "module top(input [3:0] a, input [3:0] b, input [3:0] c, output [3:0] s, output [3:0] p, output [3:0] n,\n"
     "           output [3:0] o, output [3:0] x, output [7:0] w, output logic [3:0] q, output signed [7:0] e);\n"
     "  logic [3:0] m [0:2];\n"
     "  logic signed [3:0] k [2];\n"
     "  assign k[0] = a;\n"
     "  assign k[1] = b;\n"
     "  // Signed elements: a signed sum, extended by its sign.\n"
     "  assign e = k.sum();\n"
     "  assign m[0] = a;\n"
     "  assign m[1] = b;\n"
     "  assign m[2] = c;\n"
     "  assign s = m.sum();\n"
     "  assign p = m.product();\n"
     "  assign n = m.and();\n"
     "  assign o = m.or;\n"
     "  assign x = m.xor();\n"
     "  assign w = m.sum() + 8'd0;\n"
     "  always_comb q = m.sum() ^ m.xor();\n"
     "endmodule\n",
     false,
     "module top(input [3:0] a, input [3:0] b, input [3:0] c, output [3:0] s, output [3:0] p, output [3:0] n,\n"
     "           output [3:0] o, output [3:0] x, output [7:0] w, output [3:0] q, output signed [7:0] e);\n"
     "  wire signed [3:0] ks = a + b;\n"
     "  assign e = ks;\n"
     "  assign s = a + b + c;\n"
     "  assign p = a * b * c;\n"
     "  assign n = a & b & c;\n"
     "  assign o = a | b | c;\n"
     "  assign x = a ^ b ^ c;\n"
     "  assign w = {4'd0, s};\n"
     "  assign q = s ^ x;\n"
     "endmodule\n",
     "assign p = a * b * c;", "assign p = a * b + c;"},
    // Reductions with a with clause: the clause's expression for each element (the iterator
    // 'item' or the one the call names, its index() the element's index in either range
    // direction), folded at the expression's width and sign, in a process and in continuous
    // assignments.
    {"array_reductions_with_clause",
     "module top(input logic [3:0] a [4], input logic signed [3:0] s [3], input logic [3:0] d [3:1],\n"
     "           output logic [7:0] y, output logic [2:0] n, output logic signed [7:0] z, output logic [7:0] p,\n"
     "           output logic [3:0] m, output logic [5:0] q, output logic [7:0] r);\n"
     "  always_comb begin\n"
     "    y = a.sum() with (8'(item) * 8'd2);\n"
     "    n = a.sum(x) with (3'(x > 4'd5));\n"
     "  end\n"
     "  assign z = s.sum() with (8'(item));\n"
     "  assign p = a.xor() with (8'(item) << 1);\n"
     "  assign m = a.and() with (item | 4'b0001);\n"
     "  assign q = a.sum() with (item.index < 2 ? 6'(item) : 6'd0);\n"
     "  always_comb r = d.sum(e) with (8'(e) * 8'(e.index));\n"
     "endmodule\n",
     false,
     "module top(input [15:0] a, input [11:0] s, input [11:0] d, output [7:0] y, output [2:0] n,\n"
     "           output signed [7:0] z, output [7:0] p, output [3:0] m, output [5:0] q, output [7:0] r);\n"
     "  wire [3:0] a0 = a[15:12], a1 = a[11:8], a2 = a[7:4], a3 = a[3:0];\n"
     "  wire signed [7:0] e0 = $signed(s[11:8]), e1 = $signed(s[7:4]), e2 = $signed(s[3:0]);\n"
     "  assign y = 2 * (a0 + a1 + a2 + a3);\n"
     "  assign n = (a0 > 5) + (a1 > 5) + (a2 > 5) + (a3 > 5);\n"
     "  assign z = e0 + e1 + e2;\n"
     "  assign p = ({4'b0, a0} << 1) ^ ({4'b0, a1} << 1) ^ ({4'b0, a2} << 1) ^ ({4'b0, a3} << 1);\n"
     "  assign m = (a0 & a1 & a2 & a3) | 4'b0001;\n"
     "  assign q = a0 + a1;\n"
     "  assign r = d[11:8] * 3 + d[7:4] * 2 + d[3:0];\n"
     "endmodule\n",
     "assign n = (a0 > 5) + (a1 > 5)", "assign n = (a0 > 5) + (a1 > 4)"},
    // An interface port with a modport: one port per member, named by the port.
    {"interface_port_of_top",
     "interface bus_if(input logic clk);\n"
     "  logic req;\n"
     "  logic [7:0] data;\n"
     "  modport dst(input req, input data);\n"
     "endinterface\n"
     "module top(bus_if.dst b, output [7:0] y);\n"
     "  assign y = b.req ? b.data : 8'd0;\n"
     "endmodule\n",
     false,
     "module top(input \\b.req , input [7:0] \\b.data , output [7:0] y);\n"
     "  assign y = \\b.req  ? \\b.data  : 8'd0;\n"
     "endmodule\n",
     "8'd0", "8'd1"},
    // An interface instance passed to a producer and a consumer through their modports.
    {"interface_instance_between_children",
     "interface bus_if(input logic clk);\n"
     "  logic req;\n"
     "  logic [7:0] data;\n"
     "  logic [7:0] q;\n"
     "  modport src(output req, output data, input q);\n"
     "  modport dst(input req, input data, output q);\n"
     "endinterface\n"
     "module prod(bus_if.src b, input [7:0] a);\n"
     "  assign b.req = a[0];\n"
     "  assign b.data = a + 8'd1;\n"
     "endmodule\n"
     "module cons(bus_if.dst b);\n"
     "  assign b.q = b.req ? b.data : ~b.data;\n"
     "endmodule\n"
     "module top(input clk, input [7:0] a, output [7:0] y);\n"
     "  bus_if u(.clk(clk));\n"
     "  prod p(.b(u), .a(a));\n"
     "  cons c(.b(u));\n"
     "  assign y = u.q;\n"
     "endmodule\n",
     false,
     "module top(input clk, input [7:0] a, output [7:0] y);\n"
     "  wire [7:0] data = a + 8'd1;\n"
     "  assign y = a[0] ? data : ~data;\n"
     "endmodule\n",
     "a[0] ? data", "a[1] ? data"},
    // Registers written through an interface port, a structure member of an interface, and
    // a continuous assignment inside the interface.
    {"interface_registers_and_struct_member",
     "typedef struct packed { logic [3:0] op; logic [3:0] arg; } cmd_t;\n"
     "interface bus_if(input logic clk);\n"
     "  logic valid;\n"
     "  cmd_t cmd;\n"
     "  logic [3:0] sum;\n"
     "  assign sum = cmd.op + cmd.arg;\n"
     "  modport src(output valid, output cmd, input sum);\n"
     "  modport dst(input valid, input cmd, input sum);\n"
     "endinterface\n"
     "module prod(input clk, bus_if.src b, input [7:0] a);\n"
     "  always_ff @(posedge clk) begin\n"
     "    b.valid <= a[0];\n"
     "    b.cmd.op <= a[7:4];\n"
     "    b.cmd.arg <= a[3:0] ^ b.sum;\n"
     "  end\n"
     "endmodule\n"
     "module cons(bus_if.dst b, output logic [3:0] y);\n"
     "  always_comb y = b.valid ? b.sum : b.cmd.arg;\n"
     "endmodule\n"
     "module top(input clk, input [7:0] a, output [3:0] y);\n"
     "  bus_if u(.clk(clk));\n"
     "  prod p(.clk(clk), .b(u), .a(a));\n"
     "  cons c(.b(u), .y(y));\n"
     "endmodule\n",
     true,
     "module top(input clk, input [7:0] a, output [3:0] y);\n"
     "  reg valid;\n"
     "  reg [7:0] cmd;\n"
     "  wire [3:0] sum = cmd[7:4] + cmd[3:0];\n"
     "  always @(posedge clk) begin\n"
     "    valid <= a[0];\n"
     "    cmd <= {a[7:4], a[3:0] ^ sum};\n"
     "  end\n"
     "  assign y = valid ? sum : cmd[3:0];\n"
     "endmodule\n",
     "a[3:0] ^ sum", "a[3:0] ^ ~sum"},
    // Several instances of one interface and of two, each with nets of its own: ports of
    // one interface twice in a unit, passed down a further level, a unit instantiated three
    // times with different actuals, a modport actual.
    {"several_interface_instances_and_ports",
     "interface bus_if(input logic clk);\n"
     "  logic req;\n"
     "  logic [7:0] data;\n"
     "  logic [7:0] q;\n"
     "  modport src(output req, output data, input q);\n"
     "  modport dst(input req, input data, output q);\n"
     "endinterface\n"
     "interface ctl_if;\n"
     "  logic [3:0] mode;\n"
     "endinterface\n"
     "module prod(bus_if.src b, input [7:0] a);\n"
     "  assign b.req = a[0];\n"
     "  assign b.data = a + 8'd1;\n"
     "endmodule\n"
     "module cons(bus_if.dst b, input [3:0] m);\n"
     "  assign b.q = b.req ? b.data ^ {m, m} : ~b.data;\n"
     "endmodule\n"
     "module mid(bus_if.dst x, bus_if.src y, ctl_if c);\n"
     "  assign y.req = ~x.req;\n"
     "  assign y.data = x.data - c.mode;\n"
     "  cons k(.b(x), .m(c.mode));\n"
     "endmodule\n"
     "module top(input clk, input [7:0] a, input [7:0] a2, input [3:0] m, output [7:0] y, output [7:0] z,\n"
     "           output r);\n"
     "  bus_if u(.clk(clk));\n"
     "  bus_if v(.clk(clk));\n"
     "  bus_if w(.clk(clk));\n"
     "  ctl_if c();\n"
     "  assign c.mode = m;\n"
     "  prod p1(.b(u.src), .a(a));\n"
     "  prod p2(.b(v), .a(a2));\n"
     "  mid md(.x(v), .y(w), .c(c));\n"
     "  cons c1(.b(u), .m(m));\n"
     "  cons c3(.b(w), .m(~m));\n"
     "  assign y = u.q;\n"
     "  assign z = v.q ^ w.q;\n"
     "  assign r = w.req;\n"
     "endmodule\n",
     false,
     "module top(input clk, input [7:0] a, input [7:0] a2, input [3:0] m, output [7:0] y, output [7:0] z,\n"
     "           output r);\n"
     "  wire ureq = a[0];\n"
     "  wire [7:0] udata = a + 8'd1;\n"
     "  wire vreq = a2[0];\n"
     "  wire [7:0] vdata = a2 + 8'd1;\n"
     "  wire wreq = ~vreq;\n"
     "  wire [7:0] wdata = vdata - m;\n"
     "  wire [7:0] vq = vreq ? vdata ^ {m, m} : ~vdata;\n"
     "  wire [7:0] wq = wreq ? wdata ^ {~m, ~m} : ~wdata;\n"
     "  assign y = ureq ? udata ^ {m, m} : ~udata;\n"
     "  assign z = vq ^ wq;\n"
     "  assign r = wreq;\n"
     "endmodule\n",
     "wdata ^ {~m, ~m}", "wdata ^ {m, m}"},
    // Instances of a parameterised interface with and without parameter values, written in
    // one process; an array of instances written in a generate loop; registers inside them.
    {"interface_parameter_values_and_instance_arrays",
     "interface reg_if #(parameter W = 4) (input logic clk);\n"
     "  logic [W-1:0] d;\n"
     "  logic [W-1:0] q;\n"
     "  always_ff @(posedge clk) q <= d;\n"
     "endinterface\n"
     "module top(input clk, input [3:0] a, input [7:0] b, output [3:0] y, output [7:0] z, output [3:0] s,\n"
     "           output [7:0] k, output [7:0] n);\n"
     "  reg_if r1(.clk(clk));\n"
     "  reg_if #(.W(8)) r2(.clk(clk));\n"
     "  reg_if r3[2](.clk(clk));\n"
     "  always_comb begin\n"
     "    r1.d = a;\n"
     "    r2.d = b;\n"
     "    r1.d[0] = b[7];\n"
     "  end\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    assign r3[i].d = a ^ i;\n"
     "  end\n"
     "  assign y = r1.q;\n"
     "  assign z = r2.q;\n"
     "  assign s = r3[0].q + r3[1].q;\n"
     "  // The instances' own parameter values, also where constants are needed.\n"
     "  localparam L = r2.W;\n"
     "  assign n = r2.W - 5;\n"
     "  if (L == 8) begin : g8\n"
     "    assign k = r2.W * 2 + r1.W;\n"
     "  end else begin : gx\n"
     "    assign k = 0;\n"
     "  end\n"
     "endmodule\n",
     true,
     "module top(input clk, input [3:0] a, input [7:0] b, output [3:0] y, output [7:0] z, output [3:0] s,\n"
     "           output [7:0] k, output [7:0] n);\n"
     "  assign k = 8'd20;\n"
     "  assign n = 8'd3;\n"
     "  reg [3:0] q1, q30, q31;\n"
     "  reg [7:0] q2;\n"
     "  always @(posedge clk) begin\n"
     "    q1 <= {a[3:1], b[7]};\n"
     "    q2 <= b;\n"
     "    q30 <= a;\n"
     "    q31 <= a ^ 4'd1;\n"
     "  end\n"
     "  assign y = q1;\n"
     "  assign z = q2;\n"
     "  assign s = q30 + q31;\n"
     "endmodule\n",
     "q31 <= a ^ 4'd1", "q31 <= a"},
    // An array of interface instances connected element by element in a generate loop and
    // whole to an array of interface ports.
    {"interface_arrays_through_ports",
     "interface bus_if(input logic clk);\n"
     "  logic req;\n"
     "  logic [7:0] data;\n"
     "  logic [7:0] q;\n"
     "  modport src(output req, output data, input q);\n"
     "  modport dst(input req, input data, output q);\n"
     "endinterface\n"
     "module prod(bus_if.src b, input [7:0] a);\n"
     "  assign b.req = a[0];\n"
     "  assign b.data = a + 8'd1;\n"
     "endmodule\n"
     "module sink4(bus_if.dst p[4], output [7:0] y);\n"
     "  assign y = p[0].data ^ p[1].data ^ p[2].data ^ p[3].data;\n"
     "  for (genvar i = 0; i < 4; i++) begin : g\n"
     "    assign p[i].q = p[i].req ? 8'd0 : p[i].data;\n"
     "  end\n"
     "endmodule\n"
     "module top(input clk, input [7:0] a, output [7:0] y, output [7:0] z);\n"
     "  bus_if b[4](.clk(clk));\n"
     "  for (genvar i = 0; i < 4; i++) begin : g\n"
     "    prod pr(.b(b[i]), .a(a + i));\n"
     "  end\n"
     "  sink4 s(.p(b), .y(y));\n"
     "  assign z = b[1].q | b[3].q;\n"
     "endmodule\n",
     false,
     "module top(input clk, input [7:0] a, output [7:0] y, output [7:0] z);\n"
     "  wire [7:0] d0 = a + 8'd1, d1 = a + 8'd2, d2 = a + 8'd3, d3 = a + 8'd4;\n"
     "  assign y = d0 ^ d1 ^ d2 ^ d3;\n"
     "  wire [7:0] a1 = a + 8'd1, a3 = a + 8'd3;\n"
     "  assign z = (a1[0] ? 8'd0 : d1) | (a3[0] ? 8'd0 : d3);\n"
     "endmodule\n",
     "(a3[0] ? 8'd0 : d3)", "(a3[0] ? 8'd1 : d3)"},
    // Generic interface ports take their actual's interface, ports of a parameterised
    // interface their actual's values (passed down a further level): one netlist per
    // interface and values.
    {"generic_ports_and_parameterised_actuals",
     "interface bus_if #(parameter W = 8) (input logic clk);\n"
     "  logic req;\n"
     "  logic [W-1:0] data;\n"
     "  modport dst(input req, input data);\n"
     "endinterface\n"
     "module gcons(interface b, output [7:0] y);\n"
     "  assign y = b.req ? b.data : 8'd0;\n"
     "endmodule\n"
     "module pcons(bus_if.dst b, output [7:0] y);\n"
     "  assign y = b.data + b.W;\n"
     "endmodule\n"
     "module mid(bus_if b, output [7:0] y);\n"
     "  pcons k(.b(b), .y(y));\n"
     "endmodule\n"
     "module top(input clk, input a, input [7:0] d, output [7:0] y1, output [7:0] y2, output [7:0] y3,\n"
     "           output [7:0] y4, output [7:0] y5);\n"
     "  bus_if u(.clk(clk));\n"
     "  bus_if #(.W(4)) v(.clk(clk));\n"
     "  assign u.req = a;\n"
     "  assign u.data = d;\n"
     "  assign v.req = ~a;\n"
     "  assign v.data = d[7:4];\n"
     "  gcons c1(.b(u), .y(y1));\n"
     "  gcons c2(.b(v), .y(y2));\n"
     "  pcons c3(.b(u), .y(y3));\n"
     "  pcons c4(.b(v), .y(y4));\n"
     "  mid m(.b(v), .y(y5));\n"
     "endmodule\n",
     false,
     "module top(input clk, input a, input [7:0] d, output [7:0] y1, output [7:0] y2, output [7:0] y3,\n"
     "           output [7:0] y4, output [7:0] y5);\n"
     "  assign y1 = a ? d : 8'd0;\n"
     "  assign y2 = ~a ? {4'd0, d[7:4]} : 8'd0;\n"
     "  assign y3 = d + 8'd8;\n"
     "  assign y4 = {4'd0, d[7:4]} + 8'd4;\n"
     "  assign y5 = {4'd0, d[7:4]} + 8'd4;\n"
     "endmodule\n",
     "assign y4 = {4'd0, d[7:4]} + 8'd4", "assign y4 = {4'd0, d[7:4]} + 8'd8"},
    // Names into generated scopes from outside them: loop iterations (nested, with a genvar
    // index from another loop), a named if-generate block, a register reading one.
    {"generated_scope_names",
     "module top #(parameter P = 1) (input [3:0] a, input clk, output [3:0] y, output w, output [3:0] z,\n"
     "                               output reg [1:0] r);\n"
     "  for (genvar i = 0; i < 4; i++) begin : g\n"
     "    wire x;\n"
     "    assign x = ~a[i];\n"
     "    for (genvar j = 0; j < 2; j++) begin : h\n"
     "      wire [1:0] v = {a[i], a[j]};\n"
     "    end\n"
     "  end\n"
     "  if (P == 1) begin : blk\n"
     "    wire t = ^a;\n"
     "  end\n"
     "  for (genvar k = 0; k < 4; k++) begin : m\n"
     "    assign y[k] = g[3 - k].x;\n"
     "    assign z[k] = g[k].h[1].v[0] ^ g[k].h[0].v[1];\n"
     "  end\n"
     "  assign w = blk.t;\n"
     "  always @(posedge clk) r <= g[2].h[1].v;\n"
     "endmodule\n",
     true, nullptr, "g[3 - k].x", "g[k].x"},
    // Names into generated loop scopes elaborated after them: read in continuous assignments
    // and a process, a whole vector and a bit of it, one that holds a constant.
    {"generated_scope_names_before_the_scope",
     "module top(input [3:0] a, input clk, output [3:0] y, output reg [1:0] r, output w, output c);\n"
     "  assign y = {g[0].x, g[1].x, g[2].x, g[3].x};\n"
     "  always @(posedge clk) r <= g[2].h[1].v ^ {g[1].h[0].v[0], g[3].h[1].v[1]};\n"
     "  assign w = g[0].h[1].v[0];\n"
     "  assign c = g[3].k;\n"
     "  for (genvar i = 0; i < 4; i++) begin : g\n"
     "    wire x = ~a[i];\n"
     "    wire k = 1'b1;\n"
     "    for (genvar j = 0; j < 2; j++) begin : h\n"
     "      wire [1:0] v = {a[i], a[j]};\n"
     "    end\n"
     "  end\n"
     "endmodule\n",
     true,
     "module top(input [3:0] a, input clk, output [3:0] y, output reg [1:0] r, output w, output c);\n"
     "  assign y = {~a[0], ~a[1], ~a[2], ~a[3]};\n"
     "  always @(posedge clk) r <= {a[2], a[1]} ^ {a[0], a[3]};\n"
     "  assign w = a[1];\n"
     "  assign c = 1'b1;\n"
     "endmodule\n",
     "{a[2], a[1]} ^ {a[0], a[3]}", "{a[2], a[1]} ^ {a[3], a[0]}"},
    // Variables of generated scopes that only their initial value sets, read from outside
    // (their nets were left undriven).
    {"generated_scope_initialised_variables",
     "module top(input [3:0] a, output [5:0] y);\n"
     "  for (genvar k = 0; k < 2; k++) begin : g\n"
     "    logic w = k[0];\n"
     "    logic [1:0] c = 2'd2 - k;\n"
     "  end\n"
     "  assign y = {g[1].w, g[0].w, g[1].c ^ a[1:0], g[0].c ^ a[3:2]};\n"
     "endmodule\n",
     false,
     "module top(input [3:0] a, output [5:0] y);\n"
     "  assign y = {1'b1, 1'b0, 2'd1 ^ a[1:0], 2'd2 ^ a[3:2]};\n"
     "endmodule\n",
     "2'd1 ^ a[1:0]", "2'd2 ^ a[1:0]"},
    // Stepping through enumerations: a step reduced modulo the literal count, literals that
    // are not consecutive, constant prefixes wrapping around, a state register stepping; a
    // value that is no literal steps to the base type's default (0 for a two-state base).
    {"enum_steps",
     "typedef enum logic [1:0] {A, B, C, D} e_t;\n"
     "typedef enum logic [2:0] {R = 3'd1, G = 3'd2, Y = 3'd4} c_t;\n"
     "typedef enum bit [2:0] {R2 = 3'd1, G2 = 3'd2, Y2 = 3'd4} b_t;\n"
     "module top(input clk, input rst, input e_t s, input c_t c, input b_t b, output e_t n, output e_t p, output e_t q,\n"
     "           output c_t m, output c_t v, output e_t w, output e_t u, output e_t r, output b_t k, output b_t j);\n"
     "  localparam e_t L = D;\n"
     "  localparam e_t F = A;\n"
     "  assign n = s.next();\n"
     "  assign p = s.prev(2);\n"
     "  assign q = s.next(1000001);\n"
     "  assign m = c.next();\n"
     "  assign v = c.prev();\n"
     "  assign w = L.next();\n"
     "  assign u = F.prev(2);\n"
     "  always_ff @(posedge clk) if (rst) r <= A; else r <= r.next();\n"
     "  assign k = b.next();\n"
     "  assign j = b.prev(3);\n"
     "endmodule\n",
     true,
     "module top(input clk, input rst, input [1:0] s, input [2:0] c, input [2:0] b, output [1:0] n, output [1:0] p,\n"
     "           output [1:0] q, output [2:0] m, output [2:0] v, output [1:0] w, output [1:0] u, output reg [1:0] r,\n"
     "           output [2:0] k, output [2:0] j);\n"
     "  assign n = s + 1;\n"
     "  assign p = s - 2;\n"
     "  assign q = s + 1;\n"
     "  assign m = c == 1 ? 2 : c == 2 ? 4 : c == 4 ? 1 : c;\n"
     "  assign v = c == 1 ? 4 : c == 2 ? 1 : c == 4 ? 2 : c;\n"
     "  assign w = 0;\n"
     "  assign u = 2;\n"
     "  always @(posedge clk) if (rst) r <= 0; else r <= r + 1;\n"
     "  assign k = b == 1 ? 2 : b == 2 ? 4 : b == 4 ? 1 : 0;\n"
     "  assign j = b == 1 || b == 2 || b == 4 ? b : 0;\n"
     "endmodule\n",
     "c == 4 ? 1 : c;\n  assign v", "c == 4 ? 2 : c;\n  assign v"},
    // Enumeration methods named without parentheses, of a value and of a member.
    {"enum_methods_without_parentheses",
     "typedef enum logic [1:0] {A, B, C, D} e_t;\n"
     "typedef struct packed { e_t e; logic f; } s_t;\n"
     "module top(input e_t s, input s_t t, output e_t n, output e_t f, output e_t l, output e_t m, output [31:0] c);\n"
     "  assign n = s.next;\n"
     "  assign f = s.first;\n"
     "  assign l = s.last;\n"
     "  assign m = t.e.prev;\n"
     "  assign c = s.num;\n"
     "endmodule\n",
     false,
     "module top(input [1:0] s, input [2:0] t, output [1:0] n, output [1:0] f, output [1:0] l, output [1:0] m,\n"
     "           output [31:0] c);\n"
     "  assign n = s + 1;\n"
     "  assign f = 0;\n"
     "  assign l = 3;\n"
     "  assign m = t[2:1] - 1;\n"
     "  assign c = 4;\n"
     "endmodule\n",
     "assign m = t[2:1] - 1;", "assign m = t[2:1] + 1;"},
    // Several selects in one name of a packed array, read and written.
    {"packed_multi_selects",
     "typedef struct packed { logic [3:0] hi; logic [1:0][1:0] lo; } s_t;\n"
     "module top (input logic [1:0][7:0] r, input logic [2:0][1:0][3:0] q, input s_t [1:0] s, input logic clk, input logic [1:0] i,\n"
     "            output logic [3:0] y, output logic [3:0] z, output logic [1:0] w, output logic v, output logic [1:0][7:0] o, output logic [1:0] u);\n"
     "  assign y = r[1][3:0];\n"
     "  always_ff @(posedge clk) z <= r[0][7:4];\n"
     "  assign w = q[2][1][2:1];\n"
     "  assign v = q[1][0][3];\n"
     "  always_comb begin\n"
     "    o = '0;\n"
     "    o[1][6:3] = r[0][3:0];\n"
     "    o[0][7] = q[i][1][0];\n"
     "  end\n"
     "  assign u = s[1].lo[0];\n"
     "endmodule\n",
     true,
     "module top (input [15:0] r, input [23:0] q, input [15:0] s, input clk, input [1:0] i,\n"
     "            output [3:0] y, output reg [3:0] z, output [1:0] w, output v, output [15:0] o, output [1:0] u);\n"
     "  assign y = r[11:8];\n"
     "  always @(posedge clk) z <= r[7:4];\n"
     "  assign w = q[22:21];\n"
     "  assign v = q[11];\n"
     "  wire [7:0] qi = i == 0 ? q[7:0] : i == 1 ? q[15:8] : i == 2 ? q[23:16] : 8'bx;\n"
     "  assign o = {1'b0, r[3:0], 3'b0, qi[4], 7'b0};\n"
     "  assign u = s[9:8];\n"
     "endmodule\n",
     "assign u = s[9:8]", "assign u = s[10:9]"},
    // Members with two packed dimensions written through two selects (constant and variable):
    // by continuous assignments, in a combinational process, in registers, of array elements.
    {"member_multi_select_targets",
     "typedef struct packed { logic [3:0] tag; logic [1:0][1:0] sub; logic ok; logic [0:0] pad; } ent_t;\n"
     "module top (input logic clk, input logic [1:0] i, input logic [1:0] j, input logic [3:0] v, input logic w,\n"
     "            output logic [9:0] so, output logic [9:0] ro, output logic [39:0] flat);\n"
     "  ent_t s, r;\n"
     "  ent_t [3:0] arr;\n"
     "  assign s.tag = v;\n"
     "  assign s.sub[1][0] = w;\n"
     "  assign s.sub[1][1] = ~w;\n"
     "  assign s.sub[0] = i;\n"
     "  assign s.ok = 1'b0;\n"
     "  assign s.pad = 1'b1;\n"
     "  always_ff @(posedge clk) begin\n"
     "    if (w) r.sub[i[0]][1] <= v[0];\n"
     "    r.tag <= v;\n"
     "  end\n"
     "  always_comb begin\n"
     "    arr = '0;\n"
     "    arr[i].tag = v;\n"
     "    if (w) arr[j].sub[i[0]][1] = 1'b1;\n"
     "    arr[3].sub[0][1] = v[3];\n"
     "  end\n"
     "  assign so = s;\n"
     "  assign ro = r;\n"
     "  assign flat = arr;\n"
     "endmodule\n",
     true,
     "module top (input clk, input [1:0] i, input [1:0] j, input [3:0] v, input w,\n"
     "            output [9:0] so, output [9:0] ro, output reg [39:0] flat);\n"
     "  reg [9:0] r;\n"
     "  assign so = {v, ~w, w, i, 1'b0, 1'b1};\n"
     "  always @(posedge clk) begin\n"
     "    if (w) r[2 + i[0] * 2 + 1] <= v[0];\n"
     "    r[9:6] <= v;\n"
     "  end\n"
     "  assign ro = r;\n"
     "  always @* begin\n"
     "    flat = 0;\n"
     "    flat[i * 10 + 6 +: 4] = v;\n"
     "    if (w) flat[j * 10 + 2 + i[0] * 2 + 1] = 1'b1;\n"
     "    flat[33] = v[3];\n"
     "  end\n"
     "endmodule\n",
     "if (w) r[2 + i[0] * 2 + 1] <= v[0];", "if (w) r[2 + i[0] * 2] <= v[0];"},
    // Members of a structure parameter: a select of one, and one as the size of a cast.
    {"structure_parameter_members",
     "package p;\n"
     "  typedef struct packed { int unsigned XLEN; logic [63:0] Boot; bit RVD; } cfg_t;\n"
     "  localparam cfg_t Default = '{XLEN: 16, Boot: 64'h1234_5678_9abc_def0, RVD: 1'b1};\n"
     "endpackage\n"
     "module top #(parameter p::cfg_t Cfg = p::Default) (input logic c, input logic e,\n"
     "           output logic [Cfg.XLEN-1:0] y, output logic [15:0] z, output logic [15:0] w);\n"
     "  assign y = Cfg.XLEN'(e) + (Cfg.XLEN)'(c);\n"
     "  assign z = Cfg.Boot[15:0];\n"
     "  assign w = Cfg.XLEN'($signed({e, c}));\n"
     "endmodule\n",
     false,
     "module top(input c, input e, output [15:0] y, output [15:0] z, output [15:0] w);\n"
     "  assign y = e + c;\n"
     "  assign z = 16'hdef0;\n"
     "  assign w = {{14{e}}, e, c};\n"
     "endmodule\n",
     "16'hdef0", "16'hdef1"},
    // Members of a function's structure formal and local.
    {"members_of_subprogram_variables",
     "typedef struct packed { logic [3:0] a; logic [3:0] b; } pr_t;\n"
     "function automatic logic [3:0] pick(pr_t p, logic s);\n"
     "  return s ? p.a : p.b;\n"
     "endfunction\n"
     "function automatic pr_t swap(pr_t p);\n"
     "  pr_t q;\n"
     "  q.a = p.b;\n"
     "  q.b = p.a;\n"
     "  return q;\n"
     "endfunction\n"
     "module top(input pr_t x, input logic s, output logic [3:0] y, output pr_t z);\n"
     "  assign y = pick(x, s);\n"
     "  always_comb z = swap(x);\n"
     "endmodule\n",
     false,
     "module top(input [7:0] x, input s, output [3:0] y, output [7:0] z);\n"
     "  assign y = s ? x[7:4] : x[3:0];\n"
     "  assign z = {x[3:0], x[7:4]};\n"
     "endmodule\n",
     "{x[3:0], x[7:4]}", "{x[7:4], x[3:0]}"},
    // Assignment patterns in processes take the type of their target: structures (nested,
    // keyed, `default:`), a member, an element under a variable index, a memory.
    {"patterns_in_processes",
     "typedef struct packed { logic [1:0] len; logic [1:0] size; } aw_t;\n"
     "typedef struct packed { aw_t aw; logic v; } req_t;\n"
     "typedef struct packed { logic [2:0] q; logic qe; } fld_t;\n"
     "typedef struct packed { fld_t ctrl; logic [1:0] k; } r2h_t;\n"
     "module top (input logic clk, input logic rst, input logic [2:0] d, input logic e, input logic [1:0] i,\n"
     "            output req_t a, output r2h_t b, output aw_t [3:0] c, output logic [3:0] m0, output fld_t f);\n"
     "  always_ff @(posedge clk)\n"
     "    if (rst) a <= '{default: '0};\n"
     "    else a <= '{aw: '{len: d[1:0], default: '1}, v: e};\n"
     "  always_ff @(posedge clk) begin\n"
     "    if (rst) b <= '0;\n"
     "    else if (e) b.ctrl <= '{q: d, qe: 1'b1};\n"
     "    else b.k <= d[2:1];\n"
     "  end\n"
     "  always_comb begin\n"
     "    c = '0;\n"
     "    c[i] = '{len: d[1:0], size: {e, e}};\n"
     "    c[0] = '{size: 2'b10, len: 2'b01};\n"
     "  end\n"
     "  logic [3:0] mem [0:1];\n"
     "  always_ff @(posedge clk)\n"
     "    if (rst) mem <= '{default: 4'h5};\n"
     "    else mem[e] <= {d, e};\n"
     "  assign m0 = mem[0];\n"
     "  always_comb f = e ? '{q: d, qe: 1'b0} : '{default: '1};\n"
     "endmodule\n",
     true,
     "module top (input clk, input rst, input [2:0] d, input e, input [1:0] i,\n"
     "            output reg [4:0] a, output reg [5:0] b, output reg [15:0] c, output [3:0] m0, output [3:0] f);\n"
     "  always @(posedge clk)\n"
     "    if (rst) a <= 0;\n"
     "    else a <= {d[1:0], 2'b11, e};\n"
     "  always @(posedge clk)\n"
     "    if (rst) b <= 0;\n"
     "    else if (e) b[5:2] <= {d, 1'b1};\n"
     "    else b[1:0] <= d[2:1];\n"
     "  always @* begin\n"
     "    c = 0;\n"
     "    c[i*4 +: 4] = {d[1:0], e, e};\n"
     "    c[3:0] = 4'b0110;\n"
     "  end\n"
     "  reg [3:0] m_0, m_1;\n"
     "  always @(posedge clk)\n"
     "    if (rst) begin m_0 <= 4'h5; m_1 <= 4'h5; end\n"
     "    else if (e) m_1 <= {d, e}; else m_0 <= {d, e};\n"
     "  assign m0 = m_0;\n"
     "  assign f = e ? {d, 1'b0} : 4'b1111;\n"
     "endmodule\n",
     "c[3:0] = 4'b0110", "c[3:0] = 4'b1001"},
    // Ports of unpacked arrays of words: buses of all their bits, the word of the left index
    // most significant; a memory of the parent as their actual.
    {"unpacked_array_ports",
     "module leaf (input logic clk, input logic [3:0] d, input logic [1:0] a, output logic [3:0] regs [4], input logic [3:0] k [0:1], output logic [3:0] sum);\n"
     "  always_ff @(posedge clk) regs[a] <= d;\n"
     "  assign sum = k[0] + k[1] + regs[0];\n"
     "endmodule\n"
     "module top (input logic clk, input logic [3:0] d, input logic [1:0] a, output logic [3:0] r [4], output logic [3:0] s, input logic [3:0] kk [2]);\n"
     "  leaf u (.clk, .d, .a, .regs(r), .k(kk), .sum(s));\n"
     "endmodule\n",
     true,
     "module top (input clk, input [3:0] d, input [1:0] a, output [15:0] r, output [3:0] s, input [7:0] kk);\n"
     "  reg [3:0] w0, w1, w2, w3;\n"
     "  always @(posedge clk) case (a) 0: w0 <= d; 1: w1 <= d; 2: w2 <= d; 3: w3 <= d; endcase\n"
     "  assign r = {w0, w1, w2, w3};\n"
     "  assign s = kk[7:4] + kk[3:0] + w0;\n"
     "endmodule\n",
     "{w0, w1, w2, w3}", "{w0[0], w0[1], w0[2], w0[3], w1, w2, w3}"},
    {"memory_actuals_of_unpacked_array_ports",
     "module leaf (input logic [3:0] x, output logic [3:0] o [2]);\n"
     "  assign o[0] = x;\n"
     "  assign o[1] = ~x;\n"
     "endmodule\n"
     "module sink (input logic [3:0] i [0:1], output logic [3:0] y);\n"
     "  assign y = i[0] - i[1];\n"
     "endmodule\n"
     "module top (input logic [3:0] x, output logic [3:0] y, output logic [3:0] z);\n"
     "  logic [3:0] mm [2];\n"
     "  leaf u (.x, .o(mm));\n"
     "  sink v (.i(mm), .y(z));\n"
     "  assign y = mm[1];\n"
     "endmodule\n",
     false,
     "module top (input [3:0] x, output [3:0] y, output [3:0] z);\n"
     "  assign y = ~x;\n"
     "  assign z = x - ~x;\n"
     "endmodule\n",
     "x - ~x", "~x - x"},
    // Members of the words of a memory of structures: read and written, under constant and
    // variable word indices (every word also an output, so induction sees the whole state).
    {"members_of_memory_words",
     "typedef struct packed { logic valid; logic [2:0] tag; } e_t;\n"
     "module top(input logic clk, input logic [1:0] w, input logic [1:0] r, input logic [2:0] t, input logic we,\n"
     "           output logic hit, output logic [2:0] tg, output logic v0, output logic [15:0] all);\n"
     "  e_t entries [4];\n"
     "  always_ff @(posedge clk) if (we) begin entries[w].valid <= 1'b1; entries[w].tag <= t; end\n"
     "  always_comb begin\n"
     "    hit = 1'b0;\n"
     "    for (int i = 0; i < 4; i++) if (entries[i].valid && entries[i].tag == t) hit = 1'b1;\n"
     "  end\n"
     "  assign tg = entries[r].tag;\n"
     "  assign v0 = entries[0].valid;\n"
     "  assign all = {entries[0], entries[1], entries[2], entries[3]};\n"
     "endmodule\n",
     true,
     "module top(input clk, input [1:0] w, input [1:0] r, input [2:0] t, input we, output hit, output [2:0] tg, output v0, output [15:0] all);\n"
     "  reg [3:0] e0, e1, e2, e3;\n"
     "  always @(posedge clk) if (we) case (w) 0: e0 <= {1'b1, t}; 1: e1 <= {1'b1, t}; 2: e2 <= {1'b1, t}; 3: e3 <= {1'b1, t}; endcase\n"
     "  function m(input [3:0] e, input [2:0] t); m = e[3] && e[2:0] == t; endfunction\n"
     "  assign hit = m(e0, t) | m(e1, t) | m(e2, t) | m(e3, t);\n"
     "  wire [3:0] er = r == 0 ? e0 : r == 1 ? e1 : r == 2 ? e2 : e3;\n"
     "  assign tg = er[2:0];\n"
     "  assign v0 = e0[3];\n"
     "  assign all = {e0, e1, e2, e3};\n"
     "endmodule\n",
     "assign v0 = e0[3]", "assign v0 = e1[3]"},
    // Names into a loop's blocks take each iteration's own types (widths and ranges that follow
    // the genvar), from outside the loop and from a later iteration: vectors of both
    // directions, selects of them, words of memories and selects of words.
    {"generated_scope_types_per_iteration",
     "module top(input [7:0] a, input [3:0] b, output [11:0] y, output [3:0] z, output [2:0] w, output [5:0] m);\n"
     "  for (genvar s = 0; s < 4; s++) begin : g_stage\n"
     "    localparam SW = 8 + s;\n"
     "    wire [0:SW] up;\n"
     "    logic [SW-1:0] sum;\n"
     "    logic [s+1:0] cnt [s+1];\n"
     "    if (s == 0) begin : g_first\n"
     "      assign sum = a;\n"
     "      assign up = {a, b[0]};\n"
     "    end else begin : g_rest\n"
     "      assign sum = g_stage[s-1].sum + b[s-1:0];\n"
     "      assign up = {g_stage[s-1].up[1:SW-1], b[s], g_stage[s-1].up[0]};\n"
     "    end\n"
     "    for (genvar i = 0; i <= s; i++) begin : g_c\n"
     "      assign cnt[i] = sum[i +: s+2] ^ i;\n"
     "    end\n"
     "  end\n"
     "  assign y = {g_stage[3].sum[9:0], g_stage[1].up[8:9]};\n"
     "  assign z = {g_stage[2].up[0], g_stage[3].up[11], g_stage[0].sum[7], g_stage[3].sum[10]};\n"
     "  assign w = g_stage[2].cnt[1][2:0];\n"
     "  assign m = {g_stage[3].cnt[3], g_stage[0].cnt[0][0]};\n"
     "endmodule\n",
     false,
     "module top(input [7:0] a, input [3:0] b, output [11:0] y, output [3:0] z, output [2:0] w, output [5:0] m);\n"
     "  wire [7:0] sum0 = a;\n"
     "  wire [8:0] sum1 = sum0 + b[0:0];\n"
     "  wire [9:0] sum2 = sum1 + b[1:0];\n"
     "  wire [10:0] sum3 = sum2 + b[2:0];\n"
     "  wire [0:8] up0 = {a, b[0]};\n"
     "  wire [0:9] up1 = {up0[1:8], b[1], up0[0]};\n"
     "  wire [0:10] up2 = {up1[1:9], b[2], up1[0]};\n"
     "  wire [0:11] up3 = {up2[1:10], b[3], up2[0]};\n"
     "  wire [3:0] c21 = sum2[1 +: 4] ^ 1;\n"
     "  wire [4:0] c33 = sum3[3 +: 5] ^ 3;\n"
     "  wire [1:0] c00 = sum0[0 +: 2];\n"
     "  assign y = {sum3[9:0], up1[8:9]};\n"
     "  assign z = {up2[0], up3[11], sum0[7], sum3[10]};\n"
     "  assign w = c21[2:0];\n"
     "  assign m = {c33, c00[0]};\n"
     "endmodule\n",
     "{up2[0], up3[11],", "{up2[0], up3[10],"},
    // Continuous assignments from outside drive the nets of an iteration's block: whole, by
    // slices of both directions.
    {"generated_scope_written_from_outside",
     "module top(input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z);\n"
     "  for (genvar s = 0; s < 2; s++) begin : g\n"
     "    wire [3:0] x;\n"
     "    wire [0:s+1] u;\n"
     "    assign z[2*s +: 2] = x[1:0] ^ u[0:1];\n"
     "  end\n"
     "  assign g[0].x = a[3:0];\n"
     "  assign g[1].x[3:2] = b[1:0];\n"
     "  assign g[1].x[1:0] = a[7:6];\n"
     "  assign g[0].u = b[3:2];\n"
     "  assign g[1].u[0] = b[0];\n"
     "  assign g[1].u[1:2] = a[1:0];\n"
     "  assign y = {g[1].x, g[0].x};\n"
     "endmodule\n",
     false,
     "module top(input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z);\n"
     "  wire [3:0] x0 = a[3:0];\n"
     "  wire [3:0] x1 = {b[1:0], a[7:6]};\n"
     "  wire [0:1] u0 = b[3:2];\n"
     "  wire [0:2] u1 = {b[0], a[1:0]};\n"
     "  assign z = {x1[1:0] ^ u1[0:1], x0[1:0] ^ u0[0:1]};\n"
     "  assign y = {x1, x0};\n"
     "endmodule\n",
     "{b[0], a[1:0]}", "{a[1:0], b[0]}"},
    // Names into module instances read their nets: a whole bus, a bit of a generated scope in
    // an instance of other parameter values, through two instances, a signed variable (its
    // sign extends), instances in a loop's blocks sharing their unit with one that is read.
    {"names_into_instances",
     "module leaf #(parameter W = 4) (input [W-1:0] a, b, output [W-1:0] s);\n"
     "  wire [W:0] c = a + b;\n"
     "  for (genvar i = 0; i < W; i++) begin : g_bit\n"
     "    wire t = a[i] & b[i];\n"
     "  end\n"
     "  logic signed [W-1:0] d;\n"
     "  assign d = a - b;\n"
     "  assign s = c[W-1:0];\n"
     "endmodule\n"
     "module mid (input [3:0] a, b, output [3:0] s);\n"
     "  leaf #(.W(4)) u (.a, .b, .s);\n"
     "endmodule\n"
     "module top (input [3:0] a, b, output [3:0] s1, output [5:0] s2, output [4:0] y, output t2, output [4:0] deep,\n"
     "            output [7:0] sx, output [1:0] pk);\n"
     "  leaf #(.W(4)) u4 (.a, .b, .s(s1));\n"
     "  leaf #(.W(6)) u6 (.a({a, 2'b01}), .b({b, 2'b11}), .s(s2));\n"
     "  mid m (.a(b), .b(a), .s());\n"
     "  for (genvar k = 0; k < 2; k++) begin : g\n"
     "    leaf #(.W(4)) ul (.a(a ^ k), .b(b), .s());\n"
     "  end\n"
     "  assign y = u4.c;\n"
     "  assign t2 = u6.g_bit[5].t;\n"
     "  assign deep = m.u.c;\n"
     "  assign sx = u4.d;\n"
     "  assign pk = {g[1].ul.c[4], g[0].ul.c[0]};\n"
     "endmodule\n",
     false,
     "module top (input [3:0] a, b, output [3:0] s1, output [5:0] s2, output [4:0] y, output t2, output [4:0] deep,\n"
     "            output [7:0] sx, output [1:0] pk);\n"
     "  wire [4:0] c4 = a + b;\n"
     "  wire [5:0] a6 = {a, 2'b01};\n"
     "  wire [5:0] b6 = {b, 2'b11};\n"
     "  wire [6:0] c6 = a6 + b6;\n"
     "  wire signed [3:0] d4 = a - b;\n"
     "  wire [4:0] c1 = (a ^ 4'd1) + b;\n"
     "  assign s1 = c4[3:0];\n"
     "  assign s2 = c6[5:0];\n"
     "  assign y = c4;\n"
     "  assign t2 = a[3] & b[3];\n"
     "  assign deep = b + a;\n"
     "  assign sx = d4;\n"
     "  assign pk = {c1[4], c4[0]};\n"
     "endmodule\n",
     "{c1[4], c4[0]}", "{c1[3], c4[0]}"},
    // Names into the chosen block of an if or case generate (one label in every branch), read
    // before the construct.
    {"names_into_later_branch_blocks",
     "module top(input [3:0] a, output y, output [1:0] z, output [3:0] w);\n"
     "  assign y = blk.x;\n"
     "  assign w = sel.v;\n"
     "  if (0) begin : blk\n"
     "    wire x = a[0];\n"
     "  end else begin : blk\n"
     "    wire x = a[1] ^ a[2];\n"
     "  end\n"
     "  case (2)\n"
     "    1: begin : sel wire [3:0] v = a; end\n"
     "    2: begin : sel wire [3:0] v = ~a; end\n"
     "  endcase\n"
     "  assign z = blk.x ? a[1:0] : a[3:2];\n"
     "endmodule\n",
     false,
     "module top(input [3:0] a, output y, output [1:0] z, output [3:0] w);\n"
     "  assign y = a[1] ^ a[2];\n"
     "  assign w = ~a;\n"
     "  assign z = y ? a[1:0] : a[3:2];\n"
     "endmodule\n",
     "assign w = ~a;", "assign w = a;"},
    // Functions of interfaces called through a modport port and through instances: each call
    // runs the function of its own instance (its parameter values, its members' nets).
    // Interface instances inside an interface reach through its ports, one separator per
    // level (b.n.q, b.m[1].r), also through a unit passing the port on.
    {"nested_interface_instances_through_ports",
     "interface inner_if; logic [1:0] q; logic r; endinterface\n"
     "interface bus_if; logic req; logic [7:0] data; inner_if n(); inner_if m[1:0](); endinterface\n"
     "module sink(bus_if b, output [3:0] y); assign y = {b.n.q ^ {b.req, b.n.r}, b.m[1].r, b.m[0].q[0]}; endmodule\n"
     "module mid(bus_if b, output [3:0] y); sink s(.b(b), .y(y)); endmodule\n"
     "module top(input [7:0] a, output [3:0] y); bus_if u(); assign u.n.q = a[1:0]; assign u.n.r = a[2];\n"
     "  assign u.req = a[3]; assign u.m[1].r = a[4]; assign u.m[0].q = a[6:5]; mid d(.b(u), .y(y)); endmodule\n",
     false,
     "module top(input [7:0] a, output [3:0] y); assign y = {a[1:0] ^ {a[3], a[2]}, a[4], a[5]}; endmodule\n",
     "a[4], a[5]}", "a[5], a[4]}"},
    {"interface_function_calls",
     "interface bus_if #(parameter W = 8) (input logic clk);\n"
     "  logic [W-1:0] data;\n"
     "  function automatic logic [W-1:0] swapped(input logic [W-1:0] x);\n"
     "    return {x[W/2-1:0], x[W-1:W/2]};\n"
     "  endfunction\n"
     "  function automatic logic parity();\n"
     "    return ^data;\n"
     "  endfunction\n"
     "  modport src(output data, import swapped, parity);\n"
     "endinterface\n"
     "module sink(bus_if.src b, input [7:0] a, output [7:0] y, output p);\n"
     "  assign b.data = a;\n"
     "  assign y = b.swapped(a);\n"
     "  assign p = b.parity();\n"
     "endmodule\n"
     "module top(input clk, input [7:0] a, output [7:0] y, output p, output [7:0] z, output [3:0] q, output pv);\n"
     "  bus_if u(.clk(clk));\n"
     "  bus_if #(.W(4)) v(.clk(clk));\n"
     "  sink s(.b(u), .a(a), .y(y), .p(p));\n"
     "  assign z = u.swapped(~a);\n"
     "  assign v.data = a[3:0] ^ a[7:4];\n"
     "  assign q = v.swapped(a[7:4]);\n"
     "  assign pv = v.parity() ^ u.parity();\n"
     "endmodule\n",
     false,
     "module top(input clk, input [7:0] a, output [7:0] y, output p, output [7:0] z, output [3:0] q, output pv);\n"
     "  wire [7:0] na = ~a;\n"
     "  wire [3:0] vd = a[3:0] ^ a[7:4];\n"
     "  assign y = {a[3:0], a[7:4]};\n"
     "  assign p = ^a;\n"
     "  assign z = {na[3:0], na[7:4]};\n"
     "  assign q = {a[5:4], a[7:6]};\n"
     "  assign pv = (^vd) ^ (^a);\n"
     "endmodule\n",
     "assign q = {a[5:4], a[7:6]};", "assign q = {a[7:6], a[5:4]};"},
    // Members and selects of a function's structure result, of a package function too, and
    // of a call on constants (a localparam's value).
    {"members_of_a_function_result",
     "package fp;\n"
     "  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pr_t;\n"
     "  function automatic pr_t swap(input logic [7:0] v); return {v[3:0], v[7:4]}; endfunction\n"
     "endpackage\n"
     "module top(input [7:0] w, output [3:0] x, output logic [3:0] y, output z, output [1:0] q, output [3:0] c);\n"
     "  typedef struct packed { logic [3:0] ra; struct packed { logic a; logic [2:0] b; } rb; } d_t;\n"
     "  function automatic d_t dec(input logic [7:0] v); return ~v; endfunction\n"
     "  localparam logic [3:0] C = dec(8'h5a).rb;\n"
     "  assign c = C + dec(8'h0f).ra;\n"
     "  assign x = dec(w).ra;\n"
     "  assign z = dec(w).rb.a;\n"
     "  assign q = dec(w).ra[2:1];\n"
     "  always_comb y = fp::swap(w).hi + dec(w).rb.b;\n"
     "endmodule\n",
     false,
     "module top(input [7:0] w, output [3:0] x, output [3:0] y, output z, output [1:0] q, output [3:0] c);\n"
     "  wire [7:0] n = ~w;\n"
     "  assign c = 4'd4;\n"
     "  assign x = n[7:4];\n"
     "  assign z = n[3];\n"
     "  assign q = n[6:5];\n"
     "  assign y = w[3:0] + {1'b0, n[2:0]};\n"
     "endmodule\n",
     "assign q = n[6:5];", "assign q = n[5:4];"},
};

std::string ReferenceOf(const Design &d) { return d.reference ? d.reference : d.source; }

TEST(Hdlx2ElaborateStruct, DesignsProvenAndChangedModelsRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kDesigns) {
        designs.push_back({d.name, d.source, ReferenceOf(d), d.has_state});
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// Ports of structures, unions, enumerations and arrays of structures are buses of all their
// bits; what is not built is refused with a message, never a netlist.
TEST(Hdlx2ElaborateStruct, PortsAndRefusals)
{
    struct Case {
        const char *name;
        const char *body;     // after the pair_t typedef
        const char *expect;   // a text of the output (a port declaration or a message)
        bool fails;
    };
    const Case cases[] = {
        {"struct_port_bus", "module top(input pair_t a, output [7:0] y); assign y = a; endmodule", "input [7:0]a;", false},
        {"array_of_structs_port", "module top(input pair_t [2:0] a, output [7:0] y); assign y = a[1]; endmodule",
         "input [23:0]a;", false},
        {"enum_port", "typedef enum logic [2:0] {A, B, C} e_t;\nmodule top(input e_t a, output e_t y); assign y = a; endmodule",
         "output [2:0]y;", false},
        // Read or written through three variable indices it is built.
        {"three_variable_indices",
         "typedef struct packed { pair_t [1:0] p; } q_t;\n"
         "module top(input [1:0] j, output q_t [3:0] y);\n"
         "  always_comb begin y = '0; y[j].p[j[0]].hi[j] = 1'b1; end\nendmodule",
         "output [63:0]y;", false},
        // A slice partly outside its member would read the neighbouring member's bits.
        {"slice_partly_outside_member",
         "module top(input pair_t a, output [3:0] y); assign y = a.lo[5:2]; endmodule",
         "a part-select reaching outside its member or element is not yet supported for synthesis (VERI-1333)", true},
        {"enum_step_not_constant",
         "typedef enum logic [1:0] {A, B, C} e_t;\nmodule top(input e_t s, input [1:0] k, output e_t y); "
         "assign y = s.next(k); endmodule",
         "next with non-constant argument is not supported for synthesis (VERI-2101)", true},
        // A with clause over an array of several unpacked dimensions (each element an array).
        {"reduction_with_clause_of_subarrays",
         "module top(input [3:0] a [2][3], output [5:0] y); assign y = a.sum() with (6'(item[0])); endmodule",
         "this array method is not yet supported for synthesis (VERI-1333)", true},
        {"continuous_write_through_variable_index",
         "module top(input [1:0] j, input [3:0] b, output pair_t [3:0] y); assign y[j].hi = b; endmodule",
         "an assignment target with a variable index is not yet supported for synthesis (VERI-1333)", true},
        // A two-state member of a union reads the x and z bits the other member gave it as 0.
        {"two_state_union_member",
         "typedef union packed { bit [3:0] b; logic [3:0] l; } u_t;\n"
         "module top(input [3:0] a, output logic [3:0] y, output logic w); u_t u;\n"
         "  always_comb begin u.l = {a[3], 1'bx, 1'bz, a[0]}; y = u.b; w = u.b[2]; end endmodule",
         "assign w = 1'b0;", false},
        {"member_of_unpacked_struct_of_an_unpacked_array",
         "typedef struct { logic [3:0] f [2]; } u_t;\nmodule top(input [3:0] a, output [3:0] y); u_t s; "
         "assign s.f[0] = a; assign y = s.f[0]; endmodule",
         "Writing netlist 'top'", false},
        // The members of a packed union that is not tagged are of one size, also where a
        // parameter gives a width or the union is a member itself.
        {"union_members_of_different_sizes",
         "typedef union packed { logic [3:0] n; pair_t p; } u_t;\n"
         "module top(input [7:0] a, output [7:0] y); u_t u; assign u = a; assign y = u; endmodule",
         "packed union contains members of different size (VERI-1760)", true},
        {"nested_union_member_sized_by_parameter",
         "module top #(parameter W = 4) (input [7:0] a, output [7:0] y);\n"
         "  struct packed { union packed { logic [W-1:0] n; pair_t p; } u; } s; assign s = a; assign y = s; endmodule",
         "packed union contains members of different size (VERI-1760)", true},
        {"union_members_of_one_size_by_parameter",
         "module top #(parameter W = 8) (input [7:0] a, output [7:0] y);\n"
         "  struct packed { union packed { logic [W-1:0] n; pair_t p; } u; } s; assign s = a; assign y = s.u.p; endmodule",
         "assign y[7] = a[7];", false},
        // Sized by the parameter an instance gives (the unit's own default gives one size).
        {"union_sized_by_instance_parameter",
         "module leaf #(parameter W = 4) (input [7:0] a, output [7:0] y);\n"
         "  union packed { logic [W-1:0] n; logic [3:0] m; } u; assign u = a; assign y = u.m; endmodule\n"
         "module top(input [7:0] a, output [7:0] y, z); leaf p(a, y); leaf #(.W(5)) q(a, z); endmodule",
         "packed union contains members of different size (VERI-1760)", true},
        // A typedef of the unit is checked as an item, used or not (an unused one was let
        // through); a declaration of its type does not report it a second time.
        {"union_typedef_unused",
         "module top(input [7:0] a, output [7:0] y);\n  typedef union packed { logic [3:0] n; pair_t p; } u_t;\n"
         "  assign y = a;\nendmodule",
         "union_typedef_unused.sv(3): ERROR: packed union contains members of different size (VERI-1760)", true},
        {"union_typedef_used",
         "module top(input [7:0] a, output [7:0] y);\n  typedef union packed { logic [3:0] n; pair_t p; } u_t;\n"
         "  u_t u;\n  assign u = a; assign y = u;\nendmodule",
         "union_typedef_used.sv(3): ERROR: packed union contains members of different size (VERI-1760)", true},
        {"union_typedef_unused_of_one_size",
         "module top(input [7:0] a, output [7:0] y);\n  typedef union packed { logic [7:0] n; pair_t p; } u_t;\n"
         "  assign y = a;\nendmodule",
         "assign y[7] = a[7];", false},
    };
    const std::string uneven = "packed union contains members of different size (VERI-1760)";
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string(kPair) + c.body + "\n");
        const std::string net = dir.File(std::string(c.name) + ".v");
        const ToolRun run = RunElaborate(source, "top", net);
        const std::string text = run.out + run.err + (c.fails ? "" : ReadFile(net));
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << text;
        EXPECT_NE(text.find(c.expect), std::string::npos) << c.name << "\n" << text;
        if (c.fails) {
            EXPECT_TRUE(ReadFile(net).empty()) << c.name;
        }
        // One uneven union is reported once.
        const auto reports = [&uneven](const std::string &messages) {
            size_t count = 0;
            for (size_t at = messages.find(uneven); at != std::string::npos; at = messages.find(uneven, at + 1)) ++count;
            return count;
        };
        const bool is_uneven = std::string(c.expect).find(uneven) != std::string::npos;
        EXPECT_EQ(reports(run.err), is_uneven ? 1u : 0u) << c.name << "\n" << run.err;
        // Static elaboration judges the unions' sizes alike.
        if (std::string(c.name).find("union") != std::string::npos) {
            const StaticElaborated e = ElaborateStatically(dir, std::string(c.name) + "_static", std::string(kPair) + c.body + "\n");
            EXPECT_EQ(reports(e.messages), is_uneven ? 1u : 0u) << c.name << "\n" << e.messages;
        }
    }
}

// The netlist names of interface members: ports per member of the modport (or of the whole
// interface, inout), named with the separator; nets of an instance named by its path; what
// is not built refused.
TEST(Hdlx2ElaborateStruct, InterfaceNamesAndRefusals)
{
    const std::string bus =
        "interface bus_if(input logic clk);\n"
        "  logic req;\n"
        "  logic [7:0] data;\n"
        "  logic ack;\n"
        "  modport dst(input req, input data, output ack);\n"
        "endinterface\n"
        "interface inner_if; logic [1:0] q; logic r; endinterface\n"
        "interface nest_if; logic req; logic [7:0] data; inner_if n(); inner_if m[1:0]();\n"
        "  modport src(input req, input data);\n"
        "endinterface\n";
    struct Case {
        const char *name;
        const char *top;
        std::vector<std::string> set;
        std::vector<std::string> expect;  // texts of the netlist, or of the messages when it fails
        std::vector<std::string> absent;
        bool fails;
    };
    const Case cases[] = {
        {"modport_ports", "module top(bus_if.dst b, output [7:0] y); assign b.ack = b.req; assign y = b.data; endmodule", {},
         {"module top (\\b.req , \\b.data , \\b.ack , y);", "input [7:0]\\b.data ;", "output \\b.ack ;"},
         {"clk"}, false},
        {"separator", "module top(bus_if.dst b, output [7:0] y); assign b.ack = b.req; assign y = b.data; endmodule",
         {"--set", "db_interface_modport_field_separator=__"},
         {"module top (b__req, b__data, b__ack, y);", "input [7:0]b__data;"}, {"\\b."}, false},
        // Without a modport every member is an inout port, the interface's own port too.
        {"no_modport", "module top(bus_if b, output [7:0] y); assign y = b.data; endmodule", {},
         {"input \\b.clk ;", "input \\b.req ;", "input [7:0]\\b.data ;", "input \\b.ack ;"}, {"inout"}, false},
        // The members of interface instances inside the interface are ports too, with one
        // separator per level; a modport leaves them out.
        {"nested_instance_ports",
         "module top(nest_if b, output [7:0] y); assign y = b.data ^ {6'd0, b.n.q}; endmodule", {},
         {"module top (\\b.req , \\b.data , \\b.n.q , \\b.n.r , \\b.m[1].q , \\b.m[1].r , ", "inout [1:0]\\b.n.q ;",
          "inout \\b.m[0].r ;"}, {}, false},
        {"nested_instance_ports_separator",
         "module top(nest_if b, output [7:0] y); assign y = b.data ^ {6'd0, b.n.q}; endmodule",
         {"--set", "db_interface_modport_field_separator=__"},
         {"module top (b__req, b__data, b__n__q, b__n__r, \\b__m[1]__q , \\b__m[1]__r , ", "inout [1:0]b__n__q;"},
         {"\\b."}, false},
        {"nested_instance_ports_of_modport",
         "module top(nest_if.src b, output [7:0] y); assign y = b.data; endmodule", {},
         {"module top (\\b.req , \\b.data , y);"}, {".n.", ".m["}, false},
        {"instance_nets",
         "module top(input clk, input [7:0] a, output [7:0] y); bus_if u(.clk(clk)); assign u.data = ~a; "
         "assign u.req = ^a; assign y = u.data + u.req; endmodule", {},
         {"wire [7:0]\\u.data ;", "\\u.data [0]", "\\u.req"}, {}, false},
        // Each instance, and each element of an array of them, has nets of its own; so has each
        // element of an array of interface ports.
        {"two_instances",
         "module top(input clk, input [7:0] a, output [7:0] y); bus_if u(.clk(clk)); bus_if v(.clk(clk)); "
         "assign u.data = ~a; assign v.data = a + 8'd1; assign y = u.data & v.data; endmodule", {},
         {"wire [7:0]\\u.data ;", "wire [7:0]\\v.data ;", "and (y[0], \\u.data [0], \\v.data [0])"}, {}, false},
        {"port_arrays",
         "module top(bus_if.dst p[1:0], bus_if.dst s, output [7:0] y); assign p[1].ack = s.req; assign p[0].ack = p[1].req; "
         "assign s.ack = 1'b0; assign y = p[0].data ^ p[1].data ^ s.data; endmodule", {},
         {"input [7:0]\\p[1].data ;", "input [7:0]\\p[0].data ;", "output \\p[0].ack ;", "input \\s.req ;"}, {}, false},
        // A process keeps one value per identifier, not one per iteration of its block; nets of
        // a block elaborated later are not driven from before it.
        {"process_write_into_generated_scope",
         "module top(input [3:0] a, output [3:0] y); for (genvar i = 0; i < 2; i++) begin : g logic [3:0] v; end "
         "always_comb g[1].v = a; assign y = g[1].v; endmodule", {},
         {"an assignment in a process to a name in a generated scope from outside it is not yet supported for "
          "synthesis (VERI-1333)"}, {}, true},
        {"write_into_later_generated_scope",
         "module top(input [3:0] a, output [3:0] y); assign g[1].v = a; for (genvar i = 0; i < 2; i++) begin : g "
         "wire [3:0] v; end assign y = g[1].v; endmodule", {},
         {"an assignment to a name in a generated scope elaborated later is not yet supported for synthesis "
          "(VERI-1333)"}, {}, true},
        {"later_branch_block_of_other_type",
         "module top(input [3:0] a, output y); assign y = blk.x[0]; if (0) begin : blk wire [3:0] x = a; end "
         "else begin : blk wire x = a[1]; end endmodule", {},
         {"a name into a generated scope elaborated later, of another type there is not yet supported for synthesis "
          "(VERI-1333)"}, {}, true},
        // A name read before its loop with a type that the iteration changes is refused, not
        // read at the wrong bits.
        // A name into a later iteration whose type its loop index gives takes that type:
        // g[1].v is [0:2] (a[3:1]), its bit 1 a[2].
        {"later_generated_scope_of_other_type",
         "module top(input [7:0] a, output y); assign y = g[1].v[1]; for (genvar s = 0; s < 2; s++) begin : g "
         "wire [0:s+1] v = a[s +: s+2]; end endmodule", {},
         {"assign y = a[2];"}, {}, false},
        // A name into a generated scope that is never elaborated is refused, not left undriven.
        {"generated_scope_never_elaborated",
         "module top(input [3:0] a, output y); assign y = blk.x; if (0) begin : blk wire x = a[0]; end endmodule", {},
         {"this name is not yet supported for synthesis (VERI-1333)"}, {}, true},
        {"later_loop_parameter_of_no_iteration",
         "module top(output [7:0] y); assign y = g[5].k; for (genvar i = 0; i < 2; i++) begin : g "
         "localparam k = i + 5; end endmodule", {},
         {"this name is not yet supported for synthesis (VERI-1333)"}, {}, true},
        {"instance_array",
         "module top(input clk, input [7:0] a, output [7:0] y); bus_if u[1:0] (.clk(clk)); assign u[1].data = ~a; "
         "assign u[0].data = a - 8'd1; assign y = u[0].data ^ u[1].data; endmodule", {},
         {"wire [7:0]\\u[1].data ;", "wire [7:0]\\u[0].data ;", "not (\\u[1].data [0], a[0])"}, {}, false},
        // A unit is built for each interface and parameter values its interface ports are
        // connected to; an interface port takes an interface of its own kind, an array of as
        // many elements; a parameter of an instance sizes a declaration of the unit.
        {"port_of_other_parameter_values",
         "interface wide_if #(parameter W = 8); logic [W-1:0] d; endinterface\n"
         "module sink(wide_if b, output [7:0] y); assign y = b.d; endmodule\n"
         "module top(output [7:0] y, output [7:0] z); wide_if #(.W(4)) u(); wide_if v(); assign u.d = 4'd3; "
         "assign v.d = 8'd5; sink s(.b(u), .y(y)); sink t(.b(v), .y(z)); endmodule", {},
         {"module sink (\\b.d , y);", "input [7:0]\\b.d ;", "input [3:0]\\b.d ;"}, {"inout"}, false},
        {"parameter_sizing_a_declaration",
         "interface wide_if #(parameter W = 8); logic [W-1:0] d; endinterface\n"
         "module top(output [7:0] y); wide_if #(.W(4)) u(); logic [u.W-1:0] m; assign m = 8'hff; assign y = m; "
         "endmodule", {},
         {"assign y[4] = 1'b0;", "assign y[3] = 1'b1;"}, {}, false},
        {"port_of_other_interface",
         "interface other_if; logic req; endinterface\n"
         "module sink(bus_if.dst b, output y); assign y = b.req; endmodule\n"
         "module top(output y); other_if u(); assign u.req = 1'b1; sink s(.b(u), .y(y)); endmodule", {},
         {"formal port 'b' of type 'bus_if' does not match with actual type 'other_if' (VERI-1276)"}, {}, true},
        {"port_array_of_other_size",
         "module sink(bus_if.dst p[2], output y); assign y = p[0].req; endmodule\n"
         "module top(input clk, output y); bus_if u[3](.clk(clk)); sink s(.p(u), .y(y)); endmodule", {},
         {"width 3 of actual differs from width 2 of formal port 'p' (VERI-1903)"}, {}, true},
        {"one_interface_on_port_array",
         "module sink(bus_if.dst p[2], output y); assign y = p[0].req; endmodule\n"
         "module top(input clk, output y); bus_if u(.clk(clk)); sink s(.p(u), .y(y)); endmodule", {},
         {"unpacked dimension mismatch between actual expression u and formal port 'p' (VERI-1293)"}, {}, true},
        {"port_array_of_four_on_two",
         "module sink(bus_if.dst p[2], output y); assign y = p[0].req; endmodule\n"
         "module top(input clk, output y); bus_if u[4](.clk(clk)); sink s(.p(u), .y(y)); endmodule", {},
         {"width 4 of actual differs from width 2 of formal port 'p' (VERI-1903)"}, {}, true},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, bus + c.top + "\n");
        const std::string net = dir.File(std::string(c.name) + ".v");
        const ToolRun run = RunElaborate(source, "top", net, c.set);
        const std::string text = c.fails ? run.out + run.err : ReadFile(net);
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << run.out << run.err;
        for (const std::string &e : c.expect) EXPECT_NE(text.find(e), std::string::npos) << c.name << ": " << e << "\n" << text;
        for (const std::string &e : c.absent) EXPECT_EQ(text.find(e), std::string::npos) << c.name << ": " << e << "\n" << text;
    }
}

// A method an enumeration lacks is refused as a name its prefix does not declare; the end
// points of sequence instances read outside assertions are cells of their kind on the
// sequence's net, `ended` deprecated from SystemVerilog 2009 on.
TEST(Hdlx2ElaborateStruct, MethodsOfValuesAndSequences)
{
    const std::string sequences =
        "module top(input clk, input a, b, output y, output logic [1:0] z);\n"
        "  sequence s; @(posedge clk) a ##1 b; endsequence\n"
        "  sequence t(x); @(posedge clk) x ##2 a; endsequence\n"
        "  assign y = s.triggered;\n"
        "  always_comb z = {t(b).matched, s.ended};\n"
        "endmodule\n";
    struct Case {
        const char *name;
        const char *mode;
        std::string source;
        std::vector<std::string> expect;  // texts of the messages and the netlist
        std::vector<std::string> absent;
        bool fails;
    };
    const Case cases[] = {
        {"unknown_enumeration_method", "sv2017",
         "typedef enum logic [1:0] {A, B, C} e_t;\nmodule top(input e_t s, output [1:0] y); assign y = s.foo(); endmodule\n",
         {"'foo' is not declared under prefix 's' (VERI-1187)"}, {}, true},
        {"unknown_method_in_process", "sv2017",
         "typedef enum logic [1:0] {A, B, C} e_t;\nmodule top(input e_t s, output logic [1:0] y); "
         "always_comb y = s.bar(1); endmodule\n",
         {"'bar' is not declared under prefix 's' (VERI-1187)"}, {}, true},
        {"sequence_end_points_2009", "sv2009", sequences,
         {"method ended is deprecated in this mode of Verilog (VERI-1832)", "sva_triggered i7 (.i(n6), .o(y));",
          "sva_matched i11 (.i(n10), .o(z[1]));", "sva_ended i15 (.i(n14), .o(z[0]));"},
         {}, false},
        {"sequence_end_points_2005", "sv2005", sequences, {"sva_ended i15 (.i(n14), .o(z[0]));"}, {"VERI-1832"}, false},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, c.source);
        const std::string net = dir.File(std::string(c.name) + ".v");
        const ToolRun run = RunElaborate(source, "top", net, {"-m", c.mode});
        const std::string text = run.out + run.err + ReadFile(net);
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << text;
        for (const std::string &e : c.expect) EXPECT_NE(text.find(e), std::string::npos) << c.name << ": " << e << "\n" << text;
        for (const std::string &e : c.absent) EXPECT_EQ(text.find(e), std::string::npos) << c.name << ": " << e << "\n" << text;
        if (c.fails) {
            EXPECT_TRUE(ReadFile(net).empty()) << c.name;
        }
    }
}

// Names into instances that cannot be read through a port of the instance are refused, never
// left undriven: writes, reads before the instance, variable indices, names the instance's
// unit does not declare (names from the top's own name are read: hdlx2_elaborate_hiernames_test).
TEST(Hdlx2ElaborateStruct, NamesIntoInstancesRefused)
{
    const std::string leaf =
        "module leaf(input [3:0] a, output [3:0] s); wire [4:0] c = a + 1; assign s = c[3:0]; endmodule\n"
        "module top(input [3:0] a, input [1:0] i, output [3:0] s, output y);\n";
    struct Case {
        const char *name;
        const char *body;
        const char *expect;
        const char *tree_expect;  // through the tree when it differs: the tree reports the name as it builds
    };
    const Case cases[] = {
        {"write", "leaf u(.a, .s); assign u.c = 5'd0; assign y = 1'b0;",
         "an assignment to a name inside an instance is not yet supported for synthesis (VERI-1333)", nullptr},
        {"read_before_instance", "assign y = u.c[0]; leaf u(.a, .s);",
         "this name into an instance is not yet supported for synthesis (VERI-1333)", nullptr},
        {"variable_index", "leaf u(.a, .s); assign y = u.c[i];",
         "this name into an instance is not yet supported for synthesis (VERI-1333)", nullptr},
        {"undeclared_in_instance", "leaf u(.a, .s); assign y = u.nope;",
         "this name into an instance is not yet supported for synthesis (VERI-1333)",
         "'nope' is not declared under prefix 'u' (VERI-1187)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, leaf + c.body + "\nendmodule\n");
        const std::string net = dir.File(std::string(c.name) + ".v");
        for (const int tree : {0, 1}) {
            const ToolRun run =
                RunElaborate(source, "top", net, {"--set", std::string("hierarchy_tree_based_elaboration=") + (tree ? "1" : "0")});
            const char *expect = tree && c.tree_expect ? c.tree_expect : c.expect;
            EXPECT_NE(run.status, 0) << c.name << tree << "\n" << run.out << run.err;
            EXPECT_NE((run.out + run.err).find(expect), std::string::npos) << c.name << tree << "\n" << run.out << run.err;
            EXPECT_TRUE(ReadFile(net).empty()) << c.name << tree;
        }
    }
}

} // namespace
