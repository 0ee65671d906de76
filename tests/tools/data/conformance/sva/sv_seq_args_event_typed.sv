// Sequence formals typed event, sequence and property (untyped beside them), an event
// actual given as an edge expression and as a named event, and a sequence actual passed on.
module sv_saet_top (input logic clk, a, b);
  event tick;
  always @(posedge clk) -> tick;
  sequence s_base; a ##1 b; endsequence
  sequence s_on(event ev, sequence body, untyped guard = 1'b1);
    @(ev) guard ##0 body;
  endsequence
  property p_on(event ev, property inner);
    @(ev) a |-> inner;
  endproperty
  c_edge : cover property (s_on(posedge clk, s_base));
  c_named : cover property (s_on(tick, s_base, a));
  a_prop : assert property (p_on(negedge clk, b ##1 a));
endmodule
