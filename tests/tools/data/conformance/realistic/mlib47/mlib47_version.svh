// Release selection of the mlib47 library. One of M47_REL_1, M47_REL_2 may be defined on the
// command line; the newest release is the default. The release fixes the names of the headers
// the package includes and which optional parts it has.
`ifndef MLIB47_VERSION_SVH
`define MLIB47_VERSION_SVH

`timescale 1ns / 1ps

`ifdef M47_REL_1
  `define M47_REL 1
  `define M47_REL_NAME "mlib47 1.x (no callbacks)"
  `define M47_TYPES_HDR "m47_types_r1.svh"
`elsif M47_REL_2
  `define M47_REL 2
  `define M47_REL_NAME "mlib47 2.x"
  `define M47_TYPES_HDR "m47_types.svh"
  `define M47_HAS_CALLBACKS
`else
  `define M47_REL 3
  `define M47_REL_NAME "mlib47 3.x, with callbacks (and the generated tables)"
  `define M47_TYPES_HDR "m47_types.svh"
  `define M47_TABLES_HDR "m47_gen_tables.svh"
  `define M47_HAS_CALLBACKS
  `define M47_HAS_TABLES
`endif

// A release at least N.
`define m47_rel_at_least(N) (`M47_REL >= (N))

`endif
