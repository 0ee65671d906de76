// A type taken from an interface port (interface-based typedef) and used for a variable.
interface if_port_type_if; typedef logic [3:0] nib_t; logic v; endinterface
module if_port_type (if_port_type_if bus);
  typedef bus.nib_t local_nib_t;
  local_nib_t n;
endmodule
module if_port_type_top; if_port_type_if b (); if_port_type u (b); endmodule
