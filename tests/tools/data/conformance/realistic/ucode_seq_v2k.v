// A microcoded controller as older CPU and DMA designs build it in Verilog-2001: the field
// layout of the microword comes from an included header of localparams inside the module,
// and the ROM image is a generated list of case items included inside the case statement of
// a function; a micro-sequencer with a return stack, conditional branches on datapath flags,
// and a small register datapath steered by the decoded fields.
module uc6_sequencer (
    input  wire        clk,
    input  wire        rst,
    input  wire        irq,
    input  wire        mem_ready,
    input  wire [15:0] mem_rdata,
    output reg         mem_req,
    output reg         mem_we,
    output wire [15:0] mem_addr,
    output wire [15:0] mem_wdata,
    output reg         halted,
    output wire [5:0]  upc_out
);
`include "uc6_fields.vh"

    function [UC_W-1:0] uc_rom;
        input [5:0] addr;
        begin
            case (addr)
`include "uc6_rom_items.vh"
                default: uc_rom = {UC_W{1'b0}};
            endcase
        end
    endfunction

    reg  [5:0]      upc;
    reg  [5:0]      ret_stack [0:3];
    reg  [1:0]      sp;
    reg  [15:0]     regs [0:7];
    reg  [15:0]     alu_out;
    reg             zero_f, carry_f, neg_f;
    wire [UC_W-1:0] uw = uc_rom(upc);
    wire [5:0]      u_next = uw[UC_NEXT_LSB +: 6];
    wire [2:0]      u_cond = uw[UC_COND_LSB +: 3];
    wire [3:0]      u_alu  = uw[UC_ALU_LSB +: 4];
    wire [2:0]      u_src  = uw[UC_SRC_LSB +: 3];
    wire [2:0]      u_dst  = uw[UC_DST_LSB +: 3];
    wire [1:0]      u_mem  = uw[UC_MEM_LSB +: 2];
    wire            u_done = uw[UC_DONE_BIT];
    wire            u_halt = uw[UC_HALT_BIT];
    reg             take;
    integer         i;

    always @* begin
        case (u_cond)
            C_ALWAYS: take = 1'b1;
            C_ZERO:   take = zero_f;
            C_CARRY:  take = carry_f;
            C_NEG:    take = neg_f;
            C_MEMRDY: take = mem_ready;
            C_IRQ:    take = irq;
            default:  take = 1'b0;
        endcase
    end

    always @* begin
        case (u_alu)
            4'h0: alu_out = regs[u_src];
            4'h1: alu_out = regs[u_src] + regs[u_dst];
            4'h2: alu_out = regs[u_src] - regs[u_dst];
            4'h3: alu_out = regs[u_src] & regs[u_dst];
            4'h4: alu_out = regs[u_src] | regs[u_dst];
            4'h5: alu_out = regs[u_src] ^ regs[u_dst];
            4'h6: alu_out = regs[u_src] << 1;
            4'h7: alu_out = regs[u_src] >> 1;
            4'h8: alu_out = regs[u_dst] + 16'd1;
            4'h9: alu_out = regs[u_dst] - 16'd1;
            4'hA: alu_out = mem_rdata;
            4'hB: alu_out = {regs[u_src][7:0], regs[u_src][15:8]};
            default: alu_out = regs[u_dst];
        endcase
    end

    always @(posedge clk)
        if (rst) begin
            upc <= 6'd0;
            sp <= 2'd0;
            halted <= 1'b0;
            mem_req <= 1'b0;
            mem_we <= 1'b0;
            {zero_f, carry_f, neg_f} <= 3'b000;
            for (i = 0; i < 8; i = i + 1) regs[i] <= 16'd0;
        end else if (!halted) begin
            mem_req <= u_mem != 2'b00;
            mem_we <= u_mem == 2'b10;
            if (u_mem == 2'b00 || mem_ready) begin
                regs[u_dst] <= alu_out;
                zero_f <= alu_out == 16'd0;
                neg_f <= alu_out[15];
                carry_f <= (u_alu == 4'h1) ? ({1'b0, regs[u_src]} + {1'b0, regs[u_dst]}) > 17'h0ffff : carry_f;
                if (u_halt) halted <= 1'b1;
                if (u_mem == 2'b11) begin
                    // call: push the return address
                    ret_stack[sp] <= upc + 6'd1;
                    sp <= sp + 2'd1;
                    upc <= u_next;
                end else if (u_done) begin
                    sp <= sp - 2'd1;
                    upc <= ret_stack[sp - 2'd1];
                end else
                    upc <= take ? u_next : upc + 6'd1;
            end
        end

    assign mem_addr = regs[6];
    assign mem_wdata = regs[7];
    assign upc_out = upc;
endmodule
