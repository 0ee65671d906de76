// Clocking events in properties and sequences: a clocking block's name as the event, its
// event inferred from the default clocking, multiclocked sequences, and the default
// disable iff of the module applied to assertions without one of their own.
module k45_clocked_props (input logic clk, fclk, rst, req, ack, input logic [1:0] st);
  clocking sys_cb @(posedge clk);
    input req, ack;
  endclocking
  clocking fast_cb @(posedge fclk);
    input st;
  endclocking
  default clocking sys_cb;
  default disable iff (rst);

  sequence s_handshake;
    req ##[1:3] ack;
  endsequence
  property p_fast_after_req;
    @(sys_cb) req |=> @(fast_cb) st != 2'b00;
  endproperty
  property p_two_clocks(x, y);
    @(posedge clk) x ##1 @(posedge fclk) y;
  endproperty

  a_hs: assert property (s_handshake |-> ##1 !req);
  a_fast: assert property (p_fast_after_req);
  c_two: cover property (p_two_clocks(req, st[0]));
  a_clockvar: assert property (@(sys_cb) sys_cb.req |-> ##[0:2] sys_cb.ack);
  a_no_disable: assert property (disable iff (1'b0) @(fast_cb) fast_cb.st != 2'b11);
  always @(sys_cb) if (sys_cb.ack) assert (sys_cb.req || $past(sys_cb.req));
endmodule
