`ifndef ICX_TAIL_SVH
`define ICX_TAIL_SVH
`define ICX_NEXT(x) ((x) + `ICX_STEP)
`endif
