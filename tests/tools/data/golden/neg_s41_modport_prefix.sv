// hdlx2: -m sv2017 --var-usage
// A modport restricts a port's view of an interface; a name reached through it as a prefix
// is warned about. Ports and virtual interfaces of a modport, and modports as actuals, are not.
interface s41_bus; logic a; modport mp(input a); endinterface
module s41_modport_sink(s41_bus.mp p, output logic o); assign o = p.a; endmodule
module s41_modport_prefix_clean(output logic o, output logic c, output logic d);
  s41_bus i();
  virtual s41_bus.mp vif;
  assign o = i.a;
  s41_modport_sink s(i.mp, d);
  initial c = vif.a;
endmodule
module neg_s41_modport_prefix(output logic o);
  s41_bus i();
  assign o = i.mp.a;
endmodule
