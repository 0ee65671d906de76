// A user net type from a package, an interconnect on a port, an alias of two nets, a checker
// declared and instantiated in a module, lets with arguments and defaults, a program with final.
package z5_np; nettype logic [3:0] z5_n4_t; endpackage
module z5_leaf (input wire [3:0] x); endmodule
module z5_decl_items;
  import z5_np::*;
  z5_n4_t a;
  interconnect ic;
  wire [3:0] w1, w2;
  alias w1 = w2;
  z5_leaf u (.x(ic));
  checker z5_chk (logic clk, logic v);
    a1: assert property (@(posedge clk) v);
  endchecker
  logic clk, v;
  z5_chk c1 (clk, v);
  let mx(x, y) = x > y ? x : y;
  let inc(x, step = 1) = x + step;
  int r = mx(3, inc(1));
endmodule
program automatic z5_prg;
  initial $display("p");
  final $display("done");
endprogram
