// A checker instanced inside an always block, taking its clock from the procedure, and a checker in a package.
package ck_pkg;
  checker ck_onehot (logic [3:0] v, event e = $inferred_clock);
    a_one: assert property (@e $onehot0(v));
  endchecker
endpackage
module ck_proc_top (input logic clk, input logic [3:0] v);
  import ck_pkg::*;
  always @(posedge clk) begin
    ck_onehot inline_check (v);
  end
  ck_pkg::ck_onehot outer (v, posedge clk);
endmodule
