// hdlx2: --kernel -m ams
// Verilog-AMS branch terminals at analysis: continuous, compatible disciplines (natures agree
// when one derives from the other, they share a base nature or have the same units; a
// discipline without natures fits any). A net of a discrete discipline is refused once.
nature Voltage; units = "V"; access = V; abstol = 1e-6; endnature
nature Current; units = "A"; access = I; abstol = 1e-12; endnature
discipline electrical; potential Voltage; flow Current; enddiscipline
discipline switched; domain discrete; enddiscipline
nature Millivolt : Voltage; endnature
nature Microvolt : Millivolt; endnature
nature Volt_again; units = "V"; access = Va; abstol = 1e-6; endnature
nature Kelvin; units = "K"; access = Temp; abstol = 1e-3; endnature
nature Watt; units = "W"; access = Pwr; abstol = 1e-3; endnature
discipline fine; potential Microvolt; flow Current; enddiscipline
discipline same_units; potential Volt_again; enddiscipline
discipline thermal; potential Kelvin; flow Watt; enddiscipline
discipline bare; enddiscipline
module amsd(gnd, d);
  inout gnd, d;
  electrical gnd;
  switched d;
  branch (gnd, d) br_discrete;
endmodule
module amsn(e, f, s, t, n);
  inout e, f, s, t, n;
  electrical e;
  fine f;
  same_units s;
  thermal t;
  bare n;
  branch (e, f) br_derived;
  branch (f, e) br_base;
  branch (e, s) br_units;
  branch (e, t) br_thermal;
  branch (t, e) br_thermal_back;
  branch (n, t) br_bare;
endmodule
