// The mlib46 verification library: compile after the hook package and the bus interface, with
// its folder on the include path.
`include "mlib46_macros.svh"

package mlib46_pkg;
  timeunit 1ns;
  timeprecision 1ps;

  import mlib46_hooks_pkg::*;

  `include "m46_types.svh"
  `include "m46_log.svh"
  `include "m46_glob.svh"
  `include "m46_object.svh"
  `include "m46_registry.svh"
  `include "m46_callbacks.svh"
  `include "m46_comparer.svh"
  `include "m46_sb_base.svh"
  `include "m46_sb_inorder.svh"
  `include "m46_sb_ooo.svh"
  `include "m46_sb_stats.svh"
  `include "m46_stim_fields.svh"
  `include "m46_stim_layers.svh"
  `include "m46_item.svh"
  `include "m46_sequencer.svh"
  `include "m46_sequence.svh"
  `include "m46_vseq.svh"
  `include "m46_bfm_ifs.svh"
  `include "m46_bfm.svh"
  `include "m46_procs.svh"
  `include "m46_config.svh"
endpackage
