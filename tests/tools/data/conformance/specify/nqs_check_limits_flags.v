// Timing checks with each optional argument given, skipped with empty places or left off:
// notifiers, thresholds, skew flags, conditions on either event with &&&, and edge-control
// lists on the events.
module nqs_checks (input clk, d, en, rst, input [1:0] bus);
  reg ntf;
  specify
    specparam tSU = 2, tH = 1, tW = 5, tP = 10;
    $setup(d, posedge clk &&& en, tSU, ntf);
    $hold(posedge clk, d &&& !rst, tH);
    $recovery(negedge rst, posedge clk, 3);
    $removal(negedge rst, posedge clk, 2, ntf);
    $skew(posedge clk, negedge clk, 4, ntf);
    $timeskew(posedge clk, negedge clk, 4, , 1, 0);
    $fullskew(posedge clk, negedge clk, 4, 5, ntf, 0, 1);
    $width(posedge clk, tW, 0, ntf);
    $width(negedge clk &&& en, tW);
    $period(edge [01, 0x] clk, tP, ntf);
    $nochange(posedge clk, bus, 0, 0, ntf);
    $setup(bus[1], edge [10, x0] clk, tSU);
  endspecify
endmodule
