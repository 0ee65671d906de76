// The configuration that the design is built with: this directory comes first in the search.
`ifndef ICX_CFG_SVH
`define ICX_CFG_SVH
`define ICX_W 8
`define ICX_USE_FAST
`endif
