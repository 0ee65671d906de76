// A sequential primitive with an initial value, edge entries in both notations and a no-change output.
primitive ud_edff (q, clk, d, rst);
  output q;
  reg q;
  input clk, d, rst;
  initial q = 1'b0;
  table
  // clk   d  rst : q : q+
     r     0  0   : ? : 0 ;
     (01)  1  0   : ? : 1 ;
     (0?)  1  0   : 1 : 1 ;
     n     ?  0   : ? : - ;
     *     ?  1   : ? : 0 ;
     ?     *  0   : ? : - ;
     ?     ?  (10): ? : - ;
  endtable
endprimitive
module ud_edff_use (input clk, d, rst, output q);
  ud_edff #1 u (q, clk, d, rst);
endmodule
