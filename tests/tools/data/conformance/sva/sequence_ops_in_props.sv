// Sequence intersect with repetition, disjunction of sequences as an antecedent, if without else in a property, and $onehot in a property.
module sv_seq_in_props (input logic clk, a, b, c, input logic [1:0] s);
  default clocking @(posedge clk); endclocking
  assert property (a ##1 b intersect a [*2]);
  assert property ((a or b) |=> c);
  assert property (if (a) b);
  assert property ($onehot({a, b}) || $isunknown(a));
  assert property (s inside {0, 1});
  assert property (a |-> ##1 $past(a, 1) == 1);
  assert property (a) $display("ok"); else $error("bad");
endmodule
