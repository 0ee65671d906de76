module ol_decl_init (input clk, output reg [3:0] q = 4'd9, output reg signed [7:0] sq = -8'sd1);
  reg [7:0] r = 8'h5A;
  integer i = 3, j = -4;
  real x = 2.5, y = 1e-3;
  time t = 100;
  reg flag = 1'b1, other;
  always @(posedge clk) q <= q + 1;
  initial begin
    if (r !== 8'h5A || i !== 3 || j !== -4) $display("FAILED variable initialisers");
    if (x != 2.5 || t !== 100 || flag !== 1) $display("FAILED typed initialisers");
    if (other !== 1'bx) $display("FAILED uninitialised next to an initialised one");
    if (q !== 9 || sq !== -1) $display("FAILED output reg initialisers");
    $display("PASSED");
  end
endmodule
