// The register-bus agent: item, sequencer, driver, monitor, coverage and the agent itself.
`include "v48_defs.svh"

package v48_bus_pkg;
  timeunit 1ns;
  timeprecision 100ps;

  import v48_types_pkg::*;
  import v48_base_pkg::*;

  typedef virtual v48_bus_if.drv_mp bus_drv_vif;
  typedef virtual v48_bus_if.mon_mp bus_mon_vif;

  typedef class bus_monitor;

  `include "v48_bus_item.svh"
  `include "v48_bus_seqr.svh"
  `include "v48_bus_driver.svh"
  `include "v48_bus_monitor.svh"
  `include "v48_bus_cov.svh"
  `include "v48_bus_agent.svh"
endpackage
