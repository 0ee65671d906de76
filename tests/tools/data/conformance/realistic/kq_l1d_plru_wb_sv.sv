// Write-back, write-allocate data cache: set-associative tag, valid and dirty arrays, a
// pseudo-LRU tree per set, a miss-status file searched by loops, and the refill/evict FSM.

module kq_l1d_plru_wb #(
    parameter int unsigned WAYS = 4,
    parameter int unsigned SETS = 64,
    parameter int unsigned LINE_BYTES = 32,
    parameter int unsigned ADDR_W = 32,
    parameter int unsigned MSHRS = 4
) (
    input  logic                clk,
    input  logic                rst_n,
    // core side
    input  logic                req_valid,
    input  logic                req_write,
    input  logic [ADDR_W-1:0]   req_addr,
    input  logic [31:0]         req_wdata,
    input  logic [3:0]          req_be,
    output logic                req_ready,
    output logic                rsp_valid,
    output logic [31:0]         rsp_rdata,
    // memory side
    output logic                mem_req,
    output logic                mem_we,
    output logic [ADDR_W-1:0]   mem_addr,
    output logic [LINE_BYTES*8-1:0] mem_wline,
    input  logic                mem_gnt,
    input  logic                mem_rvalid,
    input  logic [LINE_BYTES*8-1:0] mem_rline
);
    localparam int unsigned OFF_W = $clog2(LINE_BYTES);
    localparam int unsigned IDX_W = $clog2(SETS);
    localparam int unsigned TAG_W = ADDR_W - IDX_W - OFF_W;
    localparam int unsigned WAY_W = $clog2(WAYS);
    localparam int unsigned WORDS = LINE_BYTES / 4;

    reg [TAG_W-1:0] tags [0:WAYS-1][0:SETS-1];
    reg             valid [0:WAYS-1][0:SETS-1];
    reg             dirty [0:WAYS-1][0:SETS-1];
    logic [LINE_BYTES*8-1:0] lines [WAYS][SETS];
    logic [WAYS-2:0] plru [SETS];

    wire [TAG_W-1:0] req_tag = req_addr[ADDR_W-1 -: TAG_W];
    wire [IDX_W-1:0] req_idx = req_addr[OFF_W +: IDX_W];
    wire [OFF_W-3:0] req_word = req_addr[OFF_W-1:2];

    // Hit detection across the ways.
    logic [WAYS-1:0] hit_vec;
    logic [WAY_W-1:0] hit_way;
    always_comb begin
        hit_way = '0;
        for (int w = 0; w < WAYS; w++) begin
            hit_vec[w] = valid[w][req_idx] && tags[w][req_idx] == req_tag;
            if (hit_vec[w]) hit_way = WAY_W'(w);
        end
    end
    wire hit = |hit_vec;

    // The victim follows the tree bits from the root: each node points away from the half
    // used last.
    function automatic logic [WAY_W-1:0] plru_victim(input logic [WAYS-2:0] tree);
        int unsigned node = 0;
        logic [WAY_W-1:0] way = '0;
        for (int lvl = 0; lvl < WAY_W; lvl++) begin
            way[WAY_W-1-lvl] = tree[node];
            node = 2 * node + 1 + int'(tree[node]);
        end
        return way;
    endfunction

    // Touching a way turns every node on its path towards the other half.
    function automatic logic [WAYS-2:0] plru_touch(input logic [WAYS-2:0] tree, input logic [WAY_W-1:0] way);
        int unsigned node = 0;
        logic [WAYS-2:0] next = tree;
        for (int lvl = 0; lvl < WAY_W; lvl++) begin
            next[node] = ~way[WAY_W-1-lvl];
            node = 2 * node + 1 + int'(way[WAY_W-1-lvl]);
        end
        return next;
    endfunction

    // Miss-status holding registers: one per outstanding line.
    typedef struct packed {
        logic              busy;
        logic [TAG_W-1:0]  tag;
        logic [IDX_W-1:0]  idx;
        logic [WAY_W-1:0]  way;
    } mshr_t;

    mshr_t mshr_q [MSHRS];
    logic [$clog2(MSHRS)-1:0] free_slot, match_slot;
    logic any_free, any_match;

    // First free entry and an entry already fetching the same line, without break: a found
    // flag stops later entries from overriding the first.
    always_comb begin
        any_free = 1'b0;
        any_match = 1'b0;
        free_slot = '0;
        match_slot = '0;
        for (int m = 0; m < MSHRS; m++) begin
            if (!mshr_q[m].busy && !any_free) begin
                any_free = 1'b1;
                free_slot = m[$clog2(MSHRS)-1:0];
            end
            if (mshr_q[m].busy && mshr_q[m].tag == req_tag && mshr_q[m].idx == req_idx && !any_match) begin
                any_match = 1'b1;
                match_slot = m[$clog2(MSHRS)-1:0];
            end
        end
    end

    typedef enum logic [2:0] {S_IDLE, S_LOOKUP, S_EVICT, S_EVICT_WAIT, S_FILL, S_FILL_WAIT, S_RESPOND} state_e;
    state_e state_q, state_d;

    logic [WAY_W-1:0] victim_q;
    logic [ADDR_W-1:0] addr_q;
    logic write_q;
    logic [31:0] wdata_q;
    logic [3:0] be_q;

    wire [IDX_W-1:0] idx_q = addr_q[OFF_W +: IDX_W];
    wire [TAG_W-1:0] tag_q = addr_q[ADDR_W-1 -: TAG_W];

    always_comb begin
        state_d = state_q;
        unique case (state_q)
            S_IDLE:       if (req_valid) state_d = S_LOOKUP;
            S_LOOKUP:     if (hit) state_d = S_RESPOND;
                          else if (any_match) state_d = S_LOOKUP;
                          else if (!any_free) state_d = S_LOOKUP;
                          else if (valid[plru_victim(plru[idx_q])][idx_q] && dirty[plru_victim(plru[idx_q])][idx_q])
                              state_d = S_EVICT;
                          else state_d = S_FILL;
            S_EVICT:      if (mem_gnt) state_d = S_EVICT_WAIT;
            S_EVICT_WAIT: state_d = S_FILL;
            S_FILL:       if (mem_gnt) state_d = S_FILL_WAIT;
            S_FILL_WAIT:  if (mem_rvalid) state_d = S_RESPOND;
            S_RESPOND:    state_d = S_IDLE;
            default:      state_d = S_IDLE;
        endcase
    end

    assign req_ready = state_q == S_IDLE;
    assign mem_req = state_q inside {S_EVICT, S_FILL};
    assign mem_we = state_q == S_EVICT;
    assign mem_addr = state_q == S_EVICT ? {tags[victim_q][idx_q], idx_q, {OFF_W{1'b0}}}
                                         : {tag_q, idx_q, {OFF_W{1'b0}}};
    assign mem_wline = lines[victim_q][idx_q];

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            state_q <= S_IDLE;
            victim_q <= '0;
            addr_q <= '0;
            write_q <= 1'b0;
            wdata_q <= '0;
            be_q <= '0;
            rsp_valid <= 1'b0;
            rsp_rdata <= '0;
            for (int s = 0; s < SETS; s++) begin
                plru[s] <= '0;
                for (int w = 0; w < WAYS; w++) begin
                    valid[w][s] <= 1'b0;
                    dirty[w][s] <= 1'b0;
                end
            end
            for (int m = 0; m < MSHRS; m++) mshr_q[m] <= '{default: '0};
        end else begin
            state_q <= state_d;
            rsp_valid <= 1'b0;
            case (state_q)
                S_IDLE: if (req_valid) begin
                    addr_q <= req_addr;
                    write_q <= req_write;
                    wdata_q <= req_wdata;
                    be_q <= req_be;
                end
                S_LOOKUP: begin
                    if (hit) victim_q <= hit_way;
                    else if (any_free && !any_match) begin
                        victim_q <= plru_victim(plru[idx_q]);
                        mshr_q[free_slot] <= '{busy: 1'b1, tag: tag_q, idx: idx_q, way: plru_victim(plru[idx_q])};
                    end
                end
                S_EVICT_WAIT: dirty[victim_q][idx_q] <= 1'b0;
                S_FILL_WAIT: if (mem_rvalid) begin
                    lines[victim_q][idx_q] <= mem_rline;
                    tags[victim_q][idx_q] <= tag_q;
                    valid[victim_q][idx_q] <= 1'b1;
                    for (int m = 0; m < MSHRS; m++)
                        if (mshr_q[m].busy && mshr_q[m].idx == idx_q && mshr_q[m].tag == tag_q) mshr_q[m].busy <= 1'b0;
                end
                S_RESPOND: begin
                    plru[idx_q] <= plru_touch(plru[idx_q], victim_q);
                    rsp_valid <= 1'b1;
                    rsp_rdata <= lines[victim_q][idx_q][addr_q[OFF_W-1:2] * 32 +: 32];
                    if (write_q) begin
                        for (int b = 0; b < 4; b++)
                            if (be_q[b]) lines[victim_q][idx_q][addr_q[OFF_W-1:2] * 32 + b * 8 +: 8] <= wdata_q[b * 8 +: 8];
                        dirty[victim_q][idx_q] <= 1'b1;
                    end
                end
                default: ;
            endcase
        end
    end

    // The word index of a request is in range of a line by construction.
    always_comb assert final (req_word < WORDS || !req_valid);
endmodule
