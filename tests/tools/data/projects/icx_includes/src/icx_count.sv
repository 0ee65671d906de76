`include "icx_top.svh"
`include "icx_top.svh"
module icx_count (
    input  logic clk,
    input  logic en,
    output icx_pkg::data_t q
);
    always_ff @(posedge clk)
        if (en) q <= `ICX_NEXT(q);
`include "icx_done.svh"
`ifdef ICX_NEXT
    wire undone = missing_net_after_undef;
`endif
endmodule
