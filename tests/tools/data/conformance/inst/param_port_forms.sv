// Parameter ports of values and types, with and without keywords, overridden by name, order and default.
module in_ppf_leaf #(int W = 4, type T = logic [W-1:0], parameter string NAME = "x", localparam int D = W * 2) (output T q);
  assign q = '0;
endmodule
module in_ppf_top;
  logic [7:0] q1;
  bit [2:0] q2;
  logic [3:0] q3;
  in_ppf_leaf #(8) u1 (.q(q1));
  in_ppf_leaf #(.T(bit [2:0]), .NAME("b")) u2 (.q(q2));
  in_ppf_leaf #() u3 (.q(q3));
endmodule
