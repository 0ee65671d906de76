// mode: ams
// The analog math functions, the pole-zero and zero-domain filter forms, an analysis list
// with several names on initial and final steps, parameters with exclusion ranges and a
// lower bound of -inf, and an indirect branch assignment whose left side is an analog operator.
nature am_mf_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature am_mf_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline am_mf_elec
  potential am_mf_v;
  flow am_mf_i;
enddiscipline
module am_math_rest (in, out);
  input in;
  output out;
  am_mf_elec in, out;
  parameter real gain = 1.0 from (-inf:inf) exclude 0.0;
  parameter real offs = 0.0 from [-inf:10.0);
  parameter real lim = 2.0 from (-inf:5.0];
  parameter real band = 3.0 from [0:10] exclude (4:5) exclude [7:8);
  real x, y, z, w;
  analog begin
    @(initial_step("tran", "ac")) w = 0.0;
    @(final_step("tran")) w = 1.0;
    x = V(in);
    y = ceil(x) + log(abs(x) + 1.0) + hypot(x, 1.0) + max(x, 0.0) - min(x, 0.0);
    y = y + acos(0.5) + acosh(2.0) + asin(0.5) + asinh(x) + atan(x) + atanh(0.5) + atan2(x, 1.0);
    y = y + cos(x) + cosh(x) + sinh(x) + tan(x);
    if (analysis("dc", "tran", "ac"))
      z = 1.0;
    else
      z = 0.0;
    V(out) <+ gain * y * z + offs
             + laplace_np(V(in), {1.0, 0.0}, {1.0, 0.0, -1.0, 0.0})
             + laplace_zd(V(in), {-1.0, 0.0}, {1.0, 2.0})
             + laplace_zp(V(in), {-1.0, 0.0}, {-2.0, 0.0})
             + zi_np(V(in), {1.0}, {1.0, 0.0, -0.5, 0.0}, 1u)
             + zi_zd(V(in), {0.5, 0.0}, {1.0, -0.5}, 1u)
             + zi_zp(V(in), {0.5, 0.0}, {0.25, 0.0}, 1u)
             + white_noise(1e-20, "th") + noise_table({1.0, 1e-18, 1e3, 1e-19}, "tbl")
             + noise_table_log({1.0, 1e-18, 1e3, 1e-19}, "tlog");
    V(out) : ddt(V(in)) == band * w;
  end
endmodule
