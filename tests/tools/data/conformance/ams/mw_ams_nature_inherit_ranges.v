// mode: ams
// A nature derived from another with its tolerance overridden and attributes of its own, a
// thermal nature with its own access function, a discipline with a potential only, an empty
// discipline, and parameter ranges open and closed at either end, unbounded below and above,
// with an excluded range half open.
nature mw_ni_volt
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature mw_ni_amp
  units = "A";
  access = I;
  abstol = 1p;
endnature
nature mw_ni_fine : mw_ni_volt
  abstol = 1n;
  huge = 1e6;
  blowup = 1e9;
endnature
nature mw_ni_temp
  units = "K";
  access = Temp;
  abstol = 1e-4;
endnature
discipline mw_ni_thermal
  potential mw_ni_temp;
enddiscipline
discipline mw_ni_empty
enddiscipline
discipline mw_ni_elec
  potential mw_ni_fine;
  flow mw_ni_amp;
enddiscipline

module mw_ams_nature_inherit_ranges (p, t);
  inout p, t;
  mw_ni_elec p;
  mw_ni_thermal t;
  parameter real x = 0 from [-inf:inf];
  parameter real y = 1 from (-1.5:2.5] exclude [0.1:0.2);
  analog begin
    I(p) <+ V(p) * 1u;
    Temp(t) <+ 300;
  end
endmodule
