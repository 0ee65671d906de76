// AXI4 full as open-source bus libraries model it: channel structs made by typedef macros from
// address, data, id and user types, request and response structs bundling the channels,
// modules whose ports are type parameters of those structs, a one-to-many demultiplexer with
// per-ID counters of outstanding writes, an error subordinate answering every burst, and a
// top that builds the types from a package of widths.
`define AXI4_TYPEDEF_AW_CHAN_T(aw_chan_t, addr_t, id_t, user_t) \
  typedef struct packed {                                        \
    id_t              id;                                        \
    addr_t            addr;                                      \
    axi4_pkg::len_t   len;                                       \
    axi4_pkg::size_t  size;                                      \
    axi4_pkg::burst_t burst;                                     \
    logic             lock;                                      \
    axi4_pkg::cache_t cache;                                     \
    axi4_pkg::prot_t  prot;                                      \
    axi4_pkg::qos_t   qos;                                       \
    user_t            user;                                      \
  } aw_chan_t;
`define AXI4_TYPEDEF_W_CHAN_T(w_chan_t, data_t, strb_t, user_t) \
  typedef struct packed {                                        \
    data_t data;                                                 \
    strb_t strb;                                                 \
    logic  last;                                                 \
    user_t user;                                                 \
  } w_chan_t;
`define AXI4_TYPEDEF_B_CHAN_T(b_chan_t, id_t, user_t) \
  typedef struct packed {                              \
    id_t            id;                                \
    axi4_pkg::resp_t resp;                             \
    user_t          user;                              \
  } b_chan_t;
`define AXI4_TYPEDEF_R_CHAN_T(r_chan_t, data_t, id_t, user_t) \
  typedef struct packed {                                      \
    id_t             id;                                       \
    data_t           data;                                     \
    axi4_pkg::resp_t resp;                                     \
    logic            last;                                     \
    user_t           user;                                     \
  } r_chan_t;
`define AXI4_TYPEDEF_REQ_T(req_t, aw_chan_t, w_chan_t, ar_chan_t) \
  typedef struct packed {                                          \
    aw_chan_t aw;                                                  \
    logic     aw_valid;                                            \
    w_chan_t  w;                                                   \
    logic     w_valid;                                             \
    logic     b_ready;                                             \
    ar_chan_t ar;                                                  \
    logic     ar_valid;                                            \
    logic     r_ready;                                             \
  } req_t;
`define AXI4_TYPEDEF_RESP_T(resp_t, b_chan_t, r_chan_t) \
  typedef struct packed {                                \
    logic     aw_ready;                                  \
    logic     ar_ready;                                  \
    logic     w_ready;                                   \
    logic     b_valid;                                   \
    b_chan_t  b;                                         \
    logic     r_valid;                                   \
    r_chan_t  r;                                         \
  } resp_t;

package axi4_pkg;
    typedef logic [7:0] len_t;
    typedef logic [2:0] size_t;
    typedef logic [1:0] burst_t;
    typedef logic [3:0] cache_t;
    typedef logic [2:0] prot_t;
    typedef logic [3:0] qos_t;
    typedef logic [1:0] resp_t;

    localparam burst_t BURST_FIXED = 2'b00;
    localparam burst_t BURST_INCR  = 2'b01;
    localparam burst_t BURST_WRAP  = 2'b10;
    localparam resp_t  RESP_OKAY   = 2'b00;
    localparam resp_t  RESP_EXOKAY = 2'b01;
    localparam resp_t  RESP_SLVERR = 2'b10;
    localparam resp_t  RESP_DECERR = 2'b11;

    // Bytes in a beat of the given size.
    function automatic int unsigned num_bytes(size_t size);
        return 1 << size;
    endfunction

    typedef logic [63:0] largest_addr_t;

    // The address of beat i_beat of a burst.
    function automatic largest_addr_t beat_addr(largest_addr_t addr, size_t size, len_t len, burst_t burst,
                                                int unsigned i_beat);
        largest_addr_t aligned = (addr >> size) << size;
        largest_addr_t wrap_bound = aligned & ~((largest_addr_t'(len) + 1) * num_bytes(size) - 1);
        largest_addr_t ret;
        if (i_beat == 0) return addr;
        unique case (burst)
            BURST_FIXED: ret = addr;
            BURST_INCR:  ret = aligned + i_beat * num_bytes(size);
            BURST_WRAP: begin
                ret = aligned + i_beat * num_bytes(size);
                if (ret >= wrap_bound + (largest_addr_t'(len) + 1) * num_bytes(size))
                    ret -= (largest_addr_t'(len) + 1) * num_bytes(size);
            end
            default: ret = '0;
        endcase
        return ret;
    endfunction

    typedef enum logic [1:0] { ResetPending, Idle, Busy } sub_state_e;
endpackage

package axi4_cfg_pkg;
    localparam int unsigned AddrWidth = 32;
    localparam int unsigned DataWidth = 64;
    localparam int unsigned IdWidth   = 4;
    localparam int unsigned UserWidth = 1;
    localparam int unsigned NumSubs   = 3;
    typedef logic [AddrWidth-1:0]   addr_t;
    typedef logic [DataWidth-1:0]   data_t;
    typedef logic [DataWidth/8-1:0] strb_t;
    typedef logic [IdWidth-1:0]     id_t;
    typedef logic [UserWidth-1:0]   user_t;
endpackage

// Steers each burst to the subordinate chosen by its select input and keeps write responses
// in order by counting outstanding writes per ID.
module axi4_demux_simple #(
    parameter type         req_t      = logic,
    parameter type         resp_t     = logic,
    parameter int unsigned NoSubs     = 2,
    parameter int unsigned IdBits     = 2,
    parameter int unsigned MaxTrans   = 8,
    localparam int unsigned SelWidth  = (NoSubs > 1) ? $clog2(NoSubs) : 1,
    localparam type        select_t   = logic [SelWidth-1:0]
) (
    input  logic                 clk_i,
    input  logic                 rst_ni,
    input  req_t                 mgr_req_i,
    input  select_t              aw_select_i,
    input  select_t              ar_select_i,
    output resp_t                mgr_resp_o,
    output req_t  [NoSubs-1:0]   sub_req_o,
    input  resp_t [NoSubs-1:0]   sub_resp_i
);
    localparam int unsigned CntWidth = $clog2(MaxTrans + 1);
    typedef logic [CntWidth-1:0] cnt_t;

    cnt_t    [2**IdBits-1:0] w_outstanding;
    select_t [2**IdBits-1:0] w_target;
    select_t                 w_select_q, r_select_q;
    logic                    w_open_q, r_open_q;
    logic                    aw_stall;

    always_comb begin
        aw_stall = (w_outstanding[mgr_req_i.aw.id[IdBits-1:0]] != '0) &&
                   (w_target[mgr_req_i.aw.id[IdBits-1:0]] != aw_select_i);
        aw_stall |= w_outstanding[mgr_req_i.aw.id[IdBits-1:0]] == cnt_t'(MaxTrans);
    end

    always_comb begin
        mgr_resp_o = '0;
        for (int unsigned i = 0; i < NoSubs; i++) begin
            sub_req_o[i] = mgr_req_i;
            sub_req_o[i].aw_valid = mgr_req_i.aw_valid && !aw_stall && aw_select_i == select_t'(i);
            sub_req_o[i].ar_valid = mgr_req_i.ar_valid && ar_select_i == select_t'(i);
            sub_req_o[i].w_valid  = mgr_req_i.w_valid && w_open_q && w_select_q == select_t'(i);
            sub_req_o[i].b_ready  = 1'b0;
            sub_req_o[i].r_ready  = 1'b0;
        end
        mgr_resp_o.aw_ready = !aw_stall && sub_resp_i[aw_select_i].aw_ready;
        mgr_resp_o.ar_ready = sub_resp_i[ar_select_i].ar_ready;
        mgr_resp_o.w_ready  = w_open_q && sub_resp_i[w_select_q].w_ready;
        // The lowest-numbered subordinate with a response wins.
        for (int i = NoSubs - 1; i >= 0; i--) begin
            if (sub_resp_i[i].b_valid) begin
                mgr_resp_o.b_valid = 1'b1;
                mgr_resp_o.b = sub_resp_i[i].b;
            end
            if (sub_resp_i[i].r_valid && (!r_open_q || r_select_q == select_t'(i))) begin
                mgr_resp_o.r_valid = 1'b1;
                mgr_resp_o.r = sub_resp_i[i].r;
            end
        end
        for (int unsigned i = 0; i < NoSubs; i++) begin
            sub_req_o[i].b_ready = mgr_req_i.b_ready && sub_resp_i[i].b_valid &&
                                   mgr_resp_o.b.id == sub_resp_i[i].b.id;
            sub_req_o[i].r_ready = mgr_req_i.r_ready && sub_resp_i[i].r_valid &&
                                   mgr_resp_o.r.id == sub_resp_i[i].r.id;
        end
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            w_outstanding <= '0;
            w_target      <= '0;
            w_open_q      <= 1'b0;
            w_select_q    <= '0;
            r_open_q      <= 1'b0;
            r_select_q    <= '0;
        end else begin
            if (mgr_req_i.aw_valid && mgr_resp_o.aw_ready) begin
                w_outstanding[mgr_req_i.aw.id[IdBits-1:0]] <= w_outstanding[mgr_req_i.aw.id[IdBits-1:0]] + 1'b1;
                w_target[mgr_req_i.aw.id[IdBits-1:0]] <= aw_select_i;
                w_open_q <= 1'b1;
                w_select_q <= aw_select_i;
            end
            if (mgr_req_i.w_valid && mgr_resp_o.w_ready && mgr_req_i.w.last) w_open_q <= 1'b0;
            if (mgr_resp_o.b_valid && mgr_req_i.b_ready)
                w_outstanding[mgr_resp_o.b.id[IdBits-1:0]] <= w_outstanding[mgr_resp_o.b.id[IdBits-1:0]] - 1'b1;
            if (mgr_resp_o.r_valid && mgr_req_i.r_ready) begin
                r_open_q <= !mgr_resp_o.r.last;
                for (int unsigned i = 0; i < NoSubs; i++)
                    if (sub_req_o[i].r_ready) r_select_q <= select_t'(i);
            end
        end
    end

`ifndef SYNTHESIS
    default disable iff (!rst_ni);
    aw_select_in_range: assert property (@(posedge clk_i) mgr_req_i.aw_valid |-> aw_select_i < NoSubs)
        else $fatal(1, "aw_select_i out of range: %0d", aw_select_i);
    ar_stable: assert property (@(posedge clk_i)
        (mgr_req_i.ar_valid && !mgr_resp_o.ar_ready) |=> $stable(mgr_req_i.ar));
`endif
endmodule

// Answers every request with an error; reads return a fixed pattern for the whole burst.
module axi4_err_sub #(
    parameter type             req_t  = logic,
    parameter type             resp_t = logic,
    parameter axi4_pkg::resp_t Resp   = axi4_pkg::RESP_DECERR,
    parameter logic [63:0]     RData  = 64'hCA11_AB1E_BADC_AB1E
) (
    input  logic  clk_i,
    input  logic  rst_ni,
    input  req_t  req_i,
    output resp_t resp_o
);
    import axi4_pkg::*;
    sub_state_e state_q;
    logic       b_pending_q;
    len_t       r_left_q;
    logic       r_active_q;
    logic [$bits(req_i.ar.id)-1:0] r_id_q, b_id_q;

    always_comb begin
        resp_o          = '0;
        resp_o.aw_ready = state_q == Idle && !b_pending_q;
        resp_o.w_ready  = b_pending_q;
        resp_o.b_valid  = state_q == Busy;
        resp_o.b.id     = b_id_q;
        resp_o.b.resp   = Resp;
        resp_o.ar_ready = !r_active_q;
        resp_o.r_valid  = r_active_q;
        resp_o.r.id     = r_id_q;
        resp_o.r.data   = RData[$bits(resp_o.r.data)-1:0];
        resp_o.r.resp   = Resp;
        resp_o.r.last   = r_left_q == '0;
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            state_q <= ResetPending;
            b_pending_q <= 1'b0;
            r_active_q <= 1'b0;
            r_left_q <= '0;
            r_id_q <= '0;
            b_id_q <= '0;
        end else begin
            priority case (1'b1)
                state_q == ResetPending: state_q <= Idle;
                req_i.aw_valid && resp_o.aw_ready: begin b_pending_q <= 1'b1; b_id_q <= req_i.aw.id; end
                req_i.w_valid && req_i.w.last && b_pending_q: begin b_pending_q <= 1'b0; state_q <= Busy; end
                state_q == Busy && req_i.b_ready: state_q <= Idle;
                default: ;
            endcase
            if (req_i.ar_valid && resp_o.ar_ready) begin
                r_active_q <= 1'b1;
                r_left_q <= req_i.ar.len;
                r_id_q <= req_i.ar.id;
            end else if (r_active_q && req_i.r_ready) begin
                if (r_left_q == '0) r_active_q <= 1'b0;
                else r_left_q <= r_left_q - 1'b1;
            end
        end
    end
endmodule

module axi4_sys_top import axi4_cfg_pkg::*; (
    input  logic clk_i,
    input  logic rst_ni,
    input  logic [NumSubs-1:0] sub_ok_i
);
    `AXI4_TYPEDEF_AW_CHAN_T(aw_chan_t, addr_t, id_t, user_t)
    `AXI4_TYPEDEF_W_CHAN_T(w_chan_t, data_t, strb_t, user_t)
    `AXI4_TYPEDEF_B_CHAN_T(b_chan_t, id_t, user_t)
    `AXI4_TYPEDEF_AW_CHAN_T(ar_chan_t, addr_t, id_t, user_t)
    `AXI4_TYPEDEF_R_CHAN_T(r_chan_t, data_t, id_t, user_t)
    `AXI4_TYPEDEF_REQ_T(axi_req_t, aw_chan_t, w_chan_t, ar_chan_t)
    `AXI4_TYPEDEF_RESP_T(axi_resp_t, b_chan_t, r_chan_t)

    axi_req_t                mgr_req;
    axi_resp_t               mgr_resp;
    axi_req_t  [NumSubs-1:0] sub_req;
    axi_resp_t [NumSubs-1:0] sub_resp;
    logic [1:0] aw_sel, ar_sel;

    assign aw_sel = mgr_req.aw.addr[29:28];
    assign ar_sel = mgr_req.ar.addr[29:28];
    initial mgr_req = '{aw: '{len: 8'd3, size: 3'd3, burst: axi4_pkg::BURST_INCR, default: '0}, default: '0};

    axi4_demux_simple #(.req_t(axi_req_t), .resp_t(axi_resp_t), .NoSubs(NumSubs), .IdBits(IdWidth)) i_demux (
        .clk_i, .rst_ni, .mgr_req_i(mgr_req), .aw_select_i(aw_sel), .ar_select_i(ar_sel),
        .mgr_resp_o(mgr_resp), .sub_req_o(sub_req), .sub_resp_i(sub_resp)
    );

    for (genvar i = 0; i < NumSubs; i++) begin : gen_subs
        axi4_err_sub #(
            .req_t(axi_req_t), .resp_t(axi_resp_t),
            .Resp(i == 0 ? axi4_pkg::RESP_OKAY : axi4_pkg::RESP_SLVERR)
        ) i_err (.clk_i, .rst_ni, .req_i(sub_req[i]), .resp_o(sub_resp[i]));
    end
endmodule
