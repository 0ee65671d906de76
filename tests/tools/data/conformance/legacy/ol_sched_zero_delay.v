// mode: v95
module ol_sched_zero;
  reg a, b;
  reg [1:0] order;
  initial begin
    a = 0;
    #0 a = 1;
  end
  initial begin
    b = a;
    #0;
    #0 if (a !== 1) $display("FAILED #0 runs after the active events");
  end
  initial begin
    order = 0;
    #1 order <= 1;
    #0 order = 2;
    #0 if (order !== 2) $display("FAILED nonblocking update comes after the inactive region");
    #1 if (order !== 1) $display("FAILED nonblocking update lost");
    $display("PASSED");
  end
endmodule
