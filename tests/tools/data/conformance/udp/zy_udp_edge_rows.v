// mode: v95
// Sequential UDPs with an initial value, edge entries written as pairs and as symbols,
// (?0) and (1?) forms, * and - entries, b and ? levels, and a combinational UDP with rows
// that give x; instances with delays, strengths and in arrays.
primitive zy_udp_dff (q, clk, d, rst);
  output q;
  reg q;
  input clk, d, rst;
  initial q = 1'b0;
  table
  // clk   d  rst : q : q+
     (01)  0  0   : ? : 0;
     (01)  1  0   : ? : 1;
     (0?)  1  0   : 1 : 1;
     (?0)  ?  0   : ? : -;
     (1?)  ?  0   : ? : -;
     (x1)  0  0   : 0 : 0;
     ?     *  0   : ? : -;
     ?     ?  1   : ? : 0;
     ?     ?  (10) : ? : -;
     *     b  x   : 0 : 0;
     f     ?  0   : ? : -;
     n     ?  ?   : ? : -;
  endtable
endprimitive

primitive zy_udp_mux (y, s, a, b);
  output y;
  input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
    x 0 0 : 0;
    x 1 1 : 1;
    x 0 1 : x;
    ? x x : x;
  endtable
endprimitive

module zy_udp_edge_rows (q, y, clk, d, rst, s);
  output q;
  output [1:0] y;
  input clk, d, rst, s;
  wire [1:0] a, b;
  zy_udp_dff #(1, 2) f0 (q, clk, d, rst);
  zy_udp_mux (strong0, pull1) #3 m0 (y[0], s, d, rst);
  zy_udp_mux m1 [1:1] (y[1], s, q, d);
  zy_udp_mux (w, s, a[0], b[1]);
endmodule
