// Configuration; passes on the base types and mode names it imports by name (a wildcard
// import would pass on only the names used here).
package fsx_cfg_pkg;
  import fsx_types_pkg::cmd_t;
  import fsx_types_pkg::mode_e;
  import fsx_types_pkg::M_SLOW;
  import fsx_types_pkg::M_FAST;
  import fsx_types_pkg::M_BURST;
  export *::*;
  localparam int        Stages  = 3;
  localparam mode_e     DefMode = M_FAST;
  localparam logic [3:0] OpHalt = 4'hf;
endpackage
