// defparam of instances inside generate blocks: through a loop element, through a named
// if branch, and from a unit above through an instance path.
module zw_g10_leaf #(parameter int P = 1) (output logic [7:0] v);
  assign v = P[7:0];
endmodule
module zw_g10_mid(output logic [7:0] a, b);
  for (genvar i = 0; i < 2; i++) begin : g
    zw_g10_leaf u (.v());
  end
  if (1) begin : on
    zw_g10_leaf w (.v(b));
  end
  assign a = g[0].u.v;
  defparam g[1].u.P = 3;
  defparam on.w.P = 4;
endmodule
module zw_g10_top;
  logic [7:0] x, y;
  zw_g10_mid m (.a(x), .b(y));
  defparam m.g[0].u.P = 5;
endmodule
