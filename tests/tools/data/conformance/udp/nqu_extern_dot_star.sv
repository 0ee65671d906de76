// Primitives declared extern and defined with '(.*)': from an ANSI declaration with no port
// declarations in the body, and from a list of names with the declarations in the body; then
// a definition with its header written again, closing labels and port attributes.
extern primitive nqu_and2 (output y, input a, b);
primitive nqu_and2 (.*);
  table
    1 1 : 1;
    0 ? : 0;
    ? 0 : 0;
  endtable
endprimitive : nqu_and2
extern primitive nqu_lat (q, en, d);
primitive nqu_lat (.*);
  output reg q;
  input en, d;
  initial q = 1'bx;
  table
    1 0 : ? : 0;
    1 1 : ? : 1;
    0 ? : ? : -;
  endtable
endprimitive : nqu_lat
extern primitive nqu_inv ((* nqu_o *) output y, (* nqu_i *) input a);
primitive nqu_inv ((* nqu_o *) output y, (* nqu_i *) input a);
  table 0 : 1; 1 : 0; endtable
endprimitive
module nqu_extern_use (input a, b, output y, q, w);
  nqu_and2 (weak0, weak1) #(1:2:3) (y, a, b);
  nqu_lat #(2) nqu_l (q, a, b);
  nqu_inv nqu_n (w, a);
endmodule
