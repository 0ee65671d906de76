// Widths shared by the packages.
`ifndef TYPES_SVH
`define TYPES_SVH
`define DATA_W 8
`define WORD_T logic [`DATA_W-1:0]
`endif
