module ol_type_vecsc;
  wire vectored [7:0] vbus;
  wire scalared [7:0] sbus;
  tri vectored [3:0] tv;
  reg [7:0] drv;
  assign vbus = drv;
  assign sbus[3:0] = drv[3:0];
  assign sbus[7:4] = ~drv[7:4];
  assign tv = drv[3:0];
  initial begin
    drv = 8'h5A;
    #1 if (vbus !== 8'h5A) $display("FAILED vectored net");
    if (sbus !== 8'hAA) $display("FAILED scalared net driven by parts %h", sbus);
    if (tv !== 4'hA) $display("FAILED vectored tri");
    $display("PASSED");
  end
endmodule
