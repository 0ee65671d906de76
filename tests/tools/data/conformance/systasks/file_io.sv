module sy_files;
  integer fd, code, c, pos;
  logic [7:0] mem [0:15];
  logic [31:0] word;
  string line;
  reg [8*80:1] fname;
  initial begin
    fd = $fopen("out.txt", "w");
    fd = $fopen("in.txt", "r");
    fd = $fopen("multi.log");
    $fdisplay(fd, "x=%0d", 3);
    $fwrite(fd, "%h", word);
    $fstrobe(fd, "s");
    $fmonitor(fd, "m");
    $fdisplayb(fd, word); $fwriteh(fd, word);
    code = $fscanf(fd, "%d %h", c, word);
    code = $sscanf("12 ab", "%d %h", c, word);
    code = $fgets(line, fd);
    c = $fgetc(fd);
    code = $ungetc(c, fd);
    code = $fread(word, fd);
    code = $fread(mem, fd, 0, 4);
    pos = $ftell(fd);
    code = $fseek(fd, 0, 0);
    code = $rewind(fd);
    code = $feof(fd);
    code = $ferror(fd, line);
    $fflush(fd);
    $fflush;
    $fclose(fd);
    $readmemh("mem.hex", mem);
    $readmemb("mem.bin", mem, 0, 7);
    $readmemh("mem.hex", mem, 4);
    $writememh("dump.hex", mem);
    $writememb("dump.bin", mem, 0, 15);
    if ($test$plusargs("verbose")) $display("v");
    if ($value$plusargs("seed=%d", c)) $display("%0d", c);
  end
endmodule
