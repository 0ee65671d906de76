`include "soc_defs.svh"
interface soc_lite_if (input logic clk, input logic rst_n);
  import soc_bus_pkg::*;
  logic valid, ready;
  req_t req;
  rsp_t rsp;
  logic rsp_valid;
  modport initiator (output valid, req, input ready, rsp, rsp_valid, clk, rst_n);
  modport target (input valid, req, clk, rst_n, output ready, rsp, rsp_valid);
endinterface
