// A combinational primitive of many inputs with ? and B entries, x on the output, rows with
// comments between them, upper-case table symbols, and instances with delays and strengths.
primitive ud_maj5 (y, a, b, c, d, e);
  output y;
  input a, b, c, d, e;
  table
    // a b c d e : y
       1 1 1 ? ? : 1;
       1 1 ? 1 ? : 1;
       1 ? 1 1 ? : 1;
       ? 1 1 1 ? : 1;
       0 0 0 ? ? : 0;
       0 0 ? 0 ? : 0;
       1 1 B B 1 : 1;
       X 0 1 0 1 : x;
       0 X 1 1 0 : X;
  endtable
endprimitive
module ud_maj5_use (input [4:0] v, output y1, y2);
  ud_maj5 #(1, 2) m1 (y1, v[0], v[1], v[2], v[3], v[4]);
  ud_maj5 (pull0, pull1) m2 (y2, v[4], v[3], v[2], v[1], v[0]);
endmodule
