`include "defs.svh"
package cfg_pkg;
  import types_pkg::*;
  parameter int WIDTH = `DATA_W;
  typedef byte_t data_t;
endpackage
