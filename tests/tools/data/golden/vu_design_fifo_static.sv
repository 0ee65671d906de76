// hdlx2: -m sv2017 --var-usage=static --ram-candidates
// The FIFOs of vu_design_fifo.sv in static-elaboration mode.
`include "vu_design_fifo.sv"
