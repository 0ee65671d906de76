// A combinational primitive with nine inputs, rows mixing 0 1 x ? and b, and instances with
// a strength pair, two delays, an instance array and no instance name.
primitive nqu_maj9 (output y, input a, b, c, d, e, f, g, h, i);
  table
    // a b c d e f g h i : y
       1 1 1 1 1 ? ? ? ? : 1;
       0 0 0 0 0 ? ? ? ? : 0;
       1 1 1 1 b 1 1 1 1 : 1;
       x ? ? ? ? 0 0 0 0 : 0;
       1 x 0 0 0 1 1 1 1 : x;
  endtable
endprimitive
module nqu_maj9_use (input [8:0] v, input [3:0] p, q, output y1, y2, output [3:0] z);
  nqu_maj9 (strong0, weak1) #(1, 2) nqu_u1 (y1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  nqu_maj9 (y2, v[8], v[7], v[6], v[5], v[4], v[3], v[2], v[1], v[0]);
  nqu_maj9 #3 nqu_arr [3:0] (z, p, q, p, q, p, q, p, q, v[0]);
endmodule
