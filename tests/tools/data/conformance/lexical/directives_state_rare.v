// Directives whose state reaches the units after them: a line directive, keywords of
// an older edition, a cell region, an unconnected drive, a pragma, decay and delay
// modes, and a reset at the end.
`timescale 1 ns / 10 ps
`line 100 "dsr_origin.v" 0
`begin_keywords "1364-2001"
`celldefine
module dsr_cell (input a, output y);
  wire logic;
  assign logic = a;
  assign y = logic;
endmodule
`endcelldefine
`end_keywords
`unconnected_drive pull1
module dsr_top (input a, b, output y);
  dsr_cell u (.a(), .y(y));
endmodule
`nounconnected_drive
`default_decay_time 5
`default_trireg_strength 30
`delay_mode_distributed
`pragma dsr_tool_option on
`resetall
