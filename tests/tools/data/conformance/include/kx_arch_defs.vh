// Architecture constants of the kx32 core family: instruction fields, opcode and function
// tables, special-purpose register numbers and their bit positions, exception vectors and
// the pipeline's internal selector codes. Every source of the core includes this header.
`ifndef KX_ARCH_DEFS_VH
`define KX_ARCH_DEFS_VH

// Widths
`define KX_INSN_WIDTH       32
`define KX_ADDR_WIDTH       32
`define KX_DATA_WIDTH       32
`define KX_GPR_ADDR_WIDTH   5
`define KX_SPR_ADDR_WIDTH   16
`define KX_OPCODE_WIDTH     6
`define KX_IMM16_WIDTH      16
`define KX_IMM26_WIDTH      26
`define KX_EXC_WIDTH        4
`define KX_ALU_OP_WIDTH     4
`define KX_LSU_OP_WIDTH     4
`define KX_BR_OP_WIDTH      3
`define KX_RF_SEL_WIDTH     2

// Instruction fields
`define KX_OPCODE_SELECT    31:26
`define KX_RD_SELECT        25:21
`define KX_RA_SELECT        20:16
`define KX_RB_SELECT        15:11
`define KX_IMM16_SELECT     15:0
`define KX_IMM26_SELECT     25:0
`define KX_ALU_FUNC_SELECT  3:0
`define KX_ALU_SUB_SELECT   9:8
`define KX_SHIFT_SELECT     7:6
`define KX_SPLIT_HI_SELECT  25:21
`define KX_SPLIT_LO_SELECT  10:0

// Opcodes
`define KX_OP_J        6'h00
`define KX_OP_JAL      6'h01
`define KX_OP_BNF      6'h03
`define KX_OP_BF       6'h04
`define KX_OP_NOP      6'h05
`define KX_OP_MOVHI    6'h06
`define KX_OP_SYSTRAP  6'h08
`define KX_OP_RFE      6'h09
`define KX_OP_JR       6'h11
`define KX_OP_JALR     6'h12
`define KX_OP_LWA      6'h1b
`define KX_OP_CUST1    6'h1c
`define KX_OP_CUST2    6'h1d
`define KX_OP_LD       6'h20
`define KX_OP_LWZ      6'h21
`define KX_OP_LWS      6'h22
`define KX_OP_LBZ      6'h23
`define KX_OP_LBS      6'h24
`define KX_OP_LHZ      6'h25
`define KX_OP_LHS      6'h26
`define KX_OP_ADDI     6'h27
`define KX_OP_ADDIC    6'h28
`define KX_OP_ANDI     6'h29
`define KX_OP_ORI      6'h2a
`define KX_OP_XORI     6'h2b
`define KX_OP_MULI     6'h2c
`define KX_OP_MFSPR    6'h2d
`define KX_OP_SHRTI    6'h2e
`define KX_OP_SFIMM    6'h2f
`define KX_OP_MTSPR    6'h30
`define KX_OP_SWA      6'h33
`define KX_OP_SW       6'h35
`define KX_OP_SB       6'h36
`define KX_OP_SH       6'h37
`define KX_OP_ALU      6'h38
`define KX_OP_SF       6'h39

// ALU function field
`define KX_ALU_ADD     4'h0
`define KX_ALU_ADDC    4'h1
`define KX_ALU_SUB     4'h2
`define KX_ALU_AND     4'h3
`define KX_ALU_OR      4'h4
`define KX_ALU_XOR     4'h5
`define KX_ALU_MUL     4'h6
`define KX_ALU_SHRT    4'h8
`define KX_ALU_DIV     4'h9
`define KX_ALU_DIVU    4'ha
`define KX_ALU_MULU    4'hb
`define KX_ALU_EXTBH   4'hc
`define KX_ALU_EXTW    4'hd
`define KX_ALU_CMOV    4'he
`define KX_ALU_FFL1    4'hf

// Shift and rotate sub-codes
`define KX_SHRT_SLL    2'b00
`define KX_SHRT_SRL    2'b01
`define KX_SHRT_SRA    2'b10
`define KX_SHRT_ROR    2'b11

// Compare sub-codes (set-flag)
`define KX_COMP_EQ     5'h00
`define KX_COMP_NE     5'h01
`define KX_COMP_GTU    5'h02
`define KX_COMP_GEU    5'h03
`define KX_COMP_LTU    5'h04
`define KX_COMP_LEU    5'h05
`define KX_COMP_GTS    5'h0a
`define KX_COMP_GES    5'h0b
`define KX_COMP_LTS    5'h0c
`define KX_COMP_LES    5'h0d
`define KX_COMP_SELECT 25:21

// Load/store unit operations
`define KX_LSU_NONE    4'h0
`define KX_LSU_LBZ     4'h1
`define KX_LSU_LBS     4'h2
`define KX_LSU_LHZ     4'h3
`define KX_LSU_LHS     4'h4
`define KX_LSU_LWZ     4'h5
`define KX_LSU_LWS     4'h6
`define KX_LSU_SB      4'h9
`define KX_LSU_SH      4'ha
`define KX_LSU_SW      4'hb
`define KX_LSU_ATOMIC  4'hf

// Register file write-back selectors
`define KX_RF_ALU      2'd0
`define KX_RF_LSU      2'd1
`define KX_RF_SPR      2'd2
`define KX_RF_LINK     2'd3

// Branch unit operations
`define KX_BR_NONE     3'd0
`define KX_BR_J        3'd1
`define KX_BR_JR       3'd2
`define KX_BR_BF       3'd3
`define KX_BR_BNF      3'd4
`define KX_BR_RFE      3'd5

// Special-purpose register groups and numbers
`define KX_SPR_GROUP_SELECT 15:11
`define KX_SPR_OFFSET_SELECT 10:0
`define KX_SPRGRP_SYS   5'd0
`define KX_SPRGRP_DMMU  5'd1
`define KX_SPRGRP_IMMU  5'd2
`define KX_SPRGRP_DC    5'd3
`define KX_SPRGRP_IC    5'd4
`define KX_SPRGRP_MAC   5'd5
`define KX_SPRGRP_DU    5'd6
`define KX_SPRGRP_PC    5'd7
`define KX_SPRGRP_PM    5'd8
`define KX_SPRGRP_PIC   5'd9
`define KX_SPRGRP_TT    5'd10
`define KX_SPRGRP_FPU   5'd11

`define KX_SPR_VR       {`KX_SPRGRP_SYS, 11'd0}
`define KX_SPR_UPR      {`KX_SPRGRP_SYS, 11'd1}
`define KX_SPR_CPUCFGR  {`KX_SPRGRP_SYS, 11'd2}
`define KX_SPR_NPC      {`KX_SPRGRP_SYS, 11'd16}
`define KX_SPR_SR       {`KX_SPRGRP_SYS, 11'd17}
`define KX_SPR_PPC      {`KX_SPRGRP_SYS, 11'd18}
`define KX_SPR_EPCR0    {`KX_SPRGRP_SYS, 11'd32}
`define KX_SPR_EEAR0    {`KX_SPRGRP_SYS, 11'd48}
`define KX_SPR_ESR0     {`KX_SPRGRP_SYS, 11'd64}
`define KX_SPR_COREID   {`KX_SPRGRP_SYS, 11'd128}
`define KX_SPR_TTMR     {`KX_SPRGRP_TT, 11'd0}
`define KX_SPR_TTCR     {`KX_SPRGRP_TT, 11'd1}
`define KX_SPR_PICMR    {`KX_SPRGRP_PIC, 11'd0}
`define KX_SPR_PICSR    {`KX_SPRGRP_PIC, 11'd2}

// Supervision register bits
`define KX_SR_WIDTH     17
`define KX_SR_SM        0
`define KX_SR_TEE       1
`define KX_SR_IEE       2
`define KX_SR_DCE       3
`define KX_SR_ICE       4
`define KX_SR_DME       5
`define KX_SR_IME       6
`define KX_SR_LEE       7
`define KX_SR_CE        8
`define KX_SR_F         9
`define KX_SR_CY        10
`define KX_SR_OV        11
`define KX_SR_OVE       12
`define KX_SR_DSX       13
`define KX_SR_EPH       14
`define KX_SR_FO        15
`define KX_SR_SUMRA     16
`define KX_SR_RESET_VALUE {{(`KX_SR_WIDTH - `KX_SR_FO - 1){1'b0}}, 1'b1, {`KX_SR_FO{1'b0}}} | 17'h1

// Unit-present register bits
`define KX_UPR_UP       0
`define KX_UPR_DCP      1
`define KX_UPR_ICP      2
`define KX_UPR_DMP      3
`define KX_UPR_IMP      4
`define KX_UPR_MP       5
`define KX_UPR_DUP      6
`define KX_UPR_PCUP     7
`define KX_UPR_PICP     8
`define KX_UPR_PMP      9
`define KX_UPR_TTP      10
`define KX_UPR_CUP      31:24

// Tick-timer mode register fields
`define KX_TTMR_TP      27:0
`define KX_TTMR_IP      28
`define KX_TTMR_IE      29
`define KX_TTMR_M       31:30

// Exception vectors (word offsets of 0x100 blocks) and causes
`define KX_RESET_VECTOR     5'h01
`define KX_BERR_VECTOR      5'h02
`define KX_DPF_VECTOR       5'h03
`define KX_IPF_VECTOR       5'h04
`define KX_TT_VECTOR        5'h05
`define KX_ALIGN_VECTOR     5'h06
`define KX_ILLEGAL_VECTOR   5'h07
`define KX_INT_VECTOR       5'h08
`define KX_DTLB_VECTOR      5'h09
`define KX_ITLB_VECTOR      5'h0a
`define KX_RANGE_VECTOR     5'h0b
`define KX_SYSCALL_VECTOR   5'h0c
`define KX_FP_VECTOR        5'h0d
`define KX_TRAP_VECTOR      5'h0e

`define KX_EXC_NONE         4'd0
`define KX_EXC_BUS          4'd1
`define KX_EXC_ALIGN        4'd2
`define KX_EXC_ILLEGAL      4'd3
`define KX_EXC_SYSCALL      4'd4
`define KX_EXC_TRAP         4'd5
`define KX_EXC_RANGE        4'd6
`define KX_EXC_TICK         4'd7
`define KX_EXC_IRQ          4'd8

// Reset values and fixed configuration
`define KX_NOP              {`KX_OP_NOP, 26'h1000000}
`define KX_RESET_PC         32'h0000_0100
`define KX_VR_VALUE         32'h1200_0001
`define KX_PIPELINE_DEPTH   5

`endif
