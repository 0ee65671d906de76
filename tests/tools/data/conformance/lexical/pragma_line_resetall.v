`timescale 1ns/1ps
`pragma protect_ignored_here
`pragma my_directive a = 1, b = "x"
`line 100 "virtual_name.v" 0
module lx_pragma_line;
  wire w;
endmodule
`resetall
`celldefine
module lx_cell (input a, output y);
  buf (y, a);
endmodule
`endcelldefine
`default_nettype none
module lx_no_implicit (input wire a, output wire y);
  assign y = a;
endmodule
`default_nettype wire
`unconnected_drive pull0
module lx_pulled (input a, output y);
  assign y = a;
endmodule
`nounconnected_drive
