`include "icx_top.svh"
module icx_top (
    input  logic           clk,
    input  logic           en,
    input  icx_pkg::data_t a,
    output icx_pkg::data_t y,
    output icx_pkg::data_t n
);
    icx_count u_count (.clk, .en, .q(n));
`ifdef ICX_USE_FAST
`ifndef ICX_FORCE_SLOW
    icx_fast u_add (.a, .b(n), .y);
`else
    icx_slow u_add (.a, .b(n), .y);
`endif
`else
    icx_slow u_add (.a, .b(n), .y);
`endif
endmodule
