module bind_lists_dut(input clk, a); endmodule
module bind_lists_chk_m(input c, x); endmodule
module bind_lists_top; logic clk, a; bind_lists_dut u1(clk, a); bind_lists_dut u2(clk, a); endmodule
bind bind_lists_dut bind_lists_chk_m ck(.c(clk), .x(a));
bind bind_lists_dut: bind_lists_top.u1, bind_lists_top.u2 bind_lists_chk_m ck2(clk, a);
