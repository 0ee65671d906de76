// The mlib47 verification library: compile after the bus interface, with its folder on the
// include path. The release header chooses the headers the package includes.
`include "mlib47_macros.svh"

`pragma protect begin
package mlib47_pkg;
  `include `M47_TYPES_HDR
  `include "m47_report.svh"
  `include "m47_object.svh"
  `include "m47_factory.svh"
  `include "m47_component.svh"
`ifdef M47_HAS_CALLBACKS
  `include "m47_callbacks.svh"
`endif
  `include "m47_item.svh"
  `include "m47_sequencer.svh"
  `include "m47_sequence.svh"
  `include "m47_driver.svh"
  `include "m47_monitor.svh"
`ifdef M47_HAS_TABLES
  `include `M47_TABLES_HDR
`endif
  `include "m47_env.svh"
  `include "m47_regfile.svh"

  // The release the package was built as.
  localparam string RELEASE = `M47_REL_NAME;
  localparam int REL_NUMBER = `M47_REL;
endpackage
`pragma protect end
