// mode: ams
// Named and unnamed branches, cross and timer events, initial_step and final_step, and a ground node.
nature am_ev_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature am_ev_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline am_ev_elec
  potential am_ev_v;
  flow am_ev_i;
enddiscipline
module am_events (p, n, out);
  inout p, n;
  output out;
  am_ev_elec p, n, out;
  ground n;
  branch (p, n) br;
  parameter real vth = 0.5 from (0:inf);
  integer crossings;
  real level;
  analog begin
    @(initial_step) begin crossings = 0; level = 0.0; end
    @(cross(V(br) - vth, +1)) crossings = crossings + 1;
    @(timer(0, 10n)) level = V(p);
    @(final_step) $strobe("crossings %d", crossings);
    I(br) <+ V(br) / 1k;
    V(out, n) <+ level;
  end
endmodule
