// Importing an enum type by name brings the type but not its literals, which are imported
// or named through the package apart; a wildcard import brings both; a local declaration
// is found before a name only a wildcard import could supply.
package nqp_col_pkg;
  typedef enum {RED, GREEN, BLUE} colour_t;
  int level = 3;
endpackage
module nqp_enum_explicit;
  import nqp_col_pkg::colour_t;
  import nqp_col_pkg::GREEN;
  colour_t c1 = GREEN, c2 = nqp_col_pkg::BLUE;
endmodule
module nqp_enum_wild;
  import nqp_col_pkg::*;
  int level = 7;
  colour_t c = RED;
  initial $display(level, nqp_col_pkg::level, c);
endmodule
