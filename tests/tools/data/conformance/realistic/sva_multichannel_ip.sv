// mode: sv2012
// Assertion IP for a multi-channel valid/ready fabric: per-channel properties instantiated by
// generate loops with labels built from the loop index, properties taking the channel index
// as a formal, assertions whose action blocks format the channel into their messages, a
// cover per channel and per pair of channels, end-of-test checks in final blocks, and the
// assertion control tasks switched by a test through levels, scopes and $assertcontrol.
module smc_checker #(parameter int CH = 4, parameter int DW = 16, parameter int MAX_WAIT = 8) (
    input logic                   clk, rst_n,
    input logic [CH-1:0]          valid, ready,
    input logic [CH-1:0][DW-1:0]  data,
    input logic [$clog2(CH)-1:0]  grant_idx,
    input logic                   grant_vld);
  default clocking cb @(posedge clk); endclocking
  default disable iff (!rst_n);

  property p_hold(int ch);
    valid[ch] && !ready[ch] |=> valid[ch] && $stable(data[ch]);
  endproperty
  property p_no_wait_forever(int ch, int limit);
    valid[ch] |-> ##[0:limit] ready[ch];
  endproperty
  property p_grant_matches;
    grant_vld |-> valid[grant_idx] && ready[grant_idx];
  endproperty
  sequence s_beat(int ch);
    valid[ch] && ready[ch];
  endsequence

  int unsigned beats [CH];
  always_ff @(posedge clk)
    for (int c = 0; c < CH; c++) if (valid[c] && ready[c]) beats[c] <= beats[c] + 1;

  for (genvar c = 0; c < CH; c++) begin : g_ch
    a_hold: assert property (p_hold(c))
      else $error("channel %0d dropped valid or changed data (%h)", c, $sampled(data[c]));
    a_wait: assert property (p_no_wait_forever(c, MAX_WAIT))
      else $warning("channel %0d waited more than %0d cycles", c, MAX_WAIT);
    a_known: assert property (valid[c] |-> !$isunknown(data[c]));
    c_beat: cover property (s_beat(c));
    c_burst: cover property (s_beat(c) [* 4]);
    for (genvar d = c + 1; d < CH; d++) begin : g_pair
      c_both: cover property (s_beat(c) and s_beat(d));
    end
  end

  a_grant: assert property (p_grant_matches)
    else $error("grant %0d without a beat", grant_idx);
  a_onehot_ready: assert property ($onehot0(ready & valid) || grant_vld == 0);

  final begin
    int unsigned total;
    foreach (beats[c]) total += beats[c];
    a_some_traffic: assert (total > 0) else $warning("no beats on any channel");
    $display("beats per channel %p", beats);
  end
endmodule

module smc_fabric #(parameter int CH = 4, parameter int DW = 16) (
    input  logic clk, rst_n,
    input  logic [CH-1:0] valid,
    output logic [CH-1:0] ready,
    input  logic [CH-1:0][DW-1:0] data,
    output logic [$clog2(CH)-1:0] grant_idx,
    output logic grant_vld);
  logic [$clog2(CH)-1:0] ptr;
  always_comb begin
    ready = '0;
    grant_vld = 0;
    grant_idx = '0;
    for (int k = 0; k < CH; k++) begin
      automatic int c = (ptr + k) % CH;
      if (valid[c] && !grant_vld) begin
        ready[c] = 1;
        grant_vld = 1;
        grant_idx = c[$clog2(CH)-1:0];
      end
    end
  end
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) ptr <= '0;
    else if (grant_vld) ptr <= grant_idx + 1'b1;
endmodule

module smc_tb;
  localparam int CH = 4;
  logic clk = 0, rst_n = 0;
  logic [CH-1:0] valid, ready;
  logic [CH-1:0][15:0] data;
  logic [1:0] grant_idx;
  logic grant_vld;
  smc_fabric #(CH) dut (.*);
  smc_checker #(.CH(CH), .MAX_WAIT(6)) chk (.*);
  always #5 clk = ~clk;

  initial begin
    $assertoff(0, smc_tb.chk.g_ch[0]);
    $assertkill(1, chk.a_onehot_ready);
    {valid, data} = '0;
    #12 rst_n = 1;
    $asserton(0, smc_tb.chk);
    $assertcontrol(3, 15, 7, 0, chk.g_ch[1].a_wait);
    $assertpassoff(0, chk);
    $assertfailon(1, chk.a_grant);
    $assertnonvacuouson(0);
    repeat (30) begin
      @(negedge clk);
      for (int c = 0; c < CH; c++) if (!valid[c] || ready[c]) begin
        valid[c] = $urandom_range(1);
        data[c] = $urandom;
      end
    end
    $assertvacuousoff(0);
    $finish;
  end
endmodule
