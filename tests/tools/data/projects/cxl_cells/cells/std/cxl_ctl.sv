// An old copy of a design module: the design's own file declares it, so this is never read.
module cxl_ctl (input logic clk, go, output logic en)
    assign en = go;
endmodule
