module ol_sys_vcd_sub;
  reg [3:0] r;
  initial r = 1;
endmodule
module ol_sys_vcd;
  reg clk;
  ol_sys_vcd_sub u ();
  initial begin
    clk = 0;
    $dumpfile("ol_sys_vcd.vcd");
    $dumpvars;
    $dumpvars(1, ol_sys_vcd);
    $dumpvars(0, u, clk);
    $dumplimit(100000);
    #1 $dumpoff;
    #1 $dumpon;
    $dumpall;
    $dumpflush;
    $dumpports(ol_sys_vcd.u, "ol_sys_vcd_ports.evcd");
    $dumpportsoff("ol_sys_vcd_ports.evcd");
    $dumpportson("ol_sys_vcd_ports.evcd");
    $dumpportsall("ol_sys_vcd_ports.evcd");
    $dumpportsflush("ol_sys_vcd_ports.evcd");
    $dumpportslimit(1000, "ol_sys_vcd_ports.evcd");
    $display("PASSED");
  end
endmodule
