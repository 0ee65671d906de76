// Keyword sets of several editions nested between units, with names freed by an older set used inside it.
`begin_keywords "1800-2009"
module lx_bk_2009;
  logic u;
endmodule
`begin_keywords "1364-2005"
module lx_bk_2005 (input wire uwire_free, output wire checker);
  reg global;
  assign checker = uwire_free;
  initial global = 0;
endmodule
`begin_keywords "1800-2005"
module lx_bk_sv2005 (input logic restrict, output logic untyped);
  assign untyped = restrict;
endmodule
`end_keywords
`end_keywords
`end_keywords
