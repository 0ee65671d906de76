// Assertions for a split-transaction memory port: sequences with typed and untyped arguments
// and local variables, the composition operators, repetition of every kind, sampled value
// functions with and without explicit clocks, default clocking and disabling, deferred and
// procedural assertions, expect in a task, restrictions for formal tools, and checkers with
// free variables, their own clocking and instances inside procedures.
module rl_sd_port_checks #(parameter int IDW = 4, parameter int MAXLAT = 12) (
  input logic           clk,
  input logic           fast_clk,
  input logic           rst_n,
  input logic           req,
  input logic           gnt,
  input logic [IDW-1:0] req_id,
  input logic           rsp,
  input logic [IDW-1:0] rsp_id,
  input logic           err,
  input logic [31:0]    data,
  input logic           flush,
  input logic [1:0]     mode
);
  default clocking cb @(posedge clk);
  endclocking
  default disable iff (!rst_n);

  let in_burst(m) = m inside {2'b10, 2'b11};
  let id_match(a, b) = a == b;

  sequence s_req_gnt(max_wait = 4);
    req ##[0:max_wait] gnt;
  endsequence

  // The response carries the id the request had, caught in a local variable.
  sequence s_txn(logic [IDW-1:0] id_in, int lat);
    logic [IDW-1:0] id;
    int n;
    (req && gnt, id = req_id, n = 0) ##1 (!rsp, n++) [* 0:$] ##1 (rsp && id_match(rsp_id, id) && n <= lat);
  endsequence

  sequence s_pulse(untyped sig, width);
    $rose(sig) ##0 sig [* width] ##1 !sig;
  endsequence

  sequence s_flush_window;
    flush ##1 !req [* 2:4];
  endsequence

  sequence s_err_seen(event ck);
    @(ck) err;
  endsequence

  property p_grant_bounded;
    req && !gnt |-> s_req_gnt(MAXLAT / 2);
  endproperty

  property p_txn_completes(int lat = MAXLAT);
    logic [IDW-1:0] tag;
    (req && gnt, tag = req_id) |=> s_eventually (rsp && rsp_id == tag);
  endproperty

  property p_stable_while_waiting(sig);
    req && !gnt |=> $stable(sig) || gnt;
  endproperty

  property p_mode(m);
    case (m)
      2'b00: req |-> !flush;
      2'b01: gnt |=> ##[1:3] rsp;
      default: if (in_burst(m)) (req [-> 2] |-> ##[1:$] rsp) else 1;
    endcase
  endproperty

  property p_no_req_during_flush;
    @(posedge clk) disable iff (!rst_n || err) s_flush_window |-> !gnt throughout (##[0:2] !req);
  endproperty

  property p_until_forms;
    req |-> (req until_with gnt) and (gnt implies nexttime !gnt) and (err iff err);
  endproperty

  property p_abort;
    accept_on (flush) (req |=> ##[1:MAXLAT] rsp);
  endproperty

  // The tag is caught on the first grant only.
  property p_first_grant;
    logic [IDW-1:0] tag;
    first_match(req ##[1:4] gnt, tag = req_id) |=> ##[0:MAXLAT] rsp && rsp_id == tag;
  endproperty

  // The data word is caught where the response ends the implication.
  property p_capture_on_response;
    logic [31:0] word;
    req && gnt |=> ##[1:MAXLAT] (rsp, word = data, $display("word %h", word));
  endproperty

  property p_recursive_alive(x);
    x and (1'b1 |=> p_recursive_alive(x));
  endproperty

  a_grant : assert property (p_grant_bounded) else $error("grant late for id %0d", req_id);
  a_txn : assert property (p_txn_completes(MAXLAT));
  a_data_stable : assert property (p_stable_while_waiting(data));
  a_id_stable : assert property (p_stable_while_waiting(req_id));
  a_mode : assert property (p_mode(mode));
  a_flush : assert property (p_no_req_during_flush);
  a_until : assert property (p_until_forms);
  a_abort : assert property (p_abort);
  a_first_grant : assert property (p_first_grant);
  c_capture : cover property (p_capture_on_response);
  a_seq_ops : assert property (
    req |-> first_match(##[1:3] gnt) ##1 (rsp [= 1:2] intersect (##[2:6] 1'b1)) or (req ##1 err) within (##[0:8] 1'b1)
  );
  a_goto : assert property (req ##1 (gnt [-> 1]) |-> ##[0:2] rsp or err);
  a_past : assert property (gnt |-> $past(req, 1, 1'b1) || $past(req, 2, rst_n, @(posedge clk)));
  a_changed : assert property ($changed(data) |-> $past(gnt) || rsp);
  a_fell : assert property ($fell(req) |-> $past(gnt, 1) ##0 !gnt);
  a_fast : assert property (@(posedge fast_clk) $rose(req, @(posedge clk)) |-> ##[1:4] gnt);
  a_overlap : assert property (req |-> (gnt #-# 1) and (req #=# !req || req));
  a_always : assert property (rsp |-> always [0:2] !err);
  a_strong : assert property (req |-> strong(##[1:MAXLAT] rsp) and weak(##[0:$] 1'b1));
  a_multiclk : assert property (@(posedge clk) req |=> @(posedge fast_clk) ##[0:3] err || !err);
  c_err_fast : cover property (s_err_seen(negedge fast_clk));

  m_req : assume property (req && !gnt |=> req);
  m_mode : assume property ($stable(mode) || $past(flush));
  c_burst : cover property (s_pulse(req, 3));
  c_txn : cover sequence (s_txn(req_id, 4));
  c_back_to_back : cover property (req ##1 req ##1 req);
  r_mode : restrict property (@(posedge clk) mode != 2'b11 || flush);

  // Procedural forms: assertions in a clocked block take its clock, deferred ones report once.
  always @(posedge clk) begin
    if (rst_n && rsp) begin
      a_rsp_known : assert (!$isunknown(rsp_id));
      a_rsp_seq : assert property (##1 !rsp || rsp_id != $past(rsp_id) || err);
    end
  end

  always_comb begin
    a_gnt_needs_req : assert final (!gnt || req || !rst_n);
    a_mode_legal : assume #0 (mode != 2'bxx);
    c_err_req : cover final (err && req);
  end

  sequence s_req_ended;
    req ##1 gnt;
  endsequence
  always @(posedge clk) if (s_req_ended.triggered && err) $display("error right after a grant");

  task automatic wait_for_response(input logic [IDW-1:0] id);
    expect (@(posedge clk) ##[1:MAXLAT] rsp && rsp_id == id)
      $display("response %0d", id);
    else
      $error("no response for %0d", id);
  endtask
endmodule

// A checker with a free variable standing for any data word: whatever word goes in comes out.
checker rl_sd_fifo_order(logic push, logic pop, logic [7:0] din, logic [7:0] dout, event clock = $inferred_clock,
                         untyped reset = $inferred_disable);
  default clocking @clock; endclocking
  default disable iff reset;
  rand const bit [7:0] watched;
  bit [3:0] ahead;
  bit armed;

  always_ff @clock begin
    if (push && din == watched && !armed) armed <= 1'b1;
    if (pop && armed) ahead <= ahead - 1'b1;
    else if (push && !armed) ahead <= ahead + 1'b1;
  end

  a_order : assert property (armed && pop && ahead == 0 |-> dout == watched);
  c_armed : cover property ($rose(armed));
endchecker

checker rl_sd_onehot(logic [3:0] v, event clk_ev);
  a_oh : assert property (@clk_ev $onehot0(v));
endchecker

module rl_sd_top;
  logic clk = 0, fast_clk = 0, rst_n = 0;
  logic req, gnt, rsp, err, flush;
  logic [3:0] req_id, rsp_id;
  logic [31:0] data;
  logic [1:0] mode;
  logic push, pop;
  logic [7:0] din, dout;
  logic [3:0] grants;

  always #5 clk = ~clk;
  always #2 fast_clk = ~fast_clk;

  rl_sd_port_checks #(.IDW(4), .MAXLAT(10)) u_chk (.*);

  default clocking top_cb @(posedge clk);
  endclocking
  rl_sd_fifo_order u_order (push, pop, din, dout, posedge clk, !rst_n);
  rl_sd_onehot u_oh (.v(grants), .clk_ev(posedge clk));

  always @(posedge clk) begin
    rl_sd_onehot u_oh_proc (grants, posedge clk);
  end

  initial begin
    {req, gnt, rsp, err, flush, push, pop} = '0;
    {req_id, rsp_id, data, mode, din, dout, grants} = '0;
    repeat (2) @(posedge clk);
    rst_n = 1;
    @(posedge clk) req <= 1;
    ##2 gnt <= 1;
    ##1 {req, gnt} <= 2'b00;
    u_chk.wait_for_response(4'd0);
    $finish;
  end
endmodule
