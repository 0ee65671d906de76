`include "soc_defs.svh"
package soc_map_pkg;
  import soc_bus_pkg::*;
  export *::*;
  typedef struct packed {
    addr_t base;
    addr_t mask;
  } region_t;
  localparam region_t REGIONS [NUM_TARGETS] = '{
    '{base: 32'h4000_0000, mask: 32'hffff_f000},
    '{base: 32'h4000_1000, mask: 32'hffff_f000},
    '{base: 32'h4000_2000, mask: 32'hffff_f000}
  };
  // Index of the region holding a, NUM_TARGETS when none does.
  function automatic int unsigned region_of(addr_t a);
    for (int unsigned i = 0; i < NUM_TARGETS; i++)
      if ((a & REGIONS[i].mask) == REGIONS[i].base) return i;
    return NUM_TARGETS;
  endfunction
  // The answer for an address no region holds.
  function automatic rsp_t unmapped();
    return RSP_DECERR;
  endfunction
endpackage
