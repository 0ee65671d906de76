// Lookup engines of a packet classifier: a ternary CAM with value/mask entries and a
// lowest-index-wins match encoder, a Bloom filter with several hash functions chosen per
// index from a localparam array of seeds, an exact-match hash table with linear probing over a
// fixed window, and performance counters kept in an array of structs with saturation.
package cbl_pkg;
    localparam int unsigned KEY_W = 32;

    typedef struct packed {
        logic             valid;
        logic [KEY_W-1:0] value;
        logic [KEY_W-1:0] mask;     // 1: the bit must match
        logic [7:0]       action;
    } tcam_entry_t;

    typedef struct packed {
        logic [31:0] hits;
        logic [31:0] misses;
        logic [15:0] max_probe;
    } counters_t;

    localparam logic [31:0] SEEDS [4] = '{32'h9E37_79B9, 32'h85EB_CA6B, 32'hC2B2_AE35, 32'h27D4_EB2F};

    // A multiplicative hash folded to 'bits' bits.
    function automatic logic [15:0] hash(logic [KEY_W-1:0] key, logic [31:0] seed, int unsigned bits);
        logic [63:0] prod = key * seed;
        logic [31:0] folded = prod[63:32] ^ prod[31:0];
        return 16'(folded >> (32 - bits));
    endfunction

    function automatic logic [31:0] sat_inc(logic [31:0] v);
        return &v ? v : v + 1;
    endfunction
endpackage

module cbl_tcam
    import cbl_pkg::*;
#(
    parameter int unsigned ENTRIES = 16
) (
    input  logic                       clk,
    input  logic                       rst_n,
    input  logic                       wr_en,
    input  logic [$clog2(ENTRIES)-1:0] wr_idx,
    input  tcam_entry_t                wr_entry,
    input  logic [KEY_W-1:0]           key,
    output logic                       hit,
    output logic [$clog2(ENTRIES)-1:0] hit_idx,
    output logic [7:0]                 action
);
    tcam_entry_t      table_q [ENTRIES];
    logic [ENTRIES-1:0] match;

    always_comb
        foreach (table_q[i])
            match[i] = table_q[i].valid && ((key ^ table_q[i].value) & table_q[i].mask) == '0;

    always_comb begin
        hit     = |match;
        hit_idx = '0;
        for (int i = ENTRIES - 1; i >= 0; i--)
            if (match[i]) hit_idx = i[$clog2(ENTRIES)-1:0];
        action = hit ? table_q[hit_idx].action : 8'h00;
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n)     table_q <= '{default: '{valid: 1'b0, default: '0}};
        else if (wr_en) table_q[wr_idx] <= wr_entry;
    end
endmodule

module cbl_bloom
    import cbl_pkg::*;
#(
    parameter int unsigned BITS_LOG2 = 10,
    parameter int unsigned HASHES    = 3
) (
    input  logic             clk,
    input  logic             rst_n,
    input  logic             clear,
    input  logic             insert,
    input  logic [KEY_W-1:0] key,
    output logic             maybe_present
);
    logic [(1 << BITS_LOG2)-1:0] bitmap;
    logic [BITS_LOG2-1:0]        idx [HASHES];
    logic [HASHES-1:0]           set_bits;

    for (genvar h = 0; h < HASHES; h++) begin : g_hash
        assign idx[h]      = BITS_LOG2'(hash(key, SEEDS[h % $size(SEEDS)] + h, BITS_LOG2));
        assign set_bits[h] = bitmap[idx[h]];
    end

    assign maybe_present = &set_bits;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n || clear) bitmap <= '0;
        else if (insert) foreach (idx[h]) bitmap[idx[h]] <= 1'b1;
    end
endmodule

module cbl_hash_table
    import cbl_pkg::*;
#(
    parameter int unsigned SLOTS_LOG2 = 6,
    parameter int unsigned WINDOW     = 4
) (
    input  logic             clk,
    input  logic             rst_n,
    input  logic             lookup,
    input  logic             insert,
    input  logic [KEY_W-1:0] key,
    input  logic [15:0]      value,
    output logic             found,
    output logic [15:0]      result,
    output logic             full,
    output counters_t        stats
);
    localparam int unsigned SLOTS = 1 << SLOTS_LOG2;

    typedef struct packed {
        logic             used;
        logic [KEY_W-1:0] key;
        logic [15:0]      value;
    } slot_t;

    slot_t                 slots [SLOTS];
    logic [SLOTS_LOG2-1:0] home;
    logic [SLOTS_LOG2-1:0] free_slot;
    logic                  free_found;
    logic [15:0]           probes;

    assign home = SLOTS_LOG2'(hash(key, SEEDS[0], SLOTS_LOG2));

    // Probe the window after the home slot: the first slot holding the key, and the first free one.
    always_comb begin
        found      = 1'b0;
        result     = '0;
        free_found = 1'b0;
        free_slot  = home;
        probes     = 16'(WINDOW);
        for (int p = 0; p < WINDOW; p++) begin
            automatic logic [SLOTS_LOG2-1:0] s = home + SLOTS_LOG2'(p);
            if (slots[s].used && slots[s].key == key) begin
                found  = 1'b1;
                result = slots[s].value;
                probes = 16'(p + 1);
                break;
            end
            if (!slots[s].used && !free_found) begin
                free_found = 1'b1;
                free_slot  = s;
            end
        end
        full = !found && !free_found;
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            slots <= '{default: '0};
            stats <= '0;
        end else begin
            if (insert && !found && free_found)
                slots[free_slot] <= '{used: 1'b1, key: key, value: value};
            if (lookup) begin
                if (found) stats.hits   <= sat_inc(stats.hits);
                else       stats.misses <= sat_inc(stats.misses);
                if (probes > stats.max_probe) stats.max_probe <= probes;
            end
        end
    end
endmodule

module cbl_classifier
    import cbl_pkg::*;
(
    input  logic             clk,
    input  logic             rst_n,
    input  logic             pkt_valid,
    input  logic [KEY_W-1:0] flow_key,
    input  logic             rule_wr,
    input  logic [3:0]       rule_idx,
    input  tcam_entry_t      rule,
    output logic [7:0]       action,
    output logic             known_flow,
    output counters_t        flow_stats
);
    logic        tcam_hit, maybe, found, full;
    logic [3:0]  tcam_idx;
    logic [15:0] flow_id;

    cbl_tcam #(.ENTRIES(16)) u_tcam (
        .clk, .rst_n, .wr_en(rule_wr), .wr_idx(rule_idx), .wr_entry(rule),
        .key(flow_key), .hit(tcam_hit), .hit_idx(tcam_idx), .action);
    cbl_bloom #(.BITS_LOG2(12), .HASHES(4)) u_bloom (
        .clk, .rst_n, .clear(1'b0), .insert(pkt_valid && !maybe), .key(flow_key), .maybe_present(maybe));
    cbl_hash_table u_flows (
        .clk, .rst_n, .lookup(pkt_valid && maybe), .insert(pkt_valid && !found),
        .key(flow_key), .value({12'h0, tcam_idx}), .found, .result(flow_id), .full, .stats(flow_stats));

    assign known_flow = maybe && found;
endmodule
