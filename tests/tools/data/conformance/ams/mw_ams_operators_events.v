// mode: ams
// Analog operators in contributions and assignments: ddt, idt with an initial value and an
// assert, idtmod, absdelay with a maximum, transition with delay and both times, slew,
// limexp, ddx, last_crossing, the zi and laplace filters, the noise sources, and the
// environment functions $abstime, $temperature, $vt and $bound_step.
nature mw_oe_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature mw_oe_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline mw_oe_elec
  potential mw_oe_v;
  flow mw_oe_i;
enddiscipline

module mw_ams_operators_events (in, out, gnd);
  input in;
  output out;
  inout gnd;
  mw_oe_elec in, out, gnd;
  parameter real c = 1p, tau = 1n;
  real q, phase, t_cross, vt_now, sens;
  integer reset;
  analog begin
    @(initial_step) reset = 0;
    q = c * V(in, gnd);
    phase = idtmod(V(in), 0.0, 1.0);
    I(out, gnd) <+ ddt(q) + idt(V(in), 0.0) + idt(V(in), 0.0, reset);
    I(out, gnd) <+ absdelay(V(in), tau, 2 * tau) + transition(V(in) > 0.5, tau, tau / 10, tau / 5);
    I(out, gnd) <+ slew(V(in), 1e9, -1e9) + limexp(V(in) / $vt) * 1f;
    sens = ddx(I(out, gnd), V(in));
    @(cross(V(in) - 0.5, 0)) t_cross = last_crossing(V(in) - 0.5, +1);
    I(out, gnd) <+ laplace_nd(V(in), {1.0}, {1.0, tau}) + zi_nd(V(in), {1.0}, {1.0, -0.5}, 1n);
    I(out, gnd) <+ white_noise(1e-20, "thermal") + flicker_noise(1e-18, 1.0, "flicker");
    vt_now = $vt($temperature);
    if ($abstime > 1u) $bound_step(tau);
  end
endmodule
