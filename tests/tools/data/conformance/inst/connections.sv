module in_child #(parameter int W = 4, parameter logic [W-1:0] INIT = '0)
  (input logic clk, input logic [W-1:0] d, output logic [W-1:0] q, input logic en = 1'b1);
  always_ff @(posedge clk) if (en) q <= d;
endmodule
module in_top;
  logic clk, en;
  logic [3:0] d;
  wire [3:0] q;
  logic [7:0] d8;
  wire [7:0] q8;
  in_child u_pos (clk, d, q, en);
  in_child u_named (.clk(clk), .d(d), .q(q), .en(en));
  in_child u_dot (.clk, .d, .q, .en);
  in_child u_star (.*);
  in_child u_mixed (.clk, .d(d), .*);
  in_child #(8) u_p1 (.clk(clk), .d(d8), .q(q8));
  in_child #(.W(8), .INIT(8'h5)) u_p2 (.clk, .d(d8), .q(q8), .en());
  in_child #(.W(8)) u_arr [1:0] (.clk(clk), .d({d8, d8}), .q(), .en(en));
  in_child u_default_en (.clk(clk), .d(d), .q());
  in_child u_a (clk, d, q, en), u_b (clk, d, , en);
endmodule
