primitive ud_mux (y, s, a, b);
  output y;
  input s, a, b;
  table
  // s a b : y
     0 0 ? : 0;
     0 1 ? : 1;
     1 ? 0 : 0;
     1 ? 1 : 1;
     x 0 0 : 0;
     x 1 1 : 1;
  endtable
endprimitive
primitive ud_latch (q, en, d);
  output q;
  reg q;
  input en, d;
  initial q = 1'b0;
  table
     1 0 : ? : 0;
     1 1 : ? : 1;
     0 ? : ? : -;
  endtable
endprimitive
primitive ud_dff (q, clk, d, rst);
  output reg q = 0;
  input clk, d, rst;
  table
  // clk d rst : q : q+
     ?   ?  1  : ? : 0;
     (01) 0 0  : ? : 0;
     (01) 1 0  : ? : 1;
     (0?) 1 0  : 1 : 1;
     (?0) ?  0 : ? : -;
     r    0  0 : ? : 0;
     f    ?  0 : ? : -;
     p    1  0 : 1 : 1;
     n    ?  0 : ? : -;
     ?    ?  (?0) : ? : -;
     ?    *  0 : ? : -;
  endtable
endprimitive
primitive ud_ansi (output y, input a, input b);
  table
    0 0 : 0;
    1 ? : 1;
    ? 1 : 1;
    0 1 : 1;
  endtable
endprimitive
module ud_user (input s, a, b, clk, rst, output y1, y2, y3, y4);
  ud_mux m (y1, s, a, b);
  ud_latch l (y2, s, a);
  ud_dff #(1, 2) f (y3, clk, a, rst);
  ud_ansi an (y4, a, b);
endmodule
