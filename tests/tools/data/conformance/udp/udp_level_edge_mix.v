// A sequential primitive mixing level rows (a reset overriding the clock) with edge rows,
// edges on the reset held with the no-change output, an x initial value and rows with the
// current state as ? and b.
primitive ud_dff_rst (q, clk, d, rst_n);
  output q;
  reg q;
  input clk, d, rst_n;
  initial q = 1'bx;
  table
  // clk  d  rst_n : q : q+
     ?    ?  0     : ? : 0;
     (01) 0  1     : ? : 0;
     (01) 1  1     : ? : 1;
     (x1) 1  1     : 1 : 1;
     (x1) 0  1     : 0 : 0;
     (?0) ?  1     : ? : -;
     ?    *  1     : b : -;
     ?    ?  (?1)  : ? : -;
     ?    ?  (x1)  : ? : -;
  endtable
endprimitive
module ud_dff_rst_use (input clk, d, rst_n, output q);
  ud_dff_rst u (q, clk, d, rst_n);
endmodule
