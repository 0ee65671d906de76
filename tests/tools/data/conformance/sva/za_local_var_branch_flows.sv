// Local variable flow through or, and, intersect, first_match, repetition and implication:
// assigned in every branch of or, in one operand of and, before a branch and read in both.
module za_local_var_branch_flows (input logic clk, a, b, c, input logic [7:0] x, y);
  default clocking @(posedge clk); endclocking
  property za_p_or_both;
    logic [7:0] v;
    ((a, v = x) or (b, v = y)) ##1 c |-> x == v;
  endproperty
  property za_p_and_one_each;
    logic [7:0] p, q;
    ((a, p = x) ##1 b and (c, q = y)) |=> p != q;
  endproperty
  property za_p_before_branch;
    int n;
    (a, n = x) ##1 ((b ##1 (x == n)) intersect (c [*2])) |-> y != n;
  endproperty
  property za_p_first_match_keep;
    int n;
    first_match((a, n = 0) ##[1:3] (b, n++)) |=> y == n;
  endproperty
  property za_p_rep_accum;
    int sum;
    (a, sum = 0) ##1 ((b, sum += x) [*1:4]) ##1 c |-> sum < 1000;
  endproperty
  property za_p_consequent_assign;
    int t;
    a |-> (b, t = y) ##1 (x == t);
  endproperty
  property za_p_goto_rep;
    int seen;
    (a, seen = 0) ##1 (b [->1], seen++) [*2] |-> seen == 2;
  endproperty
  assert property (za_p_or_both);
  assert property (za_p_and_one_each);
  assert property (za_p_before_branch);
  assert property (za_p_first_match_keep);
  assert property (za_p_rep_accum);
  assert property (za_p_consequent_assign);
  cover property (za_p_goto_rep);
endmodule
