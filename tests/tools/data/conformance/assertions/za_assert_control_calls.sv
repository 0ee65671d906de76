// mode: sv2012
// Assertion control tasks with levels, scopes and assertion names, and $assertcontrol with
// every argument form.
module za_assert_ctl_sub (input logic clk, a);
  za_inner: assert property (@(posedge clk) a |=> !a);
endmodule
module za_assert_control_calls (input logic clk, a);
  za_assert_ctl_sub u_sub (.clk(clk), .a(a));
  za_top_chk: assert property (@(posedge clk) a |-> ##[1:2] !a);
  initial begin
    $assertoff;
    $assertoff(0);
    $assertoff(1, u_sub);
    $asserton(0, za_assert_control_calls);
    $assertkill(2, u_sub.za_inner);
    $asserton;
    $assertoff(0, za_top_chk);
    $assertcontrol(3);
    $assertcontrol(4, 1);
    $assertcontrol(5, 15, 7);
    $assertcontrol(3, 15, 7, 0, u_sub);
    $assertcontrol(4, 2, 1, 1, za_top_chk, u_sub.za_inner);
    $assertpasson;
    $assertpassoff(0, u_sub);
    $assertfailoff(1);
    $assertfailon;
    $assertnonvacuouson;
    $assertvacuousoff(0, za_top_chk);
  end
endmodule
