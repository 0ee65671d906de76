// hdlx2: -m v2001 --var-usage=static --ram-candidates
// The CPU of vu_design_cpu.v in static-elaboration mode.
`include "vu_design_cpu.v"
