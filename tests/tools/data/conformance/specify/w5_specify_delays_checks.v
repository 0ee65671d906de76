// Specify paths (full and parallel, ifnone, edge-sensitive with data), min:typ:max and six
// delays, every basic timing check, showcancelled and pulse style declarations.
module w5_spec_plain(input a, b, clk, d, output y, q);
  specify
    specparam tRise = 1.2, tFall = 1.5;
    specparam tSU = 0.5, tHD = 0.3;
    (a => y) = (tRise, tFall);
    (b *> y) = (1, 2, 3);
    (a, b *> y) = 2;
    if (a) (b => y) = 4;
    ifnone (b => y) = 5;
    (posedge clk => (q +: d)) = (3, 4);
    (negedge clk *> (q -: d)) = 1;
    $setup(d, posedge clk, tSU);
    $hold(posedge clk, d, tHD);
    $setuphold(posedge clk, d, 1, 1);
    $width(posedge clk, 5);
    $period(posedge clk, 10);
    $recovery(posedge clk, d, 2);
    $skew(posedge clk, negedge clk, 1);
    $nochange(posedge clk, d, 0, 0);
    showcancelled y;
    noshowcancelled q;
    pulsestyle_onevent y;
    pulsestyle_ondetect q;
    (a => y) = (1:2:3, 2:3:4);
    (a => y) = (1, 2, 3, 4, 5, 6);
  endspecify
  assign y = a & b;
  reg q_r; always @(posedge clk) q_r <= d; assign q = q_r;
endmodule
