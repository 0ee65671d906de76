// Units nested in a module and instantiated above their declarations: a module by named and
// positional connections, an interface with its modport passed to a nested module, a
// program, and a sequence with typed formals used before it is declared.
module zw_i23_top(input logic clk, input logic [3:0] a, output logic [3:0] y, z);
  zw_i23_inner n (.i(a), .o(y));
  zw_i23_inner n2 (a, z);
  zw_i23_if bus (.clk(clk));
  zw_i23_user u (.p(bus.mp));
  zw_i23_prog pg (.clk(clk));
  a1: assert property (@(posedge clk) s_n(a, 2));
  module zw_i23_inner(input logic [3:0] i, output logic [3:0] o);
    assign o = ~i;
  endmodule
  interface zw_i23_if(input logic clk);
    logic [3:0] d;
    modport mp(output d);
  endinterface
  module zw_i23_user(zw_i23_if.mp p);
    assign p.d = 4'h1;
  endmodule
  program zw_i23_prog(input logic clk);
    initial @(posedge clk) $display("p");
  endprogram
  sequence s_n(logic [3:0] v, int n); v == n ##1 v != n; endsequence
endmodule
