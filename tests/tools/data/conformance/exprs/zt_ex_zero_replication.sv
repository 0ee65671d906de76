// Replications whose constant count is zero inside concatenations with other operands,
// from parameters; padding by computed widths.
module zt_ex_zero_replication #(parameter int PAD = 0, parameter int W = 8)
  (input logic [W-1:0] d, output logic [W+PAD-1:0] y, output logic [15:0] z);
  localparam int FILL = 16 - W - PAD;
  assign y = {{PAD{1'b0}}, d};
  assign z = {{FILL{d[W-1]}}, {PAD{1'b1}}, d};
endmodule

module zt_ex_zero_replication_top;
  logic [7:0] d = 8'h80;
  logic [7:0] y0;
  logic [11:0] y4;
  logic [15:0] z0, z4;
  zt_ex_zero_replication #(.PAD(0)) u0(.d(d), .y(y0), .z(z0));
  zt_ex_zero_replication #(.PAD(4)) u4(.d(d), .y(y4), .z(z4));
endmodule
