`begin_keywords "1364-1995"
module lx_kw95 (input a, output y);
  wire logic;
  wire bit;
  assign logic = a;
  assign bit = logic;
  assign y = bit;
endmodule
`begin_keywords "1364-2001"
module lx_kw2001 (input a, output reg y);
  wire int;
  always @* y = a;
endmodule
`end_keywords
`end_keywords
module lx_kw_default (input a, output y);
  assign y = a;
endmodule
