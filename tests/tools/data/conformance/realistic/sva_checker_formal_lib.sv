// A checker library meant for both simulation and formal runs: checkers whose defaults come from
// the inferred clock and disable, with sequence, property and event formals, output formals
// fed from inside, free variables constrained by assumptions, constant free variables chosen once,
// internal covergroups and lets, checkers built from other checkers, instances inside always
// procedures and generate loops, binds of checkers to every instance of a module and to named
// instances, global clocking with the future and past sampled-value functions, restrict, and
// sequence end points read through triggered and matched.
checker ckf_onehot (logic [7:0] sig, event clk = $inferred_clock, untyped rst = $inferred_disable);
  default clocking @clk; endclocking
  default disable iff rst;
  let hot(v) = $onehot0(v);
  a_onehot: assert property (hot(sig));
  cover_any: cover property (sig != 0);
endchecker

checker ckf_req_ack (sequence req, property ack_in_time, event clk = $inferred_clock,
                     output bit seen_req = 1'b0);
  always_ff @clk if (req.triggered) seen_req <= 1'b1;
  a_req_ack: assert property (@clk req |-> ack_in_time);
endchecker

checker ckf_mutex_arbiter (logic [3:0] req, logic [3:0] gnt, logic clk, logic rst_n);
  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);
  rand const bit [1:0] watched;
  rand bit [3:0] env_req;
  m_env: assume property (env_req == req);
  m_watched: assume property ($stable(watched));
  ckf_onehot u_hot (gnt);
  a_no_spurious: assert property (gnt[watched] |-> $past(req[watched]));
  a_eventually: assert property (req[watched] |-> s_eventually gnt[watched]);
  covergroup cg_gnt @(posedge clk);
    coverpoint gnt { bins each[] = {1, 2, 4, 8}; }
  endgroup
  cg_gnt u_cg = new();
endchecker

checker ckf_stable_window (logic clk, logic start, logic stop, logic [15:0] data, int unsigned max_len = 16);
  default clocking @(posedge clk); endclocking
  sequence s_window;
    start ##1 (!stop) [* 0:$] ##1 stop;
  endsequence
  a_stable: assert property (start |=> $stable(data) throughout (stop [-> 1]));
  a_bounded: assert property (start |-> ##[1:max_len] stop);
  c_window: cover property (s_window);
endchecker

module ckf_arbiter (input logic clk, rst_n, input logic [3:0] req, output logic [3:0] gnt,
                    output logic [7:0] state_oh);
  logic [1:0] ptr;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      gnt <= 0;
      ptr <= 0;
      state_oh <= 8'h01;
    end else begin
      gnt <= req[ptr] ? 4'b1 << ptr : 4'b0;
      ptr <= ptr + 1;
      state_oh <= {state_oh[6:0], state_oh[7]};
    end
endmodule

module ckf_top;
  logic clk = 0, rst_n = 0;
  logic [3:0] req [3], gnt [3];
  logic [7:0] st [3];
  logic start, stop;
  logic [15:0] data;
  bit seen;
  always #5 clk = ~clk;

  global clocking gclk @(posedge clk); endclocking
  default clocking dcb @(posedge clk); endclocking
  default disable iff (!rst_n);

  for (genvar i = 0; i < 3; i++) begin : g_arb
    ckf_arbiter u_arb (.clk, .rst_n, .req(req[i]), .gnt(gnt[i]), .state_oh(st[i]));
    ckf_mutex_arbiter u_chk (req[i], gnt[i], clk, rst_n);
  end

  sequence s_req0;
    @(posedge clk) req[0] != 0;
  endsequence
  sequence s_start;
    start ##1 !start;
  endsequence

  ckf_req_ack u_ra (s_req0, ##[1:4] gnt[0] != 0, posedge clk, seen);
  ckf_stable_window u_win (clk, start, stop, data, 8);

  always @(posedge clk) begin
    ckf_onehot u_proc_hot (st[1], posedge clk, !rst_n);
    if (s_start.triggered) $display("start ended at %0t", $time);
  end

  a_future: assert property (@(gclk) start |-> $future_gclk(!start) || $rising_gclk(stop));
  a_past_g: assert property (@(gclk) $fell_gclk(stop) |-> $past_gclk(stop));
  a_steady: assert property (@(gclk) $steady_gclk(data) || $changing_gclk(data));
  a_matched: assert property (@(negedge clk) s_start.matched |-> !start);
  r_env: restrict property (@(posedge clk) !(start && stop));
  m_reset: assume property (@(posedge clk) $rose(rst_n) |=> rst_n);
  c_seen: cover property (@(posedge clk) seen);

  initial begin
    {start, stop, data} = 0;
    foreach (req[i]) req[i] = 0;
    #22 rst_n = 1;
    repeat (20) begin
      @(negedge clk);
      foreach (req[i]) req[i] = $urandom;
      start = $urandom_range(1);
      stop = !start && $urandom_range(1);
    end
    $finish;
  end
endmodule

bind ckf_arbiter ckf_onehot u_bound_hot (state_oh, posedge clk, !rst_n);
bind ckf_arbiter : ckf_top.g_arb[0].u_arb, ckf_top.g_arb[2].u_arb ckf_stable_window u_bound_win (clk, req[0], req[1], {gnt, gnt, gnt, gnt});
