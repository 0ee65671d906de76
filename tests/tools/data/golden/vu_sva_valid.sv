// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage
// Valid assertions in common styles give no message: local variables that flow, local
// formals, lets, sampled-value functions, open ranges, recursive and case properties.
module valid(input clk, rst, req, ack, input [7:0] data, input [3:0] cnt, output logic [7:0] q);
  default clocking cb @(posedge clk); endclocking
  logic [7:0] held;
  always_ff @(posedge clk) begin
    q <= data;
    assert (data != 8'hff) else $error("bad");
    held <= data;
  end
  sequence s_req(sig);
    sig ##[1:$] ack;
  endsequence
  sequence s_data;
    logic [7:0] v;
    (req, v = data) ##1 (q == v);
  endsequence
  sequence s_out(local output logic [7:0] o);
    (req, o = data) ##1 ack;
  endsequence
  sequence s_in(local input logic [7:0] i);
    ##1 q == i;
  endsequence
  property p_handshake;
    @(posedge clk) disable iff (rst) req |-> s_req(req);
  endproperty
  property p_local;
    logic [7:0] t;
    @(posedge clk) (req, t = data) |=> (q == t);
  endproperty
  property p_out;
    logic [7:0] w;
    s_out(w) |-> ##1 (q == w);
  endproperty
  let max(a, b) = a > b ? a : b;
  let lim(x) = max(x, 4'd3);
  a1: assert property (p_handshake);
  a2: assert property (p_local);
  a3: assert property (@(posedge clk) $rose(req) |=> $stable(data) or $fell(ack));
  a4: assert property (@(posedge clk) req throughout (ack [->1]));
  a5: assert property (@(posedge clk) req |-> ##[0:3] ack within (req [*1:$]));
  a6: cover property (@(posedge clk) s_data);
  a7: assume property (@(posedge clk) cnt inside {[1:$]} |-> lim(cnt) >= 3);
  a8: assert property (@(posedge clk) first_match(req ##[1:2] ack) |-> 1'b1);
  a9: assert property (@(posedge clk) s_data.triggered |-> ack);
  a10: assert property (@(posedge clk) $past(data, 2) == held || rst);
  a11: assert property (@(posedge clk) req [*0:$] ##1 ack);
  a12: assert property (@(posedge clk) if (req) ack else !ack);
  a13: assert property (p_out);
  a14: assert property (@(posedge clk) (req ##1 ack) and (req ##2 ack));
  a16: assert property (@(posedge clk) ##1 req);
  a17: assert property (@(posedge clk) s_in(data));
  a18: assert property (@(posedge clk) nexttime req);
  a19: assert property (@(posedge clk) req |-> s_eventually ack);
  a20: assert property (@(posedge clk) req [=2] ##1 ack);
  initial assert final (1);
  always @(posedge clk) if (req) expect (@(posedge clk) ##1 ack);
  always_comb assert #0 (cnt < 15);
  property p_case;
    @(posedge clk) case (cnt) 4'd0: req; default: ack; endcase
  endproperty
  a21: assert property (p_case);
  a22: assert property (@(posedge clk) not (req ##1 !ack));
  property p_rec(x);
    x and (1'b1 |=> p_rec(x));
  endproperty
  a23: assert property (@(posedge clk) p_rec(req));
endmodule
module valid2 #(parameter int N = 4, parameter int D = 2) (input logic clk, rst, input logic [N-1:0] req, gnt, output logic busy);
  sequence s_hs(r, g, int lat = D);
    r ##[1:lat] g;
  endsequence
  property p_hs(r, g);
    @(posedge clk) disable iff (rst) r |-> s_hs(r, g);
  endproperty
  for (genvar i = 0; i < N; i++) begin : g_chk
    a_hs: assert property (p_hs(req[i], gnt[i]));
    c_hs: cover property (@(posedge clk) s_hs(req[i], gnt[i], 3));
  end
  let onehot(v) = $onehot0(v);
  always_ff @(posedge clk) begin
    busy <= |req;
    if (!onehot(gnt)) $warning("multiple grants");
  end
  always @(s_hs(req[0], gnt[0], 1)) begin end
  initial begin
    wait (req[0]);
    @(posedge clk);
  end
  sequence s_cnt;
    int c;
    (req[0], c = 0) ##1 (req[0], c = c + 1) [*1:$] ##1 (c > 2);
  endsequence
  a_cnt: assert property (@(posedge clk) s_cnt |-> gnt[0]);
  property p_ovl(int k);
    @(posedge clk) req[0] |-> ##k gnt[0];
  endproperty
  a_k: assert property (p_ovl(D));
  a_pst: assert property (@(posedge clk) $past(req, 1, !rst) != 0 |-> $changed(gnt));
  sequence s_mc;
    @(posedge clk) req[0] ##1 @(negedge clk) gnt[0];
  endsequence
  a_mc: assert property (s_mc);
  a_im: assert property (@(posedge clk) req[1] |=> strong(##[0:$] gnt[1]));
  a_until: assert property (@(posedge clk) req[2] |-> req[2] until gnt[2]);
  a_impl: assert property (@(posedge clk) req[3] implies gnt[3]);
  a_acc: assert property (@(posedge clk) accept_on(rst) req[0] |=> gnt[0]);
  a_sync: assert property (@(posedge clk) sync_reject_on(rst) req[0] |=> gnt[0]);
endmodule
