// hdlx2: -m sv2005
// SystemVerilog 2005 refuses a concurrent assertion after a timing control of the same
// procedure and inside a loop.
module ss_sva_2005(input clk, a);
  initial begin #5; assert property (@(posedge clk) a); end
  initial begin @(posedge clk); assert property (@(posedge clk) a); end
  always @(posedge clk) for (int i = 0; i < 2; i++) assert property (a);
endmodule
