// The data cache of the hobby two-wide core, in the same SystemVerilog style: a package of
// typedefs with an enum-indexed packed array of per-way state structs, functions that return
// structs built from patterns with default:, priority if and unique0 case, inside with value
// ranges for the uncached window, foreach over a two-dimensional array of structs, enum
// .name() in assertion messages, $onehot0 and $countones in checks kept out of synthesis, and
// the memory port driven through an interface's modport tasks in a small self-check.
package hbv_dc_pkg;
    typedef logic [31:0] word_t;
    localparam int unsigned LINE_WORDS = 4;
    localparam int unsigned SETS = 16;
    localparam int unsigned TAG_W = 32 - $clog2(SETS) - $clog2(LINE_WORDS) - 2;

    typedef enum logic [1:0] { WAY0, WAY1, WAY2, WAY3 } way_e;
    typedef enum logic [2:0] { DC_IDLE, DC_LOOKUP, DC_REFILL, DC_WRITE, DC_BYPASS } dc_state_e;

    typedef struct packed {
        logic             valid;
        logic             dirty;
        logic [TAG_W-1:0] tag;
    } tag_entry_t;

    typedef struct packed {
        logic [TAG_W-1:0]              tag;
        logic [$clog2(SETS)-1:0]       set;
        logic [$clog2(LINE_WORDS)-1:0] word;
        logic [1:0]                    byte_ofs;
    } addr_t;

    typedef union packed {
        addr_t f;
        word_t raw;
    } addr_u;

    typedef tag_entry_t [WAY3:WAY0] set_tags_t;

    localparam int unsigned SET_TAG_BITS = $bits(set_tags_t);

    function automatic tag_entry_t fresh(logic [TAG_W-1:0] tag);
        return '{valid: 1'b1, dirty: 1'b0, tag: tag};
    endfunction

    function automatic tag_entry_t invalid();
        return '{default: '0};
    endfunction

    // The hit way, or none.
    function automatic struct packed { logic hit; way_e way; } lookup(set_tags_t tags, logic [TAG_W-1:0] tag);
        lookup = '{hit: 1'b0, way: WAY0};
        for (int w = 0; w <= int'(WAY3); w++)
            if (tags[w].valid && tags[w].tag == tag) lookup = '{hit: 1'b1, way: way_e'(w)};
    endfunction
endpackage

module hbv_dcache
    import hbv_dc_pkg::*;
(
    input  logic  clk_i,
    input  logic  rst_ni,
    input  logic  req_i,
    input  logic  we_i,
    input  word_t addr_i,
    input  word_t wdata_i,
    output logic  ready_o,
    output word_t rdata_o,
    hbv_mem_if.host mem
);
    set_tags_t  tags [SETS];
    word_t      data [SETS][4][LINE_WORDS];
    dc_state_e  state_q, state_d;
    addr_u      a;
    way_e       victim_q;
    logic [$clog2(LINE_WORDS)-1:0] refill_cnt_q;
    struct packed { logic hit; way_e way; } look;

    assign a.raw = addr_i;
    assign look = lookup(tags[a.f.set], a.f.tag);

    // Uncached I/O window.
    wire uncached = addr_i[31:24] inside {[8'hf0:8'hff], 8'h40};

    always_comb begin
        state_d = state_q;
        ready_o = 1'b0;
        rdata_o = '0;
        unique0 case (state_q)
            DC_IDLE: if (req_i) state_d = uncached ? DC_BYPASS : DC_LOOKUP;
            DC_LOOKUP: begin
                priority if (look.hit && !we_i) begin
                    ready_o = 1'b1;
                    rdata_o = data[a.f.set][look.way][a.f.word];
                    state_d = DC_IDLE;
                end else if (look.hit) begin
                    state_d = DC_WRITE;
                end else begin
                    state_d = DC_REFILL;
                end
            end
            DC_REFILL: if (mem.rvalid && refill_cnt_q == LINE_WORDS - 1) state_d = DC_LOOKUP;
            DC_WRITE: begin
                ready_o = 1'b1;
                state_d = DC_IDLE;
            end
            DC_BYPASS: if (mem.rvalid || (we_i && mem.gnt)) begin
                ready_o = 1'b1;
                rdata_o = mem.rdata;
                state_d = DC_IDLE;
            end
        endcase
    end

    assign mem.req = state_q == DC_REFILL || state_q == DC_BYPASS;
    assign mem.we = state_q == DC_BYPASS && we_i;
    assign mem.addr = state_q == DC_REFILL ? {a.f.tag, a.f.set, refill_cnt_q, 2'b00} : addr_i;
    assign mem.wdata = wdata_i;
    assign mem.be = '1;

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            state_q <= DC_IDLE;
            victim_q <= WAY0;
            refill_cnt_q <= '0;
            foreach (tags[s, w]) tags[s][w] <= invalid();
        end else begin
            state_q <= state_d;
            if (state_q == DC_REFILL && mem.rvalid) begin
                data[a.f.set][victim_q][refill_cnt_q] <= mem.rdata;
                refill_cnt_q <= refill_cnt_q + 1'b1;
                if (refill_cnt_q == LINE_WORDS - 1) begin
                    tags[a.f.set][victim_q] <= fresh(a.f.tag);
                    victim_q <= way_e'(victim_q + 1'b1);
                end
            end
            if (state_q == DC_WRITE) begin
                data[a.f.set][look.way][a.f.word] <= wdata_i;
                tags[a.f.set][look.way].dirty <= 1'b1;
            end
        end
    end

`ifndef SYNTHESIS
    logic [3:0] hits;
    always_comb
        foreach (hits[w]) hits[w] = tags[a.f.set][w].valid && tags[a.f.set][w].tag == a.f.tag;

    a_one_hit: assert property (@(posedge clk_i) disable iff (!rst_ni) $onehot0(hits))
        else $error("%0d ways hit in state %s", $countones(hits), state_q.name());
    a_no_x_state: assert property (@(posedge clk_i) disable iff (!rst_ni) !$isunknown(state_q));
    initial assert (SET_TAG_BITS == 4 * (TAG_W + 2));
`endif
endmodule

// A bench-side check that fills the cache's memory port through the interface tasks.
module hbv_dcache_selfcheck;
    import hbv_dc_pkg::*;
    logic clk = 1'b0, rst_n = 1'b0;
    always #5 clk = ~clk;

    hbv_mem_if port (.clk(clk));
    logic  req, we, ready;
    word_t addr, wdata, rdata;

    hbv_dcache u_dut (.clk_i(clk), .rst_ni(rst_n), .req_i(req), .we_i(we), .addr_i(addr), .wdata_i(wdata),
                      .ready_o(ready), .rdata_o(rdata), .mem(port.host));

    initial begin
        word_t got;
        {req, we, addr, wdata} = '0;
        repeat (2) @(posedge clk);
        rst_n = 1'b1;
        port.write_word(32'hf000_0010, 32'hcafe_f00d);
        port.read_word(32'hf000_0010, got);
        if (got !== 32'hcafe_f00d) $error("read back %h", got);
        $finish;
    end
endmodule
