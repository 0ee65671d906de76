// What units do with the interfaces they are given or instantiate, through `hdlx2 --elaborate`:
// continuous assignments to members through a modport port, tasks, functions and lets of the
// interface called through a port, a modport port or an instance (also one in a generated
// scope), parameters of an interface port or instance sizing declarations of the unit, and
// elements of interface arrays picked by genvars and parameters inside processes. Yosys proves
// each netlist equal to a hand-flattened plain-Verilog model (it cannot read the interfaces)
// and refutes a changed model; the refusals are checked by their text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Design {
    const char *name;
    const char *source;  // the top is "top"
    bool has_state;
    const char *reference;  // the same behaviour in plain Verilog
    const char *mutate_from;  // a change of the reference the netlist must not match
    const char *mutate_to;
};

const Design kDesigns[] = {
    // A unit drives the members of its modport port by continuous assignments, the members
    // typed by a package the interface imports.
    {"member_assigns_through_a_modport_port",
     "package pk; typedef logic [31:0] word_t; endpackage\n"
     "interface mem_if; import pk::*;\n"
     "  logic req, we, gnt, rvalid; word_t addr, wdata, rdata; logic [3:0] be;\n"
     "  modport host (output req, we, addr, wdata, be, input gnt, rvalid, rdata);\n"
     "  modport dev (input req, we, addr, wdata, be, output gnt, rvalid, rdata);\n"
     "endinterface\n"
     "module cache import pk::*; (input logic [1:0] st, input word_t a, input logic w, mem_if.host mem,\n"
     "                            output word_t y);\n"
     "  assign mem.req = st == 2'd1 || st == 2'd2;\n"
     "  assign mem.we = st == 2'd2 && w;\n"
     "  assign mem.addr = st == 2'd1 ? {a[31:4], 4'b0} : a;\n"
     "  assign mem.wdata = ~a;\n"
     "  assign mem.be = '1;\n"
     "  assign y = mem.rvalid ? mem.rdata : '0;\n"
     "endmodule\n"
     "module top (input logic [1:0] st, input logic [31:0] a, input logic w, input logic rv, input logic [31:0] rd,\n"
     "            output logic req, output logic we, output logic [31:0] ad, output logic [31:0] wd,\n"
     "            output logic [3:0] be, output logic [31:0] y);\n"
     "  mem_if m ();\n"
     "  cache u (.st, .a, .w, .mem(m.host), .y);\n"
     "  assign m.rvalid = rv; assign m.rdata = rd; assign m.gnt = 1'b0;\n"
     "  assign req = m.req; assign we = m.we; assign ad = m.addr; assign wd = m.wdata; assign be = m.be;\n"
     "endmodule\n",
     false,
     "module top (input [1:0] st, input [31:0] a, input w, input rv, input [31:0] rd, output req, output we,\n"
     "            output [31:0] ad, output [31:0] wd, output [3:0] be, output [31:0] y);\n"
     "  assign req = st == 2'd1 || st == 2'd2;\n"
     "  assign we = st == 2'd2 && w;\n"
     "  assign ad = st == 2'd1 ? {a[31:4], 4'b0} : a;\n"
     "  assign wd = ~a;\n"
     "  assign be = 4'hf;\n"
     "  assign y = rv ? rd : 32'h0;\n"
     "endmodule\n",
     "{a[31:4], 4'b0}", "{a[31:5], 5'b0}"},
    // Tasks imported through a modport, enabled in a clocked and a combinational process of
    // the unit holding the port (one with an output argument), and the same tasks enabled
    // through a second instance of the interface in the top: each writes its own copy's
    // members.
    {"interface_tasks_through_ports_and_instances",
     "interface mem_if #(parameter int AW = 4) (input logic clk);\n"
     "  logic we; logic [AW-1:0] addr; logic [7:0] wdata; logic [7:0] rdata;\n"
     "  task automatic put(input logic [AW-1:0] a, input logic [7:0] d); we <= 1'b1; addr <= a; wdata <= d; endtask\n"
     "  task automatic idle(); we <= 1'b0; endtask\n"
     "  task automatic get(output logic [7:0] q); q = rdata ^ 8'h0f; endtask\n"
     "  modport host (output we, addr, wdata, input clk, rdata, import put, idle, get);\n"
     "endinterface\n"
     "module host (mem_if.host m, input logic go, input logic [3:0] a, input logic [7:0] d, output logic [7:0] q);\n"
     "  always_ff @(posedge m.clk)\n"
     "    if (go) m.put(a, d); else m.idle();\n"
     "  always_comb m.get(q);\n"
     "endmodule\n"
     "module top (input logic clk, input logic go, input logic [3:0] a, input logic [7:0] d, input logic [7:0] r,\n"
     "            output logic we, output logic [3:0] ad, output logic [7:0] wd, output logic [7:0] q,\n"
     "            output logic [7:0] q2, output logic [7:0] vd);\n"
     "  mem_if u (.clk);\n"
     "  mem_if v (.clk);\n"
     "  host h (.m(u.host), .go, .a, .d, .q);\n"
     "  assign u.rdata = r;\n"
     "  assign v.rdata = ~r;\n"
     "  assign we = u.we; assign ad = u.addr; assign wd = u.wdata; assign vd = v.wdata;\n"
     "  always_comb v.get(q2);\n"
     "  always_ff @(posedge clk) v.put(a, ~d);\n"
     "endmodule\n",
     true,
     "module top (input clk, input go, input [3:0] a, input [7:0] d, input [7:0] r, output reg we,\n"
     "            output reg [3:0] ad, output reg [7:0] wd, output [7:0] q, output [7:0] q2, output reg [7:0] vd);\n"
     "  always @(posedge clk) begin\n"
     "    if (go) begin we <= 1'b1; ad <= a; wd <= d; end else we <= 1'b0;\n"
     "    vd <= ~d;\n"
     "  end\n"
     "  assign q = r ^ 8'h0f;\n"
     "  assign q2 = ~r ^ 8'h0f;\n"
     "endmodule\n",
     "vd <= ~d;", "vd <= d;"},
    // A task writing members with blocking assignments after the process's defaults, and a
    // function of the interface read through the instance.
    {"task_after_defaults_and_a_function_through_the_instance",
     "interface mem_if #(parameter int AW = 8) (input logic clk);\n"
     "  logic we; logic [AW-1:0] addr; logic [31:0] wdata;\n"
     "  task automatic write(input logic [AW-1:0] a, input logic [31:0] d); we = 1'b1; addr = a; wdata = d; endtask\n"
     "  function automatic logic busy(); return we; endfunction\n"
     "  modport host (output we, addr, wdata, input clk, import write, import function logic busy());\n"
     "endinterface\n"
     "module host (mem_if.host m, input logic go, input logic [7:0] a, input logic [31:0] d);\n"
     "  always_comb begin\n"
     "    m.we = 1'b0; m.addr = '0; m.wdata = '0;\n"
     "    if (go) m.write(a, d);\n"
     "  end\n"
     "endmodule\n"
     "module top (input logic clk, input logic go, input logic [7:0] a, input logic [31:0] d, output logic we,\n"
     "            output logic [7:0] ad, output logic [31:0] wd, output logic b);\n"
     "  mem_if u (.clk);\n"
     "  host h (.m(u.host), .go, .a, .d);\n"
     "  assign we = u.we; assign ad = u.addr; assign wd = u.wdata; assign b = !u.busy();\n"
     "endmodule\n",
     false,
     "module top (input clk, input go, input [7:0] a, input [31:0] d, output we, output [7:0] ad, output [31:0] wd,\n"
     "            output b);\n"
     "  assign we = go;\n"
     "  assign ad = go ? a : 8'h0;\n"
     "  assign wd = go ? d : 32'h0;\n"
     "  assign b = !go;\n"
     "endmodule\n",
     "go ? a : 8'h0", "go ? a : 8'h1"},
    // A function of interface instances in the iterations of a generate loop, called by names
    // from outside the loop.
    {"functions_of_instances_in_generated_scopes",
     "interface p_if #(parameter int W = 8) (input logic clk);\n"
     "  logic [W-1:0] data; logic valid;\n"
     "  function automatic logic [W-1:0] peek(); return valid ? data : '0; endfunction\n"
     "  modport dst (input data, valid, import peek);\n"
     "endinterface\n"
     "module top (input logic clk, input logic [7:0] d, input logic [1:0] v, output logic [7:0] y0,\n"
     "            output logic [7:0] y1);\n"
     "  for (genvar p = 0; p < 2; p++) begin : g_port\n"
     "    p_if #(.W(8)) bus (.clk);\n"
     "    assign bus.data = d ^ 8'(p + 4);\n"
     "    assign bus.valid = v[p];\n"
     "  end\n"
     "  assign y0 = g_port[0].bus.peek();\n"
     "  assign y1 = g_port[1].bus.peek();\n"
     "endmodule\n",
     false,
     "module top (input clk, input [7:0] d, input [1:0] v, output [7:0] y0, output [7:0] y1);\n"
     "  assign y0 = v[0] ? d ^ 8'd4 : 8'h0;\n"
     "  assign y1 = v[1] ? d ^ 8'd5 : 8'h0;\n"
     "endmodule\n",
     "d ^ 8'd5", "d ^ 8'd4"},
    // Parameters of an interface instance (a value and a type) size declarations of the unit
    // made before the instance, and of the unit given the instance as a port.
    {"instance_and_port_parameters_size_declarations",
     "interface w_if #(parameter int W = 8, parameter type T = logic [3:0]) ();\n"
     "  logic [W-1:0] d; T t;\n"
     "endinterface\n"
     "module sub (w_if m, output logic [15:0] y);\n"
     "  logic [m.W-1:0] loc;\n"
     "  logic [$bits(m.t)-1:0] tt;\n"
     "  assign loc = m.d; assign tt = m.t;\n"
     "  assign y = {tt, loc};\n"
     "endmodule\n"
     "module top (input logic [9:0] a, input logic [5:0] b, output logic [15:0] y, output logic [15:0] z);\n"
     "  logic [u.W-1:0] x;\n"
     "  w_if #(.W(10), .T(logic [5:0])) u ();\n"
     "  assign u.d = a; assign u.t = b;\n"
     "  assign x = u.d;\n"
     "  sub s (.m(u), .y(y));\n"
     "  assign z = {x, u.t};\n"
     "endmodule\n",
     false,
     "module top (input [9:0] a, input [5:0] b, output [15:0] y, output [15:0] z);\n"
     "  assign y = {b, a};\n"
     "  assign z = {a, b};\n"
     "endmodule\n",
     "{b, a}", "{a, b}"},
    // Localparams, typedefs, memories and a generate condition of the unit from an instance's
    // parameters, before the instance; and from the elements of an interface array port.
    {"localparams_types_and_conditions_from_interface_parameters",
     "interface w_if #(parameter int W = 8, parameter int D = 2) ();\n"
     "  logic [W-1:0] d [D];\n"
     "endinterface\n"
     "module sub (w_if m [2], output logic [15:0] y);\n"
     "  localparam int LW = m[0].W;\n"
     "  logic [LW-1:0] loc;\n"
     "  if (m[1].W > 4) begin : g\n"
     "    logic [m[1].W-1:0] t;\n"
     "    assign t = m[1].d[1];\n"
     "  end\n"
     "  assign loc = m[0].d[0];\n"
     "  assign y = {loc, g.t};\n"
     "endmodule\n"
     "module top (input logic [15:0] a, output logic [15:0] y, output logic [3:0] z, output logic [31:0] q,\n"
     "            output logic [15:0] s);\n"
     "  localparam int K = u.W / 2;\n"
     "  typedef logic [u.W-1:0] word_t;\n"
     "  word_t x;\n"
     "  logic [K-1:0] h;\n"
     "  logic [u.W-1:0] mem [u.D];\n"
     "  if (u.W == 16) begin : g\n"
     "    assign z = 4'h9;\n"
     "  end else begin : g\n"
     "    assign z = 4'h3;\n"
     "  end\n"
     "  w_if #(.W(16), .D(4)) u ();\n"
     "  w_if #(.W(8), .D(2)) e [2] ();\n"
     "  assign u.d[0] = a; assign u.d[1] = ~a; assign u.d[2] = a ^ 16'h00ff; assign u.d[3] = '0;\n"
     "  assign e[0].d[0] = a[7:0]; assign e[0].d[1] = '0; assign e[1].d[0] = '0; assign e[1].d[1] = a[15:8];\n"
     "  assign x = u.d[1];\n"
     "  assign h = x[K-1:0];\n"
     "  assign y = {h, h};\n"
     "  always_comb for (int i = 0; i < u.D; i++) mem[i] = u.d[i];\n"
     "  assign q = {mem[2], mem[0]};\n"
     "  sub v (.m(e), .y(s));\n"
     "endmodule\n",
     false,
     "module top (input [15:0] a, output [15:0] y, output [3:0] z, output [31:0] q, output [15:0] s);\n"
     "  assign y = {~a[7:0], ~a[7:0]};\n"
     "  assign z = 4'h9;\n"
     "  assign q = {a ^ 16'h00ff, a};\n"
     "  assign s = {a[7:0], a[15:8]};\n"
     "endmodule\n",
     "{a[7:0], a[15:8]}", "{a[15:8], a[7:0]}"},
    // Parameters of interface instances named before the instances: of a unit-level
    // instance from a generated scope, of an instance of a loop iteration from its own
    // iteration, of elements of arrays of one and two dimensions; in declarations, localparams,
    // a generate condition and $bits.
    {"parameters_of_instances_named_before_them",
     "interface w_if #(parameter int W = 8) ();\n"
     "  logic [W-1:0] d;\n"
     "endinterface\n"
     "module top (input logic [11:0] a, output logic [11:0] y, output logic [3:0] z, output logic [5:0] q,\n"
     "            output logic [11:0] c, output logic [15:0] r, output logic [3:0] s);\n"
     "  logic [u[1].W-1:0] x;\n"
     "  localparam int K = u[1].W;\n"
     "  logic [w[1][0].W-1:0] x2;\n"
     "  if (1) begin : g\n"
     "    logic [v.W-1:0] m;\n"
     "    assign m = a[11:5];\n"
     "    assign z = m;\n"
     "  end\n"
     "  for (genvar k = 0; k < 2; k++) begin : h\n"
     "    logic [t.W-1:0] n;\n"
     "    w_if #(.W(3 * (k + 1))) t ();\n"
     "    assign t.d = a[3 * (k + 1) - 1:0];\n"
     "    assign n = t.d;\n"
     "  end\n"
     "  if (u[0].W == 12) begin : b\n"
     "    assign s = 4'h9;\n"
     "  end else begin : b\n"
     "    assign s = 4'h3;\n"
     "  end\n"
     "  assign r = {$bits(u[1].d) == 12 ? 8'd1 : 8'd0, K[7:0]};\n"
     "  w_if #(.W(12)) u [2] ();\n"
     "  w_if #(.W(4)) v ();\n"
     "  w_if #(.W(5)) w [2][2] ();\n"
     "  assign u[1].d = a;\n"
     "  assign x = ~u[1].d;\n"
     "  assign y = x;\n"
     "  assign q = h[1].n;\n"
     "  assign x2 = a;\n"
     "  assign c = x2;\n"
     "endmodule\n",
     false,
     "module top (input [11:0] a, output [11:0] y, output [3:0] z, output [5:0] q, output [11:0] c,\n"
     "            output [15:0] r, output [3:0] s);\n"
     "  assign y = ~a;\n"
     "  assign z = a[8:5];\n"
     "  assign q = a[5:0];\n"
     "  assign c = {7'b0, a[4:0]};\n"
     "  assign r = {8'd1, 8'd12};\n"
     "  assign s = 4'h9;\n"
     "endmodule\n",
     "{7'b0, a[4:0]}", "{4'b0, a[7:0]}"},
    // An interface analysed after the unit (names into it are not bound at analysis):
    // parameters of its instances without values (the declared ones) and with values, of a
    // single instance and of an array element, named before the instances, size declarations
    // and a localparam.
    {"parameters_of_an_interface_analysed_after_the_unit",
     "module top (input logic [11:0] a, output logic [11:0] y, output logic [11:0] z, output logic [3:0] q);\n"
     "  logic [u.W-1:0] x;\n"
     "  logic [e[1].W-1:0] x2;\n"
     "  localparam int K = v.W;\n"
     "  logic [K-1:0] x3;\n"
     "  w_if u ();\n"
     "  w_if e [2] ();\n"
     "  w_if #(.W(4)) v ();\n"
     "  assign x = a;\n  assign y = x;\n"
     "  assign x2 = ~a;\n  assign z = x2;\n"
     "  assign x3 = a;\n  assign q = x3;\n"
     "endmodule\n"
     "interface w_if #(parameter int W = 6) ();\n"
     "  logic [W-1:0] d;\n"
     "endinterface\n",
     false,
     "module top (input [11:0] a, output [11:0] y, output [11:0] z, output [3:0] q);\n"
     "  assign y = {6'b0, a[5:0]};\n"
     "  assign z = {6'b0, ~a[5:0]};\n"
     "  assign q = a[3:0];\n"
     "endmodule\n",
     "{6'b0, a[5:0]}", "{4'b0, a[7:0]}"},
    // Elements of an interface array picked inside processes by expressions of genvars and
    // parameters, written and read, in the unit and in a unit given the whole array.
    {"interface_array_elements_picked_in_processes",
     "interface p_if (input logic clk);\n"
     "  logic [7:0] data; logic valid;\n"
     "  modport dst (input data, valid);\n"
     "endinterface\n"
     "module rd (p_if.dst m [4], output logic [7:0] y);\n"
     "  for (genvar k = 0; k < 4; k++) begin : g\n"
     "    logic [7:0] t;\n"
     "    always_comb t = m[3 - k].valid ? m[3 - k].data : 8'h0;\n"
     "  end\n"
     "  assign y = g[0].t ^ g[1].t ^ g[2].t ^ {g[3].t[3:0], g[3].t[7:4]};\n"
     "endmodule\n"
     "module top #(parameter int P = 1) (input logic clk, input logic [7:0] d, output logic [7:0] y,\n"
     "                                   output logic [7:0] z, output logic [7:0] w);\n"
     "  p_if ifs [4] (.clk);\n"
     "  for (genvar k = 0; k < 4; k++) begin : g\n"
     "    always_comb begin\n"
     "      ifs[k].data = d + 8'(k);\n"
     "      ifs[k].valid = d[k];\n"
     "    end\n"
     "  end\n"
     "  assign z = ifs[P + 1].data;\n"
     "  rd r (.m(ifs), .y(y));\n"
     "  always_comb w = ifs[P].data & {8{ifs[P * 2].valid}};\n"
     "endmodule\n",
     false,
     "module top (input clk, input [7:0] d, output [7:0] y, output [7:0] z, output [7:0] w);\n"
     "  wire [7:0] t0 = d[3] ? d + 8'd3 : 8'h0;\n"
     "  wire [7:0] t1 = d[2] ? d + 8'd2 : 8'h0;\n"
     "  wire [7:0] t2 = d[1] ? d + 8'd1 : 8'h0;\n"
     "  wire [7:0] t3 = d[0] ? d : 8'h0;\n"
     "  assign y = t0 ^ t1 ^ t2 ^ {t3[3:0], t3[7:4]};\n"
     "  assign z = d + 8'd2;\n"
     "  assign w = (d + 8'd1) & {8{d[2]}};\n"
     "endmodule\n",
     "wire [7:0] t3 = d[0] ? d : 8'h0;", "wire [7:0] t3 = d[1] ? d : 8'h0;"},
    // A unit assigns a member its modport declares an input (the interface's only driver of
    // it): the member is an output of the unit, read by the instantiating unit and by the unit
    // itself, for each element of an interface array given element by element in a loop.
    {"member_of_an_input_modport_assigned_by_the_unit",
     "interface irq_if #(parameter int NSRC = 4) ();\n"
     "  logic [NSRC:1] pending; logic eip;\n"
     "  modport ctrl (output eip, input pending);\n"
     "endinterface\n"
     "module tgt #(parameter int NSRC = 4) (input logic [NSRC:1] ip, input logic [NSRC:1] ie, irq_if.ctrl irq);\n"
     "  assign irq.pending = ip & ie;\n"
     "  assign irq.eip = ^irq.pending;\n"
     "endmodule\n"
     "module top (input logic [4:1] ip, input logic [4:1] ie, output logic [1:0] e, output logic [4:1] p0,\n"
     "            output logic [4:1] p1);\n"
     "  irq_if #(.NSRC(4)) irqs [2] ();\n"
     "  for (genvar t = 0; t < 2; t++) begin : g\n"
     "    tgt #(.NSRC(4)) u (.ip, .ie(ie ^ 4'(t + 2)), .irq(irqs[t].ctrl));\n"
     "    assign e[t] = irqs[t].eip;\n"
     "  end\n"
     "  assign p0 = irqs[0].pending; assign p1 = irqs[1].pending;\n"
     "endmodule\n",
     false,
     "module top (input [4:1] ip, input [4:1] ie, output [1:0] e, output [4:1] p0, output [4:1] p1);\n"
     "  assign p0 = ip & (ie ^ 4'd2);\n"
     "  assign p1 = ip & (ie ^ 4'd3);\n"
     "  assign e = {^p1, ^p0};\n"
     "endmodule\n",
     "ie ^ 4'd3", "ie ^ 4'd2"},
    // Variable selects inside the members of interface-array elements (a bit of a vector, a
    // word of a memory member), written in a process and read there and through a port array.
    {"variable_selects_in_members_of_array_elements",
     "interface p_if (input logic clk);\n"
     "  logic [7:0] data; logic [3:0] mem [4];\n"
     "  modport dst (input data, mem);\n"
     "endinterface\n"
     "module rd (p_if.dst m [2], input logic [2:0] i, input logic [1:0] j, output logic y, output logic [3:0] w);\n"
     "  assign y = m[1].data[i ^ 3'd1];\n"
     "  always_comb w = m[0].mem[j];\n"
     "endmodule\n"
     "module top (input logic clk, input logic [2:0] i, input logic [1:0] j, input logic [7:0] d, input logic [3:0] e,\n"
     "            output logic y, output logic [3:0] w, output logic y2, output logic [7:0] o);\n"
     "  p_if ifs [2] (.clk);\n"
     "  always_comb begin\n"
     "    ifs[0].data = d;\n"
     "    ifs[1].data = d ^ 8'h55;\n"
     "    ifs[1].data[i] = 1'b1;\n"
     "    for (int k = 0; k < 4; k++) ifs[0].mem[k] = e + 4'(k);\n"
     "    for (int k = 0; k < 4; k++) ifs[1].mem[k] = '0;\n"
     "    ifs[1].mem[j] = e;\n"
     "  end\n"
     "  rd r (.m(ifs), .i, .j, .y, .w);\n"
     "  assign y2 = ifs[0].data[i];\n"
     "  assign o = {ifs[1].mem[j], ifs[1].data[3:0]};\n"
     "endmodule\n",
     false,
     "module top (input clk, input [2:0] i, input [1:0] j, input [7:0] d, input [3:0] e, output y, output [3:0] w,\n"
     "            output y2, output [7:0] o);\n"
     "  wire [7:0] d1 = (d ^ 8'h55) | (8'd1 << i);\n"
     "  assign y = d1[i ^ 3'd1];\n"
     "  assign w = e + {2'b0, j};\n"
     "  assign y2 = d[i];\n"
     "  assign o = {e, d1[3:0]};\n"
     "endmodule\n",
     "assign y2 = d[i];", "assign y2 = d[i ^ 3'd1];"},
    // Tasks and functions through elements of interface arrays: a task enabled through a
    // generic port given an element or its modport, functions through the elements of a
    // port array and of the instance array itself.
    {"subprograms_through_interface_array_elements",
     "interface p_if (input logic clk);\n"
     "  logic [7:0] data; logic v;\n"
     "  function automatic logic [7:0] peek(); return v ? data : 8'h0; endfunction\n"
     "  task automatic put(input logic [7:0] x); data = x; v = x != 8'h0; endtask\n"
     "  modport dst (input data, v, import peek);\n"
     "  modport src (output data, v, import put);\n"
     "endinterface\n"
     "module rd (p_if.dst m [2], output logic [7:0] y);\n"
     "  logic [7:0] p0;\n"
     "  assign p0 = m[0].peek();\n"
     "  assign y = m[1].peek() ^ {p0[3:0], p0[7:4]};\n"
     "endmodule\n"
     "module wr (interface b, input logic [7:0] x);\n"
     "  always_comb b.put(x);\n"
     "endmodule\n"
     "module top (input logic clk, input logic [7:0] d, input logic [7:0] e, output logic [7:0] y, output logic [7:0] z);\n"
     "  p_if ifs [2] (.clk);\n"
     "  wr w0 (.b(ifs[0].src), .x(d));\n"
     "  wr w1 (.b(ifs[1]), .x(e));\n"
     "  rd r (.m(ifs), .y);\n"
     "  assign z = ifs[1].peek() - ifs[0].peek();\n"
     "endmodule\n",
     false,
     "module top (input clk, input [7:0] d, input [7:0] e, output [7:0] y, output [7:0] z);\n"
     "  assign y = e ^ {d[3:0], d[7:4]};\n"
     "  assign z = e - d;\n"
     "endmodule\n",
     "e - d", "d - e"},
    // Methods imported through a modport write and read members the modport does not list:
    // the port takes the whole interface.
    {"methods_reach_members_outside_the_modport",
     "interface p_if ();\n"
     "  logic [7:0] data; logic v;\n"
     "  task automatic put(input logic [7:0] x); data = x; v = x[0]; endtask\n"
     "  function automatic logic [7:0] get(); return data ^ 8'h3c; endfunction\n"
     "  modport src (output v, import put);\n"
     "  modport dst (input v, import get);\n"
     "endinterface\n"
     "module wr (p_if.src b, input logic [7:0] x); always_comb b.put(x); endmodule\n"
     "module rd (p_if.dst b, output logic [7:0] y); assign y = b.v ? b.get() : 8'h0; endmodule\n"
     "module top (input logic [7:0] d, output logic [7:0] y, output logic [7:0] z, output logic v);\n"
     "  p_if i (); wr w (.b(i), .x(d)); rd r (.b(i), .y(z)); assign y = i.data; assign v = i.v;\n"
     "endmodule\n",
     false,
     "module top (input [7:0] d, output [7:0] y, output [7:0] z, output v);\n"
     "  assign y = d;\n"
     "  assign v = d[0];\n"
     "  assign z = d[0] ? d ^ 8'h3c : 8'h0;\n"
     "endmodule\n",
     "d ^ 8'h3c", "d ^ 8'h3d"},
    // A member that only an interface task called by an initial construct sets holds the
    // task's value (the interface's copy is gone before the unit's pending values are tied).
    {"member_set_by_a_task_in_an_initial_construct",
     "interface cnt_if;\n"
     "  logic [3:0] v;\n"
     "  task automatic set(input logic [3:0] x); v = x; endtask\n"
     "endinterface\n"
     "module top (input logic [3:0] a, output logic [3:0] y);\n"
     "  cnt_if b ();\n"
     "  initial b.set(4'd5);\n"
     "  assign y = b.v ^ a;\n"
     "endmodule\n",
     false,
     "module top (input [3:0] a, output [3:0] y);\n"
     "  assign y = a ^ 4'd5;\n"
     "endmodule\n",
     "a ^ 4'd5", "a ^ 4'd4"},
    // A unit reaching through its modport port into an interface instance the interface
    // holds takes the whole interface: it reads and drives the inner instance's members.
    {"modport_port_reaching_an_inner_instance",
     "interface lane_if; logic [3:0] x; logic [3:0] y; endinterface\n"
     "interface hub_if;\n"
     "  logic [3:0] a, b;\n"
     "  lane_if n ();\n"
     "  modport mp (input a, output b);\n"
     "endinterface\n"
     "module cons (hub_if.mp p, output logic [3:0] o);\n"
     "  assign p.b = p.a + 4'd1;\n"
     "  assign o = p.n.x ^ p.a;\n"
     "  assign p.n.y = p.n.x & p.a;\n"
     "endmodule\n"
     "module top (input logic [3:0] d, input logic [3:0] e, output logic [3:0] y, output logic [3:0] z,\n"
     "            output logic [3:0] w);\n"
     "  hub_if i ();\n"
     "  assign i.a = d; assign i.n.x = e;\n"
     "  cons u (.p(i), .o(z));\n"
     "  assign y = i.b; assign w = i.n.y;\n"
     "endmodule\n",
     false,
     "module top (input [3:0] d, input [3:0] e, output [3:0] y, output [3:0] z, output [3:0] w);\n"
     "  assign y = d + 4'd1;\n"
     "  assign z = e ^ d;\n"
     "  assign w = e & d;\n"
     "endmodule\n",
     "assign w = e & d;", "assign w = e | d;"},
    // A let of the interface called through a port and through the instance (the let was
    // taken for a member and refused as a declaration).
    {"let_called_through_a_port_and_an_instance",
     "interface ops_if; logic [3:0] a, b; let mix(x, y) = (x & y) ^ {y[1:0], x[3:2]}; endinterface\n"
     "module use_ops (ops_if p, output logic [3:0] y); assign y = p.mix(p.a, p.b); endmodule\n"
     "module top (input logic [3:0] a, input logic [3:0] b, output logic [3:0] y, output logic [3:0] z);\n"
     "  ops_if i (); assign i.a = a; assign i.b = b; use_ops u (.p(i), .y(y)); assign z = i.mix(b, a);\n"
     "endmodule\n",
     false,
     "module top (input [3:0] a, input [3:0] b, output [3:0] y, output [3:0] z);\n"
     "  assign y = (a & b) ^ {b[1:0], a[3:2]};\n"
     "  assign z = (b & a) ^ {a[1:0], b[3:2]};\n"
     "endmodule\n",
     "z = (b & a)", "z = (b | a)"},
    // Array queries of an interface port array and of an instance array give their declared
    // bounds (they were refused as expressions not built).
    {"array_queries_of_interface_arrays",
     "interface q_if; logic [1:0] v; endinterface\n"
     "module qs #(parameter int K = 1) (q_if p [2:K+4], input logic [7:0] a, output logic [7:0] y);\n"
     "  assign y = a + 8'($size(p)) + 8'($left(p) << 4) - 8'($high(p, 1)) + 8'($increment(p));\n"
     "endmodule\n"
     "module top (input logic [7:0] a, output logic [7:0] y, output logic [7:0] z);\n"
     "  q_if i [2:6] (); qs #(.K(2)) u (.p(i), .a, .y);\n"
     "  assign z = a ^ 8'($size(i) * 16 + $low(i) + $right(i));\n"
     "endmodule\n",
     false,
     "module top (input [7:0] a, output [7:0] y, output [7:0] z);\n"
     "  assign y = a + 8'd5 + 8'd32 - 8'd6 + 8'hff;\n"
     "  assign z = a ^ 8'd88;\n"
     "endmodule\n",
     "8'd88", "8'd87"},
};

TEST(Hdlx2ElaborateInterfaceItems, DesignsProvenAndChangedModelsRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const auto &d : kDesigns) {
        designs.push_back({d.name, d.source, d.reference, d.has_state});
        changes.push_back({d.mutate_from, d.mutate_to});
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// The ports a modport gives when the unit assigns one of its inputs, and the messages of what
// cannot be built: each source written, elaborated and checked on its own.
TEST(Hdlx2ElaborateInterfaceItems, PortsAndMessages)
{
    const char irq[] =
        "interface irq_if ();\n"
        "  logic [2:1] pending; logic eip;\n"
        "  modport ctrl (output eip, input pending);\n"
        "endinterface\n";
    struct Case {
        const char *name;
        const char *source;  // after irq
        std::vector<std::string> expect;  // texts of the netlist and the messages
        std::vector<std::string> absent;
        bool fails;
    };
    const Case cases[] = {
        {"assigned_input_member_is_an_output",
         "module tgt (input logic [2:1] ip, irq_if.ctrl irq);\n"
         "  assign irq.pending = ip;\n"
         "  assign irq.eip = |irq.pending;\n"
         "endmodule\n"
         "module top (input logic [2:1] ip, output logic e, output logic [2:1] p);\n"
         "  irq_if i (); tgt u (.ip, .irq(i.ctrl)); assign e = i.eip; assign p = i.pending;\n"
         "endmodule\n",
         {"(6): WARNING: assignment to input 'irq.pending' (VERI-1214)", "output [2:1]\\irq.pending ;",
          "output \\irq.eip ;"},
         {"VDB-1000", "input [2:1]\\irq.pending"}, false},
        // Written in a process, through an element of an array of ports.
        {"input_member_of_a_port_element_written_in_a_process",
         "module tgt (input logic clk, input logic [2:1] ip, irq_if.ctrl irq [2]);\n"
         "  always_ff @(posedge clk) irq[1].pending <= ip;\n"
         "  assign irq[0].pending = ~ip;\n"
         "  assign irq[0].eip = 1'b0; assign irq[1].eip = 1'b1;\n"
         "endmodule\n"
         "module top (input logic clk, input logic [2:1] ip, output logic [2:1] p, output logic [2:1] q);\n"
         "  irq_if i [2] (); tgt u (.clk, .ip, .irq(i)); assign p = i[0].pending; assign q = i[1].pending;\n"
         "endmodule\n",
         {"WARNING: assignment to input 'irq[1].pending' (VERI-1214)", "output [2:1]\\irq[0].pending ;",
          "output [2:1]\\irq[1].pending ;"},
         {"VDB-1000"}, false},
        // Assigned by a task of the interface the unit enables through the port (the task
        // enabling another).
        {"input_member_assigned_by_an_interface_task",
         "interface p_if ();\n"
         "  logic [7:0] data; logic v;\n"
         "  task automatic put(input logic [7:0] x); data = x; v = 1'b1; endtask\n"
         "  task automatic put2(input logic [7:0] x); put(x ^ 8'hff); endtask\n"
         "  modport src (input data, output v, import put, put2);\n"
         "endinterface\n"
         "module wr (p_if.src b, input logic [7:0] x); always_comb b.put2(x); endmodule\n"
         "module top (input logic [7:0] d, output logic [7:0] y); p_if i (); wr w (.b(i), .x(d)); assign y = i.data;\n"
         "endmodule\n",
         {"(11): WARNING: assignment to input 'b.data' (VERI-1214)", "output [7:0]\\b.data ;"},
         {"VDB-1003", "input [7:0]\\b.data"}, false},
        // A modport with methods gives the whole interface, its own members keeping their
        // directions.
        {"modport_with_a_method_takes_the_whole_interface",
         "interface p_if ();\n"
         "  logic [7:0] data; logic v;\n"
         "  task automatic put(input logic [7:0] x); data = x; endtask\n"
         "  modport src (output v, import put);\n"
         "endinterface\n"
         "module wr (p_if.src b, input logic [7:0] x); always_comb b.put(x); assign b.v = 1'b1; endmodule\n"
         "module top (input logic [7:0] d, output logic [7:0] y); p_if i (); wr w (.b(i), .x(d)); assign y = i.data;\n"
         "endmodule\n",
         {"(10): WARNING: modport 'src' contains interface method; using full interface (VERI-1840)",
          "(8): INFO: 'src' is declared here (VERI-1310)", "output \\b.v ;", "output [7:0]\\b.data ;"},
         {"inout"}, false},
        // A name through a modport port that reaches an instance the interface holds goes
        // outside the modport: the whole interface, the modport's members analysed as for a
        // port without one; a modport port naming only its own members keeps the modport.
        {"modport_port_reaching_an_inner_instance_takes_the_whole_interface",
         "interface lane_if; logic [3:0] x; endinterface\n"
         "interface hub_if; logic [3:0] a, b, c; lane_if n (); modport mp (input a, output b); endinterface\n"
         "module cons (hub_if.mp p, output logic [3:0] o); assign p.b = p.a; assign o = p.n.x; endmodule\n"
         "module plain (hub_if.mp p); assign p.b = ~p.a; endmodule\n"
         "module top (input logic [3:0] d, output logic [3:0] y, output logic [3:0] z, output logic [3:0] v);\n"
         "  hub_if i (); hub_if j (); assign i.a = d; assign i.n.x = ~d; assign j.a = d;\n"
         "  cons u (.p(i), .o(z)); plain q (.p(j)); assign y = i.b; assign v = j.b;\n"
         "endmodule\n",
         {"(7): WARNING: module refers to objects outside modport 'mp' via port 'p'; using full interface (VERI-2574)",
          "module cons (\\p.a , \\p.b , \\p.c , \\p.n.x , o);", "input [3:0]\\p.a ;", "output [3:0]\\p.b ;",
          "inout [3:0]\\p.n.x ;", "module plain (\\p.a , \\p.b );"},
         {"VERI-1333", "(8): WARNING: module refers"}, false},
        // The members such a modport does not list: the unit's clock (the interface's own
        // input) and a member it never names are inputs, one a task it enables assigns an
        // output; every member of a port the unit passes on whole to an instance stays inout
        // (the instance may drive it), and so does one a function of the interface assigns.
        // A port without a modport takes the same rules for every member.
        {"members_outside_a_method_modport",
         "interface c_if (input logic clk);\n"
         "  logic [3:0] d; logic v; logic [3:0] spare; logic [3:0] last; logic [3:0] seen;\n"
         "  function automatic logic [3:0] inc(input logic [3:0] x); seen = x; return x + 4'd1; endfunction\n"
         "  task automatic note(input logic [3:0] x); last = x; endtask\n"
         "  modport src (output d, import inc, note);\n"
         "endinterface\n"
         "module pass (c_if q); assign q.v = 1'b1; endmodule\n"
         "module prod (c_if.src p, input logic ck, input logic [3:0] a);\n"
         "  always_ff @(posedge ck) p.d <= a;\n"
         "  always_comb p.note(a);\n"
         "endmodule\n"
         "module prod2 (c_if.src p, input logic [3:0] a);\n"
         "  assign p.d = a; pass s (.q(p));\n"
         "endmodule\n"
         "module top (input logic clk, input logic [3:0] a, output logic [3:0] y, output logic [3:0] z);\n"
         "  c_if b (.clk); c_if e (.clk); prod u (.p(b), .ck(clk), .a); prod2 w (.p(e), .a);\n"
         "  assign y = b.d ^ b.last; assign z = e.d;\n"
         "endmodule\n",
         {"module prod (", "input \\p.clk ;", "input \\p.v ;", "input [3:0]\\p.spare ;", "output [3:0]\\p.last ;",
          "inout [3:0]\\p.seen ;", "module prod2 (", "inout \\p.clk ;", "inout \\p.v ;",
          "module pass (", "input \\q.clk ;", "output \\q.v ;", "input [3:0]\\q.d ;"},
         {}, false},
        // Elements picked by a genvar in a loop: every element's member is an output.
        {"input_member_of_port_elements_written_in_a_loop",
         "module tgt (input logic [2:1] ip, irq_if.ctrl irq [3]);\n"
         "  for (genvar k = 0; k < 3; k++) begin : g\n"
         "    assign irq[k].pending = ip ^ 2'(k); assign irq[k].eip = 1'b0;\n"
         "  end\n"
         "endmodule\n"
         "module top (input logic [2:1] ip, output logic [2:1] p, output logic [2:1] q);\n"
         "  irq_if i [3] (); tgt u (.ip, .irq(i)); assign p = i[0].pending; assign q = i[2].pending;\n"
         "endmodule\n",
         {"output [2:1]\\irq[0].pending ;", "output [2:1]\\irq[1].pending ;", "output [2:1]\\irq[2].pending ;"},
         {"VDB-1000", "input [2:1]\\irq["}, false},
        {"input_member_only_read_stays_an_input",
         "module tgt (irq_if.ctrl irq);\n"
         "  assign irq.eip = |irq.pending;\n"
         "endmodule\n"
         "module top (input logic [2:1] ip, output logic e);\n"
         "  irq_if i (); tgt u (.irq(i.ctrl)); assign i.pending = ip; assign e = i.eip;\n"
         "endmodule\n",
         {"input [2:1]\\irq.pending ;"}, {"VERI-1214"}, false},
        // Names through a port of an interface the library does not hold add nothing to the
        // port's error.
        {"names_through_a_port_of_an_unknown_interface",
         "module cache (input logic clk, input logic [1:0] st, nosuch_if.host mem, output logic [7:0] y);\n"
         "  assign mem.req = st == 2'd1;\n"
         "  always_ff @(posedge clk) mem.addr <= {6'b0, st};\n"
         "  assign y = mem.rvalid ? mem.rdata : '0;\n"
         "endmodule\n"
         "module top (input logic clk, input logic [1:0] st, output logic [7:0] y);\n"
         "  nosuch_if m (); cache u (.clk, .st, .mem(m.host), .y);\n"
         "endmodule\n",
         {"(5): ERROR: 'nosuch_if' is an unknown type (VERI-1556)"}, {"VERI-1333"}, true},
        // Connections of interface ports to what they cannot take.
        {"modport_port_passed_on_to_another_modport",
         "interface two_if (); logic a; modport m (output a); modport n (input a); endinterface\n"
         "module sink (two_if.n p, output logic y); assign y = p.a; endmodule\n"
         "module mid (two_if.m q, output logic y); assign q.a = 1'b1; sink s (.p(q), .y(y)); endmodule\n"
         "module top (output logic y); two_if t (); mid u (.q(t.m), .y(y));\nendmodule\n",
         {"(6): ERROR: formal port 'p' of type 'n' does not match with actual type 'm' (VERI-1276)"}, {"VERI-1333"},
         true},
        {"modport_selected_at_the_connection",
         "interface two_if (); logic a; modport m (output a); modport n (input a); endinterface\n"
         "module sink (two_if.n p, output logic y); assign y = p.a; endmodule\n"
         "module top (output logic y); two_if t (); assign t.a = 1'b0; sink s (.p(t.m), .y(y));\nendmodule\n",
         {"(6): ERROR: formal port 'p' of type 'n' does not match with actual type 'm' (VERI-1276)"}, {"VERI-1333"},
         true},
        {"interface_of_another_name",
         "interface two_if (); logic a; endinterface\n"
         "module sink (irq_if p, output logic y); assign y = p.eip; endmodule\n"
         "module top (output logic y); two_if t (); sink s (.p(t), .y(y));\nendmodule\n",
         {"(6): ERROR: formal port 'p' of type 'irq_if' does not match with actual type 'two_if' (VERI-1276)"},
         {"VERI-1333"}, true},
        {"interface_instance_on_an_ordinary_port",
         "module sink (input logic [2:1] p, output logic y); assign y = ^p; endmodule\n"
         "module top (output logic y); irq_if i (); sink s (.p(i), .y(y));\nendmodule\n",
         {"(6): ERROR: formal port 'p' cannot connect to a modport or interface instance actual (VERI-1275)",
          "(5): INFO: 'p' is declared here (VERI-1310)"},
         {"VERI-1333"}, true},
        {"packed_dimensions_on_an_interface_port",
         "module sink (irq_if [1:0] p, output logic y); assign y = p.eip; endmodule\n"
         "module top (output logic y); irq_if i (); sink s (.p(i), .y(y));\nendmodule\n",
         {"(5): ERROR: cannot have packed dimensions of type 'irq_if' (VERI-1393)"}, {"VERI-1333"}, true},
        // A task of the interface that waits on its clock is bench code.
        {"interface_task_with_event_controls",
         "interface mem_if (input logic clk);\n"
         "  logic we;\n"
         "  task automatic pulse(); @(posedge clk); we <= 1'b1; @(posedge clk); we <= 1'b0; endtask\n"
         "  modport host (output we, input clk, import pulse);\n"
         "endinterface\n"
         "module host (mem_if.host m); initial m.pulse(); endmodule\n"
         "module top (input logic clk, output logic we); mem_if u (.clk); host h (.m(u)); assign we = u.we;\n"
         "endmodule\n",
         {"(7): ERROR: event control statement inside subprogram is not supported for synthesis (VERI-2383)"}, {},
         true},
        // An element of an array of instances is picked by constants only.
        {"variable_index_into_an_interface_array",
         "module top (input logic [1:0] i, input logic [2:1] ip, output logic [2:1] y);\n"
         "  irq_if a [4] ();\n"
         "  for (genvar k = 0; k < 4; k++) begin : g assign a[k].pending = ip ^ 2'(k); end\n"
         "  always_comb y = a[i].pending;\n"
         "endmodule\n",
         {"(8): ERROR: 'i' is not a constant (VERI-1188)"}, {}, true},
        // An extern method of the interface whose body a module exports: the caller would run
        // the empty prototype (nothing written, an x result).
        {"extern_task_defined_by_another_module",
         "interface x_if (input logic clk);\n"
         "  logic [7:0] d;\n"
         "  extern task put(input logic [7:0] v);\n"
         "  modport mp (input clk, import put);\n"
         "  modport ex (export put, output d);\n"
         "endinterface\n"
         "module prov (x_if.ex p); task p.put(input logic [7:0] v); p.d = v; endtask endmodule\n"
         "module user (x_if.mp p, input logic [7:0] v); always @(posedge p.clk) p.put(v); endmodule\n"
         "module top (input logic clk, input logic [7:0] v, output logic [7:0] o);\n"
         "  x_if i (clk); prov pr (.p(i.ex)); user u (.p(i.mp), .v); assign o = i.d;\n"
         "endmodule\n",
         {"(12): ERROR: a call of an interface method defined in another module is not yet supported for synthesis "
          "(VERI-1333)"},
         {}, true},
        {"extern_function_defined_by_another_module",
         "interface x_if ();\n"
         "  extern function logic [7:0] inc(input logic [7:0] v);\n"
         "  modport mp (import inc);\n"
         "  modport ex (export inc);\n"
         "endinterface\n"
         "module prov (x_if.ex p); function logic [7:0] p.inc(input logic [7:0] v); return v + 8'd1; endfunction\n"
         "endmodule\n"
         "module user (x_if.mp p, input logic [7:0] v, output logic [7:0] o); assign o = p.inc(v); endmodule\n"
         "module top (input logic [7:0] v, output logic [7:0] o); x_if i (); prov pr (.p(i.ex)); user u (.p(i.mp), .v, .o);\n"
         "endmodule\n",
         {"(12): ERROR: a call of an interface method defined in another module is not yet supported for synthesis "
          "(VERI-1333)"},
         {"1'bx"}, true},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string(irq) + c.source);
        const std::string net = dir.File(std::string(c.name) + ".v");
        const ToolRun run = RunElaborate(source, "top", net);
        const std::string text = run.out + run.err + ReadFile(net);
        EXPECT_EQ(run.status != 0, c.fails) << c.name << "\n" << run.out << run.err;
        for (const std::string &e : c.expect) EXPECT_NE(text.find(e), std::string::npos) << c.name << ": " << e << "\n" << text;
        for (const std::string &e : c.absent) EXPECT_EQ(text.find(e), std::string::npos) << c.name << ": " << e << "\n" << text;
        if (c.fails) {
            EXPECT_TRUE(ReadFile(net).empty()) << c.name;
        }
    }
}

// Netlists of units whose interface ports give members the modport does not list (or have no
// modport): the interface's clock, an input of the parent, reaches them through an input port,
// so a reader that refuses a parent's input on an inout port takes them.
TEST(Hdlx2ElaborateInterfaceItems, MemberPortsOtherReadersTake)
{
    if (!HasProgram("verilator")) GTEST_SKIP() << "verilator is not installed";
    struct Case {
        const char *name;
        const char *source;
    };
    const Case cases[] = {
        {"modport_with_methods",
         "interface bus_if (input logic clk);\n"
         "  logic [3:0] d; logic v;\n"
         "  function automatic logic [3:0] inc(input logic [3:0] x); return x + 4'd1; endfunction\n"
         "  task automatic mark(); v = 1'b1; endtask\n"
         "  modport src (output d, input clk, import inc, mark);\n"
         "  modport dst (input d, input v, input clk, import inc);\n"
         "endinterface\n"
         "module prod (bus_if.src p, input logic [3:0] a);\n"
         "  always_ff @(posedge p.clk) p.d <= p.inc(a);\n"
         "  always_comb p.mark();\n"
         "endmodule\n"
         "module cons (bus_if.dst c, output logic [3:0] y);\n"
         "  always_ff @(posedge c.clk) if (c.v) y <= c.inc(c.d);\n"
         "endmodule\n"
         "module top (input logic clk, input logic [3:0] a, output logic [3:0] y);\n"
         "  bus_if b (clk); prod u0 (.p(b), .a); cons u1 (.c(b), .y);\n"
         "endmodule\n"},
        {"no_modport",
         "interface bus_if (input logic clk); logic [3:0] d; logic [3:0] q; endinterface\n"
         "module stage (bus_if p, input logic [3:0] a);\n"
         "  always_ff @(posedge p.clk) p.q <= p.d ^ a;\n"
         "endmodule\n"
         "module top (input logic clk, input logic [3:0] a, output logic [3:0] y);\n"
         "  bus_if b (clk); assign b.d = a + 4'd1; stage s (.p(b), .a); assign y = b.q;\n"
         "endmodule\n"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, c.source);
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = RunElaborate(source, "top", net);
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const std::string text = ReadFile(net);
        EXPECT_EQ(text.find("inout"), std::string::npos) << text;
        std::string log;
        EXPECT_EQ(RunTool(dir.Path(), "verilator --lint-only -Wno-fatal -Wno-DECLFILENAME -Wno-UNUSED -Wno-PINMISSING "
                                      "-Wno-WIDTH --top-module top '" + net + "'", &log),
                  0)
            << log;
    }
}

} // namespace
