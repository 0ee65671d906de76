// A sequential primitive declared with ANSI ports including the output reg and its initial value.
primitive ud_tff (output reg q = 1'b1, input t, clk);
  table
  // t clk : q : q+
     0 (01) : ? : - ;
     1 (01) : 0 : 1 ;
     1 (01) : 1 : 0 ;
     ? (1?) : ? : - ;
     ? (x1) : ? : - ;
     * ?    : ? : - ;
  endtable
endprimitive
module ud_tff_use (input t, clk, output q);
  ud_tff f (q, t, clk);
endmodule
