// The chk44 checker library: one module per checker, each with the common parameters and its
// body in a logic file of its own.
`include "chk44_defines.svh"
`include "chk44_always.sv"
`include "chk44_one_hot.sv"
`include "chk44_range.sv"
`include "chk44_handshake.sv"
`include "chk44_fifo_index.sv"
`include "chk44_frame.sv"
`include "chk44_next.sv"
`include "chk44_change.sv"
