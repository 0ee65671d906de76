// Properties and sequences declared in an interface, used from a module through the interface port, and assertions inside the interface.
interface ze_hs_if (input logic clk);
  logic req, ack;
  sequence s_req_ack; req ##[1:3] ack; endsequence
  property p_no_ack_without_req; @(posedge clk) ack |-> $past(req); endproperty
  a_local: assert property (p_no_ack_without_req);
  modport mon (input req, ack, clk);
endinterface
module ze_hs_mon (ze_hs_if.mon bus);
  a_port: assert property (@(posedge bus.clk) bus.req |-> ##[1:3] bus.ack);
  c_port: cover property (@(posedge bus.clk) bus.req ##1 !bus.req);
endmodule
module ze_hs_top;
  logic clk = 0;
  ze_hs_if hs (clk);
  ze_hs_mon m (hs.mon);
  a_top: assert property (@(posedge clk) hs.s_req_ack |-> 1);
  a_prop: assert property (hs.p_no_ack_without_req);
endmodule
