// hdlx2: --kernel -m ams
// Analog operators, analog functions and analog events are called with the counts of
// arguments they take; the counts they accept stay clean.
nature Voltage; units = "V"; access = V; abstol = 1e-6; endnature
nature Current; units = "A"; access = I; abstol = 1e-12; endnature
discipline electrical; potential Voltage; flow Current; enddiscipline
module s38_analog_counts_clean(a);
  inout a;
  electrical a;
  real r;
  analog begin
    r = ddt(r) + ddt(r, 1) + ddx(r, V(a)) + idt(r, 0, 1, 2) + limexp(r) + abs(r) + pow(r, 2);
    r = laplace_nd(r, {1}, {1}) + zi_zp(r, {1}, {1}, 1e-6) + flicker_noise(r, 1) + white_noise(r);
    @(cross(V(a), 1, 1e-9, 1e-6, 1)) r = 0;
    @(timer(1, 2)) r = 0;
    @(absdelta(V(a), 0.1)) r = 0;
  end
endmodule
module neg_s38_analog_counts(a);
  inout a;
  electrical a;
  real r;
  analog begin
    r = ddt(r, 1, 2);
    r = ddx(r);
    r = idt(r, 0, 1, 2, 3);
    r = limexp(r, 1);
    r = laplace_nd(r, {1});
    r = zi_zp(r, {1}, {1});
    r = abs(r, 1, 2);
    r = flicker_noise(r);
    @(cross(V(a), 1, 2, 3, 4, 5)) r = 0;
    @(timer(1, 2, 3, 4, 5)) r = 0;
    @(absdelta(V(a))) r = 0;
  end
endmodule
