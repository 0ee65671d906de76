// $inferred_clock and $inferred_disable as defaults of sequence and property formals, used from
// an always block, under default clocking and with explicit actuals.
module za_inferred_formal_defaults (input logic clk, clk2, rst, a, b);
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  property za_p_handshake(x, y, event ck = $inferred_clock, logic dis = $inferred_disable);
    @(ck) disable iff (dis) x |=> y;
  endproperty
  sequence za_s_at(x, event ck = $inferred_clock);
    @(ck) x ##1 !x;
  endsequence
  assert property (za_p_handshake(a, b));
  assert property (za_p_handshake(a, b, posedge clk2));
  assert property (za_p_handshake(.x(b), .y(a), .dis(1'b0)));
  cover property (za_s_at(a));
  always @(posedge clk2) begin
    assert property (za_p_handshake(b, a));
    cover property (za_s_at(.x(b)));
  end
endmodule
