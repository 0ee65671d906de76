// mode: ams
// Mixed-signal events and nets: a process on the driver updates of a wire reading its driver
// count, an absdelta event on a probe, nets declared as a wire and given a discipline in
// either order (a port, a scalar and a vector), and a nature attribute read through a node.
nature mw_dn_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature mw_dn_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline mw_dn_elec
  potential mw_dn_v;
  flow mw_dn_i;
enddiscipline
module mw_ams_discrete_events_nets (a, d);
  inout a;
  wire a;
  mw_dn_elec a;
  input d;
  wire d;
  mw_dn_elec b;
  wire b;
  wire [1:0] bus;
  mw_dn_elec [1:0] bus;
  real r, tol;
  integer c;
  always @(driver_update d) c = $driver_count(d);
  always @(absdelta(V(a), 0.1)) r = V(a);
  analog begin
    tol = a.potential.abstol;
    I(a, b) <+ V(bus[0]) * tol;
    I(a) <+ r * 1u;
  end
endmodule
