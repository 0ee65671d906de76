// The mlib45 class library: compile this file first, with its folder on the include path.
`include "mlib45_macros.svh"

package mlib45_pkg;
  timeunit 1ns;
  timeprecision 1ps;

  `include "m45_types.svh"
  `include "m45_dpi.svh"
  `include "m45_glob.svh"
  `include "m45_report_server.svh"
  `include "m45_report_catcher.svh"
  `include "m45_policy_printer.svh"
  `include "m45_policy_packer.svh"
  `include "m45_policy_comparer.svh"
  `include "m45_object.svh"
  `include "m45_resource.svh"
  `include "m45_resource_pool.svh"
  `include "m45_cmdline.svh"
  `include "m45_component.svh"
  `include "m45_objection.svh"
  `include "m45_heartbeat.svh"
  `include "m45_tlm2_ext.svh"
  `include "m45_tlm2_gp.svh"
  `include "m45_tlm2_ifs.svh"
  `include "m45_tlm2_sockets.svh"
  `include "m45_sequence.svh"
  `include "m45_seq_library.svh"
  `include "m45_mam.svh"
  `include "m45_coverage.svh"
  `include "m45_globals.svh"
endpackage
