// A sequential primitive with an initial value and edge entries of every notation:
// transitions in parentheses with '?' and 'x', the r, f, p, n and '*' shorthands, and
// the no-change output '-'.
primitive uea_dff (q, clk, d, rst);
  output q;
  reg q;
  input clk, d, rst;
  initial q = 1'b0;
  table
  // clk   d  rst : q : q+
    (01)   0   0  : ? : 0;
    (01)   1   0  : ? : 1;
    (0x)   ?   0  : ? : -;
    (?0)   ?   0  : ? : -;
    (x1)   0   0  : 0 : 0;
    r      1   0  : ? : 1;
    f      ?   0  : ? : -;
    p      0   0  : 0 : 0;
    n      ?   0  : ? : -;
    ?      *   0  : ? : -;
    ?      ?   1  : ? : 0;
    ?      ?   (10) : ? : -;
    b      ?   0  : ? : -;
  endtable
endprimitive
module uea_top (input clk, d, rst, output q);
  uea_dff u (q, clk, d, rst);
endmodule
