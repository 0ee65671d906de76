// Timing checks with conditions of every allowed form after &&&, edges with edge-descriptor
// lists, notifiers, delayed reference and data signals, trailing empty arguments, and
// edge-sensitive full paths with several outputs and a polarity on the data.
module zy_timing_checks_conditions (q, qb, clk, d, en, rst);
  output q, qb;
  input clk, d, en, rst;
  reg q, ntfy;
  wire dclk, dd, dr;
  assign qb = ~q;
  always @(posedge dclk or negedge dr) q <= !dr ? 1'b0 : dd;
  specify
    (posedge clk *> (q, qb +: d)) = (2, 3);
    (negedge rst *> (q, qb -: rst)) = 1;
    $setuphold(posedge clk &&& en, d, 1, 1, ntfy, , , dclk, dd);
    $setuphold(posedge clk &&& ~rst, negedge d, 1, 0, ntfy);
    $setup(d, posedge clk &&& (en == 1'b1), 2);
    $hold(posedge clk &&& (en === 1'b1), d &&& (rst != 0), 1);
    $recovery(posedge rst &&& (en !== 1'b0), posedge clk, 2, ntfy);
    $removal(posedge rst, posedge clk, 1);
    $recrem(posedge rst, posedge clk, 1, 1, ntfy, , , dr, dclk);
    $skew(posedge clk, negedge clk, 5, ntfy);
    $timeskew(posedge clk, negedge rst, 3, ntfy, 1, 0);
    $fullskew(posedge clk, negedge rst, 3, 4, ntfy, 0, 1);
    $width(edge [01, x1] clk, 4, 1, ntfy);
    $period(edge [10, 1x, 0x] clk, 10, ntfy);
    $nochange(posedge clk, d, 0, 0, ntfy);
  endspecify
endmodule
