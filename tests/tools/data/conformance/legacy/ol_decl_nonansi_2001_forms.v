module ol_decl_na2k (clk, d, q, cnt, bus);
  input wire clk;
  input wire signed [7:0] d;
  output reg signed [7:0] q;
  output integer cnt;
  inout wire [3:0] bus;
  initial cnt = 0;
  always @(posedge clk) begin
    q <= d >>> 1;
    cnt = cnt + 1;
  end
  assign bus = 4'bz;
endmodule
module ol_decl_na2k_tb;
  reg clk;
  reg signed [7:0] d;
  wire signed [7:0] q;
  wire [31:0] cnt;
  wire [3:0] bus;
  ol_decl_na2k u (clk, d, q, cnt, bus);
  initial begin
    clk = 0; d = -8'sd8;
    #1 clk = 1;
    #1 if (q !== -8'sd4 || cnt !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
