// A request/grant bus with one view per side and a passive one for checkers.
interface ifb_bus_if (input logic clk);
    logic       req;
    logic       gnt;
    logic [7:0] data;
    modport host (output req, data, input gnt, input clk);
    modport dev  (input req, data, clk, output gnt);
    modport mon  (input req, gnt, data, clk);
endinterface
