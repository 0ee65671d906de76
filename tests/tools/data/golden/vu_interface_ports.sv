// hdlx2: -m sv2017 --var-usage
// An interface port takes no direction, in an ANSI header or a port declaration, with or
// without a modport; a virtual interface is a variable and may have one.
interface bus_if;
  logic v;
  modport mp(input v);
endinterface
module m_input(input bus_if p, output logic y);
  assign y = p.v;
endmodule
module m_ref_modport(ref bus_if.mp q);
endmodule
module m_plain(bus_if r, bus_if.mp s, output logic y);
  assign y = r.v & s.v;
endmodule
module m_non_ansi(p, y);
  output bus_if p;
  output logic y;
  assign y = 1'b0;
endmodule
class holder;
  virtual bus_if vif;
endclass
