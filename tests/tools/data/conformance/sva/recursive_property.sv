// mode: sv2009
// Recursive properties: one calling itself after a delay and two calling one another.
module ze_rec_prop (input logic clk, a, b, rst);
  property p_always_a(x);
    x and (1'b1 |=> p_always_a(x));
  endproperty
  property p_ping(x, y);
    x |=> p_pong(x, y);
  endproperty
  property p_pong(x, y);
    y and (1'b1 |=> p_ping(x, y));
  endproperty
  property p_until_b(x, y);
    y or (x and (1'b1 |=> p_until_b(x, y)));
  endproperty
  assert property (@(posedge clk) disable iff (rst) p_always_a(!rst));
  assert property (@(posedge clk) p_ping(a, b));
  assert property (@(posedge clk) a |-> p_until_b(a, b));
endmodule
