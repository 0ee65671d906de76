module ooo_ring_b
    import ooo_types_pkg::*;
(
    input  logic clk,
    input  pix_t pix,
    output pix_t out
);
    pix_t held;
    always_ff @(posedge clk) held <= pix;
    ooo_clip u_clip (.pix(held), .out);
endmodule
