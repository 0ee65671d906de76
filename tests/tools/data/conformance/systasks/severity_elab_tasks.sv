// Severity tasks at run time with and without messages and finish numbers, and elaboration
// severity tasks in generate constructs and at module level.
module sy_severity_elab #(parameter int W = 8);
  if (W < 1) $fatal(1, "width %0d too small", W);
  else if (W > 64) $error("width %0d large", W);
  if (W % 2) $warning("odd width");
  $info("width %0d", W);
  initial begin
    $fatal;
    $fatal(0);
    $fatal(2, "with %s", "arguments");
    $error;
    $error("e %0d", W);
    $warning;
    $warning("w");
    $info;
    $info("i %m");
  end
endmodule
