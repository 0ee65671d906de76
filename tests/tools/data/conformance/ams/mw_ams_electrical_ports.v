// mode: ams
// Disciplines declared by the design, ANSI ports of a discipline with directions, a vector of
// disciplined nets, a ground node, access functions on one node, on two nodes and on a
// named branch, probes by the nature's access name, a wreal port and wreal nets driven from
// a digital process.
nature mw_ep_voltage
  units = "V";
  access = V;
  idt_nature = mw_ep_flux;
  abstol = 1u;
endnature
nature mw_ep_current
  units = "A";
  access = I;
  abstol = 1p;
endnature
nature mw_ep_flux
  units = "Wb";
  access = Phi;
  ddt_nature = mw_ep_voltage;
  abstol = 1n;
endnature
discipline mw_ep_electrical
  potential mw_ep_voltage;
  flow mw_ep_current;
enddiscipline

module mw_ep_res (inout mw_ep_electrical p, inout mw_ep_electrical n);
  parameter real r = 1k;
  analog I(p, n) <+ V(p, n) / r;
endmodule

module mw_ams_electrical_ports (inout mw_ep_electrical [1:0] pins, input wreal level, output wreal sense);
  mw_ep_electrical mid, gnd;
  ground gnd;
  branch (mid, gnd) load;
  wreal shadow;
  real held;
  mw_ep_res r0 (.p(pins[0]), .n(mid));
  mw_ep_res #(.r(2k)) r1 (pins[1], mid);
  assign shadow = level * 0.5;
  assign sense = shadow;
  always @(level) held = level;
  analog begin
    V(load) <+ held;
    I(pins[1], gnd) <+ V(pins[0]) * 1m;
    I(mid) <+ 0.0;
  end
endmodule
