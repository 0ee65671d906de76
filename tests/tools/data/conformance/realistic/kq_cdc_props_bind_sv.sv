// Assertions for the crossing cells, kept apart from the design and attached by bind: each
// checker module sees the cell's ports and internals by name through the bind connections.

module kq_hs4_props #(
    parameter int unsigned WIDTH = 16
) (
    input logic             src_clk_i,
    input logic             src_rst_ni,
    input logic             dst_clk_i,
    input logic             dst_rst_ni,
    input logic             req_q,
    input logic             ack_q,
    input logic [WIDTH-1:0] hold_q,
    input logic             src_ready_o,
    input logic             dst_valid_o
);
    default clocking src_cb @(posedge src_clk_i); endclocking
    default disable iff (!src_rst_ni);

    // the word held for the sink does not move while the request is up
    property p_hold_stable;
        req_q |=> $stable(hold_q) || !req_q;
    endproperty
    a_hold_stable: assert property (p_hold_stable)
        else $error("kq_hs4: data changed under an open request");

    // request falls only after the acknowledge has been seen
    property p_req_falls_after_ack;
        $fell(req_q) |-> $past(ack_q, 2) || $past(ack_q, 3);
    endproperty
    a_req_order: assert property (p_req_falls_after_ack);

    // the sink side: the acknowledge follows the request within a bounded time
    property p_ack_follows(int unsigned max_cycles);
        @(posedge dst_clk_i) disable iff (!dst_rst_ni)
            $rose(req_q) |-> ##[1:max_cycles] ack_q;
    endproperty
    a_ack_bound: assert property (p_ack_follows(8));

    sequence s_full_cycle;
        $rose(req_q) ##[1:$] ack_q ##[1:$] !req_q ##[1:$] !ack_q;
    endsequence
    c_full_cycle: cover property (s_full_cycle);

    c_ready_again: cover property (!src_ready_o ##[1:20] src_ready_o);
    c_dst_valid: cover property (@(posedge dst_clk_i) dst_valid_o);
endmodule

module kq_pulse_props (
    input logic src_clk_i,
    input logic src_rst_ni,
    input logic src_pulse_i,
    input logic dst_clk_i,
    input logic dst_pulse_o
);
    // two pulses closer than the round trip through the synchroniser are lost
    property p_pulse_spacing;
        @(posedge src_clk_i) disable iff (!src_rst_ni)
            src_pulse_i |=> !src_pulse_i [*3];
    endproperty
    m_spacing: assume property (p_pulse_spacing);

    property p_dst_single;
        @(posedge dst_clk_i) dst_pulse_o |=> !dst_pulse_o;
    endproperty
    a_single: assert property (p_dst_single);
endmodule

module kq_gray_props #(
    parameter int unsigned WIDTH = 5
) (
    input logic             src_clk_i,
    input logic             src_rst_ni,
    input logic [WIDTH-1:0] gray_q
);
    // exactly one bit of the Gray word changes per step, or none
    a_one_bit: assert property (@(posedge src_clk_i) disable iff (!src_rst_ni)
        $onehot0(gray_q ^ $past(gray_q)));
endmodule

module kq_onehot_props #(
    parameter int unsigned N = 4
) (
    input logic         dst_clk_i,
    input logic         dst_rst_ni,
    input logic [N-1:0] onehot_src
);
    always @(posedge dst_clk_i)
        if (dst_rst_ni) begin
            a_src_onehot: assert ($onehot(onehot_src))
                else $error("kq_onehot: %0d bits set", $countones(onehot_src));
        end
endmodule

// Attach to every instance of each cell type.
bind kq_hs4_bus kq_hs4_props #(.WIDTH(WIDTH)) u_hs4_props (
    .src_clk_i(src_clk_i), .src_rst_ni(src_rst_ni), .dst_clk_i(dst_clk_i), .dst_rst_ni(dst_rst_ni),
    .req_q(req_q), .ack_q(ack_q), .hold_q(hold_q), .src_ready_o(src_ready_o), .dst_valid_o(dst_valid_o));

bind kq_pulse_sync kq_pulse_props u_pulse_props (.*);

bind kq_gray_xfer kq_gray_props #(.WIDTH(WIDTH)) u_gray_props (
    .src_clk_i, .src_rst_ni, .gray_q);

bind kq_onehot_xfer kq_onehot_props #(.N(N)) u_oh_props (
    .dst_clk_i(dst_clk_i), .dst_rst_ni(dst_rst_ni), .onehot_src(onehot_src));
