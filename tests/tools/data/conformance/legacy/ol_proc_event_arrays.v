module ol_proc_evarr;
  event chan [0:3];
  integer seen;
  initial seen = 0;
  always @(chan[2]) seen = seen + 2;
  always @(chan[3]) seen = seen + 3;
  initial begin
    #1 -> chan[2];
    #1 -> chan[3];
    #1 if (seen !== 5) $display("FAILED event array");
    else $display("PASSED");
  end
endmodule
