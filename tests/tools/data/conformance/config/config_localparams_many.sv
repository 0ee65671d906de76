// A configuration with several local parameters before its design statement.
module clm_leaf #(parameter W = 1, parameter D = 0) (input [W-1:0] a, output [W-1:0] y);
  assign #D y = a;
endmodule
module clm_top (input [7:0] a, output [7:0] y);
  clm_leaf #(8) u (a, y);
endmodule
config clm_cfg;
  localparam LW = 8;
  localparam LD = 2;
  localparam LX = 10;
  design clm_top;
  default liblist work;
  instance clm_top.u use #(.W(LW), .D(LD));
endconfig
