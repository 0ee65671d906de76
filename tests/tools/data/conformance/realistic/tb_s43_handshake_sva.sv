// An assertion suite for a request/grant/response bus with two clock domains: a checker
// library with lets, local-variable sequences tagging requests by id, multiclocked
// properties across a synchroniser, deferred and immediate checks in the design, assertion
// control from the bench, a bound checker and covers with pass counts.
package s43_hs_pkg;
  typedef enum logic [1:0] {OKAY, EXOKAY, SLVERR, DECERR} resp_e;
  let in_window(v, lo, hi) = v >= lo && v <= hi;
  let onehot_or_zero(v) = $onehot0(v);
endpackage

checker s43_hs_req_gnt (logic clk, logic rst_n, logic req, logic gnt, logic [3:0] id,
                        untyped max_wait = 8);
  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);
  int unsigned pending;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) pending <= 0;
    else pending <= pending + (req && !gnt) - (gnt && pending > 0);
  sequence s_req_id(local output logic [3:0] tag);
    (req, tag = id);
  endsequence
  property p_grant_in_time;
    logic [3:0] tag;
    s_req_id(tag) |-> ##[0:max_wait] (gnt && id == tag);
  endproperty
  a_grant : assert property (p_grant_in_time) else $error("no grant for id within %0d", max_wait);
  a_no_spurious : assert property (gnt |-> req || $past(req));
  c_back_to_back : cover property (req && gnt ##1 req && gnt);
  a_pending_bound : assert final (pending <= 16);
endchecker

module s43_hs_dut (input logic clk_a, clk_b, rst_n, req, input logic [3:0] id,
                   output logic gnt, output logic [3:0] gnt_id, output logic rsp_valid,
                   output s43_hs_pkg::resp_e rsp);
  import s43_hs_pkg::*;
  logic [2:0] sync;
  logic [3:0] held_id;
  always_ff @(posedge clk_a or negedge rst_n)
    if (!rst_n) begin
      gnt <= 1'b0;
      held_id <= '0;
    end else begin
      gnt <= req && !gnt;
      if (req) held_id <= id;
    end
  assign gnt_id = held_id;
  always_ff @(posedge clk_b or negedge rst_n)
    if (!rst_n) sync <= '0;
    else sync <= {sync[1:0], gnt};
  always_ff @(posedge clk_b or negedge rst_n)
    if (!rst_n) begin
      rsp_valid <= 1'b0;
      rsp <= OKAY;
    end else begin
      rsp_valid <= sync[2] && !sync[1];
      rsp <= held_id == 4'hF ? DECERR : held_id[3] ? SLVERR : OKAY;
    end
  always_comb begin
    a_onehot : assert #0 (onehot_or_zero({gnt, rsp_valid && rsp == DECERR})) else $warning("both");
    a_known : assert final (!$isunknown(sync)) else $error("sync unknown");
  end
  always @(posedge clk_a) if (gnt) a_id_range : assert (in_window(gnt_id, 0, 15));
endmodule

module s43_hs_props (input logic clk_a, clk_b, rst_n, req, gnt, rsp_valid, input logic [1:0] rsp);
  sequence s_grant_a;
    @(posedge clk_a) req ##1 gnt;
  endsequence
  sequence s_resp_b;
    @(posedge clk_b) ##[2:4] rsp_valid;
  endsequence
  property p_cross_domain;
    disable iff (!rst_n) s_grant_a |=> s_resp_b;
  endproperty
  property p_resp_legal;
    @(posedge clk_b) disable iff (!rst_n) rsp_valid |-> rsp inside {2'd0, 2'd2, 2'd3};
  endproperty
  sequence s_req_seen;
    @(posedge clk_a) req;
  endsequence
  a_cross : assert property (p_cross_domain);
  a_legal : assert property (p_resp_legal);
  c_resp_after_req : cover property (@(posedge clk_b) s_req_seen.triggered ##1 rsp_valid);
  a_matched : assert property (@(posedge clk_b) rsp_valid |-> s_grant_a.matched or $past(rsp_valid, 1, , @(posedge clk_b)));
endmodule

bind s43_hs_dut s43_hs_props u_props (.clk_a, .clk_b, .rst_n, .req, .gnt, .rsp_valid, .rsp);

module tb_s43_handshake_sva;
  import s43_hs_pkg::*;
  logic clk_a = 0, clk_b = 0, rst_n = 0, req = 0;
  logic [3:0] id = '0;
  logic gnt, rsp_valid;
  logic [3:0] gnt_id;
  resp_e rsp;
  int unsigned grants, responses;
  always #4 clk_a = ~clk_a;
  always #7 clk_b = ~clk_b;

  s43_hs_dut dut (.*);
  s43_hs_req_gnt u_chk (clk_a, rst_n, req, gnt, gnt_id, 6);

  c_grants : cover property (@(posedge clk_a) disable iff (!rst_n) req ##1 gnt) grants++;
  c_resps : cover property (@(posedge clk_b) rsp_valid ##1 !rsp_valid) responses++;

  task automatic issue(input logic [3:0] which, input int hold = 1);
    @(negedge clk_a);
    req = 1'b1;
    id = which;
    repeat (hold) @(negedge clk_a);
    req = 1'b0;
  endtask

  initial begin
    $assertcontrol(4);
    $assertoff(0, tb_s43_handshake_sva.dut);
    repeat (2) @(posedge clk_a);
    rst_n = 1'b1;
    $asserton(0, tb_s43_handshake_sva.dut);
    $assertcontrol(3, 15, 7, 0, tb_s43_handshake_sva.u_chk);
    for (int i = 0; i < 8; i++) issue(4'(i), 1 + i % 2);
    fork
      issue(4'hF);
      begin
        expect (@(posedge clk_b) ##[1:6] rsp_valid && rsp == DECERR)
          $display("decode error answered");
        else
          $error("no decode error response");
      end
    join
    $assertkill;
    $assertnonvacuouson;
    $assertvacuousoff(0);
    $assertpassoff(0, tb_s43_handshake_sva.u_chk);
    $assertfailon;
    repeat (10) @(posedge clk_b);
    $display("grants %0d responses %0d", grants, responses);
    $finish;
  end
endmodule
