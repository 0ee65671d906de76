// A small two-wide in-order RISC-V core written in the style of hobby SystemVerilog cores:
// one package of typedefs (words, enums, packed structs, a packed union of the instruction
// formats), functions that decode into and return whole structs, always_comb blocks that
// first assign '0 to whole structs and then fill them under unique and priority case, inside
// with ranges, for loops over arrays of structs, packed arrays of structs indexed by enum
// values, widths from $bits of types, an interface with modports exporting tasks for the
// memory port, and concurrent assertions kept out of synthesis.
package hbv_pkg;
    typedef logic [31:0] word_t;
    typedef logic [4:0]  reg_idx_t;
    typedef logic [6:0]  opcode_t;

    localparam int unsigned ISSUE_WIDTH = 2;
    localparam word_t RESET_VECTOR = 32'h8000_0000;

    typedef enum logic [6:0] {
        OP_LUI    = 7'b0110111,
        OP_AUIPC  = 7'b0010111,
        OP_JAL    = 7'b1101111,
        OP_JALR   = 7'b1100111,
        OP_BRANCH = 7'b1100011,
        OP_LOAD   = 7'b0000011,
        OP_STORE  = 7'b0100011,
        OP_IMM    = 7'b0010011,
        OP_REG    = 7'b0110011,
        OP_FENCE  = 7'b0001111,
        OP_SYSTEM = 7'b1110011
    } opcode_e;

    typedef enum logic [3:0] {
        ALU_ADD, ALU_SUB, ALU_SLL, ALU_SLT, ALU_SLTU, ALU_XOR, ALU_SRL, ALU_SRA, ALU_OR, ALU_AND,
        ALU_PASS_B
    } alu_op_e;

    typedef enum logic [1:0] { FU_ALU, FU_BRANCH, FU_MEM, FU_CSR } fu_e;

    typedef struct packed {
        logic [6:0] funct7;
        reg_idx_t   rs2;
        reg_idx_t   rs1;
        logic [2:0] funct3;
        reg_idx_t   rd;
        opcode_t    opcode;
    } r_type_t;

    typedef struct packed {
        logic [11:0] imm;
        reg_idx_t    rs1;
        logic [2:0]  funct3;
        reg_idx_t    rd;
        opcode_t     opcode;
    } i_type_t;

    typedef struct packed {
        logic [6:0] imm_hi;
        reg_idx_t   rs2;
        reg_idx_t   rs1;
        logic [2:0] funct3;
        logic [4:0] imm_lo;
        opcode_t    opcode;
    } s_type_t;

    typedef struct packed {
        logic [19:0] imm;
        reg_idx_t    rd;
        opcode_t     opcode;
    } u_type_t;

    typedef union packed {
        r_type_t r;
        i_type_t i;
        s_type_t s;
        u_type_t u;
        word_t   raw;
    } instr_t;

    typedef struct packed {
        logic     valid;
        fu_e      fu;
        alu_op_e  alu_op;
        reg_idx_t rs1;
        reg_idx_t rs2;
        reg_idx_t rd;
        logic     use_imm;
        logic     writes_rd;
        logic     illegal;
        word_t    imm;
        word_t    pc;
    } uop_t;

    typedef struct packed {
        logic     valid;
        reg_idx_t rd;
        word_t    value;
    } wb_t;

    localparam int unsigned UOP_BITS = $bits(uop_t);

    function automatic word_t imm_of(instr_t in);
        unique case (opcode_e'(in.r.opcode))
            OP_LUI, OP_AUIPC: return {in.u.imm, 12'b0};
            OP_STORE:         return {{20{in.s.imm_hi[6]}}, in.s.imm_hi, in.s.imm_lo};
            OP_JAL:           return {{12{in.raw[31]}}, in.raw[19:12], in.raw[20], in.raw[30:21], 1'b0};
            OP_BRANCH:        return {{20{in.raw[31]}}, in.raw[7], in.raw[30:25], in.raw[11:8], 1'b0};
            default:          return {{20{in.i.imm[11]}}, in.i.imm};
        endcase
    endfunction

    function automatic uop_t decode(instr_t in, word_t pc);
        uop_t u;
        u = '0;
        u.valid = 1'b1;
        u.pc = pc;
        u.rs1 = in.r.rs1;
        u.rs2 = in.r.rs2;
        u.rd = in.r.rd;
        u.imm = imm_of(in);
        priority case (in.r.opcode)
            OP_LUI: begin
                u.alu_op = ALU_PASS_B;
                u.use_imm = 1'b1;
                u.writes_rd = 1'b1;
            end
            OP_IMM, OP_REG: begin
                u.use_imm = in.r.opcode == OP_IMM;
                u.writes_rd = 1'b1;
                unique case (in.r.funct3)
                    3'b000: u.alu_op = (in.r.opcode == OP_REG && in.r.funct7[5]) ? ALU_SUB : ALU_ADD;
                    3'b001: u.alu_op = ALU_SLL;
                    3'b010: u.alu_op = ALU_SLT;
                    3'b011: u.alu_op = ALU_SLTU;
                    3'b100: u.alu_op = ALU_XOR;
                    3'b101: u.alu_op = in.r.funct7[5] ? ALU_SRA : ALU_SRL;
                    3'b110: u.alu_op = ALU_OR;
                    3'b111: u.alu_op = ALU_AND;
                endcase
            end
            OP_JAL, OP_JALR, OP_BRANCH: begin
                u.fu = FU_BRANCH;
                u.writes_rd = in.r.opcode != OP_BRANCH;
            end
            OP_LOAD, OP_STORE: begin
                u.fu = FU_MEM;
                u.use_imm = 1'b1;
                u.writes_rd = in.r.opcode == OP_LOAD;
            end
            OP_SYSTEM: u.fu = FU_CSR;
            OP_FENCE, OP_AUIPC: u.writes_rd = in.r.opcode == OP_AUIPC;
            default: u.illegal = 1'b1;
        endcase
        if (u.rd == '0) u.writes_rd = 1'b0;
        return u;
    endfunction

    function automatic word_t alu(alu_op_e op, word_t a, word_t b);
        case (op)
            ALU_ADD:    alu = a + b;
            ALU_SUB:    alu = a - b;
            ALU_SLL:    alu = a << b[4:0];
            ALU_SLT:    alu = word_t'($signed(a) < $signed(b));
            ALU_SLTU:   alu = word_t'(a < b);
            ALU_XOR:    alu = a ^ b;
            ALU_SRL:    alu = a >> b[4:0];
            ALU_SRA:    alu = word_t'($signed(a) >>> b[4:0]);
            ALU_OR:     alu = a | b;
            ALU_AND:    alu = a & b;
            default:    alu = b;
        endcase
    endfunction
endpackage

interface hbv_mem_if (input logic clk);
    import hbv_pkg::*;
    logic  req, gnt, we, rvalid;
    word_t addr, wdata, rdata;
    logic [3:0] be;

    task automatic read_word(input word_t a, output word_t d);
        req <= 1'b1; we <= 1'b0; addr <= a; be <= 4'hf;
        do @(posedge clk); while (!gnt);
        req <= 1'b0;
        do @(posedge clk); while (!rvalid);
        d = rdata;
    endtask

    task automatic write_word(input word_t a, input word_t d, input logic [3:0] mask = 4'hf);
        req <= 1'b1; we <= 1'b1; addr <= a; wdata <= d; be <= mask;
        do @(posedge clk); while (!gnt);
        req <= 1'b0;
    endtask

    modport host   (output req, we, addr, wdata, be, input gnt, rvalid, rdata, import read_word, write_word);
    modport device (input req, we, addr, wdata, be, output gnt, rvalid, rdata);
endinterface

module hbv_core
    import hbv_pkg::*;
(
    input  logic  clk_i,
    input  logic  rst_ni,
    input  instr_t [ISSUE_WIDTH-1:0] fetch_instr_i,
    input  logic  [ISSUE_WIDTH-1:0] fetch_valid_i,
    input  word_t fetch_pc_i,
    output logic  fetch_ready_o,
    hbv_mem_if.host dmem,
    output wb_t   [ISSUE_WIDTH-1:0] wb_o
);
    uop_t [ISSUE_WIDTH-1:0] dec_q, dec_d;
    word_t regs [32];
    logic [3:0] busy_by_fu [fu_e];
    logic [$bits(fu_e)-1:0] fu_sel;
    logic [ISSUE_WIDTH-1:0] issue;
    word_t [ISSUE_WIDTH-1:0] op_a, op_b;
    logic [FU_CSR:FU_ALU] fu_used;

    // Slot 1 issues only when it needs another unit than slot 0 and reads nothing slot 0 writes.
    always_comb begin
        dec_d = '0;
        for (int s = 0; s < ISSUE_WIDTH; s++)
            if (fetch_valid_i[s]) dec_d[s] = decode(fetch_instr_i[s], fetch_pc_i + word_t'(4 * s));
    end

    always_comb begin
        issue = '0;
        fu_used = '0;
        foreach (dec_q[s]) begin
            automatic logic hazard = 1'b0;
            for (int p = 0; p < s; p++)
                if (dec_q[p].writes_rd && dec_q[p].rd inside {dec_q[s].rs1, dec_q[s].rs2}) hazard = 1'b1;
            if (dec_q[s].valid && !dec_q[s].illegal && !fu_used[dec_q[s].fu] && !hazard) begin
                issue[s] = 1'b1;
                fu_used[dec_q[s].fu] = 1'b1;
            end else break;
        end
    end

    assign fetch_ready_o = &issue | ~|dec_q[0].valid;
    assign fu_sel = dec_q[0].fu;

    always_comb begin
        for (int s = 0; s < ISSUE_WIDTH; s++) begin
            op_a[s] = dec_q[s].rs1 == '0 ? '0 : regs[dec_q[s].rs1];
            op_b[s] = dec_q[s].use_imm ? dec_q[s].imm : (dec_q[s].rs2 == '0 ? '0 : regs[dec_q[s].rs2]);
        end
    end

    always_comb begin
        wb_o = '0;
        for (int s = 0; s < ISSUE_WIDTH; s++) begin
            wb_o[s].valid = issue[s] && dec_q[s].writes_rd;
            wb_o[s].rd = dec_q[s].rd;
            unique case (dec_q[s].fu)
                FU_ALU:    wb_o[s].value = alu(dec_q[s].alu_op, op_a[s], op_b[s]);
                FU_BRANCH: wb_o[s].value = dec_q[s].pc + 32'd4;
                FU_MEM:    wb_o[s].value = dmem.rdata;
                FU_CSR:    wb_o[s].value = '0;
            endcase
        end
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            dec_q <= '0;
        end else if (fetch_ready_o) begin
            dec_q <= dec_d;
        end else begin
            for (int s = 0; s < ISSUE_WIDTH; s++)
                if (issue[s]) dec_q[s].valid <= 1'b0;
        end
    end

    always_ff @(posedge clk_i)
        for (int s = 0; s < ISSUE_WIDTH; s++)
            if (wb_o[s].valid) regs[wb_o[s].rd] <= wb_o[s].value;

    always_ff @(posedge clk_i) begin
        busy_by_fu[FU_MEM] <= dmem.req ? 4'd1 : 4'd0;
        if (dec_q[0].fu == FU_MEM && issue[0]) begin
            if (dec_q[0].imm[1:0] inside {[2'd1:2'd3]}) busy_by_fu[FU_MEM] <= 4'hf;
        end
    end

    assign dmem.req = (issue[0] && dec_q[0].fu == FU_MEM) || (issue[1] && dec_q[1].fu == FU_MEM);
    assign dmem.we = 1'b0;
    assign dmem.be = 4'hf;
    assign dmem.addr = issue[0] && dec_q[0].fu == FU_MEM ? op_a[0] + op_b[0] : op_a[1] + op_b[1];
    assign dmem.wdata = '0;

`ifndef SYNTHESIS
    a_no_double_mem: assert property (@(posedge clk_i) disable iff (!rst_ni)
        !(issue[0] && issue[1] && dec_q[0].fu == FU_MEM && dec_q[1].fu == FU_MEM));
    a_x0_never_written: assert property (@(posedge clk_i) disable iff (!rst_ni)
        wb_o[0].valid |-> wb_o[0].rd != '0)
        else $error("write-back to x0 from slot 0 at pc %h", dec_q[0].pc);
    initial assert (UOP_BITS == 1 + 2 + 4 + 15 + 3 + 64) else $fatal(1, "uop layout changed");
`endif
endmodule
