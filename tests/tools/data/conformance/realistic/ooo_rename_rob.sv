// The rename and retire side of an out-of-order core: a package of physical-register types,
// a free list that finds free registers with a priority encoder in a function and counts them
// with $countones, a rename table with checkpoints for branch recovery, and a reorder buffer
// that walks its head in an always_comb loop left with break at the first entry not done.
package orr_pkg;
    localparam int unsigned ARCH_REGS = 32;
    localparam int unsigned PHYS_REGS = 64;
    localparam int unsigned ROB_DEPTH = 16;
    localparam int unsigned CKPTS     = 4;
    localparam int unsigned RETIRE_W  = 2;

    typedef logic [$clog2(ARCH_REGS)-1:0] areg_t;
    typedef logic [$clog2(PHYS_REGS)-1:0] preg_t;
    typedef logic [$clog2(ROB_DEPTH)-1:0] rob_idx_t;

    typedef struct packed {
        logic     valid;
        logic     done;
        logic     exception;
        logic     has_dest;
        areg_t    arch_dest;
        preg_t    phys_dest;
        preg_t    phys_old;
        logic [31:0] pc;
    } rob_entry_t;

    // Lowest set bit of a vector as an index, with a found flag.
    function automatic logic [$clog2(PHYS_REGS):0] first_set(input logic [PHYS_REGS-1:0] v);
        first_set = '0;
        for (int i = 0; i < PHYS_REGS; i++) begin
            if (v[i]) begin
                first_set = {1'b1, preg_t'(i)};
                break;
            end
        end
    endfunction
endpackage

module orr_free_list
    import orr_pkg::*;
(
    input  logic              clk_i,
    input  logic              rst_ni,
    input  logic              alloc_i,
    output logic              alloc_ok_o,
    output preg_t             alloc_reg_o,
    input  logic [RETIRE_W-1:0] free_i,
    input  preg_t             free_reg_i [RETIRE_W],
    output logic [$clog2(PHYS_REGS):0] free_count_o
);
    logic [PHYS_REGS-1:0] free_q, free_d;
    logic [$clog2(PHYS_REGS):0] pick;

    assign pick         = first_set(free_q);
    assign alloc_ok_o   = pick[$high(pick)];
    assign alloc_reg_o  = pick[$bits(preg_t)-1:0];
    assign free_count_o = $countones(free_q);

    always_comb begin
        free_d = free_q;
        if (alloc_i && alloc_ok_o) free_d[alloc_reg_o] = 1'b0;
        for (int r = 0; r < RETIRE_W; r++)
            if (free_i[r]) free_d[free_reg_i[r]] = 1'b1;
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            // Registers 0..ARCH_REGS-1 hold the initial architectural state.
            free_q <= {{(PHYS_REGS-ARCH_REGS){1'b1}}, {ARCH_REGS{1'b0}}};
        end else begin
            free_q <= free_d;
        end
    end

`ifndef SYNTHESIS
    always_ff @(posedge clk_i) begin
        if (rst_ni) assert ($countones(free_q) <= PHYS_REGS - ARCH_REGS + RETIRE_W)
            else $error("free list holds %0d registers", $countones(free_q));
    end
`endif
endmodule

module orr_rename_table
    import orr_pkg::*;
(
    input  logic  clk_i,
    input  logic  rst_ni,
    input  areg_t rs1_i,
    input  areg_t rs2_i,
    output preg_t prs1_o,
    output preg_t prs2_o,
    input  logic  we_i,
    input  areg_t rd_i,
    input  preg_t prd_i,
    output preg_t prd_old_o,
    input  logic  ckpt_save_i,
    input  logic [$clog2(CKPTS)-1:0] ckpt_id_i,
    input  logic  ckpt_restore_i
);
    preg_t map_q [ARCH_REGS];
    preg_t ckpt_q [CKPTS][ARCH_REGS];

    // A write in the same cycle bypasses into the read ports.
    always_comb begin
        prs1_o    = (we_i && rd_i == rs1_i && rs1_i != '0) ? prd_i : map_q[rs1_i];
        prs2_o    = (we_i && rd_i == rs2_i && rs2_i != '0) ? prd_i : map_q[rs2_i];
        prd_old_o = map_q[rd_i];
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            foreach (map_q[a]) map_q[a] <= preg_t'(a);
        end else if (ckpt_restore_i) begin
            map_q <= ckpt_q[ckpt_id_i];
        end else if (we_i && rd_i != '0) begin
            map_q[rd_i] <= prd_i;
        end
    end

    always_ff @(posedge clk_i) begin
        if (ckpt_save_i) ckpt_q[ckpt_id_i] <= map_q;
    end
endmodule

module orr_rob
    import orr_pkg::*;
(
    input  logic       clk_i,
    input  logic       rst_ni,
    input  logic       flush_i,
    input  logic       push_i,
    input  rob_entry_t push_entry_i,
    output rob_idx_t   push_idx_o,
    output logic       full_o,
    input  logic       wb_valid_i,
    input  rob_idx_t   wb_idx_i,
    input  logic       wb_exc_i,
    output logic [RETIRE_W-1:0] retire_o,
    output rob_entry_t retire_entry_o [RETIRE_W],
    output logic       exc_o,
    output logic [31:0] exc_pc_o
);
    rob_entry_t rob_q [ROB_DEPTH];
    rob_idx_t   head_q, tail_q;
    logic [$clog2(ROB_DEPTH):0] count_q;
    logic [$clog2(RETIRE_W):0]  n_retire;

    assign full_o     = count_q == ROB_DEPTH;
    assign push_idx_o = tail_q;

    // Retire in order: stop at the first entry not done, and at an exception after reporting it.
    always_comb begin
        retire_o  = '0;
        n_retire  = '0;
        exc_o     = 1'b0;
        exc_pc_o  = '0;
        for (int i = 0; i < RETIRE_W; i++) begin
            automatic rob_idx_t idx = head_q + rob_idx_t'(i);
            retire_entry_o[i] = rob_q[idx];
            if (!rob_q[idx].valid || !rob_q[idx].done) break;
            if (rob_q[idx].exception) begin
                exc_o    = 1'b1;
                exc_pc_o = rob_q[idx].pc;
                break;
            end
            retire_o[i] = 1'b1;
            n_retire++;
        end
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            head_q  <= '0;
            tail_q  <= '0;
            count_q <= '0;
            foreach (rob_q[i]) rob_q[i] <= '{default: '0};
        end else if (flush_i || exc_o) begin
            head_q  <= '0;
            tail_q  <= '0;
            count_q <= '0;
            foreach (rob_q[i]) rob_q[i].valid <= 1'b0;
        end else begin
            if (push_i && !full_o) begin
                rob_q[tail_q]       <= push_entry_i;
                rob_q[tail_q].valid <= 1'b1;
                rob_q[tail_q].done  <= 1'b0;
                tail_q              <= tail_q + 1'b1;
            end
            if (wb_valid_i) begin
                rob_q[wb_idx_i].done      <= 1'b1;
                rob_q[wb_idx_i].exception <= wb_exc_i;
            end
            for (int i = 0; i < RETIRE_W; i++)
                if (retire_o[i]) rob_q[head_q + rob_idx_t'(i)].valid <= 1'b0;
            head_q  <= head_q + rob_idx_t'(n_retire);
            count_q <= count_q + (push_i && !full_o) - n_retire;
        end
    end
endmodule

module orr_backend
    import orr_pkg::*;
(
    input  logic  clk_i,
    input  logic  rst_ni,
    input  logic  dispatch_i,
    input  areg_t rs1_i, rs2_i, rd_i,
    input  logic [31:0] pc_i,
    input  logic  wb_valid_i,
    input  rob_idx_t wb_idx_i,
    output preg_t prs1_o, prs2_o,
    output logic  stall_o,
    output logic  exc_o
);
    logic alloc_ok;
    preg_t new_reg, old_reg;
    logic [RETIRE_W-1:0] retire;
    rob_entry_t retired [RETIRE_W];
    preg_t freed [RETIRE_W];
    logic rob_full;
    rob_idx_t push_idx;
    logic [31:0] exc_pc;
    logic [$clog2(PHYS_REGS):0] n_free;

    always_comb foreach (freed[i]) freed[i] = retired[i].phys_old;

    orr_free_list u_fl (
        .clk_i, .rst_ni,
        .alloc_i     (dispatch_i && !stall_o),
        .alloc_ok_o  (alloc_ok),
        .alloc_reg_o (new_reg),
        .free_i      (retire),
        .free_reg_i  (freed),
        .free_count_o(n_free)
    );

    orr_rename_table u_rt (
        .clk_i, .rst_ni,
        .rs1_i, .rs2_i,
        .prs1_o, .prs2_o,
        .we_i          (dispatch_i && !stall_o),
        .rd_i,
        .prd_i         (new_reg),
        .prd_old_o     (old_reg),
        .ckpt_save_i   (1'b0),
        .ckpt_id_i     ('0),
        .ckpt_restore_i(1'b0)
    );

    orr_rob u_rob (
        .clk_i, .rst_ni,
        .flush_i     (1'b0),
        .push_i      (dispatch_i && !stall_o),
        .push_entry_i('{valid: 1'b1, done: 1'b0, exception: 1'b0, has_dest: rd_i != '0,
                        arch_dest: rd_i, phys_dest: new_reg, phys_old: old_reg, pc: pc_i}),
        .push_idx_o  (push_idx),
        .full_o      (rob_full),
        .wb_valid_i, .wb_idx_i,
        .wb_exc_i    (1'b0),
        .retire_o    (retire),
        .retire_entry_o(retired),
        .exc_o,
        .exc_pc_o    (exc_pc)
    );

    assign stall_o = rob_full || !alloc_ok;
endmodule
