`include "defs.svh"
package types_pkg;
  typedef `WORD_T byte_t;
endpackage
