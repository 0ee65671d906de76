// mode: ams
// A discipline naming its domain and overriding the tolerances of its potential and flow, a
// discrete discipline, parameters with string value sets, open and closed ranges with
// excluded ranges and values, an alias parameter, an analog function returning an integer,
// and a named analog block with its own variable and while, repeat and for loops.
nature mw_do_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature mw_do_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline mw_do_elec
  potential mw_do_v;
  flow mw_do_i;
enddiscipline
discipline mw_do_tight
  potential mw_do_v;
  flow mw_do_i;
  domain continuous;
  potential.abstol = 1e-3;
  flow.abstol = 1e-10;
enddiscipline
discipline mw_do_logic
  domain discrete;
enddiscipline

module mw_ams_discipline_overrides (p);
  inout p;
  mw_do_tight p;
  parameter string mode = "fast" from '{"fast", "slow"};
  parameter real r = 1 from [0:inf) exclude (10:20) exclude 5;
  parameter integer n = 2 from [1:8];
  aliasparam rr = r;
  real x;
  analog function integer sgn;
    input v;
    real v;
    sgn = v > 0 ? 1 : -1;
  endfunction
  analog begin : body
    real y;
    y = V(p) * sgn(V(p));
    while (y > 1) y = y / 2;
    repeat (n) y = y + 1;
    for (x = 0; x < 2; x = x + 1) y = y - 1;
    I(p) <+ y / r;
  end
endmodule
