// Explicitly untyped formals, formals passed on into nested sequence instances (with $ for a
// bound), $ as a default, and local input formals of properties.
module za_untyped_nested_actuals (input logic clk, a, b, c, input logic [2:0] k);
  default clocking @(posedge clk); endclocking
  sequence za_s_gap(untyped x, untyped y, untyped hi);
    x ##[1:hi] y;
  endsequence
  sequence za_s_wrap(untyped x, hi);
    za_s_gap(x, c, hi) ##1 b;
  endsequence
  property za_p_wrap(untyped start, untyped hi = 2);
    start |-> za_s_wrap(b, hi);
  endproperty
  sequence za_s_open(x, hi = $);
    x ##[1:hi] c;
  endsequence
  property za_p_lvar(local input int cnt, local input logic [2:0] tag = 3'd1);
    (a, cnt = cnt + 1) ##1 (k == tag) |-> cnt > 0;
  endproperty
  assert property (za_p_wrap(a));
  assert property (za_p_wrap(a, $));
  assert property (za_p_wrap(.start(a && b), .hi(4)));
  cover property (za_s_wrap(a, $));
  cover property (za_s_open(a));
  cover property (za_s_open(b, 3));
  assert property (za_p_lvar(0));
  assert property (za_p_lvar(.cnt(1), .tag(k)));
endmodule
