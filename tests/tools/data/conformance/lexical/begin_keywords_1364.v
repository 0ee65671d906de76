// Names that later editions reserve, used under an older keyword set.
`begin_keywords "1364-2001"
module lx_bk_1364 (input wire logic, output wire bit);
  reg int;
  wire byte;
  assign bit = logic ^ int;
  assign byte = bit;
  initial int = 0;
endmodule
`end_keywords
