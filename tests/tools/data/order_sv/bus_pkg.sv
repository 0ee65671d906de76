`include "defs.svh"
package bus_pkg;
  import `CFG_PKG::*;
  typedef logic [WIDTH-1:0] addr_t;
endpackage
