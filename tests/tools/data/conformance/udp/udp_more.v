primitive ud2_mux (y, s, a, b);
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
primitive ud2_dff (q, clk, d, rst);
  output q;
  reg q;
  input clk, d, rst;
  initial q = 1'b0;
  table
  // clk d rst : q : q+
     (01) 0 0 : ? : 0;
     (01) 1 0 : ? : 1;
     (0?) 1 0 : 1 : 1;
     (?0) ? 0 : ? : -;
     ?    * 0 : ? : -;
     ?    ? 1 : ? : 0;
     ?    ? * : ? : -;
     r    x 0 : ? : x;
     f    ? 0 : ? : -;
  endtable
endprimitive
primitive ud2_latch (q, en, d);
  output reg q;
  input en, d;
  table
     1 0 : ? : 0;
     1 1 : ? : 1;
     0 ? : ? : -;
  endtable
endprimitive
module ud2_use (input wire clk, d, rst, s, a, b, output wire q1, q2, q3);
  ud2_mux m (q1, s, a, b);
  ud2_dff #1 f (q2, clk, d, rst);
  ud2_latch l1 (q3, s, d);
  ud2_mux arr [1:0] ({q1, q1}, s, a, b);
endmodule
