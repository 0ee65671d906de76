// Directives with arguments they do not take, and conditionals that do not pair up:
// an unknown keyword version, `end_keywords with none open, a precision coarser than the
// unit, a unit that is not 1, 10 or 100, an unknown net type, an include of a missing
// file, `else and `endif with no conditional open, and a conditional left open at the end.
`begin_keywords "1800-2099"
`end_keywords
`timescale 1ns/10ns
`timescale 5ns/1ps
`default_nettype wor_and
`include "s49p_no_such_file.svh"
`else
`endif
module neg_s49p_directive_args;
  logic a;
endmodule
`ifdef S49P_OPEN
module neg_s49p_never;
endmodule
