module as_continuous (input a, b, output y1, y2, y3, y4);
  wire y5, y6;
  assign y1 = a & b;
  assign #2 y2 = a | b;
  assign (strong1, weak0) #(1, 2) y3 = a ^ b;
  assign #(1:2:3) y4 = ~a, y5 = ~b;
  assign (pull1, pull0) y6 = a;
endmodule
