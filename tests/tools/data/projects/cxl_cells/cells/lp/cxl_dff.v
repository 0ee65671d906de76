// The low-power flop holds its value while the clock idles high for a cycle.
module cxl_dff (clk, d, q);
    input clk, d;
    output reg q;
    reg seen;
    always @(posedge clk) begin
        seen <= d ^ q;
        if (seen || d != q) q <= d;
    end
endmodule
