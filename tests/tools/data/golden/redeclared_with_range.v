// hdlx2: -m v2001
// A port declared with a range and then as a net without one.
module m(a); input [3:0] a; wire a; endmodule
module n(a); input a; wire [3:0] a; endmodule
