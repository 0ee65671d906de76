// The bus as an interface, with the decode function of the package in a modport function.
interface pqx_bus_if (input logic clk);
  import pqx_types_pkg::*;
  import pqx_func_pkg::*;

  req_t req;
  logic valid;
  logic ready;
  rsp_t rsp;
  logic rsp_valid;

  function automatic int unsigned target();
    return port_of(req.addr);
  endfunction

  modport host   (output req, valid, input ready, rsp, rsp_valid, import target);
  modport device (input req, valid, output ready, rsp, rsp_valid);
endinterface
