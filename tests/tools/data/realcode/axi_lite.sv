// An AXI4-Lite register slave: a package of types, an interface with manager and
// subordinate modports, enum state machines with unique case, and a register block.
package axi_pkg;
  localparam int unsigned ADDR_W = 12;
  localparam int unsigned DATA_W = 32;
  localparam int unsigned STRB_W = DATA_W / 8;

  typedef logic [ADDR_W-1:0] addr_t;
  typedef logic [DATA_W-1:0] data_t;
  typedef logic [STRB_W-1:0] strb_t;

  typedef enum logic [1:0] {
    RESP_OKAY   = 2'b00,
    RESP_EXOKAY = 2'b01,
    RESP_SLVERR = 2'b10,
    RESP_DECERR = 2'b11
  } resp_e;

  typedef struct packed {
    addr_t addr;
    logic [2:0] prot;
  } ax_t;

  typedef struct packed {
    data_t data;
    resp_e resp;
  } r_t;

  function automatic data_t apply_strobe(data_t old_value, data_t new_value, strb_t strb);
    data_t result;
    for (int i = 0; i < STRB_W; i++)
      result[i*8 +: 8] = strb[i] ? new_value[i*8 +: 8] : old_value[i*8 +: 8];
    return result;
  endfunction
endpackage

interface axi_lite_if #(parameter int AW = axi_pkg::ADDR_W, parameter int DW = axi_pkg::DATA_W)
  (input logic clk, input logic rst_n);
  import axi_pkg::*;
  logic          aw_valid, aw_ready;
  logic [AW-1:0] aw_addr;
  logic          w_valid, w_ready;
  logic [DW-1:0] w_data;
  logic [DW/8-1:0] w_strb;
  logic          b_valid, b_ready;
  resp_e         b_resp;
  logic          ar_valid, ar_ready;
  logic [AW-1:0] ar_addr;
  logic          r_valid, r_ready;
  logic [DW-1:0] r_data;
  resp_e         r_resp;

  modport manager (
    input clk, rst_n,
    output aw_valid, aw_addr, w_valid, w_data, w_strb, b_ready, ar_valid, ar_addr, r_ready,
    input aw_ready, w_ready, b_valid, b_resp, ar_ready, r_valid, r_data, r_resp
  );
  modport subordinate (
    input clk, rst_n,
    input aw_valid, aw_addr, w_valid, w_data, w_strb, b_ready, ar_valid, ar_addr, r_ready,
    output aw_ready, w_ready, b_valid, b_resp, ar_ready, r_valid, r_data, r_resp
  );
endinterface

module axi_lite_regs import axi_pkg::*; #(
  parameter int unsigned NUM_REGS = 8,
  parameter data_t RESET_VALUE = '0
) (
  axi_lite_if.subordinate bus,
  output data_t regs_o [NUM_REGS]
);
  localparam int unsigned IDX_W = $clog2(NUM_REGS);

  typedef enum logic [1:0] {W_IDLE, W_DATA, W_RESP} wstate_e;
  typedef enum logic {R_IDLE, R_DATA} rstate_e;

  wstate_e wstate_q, wstate_d;
  rstate_e rstate_q;
  addr_t waddr_q;
  data_t regs_q [NUM_REGS];
  r_t rd_q;

  wire [IDX_W-1:0] widx = waddr_q[IDX_W+1:2];
  wire [IDX_W-1:0] ridx = bus.ar_addr[IDX_W+1:2];
  wire waddr_ok = waddr_q[ADDR_W-1:IDX_W+2] == '0;

  always_comb begin
    wstate_d = wstate_q;
    unique case (wstate_q)
      W_IDLE: if (bus.aw_valid) wstate_d = W_DATA;
      W_DATA: if (bus.w_valid) wstate_d = W_RESP;
      W_RESP: if (bus.b_ready) wstate_d = W_IDLE;
      default: wstate_d = W_IDLE;
    endcase
  end

  assign bus.aw_ready = (wstate_q == W_IDLE);
  assign bus.w_ready  = (wstate_q == W_DATA);
  assign bus.b_valid  = (wstate_q == W_RESP);
  assign bus.b_resp   = waddr_ok ? RESP_OKAY : RESP_SLVERR;

  always_ff @(posedge bus.clk or negedge bus.rst_n) begin
    if (!bus.rst_n) begin
      wstate_q <= W_IDLE;
      waddr_q <= '0;
      foreach (regs_q[i]) regs_q[i] <= RESET_VALUE;
    end else begin
      wstate_q <= wstate_d;
      if (bus.aw_valid && bus.aw_ready) waddr_q <= bus.aw_addr;
      if (bus.w_valid && bus.w_ready && waddr_ok)
        regs_q[widx] <= apply_strobe(regs_q[widx], bus.w_data, bus.w_strb);
    end
  end

  always_ff @(posedge bus.clk or negedge bus.rst_n) begin
    if (!bus.rst_n) begin
      rstate_q <= R_IDLE;
      rd_q <= '{data: '0, resp: RESP_OKAY};
    end else begin
      case (rstate_q)
        R_IDLE:
          if (bus.ar_valid) begin
            rstate_q <= R_DATA;
            rd_q.data <= regs_q[ridx];
            rd_q.resp <= (bus.ar_addr[ADDR_W-1:IDX_W+2] == '0) ? RESP_OKAY : RESP_DECERR;
          end
        R_DATA: if (bus.r_ready) rstate_q <= R_IDLE;
      endcase
    end
  end

  assign bus.ar_ready = (rstate_q == R_IDLE);
  assign bus.r_valid  = (rstate_q == R_DATA);
  assign bus.r_data   = rd_q.data;
  assign bus.r_resp   = rd_q.resp;
  assign regs_o = regs_q;
endmodule

module axi_lite_top (input logic clk, input logic rst_n, output axi_pkg::data_t ctrl);
  axi_lite_if #(.AW(12), .DW(32)) bus (.clk(clk), .rst_n(rst_n));
  axi_pkg::data_t regs [8];

  axi_lite_regs #(.NUM_REGS(8)) u_regs (.bus(bus.subordinate), .regs_o(regs));

  assign ctrl = regs[0];
  assign bus.aw_valid = 1'b0;
  assign bus.aw_addr = '0;
  assign bus.w_valid = 1'b0;
  assign bus.w_data = '0;
  assign bus.w_strb = '0;
  assign bus.b_ready = 1'b1;
  assign bus.ar_valid = 1'b0;
  assign bus.ar_addr = '0;
  assign bus.r_ready = 1'b1;
endmodule
