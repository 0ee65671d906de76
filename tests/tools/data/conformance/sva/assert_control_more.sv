// The pass, fail and vacuity control tasks, $assertcontrol with all its arguments and levels naming scopes and assertions.
module ze_assert_ctl (input logic clk, a, b);
  a1: assert property (@(posedge clk) a |-> b);
  c1: cover property (@(posedge clk) a ##1 b);
  initial begin
    $assertpassoff;
    $assertpasson(0, ze_assert_ctl.a1);
    $assertfailoff(1);
    $assertfailon;
    $assertnonvacuouson(0, a1);
    $assertvacuousoff(2, ze_assert_ctl);
    $assertcontrol(3);
    $assertcontrol(4, 1, 7, 0, a1);
    $assertcontrol(8, 31, 1);
    $assertkill(0, ze_assert_ctl);
  end
endmodule
