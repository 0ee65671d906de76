// let declarations in a package used in a module's assertion, a continuous assignment and a
// class constraint, one with a typed formal and a default.
package r44_lt_pkg;
  let in_win(x, lo = 0, hi = 15) = x >= lo && x <= hi;
  let pack2(logic [3:0] a, logic [3:0] b) = {a, b};
  class r44_lt_item;
    rand bit [7:0] v;
    constraint c_win { in_win(v, 2, 9); }
  endclass
endpackage
module r44_lt_top (input logic clk, input logic [3:0] a, b, output logic [7:0] y);
  import r44_lt_pkg::*;
  assign y = pack2(a, b);
  a_win: assert property (@(posedge clk) in_win(a) |-> in_win(.x(b), .hi(12)));
  always_comb if (!in_win(y, 1, 200)) ;
endmodule
