// mode: v95
module ol_proc_disother;
  integer n;
  initial begin : worker
    n = 0;
    forever begin : step
      #1 n = n + 1;
    end
  end
  initial begin
    #5 disable worker.step;
    #1;
    #5 disable worker;
    #3 if (n < 5 || n > 11) $display("FAILED %0d", n);
    else $display("PASSED");
  end
endmodule
