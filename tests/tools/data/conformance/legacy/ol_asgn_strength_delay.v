// mode: v95
module ol_asgn_strength;
  reg a, b;
  wire w1, w2, w3, w4;
  wire [3:0] bus;
  assign (strong1, weak0) w1 = a;
  assign (weak1, strong0) w1 = b;
  assign (pull1, pull0) #3 w2 = a & b;
  assign #(1, 2) w3 = a;
  assign #(1, 2, 3) bus = {4{a}};
  assign #(1:2:3, 2:3:4) w4 = ~a;
  assign (highz1, strong0) w4 = 1'b0;
  initial begin
    a = 1; b = 1;
    #10;
    if (w1 !== 1'b1) $display("FAILED strong one wins over weak zero");
    if (w2 !== 1'b1) $display("FAILED pull drive");
    if (w3 !== 1'b1 || bus !== 4'hF) $display("FAILED delayed assigns");
    a = 0; b = 0;
    #10 if (w1 !== 1'b0) $display("FAILED strong zero wins");
    $display("PASSED");
  end
endmodule
