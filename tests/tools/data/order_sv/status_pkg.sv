`include "defs.svh"
package status_pkg;
  import types_pkg::*;
  typedef enum logic [1:0] {IDLE, BUSY, DONE} state_t;
  parameter int STATUS_W = `CFG_PKG::WIDTH;
endpackage
