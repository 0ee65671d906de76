// Level synchroniser, and a pulse crossing built on it.
module kq_xd_sync #(
    parameter int unsigned Stages = 2
) (
    input  logic clk_i,
    input  logic rst_ni,
    input  logic d_i,
    output logic q_o
);
    (* ASYNC_REG = "TRUE" *) logic [Stages-1:0] chain_q;
    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) chain_q <= '0;
        else chain_q <= {chain_q[Stages-2:0], d_i};
    assign q_o = chain_q[Stages-1];
endmodule

module kq_xd_pulse (
    input  logic a_clk_i,
    input  logic a_rst_ni,
    input  logic a_pulse_i,
    input  logic b_clk_i,
    input  logic b_rst_ni,
    output logic b_pulse_o
);
    logic a_level_q, b_level, b_level_q;
    always_ff @(posedge a_clk_i or negedge a_rst_ni)
        if (!a_rst_ni) a_level_q <= 1'b0;
        else a_level_q <= a_level_q ^ a_pulse_i;
    kq_xd_sync u_sync (.clk_i(b_clk_i), .rst_ni(b_rst_ni), .d_i(a_level_q), .q_o(b_level));
    always_ff @(posedge b_clk_i or negedge b_rst_ni)
        if (!b_rst_ni) b_level_q <= 1'b0;
        else b_level_q <= b_level;
    assign b_pulse_o = b_level ^ b_level_q;
endmodule
