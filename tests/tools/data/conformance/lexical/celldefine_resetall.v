`resetall
`celldefine
`timescale 1ns/10ps
module lex_cell (input a, output y);
  buf (y, a);
endmodule
`endcelldefine
`resetall
`nounconnected_drive
`unconnected_drive pull1
module lex_pull (input a);
endmodule
`nounconnected_drive
