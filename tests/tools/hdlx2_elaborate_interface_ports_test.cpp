// Interface ports between units through `hdlx2 --elaborate`: generic ports restricted to a
// modport (interface.mp p) or taking the modport of their actual, arrays of generic ports
// sized by a parameter of the instance, '.name' and '.*' connections of interface ports,
// modport ports passed on to generic ports, types of interface ports, ports of modport
// expressions, arrays of interface instances of several dimensions, members of arrays of
// interface ports (and their functions and tasks) picked by loop variables in processes; and
// memories connected whole to instance ports. Yosys proves the written netlists equal to hand-flattened
// plain-Verilog models (it cannot read the interfaces) and refutes changed models; the port
// directions the modport gives and the refusals are checked by their text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const char kBus[] =
    "interface bus_if #(parameter int W = 8) (input logic clk);\n"
    "  logic req;\n"
    "  logic [W-1:0] data;\n"
    "  logic gnt;\n"
    "  modport src (output req, data, input gnt, clk);\n"
    "  modport dst (input req, data, clk, output gnt);\n"
    "endinterface\n";

struct Design {
    const char *name;
    const char *source;  // after kBus; the top is "top"
    bool has_state;
    const char *reference;  // the same behaviour in plain Verilog
    const char *mutate_from;  // a change of the reference the netlist must not match
    const char *mutate_to;
    bool both_roads = false;  // also proven with the hierarchy tree off
};

const Design kDesigns[] = {
    // A generic port restricted to a modport takes that modport of its actual's interface.
    {"generic_port_of_a_modport",
     "module sink (interface.dst p, output logic [7:0] y);\n"
     "  assign p.gnt = p.req & p.data[0];\n"
     "  assign y = p.data ^ 8'h5a;\n"
     "endmodule\n"
     "module top (input logic clk, input logic r, input logic [7:0] d, output logic g, output logic [7:0] y);\n"
     "  bus_if b (.clk(clk));\n"
     "  assign b.req = r;\n"
     "  assign b.data = d;\n"
     "  assign g = b.gnt;\n"
     "  sink u (.p(b), .y(y));\n"
     "endmodule\n",
     false,
     "module top (input clk, input r, input [7:0] d, output g, output [7:0] y);\n"
     "  assign g = r & d[0];\n"
     "  assign y = d ^ 8'h5a;\n"
     "endmodule\n",
     "r & d[0]", "r & d[1]"},
    // A generic port given a modport (b.dst), and a modport port passed on to a generic port
    // by '.name': both take the modport, and the interface's parameter values.
    {"generic_port_takes_the_actual_modport",
     "module leaf (interface bus, output logic [3:0] y);\n"
     "  always_ff @(posedge bus.clk) bus.gnt <= bus.req;\n"
     "  assign y = bus.data[3:0] + bus.data[7:4] + bus.data[11:8];\n"
     "endmodule\n"
     "module mid (bus_if.dst bus, output logic [3:0] y);\n"
     "  leaf u (.bus, .y);\n"
     "endmodule\n"
     "module top (input logic clk, input logic r, input logic [11:0] d, output logic g, output logic [3:0] y,\n"
     "            output logic h, output logic [3:0] z);\n"
     "  bus_if #(.W(12)) b (.clk(clk));\n"
     "  bus_if #(.W(12)) c (.clk(clk));\n"
     "  assign b.req = r;\n"
     "  assign b.data = d;\n"
     "  assign c.req = ~r;\n"
     "  assign c.data = ~d;\n"
     "  assign g = b.gnt;\n"
     "  assign h = c.gnt;\n"
     "  leaf u (.bus(b.dst), .y(y));\n"
     "  mid v (.bus(c.dst), .y(z));\n"
     "endmodule\n",
     true,
     "module top (input clk, input r, input [11:0] d, output reg g, output [3:0] y, output reg h, output [3:0] z);\n"
     "  wire [11:0] e = ~d;\n"
     "  always @(posedge clk) g <= r;\n"
     "  always @(posedge clk) h <= ~r;\n"
     "  assign y = d[3:0] + d[7:4] + d[11:8];\n"
     "  assign z = e[3:0] + e[7:4] + e[11:8];\n"
     "endmodule\n",
     "h <= ~r", "h <= r"},
    // An array of generic ports whose size is a parameter the instance overrides: its
    // elements take the actual array's from the left, whatever the ranges' directions.
    {"generic_port_array_sized_by_a_parameter",
     "module mux #(parameter int N = 2) (interface.dst m [N], input logic [1:0] s, output logic [7:0] y);\n"
     "  logic [7:0] v [N];\n"
     "  for (genvar i = 0; i < N; i++) begin : g\n"
     "    assign v[i] = m[i].data;\n"
     "    assign m[i].gnt = m[i].req && s == i;\n"
     "  end\n"
     "  assign y = s[1] ? v[2] : s[0] ? v[1] : v[0];\n"
     "endmodule\n"
     "module top (input logic clk, input logic [23:0] d, input logic [2:0] r, input logic [1:0] s,\n"
     "            output logic [7:0] y, output logic [2:0] g);\n"
     "  bus_if u [2:0] (.clk(clk));\n"
     "  for (genvar i = 0; i < 3; i++) begin : k\n"
     "    assign u[i].data = d[8*i +: 8];\n"
     "    assign u[i].req = r[i];\n"
     "    assign g[i] = u[i].gnt;\n"
     "  end\n"
     "  mux #(.N(3)) x (.m(u), .s(s), .y(y));\n"
     "endmodule\n",
     false,
     "module top (input clk, input [23:0] d, input [2:0] r, input [1:0] s, output [7:0] y, output [2:0] g);\n"
     "  // m[0] is u[2], m[1] is u[1], m[2] is u[0].\n"
     "  assign y = s[1] ? d[7:0] : s[0] ? d[15:8] : d[23:16];\n"
     "  assign g[2] = r[2] && s == 2'd0;\n"
     "  assign g[1] = r[1] && s == 2'd1;\n"
     "  assign g[0] = r[0] && s == 2'd2;\n"
     "endmodule\n",
     "s[0] ? d[15:8] : d[23:16]", "s[0] ? d[23:16] : d[15:8]"},
    // '.*' connects an interface port as it connects any other.
    {"interface_port_by_dot_star",
     "module sink (bus_if.dst bus, input logic k, output logic [7:0] y);\n"
     "  assign bus.gnt = bus.req ^ k;\n"
     "  assign y = bus.data;\n"
     "endmodule\n"
     "module top (input logic clk, input logic k, input logic [7:0] d, output logic g, output logic [7:0] y);\n"
     "  bus_if bus (.clk(clk));\n"
     "  assign bus.req = d[7];\n"
     "  assign bus.data = {d[3:0], d[7:4]};\n"
     "  assign g = bus.gnt;\n"
     "  sink u (.*);\n"
     "endmodule\n",
     false,
     "module top (input clk, input k, input [7:0] d, output g, output [7:0] y);\n"
     "  assign g = d[7] ^ k;\n"
     "  assign y = {d[3:0], d[7:4]};\n"
     "endmodule\n",
     "{d[3:0], d[7:4]}", "{d[7:4], d[3:0]}"},
    // Types of an interface port (typedefs and type parameters of the interface, directly
    // and through typedefs of the unit) are those of the actual's parameter values: widths,
    // $bits and signs.
    {"types_of_an_interface_port",
     "interface lane_if #(parameter int W = 32, parameter type tag_t = logic [4:0]) ();\n"
     "  typedef logic [W-1:0] data_t;\n"
     "  typedef logic signed [W-1:0] sdata_t;\n"
     "  data_t a;\n"
     "  tag_t t;\n"
     "  modport exec (input a, t);\n"
     "endinterface\n"
     "module unit (lane_if.exec l, output logic [15:0] y, output logic [7:0] n, output logic [2:0] z,\n"
     "             output logic [19:0] w);\n"
     "  typedef l.data_t data_t;\n"
     "  typedef l.sdata_t sd_t;\n"
     "  data_t r;\n"
     "  l.tag_t q;\n"
     "  l.sdata_t s;\n"
     "  sd_t s2;\n"
     "  assign r = l.a + 16'd1;\n"
     "  assign y = r;\n"
     "  assign n = $bits(data_t) + $bits(l.tag_t);\n"
     "  assign q = l.t;\n"
     "  assign z = q;\n"
     "  assign s = l.a;\n"
     "  assign s2 = ~l.a;\n"
     "  assign w = s + s2;\n"
     "endmodule\n"
     "module top (input logic [15:0] a, input logic [2:0] t, output logic [15:0] y, output logic [7:0] n,\n"
     "            output logic [2:0] z, output logic [19:0] w);\n"
     "  lane_if #(.W(16), .tag_t(logic [2:0])) u ();\n"
     "  assign u.a = a;\n"
     "  assign u.t = t;\n"
     "  unit x (.l(u), .y, .n, .z, .w);\n"
     "endmodule\n",
     false,
     "module top (input [15:0] a, input [2:0] t, output [15:0] y, output [7:0] n, output [2:0] z, output [19:0] w);\n"
     "  wire [15:0] b = ~a;\n"
     "  assign y = a + 16'd1;\n"
     "  assign n = 8'd19;\n"
     "  assign z = t;\n"
     "  assign w = {{4{a[15]}}, a} + {{4{b[15]}}, b};\n"
     "endmodule\n",
     "{{4{b[15]}}, b}", "{4'b0, b}"},
    // The ports of interface instances connected by '.name' and '.*' (also of every element
    // of an array of them) are driven by the identifiers of those names.
    {"interface_instance_ports_by_dot_name",
     "interface cnt_if (input logic clk, input logic rst);\n"
     "  logic [3:0] q;\n"
     "  always_ff @(posedge clk) if (rst) q <= '0; else q <= q + 4'd1;\n"
     "endinterface\n"
     "module top (input logic clk, input logic rst, output logic [3:0] y, output logic [3:0] z,\n"
     "            output logic [3:0] v);\n"
     "  cnt_if a (.clk, .rst);\n"
     "  cnt_if b (.*);\n"
     "  cnt_if c [2] (.clk, .rst);\n"
     "  assign y = a.q;\n"
     "  assign z = b.q ^ 4'h3;\n"
     "  assign v = c[1].q;\n"
     "endmodule\n",
     true,
     "module top (input clk, input rst, output reg [3:0] y, output [3:0] z, output reg [3:0] v);\n"
     "  reg [3:0] q;\n"
     "  always @(posedge clk) if (rst) y <= 4'd0; else y <= y + 4'd1;\n"
     "  always @(posedge clk) if (rst) q <= 4'd0; else q <= q + 4'd1;\n"
     "  always @(posedge clk) if (rst) v <= 4'd0; else v <= v + 4'd1;\n"
     "  assign z = q ^ 4'h3;\n"
     "endmodule\n",
     "q ^ 4'h3", "q ^ 4'h5"},
    // Ports of a modport's expressions (.d(data[0])) read and write the expressions' bits of
    // the actual's members.
    {"modport_expression_ports",
     "interface lane_if #(parameter int W = 8) (input logic clk);\n"
     "  logic [W-1:0] data [2];\n"
     "  logic [1:0] valid;\n"
     "  logic ready;\n"
     "  logic [3:0] acc;\n"
     "  modport lane0 (input .d(data[0]), input .v(valid[0]), output ready, output .lo(acc[1:0]));\n"
     "  modport lane1 (input .d(data[1]), input .v(valid[1]), output ready, output .lo(acc[3:2]));\n"
     "endinterface\n"
     "module lane_sink (lane_if.lane0 l, output logic [7:0] last);\n"
     "  always_comb l.ready = l.v;\n"
     "  assign l.lo = l.d[1:0];\n"
     "  assign last = l.d ^ 8'h0f;\n"
     "endmodule\n"
     "module lane_peek (interface l, output logic [7:0] seen);\n"
     "  assign l.lo = l.d[7:6];\n"
     "  assign seen = {l.d[3:0], 3'b0, l.v};\n"
     "endmodule\n"
     "module top (input logic clk, input logic [7:0] x, input logic [7:0] y, input logic [1:0] v,\n"
     "            output logic [7:0] last, output logic r, output logic [3:0] acc, output logic [7:0] seen);\n"
     "  lane_if #(.W(8)) lanes (.clk);\n"
     "  lane_sink u (.l(lanes.lane0), .last);\n"
     "  lane_peek p (.l(lanes.lane1), .seen);\n"
     "  assign lanes.data[0] = x;\n"
     "  assign lanes.data[1] = y;\n"
     "  assign lanes.valid = v;\n"
     "  assign r = lanes.ready;\n"
     "  assign acc = lanes.acc;\n"
     "endmodule\n",
     false,
     "module top (input clk, input [7:0] x, input [7:0] y, input [1:0] v, output [7:0] last, output r,\n"
     "            output [3:0] acc, output [7:0] seen);\n"
     "  assign last = x ^ 8'h0f;\n"
     "  assign r = v[0];\n"
     "  assign acc = {y[7:6], x[1:0]};\n"
     "  assign seen = {y[3:0], 3'b0, v[1]};\n"
     "endmodule\n",
     "assign r = v[0];", "assign r = v[1];"},
    // Parameters and types of an interface instance with parameter values size declarations
    // of the unit made before the instance is elaborated.
    {"instance_parameters_in_declarations",
     "interface wide_if #(parameter W = 8); typedef logic [W-1:0] d_t; logic [W-1:0] d; endinterface\n"
     "module top (input logic [7:0] a, output logic [7:0] y, output logic [7:0] z, output logic [7:0] n);\n"
     "  logic [u.W-1:0] m;\n"
     "  assign m = a;\n"
     "  assign y = m;\n"
     "  wide_if #(.W(4)) u ();\n"
     "  assign u.d = ~a;\n"
     "  assign z = u.d;\n"
     "  assign n = $bits(u.d_t) + u.W;\n"
     "endmodule\n",
     false,
     "module top (input [7:0] a, output [7:0] y, output [7:0] z, output [7:0] n);\n"
     "  assign y = {4'b0, a[3:0]};\n"
     "  assign z = {4'b0, ~a[3:0]};\n"
     "  assign n = 8'd8;\n"
     "endmodule\n",
     "assign y = {4'b0, a[3:0]};", "assign y = a;"},
    // Arrays of interface instances of several dimensions: elements named by all their
    // indices, and the last dimension of one given to an array port (links[x][y]).
    {"instance_arrays_of_several_dimensions",
     "interface lk_if (); logic [3:0] d; logic v; modport tx (output d, v); modport rx (input d, v); endinterface\n"
     "module node (lk_if.rx in [3], lk_if.tx out [3], input logic [1:0] k);\n"
     "  for (genvar p = 0; p < 3; p++) begin : g\n"
     "    assign out[p].d = in[p].d + 4'(p) + 4'(k);\n"
     "    assign out[p].v = in[p].v;\n"
     "  end\n"
     "endmodule\n"
     "module top (input logic [3:0] a, output logic [3:0] y, output logic [3:0] z, output logic w);\n"
     "  lk_if links [2][2][3] ();\n"
     "  lk_if src [2][2][3] ();\n"
     "  for (genvar x = 0; x < 2; x++) begin : gx\n"
     "    for (genvar j = 0; j < 2; j++) begin : gy\n"
     "      node u (.in(src[x][j]), .out(links[x][j]), .k(2'(x + 2 * j)));\n"
     "      for (genvar p = 0; p < 3; p++) begin : gp\n"
     "        assign src[x][j][p].d = a ^ 4'(p);\n"
     "        assign src[x][j][p].v = a[p];\n"
     "      end\n"
     "    end\n"
     "  end\n"
     "  assign y = links[1][0][2].d;\n"
     "  assign z = links[0][1][1].d;\n"
     "  assign w = links[1][1][0].v;\n"
     "endmodule\n",
     false,
     "module top (input [3:0] a, output [3:0] y, output [3:0] z, output w);\n"
     "  assign y = (a ^ 4'd2) + 4'd3;\n"
     "  assign z = (a ^ 4'd1) + 4'd3;\n"
     "  assign w = a[0];\n"
     "endmodule\n",
     "assign z = (a ^ 4'd1) + 4'd3;", "assign z = (a ^ 4'd1) + 4'd2;"},
    // A memory connected whole to an output port of an instance and read with a variable
    // index in the unit and in another instance is the bus of its words (not a RAM, whose
    // connection was refused).
    {"memory_connected_whole_to_instance_ports",
     "module wr (input logic [1:0] a, input logic [3:0] d, output logic [3:0] m [4]);\n"
     "  always_comb begin\n"
     "    m = '{default: '0};\n"
     "    m[a] = d;\n"
     "  end\n"
     "endmodule\n"
     "module rd (input logic [1:0] b, input logic [3:0] m [4], output logic [3:0] y);\n"
     "  assign y = m[b];\n"
     "endmodule\n"
     "module top (input logic [1:0] a, input logic [1:0] b, input logic [3:0] d, output logic [3:0] y,\n"
     "            output logic [3:0] z);\n"
     "  logic [3:0] m [4];\n"
     "  wr u (.a, .d, .m);\n"
     "  rd v (.b(~b), .m, .y(z));\n"
     "  assign y = m[b];\n"
     "endmodule\n",
     false,
     "module top (input [1:0] a, input [1:0] b, input [3:0] d, output [3:0] y, output [3:0] z);\n"
     "  assign y = a == b ? d : 4'h0;\n"
     "  assign z = a == ~b ? d : 4'h0;\n"
     "endmodule\n",
     "a == ~b ? d", "a == b ? d"},
    // Members of an array of interface ports picked by the variable of a loop in a process,
    // read and written (the variable is constant in each pass).
    {"port_array_members_under_loop_variables",
     "module arb (bus_if.dst m [3], output logic [7:0] y, output logic any);\n"
     "  always_comb begin\n"
     "    y = '0; any = 1'b0;\n"
     "    for (int i = 0; i < 3; i++) begin\n"
     "      m[i].gnt = m[i].req & ~any;\n"
     "      if (m[i].req && !any) begin y = m[i].data; any = 1'b1; end\n"
     "    end\n"
     "  end\n"
     "endmodule\n"
     "module sum_all (bus_if.dst m [3], output logic [7:0] sum);\n"
     "  always_comb begin\n"
     "    sum = '0;\n"
     "    for (int k = 2; k >= 0; k--) sum += m[k].data;\n"
     "  end\n"
     "endmodule\n"
     "module top (input logic clk, input logic [2:0] r, input logic [23:0] d, output logic [7:0] y, output logic any,\n"
     "            output logic [2:0] g, output logic [7:0] sum);\n"
     "  bus_if u [3] (.clk(clk));\n"
     "  for (genvar k = 0; k < 3; k++) begin : c\n"
     "    assign u[k].req = r[k]; assign u[k].data = d[8*k +: 8]; assign g[k] = u[k].gnt;\n"
     "  end\n"
     "  arb a (.m(u), .y, .any);\n"
     "  sum_all s (.m(u), .sum);\n"
     "endmodule\n",
     false,
     "module top (input clk, input [2:0] r, input [23:0] d, output [7:0] y, output any, output [2:0] g,\n"
     "            output [7:0] sum);\n"
     "  assign g = {r[2] & ~r[1] & ~r[0], r[1] & ~r[0], r[0]};\n"
     "  assign any = |r;\n"
     "  assign y = r[0] ? d[7:0] : r[1] ? d[15:8] : r[2] ? d[23:16] : 8'h0;\n"
     "  assign sum = d[7:0] + d[15:8] + d[23:16];\n"
     "endmodule\n",
     "r[1] & ~r[0], r[0]}", "r[1], r[0]}"},
    // Functions and tasks of such elements under a loop variable: each element's own copy.
    {"port_array_methods_under_loop_variables",
     "interface cnt_if;\n"
     "  logic [3:0] v;\n"
     "  logic hit;\n"
     "  function automatic logic full(); return v == 4'hF; endfunction\n"
     "  task automatic mark(input logic on); hit = on; endtask\n"
     "  modport use_m (input v, output hit, import full, import mark);\n"
     "endinterface\n"
     "module chk (cnt_if.use_m p [3], input logic [2:0] en, output logic [2:0] f);\n"
     "  always_comb\n"
     "    for (int i = 0; i < 3; i++) begin\n"
     "      f[i] = p[i].full();\n"
     "      p[i].mark(en[i] & ~p[i].full());\n"
     "    end\n"
     "endmodule\n"
     "module top (input logic [11:0] x, input logic [2:0] en, output logic [2:0] f, output logic [2:0] h);\n"
     "  cnt_if c [3] ();\n"
     "  for (genvar g = 0; g < 3; g++) begin : b\n"
     "    assign c[g].v = x[4*g +: 4];\n"
     "    assign h[g] = c[g].hit;\n"
     "  end\n"
     "  chk u (.p(c), .en, .f);\n"
     "endmodule\n",
     false,
     "module top (input [11:0] x, input [2:0] en, output [2:0] f, output [2:0] h);\n"
     "  assign f = {x[11:8] == 4'hF, x[7:4] == 4'hF, x[3:0] == 4'hF};\n"
     "  assign h = en & ~f;\n"
     "endmodule\n",
     "x[7:4] == 4'hF,", "x[7:4] == 4'hE,"},
    // Each element of an instance array takes its own element (or elements, for an array
    // formal) of an array of interfaces, whole or a slice, left element to left element
    // whatever the directions of the two ranges; through a modport both ways.
    {"instance_arrays_on_interface_arrays",
     "interface ab_if; logic [7:0] d; logic t; modport m (input d, output t); endinterface\n"
     "module leaf (ab_if.m b, output logic [7:0] y); assign b.t = ^b.d; assign y = b.d + 8'd3; endmodule\n"
     "module pair (ab_if.m b [0:1], output logic [7:0] y);\n"
     "  assign b[0].t = b[1].d[0]; assign b[1].t = b[0].d[7]; assign y = b[0].d - b[1].d;\n"
     "endmodule\n"
     "module top (input logic [31:0] dv, dw, dx, dz, output logic [31:0] y4, output logic [15:0] ya, yd, yz,\n"
     "            output logic [3:0] tv, tz, output logic [1:0] tw, tx);\n"
     "  ab_if v [0:3] (); ab_if w [0:3] (); ab_if x [3:0] (); ab_if z [0:3] ();\n"
     "  for (genvar i = 0; i < 4; i++) begin : g\n"
     "    assign v[i].d = dv[8*i+:8]; assign w[i].d = dw[8*i+:8]; assign x[i].d = dx[8*i+:8]; assign z[i].d = dz[8*i+:8];\n"
     "    assign tv[i] = v[i].t; assign tz[i] = z[i].t;\n"
     "  end\n"
     "  assign tw = {w[3].t, w[2].t};\n"
     "  assign tx = {x[2].t, x[1].t};\n"
     "  leaf u4 [0:3] (.b(v), .y(y4));\n"
     "  leaf ua [0:1] (.b(w[2:3]), .y(ya));\n"
     "  leaf ud [0:1] (.b(x[2:1]), .y(yd));\n"
     "  pair pp [0:1] (.b(z), .y(yz));\n"
     "endmodule\n",
     false,
     "module top (input [31:0] dv, dw, dx, dz, output [31:0] y4, output [15:0] ya, yd, yz, output [3:0] tv, tz,\n"
     "            output [1:0] tw, tx);\n"
     "  assign y4 = {dv[7:0] + 8'd3, dv[15:8] + 8'd3, dv[23:16] + 8'd3, dv[31:24] + 8'd3};\n"
     "  assign tv = {^dv[31:24], ^dv[23:16], ^dv[15:8], ^dv[7:0]};\n"
     "  assign ya = {dw[23:16] + 8'd3, dw[31:24] + 8'd3};\n"
     "  assign tw = {^dw[31:24], ^dw[23:16]};\n"
     "  assign yd = {dx[23:16] + 8'd3, dx[15:8] + 8'd3};\n"
     "  assign tx = {^dx[23:16], ^dx[15:8]};\n"
     "  assign yz = {dz[7:0] - dz[15:8], dz[23:16] - dz[31:24]};\n"
     "  assign tz = {dz[23], dz[24], dz[7], dz[8]};\n"
     "endmodule\n",
     "{dx[23:16] + 8'd3, dx[15:8]", "{dx[15:8] + 8'd3, dx[23:16]", true},
    // Slices and indexed part-selects of an array of interfaces to an array formal.
    {"interface_array_slices_to_array_ports",
     "interface ab_if; logic [7:0] d; logic t; modport m (input d, output t); endinterface\n"
     "module pair (ab_if.m b [0:1], output logic [7:0] y);\n"
     "  assign b[0].t = b[1].d[0]; assign b[1].t = b[0].d[7]; assign y = b[0].d - b[1].d;\n"
     "endmodule\n"
     "module top (input logic [63:0] dw, input logic [47:0] dx, output logic [7:0] ys, ym, yp, output logic [5:0] t);\n"
     "  ab_if w [0:7] (); ab_if x [5:0] ();\n"
     "  for (genvar i = 0; i < 8; i++) begin : g assign w[i].d = dw[8*i+:8]; end\n"
     "  for (genvar i = 0; i < 6; i++) begin : h assign x[i].d = dx[8*i+:8]; end\n"
     "  pair us (.b(w[1:2]), .y(ys));\n"
     "  pair um (.b(w[7-:2]), .y(ym));\n"
     "  pair up (.b(x[1+:2]), .y(yp));\n"
     "  assign t = {w[1].t, w[2].t, w[6].t, w[7].t, x[2].t, x[1].t};\n"
     "endmodule\n",
     false,
     "module top (input [63:0] dw, input [47:0] dx, output [7:0] ys, ym, yp, output [5:0] t);\n"
     "  assign ys = dw[15:8] - dw[23:16];\n"
     "  assign ym = dw[55:48] - dw[63:56];\n"
     "  assign yp = dx[23:16] - dx[15:8];\n"
     "  assign t = {dw[16], dw[15], dw[56], dw[55], dx[8], dx[23]};\n"
     "endmodule\n",
     "dx[23:16] - dx[15:8]", "dx[15:8] - dx[23:16]", true},
    // Sizes of elements and slices of array members of an interface port and instance come
    // from the instance's parameter values, not the interface's defaults.
    {"array_member_sizes_by_the_instance_values",
     "interface arr_if #(parameter int W = 8, parameter int N = 2); logic [W-1:0] e [N]; logic [W-1:0] m [N][3]; "
     "endinterface\n"
     "module sink (arr_if p, output logic [7:0] c, f, g, output logic [5:0] v);\n"
     "  assign c = $bits(p.e[0]) + $bits(p.e[1:0]);\n"
     "  assign f = $bits(p.m[0]);\n"
     "  assign g = $bits(p.m[0][1]);\n"
     "  assign v = p.e[3];\n"
     "endmodule\n"
     "module top (input logic [5:0] a, output logic [7:0] c, f, g, c2, f2, output logic [5:0] v);\n"
     "  arr_if #(.W(6), .N(4)) i ();\n"
     "  for (genvar k = 0; k < 4; k++) begin : gk assign i.e[k] = a ^ 6'(k); end\n"
     "  sink u (.p(i), .c, .f, .g, .v);\n"
     "  assign c2 = $bits(i.e[0]) + $bits(i.e[1:0]);\n"
     "  assign f2 = $bits(i.m[0]);\n"
     "endmodule\n",
     false,
     "module top (input [5:0] a, output [7:0] c, f, g, c2, f2, output [5:0] v);\n"
     "  assign c = 8'd18;\n"
     "  assign f = 8'd18;\n"
     "  assign g = 8'd6;\n"
     "  assign c2 = 8'd18;\n"
     "  assign f2 = 8'd18;\n"
     "  assign v = a ^ 6'd3;\n"
     "endmodule\n",
     "assign c = 8'd18;", "assign c = 8'd3;", true},
    // Bounds of part-selects given by a parameter of an interface port (p.W-1:0), of a member
    // and of a localparam: the instance's value, not a variable index.
    {"part_select_bounds_from_the_port_parameter",
     "module sink (bus_if.dst p, output logic [7:0] y, z);\n"
     "  localparam int K = 8'hb5;\n"
     "  assign y = p.data[p.W-1:1];\n"
     "  assign z = K[p.W-9 -: 3];\n"
     "endmodule\n"
     "module top (input logic clk, input logic [11:0] d, output logic [7:0] y, z);\n"
     "  bus_if #(.W(12)) b (.clk(clk));\n"
     "  assign b.data = d;\n"
     "  sink u (.p(b), .y, .z);\n"
     "endmodule\n",
     false,
     "module top (input clk, input [11:0] d, output [7:0] y, z);\n"
     "  assign y = d[11:1];\n"
     "  assign z = 8'd2;\n"
     "endmodule\n",
     "d[11:1]", "d[10:0]", true},
};

TEST(Hdlx2ElaborateInterfacePorts, DesignsProvenAndChangedModelsRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kDesigns) {
        designs.push_back({d.name, std::string(kBus) + d.source, d.reference, d.has_state});
        changes.push_back({d.mutate_from, d.mutate_to});
        if (!d.both_roads) continue;
        designs.push_back({std::string(d.name) + "_without_tree", std::string(kBus) + d.source, d.reference, d.has_state,
                           {"--set", "hierarchy_tree_based_elaboration=0"}});
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// The ports a generic port gets (the modport's directions, one netlist per modport), and the
// refusals of connections that cannot be built.
TEST(Hdlx2ElaborateInterfacePorts, PortsAndRefusals)
{
    struct Case {
        const char *name;
        const char *source;  // after kBus
        std::vector<std::string> expect;  // texts of the netlist, or of the messages when it fails
        std::vector<std::string> absent;
        bool fails;
    };
    const Case cases[] = {
        {"modport_directions",
         "module sink (interface.dst p, output logic y); assign p.gnt = p.req; assign y = p.data[0]; endmodule\n"
         "module top (input logic clk, input logic r, output logic g, output logic y);\n"
         "  bus_if b (.clk(clk)); assign b.req = r; assign b.data = '0; assign g = b.gnt;\n"
         "  sink u (.p(b), .y(y));\nendmodule\n",
         {"module sink (\\p.req , \\p.data , \\p.clk , \\p.gnt , y);", "input \\p.req ;", "input [7:0]\\p.data ;",
          "output \\p.gnt ;"},
         {"inout"}, false},
        // A generic port without a modport is built once per modport its actuals select.
        {"one_netlist_per_modport",
         "module sink (interface p, output logic y); assign y = p.req; endmodule\n"
         "module top (input logic clk, input logic r, output logic y, output logic z);\n"
         "  bus_if b (.clk(clk)); bus_if c (.clk(clk)); assign b.req = r; assign c.gnt = r;\n"
         "  sink u (.p(b.dst), .y(y)); sink v (.p(c.src), .y(z));\nendmodule\n",
         {"input \\p.req ;", "output \\p.req ;"}, {"inout"}, false},
        {"modport_not_in_the_interface",
         "module sink (interface.mon p, output logic y); assign y = p.req; endmodule\n"
         "module top (input logic clk, output logic y); bus_if b (.clk(clk)); assign b.req = 1'b1;\n"
         "  sink u (.p(b), .y(y));\nendmodule\n",
         {"modport 'mon' is not defined inside interface 'bus_if' (VERI-2063)"}, {}, true},
        {"generic_modport_given_another",
         "module sink (interface.dst p, output logic y); assign y = p.req; endmodule\n"
         "module top (input logic clk, output logic y); bus_if b (.clk(clk)); assign b.req = 1'b1;\n"
         "  sink u (.p(b.src), .y(y));\nendmodule\n",
         {"a generic interface port of one modport connected to another modport is not yet supported for synthesis "
          "(VERI-1333)"},
         {}, true},
        {"generic_port_array_of_other_size",
         "module sink #(parameter int N = 2) (interface.dst m [N], output logic y); assign y = m[0].req; endmodule\n"
         "module top (input logic clk, output logic y); bus_if u [3] (.clk(clk)); sink #(.N(2)) s (.m(u), .y(y));\n"
         "endmodule\n",
         {"width 3 of actual differs from width 2 of formal port 'm' (VERI-1903)"}, {}, true},
        {"whole_array_of_several_dimensions_to_an_array_port",
         "module sink (bus_if.dst m [3], output logic y); assign y = m[0].req; endmodule\n"
         "module top (input logic clk, output logic y); bus_if u [2][3] (.clk(clk)); sink s (.m(u), .y(y));\n"
         "endmodule\n",
         {"this interface port connection is not yet supported for synthesis (VERI-1333)"}, {}, true},
        // All the elements of an array of several dimensions count against the unit's budget
        // before any is made.
        {"array_of_several_dimensions_beyond_the_budget",
         "module top (output logic y); bus_if u [1000][1000][1000] (.clk(1'b0)); assign y = u[1][2][3].req;\n"
         "endmodule\n",
         {"illegal range [0:999][0:999][0:999] in array instance 'u' (VERI-2494)"}, {}, true},
        // Declarations of the instance's own scope or of the unit take an instance's
        // parameters early, not those of a scope nested in the instance's generated scope.
        {"instance_parameter_named_before_from_a_nested_generated_scope",
         "interface wide_if #(parameter W = 8); logic [W-1:0] d; endinterface\n"
         "module top (output logic [7:0] y);\n"
         "  if (1) begin : g\n"
         "    if (1) begin : n logic [u.W-1:0] m; assign m = '1; assign y = m; end\n"
         "    wide_if #(.W(4)) u ();\n"
         "  end\nendmodule\n",
         {"a parameter of an interface instance named before the instance is not yet supported for synthesis "
          "(VERI-1333)"},
         {}, true},
        // An element of an array of interface ports picked by a signal in a process.
        {"port_array_member_under_a_signal_index",
         "module sink (bus_if.dst m [3], input logic [1:0] s, output logic y);\n"
         "  always_comb y = m[s].req;\nendmodule\n"
         "module top (input logic clk, input logic [1:0] s, output logic y); bus_if u [3] (.clk(clk));\n"
         "  for (genvar k = 0; k < 3; k++) begin : c assign u[k].req = s[0]; end\n"
         "  sink v (.m(u), .s, .y);\nendmodule\n",
         {"this name is not yet supported for synthesis (VERI-1333)"}, {}, true},
        // A port of the interface reaches the module through a modport only when the
        // modport lists it.
        {"interface_port_listed_in_the_modport",
         "interface ck_bus (input logic clk); logic [3:0] d; modport rd (input d); modport rdk (input d, clk); endinterface\n"
         "module sink (ck_bus.rdk p, output logic [3:0] q); always_ff @(posedge p.clk) q <= p.d; endmodule\n"
         "module top (input logic clk, output logic [3:0] q); ck_bus b (.clk(clk)); assign b.d = 4'h5;\n"
         "  sink u (.p(b), .q(q));\nendmodule\n",
         {"module sink (\\p.d , \\p.clk , q);", "input \\p.clk ;"}, {}, false},
        {"interface_port_left_out_of_the_modport",
         "interface ck_bus (input logic clk); logic [3:0] d; modport rd (input d); modport rdk (input d, clk); endinterface\n"
         "module sink (ck_bus.rd p, output logic [3:0] q); always_ff @(posedge p.clk) q <= p.d; endmodule\n"
         "module top (input logic clk, output logic [3:0] q); ck_bus b (.clk(clk)); assign b.d = 4'h5;\n"
         "  sink u (.p(b), .q(q));\nendmodule\n",
         {"object 'clk' is not visible under prefix 'p' via modport 'rd' of interface 'ck_bus' (VERI-2058)"}, {"VERI-1333"},
         true},
        {"port_of_an_unknown_interface",
         "module sink (nosuch_if.dst p, output logic y); assign y = 1'b0; endmodule\n"
         "module top (output logic y); sink u (.y(y));\nendmodule\n",
         {"'nosuch_if' is an unknown type (VERI-1556)"}, {"a declaration of this type"}, true},
        // After an error in an interface's items, names of its instances' members report
        // nothing more.
        {"no_follow_on_errors_after_an_interface_error",
         "interface ck_if #(parameter int W = 8) (input logic clk);\n"
         "  logic v; logic [W-1:0] d;\n"
         "  clocking cb @(posedge clk); output v; endclocking\n"
         "endinterface\n"
         "module top (input logic clk, output logic y);\n"
         "  ck_if #(8) a (.clk); ck_if #(16) b (.clk);\n"
         "  assign a.v = 1'b1; assign b.v = 1'b0; assign b.d = '0; assign y = b.v;\nendmodule\n",
         {"(VERI-9009)"}, {"VERI-1333"}, true},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string(kBus) + c.source);
        const std::string net = dir.File(std::string(c.name) + ".v");
        const ToolRun run = RunElaborate(source, "top", net);
        const std::string text = c.fails ? run.out + run.err : ReadFile(net);
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << run.out << run.err;
        for (const std::string &e : c.expect) EXPECT_NE(text.find(e), std::string::npos) << c.name << ": " << e << "\n" << text;
        for (const std::string &e : c.absent) EXPECT_EQ(text.find(e), std::string::npos) << c.name << ": " << e << "\n" << text;
        if (c.fails) {
            EXPECT_TRUE(ReadFile(net).empty()) << c.name;
        }
    }
}

// Wrong element counts and slices outside the array, connecting arrays of interfaces element
// by element: the same errors on both roads, and no netlist.
TEST(Hdlx2ElaborateInterfacePorts, InterfaceArrayElementCountErrors)
{
    const char units[] =
        "interface ab_if; logic [7:0] d; logic t; modport m (input d, output t); endinterface\n"
        "module leaf (ab_if.m b, output logic [7:0] y); assign b.t = ^b.d; assign y = b.d; endmodule\n"
        "module pair (ab_if.m b [0:1], output logic [7:0] y);\n"
        "  assign b[0].t = 1'b0; assign b[1].t = 1'b1; assign y = b[0].d - b[1].d;\n"
        "endmodule\n";
    struct Case {
        const char *name;
        const char *body;  // of module top (output logic [15:0] y)
        const char *message;
    };
    const Case cases[] = {
        {"array_longer_than_the_instance_array", "ab_if w [0:2] (); leaf u [0:1] (.b(w), .y(y));",
         "width of actual 3 differs from expected width of formal 1 or 2 for port 'b' (VERI-2052)"},
        {"slice_not_a_multiple_of_the_array_formal", "ab_if w [0:3] (); pair p [0:1] (.b(w[0:2]), .y(y));",
         "width of actual 3 differs from expected width of formal 2 or 4 for port 'b' (VERI-2052)"},
        {"slice_longer_than_the_array_formal", "ab_if w [0:3] (); pair p (.b(w[1+:3]), .y(y[7:0]));",
         "width 3 of actual differs from width 2 of formal port 'b' (VERI-1903)"},
        {"slice_against_the_declared_direction", "ab_if w [0:3] (); leaf u [0:1] (.b(w[3:2]), .y(y));",
         "index is always out of bounds for array 'w' (VERI-1056)"},
    };
    ToolDir dir;
    const std::vector<std::vector<std::string>> roads = {{}, {"--set", "hierarchy_tree_based_elaboration=0"}};
    for (size_t road = 0; road < roads.size(); road++) {
        for (const Case &c : cases) {
            const std::string stem = std::string(c.name) + "_" + std::to_string(road);
            const std::string source = dir.File(stem + ".sv");
            WriteFile(source, std::string(units) + "module top (output logic [15:0] y);\n  " + c.body + "\nendmodule\n");
            const std::string net = dir.File(stem + ".v");
            const ToolRun run = RunElaborate(source, "top", net, roads[road]);
            EXPECT_NE(run.status, 0) << stem;
            EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << stem << "\n" << run.out << run.err;
            EXPECT_TRUE(ReadFile(net).empty()) << stem;
        }
    }
}

} // namespace

// An interface port has nothing of its own to float: left out, open or in an empty position
// it is refused on every road (variable usage leaves an instance inside a generate block,
// and '.*', to elaboration), each design once; connected it is clean. A port written after a
// ref port without a direction is an interface port, not a ref port.
TEST(Hdlx2ElaborateInterfacePorts, InterfaceFormalsNeedAnActualOnEveryRoad)
{
    const char kUnits[] =
        "interface pi_if; logic x; modport rd (input x); endinterface\n"
        "module pi_sink (input logic a, pi_if p, output logic o); assign o = a ^ p.x; endmodule\n"
        "module pi_first (pi_if p, input logic a, output logic o); assign o = a & p.x; endmodule\n"
        "module pi_after_ref (ref int r, pi_if.rd p, output logic o); assign o = p.x; endmodule\n";
    struct Case {
        const char *name;
        const char *top;  // the body of "module top (input logic a, output logic o);"
        const char *error;  // empty: clean on every road
        bool var_usage_silent;  // the variable-usage pass leaves it to elaboration
    };
    const Case cases[] = {
        {"left_out", "pi_sink u (.a(a), .o(o));", "formal port 'p' expects a modport or interface instance actual (VERI-1274)",
         false},
        {"open", "pi_if b (); pi_sink u (.a(a), .p(), .o(o));",
         "formal port 'p' expects a modport or interface instance actual (VERI-1274)", false},
        {"empty_position", "pi_sink u (a, , o);", "formal port 'p' expects a modport or interface instance actual (VERI-1274)",
         false},
        {"first_in_its_list_left_out", "pi_first u (.a(a), .o(o));",
         "formal port 'p' expects a modport or interface instance actual (VERI-1274)", false},
        {"after_a_ref_port_left_out", "int r; pi_after_ref u (.r(r), .o(o));",
         "formal port 'p' expects a modport or interface instance actual (VERI-1274)", false},
        {"left_out_inside_a_generate_block", "if (1) begin : g pi_sink u (.a(a), .o(o)); end",
         "formal port 'p' expects a modport or interface instance actual (VERI-1274)", true},
        {"dot_star_finding_no_interface", "pi_sink u (.*);", "'p' is not found for implicit .* port connection (VERI-2367)",
         true},
        {"by_name", "pi_if b (); assign b.x = a; pi_sink u (.a(a), .p(b), .o(o));", "", false},
        {"by_position", "pi_if b (); assign b.x = a; pi_sink u (a, b, o);", "", false},
        {"dot_name", "pi_if p (); assign p.x = a; pi_sink u (.a, .p, .o);", "", false},
        {"dot_star", "pi_if p (); assign p.x = a; pi_sink u (.*);", "", false},
        {"inside_a_generate_block", "pi_if b (); assign b.x = a; if (1) begin : g pi_first u (.p(b), .a(a), .o(o)); end", "",
         false},
        {"after_a_ref_port", "int r; pi_if b (); assign b.x = a; pi_after_ref u (.r(r), .p(b.rd), .o(o));", "", false},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string(kUnits) + "module top (input logic a, output logic o);\n  " + c.top + "\nendmodule\n");
        const bool refused = *c.error != 0;
        const ToolRun runs[] = {RunKernel({"--var-usage", source}), RunKernel({"--elaborate-static", source}),
                                RunElaborate(source, "top", dir.File(std::string(c.name) + ".v")),
                                RunElaborate(source, "top", dir.File(std::string(c.name) + "_units.v"),
                                             {"--set", "hierarchy_tree_based_elaboration=0"})};
        const char *roads[] = {"var-usage", "elaborate-static", "elaborate", "elaborate unit by unit"};
        for (size_t r = 0; r < 4; r++) {
            const std::string text = runs[r].out + runs[r].err;
            const bool silent = !refused || (r == 0 && c.var_usage_silent);
            EXPECT_EQ(runs[r].status, silent ? 0 : 1) << roads[r] << "\n" << text;
            if (silent) {
                EXPECT_EQ(text.find("ERROR"), std::string::npos) << roads[r] << "\n" << text;
                continue;
            }
            EXPECT_EQ(CountOf(text, c.error), 1u) << roads[r] << "\n" << text;
            EXPECT_EQ(CountOf(text, "ERROR"), 1u) << roads[r] << "\n" << text;
        }
    }
}

// Ports written without a direction after an interface port take the direction of the last
// port that had one (the interface port has none), with their own type; the interface port
// itself takes no direction from the ports before it.
TEST(Hdlx2ElaborateInterfacePorts, PortsAroundAnInterfacePortKeepTheirDirections)
{
    const char kSource[] =
        "module dir_sink (output logic [3:0] a, dir_if.rd p, logic [3:0] d, input logic e, dir_if q, logic [1:0] f,\n"
        "                 inout wire w, dir_if.rd r, wire v);\n"
        "  assign a = {4{p.x}}; assign d = {f, q.x, e};\n"
        "endmodule\n"
        "module top (input logic e, input logic [1:0] f, output logic [3:0] a, d, inout wire w, v);\n"
        "  dir_if b (); dir_if c ();\n"
        "  assign b.x = e; assign c.x = ~e;\n"
        "  dir_sink u (.a, .p(b.rd), .d, .e, .q(c), .f, .w, .r(b.rd), .v);\n"
        "endmodule\n"
        // Declared after its users: an unbound type name of a port without a direction is an
        // interface yet to come.
        "interface dir_if; logic x; modport rd (input x); endinterface\n";
    ToolDir dir;
    const std::string source = dir.File("dirs.sv");
    WriteFile(source, kSource);
    const std::string net = dir.File("dirs.v");
    const ToolRun run = RunElaborate(source, "top", net);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string text = ReadFile(net);
    for (const char *line : {"output [3:0]a;", "input \\p.x ;", "output [3:0]d;", "input e;", "input [1:0]f;", "inout w;",
                             "input \\r.x ;", "inout v;"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (const char *line : {"output \\p.x", "inout \\r.x", "inout \\q.x", "output \\q.x"})
        EXPECT_EQ(text.find(line), std::string::npos) << line << "\n" << text;
}
