// Severity tasks with and without arguments and finish numbers, in procedural code, in an
// elaboration-time generate branch and in assertion action blocks, with $exit in a program.
module zv_svc_top #(parameter int W = 4);
  if (W < 1) $error("W too small: %0d", W);
  else if (W > 64) $fatal(1, "W too large");
  else $info("W is %0d", W);
  logic clk, a;
  initial begin
    $info;
    $info();
    $warning;
    $warning("w %0d", 1);
    $error;
    $error("e");
    $fatal;
    $fatal(0);
    $fatal(2, "fatal %s", "x");
  end
  always @(posedge clk) assert (a) else $error("a low at %0t", $time);
  always @(posedge clk) assert (!a) $info("ok"); else $warning();
endmodule

program zv_svc_prog;
  initial begin
    $display("leaving");
    $exit;
  end
endprogram
