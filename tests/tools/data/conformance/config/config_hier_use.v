// Configurations choosing another configuration for an instance and a cell with use, and a parameter override in use.
module cf_h_leaf #(parameter W = 1) (input [W-1:0] a, output [W-1:0] y);
  assign y = ~a;
endmodule
module cf_h_top (input [3:0] a, output [3:0] y);
  cf_h_leaf #(4) u (a, y);
endmodule
config cf_h_inner;
  design work.cf_h_leaf;
endconfig
config cf_h_outer;
  design work.cf_h_top;
  instance cf_h_top.u use work.cf_h_inner:config;
  cell work.cf_h_leaf use work.cf_h_leaf;
endconfig
