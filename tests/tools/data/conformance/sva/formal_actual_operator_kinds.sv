// Actuals of property, sequence and checker formals written with property operators
// (implication, not, always, until, strong, abort), sequence operators (repetition, and,
// first_match, intersect), property and sequence instances, positional and named, and a
// default naming an earlier formal.
module sa_actual_kinds (input logic clk, a, b, c, input logic [3:0] v);
  default clocking @(posedge clk); endclocking
  property p_r(property r); a |-> r; endproperty
  sequence s_x(x); a ##1 x; endsequence
  property p_xy(x, y); x |-> y; endproperty
  property p_q; b |-> c; endproperty
  sequence s_pair(x, y); x ##1 y; endsequence
  sequence s_chain; s_pair(a, b) ##1 s_pair(.x(b), .y(c)); endsequence
  property p_dflt(sequence q = a ##1 b, property r = q |-> c); r; endproperty
  checker ch_act (property r, sequence q);
    a_ch : assert property (q |-> r);
  endchecker
  a_impl : assert property (p_r(b |=> c));
  a_not : assert property (p_r(not b));
  a_alw : assert property (p_r(always b));
  a_unt : assert property (p_r(b until c));
  a_inst : assert property (p_r(p_q));
  c_rep : cover property (s_x(b [*2]));
  c_and : cover property (s_x(b and c));
  c_fm : cover property (s_x(first_match(b ##1 c)));
  c_int : cover property (s_x(b intersect c));
  a_str : assert property (p_xy(a ##1 b, strong(c)));
  a_abt : assert property (p_xy(.x(a), .y(accept_on (b) c)));
  c_chain : cover property (s_chain);
  a_dflt : assert property (p_dflt());
  ch_act u_pos (b |=> c, a ##1 b);
  ch_act u_named (.r(not b), .q(a [*2]));
endmodule
