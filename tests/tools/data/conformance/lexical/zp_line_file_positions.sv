// `__LINE__ and `__FILE__ in an included file, in a macro body (the line of the use), after
// `line, and in an include named by a macro whose body is an `include.
`define zp_here `__LINE__
`define zp_get_lines `include "zp_lines.svh"
module zp_line_file_positions;
  localparam int zp_l1 = `__LINE__;
  localparam int zp_l2 = `zp_here;
  `zp_get_lines
  localparam int zp_l3 = `__LINE__;
`line 100 "renamed.sv" 0
  localparam int zp_l4 = `__LINE__;
  localparam string zp_f4 = `__FILE__;
  localparam int zp_l5 = `zp_here;
  initial $display("%0d %0d %0d %0d %0d %s %0d", zp_l1, zp_l2, zp_inc_line, zp_l3, zp_l4, zp_f4, zp_l5);
endmodule
