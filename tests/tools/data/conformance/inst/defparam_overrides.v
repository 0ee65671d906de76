module in_leaf (output [7:0] o);
  parameter V = 1;
  parameter W = 8;
  assign o = V;
endmodule
module in_mid (output [7:0] o);
  in_leaf leaf (o);
endmodule
module in_defparam_top;
  wire [7:0] a, b, c;
  in_mid m1 (a);
  in_mid m2 (b);
  in_leaf l (c);
  defparam m1.leaf.V = 5;
  defparam m2.leaf.V = 6, m2.leaf.W = 4;
  defparam l.V = 2;
endmodule
