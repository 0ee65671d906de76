module core_mux2 #(parameter W = 1) (input s, input [W-1:0] a, b, output [W-1:0] y);
  assign y = s ? b : a;
endmodule
