// Simulation control and environment: plusargs tests and value reads, $system with and
// without a command, $urandom and $urandom_range, time queries, $sdf_annotate with every
// optional argument, $exit in a program, $stop and $finish with levels.
module mw_sim_env_tasks;
  int unsigned u;
  int depth, rc;
  string name;
  time t;
  realtime rt;
  initial begin
    if ($test$plusargs("verbose")) $display("verbose");
    if ($value$plusargs("depth=%d", depth)) $display("%0d", depth);
    void'($value$plusargs("name=%s", name));
    rc = $system("true");
    $system();
    u = $urandom;
    u = $urandom(42);
    u = $urandom_range(10);
    u = $urandom_range(100, 10);
    t = $time;
    t = $stime;
    rt = $realtime;
    $sdf_annotate("top.sdf");
    $sdf_annotate("top.sdf", mw_sim_env_tasks);
    $sdf_annotate("top.sdf", mw_sim_env_tasks, "cfg.txt", "sdf.log", "MAXIMUM", "1.0:1.0:1.0", "FROM_MTM");
    $sdf_annotate("top.sdf", , , , "TYPICAL");
    if (depth > 100) $stop(0);
    if (depth > 200) $finish(2);
    $finish;
  end
endmodule

program mw_sim_env_prog;
  initial begin
    #10;
    $exit;
  end
endprogram
