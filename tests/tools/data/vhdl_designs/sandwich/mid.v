module add_pair #(parameter W = 8, parameter LIM = 100, parameter NAME = "pair")
  (input [W-1:0] a, b, c, output [W-1:0] y, output o);
  wire [W-1:0] t;
  wire o1, o2;
  sat_add #(.W(W), .LIMIT(LIM), .LABEL_S(NAME)) first (.a(a), .b(b), .y(t), .ovf(o1));
  sat_add #(.W(W), .LIMIT(LIM * 2 > (1 << W) - 1 ? (1 << W) - 1 : LIM * 2)) second (.a(t), .b(c), .y(y), .ovf(o2));
  assign o = o1 | o2;
endmodule
