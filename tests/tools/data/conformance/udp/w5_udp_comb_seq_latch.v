// A combinational UDP, an edge-triggered UDP with an initial statement and a level-sensitive
// UDP whose output is declared reg with its initial value, instanced with delays and strengths.
primitive w5_udp_mux2 (out, s, a, b);
  output out; input s, a, b;
  table
  // s a b : out
     0 0 ? : 0;
     0 1 ? : 1;
     1 ? 0 : 0;
     1 ? 1 : 1;
     x 0 0 : 0;
     x 1 1 : 1;
  endtable
endprimitive
primitive w5_udp_dff (q, clk, d, rst);
  output q; reg q; input clk, d, rst;
  initial q = 1'b0;
  table
  // clk d rst : q : q+
     r   0  0  : ? : 0;
     r   1  0  : ? : 1;
     f   ?  0  : ? : -;
     ?   ?  1  : ? : 0;
     ?   *  0  : ? : -;
     p   1  0  : 1 : 1;
     n   ?  0  : ? : -;
     (01) 0 0  : ? : 0;
     (?0) ? 0  : ? : -;
     (x1) 1 0  : 1 : 1;
     ?   ?  (10) : ? : -;
     b   ?  0  : ? : -;
  endtable
endprimitive
primitive w5_udp_latch (q, en, d);
  output reg q = 1'bx; input en, d;
  table
    1 0 : ? : 0;
    1 1 : ? : 1;
    0 ? : ? : -;
  endtable
endprimitive
module w5_udp_top(input s, a, b, clk, d, rst, output o, q, l);
  w5_udp_mux2 m0 (o, s, a, b);
  w5_udp_dff #1 d0 (q, clk, d, rst);
  w5_udp_latch (weak0, weak1) l0 (l, clk, d);
endmodule
