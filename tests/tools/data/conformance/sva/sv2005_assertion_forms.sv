// mode: sv2005
// Assertions of the 2005 dialect: sequence ended in a property, $past with a gating
// expression, immediate assertions with actions, cover property, property formals without
// types, sequences with local variables, and a named clocking block's event as a clock.
module sa_sv2005_forms (input logic clk, rst, req, gnt, input logic [3:0] tag);
  clocking cb @(posedge clk); endclocking
  sequence s_req; @(posedge clk) req ##[1:3] gnt; endsequence
  sequence s_tag_echo;
    logic [3:0] t;
    (req, t = tag) ##1 gnt && tag == t;
  endsequence
  property p_after(x, y); @(posedge clk) disable iff (rst) x |=> y; endproperty
  a_ended : assert property (@(posedge clk) s_req.ended |-> !req);
  a_after : assert property (p_after(req, gnt || req));
  a_echo : assert property (@(posedge clk) s_tag_echo);
  a_past : assert property (@(cb) gnt |-> $past(req, 2, !rst));
  c_req : cover property (@(posedge clk) req ##1 req);
  always @(posedge clk) begin
    assert (!(req && rst)) else $error("request in reset");
    assume (tag != 4'hf);
  end
endmodule
