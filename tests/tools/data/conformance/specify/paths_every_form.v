// Specify paths of every form: parallel and full, edge-sensitive with data sources and
// polarity, state-dependent with if and ifnone, vector paths, delays of 1, 2, 3, 6 and 12
// values, specparams in the block and the module, and pulse control specparams.
module sp_paths_every (input clk, a, b, input [1:0] v, output q, y, output [1:0] w);
  specparam tmod = 1.5;
  assign y = a & b;
  assign w = v;
  reg q_r;
  always @(posedge clk) q_r <= a;
  assign q = q_r;
  specify
    specparam tpd = 2, tr = 1:2:3, tf = 2:3:4;
    specparam PATHPULSE$ = (1, 2);
    specparam PATHPULSE$a$y = 3;
    (a => y) = tpd;
    (a, b *> y) = (tr, tf);
    (v => w) = (1, 2, 3);
    (v *> w) = (1, 2, 3, 4, 5, 6);
    (b => y) = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    (posedge clk => (q +: a)) = (tmod, tmod);
    (negedge clk *> (q -: a)) = 2;
    (clk => (q : a)) = 1;
    (a + => y) = 1;
    (b - *> y) = 1;
    if (a) (b => y) = 3;
    if (!a && b) (clk => q) = 4;
    ifnone (b => y) = 5;
    if (v == 2'b01) (posedge clk => (q +: b)) = 6;
    ifnone (clk *> q) = 7;
  endspecify
endmodule
