// The environment's base layer: reporting, objects, the factory, the configuration table,
// callbacks, channels, components and the runner that starts them.
`include "v48_defs.svh"

package v48_base_pkg;
  timeunit 1ns;
  timeprecision 100ps;

  import v48_types_pkg::*;

  typedef class v48_component;
  typedef class v48_runner;

  `include "v48_report.svh"
  `include "v48_iface_classes.svh"
  `include "v48_object.svh"
  `include "v48_factory.svh"
  `include "v48_cfg.svh"
  `include "v48_callbacks.svh"
  `include "v48_chan.svh"
  `include "v48_component.svh"
  `include "v48_runner.svh"
endpackage
