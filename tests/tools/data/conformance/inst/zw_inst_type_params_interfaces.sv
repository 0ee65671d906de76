// Type parameters of an interface and a program overridden by position and by name, an
// interface array with a type override, a type parameter whose default names another,
// and a module whose port type comes from the interface's type through the port.
interface zw_i21_chan #(parameter type T = logic [7:0], parameter type Q = T [1:0]) (input logic clk);
  T data;
  Q pair;
endinterface
program zw_i21_prog #(parameter type E = int, parameter int N = 2) (input logic clk);
  E vals [N];
  initial @(posedge clk) vals[0] = E'(1);
endprogram
module zw_i21_user(zw_i21_chan c, output logic [$bits(c.data)-1:0] q);
  assign q = c.data;
endmodule
module zw_i21_top(input logic clk, output logic [15:0] q);
  typedef struct packed { logic [3:0] a; logic [11:0] b; } s_t;
  zw_i21_chan #(s_t) by_pos (clk);
  zw_i21_chan #(.T(logic [15:0]), .Q(logic [3:0])) by_name (clk);
  zw_i21_chan #(.T(byte)) arr [2] (clk);
  zw_i21_prog #(shortint, 4) pp (clk);
  zw_i21_prog #(.N(3)) pd (clk);
  zw_i21_user u (.c(by_name), .q(q));
endmodule
