// Attaches the checks to every mailbox and synchroniser.
bind kq_xd_mbox kq_xd_mbox_sva #(.Stages(Stages)) u_mbox_sva (
    .a_clk_i, .a_rst_ni, .a_post_i, .a_full_o, .a_hold_q,
    .b_clk_i, .b_rst_ni, .b_avail_o, .b_take_i);

bind kq_xd_sync kq_xd_sync_sva #(.Stages(Stages)) u_sync_sva (.*);
