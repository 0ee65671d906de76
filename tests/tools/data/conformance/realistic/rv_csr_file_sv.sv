// A machine-mode control and status register file: CSR addresses as a 12-bit enum in a
// package, mstatus and mip/mie as packed structs with reserved fields, the read side as a
// long `unique case` over the address enum, counter CSRs picked with `inside` ranges,
// interrupt priority with `priority casez`, trap entry and return updating several fields at
// once, and a `const` mask applied to writes.
package rvf_csr_pkg;
  typedef enum logic [11:0] {
    CSR_MSTATUS   = 12'h300,
    CSR_MISA      = 12'h301,
    CSR_MIE       = 12'h304,
    CSR_MTVEC     = 12'h305,
    CSR_MCOUNTINH = 12'h320,
    CSR_MSCRATCH  = 12'h340,
    CSR_MEPC      = 12'h341,
    CSR_MCAUSE    = 12'h342,
    CSR_MTVAL     = 12'h343,
    CSR_MIP       = 12'h344,
    CSR_MCYCLE    = 12'hB00,
    CSR_MINSTRET  = 12'hB02,
    CSR_MCYCLEH   = 12'hB80,
    CSR_MINSTRETH = 12'hB82,
    CSR_MVENDORID = 12'hF11,
    CSR_MARCHID   = 12'hF12,
    CSR_MHARTID   = 12'hF14
  } csr_num_e;

  typedef enum logic [1:0] { CSR_OP_READ, CSR_OP_WRITE, CSR_OP_SET, CSR_OP_CLEAR } csr_op_e;
  typedef enum logic [1:0] { PRIV_U = 2'b00, PRIV_M = 2'b11 } priv_e;

  typedef struct packed {
    logic [13:0] wpri3;
    logic        mprv;
    logic [3:0]  wpri2;
    priv_e       mpp;
    logic [2:0]  wpri1;
    logic        mpie;
    logic [2:0]  wpri0;
    logic        mie;
    logic [2:0]  wpri;
  } mstatus_t;

  typedef struct packed {
    logic [15:0] platform;
    logic [3:0]  rsvd3;
    logic        meip;
    logic [2:0]  rsvd2;
    logic        mtip;
    logic [2:0]  rsvd1;
    logic        msip;
    logic [2:0]  rsvd0;
  } irq_bits_t;

  typedef struct packed {
    logic        irq;
    logic [30:0] code;
  } mcause_t;

  localparam logic [31:0] MISA_VALUE = (32'd1 << 30) | (32'd1 << 8) | (32'd1 << 12) | (32'd1 << 2);
endpackage

module csr_file import rvf_csr_pkg::*; #(
  parameter logic [31:0] HartId   = 32'd0,
  parameter bit          Counters = 1'b1
) (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic        csr_en_i,
  input  csr_op_e     csr_op_i,
  input  logic [11:0] csr_addr_i,
  input  logic [31:0] csr_wdata_i,
  output logic [31:0] csr_rdata_o,
  output logic        illegal_o,
  input  logic        instr_ret_i,
  input  logic        trap_i,
  input  mcause_t     trap_cause_i,
  input  logic [31:0] trap_pc_i,
  input  logic [31:0] trap_val_i,
  input  logic        mret_i,
  input  irq_bits_t   irq_pending_i,
  output logic        irq_req_o,
  output mcause_t     irq_cause_o,
  output logic [31:0] mtvec_o,
  output logic [31:0] mepc_o
);
  mstatus_t    mstatus_q;
  irq_bits_t   mie_q;
  logic [31:0] mtvec_q, mscratch_q, mepc_q, mtval_q;
  mcause_t     mcause_q;
  logic [63:0] mcycle_q, minstret_q;
  logic [2:0]  mcountinhibit_q;
  logic [31:0] wdata, rdata;
  logic        valid_addr, write;
  csr_num_e    addr;

  const logic [31:0] MieMask = 32'hFFFF_0888;

  assign addr  = csr_num_e'(csr_addr_i);
  assign write = csr_en_i && csr_op_i != CSR_OP_READ;

  always_comb begin
    unique case (csr_op_i)
      CSR_OP_WRITE: wdata = csr_wdata_i;
      CSR_OP_SET:   wdata = rdata | csr_wdata_i;
      CSR_OP_CLEAR: wdata = rdata & ~csr_wdata_i;
      default:      wdata = rdata;
    endcase
  end

  always_comb begin
    rdata      = '0;
    valid_addr = 1'b1;
    unique case (addr)
      CSR_MSTATUS:   rdata = mstatus_q;
      CSR_MISA:      rdata = MISA_VALUE;
      CSR_MIE:       rdata = mie_q;
      CSR_MTVEC:     rdata = mtvec_q;
      CSR_MCOUNTINH: rdata = {29'b0, mcountinhibit_q};
      CSR_MSCRATCH:  rdata = mscratch_q;
      CSR_MEPC:      rdata = mepc_q;
      CSR_MCAUSE:    rdata = mcause_q;
      CSR_MTVAL:     rdata = mtval_q;
      CSR_MIP:       rdata = irq_pending_i;
      CSR_MCYCLE:    rdata = mcycle_q[31:0];
      CSR_MCYCLEH:   rdata = mcycle_q[63:32];
      CSR_MINSTRET:  rdata = minstret_q[31:0];
      CSR_MINSTRETH: rdata = minstret_q[63:32];
      CSR_MVENDORID, CSR_MARCHID: rdata = '0;
      CSR_MHARTID:   rdata = HartId;
      default:       valid_addr = 1'b0;
    endcase
    if (!Counters && csr_addr_i inside {[12'hB00:12'hB1F], [12'hB80:12'hB9F]}) valid_addr = 1'b0;
  end

  assign csr_rdata_o = rdata;
  // Writes to the read-only range 0xC00-0xFFF are illegal.
  assign illegal_o = csr_en_i && (!valid_addr || (write && csr_addr_i[11:10] == 2'b11));

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      mstatus_q       <= '{mpp: PRIV_M, default: '0};
      mie_q           <= '0;
      mtvec_q         <= 32'h0000_0001;
      mscratch_q      <= '0;
      mepc_q          <= '0;
      mcause_q        <= '0;
      mtval_q         <= '0;
      mcountinhibit_q <= '0;
    end else if (trap_i) begin
      mstatus_q.mpie <= mstatus_q.mie;
      mstatus_q.mie  <= 1'b0;
      mstatus_q.mpp  <= PRIV_M;
      mepc_q         <= {trap_pc_i[31:1], 1'b0};
      mcause_q       <= trap_cause_i;
      mtval_q        <= trap_val_i;
    end else if (mret_i) begin
      mstatus_q.mie  <= mstatus_q.mpie;
      mstatus_q.mpie <= 1'b1;
      mstatus_q.mpp  <= PRIV_U;
    end else if (write && !illegal_o) begin
      unique case (addr)
        CSR_MSTATUS: begin
          mstatus_q.mie  <= wdata[3];
          mstatus_q.mpie <= wdata[7];
          mstatus_q.mpp  <= priv_e'(wdata[12:11]) inside {PRIV_U, PRIV_M} ? priv_e'(wdata[12:11]) : PRIV_U;
          mstatus_q.mprv <= wdata[17];
        end
        CSR_MIE:       mie_q           <= irq_bits_t'(wdata & MieMask);
        CSR_MTVEC:     mtvec_q         <= {wdata[31:2], 1'b0, wdata[0]};
        CSR_MCOUNTINH: mcountinhibit_q <= {wdata[2], 1'b0, wdata[0]};
        CSR_MSCRATCH:  mscratch_q      <= wdata;
        CSR_MEPC:      mepc_q          <= {wdata[31:1], 1'b0};
        CSR_MCAUSE:    mcause_q        <= mcause_t'(wdata);
        CSR_MTVAL:     mtval_q         <= wdata;
        default: ;
      endcase
    end
  end

  if (Counters) begin : gen_counters
    always_ff @(posedge clk_i or negedge rst_ni) begin
      if (!rst_ni) begin
        mcycle_q   <= '0;
        minstret_q <= '0;
      end else begin
        if (write && addr == CSR_MCYCLE)         mcycle_q[31:0]  <= wdata;
        else if (write && addr == CSR_MCYCLEH)   mcycle_q[63:32] <= wdata;
        else if (!mcountinhibit_q[0])            mcycle_q        <= mcycle_q + 64'd1;
        if (write && addr == CSR_MINSTRET)       minstret_q[31:0]  <= wdata;
        else if (write && addr == CSR_MINSTRETH) minstret_q[63:32] <= wdata;
        else if (!mcountinhibit_q[2] && instr_ret_i) minstret_q    <= minstret_q + 64'd1;
      end
    end
  end else begin : gen_no_counters
    assign mcycle_q   = '0;
    assign minstret_q = '0;
  end

  // External before software before timer, then the platform lines lowest first.
  irq_bits_t enabled;
  assign enabled = irq_bits_t'(irq_pending_i & mie_q);
  always_comb begin
    irq_cause_o = '{irq: 1'b1, code: '0};
    priority casez ({enabled.meip, enabled.msip, enabled.mtip})
      3'b1??:  irq_cause_o.code = 31'd11;
      3'b01?:  irq_cause_o.code = 31'd3;
      3'b001:  irq_cause_o.code = 31'd7;
      default: begin
        for (int i = 15; i >= 0; i--)
          if (enabled.platform[i]) irq_cause_o.code = 31'(16 + i);
      end
    endcase
  end
  assign irq_req_o = mstatus_q.mie && |enabled;
  assign mtvec_o   = mtvec_q[0] && irq_req_o ? {mtvec_q[31:2], 2'b00} + {irq_cause_o.code[29:0], 2'b00}
                                              : {mtvec_q[31:2], 2'b00};
  assign mepc_o    = mepc_q;
endmodule
