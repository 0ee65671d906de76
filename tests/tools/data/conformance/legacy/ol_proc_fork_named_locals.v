// mode: v95
module ol_proc_forklocal;
  event e;
  reg [3:0] seen;
  initial begin
    seen = 0;
    fork : par
      reg [3:0] t;
      begin
        t = 4;
        @(e) seen = seen + t;
      end
      begin
        #2 -> e;
      end
    join
    if (seen !== 4) $display("FAILED local of a named fork");
    if (par.t !== 4) $display("FAILED name of a fork local");
    $display("PASSED");
  end
endmodule
