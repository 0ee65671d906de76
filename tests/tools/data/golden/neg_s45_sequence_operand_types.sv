// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage
// The operands of a concurrent assertion are sampled: an event, a chandle or a class handle
// cannot stand in a sequence or property expression, whether written in the assertion or in
// a property it names. Integral, real and string operands are fine from 1800-2012 on, as the
// first module shows, and so is the triggered state of an event.
module s45_sequence_operands_clean(input logic clk, input logic [3:0] a);
  real level;
  string tag;
  event started;
  property p_level; @(posedge clk) level > 0.5 |-> a != 0; endproperty
  a_level: assert property (p_level);
  a_tag: assert property (@(posedge clk) tag != "" |=> a == 4'h1);
  a_started: assert property (@(posedge clk) started.triggered |-> a != 0);
endmodule
module s45_sequence_event_operand(input logic clk);
  event done;
  a_done: assert property (@(posedge clk) done || clk);
endmodule
module s45_sequence_chandle_operand(input logic clk);
  chandle ctx;
  a_ctx: assert property (@(posedge clk) ctx != null);
endmodule
class s45_item_c; int value; endclass
module s45_property_class_operand(input logic clk);
  s45_item_c item;
  property p_item; @(posedge clk) item != null; endproperty
  a_item: assert property (p_item);
endmodule
