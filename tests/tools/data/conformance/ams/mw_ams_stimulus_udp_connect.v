// mode: ams
// A discipline declaring a tolerance of its own, an event on the resolution of a discrete net,
// an AC stimulus in a contribution, a primitive whose output register has a discrete
// discipline, and connect rules inserting a connect module with an override by direction,
// split, merged with an override, and resolving two disciplines to one.
nature mw_su_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature mw_su_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline mw_su_elec
  potential mw_su_v;
  flow mw_su_i;
  abstol = 1e-3;
enddiscipline
discipline mw_su_logic
  domain discrete;
enddiscipline

primitive mw_su_buf (output mw_su_logic reg q, input a, input b);
  table
    1 ? : ? : 1;
    0 ? : ? : 0;
  endtable
endprimitive

connectmodule mw_su_d2a (d, a);
  input d;
  output a;
  mw_su_logic d;
  mw_su_elec a;
  parameter real x = 0, y = 0;
  analog V(a) <+ transition(d ? 1.0 + x : 0.0 + y, 0, 1n);
endmodule

connectrules mw_su_rules;
  connect mw_su_d2a #(.x(1)) input mw_su_logic, output mw_su_elec;
  connect mw_su_d2a split;
  connect mw_su_d2a merged #(.y(2));
  connect mw_su_logic, mw_su_elec resolveto mw_su_elec;
endconnectrules

module mw_ams_stimulus_udp_connect (a, d, q);
  inout a;
  mw_su_elec a;
  input d;
  wire d;
  output q;
  real x;
  mw_su_buf u (q, d, d);
  always @(net_resolution(d)) x = 1;
  analog I(a) <+ ac_stim("ac", 1.0, 0.0) + V(a) * 1u;
endmodule
