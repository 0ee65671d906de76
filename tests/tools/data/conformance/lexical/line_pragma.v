`timescale 1ns / 1ps
module lex_line;
`line 100 "other_file.v" 0
  wire a;
`line 7 "lex_line_pragma.v" 2
  wire b;
`pragma protect begin
`pragma protect end
`pragma some_tool_pragma value
endmodule
