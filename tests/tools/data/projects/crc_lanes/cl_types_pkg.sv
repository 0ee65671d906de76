`include "cl_defs.svh"
// Types of the lanes: their widths come from the math package's classes.
package cl_types_pkg;
  import cl_math_pkg::*;

  localparam int unsigned LANES = `CL_LANES;
  localparam int unsigned LANE_BITS = Width#(LANES)::bits();
  localparam int unsigned WORD_BYTES = Width#(`CL_WORD_BITS)::bytes();

  typedef logic [`CL_WORD_BITS-1:0] word_t;
  typedef logic [LANE_BITS-1:0]     lane_t;
  typedef logic [WORD_BYTES-1:0]    keep_t;

  typedef struct packed {
    word_t data;
    keep_t keep;
    logic  last;
  } beat_t;

  typedef Crc#(`CL_WORD_BITS, `CL_POLY) crc32;
endpackage
