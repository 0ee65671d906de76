// An interface with an assertion bound into every instance of a module and into one
// instance by path with .*, and a virtual interface set to a bound instance.
interface k45bi_mon (input logic clk, input logic [7:0] d);
  logic [7:0] last;
  always @(posedge clk) last <= d;
  a_chg: assert property (@(posedge clk) d != last || d == 0);
endinterface
module k45bi_dut (input logic clk, input logic [7:0] d, output logic [7:0] q);
  always_ff @(posedge clk) q <= d;
endmodule
bind k45bi_dut k45bi_mon u_mon (.clk(clk), .d(q));
bind k45bi_dut : k45bi_top.u1 k45bi_mon u_mon_in (.*);
module k45bi_top (input logic clk, input logic [7:0] a);
  logic [7:0] q0, q1;
  k45bi_dut u0 (.clk, .d(a), .q(q0));
  k45bi_dut u1 (.clk, .d(q0), .q(q1));
  virtual k45bi_mon vm;
  initial vm = u0.u_mon;
endmodule
