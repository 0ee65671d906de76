// mode: v95
module ol_gate_delays;
  reg a;
  wire y1, y2, y3, y4;
  buf #3 d1 (y1, a);
  buf #(2, 4) d2 (y2, a);
  not #(1:2:3, 2:3:4) d3 (y3, a);
  buf (weak1, weak0) #(1) d4 (y4, a);
  initial begin
    a = 0;
    #10 a = 1;
    #1 if (y1 !== 0) $display("FAILED delay not yet elapsed");
    #3 if (y1 !== 1 || y2 !== 1) $display("FAILED rise delays");
    $display("PASSED");
  end
endmodule
