// mode: v95
module ol_v95_nogen (a, b, y);
  input [7:0] a, b;
  output [7:0] y;
  reg [7:0] y;
  integer i;
  always @(a or b)
    for (i = 0; i < 8; i = i + 1)
      y[i] = a[i] ^ b[7 - i];
endmodule
module ol_v95_nogen_tb;
  reg [7:0] a, b;
  wire [7:0] y;
  ol_v95_nogen u (a, b, y);
  initial begin
    a = 8'hF0; b = 8'h0F;
    #1 if (y !== 8'h00) $display("FAILED loop in an always block %h", y);
    else $display("PASSED");
  end
endmodule
