`include "hgs_registers.svh"
`include "hgs_assertions.svh"
// Sources arbitrated into one FIFO, on a clock and reset of other names given to the macros.
module hgs_top
    import hgs_types_pkg::*;
(
    input  logic                     sys_clk,
    input  logic                     sys_rst_n,
    input  logic  [NumSources-1:0]   req_i,
    input  beat_t [NumSources-1:0]   beat_i,
    output logic  [NumSources-1:0]   gnt_o,
    input  logic                     pop_i,
    output beat_t                    beat_o,
    output logic                     empty_o,
    output logic [7:0]               beats_o
);
    logic valid, full;
    beat_t picked;
    logic [hgs_math_pkg::idx_width(NumSources)-1:0] idx;
    logic [hgs_math_pkg::cnt_width(8)-1:0] count;
    logic [7:0] beats_q;

    hgs_arbiter #(.N(NumSources)) u_arb (
        .clk_i(sys_clk), .rst_ni(sys_rst_n), .req_i, .beat_i, .gnt_o, .beat_o(picked),
        .valid_o(valid), .ready_i(!full), .idx_o(idx)
    );
    hgs_fifo #(.Depth(8), .T(beat_t)) u_fifo (
        .clk_i(sys_clk), .rst_ni(sys_rst_n), .flush_i(1'b0), .push_i(valid), .data_i(picked),
        .full_o(full), .pop_i, .data_o(beat_o), .empty_o, .count_o(count)
    );
    `HGS_FFL(beats_q, beats_q + 8'd1, valid && !full && picked.last, '0, sys_clk, sys_rst_n)
    assign beats_o = beats_q;
    `HGS_ASSERT(count_bounded, count <= 8, sys_clk, sys_rst_n)
endmodule
