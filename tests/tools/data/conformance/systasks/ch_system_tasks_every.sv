module system_tasks_every_m;
  integer fd, c; reg [7:0] mem [0:3]; string s; real r; time t; logic [7:0] v;
  initial begin
    fd = $fopen("f.txt", "w"); $fwrite(fd, "%d", 1); $fdisplay(fd, "x"); $fclose(fd);
    $readmemh("m.hex", mem); $readmemb("m.bin", mem, 0, 3); $writememh("o.hex", mem);
    c = $fgetc(fd); c = $fscanf(fd, "%d", v); c = $sscanf("1", "%d", v); c = $fgets(s, fd);
    $sformat(s, "%0d", 1); s = $sformatf("%s %p", "a", mem); $swrite(s, "%d", 1);
    r = $ln(2.0) + $log10(10.0) + $exp(1.0) + $sqrt(4.0) + $pow(2.0, 3.0) + $floor(1.5) + $ceil(1.5) + $sin(0.0) + $atan2(1.0, 1.0) + $hypot(3.0, 4.0);
    t = $time; t = $stime; r = $realtime; $printtimescale; $timeformat(-9, 2, " ns", 10);
    if ($test$plusargs("x")) ; if ($value$plusargs("n=%d", c)) ;
    $display("%h %b %o %d %e %f %g %s %c %v %t %m %l %%", v, v, v, v, r, r, r, s, v, v, t);
    $write("x"); $strobe("y"); $monitor("z %d", v); $monitoroff; $monitoron;
    $dumpfile("d.vcd"); $dumpvars(0, system_tasks_every_m); $dumpon; $dumpoff; $dumpall; $dumpflush; $dumplimit(100);
    $info("i"); $warning("w"); $error("e"); $fatal(1, "f");
    $finish(0); $stop; $exit;
    v = $countones(v); c = $isunknown(v); c = $onehot(v);
    c = $size(mem); c = $dimensions(mem); $system("ls");
    c = $feof(fd); c = $ftell(fd); c = $fseek(fd, 0, 0); c = $rewind(fd); c = $ferror(fd, s);
  end
endmodule
