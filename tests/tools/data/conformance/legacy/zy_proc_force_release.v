// force and release of regs, nets, bit-selects and part-selects of nets, and procedural
// continuous assign and deassign of regs, with what each leaves behind.
module zy_proc_force_release;
  reg [7:0] r;
  wire [7:0] w;
  reg [7:0] drv;
  reg q;
  assign w = drv;
  always @(drv) q = drv[0];
  initial begin
    drv = 8'h00; r = 8'h00;
    #1 force w = 8'hff;
    #1 if (w !== 8'hff) $display("FAILED 1");
    release w;
    #1 if (w !== 8'h00) $display("FAILED 2");       // a net goes back to its driver
    force w[3] = 1'b1;
    force w[7:6] = 2'b10;
    #1 if (w !== 8'h88) $display("FAILED 3 %h", w);
    release w[3];
    release w[7:6];
    force r = drv + 8'd1;
    #1 drv = 8'h10;
    #1 if (r !== 8'h11) $display("FAILED 4 %h", r); // the forced expression follows its operands
    release r;
    drv = 8'h20;
    #1 if (r !== 8'h11) $display("FAILED 5");       // a reg keeps the forced value
    assign r = ~drv;
    #1 if (r !== 8'hdf) $display("FAILED 6");
    force r = 8'h00;
    release r;                                      // the procedural assign takes over again
    #1 if (r !== 8'hdf) $display("FAILED 7 %h", r);
    deassign r;
    r = 8'h42;
    if (r !== 8'h42) $display("FAILED 8");
    force q = 1'bz;
    release q;
    $display("PASSED");
  end
endmodule
