// mode: v95
module v95_memories_m(clk, d, q, bus);
  input clk, d; output q; inout [7:0] bus;
  reg q; reg [7:0] mem [0:15]; integer i;
  wire [7:0] bus;
  parameter WIDTH = 8, DEPTH = 16;
  always @(posedge clk) q <= d;
  always @(negedge clk) begin : loop_blk for (i = 0; i < DEPTH; i = i + 1) mem[i] = 0; end
  function [7:0] rev; input [7:0] x; integer k; begin for (k = 0; k < 8; k = k + 1) rev[k] = x[7-k]; end endfunction
  task wr; input [3:0] a; input [7:0] v; begin mem[a] = v; end endtask
  assign bus = q ? rev(mem[0]) : 8'bz;
  initial begin : init_b wr(0, 8'h5); #5 $display("%b", bus); end
  specify (clk => q) = (1, 2); endspecify
endmodule
