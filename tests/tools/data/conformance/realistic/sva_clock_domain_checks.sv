// Assertions for a design with two clock domains and a request/acknowledge crossing between
// them: helper lets kept in a package, sequences whose end points are used through .triggered
// and .matched, properties that change clock mid-way, a checker with free variables and a
// clocked block of its own, weak and strong sequences, the followed-by operators, synchronous
// aborts, assertion control from the test, expect in a task and a cover of a sequence.
package cdc_chk_pkg;
  let in_range(v, lo, hi) = (v >= lo) && (v <= hi);
  let one_or_none(v) = $onehot0(v);
  let gray_step(a, b) = $countones(a ^ b) <= 1;
endpackage

module cdc_chk_dut (
  input  logic       clk_a, clk_b, rst_n,
  input  logic       req_a,
  output logic       ack_b,
  output logic [3:0] gray_b
);
  logic [1:0] sync;
  logic [3:0] bin;
  always_ff @(posedge clk_b or negedge rst_n)
    if (!rst_n) begin
      sync <= '0;
      ack_b <= 1'b0;
      bin <= '0;
    end else begin
      sync <= {sync[0], req_a};
      ack_b <= sync[1];
      if (sync[1] && !ack_b) bin <= bin + 1'b1;
    end
  assign gray_b = bin ^ (bin >> 1);
endmodule

// A handshake checker usable in any module: the data it samples is a free variable, so a
// formal tool may pick any value, and its own clocked block remembers the last one.
checker cdc_chk_stable_pair (logic clk, logic rst_n, logic valid, logic [7:0] payload);
  rand const logic [7:0] pick;
  logic [7:0] last_seen;
  logic seen;
  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);

  always_ff @(posedge clk)
    if (!rst_n) seen <= 1'b0;
    else if (valid) begin
      seen <= 1'b1;
      last_seen <= payload;
    end

  sequence picked_value;
    valid && payload == pick;
  endsequence

  a_hold: assert property (valid && !seen |=> seen);
  c_pick: cover property (picked_value ##1 !valid [*1:$] ##1 picked_value);
  a_bound: assert property (valid |-> ##[0:8] !valid or seen);
endchecker

module cdc_chk_props (
  input logic       clk_a, clk_b, rst_n,
  input logic       req_a, ack_b,
  input logic [3:0] gray_b
);
  import cdc_chk_pkg::*;

  sequence req_rise;
    @(posedge clk_a) $rose(req_a);
  endsequence

  sequence ack_rise;
    @(posedge clk_b) $rose(ack_b);
  endsequence

  sequence ack_after(int unsigned lo, int unsigned hi);
    @(posedge clk_b) ##[lo:hi] $rose(ack_b);
  endsequence

  // The request is raised in one domain and seen acknowledged in the other.
  property p_cross;
    @(posedge clk_a) disable iff (!rst_n)
      $rose(req_a) |=> @(posedge clk_b) ##[1:4] ack_b;
  endproperty

  // A request lasts until its acknowledge, sampled on the request side.
  property p_hold;
    @(posedge clk_a) disable iff (!rst_n)
      req_a && !ack_b |=> req_a;
  endproperty

  property p_gray;
    @(posedge clk_b) disable iff (!rst_n) gray_step(gray_b, $past(gray_b));
  endproperty

  // Each acknowledge edge follows a request edge that was already seen in the other domain.
  property p_ack_has_req;
    @(posedge clk_b) $rose(ack_b) |-> req_rise.matched;
  endproperty

  property p_followed;
    @(posedge clk_a) disable iff (!rst_n)
      $fell(req_a) #-# (!req_a [*2]);
  endproperty

  property p_next_followed;
    @(posedge clk_a) disable iff (!rst_n)
      $rose(req_a) #=# strong(##[0:$] !req_a);
  endproperty

  property p_weak_tail;
    @(posedge clk_b) ack_b |-> weak(##[1:$] !ack_b);
  endproperty

  property p_abort_on_reset;
    @(posedge clk_a) sync_accept_on (!rst_n) req_a |-> s_eventually ack_b;
  endproperty

  property p_reject;
    @(posedge clk_b) sync_reject_on (req_a === 1'bx) ack_b |=> nexttime[2] in_range(gray_b, 0, 15);
  endproperty

  a_cross:    assert property (p_cross) else $error("ack missing after request");
  a_hold:     assert property (p_hold);
  a_gray:     assert property (p_gray);
  a_ack_req:  assert property (p_ack_has_req);
  a_follow:   assert property (p_followed);
  a_nfollow:  assert property (p_next_followed);
  a_weak:     assert property (p_weak_tail);
  a_abort:    assert property (p_abort_on_reset);
  a_reject:   assert property (p_reject);
  c_ack_win:  cover sequence (ack_after(1, 3));
  a_onehot:   assert property (@(posedge clk_b) one_or_none({ack_b, !ack_b && gray_b == 0}));

  // The end point of a sequence as an event and as a level in procedural code.
  always @(posedge clk_b)
    if (ack_rise.triggered) $display("%t: acknowledge", $time);

  initial begin
    wait (rst_n === 1'b1);
    @(req_rise);
    $display("%t: first request", $time);
  end

  always_comb begin
    a_no_x: assert final (!$isunknown({req_a, ack_b}) || !rst_n);
    a_zero: assert #0 (rst_n || gray_b == 0);
  end

  cdc_chk_stable_pair u_pair (.clk(clk_b), .rst_n, .valid(ack_b), .payload({4'h0, gray_b}));
endmodule

bind cdc_chk_dut cdc_chk_props u_props (.*);

module sva_clock_domain_checks;
  logic clk_a = 0, clk_b = 0, rst_n = 0, req_a = 0;
  logic ack_b;
  logic [3:0] gray_b;

  always #5 clk_a = ~clk_a;
  always #7 clk_b = ~clk_b;

  cdc_chk_dut dut (.*);

  // The environment is steady while reset is held, so the formal tools may assume it.
  r_reset: restrict property (@(posedge clk_a) !rst_n |-> !req_a);

  task automatic request_and_wait();
    @(posedge clk_a) req_a <= 1'b1;
    expect (@(posedge clk_b) ##[1:6] ack_b)
      $display("%t: acknowledged", $time);
    else
      $error("no acknowledge");
    @(posedge clk_a) req_a <= 1'b0;
  endtask

  initial begin
    $assertoff(0, dut.u_props.a_follow);
    repeat (3) @(posedge clk_a);
    rst_n = 1;
    $asserton(0, dut.u_props.a_follow);
    repeat (4) request_and_wait();
    $assertkill;
    $assertcontrol(3, 1, 7, 0);
    #100 $finish;
  end
endmodule
