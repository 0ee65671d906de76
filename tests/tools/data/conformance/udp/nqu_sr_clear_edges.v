// A sequential primitive with an asynchronous clear that is level sensitive and overrides the
// clock: the clear's rows come first, its own edges keep the state, and the clock's edges
// with x, n and p shorthands.
primitive nqu_dff_clr (output reg q, input clr, clk, d);
  table
  // clr clk d : q : q+
     1    ?   ? : ? : 0;
     ?    ?   * : ? : -;
     (10) ?   ? : ? : -;
     0    r   0 : ? : 0;
     0    r   1 : ? : 1;
     0    (x1) 1 : 1 : 1;
     0    (x1) 0 : 0 : 0;
     0    n   ? : ? : -;
     x    p   0 : 0 : 0;
  endtable
endprimitive
module nqu_dff_use (input c, k, d, output q);
  nqu_dff_clr #(2, 3) (q, c, k, d);
endmodule
