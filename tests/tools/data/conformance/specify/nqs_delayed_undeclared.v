// Delayed copies of the reference and data signals of a timing check left undeclared, read
// by an always block written before the specify block.
module nqs_delayed_implicit (input clk, d, output reg q);
  reg ntf;
  always @(posedge dclk_i) q <= dd_i;
  specify
    $setuphold(posedge clk, d, 1, 1, ntf, , , dclk_i, dd_i);
  endspecify
endmodule
