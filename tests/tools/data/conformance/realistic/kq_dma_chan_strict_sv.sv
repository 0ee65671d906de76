// A multi-channel copy engine in a strict house style: suffixed port names, one enum per
// state machine with _d/_q pairs, struct registers reset by default patterns, packed
// two-dimensional arrays sliced by indexed part-selects, labelled generate loops and
// final immediate assertions of the invariants.

module kq_dma_chan_strict #(
    parameter int unsigned NumChannels = 4,
    parameter int unsigned AddrWidth = 32,
    parameter int unsigned LenWidth = 16,
    parameter int unsigned BeatBytes = 8,
    parameter type data_t = logic [BeatBytes*8-1:0],
    parameter bit EnableParity = 1'b1
) (
    input  logic                                  clk_i,
    input  logic                                  rst_ni,
    input  logic                                  test_en_i,
    // configuration, one word per channel
    input  logic [NumChannels-1:0]                cfg_start_i,
    input  logic [NumChannels-1:0]                cfg_abort_i,
    input  logic [NumChannels-1:0][AddrWidth-1:0] cfg_src_i,
    input  logic [NumChannels-1:0][AddrWidth-1:0] cfg_dst_i,
    input  logic [NumChannels-1:0][LenWidth-1:0]  cfg_len_i,
    input  logic [NumChannels-1:0][1:0]           cfg_prio_i,
    output logic [NumChannels-1:0]                sts_busy_o,
    output logic [NumChannels-1:0]                sts_done_o,
    output logic [NumChannels-1:0]                sts_error_o,
    output logic [NumChannels-1:0][LenWidth-1:0]  sts_left_o,
    // read request channel
    output logic                                  rd_req_valid_o,
    input  logic                                  rd_req_ready_i,
    output logic [AddrWidth-1:0]                  rd_req_addr_o,
    output logic [$clog2(NumChannels)-1:0]        rd_req_id_o,
    // read response channel
    input  logic                                  rd_rsp_valid_i,
    output logic                                  rd_rsp_ready_o,
    input  data_t                                 rd_rsp_data_i,
    input  logic [$clog2(NumChannels)-1:0]        rd_rsp_id_i,
    input  logic                                  rd_rsp_err_i,
    input  logic                                  rd_rsp_par_i,
    // write request channel
    output logic                                  wr_req_valid_o,
    input  logic                                  wr_req_ready_i,
    output logic [AddrWidth-1:0]                  wr_req_addr_o,
    output data_t                                 wr_req_data_o,
    output logic [BeatBytes-1:0]                  wr_req_strb_o,
    output logic                                  wr_req_par_o,
    // write response channel
    input  logic                                  wr_rsp_valid_i,
    output logic                                  wr_rsp_ready_o,
    input  logic                                  wr_rsp_err_i,
    // interrupts and debug
    output logic                                  irq_done_o,
    output logic                                  irq_error_o,
    output logic [7:0]                            dbg_state_o,
    output logic [$clog2(NumChannels+1)-1:0]      dbg_active_o
);
    localparam int unsigned ChanIdxWidth = $clog2(NumChannels);
    localparam int unsigned BeatShift = $clog2(BeatBytes);
    localparam logic [LenWidth-1:0] OneBeat = LenWidth'(BeatBytes);

    typedef enum logic [2:0] {
        StIdle    = 3'd0,
        StArb     = 3'd1,
        StRead    = 3'd2,
        StWait    = 3'd3,
        StWrite   = 3'd4,
        StResp    = 3'd5,
        StError   = 3'd6
    } state_e;

    typedef struct packed {
        logic                 active;
        logic                 error;
        logic [AddrWidth-1:0] src;
        logic [AddrWidth-1:0] dst;
        logic [LenWidth-1:0]  left;
        logic [1:0]           prio;
    } chan_t;

    state_e state_d, state_q;
    chan_t [NumChannels-1:0] chan_d, chan_q;
    logic [ChanIdxWidth-1:0] sel_d, sel_q;
    data_t beat_d, beat_q;
    logic [NumChannels-1:0] done_d, done_q;

    // Highest priority wins; among equals the lowest index.
    logic [NumChannels-1:0] eligible;
    logic [ChanIdxWidth-1:0] winner;
    logic winner_valid;

    for (genvar c = 0; c < NumChannels; c++) begin : gen_eligible
        assign eligible[c] = chan_q[c].active && !chan_q[c].error;
    end

    always_comb begin
        logic [1:0] best;
        best = '0;
        winner = '0;
        winner_valid = 1'b0;
        for (int unsigned c = 0; c < NumChannels; c++) begin
            if (eligible[c] && (!winner_valid || chan_q[c].prio > best)) begin
                best = chan_q[c].prio;
                winner = ChanIdxWidth'(c);
                winner_valid = 1'b1;
            end
        end
    end

    always_comb begin
        state_d = state_q;
        chan_d = chan_q;
        sel_d = sel_q;
        beat_d = beat_q;
        done_d = '0;

        for (int unsigned c = 0; c < NumChannels; c++) begin
            if (cfg_start_i[c] && !chan_q[c].active) begin
                chan_d[c] = '{active: 1'b1, error: 1'b0, src: cfg_src_i[c], dst: cfg_dst_i[c],
                              left: cfg_len_i[c], prio: cfg_prio_i[c]};
            end
            if (cfg_abort_i[c]) chan_d[c].active = 1'b0;
        end

        unique case (state_q) inside
            StIdle: if (|eligible) state_d = StArb;
            StArb: begin
                if (winner_valid) begin
                    sel_d = winner;
                    state_d = StRead;
                end else begin
                    state_d = StIdle;
                end
            end
            StRead: if (rd_req_ready_i) state_d = StWait;
            StWait: begin
                if (rd_rsp_valid_i && rd_rsp_id_i == sel_q) begin
                    beat_d = rd_rsp_data_i;
                    if (rd_rsp_err_i || (EnableParity && ^rd_rsp_data_i != rd_rsp_par_i)) state_d = StError;
                    else state_d = StWrite;
                end
            end
            StWrite: if (wr_req_ready_i) state_d = StResp;
            StResp: begin
                if (wr_rsp_valid_i) begin
                    if (wr_rsp_err_i) begin
                        state_d = StError;
                    end else begin
                        chan_d[sel_q].src = chan_q[sel_q].src + AddrWidth'(BeatBytes);
                        chan_d[sel_q].dst = chan_q[sel_q].dst + AddrWidth'(BeatBytes);
                        if (chan_q[sel_q].left <= OneBeat) begin
                            chan_d[sel_q].left = '0;
                            chan_d[sel_q].active = 1'b0;
                            done_d[sel_q] = 1'b1;
                        end else begin
                            chan_d[sel_q].left = chan_q[sel_q].left - OneBeat;
                        end
                        state_d = StArb;
                    end
                end
            end
            StError: begin
                chan_d[sel_q].error = 1'b1;
                chan_d[sel_q].active = 1'b0;
                state_d = StIdle;
            end
            [3'd7:3'd7]: state_d = StIdle;
        endcase
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            state_q <= StIdle;
            chan_q <= '{default: '0};
            sel_q <= '0;
            beat_q <= '0;
            done_q <= '0;
        end else begin
            state_q <= state_d;
            chan_q <= chan_d;
            sel_q <= sel_d;
            beat_q <= beat_d;
            done_q <= done_d;
        end
    end

    // A flat view of all channels' remaining lengths, unpacked into the status word.
    logic [NumChannels*LenWidth-1:0] left_flat;
    for (genvar c = 0; c < NumChannels; c++) begin : gen_status
        assign left_flat[c*LenWidth +: LenWidth] = chan_q[c].left;
        assign sts_left_o[c] = left_flat[c*LenWidth +: LenWidth];
        assign sts_busy_o[c] = chan_q[c].active;
        assign sts_error_o[c] = chan_q[c].error;
    end
    assign sts_done_o = done_q;

    assign rd_req_valid_o = state_q == StRead;
    assign rd_req_addr_o = {chan_q[sel_q].src[AddrWidth-1:BeatShift], {BeatShift{1'b0}}};
    assign rd_req_id_o = sel_q;
    assign rd_rsp_ready_o = state_q == StWait;

    assign wr_req_valid_o = state_q == StWrite;
    assign wr_req_addr_o = {chan_q[sel_q].dst[AddrWidth-1:BeatShift], {BeatShift{1'b0}}};
    assign wr_req_data_o = beat_q;
    assign wr_req_strb_o = chan_q[sel_q].left >= OneBeat ? '1 : BeatBytes'((1 << chan_q[sel_q].left) - 1);
    assign wr_req_par_o = EnableParity ? ^beat_q : 1'b0;
    assign wr_rsp_ready_o = state_q == StResp;

    assign irq_done_o = |done_q;
    assign irq_error_o = |sts_error_o;

    logic [4:0] dbg_pad;
    assign {dbg_pad, dbg_state_o[2:0]} = {5'(sel_q), state_q};
    assign dbg_state_o[7:3] = test_en_i ? dbg_pad : 5'b0;
    assign dbg_active_o = $countones(sts_busy_o);

    always_comb begin
        assert final ($onehot0(done_q)) else $error("two channels finished in one cycle");
        assert final (state_q != StWrite || wr_req_valid_o);
    end
endmodule
