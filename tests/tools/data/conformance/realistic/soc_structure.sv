// Structural SystemVerilog of a small system: a net type with a resolution function for a
// shared analog-ish level, interconnect nets between blocks, aliases of bit slices, time units
// in each unit, nested module definitions, extern module headers, a program driving the
// system, implicit and wildcard connections, interface arrays, generic interface ports and a
// parameterised interface whose modport exposes expressions.
package sc_levels;
  typedef struct {
    real volts;
    int  drivers;
  } level_t;

  function automatic level_t resolve_level(input level_t d []);
    resolve_level = '{volts: 0.0, drivers: 0};
    foreach (d[i]) begin
      resolve_level.volts += d[i].volts;
      resolve_level.drivers++;
    end
    if (resolve_level.drivers > 0) resolve_level.volts /= resolve_level.drivers;
  endfunction

  nettype level_t level_net with resolve_level;
  nettype real plain_real;
endpackage

interface sc_bus #(parameter int AW = 8, parameter int DW = 16) (input logic clk);
  timeunit 1ns;
  timeprecision 100ps;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata, rdata;
  logic          wr, rd, ack;

  modport host (input clk, output addr, wdata, wr, rd, input rdata, ack, input .page(addr[AW-1:AW-2]));
  modport dev (input clk, input addr, wdata, wr, rd, output rdata, ack, input .low(addr[1:0]));
  modport mon (input .any_req(wr | rd), input ack);
endinterface

extern module sc_regs #(parameter int N = 4) (interface.dev bus, input logic rst_n, output logic [N-1:0] irq);

module sc_regs #(parameter int N = 4) (interface.dev bus, input logic rst_n, output logic [N-1:0] irq);
  timeunit 1ns / 1ps;
  logic [15:0] regs [N];

  always_ff @(posedge bus.clk or negedge rst_n)
    if (!rst_n) begin
      foreach (regs[i]) regs[i] <= '0;
      bus.ack <= 1'b0;
    end else begin
      bus.ack <= bus.wr | bus.rd;
      if (bus.wr) regs[bus.low % N] <= bus.wdata;
      bus.rdata <= regs[bus.low % N];
    end

  for (genvar i = 0; i < N; i++) begin : g_irq
    assign irq[i] = regs[i][15];
  end
endmodule

extern module sc_sensor (output sc_levels::level_net lvl, input logic en);

module sc_sensor (output sc_levels::level_net lvl, input logic en);
  import sc_levels::*;
  assign lvl = en ? level_t'{volts: 1.5, drivers: 1} : level_t'{volts: 0.0, drivers: 1};
endmodule

module sc_probe (input sc_levels::level_net lvl, output real seen);
  assign seen = lvl.volts;
endmodule

module sc_counter (input logic clk, input logic rst_n, output logic [7:0] count);
  timeunit 1ns;
  timeprecision 1ps;

  // A helper only this counter uses, declared inside it.
  module sc_tick (input logic clk, output logic tick);
    logic [1:0] div = '0;
    always_ff @(posedge clk) div <= div + 2'd1;
    assign tick = &div;
  endmodule

  logic tick;
  sc_tick u_tick (.clk, .tick);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) count <= '0;
    else if (tick) count <= count + 8'd1;
endmodule

module sc_monitor (sc_bus.mon bus, output int reqs);
  initial reqs = 0;
  always @(posedge bus.any_req) reqs++;
endmodule

module sc_host (sc_bus.host bus, input logic rst_n, output logic [1:0] page_seen);
  assign page_seen = bus.page;
  always_ff @(posedge bus.clk or negedge rst_n)
    if (!rst_n) begin
      bus.addr <= '0;
      bus.wdata <= '0;
      bus.wr <= 1'b0;
      bus.rd <= 1'b0;
    end else begin
      bus.addr <= bus.addr + 1'b1;
      bus.wdata <= {bus.wdata[14:0], ~bus.wdata[15]};
      bus.wr <= bus.addr[0];
      bus.rd <= ~bus.addr[0];
    end
endmodule

module sc_pass (inout wire a, inout wire b);
  tran (a, b);
endmodule

module sc_system (input logic clk, input logic rst_n, input logic en, output logic [3:0] irq0, output logic [3:0] irq1);
  timeunit 1ns;
  timeprecision 1ps;
  import sc_levels::*;

  sc_bus #(.AW(8), .DW(16)) buses [2] (.clk);
  logic [1:0] page [2];
  int reqs [2];

  for (genvar i = 0; i < 2; i++) begin : g_chan
    sc_host u_host (.bus(buses[i]), .rst_n, .page_seen(page[i]));
    sc_monitor u_mon (.bus(buses[i]), .reqs(reqs[i]));
  end
  sc_regs #(.N(4)) u_regs0 (.bus(buses[0]), .rst_n, .irq(irq0));
  sc_regs u_regs1 (.bus(buses[1].dev), .rst_n, .irq(irq1));

  level_net shared;
  real seen;
  sc_sensor u_s0 (.lvl(shared), .en);
  sc_sensor u_s1 (.lvl(shared), .en(~en));
  sc_probe u_probe (.lvl(shared), .seen);

  interconnect link;
  wire side_a, side_b;
  sc_pass u_p0 (.a(side_a), .b(link));
  sc_pass u_p1 (.a(link), .b(side_b));

  wire [7:0] byte_bus;
  wire [3:0] hi_nib, lo_nib;
  alias byte_bus[7:4] = hi_nib;
  alias lo_nib = byte_bus[3:0];
  assign hi_nib = 4'ha;

  logic [7:0] count;
  sc_counter u_cnt (.*);
endmodule

program automatic sc_stim (input logic clk, output logic rst_n, output logic en);
  timeunit 1ns;
  timeprecision 1ps;
  initial begin
    rst_n = 1'b0;
    en = 1'b0;
    repeat (2) @(posedge clk);
    rst_n = 1'b1;
    #3.5 en = 1'b1;
    repeat (20) @(posedge clk);
    $finish;
  end
endprogram

module sc_tb;
  timeunit 1ns;
  timeprecision 1ps;
  logic clk = 1'b0;
  logic rst_n, en;
  logic [3:0] irq0, irq1;
  always #5 clk = ~clk;
  sc_system dut (.*);
  sc_stim stim (.clk, .rst_n, .en);
endmodule
