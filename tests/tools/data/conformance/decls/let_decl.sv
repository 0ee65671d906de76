module de_let;
  let max(a, b) = (a > b) ? a : b;
  let valid_addr(addr, lo = 0, hi = 255) = addr >= lo && addr <= hi;
  let at_edge(untyped sig) = sig;
  logic [7:0] x, y, z, z2;
  assign z = max(x, y);
  always_comb if (valid_addr(x, 1)) z2 = at_edge(y);
endmodule
