// A load/store queue of an out-of-order core: an age matrix giving the relative order of
// entries, store-to-load forwarding that picks the youngest older store with a matching
// address through a priority function over a masked vector, byte-enable merging of forwarded
// data, and a memory-ordering violation check for loads that ran ahead of an older store.
package lsq_pkg;
    localparam int unsigned ENTRIES = 8;
    localparam int unsigned IDX_W   = $clog2(ENTRIES);

    typedef logic [IDX_W-1:0] idx_t;
    typedef logic [ENTRIES-1:0] vec_t;

    typedef struct packed {
        logic        valid;
        logic        is_store;
        logic        addr_ok;
        logic        data_ok;
        logic        executed;
        logic [31:0] addr;
        logic [3:0]  be;
        logic [31:0] data;
    } entry_t;

    // Index of the highest set bit, with a found flag in front.
    function automatic logic [IDX_W:0] highest(vec_t v);
        for (int i = ENTRIES - 1; i >= 0; i--)
            if (v[i]) return {1'b1, idx_t'(i)};
        return '0;
    endfunction
endpackage

module lsq_queue
    import lsq_pkg::*;
(
    input  logic        clk,
    input  logic        rst_n,
    // allocation in program order
    input  logic        alloc,
    input  logic        alloc_is_store,
    output logic        alloc_ok,
    output idx_t        alloc_idx,
    // address and data arrive out of order
    input  logic        addr_valid,
    input  idx_t        addr_idx,
    input  logic [31:0] addr,
    input  logic [3:0]  be,
    input  logic        sdata_valid,
    input  idx_t        sdata_idx,
    input  logic [31:0] sdata,
    // a load asks for forwarding
    input  logic        ld_valid,
    input  idx_t        ld_idx,
    output logic        fwd_hit,
    output logic        fwd_partial,
    output logic [31:0] fwd_data,
    // commit frees the entry
    input  logic        commit,
    input  idx_t        commit_idx,
    output logic        violation,
    output idx_t        violation_idx
);
    entry_t q [ENTRIES];
    // older[i][j]: entry j was allocated before entry i.
    vec_t   older [ENTRIES];
    vec_t   valid_vec, free_vec;

    always_comb foreach (q[i]) valid_vec[i] = q[i].valid;
    assign free_vec = ~valid_vec;

    // The lowest free entry takes the next allocation.
    always_comb begin
        alloc_ok  = 1'b0;
        alloc_idx = '0;
        for (int i = 0; i < ENTRIES; i++) begin
            if (free_vec[i]) begin
                alloc_ok  = 1'b1;
                alloc_idx = idx_t'(i);
                break;
            end
        end
    end

    function automatic logic overlaps(entry_t s, logic [31:0] a, logic [3:0] b);
        return s.addr[31:2] == a[31:2] && |(s.be & b);
    endfunction

    // Forwarding: among older stores with a known overlapping address, the youngest one, which
    // is the one no other candidate is younger than.
    always_comb begin
        automatic vec_t cand = '0;
        automatic vec_t youngest = '0;
        automatic logic [IDX_W:0] pick;
        fwd_hit     = 1'b0;
        fwd_partial = 1'b0;
        fwd_data    = '0;
        for (int j = 0; j < ENTRIES; j++)
            cand[j] = q[j].valid && q[j].is_store && q[j].addr_ok && older[ld_idx][j] &&
                      overlaps(q[j], q[ld_idx].addr, q[ld_idx].be);
        for (int j = 0; j < ENTRIES; j++)
            youngest[j] = cand[j] && !(|(cand & ~older[j] & ~(vec_t'(1) << j)));
        pick = highest(youngest);
        if (ld_valid && pick[IDX_W]) begin
            automatic entry_t s = q[pick[IDX_W-1:0]];
            fwd_hit     = s.data_ok;
            fwd_partial = (s.be & q[ld_idx].be) != q[ld_idx].be;
            for (int b = 0; b < 4; b++)
                if (s.be[b]) fwd_data[8*b +: 8] = s.data[8*b +: 8];
        end
    end

    // A store whose address arrives after a younger overlapping load executed.
    always_comb begin
        automatic vec_t bad = '0;
        automatic logic [IDX_W:0] first;
        for (int i = 0; i < ENTRIES; i++)
            bad[i] = addr_valid && q[addr_idx].is_store && q[i].valid && !q[i].is_store &&
                     q[i].executed && older[i][addr_idx] && overlaps(q[i], addr, be);
        first         = highest(bad);
        violation     = first[IDX_W];
        violation_idx = first[IDX_W-1:0];
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            q     <= '{default: '0};
            older <= '{default: '0};
        end else begin
            if (alloc && alloc_ok) begin
                q[alloc_idx]     <= '{valid: 1'b1, is_store: alloc_is_store, default: '0};
                older[alloc_idx] <= valid_vec;
                // Nothing is younger than the new entry yet.
                foreach (older[i]) older[i][alloc_idx] <= 1'b0;
            end
            if (addr_valid) begin
                q[addr_idx].addr    <= addr;
                q[addr_idx].be      <= be;
                q[addr_idx].addr_ok <= 1'b1;
            end
            if (sdata_valid) begin
                q[sdata_idx].data    <= sdata;
                q[sdata_idx].data_ok <= 1'b1;
            end
            if (ld_valid) q[ld_idx].executed <= 1'b1;
            if (commit) begin
                q[commit_idx].valid <= 1'b0;
                foreach (older[i]) older[i][commit_idx] <= 1'b0;
            end
        end
    end

`ifndef SYNTHESIS
    // No entry is older than itself, and of two valid entries exactly one is the older.
    always_ff @(posedge clk) begin
        for (int i = 0; i < ENTRIES; i++) begin
            assert (!older[i][i]);
            for (int j = i + 1; j < ENTRIES; j++)
                if (q[i].valid && q[j].valid) assert (older[i][j] != older[j][i]);
        end
    end
`endif
endmodule
