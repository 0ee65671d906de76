// Every timing check with notifiers, edge lists, conditions and min:typ:max limits.
module sp_checks_all (input clk, d, rst, en);
  reg ntfr;
  specify
    $setup(d, posedge clk, 1);
    $hold(posedge clk, d, 1, ntfr);
    $setuphold(posedge clk, d, 1, 1, ntfr);
    $recovery(posedge rst, posedge clk, 2);
    $removal(posedge rst, posedge clk, 2, ntfr);
    $recrem(negedge rst, posedge clk, 1, 1);
    $skew(posedge clk, negedge clk, 3);
    $timeskew(posedge clk, negedge clk, 3, ntfr);
    $fullskew(posedge clk, negedge clk, 1, 2);
    $period(posedge clk, 10);
    $width(negedge clk, 4:5:6, 0, ntfr);
    $nochange(posedge clk, d, 0, 0);
    $setup(d, edge [01, 0x] clk &&& en, 1);
    $hold(posedge clk &&& (en == 1'b1), d, 1);
  endspecify
endmodule
