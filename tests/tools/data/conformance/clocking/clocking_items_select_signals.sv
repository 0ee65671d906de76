// A clocking block in an interface whose own let, property and sequence select bits of its
// signals (bound to a concatenation, a slice and a plain vector), read from outside through the
// block by a program.
interface ck_sel_if (input logic clk);
  logic [3:0] a, b;
  clocking cb @(posedge clk);
    input ab = {a, b};
    input lo = a[1:0];
    input b;
    let hi = ab[7];
    property p_lo; lo[0] |=> b[3]; endproperty
    sequence s_b; b[0] ##1 ab[1]; endsequence
  endclocking
  a1 : assert property (@(cb) cb.p_lo);
endinterface
program ck_sel_prog (ck_sel_if i);
  initial begin
    @(i.cb);
    if (i.cb.hi) $display("%b", i.cb.ab[3:0]);
    wait (i.cb.s_b.triggered);
  end
endprogram
module ck_sel_top; logic clk; ck_sel_if i (clk); ck_sel_prog p (i); endmodule
