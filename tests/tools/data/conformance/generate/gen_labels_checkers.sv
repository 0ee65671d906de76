// A checker declared inside a generate loop body and instantiated there, and a
// generate block named by a label before 'begin' only.
module glc_top #(parameter int N = 2) (input logic clk, input logic [N-1:0] v);
  if (N > 1) g_wide: begin
    logic [N-1:0] r;
    always_ff @(posedge clk) r <= v;
  end
  for (genvar i = 0; i < N; i++) begin : g_bit
    checker glc_hold (input logic a, input logic c);
      assert property (@(posedge c) a |=> a);
    endchecker
    glc_hold h (v[i], clk);
  end
endmodule
