// A package holding a let, a sequence, a property and a checker, used from a module by
// import and by package scope: the let in a class constraint, a coverpoint guard and a
// procedural condition, the checker instantiated both ways.
package pkv_lib;
  let in_range(v, lo, hi) = v >= lo && v <= hi;
  sequence s_pulse(sig); sig ##1 !sig; endsequence
  property p_follow(a, b); a |=> b; endproperty
  checker pkv_chk(logic clk, logic x);
    a_x : assert property (@(posedge clk) s_pulse(x) |-> ##1 !x);
  endchecker
endpackage
module pkv_top (input logic clk, a, b, input logic [3:0] v);
  import pkv_lib::*;
  class pkv_item;
    rand bit [3:0] x;
    constraint c { in_range(x, 2, 9); }
  endclass
  covergroup cg @(posedge clk);
    coverpoint v iff (in_range(v, 1, 14));
  endgroup
  cg c = new;
  pkv_item it = new;
  a_f : assert property (@(posedge clk) pkv_lib::p_follow(a, b));
  c_p : cover property (@(posedge clk) s_pulse(a));
  pkv_chk u_chk (clk, a);
  pkv_lib::pkv_chk u_chk2 (clk, b);
  always_comb if (in_range(v, 0, 3)) $display("low");
endmodule
