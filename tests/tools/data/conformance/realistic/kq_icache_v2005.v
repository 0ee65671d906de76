// Instruction cache in Verilog-2005: two-dimensional tag and valid memories per way and set,
// a tree pseudo-LRU updated by loops over the tree's levels, critical-word-first refill and a
// small victim buffer searched by a loop that keeps the first hit.

module kq_icache (
    clk, rst_n, flush,
    fetch_req, fetch_pc, fetch_ready, fetch_valid, fetch_instr,
    mem_req, mem_addr, mem_gnt, mem_rvalid, mem_rdata, mem_rlast
);
    parameter WAYS = 4;
    parameter SETS = 32;
    parameter WORDS = 8;
    parameter AW = 32;
    parameter VICTIMS = 2;

    localparam WAY_W = $clog2(WAYS);
    localparam SET_W = $clog2(SETS);
    localparam WORD_W = $clog2(WORDS);
    localparam OFF_W = WORD_W + 2;
    localparam TAG_W = AW - SET_W - OFF_W;

    input clk, rst_n, flush;
    input fetch_req;
    input [AW-1:0] fetch_pc;
    output fetch_ready;
    output reg fetch_valid;
    output reg [31:0] fetch_instr;
    output reg mem_req;
    output reg [AW-1:0] mem_addr;
    input mem_gnt, mem_rvalid, mem_rlast;
    input [31:0] mem_rdata;

    reg [TAG_W-1:0] tags [0:WAYS-1][0:SETS-1];
    reg valid [0:WAYS-1][0:SETS-1];
    reg [31:0] data [0:WAYS-1][0:SETS-1][0:WORDS-1];
    reg [WAYS-2:0] lru [0:SETS-1];

    reg [TAG_W+SET_W-1:0] vb_line [0:VICTIMS-1];
    reg [31:0] vb_data [0:VICTIMS-1][0:WORDS-1];
    reg [VICTIMS-1:0] vb_valid;
    reg vb_ptr;

    wire [TAG_W-1:0] tag = fetch_pc[AW-1:AW-TAG_W];
    wire [SET_W-1:0] set = fetch_pc[OFF_W+SET_W-1:OFF_W];
    wire [WORD_W-1:0] word = fetch_pc[OFF_W-1:2];

    reg hit;
    reg [WAY_W-1:0] hit_way;
    reg vb_hit;
    reg vb_idx;
    integer w, v;

    always @* begin
        hit = 1'b0;
        hit_way = {WAY_W{1'b0}};
        for (w = 0; w < WAYS; w = w + 1)
            if (valid[w][set] && tags[w][set] == tag && !hit) begin
                hit = 1'b1;
                hit_way = w;
            end
        vb_hit = 1'b0;
        vb_idx = 1'b0;
        for (v = 0; v < VICTIMS; v = v + 1)
            if (vb_valid[v] && vb_line[v] == {tag, set} && !vb_hit) begin
                vb_hit = 1'b1;
                vb_idx = v;
            end
    end

    // Victim and update of the tree: node n has children 2n+1 and 2n+2.
    function [WAY_W-1:0] lru_victim;
        input [WAYS-2:0] tree;
        integer lvl, node;
        begin
            node = 0;
            lru_victim = {WAY_W{1'b0}};
            for (lvl = 0; lvl < WAY_W; lvl = lvl + 1) begin
                lru_victim[WAY_W-1-lvl] = tree[node];
                node = 2 * node + 1 + tree[node];
            end
        end
    endfunction

    function [WAYS-2:0] lru_update;
        input [WAYS-2:0] tree;
        input [WAY_W-1:0] way;
        integer lvl, node;
        begin
            node = 0;
            lru_update = tree;
            for (lvl = 0; lvl < WAY_W; lvl = lvl + 1) begin
                lru_update[node] = !way[WAY_W-1-lvl];
                node = 2 * node + 1 + way[WAY_W-1-lvl];
            end
        end
    endfunction

    localparam [1:0] C_RUN = 2'd0, C_MISS = 2'd1, C_FILL = 2'd2, C_FLUSH = 2'd3;
    reg [1:0] state;
    reg [WAY_W-1:0] fill_way;
    reg [WORD_W-1:0] fill_word, crit_word;
    reg [TAG_W-1:0] fill_tag;
    reg [SET_W-1:0] fill_set;
    reg [SET_W:0] flush_set;
    integer s, k;

    assign fetch_ready = state == C_RUN;

    always @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            state <= C_FLUSH;
            flush_set <= 0;
            fetch_valid <= 1'b0;
            fetch_instr <= 32'h0000_0013;
            mem_req <= 1'b0;
            mem_addr <= {AW{1'b0}};
            vb_valid <= {VICTIMS{1'b0}};
            vb_ptr <= 1'b0;
            fill_way <= 0;
            fill_word <= 0;
            crit_word <= 0;
            fill_tag <= 0;
            fill_set <= 0;
        end else begin
            fetch_valid <= 1'b0;
            case (state)
                C_FLUSH: begin
                    for (w = 0; w < WAYS; w = w + 1) valid[w][flush_set[SET_W-1:0]] <= 1'b0;
                    lru[flush_set[SET_W-1:0]] <= {(WAYS-1){1'b0}};
                    flush_set <= flush_set + 1'b1;
                    if (flush_set == SETS - 1) state <= C_RUN;
                end
                C_RUN: begin
                    if (flush) begin
                        flush_set <= 0;
                        vb_valid <= {VICTIMS{1'b0}};
                        state <= C_FLUSH;
                    end else if (fetch_req) begin
                        if (hit) begin
                            fetch_valid <= 1'b1;
                            fetch_instr <= data[hit_way][set][word];
                            lru[set] <= lru_update(lru[set], hit_way);
                        end else if (vb_hit) begin
                            fetch_valid <= 1'b1;
                            fetch_instr <= vb_data[vb_idx][word];
                        end else begin
                            fill_way <= lru_victim(lru[set]);
                            fill_tag <= tag;
                            fill_set <= set;
                            crit_word <= word;
                            fill_word <= word;
                            mem_req <= 1'b1;
                            mem_addr <= {fetch_pc[AW-1:2], 2'b00};
                            state <= C_MISS;
                        end
                    end
                end
                C_MISS: if (mem_gnt) begin
                    mem_req <= 1'b0;
                    // the line leaving the cache goes to the victim buffer
                    if (valid[fill_way][fill_set]) begin
                        vb_line[vb_ptr] <= {tags[fill_way][fill_set], fill_set};
                        for (k = 0; k < WORDS; k = k + 1) vb_data[vb_ptr][k] <= data[fill_way][fill_set][k];
                        vb_valid[vb_ptr] <= 1'b1;
                        vb_ptr <= !vb_ptr;
                    end
                    valid[fill_way][fill_set] <= 1'b0;
                    state <= C_FILL;
                end
                C_FILL: if (mem_rvalid) begin
                    data[fill_way][fill_set][fill_word] <= mem_rdata;
                    if (fill_word == crit_word) begin
                        fetch_valid <= 1'b1;
                        fetch_instr <= mem_rdata;
                    end
                    fill_word <= fill_word + 1'b1;
                    if (mem_rlast) begin
                        tags[fill_way][fill_set] <= fill_tag;
                        valid[fill_way][fill_set] <= 1'b1;
                        lru[fill_set] <= lru_update(lru[fill_set], fill_way);
                        state <= C_RUN;
                    end
                end
            endcase
        end
    end
endmodule

// Parity-protected wrapper of a tag memory: a word read with bad parity reads as invalid.
module kq_tag_par_ram (clk, we, addr, wtag, wvalid, rtag, rvalid, perr);
    parameter TW = 20;
    parameter AW = 5;
    input clk, we;
    input [AW-1:0] addr;
    input [TW-1:0] wtag;
    input wvalid;
    output [TW-1:0] rtag;
    output rvalid, perr;

    reg [TW+1:0] mem [0:(1 << AW) - 1];
    reg [TW+1:0] q;
    always @(posedge clk) begin
        if (we) mem[addr] <= {^{wtag, wvalid}, wvalid, wtag};
        q <= mem[addr];
    end
    assign perr = ^q;
    assign rtag = q[TW-1:0];
    assign rvalid = q[TW] & ~perr;
endmodule
