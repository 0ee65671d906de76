`include "ol/ol_bus_defs.vh"
`include "ol/ol_bus_defs.vh"
module ol_dir_include;
  reg [`OL_BUS_W-1:0] bus;
  initial begin
    bus = 16'hABCD;
    if (`OL_HI(bus) !== 8'hAB) $display("FAILED macro from an included file");
    $display("PASSED");
  end
endmodule
