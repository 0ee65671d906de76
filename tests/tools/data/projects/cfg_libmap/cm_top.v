module cm_top (clk, a, b, acc0, acc1);
  input clk;
  input [3:0] a, b;
  output [11:0] acc0, acc1;
  cm_mac u_mac0 (.clk(clk), .a(a), .b(b), .acc(acc0));
  cm_mac u_mac1 (.clk(clk), .a(b), .b(a), .acc(acc1));
endmodule
