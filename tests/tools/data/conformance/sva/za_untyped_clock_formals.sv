// Untyped and event formals used as clocking events, passed through to inner instances, and
// clock edges given as actuals by position and by name.
module za_untyped_clock_formals (input logic clk, rclk, a, b);
  localparam int N = 2;
  sequence za_s_on(untyped ck, untyped x);
    @(ck) x ##1 !x;
  endsequence
  sequence za_s_relay(event e, y);
    za_s_on(e, y) ##1 y;
  endsequence
  property za_p_edges(event e1, event e2);
    @(e1) a |=> @(e2) b;
  endproperty
  property za_p_next(event e, int k = N);
    @(e) nexttime [k] a;
  endproperty
  assert property (za_s_on(posedge clk, a));
  assert property (za_s_relay(negedge rclk, b));
  assert property (za_s_relay(.e(edge clk), .y(a || b)));
  assert property (za_p_edges(posedge clk, posedge rclk));
  assert property (za_p_edges(.e2(negedge clk), .e1(posedge rclk)));
  assert property (za_p_next(posedge clk));
  assert property (za_p_next(posedge rclk, N + 1));
endmodule
