module assertion_kinds_m(input clk, rst, req, ack, input [3:0] cnt);
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  property handshake(int max = 3); req |-> ##[1:max] ack; endproperty
  sequence bus_seq(local input int lv); (req, lv = cnt) ##1 ack && cnt == lv; endsequence
  sequence s_ended; req ##1 ack; endsequence
  a1: assert property (handshake(4));
  a2: assert property (req |-> s_ended.triggered);
  a3: assert property (@(negedge clk) disable iff (!rst) req |=> ##1 ack);
  a4: assert property (req ##1 ack |-> cnt > 0) else $error("bad %0d", cnt);
  a5: assert property ($rose(req) |-> $past(cnt) != cnt || $stable(ack));
  a6: cover property (bus_seq(0));
  a7: assert property (req |-> (cnt == 0) [*3] ##0 ack);
  a8: assert property (req |-> ack [*0:$] ##1 !ack);
  a9: assert property (req |-> first_match(##[1:3] ack));
  b1: assert property (disable iff (cnt == 5) req |-> ack);
  always @(posedge clk) if (req) assert property (ack);
  always_comb begin c1: assert #0 (cnt < 10); c2: cover final (cnt == 9); end
  initial begin $assertoff(0, a1); $asserton; $assertkill; end
  let gated(x) = x && !rst;
  a10: assert property (gated(req) |-> ack);
  sequence sq_args(sequence s, property p = 1); s; endsequence
  a11: assert property (sq_args(req ##1 ack));
  property pimp; req |-> ack; endproperty
  a12: assert property (not pimp);
  a13: assert property (req |-> ##1 ack or ##2 ack);
  a14: assert property ($countones(cnt) <= 1 && $onehot0(cnt));
  a15: assert property (##1 $changed(cnt) |-> $fell(ack, @(posedge clk)));
endmodule
