// Two multipliers of different widths behind one start.
module mul_pair #(parameter NA = 8, parameter NB = 4) (
  input clk, rst, start,
  input [NA-1:0] a0, b0,
  input [NB-1:0] a1, b1,
  output [2*NA-1:0] p0,
  output [2*NB-1:0] p1,
  output all_done
);
  wire d0, d1, busy0, busy1;
  serial_mul #(.N(NA)) m0 (.clk(clk), .rst(rst), .start(start), .a(a0), .b(b0), .busy(busy0), .done(d0), .p(p0));
  serial_mul #(.N(NB)) m1 (.clk(clk), .rst(rst), .start(start), .a(a1), .b(b1), .busy(busy1), .done(d1), .p(p1));
  assign all_done = ~busy0 & ~busy1;
endmodule
