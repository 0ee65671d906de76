`ifndef RP_PKG_SVH
`define RP_PKG_SVH
`include "rp_config.svh"
package rp_pkg;
  localparam int XLEN = `RP_XLEN;
  typedef logic [XLEN-1:0] xword_t;
  typedef logic [4:0] ridx_t;

  typedef enum logic [2:0] {
    EX_ADD, EX_SUB, EX_LOGIC, EX_SHIFT, EX_CMP, EX_MUL, EX_DIV, EX_CSR
  } ex_unit_e;

  typedef enum logic [11:0] {
    CSR_MSTATUS  = 12'h300,
    CSR_MTVEC    = 12'h305,
    CSR_MEPC     = 12'h341,
    CSR_MCAUSE   = 12'h342,
    CSR_MCYCLE   = 12'hb00,
    CSR_MINSTRET = 12'hb02
  } csr_e;

  typedef struct packed {
    ex_unit_e unit;
    logic [2:0] funct3;
    logic       alt;
    logic       use_imm;
    logic       wb;
    logic       illegal;
    ridx_t      rd, rs1, rs2;
    xword_t     imm;
  } uop_t;

  function automatic xword_t imm_i(input logic [31:0] ins);
    return {{20{ins[31]}}, ins[31:20]};
  endfunction

  function automatic xword_t imm_s(input logic [31:0] ins);
    return {{20{ins[31]}}, ins[31:25], ins[11:7]};
  endfunction

  function automatic xword_t imm_b(input logic [31:0] ins);
    return {{19{ins[31]}}, ins[31], ins[7], ins[30:25], ins[11:8], 1'b0};
  endfunction

  function automatic uop_t decode(input logic [31:0] ins);
    uop_t u;
    u = '0;
    u.rd = ins[11:7];
    u.rs1 = ins[19:15];
    u.rs2 = ins[24:20];
    u.funct3 = ins[14:12];
    u.alt = ins[30];
    unique casez (ins[6:0])
      7'b0010011: begin
        u.use_imm = 1'b1;
        u.wb = 1'b1;
        u.imm = imm_i(ins);
        priority casez (ins[14:12])
          3'b000:  u.unit = EX_ADD;
          3'b?01:  u.unit = EX_SHIFT;
          3'b01?:  u.unit = EX_CMP;
          default: u.unit = EX_LOGIC;
        endcase
      end
      7'b0110011: begin
        u.wb = 1'b1;
        if (ins[25]) u.unit = ins[14] ? EX_DIV : EX_MUL;
        else if (ins[14:12] == 3'b000) u.unit = ins[30] ? EX_SUB : EX_ADD;
        else u.unit = EX_LOGIC;
      end
      7'b1110011: begin
        u.unit = EX_CSR;
        u.wb = 1'b1;
        u.imm = xword_t'(ins[31:20]);
      end
      7'b0?00011: begin
        u.use_imm = 1'b1;
        u.imm = ins[5] ? imm_s(ins) : imm_i(ins);
        u.wb = !ins[5];
      end
      7'b1100011: u.imm = imm_b(ins);
      default: u.illegal = 1'b1;
    endcase
    return u;
  endfunction
endpackage
`endif
