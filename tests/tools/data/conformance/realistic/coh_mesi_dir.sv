// A snooping MESI controller for one cache and a directory for a small shared L2: line states
// as an enum with explicit encodings, requests and snoops as packed structs, the directory's
// sharer vectors with $countones and a one-hot owner check, and a next-state function driven
// by unique0 case and case inside.
package coh_pkg;
    localparam int unsigned CORES     = 4;
    localparam int unsigned SETS      = 16;
    localparam int unsigned TAG_W     = 20;
    localparam int unsigned SET_W     = $clog2(SETS);

    typedef enum logic [1:0] {
        ST_I = 2'b00,
        ST_S = 2'b01,
        ST_E = 2'b10,
        ST_M = 2'b11
    } mesi_e;

    typedef enum logic [2:0] {
        BUS_NONE  = 3'd0,
        BUS_RD    = 3'd1,
        BUS_RDX   = 3'd2,
        BUS_UPGR  = 3'd3,
        BUS_FLUSH = 3'd4
    } bus_op_e;

    typedef struct packed {
        bus_op_e          op;
        logic [TAG_W-1:0] tag;
        logic [SET_W-1:0] set;
        logic [$clog2(CORES)-1:0] src;
    } bus_req_t;

    typedef struct packed {
        logic [CORES-1:0] sharers;
        logic             dirty;
        logic [TAG_W-1:0] tag;
    } dir_entry_t;

    // The state a line takes when its own core reads or writes it, given what the bus said.
    function automatic mesi_e on_local(mesi_e cur, logic is_write, logic others_share);
        unique0 case (cur)
            ST_I: return is_write ? ST_M : (others_share ? ST_S : ST_E);
            ST_S: return is_write ? ST_M : ST_S;
            ST_E: return is_write ? ST_M : ST_E;
            ST_M: return ST_M;
        endcase
        return cur;
    endfunction

    // The state a line takes when another core's request is snooped.
    function automatic mesi_e on_snoop(mesi_e cur, bus_op_e op);
        case (op) inside
            BUS_RD:              return cur == ST_I ? ST_I : ST_S;
            [BUS_RDX:BUS_UPGR]:  return ST_I;
            default:             return cur;
        endcase
    endfunction
endpackage

module coh_l1_ctrl
    import coh_pkg::*;
#(
    parameter int unsigned CORE_ID = 0
) (
    input  logic             clk,
    input  logic             rst_n,
    input  logic             cpu_req,
    input  logic             cpu_we,
    input  logic [TAG_W-1:0] cpu_tag,
    input  logic [SET_W-1:0] cpu_set,
    output logic             cpu_hit,
    output logic             bus_valid,
    output bus_req_t         bus_out,
    input  logic             bus_grant,
    input  logic             snoop_valid,
    input  bus_req_t         snoop_in,
    output logic             snoop_shared,
    output logic             snoop_flush
);
    mesi_e            state_q [SETS];
    logic [TAG_W-1:0] tag_q   [SETS];

    wire   tag_match = tag_q[cpu_set] == cpu_tag;
    mesi_e cur_state;

    assign cur_state = tag_match ? state_q[cpu_set] : ST_I;
    assign cpu_hit   = cpu_req && (cpu_we ? cur_state inside {ST_E, ST_M} : cur_state != ST_I);

    always_comb begin
        bus_valid = cpu_req && !cpu_hit;
        bus_out   = '{op: BUS_NONE, tag: cpu_tag, set: cpu_set, src: CORE_ID[$clog2(CORES)-1:0]};
        if (bus_valid) begin
            if (cpu_we) bus_out.op = cur_state == ST_S ? BUS_UPGR : BUS_RDX;
            else        bus_out.op = BUS_RD;
        end
    end

    wire snoop_hit = snoop_valid && snoop_in.src != CORE_ID &&
                     tag_q[snoop_in.set] == snoop_in.tag && state_q[snoop_in.set] != ST_I;

    assign snoop_shared = snoop_hit;
    assign snoop_flush  = snoop_hit && state_q[snoop_in.set] == ST_M;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            state_q <= '{default: ST_I};
            tag_q   <= '{default: '0};
        end else begin
            if (snoop_hit)
                state_q[snoop_in.set] <= on_snoop(state_q[snoop_in.set], snoop_in.op);
            if (bus_valid && bus_grant) begin
                tag_q[cpu_set]   <= cpu_tag;
                state_q[cpu_set] <= on_local(cur_state, cpu_we, 1'b0);
            end else if (cpu_hit && cpu_we) begin
                state_q[cpu_set] <= ST_M;
            end
        end
    end
endmodule

module coh_directory
    import coh_pkg::*;
(
    input  logic             clk,
    input  logic             rst_n,
    input  logic             req_valid,
    input  bus_req_t         req,
    output logic [CORES-1:0] invalidate,
    output logic             fetch_from_owner,
    output logic [$clog2(CORES)-1:0] owner
);
    dir_entry_t dir_q [SETS];
    dir_entry_t cur;

    assign cur = dir_q[req.set];

    function automatic logic [$clog2(CORES)-1:0] one_hot_index(logic [CORES-1:0] v);
        one_hot_index = '0;
        foreach (v[i]) if (v[i]) one_hot_index |= i[$clog2(CORES)-1:0];
    endfunction

    always_comb begin
        invalidate       = '0;
        fetch_from_owner = 1'b0;
        owner            = one_hot_index(cur.sharers);
        if (req_valid && cur.tag == req.tag) begin
            unique case (req.op)
                BUS_RD:            fetch_from_owner = cur.dirty;
                BUS_RDX, BUS_UPGR: invalidate = cur.sharers & ~(CORES'(1) << req.src);
                default: ;
            endcase
        end
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            for (int s = 0; s < SETS; s++) dir_q[s] <= '{sharers: '0, dirty: 1'b0, tag: '0};
        end else if (req_valid) begin
            automatic dir_entry_t nxt = cur;
            if (cur.tag != req.tag) nxt = '{sharers: '0, dirty: 1'b0, tag: req.tag};
            case (req.op)
                BUS_RD:            begin nxt.sharers[req.src] = 1'b1; nxt.dirty = 1'b0; end
                BUS_RDX, BUS_UPGR: begin nxt.sharers = CORES'(1) << req.src; nxt.dirty = 1'b1; end
                BUS_FLUSH:         begin nxt.sharers[req.src] = 1'b0; nxt.dirty = 1'b0; end
                default: ;
            endcase
            dir_q[req.set] <= nxt;
        end
    end

`ifndef SYNTHESIS
    // A dirty line has exactly one sharer, its owner.
    always_ff @(posedge clk)
        for (int s = 0; s < SETS; s++)
            if (rst_n && dir_q[s].dirty)
                assert ($onehot(dir_q[s].sharers)) else $error("set %0d dirty with %0d sharers", s, $countones(dir_q[s].sharers));
`endif
endmodule

module coh_cluster
    import coh_pkg::*;
(
    input  logic             clk,
    input  logic             rst_n,
    input  logic [CORES-1:0] cpu_req,
    input  logic [CORES-1:0] cpu_we,
    input  logic [CORES-1:0][TAG_W-1:0] cpu_tag,
    input  logic [CORES-1:0][SET_W-1:0] cpu_set,
    output logic [CORES-1:0] cpu_hit
);
    logic     [CORES-1:0] want, grant, shared, flush;
    bus_req_t             reqs [CORES];
    bus_req_t             bus;
    logic                 bus_valid;
    logic [CORES-1:0]     inval;
    logic                 from_owner;
    logic [$clog2(CORES)-1:0] owner;

    for (genvar c = 0; c < CORES; c++) begin : g_core
        coh_l1_ctrl #(.CORE_ID(c)) u_l1 (
            .clk, .rst_n,
            .cpu_req(cpu_req[c]), .cpu_we(cpu_we[c]), .cpu_tag(cpu_tag[c]), .cpu_set(cpu_set[c]),
            .cpu_hit(cpu_hit[c]),
            .bus_valid(want[c]), .bus_out(reqs[c]), .bus_grant(grant[c]),
            .snoop_valid(bus_valid), .snoop_in(bus),
            .snoop_shared(shared[c]), .snoop_flush(flush[c])
        );
    end

    // Fixed priority: the lowest requesting core wins the bus.
    assign grant     = want & -want;
    assign bus_valid = |want;
    always_comb begin
        bus = '0;
        for (int c = 0; c < CORES; c++)
            if (grant[c]) bus = reqs[c];
    end

    coh_directory u_dir (
        .clk, .rst_n,
        .req_valid(bus_valid), .req(bus),
        .invalidate(inval), .fetch_from_owner(from_owner), .owner
    );
endmodule
