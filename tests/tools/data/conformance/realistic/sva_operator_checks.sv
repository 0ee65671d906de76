// The property operators of the 2009 and later editions in one checking module: strong and
// weak sequences, until forms, implies and iff, followed-by, synchronous aborts, ranged
// always and eventually, case properties, sequence methods, global-clock sampled functions,
// assertions in generate loops and procedural code; checkers with free variables, their own
// clocking, covergroups and lets, instantiated in modules and procedures; and binds of a
// checking module to a module, to some of its instances and to an instance path.
module so_props (input logic clk, rst, a, b, c, input logic [3:0] v, input logic [7:0] d);
  global clocking gclk @(posedge clk); endclocking
  clocking cbk @(posedge clk);
    input a, b;
  endclocking
  sequence s1; @(posedge clk) a ##1 b; endsequence
  sequence s2(x, int n = 2); x [*n]; endsequence
  sequence s3(sequence s, untyped e); s ##1 e; endsequence
  sequence s4; ##[+] a ##[*] b ##1 c [+] ##1 a [*]; endsequence
  property pc(bit [1:0] sel);
    case (sel)
      2'd0: a |-> b;
      2'd1, 2'd2: a |=> c;
      default: 1;
    endcase
  endproperty
  property pstrong; strong(a ##[1:3] b) and weak(b ##1 c); endproperty
  property puntil; a s_until b; endproperty
  property puw; a s_until_with b; endproperty
  property pimp; (a implies b) iff (c #-# a) or (b #=# c); endproperty
  property psync; sync_accept_on (c) a |=> b; endproperty
  property psync2; sync_reject_on (rst) s_nexttime [2] a; endproperty
  property pev; eventually [1:3] b; endproperty
  property psev; s_eventually [1:$] b; endproperty
  property psal; s_always [0:2] a; endproperty
  property pnt; nexttime [3] a; endproperty
  property pnot; not (a ##1 b); endproperty
  property plocal;
    logic [7:0] x;
    @(posedge clk) (a, x = d) |-> ##[1:3] (d == x + 1);
  endproperty
  property precur(int k);
    a |-> b;
  endproperty
  default clocking cbk;
  a1: assert property (s1.triggered |-> c);
  a2: assert property (@(posedge clk) disable iff (rst) s2(a, 3) |=> s3(s2(b), c));
  a3: assert property (pc(v[1:0]));
  a4: assert property (pstrong) $info("ok"); else $error("bad");
  a5: assert property (puntil);
  a6: assert property (puw);
  a7: assert property (pimp);
  a8: assert property (psync);
  a9: assert property (psync2);
  a10: assert property (pev);
  a11: assert property (psev);
  a12: assert property (psal);
  a13: assert property (pnt);
  a14: assert property (pnot);
  a15: assert property (plocal);
  a16: assert property ($past(a, 2, b, @(posedge clk)) |-> $rose(b, @(posedge clk)));
  a17: assert property ($sampled(a) || $changed_gclk(b) || $rising_gclk(c) || $stable(v, @(negedge clk)));
  a18: assert property (a |-> $future_gclk(b) == 1'b1);
  a19: assert property ($onehot(v) or $countones(v) == 0 or $isunknown(d));
  a20: assert property (s4);
  a21: assert property (a ##1 b |-> s1.matched) ;
  a22: assert property (@(posedge clk) $fell(a) |-> ##[0:2] $changed(d));
  a23: assert property (if (a) b |-> c);
  a24: assert property (a && b |-> c until_with a);
  a25: assert property (always a |-> (b throughout c [->1]));
  a26: cover property (@(posedge clk) first_match(a ##[1:$] b, $display("m")));
  c1: cover sequence (@(posedge clk) disable iff (rst) a ##1 b);
  generate for (genvar i = 0; i < 4; i++) begin : g
    ag: assert property (v[i] |=> !v[i]);
  end endgenerate
  always @(posedge clk) begin
    ap: assert property (a |-> b);
    if (c) cp: cover property (d == 0);
    ia: assert (a -> b) else $error;
    ib: assume #0 (c);
    ic: cover final (d == 1);
  end
  initial begin
    @(posedge clk);
    ##2;
  end
endmodule
checker so_ck_step (input logic clk, input logic [3:0] v, output bit ok, input int lim = 3);
  default clocking @(posedge clk); endclocking
  rand bit free;
  bit [3:0] prev;
  logic [3:0] cnt = '0;
  always_ff @(posedge clk) begin
    prev <= v;
    cnt <= cnt + 1;
  end
  assign ok = (v != prev);
  function automatic bit lowv(logic [3:0] x); return x < lim; endfunction
  property p_small; lowv(v) or free; endproperty
  a_s: assert property (p_small);
  m_f: assume property (free |=> !free);
  initial a_i: assert property (##1 v != 0);
  final ;
  covergroup cgk @(posedge clk);
    coverpoint v;
  endgroup
  cgk cov = new();
  let near(x, y) = x - y < 2;
  sequence s_up; v == prev + 1; endsequence
  c_up: cover property (s_up);
endchecker
checker so_ck_seq (sequence s, property p, event e = $inferred_clock, untyped u = 1'b1);
  a_p: assert property (@e s |-> p);
  generate if (1) begin : gi
    a_u: assert property (@e u);
  end endgenerate
endchecker
module so_dut (input logic clk, input logic [3:0] v, output logic [3:0] w);
  always_ff @(posedge clk) w <= v;
endmodule
module so_chk #(parameter int N = 4) (input logic clk, input logic [N-1:0] v, w);
  a_w: assert property (@(posedge clk) w == $past(v));
endmodule
module so_top;
  logic clk;
  logic [3:0] v, w;
  bit ok;
  so_dut u1 (.*);
  so_dut u2 (.clk, .v(w), .w());
  so_ck_step k1 (clk, v, ok);
  so_ck_step k2 (.clk(clk), .v(w), .ok(), .lim(5));
  so_ck_seq k3 (v[0] ##1 v[1], w[0] |-> w[1], posedge clk);
  always @(posedge clk) begin
    so_ck_seq k4 (v[2], w[2]);
  end
endmodule
bind so_dut so_chk #(.N(4)) b1 (.clk, .v, .w);
bind so_dut: u1, u2 so_chk b2 (.*);
bind so_top.u1 so_ck_step b3 (.clk(clk), .v(v), .ok());
