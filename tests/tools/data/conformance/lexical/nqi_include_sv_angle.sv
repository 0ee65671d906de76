// SystemVerilog include forms: a file named in angle brackets found on the include path, and
// package items included into a package body and used from a module.
`include <nqi_defs.vh>
package nqi_pkg;
  `include "nqi_pkg_items.svh"
endpackage
module nqi_pkg_use (input nqi_pkg::nqi_word_t a, output nqi_pkg::nqi_word_t y);
  assign y = nqi_pkg::nqi_inc(a) + `NQI_DEPTH;
endmodule
