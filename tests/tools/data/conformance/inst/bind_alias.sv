module ib_target (input logic clk, input logic [3:0] d, output logic [3:0] q);
  always_ff @(posedge clk) q <= d;
endmodule
module ib_checker (input logic clk, input logic [3:0] d, q);
  a_follow: assert property (@(posedge clk) q == $past(d) || $isunknown($past(d)));
endmodule
module ib_top (input logic clk, input logic [3:0] d, output logic [3:0] q);
  ib_target u (.*);
  bind ib_target ib_checker chk (.clk(clk), .d(d), .q(q));
  bind ib_top.u ib_checker chk2 (.*);
  wire [3:0] w1, w2;
  alias w1 = w2;
endmodule
