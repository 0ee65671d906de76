// The bus of the mlib47 library: a valid/ready request channel with a clocking block per
// side, and the cells of its pad ring, written as a cell library. Every net is declared here:
// implicit nets are off until the end of the file.
`include "mlib47_version.svh"
`default_nettype none

interface m47_bus_if #(parameter int AW = 16, parameter int DW = 32) (input wire logic clk, input wire logic rst_n);
  logic          valid;
  logic          ready;
  logic          write;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata;
  logic [DW-1:0] rdata;
  logic [3:0]    strobe;

  clocking cb @(posedge clk);
    default input #1step output #1;
    inout valid, write, addr, wdata, strobe;
    input ready, rdata;
  endclocking

  modport drv (clocking cb, input rst_n);
  modport mon (clocking cb, input rst_n);
  modport dut (input clk, rst_n, valid, write, addr, wdata, strobe, output ready, rdata);
endinterface

`celldefine
// A pad with an output enable; the delays are the cell's own.
module m47_pad_cell (inout wire pad, input wire a, input wire oe, output wire y);
  bufif1 #(1, 1) drv (pad, a, oe);
  buf #(1) rcv (y, pad);
endmodule

// A synchroniser flop pair for the reset, in the legacy style of the cell set: the keywords
// of the older edition leave the names below free.
`begin_keywords "1364-2005"
module m47_rst_sync (clk, arst_n, srst_n);
  input clk, arst_n;
  output srst_n;
  wire clk, arst_n, srst_n;
  reg bit, logic;
  assign srst_n = logic;
  always @(posedge clk or negedge arst_n)
    if (!arst_n) {logic, bit} <= 2'b00;
    else {logic, bit} <= {bit, 1'b1};
endmodule
`end_keywords
`endcelldefine

`default_nettype wire
