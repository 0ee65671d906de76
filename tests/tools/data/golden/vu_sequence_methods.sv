// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage
// Sequence methods: 'ended' and 'matched' are not allowed in a 'disable iff' condition
// ('triggered' is), and no method in the argument of a sampled-value function; a call of
// the sequence as prefix is checked like its name.
module seq_methods(input clk, a, b);
  sequence s; a ##1 b; endsequence
  sequence sa(x); x ##1 b; endsequence
  a_ended: assert property (@(posedge clk) disable iff (s.ended) a |-> b);
  a_matched: assert property (@(posedge clk) disable iff (a && sa(a).matched) a |-> b);
  a_trig: assert property (@(posedge clk) disable iff (s.triggered) a |-> b);
  a_past: assert property (@(posedge clk) $past(s.triggered) |-> b);
  a_rose: assert property (@(posedge clk) $rose(sa(b).triggered, @(posedge clk)) |-> b);
  a_plain: assert property (@(posedge clk) s.triggered |-> b);
endmodule
