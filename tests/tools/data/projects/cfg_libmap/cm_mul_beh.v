// Behavioural 4x4 multiplier.
module cm_mul (a, b, p);
  input [3:0] a, b;
  output [7:0] p;
  assign p = a * b;
endmodule
