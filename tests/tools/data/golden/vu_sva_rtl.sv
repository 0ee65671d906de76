// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage
// The bounds and clocks of vu_sva_static.sv are checked in static elaboration only.
`include "vu_sva_static.sv"
