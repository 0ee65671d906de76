// The method triggered stands on a sequence or an event: a named sequence, a sequence-typed
// formal, an event variable, an element of an event array or an event reached through a
// handle. Applied to a value of another type it is refused, as is the bare name without
// parentheses. The first module keeps to the rules and stays silent.
class holder_c; event done; endclass
module s46_triggered_clean(input logic clk, input logic a, input logic b);
  sequence s_ab; @(posedge clk) a ##1 b; endsequence
  property p_wrap(sequence q); @(posedge clk) q.triggered; endproperty
  assert property (p_wrap(s_ab));
  event ev;
  event evs [2];
  holder_c h = new;
  bit seen;
  initial seen = s_ab.triggered;
  initial seen = ev.triggered;
  initial seen = evs[1].triggered;
  initial seen = h.done.triggered;
  initial seen = ev.triggered();
  initial wait (s_ab.triggered);
endmodule
module s46_triggered_on_int;
  int v; bit seen;
  initial seen = v.triggered();
endmodule
module s46_triggered_on_vector_bare;
  logic [3:0] v; bit seen;
  initial seen = v.triggered;
endmodule
module s46_triggered_on_class_handle;
  holder_c h = new; bit seen;
  initial seen = h.triggered();
endmodule
module s46_triggered_on_string;
  string s; bit seen;
  always @(s) seen = s.triggered();
endmodule
