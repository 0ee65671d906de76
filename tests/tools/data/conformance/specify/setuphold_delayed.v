// Timing checks with their optional arguments: conditions on stamp and check events and delayed reference and data signals.
module sp_delayed (input clk, d, en, rst);
  reg ntf;
  wire dclk, dd, drst, dclk2;
  specify
    $setuphold(posedge clk, d, 2, 1, ntf, en, en, dclk, dd);
    $recrem(posedge rst, posedge clk, 1, 1, ntf, , , drst, dclk2);
    $width(posedge clk, 5, 1);
    $period(negedge clk &&& en, 20, ntf);
  endspecify
endmodule
