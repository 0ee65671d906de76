// Severity tasks with no arguments, with only a format and with the finish level of $fatal
// given alone and before a message.
module sy_flb_top;
  int x = 2;
  initial begin
    $info;
    $warning;
    $error;
    $info("x is %0d", x);
    if (x > 5) $fatal;
    if (x > 4) $fatal(0);
    if (x > 3) $fatal(1, "x too big: %0d", x);
    if (x > 2) $fatal(2, "fatal with statistics");
  end
endmodule
