// A device configuration space as PCIe and SoC register blocks build it: a base package of
// bus types re-exported through a second package with export *::*, register layouts as packed
// structs with typedef enum logic fields, per-register widths and reset values in parameter
// arrays, a localparam structure describing the block, an address decoder with casez and
// wildcard ranges, write masks and write-one-to-clear bits, a capability list walked by a
// constant function, interrupt status with priority if and unique0 case, and the block
// reached through an interface with modports connected by .*.
`timescale 1ns / 1ps

package bus_base_pkg;
  typedef logic [11:0] cfg_addr_t;
  typedef logic [31:0] cfg_data_t;
  typedef enum logic [1:0] {RSP_OK = 2'b00, RSP_UR = 2'b01, RSP_CA = 2'b10} cfg_rsp_e;
endpackage

package cfg_pkg;
  import bus_base_pkg::*;
  export *::*;

  typedef enum logic [2:0] {
    BAR_MEM32 = 3'b000,
    BAR_MEM64 = 3'b100,
    BAR_IO    = 3'b001
  } bar_kind_e;

  typedef struct packed {
    logic [15:0] device_id;
    logic [15:0] vendor_id;
  } id_reg_t;

  typedef struct packed {
    logic [4:0] reserved_hi;
    logic       intx_disable;
    logic       fast_b2b;
    logic       serr_en;
    logic       reserved_lo;
    logic       parity_err_resp;
    logic [2:0] unused;
    logic       bus_master;
    logic       mem_space;
    logic       io_space;
  } command_reg_t;

  typedef struct packed {
    int unsigned n_bars;
    int unsigned cap_base;
    logic [7:0]  revision;
  } block_cfg_t;

  localparam block_cfg_t BLOCK = '{n_bars: 2, cap_base: 'h40, revision: 8'h03};
  localparam int unsigned N_CAPS = 3;
  localparam logic [7:0] CAP_ID [N_CAPS] = '{8'h01, 8'h05, 8'h10};
  localparam int unsigned CAP_LEN [N_CAPS] = '{8, 24, 60};

  // The response to an access: unsupported outside the space or with no byte enabled.
  function automatic cfg_rsp_e access_rsp(input cfg_addr_t a, input cfg_data_t mask);
    return (a < 12'h100 && mask != '0) ? RSP_OK : RSP_UR;
  endfunction

  // The offset of capability k: capabilities follow each other from the base, aligned to 4.
  function automatic int unsigned cap_offset(input int unsigned k);
    cap_offset = BLOCK.cap_base;
    for (int unsigned i = 0; i < k; i++) cap_offset += (CAP_LEN[i] + 3) & ~32'd3;
  endfunction
endpackage

interface cfg_if;
  import cfg_pkg::*;
  logic      req;
  logic      we;
  cfg_addr_t addr;
  cfg_data_t wdata;
  logic [3:0] be;
  logic      ack;
  cfg_data_t rdata;
  cfg_rsp_e  rsp;

  modport host (output req, we, addr, wdata, be, input ack, rdata, rsp);
  modport dev (input req, we, addr, wdata, be, output ack, rdata, rsp);
endinterface

module cfg_space
  import cfg_pkg::*;
#(
  parameter logic [15:0] VENDOR = 16'h1d0f,
  parameter logic [15:0] DEVICE = 16'h0042,
  parameter int unsigned BAR_BITS [2] = '{20, 16},
  parameter bar_kind_e BAR_KIND [2] = '{BAR_MEM32, BAR_IO}
) (
  input  logic   clk,
  input  logic   rst_n,
  cfg_if.dev     bus,
  input  logic [3:0] irq_src,
  output logic   irq,
  output command_reg_t command,
  output logic [31:0] bar [2]
);
  localparam id_reg_t ID = '{device_id: DEVICE, vendor_id: VENDOR};

  logic [15:0] status;
  logic [3:0]  irq_status, irq_enable;
  logic [31:0] wmask;

  function automatic logic [31:0] byte_mask(input logic [3:0] be);
    for (int b = 0; b < 4; b++) byte_mask[8*b +: 8] = {8{be[b]}};
  endfunction

  function automatic logic [31:0] bar_mask(input int unsigned bits);
    return ~((32'd1 << bits) - 1);
  endfunction

  assign wmask = byte_mask(bus.be);

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      command    <= '0;
      status     <= 16'h0010;
      irq_status <= '0;
      irq_enable <= '0;
      foreach (bar[i]) bar[i] <= {29'b0, BAR_KIND[i]};
      bus.ack    <= 1'b0;
      bus.rsp    <= RSP_OK;
      bus.rdata  <= '0;
    end else begin
      irq_status <= irq_status | irq_src;
      bus.ack    <= bus.req && !bus.ack;
      if (bus.req && !bus.ack) begin
        bus.rsp   <= access_rsp(bus.addr, wmask);
        bus.rdata <= '0;
        casez (bus.addr[11:2])
          10'h000: bus.rdata <= ID;
          10'h001: begin
            bus.rdata <= {status, 16'(command)};
            if (bus.we) begin
              command <= command_reg_t'((16'(command) & ~wmask[15:0]) | (bus.wdata[15:0] & wmask[15:0]));
              status  <= status & ~(bus.wdata[31:16] & wmask[31:16]);  // write one to clear
            end
          end
          10'h002: bus.rdata <= {24'h0, BLOCK.revision};
          10'h004, 10'h005: begin
            automatic int unsigned n = bus.addr[2];
            bus.rdata <= bar[n];
            if (bus.we)
              bar[n] <= (bar[n] & ~(wmask & bar_mask(BAR_BITS[n]))) | (bus.wdata & wmask & bar_mask(BAR_BITS[n]));
          end
          10'h00d: bus.rdata <= {24'h0, 8'(BLOCK.cap_base)};
          10'b0001_??????: begin
            bus.rdata <= {16'h0, 4'(irq_enable), 8'(irq_status)};
            if (bus.we) begin
              irq_enable <= bus.wdata[11:8];
              irq_status <= irq_status & ~bus.wdata[3:0];
            end
          end
          default: begin
            bus.rsp <= RSP_UR;
            for (int k = 0; k < N_CAPS; k++)
              if ({bus.addr[11:2], 2'b00} == 12'(cap_offset(k))) begin
                bus.rsp   <= RSP_OK;
                bus.rdata <= {16'h0, (k == N_CAPS - 1) ? 8'h00 : 8'(cap_offset(k + 1)), CAP_ID[k]};
              end
          end
        endcase
      end
    end
  end

  // The lowest pending enabled source wins.
  logic [1:0] irq_vector;
  always_comb begin
    logic [3:0] pending;
    pending = irq_status & irq_enable;
    irq_vector = '0;
    irq = 1'b0;
    priority if (pending[0]) irq_vector = 2'd0;
    else if (pending[1]) irq_vector = 2'd1;
    else if (pending[2]) irq_vector = 2'd2;
    else if (pending[3]) irq_vector = 2'd3;
    unique0 case (1'b1)
      command.intx_disable: irq = 1'b0;
      pending == '0:        irq = 1'b0;
    endcase
    if (!command.intx_disable && pending != '0) irq = 1'b1;
  end
endmodule

module cfg_host_model (
  input logic clk,
  cfg_if.host bus
);
  import cfg_pkg::*;
  initial begin
    bus.req = 1'b0;
    bus.we = 1'b0;
    bus.addr = '0;
    bus.wdata = '0;
    bus.be = 4'hf;
  end

  task automatic read(input cfg_addr_t a, output cfg_data_t d);
    @(posedge clk);
    bus.req <= 1'b1;
    bus.we <= 1'b0;
    bus.addr <= a;
    do @(posedge clk); while (!bus.ack);
    d = bus.rdata;
    bus.req <= 1'b0;
  endtask
endmodule

module cfg_top (
  input logic clk,
  input logic rst_n,
  input logic [3:0] irq_src,
  output logic irq
);
  cfg_if bus ();
  cfg_pkg::command_reg_t command;
  logic [31:0] bar [2];

  cfg_space #(.VENDOR(16'h1234), .BAR_BITS('{12, 8})) u_cfg (.*);
  cfg_host_model u_host (.clk, .bus);
endmodule
