// Bit checks ($countbits with several control bits, $onehot, $onehot0, $isunknown,
// $countones), $cast as a function and as a task, real-bit conversions, the severity tasks
// with and without messages, the assertion control tasks, the coverage functions and a
// query on an unbounded parameter.
module mw_check_cover_control #(parameter int P = $) ();
  logic [7:0] v;
  int i;
  real r = 2.0;
  shortreal sr = 0.5;
  bit ok;
  initial begin
    i = $countbits(v, '1, 'x, 'z);
    ok = $onehot0(v) || $onehot(v) || $isunknown(v);
    i = $countones(v);
    ok = $cast(i, r);
    $cast(i, r);
    sr = $bitstoshortreal($shortrealtobits(sr));
    v = $signed(v) + $unsigned(v);
    if (ok) $info("info");
    $warning("value %0d", i);
    $error;
    if (i < 0) $fatal(1, "stop %0d", i);
    if (i < -1) $fatal;
    $asserton;
    $assertoff(0, mw_check_cover_control);
    $assertkill(1);
    $assertcontrol(3, 1, 2, 0);
    $assertpasson;
    $assertpassoff;
    $assertfailon;
    $assertfailoff;
    $assertnonvacuouson;
    $assertvacuousoff;
    r = $get_coverage();
    $set_coverage_db_name("cov.db");
    $load_coverage_db("cov.db");
    i = $coverage_control(1, 2, 3, mw_check_cover_control);
    i = $coverage_get_max(1, 2, mw_check_cover_control);
    i = $coverage_get(1, 2, mw_check_cover_control);
    i = $coverage_merge(1, "run");
    i = $coverage_save(1, "run");
    if ($isunbounded(P)) $display("unbounded");
  end
endmodule
