// A bound instance connected to the target's internal signals, to a net inside a generate
// block of the target and to a select of a target's vector; the bound module reaches the
// target's items by the target's name as well.
module zw_i20_dut(input logic clk);
  logic [7:0] state;
  for (genvar i = 0; i < 2; i++) begin : g
    wire w = state[i];
  end
  always_ff @(posedge clk) state <= state + 8'd1;
endmodule
module zw_i20_spy(input logic clk, input logic low, input logic [3:0] nib);
  always @(posedge clk) if (low && zw_i20_dut.state == 8'hff) $display("%h", nib);
endmodule
module zw_i20_top(input logic clk);
  zw_i20_dut a (.clk(clk));
  zw_i20_dut b (.clk(clk));
endmodule
bind zw_i20_dut zw_i20_spy spy (.clk(clk), .low(g[0].w), .nib(state[7:4]));
