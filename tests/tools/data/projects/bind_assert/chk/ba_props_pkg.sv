// Reusable property forms for the checkers.
package ba_props_pkg;
  localparam int MAX_WAIT = 8;
endpackage
