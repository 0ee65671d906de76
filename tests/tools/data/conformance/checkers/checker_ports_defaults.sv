// Checker ports of sequence, property and untyped kinds with defaults, output ports, and nested checker instances.
checker ze_chk_req (sequence start, property resp, untyped en = 1'b1, input event ck = $inferred_clock,
                    output bit seen);
  always_ff @ck seen <= en;
  a_resp: assert property (@ck start |-> resp);
endchecker
checker ze_chk_pair (logic a, b, event ck);
  bit got;
  ze_chk_req inner (a, b, , ck, got);
  c_pair: cover property (@ck a ##1 b);
endchecker
module ze_chk_ports_top (input logic clk, req, ack);
  bit flag;
  ze_chk_req u1 (req ##1 ack, ##[0:2] ack, req, posedge clk, flag);
  ze_chk_pair u2 (req, ack, posedge clk);
endmodule
