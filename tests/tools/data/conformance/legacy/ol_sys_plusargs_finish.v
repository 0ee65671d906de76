module ol_sys_plusargs;
  integer n;
  reg [8*16:1] name;
  initial begin
    if ($test$plusargs("OL_VERBOSE")) $display("verbose");
    if ($value$plusargs("OL_N=%d", n)) $display("n=%0d", n);
    else n = 1;
    if (!$value$plusargs("OL_NAME=%s", name)) name = "none";
    if (n < 1) $stop;
    if (n > 100) $stop(1);
    $display("PASSED");
    #1 $finish(2);
  end
  initial #100 $finish;
  initial #200 $finish(0);
endmodule
