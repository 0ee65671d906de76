// mode: v95
// specparams in the module and in the specify block used by path delays and timing checks,
// parallel and full paths with polarity, edge-sensitive paths with data sources, state
// dependent paths with ifnone, and paths of one, two, three, six and twelve delays.
module zy_specparam_paths_mix (q, qb, y, clk, d, a, b, en);
  output q, qb;
  output [1:0] y;
  input clk, d, a, b, en;
  reg q;
  specparam tMOD = 1.5, tMOD2 = tMOD * 2;
  assign qb = ~q;
  assign y = {a & en, b | en};
  always @(posedge clk) q <= d;
  specify
    specparam tRISE = 2:3:4, tFALL = 3:4:5;
    specparam tSU = 1, tHD = 0.5, tW = tMOD2;
    (clk => q) = (tRISE, tFALL);
    (clk *> q, qb) = tMOD;
    (a +=> y[1]) = 1;
    (b -=> y[0]) = (1, 2, 3);
    (a, b *> y) = (1, 2, 3, 4, 5, 6);
    (en *> y) = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    (posedge clk => (q +: d)) = (tRISE, tFALL);
    (negedge clk *> (qb -: d)) = 2;
    (clk => (q : d)) = 1;
    if (en) (a => y[1]) = 2;
    if (!en && d) (b => y[0]) = 3;
    ifnone (a => y[1]) = 4;
    $setup(d, posedge clk, tSU);
    $hold(posedge clk, d, tHD);
    $width(negedge clk, tW);
    $period(posedge clk, tW * 2);
  endspecify
endmodule
