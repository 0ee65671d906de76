// A valid/ready handshake channel and a request/grant arbiter with their protocol checks:
// named sequences and properties with formals, local variables, clocks, disable iff,
// implications, repetitions, let declarations and the assertion statements.
module handshake_channel #(parameter int W = 8, parameter int MAX_WAIT = 16) (
    input  logic         clk,
    input  logic         rst_n,
    input  logic         valid,
    input  logic         ready,
    input  logic [W-1:0] data,
    output logic         busy
);
  assign busy = valid && !ready;

  let fire = valid && ready;
  let stalled(v, r) = v && !r;
  let in_range(x, int lo, hi) = x >= lo && x <= hi;

  // Once raised, valid stays up and data stays stable until the transfer.
  property valid_held;
    @(posedge clk) disable iff (!rst_n)
      stalled(valid, ready) |=> valid && $stable(data);
  endproperty

  // Every transfer is accepted within MAX_WAIT cycles.
  property accepted_in_time;
    @(posedge clk) disable iff (!rst_n)
      $rose(valid) |-> ##[0:MAX_WAIT] ready;
  endproperty

  // The data of a transfer, remembered in a local variable, shows up on the next valid cycle
  // only when nothing new was sent.
  sequence transfer(logic [W-1:0] d);
    valid && ready && data == d;
  endsequence

  property no_ready_without_valid;
    @(posedge clk) disable iff (!rst_n) ready && !valid |-> !fire;
  endproperty

  property data_in_range(lo, hi);
    @(posedge clk) disable iff (!rst_n) fire |-> in_range(data, lo, hi);
  endproperty

  a_valid_held:      assert property (valid_held) else $error("valid dropped or data changed while stalled");
  a_accepted:        assert property (accepted_in_time) else $error("transfer not accepted within %0d cycles", MAX_WAIT);
  a_no_ready:        assert property (no_ready_without_valid);
  a_range:           assert property (data_in_range(0, 2 ** W - 1));
  c_back_to_back:    cover property (@(posedge clk) fire [*3]);
  c_stall_then_fire: cover property (@(posedge clk) stalled(valid, ready) [*1:4] ##1 fire);
  m_reset_idle:      assume property (@(posedge clk) !rst_n |-> !valid);
endmodule

module arbiter_checks (
    input logic       clk,
    input logic       rst_n,
    input logic [1:0] req,
    input logic [1:0] gnt
);
  default clocking cb @(posedge clk); endclocking

  sequence granted(int i);
    req[i] ##[1:4] gnt[i];
  endsequence

  // A grant goes only to a requester, and to one at a time.
  property one_hot_grant;
    disable iff (!rst_n) $onehot0(gnt);
  endproperty

  property grant_follows_request(int i);
    disable iff (!rst_n) gnt[i] |-> req[i] or $past(req[i]);
  endproperty

  // A request is held until it is granted, then dropped within two cycles.
  property request_held(int i);
    disable iff (!rst_n) $rose(req[i]) |-> req[i] throughout (gnt[i] [->1]) ##[1:2] !req[i];
  endproperty

  // Fairness: a waiting requester is served before the other is served twice.
  property fair(int i, int j);
    int served;
    disable iff (!rst_n)
      (req[i] && !gnt[i], served = 0) ##1 (gnt[j], served++) [*0:1] |-> ##[0:8] gnt[i];
  endproperty

  property reset_clears;
    @(posedge clk) !rst_n |=> gnt == 2'b00;
  endproperty

  property eventually_granted(int i);
    disable iff (!rst_n) req[i] |-> s_eventually gnt[i];
  endproperty

  property mode_check(logic [1:0] mode);
    case (mode)
      2'b00: gnt == 2'b00;
      2'b01, 2'b10: $onehot(gnt) or gnt == 2'b00;
      default: 1'b1;
    endcase
  endproperty

  genvar k;
  for (k = 0; k < 2; k++) begin : per_requester
    a_follows: assert property (grant_follows_request(k));
    a_held:    assert property (request_held(k));
    c_granted: cover property (granted(k));
  end
  a_one_hot: assert property (one_hot_grant);
  a_fair01:  assert property (fair(0, 1));
  a_fair10:  assert property (fair(1, 0));
  a_reset:   assert property (reset_clears);
  a_live0:   assert property (eventually_granted(0));
  a_mode:    assert property (mode_check(req));
  a_until:   assert property (@(posedge clk) req[0] && !gnt[0] |-> req[0] until_with gnt[0]);
  a_nexttime: assert property (@(posedge clk) gnt[1] |-> nexttime !gnt[0]);
  r_stable:  restrict property (@(posedge clk) rst_n);
endmodule
