// The serial adder kept for the small configuration.
module icx_slow (
    input  icx_pkg::data_t a,
    input  icx_pkg::data_t b,
    output icx_pkg::data_t y
);
    logic [$bits(a):0] c;
    assign c[0] = 1'b0;
    for (genvar i = 0; i < $bits(a); i++) begin : g_bit
        assign y[i]   = a[i] ^ b[i] ^ c[i];
        assign c[i+1] = (a[i] & b[i]) | (c[i] & (a[i] ^ b[i]));
    end
endmodule
