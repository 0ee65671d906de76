// The two-limit checks with every argument: negative limits, a notifier, timestamp and
// timecheck conditions, and delayed copies of both signals that the module uses; then the
// same checks ending early, with places left empty between.
module nqs_two_limit (input clk, d, rst, en, output reg q);
  reg ntf;
  wire dclk, dd, drst, dclk2;
  always @(posedge dclk) q <= dd;
  specify
    $setuphold(posedge clk, d, -1, 3, ntf, en, !rst, dclk, dd);
    $recrem(posedge rst, posedge clk, 2, -1, ntf, , en, drst, dclk2);
    $setuphold(negedge clk, d, 1, 1);
    $setuphold(posedge clk, negedge d, 1, 2, , , , , );
    $recrem(negedge rst, posedge clk, 1, 1, ntf);
  endspecify
endmodule
