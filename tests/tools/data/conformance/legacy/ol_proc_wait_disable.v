// mode: v95
module ol_proc_wait;
  reg ready;
  integer n;
  initial begin
    ready = 0;
    #10 ready = 1;
  end
  initial begin
    wait (ready) ;
    if ($time !== 10) $display("FAILED wait released late");
    n = 0;
    begin : count
      forever begin
        n = n + 1;
        if (n == 4) disable count;
        #1;
      end
    end
    if (n !== 4) $display("FAILED disable of the enclosing block");
    wait (ready) n = 5;
    if (n !== 5) $display("FAILED wait with a statement");
    $display("PASSED");
  end
endmodule
