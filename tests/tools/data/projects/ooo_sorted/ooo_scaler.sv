module ooo_scaler #(parameter int GAIN = 1) (
    input  logic                clk,
    input  ooo_types_pkg::pix_t pix,
    output ooo_types_pkg::pix_t out
);
    always_ff @(posedge clk) out <= ooo_math_pkg::scale(pix, GAIN);
endmodule
