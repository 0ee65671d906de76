// A configurable 32-bit core in the Verilog-2001 style of long-lived soft processors: every
// option a string parameter ("ENABLED", "NONE", "SERIAL", ...), compared in generate
// conditions, in functions and in localparams derived from them, a shared header of
// architecture defines used as part selects, case items and concatenation parts, and
// pipeline pieces chosen by `ifdef.
`include "kx_arch_defs.vh"

module kx32_decode
  #(
    parameter OPTION_OPERAND_WIDTH = 32,
    parameter FEATURE_SYSCALL = "ENABLED",
    parameter FEATURE_TRAP = "ENABLED",
    parameter FEATURE_MULTIPLIER = "THREESTAGE",
    parameter FEATURE_DIVIDER = "SERIAL",
    parameter FEATURE_ADDC = "NONE",
    parameter FEATURE_CMOV = "ENABLED",
    parameter FEATURE_FFL1 = "NONE",
    parameter FEATURE_ATOMIC = "ENABLED",
    parameter FEATURE_CUST1 = "NONE"
    )
   (
    input                             clk,
    input                             rst,
    input                             padv_i,
    input [`KX_INSN_WIDTH-1:0]        insn_i,
    output reg [`KX_GPR_ADDR_WIDTH-1:0] rfd_adr_o,
    output [`KX_GPR_ADDR_WIDTH-1:0]   rfa_adr_o,
    output [`KX_GPR_ADDR_WIDTH-1:0]   rfb_adr_o,
    output reg [OPTION_OPERAND_WIDTH-1:0] imm_o,
    output reg                        imm_sel_o,
    output reg [`KX_ALU_OP_WIDTH-1:0] alu_op_o,
    output reg [`KX_LSU_OP_WIDTH-1:0] lsu_op_o,
    output reg [`KX_BR_OP_WIDTH-1:0]  br_op_o,
    output reg [`KX_RF_SEL_WIDTH-1:0] rf_sel_o,
    output reg                        rf_wb_o,
    output reg                        except_illegal_o,
    output reg                        except_syscall_o,
    output reg                        except_trap_o
    );

   wire [`KX_OPCODE_WIDTH-1:0] opc = insn_i[`KX_OPCODE_SELECT];
   wire [3:0]                  alu_func = insn_i[`KX_ALU_FUNC_SELECT];
   wire [`KX_IMM16_WIDTH-1:0]  imm16 = insn_i[`KX_IMM16_SELECT];
   wire [OPTION_OPERAND_WIDTH-1:0] imm_sext = {{(OPTION_OPERAND_WIDTH-16){imm16[15]}}, imm16};
   wire [OPTION_OPERAND_WIDTH-1:0] imm_zext = {{(OPTION_OPERAND_WIDTH-16){1'b0}}, imm16};
   wire [OPTION_OPERAND_WIDTH-1:0] imm_high = {imm16, 16'd0};
   wire [OPTION_OPERAND_WIDTH-1:0] imm_split = {{(OPTION_OPERAND_WIDTH-16){insn_i[25]}},
                                                insn_i[`KX_SPLIT_HI_SELECT], insn_i[`KX_SPLIT_LO_SELECT]};

   localparam HAS_MUL  = (FEATURE_MULTIPLIER != "NONE");
   localparam HAS_DIV  = (FEATURE_DIVIDER != "NONE");
   localparam HAS_ADDC = (FEATURE_ADDC == "ENABLED");

   // Whether an optional ALU function is built; a disabled one decodes as illegal.
   function alu_func_present;
      input [3:0] func;
      begin
         case (func)
           `KX_ALU_ADDC:                alu_func_present = HAS_ADDC;
           `KX_ALU_MUL, `KX_ALU_MULU:   alu_func_present = HAS_MUL;
           `KX_ALU_DIV, `KX_ALU_DIVU:   alu_func_present = HAS_DIV;
           `KX_ALU_CMOV:                alu_func_present = FEATURE_CMOV == "ENABLED";
           `KX_ALU_FFL1:                alu_func_present = FEATURE_FFL1 == "ENABLED";
           default:                     alu_func_present = 1'b1;
         endcase
      end
   endfunction

   assign rfa_adr_o = insn_i[`KX_RA_SELECT];
   assign rfb_adr_o = insn_i[`KX_RB_SELECT];

   always @(*) begin
      rfd_adr_o = insn_i[`KX_RD_SELECT];
      imm_o = imm_sext;
      imm_sel_o = 1'b0;
      alu_op_o = `KX_ALU_ADD;
      lsu_op_o = `KX_LSU_NONE;
      br_op_o = `KX_BR_NONE;
      rf_sel_o = `KX_RF_ALU;
      rf_wb_o = 1'b0;
      except_illegal_o = 1'b0;
      except_syscall_o = 1'b0;
      except_trap_o = 1'b0;
      case (opc)
        `KX_OP_J, `KX_OP_BF, `KX_OP_BNF:
          br_op_o = opc == `KX_OP_J ? `KX_BR_J : opc == `KX_OP_BF ? `KX_BR_BF : `KX_BR_BNF;
        `KX_OP_JAL: begin
           br_op_o = `KX_BR_J;
           rfd_adr_o = 5'd9;
           rf_sel_o = `KX_RF_LINK;
           rf_wb_o = 1'b1;
        end
        `KX_OP_JR, `KX_OP_JALR: begin
           br_op_o = `KX_BR_JR;
           rf_wb_o = opc == `KX_OP_JALR;
           rfd_adr_o = 5'd9;
           rf_sel_o = `KX_RF_LINK;
        end
        `KX_OP_NOP: ;
        `KX_OP_MOVHI: begin
           imm_o = imm_high;
           imm_sel_o = 1'b1;
           alu_op_o = `KX_ALU_OR;
           rf_wb_o = 1'b1;
        end
        `KX_OP_SYSTRAP: begin
           except_syscall_o = insn_i[25:24] == 2'b00 && FEATURE_SYSCALL == "ENABLED";
           except_trap_o = insn_i[25:24] == 2'b01 && FEATURE_TRAP == "ENABLED";
           except_illegal_o = !(except_syscall_o | except_trap_o);
        end
        `KX_OP_RFE: br_op_o = `KX_BR_RFE;
        `KX_OP_LWZ, `KX_OP_LWS, `KX_OP_LBZ, `KX_OP_LBS, `KX_OP_LHZ, `KX_OP_LHS: begin
           lsu_op_o = {1'b0, opc[2:0] - 3'd0};
           rf_sel_o = `KX_RF_LSU;
           rf_wb_o = 1'b1;
           imm_sel_o = 1'b1;
        end
        `KX_OP_LWA: begin
           lsu_op_o = `KX_LSU_ATOMIC;
           rf_sel_o = `KX_RF_LSU;
           rf_wb_o = 1'b1;
           imm_sel_o = 1'b1;
           except_illegal_o = FEATURE_ATOMIC != "ENABLED";
        end
        `KX_OP_SW, `KX_OP_SB, `KX_OP_SH, `KX_OP_SWA: begin
           imm_o = imm_split;
           imm_sel_o = 1'b1;
           lsu_op_o = opc == `KX_OP_SW ? `KX_LSU_SW : opc == `KX_OP_SB ? `KX_LSU_SB :
                      opc == `KX_OP_SH ? `KX_LSU_SH : `KX_LSU_ATOMIC;
           except_illegal_o = opc == `KX_OP_SWA && FEATURE_ATOMIC != "ENABLED";
        end
        `KX_OP_ADDI, `KX_OP_ADDIC, `KX_OP_XORI, `KX_OP_MULI: begin
           imm_sel_o = 1'b1;
           rf_wb_o = 1'b1;
           alu_op_o = opc == `KX_OP_ADDIC ? `KX_ALU_ADDC : opc == `KX_OP_XORI ? `KX_ALU_XOR :
                      opc == `KX_OP_MULI ? `KX_ALU_MUL : `KX_ALU_ADD;
           except_illegal_o = (opc == `KX_OP_MULI && !HAS_MUL) || (opc == `KX_OP_ADDIC && !HAS_ADDC);
        end
        `KX_OP_ANDI, `KX_OP_ORI: begin
           imm_o = imm_zext;
           imm_sel_o = 1'b1;
           rf_wb_o = 1'b1;
           alu_op_o = opc[0] ? `KX_ALU_AND : `KX_ALU_OR;
        end
        `KX_OP_MFSPR: begin
           imm_o = imm_zext;
           rf_sel_o = `KX_RF_SPR;
           rf_wb_o = 1'b1;
        end
        `KX_OP_MTSPR: imm_o = imm_split;
        `KX_OP_SHRTI: begin
           imm_o = {{(OPTION_OPERAND_WIDTH-6){1'b0}}, insn_i[5:0]};
           imm_sel_o = 1'b1;
           alu_op_o = `KX_ALU_SHRT;
           rf_wb_o = 1'b1;
        end
        `KX_OP_ALU: begin
           alu_op_o = alu_func;
           rf_wb_o = 1'b1;
           except_illegal_o = !alu_func_present(alu_func);
        end
        `KX_OP_SF, `KX_OP_SFIMM: imm_sel_o = opc == `KX_OP_SFIMM;
        `KX_OP_CUST1: except_illegal_o = FEATURE_CUST1 == "NONE";
        default: except_illegal_o = 1'b1;
      endcase
   end
endmodule

module kx32_sys_spr
  #(
    parameter OPTION_OPERAND_WIDTH = 32,
    parameter OPTION_RESET_PC = `KX_RESET_PC,
    parameter FEATURE_DATACACHE = "ENABLED",
    parameter FEATURE_INSTRUCTIONCACHE = "ENABLED",
    parameter FEATURE_DMMU = "NONE",
    parameter FEATURE_IMMU = "NONE",
    parameter FEATURE_TIMER = "ENABLED",
    parameter FEATURE_PIC = "ENABLED",
    parameter FEATURE_DEBUGUNIT = "NONE",
    parameter FEATURE_PERFCOUNTERS = "NONE",
    parameter OPTION_PIC_TRIGGER = "LEVEL",
    parameter OPTION_PIC_NMI_WIDTH = 0,
    parameter OPTION_CORE_ID = 0
    )
   (
    input                            clk,
    input                            rst,
    input                            spr_we_i,
    input [`KX_SPR_ADDR_WIDTH-1:0]   spr_addr_i,
    input [OPTION_OPERAND_WIDTH-1:0] spr_dat_i,
    output reg [OPTION_OPERAND_WIDTH-1:0] spr_dat_o,
    input                            flag_set_i,
    input                            flag_clear_i,
    input                            carry_i,
    input                            exception_i,
    input [OPTION_OPERAND_WIDTH-1:0] epc_i,
    input                            rfe_i,
    output reg [`KX_SR_WIDTH-1:0]    sr_o,
    output [OPTION_OPERAND_WIDTH-1:0] upr_o
    );

   function [0:0] present;
      input [8*16-1:0] option;
      present = option != "NONE";
   endfunction

   localparam UNITS_PRESENT = {present(FEATURE_TIMER), 1'b0, present(FEATURE_PIC), 1'b0,
                               present(FEATURE_DEBUGUNIT), 1'b0, present(FEATURE_IMMU),
                               present(FEATURE_DMMU), present(FEATURE_INSTRUCTIONCACHE),
                               present(FEATURE_DATACACHE), 1'b1};

   reg [`KX_SR_WIDTH-1:0]         esr;
   reg [OPTION_OPERAND_WIDTH-1:0] epcr;

   assign upr_o = {{(OPTION_OPERAND_WIDTH-`KX_UPR_TTP-1){1'b0}}, UNITS_PRESENT};

   always @(posedge clk) begin
      if (rst) begin
         sr_o <= `KX_SR_RESET_VALUE;
         esr <= {`KX_SR_WIDTH{1'b0}};
         epcr <= OPTION_RESET_PC;
      end else if (exception_i) begin
         esr <= sr_o;
         epcr <= epc_i;
         sr_o[`KX_SR_SM] <= 1'b1;
         sr_o[`KX_SR_IEE] <= 1'b0;
         sr_o[`KX_SR_TEE] <= 1'b0;
         sr_o[`KX_SR_DME] <= 1'b0;
         sr_o[`KX_SR_IME] <= 1'b0;
      end else if (rfe_i) begin
         sr_o <= esr;
      end else begin
         if (spr_we_i && spr_addr_i == `KX_SPR_SR)
           sr_o <= {1'b1, spr_dat_i[`KX_SR_FO-1:0]};
         else if (spr_we_i && spr_addr_i == `KX_SPR_ESR0)
           esr <= spr_dat_i[`KX_SR_WIDTH-1:0];
         else if (spr_we_i && spr_addr_i == `KX_SPR_EPCR0)
           epcr <= spr_dat_i;
         if (flag_set_i) sr_o[`KX_SR_F] <= 1'b1;
         else if (flag_clear_i) sr_o[`KX_SR_F] <= 1'b0;
         sr_o[`KX_SR_CY] <= carry_i;
      end
   end

   always @(*) begin
      spr_dat_o = {OPTION_OPERAND_WIDTH{1'b0}};
      case (spr_addr_i)
        `KX_SPR_VR:      spr_dat_o = `KX_VR_VALUE;
        `KX_SPR_UPR:     spr_dat_o = upr_o;
        `KX_SPR_SR:      spr_dat_o[`KX_SR_WIDTH-1:0] = sr_o;
        `KX_SPR_ESR0:    spr_dat_o[`KX_SR_WIDTH-1:0] = esr;
        `KX_SPR_EPCR0:   spr_dat_o = epcr;
        `KX_SPR_COREID:  spr_dat_o = OPTION_CORE_ID;
        `KX_SPR_CPUCFGR: spr_dat_o = {24'd0, FEATURE_PERFCOUNTERS == "ENABLED", 2'b00, 5'h1f};
        default: ;
      endcase
   end

   generate
      if (FEATURE_PIC != "NONE" && OPTION_PIC_TRIGGER == "EDGE") begin : pic_edge
         reg [31:0] picsr;
         always @(posedge clk)
           if (rst) picsr <= 32'd0;
           else if (spr_we_i && spr_addr_i == `KX_SPR_PICSR) picsr <= picsr & ~spr_dat_i;
      end else if (FEATURE_PIC != "NONE") begin : pic_level
         wire [31:0] picsr = 32'd0;
      end
   endgenerate
endmodule

module kx32_wb_mux
  #(
    parameter OPTION_OPERAND_WIDTH = 32,
    parameter OPTION_RF_ADDR_WIDTH = `KX_GPR_ADDR_WIDTH,
    parameter OPTION_PIPELINE = "FIVESTAGE"
    )
   (
    input                             clk,
    input                             rst,
    input [`KX_RF_SEL_WIDTH-1:0]      sel_i,
    input [OPTION_OPERAND_WIDTH-1:0]  alu_i,
    input [OPTION_OPERAND_WIDTH-1:0]  lsu_i,
    input [OPTION_OPERAND_WIDTH-1:0]  spr_i,
    input [OPTION_OPERAND_WIDTH-1:0]  link_i,
    output [OPTION_OPERAND_WIDTH-1:0] result_o
    );
   reg [OPTION_OPERAND_WIDTH-1:0] mux;

   always @(*)
     case (sel_i)
       `KX_RF_LSU:  mux = lsu_i;
       `KX_RF_SPR:  mux = spr_i;
       `KX_RF_LINK: mux = link_i + 32'd8;
       default:     mux = alu_i;
     endcase

`ifdef KX_WB_REGISTERED
   reg [OPTION_OPERAND_WIDTH-1:0] mux_q;
   always @(posedge clk) mux_q <= rst ? {OPTION_OPERAND_WIDTH{1'b0}} : mux;
   assign result_o = mux_q;
`else
   generate
      if (OPTION_PIPELINE == "FIVESTAGE") begin : registered
         reg [OPTION_OPERAND_WIDTH-1:0] mux_q;
         always @(posedge clk) mux_q <= mux;
         assign result_o = mux_q;
      end else begin : direct
         assign result_o = mux;
      end
   endgenerate
`endif
endmodule
