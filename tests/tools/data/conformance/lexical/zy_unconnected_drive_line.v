// `unconnected_drive pull1 over a module whose input is left open, `nounconnected_drive after
// it, and `line directives renumbering the following lines, with a directive inside a module.
`unconnected_drive pull1
module zy_ud_cell(input a, input b, output y);
  assign y = a & b;
endmodule
`nounconnected_drive

module zy_unconnected_drive_line;
  wire y;
  zy_ud_cell c (.a(1'b1), .b(), .y(y));
`line 100 "renamed.v" 0
  initial #1 $display("PASSED");
`line 7 "zy_unconnected_drive_line.v" 2
endmodule
