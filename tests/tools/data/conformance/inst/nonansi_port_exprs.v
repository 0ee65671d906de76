// Non-ANSI port lists of every form: plain names, a name given twice through port expressions,
// a concatenation port, a part-select port, an unnamed concatenation, an empty port and ports
// declared with net kinds and ranges after the header.
module in_px_leaf (a, .b({c, d}), .e(f[1:0]), {g, h}, , .i());
  input a;
  input c, d;
  input [3:0] f;
  output g, h;
  assign g = a & c;
  assign h = d ^ f[0];
endmodule
module in_px_dup (.x(p), .y(p));
  inout p;
endmodule
module in_px_top;
  wire a, g, h, p;
  wire [1:0] cd, e;
  in_px_leaf u1 (a, cd, e, {g, h}, , );
  in_px_leaf u2 (.a(a), .b(cd), .e(e), .i());
  in_px_dup u3 (.x(p), .y());
endmodule
