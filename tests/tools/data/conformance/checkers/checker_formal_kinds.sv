// Checker formals of kinds sequence, property, event, untyped and typed with defaults, an
// output formal, and instances binding them positionally and by name.
checker ch_formal_kinds (sequence trig, property obligation, event clk_ev = $inferred_clock,
                         untyped lim = 4, logic [3:0] code = 4'h0, output bit fired);
  default clocking @clk_ev; endclocking
  a_ob : assert property (trig |-> obligation);
  c_tr : cover property (trig ##[0:lim] code != 0);
  always_ff @clk_ev if (trig.triggered) fired <= 1'b1;
endchecker
module ch_formal_kinds_top (input logic clk, a, b, input logic [3:0] k);
  bit f1, f2;
  default clocking @(posedge clk); endclocking
  ch_formal_kinds u1 (a ##1 b, b [*2], , 3, k, f1);
  ch_formal_kinds u2 (.trig(a), .obligation(##1 b), .clk_ev(posedge clk), .fired(f2));
endmodule
