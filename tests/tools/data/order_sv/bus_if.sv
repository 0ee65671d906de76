`include "defs.svh"
interface bus_if;
  import `BUS_PKG::*;
  addr_t addr;
  logic valid;
  modport master(output addr, output valid);
  modport slave(input addr, input valid);
endinterface
