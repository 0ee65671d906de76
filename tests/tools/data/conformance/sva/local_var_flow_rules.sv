// Local variables read only where they flow: through ##, out of an or whose operands both
// assign them, out of and, intersect and within when only one operand assigns them, through
// first_match, throughout and repetition, into a consequent and into both branches of an if,
// and from an initialiser or a local input formal.
module sa_flow_rules (input logic clk, a, b, c, input logic [7:0] d, e);
  default clocking dc @(posedge clk); endclocking
  sequence s_or;
    int x;
    ((a, x = d) or (b, x = e)) ##1 (c && d == x[7:0]);
  endsequence
  sequence s_and;
    int x, y;
    ((a, x = d) ##1 b and (c, y = e)) ##1 (x == y);
  endsequence
  sequence s_intersect;
    int x;
    ((a, x = d) ##[1:3] b intersect c [*2:4]) ##1 (e == x);
  endsequence
  sequence s_within;
    int x;
    (b within ((a, x = d) ##[1:5] c)) ##1 (x != 0);
  endsequence
  sequence s_first;
    int x;
    first_match((a, x = d) ##[1:4] b) ##0 (e > x);
  endsequence
  sequence s_through;
    int x;
    (a, x = d) ##1 (c throughout (b [*2] ##1 (e == x)));
  endsequence
  sequence s_repeat;
    int x;
    (a, x = 0) ##1 ((b, x++) [*1:3]) ##1 (x < 4);
  endsequence
  sequence s_init;
    int x = 5;
    a ##1 (d > x);
  endsequence
  sequence s_formal(local input int base);
    a ##1 (d == base) ##1 (e == base);
  endsequence
  property p_branches;
    int x;
    (a, x = d) |-> if (b) ##1 e == x else ##2 d == x;
  endproperty
  property p_nested;
    int x;
    (a, x = d) ##1 b |=> (c, x += 1) ##1 e == x;
  endproperty
  cover property (s_or);
  cover property (s_and);
  cover property (s_intersect);
  cover property (s_within);
  cover property (s_first);
  cover property (s_through);
  cover property (s_repeat);
  cover property (s_init);
  cover property (s_formal(3));
  assert property (p_branches);
  assert property (p_nested);
endmodule
