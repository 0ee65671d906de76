// hdlx2: -m sv2017 --var-usage
// With assertions ignored (the default) the assertions of vu_sva_flow.sv give nothing.
`include "vu_sva_flow.sv"
