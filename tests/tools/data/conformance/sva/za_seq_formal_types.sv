// Sequence and property formals of every kind: untyped, sequence, property, event, typed with
// defaults, and $ given as the actual of a range bound.
module za_seq_formal_types (input logic clk, rst, a, b, c, input logic [3:0] n);
  sequence za_s_untyped(x, y);
    x ##1 y;
  endsequence
  sequence za_s_ranged(x, lo, hi = 3);
    x ##[lo:hi] b;
  endsequence
  sequence za_s_typed(bit en = 1'b1, int unsigned gap = 2, logic [3:0] cnt = 4'd0);
    en ##[1:gap] (n == cnt);
  endsequence
  sequence za_s_seq_arg(sequence s, event e);
    @(e) s ##1 c;
  endsequence
  property za_p_prop_arg(property p, sequence s = za_s_untyped(a, b));
    s |=> p;
  endproperty
  property za_p_untyped_delay(x, int d = 1);
    @(posedge clk) x |-> ##d c;
  endproperty
  a1: assert property (@(posedge clk) za_s_untyped(a, b));
  a2: assert property (@(posedge clk) za_s_ranged(a, 1, $));
  a3: assert property (@(posedge clk) za_s_ranged(.x(a), .lo(0)));
  a4: cover property (@(posedge clk) za_s_typed());
  a5: cover property (@(posedge clk) za_s_typed(.gap(3), .cnt(n)));
  a6: assert property (za_s_seq_arg(za_s_untyped(a, c), posedge clk));
  a7: assert property (@(posedge clk) za_p_prop_arg(a ##1 b));
  a8: assert property (@(posedge clk) za_p_prop_arg(not c, a ##1 b));
  a9: assert property (za_p_untyped_delay(a && b, 2));
endmodule
