// A combinational primitive with ten inputs, 'x' outputs and inputs, 'b' and '?'
// level symbols, and instances with strengths and two delays.
primitive ucl_vote (y, a, b, c, d, e, f, g, h, i, j);
  output y;
  input a, b, c, d, e, f, g, h, i, j;
  table
    1 1 1 1 1 ? ? ? ? ? : 1;
    0 0 0 0 0 ? ? ? ? ? : 0;
    x ? ? ? ? ? ? ? ? ? : x;
    0 1 0 1 b 1 1 1 1 1 : 1;
    1 0 1 0 b 0 0 0 0 0 : 0;
  endtable
endprimitive
module ucl_top (input [9:0] v, output y0, y1);
  ucl_vote (strong0, pull1) #(1, 2) u0 (y0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  ucl_vote #(3) u1 (y1, v[9], v[8], v[7], v[6], v[5], v[4], v[3], v[2], v[1], v[0]);
endmodule
