// Two accumulator lanes of different widths below a Verilog top; the lanes' saturation flags
// are or-ed.
module mac_top #(parameter NARROW = 8) (
  input               clk,
  input               clr,
  input               en,
  input  [NARROW-1:0] a0, b0,
  input  [11:0]       a1, b1,
  output [19:0]       acc0,
  output [27:0]       acc1,
  output              sat
);
  wire s0, s1;
  sacc #(.IW(NARROW), .AW(20)) lane0 (.clk(clk), .clr(clr), .en(en), .a(a0), .b(b0), .acc(acc0), .sat(s0));
  sacc #(.IW(12), .AW(28)) lane1 (.clk(clk), .clr(clr), .en(en), .a(a1), .b(b1), .acc(acc1), .sat(s1));
  assign sat = s0 | s1;
endmodule
