// One-deep mailbox: side A posts a message and waits for side B to take it; the message
// register is held while the post flag crosses, and the take flag crosses back.
module kq_xd_mbox
    import kq_xd_pkg::*;
#(
    parameter int unsigned Stages = 2
) (
    input  logic a_clk_i,
    input  logic a_rst_ni,
    input  logic a_post_i,
    input  msg_t a_msg_i,
    output logic a_full_o,
    input  logic b_clk_i,
    input  logic b_rst_ni,
    output logic b_avail_o,
    output msg_t b_msg_o,
    output logic b_perr_o,
    input  logic b_take_i
);
    logic a_flag_q, a_taken;
    msg_t a_hold_q;
    logic a_par_q;
    logic b_flag, b_ack_q;

    always_ff @(posedge a_clk_i or negedge a_rst_ni)
        if (!a_rst_ni) begin
            a_flag_q <= 1'b0;
            a_hold_q <= '{kind: MsgNop, default: '0};
            a_par_q <= 1'b0;
        end else if (a_post_i && !a_full_o) begin
            a_flag_q <= ~a_flag_q;
            a_hold_q <= a_msg_i;
            a_par_q <= msg_parity(a_msg_i);
        end

    kq_xd_sync #(.Stages(Stages)) u_post (.clk_i(b_clk_i), .rst_ni(b_rst_ni), .d_i(a_flag_q), .q_o(b_flag));
    kq_xd_sync #(.Stages(Stages)) u_take (.clk_i(a_clk_i), .rst_ni(a_rst_ni), .d_i(b_ack_q), .q_o(a_taken));

    assign a_full_o = a_flag_q != a_taken;

    always_ff @(posedge b_clk_i or negedge b_rst_ni)
        if (!b_rst_ni) b_ack_q <= 1'b0;
        else if (b_take_i && b_avail_o) b_ack_q <= b_flag;

    assign b_avail_o = b_flag != b_ack_q;
    assign b_msg_o = a_hold_q;
    assign b_perr_o = b_avail_o && msg_parity(a_hold_q) != a_par_q;
endmodule
