module sy_fileio_more;
  integer fd, code, n;
  string line, name;
  logic [7:0] mem [0:15];
  logic [31:0] word;
  real r;
  initial begin
    fd = $fopen("data.txt", "r");
    if (fd == 0) $display("no file");
    while (!$feof(fd)) begin
      code = $fgets(line, fd);
      code = $sscanf(line, "%d %s", n, name);
    end
    code = $fscanf(fd, "%h", word);
    code = $fread(word, fd);
    code = $fgetc(fd);
    code = $ungetc(code, fd);
    code = $ftell(fd);
    code = $fseek(fd, 0, 0);
    code = $rewind(fd);
    code = $ferror(fd, line);
    $fflush(fd);
    $fclose(fd);
    fd = $fopen("out.txt", "w");
    $fdisplay(fd, "%0d", n);
    $fwrite(fd, "%h\n", word);
    $fstrobe(fd, "x");
    $fmonitor(fd, "%d", n);
    $fclose(fd);
    $readmemh("mem.hex", mem);
    $readmemb("mem.bin", mem, 0, 7);
    $writememh("out.hex", mem);
    $writememb("out.bin", mem, 2);
    $sformat(line, "%d", n);
    r = $realtime;
    $printtimescale;
    $timeformat(-9, 2, " ns", 10);
  end
endmodule
