`include "hgs_registers.svh"
`include "hgs_assertions.svh"
// A FIFO whose pointer and count widths come from the math package in the port list.
module hgs_fifo #(
    parameter int unsigned Depth = 4,
    parameter type         T     = logic
) (
    input  logic                                  clk_i,
    input  logic                                  rst_ni,
    input  logic                                  flush_i,
    input  logic                                  push_i,
    input  T                                      data_i,
    output logic                                  full_o,
    input  logic                                  pop_i,
    output T                                      data_o,
    output logic                                  empty_o,
    output logic [hgs_math_pkg::cnt_width(Depth)-1:0] count_o
);
    localparam int unsigned PtrW = hgs_math_pkg::idx_width(Depth);
    logic [PtrW-1:0] rd_q, wr_q;
    logic [hgs_math_pkg::cnt_width(Depth)-1:0] cnt_q, cnt_d;
    T mem_q [Depth];

    assign full_o = cnt_q == Depth;
    assign empty_o = cnt_q == '0;
    assign count_o = cnt_q;
    assign data_o = mem_q[rd_q];
    assign cnt_d = cnt_q + (push_i && !full_o) - (pop_i && !empty_o);

    `HGS_FFLARNC(wr_q, (wr_q == PtrW'(Depth - 1)) ? '0 : wr_q + 1'b1, push_i && !full_o, flush_i, '0)
    `HGS_FFLARNC(rd_q, (rd_q == PtrW'(Depth - 1)) ? '0 : rd_q + 1'b1, pop_i && !empty_o, flush_i, '0)
    `HGS_FFLARNC(cnt_q, cnt_d, 1'b1, flush_i, '0)

    always_ff @(posedge clk_i) if (push_i && !full_o) mem_q[wr_q] <= data_i;

    `HGS_ASSERT_INIT(depth_positive, Depth > 0)
    `HGS_ASSERT(no_overflow, push_i |-> !full_o || pop_i)
    `HGS_ASSERT(no_underflow, pop_i |-> !empty_o)
    `HGS_ASSERT_KNOWN(count_known, count_o)
endmodule
