// $assertcontrol with every argument count and the shorthand assertion control tasks with
// levels and a list of modules and assertions.
module sy_assert_ctl (input logic clk, a, b);
  localparam int LOCK = 1, UNLOCK = 2, ON = 3, OFF = 4, KILL = 5;
  localparam int CONCURRENT = 1, SIMPLE_IMM = 2, OBS_DEFERRED = 4, FINAL_DEFERRED = 8;
  localparam int PASS = 1, FAIL = 2, VACUOUS = 8;
  chk : assert property (@(posedge clk) a |=> b);
  initial begin
    $assertcontrol(OFF);
    $assertcontrol(ON, CONCURRENT);
    $assertcontrol(LOCK, CONCURRENT | SIMPLE_IMM, PASS | FAIL);
    $assertcontrol(UNLOCK, OBS_DEFERRED | FINAL_DEFERRED, VACUOUS, 0);
    $assertcontrol(KILL, CONCURRENT, FAIL, 1, sy_assert_ctl, chk);
    $assertoff;
    $asserton(0);
    $assertkill(1, sy_assert_ctl);
    $assertoff(0, chk);
    $assertpassoff;
    $assertpasson(0, sy_assert_ctl);
    $assertfailoff;
    $assertfailon(1);
    $assertnonvacuouson;
    $assertvacuousoff(0, chk);
  end
endmodule
