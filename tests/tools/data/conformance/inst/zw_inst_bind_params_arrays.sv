// bind with parameter values by position and naming a parameter of the target, an array
// of bound instances, a bound module that is itself the target of a bind, and connections
// that name the target's ports by .name.
module zw_i15_dut #(parameter int W = 8) (input logic clk, input logic [W-1:0] q);
endmodule
module zw_i15_mon #(parameter int W = 1, parameter bit STRICT = 0) (input logic clk, input logic [W-1:0] q);
endmodule
module zw_i15_count(input logic clk);
  int n;
  always @(posedge clk) n++;
endmodule
module zw_i15_top(input logic clk, input logic [15:0] a);
  zw_i15_dut #(.W(16)) d (.clk(clk), .q(a));
endmodule
bind zw_i15_dut zw_i15_mon #(W, 1) mon (.clk, .q);
bind zw_i15_dut zw_i15_count counters [1:0] (.clk(clk));
bind zw_i15_mon zw_i15_count inner (.clk);
