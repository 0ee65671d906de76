module scrambler #(parameter integer W = 8, parameter [W-1:0] POLY = 8'hB8, parameter GAL = 0)
  (input clk, input rst, input en, input [W-1:0] din, output [W-1:0] dout);
  wire [W-1:0] ks;
  lfsr #(.WIDTH(W), .TAPS(POLY), .SEED({{(W-1){1'b0}}, 1'b1}), .GALOIS(GAL)) u_lfsr
    (.clk(clk), .rst(rst), .step(en), .state(ks));
  assign dout = din ^ ks;
endmodule

module scr_top (input clk, rst, en, input [7:0] a, input [15:0] b, output [7:0] ya, output [15:0] yb);
  scrambler #(.W(8)) s8 (.clk(clk), .rst(rst), .en(en), .din(a), .dout(ya));
  scrambler #(.W(16), .POLY(16'hB400), .GAL(1)) s16 (.clk(clk), .rst(rst), .en(en), .din(b), .dout(yb));
endmodule
