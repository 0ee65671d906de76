// mode: ams
// Event forms with their tolerances (cross with direction and both tolerances, timer with a
// period and tolerance, above), analog operators with every optional argument, the
// pole-zero, numerator-pole and zero-denominator filters in both domains, a noise table and
// an unnamed white noise, the analog random distributions, the strobe and debug tasks, and a
// table model.
nature mw_ef_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature mw_ef_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline mw_ef_elec
  potential mw_ef_v;
  flow mw_ef_i;
enddiscipline
module mw_ams_events_filters_random (a, b);
  inout a, b;
  mw_ef_elec a, b;
  real x, y;
  integer seed, n;
  analog begin
    @(cross(V(a) - 0.5, +1, 1p, 1u)) n = n + 1;
    @(timer(0, 1n, 1p)) x = 1;
    @(above(V(a) - 0.9)) n = 0;
    x = transition(x, 0, 1n, 2n, 1p) + absdelay(V(a), 1n) + idt(V(a), 0, 0, 1e-9)
        + idtmod(V(a), 0, 1, -0.5, 1e-6) + slew(V(a)) + last_crossing(V(a));
    y = laplace_zp(V(a), {0, 0}, {-1, 0}) + laplace_np(V(a), {1}, {-1, 0}) + laplace_zd(V(a), {0, 0}, {1, 1})
        + zi_zp(V(a), {0, 0}, {0.5, 0}, 1n) + zi_np(V(a), {1}, {0.5, 0}, 1n, 0) + zi_zd(V(a), {0, 0}, {1, 1}, 1n);
    I(a, b) <+ noise_table({1, 1e-20, 10, 1e-21}, "tbl") + white_noise(1e-20);
    x = $rdist_normal(seed, 0, 1) + $rdist_uniform(seed, 0, 1) + $rdist_exponential(seed, 1) + $arandom(seed);
    $strobe("%g", x);
    $debug("%g", y);
    $fstrobe(1, "%g", x);
    I(a, b) <+ $table_model(V(a), "data.tbl", "1L");
  end
endmodule
