// A compact single-file processor core in the Verilog-2005 style of small, widely embedded
// cores: sized literals written with a blank between base and digits, localparams of
// concatenations, attributes on case statements, net declarations with assignments,
// functions with old-style port lists, a memory interface handshake, optional blocks under
// parameters, immediate assertions under a formal-verification guard and trace output under
// a debug guard.
`timescale 1 ns / 1 ps

module tnc_core #(
    parameter [0:0] ENABLE_COUNTERS = 1,
    parameter [0:0] ENABLE_REGS_16_31 = 1,
    parameter [0:0] ENABLE_MUL = 0,
    parameter [0:0] TWO_STAGE_SHIFT = 1,
    parameter [0:0] CATCH_MISALIGN = 1,
    parameter [31:0] PROGADDR_RESET = 32'h 0000_0000,
    parameter [31:0] STACKADDR = 32'h ffff_ffff
) (
    input clk, resetn,
    output reg trap,

    output reg        mem_valid,
    output reg        mem_instr,
    input             mem_ready,
    output reg [31:0] mem_addr,
    output reg [31:0] mem_wdata,
    output reg [ 3:0] mem_wstrb,
    input      [31:0] mem_rdata,

    output reg        trace_valid,
    output reg [35:0] trace_data
);
    localparam integer regfile_size = ENABLE_REGS_16_31 ? 32 : 16;
    localparam integer regindex_bits = ENABLE_REGS_16_31 ? 5 : 4;
    localparam [35:0] TRACE_BRANCH = {4'b 0001, 32'b 0};
    localparam [35:0] TRACE_ADDR   = {4'b 0010, 32'b 0};
    localparam [35:0] TRACE_IRQ    = {4'b 1000, 32'b 0};

    localparam [7:0] cpu_state_trap   = 8'b 10000000;
    localparam [7:0] cpu_state_fetch  = 8'b 01000000;
    localparam [7:0] cpu_state_ld_rs1 = 8'b 00100000;
    localparam [7:0] cpu_state_ld_rs2 = 8'b 00010000;
    localparam [7:0] cpu_state_exec   = 8'b 00001000;
    localparam [7:0] cpu_state_shift  = 8'b 00000100;
    localparam [7:0] cpu_state_stmem  = 8'b 00000010;
    localparam [7:0] cpu_state_ldmem  = 8'b 00000001;

    reg [7:0] cpu_state;
    reg [31:0] reg_pc, reg_next_pc, reg_op1, reg_op2, reg_out;
    reg [4:0] reg_sh;
    reg [63:0] count_cycle, count_instr;
    reg [31:0] cpuregs [0:regfile_size-1];
    reg [31:0] decoded_imm;
    reg [regindex_bits-1:0] decoded_rd, decoded_rs1, decoded_rs2;
    reg instr_lui, instr_auipc, instr_jal, instr_jalr;
    reg instr_beq, instr_bne, instr_blt, instr_bge, instr_bltu, instr_bgeu;
    reg instr_lw, instr_sw, instr_addi, instr_add, instr_sub, instr_slli, instr_srli;
    reg instr_rdcycle, instr_rdinstr;
    reg latched_store, latched_branch;
    reg [1:0] mem_wordsize;

    wire instr_trap = !{instr_lui, instr_auipc, instr_jal, instr_jalr, instr_beq, instr_bne,
                        instr_blt, instr_bge, instr_bltu, instr_bgeu, instr_lw, instr_sw,
                        instr_addi, instr_add, instr_sub, instr_slli, instr_srli,
                        instr_rdcycle, instr_rdinstr};
    wire is_beq_bne_blt_bge_bltu_bgeu = |{instr_beq, instr_bne, instr_blt, instr_bge, instr_bltu, instr_bgeu};
    wire [31:0] cpuregs_rs1 = decoded_rs1 ? cpuregs[decoded_rs1] : 32'b 0;
    wire [31:0] cpuregs_rs2 = decoded_rs2 ? cpuregs[decoded_rs2] : 32'b 0;
    wire mem_done = mem_valid && mem_ready;

    // Sign extension of a field of the instruction word.
    function [31:0] sext12;
        input [11:0] v;
        begin
            sext12 = {{20{v[11]}}, v};
        end
    endfunction

    function branch_taken;
        input [2:0] funct3;
        input [31:0] a, b;
        reg eq, lt, ltu;
        begin
            eq = a == b;
            lt = $signed(a) < $signed(b);
            ltu = a < b;
            (* parallel_case, full_case *)
            case (funct3)
                3'b000: branch_taken = eq;
                3'b001: branch_taken = !eq;
                3'b100: branch_taken = lt;
                3'b101: branch_taken = !lt;
                3'b110: branch_taken = ltu;
                3'b111: branch_taken = !ltu;
            endcase
        end
    endfunction

    reg [31:0] mem_rdata_word;
    always @* begin
        mem_rdata_word = 32'bx;
        (* parallel_case *)
        case (mem_wordsize)
            2'd0: mem_rdata_word = mem_rdata;
            2'd1: mem_rdata_word = {16'b 0, mem_addr[1] ? mem_rdata[31:16] : mem_rdata[15:0]};
            2'd2: mem_rdata_word = {24'b 0, mem_rdata[8 * mem_addr[1:0] +: 8]};
            default: ;
        endcase
    end

    // Decode, from the fetched word.
    always @(posedge clk) begin
        if (mem_done && mem_instr) begin
            instr_lui     <= mem_rdata[6:0] == 7'b 0110111;
            instr_auipc   <= mem_rdata[6:0] == 7'b 0010111;
            instr_jal     <= mem_rdata[6:0] == 7'b 1101111;
            instr_jalr    <= mem_rdata[6:0] == 7'b 1100111 && mem_rdata[14:12] == 3'b 000;
            instr_beq     <= mem_rdata[6:0] == 7'b 1100011 && mem_rdata[14:12] == 3'b 000;
            instr_bne     <= mem_rdata[6:0] == 7'b 1100011 && mem_rdata[14:12] == 3'b 001;
            instr_blt     <= mem_rdata[6:0] == 7'b 1100011 && mem_rdata[14:12] == 3'b 100;
            instr_bge     <= mem_rdata[6:0] == 7'b 1100011 && mem_rdata[14:12] == 3'b 101;
            instr_bltu    <= mem_rdata[6:0] == 7'b 1100011 && mem_rdata[14:12] == 3'b 110;
            instr_bgeu    <= mem_rdata[6:0] == 7'b 1100011 && mem_rdata[14:12] == 3'b 111;
            instr_lw      <= mem_rdata[6:0] == 7'b 0000011 && mem_rdata[14:12] == 3'b 010;
            instr_sw      <= mem_rdata[6:0] == 7'b 0100011 && mem_rdata[14:12] == 3'b 010;
            instr_addi    <= mem_rdata[6:0] == 7'b 0010011 && mem_rdata[14:12] == 3'b 000;
            instr_slli    <= mem_rdata[6:0] == 7'b 0010011 && mem_rdata[14:12] == 3'b 001;
            instr_srli    <= mem_rdata[6:0] == 7'b 0010011 && mem_rdata[14:12] == 3'b 101;
            instr_add     <= mem_rdata[6:0] == 7'b 0110011 && mem_rdata[14:12] == 3'b 000 && !mem_rdata[30];
            instr_sub     <= mem_rdata[6:0] == 7'b 0110011 && mem_rdata[14:12] == 3'b 000 && mem_rdata[30];
            instr_rdcycle <= ENABLE_COUNTERS && mem_rdata[6:0] == 7'b 1110011 && mem_rdata[31:20] == 12'h c00;
            instr_rdinstr <= ENABLE_COUNTERS && mem_rdata[6:0] == 7'b 1110011 && mem_rdata[31:20] == 12'h c02;
            decoded_rd  <= mem_rdata[7 +: regindex_bits];
            decoded_rs1 <= mem_rdata[15 +: regindex_bits];
            decoded_rs2 <= mem_rdata[20 +: regindex_bits];
            (* parallel_case *)
            case (1'b1)
                mem_rdata[6:0] == 7'b 0110111 || mem_rdata[6:0] == 7'b 0010111:
                    decoded_imm <= {mem_rdata[31:12], 12'b 0};
                mem_rdata[6:0] == 7'b 1101111:
                    decoded_imm <= {{12{mem_rdata[31]}}, mem_rdata[19:12], mem_rdata[20], mem_rdata[30:21], 1'b0};
                mem_rdata[6:0] == 7'b 0100011:
                    decoded_imm <= sext12({mem_rdata[31:25], mem_rdata[11:7]});
                mem_rdata[6:0] == 7'b 1100011:
                    decoded_imm <= {{20{mem_rdata[31]}}, mem_rdata[7], mem_rdata[30:25], mem_rdata[11:8], 1'b0};
                default:
                    decoded_imm <= sext12(mem_rdata[31:20]);
            endcase
        end
    end

    integer i;
    always @(posedge clk) begin
        trace_valid <= 0;
        if (ENABLE_COUNTERS) begin
            count_cycle <= resetn ? count_cycle + 1 : 0;
        end else begin
            count_cycle <= 'bx;
        end
        if (!resetn) begin
            reg_pc <= PROGADDR_RESET;
            reg_next_pc <= PROGADDR_RESET;
            count_instr <= 0;
            latched_store <= 0;
            latched_branch <= 0;
            trap <= 0;
            mem_valid <= 0;
            mem_instr <= 0;
            mem_wstrb <= 0;
            mem_wordsize <= 0;
            cpu_state <= cpu_state_fetch;
            for (i = 1; i < regfile_size; i = i + 1)
                cpuregs[i] <= (i == 2 && ~STACKADDR != 0) ? STACKADDR : 32'b 0;
        end else
        (* parallel_case, full_case *)
        case (cpu_state)
            cpu_state_trap: trap <= 1;
            cpu_state_fetch: begin
                if (latched_store && decoded_rd) begin
                    cpuregs[decoded_rd] <= latched_branch ? reg_pc + 4 : reg_out;
                    trace_valid <= 1;
                    trace_data <= (latched_branch ? TRACE_BRANCH : 36'b 0) | reg_out;
                end
                latched_store <= 0;
                latched_branch <= 0;
                if (!mem_valid) begin
                    mem_valid <= 1;
                    mem_instr <= 1;
                    mem_addr <= reg_next_pc;
                    mem_wstrb <= 4'b 0000;
                    reg_pc <= reg_next_pc;
                end else if (mem_ready) begin
                    mem_valid <= 0;
                    count_instr <= count_instr + 1;
                    cpu_state <= cpu_state_ld_rs1;
                end
            end
            cpu_state_ld_rs1: begin
                reg_op1 <= cpuregs_rs1;
                reg_sh <= cpuregs_rs2[4:0];
                reg_op2 <= cpuregs_rs2;
                reg_next_pc <= reg_pc + 4;
                if (instr_trap) cpu_state <= cpu_state_trap;
                else if (instr_lui) begin
                    reg_out <= decoded_imm;
                    latched_store <= 1;
                    cpu_state <= cpu_state_fetch;
                end else if (instr_auipc) begin
                    reg_out <= reg_pc + decoded_imm;
                    latched_store <= 1;
                    cpu_state <= cpu_state_fetch;
                end else if (instr_jal) begin
                    reg_next_pc <= reg_pc + decoded_imm;
                    latched_branch <= 1;
                    latched_store <= 1;
                    cpu_state <= cpu_state_fetch;
                end else if (instr_rdcycle || instr_rdinstr) begin
                    reg_out <= instr_rdcycle ? count_cycle[31:0] : count_instr[31:0];
                    latched_store <= 1;
                    cpu_state <= cpu_state_fetch;
                end else if (instr_slli || instr_srli) begin
                    reg_sh <= decoded_rs2;
                    cpu_state <= cpu_state_shift;
                end else if (instr_lw) begin
                    mem_wordsize <= 0;
                    cpu_state <= cpu_state_ldmem;
                end else if (instr_sw) begin
                    cpu_state <= cpu_state_stmem;
                end else begin
                    cpu_state <= is_beq_bne_blt_bge_bltu_bgeu || instr_add || instr_sub ? cpu_state_ld_rs2 : cpu_state_exec;
                    if (instr_addi || instr_jalr) reg_op2 <= decoded_imm;
                end
            end
            cpu_state_ld_rs2: begin
                reg_op2 <= cpuregs_rs2;
                cpu_state <= cpu_state_exec;
            end
            cpu_state_exec: begin
                if (is_beq_bne_blt_bge_bltu_bgeu) begin
                    if (branch_taken({instr_bgeu | instr_bltu | instr_bge | instr_blt, instr_bgeu | instr_bltu, instr_bne | instr_bge | instr_bgeu},
                                     reg_op1, reg_op2))
                        reg_next_pc <= reg_pc + decoded_imm;
                    cpu_state <= cpu_state_fetch;
                end else begin
                    reg_out <= instr_sub ? reg_op1 - reg_op2 : reg_op1 + reg_op2;
                    if (instr_jalr) begin
                        reg_next_pc <= (reg_op1 + reg_op2) & ~32'd1;
                        latched_branch <= 1;
                    end
                    latched_store <= 1;
                    cpu_state <= cpu_state_fetch;
                end
            end
            cpu_state_shift: begin
                if (reg_sh == 0) begin
                    reg_out <= reg_op1;
                    latched_store <= 1;
                    cpu_state <= cpu_state_fetch;
                end else if (TWO_STAGE_SHIFT && reg_sh >= 4) begin
                    reg_op1 <= instr_slli ? reg_op1 << 4 : reg_op1 >> 4;
                    reg_sh <= reg_sh - 4;
                end else begin
                    reg_op1 <= instr_slli ? reg_op1 << 1 : reg_op1 >> 1;
                    reg_sh <= reg_sh - 1;
                end
            end
            cpu_state_stmem: begin
                if (!mem_valid) begin
                    mem_valid <= 1;
                    mem_instr <= 0;
                    mem_addr <= reg_op1 + decoded_imm;
                    mem_wdata <= reg_op2;
                    mem_wstrb <= 4'b 1111;
                end else if (mem_ready) begin
                    mem_valid <= 0;
                    mem_wstrb <= 0;
                    cpu_state <= cpu_state_fetch;
                end
            end
            cpu_state_ldmem: begin
                if (!mem_valid) begin
                    mem_valid <= 1;
                    mem_instr <= 0;
                    mem_addr <= reg_op1 + decoded_imm;
                    mem_wstrb <= 0;
                end else if (mem_ready) begin
                    mem_valid <= 0;
                    reg_out <= mem_rdata_word;
                    latched_store <= 1;
                    cpu_state <= cpu_state_fetch;
                end
            end
        endcase
        if (CATCH_MISALIGN && resetn && mem_valid && mem_addr[1:0] != 2'b 00 && !mem_instr)
            cpu_state <= cpu_state_trap;
    end

`ifdef TNC_DEBUG
    always @(posedge clk)
        if (trace_valid) $display("trace %09x pc %08x", trace_data, reg_pc);
`endif

`ifdef FORMAL
    reg f_past_valid = 0;
    always @(posedge clk) begin
        f_past_valid <= 1;
        if (f_past_valid && resetn && $past(mem_valid) && !$past(mem_ready))
            assert (mem_valid && mem_addr == $past(mem_addr));
        if (resetn) assume (!(mem_ready && !mem_valid));
    end
`endif
endmodule

// A memory for the core, with the wait states a bus would add.
module tnc_mem_wait #(parameter integer WORDS = 1024, parameter integer WAIT = 1) (
    input clk,
    input mem_valid,
    output reg mem_ready,
    input [31:0] mem_addr,
    input [31:0] mem_wdata,
    input [3:0] mem_wstrb,
    output reg [31:0] mem_rdata
);
    reg [31:0] memory [0:WORDS-1];
    reg [7:0] waits;
    always @(posedge clk) begin
        mem_ready <= 0;
        if (mem_valid && !mem_ready) begin
            if (waits == WAIT) begin
                waits <= 0;
                mem_ready <= 1;
                mem_rdata <= memory[mem_addr >> 2];
                if (mem_wstrb[0]) memory[mem_addr >> 2][ 7: 0] <= mem_wdata[ 7: 0];
                if (mem_wstrb[1]) memory[mem_addr >> 2][15: 8] <= mem_wdata[15: 8];
                if (mem_wstrb[2]) memory[mem_addr >> 2][23:16] <= mem_wdata[23:16];
                if (mem_wstrb[3]) memory[mem_addr >> 2][31:24] <= mem_wdata[31:24];
            end else waits <= waits + 1;
        end else waits <= 0;
    end
endmodule
