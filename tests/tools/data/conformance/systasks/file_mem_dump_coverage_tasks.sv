// Memory and binary file tasks with address ranges, file positioning and flushing, the dump
// tasks, the coverage control functions and real conversions, with finish and stop levels.
module r44_e19_m;
  reg [7:0] mem [0:15];
  reg [31:0] w;
  integer fd, r, pos;
  string s;
  real x;
  initial begin
    $readmemb("m.bin", mem, 0, 3);
    $writememh("o.hex", mem, 4);
    fd = $fopen("d.bin", "rb+");
    r = $fread(mem, fd, 2, 4);
    r = $fread(w, fd);
    pos = $ftell(fd);
    r = $fseek(fd, 0, 2);
    $fflush(fd);
    $fflush();
    r = $fscanf(fd, "%c %t %v %z %m", w, w, w, w);
    $swriteh(s, w, " ", w);
    $sformat(s, "%0d-%s", w, s);
    x = $bitstoreal($realtobits(1.5)) + $itor($rtoi(2.7));
    $dumpfile("w.vcd");
    $dumpvars(0, r44_e19_m);
    $dumplimit(1000000);
    $dumpflush;
    $dumpall;
    $dumpoff;
    $dumpon;
    r = $coverage_control(1, 2, 3, "r44_e19_m");
    r = $coverage_get_max(1, 2, "r44_e19_m");
    r = $coverage_get(1, 2, "r44_e19_m");
    r = $coverage_merge(1, "cov");
    r = $coverage_save(1, "cov");
    $stop(1);
    $finish(2);
  end
endmodule
