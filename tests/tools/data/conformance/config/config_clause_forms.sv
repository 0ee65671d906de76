// Configurations with every clause form: several design cells, localparams, default liblist
// of several libraries and of none, instance clauses with liblist and with use of a cell with
// parameter overrides, cell clauses with and without a library, and use with :config.
module cf_cf_leaf #(parameter int W = 1) (input logic [W-1:0] a, output logic [W-1:0] y);
  assign y = a;
endmodule
module cf_cf_top (input logic [3:0] a, output logic [3:0] y, z);
  cf_cf_leaf #(4) u1 (a, y);
  cf_cf_leaf #(4) u2 (a, z);
endmodule
module cf_cf_other; endmodule
config cf_cf_base;
  design work.cf_cf_leaf;
endconfig
config cf_cf_all;
  localparam int WIDTH = 4;
  design work.cf_cf_top work.cf_cf_other;
  default liblist work lib_b;
  instance cf_cf_top.u1 liblist work;
  instance cf_cf_top.u2 use work.cf_cf_leaf #(.W(WIDTH));
  cell cf_cf_leaf liblist lib_b work;
  cell cf_cf_other use work.cf_cf_base:config;
endconfig
config cf_cf_empty_list;
  design cf_cf_top;
  default liblist;
  instance cf_cf_top.u1 use cf_cf_leaf;
endconfig
