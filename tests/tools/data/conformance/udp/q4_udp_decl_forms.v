// Primitive declarations in each form: Verilog-style ports with the output declared reg and
// an initial statement of each value spelling, ANSI-style headers with an initialised reg
// output, combinational and sequential tables with every level and edge symbol, and
// instances with strengths, delays, names, arrays and several in one statement.
primitive q4_udf_comb (y, a, b, c);
  output y;
  input a, b, c;
  table
    0 ? ? : 0;
    1 0 ? : 1;
    1 1 b : x;
    x B 0 : 0;
    X 1 1 : 1;
  endtable
endprimitive
primitive q4_udf_dff (q, clk, d, rst);
  output q;
  reg q;
  input clk, d, rst;
  initial q = 1'B0;
  table
  // clk  d  rst : q : q+
    (01)  0  0   : ? : 0;
    (01)  1  0   : ? : 1;
    (0x)  ?  0   : ? : -;
    (?0)  ?  0   : ? : -;
    (1?)  ?  0   : ? : -;
    r     0  0   : 0 : 0;
    f     ?  0   : ? : -;
    p     1  0   : 1 : 1;
    n     ?  0   : ? : -;
    *     ?  1   : ? : 0;
    ?     *  0   : ? : -;
    ?     ?  (10): ? : -;
  endtable
endprimitive
primitive q4_udf_ansi (output reg q = 1'bx, input d, en);
  table
    1 1 : ? : 1;
    0 1 : ? : 0;
    ? 0 : ? : -;
  endtable
endprimitive
primitive q4_udf_init1 (output reg q, input d);
  initial q = 1;
  table
    0 : ? : 0;
    1 : ? : 1;
  endtable
endprimitive
primitive q4_udf_init2 (output reg q, input d);
  initial q = 1'bX;
  table
    ? : ? : -;
  endtable
endprimitive
module q4_udf_top;
  wire y0, y1, q0, q1, a, b, c;
  wire [1:0] qa, da;
  q4_udf_comb (y0, a, b, c);
  q4_udf_comb (strong0, pull1) #(2, 3) u1 (y1, a, b, c), u2 (y1, b, c, a);
  q4_udf_dff #5 u3 (q0, a, b, c);
  q4_udf_ansi (weak1, weak0) #(1:2:3, 2:3:4) u4 [1:0] (qa, da, a);
  q4_udf_init1 u5 (q1, a);
  q4_udf_init2 u6 (q1, b);
endmodule
