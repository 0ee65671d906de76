// Combinational and sequential primitives: ANSI and non-ANSI headers, output reg with an
// initial value in the header and in an initial statement, level-sensitive rows with the
// no-change output, edge rows with every edge symbol (r f p n * and parenthesised pairs with
// x, ? and b), and b as a level.
primitive ud_mux2 (output y, input s, a, b);
  table
    0 1 ? : 1;
    0 0 ? : 0;
    1 ? 1 : 1;
    1 ? 0 : 0;
    x 0 0 : 0;
    x 1 1 : 1;
  endtable
endprimitive
primitive ud_latch_b (q, en, d);
  output q; reg q;
  input en, d;
  table
    1 1 : ? : 1;
    1 0 : ? : 0;
    0 b : ? : -;
  endtable
endprimitive
primitive ud_ff_all (output reg q = 1'b1, input clk, d);
  table
    r 0 : ? : 0;
    (01) 1 : ? : 1;
    (x1) 1 : 1 : 1;
    (0x) 0 : 0 : 0;
    p 1 : 1 : 1;
    f ? : ? : -;
    n ? : ? : -;
    (1?) ? : ? : -;
    (?0) ? : ? : -;
    (bx) ? : ? : -;
    ? * : ? : -;
  endtable
endprimitive
primitive ud_ff_init (q, clk, d);
  output q; reg q;
  input clk, d;
  initial q = 0;
  table
    (01) 1 : ? : 1;
    (10) ? : ? : -;
    ? (??) : ? : -;
  endtable
endprimitive
module ud_every_use (input s, a, b, clk, output y, q1, q2, q3);
  ud_mux2 #(1, 2) m (y, s, a, b);
  ud_latch_b (weak0, weak1) l (q1, s, a);
  ud_ff_all f [0:0] (q2, clk, a);
  ud_ff_init #3 i (q3, clk, b);
endmodule
