// Connections of part selects and concatenations to ports, and a module whose ports are named port expressions.
module in_pe_leaf (.lo(x[0]), .hi(x[1]), y);
  input [1:0] x;
  output y;
  assign y = ^x;
endmodule
module in_pe_top;
  wire [3:0] w;
  wire y1, y2;
  in_pe_leaf u1 (.lo(w[0]), .hi(w[1]), .y(y1));
  in_pe_leaf u2 (w[2], w[3], y2);
endmodule
