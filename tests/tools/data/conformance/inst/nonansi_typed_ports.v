// Non-ANSI ports with the direction and the type declared apart, vectors, signed and a port expression.
module in_nonansi (a, b, {c1, c2}, .d(dd));
  input [3:0] a;
  input signed [3:0] b;
  wire signed [3:0] b;
  output c1, c2;
  reg c1;
  wire c2;
  output [1:0] dd;
  reg [1:0] dd;
  assign c2 = b[0];
  always @(a) begin c1 = a[0]; dd = a[2:1]; end
endmodule
