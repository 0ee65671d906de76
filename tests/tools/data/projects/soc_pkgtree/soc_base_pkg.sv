`include "soc_defs.svh"
package soc_base_pkg;
  typedef logic [`SOC_ADDR_W-1:0] addr_t;
  typedef logic [`SOC_DATA_W-1:0] data_t;
  typedef logic [`SOC_STRB_W-1:0] strb_t;
  typedef enum logic [1:0] {RESP_OK, RESP_EXOKAY, RESP_SLVERR, RESP_DECERR} resp_e;
  function automatic logic resp_is_error(resp_e r);
    return r inside {RESP_SLVERR, RESP_DECERR};
  endfunction
endpackage
