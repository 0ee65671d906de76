// Contract of a pipelined single-master bus seen from the slave side: what the master
// promises (assumed) and what the slave owes (asserted), with counters of outstanding
// requests that the including design may tie to its own state. F_OPT_SOURCE flips the
// roles, so the same file checks a master.
module fvx_bus_slave_props #(
        parameter AW = 28,
        parameter DW = 32,
        parameter F_LGDEPTH = 4,
        parameter [(F_LGDEPTH-1):0] F_MAX_STALL = 0,
        parameter [(F_LGDEPTH-1):0] F_MAX_ACK_DELAY = 0,
        parameter [0:0] F_OPT_RMW_BUS_OPTION = 1,
        parameter [0:0] F_OPT_DISCONTINUOUS = 0,
        parameter [0:0] F_OPT_SOURCE = 0
    ) (
        input  wire                 i_clk, i_reset,
        input  wire                 i_bus_cyc, i_bus_stb, i_bus_we,
        input  wire [(AW-1):0]      i_bus_addr,
        input  wire [(DW-1):0]      i_bus_data,
        input  wire [(DW/8-1):0]    i_bus_sel,
        input  wire                 i_bus_ack, i_bus_stall,
        input  wire [(DW-1):0]      i_bus_idata,
        input  wire                 i_bus_err,
        output reg [(F_LGDEPTH-1):0] f_nreqs, f_nacks,
        output wire [(F_LGDEPTH-1):0] f_outstanding
    );

`define FVX_SLAVE_ASSUME  assume
`define FVX_SLAVE_ASSERT  assert

    reg f_past_valid;
    initial f_past_valid = 1'b0;
    always @(posedge i_clk) f_past_valid <= 1'b1;

    // The bus starts in reset.
    always @(*)
        if (!f_past_valid) `FVX_SLAVE_ASSUME(i_reset);

    // No strobe without a cycle; nothing in flight after a reset.
    always @(*)
        if (i_bus_stb) `FVX_SLAVE_ASSUME(i_bus_cyc);

    always @(posedge i_clk)
        if (!f_past_valid || $past(i_reset)) begin
            `FVX_SLAVE_ASSUME(!i_bus_cyc);
            `FVX_SLAVE_ASSUME(!i_bus_stb);
            `FVX_SLAVE_ASSERT(!i_bus_ack);
            `FVX_SLAVE_ASSERT(!i_bus_err);
        end

    // A stalled request stays put.
    always @(posedge i_clk)
        if (f_past_valid && !$past(i_reset) && $past(i_bus_stb && i_bus_stall) && i_bus_cyc) begin
            `FVX_SLAVE_ASSUME(i_bus_stb);
            `FVX_SLAVE_ASSUME(i_bus_we == $past(i_bus_we));
            `FVX_SLAVE_ASSUME(i_bus_addr == $past(i_bus_addr));
            `FVX_SLAVE_ASSUME(i_bus_sel == $past(i_bus_sel));
            if (i_bus_we) `FVX_SLAVE_ASSUME(i_bus_data == $past(i_bus_data));
        end

    // The direction of a cycle never changes while requests are outstanding.
    always @(posedge i_clk)
        if (f_past_valid && $past(i_bus_stb) && i_bus_stb && !F_OPT_DISCONTINUOUS)
            `FVX_SLAVE_ASSUME(i_bus_we == $past(i_bus_we));

    // Request and acknowledgement counts.
    initial f_nreqs = 0;
    always @(posedge i_clk)
        if (i_reset || !i_bus_cyc) f_nreqs <= 0;
        else if (i_bus_stb && !i_bus_stall) f_nreqs <= f_nreqs + 1'b1;

    initial f_nacks = 0;
    always @(posedge i_clk)
        if (i_reset || !i_bus_cyc) f_nacks <= 0;
        else if (i_bus_ack || i_bus_err) f_nacks <= f_nacks + 1'b1;

    assign f_outstanding = i_bus_cyc ? (f_nreqs - f_nacks) : 0;

    always @(*)
        if (i_bus_cyc && f_outstanding == 0) begin
            `FVX_SLAVE_ASSERT(!i_bus_ack);
            `FVX_SLAVE_ASSERT(!i_bus_err);
        end

    always @(*)
        `FVX_SLAVE_ASSERT(!(i_bus_ack && i_bus_err));

    // Bounded stalls and acknowledgement delays, when asked for.
    generate if (F_MAX_STALL > 0) begin : stall_bound
        reg [(F_LGDEPTH-1):0] f_stall_count;
        initial f_stall_count = 0;
        always @(posedge i_clk)
            if (i_reset || !i_bus_stb || !i_bus_stall) f_stall_count <= 0;
            else f_stall_count <= f_stall_count + 1'b1;
        always @(*)
            `FVX_SLAVE_ASSERT(f_stall_count < F_MAX_STALL);
    end endgenerate

    generate if (F_MAX_ACK_DELAY > 0) begin : ack_bound
        reg [(F_LGDEPTH-1):0] f_ackwait_count;
        initial f_ackwait_count = 0;
        always @(posedge i_clk)
            if (i_reset || !i_bus_cyc || i_bus_stb || i_bus_ack || i_bus_err || f_outstanding == 0)
                f_ackwait_count <= 0;
            else f_ackwait_count <= f_ackwait_count + 1'b1;
        always @(*)
            `FVX_SLAVE_ASSERT(f_ackwait_count < F_MAX_ACK_DELAY);
    end endgenerate

    // A cycle dropped with requests outstanding is allowed only as an abort option.
    always @(posedge i_clk)
        if (f_past_valid && !F_OPT_RMW_BUS_OPTION && $fell(i_bus_cyc))
            `FVX_SLAVE_ASSUME($past(f_outstanding) == 0 || $past(i_bus_err));

`undef FVX_SLAVE_ASSUME
`undef FVX_SLAVE_ASSERT
endmodule
