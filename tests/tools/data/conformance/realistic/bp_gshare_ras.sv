// Branch prediction: a gshare table of two-bit counters indexed by PC xor global history, a
// return-address stack with overflow wrap, and a static predictor configured by a localparam
// array of structs giving per-opcode hints. The counters saturate through a function with an
// enum return, and the history is restored on a mispredict.
package bpg_pkg;
    typedef enum logic [1:0] {
        STRONG_NT = 2'b00,
        WEAK_NT   = 2'b01,
        WEAK_T    = 2'b10,
        STRONG_T  = 2'b11
    } ctr_e;

    typedef struct packed {
        logic [6:0] opcode;
        logic       is_branch;
        logic       is_call;
        logic       is_ret;
        logic       backward_taken;
    } hint_t;

    localparam int NUM_HINTS = 4;
    localparam hint_t HINTS [NUM_HINTS] = '{
        '{opcode: 7'b1100011, is_branch: 1'b1, is_call: 1'b0, is_ret: 1'b0, backward_taken: 1'b1},
        '{opcode: 7'b1101111, is_branch: 1'b0, is_call: 1'b1, is_ret: 1'b0, backward_taken: 1'b0},
        '{opcode: 7'b1100111, is_branch: 1'b0, is_call: 1'b0, is_ret: 1'b1, backward_taken: 1'b0},
        '{default: '0}
    };

    function automatic ctr_e ctr_update(ctr_e c, logic taken);
        unique case (c)
            STRONG_NT: return taken ? WEAK_NT  : STRONG_NT;
            WEAK_NT:   return taken ? WEAK_T   : STRONG_NT;
            WEAK_T:    return taken ? STRONG_T : WEAK_NT;
            STRONG_T:  return taken ? STRONG_T : WEAK_T;
            default:   return WEAK_NT;
        endcase
    endfunction

    function automatic hint_t hint_of(logic [6:0] opcode);
        foreach (HINTS[i])
            if (HINTS[i].opcode == opcode) return HINTS[i];
        return '0;
    endfunction
endpackage

module bpg_gshare #(
    parameter int unsigned INDEX_BITS = 10,
    parameter int unsigned HIST_BITS  = 8
) (
    input  logic        clk,
    input  logic        rst_n,
    input  logic [31:0] fetch_pc,
    output logic        predict_taken,
    output logic [HIST_BITS-1:0] snapshot,
    input  logic        resolve_valid,
    input  logic [31:0] resolve_pc,
    input  logic        resolve_taken,
    input  logic        resolve_mispredict,
    input  logic [HIST_BITS-1:0] resolve_snapshot
);
    import bpg_pkg::*;

    localparam int unsigned ENTRIES = 2 ** INDEX_BITS;
    ctr_e pht [ENTRIES];
    logic [HIST_BITS-1:0] ghr;

    function automatic logic [INDEX_BITS-1:0] hash(logic [31:0] pc, logic [HIST_BITS-1:0] h);
        logic [INDEX_BITS-1:0] idx;
        idx = pc[INDEX_BITS+1:2];
        idx[HIST_BITS-1:0] ^= h;
        return idx;
    endfunction

    wire [INDEX_BITS-1:0] fetch_idx   = hash(fetch_pc, ghr);
    wire [INDEX_BITS-1:0] resolve_idx = hash(resolve_pc, resolve_snapshot);

    assign predict_taken = pht[fetch_idx][1];
    assign snapshot      = ghr;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            ghr <= '0;
            for (int i = 0; i < ENTRIES; i++) pht[i] <= WEAK_NT;
        end else begin
            if (resolve_valid) pht[resolve_idx] <= ctr_update(pht[resolve_idx], resolve_taken);
            if (resolve_valid && resolve_mispredict)
                ghr <= {resolve_snapshot[HIST_BITS-2:0], resolve_taken};
            else
                ghr <= {ghr[HIST_BITS-2:0], predict_taken};
        end
    end
endmodule

module bpg_ras #(
    parameter int unsigned DEPTH = 8,
    parameter int unsigned AW    = 32
) (
    input  logic          clk,
    input  logic          rst_n,
    input  logic          push,
    input  logic [AW-1:0] push_addr,
    input  logic          pop,
    output logic [AW-1:0] top_addr,
    output logic          empty
);
    localparam int unsigned PW = $clog2(DEPTH);
    logic [AW-1:0] stack [DEPTH];
    logic [PW-1:0] sp;
    logic [PW:0]   fill;

    assign top_addr = stack[sp - 1'b1];
    assign empty    = fill == 0;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            sp   <= '0;
            fill <= '0;
        end else begin
            priority case ({push, pop})
                2'b10: begin
                    stack[sp] <= push_addr;
                    sp        <= sp + 1'b1;
                    if (fill != DEPTH) fill <= fill + 1'b1;
                end
                2'b01: if (!empty) begin
                    sp   <= sp - 1'b1;
                    fill <= fill - 1'b1;
                end
                2'b11: stack[sp - 1'b1] <= push_addr;  // a call in the return slot replaces the top
                default: ;
            endcase
        end
    end
endmodule

module bpg_frontend (
    input  logic        clk,
    input  logic        rst_n,
    input  logic [31:0] pc,
    input  logic [31:0] instr,
    input  logic        resolve_valid,
    input  logic [31:0] resolve_pc,
    input  logic        resolve_taken,
    input  logic        resolve_mispredict,
    input  logic [7:0]  resolve_snapshot,
    output logic [31:0] next_pc,
    output logic [7:0]  snapshot
);
    import bpg_pkg::hint_t, bpg_pkg::hint_of;

    hint_t hint;
    logic  dyn_taken, ras_empty;
    logic [31:0] ras_top;
    logic signed [31:0] b_off, j_off;

    assign hint  = hint_of(instr[6:0]);
    assign b_off = {{20{instr[31]}}, instr[7], instr[30:25], instr[11:8], 1'b0};
    assign j_off = {{12{instr[31]}}, instr[19:12], instr[20], instr[30:21], 1'b0};

    bpg_gshare #(.INDEX_BITS(9), .HIST_BITS(8)) u_pht (
        .clk, .rst_n,
        .fetch_pc(pc),
        .predict_taken(dyn_taken),
        .snapshot,
        .resolve_valid, .resolve_pc, .resolve_taken, .resolve_mispredict, .resolve_snapshot
    );

    bpg_ras #(.DEPTH(4)) u_ras (
        .clk, .rst_n,
        .push(hint.is_call && instr[11:7] == 5'd1),
        .push_addr(pc + 32'd4),
        .pop(hint.is_ret && instr[19:15] == 5'd1),
        .top_addr(ras_top),
        .empty(ras_empty)
    );

    always_comb begin
        next_pc = pc + 32'd4;
        if (hint.is_branch && (dyn_taken || (hint.backward_taken && b_off < 0)))
            next_pc = pc + b_off;
        else if (hint.is_call)
            next_pc = pc + j_off;
        else if (hint.is_ret && !ras_empty)
            next_pc = ras_top;
    end
endmodule
