// A parameterised bus interface with a clocking block for the bench.
interface tc_bus_if #(parameter int AW = 8, parameter int DW = 16) (input logic clk);
  logic          valid, ready, write;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata, rdata;
  clocking drv_cb @(posedge clk);
    default input #1step output #1;
    output valid, write, addr, wdata;
    input ready, rdata;
  endclocking
  modport dut (input clk, valid, write, addr, wdata, output ready, rdata);
  modport bench (clocking drv_cb);
endinterface
