// Verilog 2001 ANSI ports with signed vectors, a localparam, a generate loop with genvar and attributes.
module lg01_ansi #(parameter W = 8, parameter signed [7:0] OFF = -8'sd3) (
  input wire signed [W-1:0] a,
  output reg signed [W-1:0] y,
  output wire [W-1:0] bits
);
  localparam HALF = W / 2;
  genvar i;
  generate
    for (i = 0; i < W; i = i + 1) begin : g
      assign bits[i] = a[W-1-i];
    end
  endgenerate
  (* comb *) always @* y = a + OFF;
endmodule
