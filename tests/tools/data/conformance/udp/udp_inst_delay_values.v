// Primitive instances with a single delay value after '#': an integer, a real number,
// a parameter (a time literal is in the SystemVerilog twin); and drive strengths
// with 'highz1'.
primitive uidv_or (y, a, b);
  output y;
  input a, b;
  table
    0 0 : 0;
    1 ? : 1;
    ? 1 : 1;
  endtable
endprimitive
module uidv_top (input a, b, output y1, y2, y3, y4, y5);
  parameter D = 3;
  uidv_or #2 (y1, a, b);
  uidv_or #1.5 u2 (y2, a, b);
  uidv_or #D u3 (y3, a, b), u4 (y4, b, a);
  uidv_or (strong0, highz1) #(1, 2) u5 (y5, a, b);
  wire w;
  assign (highz1, weak0) w = a & b;
endmodule
