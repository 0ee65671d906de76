`resetall
`timescale 1ns/1ps
`celldefine
module ol_cell_inv (a, y);
  input a;
  output y;
  not (y, a);
endmodule
`endcelldefine
`unconnected_drive pull1
module ol_cell_pulled (a, y);
  input a;
  output y;
  buf (y, a);
endmodule
`nounconnected_drive
`resetall
module ol_cell_tb;
  wire y1, y2;
  reg a;
  ol_cell_inv u1 (a, y1);
  ol_cell_pulled u2 (, y2);
  initial begin
    a = 0;
    #1 if (y1 !== 1) $display("FAILED cell");
    $display("PASSED");
  end
endmodule
