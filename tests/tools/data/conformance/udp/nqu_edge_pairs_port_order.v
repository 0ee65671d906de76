// A sequential primitive whose reg is declared before its output and whose inputs are
// declared one a statement, with parenthesised edges from b and to ?, x-to-1 clock edges,
// and any change on the data input keeping the state; instances with a strength pair, a
// delay and an instance array.
primitive nqu_dff_po (q, d, clk);
  reg q;
  output q;
  input d;
  input clk;
  table
    (bx) ? : ? : -;
    ? (1?) : ? : -;
    1 (01) : ? : 1;
    0 (01) : ? : 0;
    ? (x1) : ? : -;
    * ? : ? : -;
  endtable
endprimitive
module nqu_dff_po_use (input [1:0] d, input clk, output [1:0] q);
  nqu_dff_po (pull0, strong1) #5 nqu_u [1:0] (q, d, clk);
endmodule
