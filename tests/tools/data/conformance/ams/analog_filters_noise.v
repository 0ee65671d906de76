// mode: ams
// Laplace and z-domain filters, noise sources, analysis tests, step control tasks, excluded parameter values and a wreal net.
nature am_nz_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature am_nz_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline am_nz_elec
  potential am_nz_v;
  flow am_nz_i;
enddiscipline
module am_filters (p, q);
  inout p, q;
  am_nz_elec p, q;
  parameter real g = 1 exclude 0;
  (* desc = "load" *) parameter real r = 1k from (0:inf);
  wreal level;
  assign level = 1.5;
  analog begin
    $bound_step(1n);
    $discontinuity(0);
    I(p) <+ g * V(p) / r + white_noise(1e-20) + flicker_noise(1e-20, 1.0);
    V(q) <+ laplace_nd(V(p), {1.0}, {1.0, 1.0}) + zi_nd(V(p), {1.0}, {1.0}, 1n);
    if (analysis("dc")) V(q) <+ 0;
    else V(q) <+ ddx(V(p), V(q)) + last_crossing(V(p) - 0.5, 1) + $temperature * $vt + $abstime;
  end
endmodule
