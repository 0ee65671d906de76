module property_operators_m(input clk, rst, a, b, c, input logic [3:0] v);
  sequence s1(x, int n = 1); x ##[1:n] b; endsequence
  sequence s2; int lv; (a, lv = v) ##1 (v == lv); endsequence
  property p1(x); @(posedge clk) disable iff (rst) x |-> s1(b, 2); endproperty
  property p2; @(posedge clk) a |=> strong(b ##1 c) and weak(b) or not c; endproperty
  property p3; @(posedge clk) if (a) b else c; endproperty
  property p4; @(posedge clk) case (v) 0: a; default: b; endcase; endproperty
  property p5; @(posedge clk) a until b and a s_until c and a until_with b and a s_until_with c; endproperty
  property p6; @(posedge clk) nexttime a and s_nexttime [2] b and always [1:3] a and s_always [1:2] b and s_eventually [1:$] c and eventually [1:2] a; endproperty
  property p7; @(posedge clk) accept_on (c) a |-> b and reject_on (c) a and sync_accept_on(a) b and sync_reject_on(b) a; endproperty
  property p8; @(posedge clk) a #-# b and a #=# c and a implies b and (a iff b); endproperty
  property p9; @(posedge clk) a[*1:$] ##1 b[=2] ##1 c[->1:2] ##1 a[+] ##1 b[*] within c ##1 (a throughout b) ##1 (a intersect b) ##1 first_match(a ##[0:2] b); endproperty
  ap1: assert property (p1(a)) else $error("x");
  assert property (p2); assert property (p3); assert property (p4); assert property (p5);
  assert property (p6); assert property (p7); assert property (p8); assert property (p9);
  assume property (@(posedge clk) $rose(a) |-> $stable(v) && $changed(b) && $fell(c) && $past(v, 2, a) == 0 && $sampled(a));
  cover sequence (@(posedge clk) disable iff (rst) s2);
  restrict property (@(posedge clk) a);
  always @(posedge clk) begin assert #0 (a); assert final (b); a2: assume (c) else $warning("w"); cover (a); end
  initial expect_blk: expect (@(posedge clk) a ##1 b) else $display("n");
  property rec(x); @(posedge clk) x and nexttime rec(x); endproperty
  assert property (rec(a));
  assert property (@(posedge clk) $global_clock == 0 or 1);
  global clocking gck @(posedge clk); endclocking
endmodule
