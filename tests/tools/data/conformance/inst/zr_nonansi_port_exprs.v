// Port expressions in non-ANSI headers: a part-select port, a concatenation port, a port
// named apart from its net, a bit-select port, a port listed twice through one net, and
// instances connecting them by name and by order.
module zr_np_cell (.a(x[3:0]), .b({y, z}), .c(w), .d(s[0]), e);
  input [7:0] x;
  input [1:0] y;
  input z;
  output w;
  output [2:0] s;
  input e;
  assign w = ^x[3:0] ^ y[0] ^ z ^ e;
  assign s = {x[7], y[1], e};
endmodule

module zr_np_top;
  wire [3:0] lo;
  wire [2:0] bz;
  wire w, d0, en;
  wire w2, d1;
  zr_np_cell c1 (.a(lo), .b(bz), .c(w), .d(d0), .e(en));
  zr_np_cell c2 (lo, bz, w2, d1, en);
endmodule
