// The file tasks of Verilog 2001 in a plain Verilog file: open modes, character, line,
// formatted and binary reads, positioning, errors, flushing and plusargs.
module sy_file_io_v2001;
  integer fd, code, c, pos, n;
  reg [8*80:1] line;
  reg [8*40:1] msg;
  reg [31:0] word;
  reg [7:0] mem [0:15];
  integer seed;
  initial begin
    fd = $fopen("vec.txt", "r");
    c = $fgetc(fd);
    code = $ungetc(c, fd);
    code = $fgets(line, fd);
    code = $fscanf(fd, "%d %h", n, word);
    code = $sscanf(line, "%s %b", msg, word);
    code = $fread(mem, fd, 0, 8);
    code = $fread(word, fd);
    pos = $ftell(fd);
    code = $fseek(fd, pos, 0);
    code = $rewind(fd);
    code = $ferror(fd, msg);
    if ($feof(fd) == 0) $fflush(fd);
    $fclose(fd);
    if ($test$plusargs("trace")) $display("trace");
    if ($value$plusargs("seed=%d", seed)) $display("seed %0d", seed);
    $swrite(msg, "%0d", n);
    $sformat(msg, "%h", word);
    $dumpports(sy_file_io_v2001, "p.evcd");
    $dumpportsflush("p.evcd");
  end
endmodule
