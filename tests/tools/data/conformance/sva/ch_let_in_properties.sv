module let_in_properties_m(input clk, a, b, input logic [3:0] v);
  let in_range(x, lo = 0, hi = 7) = x >= lo && x <= hi;
  let rise(x) = $rose(x);
  always_comb if (in_range(v, 1)) ;
  assert property (@(posedge clk) rise(a) |-> in_range(v, .hi(9)));
  sequence w_ab(x, y); x ##1 y; endsequence
  let cond = a || b;
  assert property (@(posedge clk) w_ab(cond, b));
endmodule
