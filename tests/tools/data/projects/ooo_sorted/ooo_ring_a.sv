// This file and the next instantiate each other's modules: no file has to come first.
module ooo_ring_a (
    input  logic                clk,
    input  ooo_types_pkg::pix_t pix,
    output ooo_types_pkg::pix_t out
);
    ooo_ring_b u_b (.clk, .pix, .out);
endmodule

module ooo_clip (
    input  ooo_types_pkg::pix_t pix,
    output ooo_types_pkg::pix_t out
);
    assign out = pix > ooo_cfg_pkg::PIX_CEIL ? ooo_cfg_pkg::PIX_CEIL : pix;
endmodule
