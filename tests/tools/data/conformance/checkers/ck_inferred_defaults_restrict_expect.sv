// Inferred defaults in checkers: properties and sequences whose event and disable default
// to the inferred clock and disable, a checker given the module's defaults, assume,
// restrict and a procedural expect in a checker's initial block, and a procedural instance.
checker k45ic (logic a, b, event clk = $inferred_clock, untyped rst = $inferred_disable);
  property p_req(x, event ev = $inferred_clock, untyped dis = $inferred_disable);
    @ev disable iff (dis) x |=> b;
  endproperty
  sequence s_ab(event ev = $inferred_clock);
    @ev a ##1 b;
  endsequence
  a_req: assert property (p_req(a, clk, rst));
  c_ab: cover property (s_ab(clk));
  m_rst: assume property (@clk rst |=> !rst);
  r_b: restrict property (@clk !(a && b));
  initial begin
    @clk;
    expect_ab: expect (@clk a ##1 b) else $info("no ab");
  end
endchecker
module k45ic_m (input logic clk, rst, a, b);
  default clocking @(posedge clk); endclocking
  default disable iff rst;
  k45ic u (a, b);
  property p_inf(x, event ev = $inferred_clock);
    @ev x;
  endproperty
  a_inf: assert property (p_inf(a));
  always @(posedge clk) k45ic u_proc (a, b);
endmodule
