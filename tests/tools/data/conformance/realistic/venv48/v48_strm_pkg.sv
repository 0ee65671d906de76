// The stream agent: packets of beats, a source that drives them and a sink that takes them.
`include "v48_defs.svh"

package v48_strm_pkg;
  timeunit 1ns;
  timeprecision 100ps;

  import v48_types_pkg::*;
  import v48_base_pkg::*;

  typedef virtual v48_strm_if #(STRM_W) strm_vif;
  typedef virtual v48_strm_if #(STRM_W).mon_mp strm_mon_vif;

  `include "v48_strm_packet.svh"
  `include "v48_strm_source.svh"
  `include "v48_strm_sink.svh"
endpackage
