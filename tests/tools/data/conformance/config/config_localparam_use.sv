// A configuration with a local parameter used to override an instance parameter, and a default liblist.
module cf_p_leaf #(parameter int W = 1) (output logic [W-1:0] y);
  assign y = '0;
endmodule
module cf_p_top;
  logic [7:0] y;
  cf_p_leaf #(8) u (y);
endmodule
config cf_p_cfg;
  localparam int WIDE = 8;
  design work.cf_p_top;
  default liblist work;
  instance cf_p_top.u use #(.W(WIDE));
endconfig
