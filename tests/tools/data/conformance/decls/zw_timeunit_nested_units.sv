// Modules nested in a module, each with its own timeunit or taking the outer one, an
// interface with alias and a nettype of its own, and names of the nested units'
// instances from the outer module.
module zw_t3_outer;
  timeunit 1ns;
  timeprecision 1ps;
  module zw_t3_fast;
    timeunit 10ps;
    logic f;
    initial #3 f = 1'b1;
  endmodule
  module zw_t3_plain;
    logic p;
    initial #1.5 p = 1'b0;
  endmodule
  zw_t3_fast fi ();
  zw_t3_plain pi ();
  initial #5 $display("%b %b", fi.f, pi.p);
endmodule
interface zw_t3_if;
  nettype logic [1:0] pair_t;
  pair_t x, y;
  wire [1:0] w1, w2;
  alias w1 = w2;
endinterface
