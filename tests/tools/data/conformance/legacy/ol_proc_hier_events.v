// mode: v95
module ol_hev_sub;
  event ready;
  reg [3:0] count;
  initial count = 0;
  always @(ready) count = count + 1;
endmodule
module ol_hev_top;
  ol_hev_sub u ();
  initial begin
    #1 -> u.ready;
    #1 -> ol_hev_top.u.ready;
    #1 if (u.count !== 2) $display("FAILED hierarchical event trigger");
    fork
      @(u.ready) $display("PASSED");
      #1 -> u.ready;
    join
  end
endmodule
