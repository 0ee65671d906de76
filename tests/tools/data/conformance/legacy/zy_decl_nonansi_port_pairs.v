// Non-ANSI port declarations paired with net and variable declarations: the range repeated,
// signed on only one of the two, output reg and input wire in the port declaration itself,
// integer and time outputs, and a port declared before and after its net declaration.
module zy_decl_nonansi_port_pairs(a, b, c, d, e, f, g, h);
  input [3:0] a;
  wire [3:0] a;
  input signed [3:0] b;
  wire [3:0] b;
  wire [1:0] c;
  input [1:0] c;
  output reg [3:0] d;
  input wire signed [2:0] e;
  output integer f;
  output time g;
  output signed [4:0] h;
  reg [4:0] h;
  always @(a or b or c or e) begin
    d = a + b;
    h = b + e;
    f = c;
    g = $time;
  end
endmodule

module zy_decl_nonansi_port_top;
  wire [3:0] d;
  wire signed [4:0] h;
  wire [31:0] f;
  wire [63:0] g;
  zy_decl_nonansi_port_pairs u (4'd1, -4'sd2, 2'd3, d, 3'sd1, f, g, h);
  initial #1 if (h !== -5'sd1) $display("FAILED");
  initial #2 $display("PASSED");
endmodule
