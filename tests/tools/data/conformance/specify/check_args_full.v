// Timing checks with every optional argument: $timeskew and $fullskew with event-based and
// remain-active flags, $setuphold and $recrem with timestamp and timecheck conditions and
// delayed reference and data, $width with threshold, and $nochange with offsets.
module sp_check_args (input clk, d, rst, en);
  reg ntf;
  wire d_clk, d_d, d_rst;
  specify
    specparam tsu = 1, th = 1, tw = 4;
    $timeskew(posedge clk, negedge en, 2, ntf, 1, 0);
    $fullskew(posedge clk, negedge en, 1, 2, ntf, 0, 1);
    $setuphold(posedge clk, d, tsu, th, ntf, en, !rst, d_clk, d_d);
    $recrem(posedge rst, posedge clk, 1, 2, ntf, en, en, d_rst, d_clk);
    $width(posedge clk, tw, 1, ntf);
    $width(negedge clk, tw);
    $nochange(negedge clk, d, 1, 2, ntf);
    $skew(posedge clk, posedge en, 1:2:3, ntf);
    $period(negedge clk, 8, ntf);
    $setup(posedge d, posedge clk &&& !rst, tsu, ntf);
    $hold(posedge clk, negedge d &&& en, th);
    $recovery(negedge rst, posedge clk &&& en, 1, ntf);
    $removal(negedge rst, posedge clk, 1);
  endspecify
endmodule
