// Includes the configuration itself: of the two directories holding it, the first is searched first.
`include "icx_cfg.svh"
module icx_fast (
    input  icx_pkg::data_t a,
    input  icx_pkg::data_t b,
    output icx_pkg::data_t y
);
`ifdef ICX_USE_FAST
    assign y = a + b;
`else
    assign y = a - b;
`endif
endmodule
