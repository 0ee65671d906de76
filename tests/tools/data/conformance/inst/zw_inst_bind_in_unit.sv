// bind written inside a module: to the unit of an instance of it, with .* and named
// connections, binding an interface that names the target's signals and a checker.
module zw_i8_core(input logic clk, rst, input logic [7:0] a, output logic [7:0] y);
  logic [7:0] acc;
  always_ff @(posedge clk) acc <= rst ? '0 : acc + a;
  assign y = acc;
endmodule
interface zw_i8_tap(input logic clk, input logic [7:0] acc);
  logic [7:0] last;
  always_ff @(posedge clk) last <= acc;
endinterface
checker zw_i8_chk(logic clk, logic rst, logic [7:0] v);
  a_stable: assert property (@(posedge clk) rst |=> v == '0);
endchecker
module zw_i8_top(input logic clk, rst, input logic [7:0] a, output logic [7:0] y);
  zw_i8_core core (.*);
  bind zw_i8_core zw_i8_tap tap (.clk, .acc);
  bind zw_i8_core zw_i8_chk chk (.clk(clk), .rst(rst), .v(acc));
endmodule
