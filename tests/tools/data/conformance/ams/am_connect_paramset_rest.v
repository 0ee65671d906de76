// mode: ams
// Connect rules with split and merged insertions, insertions naming two disciplines without
// directions, resolutions to a discipline and to exclude; a nature derived from a
// discipline's potential; a paramset with several items and statements; a port branch; an
// analog function with no return type; delays written with a scale factor.
nature am_cp_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature am_cp_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline am_cp_elec
  potential am_cp_v;
  flow am_cp_i;
enddiscipline
discipline am_cp_fine
  potential am_cp_v;
  flow am_cp_i;
enddiscipline
discipline am_cp_bit
  domain discrete;
enddiscipline
nature am_cp_v2 : am_cp_elec.potential;
  abstol = 10u;
endnature

connectmodule am_cp_d2a (d, a);
  input d;
  output a;
  am_cp_bit d;
  am_cp_elec a;
  parameter real vhi = 1.0;
  analog V(a) <+ transition(d ? vhi : 0.0, 0, 1n);
endmodule

connectrules am_cp_rules;
  connect am_cp_d2a split #(.vhi(1.2)) input am_cp_bit, output am_cp_elec;
  connect am_cp_d2a merged am_cp_bit, am_cp_elec;
  connect am_cp_elec, am_cp_fine resolveto am_cp_elec;
  connect am_cp_bit, am_cp_fine resolveto exclude;
endconnectrules

module am_cp_res (p, n, q);
  inout p, n;
  output q;
  am_cp_elec p, n;
  wire q;
  parameter real r = 1k from (0:inf) exclude 5.0;
  parameter real scale = 1.0;
  real gain;
  branch (<p>) pbr;
  analog function twice;
    input x;
    real x;
    twice = 2.0 * x;
  endfunction
  assign #2.5n q = 1'b0;
  analog begin
    gain = twice(scale);
    I(p, n) <+ gain * V(p, n) / r;
    I(<p>) <+ 0.0;
    I(pbr) <+ 0.0;
  end
endmodule

paramset am_cp_res_fast am_cp_res;
  parameter real rf = 500 from (0:inf);
  localparam real half = rf / 2.0;
  aliasparam rr = rf;
  real tmp;
  tmp = half * 2.0;
  .r = tmp;
  . scale = 2.0;
endparamset
