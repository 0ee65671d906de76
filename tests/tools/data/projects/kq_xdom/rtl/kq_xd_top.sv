// Host side posts commands, the engine side posts replies and interrupts back.
module kq_xd_top
    import kq_xd_pkg::*;
(
    input  logic host_clk_i,
    input  logic host_rst_ni,
    input  logic eng_clk_i,
    input  logic eng_rst_ni,
    input  logic host_post_i,
    input  msg_t host_msg_i,
    output logic host_busy_o,
    output logic host_irq_o,
    output msg_t host_reply_o,
    output logic eng_err_o
);
    logic eng_avail, eng_perr, eng_take, eng_post, eng_full;
    msg_t eng_msg, eng_reply;
    logic host_avail, host_perr, irq_pulse;

    kq_xd_mbox #(.Stages(3)) u_to_eng (
        .a_clk_i(host_clk_i), .a_rst_ni(host_rst_ni), .a_post_i(host_post_i), .a_msg_i(host_msg_i),
        .a_full_o(host_busy_o),
        .b_clk_i(eng_clk_i), .b_rst_ni(eng_rst_ni), .b_avail_o(eng_avail), .b_msg_o(eng_msg),
        .b_perr_o(eng_perr), .b_take_i(eng_take));

    // the engine answers every command with a reply of the same tag
    assign eng_take = eng_avail && !eng_full;
    assign eng_post = eng_take && eng_msg.kind == MsgCmd;
    assign eng_reply = '{kind: MsgReply, tag: eng_msg.tag, payload: ~eng_msg.payload};

    kq_xd_mbox u_to_host (
        .a_clk_i(eng_clk_i), .a_rst_ni(eng_rst_ni), .a_post_i(eng_post), .a_msg_i(eng_reply),
        .a_full_o(eng_full),
        .b_clk_i(host_clk_i), .b_rst_ni(host_rst_ni), .b_avail_o(host_avail), .b_msg_o(host_reply_o),
        .b_perr_o(host_perr), .b_take_i(1'b1));

    kq_xd_pulse u_irq (.a_clk_i(eng_clk_i), .a_rst_ni(eng_rst_ni), .a_pulse_i(eng_take && eng_msg.kind == MsgIrq),
                       .b_clk_i(host_clk_i), .b_rst_ni(host_rst_ni), .b_pulse_o(irq_pulse));

    assign host_irq_o = irq_pulse || (host_avail && host_perr);
    assign eng_err_o = eng_perr;
endmodule
