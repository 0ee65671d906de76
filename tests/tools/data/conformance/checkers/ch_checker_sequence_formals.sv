checker checker_sequence_formals_c1(sequence s, property p, logic en = 1'b1, event ck = $inferred_clock);
  a1: assert property (@ck en |-> p);
  c1c: cover property (@ck s);
endchecker
module checker_sequence_formals_m(input clk, a, b);
  sequence sab; a ##1 b; endsequence
  checker_sequence_formals_c1 u(sab, a |-> b, 1'b1, posedge clk);
  checker_sequence_formals_c1 u2(.s(a), .p(b), .ck(negedge clk));
  property pe; @(posedge clk) s_eventually a; endproperty
  assert property (pe);
  assert property (@(posedge clk) a |-> ##[+] b);
  assert property (@(posedge clk) a |-> ##[*] b);
  assert property (@(posedge clk) (a ##1 b) [*2:3] |=> b);
  assert property (@(posedge clk) a ##1 b |=> $past(a, 2));
  assert property (@(posedge clk) a |=> @(negedge clk) b);
  assert property (@(posedge clk) $rose(a) ##0 (b [->1]) ##1 1'b1);
  assert property (@(posedge clk) (a && b) or (a and b));
  assert property (@(posedge clk) $future_gclk(a) == 1 or 1);
endmodule
