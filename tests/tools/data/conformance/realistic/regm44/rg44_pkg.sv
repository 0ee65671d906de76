// The rg44 register-model base library: fields, registers, memories, maps, blocks, a bus
// adapter and a predictor. Compile this file first, with its folder on the include path.
`include "rg44_macros.svh"

package rg44_pkg;
  `include "rg44_types.svh"
  `include "rg44_field.svh"
  `include "rg44_reg.svh"
  `include "rg44_mem.svh"
  `include "rg44_map.svh"
  `include "rg44_block.svh"
  `include "rg44_adapter.svh"
  `include "rg44_seq.svh"
endpackage
