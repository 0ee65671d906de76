// A generic interface port, a port of a named modport given at the instance, and an interface array port.
interface if_gen_bus;
  logic v;
  modport m (output v);
  modport s (input v);
endinterface
module if_gen_drv (interface bus);
  assign bus.v = 1'b1;
endmodule
module if_gen_mon (if_gen_bus.s bus [2]);
  logic seen;
  assign seen = bus[0].v | bus[1].v;
endmodule
module if_gen_top;
  if_gen_bus b [2] ();
  if_gen_drv d0 (.bus(b[0].m));
  if_gen_drv d1 (b[1]);
  if_gen_mon m (.bus(b));
endmodule
