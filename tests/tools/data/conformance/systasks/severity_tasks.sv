// The severity tasks with and without messages and the finish levels, and $stop.
module st_severity;
  initial begin
    $info;
    $info("i %0d", 1);
    $warning("w");
    $error;
    $error("e %s", "x");
    $fatal;
    $fatal(0);
    $fatal(2, "f %0d", 2);
    $stop;
    $stop(1);
    $finish(0);
  end
endmodule
