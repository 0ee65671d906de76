// Specify blocks with specparams inside and outside them, conditional and edge-sensitive
// paths, twelve-value delays, timing checks with conditioned events and an empty argument,
// showcancelled and pulse style lists.
module w5_spec_paths(input logic a, b, clk, en, output logic y, q);
  specparam tpd = 1.5, tpd2 = tpd * 2;
  specparam [7:0] W = 8'd3;
  specify
    specparam tc = 1:2:3;
    (a => y) = tpd;
    (b => y) = (tpd2, tpd2);
    if (en && a) (b => y) = tc;
    if (!en) (posedge clk => (q : a)) = 1;
    (clk => q) = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    $setup(a, posedge clk &&& en == 1'b1, 1);
    $hold(posedge clk &&& (en === 1'b1), a, 1);
    $width(posedge clk &&& en, W);
    $skew(posedge clk, negedge clk, 1, );
    $recovery(posedge en, posedge clk, 1);
    showcancelled y, q;
    pulsestyle_ondetect y, q;
    (edge clk => (q +: a)) = 1;
  endspecify
  always_ff @(posedge clk) q <= a;
  assign y = a ^ b;
endmodule
