// Timing checks with edge-control specifiers listing several transitions, with 'x' and
// 'z' digits, beside conditions and notifiers.
module ecc_ff (input clk, d, en, output reg q);
  reg notifier;
  always @(posedge clk) q <= d;
  specify
    $setup(d, edge [01, 0x] clk, 2);
    $hold(edge [10, x0] clk, d, 1, notifier);
    $width(edge [01, 0z] clk, 5);
    $setuphold(edge [01, x1] clk &&& en, d, 1, 1, notifier);
    $recovery(edge [z1] en, posedge clk, 3);
    $skew(edge [01] clk, edge [10] en, 2);
  endspecify
endmodule
