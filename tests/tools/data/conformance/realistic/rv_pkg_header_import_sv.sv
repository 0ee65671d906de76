// A small RISC-V decoder pair written the way compact embedded cores are: every enum in a
// package, imported in each module header before the parameter list; an enum-typed
// parameter selecting the multiplier; a compressed-instruction expander with nested case
// statements; a main decoder with `unique case` over an enum opcode, defaults assigned at the
// top of `always_comb`, and `priority if` for the illegal-instruction reasons.
package rvc_core_pkg;
  typedef enum logic [6:0] {
    OPCODE_LOAD     = 7'h03,
    OPCODE_MISC_MEM = 7'h0f,
    OPCODE_OP_IMM   = 7'h13,
    OPCODE_AUIPC    = 7'h17,
    OPCODE_STORE    = 7'h23,
    OPCODE_OP       = 7'h33,
    OPCODE_LUI      = 7'h37,
    OPCODE_BRANCH   = 7'h63,
    OPCODE_JALR     = 7'h67,
    OPCODE_JAL      = 7'h6f,
    OPCODE_SYSTEM   = 7'h73
  } opcode_e;

  typedef enum logic [4:0] {
    ALU_ADD, ALU_SUB, ALU_XOR, ALU_OR, ALU_AND,
    ALU_SRA, ALU_SRL, ALU_SLL,
    ALU_LT, ALU_LTU, ALU_GE, ALU_GEU, ALU_EQ, ALU_NE,
    ALU_SLT, ALU_SLTU
  } alu_op_e;

  typedef enum integer { RV32MNone = 0, RV32MSlow = 1, RV32MFast = 2 } rv32m_e;

  typedef enum logic [1:0] { OP_A_REG, OP_A_FWD, OP_A_CURRPC, OP_A_IMM } op_a_sel_e;
  typedef enum logic       { OP_B_REG, OP_B_IMM } op_b_sel_e;
  typedef enum logic [2:0] { IMM_I, IMM_S, IMM_B, IMM_U, IMM_J } imm_sel_e;

  typedef struct packed {
    alu_op_e   alu_op;
    op_a_sel_e op_a;
    op_b_sel_e op_b;
    imm_sel_e  imm;
    logic      rf_we;
    logic      mem_req;
    logic      mem_we;
    logic      jump;
    logic      branch;
    logic      mult;
  } ctrl_t;

  localparam ctrl_t CTRL_NONE = '{alu_op: ALU_ADD, op_a: OP_A_REG, op_b: OP_B_REG, imm: IMM_I, default: 1'b0};
endpackage

module rvc_expander import rvc_core_pkg::*; (
  input  logic [31:0] instr_i,
  output logic [31:0] instr_o,
  output logic        is_compressed_o,
  output logic        illegal_o
);
  always_comb begin
    instr_o   = instr_i;
    illegal_o = 1'b0;
    unique case (instr_i[1:0])
      2'b00: begin
        unique case (instr_i[15:13])
          3'b000: begin
            // c.addi4spn -> addi rd', x2, imm
            instr_o = {2'b0, instr_i[10:7], instr_i[12:11], instr_i[5], instr_i[6], 2'b00, 5'h02, 3'b000,
                       2'b01, instr_i[4:2], {OPCODE_OP_IMM}};
            if (instr_i[12:5] == 8'b0) illegal_o = 1'b1;
          end
          3'b010: instr_o = {5'b0, instr_i[5], instr_i[12:10], instr_i[6], 2'b00, 2'b01, instr_i[9:7], 3'b010,
                             2'b01, instr_i[4:2], {OPCODE_LOAD}};
          3'b110: instr_o = {5'b0, instr_i[5], instr_i[12], 2'b01, instr_i[4:2], 2'b01, instr_i[9:7], 3'b010,
                             instr_i[11:10], instr_i[6], 2'b00, {OPCODE_STORE}};
          default: illegal_o = 1'b1;
        endcase
      end
      2'b01: begin
        unique case (instr_i[15:13])
          3'b000, 3'b010: begin
            // c.addi / c.li
            instr_o = {{6{instr_i[12]}}, instr_i[12], instr_i[6:2], (instr_i[13] ? 5'h00 : instr_i[11:7]),
                       3'b000, instr_i[11:7], {OPCODE_OP_IMM}};
          end
          3'b001, 3'b101: begin
            // c.jal / c.j
            instr_o = {instr_i[12], instr_i[8], instr_i[10:9], instr_i[6], instr_i[7], instr_i[2], instr_i[11],
                       instr_i[5:3], {9{instr_i[12]}}, 4'b0, ~instr_i[15], {OPCODE_JAL}};
          end
          3'b100: begin
            unique case (instr_i[11:10])
              2'b00, 2'b01: instr_o = {1'b0, instr_i[10], 5'b0, instr_i[6:2], 2'b01, instr_i[9:7], 3'b101,
                                       2'b01, instr_i[9:7], {OPCODE_OP_IMM}};
              2'b10: instr_o = {{6{instr_i[12]}}, instr_i[12], instr_i[6:2], 2'b01, instr_i[9:7], 3'b111,
                                2'b01, instr_i[9:7], {OPCODE_OP_IMM}};
              2'b11: begin
                unique case ({instr_i[12], instr_i[6:5]})
                  3'b000: instr_o = {2'b01, 5'b0, 2'b01, instr_i[4:2], 2'b01, instr_i[9:7], 3'b000,
                                     2'b01, instr_i[9:7], {OPCODE_OP}};
                  3'b001: instr_o = {7'b0, 2'b01, instr_i[4:2], 2'b01, instr_i[9:7], 3'b100,
                                     2'b01, instr_i[9:7], {OPCODE_OP}};
                  3'b010: instr_o = {7'b0, 2'b01, instr_i[4:2], 2'b01, instr_i[9:7], 3'b110,
                                     2'b01, instr_i[9:7], {OPCODE_OP}};
                  3'b011: instr_o = {7'b0, 2'b01, instr_i[4:2], 2'b01, instr_i[9:7], 3'b111,
                                     2'b01, instr_i[9:7], {OPCODE_OP}};
                  default: illegal_o = 1'b1;
                endcase
              end
              default: illegal_o = 1'b1;
            endcase
          end
          3'b110, 3'b111: begin
            // c.beqz / c.bnez
            instr_o = {{4{instr_i[12]}}, instr_i[6:5], instr_i[2], 5'b0, 2'b01, instr_i[9:7], 2'b00,
                       instr_i[13], instr_i[11:10], instr_i[4:3], instr_i[12], {OPCODE_BRANCH}};
          end
          default: illegal_o = 1'b1;
        endcase
      end
      2'b10: begin
        unique case (instr_i[15:13])
          3'b000: instr_o = {7'b0, instr_i[6:2], instr_i[11:7], 3'b001, instr_i[11:7], {OPCODE_OP_IMM}};
          3'b100: begin
            if (instr_i[12] == 1'b0) begin
              if (instr_i[6:2] != 5'b0) instr_o = {7'b0, instr_i[6:2], 5'b0, 3'b0, instr_i[11:7], {OPCODE_OP}};
              else instr_o = {12'b0, instr_i[11:7], 3'b0, 5'b0, {OPCODE_JALR}};
            end else begin
              if (instr_i[6:2] != 5'b0) instr_o = {7'b0, instr_i[6:2], instr_i[11:7], 3'b0, instr_i[11:7], {OPCODE_OP}};
              else if (instr_i[11:7] == 5'b0) instr_o = 32'h0010_0073;
              else instr_o = {12'b0, instr_i[11:7], 3'b000, 5'b00001, {OPCODE_JALR}};
            end
          end
          default: illegal_o = 1'b1;
        endcase
      end
      2'b11: ;
      default: illegal_o = 1'b1;
    endcase
  end
  assign is_compressed_o = instr_i[1:0] != 2'b11;
endmodule

module rvc_decoder import rvc_core_pkg::*; #(
  parameter bit     RV32E = 1'b0,
  parameter rv32m_e RV32M = RV32MFast
) (
  input  logic [31:0] instr_i,
  output ctrl_t       ctrl_o,
  output logic [4:0]  rs1_o,
  output logic [4:0]  rs2_o,
  output logic [4:0]  rd_o,
  output logic [31:0] imm_o,
  output logic        illegal_o
);
  opcode_e opcode;
  logic [2:0] funct3;
  logic [6:0] funct7;
  logic bad_opcode, bad_funct, bad_reg;

  assign opcode = opcode_e'(instr_i[6:0]);
  assign funct3 = instr_i[14:12];
  assign funct7 = instr_i[31:25];
  assign rs1_o  = instr_i[19:15];
  assign rs2_o  = instr_i[24:20];
  assign rd_o   = instr_i[11:7];

  always_comb begin
    ctrl_o     = CTRL_NONE;
    bad_opcode = 1'b0;
    bad_funct  = 1'b0;
    unique case (opcode)
      OPCODE_LUI: begin
        ctrl_o.op_a  = OP_A_IMM;
        ctrl_o.op_b  = OP_B_IMM;
        ctrl_o.imm   = IMM_U;
        ctrl_o.rf_we = 1'b1;
      end
      OPCODE_AUIPC: begin
        ctrl_o.op_a  = OP_A_CURRPC;
        ctrl_o.op_b  = OP_B_IMM;
        ctrl_o.imm   = IMM_U;
        ctrl_o.rf_we = 1'b1;
      end
      OPCODE_JAL, OPCODE_JALR: begin
        ctrl_o.jump  = 1'b1;
        ctrl_o.rf_we = 1'b1;
        ctrl_o.imm   = opcode == OPCODE_JAL ? IMM_J : IMM_I;
        if (opcode == OPCODE_JALR && funct3 != 3'b0) bad_funct = 1'b1;
      end
      OPCODE_BRANCH: begin
        ctrl_o.branch = 1'b1;
        ctrl_o.imm    = IMM_B;
        unique case (funct3)
          3'b000: ctrl_o.alu_op = ALU_EQ;
          3'b001: ctrl_o.alu_op = ALU_NE;
          3'b100: ctrl_o.alu_op = ALU_LT;
          3'b101: ctrl_o.alu_op = ALU_GE;
          3'b110: ctrl_o.alu_op = ALU_LTU;
          3'b111: ctrl_o.alu_op = ALU_GEU;
          default: bad_funct = 1'b1;
        endcase
      end
      OPCODE_LOAD, OPCODE_STORE: begin
        ctrl_o.mem_req = 1'b1;
        ctrl_o.mem_we  = opcode == OPCODE_STORE;
        ctrl_o.rf_we   = opcode == OPCODE_LOAD;
        ctrl_o.op_b    = OP_B_IMM;
        ctrl_o.imm     = opcode == OPCODE_STORE ? IMM_S : IMM_I;
        if (funct3 inside {3'b011, 3'b110, 3'b111}) bad_funct = 1'b1;
      end
      OPCODE_OP_IMM: begin
        ctrl_o.op_b  = OP_B_IMM;
        ctrl_o.rf_we = 1'b1;
        unique case (funct3)
          3'b000: ctrl_o.alu_op = ALU_ADD;
          3'b010: ctrl_o.alu_op = ALU_SLT;
          3'b011: ctrl_o.alu_op = ALU_SLTU;
          3'b100: ctrl_o.alu_op = ALU_XOR;
          3'b110: ctrl_o.alu_op = ALU_OR;
          3'b111: ctrl_o.alu_op = ALU_AND;
          3'b001: begin
            ctrl_o.alu_op = ALU_SLL;
            bad_funct = funct7 != 7'b0;
          end
          3'b101: begin
            ctrl_o.alu_op = funct7[5] ? ALU_SRA : ALU_SRL;
            bad_funct = {funct7[6], funct7[4:0]} != 6'b0;
          end
          default: bad_funct = 1'b1;
        endcase
      end
      OPCODE_OP: begin
        ctrl_o.rf_we = 1'b1;
        unique case ({funct7, funct3})
          {7'b000_0000, 3'b000}: ctrl_o.alu_op = ALU_ADD;
          {7'b010_0000, 3'b000}: ctrl_o.alu_op = ALU_SUB;
          {7'b000_0000, 3'b001}: ctrl_o.alu_op = ALU_SLL;
          {7'b000_0000, 3'b010}: ctrl_o.alu_op = ALU_SLT;
          {7'b000_0000, 3'b011}: ctrl_o.alu_op = ALU_SLTU;
          {7'b000_0000, 3'b100}: ctrl_o.alu_op = ALU_XOR;
          {7'b000_0000, 3'b101}: ctrl_o.alu_op = ALU_SRL;
          {7'b010_0000, 3'b101}: ctrl_o.alu_op = ALU_SRA;
          {7'b000_0000, 3'b110}: ctrl_o.alu_op = ALU_OR;
          {7'b000_0000, 3'b111}: ctrl_o.alu_op = ALU_AND;
          {7'b000_0001, 3'b000}, {7'b000_0001, 3'b001}, {7'b000_0001, 3'b010}, {7'b000_0001, 3'b011},
          {7'b000_0001, 3'b100}, {7'b000_0001, 3'b101}, {7'b000_0001, 3'b110}, {7'b000_0001, 3'b111}: begin
            ctrl_o.mult = RV32M != RV32MNone;
            bad_funct   = RV32M == RV32MNone;
          end
          default: bad_funct = 1'b1;
        endcase
      end
      OPCODE_MISC_MEM, OPCODE_SYSTEM: ;
      default: bad_opcode = 1'b1;
    endcase
  end

  always_comb begin
    unique case (ctrl_o.imm)
      IMM_I: imm_o = {{20{instr_i[31]}}, instr_i[31:20]};
      IMM_S: imm_o = {{20{instr_i[31]}}, instr_i[31:25], instr_i[11:7]};
      IMM_B: imm_o = {{19{instr_i[31]}}, instr_i[31], instr_i[7], instr_i[30:25], instr_i[11:8], 1'b0};
      IMM_U: imm_o = {instr_i[31:12], 12'b0};
      IMM_J: imm_o = {{12{instr_i[31]}}, instr_i[19:12], instr_i[20], instr_i[30:21], 1'b0};
      default: imm_o = 'x;
    endcase
  end

  assign bad_reg = RV32E & (rs1_o[4] | rs2_o[4] | rd_o[4]);

  always_comb begin
    priority if (bad_opcode) illegal_o = 1'b1;
    else if (bad_funct)      illegal_o = 1'b1;
    else if (bad_reg)        illegal_o = 1'b1;
    else                     illegal_o = 1'b0;
  end
endmodule

module rvc_front import rvc_core_pkg::*; (
  input  logic [31:0] fetch_i,
  output ctrl_t       ctrl_o,
  output logic [31:0] imm_o,
  output logic [14:0] regs_o,
  output logic        illegal_o
);
  logic [31:0] expanded;
  logic is_c, illegal_c, illegal_d;
  rvc_expander u_exp (.instr_i(fetch_i), .instr_o(expanded), .is_compressed_o(is_c), .illegal_o(illegal_c));
  rvc_decoder #(.RV32E(1'b0), .RV32M(RV32MSlow)) u_dec (
    .instr_i  (expanded),
    .ctrl_o   (ctrl_o),
    .rs1_o    (regs_o[4:0]),
    .rs2_o    (regs_o[9:5]),
    .rd_o     (regs_o[14:10]),
    .imm_o    (imm_o),
    .illegal_o(illegal_d)
  );
  assign illegal_o = (is_c & illegal_c) | illegal_d;
endmodule
