// $sdf_annotate with one to seven arguments, value change dump tasks of every form, memory
// load and store tasks with ranges, and $printtimescale with and without a path.
`timescale 1ns/1ps
module sy_sdf_leaf (input a, output y);
  assign y = a;
  specify (a => y) = 1; endspecify
endmodule
module sy_sdf_top;
  reg a;
  wire y;
  reg [7:0] mem [0:15];
  sy_sdf_leaf u (a, y);
  initial begin
    $sdf_annotate("top.sdf");
    $sdf_annotate("top.sdf", u);
    $sdf_annotate("top.sdf", u, "cfg.txt", "sdf.log", "MAXIMUM", "1.0:1.0:1.0", "FROM_MTM");
    $sdf_annotate("top.sdf", , , "sdf.log");
    $dumpfile("w.vcd");
    $dumpvars;
    $dumpvars(0);
    $dumpvars(1, u, a);
    $dumpoff; $dumpon; $dumpall; $dumpflush;
    $dumplimit(1000000);
    $dumpports(u, "p.evcd");
    $dumpportsoff("p.evcd"); $dumpportson("p.evcd"); $dumpportsall("p.evcd"); $dumpportsflush("p.evcd");
    $dumpportslimit(5000, "p.evcd");
    $readmemh("m.hex", mem);
    $readmemb("m.bin", mem, 2);
    $readmemh("m.hex", mem, 0, 7);
    $writememh("o.hex", mem);
    $writememb("o.bin", mem, 4, 15);
    $printtimescale;
    $printtimescale(u);
  end
endmodule
