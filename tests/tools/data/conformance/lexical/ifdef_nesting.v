`define A
`define B
module lex_ifdef;
`ifdef A
  `ifdef B
    `ifndef C
      wire ab_notc;
    `else
      wire ab_c;
    `endif
  `elsif C
    wire a_c;
  `else
    wire a_only;
  `endif
`elsif B
  wire b_only;
`else
  wire neither;
`endif
`ifdef UNDEFINED_THING
  this is not verilog at all ;;; {{{
`endif
`ifndef UNDEFINED_THING
  wire present;
`endif
endmodule
