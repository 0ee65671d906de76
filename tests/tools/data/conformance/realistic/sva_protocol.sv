// A protocol checker of the kind verification IP ships: named sequences with arguments and
// local variables, the sequence and property operators, recursive properties, global and
// default clocking, assumptions for formal tools and coverage of the interesting paths.
module rl_handshake_checker #(parameter int MAX_WAIT = 8, parameter bit STRICT = 1) (
  input logic       clk,
  input logic       rst_n,
  input logic       req,
  input logic       ack,
  input logic       err,
  input logic [7:0] tag,
  input logic [7:0] rtag,
  input logic       flush
);
  default clocking cb @(posedge clk); endclocking
  default disable iff (!rst_n);

  global clocking gclk @(posedge clk); endclocking

  sequence s_req_start;
    $rose(req);
  endsequence

  sequence s_ack_within(int n);
    ##[1:n] ack;
  endsequence

  sequence s_tagged(t);
    req && tag == t;
  endsequence

  sequence s_response;
    logic [7:0] t;
    (s_req_start, t = tag) ##1 (!ack [*0:$]) ##1 (ack && rtag == t);
  endsequence

  property p_req_held;
    req && !ack |=> req;
  endproperty

  property p_ack_in_time;
    s_req_start |-> s_ack_within(MAX_WAIT);
  endproperty

  property p_no_ack_without_req;
    ack |-> $past(req) || req;
  endproperty

  property p_tag_stable;
    logic [7:0] t;
    (req && !ack, t = tag) |=> tag == t;
  endproperty

  property p_eventually_idle;
    s_eventually (!req);
  endproperty

  property p_err_ends(int n);
    err |-> (err [*1:$] ##1 !err) or (##[0:n] flush);
  endproperty

  // One token passes each cycle until a flush.
  property p_token_ring(x);
    x |=> (!x until_with flush) or p_token_ring(x);
  endproperty

  property p_mode;
    if (STRICT) (req |-> !err) else (req |-> ##[0:2] !err);
  endproperty

  property p_case_tag;
    case (tag[1:0])
      2'b00: req |-> ##1 ack;
      2'b11: req |-> ##[1:3] ack;
      default: 1;
    endcase
  endproperty

  a_req_held:       assert property (p_req_held) else $error("req dropped before ack");
  a_ack_in_time:    assert property (p_ack_in_time);
  a_no_stray_ack:   assert property (p_no_ack_without_req);
  a_tag_stable:     assert property (p_tag_stable);
  a_err_ends:       assert property (p_err_ends(4));
  a_mode:           assert property (p_mode);
  a_case:           assert property (p_case_tag);
  a_response:       assert property (s_req_start |-> s_response.triggered or ##[1:$] s_response.triggered);
  m_req_known:      assume property (!$isunknown(req));
  m_no_err_flush:   assume property (not (err && flush));
  r_reset_once:     restrict property (@(posedge clk) $fell(rst_n) |=> $stable(rst_n) [*2]);

  a_within:  assert property (s_req_start |-> (ack [->1]) within (req [*1:$] ##1 !req));
  a_intersect: assert property (s_req_start |-> (##[1:4] ack) intersect (req [*2:5]));
  a_throughout: assert property ($rose(req) |-> !flush throughout (##[1:MAX_WAIT] ack));
  a_first: assert property (req |-> first_match(##[0:3] ack ##1 !ack));
  a_nonconsec: assert property ($rose(err) |-> ##1 ack [=2] ##1 !err);
  a_goto_range: assert property (req |-> ack [->1:3] ##1 1'b1);
  a_nexttime: assert property (flush |-> nexttime !req);
  a_strong: assert property (req |-> strong(##[1:$] ack));
  a_weak: assert property (req |-> weak(##[1:$] ack));
  a_accept: assert property (accept_on (flush) req |=> ack);
  a_reject: assert property (sync_reject_on (err) req |-> ##[1:2] ack);
  a_implies: assert property ((req && ack) implies (##1 !ack));
  a_iff: assert property ((req && ack) iff (req && ack));
  a_past: assert property (ack |-> $past(req, 1, 1'b1) || $past(req, 2));
  a_changed: assert property ($changed(tag) |-> !ack);
  a_gclk: assert property (@(posedge clk) $changed_gclk(req) |-> $past(!ack));

  c_back_to_back: cover property (s_tagged(8'h01) ##1 s_tagged(8'h02));
  c_long_wait:    cover property ($rose(req) ##[MAX_WAIT-1:MAX_WAIT] ack);
  c_seq:          cover sequence (req ##1 ack ##1 !req);
  c_err:          cover property (err [*3]);

  always @(posedge clk) begin
    if (rst_n && ack) begin
      a_ack_tag: assert (rtag !== 8'hxx) else $warning("ack with unknown tag");
      a_deferred: assert #0 (!(ack && flush));
      a_final: assert final (!(err && ack));
    end
  end

  initial begin
    wait (rst_n);
    expect (@(posedge clk) ##[1:100] req) else $info("no request seen");
  end
endmodule

module rl_handshake_dut (input logic clk, rst_n, output logic req, output logic [7:0] tag, input logic ack);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin req <= 0; tag <= 0; end
    else if (!req) begin req <= 1; tag <= tag + 1; end
    else if (ack) req <= 0;
endmodule

module rl_handshake_tb;
  logic clk = 0, rst_n = 0, req, ack = 0;
  logic [7:0] tag;
  always #5 clk = ~clk;
  rl_handshake_dut dut (.*);
  bind rl_handshake_dut rl_handshake_checker #(.MAX_WAIT(4)) chk (.clk, .rst_n, .req, .ack, .err(1'b0), .tag,
                                                                 .rtag(tag), .flush(1'b0));
  always @(posedge clk) ack <= req && !ack;
  initial #20 rst_n = 1;
endmodule
