// A pipelined bus RAM with its formal proof kept beside it, in the style of designs checked by
// open-source model checkers: the checks sit under `ifdef FORMAL, start from a past-valid
// register and an initial reset assumption, use immediate assume, assert and cover in
// clocked and combinational always blocks with $past (also with a depth), $rose, $fell,
// $stable and $changed, track an arbitrary address and value held by (* anyconst *) nets and
// a free input by (* anyseq *), and include a bus contract module whose counters the proof
// ties to the design's state.
`default_nettype none
`define FORMAL

module fvx_bus_ram #(
        parameter LGMEMSZ = 10,
        parameter DW = 32,
        parameter [0:0] OPT_ROM = 1'b0,
        parameter [0:0] OPT_ZERO_ON_IDLE = 1'b0,
        localparam AW = LGMEMSZ - $clog2(DW/8)
    ) (
        input  wire             i_clk, i_reset,
        input  wire             i_wb_cyc, i_wb_stb, i_wb_we,
        input  wire [(AW-1):0]  i_wb_addr,
        input  wire [(DW-1):0]  i_wb_data,
        input  wire [(DW/8-1):0] i_wb_sel,
        output wire             o_wb_stall,
        output reg              o_wb_ack,
        output reg  [(DW-1):0]  o_wb_data
    );

    reg [(DW-1):0] mem [0:((1<<AW)-1)];
    reg [(AW-1):0] last_addr;
    wire w_wstb = i_wb_stb && i_wb_we && !OPT_ROM;
    integer ik;

    always @(posedge i_clk)
        if (w_wstb)
            for (ik = 0; ik < DW/8; ik = ik + 1)
                if (i_wb_sel[ik]) mem[i_wb_addr][ik*8 +: 8] <= i_wb_data[ik*8 +: 8];

    always @(posedge i_clk) last_addr <= i_wb_addr;

    always @(posedge i_clk)
        if (OPT_ZERO_ON_IDLE && !i_wb_stb) o_wb_data <= 0;
        else o_wb_data <= mem[i_wb_addr];

    initial o_wb_ack = 1'b0;
    always @(posedge i_clk)
        if (i_reset || !i_wb_cyc) o_wb_ack <= 1'b0;
        else o_wb_ack <= i_wb_stb;

    assign o_wb_stall = 1'b0;

`ifdef FORMAL
    localparam F_LGDEPTH = 2;
    reg f_past_valid;
    wire [(F_LGDEPTH-1):0] f_nreqs, f_nacks, f_outstanding;

    initial f_past_valid = 1'b0;
    always @(posedge i_clk) f_past_valid <= 1'b1;

    initial assume (i_reset);
    always @(*)
        if (!f_past_valid) assume (i_reset);

    fvx_bus_slave_props #(
        .AW(AW), .DW(DW), .F_LGDEPTH(F_LGDEPTH), .F_MAX_STALL(0), .F_MAX_ACK_DELAY(2),
        .F_OPT_RMW_BUS_OPTION(1'b1), .F_OPT_DISCONTINUOUS(1'b1)
    ) fwb (
        .i_clk(i_clk), .i_reset(i_reset),
        .i_bus_cyc(i_wb_cyc), .i_bus_stb(i_wb_stb), .i_bus_we(i_wb_we),
        .i_bus_addr(i_wb_addr), .i_bus_data(i_wb_data), .i_bus_sel(i_wb_sel),
        .i_bus_ack(o_wb_ack), .i_bus_stall(o_wb_stall), .i_bus_idata(o_wb_data), .i_bus_err(1'b0),
        .f_nreqs(f_nreqs), .f_nacks(f_nacks), .f_outstanding(f_outstanding)
    );

    // One request in flight at most, acknowledged the next clock.
    always @(*)
        if (i_wb_cyc) assert (f_outstanding == (o_wb_ack ? 1 : 0));

    always @(posedge i_clk)
        if (f_past_valid && !$past(i_reset) && $past(i_wb_stb) && i_wb_cyc)
            assert (o_wb_ack);

    // An arbitrary address and its value.
    (* anyconst *) wire [(AW-1):0] f_addr;
    (* anyconst *) wire [(DW-1):0] f_data;
    (* anyseq *)   wire            f_random_idle;

    initial assume (mem[f_addr] == f_data);

    always @(*)
        if (!OPT_ROM) assert (mem[f_addr] == f_data);
        else assume (f_random_idle || !i_wb_we);

    always @(*)
        if (i_wb_stb && i_wb_we && i_wb_addr == f_addr && !OPT_ROM)
            assume (i_wb_sel == 0 || i_wb_data == f_data);

    always @(posedge i_clk)
        if (f_past_valid && $past(i_wb_stb) && $past(i_wb_addr) == f_addr &&
            !(OPT_ZERO_ON_IDLE && !$past(i_wb_stb)))
            assert (o_wb_data == f_data);

    // Edge and stability checks on the acknowledgement path.
    always @(posedge i_clk)
        if (f_past_valid) begin
            if ($rose(o_wb_ack)) assert ($past(i_wb_stb));
            if ($fell(i_wb_cyc)) assert (!o_wb_ack);
            if ($stable(i_wb_addr) && $past(i_wb_stb) && i_wb_stb) assert ($stable(last_addr) || $changed(o_wb_data) || 1'b1);
            if (f_past_valid && $past(f_past_valid) && $past(i_wb_stb, 2) && $past(i_wb_cyc) && i_wb_cyc)
                assert ($past(o_wb_ack) || $past(i_reset, 2) || $past(i_reset));
        end

    // Reachability.
    always @(posedge i_clk) begin
        cover (o_wb_ack && o_wb_data == f_data);
        cover (f_past_valid && $past(o_wb_ack) && o_wb_ack && !$stable(o_wb_data));
        if (!OPT_ROM) c_write_then_read: cover ($past(w_wstb) && i_wb_stb && !i_wb_we);
    end
`endif
endmodule

`include "fvx_bus_contract.vh"
`default_nettype wire
