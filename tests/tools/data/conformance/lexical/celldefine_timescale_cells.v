// Cells marked between celldefine and endcelldefine, each with its own time scale.
`timescale 1ns / 1ps
`celldefine
module lx_cell_inv (input a, output y);
  assign #0.05 y = ~a;
endmodule
`endcelldefine
`timescale 10ps / 1ps
module lx_cell_user (input a, output y);
  lx_cell_inv u (a, y);
endmodule
