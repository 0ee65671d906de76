// mode: ams
// A paramset instantiated with an override next to its module, a real array parameter and
// a string parameter, event lists joining initial_step and cross, the instance-position
// and simulator query functions, a probe through an instance's port, and branches on
// vectors and on elements.
nature mw_pi_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature mw_pi_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline mw_pi_elec
  potential mw_pi_v;
  flow mw_pi_i;
enddiscipline

module mw_pi_res (p, n);
  inout p, n;
  mw_pi_elec p, n;
  parameter real res = 1k;
  analog I(p, n) <+ V(p, n) / res;
endmodule

paramset mw_pi_fast mw_pi_res;
  parameter real rv = 10 from (0:inf);
  .res = rv;
endparamset

module mw_ams_paramset_inst_env (a, b, v);
  inout a, b;
  inout [0:1] v;
  mw_pi_elec a, b;
  mw_pi_elec [0:1] v;
  parameter real coef [0:2] = '{1.0, 2.0, 3.0};
  parameter string tag = "x";
  real m1, s, probe;
  branch (v[0], b) b0, b1;
  branch (v, b) bv;
  mw_pi_fast #(.rv(5)) u1 (a, b);
  mw_pi_res #(.res(2k)) u2 (.p(a), .n(b));
  analog begin
    @(initial_step or cross(V(a), 0)) s = 0;
    m1 = $mfactor + $xposition + $yposition + $angle + $hflip + $vflip;
    s = $simprobe("x", "v") + $simparam("tnom", 27.0);
    probe = V(u2.p);
    I(a) <+ coef[1] * V(a) + s * 1f + probe * 1p;
    if ($param_given(tag)) $strobe(tag);
    I(b0) <+ V(b0);
    I(bv) <+ V(bv) * 2;
    V(b1) <+ 0;
  end
endmodule
