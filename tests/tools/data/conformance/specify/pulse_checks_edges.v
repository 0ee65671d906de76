// showcancelled and noshowcancelled, pulsestyle_onevent and pulsestyle_ondetect on outputs,
// timing checks with edge-control specifiers, delayed signals and conditions with ===.
module sp_pulse_edges (input clk, d, en, output q);
  reg ntfr;
  wire dclk, dd;
  assign q = d;
  specify
    showcancelled q;
    noshowcancelled q;
    pulsestyle_onevent q;
    pulsestyle_ondetect q;
    (d => q) = 1;
    $setup(d, edge [01, 10, x0, 1x] clk, 1);
    $hold(edge [0x, x1] clk, d, 1);
    $setuphold(posedge clk, d, 1, 1, ntfr, en === 1'b1, , dclk, dd);
    $recrem(posedge en, negedge clk, 1, 1, ntfr, , , , );
    $width(edge [01] clk, 5);
    $period(edge [10] clk &&& en, 10, ntfr);
    $skew(posedge clk &&& (en === 1'b0), negedge clk, 1);
  endspecify
endmodule
