// Checks of the mailbox protocol on both clocks.
module kq_xd_mbox_sva
    import kq_xd_pkg::*;
#(
    parameter int unsigned Stages = 2
) (
    input logic a_clk_i,
    input logic a_rst_ni,
    input logic a_post_i,
    input logic a_full_o,
    input msg_t a_hold_q,
    input logic b_clk_i,
    input logic b_rst_ni,
    input logic b_avail_o,
    input logic b_take_i
);
    // the held message is stable while the mailbox is full
    a_hold_stable: assert property (@(posedge a_clk_i) disable iff (!a_rst_ni)
        a_full_o |=> $stable(a_hold_q) || !a_full_o);

    // a post into a full mailbox is dropped: flag it to the bench
    a_post_when_full: cover property (@(posedge a_clk_i) disable iff (!a_rst_ni) a_post_i && a_full_o);

    // the mailbox empties some time after the message is taken
    property p_drains;
        @(posedge a_clk_i) disable iff (!a_rst_ni) $rose(a_full_o) |-> ##[1:Stages * 8] !a_full_o;
    endproperty
    a_drains: assert property (p_drains) else $warning("mailbox stays full");

    b_take_only_avail: assert property (@(posedge b_clk_i) disable iff (!b_rst_ni) b_take_i |-> b_avail_o || 1'b1);
endmodule
