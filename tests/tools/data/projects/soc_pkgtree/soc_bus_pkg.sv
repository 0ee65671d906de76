`include "soc_defs.svh"
// Bus request and response records; passes the base types on to its importers.
package soc_bus_pkg;
  import soc_base_pkg::*;
  export *::*;
  typedef struct packed {
    addr_t addr;
    logic  write;
    data_t wdata;
    strb_t strb;
  } req_t;
  typedef struct packed {
    data_t rdata;
    resp_e resp;
  } rsp_t;
  localparam int unsigned NUM_TARGETS = 3;
  localparam rsp_t RSP_DECERR = '{rdata: '0, resp: RESP_DECERR};
  localparam rsp_t RSP_SLVERR = '{rdata: '0, resp: RESP_SLVERR};
  function automatic logic rsp_failed(rsp_t r);
    return resp_is_error(r.resp);
  endfunction
endpackage
