// hdlx2: -m sv2009
// SystemVerilog 2009 accepts a concurrent assertion after a timing control of the same
// procedure and inside a loop.
module ss_sva_2009(input clk, a);
  initial begin #5; assert property (@(posedge clk) a); end
  initial begin @(posedge clk); assert property (@(posedge clk) a); end
  always @(posedge clk) for (int i = 0; i < 2; i++) assert property (a);
endmodule
