// Formatting into strings with $sformat, $sformatf and the $swrite forms, the time format and
// time scale printing tasks, and the value change dump and port dump tasks with and without
// their arguments.
module mw_string_dump_tasks;
  string s;
  int x = 5;
  initial begin
    $sformat(s, "%d", x);
    $swrite(s, x, "a");
    $swriteb(s, x);
    $swriteh(s, x);
    $swriteo(s, x);
    s = $sformatf("%0d-%s", x, s);
    $timeformat(-9, 3, " ns", 10);
    $timeformat;
    $printtimescale(mw_string_dump_tasks);
    $printtimescale;
    $dumpfile("waves.vcd");
    $dumpvars(0, mw_string_dump_tasks);
    $dumpvars(1, x);
    $dumpvars;
    $dumpoff;
    $dumpon;
    $dumpall;
    $dumplimit(100000);
    $dumpflush;
    $dumpports(mw_string_dump_tasks, "ports.evcd");
    $dumpportsoff("ports.evcd");
    $dumpportson;
    $dumpportsall("ports.evcd");
    $dumpportslimit(4096, "ports.evcd");
    $dumpportsflush;
  end
endmodule
