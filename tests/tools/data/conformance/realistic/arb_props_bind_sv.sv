// A round-robin arbiter with its properties written inline under a SYNTHESIS guard, and a
// separate checker module attached to every instance by bind, as design teams keep their
// assertions: assert/assume/cover property with disable iff, $past/$stable/$rose, a sequence
// with a local variable, deferred immediate assertions in always_comb, and labelled directives.
module apb_rr_arbiter #(parameter int N = 4) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [N-1:0] req,
  input  logic         hold,
  output logic [N-1:0] gnt,
  output logic [$clog2(N)-1:0] gnt_idx
);
  logic [N-1:0] mask, masked, pick_m, pick_u;

  assign masked = req & mask;

  function automatic logic [N-1:0] lowest(input logic [N-1:0] v);
    return v & ~(v - 1'b1);
  endfunction

  assign pick_m = lowest(masked);
  assign pick_u = lowest(req);

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      gnt  <= '0;
      mask <= '1;
    end else if (!(hold && |(gnt & req))) begin
      gnt <= |masked ? pick_m : pick_u;
      if (|req) mask <= ~((|masked ? pick_m : pick_u) - 1'b1) << 1;
    end
  end

  always_comb begin
    gnt_idx = '0;
    for (int i = 0; i < N; i++)
      if (gnt[i]) gnt_idx = ($clog2(N))'(i);
  end

`ifndef SYNTHESIS
  default clocking cb @(posedge clk); endclocking
  default disable iff (!rst_n);

  a_onehot: assert property ($onehot0(gnt))
    else $error("%m: more than one grant: %b", gnt);
  a_only_req: assert property ((gnt & ~$past(req)) == '0);
  a_hold: assert property (hold && |(gnt & req) |=> $stable(gnt));
  m_req_stable: assume property (req[0] && !gnt[0] |=> req[0]);
  c_all_busy: cover property (req == '1 ##1 req == '1 ##1 req == '1);
  c_switch: cover property ($rose(gnt[0]) ##[1:4] $rose(gnt[N-1]));

  always_comb begin
    a_idx: assert final (gnt == '0 || gnt[gnt_idx]);
  end
`endif
endmodule

// Checker bound to every arbiter: fairness within N grants, with a local variable that keeps
// the index of the waiting requester.
module apb_rr_props #(parameter int N = 4) (
  input logic         clk,
  input logic         rst_n,
  input logic [N-1:0] req,
  input logic [N-1:0] gnt,
  input logic         hold
);
  sequence s_wait_for_grant(int idx);
    ##[1:N] gnt[idx];
  endsequence

  property p_fair(int idx);
    @(posedge clk) disable iff (!rst_n)
      (req[idx] && !gnt[idx] && !hold) |-> s_wait_for_grant(idx);
  endproperty

  property p_grant_drops;
    int i;
    @(posedge clk) disable iff (!rst_n)
      (|gnt, i = $clog2(gnt)) ##1 !req[i] |-> ##1 !gnt[i];
  endproperty

  for (genvar k = 0; k < N; k++) begin : g_fair
    a_fair: assert property (p_fair(k))
      else $warning("requester %0d starved", k);
  end
  a_drop: assert property (p_grant_drops);

  int unsigned grants;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) grants <= 0;
    else grants <= grants + $countones(gnt);

  final $display("%m: %0d grants", grants);
endmodule

module apb_rr_system (
  input  logic       clk,
  input  logic       rst_n,
  input  logic [3:0] req_a,
  input  logic [7:0] req_b,
  output logic [3:0] gnt_a,
  output logic [7:0] gnt_b
);
  logic [1:0] idx_a;
  logic [2:0] idx_b;
  apb_rr_arbiter #(.N(4)) u_a (.clk, .rst_n, .req(req_a), .hold(1'b0), .gnt(gnt_a), .gnt_idx(idx_a));
  apb_rr_arbiter #(.N(8)) u_b (.clk, .rst_n, .req(req_b), .hold(1'b1), .gnt(gnt_b), .gnt_idx(idx_b));
endmodule

`ifndef SYNTHESIS
bind apb_rr_arbiter apb_rr_props #(.N(N)) u_props (.clk, .rst_n, .req, .gnt, .hold);
`endif
