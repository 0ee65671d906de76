// bind to a module (all its instances), to a list of instances of a module, to an interface,
// with parameters and .* connections, from inside a module and at compilation-unit scope.
interface in_bf_if (input logic clk); logic v; endinterface
module in_bf_chk #(parameter int N = 1) (input logic clk, input logic [N-1:0] d);
  always @(posedge clk) assert (d !== 'x);
endmodule
module in_bf_dut (input logic clk, input logic [3:0] d);
endmodule
module in_bf_top;
  logic clk;
  logic [3:0] d;
  in_bf_dut u1 (.clk, .d);
  in_bf_dut u2 (.clk, .d);
  in_bf_if bus (.clk);
  bind in_bf_dut: u1, u2 in_bf_chk #(.N(4)) chk_list (.*);
endmodule
bind in_bf_dut in_bf_chk #(4) chk_all (.clk(clk), .d(d));
bind in_bf_if in_bf_chk chk_if (.clk(clk), .d(v));
