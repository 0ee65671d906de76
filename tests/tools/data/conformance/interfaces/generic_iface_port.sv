// A generic interface port, a port of a named modport given at the instance, and an interface array port.
interface if_gp_bus;
  logic v;
  modport m (output v);
  modport s (input v);
endinterface
module if_gp_drv (interface bus);
  assign bus.v = 1'b1;
endmodule
module if_gp_mon (if_gp_bus.s bus [2]);
  logic seen;
  assign seen = bus[0].v | bus[1].v;
endmodule
module if_gp_top;
  if_gp_bus b [2] ();
  if_gp_drv d0 (.bus(b[0].m));
  if_gp_drv d1 (b[1]);
  if_gp_mon m (.bus(b));
endmodule
