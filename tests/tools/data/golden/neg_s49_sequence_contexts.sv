// A sequence of its own (a ##n b, a clocked sequence, a sequence with match items) stands
// only where a sequence or property is expected: in a concurrent assertion, a sequence or
// property body, a sequence, property or checker actual (also of an instance outside an
// assertion), a formal's default, a clocking block. A deferred immediate assertion and a
// function argument take none.
checker s49_seq_check(sequence s, logic clk); assert property (@(posedge clk) s); endchecker
module s49_sequence_contexts_clean(input logic clk, a, b);
  sequence s(x, y = a ##1 b); x ##1 y; endsequence
  sequence m; int v; (a, v = 1) ##1 (b, $display("%0d", v)); endsequence
  property p; @(posedge clk) a |-> s(a ##2 b); endproperty
  assert property (p);
  assert property (@(posedge clk) a ##[1:2] b);
  cover sequence (@(posedge clk) (a, $display("a")) ##1 b);
  clocking cb @(posedge clk); property q; a ##1 b; endproperty endclocking
  s49_seq_check c1(a ##1 b, clk);
  always_comb assert final (a || b);
  task automatic t(); expect (@(posedge clk) a ##1 b); endtask
  sequence e(event ev, sequence q); @(ev) q; endsequence
  cover property (@(posedge clk) e(posedge clk, a ##1 b).triggered);
  initial wait (s(a ##1 b, b).triggered);
  always @(s(a ##1 b, b)) ;
endmodule
module neg_s49_sequence_contexts(input logic clk, a, b);
  function automatic bit f(bit x); return x; endfunction
  always_comb assert final (a ##1 b);
  always_comb assume final (@(posedge clk) a);
  always_comb cover final ((a, $display("a")));
  logic w;
  assign w = f(a ##1 b);
  initial w = f(@(posedge clk) a);
endmodule
