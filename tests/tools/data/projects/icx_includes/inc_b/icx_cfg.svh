// A stale copy behind the real one in the search order: reading it is an error.
`ifndef ICX_CFG_SVH
`define ICX_CFG_SVH
`define ICX_W 4
this header is shadowed and never read ;
`endif
