// Operators whose print must keep adjacent operators apart: reductions of reductions,
// binary operators before unary ones of the same character, and xor with a negation
// beside the xnor operator.
module usp_top (input logic [3:0] a, b, output logic [11:0] y);
  assign y[0] = &(&a);
  assign y[1] = |(|a);
  assign y[2] = a[0] & &b;
  assign y[3] = a[1] | |b;
  assign y[4] = ^(~a);
  assign y[5] = a[2] ^ ~b[2];
  assign y[6] = a[3] ~^ b[3];
  assign y[7] = ~(~a[0]);
  assign y[8] = !(!a[1]);
  assign y[9] = (a - -b) == (a + +b);
  assign y[10] = ~&a ^ ~|b;
  assign y[11] = a < -b;
endmodule
