// A request/response memory port whose word and address types travel with the interface.
interface rvh_mem_if #(parameter int AW = 32, parameter int DW = 32) (input logic clk_i);
    typedef logic [AW-1:0] addr_t;
    typedef logic [DW-1:0] data_t;
    typedef logic [DW/8-1:0] be_t;

    logic  req, gnt, we, rvalid, err;
    addr_t addr;
    data_t wdata, rdata;
    be_t   be;

    modport host   (output req, we, addr, wdata, be, input gnt, rvalid, rdata, err);
    modport device (input req, we, addr, wdata, be, output gnt, rvalid, rdata, err);
    modport monitor (input req, gnt, we, rvalid, err, addr, wdata, rdata, be);
endinterface
