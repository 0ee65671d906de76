// Verilog 2001 ANSI headers with parameter port lists of several kinds, port kinds with signed
// and ranges, attributes on ports and parameters in the body, and ordered and named overrides
// including an override of a real parameter.
module lg_ansi_leaf #(parameter WIDTH = 8, parameter signed [3:0] OFF = -2, parameter real SCALE = 0.5)
  (input wire [WIDTH-1:0] d, (* mark *) input signed [3:0] s, output reg [WIDTH-1:0] q, output integer n);
  always @* begin
    q = d + OFF + s;
    n = $rtoi(WIDTH * SCALE);
  end
endmodule
module lg_ansi_top;
  wire [3:0] d4;
  wire [7:0] d8;
  wire [3:0] q4;
  wire [7:0] q8;
  wire [31:0] n1, n2;
  lg_ansi_leaf #(4, 1, 2.0) u1 (.d(d4), .s(4'sd1), .q(q4), .n(n1));
  lg_ansi_leaf #(.SCALE(1.5), .WIDTH(8)) u2 (d8, -4'sd1, q8, n2);
endmodule
