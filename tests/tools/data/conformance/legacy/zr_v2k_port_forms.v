// Verilog 2001 port forms: ANSI ports with signed ranges and a reg output with an initial
// value, non-ANSI ports declared as ports and then as nets and regs with ranges, a port
// connected to a part-select and to a concatenation of nets, and an implicit net made by
// an instance output.
module zr_vp_ansi (input signed [7:0] a, input [3:0] b, output reg [8:0] y = 9'd0, output wire z);
  always @* y = a + $signed({1'b0, b});
  assign z = ^b;
endmodule

module zr_vp_old (clk, d, q, qn);
  input clk;
  input [3:0] d;
  output [3:0] q;
  output qn;
  wire clk;
  reg [3:0] q;
  wire qn = ~q[0];
  always @(posedge clk) q <= d;
endmodule

module zr_vp_top;
  reg clk;
  reg [7:0] a;
  wire [7:0] wide;
  wire [8:0] y;
  wire [1:0] hi, lo;
  zr_vp_ansi u1 (.a(a), .b(wide[3:0]), .y(y), .z(made));
  zr_vp_old u2 (clk, {hi, lo}, wide[7:4], nq);
  initial $display("%b %b", made, nq);
endmodule
