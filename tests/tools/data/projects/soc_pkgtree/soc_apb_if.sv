`include "soc_defs.svh"
interface soc_apb_if (input logic pclk, input logic presetn);
  import soc_base_pkg::*;
  addr_t paddr;
  logic  psel, penable, pwrite, pready, pslverr;
  data_t pwdata, prdata;
  modport requester (output paddr, psel, penable, pwrite, pwdata, input prdata, pready, pslverr, pclk, presetn);
  modport completer (input paddr, psel, penable, pwrite, pwdata, pclk, presetn, output prdata, pready, pslverr);
  function automatic logic access_phase();
    return psel && penable;
  endfunction
endinterface
