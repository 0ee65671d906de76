// A line directive renumbering the lines and naming another file.
module lx_line_dir;
  int n;
`line 100 "renamed.sv" 0
  initial n = `__LINE__;
`line 7 "lx_line_dir.sv" 2
  initial n = n + 1;
endmodule
