// Listed first, though every package it names comes later in the list.
module ooo_top
    import ooo_cfg_pkg::*;
(
    input  logic                  clk,
    input  ooo_types_pkg::pix_t   pix,
    output ooo_types_pkg::pix_t   out,
    output ooo_types_pkg::stats_t stats
);
    ooo_types_pkg::pix_t scaled;
    ooo_scaler #(.GAIN(DEFAULT_GAIN)) u_scale (.clk, .pix, .out(scaled));
    ooo_ring_a u_ring (.clk, .pix(scaled), .out);
    ooo_stats  u_stats (.clk, .pix(out), .stats);
endmodule
