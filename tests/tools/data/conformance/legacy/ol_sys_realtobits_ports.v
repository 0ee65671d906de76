module ol_rb_scale (in_bits, out_bits);
  input [63:0] in_bits;
  output [63:0] out_bits;
  real r;
  reg [63:0] out_bits;
  always @(in_bits) begin
    r = $bitstoreal(in_bits) * 2.0;
    out_bits = $realtobits(r);
  end
endmodule
module ol_rb_tb;
  real x, y;
  wire [63:0] yb;
  ol_rb_scale u ($realtobits(x), yb);
  always @(yb) y = $bitstoreal(yb);
  initial begin
    x = 1.25;
    #1 if (y != 2.5) $display("FAILED real through a port");
    else $display("PASSED");
  end
endmodule
