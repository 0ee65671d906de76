// mode: sv2012
// A skid buffer written as Verilog but proven with the SystemVerilog reader of open-source
// formal flows: the proof sits under `ifdef FORMAL in the same .v file, with a past-valid
// register, immediate assumptions and assertions in always @(*) and clocked blocks,
// $past with and without a depth, $rose, $fell, $stable and $changed, an arbitrary stream
// value through (* anyconst *), a free flag through (* anyseq *), cover statements, and
// the options as one-bit parameters that the checks branch on.
`default_nettype none
`define FORMAL

module fvx_skidbuffer #(
        parameter [0:0] OPT_LOWPOWER = 0,
        parameter [0:0] OPT_OUTREG = 1,
        parameter [0:0] OPT_PASSTHROUGH = 0,
        parameter DW = 8
    ) (
        input  wire             i_clk, i_reset,
        input  wire             i_valid,
        output wire             o_ready,
        input  wire [DW-1:0]    i_data,
        output wire             o_valid,
        input  wire             i_ready,
        output reg  [DW-1:0]    o_data
    );

    reg r_valid;
    reg [DW-1:0] r_data;

    initial r_valid = 0;
    always @(posedge i_clk)
        if (i_reset) r_valid <= 0;
        else if ((i_valid && o_ready) && (o_valid && !i_ready)) r_valid <= 1;
        else if (i_ready) r_valid <= 0;

    initial r_data = 0;
    always @(posedge i_clk)
        if (OPT_LOWPOWER && i_reset) r_data <= 0;
        else if (OPT_LOWPOWER && (!o_valid || i_ready)) r_data <= 0;
        else if ((!OPT_LOWPOWER || !OPT_OUTREG || i_valid) && o_ready) r_data <= i_data;

    assign o_ready = !r_valid;

    generate if (!OPT_OUTREG) begin : NET_OUTPUT
        assign o_valid = !i_reset && (i_valid || r_valid);
        always @(*)
            if (r_valid) o_data = r_data;
            else if (!OPT_LOWPOWER || i_valid) o_data = i_data;
            else o_data = 0;
    end else begin : REG_OUTPUT
        reg ro_valid;
        initial ro_valid = 0;
        always @(posedge i_clk)
            if (i_reset) ro_valid <= 0;
            else if (!o_valid || i_ready) ro_valid <= (i_valid || r_valid);
        assign o_valid = ro_valid;

        initial o_data = 0;
        always @(posedge i_clk)
            if (OPT_LOWPOWER && i_reset) o_data <= 0;
            else if (!o_valid || i_ready) begin
                if (r_valid) o_data <= r_data;
                else if (!OPT_LOWPOWER || i_valid) o_data <= i_data;
                else o_data <= 0;
            end
    end endgenerate

`ifdef FORMAL
    reg f_past_valid;
    initial f_past_valid = 0;
    always @(posedge i_clk) f_past_valid <= 1;

    always @(*)
        if (!f_past_valid) assume(i_reset);

    // Incoming stream: stays until taken.
    always @(posedge i_clk)
        if (!f_past_valid || $past(i_reset)) begin
            assume(!i_valid || !$past(i_valid) || $past(o_ready));
        end else if ($past(i_valid && !o_ready)) begin
            assume(i_valid && $stable(i_data));
        end

    // Outgoing stream: the buffer keeps what it offered.
    always @(posedge i_clk)
        if (!f_past_valid || $past(i_reset)) begin
            if (OPT_OUTREG) assert(!o_valid);
        end else if ($past(o_valid && !i_ready)) begin
            assert(o_valid);
            assert($stable(o_data));
        end

    always @(*)
        if (OPT_LOWPOWER && !o_valid) assert(o_data == 0);

    always @(*)
        if (r_valid) assert(o_valid);

    // An arbitrary value goes in and comes out once.
    (* anyconst *) wire [DW-1:0] f_val;
    (* anyseq *)   wire          f_choose;
    reg f_in_flight;

    initial f_in_flight = 0;
    always @(posedge i_clk)
        if (i_reset) f_in_flight <= 0;
        else if (i_valid && o_ready && i_data == f_val && f_choose && !f_in_flight) f_in_flight <= 1;
        else if (o_valid && i_ready && o_data == f_val) f_in_flight <= 0;

    always @(posedge i_clk)
        if (f_past_valid && !$past(i_reset) && $past(f_in_flight, 2) && $past(f_in_flight)) begin
            if ($fell(f_in_flight)) assert($past(o_valid && o_data == f_val));
        end

    always @(posedge i_clk)
        if (f_past_valid && $rose(r_valid)) assert($past(o_valid && !i_ready));

    always @(posedge i_clk)
        if (f_past_valid && $changed(o_data) && !$past(i_reset) && !OPT_LOWPOWER)
            assert(!$past(o_valid) || $past(i_ready));

    // Reachability.
    always @(posedge i_clk)
        if (f_past_valid && !$past(i_reset)) begin
            cover($fell(o_valid));
            cover($past(o_valid && !i_ready) && o_valid && i_ready);
            cover(r_valid && !i_ready);
            cover(f_in_flight && $rose(o_valid));
        end

    always @(*)
        if (OPT_PASSTHROUGH) cover(i_valid && o_valid && o_data == i_data);
`endif
endmodule
`default_nettype wire
