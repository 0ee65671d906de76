module ex_concat (input [3:0] a, b, output [15:0] y, output [7:0] z);
  wire [31:0] big;
  assign y = {a, b, {2{a}}};
  assign z = {{4{a[3]}}, a};
  assign big = {4{b, a}};
  assign {z[0], z[1]} = 2'b0;
  wire [0:0] one = {1{1'b1}};
endmodule
