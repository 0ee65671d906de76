// Names into generate blocks that hold instances, from the parent and from an instance
// beside them: g[2].u.x, with a nested block between the loop and the instance.
module zw_i3_reg(input logic clk, output logic x);
  always_ff @(posedge clk) x <= ~x;
endmodule
module zw_i3_top(input logic clk, output logic all);
  for (genvar i = 0; i < 4; i++) begin : g
    zw_i3_reg u (.clk(clk), .x());
    if (i > 1) begin : hi
      zw_i3_reg v (.clk(clk), .x());
    end
  end
  assign all = g[2].u.x & g[3].hi.v.x & g[0].u.x;
  zw_i3_watch w ();
endmodule
module zw_i3_watch;
  wire seen = zw_i3_top.g[1].u.x;
endmodule
