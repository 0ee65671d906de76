// A variable's declaration assignment is a procedural write: a continuous assignment to the
// same variable, whole or in part, mixes the two kinds of writer. A net takes both.
package s40_init_pkg;
  logic flag = 1'b0;
endpackage
module s40_initialised_variable_drivers_clean(input logic a);
  wire w = 1'b0;
  assign w = a;
  wire [3:0] wv = 4'h0;
  assign wv[1] = a;
  tri1 t = 1'b1;
  assign t = a;
  logic plain;
  assign plain = a;
  logic held = 1'b0;
  always_ff @(posedge a) held <= ~held;
  int table_init [2] = '{1, 2};
endmodule
module neg_s40_initialised_variable_whole(input logic a);
  logic v = 1'b0;
  assign v = a;
endmodule
module neg_s40_initialised_variable_select(input logic a);
  logic [3:0] v = 4'h0;
  assign v[1] = a;
endmodule
module neg_s40_initialised_package_variable(input logic a);
  assign s40_init_pkg::flag = a;
endmodule
