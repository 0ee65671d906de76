// The stream types, built from the macros on the re-exported types.
`include "sp_config.svh"
package sp_if_pkg;
  import sp_ops_pkg::*;
  export *::*;
  `SP_STREAM_T(stream_t, vec_t)
  typedef struct packed {
    op_e   op;
    word_t scale;
  } ctrl_t;
endpackage
