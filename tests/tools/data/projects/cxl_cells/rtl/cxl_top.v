module cxl_top (clk, go, sel, a, b, q);
    input clk, go, sel;
    input [1:0] a, b;
    output [1:0] q;
    wire en, p;
    cxl_ctl u_ctl (.clk(clk), .go(go), .en(en));
    cxl_slice u_s0 (.clk(clk), .sel(sel), .a(a[0]), .b(b[0]), .en(en), .q(q[0]));
    cxl_slice u_s1 (.clk(clk), .sel(sel), .a(a[1]), .b(b[1]), .en(en), .q(q[1]));
    cxl_xor2 u_par (.a(q[0]), .b(q[1]), .y(p));
endmodule
