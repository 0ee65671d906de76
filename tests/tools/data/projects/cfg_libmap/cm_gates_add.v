module cm_add8 (x, y, s);
  input [7:0] x, y;
  output [7:0] s;
  assign s = x + y;
endmodule
