// An instruction decode front end of the kind application-class cores use: a package with
// one struct per instruction format and a packed union of them, functions that assemble
// encodings (used by a tiny boot ROM as constant functions in a localparam array), a
// scoreboard entry struct with nested enums qualified through the package, and a decoder that
// switches on a union member's field with `unique case` while reading other members.
package rvi_pkg;
  typedef struct packed { logic [6:0] funct7; logic [4:0] rs2, rs1; logic [2:0] funct3; logic [4:0] rd; logic [6:0] opcode; } rtype_t;
  typedef struct packed { logic [11:0] imm; logic [4:0] rs1; logic [2:0] funct3; logic [4:0] rd; logic [6:0] opcode; } itype_t;
  typedef struct packed { logic [6:0] imm_hi; logic [4:0] rs2, rs1; logic [2:0] funct3; logic [4:0] imm_lo; logic [6:0] opcode; } stype_t;
  typedef struct packed { logic [19:0] imm; logic [4:0] rd; logic [6:0] opcode; } utype_t;
  typedef struct packed { logic [11:0] csr; logic [4:0] rs1; logic [2:0] funct3; logic [4:0] rd; logic [6:0] opcode; } csrtype_t;

  typedef union packed {
    logic [31:0] raw;
    rtype_t      r;
    itype_t      i;
    stype_t      s;
    utype_t      u;
    csrtype_t    csr;
  } instr_t;

  localparam logic [6:0] OpLui = 7'b0110111, OpAuipc = 7'b0010111, OpJal = 7'b1101111, OpJalr = 7'b1100111,
                         OpBranch = 7'b1100011, OpLoad = 7'b0000011, OpStore = 7'b0100011, OpImm = 7'b0010011,
                         OpReg = 7'b0110011, OpSystem = 7'b1110011, OpFence = 7'b0001111;

  function automatic logic [31:0] enc_addi(input logic [4:0] rd, input logic [4:0] rs1, input logic [11:0] imm);
    return {imm, rs1, 3'b000, rd, OpImm};
  endfunction
  function automatic logic [31:0] enc_lui(input logic [4:0] rd, input logic [19:0] imm);
    return {imm, rd, OpLui};
  endfunction
  function automatic logic [31:0] enc_jalr(input logic [4:0] rd, input logic [4:0] rs1, input logic [11:0] off);
    return {off, rs1, 3'b000, rd, OpJalr};
  endfunction
  function automatic logic [31:0] enc_csrw(input logic [11:0] csr, input logic [4:0] rs1);
    return {csr, rs1, 3'b001, 5'd0, OpSystem};
  endfunction
  function automatic logic [31:0] enc_sw(input logic [4:0] rs2, input logic [4:0] rs1, input logic [11:0] off);
    return {off[11:5], rs2, rs1, 3'b010, off[4:0], OpStore};
  endfunction
endpackage

package rvi_sb_pkg;
  typedef enum logic [2:0] { FU_NONE, FU_ALU, FU_BRANCH, FU_LSU, FU_CSR, FU_MULT } fu_e;
  typedef enum logic [3:0] { OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_SLL, OP_SRL, OP_SRA,
                             OP_SLT, OP_SLTU, OP_LD, OP_ST, OP_JALR, OP_CSRRW, OP_LUI } op_e;
  typedef struct packed {
    logic [31:0]  pc;
    rvi_sb_pkg::fu_e fu;
    rvi_sb_pkg::op_e op;
    logic [4:0]   rs1, rs2, rd;
    logic [31:0]  result;
    logic         use_imm;
    logic         valid;
    struct packed { logic valid; logic [3:0] cause; } ex;
  } sb_entry_t;
endpackage

module rvi_boot_rom import rvi_pkg::*; (
  input  logic       clk_i,
  input  logic [3:0] addr_i,
  output logic [31:0] data_o
);
  localparam logic [31:0] Rom [16] = '{
    0: enc_lui(5'd5, 20'h80000),
    1: enc_addi(5'd5, 5'd5, 12'h100),
    2: enc_csrw(12'h305, 5'd5),
    3: enc_addi(5'd6, 5'd0, 12'h7ff),
    4: enc_sw(5'd6, 5'd5, 12'h004),
    5: enc_jalr(5'd0, 5'd5, 12'h000),
    default: 32'h0000_0013
  };
  always_ff @(posedge clk_i) data_o <= Rom[addr_i];
endmodule

module rvi_decoder import rvi_pkg::*, rvi_sb_pkg::*; (
  input  logic [31:0] pc_i,
  input  instr_t      instr_i,
  output sb_entry_t   entry_o,
  output logic [31:0] imm_o
);
  always_comb begin
    entry_o       = '0;
    entry_o.pc    = pc_i;
    entry_o.valid = 1'b1;
    entry_o.rs1   = instr_i.r.rs1;
    entry_o.rs2   = instr_i.r.rs2;
    entry_o.rd    = instr_i.r.rd;
    imm_o         = '0;
    unique case (instr_i.r.opcode)
      OpLui: begin
        entry_o.fu      = FU_ALU;
        entry_o.op      = OP_LUI;
        entry_o.use_imm = 1'b1;
        imm_o           = {instr_i.u.imm, 12'b0};
      end
      OpImm: begin
        entry_o.fu      = FU_ALU;
        entry_o.use_imm = 1'b1;
        imm_o           = {{20{instr_i.i.imm[11]}}, instr_i.i.imm};
        unique case (instr_i.i.funct3)
          3'b000: entry_o.op = OP_ADD;
          3'b010: entry_o.op = OP_SLT;
          3'b011: entry_o.op = OP_SLTU;
          3'b100: entry_o.op = OP_XOR;
          3'b110: entry_o.op = OP_OR;
          3'b111: entry_o.op = OP_AND;
          3'b001: entry_o.op = OP_SLL;
          3'b101: entry_o.op = instr_i.r.funct7[5] ? OP_SRA : OP_SRL;
          default: entry_o.ex = '{valid: 1'b1, cause: 4'd2};
        endcase
      end
      OpReg: begin
        entry_o.fu = instr_i.r.funct7 == 7'b000_0001 ? FU_MULT : FU_ALU;
        unique case ({instr_i.r.funct7[5], instr_i.r.funct3})
          4'b0_000: entry_o.op = OP_ADD;
          4'b1_000: entry_o.op = OP_SUB;
          4'b0_111: entry_o.op = OP_AND;
          4'b0_110: entry_o.op = OP_OR;
          4'b0_100: entry_o.op = OP_XOR;
          4'b0_001: entry_o.op = OP_SLL;
          4'b0_101: entry_o.op = OP_SRL;
          4'b1_101: entry_o.op = OP_SRA;
          4'b0_010: entry_o.op = OP_SLT;
          4'b0_011: entry_o.op = OP_SLTU;
          default:  entry_o.ex = '{valid: 1'b1, cause: 4'd2};
        endcase
      end
      OpLoad: begin
        entry_o.fu = FU_LSU;
        entry_o.op = OP_LD;
        imm_o      = {{20{instr_i.i.imm[11]}}, instr_i.i.imm};
      end
      OpStore: begin
        entry_o.fu = FU_LSU;
        entry_o.op = OP_ST;
        entry_o.rd = '0;
        imm_o      = {{20{instr_i.s.imm_hi[6]}}, instr_i.s.imm_hi, instr_i.s.imm_lo};
      end
      OpJalr: begin
        entry_o.fu = FU_BRANCH;
        entry_o.op = OP_JALR;
        imm_o      = {{20{instr_i.i.imm[11]}}, instr_i.i.imm};
      end
      OpSystem: begin
        entry_o.fu = FU_CSR;
        entry_o.op = OP_CSRRW;
        imm_o      = {20'b0, instr_i.csr.csr};
        if (instr_i.csr.funct3 == 3'b000) entry_o.ex = '{valid: 1'b1, cause: instr_i.raw[20] ? 4'd3 : 4'd11};
      end
      OpFence: entry_o.fu = FU_NONE;
      default: entry_o.ex = '{valid: 1'b1, cause: 4'd2};
    endcase
  end
endmodule

module rvi_scoreboard import rvi_sb_pkg::*; #(parameter int unsigned Entries = 4) (
  input  logic      clk_i,
  input  logic      rst_ni,
  input  sb_entry_t issue_i,
  input  logic      issue_valid_i,
  output logic      issue_ready_o,
  input  logic [$clog2(Entries)-1:0] wb_idx_i,
  input  logic [31:0] wb_data_i,
  input  logic      wb_valid_i,
  output sb_entry_t commit_o,
  output logic      commit_valid_o,
  input  logic      commit_ack_i,
  output logic [31:1] busy_regs_o
);
  localparam int unsigned IdxW = $clog2(Entries);
  sb_entry_t [Entries-1:0] mem_q;
  logic [Entries-1:0] done_q;
  logic [IdxW-1:0] head_q, tail_q;
  logic [IdxW:0] count_q;

  assign issue_ready_o  = count_q != Entries;
  assign commit_o       = mem_q[head_q];
  assign commit_valid_o = count_q != '0 && done_q[head_q];

  always_comb begin
    busy_regs_o = '0;
    for (int unsigned e = 0; e < Entries; e++)
      if (mem_q[e].valid && mem_q[e].rd != '0) busy_regs_o[mem_q[e].rd] = 1'b1;
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      mem_q   <= '0;
      done_q  <= '0;
      head_q  <= '0;
      tail_q  <= '0;
      count_q <= '0;
    end else begin
      if (issue_valid_i && issue_ready_o) begin
        mem_q[tail_q]  <= issue_i;
        done_q[tail_q] <= issue_i.ex.valid || issue_i.fu == FU_NONE;
        tail_q <= tail_q + 1'b1;
      end
      if (wb_valid_i) begin
        mem_q[wb_idx_i].result <= wb_data_i;
        done_q[wb_idx_i] <= 1'b1;
      end
      if (commit_valid_o && commit_ack_i) begin
        mem_q[head_q].valid <= 1'b0;
        head_q <= head_q + 1'b1;
      end
      count_q <= count_q + (issue_valid_i && issue_ready_o) - (commit_valid_o && commit_ack_i);
    end
  end
endmodule
