// $timeformat with and without arguments, $printtimescale of the module and a hierarchical
// scope, $time/$stime/$realtime, assertion control tasks with levels and scopes, and the
// coverage functions.
`timescale 1ns/10ps
module zv_tac_sub;
  initial $printtimescale;
endmodule

module zv_tac_top;
  zv_tac_sub u();
  logic clk = 0, a = 1;
  int cov;
  a_chk: assert property (@(posedge clk) a);
  initial begin
    $timeformat(-9, 3, " ns", 12);
    $timeformat;
    $printtimescale(u);
    $printtimescale(zv_tac_top.u);
    $asserton;
    $assertoff(0, zv_tac_top);
    $assertkill(1, u, a_chk);
    $assertcontrol(3);
    $assertcontrol(4, 1, 7, 0, a_chk);
    $assertpasson; $assertpassoff(0); $assertfailon(1, zv_tac_top); $assertfailoff;
    $assertnonvacuouson; $assertvacuousoff(0, a_chk);
    cov = $coverage_control(1, 23, 0, zv_tac_top);
    cov = $coverage_get_max(23, 0, zv_tac_top);
    cov = $coverage_get(23, 0, zv_tac_top);
    cov = $coverage_merge(23, "db");
    cov = $coverage_save(23, "db");
    $set_coverage_db_name("cov.db");
    $load_coverage_db("cov.db");
    cov = $get_coverage();
    #1.5 $display("%t %0d %f", $time, $stime, $realtime);
  end
endmodule
