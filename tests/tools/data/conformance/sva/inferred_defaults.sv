// mode: sv2012
// Properties and sequences whose formals default to the inferred clock and disable, used with defaults and with actuals.
module ze_inferred (input logic clk, clk2, rst, a, b);
  property p_resp(x, y, event ck = $inferred_clock, logic dis = $inferred_disable);
    @(ck) disable iff (dis) x |=> y;
  endproperty
  sequence s_pulse(x, event ck = $inferred_clock);
    @(ck) x ##1 !x;
  endsequence
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  a1: assert property (p_resp(a, b));
  a2: assert property (p_resp(a, b, posedge clk2, 1'b0));
  c1: cover property (s_pulse(a));
  always @(posedge clk2) begin
    a3: assert property (p_resp(b, a));
  end
endmodule
