// A common-cells style library of small parameterised blocks: a FIFO with a type parameter
// and a fall-through option, a leading/trailing zero counter built as a tree by nested
// generate loops with named blocks, a round-robin arbiter tree, stream fork and join, a
// spill register, an up/down counter with a delta input, and assertion macros that compile
// away under synthesis.
`ifndef CC_ASSERT
`ifndef SYNTHESIS
`define CC_ASSERT(name, prop, clk, rst_n) \
  name: assert property (@(posedge clk) disable iff (!rst_n) (prop)) \
    else $error("assertion %s failed", `"name`");
`define CC_ASSERT_INIT(name, cond) \
  initial begin : name \
    assert (cond) else $fatal(1, "parameter check %s failed", `"name`"); \
  end
`else
`define CC_ASSERT(name, prop, clk, rst_n)
`define CC_ASSERT_INIT(name, cond)
`endif
`endif

module cc_fifo #(
    parameter bit          FALL_THROUGH = 1'b0,
    parameter int unsigned DEPTH        = 8,
    parameter type         dtype        = logic [31:0],
    // derived; not meant to be overridden
    parameter int unsigned ADDR_DEPTH   = (DEPTH > 1) ? $clog2(DEPTH) : 1
) (
    input  logic                  clk_i,
    input  logic                  rst_ni,
    input  logic                  flush_i,
    output logic                  full_o,
    output logic                  empty_o,
    output logic [ADDR_DEPTH-1:0] usage_o,
    input  dtype                  data_i,
    input  logic                  push_i,
    output dtype                  data_o,
    input  logic                  pop_i
);
    localparam int unsigned FifoDepth = (DEPTH > 0) ? DEPTH : 1;
    logic [ADDR_DEPTH-1:0] read_pointer_n, read_pointer_q, write_pointer_n, write_pointer_q;
    logic [ADDR_DEPTH:0]   status_cnt_n, status_cnt_q;
    dtype [FifoDepth-1:0]  mem_n, mem_q;

    assign usage_o = status_cnt_q[ADDR_DEPTH-1:0];
    assign full_o  = (status_cnt_q == FifoDepth[ADDR_DEPTH:0]);
    assign empty_o = (status_cnt_q == '0) & ~(FALL_THROUGH & push_i);

    always_comb begin : read_write_comb
        read_pointer_n  = read_pointer_q;
        write_pointer_n = write_pointer_q;
        status_cnt_n    = status_cnt_q;
        data_o          = (DEPTH == 0) ? data_i : mem_q[read_pointer_q];
        mem_n           = mem_q;
        if (push_i && ~full_o) begin
            mem_n[write_pointer_q] = data_i;
            write_pointer_n = (write_pointer_q == ADDR_DEPTH'(FifoDepth - 1)) ? '0 : write_pointer_q + 1'b1;
            status_cnt_n = status_cnt_q + 1'b1;
        end
        if (pop_i && ~empty_o) begin
            read_pointer_n = (read_pointer_q == ADDR_DEPTH'(FifoDepth - 1)) ? '0 : read_pointer_q + 1'b1;
            status_cnt_n = status_cnt_n - 1'b1;
        end
        if (push_i && pop_i && ~full_o && ~empty_o) status_cnt_n = status_cnt_q;
        if (FALL_THROUGH && (status_cnt_q == 0) && push_i) begin
            data_o = data_i;
            if (pop_i) begin
                status_cnt_n    = status_cnt_q;
                read_pointer_n  = read_pointer_q;
                write_pointer_n = write_pointer_q;
            end
        end
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (~rst_ni) begin
            read_pointer_q  <= '0;
            write_pointer_q <= '0;
            status_cnt_q    <= '0;
            mem_q           <= '0;
        end else if (flush_i) begin
            read_pointer_q  <= '0;
            write_pointer_q <= '0;
            status_cnt_q    <= '0;
        end else begin
            read_pointer_q  <= read_pointer_n;
            write_pointer_q <= write_pointer_n;
            status_cnt_q    <= status_cnt_n;
            mem_q           <= mem_n;
        end
    end

    `CC_ASSERT_INIT(depth_0, DEPTH > 0)
    `CC_ASSERT(full_write, full_o |-> ~push_i, clk_i, rst_ni)
    `CC_ASSERT(empty_read, empty_o |-> ~pop_i, clk_i, rst_ni)
endmodule

// Counts leading (MODE = 1) or trailing (MODE = 0) zeros with a binary tree of selects.
module cc_lzc #(
    parameter int unsigned WIDTH = 2,
    parameter bit          MODE  = 1'b0,
    parameter int unsigned CNT_WIDTH = (WIDTH > 1) ? $clog2(WIDTH) : 1
) (
    input  logic [WIDTH-1:0]     in_i,
    output logic [CNT_WIDTH-1:0] cnt_o,
    output logic                 empty_o
);
    if (WIDTH == 1) begin : gen_degenerate
        assign cnt_o[0] = !in_i[0];
        assign empty_o  = !in_i[0];
    end else begin : gen_lzc
        localparam int unsigned NumLevels = $clog2(WIDTH);
        logic [WIDTH-1:0][NumLevels-1:0] index_lut;
        logic [2**NumLevels-1:0]         sel_nodes;
        logic [2**NumLevels-1:0][NumLevels-1:0] index_nodes;
        logic [WIDTH-1:0] in_tmp;

        always_comb begin : flip_vector
            for (int unsigned i = 0; i < WIDTH; i++) in_tmp[i] = MODE ? in_i[WIDTH-1-i] : in_i[i];
        end

        for (genvar j = 0; unsigned'(j) < WIDTH; j++) begin : g_index_lut
            assign index_lut[j] = (NumLevels)'(unsigned'(j));
        end

        for (genvar level = 0; unsigned'(level) < NumLevels; level++) begin : g_levels
            if (unsigned'(level) == NumLevels - 1) begin : g_last_level
                for (genvar k = 0; k < 2 ** level; k++) begin : g_level
                    if (unsigned'(k) * 2 < WIDTH - 1) begin : g_reduce
                        assign sel_nodes[2**level-1+k]   = in_tmp[k*2] | in_tmp[k*2+1];
                        assign index_nodes[2**level-1+k] = (in_tmp[k*2] == 1'b1) ? index_lut[k*2] : index_lut[k*2+1];
                    end
                    if (unsigned'(k) * 2 == WIDTH - 1) begin : g_base
                        assign sel_nodes[2**level-1+k]   = in_tmp[k*2];
                        assign index_nodes[2**level-1+k] = index_lut[k*2];
                    end
                    if (unsigned'(k) * 2 > WIDTH - 1) begin : g_out_of_range
                        assign sel_nodes[2**level-1+k]   = 1'b0;
                        assign index_nodes[2**level-1+k] = '0;
                    end
                end
            end else begin : g_not_last_level
                for (genvar l = 0; l < 2 ** level; l++) begin : g_node
                    assign sel_nodes[2**level-1+l] = sel_nodes[2**(level+1)-1+l*2] | sel_nodes[2**(level+1)-1+l*2+1];
                    assign index_nodes[2**level-1+l] = (sel_nodes[2**(level+1)-1+l*2] == 1'b1)
                        ? index_nodes[2**(level+1)-1+l*2] : index_nodes[2**(level+1)-1+l*2+1];
                end
            end
        end
        assign cnt_o   = NumLevels > unsigned'(0) ? index_nodes[0] : {($clog2(WIDTH)){1'b0}};
        assign empty_o = NumLevels > unsigned'(0) ? ~sel_nodes[0] : ~(|in_i);
    end
endmodule

// Forwards one stream to N outputs; the input is accepted once every output has taken it.
module cc_stream_fork #(parameter int unsigned N_OUP = 2) (
    input  logic             clk_i,
    input  logic             rst_ni,
    input  logic             valid_i,
    output logic             ready_o,
    output logic [N_OUP-1:0] valid_o,
    input  logic [N_OUP-1:0] ready_i
);
    typedef enum logic { READY, WAIT } state_t;
    logic [N_OUP-1:0] oup_ready, all_ones;
    state_t inp_state_d, inp_state_q;

    assign all_ones = '1;

    always_comb begin
        inp_state_d = inp_state_q;
        ready_o = 1'b0;
        unique case (inp_state_q)
            READY: if (valid_i) begin
                if (valid_o == all_ones && ready_i == all_ones) ready_o = 1'b1;
                else inp_state_d = WAIT;
            end
            WAIT: if (valid_i && oup_ready == all_ones) begin
                ready_o = 1'b1;
                inp_state_d = READY;
            end
            default: inp_state_d = READY;
        endcase
    end

    for (genvar i = 0; i < N_OUP; i++) begin : gen_oup_state
        typedef enum logic { PENDING, DONE } oup_state_t;
        oup_state_t oup_state_d, oup_state_q;
        always_comb begin
            oup_ready[i] = 1'b1;
            valid_o[i] = 1'b0;
            oup_state_d = oup_state_q;
            unique case (oup_state_q)
                PENDING: begin
                    valid_o[i] = valid_i;
                    if (valid_i) begin
                        if (ready_i[i]) begin
                            if (!ready_o) oup_state_d = DONE;
                        end else oup_ready[i] = 1'b0;
                    end
                end
                DONE: if (valid_i && ready_o) oup_state_d = PENDING;
                default: oup_state_d = PENDING;
            endcase
        end
        always_ff @(posedge clk_i, negedge rst_ni) begin
            if (!rst_ni) oup_state_q <= PENDING;
            else oup_state_q <= oup_state_d;
        end
    end

    always_ff @(posedge clk_i, negedge rst_ni) begin
        if (!rst_ni) inp_state_q <= READY;
        else inp_state_q <= inp_state_d;
    end
endmodule

module cc_stream_join #(parameter int unsigned N_INP = 2) (
    input  logic [N_INP-1:0] inp_valid_i,
    output logic [N_INP-1:0] inp_ready_o,
    output logic             oup_valid_o,
    input  logic             oup_ready_i
);
    assign oup_valid_o = &inp_valid_i;
    for (genvar i = 0; i < N_INP; i++) begin : gen_inp_ready
        assign inp_ready_o[i] = oup_valid_o & oup_ready_i;
    end
endmodule

// Cuts every combinational path of a valid/ready stream with two registers.
module cc_spill_register #(parameter type T = logic, parameter bit BYPASS = 1'b0) (
    input  logic clk_i,
    input  logic rst_ni,
    input  logic valid_i,
    output logic ready_o,
    input  T     data_i,
    output logic valid_o,
    input  logic ready_i,
    output T     data_o
);
    if (BYPASS) begin : gen_bypass
        assign valid_o = valid_i;
        assign ready_o = ready_i;
        assign data_o  = data_i;
    end else begin : gen_spill_reg
        T a_data_q, b_data_q;
        logic a_full_q, b_full_q;
        logic a_fill, a_drain, b_fill, b_drain;

        always_ff @(posedge clk_i or negedge rst_ni) begin : ps_a_data
            if (!rst_ni) a_data_q <= T'('0);
            else if (a_fill) a_data_q <= data_i;
        end
        always_ff @(posedge clk_i or negedge rst_ni) begin : ps_a_full
            if (!rst_ni) a_full_q <= 0;
            else if (a_fill || a_drain) a_full_q <= a_fill;
        end
        always_ff @(posedge clk_i or negedge rst_ni) begin : ps_b_data
            if (!rst_ni) b_data_q <= T'('0);
            else if (b_fill) b_data_q <= a_data_q;
        end
        always_ff @(posedge clk_i or negedge rst_ni) begin : ps_b_full
            if (!rst_ni) b_full_q <= 0;
            else if (b_fill || b_drain) b_full_q <= b_fill;
        end

        assign a_fill  = valid_i && ready_o;
        assign a_drain = a_full_q && !b_full_q;
        assign b_fill  = a_drain && !ready_i;
        assign b_drain = b_full_q && ready_i;
        assign ready_o = !a_full_q || !b_full_q;
        assign valid_o = a_full_q | b_full_q;
        assign data_o  = b_full_q ? b_data_q : a_data_q;
    end
endmodule

module cc_delta_counter #(parameter int unsigned WIDTH = 4, parameter bit STICKY_OVERFLOW = 1'b0) (
    input  logic             clk_i,
    input  logic             rst_ni,
    input  logic             clear_i,
    input  logic             en_i,
    input  logic             load_i,
    input  logic             down_i,
    input  logic [WIDTH-1:0] delta_i,
    input  logic [WIDTH-1:0] d_i,
    output logic [WIDTH-1:0] q_o,
    output logic             overflow_o
);
    logic [WIDTH:0] counter_q, counter_d;
    if (STICKY_OVERFLOW) begin : gen_sticky_overflow
        logic overflow_d, overflow_q;
        always_ff @(posedge clk_i or negedge rst_ni) overflow_q <= ~rst_ni ? 1'b0 : overflow_d;
        always_comb begin
            overflow_d = overflow_q;
            if (clear_i || load_i) overflow_d = 1'b0;
            else if (!overflow_q && en_i) begin
                if (down_i) overflow_d = delta_i > counter_q[WIDTH-1:0];
                else overflow_d = counter_q[WIDTH-1:0] > ({WIDTH{1'b1}} - delta_i);
            end
        end
        assign overflow_o = overflow_q;
    end else begin : gen_transient_overflow
        assign overflow_o = counter_q[WIDTH];
    end
    assign q_o = counter_q[WIDTH-1:0];

    always_comb begin
        counter_d = counter_q;
        if (clear_i) counter_d = '0;
        else if (load_i) counter_d = {1'b0, d_i};
        else if (en_i) counter_d = down_i ? counter_q - delta_i : counter_q + delta_i;
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) counter_q <= '0;
        else counter_q <= counter_d;
    end
endmodule

// A round-robin arbiter with a rotating priority pointer over a request vector.
module cc_rr_arb #(parameter int unsigned NumIn = 4, parameter type DataType = logic [7:0],
                   localparam int unsigned IdxWidth = (NumIn > 1) ? $clog2(NumIn) : 1) (
    input  logic                 clk_i,
    input  logic                 rst_ni,
    input  logic [NumIn-1:0]     req_i,
    output logic [NumIn-1:0]     gnt_o,
    input  DataType [NumIn-1:0]  data_i,
    output logic                 req_o,
    input  logic                 gnt_i,
    output DataType              data_o,
    output logic [IdxWidth-1:0]  idx_o
);
    logic [IdxWidth-1:0] rr_q;
    logic [NumIn-1:0]    mask, masked;
    logic [IdxWidth-1:0] idx_masked, idx_plain;
    logic                none_masked, none_plain;

    always_comb foreach (mask[i]) mask[i] = i > rr_q;
    assign masked = req_i & mask;

    cc_lzc #(.WIDTH(NumIn), .MODE(1'b0)) i_lzc_masked (.in_i(masked), .cnt_o(idx_masked), .empty_o(none_masked));
    cc_lzc #(.WIDTH(NumIn), .MODE(1'b0)) i_lzc_plain (.in_i(req_i), .cnt_o(idx_plain), .empty_o(none_plain));

    assign idx_o  = none_masked ? idx_plain : idx_masked;
    assign req_o  = |req_i;
    assign data_o = data_i[idx_o];
    always_comb begin
        gnt_o = '0;
        gnt_o[idx_o] = gnt_i & req_o;
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) rr_q <= '0;
        else if (req_o && gnt_i) rr_q <= idx_o;
    end
endmodule

module cc_stream_top (
    input  logic        clk_i,
    input  logic        rst_ni,
    input  logic [3:0]  req_i,
    input  logic [3:0][7:0] data_i,
    output logic [3:0]  gnt_o,
    output logic [7:0]  data_o,
    output logic        valid_o,
    input  logic        ready_i
);
    typedef struct packed { logic [1:0] src; logic [7:0] payload; } beat_t;
    logic       arb_req, arb_gnt, fifo_full, fifo_empty;
    logic [7:0] arb_data;
    logic [1:0] arb_idx;
    beat_t      fifo_in, fifo_out, spill_out;
    logic [2:0] usage;
    logic       spill_ready;

    cc_rr_arb #(.NumIn(4)) i_arb (
        .clk_i, .rst_ni, .req_i, .gnt_o, .data_i, .req_o(arb_req), .gnt_i(arb_gnt), .data_o(arb_data), .idx_o(arb_idx)
    );
    assign arb_gnt = ~fifo_full;
    assign fifo_in = '{src: arb_idx, payload: arb_data};

    cc_fifo #(.DEPTH(8), .dtype(beat_t), .FALL_THROUGH(1'b1)) i_fifo (
        .clk_i, .rst_ni, .flush_i(1'b0), .full_o(fifo_full), .empty_o(fifo_empty), .usage_o(usage),
        .data_i(fifo_in), .push_i(arb_req), .data_o(fifo_out), .pop_i(spill_ready)
    );
    cc_spill_register #(.T(beat_t)) i_spill (
        .clk_i, .rst_ni, .valid_i(~fifo_empty), .ready_o(spill_ready), .data_i(fifo_out),
        .valid_o, .ready_i, .data_o(spill_out)
    );
    assign data_o = spill_out.payload;
endmodule
