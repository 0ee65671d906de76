// Local variables of sequences and properties flowing through or, and, intersect,
// first_match, repetition, formals of the local kind, initialisers, implication, if-else,
// throughout, not, nexttime, accept_on and the LTL operators; a multiclocked sequence
// with ##0; a function with a const ref argument in an assertion.
module k45v (input logic clk, a, b, c, e, f, input logic [7:0] d);
  sequence s_or;
    int x;
    ((a, x = 1) or (b, x = 2)) ##1 (d == x);
  endsequence
  sequence s_and;
    int x;
    ((a, x = d) and b[*2]) ##1 (d == x);
  endsequence
  sequence s_isect;
    int x;
    ((a, x = d) intersect (b[*2])) ##1 (d != x);
  endsequence
  sequence s_fm;
    int x;
    first_match((a, x = d) ##[1:3] b) ##1 (d == x);
  endsequence
  sequence s_rep;
    int x;
    (a, x = d) ##1 (b, x = x + 1)[*2] ##1 (d == x);
  endsequence
  sequence s_formal(local input int v, local output int w);
    (a, w = v + 1) ##1 (d == w);
  endsequence
  sequence s_init;
    int x = d;
    b ##1 (d == x);
  endsequence
  property p_impl;
    int x;
    (a, x = d) |-> ##2 (d == x);
  endproperty
  property p_ifelse;
    int x;
    (a, x = d) |-> if (b) d == x else d != x;
  endproperty
  property p_thru;
    int x;
    c throughout ((a, x = d) ##1 (d == x));
  endproperty
  property p_not;
    int x;
    not ((a, x = d) ##1 (d != x));
  endproperty
  property p_nexttime;
    int x;
    (a, x = d) |-> nexttime[2] (d == x) and s_eventually (e && d == x);
  endproperty
  property p_accept;
    int x;
    accept_on (f) ((a, x = d) |=> (d == x));
  endproperty
  property p_ltl;
    int x;
    (a, x = d) |-> (b until (d == x)) or (c s_until_with (d != x));
  endproperty
  sequence s_use;
    int y;
    (a, y = 3) ##1 s_formal(y, y) ##1 (d == y);
  endsequence
  a1: assert property (@(posedge clk) s_or);
  a2: assert property (@(posedge clk) s_and);
  a3: assert property (@(posedge clk) s_isect);
  a4: assert property (@(posedge clk) s_fm);
  a5: assert property (@(posedge clk) s_rep);
  a6: assert property (@(posedge clk) s_init);
  a7: assert property (@(posedge clk) p_impl);
  a8: assert property (@(posedge clk) p_ifelse);
  a9: assert property (@(posedge clk) p_thru);
  a10: assert property (@(posedge clk) p_not);
  a11: assert property (@(posedge clk) p_nexttime);
  a12: assert property (@(posedge clk) p_accept);
  a13: assert property (@(posedge clk) p_ltl);
  a14: assert property (@(posedge clk) s_use);
  a15: assert property (@(posedge clk) a ##1 @(negedge clk) b ##0 @(posedge e) c);
  a16: assert property (@(posedge clk) s_or.triggered |-> ##1 c);
  function automatic bit f_cref(const ref logic [7:0] v);
    return v[0];
  endfunction
  logic [7:0] dv;
  always_comb dv = d;
  a17: assert property (@(posedge clk) f_cref(dv) |-> a);
endmodule
