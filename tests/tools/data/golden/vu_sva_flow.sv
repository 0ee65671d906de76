// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage
// Assertion local variables: a value assigned in one operand of 'and' does not flow into
// the other, a value assigned before '##1' does; a local read but never assigned; a
// recursive property under 'disable iff' and under 'not'.
module sva_flow(input clk, a, b, r, input [7:0] d);
  sequence s_and;
    int x;
    (a, x = d) and (b && x == 1);
  endsequence
  sequence s_delay;
    int x;
    (a, x = d) ##1 (b && x == 1);
  endsequence
  sequence s_unassigned;
    int never;
    a ##1 (b && never == 2);
  endsequence
  sequence s_or_both;
    int x;
    ((a, x = d) or (b, x = d)) ##1 (x == 3);
  endsequence
  property p_recursive;
    a |-> (b and p_recursive);
  endproperty
  property p_disable;
    disable iff (r) (a |-> p_disable);
  endproperty
  property p_nonrec(v);
    v |-> b;
  endproperty
  a_and: assert property (@(posedge clk) s_and);
  a_delay: assert property (@(posedge clk) s_delay);
  a_unassigned: assert property (@(posedge clk) s_unassigned);
  a_or_both: assert property (@(posedge clk) s_or_both);
  a_rec: assert property (@(posedge clk) p_recursive);
  a_dis: assert property (@(posedge clk) p_disable);
  a_not: assert property (@(posedge clk) not p_recursive);
  a_nonrec: assert property (@(posedge clk) not p_nonrec(a));
endmodule
