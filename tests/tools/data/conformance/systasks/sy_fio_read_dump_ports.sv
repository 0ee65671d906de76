// File reads into memories with a start and a count, character push-back, error text, flush
// of one file and of all, memory loads and stores over queues and dynamic arrays with
// ranges, and the extended dump tasks naming their file.
module sy_frdp_top;
  logic [3:0] m [2][3];
  logic [7:0] v;
  int q [$] = {1, 2};
  int dyn [] = new [3];
  int fd, code, i;
  string s;
  initial begin
    fd = $fopen("out.txt", "w");
    $fdisplayh(fd, v);
    $fwriteb(fd, v);
    $fstrobe(fd, i);
    $fmonitor(fd, i);
    $fflush(fd);
    $fflush;
    code = $ftell(fd) + $fseek(fd, 0, 0) + $rewind(fd) + $ferror(fd, s);
    $fclose(fd);
    fd = $fopen("in.txt", "r");
    code = $fgetc(fd);
    code = $ungetc(code, fd);
    code = $fgets(s, fd);
    code = $fscanf(fd, "%d %h %s", i, v, s);
    code = $fread(v, fd);
    code = $fread(m, fd, 0, 2);
    code = $fread(m, fd, , 3);
    $fclose(fd);
    $readmemh("m.hex", q, 0, 1);
    $writememh("o.hex", dyn, 0, 2);
    $writememb("o.bin", m);
    $dumpports(sy_frdp_top, "p.evcd");
    $dumpportsoff("p.evcd");
    $dumpportson("p.evcd");
    $dumpportsall("p.evcd");
    $dumpportsflush("p.evcd");
    $dumpportslimit(100, "p.evcd");
  end
endmodule
