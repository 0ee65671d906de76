// Properties clocked by a clocking block and reading its sampled signals, property case and
// if-else, followed-by, implies, bounded always and eventually, sequence and/or with local
// variables, and formals whose defaults are the inferred clock and disable condition.
interface zc_cep_if (input logic clk, input logic rst_n);
  logic       req, ack, err;
  logic [1:0] mode;
  logic [3:0] id;

  clocking mcb @(posedge clk);
    input req, ack, err, mode, id;
  endclocking

  default clocking mcb;

  // Requests by mode: a read is acknowledged soon, a write later, others never fail.
  property p_by_mode;
    case (mcb.mode)
      2'd0: mcb.req |-> ##[1:2] mcb.ack;
      2'd1: mcb.req |-> ##[1:6] mcb.ack;
      default: !mcb.err;
    endcase
  endproperty

  property p_guarded(bit strict);
    if (strict) mcb.req |=> mcb.ack else mcb.req |-> ##[0:3] mcb.ack;
  endproperty

  // An acknowledged id comes back, with the same id, once.
  sequence s_req_id(local output logic [3:0] held);
    (mcb.req, held = mcb.id);
  endsequence

  property p_same_id;
    logic [3:0] t;
    s_req_id(t) ##1 (mcb.ack [->1]) |-> mcb.id == t;
  endproperty

  sequence s_both;
    logic [1:0] m;
    (mcb.req, m = mcb.mode) ##0 ((##1 mcb.ack) and (##[1:3] mcb.mode == m));
  endsequence

  sequence s_either;
    (mcb.req ##1 mcb.ack) or (mcb.err ##1 !mcb.req);
  endsequence

  property p_clocked_default(x, clock ev = $inferred_clock, logic rst = $inferred_disable);
    @(ev) disable iff (rst) x |-> ##1 !x;
  endproperty

  default disable iff (!rst_n);

  a_mode: assert property (p_by_mode);
  a_guard: assert property (p_guarded(1'b0));
  a_id: assert property (p_same_id);
  a_fb: assert property (mcb.err #-# !mcb.req);
  a_fb2: assert property (mcb.req #=# (mcb.ack || mcb.err) [->1]);
  a_implies: assert property ((mcb.req ##1 mcb.ack) implies (mcb.req ##1 !mcb.err));
  a_bounded: assert property (mcb.err |-> always [1:3] !mcb.req);
  a_s_bounded: assert property (mcb.ack |-> s_always [0:1] mcb.ack || !mcb.req);
  a_ev: assert property (mcb.req |-> eventually [1:8] mcb.ack);
  a_s_ev: assert property (mcb.req |-> s_eventually [1:8] mcb.ack);
  a_not: assert property (not (mcb.ack ##1 mcb.ack ##1 mcb.ack));
  a_pulse: assert property (p_clocked_default(mcb.ack));
  c_both: cover property (s_both);
  c_either: cover property (s_either);
  c_at_cb: cover property (@(mcb) mcb.req ##1 $rose(mcb.ack));
endinterface
