// Three-level page-table walker for 39-bit virtual addresses, with a page-walk cache of
// non-leaf entries and a set-associative TLB whose ways compare in a generate array. Entries
// are packed structs; the walker reports faults by cause.

package kq_sv39_pkg;
    localparam int unsigned VpnBits = 27;
    localparam int unsigned PpnBits = 44;
    localparam int unsigned Levels = 3;

    typedef struct packed {
        logic [9:0]          rsvd;
        logic [PpnBits-1:0]  ppn;
        logic [1:0]          rsw;
        logic                d, a, g, u, x, w, r, v;
    } pte_t;

    typedef enum logic [1:0] {
        FaultNone  = 2'd0,
        FaultPage  = 2'd1,
        FaultAccess = 2'd2,
        FaultMisaligned = 2'd3
    } fault_e;

    typedef struct packed {
        logic               valid;
        logic [VpnBits-1:0] vpn;
        logic [15:0]        asid;
        logic [1:0]         level;   // 0: 4 KiB, 1: 2 MiB, 2: 1 GiB
        pte_t               pte;
    } tlb_entry_t;

    function automatic logic pte_is_leaf(pte_t p);
        return p.r || p.x;
    endfunction

    function automatic logic pte_is_bad(pte_t p);
        return !p.v || (!p.r && p.w) || p.rsvd != '0;
    endfunction

    function automatic logic [8:0] vpn_part(logic [VpnBits-1:0] vpn, int unsigned lvl);
        return vpn[9 * lvl +: 9];
    endfunction
endpackage

module kq_sv39_tlb
    import kq_sv39_pkg::*;
#(
    parameter int unsigned Sets = 16,
    parameter int unsigned Ways = 4
) (
    input  logic               clk_i,
    input  logic               rst_ni,
    input  logic               flush_i,
    input  logic [VpnBits-1:0] lookup_vpn_i,
    input  logic [15:0]        lookup_asid_i,
    output logic               hit_o,
    output tlb_entry_t         hit_entry_o,
    input  logic               fill_i,
    input  tlb_entry_t         fill_entry_i
);
    localparam int unsigned SetBits = $clog2(Sets);

    tlb_entry_t entries_q [Ways][Sets];
    logic [$clog2(Ways)-1:0] next_way_q [Sets];

    wire [SetBits-1:0] set = lookup_vpn_i[SetBits-1:0];
    logic [Ways-1:0] way_hit;

    for (genvar w = 0; w < Ways; w++) begin : gen_way
        tlb_entry_t e;
        logic vpn_match;
        assign e = entries_q[w][set];
        // a superpage matches on the upper parts of the number only
        always_comb begin
            unique case (e.level)
                2'd2: vpn_match = e.vpn[26:18] == lookup_vpn_i[26:18];
                2'd1: vpn_match = e.vpn[26:9] == lookup_vpn_i[26:9];
                default: vpn_match = e.vpn == lookup_vpn_i;
            endcase
        end
        assign way_hit[w] = e.valid && vpn_match && (e.pte.g || e.asid == lookup_asid_i);
    end

    always_comb begin
        hit_entry_o = '0;
        for (int w = 0; w < Ways; w++) if (way_hit[w]) hit_entry_o = entries_q[w][set];
    end
    assign hit_o = |way_hit;

    wire [SetBits-1:0] fill_set = fill_entry_i.vpn[SetBits-1:0];

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            foreach (entries_q[w, s]) entries_q[w][s] <= '0;
            foreach (next_way_q[s]) next_way_q[s] <= '0;
        end else if (flush_i) begin
            foreach (entries_q[w, s]) entries_q[w][s].valid <= 1'b0;
        end else if (fill_i) begin
            entries_q[next_way_q[fill_set]][fill_set] <= fill_entry_i;
            next_way_q[fill_set] <= next_way_q[fill_set] + 1'b1;
        end
    end
endmodule

module kq_sv39_walker
    import kq_sv39_pkg::*;
#(
    parameter int unsigned PwcEntries = 4
) (
    input  logic               clk_i,
    input  logic               rst_ni,
    input  logic [PpnBits-1:0] root_ppn_i,
    input  logic [15:0]        asid_i,
    input  logic               req_i,
    input  logic [VpnBits-1:0] req_vpn_i,
    output logic               done_o,
    output fault_e             fault_o,
    output tlb_entry_t         entry_o,
    output logic               mem_req_o,
    output logic [55:0]        mem_addr_o,
    input  logic               mem_gnt_i,
    input  logic               mem_rvalid_i,
    input  pte_t               mem_pte_i,
    input  logic               mem_err_i
);
    typedef enum logic [2:0] {WIdle, WPwc, WReq, WWait, WDone} wstate_e;
    wstate_e state_d, state_q;

    logic [1:0] level_d, level_q;
    logic [PpnBits-1:0] table_d, table_q;
    logic [VpnBits-1:0] vpn_q;
    fault_e fault_d, fault_q;
    pte_t leaf_d, leaf_q;

    // page-walk cache: the first-level entry of recent walks
    typedef struct packed {
        logic valid;
        logic [8:0] vpn2;
        logic [PpnBits-1:0] next;
    } pwc_t;
    pwc_t pwc_q [PwcEntries];
    logic [$clog2(PwcEntries)-1:0] pwc_ptr_q;
    logic pwc_hit;
    logic [PpnBits-1:0] pwc_next;

    always_comb begin
        pwc_hit = 1'b0;
        pwc_next = '0;
        for (int i = 0; i < PwcEntries; i++) begin
            if (!pwc_hit && pwc_q[i].valid && pwc_q[i].vpn2 == vpn_part(vpn_q, 2)) begin
                pwc_hit = 1'b1;
                pwc_next = pwc_q[i].next;
            end
        end
    end

    always_comb begin
        state_d = state_q;
        level_d = level_q;
        table_d = table_q;
        fault_d = fault_q;
        leaf_d = leaf_q;
        unique case (state_q)
            WIdle: if (req_i) begin
                state_d = WPwc;
                level_d = 2'd2;
                table_d = root_ppn_i;
                fault_d = FaultNone;
            end
            WPwc: begin
                if (pwc_hit) begin
                    level_d = 2'd1;
                    table_d = pwc_next;
                end
                state_d = WReq;
            end
            WReq: if (mem_gnt_i) state_d = WWait;
            WWait: if (mem_rvalid_i) begin
                if (mem_err_i) begin
                    fault_d = FaultAccess;
                    state_d = WDone;
                end else if (pte_is_bad(mem_pte_i)) begin
                    fault_d = FaultPage;
                    state_d = WDone;
                end else if (pte_is_leaf(mem_pte_i)) begin
                    leaf_d = mem_pte_i;
                    // a superpage's lower number parts must be zero
                    if (level_q == 2'd2 && mem_pte_i.ppn[17:0] != '0) fault_d = FaultMisaligned;
                    else if (level_q == 2'd1 && mem_pte_i.ppn[8:0] != '0) fault_d = FaultMisaligned;
                    state_d = WDone;
                end else if (level_q == 2'd0) begin
                    fault_d = FaultPage;
                    state_d = WDone;
                end else begin
                    level_d = level_q - 2'd1;
                    table_d = mem_pte_i.ppn;
                    state_d = WReq;
                end
            end
            WDone: state_d = WIdle;
            default: state_d = WIdle;
        endcase
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            state_q <= WIdle;
            level_q <= '0;
            table_q <= '0;
            vpn_q <= '0;
            fault_q <= FaultNone;
            leaf_q <= '0;
            pwc_q <= '{default: '0};
            pwc_ptr_q <= '0;
        end else begin
            state_q <= state_d;
            level_q <= level_d;
            table_q <= table_d;
            fault_q <= fault_d;
            leaf_q <= leaf_d;
            if (state_q == WIdle && req_i) vpn_q <= req_vpn_i;
            if (state_q == WWait && mem_rvalid_i && level_q == 2'd2 && !pte_is_leaf(mem_pte_i) && !pte_is_bad(mem_pte_i)) begin
                pwc_q[pwc_ptr_q] <= '{valid: 1'b1, vpn2: vpn_part(vpn_q, 2), next: mem_pte_i.ppn};
                pwc_ptr_q <= pwc_ptr_q + 1'b1;
            end
        end
    end

    assign mem_req_o = state_q == WReq;
    assign mem_addr_o = {table_q, vpn_part(vpn_q, int'(level_q)), 3'b000};
    assign done_o = state_q == WDone;
    assign fault_o = fault_q;
    assign entry_o = '{valid: fault_q == FaultNone, vpn: vpn_q, asid: asid_i, level: level_q, pte: leaf_q};
endmodule
