// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c28_gate_array_m(input [3:0] a, b, output [3:0] y); and g[3:0] (y, a, b); endmodule

module c28_gate_delays3_m(input a, en, output y); bufif1 #(1:2:3, 4:5:6, 7:8:9) g(y, a, en); endmodule

module c28_gates_m(input a, b, c, output y1, y2, y3, y4, y5, y6, y7, y8); and g1(y1, a, b, c); nand #(1, 2) g2(y2, a, b); or (strong0, weak1) g3(y3, a, b); nor g4(y4, a, b); xor g5(y5, a, b); xnor g6(y6, a, b); buf g7(y7, y8, a); not (y8, c); wire t; bufif0 (t, a, b); bufif1 (t, a, c); notif0 (t, a, b); notif1 (t, a, b); pullup (t); pulldown (strong0) (t); tran (t, y1); tranif0 (t, y2, a); rtranif1 (t, y3, b); nmos (t, a, b); pmos (t, a, b); cmos (t, a, b, c); rnmos (t, a, b); rcmos (t, a, b, c); endmodule
