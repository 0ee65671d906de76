// A combinational primitive with ANSI-style ports, x outputs and don't-care inputs, instanced with strengths.
primitive ud_amux (output y, input s, a, b);
  table
    0 1 ? : 1 ;
    0 0 ? : 0 ;
    1 ? 1 : 1 ;
    1 ? 0 : 0 ;
    x 0 0 : 0 ;
    x 1 1 : 1 ;
    x 1 0 : x ;
  endtable
endprimitive
module ud_amux_use (input s, a, b, output y1, y2);
  ud_amux (strong0, pull1) #(1, 2) m1 (y1, s, a, b);
  ud_amux m2 (y2, s, b, a);
endmodule
