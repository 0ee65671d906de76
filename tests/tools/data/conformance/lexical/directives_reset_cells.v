// `celldefine regions, `unconnected_drive pull1 around a unit, and `resetall restoring the
// defaults (the implicit net after it is a wire again).
`timescale 1ns / 10ps
`celldefine
module lx_cell_a (input a, output y);
  assign y = ~a;
endmodule
`endcelldefine
`unconnected_drive pull1
module lx_cell_b (input a, input b, output y);
  assign y = a & b;
endmodule
`nounconnected_drive
`default_nettype tri
module lx_cell_c (input a, output y);
  assign n = a;
  assign y = n;
endmodule
`resetall
module lx_cell_d (input a, output y);
  lx_cell_a u (.a(a), .y(m));
  assign y = m;
endmodule
