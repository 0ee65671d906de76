// A macromodule, non-ANSI ports of every direction, an inout tri net and parameters overridden by order.
macromodule lg95_macro (a, b, io);
  parameter W = 2, D = 1;
  input [W-1:0] a;
  output [W-1:0] b;
  inout io;
  tri io;
  assign #D b = ~a;
  assign io = a[0] ? 1'bz : 1'b0;
endmodule
module lg95_macro_top;
  wire [3:0] a, b;
  wire io;
  lg95_macro #(4, 2) u (a, b, io);
endmodule
