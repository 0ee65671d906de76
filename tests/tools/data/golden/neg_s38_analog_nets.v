// hdlx2: --kernel -m ams
// A net of a continuous discipline is driven by contributions and read through access
// functions: a continuous or procedural assignment to it and a plain read of it are
// refused, and so is an access function naming one net twice. Nets of a discrete discipline,
// plain wires and access functions stay clean.
nature Voltage; units = "V"; access = V; abstol = 1e-6; endnature
nature Current; units = "A"; access = I; abstol = 1e-12; endnature
discipline electrical; potential Voltage; flow Current; enddiscipline
discipline logic_d; domain discrete; enddiscipline
module s38_analog_nets_clean(a, b, d);
  inout a, b;
  electrical a, b;
  input d;
  logic_d d;
  wire w;
  logic_d x;
  real r;
  assign w = d;
  assign x = d;
  analog begin
    r = V(a, b);
    I(a, b) <+ r;
  end
endmodule
module neg_s38_analog_nets(a, d);
  inout a;
  electrical a;
  input d;
  electrical e;
  wire w;
  real r;
  assign a = d;
  assign e = 1'b1;
  assign w = e;
  initial r = a;
  analog r = V(a, a);
endmodule
