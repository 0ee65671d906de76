// Assertions, assumptions, restrictions and covers with abort operators, weak and strong
// sequences, sampled-value functions with clocks, global clocking functions, bit-vector
// functions, property operators; expect statements and immediate assertions.
module w5_sva_forms(input logic clk, rst, a, b, c, input logic [3:0] v);
  global clocking gclk @(posedge clk); endclocking
  default clocking cb @(posedge clk); endclocking
  default disable iff (rst);
  sequence s1; a ##1 b; endsequence
  property p1; @(posedge clk) a |-> ##[1:3] b; endproperty
  a1: assert property (p1) else $error("p1");
  a2: assume property (@(posedge clk) disable iff (rst) a |=> b);
  a3: restrict property (@(posedge clk) !(a && b));
  a4: cover sequence (@(posedge clk) a ##1 b ##1 c);
  a5: cover property (@(posedge clk) s1);
  a6: assert property (@(posedge clk) sync_accept_on (c) a |=> b);
  a7: assert property (@(posedge clk) sync_reject_on (c) a |=> b);
  a8: assert property (@(posedge clk) accept_on (c) a |=> b);
  a9: assert property (@(posedge clk) reject_on (c) a |-> b);
  b1: assert property (@(posedge clk) a |-> weak(##[1:$] b));
  b2: assert property (@(posedge clk) a |-> strong(##[1:$] b));
  b3: assert property (@(posedge clk) $rose(a) |=> $fell(b) or $stable(c) and $changed(v));
  b4: assert property (@(posedge clk) $past(a, 2) == $past(b, 1, c, @(posedge clk)));
  b5: assert property (@(posedge clk) $onehot0(v) && !$isunknown(v) && $countones(v) <= 1 && $onehot(v) || 1);
  b6: assert property (@(posedge clk) $rose(a, @(posedge clk)) |-> $stable(b, @(negedge clk)));
  b7: assert property (@($global_clock) a |-> $future_gclk(b) || $rising_gclk(c) || $past_gclk(a));
  b8: assert property (@(posedge clk) $countbits(v, 1'b1, 1'bx) < 4);
  b9: assert property (@(posedge clk) a until b) ;
  c1: assert property (@(posedge clk) a s_until_with b);
  c2: assert property (@(posedge clk) nexttime [2] a);
  c3: assert property (@(posedge clk) s_eventually [1:3] a);
  c4: assert property (@(posedge clk) always [0:2] a);
  c5: assert property (@(posedge clk) a implies b);
  c6: assert property (@(posedge clk) if (a) b else c);
  c7: assert property (@(posedge clk) case (v) 0: a; default: b; endcase);
  c8: assert property (@(posedge clk) a ##1 b[*2:3] ##1 c[=2] ##1 a[->1]);
  c9: assert property (@(posedge clk) (a, $display("x")) ##1 b);
  initial begin
    d1: assert #0 (a) else $warning("w");
    d2: assume final (b);
    d3: cover (c);
    expect (@(posedge clk) a ##1 b) else $error("expect");
    expect (@(posedge clk) a |=> b);
  end
  always @(posedge clk) begin
    e1: assert (a -> b);
    e2: assert property (a |-> b);
  end
endmodule
