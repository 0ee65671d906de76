// hdlx2: -m sv2017 --set veri_ignore_assertion_statements=0 --var-usage=static
// The valid assertions of vu_sva_valid.sv in static-elaboration mode.
`include "vu_sva_valid.sv"
