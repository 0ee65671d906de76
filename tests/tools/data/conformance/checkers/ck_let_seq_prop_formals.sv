// Checker formals of the sequence and property kinds with defaults, a let declared in a
// checker, and actuals that are sequence and property expressions.
checker k45_protocol_ck (sequence trigger, property obligation = 1'b1, logic en = 1'b1,
                         event clk = $inferred_clock);
  let active(x) = en && x;
  a_obl: assert property (@clk trigger |-> obligation);
  c_trig: cover property (@clk active(1'b1) ##1 trigger);
endchecker

module k45_ck_seqprop_use (input logic clk, a, b, c);
  default clocking @(posedge clk); endclocking
  k45_protocol_ck u1 (a ##1 b, ##[1:2] c);
  k45_protocol_ck u2 (.trigger(a), .obligation(b until c), .en(!c));
  k45_protocol_ck u3 (.trigger(b[*2]));
endmodule
