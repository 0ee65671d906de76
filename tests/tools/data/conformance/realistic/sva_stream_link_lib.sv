// mode: sv2012
// An assertion library for a credit-based streaming link, kept apart from the design and bound
// in: sequences and properties with typed and untyped formals and defaults, local variables
// passed through sequence arguments, sampled-value functions with their own clocks, the
// sequence operators, strong and weak forms, abort operators, recursive properties, clock
// changes inside one property, expect in a task, final and deferred immediate assertions,
// checkers with formal ports, free variables and internal assertions, bound to a module type
// and to one instance.
package svs_pkg;
  let in_window(v, lo, hi = lo + 8) = (v >= lo) && (v <= hi);
  let onehot0_or(a, b) = $onehot0(a) || b;
  let max2(int a, int b) = (a > b) ? a : b;

  sequence s_beat(valid, ready);
    valid && ready;
  endsequence

  sequence s_hold(sig, int n = 1);
    sig [* n];
  endsequence

  property p_no_x(clk, sig);
    @(posedge clk) !$isunknown(sig);
  endproperty
endpackage

module svs_link #(parameter int CREDITS = 4) (
    input  logic       clk, rst_n,
    input  logic       v_in,
    output logic       r_out,
    input  logic [7:0] d_in,
    output logic       v_out,
    input  logic       r_in,
    output logic [7:0] d_out,
    output logic [2:0] credits);
  logic [7:0] buf_q [CREDITS];
  logic [1:0] wp, rp;
  assign r_out = credits != 0;
  assign v_out = credits != CREDITS;
  assign d_out = buf_q[rp];
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      wp <= 0;
      rp <= 0;
      credits <= CREDITS;
    end else begin
      if (v_in && r_out) begin
        buf_q[wp] <= d_in;
        wp <= wp + 1;
      end
      if (v_out && r_in) rp <= rp + 1;
      credits <= credits - (v_in && r_out) + (v_out && r_in);
    end
endmodule

checker svs_credit_checker (logic clk, logic rst_n, logic take, logic give, logic [2:0] level,
                            int max_level = 4, event ev = $inferred_clock);
  default clocking @ev; endclocking
  default disable iff (!rst_n);
  rand bit [7:0] probe;
  rand const bit [1:0] slot;
  logic [2:0] model = 0;
  always_ff @ev model <= model - take + give;

  a_model: assert property (level == model);
  a_bound: assert property (level <= max_level);
  m_slot: assume property ($stable(slot));
  c_probe: cover property (take && probe == 8'h5a);
  a_take_ok: assert property (take |-> level != 0) else $error("take with no credit at %0t", $time);
endchecker

module svs_checks (input logic clk, rst_n, v_in, r_out, v_out, r_in,
                   input logic [7:0] d_in, d_out, input logic [2:0] credits);
  import svs_pkg::*;
  default clocking cb @(posedge clk); endclocking
  default disable iff (!rst_n);

  // Data taken in comes out unchanged, in order, within 16 cycles.
  sequence s_carry(logic [7:0] d, local output logic [7:0] held);
    (v_in && r_out, held = d);
  endsequence

  property p_in_order;
    logic [7:0] x;
    s_carry(d_in, x) |-> ##[1:16] (v_out && r_in && d_out == x);
  endproperty

  property p_credit_back(untyped take, untyped give, int limit);
    take |-> s_eventually [1:limit] give;
  endproperty

  // Holds while the link idles, checked recursively one cycle at a time.
  property p_idle_until_valid(v, r);
    (!v && r) or (v and nexttime p_idle_until_valid(v, r));
  endproperty

  property p_valid_held;
    v_out && !r_in |=> $stable(d_out) && v_out;
  endproperty

  property p_no_overrun;
    reject_on (credits == 0 && v_in && r_out) (v_in |-> ##[0:$] r_out);
  endproperty

  property p_abort_on_reset;
    accept_on (!rst_n) (v_out throughout (##[1:3] r_in));
  endproperty

  property p_sync_abort;
    sync_accept_on (credits == 3'd4) v_in until_with r_out;
  endproperty

  property p_sync_reject;
    sync_reject_on ($fell(rst_n)) always [2:5] !(v_out && $isunknown(d_out));
  endproperty

  sequence s_burst;
    first_match((v_in && r_out) [* 2:4] ##1 !v_in);
  endsequence

  sequence s_gap_in_burst;
    (v_in [-> 3]) within (r_out [* 1:$] ##1 !r_out);
  endsequence

  sequence s_both_end;
    (v_in ##[1:3] !v_in) intersect (r_out [* 2:4]);
  endsequence

  a_in_order: assert property (p_in_order);
  a_credit: assert property (p_credit_back(v_in && r_out, v_out && r_in, 32));
  a_held: assert property (p_valid_held);
  a_x: assert property (p_no_x(clk, d_out));
  a_overrun: assert property (p_no_overrun);
  a_abort: assert property (p_abort_on_reset);
  a_sync: assert property (p_sync_abort);
  a_sync_rj: assert property (p_sync_reject);
  a_window: assert property (in_window(credits, 0, 4));
  a_onehot: assert property (onehot0_or({v_in, v_out}, r_in));
  c_burst: cover property (s_burst);
  c_gap: cover sequence (s_gap_in_burst);
  c_both: cover property (s_both_end);
  a_changed: assert property (@(posedge clk) $changed(credits) |-> $past(v_in, 1, 1'b1, @(posedge clk)) || $past(r_in));
  a_rose: assert property ($rose(v_out, @(negedge clk)) |-> ##[0:2] $fell(r_out) or $stable(credits));
  a_nexttime: assert property (v_in |-> nexttime [2] seq_next(v_in));
  a_strong: assert property (v_in |-> strong(##[1:8] r_out));
  a_weak: assert property (v_in |-> weak(##[1:8] v_out));
  a_until: assert property (v_out |-> v_out s_until_with r_in);
  a_impl: assert property ((v_in && !r_out) implies (##1 credits == 0 || !v_in));
  a_followed: assert property (s_beat(v_in, r_out) #-# s_hold(v_out, 1));
  a_nonover: assert property (s_beat(v_out, r_in) #=# ##[0:4] s_beat(v_in, r_out));
  a_case: assert property (case (credits) 3'd0: !r_out; 3'd4: !v_out; default: 1; endcase);
  a_ifelse: assert property (if (v_in) ##1 v_out else r_out);

  sequence seq_next(sig);
    sig ##1 1;
  endsequence

  // Multi-clock: a request seen on clk is answered on the falling edge within two cycles.
  a_mclk: assert property (@(posedge clk) v_in ##1 @(negedge clk) ##[0:2] r_out);
  a_mclk_impl: assert property (@(posedge clk) v_in |=> @(negedge clk) (v_out or !r_out));
  a_mclk_next: assert property (@(posedge clk) v_in |=> @(negedge clk) nexttime !r_out or v_out and not (r_in until v_out));

  localparam int DRAIN_CYCLES = 64;
  task automatic wait_drain();
    expect (@(posedge clk) ##[1:DRAIN_CYCLES] credits == 4) else $error("link did not drain");
  endtask

  always_comb begin
    a_cred_imm: assert #0 (credits <= 4);
    a_cred_final: assert final (!(v_out && $isunknown(d_out))) else $warning("x on data");
    c_full: cover #0 (credits == 0);
  end

  initial begin
    @(posedge rst_n);
    repeat (3) @(posedge clk);
    wait_drain();
  end
endmodule

bind svs_link svs_checks u_checks (.*);
bind svs_link : svs_tb.dut2 svs_credit_checker u_credit (clk, rst_n, v_in && r_out, v_out && r_in, credits, 2, posedge clk);

module svs_tb;
  logic clk = 0, rst_n = 0;
  logic v_in, r_out, v_out, r_in;
  logic [7:0] d_in, d_out;
  logic [2:0] credits;
  svs_link dut (.*);
  svs_link #(.CREDITS(2)) dut2 (.*, .r_out(), .v_out(), .d_out(), .credits());
  always #5 clk = ~clk;
  initial begin
    {v_in, r_in, d_in} = 0;
    #17 rst_n = 1;
    repeat (40) begin
      @(negedge clk);
      v_in = $urandom_range(1);
      r_in = $urandom_range(1);
      d_in = $urandom;
    end
    $finish;
  end
endmodule
