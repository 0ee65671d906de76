// hdlx2: --kernel -m sv2017 --var-usage=static
// The drivers of vu_drivers.sv in static-elaboration mode: the read-before-assignment
// warning of always_comb is given in RTL mode only.
`include "vu_drivers.sv"
