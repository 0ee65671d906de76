// Instruction decoding as SystemVerilog RISC-V cores write it: a package of instruction
// patterns as localparams with ? digits, one unique casez over the whole 32-bit word with
// a case item per instruction, a packed struct of decoded control fields, compressed
// instructions expanded by a priority casez on the 16-bit parcel, case inside with wildcard
// patterns for the CSR address space, and illegal-instruction detection as the default.
package rvd_pkg;
    localparam logic [31:0] LUI    = 32'b?????????????????????????0110111;
    localparam logic [31:0] AUIPC  = 32'b?????????????????????????0010111;
    localparam logic [31:0] JAL    = 32'b?????????????????????????1101111;
    localparam logic [31:0] JALR   = 32'b?????????????????000?????1100111;
    localparam logic [31:0] BEQ    = 32'b?????????????????000?????1100011;
    localparam logic [31:0] BNE    = 32'b?????????????????001?????1100011;
    localparam logic [31:0] BLT    = 32'b?????????????????100?????1100011;
    localparam logic [31:0] BGE    = 32'b?????????????????101?????1100011;
    localparam logic [31:0] BLTU   = 32'b?????????????????110?????1100011;
    localparam logic [31:0] BGEU   = 32'b?????????????????111?????1100011;
    localparam logic [31:0] LB     = 32'b?????????????????000?????0000011;
    localparam logic [31:0] LH     = 32'b?????????????????001?????0000011;
    localparam logic [31:0] LW     = 32'b?????????????????010?????0000011;
    localparam logic [31:0] LBU    = 32'b?????????????????100?????0000011;
    localparam logic [31:0] LHU    = 32'b?????????????????101?????0000011;
    localparam logic [31:0] SB     = 32'b?????????????????000?????0100011;
    localparam logic [31:0] SH     = 32'b?????????????????001?????0100011;
    localparam logic [31:0] SW     = 32'b?????????????????010?????0100011;
    localparam logic [31:0] ADDI   = 32'b?????????????????000?????0010011;
    localparam logic [31:0] SLTI   = 32'b?????????????????010?????0010011;
    localparam logic [31:0] SLTIU  = 32'b?????????????????011?????0010011;
    localparam logic [31:0] XORI   = 32'b?????????????????100?????0010011;
    localparam logic [31:0] ORI    = 32'b?????????????????110?????0010011;
    localparam logic [31:0] ANDI   = 32'b?????????????????111?????0010011;
    localparam logic [31:0] SLLI   = 32'b0000000??????????001?????0010011;
    localparam logic [31:0] SRLI   = 32'b0000000??????????101?????0010011;
    localparam logic [31:0] SRAI   = 32'b0100000??????????101?????0010011;
    localparam logic [31:0] ADD    = 32'b0000000??????????000?????0110011;
    localparam logic [31:0] SUB    = 32'b0100000??????????000?????0110011;
    localparam logic [31:0] SLL    = 32'b0000000??????????001?????0110011;
    localparam logic [31:0] SLT    = 32'b0000000??????????010?????0110011;
    localparam logic [31:0] SLTU   = 32'b0000000??????????011?????0110011;
    localparam logic [31:0] XOR    = 32'b0000000??????????100?????0110011;
    localparam logic [31:0] SRL    = 32'b0000000??????????101?????0110011;
    localparam logic [31:0] SRA    = 32'b0100000??????????101?????0110011;
    localparam logic [31:0] OR     = 32'b0000000??????????110?????0110011;
    localparam logic [31:0] AND    = 32'b0000000??????????111?????0110011;
    localparam logic [31:0] MUL    = 32'b0000001??????????000?????0110011;
    localparam logic [31:0] DIVU   = 32'b0000001??????????101?????0110011;
    localparam logic [31:0] FENCE  = 32'b?????????????????000?????0001111;
    localparam logic [31:0] ECALL  = 32'b00000000000000000000000001110011;
    localparam logic [31:0] EBREAK = 32'b00000000000100000000000001110011;
    localparam logic [31:0] MRET   = 32'b00110000001000000000000001110011;
    localparam logic [31:0] WFI    = 32'b00010000010100000000000001110011;
    localparam logic [31:0] CSRRW  = 32'b?????????????????001?????1110011;
    localparam logic [31:0] CSRRS  = 32'b?????????????????010?????1110011;
    localparam logic [31:0] CSRRC  = 32'b?????????????????011?????1110011;

    typedef enum logic [3:0] {
        ALU_ADD, ALU_SUB, ALU_SLL, ALU_SLT, ALU_SLTU, ALU_XOR, ALU_SRL, ALU_SRA, ALU_OR, ALU_AND,
        ALU_MUL, ALU_DIVU, ALU_COPY_B
    } alu_e;
    typedef enum logic [2:0] { IMM_I, IMM_S, IMM_B, IMM_U, IMM_J, IMM_Z } imm_e;
    typedef enum logic [1:0] { CSR_NONE, CSR_WRITE, CSR_SET, CSR_CLEAR } csr_e;

    typedef struct packed {
        logic       illegal;
        logic       rf_we;
        logic       use_imm;
        logic       use_pc;
        imm_e       imm;
        alu_e       alu;
        logic       branch;
        logic [2:0] cmp;
        logic       jump;
        logic       load;
        logic       store;
        logic [2:0] mem_size;
        csr_e       csr;
        logic       system;
    } ctrl_t;

    localparam ctrl_t CTRL_ILLEGAL = '{illegal: 1'b1, imm: IMM_I, alu: ALU_ADD, csr: CSR_NONE, default: '0};
endpackage

module rvd_decoder import rvd_pkg::*; (
    input  logic [31:0] instr,
    input  logic [1:0]  priv,
    output ctrl_t       ctrl,
    output logic [31:0] imm
);
    logic csr_ok;

    // CSR address classes: user counters, supervisor, machine, debug-only.
    always_comb begin
        csr_ok = 1'b0;
        case (instr[31:20]) inside
            12'b1100_????_????: csr_ok = 1'b1;
            12'b??01_????_????: csr_ok = priv >= 2'd1;
            12'b0111_1011_????: csr_ok = 1'b0;
            12'b??11_????_????: csr_ok = priv == 2'd3;
            default:            csr_ok = priv == 2'd3;
        endcase
    end

    always_comb begin
        ctrl = CTRL_ILLEGAL;
        ctrl.illegal = 1'b0;
        ctrl.mem_size = instr[14:12];
        ctrl.cmp = instr[14:12];
        unique casez (instr)
            LUI:    begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.imm = IMM_U; ctrl.alu = ALU_COPY_B; end
            AUIPC:  begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.use_pc = 1'b1; ctrl.imm = IMM_U; end
            JAL:    begin ctrl.rf_we = 1'b1; ctrl.jump = 1'b1; ctrl.imm = IMM_J; ctrl.use_pc = 1'b1; end
            JALR:   begin ctrl.rf_we = 1'b1; ctrl.jump = 1'b1; ctrl.imm = IMM_I; ctrl.use_imm = 1'b1; end
            BEQ, BNE, BLT, BGE, BLTU, BGEU:
                    begin ctrl.branch = 1'b1; ctrl.imm = IMM_B; end
            LB, LH, LW, LBU, LHU:
                    begin ctrl.rf_we = 1'b1; ctrl.load = 1'b1; ctrl.use_imm = 1'b1; end
            SB, SH, SW:
                    begin ctrl.store = 1'b1; ctrl.use_imm = 1'b1; ctrl.imm = IMM_S; end
            ADDI:   begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; end
            SLTI:   begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu = ALU_SLT; end
            SLTIU:  begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu = ALU_SLTU; end
            XORI:   begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu = ALU_XOR; end
            ORI:    begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu = ALU_OR; end
            ANDI:   begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu = ALU_AND; end
            SLLI:   begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu = ALU_SLL; end
            SRLI:   begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu = ALU_SRL; end
            SRAI:   begin ctrl.rf_we = 1'b1; ctrl.use_imm = 1'b1; ctrl.alu = ALU_SRA; end
            ADD:    begin ctrl.rf_we = 1'b1; end
            SUB:    begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_SUB; end
            SLL:    begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_SLL; end
            SLT:    begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_SLT; end
            SLTU:   begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_SLTU; end
            XOR:    begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_XOR; end
            SRL:    begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_SRL; end
            SRA:    begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_SRA; end
            OR:     begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_OR; end
            AND:    begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_AND; end
            MUL:    begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_MUL; end
            DIVU:   begin ctrl.rf_we = 1'b1; ctrl.alu = ALU_DIVU; end
            FENCE:  ;
            ECALL, EBREAK, WFI:
                    ctrl.system = 1'b1;
            MRET:   begin ctrl.system = 1'b1; ctrl.illegal = priv != 2'd3; end
            CSRRW, CSRRS, CSRRC: begin
                ctrl.rf_we = 1'b1;
                ctrl.illegal = !csr_ok;
                ctrl.csr = csr_e'(instr[13:12]);
            end
            default: ctrl = CTRL_ILLEGAL;
        endcase
    end

    always_comb
        unique case (ctrl.imm)
            IMM_I:   imm = {{21{instr[31]}}, instr[30:20]};
            IMM_S:   imm = {{21{instr[31]}}, instr[30:25], instr[11:7]};
            IMM_B:   imm = {{20{instr[31]}}, instr[7], instr[30:25], instr[11:8], 1'b0};
            IMM_U:   imm = {instr[31:12], 12'b0};
            IMM_J:   imm = {{12{instr[31]}}, instr[19:12], instr[20], instr[30:21], 1'b0};
            default: imm = {27'b0, instr[19:15]};
        endcase
endmodule

module rvd_expand (
    input  logic [15:0] c,
    output logic [31:0] instr,
    output logic        illegal
);
    // Register fields of the three-bit form name x8-x15.
    function automatic logic [4:0] creg(logic [2:0] r);
        return {2'b01, r};
    endfunction

    always_comb begin
        illegal = 1'b0;
        instr = 32'h0000_0013;
        priority casez (c)
            16'b000_00000000_000_00: illegal = 1'b1;
            16'b000_????????_???_00: instr = {2'b0, c[10:7], c[12:11], c[5], c[6], 2'b00, 5'd2, 3'b000, creg(c[4:2]), 7'b0010011};
            16'b010_???_???_??_???_00: instr = {5'b0, c[5], c[12:10], c[6], 2'b00, creg(c[9:7]), 3'b010, creg(c[4:2]), 7'b0000011};
            16'b110_???_???_??_???_00: instr = {5'b0, c[5], c[12], creg(c[4:2]), creg(c[9:7]), 3'b010, c[11:10], c[6], 2'b00, 7'b0100011};
            16'b000_?_?????_?????_01: instr = {{7{c[12]}}, c[6:2], c[11:7], 3'b000, c[11:7], 7'b0010011};
            16'b010_?_?????_?????_01: instr = {{7{c[12]}}, c[6:2], 5'd0, 3'b000, c[11:7], 7'b0010011};
            16'b100_0_11_???_00_???_01: instr = {7'b0100000, creg(c[4:2]), creg(c[9:7]), 3'b000, creg(c[9:7]), 7'b0110011};
            16'b100_0_11_???_11_???_01: instr = {7'b0000000, creg(c[4:2]), creg(c[9:7]), 3'b111, creg(c[9:7]), 7'b0110011};
            16'b110_???_???_?????_01: instr = {{4{c[12]}}, c[6:5], c[2], 5'd0, creg(c[9:7]), 3'b000, c[11:10], c[4:3], c[12], 7'b1100011};
            16'b100_0_?????_00000_10: instr = {12'b0, c[11:7], 3'b000, 5'd0, 7'b1100111};
            16'b100_1_?????_00000_10: instr = {12'b0, c[11:7], 3'b000, 5'd1, 7'b1100111};
            16'b100_0_?????_?????_10: instr = {7'b0, c[6:2], 5'd0, 3'b000, c[11:7], 7'b0110011};
            16'b100_1_?????_?????_10: instr = {7'b0, c[6:2], c[11:7], 3'b000, c[11:7], 7'b0110011};
            default: illegal = 1'b1;
        endcase
    end
endmodule

module rvd_frontend import rvd_pkg::*; (
    input  logic        clk,
    input  logic        rst_n,
    input  logic [31:0] fetch_word,
    input  logic [1:0]  priv,
    output ctrl_t       ctrl_q,
    output logic [31:0] imm_q,
    output logic        compressed_q
);
    logic [31:0] expanded, full;
    logic        c_illegal, is_c;
    ctrl_t       ctrl;
    logic [31:0] imm;

    assign is_c = fetch_word[1:0] != 2'b11;
    rvd_expand u_exp (.c(fetch_word[15:0]), .instr(expanded), .illegal(c_illegal));
    assign full = is_c ? expanded : fetch_word;
    rvd_decoder u_dec (.instr(full), .priv, .ctrl, .imm);

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            ctrl_q <= CTRL_ILLEGAL;
            imm_q <= '0;
            compressed_q <= 1'b0;
        end else begin
            ctrl_q <= ctrl;
            ctrl_q.illegal <= ctrl.illegal | (is_c & c_illegal);
            imm_q <= imm;
            compressed_q <= is_c;
        end
endmodule
