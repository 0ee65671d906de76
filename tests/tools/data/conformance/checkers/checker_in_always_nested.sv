// A checker instantiated inside an always procedure (its clock inferred from the procedure),
// a checker declared inside a checker and instantiated there, and a checker in a package.
package ch_pkg;
  checker ch_pkg_onehot (logic [3:0] v, event e = $inferred_clock);
    a_oh : assert property (@e $onehot0(v));
  endchecker
endpackage
checker ch_outer (logic clk, logic a, logic b);
  checker ch_inner (logic x, logic y);
    a_xy : assert property (@(posedge clk) x |-> y);
  endchecker
  ch_inner i1 (a, b);
  ch_inner i2 (b, a);
endchecker
module ch_in_always (input logic clk, a, b, input logic [3:0] v);
  always @(posedge clk) begin
    ch_pkg::ch_pkg_onehot in_proc (v);
  end
  ch_outer o (clk, a, b);
endmodule
