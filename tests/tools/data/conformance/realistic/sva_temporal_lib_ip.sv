// An assertion library for a request/grant/data link: properties with typed, untyped,
// sequence and local formals, recursive properties, case properties, the strong and weak
// temporal operators, abort operators, multi-clock sequences and their end points, deferred
// and final assertions, and a checker with free variables bound into the design.
package link_sva_pkg;
  let onehot0_or_zero(v) = $onehot0(v);
  let within_range(v, lo = 0, hi = 15) = v >= lo && v <= hi;
endpackage

module link_if_checks #(parameter int N = 4) (
  input logic         clk, clk_b, rst_n,
  input logic [N-1:0] req, gnt,
  input logic         valid, ready, last,
  input logic [7:0]   data,
  input logic [3:0]   credit
);
  import link_sva_pkg::*;

  default clocking main_cb @(posedge clk); endclocking
  default disable iff (!rst_n);

  // A grant follows a request within max cycles and holds until the request drops.
  property p_req_gnt(int unsigned idx, int unsigned max = 4);
    req[idx] && !gnt[idx] |-> ##[1:max] gnt[idx] ##0 (gnt[idx] throughout !req[idx] [->1]);
  endproperty

  // A beat counted in a local variable ends on `last` after exactly n beats.
  property p_burst_len(sequence start, local input int unsigned n = 4);
    int unsigned seen;
    (start, seen = 0) ##0 ((valid && ready) [->1], seen++) [*1:$] ##0 (last && seen == n);
  endproperty

  // Data holds while valid waits for ready.
  property p_hold(untyped sig);
    valid && !ready |=> $stable(sig) && valid;
  endproperty

  // Credits never go below zero: every consumption has a credit left, recursively.
  property p_credit_ok(logic [3:0] c);
    (c != 0 || !(valid && ready)) and (1'b1 |=> p_credit_ok(credit));
  endproperty

  property p_mode(logic [1:0] m);
    case (m)
      2'b00: valid |-> ready;
      2'b01, 2'b10: nexttime [2] !valid;
      default: s_eventually [1:8] last;
    endcase
  endproperty

  sequence s_handshake;
    valid ##0 ready;
  endsequence

  sequence s_burst_end;
    s_handshake ##0 last;
  endsequence

  // A pulse on the second clock's domain seen from the first.
  sequence s_cross(bit sig);
    @(posedge clk) sig ##1 @(posedge clk_b) sig;
  endsequence

  for (genvar i = 0; i < N; i++) begin : g_req
    a_req_gnt: assert property (p_req_gnt(i, N + 1)) else $error("req %0d not granted", i);
    c_gnt: cover property (@(posedge clk) $rose(gnt[i]));
  end

  a_onehot: assert property (onehot0_or_zero(gnt));
  a_burst: assert property (p_burst_len(valid && !$past(valid), 4));
  a_hold_data: assert property (p_hold(data));
  a_hold_last: assert property (p_hold(last));
  a_credit: assert property (p_credit_ok(credit));
  a_mode: assert property (p_mode(data[1:0]));
  a_range: assert property (within_range(credit, .hi(12)));

  a_abort: assert property (accept_on (!valid) valid |=> ready until_with last);
  a_reject: assert property (reject_on ($isunknown(data)) valid s_until ready);
  a_sync: assert property (sync_accept_on (last) always [1:$] valid);
  a_sync_rej: assert property (sync_reject_on (&credit) s_always [0:2] !last);
  a_ev: assert property (valid |-> eventually [1:3] ready);
  a_nt: assert property (s_nexttime valid implies ready);
  a_iff: assert property (valid && ready iff s_handshake.triggered);
  a_fm: assert property (valid |-> first_match(ready ##[1:3] last) within (valid [*1:8]));
  a_int: assert property (valid |-> (ready [*2]) intersect (##1 ready ##1 1'b1));
  a_changed: assert property ($changed(credit) |-> $past(valid && ready) || $fell(last, @(posedge clk)));
  a_past: assert property (ready |=> $past(data, 1, valid, @(posedge clk)) == $past(data));
  a_end: assert property (@(posedge clk) valid ##1 s_burst_end.matched);
  a_cross: assert property (s_cross(valid) |-> ##1 ready);
  a_weak: assert property (valid |-> weak(##[1:$] last));
  a_strong: assert property (valid |-> strong(##[1:16] last));
  a_not: assert property (not (last ##1 last));
  a_if: assert property (if (valid) ready else !last);
  a_or: assert property ((valid and ready) or (!valid));

  r_no_glitch: restrict property (!(valid && $isunknown(ready)));
  m_credit: assume property (credit <= 4'd12);
  c_full: cover property (valid ##1 (ready && last) [=2]);
  c_goto: cover sequence (valid ##1 last [->2] ##1 !valid);

  // Immediate checks on the combinational side.
  always_comb begin
    d_gnt: assert #0 ($onehot0(gnt)) else $warning("grants overlap: %b", gnt);
    f_req: assert final (req != '1 || gnt != '0);
    dc_hold: cover #0 (valid && !ready);
  end

  initial begin
    $assertoff(0, a_weak);
    #100 $asserton(0, a_weak);
    $assertcontrol(3, 15, 7, 1, a_strong);
  end
endmodule

// A checker whose free variable picks one lane to watch; its body counts with always_ff.
checker lane_order_chk (logic [3:0] push, logic [3:0] pop, event clk_ev = $inferred_clock,
                        untyped depth = 4);
  default clocking @clk_ev; endclocking
  rand const bit [1:0] lane;
  bit [3:0] pending = 0;
  always_ff @clk_ev begin
    if (push[lane] && !pop[lane]) pending <= pending + 1;
    else if (pop[lane] && !push[lane] && pending != 0) pending <= pending - 1;
  end
  a_no_underflow: assert property (pop[lane] |-> pending != 0 || push[lane]);
  a_no_overflow: assert property (pending <= depth);
  c_deep: cover property (pending == depth);
endchecker

module link_dut (input logic clk, clk_b, rst_n, input logic [3:0] req, output logic [3:0] gnt,
                 output logic valid, last, input logic ready, output logic [7:0] data,
                 output logic [3:0] credit);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) gnt <= '0;
    else gnt <= req & -req;
  always_ff @(posedge clk) begin
    valid <= |gnt;
    last <= gnt[3];
    data <= data + 8'(valid && ready);
    credit <= rst_n ? credit - 4'(valid && ready && credit != 0) : 4'd8;
  end
  lane_order_chk u_inline (gnt, req, posedge clk, 3);
endmodule

module link_tb;
  logic clk = 0, clk_b = 0, rst_n = 0, ready = 1;
  logic [3:0] req, gnt, credit;
  logic valid, last;
  logic [7:0] data;
  always #5 clk = !clk;
  always #7 clk_b = !clk_b;
  link_dut dut (.*);
  initial begin
    req = '0;
    #20 rst_n = 1;
    repeat (8) @(posedge clk) req <= 4'($urandom);
    expect (@(posedge clk) ##[1:4] gnt != 0) else $error("no grant seen");
    $finish;
  end
endmodule

bind link_dut link_if_checks #(.N(4)) u_checks (.*);
bind link_tb.dut lane_order_chk u_bound (.push(req), .pop(gnt), .clk_ev(posedge clk), .depth(6));
