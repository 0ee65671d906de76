// Cell models with specify blocks: specparams, simple, edge-sensitive and state-dependent
// paths with polarity and data sources, pulse controls and timing checks with conditions
// and notifiers.
`timescale 1ns/1ps
module dff_cell(input clk, input d, input en, input rst_n, output reg q);
  reg notifier;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q <= 1'b0;
    else if (en) q <= d;
  specify
    specparam tpd_clk_q = 1.2, tsu = 0.3, th = (0.1, 0.2);
    specparam [7:0] tw = 8'd4;
    (posedge clk => (q +: d)) = (tpd_clk_q, tpd_clk_q);
    (negedge rst_n *> q) = (0.5:0.6:0.7);
    if (en) (d => q) = 1;
    ifnone (clk => q) = 2;
    $setup(d, posedge clk &&& en, tsu, notifier);
    $hold(posedge clk, d &&& en, th, notifier);
    $setuphold(posedge clk, d, tsu, th, notifier, , , dclk, dd);
    $recovery(posedge rst_n, posedge clk, 1);
    $removal(posedge rst_n, posedge clk, 1);
    $width(negedge clk, tw, 0, notifier);
    $period(posedge clk, 10);
    $skew(posedge clk, negedge clk, 1);
    $nochange(posedge clk, d, 0, 0);
    pulsestyle_ondetect q;
    noshowcancelled q;
  endspecify
endmodule

module and_cell(input a, b, output y);
  assign y = a & b;
  specify
    (a, b *> y) = (1, 2);
    (a +=> y) = 1;
    (b -*> y) = 1;
  endspecify
endmodule
