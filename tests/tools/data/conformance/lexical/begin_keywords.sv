`begin_keywords "1364-2001"
module lex_kw_old;
  wire logic, bit, int;
  reg priority;
endmodule
`end_keywords
`begin_keywords "1800-2017"
module lex_kw_new;
  logic l;
  bit b;
endmodule
`end_keywords
`begin_keywords "1364-2005"
module lex_kw_2005;
  wire unique;
  uwire u;
endmodule
`end_keywords
