module ol_tchk_trailing (clk, d, q);
  input clk, d;
  output q;
  reg q, n;
  always @(posedge clk) q <= d;
  specify
    $setup(d, posedge clk, 1, );
    $hold(posedge clk, d, 1, );
    $period(posedge clk, 10, );
    $width(posedge clk, 3, 0, );
    $skew(posedge clk, negedge clk, 1, );
    $recovery(posedge d, posedge clk, 1, );
    $setuphold(posedge clk, d, 1, 1, , , , , );
    $setuphold(posedge clk, d, 1, 1, n, , , , );
    $recrem(posedge d, posedge clk, 1, 1, , , , , );
    $timeskew(posedge clk, negedge d, 1, n, 1, 0);
    $fullskew(posedge clk, negedge d, 1, 2, n, 1, 0);
    $nochange(posedge clk, d, 0, 0, );
  endspecify
endmodule
