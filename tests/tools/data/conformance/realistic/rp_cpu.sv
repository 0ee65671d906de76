// A three-stage core built from headers: a configuration header and a package header, each
// behind its include guard and the package header including the configuration again, a
// decoder in a package function, an iterative multiplier and divider chosen by a macro, a
// control and status register file with a unique case over an enum of addresses, and
// assertions that synthesis leaves out.
`include "rp_pkg.svh"
`include "rp_config.svh"

module rp_regfile import rp_pkg::*; (
  input  logic   clk,
  input  logic   we,
  input  ridx_t  waddr,
  input  xword_t wdata,
  input  ridx_t  raddr [2],
  output xword_t rdata [2]
);
  xword_t mem [1:31];
  always_ff @(posedge clk)
    if (we && waddr != '0) mem[waddr] <= wdata;
  for (genvar p = 0; p < 2; p++) begin : g_port
    assign rdata[p] = (raddr[p] == '0) ? '0 : (we && waddr == raddr[p]) ? wdata : mem[raddr[p]];
  end
endmodule

module rp_muldiv import rp_pkg::*; (
  input  logic   clk,
  input  logic   rst_n,
  input  logic   start,
  input  logic   is_div,
  input  xword_t a,
  input  xword_t b,
  output logic   busy,
  output xword_t result
);
`ifdef RP_HAS_MUL
  logic [$clog2(XLEN):0] step;
  logic [2*XLEN-1:0]     acc;
  xword_t                divisor;
  logic                  dividing;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      step <= '0;
      acc <= '0;
      divisor <= '0;
      dividing <= 1'b0;
    end else if (start && !busy) begin
      step <= XLEN[$clog2(XLEN):0];
      acc <= {{XLEN{1'b0}}, a};
      divisor <= b;
      dividing <= is_div;
    end else if (busy) begin
      step <= step - 1'b1;
      if (dividing) begin
        automatic logic [XLEN:0] trial = acc[2*XLEN-1:XLEN-1] - {1'b0, divisor};
        if (!trial[XLEN]) acc <= {trial[XLEN-1:0], acc[XLEN-2:0], 1'b1};
        else acc <= {acc[2*XLEN-2:0], 1'b0};
      end else begin
        acc <= acc[0] ? {acc[2*XLEN-1:XLEN] + divisor, acc[XLEN-1:0]} >> 1 : acc >> 1;
      end
    end
  end
  assign busy = step != '0;
  assign result = acc[XLEN-1:0];
`else
  assign busy = 1'b0;
  assign result = '0;
`endif
endmodule

module rp_csr import rp_pkg::*; (
  input  logic   clk,
  input  logic   rst_n,
  input  logic   en,
  input  logic [1:0] op,
  input  logic [11:0] addr,
  input  xword_t wdata,
  input  logic   retire,
  input  logic   trap,
  input  xword_t trap_pc,
  output xword_t rdata,
  output xword_t tvec,
  output logic   bad
);
  `RP_REG(mstatus, XLEN)
  `RP_REG(mtvec, XLEN)
  `RP_REG(mepc, XLEN)
  `RP_REG(mcause, XLEN)
  logic [63:0] cycles, instret;

  function automatic xword_t apply(input logic [1:0] op, input xword_t old, input xword_t v);
    case (op)
      2'b01:   return v;
      2'b10:   return old | v;
      2'b11:   return old & ~v;
      default: return old;
    endcase
  endfunction

  always_comb begin
    rdata = '0;
    bad = 1'b0;
    {mstatus_d, mtvec_d, mepc_d, mcause_d} = {mstatus_q, mtvec_q, mepc_q, mcause_q};
    if (en) begin
      unique case (csr_e'(addr))
        CSR_MSTATUS: begin rdata = mstatus_q; mstatus_d = apply(op, mstatus_q, wdata); end
        CSR_MTVEC:   begin rdata = mtvec_q;   mtvec_d = apply(op, mtvec_q, wdata) & ~xword_t'(3); end
        CSR_MEPC:    begin rdata = mepc_q;    mepc_d = apply(op, mepc_q, wdata); end
        CSR_MCAUSE:  begin rdata = mcause_q;  mcause_d = apply(op, mcause_q, wdata); end
        CSR_MCYCLE:   rdata = cycles[XLEN-1:0];
        CSR_MINSTRET: rdata = instret[XLEN-1:0];
        default: bad = 1'b1;
      endcase
    end
    if (trap) begin
      mepc_d = trap_pc;
      mcause_d = xword_t'(2);
    end
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      {mstatus_q, mepc_q, mcause_q} <= '0;
      mtvec_q <= `RP_RESET_PC;
      cycles <= '0;
      instret <= '0;
    end else begin
      {mstatus_q, mtvec_q, mepc_q, mcause_q} <= {mstatus_d, mtvec_d, mepc_d, mcause_d};
      cycles <= cycles + 64'd1;
      instret <= instret + 64'(retire);
    end

  assign tvec = mtvec_q;
endmodule

module rp_cpu import rp_pkg::*; #(parameter xword_t RESET_PC = `RP_RESET_PC) (
  input  logic        clk,
  input  logic        rst_n,
  output xword_t      imem_addr,
  input  logic [31:0] imem_data,
  output xword_t      dmem_addr,
  output xword_t      dmem_wdata,
  output logic        dmem_we,
  input  xword_t      dmem_rdata
);
  // Fetch.
  xword_t pc_q, pc_d, pc_ex;
  logic [31:0] ins_q;
  logic stall, flush, valid_q;

  assign imem_addr = pc_q;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      pc_q <= RESET_PC;
      ins_q <= 32'h0000_0013;
      valid_q <= 1'b0;
      pc_ex <= '0;
    end else if (!stall) begin
      pc_q <= pc_d;
      ins_q <= flush ? 32'h0000_0013 : imem_data;
      valid_q <= !flush;
      pc_ex <= pc_q;
    end

  // Decode and execute.
  uop_t uop;
  ridx_t raddr [2];
  xword_t rdata [2];
  xword_t opa, opb, ex_res, md_res, csr_res, tvec;
  logic md_busy, md_start, csr_bad, taken, wb_en;

  assign uop = decode(ins_q);
  assign raddr = '{uop.rs1, uop.rs2};
  assign opa = rdata[0];
  assign opb = uop.use_imm ? uop.imm : rdata[1];

  always_comb begin
    ex_res = '0;
    unique case (uop.unit)
      EX_ADD:   ex_res = opa + opb;
      EX_SUB:   ex_res = opa - opb;
      EX_LOGIC: ex_res = uop.funct3[1] ? (uop.funct3[0] ? opa & opb : opa | opb) : opa ^ opb;
      EX_SHIFT: ex_res = uop.funct3[2] ? (uop.alt ? xword_t'($signed(opa) >>> opb[4:0]) : opa >> opb[4:0])
                                       : opa << opb[4:0];
      EX_CMP:   ex_res = xword_t'(uop.funct3[0] ? opa < opb : $signed(opa) < $signed(opb));
      EX_MUL, EX_DIV: ex_res = md_res;
      EX_CSR:   ex_res = csr_res;
    endcase
  end

  assign md_start = valid_q && (uop.unit inside {EX_MUL, EX_DIV});
  assign stall = md_busy;
  assign taken = valid_q && ins_q[6:0] == 7'b1100011 && (opa == rdata[1]) != ins_q[12];
  assign flush = taken || uop.illegal && valid_q;
  assign pc_d = uop.illegal && valid_q ? tvec : taken ? pc_ex + uop.imm : pc_q + 32'd4;

  rp_muldiv u_md (.clk, .rst_n, .start(md_start), .is_div(uop.unit == EX_DIV), .a(opa), .b(opb),
                  .busy(md_busy), .result(md_res));
  rp_csr u_csr (.clk, .rst_n, .en(valid_q && uop.unit == EX_CSR), .op(uop.funct3[1:0]), .addr(uop.imm[11:0]),
                .wdata(opa), .retire(wb_en), .trap(uop.illegal && valid_q), .trap_pc(pc_ex), .rdata(csr_res),
                .tvec, .bad(csr_bad));

  // Memory and write back.
  assign dmem_addr = opa + uop.imm;
  assign dmem_wdata = rdata[1];
  assign dmem_we = valid_q && ins_q[6:0] == 7'b0100011;
  assign wb_en = valid_q && uop.wb && !md_busy;

  rp_regfile u_rf (.clk, .we(wb_en), .waddr(uop.rd),
                   .wdata(ins_q[6:0] == 7'b0000011 ? dmem_rdata : ex_res), .raddr, .rdata);

  `RP_ASSERT_KNOWN(pc_q, clk)
  `RP_ASSERT_KNOWN(wb_en, clk)
endmodule
