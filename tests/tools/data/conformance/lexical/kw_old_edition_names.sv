// Names that are keywords of later editions, used inside begin_keywords regions of
// older editions, in a SystemVerilog file.
`begin_keywords "1364-1995"
module kon_v95 (input logic, output bit);
  wire int;
  assign int = logic;
  assign bit = int;
endmodule
`end_keywords
`begin_keywords "1364-2001"
module kon_v2001 (input uwire, output wire interface);
  reg [3:0] byte;
  assign interface = uwire;
  always @(uwire) byte = 4'd1;
endmodule
`end_keywords
`begin_keywords "1800-2005"
module kon_sv05 (input logic clk);
  logic checker, let, global;
  always_ff @(posedge clk) checker <= let | global;
endmodule
`end_keywords
`begin_keywords "1364-2005"
module kon_v2005 (input a, output y);
  wire logic;
  assign logic = a;
  assign y = logic;
endmodule
`end_keywords
module kon_top;
  logic a, b, c, d;
  kon_v95 u0 (a, b);
  kon_v2001 u1 (c, d);
endmodule
