module cm_mac (clk, a, b, acc);
  input clk;
  input [3:0] a, b;
  output [11:0] acc;
  reg [11:0] acc;
  wire [7:0] p;
  cm_mul u_mul (.a(a), .b(b), .p(p));
  always @(posedge clk) acc <= acc + p;
endmodule
