// Address translation: a fully associative TLB built as a CAM whose compare array is a
// generate loop, a two-level page-table walker, and a parity-protected wrapper around the
// walker's page-table cache.

module kq_tlb_cam (clk, rst_n, flush, lookup_vpn, lookup_asid, hit, hit_ppn, hit_perm,
                   fill_en, fill_vpn, fill_asid, fill_ppn, fill_perm, fill_global);
    parameter ENTRIES = 16;
    parameter VPN_W = 20;
    parameter PPN_W = 22;
    parameter ASID_W = 9;
    parameter IDX_W = 4;

    input clk, rst_n, flush;
    input [VPN_W-1:0] lookup_vpn;
    input [ASID_W-1:0] lookup_asid;
    output hit;
    output [PPN_W-1:0] hit_ppn;
    output [3:0] hit_perm;
    input fill_en;
    input [VPN_W-1:0] fill_vpn;
    input [ASID_W-1:0] fill_asid;
    input [PPN_W-1:0] fill_ppn;
    input [3:0] fill_perm;
    input fill_global;

    reg [VPN_W-1:0] vpn_q [0:ENTRIES-1];
    reg [ASID_W-1:0] asid_q [0:ENTRIES-1];
    reg [PPN_W-1:0] ppn_q [0:ENTRIES-1];
    reg [3:0] perm_q [0:ENTRIES-1];
    reg [ENTRIES-1:0] valid_q, global_q;
    reg [IDX_W-1:0] replace_ptr;

    wire [ENTRIES-1:0] match;

    genvar e;
    generate
        for (e = 0; e < ENTRIES; e = e + 1) begin : cmp
            assign match[e] = valid_q[e] && vpn_q[e] == lookup_vpn &&
                              (global_q[e] || asid_q[e] == lookup_asid);
        end
    endgenerate

    // One-hot match to an index with an OR tree per index bit.
    reg [IDX_W-1:0] match_idx;
    integer i, b;
    always @* begin
        match_idx = {IDX_W{1'b0}};
        for (b = 0; b < IDX_W; b = b + 1)
            for (i = 0; i < ENTRIES; i = i + 1)
                if (i[b]) match_idx[b] = match_idx[b] | match[i];
    end

    assign hit = |match;
    assign hit_ppn = ppn_q[match_idx];
    assign hit_perm = perm_q[match_idx];

    always @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            valid_q <= {ENTRIES{1'b0}};
            global_q <= {ENTRIES{1'b0}};
            replace_ptr <= {IDX_W{1'b0}};
        end else if (flush) begin
            valid_q <= valid_q & global_q;
        end else if (fill_en) begin
            vpn_q[replace_ptr] <= fill_vpn;
            asid_q[replace_ptr] <= fill_asid;
            ppn_q[replace_ptr] <= fill_ppn;
            perm_q[replace_ptr] <= fill_perm;
            valid_q[replace_ptr] <= 1'b1;
            global_q[replace_ptr] <= fill_global;
            replace_ptr <= replace_ptr + 1'b1;
        end
    end
endmodule

module kq_ptw_sv32 (
    input clk,
    input rst_n,
    input walk_req,
    input [19:0] walk_vpn,
    input [21:0] satp_ppn,
    output reg walk_done,
    output reg walk_fault,
    output reg [21:0] walk_ppn,
    output reg [3:0] walk_perm,
    output reg walk_super,
    output reg mem_rd,
    output reg [33:0] mem_addr,
    input mem_ack,
    input [31:0] mem_pte
);
    localparam [2:0] W_IDLE = 3'd0, W_L1 = 3'd1, W_L1_WAIT = 3'd2, W_L0 = 3'd3, W_L0_WAIT = 3'd4, W_DONE = 3'd5;
    reg [2:0] state;
    reg [19:0] vpn;

    wire pte_v = mem_pte[0];
    wire pte_r = mem_pte[1];
    wire pte_w = mem_pte[2];
    wire pte_x = mem_pte[3];
    wire pte_leaf = pte_r | pte_x;
    wire pte_bad = ~pte_v | (~pte_r & pte_w);

    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            state <= W_IDLE;
            walk_done <= 1'b0;
            walk_fault <= 1'b0;
            walk_ppn <= 22'd0;
            walk_perm <= 4'd0;
            walk_super <= 1'b0;
            mem_rd <= 1'b0;
            mem_addr <= 34'd0;
            vpn <= 20'd0;
        end else begin
            walk_done <= 1'b0;
            case (state)
                W_IDLE: if (walk_req) begin
                    vpn <= walk_vpn;
                    walk_fault <= 1'b0;
                    state <= W_L1;
                end
                W_L1: begin
                    mem_rd <= 1'b1;
                    mem_addr <= {satp_ppn, vpn[19:10], 2'b00};
                    state <= W_L1_WAIT;
                end
                W_L1_WAIT: if (mem_ack) begin
                    mem_rd <= 1'b0;
                    if (pte_bad) begin
                        walk_fault <= 1'b1;
                        state <= W_DONE;
                    end else if (pte_leaf) begin
                        // a superpage must be aligned to its size
                        walk_fault <= |mem_pte[19:10];
                        walk_ppn <= {mem_pte[31:20], vpn[9:0]};
                        walk_perm <= mem_pte[4:1];
                        walk_super <= 1'b1;
                        state <= W_DONE;
                    end else begin
                        mem_addr <= {mem_pte[31:10], vpn[9:0], 2'b00};
                        state <= W_L0;
                    end
                end
                W_L0: begin
                    mem_rd <= 1'b1;
                    state <= W_L0_WAIT;
                end
                W_L0_WAIT: if (mem_ack) begin
                    mem_rd <= 1'b0;
                    walk_fault <= pte_bad | ~pte_leaf;
                    walk_ppn <= mem_pte[31:10];
                    walk_perm <= mem_pte[4:1];
                    walk_super <= 1'b0;
                    state <= W_DONE;
                end
                W_DONE: begin
                    walk_done <= 1'b1;
                    state <= W_IDLE;
                end
                default: state <= W_IDLE;
            endcase
        end
endmodule

// Page-table-entry cache with a parity bit per byte; a parity error reads as a miss.
module kq_pte_cache_par (clk, we, waddr, wdata, raddr, rdata, rvalid);
    parameter DEPTH = 32;
    parameter AW = 5;
    input clk, we;
    input [AW-1:0] waddr, raddr;
    input [31:0] wdata;
    output [31:0] rdata;
    output rvalid;

    reg [35:0] store [0:DEPTH-1];
    reg [35:0] rword;

    function [3:0] byte_parity;
        input [31:0] word;
        integer k;
        begin
            for (k = 0; k < 4; k = k + 1) byte_parity[k] = ^word[k*8 +: 8];
        end
    endfunction

    always @(posedge clk) begin
        if (we) store[waddr] <= {byte_parity(wdata), wdata};
        rword <= store[raddr];
    end

    assign rdata = rword[31:0];
    assign rvalid = byte_parity(rword[31:0]) == rword[35:32];
endmodule

module kq_mmu_top (clk, rst_n, va, asid, req, pa, ready, fault, mem_rd, mem_addr, mem_ack, mem_pte);
    input clk, rst_n, req, mem_ack;
    input [31:0] va;
    input [8:0] asid;
    input [31:0] mem_pte;
    output [33:0] pa;
    output ready, fault, mem_rd;
    output [33:0] mem_addr;

    wire tlb_hit, walk_done, walk_fault, walk_super;
    wire [21:0] tlb_ppn, walk_ppn;
    wire [3:0] tlb_perm, walk_perm;

    kq_tlb_cam #(.ENTRIES(8), .IDX_W(3)) u_tlb (
        .clk(clk), .rst_n(rst_n), .flush(1'b0),
        .lookup_vpn(va[31:12]), .lookup_asid(asid),
        .hit(tlb_hit), .hit_ppn(tlb_ppn), .hit_perm(tlb_perm),
        .fill_en(walk_done & ~walk_fault), .fill_vpn(va[31:12]), .fill_asid(asid),
        .fill_ppn(walk_ppn), .fill_perm(walk_perm), .fill_global(walk_super));

    kq_ptw_sv32 u_ptw (
        .clk(clk), .rst_n(rst_n), .walk_req(req & ~tlb_hit), .walk_vpn(va[31:12]),
        .satp_ppn(22'h00_1000), .walk_done(walk_done), .walk_fault(walk_fault),
        .walk_ppn(walk_ppn), .walk_perm(walk_perm), .walk_super(walk_super),
        .mem_rd(mem_rd), .mem_addr(mem_addr), .mem_ack(mem_ack), .mem_pte(mem_pte));

    assign pa = {tlb_ppn, va[11:0]};
    assign ready = tlb_hit;
    assign fault = walk_done & walk_fault;
endmodule
