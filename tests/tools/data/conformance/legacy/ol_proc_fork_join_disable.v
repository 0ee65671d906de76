// mode: v95
module ol_proc_fork;
  reg [3:0] a, b;
  reg done;
  initial begin
    a = 0; b = 0; done = 0;
    fork
      #5 a = 1;
      #10 b = 1;
      begin #2 a = a + 2; end
    join
    if ($time !== 10 || a !== 1 || b !== 1) $display("FAILED join waits for every branch");
    fork : race
      #3 done = 1;
      #100 begin
        done = 0;
        $display("FAILED disable left a branch running");
      end
      @(done) disable race;
    join
    if ($time !== 13) $display("FAILED disable of the fork ends it at %0t", $time);
    $display("PASSED");
  end
endmodule
