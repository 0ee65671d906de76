// A clocking block inside a program made the default by its declaration, cycle delays through
// it, and a global clocking declared in the enclosing module.
module ck_prog_top;
  logic clk = 0, req, gnt;
  always #5 clk = ~clk;
  global clocking gclk @(posedge clk); endclocking
  ck_prog_driver drv (clk, req, gnt);
  assign gnt = req;
endmodule
program ck_prog_driver (input logic clk, output logic req, input logic gnt);
  default clocking dcb @(posedge clk);
    output req;
    input gnt;
  endclocking
  initial begin
    dcb.req <= 1;
    ##2;
    wait (dcb.gnt);
    dcb.req <= ##1 0;
  end
endprogram
