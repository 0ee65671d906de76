// Functions over the configured types, shared by the interfaces and modules.
package pqx_func_pkg;
  import pqx_types_pkg::*;
  import pqx_cfg_pkg::*;

  function automatic int unsigned port_of(logic [15:0] addr);
    for (int i = 0; i < NumPorts; i++)
      if ((addr & Regions[i].mask) == Regions[i].base) return i;
    return NumPorts - 1;
  endfunction

  function automatic rsp_t error_rsp(req_t req);
    rsp_t r;
    r      = '0;
    r.id   = req.id;
    r.err  = 1'b1;
    r.data = 32'hdead_beef;
    return r;
  endfunction

  function automatic logic is_write(req_t req);
    return req.cmd inside {CMD_WRITE, CMD_ATOMIC};
  endfunction
endpackage
