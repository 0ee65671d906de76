// A block built on a set of guarded headers that include one another: the check header pulls
// in the register header, which pulls in the base one, and this file includes all three
// again in another order, so each guard must keep its header from being read twice.
`include "igx_chk.svh"
`include "igx_ff.svh"
`include "igx_base.svh"
`include "igx_chk.svh"

module igx_accumulator #(parameter int unsigned W = `IGX_WORD) (
    input  logic         clk_i,
    input  logic         rst_ni,
    input  logic         aux_clk,
    input  logic         aux_rst_n,
    input  logic         en_i,
    input  logic [W-1:0] d_i,
    output logic [W-1:0] sum_o,
    output logic [W-1:0] last_o,
    output logic [7:0]   aux_cnt_o
);
    logic [W-1:0] sum_q, last_q;
    logic [7:0] aux_q;
    `IGX_FFEN(sum_q, sum_q + d_i, en_i)
    `IGX_FF(last_q, d_i, '1)
    `IGX_FFEN(aux_q, aux_q + 8'd1, 1'b1, 8'h80, aux_clk, aux_rst_n)
    assign sum_o = sum_q;
    assign last_o = last_q;
    assign aux_cnt_o = aux_q;
    `IGX_CHECK(en_known, !$isunknown(en_i))
    `IGX_CHECK(aux_nonzero, aux_q != 8'h00 || !aux_rst_n, aux_clk)
endmodule
