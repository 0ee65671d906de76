// Parity over a word: odd parity when ODD is set.
module par_unit #(parameter W = 8, parameter ODD = 0) (input [W-1:0] d, output p);
  assign p = ^d ^ ODD[0];
endmodule

// Two packet gates of their own widths, one with parity; the VHDL gate takes the integer and
// boolean parameters as its generics.
module link_sys #(parameter WA = 24, parameter WB = 8) (
  input clk, input en,
  input [WA-1:0] a_in, output [WA-1:0] a_out, output a_par,
  input [WB-1:0] b_in, output [WB-1:0] b_out, output b_par
);
  pkt_gate #(.WIDTH(WA), .PARITY(1)) u_a (.clk(clk), .en(en), .din(a_in), .dout(a_out), .par(a_par));
  pkt_gate #(.WIDTH(WB), .PARITY(0)) u_b (.clk(clk), .en(en), .din(b_in), .dout(b_out), .par(b_par));
endmodule
