`include "tool_defs.vh"
module includes_defs;
endmodule
