// A checker with formals of sequence, property and event types, a default, and an instance in a module.
checker ck_req_ack (sequence req, property ok, event clk_e = $inferred_clock, untyped limit = 4);
  default clocking @clk_e; endclocking
  a_ok: assert property (req |-> ok);
  c_lim: cover property (req ##[1:limit] 1'b1);
endchecker
module ck_basic_top (input logic clk, r, a);
  ck_req_ack u (r, ##1 a, posedge clk);
  ck_req_ack v (.req(r ##1 r), .ok(a), .clk_e(negedge clk), .limit(2));
endmodule
