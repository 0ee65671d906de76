module de_net_assign (input [3:0] a, b, output [3:0] s, output c);
  wire [4:0] sum = a + b;
  wire [3:0] m1 = a & b, m2 = a | b;
  assign s = sum[3:0];
  assign c = sum[4];
  reg [3:0] r = 4'd3;
  integer k = 0;
  real rv = 0.5;
  time tv = 0;
endmodule
