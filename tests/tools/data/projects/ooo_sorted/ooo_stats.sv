module ooo_stats
    import ooo_types_pkg::*;
(
    input  logic   clk,
    input  pix_t   pix,
    output stats_t stats
);
    always_ff @(posedge clk) begin
        stats.count <= stats.count + 1'b1;
        if (pix > stats.peak) stats.peak <= pix;
    end
endmodule
