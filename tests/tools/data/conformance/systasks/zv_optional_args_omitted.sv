// System tasks and functions called with no arguments, empty parentheses or only the optional
// ones: $system, the dump and port-dump family, $printtimescale, $timeformat, $finish,
// $stop, $exit, random functions, assertion control and severity tasks, and extra arguments.
module zv_ooa_top;
  int n, fd;
  logic [7:0] v;
  initial begin
    n = $system();
    $system();
    $dumpfile;
    $dumpfile();
    $dumpvars();
    $dumpports();
    $dumpports("only.vcd");
    $dumpports(zv_ooa_top.v, zv_ooa_top, "f.vcd");
    $dumpportsoff();
    $dumpportson("f.vcd");
    $dumpportsflush("f.vcd");
    $dumpportsall("f.vcd");
    $dumplimit(1 << 20);
    $printtimescale();
    $timeformat();
    $fflush(fd);
    $finish();
    $stop();
    $exit();
    n = $urandom();
    n = $random();
    $asserton();
    $assertoff(1);
    $assertkill();
    $assertcontrol(5, 7);
    $assertcontrol(2, 7, 3);
    n = $coverage_control(0, 23, 1, "zv_ooa_top");
    $monitoron; $monitoroff();
    $error();
    $fatal();
    $warning("%d", n, " extra ", v);
  end
endmodule
