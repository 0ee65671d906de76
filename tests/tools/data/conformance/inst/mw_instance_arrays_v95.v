// Verilog 95 instantiation: ordered and named connections, ordered parameter overrides,
// unconnected named and ordered ports, and gate instances with strengths, delays and names, and one unnamed.
module mw_ia_reg (clk, d, q);
  parameter W = 1, INIT = 0;
  input clk;
  input [W-1:0] d;
  output [W-1:0] q;
  reg [W-1:0] q;
  initial q = INIT;
  always @(posedge clk) q = d;
endmodule

module mw_instance_arrays_v95 (clk, d, q, n);
  input clk;
  input [3:0] d;
  output [3:0] q;
  output n;
  wire [3:0] mid;
  mw_ia_reg #(4, 5) r0 (clk, d, mid);
  mw_ia_reg #(4) r1 (.clk(clk), .d(mid), .q(q));
  mw_ia_reg r2 (.clk(clk), .d(), .q());
  mw_ia_reg r3 (clk, , );
  nand (strong0, strong1) #(1, 2) g0 (n, d[0], d[1]), g1 (mid[1], d[2], d[3]);
  buf #3 (mid[0], d[0]);
endmodule
