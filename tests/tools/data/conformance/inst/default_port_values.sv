// Input ports with default values, used when a port is left out, connected empty or connected by .* with the name absent.
module in_dpv_leaf (input int a = 5, input logic [3:0] b = 4'hf, output int y);
  assign y = a + b;
endmodule
module in_dpv_top;
  int y1, y2, y3, a = 1;
  in_dpv_leaf u1 (.y(y1));
  in_dpv_leaf u2 (.a(), .b(4'h1), .y(y2));
  in_dpv_leaf u3 (.y(y3), .*);
endmodule
