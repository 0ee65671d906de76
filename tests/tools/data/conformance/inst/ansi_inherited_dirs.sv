// ANSI ports that inherit the direction and type of the one before, and change only one of them.
module in_ansi_inherit (input logic [3:0] a, b, output int c, d, input e, var logic f, inout wire g, h);
  assign c = a + b + e + f;
  assign d = c;
  assign g = h;
endmodule
