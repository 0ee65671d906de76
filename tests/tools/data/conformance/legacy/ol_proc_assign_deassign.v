// mode: v95
module ol_proc_pca;
  reg q, d, clk, clr;
  always @(posedge clk) q = d;
  always @(clr)
    if (clr) assign q = 0;
    else deassign q;
  initial begin
    clk = 0; d = 1; clr = 0;
    #1 clk = 1;
    #1 if (q !== 1) $display("FAILED clocked value");
    clr = 1;
    #1 if (q !== 0) $display("FAILED procedural assign");
    clk = 0; #1 clk = 1;
    #1 if (q !== 0) $display("FAILED assign overrides the clock");
    clr = 0;
    clk = 0; #1 clk = 1;
    #1 if (q !== 1) $display("FAILED deassign");
    $display("PASSED");
  end
endmodule
