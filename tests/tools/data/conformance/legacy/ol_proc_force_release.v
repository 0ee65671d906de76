// mode: v95
module ol_proc_force;
  reg [3:0] r;
  reg a;
  wire [3:0] w;
  wire y;
  assign w = r;
  and (y, a, 1'b1);
  initial begin
    r = 4'h3; a = 0;
    #1 force w = 4'hA;
    #1 if (w !== 4'hA) $display("FAILED force on a net");
    release w;
    #1 if (w !== 4'h3) $display("FAILED release of a net");
    force r = 4'h5;
    r = 4'h6;
    #1 if (r !== 4'h5) $display("FAILED force on a reg");
    release r;
    if (r !== 4'h5) $display("FAILED released reg keeps its value");
    force y = 1'b1;
    #1 if (y !== 1) $display("FAILED force on a gate output");
    release y;
    #1 if (y !== 0) $display("FAILED release of a gate output");
    $display("PASSED");
  end
endmodule
