module ol_sys_fin;
  integer fd, c, n, pos, err;
  reg [8*32:1] line;
  reg [8*64:1] msg;
  reg [7:0] bytes [0:3];
  integer a, b;
  initial begin
    fd = $fopen("ol_sys_fin.txt", "w");
    $fwrite(fd, "12 34\nsecond line\nABCD");
    $fclose(fd);
    fd = $fopen("ol_sys_fin.txt", "r");
    c = $fgetc(fd);
    if (c !== "1") $display("FAILED fgetc");
    n = $ungetc(c, fd);
    n = $fscanf(fd, "%d %d", a, b);
    if (n !== 2 || a !== 12 || b !== 34) $display("FAILED fscanf");
    c = $fgetc(fd);
    n = $fgets(line, fd);
    if (n == 0) $display("FAILED fgets");
    pos = $ftell(fd);
    n = $fread(bytes, fd);
    if (bytes[0] !== "A") $display("FAILED fread into memory");
    n = $fseek(fd, 0, 0);
    n = $fread(a, fd);
    $rewind(fd);
    if ($ftell(fd) !== 0) $display("FAILED rewind");
    n = $fseek(fd, pos, 0);
    n = $fread(bytes, fd, 1, 2);
    err = $ferror(fd, msg);
    if ($feof(fd)) ;
    n = $sscanf("7 8", "%d %d", a, b);
    if (a !== 7 || b !== 8) $display("FAILED sscanf");
    n = $sscanf("ff", "%h", a);
    if (a !== 255) $display("FAILED sscanf hex");
    $fclose(fd);
    $display("PASSED");
  end
endmodule
