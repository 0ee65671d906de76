// Clock-domain-crossing cells: a flop synchroniser, a pulse synchroniser over a toggle, a
// four-phase request/acknowledge handshake carrying a word, a recirculating-mux synchroniser,
// a Gray-code counter pair and a reset-domain bridge. Every first-stage flop is kept by the
// tools and marked as asynchronous.

module kq_sync_ff #(
    parameter int unsigned STAGES = 2,
    parameter bit RESET_VAL = 1'b0
) (
    input  logic clk_i,
    input  logic rst_ni,
    input  logic d_i,
    output logic q_o
);
    (* dont_touch = "true", ASYNC_REG = "TRUE" *) logic [STAGES-1:0] sync_q;
    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) sync_q <= {STAGES{RESET_VAL}};
        else sync_q <= {sync_q[STAGES-2:0], d_i};
    assign q_o = sync_q[STAGES-1];
endmodule

module kq_pulse_sync (
    input  logic src_clk_i,
    input  logic src_rst_ni,
    input  logic src_pulse_i,
    input  logic dst_clk_i,
    input  logic dst_rst_ni,
    output logic dst_pulse_o
);
    logic src_toggle_q, dst_level, dst_level_q;

    always_ff @(posedge src_clk_i or negedge src_rst_ni)
        if (!src_rst_ni) src_toggle_q <= 1'b0;
        else if (src_pulse_i) src_toggle_q <= ~src_toggle_q;

    kq_sync_ff u_sync (.clk_i(dst_clk_i), .rst_ni(dst_rst_ni), .d_i(src_toggle_q), .q_o(dst_level));

    always_ff @(posedge dst_clk_i or negedge dst_rst_ni)
        if (!dst_rst_ni) dst_level_q <= 1'b0;
        else dst_level_q <= dst_level;

    assign dst_pulse_o = dst_level ^ dst_level_q;
endmodule

// Four-phase handshake: the source holds the word and raises req; the sink takes it, raises
// ack; the source drops req, then the sink drops ack.
module kq_hs4_bus #(
    parameter int unsigned WIDTH = 16
) (
    input  logic             src_clk_i,
    input  logic             src_rst_ni,
    input  logic             src_valid_i,
    input  logic [WIDTH-1:0] src_data_i,
    output logic             src_ready_o,
    input  logic             dst_clk_i,
    input  logic             dst_rst_ni,
    output logic             dst_valid_o,
    output logic [WIDTH-1:0] dst_data_o
);
    typedef enum logic [1:0] {SRC_IDLE, SRC_REQ, SRC_WAIT_LOW} src_state_e;
    typedef enum logic [1:0] {DST_IDLE, DST_ACK} dst_state_e;

    src_state_e src_state_q, src_state_d;
    dst_state_e dst_state_q, dst_state_d;

    logic req_q, ack_q, req_dst, ack_src;
    (* dont_touch = "true" *) logic [WIDTH-1:0] hold_q;

    kq_sync_ff u_req_sync (.clk_i(dst_clk_i), .rst_ni(dst_rst_ni), .d_i(req_q), .q_o(req_dst));
    kq_sync_ff u_ack_sync (.clk_i(src_clk_i), .rst_ni(src_rst_ni), .d_i(ack_q), .q_o(ack_src));

    always_comb begin
        src_state_d = src_state_q;
        unique case (src_state_q)
            SRC_IDLE:     if (src_valid_i) src_state_d = SRC_REQ;
            SRC_REQ:      if (ack_src) src_state_d = SRC_WAIT_LOW;
            SRC_WAIT_LOW: if (!ack_src) src_state_d = SRC_IDLE;
            default:      src_state_d = SRC_IDLE;
        endcase
    end

    always_ff @(posedge src_clk_i or negedge src_rst_ni)
        if (!src_rst_ni) begin
            src_state_q <= SRC_IDLE;
            req_q <= 1'b0;
            hold_q <= '0;
        end else begin
            src_state_q <= src_state_d;
            if (src_state_q == SRC_IDLE && src_valid_i) hold_q <= src_data_i;
            req_q <= src_state_d == SRC_REQ;
        end

    assign src_ready_o = src_state_q == SRC_IDLE;

    always_comb begin
        dst_state_d = dst_state_q;
        unique case (dst_state_q)
            DST_IDLE: if (req_dst) dst_state_d = DST_ACK;
            DST_ACK:  if (!req_dst) dst_state_d = DST_IDLE;
            default:  dst_state_d = DST_IDLE;
        endcase
    end

    always_ff @(posedge dst_clk_i or negedge dst_rst_ni)
        if (!dst_rst_ni) begin
            dst_state_q <= DST_IDLE;
            ack_q <= 1'b0;
            dst_valid_o <= 1'b0;
            dst_data_o <= '0;
        end else begin
            dst_state_q <= dst_state_d;
            ack_q <= dst_state_d == DST_ACK;
            dst_valid_o <= dst_state_q == DST_IDLE && req_dst;
            if (dst_state_q == DST_IDLE && req_dst) dst_data_o <= hold_q;
        end
endmodule

// The destination register recirculates its value until the synchronised enable lets the
// stable source word in.
module kq_mux_sync #(
    parameter int unsigned WIDTH = 8
) (
    input  logic             dst_clk_i,
    input  logic             dst_rst_ni,
    input  logic             src_en_i,
    input  logic [WIDTH-1:0] src_data_i,
    output logic [WIDTH-1:0] dst_data_o
);
    logic en_sync;
    kq_sync_ff #(.STAGES(3)) u_en (.clk_i(dst_clk_i), .rst_ni(dst_rst_ni), .d_i(src_en_i), .q_o(en_sync));
    always_ff @(posedge dst_clk_i or negedge dst_rst_ni)
        if (!dst_rst_ni) dst_data_o <= '0;
        else dst_data_o <= en_sync ? src_data_i : dst_data_o;
endmodule

package kq_gray_pkg;
    function automatic logic [15:0] bin2gray(input logic [15:0] b);
        return b ^ (b >> 1);
    endfunction

    function automatic logic [15:0] gray2bin(input logic [15:0] g, input int unsigned width);
        logic [15:0] b;
        b = '0;
        for (int i = 15; i >= 0; i--) begin
            if (i < width) b[i] = (i == width - 1) ? g[i] : b[i+1] ^ g[i];
        end
        return b;
    endfunction
endpackage

module kq_gray_xfer #(
    parameter int unsigned WIDTH = 5
) (
    input  logic             src_clk_i,
    input  logic             src_rst_ni,
    input  logic             src_inc_i,
    input  logic             dst_clk_i,
    input  logic             dst_rst_ni,
    output logic [WIDTH-1:0] dst_count_o
);
    import kq_gray_pkg::*;

    logic [WIDTH-1:0] bin_q, gray_q;
    (* ASYNC_REG = "TRUE" *) logic [WIDTH-1:0] gray_s1, gray_s2;

    always_ff @(posedge src_clk_i or negedge src_rst_ni)
        if (!src_rst_ni) begin
            bin_q <= '0;
            gray_q <= '0;
        end else if (src_inc_i) begin
            bin_q <= bin_q + 1'b1;
            gray_q <= WIDTH'(bin2gray(16'(bin_q + 1'b1)));
        end

    always_ff @(posedge dst_clk_i or negedge dst_rst_ni)
        if (!dst_rst_ni) {gray_s2, gray_s1} <= '0;
        else {gray_s2, gray_s1} <= {gray_s1, gray_q};

    assign dst_count_o = WIDTH'(gray2bin(16'(gray_s2), WIDTH));
endmodule

// A multi-bit select crosses as a one-hot word: any glitch of the crossing shows as a word
// with other than one bit set, which the sink ignores.
module kq_onehot_xfer #(
    parameter int unsigned N = 4
) (
    input  logic                 dst_clk_i,
    input  logic                 dst_rst_ni,
    input  logic [$clog2(N)-1:0] src_sel_i,
    output logic [$clog2(N)-1:0] dst_sel_o
);
    logic [N-1:0] onehot_src, onehot_dst;
    always_comb begin
        onehot_src = '0;
        onehot_src[src_sel_i] = 1'b1;
    end
    for (genvar b = 0; b < N; b++) begin : gen_bit
        kq_sync_ff u_s (.clk_i(dst_clk_i), .rst_ni(dst_rst_ni), .d_i(onehot_src[b]), .q_o(onehot_dst[b]));
    end
    always_ff @(posedge dst_clk_i or negedge dst_rst_ni)
        if (!dst_rst_ni) dst_sel_o <= '0;
        else if ($onehot(onehot_dst))
            for (int i = 0; i < N; i++) if (onehot_dst[i]) dst_sel_o <= i[$clog2(N)-1:0];
endmodule

// Reset-domain crossing: the reset of the receiving domain is asserted at once when the
// sending domain's reset asserts, and released in step with the receiving clock.
module kq_rdc_bridge (
    input  logic clk_i,
    input  logic src_rst_ni,
    input  logic dst_por_ni,
    output logic dst_rst_no
);
    logic combined_n;
    assign combined_n = src_rst_ni & dst_por_ni;
    kq_sync_ff #(.STAGES(2), .RESET_VAL(1'b0)) u_rel (.clk_i(clk_i), .rst_ni(combined_n), .d_i(1'b1), .q_o(dst_rst_no));
endmodule
