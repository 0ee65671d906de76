// A multicycle rvh core: fetch, decode and execute in turn, loads and stores through the
// load/store unit, exceptions to a trap vector.
`include "rvh_defs.svh"
module rvh_core
    import rvh_types_pkg::*, rvh_isa_pkg::*;
#(
    parameter word_t BOOT_ADDR = 32'h0000_0080,
    parameter word_t TRAP_ADDR = 32'h0000_0040
) (
    input  logic clk_i,
    input  logic rst_ni,
    rvh_mem_if.host imem,
    rvh_mem_if.host dmem,
    output exc_t  trap_o
);
    typedef enum logic [1:0] { S_FETCH, S_WAIT, S_EXEC, S_MEM } state_e;

    state_e state_q, state_d;
    word_t  pc_q, pc_d, insn_q, rs1, rs2, result, lsu_rdata;
    dec_t   dec;
    logic   wb_en, lsu_valid, lsu_done;
    exc_t   lsu_exc, exc;

    assign dec = decode(insn_q);

    rvh_regfile u_rf (
        .clk_i, .rst_ni,
        .ra1_i(dec.rs1), .ra2_i(dec.rs2), .rd1_o(rs1), .rd2_o(rs2),
        .we_i(wb_en), .wa_i(dec.rd), .wd_i(result)
    );

    rvh_lsu u_lsu (
        .clk_i, .rst_ni,
        .valid_i(lsu_valid), .store_i(dec.kind == K_ST), .f3_i(dec.f3),
        .addr_i(rs1 + dec.imm), .wdata_i(rs2), .rdata_o(lsu_rdata),
        .done_o(lsu_done), .exc_o(lsu_exc), .mem(dmem)
    );

    function automatic word_t alu(logic [2:0] f3, logic sub_sra, word_t a, word_t b);
        case (f3)
            3'b000: return sub_sra ? a - b : a + b;
            3'b001: return a << b[4:0];
            3'b010: return word_t'($signed(a) < $signed(b));
            3'b011: return word_t'(a < b);
            3'b100: return a ^ b;
            3'b101: return sub_sra ? word_t'($signed(a) >>> b[4:0]) : a >> b[4:0];
            3'b110: return a | b;
            default: return a & b;
        endcase
    endfunction

    always_comb begin
        state_d = state_q;
        pc_d = pc_q;
        result = '0;
        wb_en = 1'b0;
        lsu_valid = 1'b0;
        exc = NO_EXC;
        imem.req = 1'b0;
        imem.we = 1'b0;
        imem.addr = pc_q;
        imem.wdata = '0;
        imem.be = '1;
        unique case (state_q)
            S_FETCH: begin
                imem.req = 1'b1;
                if (imem.gnt) state_d = S_WAIT;
            end
            S_WAIT: if (imem.rvalid) state_d = imem.err ? S_FETCH : S_EXEC;
            S_EXEC: begin
                state_d = S_FETCH;
                pc_d = pc_q + 4;
                wb_en = 1'b1;
                priority case (dec.kind)
                    K_ALU:   result = alu(dec.f3, dec.f7b5, rs1, rs2);
                    K_ALUI:  result = alu(dec.f3, dec.f3 == 3'b101 && dec.f7b5, rs1, dec.imm);
                    K_LUI:   result = dec.imm;
                    K_AUIPC: result = pc_q + dec.imm;
                    K_JAL, K_JALR: begin
                        result = pc_q + 4;
                        pc_d = dec.kind == K_JAL ? pc_q + dec.imm : (rs1 + dec.imm) & ~word_t'(1);
                    end
                    K_BR: begin
                        wb_en = 1'b0;
                        if (taken(br_e'(dec.f3), rs1, rs2)) pc_d = pc_q + dec.imm;
                    end
                    K_LD, K_ST: begin
                        wb_en = 1'b0;
                        pc_d = pc_q;
                        state_d = S_MEM;
                    end
                    default: begin
                        wb_en = 1'b0;
                        exc = '{valid: 1'b1, cause: dec.kind == K_SYS ? EXC_ECALL_M : EXC_ILLEGAL, tval: insn_q};
                        pc_d = TRAP_ADDR;
                    end
                endcase
            end
            S_MEM: begin
                lsu_valid = 1'b1;
                if (lsu_done) begin
                    state_d = S_FETCH;
                    pc_d = lsu_exc.valid ? TRAP_ADDR : pc_q + 4;
                    wb_en = dec.kind == K_LD && !lsu_exc.valid;
                    result = lsu_rdata;
                    exc = lsu_exc;
                end
            end
        endcase
    end

    `RVH_FF(state_q, state_d, S_FETCH)
    `RVH_FF(pc_q, pc_d, BOOT_ADDR)
    `RVH_FFE(insn_q, imem.rdata, state_q == S_WAIT && imem.rvalid, word_t'(32'h0000_0013))
    `RVH_FF(trap_o, exc, NO_EXC)

    `RVH_ASSERT(a_pc_aligned, pc_q[1:0] == 2'b00)
endmodule
