// Generate constructs without begin-end: a single item under if, else and case, an
// else-if chain that shares one scope name, and loops reusing a genvar name.
module gnb_top #(parameter int MODE = 2, parameter int N = 3) (input logic a, output logic y, z);
  if (MODE == 0) assign y = 1'b0;
  else if (MODE == 1) assign y = a;
  else assign y = ~a;
  case (N)
    1: assign z = a;
    3: assign z = ^{a, a, a};
    default: assign z = 1'b0;
  endcase
  if (MODE > 1) begin : g_sel
    wire hi = 1'b1;
  end else if (MODE > 0) begin : g_sel
    wire hi = 1'b0;
  end
  for (genvar i = 0; i < N; i++) begin : g_a
    wire w = a;
  end
  for (genvar i = 0; i < N; i++) begin : g_b
    wire w = g_a[i].w & g_sel.hi;
  end
endmodule
