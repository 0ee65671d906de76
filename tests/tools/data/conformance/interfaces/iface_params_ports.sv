// A parameterised interface with ports, instantiated with overrides and reached through a generate loop.
interface if_pp #(parameter int W = 8) (input logic clk, input logic rst);
  logic [W-1:0] d;
  always_ff @(posedge clk) if (rst) d <= '0;
endinterface
module if_pp_top;
  logic clk, rst;
  if_pp #(.W(4)) narrow (.clk, .rst);
  for (genvar i = 1; i <= 2; i++) begin : g
    if_pp #(i * 8) lane (clk, rst);
  end
  initial narrow.d = g[2].lane.d[3:0];
endmodule
