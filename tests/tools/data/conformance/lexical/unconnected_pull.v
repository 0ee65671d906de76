// Unconnected input ports pulled up, then the drive reset.
`unconnected_drive pull1
module lx_ud_leaf (input a, output y);
  assign y = a;
endmodule
`nounconnected_drive
module lx_ud_top (output y);
  lx_ud_leaf u (.y(y));
endmodule
