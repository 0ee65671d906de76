`include "conf_defs.vh"
module lex_include;
  wire [`CONF_W-1:0] bus;
  `CONF_DECL(extra)
endmodule
