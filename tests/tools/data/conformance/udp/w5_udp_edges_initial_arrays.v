// A sequential UDP with an initial value, edge pairs and the shorthands r f p n * b, a
// combinational UDP with x rows; instances with strength, delays, an open output and arrays.
primitive w5_udp_seq (q, clk, d, set, clr);
  output q; reg q;
  input clk, d, set, clr;
  initial q = 1;
  table
    // clk d set clr : q : q+
    (01) 0  0   0   : ? : 0;
    (01) 1  0   0   : ? : 1;
    (0?) 1  0   0   : 1 : 1;
    (?1) 0  0   0   : 0 : 0;
    (1?) ?  0   0   : ? : -;
    (?0) ?  0   0   : ? : -;
     ?   ?  1   0   : ? : 1;
     ?   ?  0   1   : ? : 0;
     ?   ?  *   0   : ? : -;
     ?   ?  0   *   : ? : -;
     ?   *  0   0   : ? : -;
     p   1  0   0   : 1 : 1;
     n   ?  0   0   : ? : -;
     r   x  0   0   : ? : x;
     f   b  0   0   : ? : -;
  endtable
endprimitive
primitive w5_udp_comb (o, a, b, c);
  output o; input a, b, c;
  table
    1 1 ? : 1;
    0 ? 0 : 0;
    ? 0 1 : 0;
    b x 1 : x;
    x 1 1 : 1;
  endtable
endprimitive
`celldefine
module w5_udp_cells(input c, d, s, r, output q, o);
  w5_udp_seq (strong0, pull1) #(2, 3) u0 (q, c, d, s, r);
  w5_udp_comb u1 (o, c, d, s), u2 (, c, d, s);
  w5_udp_comb u3 [1:0] ({o, o}, {c, d}, s, r);
endmodule
`endcelldefine
