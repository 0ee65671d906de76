// Rarer alternatives of the sequence and property grammar: a sequence starting with a delay,
// delays by a parameter and a parenthesised expression, a sequence instance with a
// repetition, dist in an assumed sequence, prefix and postfix increments as match items, $ as
// an actual for an untyped range bound, formals with an implicit ranged type, a local formal
// without a direction, formals with unpacked dimensions, var-declared local variables, and a
// property case default without its colon.
module sa_seq_alts (input logic clk, a, b, input logic [3:0] v);
  parameter int D = 2;
  default clocking dc @(posedge clk); endclocking
  sequence s_ab; a ##1 b; endsequence
  sequence s_lead; ##1 a ##D b ##(D + 1) a; endsequence
  sequence s_bound(x, lo, hi); x ##[lo:hi] b; endsequence
  sequence s_ranged([3:0] nib, local int base, int table_v [2]);
    (v == nib) ##1 (v != base[3:0]) ##1 (table_v[0] > 0);
  endsequence
  sequence s_counts;
    var int n;
    var [3:0] last;
    (a, n = 0, last = v) ##1 (b, ++n) ##1 (a, n--) ##1 (v == last && n >= 0);
  endsequence
  property p_case;
    case (v)
      4'd0, 4'd1 : s_ab;
      default s_lead;
    endcase
  endproperty
  int tbl [2] = '{1, 2};
  m_dist : assume property (v dist { 0 := 1, [1:14] :/ 10, 15 := 1 });
  c_rep : cover property (s_ab [*2] ##1 s_ab [=1]);
  a_open : assert property (a |-> s_bound(a, 1, $));
  a_ranged : assert property (s_ranged(4'h3, 1, tbl));
  c_counts : cover property (s_counts);
  a_case : assert property (p_case);
endmodule
