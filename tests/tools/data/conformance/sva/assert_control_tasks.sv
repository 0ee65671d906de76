// The assertion control tasks with levels and scopes, and $assertcontrol with its arguments.
module sv_assert_ctl (input logic clk, a);
  a1: assert property (@(posedge clk) a);
  initial begin
    $assertoff;
    $assertoff(0, sv_assert_ctl.a1);
    $asserton(1);
    $assertkill(0, sv_assert_ctl);
    $assertpasson;
    $assertpassoff(0);
    $assertfailon;
    $assertfailoff;
    $assertnonvacuouson;
    $assertvacuousoff;
    $assertcontrol(3, 15, 7, 0, sv_assert_ctl.a1);
  end
endmodule
