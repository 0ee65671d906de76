// Default actuals of sequence, property and checker formals written with sequence operators
// (repetitions, and, intersect, first_match, goto repetition) and with property operators
// (implication, until, not, always, strong, abort and clocked properties), used by instances
// that leave the formals out.
module sa_formal_defaults (input logic clk, a, b, c);
  default clocking dc @(posedge clk); endclocking
  sequence s_rep(x = b [*2]); a ##1 x; endsequence
  sequence s_and(sequence x = b and c); a ##1 x; endsequence
  sequence s_int(x = (b ##1 c) intersect c [*2]); x; endsequence
  sequence s_first(x = first_match(b ##[1:2] c)); a ##1 x; endsequence
  sequence s_goto(x = c [->1]); a ##1 x; endsequence
  property p_impl(property r = b |-> c); a |-> r; endproperty
  property p_until(r = b until c); a |-> r; endproperty
  property p_not(property r = not b); a |-> r; endproperty
  property p_always(property r = always [0:2] b); a |-> r; endproperty
  property p_strong(property r = strong(b ##1 c)); a |-> r; endproperty
  property p_abort(property r = accept_on (c) b); a |=> r; endproperty
  property p_clocked(property r = @(negedge clk) b); a |-> r; endproperty
  checker ch_defaults (sequence trig = a ##1 b, property ok = b |=> c);
    a_chk : assert property (@(posedge clk) trig |-> ok);
  endchecker
  c_rep : cover property (s_rep());
  c_and : cover property (s_and());
  c_int : cover property (s_int());
  c_first : cover property (s_first());
  c_goto : cover property (s_goto());
  a_impl : assert property (p_impl());
  a_until : assert property (p_until());
  a_not : assert property (p_not());
  a_always : assert property (p_always());
  a_strong : assert property (p_strong());
  a_abort : assert property (p_abort());
  a_clocked : assert property (p_clocked());
  ch_defaults u_chk ();
endmodule
