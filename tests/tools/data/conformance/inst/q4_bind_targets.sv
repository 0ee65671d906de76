// Binds of every target form: a module name with one and with several instance paths, an
// instance path alone, an interface as target, and bound module, interface and checker
// instances (with parameter values and several instances in one bind).
module q4_bt_dut (input logic clk, input logic [3:0] d);
endmodule
interface q4_bt_ifc (input logic clk);
  logic v;
endinterface
module q4_bt_mon #(parameter int W = 1) (input logic clk, input logic [W-1:0] d);
endmodule
interface q4_bt_probe (input logic c);
endinterface
checker q4_bt_chk (logic c, logic [3:0] d);
  a1: assert property (@(posedge c) d != 4'hF);
endchecker
module q4_bt_top;
  logic clk;
  logic [3:0] d;
  q4_bt_dut u1 (.clk, .d);
  q4_bt_dut u2 (.clk, .d);
  q4_bt_ifc u_i (.clk);
endmodule
bind q4_bt_dut : u1, u2 q4_bt_mon #(.W(4)) m1 (.clk, .d), m2 (.clk(clk), .d(d));
bind q4_bt_dut : u1 q4_bt_probe p1 (.c(clk));
bind q4_bt_top.u2 q4_bt_chk c1 (clk, d);
bind q4_bt_dut q4_bt_mon #(4) m3 (clk, d);
bind q4_bt_ifc q4_bt_probe p2 (.c(clk));
