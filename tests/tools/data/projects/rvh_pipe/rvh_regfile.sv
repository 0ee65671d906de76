// Two read ports and one write port; x0 reads as zero.
`include "rvh_defs.svh"
module rvh_regfile
    import rvh_types_pkg::*;
(
    input  logic  clk_i,
    input  logic  rst_ni,
    input  reg_t  ra1_i, ra2_i,
    output word_t rd1_o, rd2_o,
    input  logic  we_i,
    input  reg_t  wa_i,
    input  word_t wd_i
);
    word_t mem [1:31];

    always_ff @(posedge clk_i)
        if (we_i && wa_i != '0) mem[wa_i] <= wd_i;

    assign rd1_o = ra1_i == '0 ? '0 : mem[ra1_i];
    assign rd2_o = ra2_i == '0 ? '0 : mem[ra2_i];

    `RVH_ASSERT(a_no_x_write, we_i |-> !$isunknown(wa_i))
endmodule
