// A global clocking declared after the assertions that use $global_clock, a clocking block
// whose event names a signal of another clocking block declared further down, and clocking
// signals read in a sequence and in a property written above their blocks.
module zw_ck2_top(input logic clk, fast, a, b);
  a_glob: assert property (@($global_clock) a |=> b);
  sequence s_pair; @(posedge clk) cs.a ##1 cs.b; endsequence
  property p_any; @(cs) cs.a or cs.b; endproperty
  a_pair: assert property (s_pair);
  a_any: assert property (p_any);
  clocking slow @(posedge cf.tick); endclocking
  global clocking gclk @(posedge fast); endclocking
  clocking cs @(posedge clk); input a, b; endclocking
  clocking cf @(posedge fast); input tick = a; endclocking
endmodule
