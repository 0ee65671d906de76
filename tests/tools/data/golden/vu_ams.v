// hdlx2: --kernel -m ams --var-usage
// Verilog-AMS: contributions only in an analog block, absdelta not in one, and branch
// terminals of equal vector sizes (a scalar terminal fits any) and continuous, compatible
// disciplines: natures agree when one derives from the other, they share a base nature or
// have the same units; a discipline without natures fits any.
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
module amsm(a, b, gnd, d, clk);
  inout a, b, gnd, d;
  input clk;
  electrical [3:0] a;
  electrical [1:0] b;
  electrical gnd;
  switched d;
  branch (a, b) br_sizes;
  branch (a[1:0], b) br_fit;
  branch (a, gnd) br_scalar;
  branch (a) br_single;
  branch (gnd, d) br_discrete;
  real v, w;
  analog begin
    I(gnd) <+ V(gnd) / 1000.0;
    @(absdelta(V(gnd), 0.1)) v = 1.0;
  end
  always @(absdelta(V(gnd), 0.1)) w = 0.0;
  always @(posedge clk) I(gnd) <+ 0.0;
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
