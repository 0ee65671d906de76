// mode: v95
module ol_gate_pull;
  wire up, down, both;
  reg drv;
  pullup (up);
  pulldown (down);
  pullup (strong1) p1 (both);
  bufif1 (both, 1'b0, drv);
  initial begin
    drv = 0;
    #1;
    if (up !== 1 || down !== 0) $display("FAILED pulls");
    if (both !== 1) $display("FAILED pullup alone");
    drv = 1;
    #1 if (both !== 1'bx) $display("FAILED strong zero against strong pull is x %b", both);
    $display("PASSED");
  end
endmodule
