// $fread with a start only and a count only, $sscanf with suppressed fields, $fscanf with
// every conversion, the VCD and port dump tasks, the stochastic queue tasks, PLA array and
// plane tasks, and $finish/$stop with levels.
module zv_dqp_top;
  logic [7:0] mem [0:7];
  logic [3:0] in1, out1;
  logic [7:0] pla [0:3];
  int fd, n, c, q_id, status;
  string s;
  integer cnt;
  initial begin
    n = $fread(mem, fd, 2);
    n = $fread(mem, fd, , 4);
    n = $sscanf("1 2", "%*d %d", c);
    n = $fscanf(fd, "%c%u%z%t%v%m%e%f%g%o%x%b%s", c, c, c, c, c, c, c, c, c, c, c, c, s);
    $dumpfile("x.vcd");
    $dumpvars;
    $dumpvars(0, zv_dqp_top);
    $dumpvars(1, in1, zv_dqp_top.out1);
    $dumpall; $dumplimit(1000); $dumpflush; $dumpoff; $dumpon;
    $dumpports(zv_dqp_top, "p.vcd");
    $dumpportsoff("p.vcd"); $dumpportson; $dumpportsall(); $dumpportslimit(100, "p.vcd"); $dumpportsflush;
    $q_initialize(q_id, 1, 8, status);
    $q_add(q_id, 1, 2, status);
    $q_remove(q_id, 1, c, status);
    n = $q_full(q_id, status);
    $q_exam(q_id, 1, c, status);
    $async$and$array(pla, in1, out1);
    $sync$or$plane(pla, in1, out1);
    $async$nand$array(pla, {in1[0], in1[1]}, {out1[1], out1[0]});
    $finish(1);
    $stop(0);
    $finish;
  end
endmodule
